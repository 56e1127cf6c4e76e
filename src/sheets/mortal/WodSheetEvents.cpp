// The mortal sheet's handlers, waiting for their bodies. Each group moves into the file of
// the part of the sheet that fills it (WodSheetTraits.cpp, WodSheetMerits.cpp,
// WodCharacterFile.cpp ...); an empty handler does nothing and claims nothing.

#include "sheets/mortal/WodSheetWindow.h"
#include "windows/SelectWindow.h"

#include <QLineEdit>

// ===== trait editing and rendering =======================================================

void WodSheetWindow::DrawPowerDots(int) {}
void WodSheetWindow::DrawMeritDots(int) {}
void WodSheetWindow::DrawMentalSkillDots(int) {}
void WodSheetWindow::DrawPhysicalSkillDots(int) {}
void WodSheetWindow::DrawSocialSkillDots(int) {}
void WodSheetWindow::DrawMentalAttributeDots(int) {}
void WodSheetWindow::DrawPhysicalAttributeDots(int) {}
void WodSheetWindow::DrawSocialAttributeDots(int) {}
void WodSheetWindow::DrawWillpowerDots() {}
void WodSheetWindow::DrawHealthDots() {}
void WodSheetWindow::DrawHumanityDots() {}
void WodSheetWindow::DrawHealth() {}
void WodSheetWindow::DrawWillpowerSpent() {}
void WodSheetWindow::DisplayImage() {}

void WodSheetWindow::TabPanel1_Change() {}
void WodSheetWindow::NameField_TextChange() {}
void WodSheetWindow::PlayerField_TextChange() {}
void WodSheetWindow::ChronicleField_TextChange() {}
void WodSheetWindow::ConceptField_TextChange() {}
void WodSheetWindow::VirtuePopup_Change() {}
void WodSheetWindow::VicePopup_Change() {}
bool WodSheetWindow::MentalAttributeDot_MouseDown(int, int, int) { return false; }
bool WodSheetWindow::PhysicalAttributeDot_MouseDown(int, int, int) { return false; }
bool WodSheetWindow::SocialAttributeDot_MouseDown(int, int, int) { return false; }
bool WodSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool WodSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WodSheetWindow::HealthDotsCanvas_MouseDown(int, int) { return false; }
bool WodSheetWindow::HealthCanvas_MouseDown(int, int) { return false; }
bool WodSheetWindow::WillpowerDotsCanvas_MouseDown(int, int) { return false; }
bool WodSheetWindow::WillpowerCanvas_MouseDown(int, int) { return false; }

void WodSheetWindow::MentalSkill_TextChange(int) {}
void WodSheetWindow::MentalSkill_MouseEnter(int) {}
bool WodSheetWindow::MentalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool WodSheetWindow::MentalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool WodSheetWindow::MentalSkillDot_MouseDown(int, int, int) { return false; }
void WodSheetWindow::PhysicalSkill_TextChange(int) {}
void WodSheetWindow::PhysicalSkill_MouseEnter(int) {}
bool WodSheetWindow::PhysicalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool WodSheetWindow::PhysicalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool WodSheetWindow::PhysicalSkillDot_MouseDown(int, int, int) { return false; }
void WodSheetWindow::SocialSkill_TextChange(int) {}
void WodSheetWindow::SocialSkill_MouseEnter(int) {}
bool WodSheetWindow::SocialSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool WodSheetWindow::SocialSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool WodSheetWindow::SocialSkillDot_MouseDown(int, int, int) { return false; }

void WodSheetWindow::SizeField_TextChange() {}
void WodSheetWindow::InitiativeModField_TextChange() {}
void WodSheetWindow::ArmorField_TextChange() {}
void WodSheetWindow::DefenseField_TextChange() {}
void WodSheetWindow::SpeedField_TextChange() {}
void WodSheetWindow::ExperienceField_TextChange() {}

void WodSheetWindow::LanguageField_TextChange() {}
bool WodSheetWindow::LanguageField_MouseDown(int, int) { return false; }
void WodSheetWindow::FlawField_TextChange() {}
bool WodSheetWindow::FlawField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void WodSheetWindow::HMField_TextChange(int) {}
bool WodSheetWindow::HMDotCanvas_MouseDown(int, int) { return false; }

