// The control handlers whose behaviour comes with the sheet's editing, its magic and its
// commands. Each is connected by the form already; each body moves to the file of its
// concern when it is written. Until then a handler does nothing and claims nothing.

#include "sheets/mage/MageSheetWindow.h"

void MageSheetWindow::TabPanel1_Change() {}
// The element table pairs this control with the "name" element, so the typed name reaches the file
// without a copy being kept here.
void MageSheetWindow::NameField_TextChange() {}
void MageSheetWindow::PlayerField_TextChange() {}
void MageSheetWindow::ChronicleField_TextChange() {}
void MageSheetWindow::ConceptField_TextChange() {}
// mageLine() names the source of this popup's choices, /vicesvirtues/virtues, and the element
// table saves the control as a Popup row, so neither depends on this handler.
void MageSheetWindow::VirtuePopup_Change() {}
void MageSheetWindow::VicePopup_Change() {}
void MageSheetWindow::PathPopup_MouseEnter() {}
void MageSheetWindow::PathPopup_Change() {}
void MageSheetWindow::OrderCombo_MouseEnter() {}
void MageSheetWindow::OrderCombo_Change() {}

// The cabal is part of the character like every other identity field: typing it alone must
// still bring up the save prompt.
void MageSheetWindow::CabalField_TextChange() { modified = true; }

