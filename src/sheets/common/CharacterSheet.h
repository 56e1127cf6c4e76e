#pragma once

// The sheet of one character line, with the commands every line shares: the open event
// (new-character starting values, popups filled from the rules data), the six File and Help
// commands and their enabling, the close prompt, Save and Save As, HTML export and preview,
// and the starting points. What differs between lines is data, given once as a SheetLine:
//
//     VampSheetWindow::VampSheetWindow(QWidget* parent)
//         : sheets::CharacterSheet(QSize(690, 585), vampireLine(), parent)
//     {
//         construct();
//     }
//
// A line then writes its form table (CreateControls), its window settings (Layout), its
// file writer (ExportXML) and, if its new characters need more than the shared starting
// values, NewCharacter. The trait editing every line shares is sheets::TraitEditor
// (TraitEditor.h); the line's "ch" arrays stay on its own class.

#include "platform/core/Xml.h"
#include "sheets/common/SheetWindow.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class SelectWindow;

class QComboBox;

namespace sheets {

// A popup filled on every open from a rules document, with no row chosen.
struct PopupFill {
    enum class From {
        CommaList,      // the first matching element's text, split at "," exactly as written
        NameAttributes  // the attribute "name" of every matching element, in document order
    };
    QString control;          // "VirtuePopup"
    const xml::DocPtr* rules; // &Data::vicesvirtuesdata
    QString xpath;            // "/vicesvirtues/virtues"
    From from = From::CommaList;
};

// Adds the rows of a popup from the rules data, keeping the popup's choice (none on a new
// character) and firing no Change. An XML error of the query goes to the caller.
void fillPopup(QComboBox* popup, const PopupFill& fill);

// What a line's commands say and use.
struct SheetLine {
    QString label;               // the title label: "Mortal", "Vampire"...
    QString dialogFilter;        // the save dialog's filter: FileTypes::QelWoD().dialogFilter()
    QString saveProblem;         // Save's failure message
    QString saveAsProblem;       // Save As's failure message
    QString startingPointsTitle; // "WoD Starting Points"; empty: the line offers none
    QString startingPointsText;  // lines joined by carriage returns
    QList<PopupFill> popups;     // filled on every open, in this order
};

class CharacterSheet : public SheetWindow {
    Q_OBJECT
    // Names the bound file to the window registry (see WindowRegistry::windowBoundTo).
    Q_PROPERTY(QString saveaspath MEMBER saveaspath)
public:
    ~CharacterSheet() override;

    const SheetLine& line() const { return lineSpec; }

    // --- bookkeeping every line keeps -------------------------------------------------------
    bool modified = false;                        // unsaved changes
    QString saveaspath;                           // the bound character file; empty: none
    QPointer<SelectWindow> EquipmentSelectWindow; // the newest picker opened from here
    bool equipselectopen = false;

    // The line's character document: the file form, or with forHTML the export form.
    // nullptr after an XML error the writer has shown.
    virtual xml::DocPtr ExportXML(bool forHTML) = 0;

    // --- commands (bound to the menu items of the same names) ------------------------------
    bool FileClose_Action();
    bool FileSave_Action();
    bool FileSaveAs_Action();
    bool HTMLExportSaveasHTML_Action();
    bool HTMLExportPreview_Action();
    bool HelpStartingPoints_Action();

    // True once the character is written to its file.
    bool SaveFile();
    bool SaveFileAs();

    // Keeps the text of every open cell editor in its list, so what is read is what shows.
    void commitOpenEdits();

    void AddMenuHandlers() override;
    void Event_EnableMenuItems() override;
    // A new character's starting values (not while a file is read), the popups, `modified`
    // cleared.
    void Event_Open() override;
    bool Event_CancelClose(bool appQuitting) override;

protected:
    CharacterSheet(QSize designedContentSize, SheetLine line, QWidget* parent = nullptr);

    // A new character's starting values, drawn; runs in Event_Open before the popups fill.
    virtual void NewCharacter() {}

private:
    bool save(bool askForFile);

    SheetLine lineSpec;
};

}  // namespace sheets
