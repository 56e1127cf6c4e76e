/*
 * Gives a sheet class the members that answer the events of its weapon list, armor list, equipment
 * button and portrait, and the table rows that bind them. One macro declares the members inside
 * the class, its counterpart defines them, and appendEquipmentAndPortraitEvents ties them to
 * control names and events. An event runs from the control through its row to the member, which
 * passes the details on to traitEditor, or sets modified when a list has changed. The sheet
 * therefore needs members called traitEditor and modified, and a control for each name the rows
 * use.
 */
#pragma once

// The weapon and armor lists, the equipment button and the portrait behave alike on every
// sheet that has them; the form tables bind each control's events to members of the sheet's
// own class, so these declare those members once (in the class) and define them once, each
// handing the work to the sheet's shared TraitEditor. Use the definitions at namespace scope
// in one source file of the sheet class; a sheet whose erase button has another name gives
// its action's name to the _ERASING forms.

#include "platform/core/MenuItem.h"
#include "sheets/common/ControlSpec.h"
#include "sheets/common/EquipmentList.h"

#include <iterator>
#include <vector>

// For a sheet whose erase member is called ClearImageButton_Action. Pair it with the plain
// GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS: an _ERASING definition with another name would define
// a member the class never declared, which does not compile.
#define GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLER_DECLARATIONS \
    GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLER_DECLARATIONS_ERASING(ClearImageButton_Action)

// EraseAction is replaced by the given name, so the class gets a member of that name and none
// called EraseAction. The list sets no access of its own and takes that of the place where it
// stands; appendEquipmentAndPortraitEvents forms pointers to these members from outside the class,
// so they have to be reachable from there. DisplayImage is defined by the matching macro but is
// not declared here, so the class declares it itself. The last line brings its own semicolon, so
// the use needs none.
#define GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLER_DECLARATIONS_ERASING(EraseAction)        \
    void WeaponsList_Open();                                                              \
    void ArmorList_Open();                                                                \
    bool WeaponsList_ConstructContextualMenu(platform::MenuItem& base, int x, int y);     \
    bool ArmorList_ConstructContextualMenu(platform::MenuItem& base, int x, int y);       \
    bool WeaponsList_ContextualMenuAction(const platform::MenuItem& chosen);              \
    bool ArmorList_ContextualMenuAction(const platform::MenuItem& chosen);                \
    bool WeaponsList_CellClick(int row, int column, int x, int y);                        \
    bool ArmorList_CellClick(int row, int column, int x, int y);                          \
    bool WeaponsList_CellKeyDown(int row, int column, const QString& key);                \
    bool ArmorList_CellKeyDown(int row, int column, const QString& key);                  \
    void WeaponsList_Change();                                                            \
    void ArmorList_Change();                                                              \
    bool WeaponsList_KeyDown(const QString& key);                                         \
    bool ArmorList_KeyDown(const QString& key);                                           \
    void EquipmentSelectButton_Action();                                                  \
    void CharImageWell_Open();                                                            \
    void CharImageWell_DropObject(const sheets::DropItem& item, int action);              \
    void EraseAction();                                                                   \
    void CopyImageButton_Action();

// Defines what the plain declarations macro declares. The expansion ends in a function body, so it
// is used without a semicolon. Using it for the same class in a second source file would define
// the members twice, and the program would not link.
#define GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS(Sheet) GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS_ERASING(Sheet, ClearImageButton_Action)

