/*
 * Edits a weapon or armor list in answer to menu choices and keys. A menu choice comes back as
 * text and is compared with the strings appendListMenu put in; the functions that take a list
 * leave a null one alone.
 */
#include "sheets/common/EquipmentList.h"

#include "sheets/common/ListBox.h"
#include "sheets/common/core/TraitRules.h"

namespace traits {

namespace {

const QString RemoveItem = QStringLiteral("Remove");

bool isKey(const QString& key, int code)
{
    // The size test comes first, so an empty key never reaches at(0).
    return key.size() == 1 && key.at(0).unicode() == code;
}

}  // namespace

void centreColumns(sheets::ListBox* list, int first, int last)
{
    if (!list)
        return;
    for (int c = first; c <= last && c < list->columnCount(); ++c)
        list->setColumnAlignment(c, Qt::AlignHCenter);
}

void appendListMenu(platform::MenuItem& base, const QString& newRowText)
{
    base.append(newRowText);
    base.append(RemoveItem);
}

void applyListMenuChoice(sheets::ListBox* list, const QString& chosen, const QString& newRowText)
{
    if (!list)
        return;
    if (chosen == newRowText) {
        const int row = list->addRow(newRowText);
        list->editCell(row, 0);
    } else if (chosen == RemoveItem) {
        // One row at most is selected.
        const int selected = list->listIndex();
        if (selected >= 0)
            list->removeRow(selected);
        list->setListIndex(-1);
    }
}

bool walkOnTab(sheets::ListBox* list, int row, int column, const QString& key)
{
    if (!list || !isKey(key, 9))
        return false;
    const Cell next = nextCellOnTab({row, column}, list->rowCount(), list->columnCount());
    list->editCell(next.row, next.column);
    return true;
}

bool removeOnKey(sheets::ListBox* list, const QString& key)
{
    if (!list || !(isKey(key, 127) || isKey(key, 8)))
        return true;
    const int selected = list->listIndex();
    if (selected >= 0)
        list->removeRow(selected);
    // The count is read after the removal: taking row 2 of three leaves two rows, so the last, row
    // 1, is selected. With nothing selected, -1 counts as row 0 and no row goes.
    const int next = selectionAfterRemoval(std::max(selected, 0), list->rowCount());
    if (next >= 0)
        list->setListIndex(next);
    return true;
}

}  // namespace traits