void WodSheetWindow::WeaponsList_Open() {}
bool WodSheetWindow::WeaponsList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool WodSheetWindow::WeaponsList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WodSheetWindow::WeaponsList_CellClick(int, int, int, int) { return false; }
bool WodSheetWindow::WeaponsList_CellKeyDown(int, int, const QString&) { return false; }
void WodSheetWindow::WeaponsList_Change() {}
bool WodSheetWindow::WeaponsList_KeyDown(const QString&) { return false; }
bool WodSheetWindow::ArmorList_CellKeyDown(int, int, const QString&) { return false; }
void WodSheetWindow::ArmorList_Change() {}
bool WodSheetWindow::ArmorList_CellClick(int, int, int, int) { return false; }
bool WodSheetWindow::ArmorList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void WodSheetWindow::ArmorList_Open() {}
bool WodSheetWindow::ArmorList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WodSheetWindow::ArmorList_KeyDown(const QString&) { return false; }
void WodSheetWindow::EquipmentSelectButton_Action()
{
    // Every press opens a new picker; the sheet keeps the newest.
    const auto* name = findControl<QLineEdit>(QStringLiteral("NameField"));
    EquipmentSelectWindow = SelectWindow::OpenFor(this, QStringLiteral("Wod"), name ? name->text() : QString());
    equipselectopen = true;
}

void WodSheetWindow::MorePowersField_TextChange() {}
bool WodSheetWindow::MorePowersField_MouseDown(int, int) { return false; }
void WodSheetWindow::MoreSkillsField_TextChange() {}
bool WodSheetWindow::MoreSkillsField_MouseDown(int, int) { return false; }
void WodSheetWindow::MoreMeritsField_TextChange() {}
bool WodSheetWindow::MoreMeritsField_MouseDown(int, int) { return false; }
void WodSheetWindow::DerangementField_TextChange() {}
bool WodSheetWindow::DerangementField_MouseDown(int, int) { return false; }
void WodSheetWindow::SpentExperienceField_TextChange() {}
void WodSheetWindow::SpentOnField_TextChange() {}
bool WodSheetWindow::SpentOnField_MouseDown(int, int) { return false; }

void WodSheetWindow::AgeField_TextChange() {}
void WodSheetWindow::ApparentAgeField_TextChange() {}
void WodSheetWindow::DoBField_TextChange() {}
void WodSheetWindow::HairField_TextChange() {}
void WodSheetWindow::EyesField_TextChange() {}
void WodSheetWindow::RaceField_TextChange() {}
void WodSheetWindow::NationalityField_TextChange() {}
void WodSheetWindow::HeightField_TextChange() {}
void WodSheetWindow::WeightField_TextChange() {}
void WodSheetWindow::GenderField_TextChange() {}

void WodSheetWindow::AppearanceField_TextChange() {}
bool WodSheetWindow::AppearanceField_MouseDown(int, int) { return false; }
void WodSheetWindow::AlliesField_TextChange() {}
bool WodSheetWindow::AlliesField_MouseDown(int, int) { return false; }
void WodSheetWindow::MentorField_TextChange() {}
bool WodSheetWindow::MentorField_MouseDown(int, int) { return false; }
void WodSheetWindow::ContactsField_TextChange() {}
bool WodSheetWindow::ContactsField_MouseDown(int, int) { return false; }
void WodSheetWindow::ResourcesField_TextChange() {}
bool WodSheetWindow::ResourcesField_MouseDown(int, int) { return false; }
void WodSheetWindow::RetainersField_TextChange() {}
bool WodSheetWindow::RetainersField_MouseDown(int, int) { return false; }
void WodSheetWindow::EquipmentField_TextChange() {}
bool WodSheetWindow::EquipmentField_MouseDown(int, int) { return false; }
void WodSheetWindow::NotesField_TextChange() {}
bool WodSheetWindow::NotesField_MouseDown(int, int) { return false; }
void WodSheetWindow::HistoryField_TextChange() {}
bool WodSheetWindow::HistoryField_MouseDown(int, int) { return false; }

void WodSheetWindow::CharImageWell_Open() {}
void WodSheetWindow::CharImageWell_DropObject(const sheets::DropItem&, int) {}
void WodSheetWindow::ClearImageButton_Action() {}
void WodSheetWindow::CopyImageButton_Action() {}

// ===== commands and character file ========================================================

void WodSheetWindow::AddMenuHandlers() {}
void WodSheetWindow::Event_Open() {}
void WodSheetWindow::Event_EnableMenuItems() {}
// Keeps nothing open: without the save prompt a close always goes ahead.
bool WodSheetWindow::Event_CancelClose(bool) { return false; }
bool WodSheetWindow::FileClose_Action() { return false; }
bool WodSheetWindow::FileSave_Action() { return false; }
bool WodSheetWindow::FileSaveAs_Action() { return false; }
bool WodSheetWindow::HTMLExportSaveasHTML_Action() { return false; }
bool WodSheetWindow::HTMLExportPreview_Action() { return false; }
bool WodSheetWindow::HelpStartingPoints_Action() { return false; }
void WodSheetWindow::SaveFile() {}
void WodSheetWindow::SaveFileAs() {}
// No document until the writer exists: callers get none rather than an empty character.
xml::DocPtr WodSheetWindow::ExportXML(bool) { return {}; }
