#pragma once

// The equipment picker, "Equipment Selection": browses the equipment rules data by
// category, type and item and hands the chosen item to the sheet that opened it. Every
// press of a sheet's "Select Equipment" button opens a new picker (SelectWindow::OpenFor).
// A picker holds its sheet by a guarded pointer and closes when that sheet goes.

#include "windows/FormKit.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
namespace sheets {
class ListBox;
class SheetWindow;
}

class SelectWindow : public QWidget {
    Q_OBJECT
public:
    explicit SelectWindow(QWidget* parent = nullptr);

    // What a sheet's equipment button does: a new picker linked to the sheet of that line
    // ("Wod" from the mortal sheet, "Vampire", "Ghoul", "Werewolf", "Mage", "Skinchanger",
    // "Changeling"), showing the character's name, shown beside the sheet. The sheet keeps
    // it in its EquipmentSelectWindow and sets its equipselectopen.
    static SelectWindow* OpenFor(sheets::SheetWindow* sheet, const QString& line, const QString& characterName);

    // The link to the sheet: the line, and the sheet in the one property of that line.
    QString parenttype;
    QPointer<sheets::SheetWindow> wodparent;
    QPointer<sheets::SheetWindow> mageparent;
    QPointer<sheets::SheetWindow> wolfparent;
    QPointer<sheets::SheetWindow> vampparent;
    QPointer<sheets::SheetWindow> ghoulparent;
    QPointer<sheets::SheetWindow> skinchangerparent;
    QPointer<sheets::SheetWindow> changelingparent;
    // Sets parenttype and the parent property of that line; closes this picker, letting go
    // of the sheet, when the sheet goes. False when the line is none of the seven.
    bool linkTo(sheets::SheetWindow* sheet, const QString& line);

    QComboBox* CategoryPopupMenu = nullptr;
    QFrame* Placard1 = nullptr;
    sheets::ListBox* TypeListBox = nullptr;
    sheets::ListBox* ItemListBox = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* ParentNameText = nullptr;
    QPushButton* SelectButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void CategoryPopupMenu_Open();
    void CategoryPopupMenu_Change();
    bool TypeListBox_CellClick(int row, int column, int x, int y);
    void SelectButton_Action();
    void CancelButton_Action();
    void Event_Close();

    // Hand-overs of row r of ItemListBox, one per line and kind of item.
    void AddWeaponToWoDParent(int r);
    void AddWeaponToVampParent(int r);
    void AddWeaponToMageParent(int r);
    void AddWeaponToWolfParent(int r);
    void AddWeaponToGhoulParent(int r);
    void AddWeaponToSkinchangerParent(int r);
    void AddWeaponToChangelingParent(int r);
    void AddArmorToWodParent(int r);
    void AddArmorToGhoulParent(int r);
    void AddArmorToWolfParent(int r);
    void AddArmorToMageParent(int r);
    void AddArmorToVampParent(int r);
    void AddArmorToSkinchangerParent(int r);
    void AddArmorToChangelingParent(int r);
    void AddEquipmentToWoDParent(int r);
    void AddEquipmentToWolfParent(int r);
    void AddEquipmentToMageParent(int r);
    void AddEquipmentToVampParent(int r);
    void AddEquipmentToGhoulParent(int r);
    void AddEquipmentToSkinchangerParent(int r);
    void AddEquipmentToChangelingParent(int r);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Layout();
    void CreateControls();
    enum class Pattern { Weapon, Armor, Equipment };
    void handOver(const QString& line, Pattern pattern, int r);
    void unlink();

    formkit::EdgeAnchors anchors{QSize(564, 450)};
    bool closeReported = false;
};
