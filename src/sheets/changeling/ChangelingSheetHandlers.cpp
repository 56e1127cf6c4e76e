// The control handlers whose behaviour comes with the sheet's editing, its contracts and
// its commands. Each is connected by the form already; each body moves to the file of its
// concern when it is written. Until then a handler does nothing and claims nothing.

#include "sheets/changeling/ChangelingSheetWindow.h"

// Answers the form's control events with empty bodies: change, hover, open and button handlers
// return nothing, while menu, mouse and key handlers return false. Parameters are left unnamed
// because none is read, and no handler here touches a rating, redraws a canvas or sets modified,
// so they share no state and need no order of calls. Handlers for a group of like controls take an
// index as their first argument, ahead of the menu item or click position; handlers for a single
// control have no index.
void ChangelingSheetWindow::TabPanel1_Change() {}
void ChangelingSheetWindow::NameField_TextChange() {}
void ChangelingSheetWindow::PlayerField_TextChange() {}
void ChangelingSheetWindow::ChronicleField_TextChange() {}
void ChangelingSheetWindow::ConceptField_TextChange() {}
// The popup's entries come from the virtues path in changelingLine(). Unlike the seeming, a virtue
// feeds no other field, so no text is rebuilt from it here.
void ChangelingSheetWindow::VirtuePopup_Change() {}
// Filled from the same data as the virtues but from the vices path; the two popups are independent
// of each other.
void ChangelingSheetWindow::VicePopup_Change() {}
void ChangelingSheetWindow::SeemingPopup_Change() {}
void ChangelingSheetWindow::KithField_TextChange() {}
bool ChangelingSheetWindow::KithField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::KithField_ContextualMenuAction(const platform::MenuItem&) { return false; }
void ChangelingSheetWindow::KithField_MouseEnter() {}
void ChangelingSheetWindow::CourtField_MouseEnter() {}
void ChangelingSheetWindow::CourtField_TextChange() {}
bool ChangelingSheetWindow::CourtField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::CourtField_ContextualMenuAction(const platform::MenuItem&) { return false; }
// The index picks the row within the mental attributes, then come the click's x and y, as in
// ContractDot_MouseDown(). The rating lives in chMentalAttributes, which the trait editor reaches
// through changelingTraits(). Rows are ten dots wide, but the cap derived from chWyrd also limits
// them, and DrawWyrdDots() lowers whatever lies above it.
bool ChangelingSheetWindow::MentalAttributeDot_MouseDown(int, int, int) { return false; }
bool ChangelingSheetWindow::PhysicalAttributeDot_MouseDown(int, int, int) { return false; }
bool ChangelingSheetWindow::SocialAttributeDot_MouseDown(int, int, int) { return false; }
// Receives the item chosen from the menu that traitEditor.appendDamageMenu() fills. The damage
// marks are in chHealthDamage, apart from the rating in chHealth, and this body alters neither.
bool ChangelingSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool ChangelingSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
// The whole row is one canvas, so no index is passed and a dot can be told only from the click
// position.
bool ChangelingSheetWindow::HealthDotsCanvas_MouseDown(int, int) { return false; }
bool ChangelingSheetWindow::HealthCanvas_MouseDown(int, int) { return false; }
// Concerns the rating, chWillpower, whose row has twenty dots where attributes and skills have
// ten.
bool ChangelingSheetWindow::WillpowerDotsCanvas_MouseDown(int, int) { return false; }
// Spent points are kept in chWillpowerSpent, separately from the rating, so the two canvases have
// their own handlers.
bool ChangelingSheetWindow::WillpowerCanvas_MouseDown(int, int) { return false; }
bool ChangelingSheetWindow::WyrdCanvas_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::WyrdCanvas_MouseEnter() {}
bool ChangelingSheetWindow::GlamourCanvas_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::GlamourCanvas_MouseEnter() {}
// The index says which mental skill row was edited; one handler serves them all.
void ChangelingSheetWindow::MentalSkill_TextChange(int) {}
void ChangelingSheetWindow::MentalSkill_MouseEnter(int) {}
// The menu item arrives by reference so that entries can be appended to it; returning at once
// leaves it as it came.
bool ChangelingSheetWindow::MentalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::MentalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
// Skill ratings obey the same Wyrd cap as attributes, so a rating accepted at one Wyrd can be
// lowered when Wyrd drops.
bool ChangelingSheetWindow::MentalSkillDot_MouseDown(int, int, int) { return false; }
void ChangelingSheetWindow::PhysicalSkill_TextChange(int) {}
void ChangelingSheetWindow::PhysicalSkill_MouseEnter(int) {}
bool ChangelingSheetWindow::PhysicalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::PhysicalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void ChangelingSheetWindow::SocialSkill_TextChange(int) {}
void ChangelingSheetWindow::SocialSkill_MouseEnter(int) {}
bool ChangelingSheetWindow::SocialSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::SocialSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
// The starting-points text gives Health as Stamina plus Size, so Size 5 with Stamina 2 makes 7.
// Typing a Size here recalculates nothing.
void ChangelingSheetWindow::SizeField_TextChange() {}
void ChangelingSheetWindow::InitiativeModField_TextChange() {}
// Only the text in the field changes; Defense and Speed are not worked out again from it here.
void ChangelingSheetWindow::ArmorField_TextChange() {}
void ChangelingSheetWindow::DefenseField_TextChange() {}
void ChangelingSheetWindow::SpeedField_TextChange() {}
void ChangelingSheetWindow::ExperienceField_TextChange() {}
// The rating belongs to chSocialSkills; the index comes before x and y, as for the attribute rows.
bool ChangelingSheetWindow::SocialSkillDot_MouseDown(int, int, int) { return false; }
bool ChangelingSheetWindow::PhysicalSkillDot_MouseDown(int, int, int) { return false; }
// Merit rows are numbered 0 to 18, matching the nineteen rows given to the trait editor, whose
// merit source is Data::ctlmeritdata. No names from it are added to the menu here.
bool ChangelingSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::MeritField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void ChangelingSheetWindow::MeritField_MouseEnter(int) {}
void ChangelingSheetWindow::MeritField_TextChange(int) {}
// Ratings are held in chMerits, one for each merit row, and drawPageRows redraws every row through
// DrawMeritDots().
bool ChangelingSheetWindow::MeritDot_MouseDown(int, int, int) { return false; }
void ChangelingSheetWindow::MeritDot_MouseEnter(int) {}
bool ChangelingSheetWindow::ContractField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::ContractField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void ChangelingSheetWindow::ContractField_MouseEnter(int) {}
void ChangelingSheetWindow::ContractField_TextChange(int) {}
bool ChangelingSheetWindow::ContractDot_MouseDown(int, int, int) { return false; }
void ChangelingSheetWindow::ContractDot_MouseEnter(int) {}
void ChangelingSheetWindow::HMField_TextChange(int) {}
void ChangelingSheetWindow::ContractsListBox_DoubleClick() {}
void ChangelingSheetWindow::EquipmentField_TextChange() {}
// Returns without passing the click to traitEditor.styledAreaMouseDown(), the route the token and
// pledges areas take with their control name.
bool ChangelingSheetWindow::EquipmentField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::DerangementField_TextChange() {}
bool ChangelingSheetWindow::DerangementField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::MotleyField_TextChange() {}
void ChangelingSheetWindow::EntitlementField_TextChange() {}
void ChangelingSheetWindow::MoreContractsField_TextChange() {}
bool ChangelingSheetWindow::MoreContractsField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::SeemingBlessingCurseField_TextChange() {}
bool ChangelingSheetWindow::SeemingBlessingCurseField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::MoreSkillsField_TextChange() {}
bool ChangelingSheetWindow::MoreSkillsField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::MoreMeritsField_TextChange() {}
bool ChangelingSheetWindow::MoreMeritsField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::LanguageField_TextChange() {}
bool ChangelingSheetWindow::LanguageField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::FlawField_TextChange() {}
bool ChangelingSheetWindow::FlawField_MouseDown(int, int) { return false; }
// Adds no rows or headings when the list opens.
void ChangelingSheetWindow::WeaponsList_Open() {}
// Appends nothing, so this handler gives WeaponsList_ContextualMenuAction() no items to act on.
bool ChangelingSheetWindow::WeaponsList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::WeaponsList_CellClick(int, int, int, int) { return false; }
// The key arrives as text, after two integers that the plain KeyDown handler does not receive.
bool ChangelingSheetWindow::WeaponsList_CellKeyDown(int, int, const QString&) { return false; }
void ChangelingSheetWindow::WeaponsList_Change() {}
bool ChangelingSheetWindow::WeaponsList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool ChangelingSheetWindow::WeaponsList_KeyDown(const QString&) { return false; }
// Mirrors the weapons list handler by handler, with the same signatures, so a change to the shared
// list events affects both groups.
bool ChangelingSheetWindow::ArmorList_CellClick(int, int, int, int) { return false; }
bool ChangelingSheetWindow::ArmorList_CellKeyDown(int, int, const QString&) { return false; }
void ChangelingSheetWindow::ArmorList_Change() {}
bool ChangelingSheetWindow::ArmorList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void ChangelingSheetWindow::ArmorList_Open() {}
bool ChangelingSheetWindow::ArmorList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool ChangelingSheetWindow::ArmorList_KeyDown(const QString&) { return false; }
// The total and the spent experience are separate fields; neither handler computes one from the
// other.
void ChangelingSheetWindow::SpentExperienceField_TextChange() {}
void ChangelingSheetWindow::SpentOnField_TextChange() {}
bool ChangelingSheetWindow::SpentOnField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::AgeField_TextChange() {}
void ChangelingSheetWindow::ApparentAgeField_TextChange() {}
void ChangelingSheetWindow::DoBField_TextChange() {}
void ChangelingSheetWindow::TakenField_TextChange() {}
void ChangelingSheetWindow::HairField_TextChange() {}
void ChangelingSheetWindow::EyesField_TextChange() {}
void ChangelingSheetWindow::RaceField_TextChange() {}
void ChangelingSheetWindow::NationalityField_TextChange() {}
void ChangelingSheetWindow::HeightField_TextChange() {}
void ChangelingSheetWindow::WeightField_TextChange() {}
void ChangelingSheetWindow::GenderField_TextChange() {}
void ChangelingSheetWindow::AppearanceField_TextChange() {}
// A single text area, so the two integers are the click position and there is no index.
bool ChangelingSheetWindow::AppearanceField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::AlliesField_TextChange() {}
bool ChangelingSheetWindow::AlliesField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::MentorField_TextChange() {}
bool ChangelingSheetWindow::MentorField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::ContactsField_TextChange() {}
bool ChangelingSheetWindow::ContactsField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::ResourcesField_TextChange() {}
bool ChangelingSheetWindow::ResourcesField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::TokenField_TextChange() {}
bool ChangelingSheetWindow::TokenField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::RetainersField_TextChange() {}
bool ChangelingSheetWindow::RetainersField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::HollowField_TextChange() {}
bool ChangelingSheetWindow::HollowField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::PledgesField_TextChange() {}
bool ChangelingSheetWindow::PledgesField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::NotesField_TextChange() {}
// Pairs with NotesField_TextChange(): clicks and edits reach separate handlers, and only the click
// handler returns a value.
bool ChangelingSheetWindow::NotesField_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::HistoryField_TextChange() {}
bool ChangelingSheetWindow::HistoryField_MouseDown(int, int) { return false; }
bool ChangelingSheetWindow::HMDotCanvas_MouseDown(int, int) { return false; }
void ChangelingSheetWindow::EquipmentSelectButton_Action() {}
// The portrait is held in chPic, which changelingTraits() hands to the trait editor; nothing is
// loaded into the well from here.
void ChangelingSheetWindow::CharImageWell_Open() {}
// The dropped item is borrowed by const reference and is not stored, so chPic keeps its present
// picture.
void ChangelingSheetWindow::CharImageWell_DropObject(const sheets::DropItem&, int) {}
// Leaves chPic as it is, so pressing the button discards nothing through this handler.
void ChangelingSheetWindow::ClearImageButton_Action() {}
// Puts nothing on the clipboard, whether or not a picture is set.
void ChangelingSheetWindow::CopyImageButton_Action() {}
bool ChangelingSheetWindow::GoblinContractField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool ChangelingSheetWindow::GoblinContractField_ContextualMenuAction(const platform::MenuItem&) { return false; }
void ChangelingSheetWindow::GoblinContractField_TextChange() {}
