#pragma once

// Behaviour of the weapon and armor lists of every full sheet: the contextual menu that adds
// and removes rows, Tab walking from cell to cell, and Delete or Backspace removing the
// selected row. Each sheet configures the placeholder text of a new row ("New Weapon",
// "New Armor") and which columns are centred.

#include "platform/core/MenuItem.h"

#include <QString>

namespace sheets {
class ListBox;
}

namespace traits {

// Centres the columns first..last; the others keep the list's default alignment.
void centreColumns(sheets::ListBox* list, int first, int last);

// Appends newRowText and "Remove" to the list's contextual menu.
void appendListMenu(platform::MenuItem& base, const QString& newRowText);

// "newRowText": adds a row holding it in its first cell and opens that cell for editing.
// "Remove": removes every selected row, leaving none selected. Any other text does nothing.
void applyListMenuChoice(sheets::ListBox* list, const QString& chosen, const QString& newRowText);

// Tab in a cell editor moves the editing to the next cell (the next row's first cell after
// the last column, the first cell of the list after the last cell). True for Tab, which is
// then not typed into the cell.
bool walkOnTab(sheets::ListBox* list, int row, int column, const QString& key);

// Delete or Backspace on the list removes the selected row and selects the one that took its
// place (else the last row). Every key counts as handled.
bool removeOnKey(sheets::ListBox* list, const QString& key);

}  // namespace traits