// The new-row text stands twice for each list, where the menu is built and where the choice is
// handled; change both together, as applyListMenuChoice recognises a choice by its text. Column 0
// is left out of the centring: weapons centre columns 1 to 7, armor 1 to 5. The menu and
// cell-click members answer false whatever happened, while the key members return the editor's own
// answer. Comments in here have to be of the block kind, since a line comment would run on through
// the backslashes and swallow the remaining definitions.
#define GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS_ERASING(Sheet, EraseAction)                                \
    void Sheet::WeaponsList_Open() { traits::centreColumns(traitEditor.list("WeaponsList"), 1, 7); }      \
    void Sheet::ArmorList_Open() { traits::centreColumns(traitEditor.list("ArmorList"), 1, 5); }          \
    bool Sheet::WeaponsList_ConstructContextualMenu(platform::MenuItem& base, int, int)                   \
    {                                                                                                     \
        traitEditor.listMenu(base, QStringLiteral("New Weapon"));                                         \
        return false;                                                                                     \
    }                                                                                                     \
    bool Sheet::ArmorList_ConstructContextualMenu(platform::MenuItem& base, int, int)                     \
    {                                                                                                     \
        traitEditor.listMenu(base, QStringLiteral("New Armor"));                                          \
        return false;                                                                                     \
    }                                                                                                     \
    bool Sheet::WeaponsList_ContextualMenuAction(const platform::MenuItem& chosen)                        \
    {                                                                                                     \
        traitEditor.listMenuChosen("WeaponsList", chosen, QStringLiteral("New Weapon"));                  \
        return false;                                                                                     \
    }                                                                                                     \
    bool Sheet::ArmorList_ContextualMenuAction(const platform::MenuItem& chosen)                          \
    {                                                                                                     \
        traitEditor.listMenuChosen("ArmorList", chosen, QStringLiteral("New Armor"));                     \
        return false;                                                                                     \
    }                                                                                                     \
    bool Sheet::WeaponsList_CellClick(int row, int column, int, int)                                      \
    {                                                                                                     \
        traitEditor.cellClicked("WeaponsList", row, column);                                              \
        return false;                                                                                     \
    }                                                                                                     \
    bool Sheet::ArmorList_CellClick(int row, int column, int, int)                                        \
    {                                                                                                     \
        traitEditor.cellClicked("ArmorList", row, column);                                                \
        return false;                                                                                     \
    }                                                                                                     \
    bool Sheet::WeaponsList_CellKeyDown(int row, int column, const QString& key)                          \
    {                                                                                                     \
        return traitEditor.cellKeyDown("WeaponsList", row, column, key);                                  \
    }                                                                                                     \
    bool Sheet::ArmorList_CellKeyDown(int row, int column, const QString& key)                            \
    {                                                                                                     \
        return traitEditor.cellKeyDown("ArmorList", row, column, key);                                    \
    }                                                                                                     \
    /* The list reports every change of its rows and cells, typing and the picker's additions too. */     \
    void Sheet::WeaponsList_Change() { modified = true; }                                                 \
    void Sheet::ArmorList_Change() { modified = true; }                                                   \
    bool Sheet::WeaponsList_KeyDown(const QString& key) { return traitEditor.listKeyDown("WeaponsList", key); } \
    bool Sheet::ArmorList_KeyDown(const QString& key) { return traitEditor.listKeyDown("ArmorList", key); }     \
    void Sheet::EquipmentSelectButton_Action() { traitEditor.openEquipmentPicker(); }                     \
    void Sheet::CharImageWell_Open() { traitEditor.portraitWellOpened(); }                                \
    void Sheet::CharImageWell_DropObject(const sheets::DropItem& item, int) { traitEditor.pictureDropped(item); } \
    void Sheet::DisplayImage() { traitEditor.displayImage(); }                                            \
    void Sheet::EraseAction() { traitEditor.clearImage(); }                                               \
    void Sheet::CopyImageButton_Action() { traitEditor.copyImage(); }

namespace sheets {

// The form-table rows that bind those members, appended to a sheet's own rows.
template <class W>
void appendEquipmentAndPortraitEvents(std::vector<EventSpec>& rows, W* w, const char* eraseButton, void (W::*erase)())
{
    using E = Event;
    // FormBuilder::build throws when a row names a control the form does not create, so a sheet
    // that appends these rows needs both lists, the equipment button, the image well, the copy
    // button and the button named by eraseButton. The members take no control index although the
    // builder passes one first to its handlers, so on() has to yield the handler type the event
    // expects, or the builder throws as well. The erase button comes in as a name and a member
    // pointer because the macros let each sheet name that action.
    const EventSpec shared[] = {
        {"WeaponsList", E::Open, on(w, &W::WeaponsList_Open)},
        {"WeaponsList", E::ConstructContextualMenu, on(w, &W::WeaponsList_ConstructContextualMenu)},
        {"WeaponsList", E::ContextualMenuAction, on(w, &W::WeaponsList_ContextualMenuAction)},
        {"WeaponsList", E::CellClick, on(w, &W::WeaponsList_CellClick)},
        {"WeaponsList", E::CellKeyDown, on(w, &W::WeaponsList_CellKeyDown)},
        {"WeaponsList", E::Change, on(w, &W::WeaponsList_Change)},
        {"WeaponsList", E::KeyDown, on(w, &W::WeaponsList_KeyDown)},
        {"ArmorList", E::Open, on(w, &W::ArmorList_Open)},
        {"ArmorList", E::ConstructContextualMenu, on(w, &W::ArmorList_ConstructContextualMenu)},
        {"ArmorList", E::ContextualMenuAction, on(w, &W::ArmorList_ContextualMenuAction)},
        {"ArmorList", E::CellClick, on(w, &W::ArmorList_CellClick)},
        {"ArmorList", E::CellKeyDown, on(w, &W::ArmorList_CellKeyDown)},
        {"ArmorList", E::Change, on(w, &W::ArmorList_Change)},
        {"ArmorList", E::KeyDown, on(w, &W::ArmorList_KeyDown)},
        {"EquipmentSelectButton", E::Action, on(w, &W::EquipmentSelectButton_Action)},
        {"CharImageWell", E::Open, on(w, &W::CharImageWell_Open)},
        {"CharImageWell", E::DropObject, on(w, &W::CharImageWell_DropObject)},
        {eraseButton, E::Action, on(w, erase)},
        {"CopyImageButton", E::Action, on(w, &W::CopyImageButton_Action)},
    };
    // The rows are copied, as the array ends with this call. Their place at the end matters if a
    // sheet already lists the same control and event: signal connections add up, but where the
    // builder stores a single handler, as for CellClick, the later row replaces the earlier one.
    rows.insert(rows.end(), std::begin(shared), std::end(shared));
}

}  // namespace sheets