// Row handlers take the row index first and the click position after it, as ArcanaDot_MouseDown
// does. Returning false leaves the click unclaimed, and the attribute ratings stay as they are.
bool MageSheetWindow::MentalAttributeDot_MouseDown(int, int, int) { return false; }
bool MageSheetWindow::PhysicalAttributeDot_MouseDown(int, int, int) { return false; }
bool MageSheetWindow::SocialAttributeDot_MouseDown(int, int, int) { return false; }
// Menu handlers work in pairs: this one can append entries to the item passed by reference, and
// the ContextualMenuAction beside it receives the chosen one. With nothing appended, it adds no
// choice of its own.
bool MageSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
// A canvas that stands alone has no row index, so the two numbers are just the click position, as
// in ManaCanvas_MouseDown.
bool MageSheetWindow::HealthDotsCanvas_MouseDown(int, int) { return false; }
bool MageSheetWindow::HealthCanvas_MouseDown(int, int) { return false; }
bool MageSheetWindow::WillpowerDotsCanvas_MouseDown(int, int) { return false; }
bool MageSheetWindow::WillpowerCanvas_MouseDown(int, int) { return false; }
bool MageSheetWindow::GnosisCanvas_MouseDown(int, int) { return false; }
void MageSheetWindow::GnosisCanvas_MouseEnter() {}
bool MageSheetWindow::ManaCanvas_MouseDown(int, int) { return false; }
void MageSheetWindow::ManaCanvas_MouseEnter() {}
// The number is the row within the group, 0 to 7. Typing is not the only cause of a call:
// ShowRoteSpecialties puts text back with setText, in up to 24 fields for one choice of order
// (three groups of eight rows).
void MageSheetWindow::MentalSkill_TextChange(int) {}
void MageSheetWindow::MentalSkill_MouseEnter(int) {}
bool MageSheetWindow::MentalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::MentalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void MageSheetWindow::PhysicalSkill_TextChange(int) {}
void MageSheetWindow::PhysicalSkill_MouseEnter(int) {}
bool MageSheetWindow::PhysicalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::PhysicalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void MageSheetWindow::SocialSkill_TextChange(int) {}
void MageSheetWindow::SocialSkill_MouseEnter(int) {}
bool MageSheetWindow::SocialSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::SocialSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool MageSheetWindow::MentalSkillDot_MouseDown(int, int, int) { return false; }
void MageSheetWindow::SizeField_TextChange() {}
void MageSheetWindow::InitiativeModField_TextChange() {}
// ArmorField is a single text saved as "armor"; the table in ArmorList is saved apart from it as
// "armorlist".
void MageSheetWindow::ArmorField_TextChange() {}
void MageSheetWindow::DefenseField_TextChange() {}
void MageSheetWindow::SpeedField_TextChange() {}
void MageSheetWindow::ExperienceField_TextChange() {}
bool MageSheetWindow::SocialSkillDot_MouseDown(int, int, int) { return false; }
bool MageSheetWindow::PhysicalSkillDot_MouseDown(int, int, int) { return false; }
// Merits have their own row count: the character file writes 18 of them, against 8 rows in each
// skill group, so a range check made for skills does not fit here.
bool MageSheetWindow::MeritDot_MouseDown(int, int, int) { return false; }
void MageSheetWindow::MeritDot_MouseEnter(int) {}
bool MageSheetWindow::ArcanaDot_MouseDown(int, int, int) { return false; }
bool MageSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::MeritField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void MageSheetWindow::MeritField_MouseEnter(int) {}
void MageSheetWindow::MeritField_TextChange(int) {}
bool MageSheetWindow::ArcanaField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::ArcanaField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void MageSheetWindow::ArcanaField_TextChange(int) {}
bool MageSheetWindow::RotesListBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::RotesListBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool MageSheetWindow::RotesListBox_KeyDown(const QString&) { return false; }
void MageSheetWindow::RotesListBox_Change() {}
void MageSheetWindow::RotesListBox_DoubleClick() {}
// The index is a ladder level from 1 to 10, not a row counted from 0: writeWisdom gathers these
// fields from 1, and readWisdom uses the level itself as the index.
void MageSheetWindow::HMField_TextChange(int) {}
void MageSheetWindow::DerangementField_TextChange() {}
bool MageSheetWindow::DerangementField_MouseDown(int, int) { return false; }
void MageSheetWindow::LegacyCombo_MouseEnter() {}
// Loading a character also changes this field, because readLegacy fills it with setPlainText. A
// body meant for the player's typing has to tell the two apart, as PathPopup_Change does with
// App::instance()->loading.
void MageSheetWindow::LegacyField_TextChange() {}
bool MageSheetWindow::LegacyField_MouseDown(int, int) { return false; }
// The flaws are a Styled row in the element table, so they are saved by another route than the
// Text rows such as size or speed.
void MageSheetWindow::FlawField_TextChange() {}
bool MageSheetWindow::FlawField_MouseDown(int, int) { return false; }
void MageSheetWindow::EquipmentField_TextChange() {}
bool MageSheetWindow::EquipmentField_MouseDown(int, int) { return false; }
void MageSheetWindow::MoreSkillsField_TextChange() {}
bool MageSheetWindow::MoreSkillsField_MouseDown(int, int) { return false; }
void MageSheetWindow::LanguageField_TextChange() {}
bool MageSheetWindow::LanguageField_MouseDown(int, int) { return false; }
void MageSheetWindow::EnchantedItemsField_TextChange() {}
bool MageSheetWindow::EnchantedItemsField_MouseDown(int, int) { return false; }
void MageSheetWindow::MoreMeritsField_TextChange() {}
bool MageSheetWindow::MoreMeritsField_MouseDown(int, int) { return false; }
void MageSheetWindow::SpentOnField_TextChange() {}
bool MageSheetWindow::SpentOnField_MouseDown(int, int) { return false; }
// The table's content is saved and loaded by file::writeWeapons and file::readWeapons as the
// "weapons" section, not through these handlers.
bool MageSheetWindow::WeaponsList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool MageSheetWindow::WeaponsList_CellClick(int, int, int, int) { return false; }
bool MageSheetWindow::WeaponsList_CellKeyDown(int, int, const QString&) { return false; }
void MageSheetWindow::WeaponsList_Change() {}
void MageSheetWindow::WeaponsList_Open() {}
bool MageSheetWindow::WeaponsList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool MageSheetWindow::WeaponsList_KeyDown(const QString&) { return false; }
bool MageSheetWindow::ArmorList_CellClick(int, int, int, int) { return false; }
bool MageSheetWindow::ArmorList_CellKeyDown(int, int, const QString&) { return false; }
void MageSheetWindow::ArmorList_Change() {}
bool MageSheetWindow::ArmorList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void MageSheetWindow::ArmorList_Open() {}
bool MageSheetWindow::ArmorList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool MageSheetWindow::ArmorList_KeyDown(const QString&) { return false; }
// The experience texts are separate elements: ExperienceField is "experience", this one
// "spentexperience" and the next "arcaneexperience", while SpentOnField is the styled
// "spentexperienceon".
void MageSheetWindow::SpentExperienceField_TextChange() {}
void MageSheetWindow::ArcaneExperienceField_TextChange() {}
void MageSheetWindow::AgeField_TextChange() {}
void MageSheetWindow::ApparentAgeField_TextChange() {}
// Control and element names differ here: DoBField is saved as "dateofbirth". Renaming the control
// means changing its row in kElements too, while the element name has to stay for existing files
// to be read.
void MageSheetWindow::DoBField_TextChange() {}
void MageSheetWindow::AwakeningField_TextChange() {}
void MageSheetWindow::HairField_TextChange() {}
void MageSheetWindow::EyesField_TextChange() {}
void MageSheetWindow::RaceField_TextChange() {}
void MageSheetWindow::NationalityField_TextChange() {}
void MageSheetWindow::HeightField_TextChange() {}
void MageSheetWindow::WeightField_TextChange() {}
void MageSheetWindow::GenderField_TextChange() {}
// This field and those from allies to history are Styled rows in the element table, unlike the
// Text rows from age to gender.
void MageSheetWindow::AppearanceField_TextChange() {}
bool MageSheetWindow::AppearanceField_MouseDown(int, int) { return false; }
void MageSheetWindow::AlliesField_TextChange() {}
bool MageSheetWindow::AlliesField_MouseDown(int, int) { return false; }
void MageSheetWindow::MentorField_TextChange() {}
bool MageSheetWindow::MentorField_MouseDown(int, int) { return false; }
void MageSheetWindow::ContactsField_TextChange() {}
bool MageSheetWindow::ContactsField_MouseDown(int, int) { return false; }
void MageSheetWindow::ResourcesField_TextChange() {}
bool MageSheetWindow::ResourcesField_MouseDown(int, int) { return false; }
void MageSheetWindow::FamiliarField_TextChange() {}
bool MageSheetWindow::FamiliarField_MouseDown(int, int) { return false; }
void MageSheetWindow::RetainersField_TextChange() {}
bool MageSheetWindow::RetainersField_MouseDown(int, int) { return false; }
void MageSheetWindow::SanctumField_TextChange() {}
bool MageSheetWindow::SanctumField_MouseDown(int, int) { return false; }
void MageSheetWindow::NotesField_TextChange() {}
bool MageSheetWindow::NotesField_MouseDown(int, int) { return false; }
void MageSheetWindow::HistoryField_TextChange() {}
bool MageSheetWindow::HistoryField_MouseDown(int, int) { return false; }
// The wisdom rating is kept in chHumanity, which writeWisdom saves and readWisdom fills; a click
// here leaves it as it is.
bool MageSheetWindow::HMDotCanvas_MouseDown(int, int) { return false; }
void MageSheetWindow::SpellListBox_Open() {}
void MageSheetWindow::SpellListBox_DoubleClick() {}
void MageSheetWindow::EquipmentSelectButton_Action() {}
// The picture is saved and loaded through the table's "picture" section, by file::writePicture and
// file::readPicture, not by the image handlers.
void MageSheetWindow::CharImageWell_Open() {}
void MageSheetWindow::CharImageWell_DropObject(const sheets::DropItem&, int) {}
void MageSheetWindow::ClearImageButton_Action() {}
void MageSheetWindow::CopyImageButton_Action() {}
void MageSheetWindow::ArcanaPopup_Change() {}
