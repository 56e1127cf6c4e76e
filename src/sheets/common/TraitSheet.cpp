/*
 * Receives the control events of a character sheet and passes them on, holding no trait logic of
 * its own. A handler either asks the pure virtual editor() for the sheet's TraitEditor and
 * forwards the row, coordinate or key with a fixed group or control name, or it sets the inherited
 * modified flag and does nothing else. The flag is only ever raised here, so clearing it belongs
 * elsewhere. Because editor() is answered by the derived sheet, that sheet's editor has to exist
 * before any forwarding handler runs, the lists' Open events included. The last two functions
 * build the event rows that tie the list, equipment and portrait handlers to their controls.
 */
#include "sheets/common/TraitSheet.h"

#include "sheets/common/EquipmentList.h"

#include <iterator>
#include <utility>

namespace sheets {

// Serves the name field and the dots of a merit row alike, so it takes just the row and not which
// control the pointer entered.
void TraitSheet::ShowMeritPrereqs(int index) { editor().showMeritPrereqs(index); }
// The row is ignored because modified covers the whole sheet; which merit changed makes no
// difference.
void TraitSheet::MeritField_TextChange(int) { modified = true; }

// Answers true, unlike the skill, health and list menus below, which answer false after adding
// their items. Keep that difference when copying one of these handlers.
bool TraitSheet::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    // The row is not passed on, so the items cannot depend on it; the row first matters when an
    // item is chosen.
    editor().meritMenu(base);
    return true;
}

bool TraitSheet::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    editor().meritMenuChosen(index, chosen);
    return true;
}

// The canvas index gives the row and x the place along it, so y is dropped. A press at x 40 on row
// 3 becomes meritDotClicked(3, 40), and the editor's answer is returned unchanged.
bool TraitSheet::MeritDot_MouseDown(int index, int x, int) { return editor().meritDotClicked(index, x); }
void TraitSheet::PowerField_TextChange(int) { modified = true; }
// The three attribute members differ only in the group constant, which selects one of the line's
// three attribute spans. The index is a row from 0 to 2 and is not checked here.
void TraitSheet::DrawMentalAttributeDots(int index) { editor().drawAttribute(TraitGroup::Mental, index); }
void TraitSheet::DrawPhysicalAttributeDots(int index) { editor().drawAttribute(TraitGroup::Physical, index); }
void TraitSheet::DrawSocialAttributeDots(int index) { editor().drawAttribute(TraitGroup::Social, index); }
// Same pattern as the attributes, but the skill spans have rows 0 to 7.
void TraitSheet::DrawMentalSkillDots(int index) { editor().drawSkill(TraitGroup::Mental, index); }
void TraitSheet::DrawPhysicalSkillDots(int index) { editor().drawSkill(TraitGroup::Physical, index); }
void TraitSheet::DrawSocialSkillDots(int index) { editor().drawSkill(TraitGroup::Social, index); }
void TraitSheet::DrawMeritDots(int index) { editor().drawMerit(index); }
// Willpower and health each have two canvases: one for the rating's dots, one for the boxes that
// show what is spent or damaged. This draws the rating; DrawWillpowerSpent draws the boxes.
void TraitSheet::DrawWillpowerDots() { editor().drawWillpowerDots(); }
void TraitSheet::DrawHealthDots() { editor().drawHealthDots(); }
void TraitSheet::DrawHealth() { editor().drawHealth(); }
void TraitSheet::DrawWillpowerSpent() { editor().drawWillpowerSpent(); }
// Named for one trait, but it draws whatever ladder the line's settings describe, so it also
// serves a line whose morality goes by another name.
void TraitSheet::DrawHumanityDots() { editor().drawLadder(); }
// Needed because the ladder and the line's own rows are skipped while their page is hidden;
// without this call they would not be drawn when the user turns to that page.
void TraitSheet::TabPanel1_Change() { editor().pageChanged(); }

// Row and x are enough to find the pressed dot, so y goes unnamed. Index 2 with x 40 becomes
// attributeClicked(TraitGroup::Mental, 2, 40); the cap is applied in the editor, not here.
bool TraitSheet::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return editor().attributeClicked(TraitGroup::Mental, index, x);
}

bool TraitSheet::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return editor().attributeClicked(TraitGroup::Physical, index, x);
}

bool TraitSheet::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return editor().attributeClicked(TraitGroup::Social, index, x);
}

