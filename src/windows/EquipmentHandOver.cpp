/*
 * Copies a picked item from a list into a character sheet, whatever the sheet's class. The table
 * in SheetLines holds what differs between sheets: the picker property, the page numbers and two
 * functions that reach the sheet's flags. AddRow and AddEquipment find their target control by
 * name, write to it, then set the modified flag and turn to the page that shows the change.
 */
#include "windows/EquipmentHandOver.h"

#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetWindow.h"
#include "sheets/common/TabPanel.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/skinchanger/SkinchangerWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "windows/SelectWindow.h"
#include "windows/core/EquipmentLayouts.h"

#include <QTextCursor>
#include <QTextEdit>

namespace equipment {

namespace {

// Gives the address of the flag, so a caller can both read and set it. The cast yields null for a
// sheet of another class, and so does this function.
template <class W>
bool* openFlagOf(sheets::SheetWindow* sheet)
{
    W* w = qobject_cast<W*>(sheet);
    return w ? &w->equipselectopen : nullptr;
}

template <class W>
bool* modifiedOf(sheets::SheetWindow* sheet)
{
    W* w = qobject_cast<W*>(sheet);
    return w ? &w->modified : nullptr;
}

void showPage(sheets::SheetWindow* sheet, int page)
{
    if (auto* tabs = sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1")))
        tabs->setValue(page);
}

void markModified(sheets::SheetWindow* sheet, const SheetLine& line)
{
    // Two tests, because a line may have no function at all, and a function returns null when the
    // sheet is not of its class.
    if (line.modified)
        if (bool* flag = line.modified(sheet))
            *flag = true;
}

}  // namespace

const QList<SheetLine>& SheetLines()
{
    // A line whose sheet class does not exist yet has no flags to reach; its row gains
    // them with the class.
    static const QList<SheetLine> lines = {
        {QStringLiteral("WoD"), &SelectWindow::wodparent, 2, 3, &openFlagOf<WodSheetWindow>, &modifiedOf<WodSheetWindow>},
        {QStringLiteral("Vampire"), &SelectWindow::vampparent, 4, 4, &openFlagOf<VampSheetWindow>, &modifiedOf<VampSheetWindow>},
        {QStringLiteral("Mage"), &SelectWindow::mageparent, 4, 4, &openFlagOf<MageSheetWindow>, &modifiedOf<MageSheetWindow>},
        {QStringLiteral("Werewolf"), &SelectWindow::wolfparent, 5, 5, &openFlagOf<WolfSheetWindow>, &modifiedOf<WolfSheetWindow>},
        {QStringLiteral("Ghoul"), &SelectWindow::ghoulparent, 2, 3, &openFlagOf<GhoulSheetWindow>, &modifiedOf<GhoulSheetWindow>},
        {QStringLiteral("Skinchanger"), &SelectWindow::skinchangerparent, 2, 3, &openFlagOf<SkinchangerWindow>,
         &modifiedOf<SkinchangerWindow>},
        {QStringLiteral("Changeling"), &SelectWindow::changelingparent, 4, 4, &openFlagOf<ChangelingSheetWindow>,
         &modifiedOf<ChangelingSheetWindow>},
    };
    return lines;
}

// The first match wins and case is ignored, so "mage" finds the "Mage" row. An unknown type gives
// nullptr. The pointer stays valid while the program runs, because the table is static and
// constant.
const SheetLine* LineOf(const QString& parenttype)
{
    for (const SheetLine& line : SheetLines())
        if (line.parenttype.compare(parenttype, Qt::CaseInsensitive) == 0)
            return &line;
    return nullptr;
}

void AddRow(sheets::SheetWindow* sheet, const SheetLine& line, const QString& listName, const sheets::ListBox& items, int r)
{
    auto* list = sheet->findControl<sheets::ListBox>(listName);
    // A sheet without this list is left alone: no flag is set and no page is turned.
    if (!list)
        return;
    const int n = list->addRow(items.cell(r, 0));
    // The two lists may differ in width, and only columns both have are copied. With 6 item
    // columns and 4 in the sheet, the loop fills 1 to 3, as addRow already filled column 0.
    const int columns = std::min(items.columnCount(), list->columnCount());
    for (int i = 1; i < columns; ++i)
        list->setCell(n, i, items.cell(r, i));
    markModified(sheet, line);
    showPage(sheet, line.listsPage);
}

void AddEquipment(sheets::SheetWindow* sheet, const SheetLine& line, const sheets::ListBox& items, int r)
{
    auto* field = sheet->findControl<QTextEdit>(QStringLiteral("EquipmentField"));
    if (!field)
        return;
    // Parallel lists: entry i of both belongs to column i.
    QStringList headings, cells;
    for (int i = 0; i < items.columnCount(); ++i) {
        headings.append(items.heading(i));
        cells.append(items.cell(r, i));
    }
    // Appended in the field's plain style; the runs already there keep theirs.
    QTextCursor end(field->document());
    end.movePosition(QTextCursor::End);
    end.insertText(EquipmentEntry(headings, cells), QTextCharFormat());
    markModified(sheet, line);
    showPage(sheet, line.equipmentPage);
}

}  // namespace equipment
