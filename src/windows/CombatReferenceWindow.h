#pragma once

#include "app/MenuHandler.h"
#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "windows/FormKit.h"

#include <QMainWindow>
#include <QString>

class QKeyEvent;
class QLabel;
class QLineEdit;
namespace sheets {
class ListBox;
}
namespace combatfile {
struct Table;
}

// "Combat Summary": one row per combatant in ten text columns under a campaign name. The
// rows live only in the cells of ListBox1. Cells open for editing only in the row that the
// row menu's "Edit" opened (editing_row); any number of these windows may be open.
class CombatReferenceWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
    // Names the bound file to the window registry (see WindowRegistry::windowBoundTo).
    Q_PROPERTY(QString saveaspath MEMBER saveaspath)
public:
    explicit CombatReferenceWindow(QWidget* parent = nullptr);

    enum Column { Name, Initiative, Attack1, Attack2, Defense, Armor, Speed, Health, Damage, Notes, ColumnCount };

    int editing_row = -1;  // the row open for editing, -1: none
    bool modified = false;
    QString saveaspath;    // the bound document; empty: none

    QLabel* StaticText1 = nullptr;
    QLineEdit* CampaignField = nullptr;
    sheets::ListBox* ListBox1 = nullptr;

    // Rows and campaign as a document reads them; the window is left unmodified.
    void fill(const combatfile::Table& table);
    // Grows the window, as far as the screen allows, until every column shows whole.
    void widenToShowEveryColumn();

    // --- handlers --------------------------------------------------------------------------
    void CampaignField_TextChange();
    bool ListBox1_CellKeyDown(int row, int column, const QKeyEvent& key);
    void ListBox1_CellGotFocus(int row, int column);
    bool ListBox1_CellClick(int row, int column);
    void ListBox1_Change();
    void ListBox1_CellTextChange(int row, int column, const QString& text);
    platform::MenuItem ListBox1_ConstructContextualMenu() const;
    bool ListBox1_ContextualMenuAction(const QString& item);

    // --- document and commands ---------------------------------------------------------------
    // The table as a combat reference document; the flag changes nothing here.
    xml::DocPtr ExportXML(bool forHTML) const;
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    // True keeps the window open.
    bool Event_CancelClose(bool appQuitting);
    bool _FileSave_Action();
    bool _FileSaveAs_Action();
    bool _FileClose_Action();
    // True once the table is written.
    bool SaveFile();
    bool SaveFileAs();

    static QString saveProblemMessage();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void ListBox1_Open();
    // Opens a cell's editor; a Health cell remembers the track it will be fitting.
    void openCell(int row, int column);
    bool save(bool askForFile);
    int firstSelectedRow() const;

    QString damageAtHealthEdit;  // the row's Damage text when its Health editor opened
    formkit::EdgeAnchors anchors{QSize(540, 245)};
};