// Size goes through the editor instead of just raising the flag, because health follows from it
// and a line may hook a further redraw to it through afterStaminaOrSize.
void TraitSheet::SizeField_TextChange() { editor().sizeChanged(); }
// This field and the armor, defense and speed fields below start no calculation when edited, so a
// number typed by hand does not flow back into the ratings.
void TraitSheet::InitiativeModField_TextChange() { modified = true; }
void TraitSheet::ArmorField_TextChange() { modified = true; }
void TraitSheet::DefenseField_TextChange() { modified = true; }
void TraitSheet::SpeedField_TextChange() { modified = true; }
void TraitSheet::ExperienceField_TextChange() { editor().experienceChanged(); }
// A press here sets the health rating, while one on HealthCanvas marks a damage box. Swapping the
// two calls would still compile, since both take just x.
bool TraitSheet::HealthDotsCanvas_MouseDown(int x, int) { return editor().healthDotsClicked(x); }
bool TraitSheet::HealthCanvas_MouseDown(int x, int) { return editor().healthBoxClicked(x); }

bool TraitSheet::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    // Leaves withHealTwoBash at its default of false. A line that wants that choice needs its own
    // handler that passes true.
    editor().appendDamageMenu(base);
    return false;
}

bool TraitSheet::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    editor().damageChosen(chosen);
    return false;
}

bool TraitSheet::WillpowerDotsCanvas_MouseDown(int x, int) { return editor().willpowerDotsClicked(x); }
bool TraitSheet::WillpowerCanvas_MouseDown(int x, int) { return editor().willpowerBoxClicked(x); }
// The one rating click that uses y: the ladder's steps are stacked vertically, so x is the
// coordinate dropped.
bool TraitSheet::HMDotCanvas_MouseDown(int, int y) { return editor().ladderClicked(y); }
void TraitSheet::HMField_TextChange(int) { modified = true; }
// Editing a specialty's text touches no rating, so nothing is redrawn and raising the flag is
// enough.
void TraitSheet::MentalSkill_TextChange(int) { modified = true; }
void TraitSheet::PhysicalSkill_TextChange(int) { modified = true; }
void TraitSheet::SocialSkill_TextChange(int) { modified = true; }
// The group constant has to match the control array the event came from: index 4 is a valid row in
// all three groups, so a mix-up would show another skill's line without any error.
void TraitSheet::MentalSkill_MouseEnter(int index) { editor().skillHover(TraitGroup::Mental, index); }
void TraitSheet::PhysicalSkill_MouseEnter(int index) { editor().skillHover(TraitGroup::Physical, index); }
void TraitSheet::SocialSkill_MouseEnter(int index) { editor().skillHover(TraitGroup::Social, index); }

bool TraitSheet::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    // Unlike the merit menu, the row is passed while the menu is built, so the items can differ
    // from skill to skill.
    editor().skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool TraitSheet::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    editor().skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool TraitSheet::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    editor().skillMenu(TraitGroup::Social, index, base);
    return false;
}

// Answers true although the matching construct handler answers false; the two results belong to
// different events and need not agree.
bool TraitSheet::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    editor().skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool TraitSheet::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    editor().skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool TraitSheet::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    editor().skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

// Skill dots take the same path as attribute dots but go to skillClicked, which works on the skill
// spans and the skillDots layout.
bool TraitSheet::MentalSkillDot_MouseDown(int index, int x, int)
{
    return editor().skillClicked(TraitGroup::Mental, index, x);
}

bool TraitSheet::PhysicalSkillDot_MouseDown(int index, int x, int)
{
    return editor().skillClicked(TraitGroup::Physical, index, x);
}

bool TraitSheet::SocialSkillDot_MouseDown(int index, int x, int)
{
    return editor().skillClicked(TraitGroup::Social, index, x);
}

