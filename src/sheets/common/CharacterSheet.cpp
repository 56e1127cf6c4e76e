/*
 * Carries out the File and Help commands of a character sheet, taking what differs between lines
 * from its SheetLine. Menu items lead to the _Action methods; both save commands meet in save(),
 * and the close prompt reaches it too, through SaveFile or SaveFileAs. Saving, exporting and
 * closing first commit open cell edits, because the code after that reads the form. These paths
 * share saveaspath, the bound file, and modified, which decides whether closing asks at all.
 */
#include "sheets/common/CharacterSheet.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/StartingPtsWindow.h"
#include "platform/Dialogs.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "windows/SelectWindow.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace sheets {

// Adds the rows of a popup from the rules data. A QComboBox chooses its first row as rows
// come; the popup keeps the choice it had (none on a new sheet) and fires no Change.
void fillPopup(QComboBox* popup, const PopupFill& fill)
{
    // The rules field points to a document pointer, so both levels are tested. With no popup or no
    // document, nothing is filled and no error is raised.
    if (!popup || !fill.rules || !*fill.rules)
        return;
    QStringList rows;
    if (fill.from == PopupFill::From::CommaList) {
        const xml::XmlNode list = (*fill.rules)->first(fill.xpath);
        if (!list || list.firstChild().isNull())
            return;
        // Spaces and empty parts survive the split: "Hope, Faith" gives the rows "Hope" and "
        // Faith".
        rows = list.firstChildValue().split(u',');
    } else {
        for (const xml::XmlNode& element : (*fill.rules)->xql(fill.xpath))
            rows.append(element.attribute(QStringLiteral("name")));
    }
    const QSignalBlocker quiet(popup);
    // Rows are appended, so an earlier choice keeps its number: row 2 is still row 2 afterwards.
    // With nothing chosen this is -1, and setting -1 again undoes the automatic choice of the
    // first row.
    const int chosen = popup->currentIndex();
    popup->addItems(rows);
    popup->setCurrentIndex(chosen);
}

CharacterSheet::CharacterSheet(QSize designedContentSize, SheetLine line, QWidget* parent)
    : SheetWindow(designedContentSize, parent), lineSpec(std::move(line))
{
}

CharacterSheet::~CharacterSheet() = default;

void CharacterSheet::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileClose"), [this] { FileClose_Action(); });
    bindMenuHandler(QStringLiteral("FileSave"), [this] { FileSave_Action(); });
    bindMenuHandler(QStringLiteral("FileSaveAs"), [this] { FileSaveAs_Action(); });
    bindMenuHandler(QStringLiteral("HTMLExportSaveasHTML"), [this] { HTMLExportSaveasHTML_Action(); });
    bindMenuHandler(QStringLiteral("HTMLExportPreview"), [this] { HTMLExportPreview_Action(); });
    // Event_EnableMenuItems makes the same test, so the item is enabled only where a handler was
    // bound.
    if (!lineSpec.startingPointsTitle.isEmpty())
        bindMenuHandler(QStringLiteral("HelpStartingPoints"), [this] { HelpStartingPoints_Action(); });
}

void CharacterSheet::Event_EnableMenuItems()
{
    MenuBar1::enableItems({"FileSave", "FileSaveAs", "FileClose", "HTMLExportPreview", "HTMLExportSaveasHTML"});
    if (!lineSpec.startingPointsTitle.isEmpty())
        MenuBar1::enableItems({"HelpStartingPoints"});
}

void CharacterSheet::Event_Open()
{
    if (!App::instance()->loading)
        NewCharacter();
    // The first query that fails ends the loop: popups filled before it keep their rows, and later
    // ones get none.
    try {
        for (const PopupFill& fill : lineSpec.popups)
            fillPopup(findControl<QComboBox>(fill.control), fill);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
        return;
    }
    modified = false;
}

// The search covers nested children too, so lists inside tab panels and group boxes are reached.
void CharacterSheet::commitOpenEdits()
{
    for (ListBox* list : content()->findChildren<ListBox*>())
        list->commitEdit();
}

bool CharacterSheet::Event_CancelClose(bool)
{
    // The picker is held by a QPointer, which turns null when that window is destroyed, so the
    // flag alone is not enough to call close().
    if (equipselectopen && EquipmentSelectWindow)
        EquipmentSelectWindow->close();
    // Must come before the modified test, so that an edit still open in a cell can count as a
    // change.
    commitOpenEdits();
    if (!modified)
        return false;
    // Closing goes ahead only once the character is safely saved; a cancelled dialog or a
    // failed save keeps the sheet (and a quit) where it was.
    return file::askToSaveBeforeClosing(this, file::text(*this, QStringLiteral("NameField")),
                                        [this] { return saveaspath.isEmpty() ? SaveFileAs() : SaveFile(); });
}

// The flag picks both the file prompt and the matching failure message. Edits are committed first
// because ExportXML builds the document from the sheet's present state.
bool CharacterSheet::save(bool askForFile)
{
    commitOpenEdits();
    return file::saveCharacter(this, ExportXML(false), lineSpec.dialogFilter, file::text(*this, QStringLiteral("NameField")),
                               askForFile, saveaspath, modified,
                               askForFile ? lineSpec.saveAsProblem : lineSpec.saveProblem);
}

bool CharacterSheet::SaveFile() { return save(false); }
bool CharacterSheet::SaveFileAs() { return save(true); }

bool CharacterSheet::FileClose_Action()
{
    close();
    return false;
}

// The result of SaveFile is dropped; the handler returns false whether or not the file was
// written.
bool CharacterSheet::FileSave_Action()
{
    SaveFile();
    return false;
}

bool CharacterSheet::FileSaveAs_Action()
{
    SaveFileAs();
    return false;
}

bool CharacterSheet::HTMLExportSaveasHTML_Action()
{
    commitOpenEdits();
    const xml::DocPtr exportForm = ExportXML(true);
    file::saveHtml(this, exportForm, file::text(*this, QStringLiteral("NameField")), saveaspath);
    return false;
}

bool CharacterSheet::HTMLExportPreview_Action()
{
    commitOpenEdits();
    file::previewHtml(ExportXML(true));
    return false;
}

// Title and text are set on every call, so the window shows this line's texts whatever it held
// before. raise() is needed because show() does not bring forward a window that is already
// visible.
bool CharacterSheet::HelpStartingPoints_Action()
{
    StartingPtsWindow* window = StartingPtsWindow::instance();
    window->setWindowTitle(lineSpec.startingPointsTitle);
    window->StaticText1->setText(lineSpec.startingPointsText);
    window->show();
    window->raise();
    return false;
}

}  // namespace sheets
