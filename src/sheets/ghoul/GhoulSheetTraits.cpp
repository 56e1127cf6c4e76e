// The Ghoul sheet's trait editing: its handlers hand each event to the shared trait editor
// (sheets/common/TraitEditor.h), configured here with the Ghoul arrays and settings. The
// discipline rows and the identity block's clan and covenant are in GhoulSheetDisciplines.cpp.

#include "sheets/common/EquipmentAndPortraitHandlers.h"
#include "sheets/ghoul/GhoulSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"

namespace {

using sheets::TraitGroup;

constexpr int PageRows = 9;

}  // namespace

sheets::TraitLine GhoulSheetWindow::ghoulTraits()
{
    sheets::TraitLine t;
    t.mentalAttributes = chMentalAttributes;
    t.physicalAttributes = chPhysicalAttributes;
    t.socialAttributes = chSocialAttributes;
    t.mentalSkills = chMentalSkills;
    t.physicalSkills = chPhysicalSkills;
    t.socialSkills = chSocialSkills;
    t.health = &chHealth;
    t.healthDamage = chHealthDamage;
    t.willpower = &chWillpower;
    t.willpowerSpent = chWillpowerSpent;
    t.humanity = &chHumanity;
    t.picture = &chPic;
    t.merits = chMerits;
    t.meritRows = PageRows;
    t.meritData = &Data::vtrmeritdata;
    t.moralityDefault = 6;
    t.rowsPage = 1;  // "Other Traits"
    t.drawPageRows = [this] {
        for (int i = 0; i < PageRows; ++i)
            DrawMeritDots(i);
        for (int i = 0; i < PageRows; ++i)
            DrawPowerDots(i);
    };
    t.afterStaminaOrSize = [this] { DrawVitae(); };
    t.pickerLine = QStringLiteral("Ghoul");
    return t;
}

// ===== drawing =============================================================================

void GhoulSheetWindow::DrawMentalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Mental, index); }
void GhoulSheetWindow::DrawPhysicalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Physical, index); }
void GhoulSheetWindow::DrawSocialAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Social, index); }
void GhoulSheetWindow::DrawMentalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Mental, index); }
void GhoulSheetWindow::DrawPhysicalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Physical, index); }
void GhoulSheetWindow::DrawSocialSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Social, index); }

// Merit and discipline rows, and the ladder, are drawn while "Other Traits" is shown; showing
// the page draws them all (TabPanel1_Change).
void GhoulSheetWindow::DrawMeritDots(int index) { traitEditor.drawMerit(index); }

void GhoulSheetWindow::DrawWillpowerDots() { traitEditor.drawWillpowerDots(); }
void GhoulSheetWindow::DrawHealthDots() { traitEditor.drawHealthDots(); }
void GhoulSheetWindow::DrawHealth() { traitEditor.drawHealth(); }
void GhoulSheetWindow::DrawWillpowerSpent() { traitEditor.drawWillpowerSpent(); }
void GhoulSheetWindow::DrawHumanityDots() { traitEditor.drawLadder(); }
void GhoulSheetWindow::TabPanel1_Change() { traitEditor.pageChanged(); }

// ===== attributes, derived traits, tracks ==================================================

bool GhoulSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Mental, index, x);
}

bool GhoulSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Physical, index, x);
}

bool GhoulSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Social, index, x);
}

void GhoulSheetWindow::SizeField_TextChange() { traitEditor.sizeChanged(); }
void GhoulSheetWindow::InitiativeModField_TextChange() { modified = true; }
void GhoulSheetWindow::ArmorField_TextChange() { modified = true; }
void GhoulSheetWindow::DefenseField_TextChange() { modified = true; }
void GhoulSheetWindow::SpeedField_TextChange() { modified = true; }
void GhoulSheetWindow::ExperienceField_TextChange() { traitEditor.experienceChanged(); }

bool GhoulSheetWindow::HealthDotsCanvas_MouseDown(int x, int) { return traitEditor.healthDotsClicked(x); }
bool GhoulSheetWindow::HealthCanvas_MouseDown(int x, int) { return traitEditor.healthBoxClicked(x); }

bool GhoulSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base);
    return false;
}

bool GhoulSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return false;
}

bool GhoulSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int) { return traitEditor.willpowerDotsClicked(x); }
bool GhoulSheetWindow::WillpowerCanvas_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }
bool GhoulSheetWindow::HMDotCanvas_MouseDown(int, int y) { return traitEditor.ladderClicked(y); }
void GhoulSheetWindow::HMField_TextChange(int) { modified = true; }

// ===== skills ==============================================================================