// Goes through the editor because the window title contains the name and has to follow each edit.
void TraitSheet::NameField_TextChange() { editor().nameChanged(); }
// From here to HistoryField_TextChange the handlers only raise the flag. None of these values
// feeds a rating or a drawing, so a field that starts to do so needs a call to the editor instead.
void TraitSheet::PlayerField_TextChange() { modified = true; }
void TraitSheet::ChronicleField_TextChange() { modified = true; }
void TraitSheet::ConceptField_TextChange() { modified = true; }
void TraitSheet::VirtuePopup_Change() { modified = true; }
void TraitSheet::VicePopup_Change() { modified = true; }
void TraitSheet::SpentExperienceField_TextChange() { modified = true; }
void TraitSheet::AgeField_TextChange() { modified = true; }
void TraitSheet::ApparentAgeField_TextChange() { modified = true; }
void TraitSheet::DoBField_TextChange() { modified = true; }
void TraitSheet::HairField_TextChange() { modified = true; }
void TraitSheet::EyesField_TextChange() { modified = true; }
void TraitSheet::RaceField_TextChange() { modified = true; }
void TraitSheet::NationalityField_TextChange() { modified = true; }
void TraitSheet::HeightField_TextChange() { modified = true; }
void TraitSheet::WeightField_TextChange() { modified = true; }
void TraitSheet::GenderField_TextChange() { modified = true; }
void TraitSheet::LanguageField_TextChange() { modified = true; }
void TraitSheet::FlawField_TextChange() { modified = true; }
void TraitSheet::DerangementField_TextChange() { modified = true; }
void TraitSheet::SpentOnField_TextChange() { modified = true; }
void TraitSheet::MorePowersField_TextChange() { modified = true; }
void TraitSheet::MoreSkillsField_TextChange() { modified = true; }
void TraitSheet::MoreMeritsField_TextChange() { modified = true; }
void TraitSheet::AppearanceField_TextChange() { modified = true; }
void TraitSheet::AlliesField_TextChange() { modified = true; }
void TraitSheet::MentorField_TextChange() { modified = true; }
void TraitSheet::ContactsField_TextChange() { modified = true; }
void TraitSheet::ResourcesField_TextChange() { modified = true; }
void TraitSheet::RetainersField_TextChange() { modified = true; }
void TraitSheet::EquipmentField_TextChange() { modified = true; }
void TraitSheet::NotesField_TextChange() { modified = true; }
void TraitSheet::HistoryField_TextChange() { modified = true; }
// The editor finds the control by this string, so it must equal the control's name on the form;
// the compiler cannot catch a misspelling. The same holds for the styled areas that follow.
bool TraitSheet::LanguageField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("LanguageField", x, y); }

bool TraitSheet::DerangementField_MouseDown(int x, int y)
{
    return editor().styledAreaMouseDown("DerangementField", x, y);
}

bool TraitSheet::SpentOnField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("SpentOnField", x, y); }

bool TraitSheet::MorePowersField_MouseDown(int x, int y)
{
    return editor().styledAreaMouseDown("MorePowersField", x, y);
}

bool TraitSheet::MoreSkillsField_MouseDown(int x, int y)
{
    return editor().styledAreaMouseDown("MoreSkillsField", x, y);
}

bool TraitSheet::MoreMeritsField_MouseDown(int x, int y)
{
    return editor().styledAreaMouseDown("MoreMeritsField", x, y);
}

bool TraitSheet::AppearanceField_MouseDown(int x, int y)
{
    return editor().styledAreaMouseDown("AppearanceField", x, y);
}

bool TraitSheet::AlliesField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("AlliesField", x, y); }
bool TraitSheet::MentorField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("MentorField", x, y); }
bool TraitSheet::ContactsField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("ContactsField", x, y); }
bool TraitSheet::ResourcesField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("ResourcesField", x, y); }
bool TraitSheet::RetainersField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("RetainersField", x, y); }
bool TraitSheet::EquipmentField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("EquipmentField", x, y); }
bool TraitSheet::NotesField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("NotesField", x, y); }
bool TraitSheet::HistoryField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("HistoryField", x, y); }
bool TraitSheet::FlawField_MouseDown(int x, int y) { return editor().styledAreaMouseDown("FlawField", x, y); }

// The two numbers belong to this list's own columns and differ from the 1 and 5 used for armor, so
// adding or removing a column means revisiting them.
void TraitSheet::WeaponsList_Open() { traits::centreColumns(editor().list("WeaponsList"), 1, 7); }
void TraitSheet::ArmorList_Open() { traits::centreColumns(editor().list("ArmorList"), 1, 5); }

bool TraitSheet::WeaponsList_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    // The same caption is handed to listMenuChosen when an item is picked. Change both places
    // together, or the menu and its action will work with different texts.
    editor().listMenu(base, QStringLiteral("New Weapon"));
    return false;
}

bool TraitSheet::ArmorList_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    editor().listMenu(base, QStringLiteral("New Armor"));
    return false;
}

bool TraitSheet::WeaponsList_ContextualMenuAction(const platform::MenuItem& chosen)
{
    editor().listMenuChosen("WeaponsList", chosen, QStringLiteral("New Weapon"));
    return false;
}

bool TraitSheet::ArmorList_ContextualMenuAction(const platform::MenuItem& chosen)
{
    editor().listMenuChosen("ArmorList", chosen, QStringLiteral("New Armor"));
    return false;
}

// The position inside the cell is dropped, as row and column already identify it. The result is a
// fixed false, whereas the key handlers below return what the editor decides.
bool TraitSheet::WeaponsList_CellClick(int row, int column, int, int)
{
    editor().cellClicked("WeaponsList", row, column);
    return false;
}

bool TraitSheet::ArmorList_CellClick(int row, int column, int, int)
{
    editor().cellClicked("ArmorList", row, column);
    return false;
}

bool TraitSheet::WeaponsList_CellKeyDown(int row, int column, const QString& key)
{
    return editor().cellKeyDown("WeaponsList", row, column, key);
}

