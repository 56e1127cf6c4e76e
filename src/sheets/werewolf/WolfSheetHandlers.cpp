// The control handlers whose behaviour comes with the sheet's editing, its gifts and rites
// and its commands. Each is connected by the form already; each body moves to the file of
// its concern when it is written. Until then a handler does nothing and claims nothing.

#include "sheets/werewolf/WolfSheetWindow.h"

// Gives the sheet window's event handlers bodies to link against while they carry no behaviour.
// The void handlers are empty and the bool handlers return false, so an event that ends here reads
// none of its arguments and leaves the ratings, the fields and the modified mark as they were. No
// handler here calls another or shares state with one, so their order is free. A member function
// that is not inline may have one definition in the program, so a body written in another file has
// to replace the one here, not join it.
void WolfSheetWindow::TabPanel1_Change() {}
// Text changes do not come from typing alone: the notes in WolfSheetTraits.cpp tell of them
// arriving while a file is read, with the reader clearing the modified mark at the end. A body put
// here has to work in both cases.
void WolfSheetWindow::NameField_TextChange() {}
void WolfSheetWindow::PlayerField_TextChange() {}
void WolfSheetWindow::ChronicleField_TextChange() {}
void WolfSheetWindow::ConceptField_TextChange() {}
void WolfSheetWindow::AuspicePopup_Change() {}
void WolfSheetWindow::AuspicePopup_MouseEnter() {}
// The return is needed even with nothing to decide, since running off the end of a bool function
// is undefined behaviour once the caller uses the result. The menu item comes by non-const
// reference, so a body could change the caller's menu; this one leaves it as it came.
bool WolfSheetWindow::TribeField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void WolfSheetWindow::TribeField_TextChange() {}
void WolfSheetWindow::TribeField_MouseEnter() {}
bool WolfSheetWindow::TribeField_ContextualMenuAction(const platform::MenuItem&) { return false; }
void WolfSheetWindow::VirtuePopup_Change() {}
void WolfSheetWindow::VicePopup_Change() {}
void WolfSheetWindow::LodgeField_TextChange() {}
// The first int is the row within the attribute group and the second the horizontal click
// position. False does not by itself mean that a click was refused: the attribute handlers in
// WolfSheetTraits.cpp return it after taking a click too.
bool WolfSheetWindow::MentalAttributeDot_MouseDown(int, int, int) { return false; }
// Rows count from 0: 0 is Strength, 1 Dexterity and 2 Stamina.
bool WolfSheetWindow::PhysicalAttributeDot_MouseDown(int, int, int) { return false; }
bool WolfSheetWindow::SocialAttributeDot_MouseDown(int, int, int) { return false; }
bool WolfSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
bool WolfSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WolfSheetWindow::HealthDotsCanvas_MouseDown(int, int) { return false; }
// DrawHealth paints the damage boxes on this canvas while the attributes page is shown, and on
// HealthCanvas2 while the forms page is.
bool WolfSheetWindow::HealthCanvas_MouseDown(int, int) { return false; }
bool WolfSheetWindow::WillpowerDotsCanvas_MouseDown(int, int) { return false; }
bool WolfSheetWindow::WillpowerCanvas_MouseDown(int, int) { return false; }
// The spelling of the canvas name is also the lookup string in DrawPrimalUrgeDots. A rename that
// misses the string would still compile, as the lookup happens at run time.
bool WolfSheetWindow::PrimalUgeCanvas_MouseDown(int, int) { return false; }
void WolfSheetWindow::PrimalUgeCanvas_MouseEnter() {}
// Both coordinates matter for this canvas: the Essence boxes are hit-tested by x and y, while the
// rated dot rows use x alone.
bool WolfSheetWindow::EssenceCanvas_MouseDown(int, int) { return false; }
void WolfSheetWindow::EssenceCanvas_MouseEnter() {}
void WolfSheetWindow::MentalSkill_TextChange(int) {}
void WolfSheetWindow::MentalSkill_MouseEnter(int) {}
// The row comes before the menu item here, as in the other handlers that serve several rows.
// Parameter types are part of the signature and must match the class declaration, even where the
// value is unused.
bool WolfSheetWindow::MentalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool WolfSheetWindow::MentalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool WolfSheetWindow::MentalSkillDot_MouseDown(int, int, int) { return false; }
void WolfSheetWindow::PhysicalSkill_TextChange(int) {}
void WolfSheetWindow::PhysicalSkill_MouseEnter(int) {}
bool WolfSheetWindow::PhysicalSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool WolfSheetWindow::PhysicalSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
void WolfSheetWindow::SocialSkill_TextChange(int) {}
void WolfSheetWindow::SocialSkill_MouseEnter(int) {}
bool WolfSheetWindow::SocialSkill_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
bool WolfSheetWindow::SocialSkill_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
void WolfSheetWindow::SizeField_TextChange() {}
void WolfSheetWindow::InitiativeModField_TextChange() {}
void WolfSheetWindow::DefenseField_TextChange() {}
void WolfSheetWindow::SpeedField_TextChange() {}
void WolfSheetWindow::ArmorField_TextChange() {}
void WolfSheetWindow::PerceptionField_TextChange() {}
void WolfSheetWindow::ExperienceField_TextChange() {}
bool WolfSheetWindow::SocialSkillDot_MouseDown(int, int, int) { return false; }
bool WolfSheetWindow::PhysicalSkillDot_MouseDown(int, int, int) { return false; }
// Merit rows count from 0 to MeritRows - 1, the range the drawing loops use.
bool WolfSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool WolfSheetWindow::MeritField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void WolfSheetWindow::MeritField_TextChange(int) {}
bool WolfSheetWindow::MeritDot_MouseDown(int, int, int) { return false; }
void WolfSheetWindow::MeritDot_MouseEnter(int) {}
bool WolfSheetWindow::GiftField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return false; }
bool WolfSheetWindow::GiftField_ContextualMenuAction(int, const platform::MenuItem&) { return false; }
void WolfSheetWindow::GiftField_TextChange(int) {}
void WolfSheetWindow::GiftField_MouseEnter(int) {}
void WolfSheetWindow::AuspiceAbilityField_TextChange() {}
bool WolfSheetWindow::AuspiceAbilityField_MouseDown(int, int) { return false; }
void WolfSheetWindow::RitesField_TextChange() {}
bool WolfSheetWindow::RitesField_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WolfSheetWindow::RitesField_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void WolfSheetWindow::DerangementField_TextChange() {}
bool WolfSheetWindow::DerangementField_MouseDown(int, int) { return false; }
void WolfSheetWindow::HMField_TextChange(int) {}
void WolfSheetWindow::EquipmentField_TextChange() {}
bool WolfSheetWindow::EquipmentField_MouseDown(int, int) { return false; }
void WolfSheetWindow::MoreGiftsField_TextChange() {}
bool WolfSheetWindow::MoreGiftsField_MouseDown(int, int) { return false; }
void WolfSheetWindow::MoreSkillsField_TextChange() {}
bool WolfSheetWindow::MoreSkillsField_MouseDown(int, int) { return false; }
void WolfSheetWindow::MoreMeritsField_TextChange() {}
bool WolfSheetWindow::MoreMeritsField_MouseDown(int, int) { return false; }
void WolfSheetWindow::LanguageField_TextChange() {}
bool WolfSheetWindow::LanguageField_MouseDown(int, int) { return false; }
void WolfSheetWindow::FlawField_TextChange() {}
bool WolfSheetWindow::FlawField_MouseDown(int, int) { return false; }
void WolfSheetWindow::WeaponsList_Open() {}
bool WolfSheetWindow::WeaponsList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
// All four arguments are ints, so a body that mixes up their order still compiles; take the order
// from the caller.
bool WolfSheetWindow::WeaponsList_CellClick(int, int, int, int) { return false; }
bool WolfSheetWindow::WeaponsList_CellKeyDown(int, int, const QString&) { return false; }
// No row or column is passed, unlike the cell handlers, so a body that needs one has to ask the
// list.
void WolfSheetWindow::WeaponsList_Change() {}
bool WolfSheetWindow::WeaponsList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WolfSheetWindow::WeaponsList_KeyDown(const QString&) { return false; }
bool WolfSheetWindow::ArmorList_CellClick(int, int, int, int) { return false; }
bool WolfSheetWindow::ArmorList_CellKeyDown(int, int, const QString&) { return false; }
void WolfSheetWindow::ArmorList_Change() {}
bool WolfSheetWindow::ArmorList_ConstructContextualMenu(platform::MenuItem&, int, int) { return false; }
void WolfSheetWindow::ArmorList_Open() {}
bool WolfSheetWindow::ArmorList_ContextualMenuAction(const platform::MenuItem&) { return false; }
bool WolfSheetWindow::ArmorList_KeyDown(const QString&) { return false; }
void WolfSheetWindow::SpentExperienceField_TextChange() {}
void WolfSheetWindow::SpentOnField_TextChange() {}
bool WolfSheetWindow::SpentOnField_MouseDown(int, int) { return false; }
void WolfSheetWindow::AgeField_TextChange() {}
void WolfSheetWindow::ApparentAgeField_TextChange() {}
void WolfSheetWindow::DoBField_TextChange() {}
void WolfSheetWindow::FirstChangeField_TextChange() {}
void WolfSheetWindow::HairField_TextChange() {}
void WolfSheetWindow::EyesField_TextChange() {}
void WolfSheetWindow::RaceField_TextChange() {}
void WolfSheetWindow::NationalityField_TextChange() {}
void WolfSheetWindow::HeightField_TextChange() {}
void WolfSheetWindow::WeightField_TextChange() {}
void WolfSheetWindow::GenderField_TextChange() {}
void WolfSheetWindow::AppearanceField_TextChange() {}
bool WolfSheetWindow::AppearanceField_MouseDown(int, int) { return false; }
void WolfSheetWindow::AlliesField_TextChange() {}
bool WolfSheetWindow::AlliesField_MouseDown(int, int) { return false; }
void WolfSheetWindow::MentorField_TextChange() {}
bool WolfSheetWindow::MentorField_MouseDown(int, int) { return false; }
void WolfSheetWindow::ContactsField_TextChange() {}
bool WolfSheetWindow::ContactsField_MouseDown(int, int) { return false; }
void WolfSheetWindow::ResourcesField_TextChange() {}
bool WolfSheetWindow::ResourcesField_MouseDown(int, int) { return false; }
void WolfSheetWindow::RetainersField_TextChange() {}
bool WolfSheetWindow::RetainersField_MouseDown(int, int) { return false; }
void WolfSheetWindow::NotesField_TextChange() {}
bool WolfSheetWindow::NotesField_MouseDown(int, int) { return false; }
void WolfSheetWindow::HistoryField_TextChange() {}
bool WolfSheetWindow::HistoryField_MouseDown(int, int) { return false; }
bool WolfSheetWindow::HMDotCanvas_MouseDown(int, int) { return false; }
// WOLF_RATED_ROW in WolfSheetTraits.cpp builds this name by token pasting, as it does for the
// other renown rows and the rituals row. A text search for the whole name does not find the
// macro's definition.
bool WolfSheetWindow::CunningCanvas_MouseDown(int, int) { return false; }
bool WolfSheetWindow::GloryCanvas_MouseDown(int, int) { return false; }
bool WolfSheetWindow::HonorCanvas_MouseDown(int, int) { return false; }
bool WolfSheetWindow::PurityCanvas_MouseDown(int, int) { return false; }
bool WolfSheetWindow::WisdomCanvas_MouseDown(int, int) { return false; }
// The rituals canvas is named RitualDots, without the Canvas ending of the renown rows, and its
// row is drawn on the other traits page.
bool WolfSheetWindow::RitualDots_MouseDown(int, int) { return false; }
void WolfSheetWindow::TotemField_TextChange() {}
bool WolfSheetWindow::TotemField_MouseDown(int, int) { return false; }
bool WolfSheetWindow::HealthCanvas2_MouseDown(int, int) { return false; }
void WolfSheetWindow::EquipmentSelectButton_Action() {}
void WolfSheetWindow::CharImageWell_Open() {}
// The dropped item is borrowed for the call, so whatever a body wants to keep must be copied out.
// The trait editor reaches chPic through a pointer set in werewolfTraits, so a picture stored
// there is seen by both.
void WolfSheetWindow::CharImageWell_DropObject(const sheets::DropItem&, int) {}
void WolfSheetWindow::ClearImageButton_Action() {}
void WolfSheetWindow::CopyImageButton_Action() {}
// The event names no entry; a body has to read the selection from the list box and allow for there
// being none.
void WolfSheetWindow::GiftListBox_DoubleClick() {}
void WolfSheetWindow::RiteListBox_DoubleClick() {}
// These boxes have damage of their own, apart from the main health track: two boxes here, one each
// on HealthCanvas4 and HealthCanvas5.
bool WolfSheetWindow::HealthCanvas3_MouseDown(int, int) { return false; }
bool WolfSheetWindow::HealthCanvas4_MouseDown(int, int) { return false; }
bool WolfSheetWindow::HealthCanvas5_MouseDown(int, int) { return false; }
bool WolfSheetWindow::WillpowerCanvas2_MouseDown(int, int) { return false; }
// A second view of the one Essence pool, used when the attributes page is not shown; both views
// draw from chEssenceSpent.
bool WolfSheetWindow::EssenceCanvas2_MouseDown(int, int) { return false; }
void WolfSheetWindow::EssenceCanvas2_MouseEnter() {}
