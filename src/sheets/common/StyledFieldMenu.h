#pragma once

// The contextual menus of the styled text areas of every sheet. They hold the shared menu
// bar's own items, so a chosen entry does exactly what the same menu-bar item does, on the
// field that has the focus.

#include "platform/core/MenuItem.h"

#include <QPoint>

class QMenu;
class QWidget;

namespace traits {

// The menu bar's Edit items, then its Format menu as a submenu (Fonts included).
void fillEditFormatMenu(QMenu* menu);

// Gives the field the keyboard focus, then pops the Edit and Format menu up at a point of
// the field and returns once it has closed.
void popUpEditFormatMenu(QWidget* field, QPoint local);

// Runs the menu-bar action a chosen entry carries; false for an entry that carries none.
bool runMenuBarEntry(const platform::MenuItem& chosen);

// Paste, Select All and a separator, each entry carrying its menu-bar action as its tag.
void appendPasteSelectAllMenu(platform::MenuItem& base);

// The menu bar's Edit items, its Format menu as a submenu (Fonts included) and a separator,
// each entry carrying its menu-bar action as its tag: the head of a field's own menu whose
// further items the field's action handler answers.
void appendEditFormatMenu(platform::MenuItem& base);

}  // namespace traits