bool TraitSheet::ArmorList_CellKeyDown(int row, int column, const QString& key)
{
    return editor().cellKeyDown("ArmorList", row, column, key);
}

// The list reports every change of its rows and cells, typing and the picker's additions too.
void TraitSheet::WeaponsList_Change() { modified = true; }
void TraitSheet::ArmorList_Change() { modified = true; }
// Handles keys sent to the list as a whole, so there is no row or column to pass; keys typed
// inside a cell arrive through WeaponsList_CellKeyDown.
bool TraitSheet::WeaponsList_KeyDown(const QString& key) { return editor().listKeyDown("WeaponsList", key); }
bool TraitSheet::ArmorList_KeyDown(const QString& key) { return editor().listKeyDown("ArmorList", key); }
void TraitSheet::EquipmentSelectButton_Action() { editor().openEquipmentPicker(); }
void TraitSheet::CharImageWell_Open() { editor().portraitWellOpened(); }
void TraitSheet::CharImageWell_DropObject(const DropItem& item, int) { editor().pictureDropped(item); }
// Has no row in the event table below, unlike its neighbours: it is a plain redraw to be called
// directly.
void TraitSheet::DisplayImage() { editor().displayImage(); }
void TraitSheet::ClearImageButton_Action() { editor().clearImage(); }
void TraitSheet::CopyImageButton_Action() { editor().copyImage(); }

// The usual form, for a sheet whose erase button is called ClearImageButton. It fills in that name
// and action and leaves the table itself to the longer overload, so the rows are written down
// once.
void TraitSheet::appendEquipmentAndPortraitEvents(std::vector<EventSpec>& rows)
{
    appendEquipmentAndPortraitEvents(rows, "ClearImageButton", on(this, &TraitSheet::ClearImageButton_Action));
}

// Takes the erase handler by value so that it can be moved into the table. The other rows name
// TraitSheet's own members, so a member of the same name declared in a derived sheet is not picked
// up by them.
void TraitSheet::appendEquipmentAndPortraitEvents(std::vector<EventSpec>& rows, const char* eraseButton, Handler erase)
{
    using E = Event;
    // Holds 19 rows: seven for each list, one for the picker button, two for the image well, one
    // for erasing and one for copying. The weapon and armor rows mirror each other, so an event
    // added to one usually needs its twin.
    const EventSpec shared[] = {
        {"WeaponsList", E::Open, on(this, &TraitSheet::WeaponsList_Open)},
        {"WeaponsList", E::ConstructContextualMenu, on(this, &TraitSheet::WeaponsList_ConstructContextualMenu)},
        {"WeaponsList", E::ContextualMenuAction, on(this, &TraitSheet::WeaponsList_ContextualMenuAction)},
        {"WeaponsList", E::CellClick, on(this, &TraitSheet::WeaponsList_CellClick)},
        {"WeaponsList", E::CellKeyDown, on(this, &TraitSheet::WeaponsList_CellKeyDown)},
        {"WeaponsList", E::Change, on(this, &TraitSheet::WeaponsList_Change)},
        {"WeaponsList", E::KeyDown, on(this, &TraitSheet::WeaponsList_KeyDown)},
        {"ArmorList", E::Open, on(this, &TraitSheet::ArmorList_Open)},
        {"ArmorList", E::ConstructContextualMenu, on(this, &TraitSheet::ArmorList_ConstructContextualMenu)},
        {"ArmorList", E::ContextualMenuAction, on(this, &TraitSheet::ArmorList_ContextualMenuAction)},
        {"ArmorList", E::CellClick, on(this, &TraitSheet::ArmorList_CellClick)},
        {"ArmorList", E::CellKeyDown, on(this, &TraitSheet::ArmorList_CellKeyDown)},
        {"ArmorList", E::Change, on(this, &TraitSheet::ArmorList_Change)},
        {"ArmorList", E::KeyDown, on(this, &TraitSheet::ArmorList_KeyDown)},
        {"EquipmentSelectButton", E::Action, on(this, &TraitSheet::EquipmentSelectButton_Action)},
        {"CharImageWell", E::Open, on(this, &TraitSheet::CharImageWell_Open)},
        {"CharImageWell", E::DropObject, on(this, &TraitSheet::CharImageWell_DropObject)},
        {eraseButton, E::Action, std::move(erase)},
        {"CopyImageButton", E::Action, on(this, &TraitSheet::CopyImageButton_Action)},
    };
    // Adds at the end, so the caller's rows keep their places: 40 rows become 59. Nothing checks
    // for duplicates, and a second call would append the whole set again, so call one overload
    // once per table.
    rows.insert(rows.end(), std::begin(shared), std::end(shared));
}

}  // namespace sheets