void GhoulSheetWindow::MentalSkill_TextChange(int) { modified = true; }
void GhoulSheetWindow::PhysicalSkill_TextChange(int) { modified = true; }
void GhoulSheetWindow::SocialSkill_TextChange(int) { modified = true; }

void GhoulSheetWindow::MentalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Mental, index); }
void GhoulSheetWindow::PhysicalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Physical, index); }
void GhoulSheetWindow::SocialSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Social, index); }

bool GhoulSheetWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool GhoulSheetWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool GhoulSheetWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Social, index, base);
    return false;
}

bool GhoulSheetWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool GhoulSheetWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool GhoulSheetWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

bool GhoulSheetWindow::MentalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Mental, index, x); }
bool GhoulSheetWindow::PhysicalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Physical, index, x); }
bool GhoulSheetWindow::SocialSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Social, index, x); }

// ===== text traits =========================================================================

void GhoulSheetWindow::NameField_TextChange() { traitEditor.nameChanged(); }
void GhoulSheetWindow::PlayerField_TextChange() { modified = true; }
void GhoulSheetWindow::ChronicleField_TextChange() { modified = true; }
void GhoulSheetWindow::ConceptField_TextChange() { modified = true; }
void GhoulSheetWindow::VirtuePopup_Change() { modified = true; }
void GhoulSheetWindow::VicePopup_Change() { modified = true; }
void GhoulSheetWindow::SpentExperienceField_TextChange() { modified = true; }
void GhoulSheetWindow::AgeField_TextChange() { modified = true; }
void GhoulSheetWindow::ApparentAgeField_TextChange() { modified = true; }
void GhoulSheetWindow::DoBField_TextChange() { modified = true; }
void GhoulSheetWindow::HairField_TextChange() { modified = true; }
void GhoulSheetWindow::EyesField_TextChange() { modified = true; }
void GhoulSheetWindow::RaceField_TextChange() { modified = true; }
void GhoulSheetWindow::NationalityField_TextChange() { modified = true; }
void GhoulSheetWindow::HeightField_TextChange() { modified = true; }
void GhoulSheetWindow::WeightField_TextChange() { modified = true; }
void GhoulSheetWindow::GenderField_TextChange() { modified = true; }

void GhoulSheetWindow::LanguageField_TextChange() { modified = true; }
void GhoulSheetWindow::FlawField_TextChange() { modified = true; }
void GhoulSheetWindow::DerangementField_TextChange() { modified = true; }
void GhoulSheetWindow::SpentOnField_TextChange() { modified = true; }
void GhoulSheetWindow::MorePowersField_TextChange() { modified = true; }
void GhoulSheetWindow::MoreSkillsField_TextChange() { modified = true; }
void GhoulSheetWindow::MoreMeritsField_TextChange() { modified = true; }
void GhoulSheetWindow::AppearanceField_TextChange() { modified = true; }
void GhoulSheetWindow::AlliesField_TextChange() { modified = true; }
void GhoulSheetWindow::MentorField_TextChange() { modified = true; }
void GhoulSheetWindow::ContactsField_TextChange() { modified = true; }
void GhoulSheetWindow::ResourcesField_TextChange() { modified = true; }
void GhoulSheetWindow::RetainersField_TextChange() { modified = true; }
void GhoulSheetWindow::EquipmentField_TextChange() { modified = true; }
void GhoulSheetWindow::NotesField_TextChange() { modified = true; }
void GhoulSheetWindow::HistoryField_TextChange() { modified = true; }

bool GhoulSheetWindow::LanguageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LanguageField", x, y); }
bool GhoulSheetWindow::DerangementField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("DerangementField", x, y); }
bool GhoulSheetWindow::SpentOnField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SpentOnField", x, y); }
bool GhoulSheetWindow::MorePowersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MorePowersField", x, y); }
bool GhoulSheetWindow::MoreSkillsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreSkillsField", x, y); }
bool GhoulSheetWindow::MoreMeritsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreMeritsField", x, y); }
bool GhoulSheetWindow::AppearanceField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AppearanceField", x, y); }
bool GhoulSheetWindow::AlliesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AlliesField", x, y); }
bool GhoulSheetWindow::MentorField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MentorField", x, y); }
bool GhoulSheetWindow::ContactsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ContactsField", x, y); }
bool GhoulSheetWindow::ResourcesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ResourcesField", x, y); }
bool GhoulSheetWindow::RetainersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("RetainersField", x, y); }
bool GhoulSheetWindow::EquipmentField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EquipmentField", x, y); }
bool GhoulSheetWindow::NotesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("NotesField", x, y); }
bool GhoulSheetWindow::HistoryField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HistoryField", x, y); }

bool GhoulSheetWindow::FlawField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FlawField", x, y); }

// ===== weapons and armor ===================================================================

GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS(GhoulSheetWindow)
