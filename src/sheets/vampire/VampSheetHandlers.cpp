// The control handlers whose behaviour comes with the sheet's editing, its vampire traits
// and its commands. Each is connected by the form already; each body moves to the file of
// its concern when it is written. Until then a handler does nothing and claims nothing.

#include "sheets/vampire/VampSheetWindow.h"

void VampSheetWindow::TabPanel1_Change() {}
// The kElements table in VampCharacterFile.cpp ties this field to its element by control name, so
// saving and loading the text do not depend on this handler. The player, chronicle and concept
// fields have rows of the same kind.
void VampSheetWindow::NameField_TextChange() {}
void VampSheetWindow::PlayerField_TextChange() {}
void VampSheetWindow::ChronicleField_TextChange() {}
void VampSheetWindow::ConceptField_TextChange() {}
// The entries come from the popup list in vampireLine, and the table stores virtue and vice as
// Popup rows, not as text fields.
void VampSheetWindow::VirtuePopup_Change() {}
void VampSheetWindow::VicePopup_Change() {}
// A change handler can also run while a file is being read, which is why UpdateWeakness tests
// App::instance()->loading. Any work added to a handler like this one has to allow for that case.
void VampSheetWindow::CoterieField_TextChange() {}
void VampSheetWindow::ClanPopup_Change() {}
void VampSheetWindow::ClanPopup_MouseEnter() {}
void VampSheetWindow::CovenantField_MouseEnter() {}
void VampSheetWindow::CovenantField_TextChange() {}
bool VampSheetWindow::CovenantField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::CovenantField_ContextualMenuAction(const platform::MenuItem&) { return false; }
// Dots come in rows, so a row number stands ahead of the mouse position. DisciplineDot_MouseDown
// in VampSheetPowers.cpp has the same shape: its index picks the rating, and x picks the dot.
bool VampSheetWindow::MentalAttributeDot_MouseDown(int, int, int) { return false; }
bool VampSheetWindow::PhysicalAttributeDot_MouseDown(int, int, int) { return false; }
bool VampSheetWindow::SocialAttributeDot_MouseDown(int, int, int) { return false; }
// The chosen entry arrives as const, so an action handler can read its text but not alter the
// menu.
bool VampSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
// The menu is passed by reference to be filled in place. With no entries added, it goes back to
// the caller just as it came.
bool VampSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
// A canvas that stands alone gets only the mouse position. There is no row number, unlike in the
// attribute and skill dot handlers.
bool VampSheetWindow::HealthDotsCanvas_MouseDown(int, int) { return false; }
bool VampSheetWindow::HealthCanvas_MouseDown(int, int) { return false; }
bool VampSheetWindow::WillpowerDotsCanvas_MouseDown(int, int) { return false; }
bool VampSheetWindow::WillpowerCanvas_MouseDown(int, int) { return false; }
bool VampSheetWindow::PotencyCanvas_MouseDown(int, int) { return false; }
void VampSheetWindow::PotencyCanvas_MouseEnter() {}
bool VampSheetWindow::VitaeCanvas_MouseDown(int, int) { return false; }
void VampSheetWindow::VitaeCanvas_MouseEnter() {}
// One handler serves the whole group of skill fields, and the int says which field it was. The
// physical and social groups are built the same way.
void VampSheetWindow::MentalSkill_TextChange(int) {}
void VampSheetWindow::MentalSkill_MouseEnter(int) {}
// In the menu handlers of a group the row number comes first, then the menu, then the mouse
// position. The two ints at the end are therefore not rows.
bool VampSheetWindow::MentalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::MentalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool VampSheetWindow::MentalSkillDot_MouseDown(int, int, int) { return false; }
void VampSheetWindow::PhysicalSkill_TextChange(int) {}
void VampSheetWindow::PhysicalSkill_MouseEnter(int) {}
bool VampSheetWindow::PhysicalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::PhysicalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void VampSheetWindow::SocialSkill_TextChange(int) {}
void VampSheetWindow::SocialSkill_MouseEnter(int) {}
bool VampSheetWindow::SocialSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::SocialSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
// Size, defense, initiative, speed, armor and experience are stored as Text rows, so what is typed
// stays text. Code that wants to calculate with one of them has to cope with an empty field or
// with letters.
void VampSheetWindow::SizeField_TextChange() {}
void VampSheetWindow::InitiativeModField_TextChange() {}
void VampSheetWindow::ArmorField_TextChange() {}
void VampSheetWindow::DefenseField_TextChange() {}
void VampSheetWindow::SpeedField_TextChange() {}
void VampSheetWindow::ExperienceField_TextChange() {}
bool VampSheetWindow::SocialSkillDot_MouseDown(int, int, int) { return false; }
bool VampSheetWindow::PhysicalSkillDot_MouseDown(int, int, int) { return false; }
bool VampSheetWindow::BloodlineField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void VampSheetWindow::BloodlineField_TextChange() {}
void VampSheetWindow::BloodlineField_MouseEnter() {}
bool VampSheetWindow::BloodlineField_ContextualMenuAction(const platform::MenuItem&) { return false; }
// The character file holds 19 merit rows. As with isDisciplineRow for the disciplines, a row
// number needs a range test before it is used on an array of ratings.
bool VampSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::MeritField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void VampSheetWindow::MeritField_MouseEnter(int) {}
void VampSheetWindow::MeritField_TextChange(int) {}
bool VampSheetWindow::MeritDot_MouseDown(int, int, int) { return false; }
void VampSheetWindow::MeritDot_MouseEnter(int) {}
void VampSheetWindow::DisciplineField_TextChange(int) {}
void VampSheetWindow::DisciplineField_MouseEnter(int) {}
bool VampSheetWindow::DisciplineField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::DisciplineField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool VampSheetWindow::DisciplineDot_MouseDown(int, int, int) { return false; }
void VampSheetWindow::DisciplineDot_MouseEnter(int) {}
// UpdateWeakness writes this field itself, so a change here need not come from typing. Calling
// UpdateWeakness from this handler would make the two set each other off.
void VampSheetWindow::WeaknessField_TextChange() {}
bool VampSheetWindow::WeaknessField_MouseDown(int, int) { return false; }
// The int is a humanity level from 1 to 10, not a row counted from 0; writeHumanity collects the
// HMField texts by the same numbers.
void VampSheetWindow::HMField_TextChange(int) {}
void VampSheetWindow::EquipmentField_TextChange() {}
bool VampSheetWindow::EquipmentField_MouseDown(int, int) { return false; }
void VampSheetWindow::DerangementField_TextChange() {}
bool VampSheetWindow::DerangementField_MouseDown(int, int) { return false; }
void VampSheetWindow::DevotionsField_TextChange() {}
bool VampSheetWindow::DevotionsField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::DevotionsField_ContextualMenuAction(const platform::MenuItem&) { return false; }
void VampSheetWindow::RitualsField_TextChange() {}
bool VampSheetWindow::RitualsField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::RitualsField_ContextualMenuAction(const platform::MenuItem&) { return false; }
// The table stores this field as PlainThenStyled, together with the extra merits, the experience
// notes and the mentor. The sheet's other styled fields use Styled. The difference concerns the
// file, not the handlers.
void VampSheetWindow::MoreDisciplinesField_TextChange() {}
bool VampSheetWindow::MoreDisciplinesField_MouseDown(int, int) { return false; }
void VampSheetWindow::MoreSkillsField_TextChange() {}
bool VampSheetWindow::MoreSkillsField_MouseDown(int, int) { return false; }
void VampSheetWindow::MoreMeritsField_TextChange() {}
bool VampSheetWindow::MoreMeritsField_MouseDown(int, int) { return false; }
void VampSheetWindow::LanguageField_TextChange() {}
bool VampSheetWindow::LanguageField_MouseDown(int, int) { return false; }
void VampSheetWindow::FlawField_TextChange() {}
bool VampSheetWindow::FlawField_MouseDown(int, int) { return false; }
void VampSheetWindow::WeaponsList_Open() {}
bool VampSheetWindow::WeaponsList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool VampSheetWindow::WeaponsList_CellClick(int, int, int, int) { return false; }
// The cell handler gets two numbers ahead of the key, the list's own key handler only the key. In
// both the key comes as text, not as a key code.
bool VampSheetWindow::WeaponsList_CellKeyDown(int, int, const QString&) { return false; }
void VampSheetWindow::WeaponsList_Change() {}
bool VampSheetWindow::WeaponsList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool VampSheetWindow::WeaponsList_KeyDown(const QString&) { return false; }
// This list is saved as "armorlist" by its own section functions. The element "armor" belongs to
// ArmorField, a single line of text, so the two must be kept apart.
bool VampSheetWindow::ArmorList_CellClick(int, int, int, int) { return false; }
bool VampSheetWindow::ArmorList_CellKeyDown(int, int, const QString&) { return false; }
void VampSheetWindow::ArmorList_Change() {}
bool VampSheetWindow::ArmorList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void VampSheetWindow::ArmorList_Open() {}
bool VampSheetWindow::ArmorList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool VampSheetWindow::ArmorList_KeyDown(const QString&) { return false; }
void VampSheetWindow::SpentExperienceField_TextChange() {}
void VampSheetWindow::SpentOnField_TextChange() {}
bool VampSheetWindow::SpentOnField_MouseDown(int, int) { return false; }
// Ages and dates are Text rows too. The table asks for no date format, so "dateofbirth" holds
// whatever was typed.
void VampSheetWindow::AgeField_TextChange() {}
void VampSheetWindow::ApparentAgeField_TextChange() {}
void VampSheetWindow::DoBField_TextChange() {}
void VampSheetWindow::RIPField_TextChange() {}
void VampSheetWindow::HairField_TextChange() {}
void VampSheetWindow::EyesField_TextChange() {}
void VampSheetWindow::RaceField_TextChange() {}
void VampSheetWindow::NationalityField_TextChange() {}
void VampSheetWindow::HeightField_TextChange() {}
void VampSheetWindow::WeightField_TextChange() {}
void VampSheetWindow::GenderField_TextChange() {}
void VampSheetWindow::AppearanceField_TextChange() {}
bool VampSheetWindow::AppearanceField_MouseDown(int, int) { return false; }
void VampSheetWindow::AlliesField_TextChange() {}
bool VampSheetWindow::AlliesField_MouseDown(int, int) { return false; }
void VampSheetWindow::MentorField_TextChange() {}
bool VampSheetWindow::MentorField_MouseDown(int, int) { return false; }
void VampSheetWindow::ContactsField_TextChange() {}
bool VampSheetWindow::ContactsField_MouseDown(int, int) { return false; }
void VampSheetWindow::ResourcesField_TextChange() {}
bool VampSheetWindow::ResourcesField_MouseDown(int, int) { return false; }
void VampSheetWindow::HerdField_TextChange() {}
bool VampSheetWindow::HerdField_MouseDown(int, int) { return false; }
void VampSheetWindow::RetainersField_TextChange() {}
bool VampSheetWindow::RetainersField_MouseDown(int, int) { return false; }
void VampSheetWindow::HavenField_TextChange() {}
bool VampSheetWindow::HavenField_MouseDown(int, int) { return false; }
void VampSheetWindow::LineageField_TextChange() {}
bool VampSheetWindow::LineageField_MouseDown(int, int) { return false; }
void VampSheetWindow::NotesField_TextChange() {}
bool VampSheetWindow::NotesField_MouseDown(int, int) { return false; }
void VampSheetWindow::HistoryField_TextChange() {}
bool VampSheetWindow::HistoryField_MouseDown(int, int) { return false; }
// Humanity is one rating, chHumanity, on a single canvas, so the click brings a position and no
// level. The texts beside the levels are separate controls with their own handler.
bool VampSheetWindow::HMDotCanvas_MouseDown(int, int) { return false; }
void VampSheetWindow::EquipmentSelectButton_Action() {}
void VampSheetWindow::CharImageWell_Open() {}
// The picture reaches the file through the writePicture and readPicture section, not through a
// named control in the table.
void VampSheetWindow::CharImageWell_DropObject(const sheets::DropItem&, int) {}
void VampSheetWindow::ClearImageButton_Action() {}
void VampSheetWindow::CopyImageButton_Action() {}
void VampSheetWindow::DisciplinesListBox_DoubleClick() {}
void VampSheetWindow::DevotionsListBox_DoubleClick() {}
void VampSheetWindow::RitualsListBox_DoubleClick() {}
