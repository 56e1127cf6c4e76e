// The mortal sheet's trait editing: its handlers hand each event to the shared trait editor
// (sheets/common/TraitEditor.h), configured here with the mortal arrays and settings. Only
// the power rows are the mortal line's own.

#include "sheets/common/EquipmentAndPortraitHandlers.h"
#include "sheets/mortal/WodSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"

namespace {

using sheets::TraitGroup;

constexpr int PageRows = 9;

bool inRows(int index, int rows) { return index >= 0 && index < rows; }

}  // namespace

sheets::TraitLine WodSheetWindow::mortalTraits()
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
    t.meritData = &Data::wodmeritdata;
    t.moralityDefault = 7;
    t.rowsPage = 1;  // "Other Traits"
    t.drawPageRows = [this] {
        for (int i = 0; i < PageRows; ++i)
            DrawMeritDots(i);
        for (int i = 0; i < PageRows; ++i)
            DrawPowerDots(i);
    };
    t.pickerLine = QStringLiteral("Wod");
    return t;
}

// ===== drawing =============================================================================

void WodSheetWindow::DrawMentalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Mental, index); }
void WodSheetWindow::DrawPhysicalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Physical, index); }
void WodSheetWindow::DrawSocialAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Social, index); }
void WodSheetWindow::DrawMentalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Mental, index); }
void WodSheetWindow::DrawPhysicalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Physical, index); }
void WodSheetWindow::DrawSocialSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Social, index); }

// Merit and power rows, and the ladder, are drawn while "Other Traits" is shown; showing the
// page draws them all (TabPanel1_Change).
void WodSheetWindow::DrawMeritDots(int index) { traitEditor.drawMerit(index); }

void WodSheetWindow::DrawPowerDots(int index)
{
    if (inRows(index, PageRows))
        traitEditor.drawPageRow("PowerDot", index, chPowers[index]);
}

void WodSheetWindow::DrawWillpowerDots() { traitEditor.drawWillpowerDots(); }
void WodSheetWindow::DrawHealthDots() { traitEditor.drawHealthDots(); }
void WodSheetWindow::DrawHealth() { traitEditor.drawHealth(); }
void WodSheetWindow::DrawWillpowerSpent() { traitEditor.drawWillpowerSpent(); }
void WodSheetWindow::DrawHumanityDots() { traitEditor.drawLadder(); }
void WodSheetWindow::TabPanel1_Change() { traitEditor.pageChanged(); }

// ===== attributes, derived traits, tracks ==================================================

bool WodSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Mental, index, x);
}

bool WodSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Physical, index, x);
}

bool WodSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Social, index, x);
}

void WodSheetWindow::SizeField_TextChange() { traitEditor.sizeChanged(); }
void WodSheetWindow::InitiativeModField_TextChange() { modified = true; }
void WodSheetWindow::ArmorField_TextChange() { modified = true; }
void WodSheetWindow::DefenseField_TextChange() { modified = true; }
void WodSheetWindow::SpeedField_TextChange() { modified = true; }
void WodSheetWindow::ExperienceField_TextChange() { traitEditor.experienceChanged(); }

bool WodSheetWindow::HealthDotsCanvas_MouseDown(int x, int) { return traitEditor.healthDotsClicked(x); }
bool WodSheetWindow::HealthCanvas_MouseDown(int x, int) { return traitEditor.healthBoxClicked(x); }

bool WodSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base);
    return false;
}

bool WodSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return false;
}

bool WodSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int) { return traitEditor.willpowerDotsClicked(x); }
bool WodSheetWindow::WillpowerCanvas_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }
bool WodSheetWindow::HMDotCanvas_MouseDown(int, int y) { return traitEditor.ladderClicked(y); }
void WodSheetWindow::HMField_TextChange(int) { modified = true; }

// ===== skills ==============================================================================

void WodSheetWindow::MentalSkill_TextChange(int) { modified = true; }
void WodSheetWindow::PhysicalSkill_TextChange(int) { modified = true; }
void WodSheetWindow::SocialSkill_TextChange(int) { modified = true; }

void WodSheetWindow::MentalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Mental, index); }
void WodSheetWindow::PhysicalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Physical, index); }
void WodSheetWindow::SocialSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Social, index); }

bool WodSheetWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool WodSheetWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool WodSheetWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Social, index, base);
    return false;
}

bool WodSheetWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool WodSheetWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool WodSheetWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

bool WodSheetWindow::MentalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Mental, index, x); }
bool WodSheetWindow::PhysicalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Physical, index, x); }
bool WodSheetWindow::SocialSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Social, index, x); }

// ===== text traits =========================================================================

void WodSheetWindow::NameField_TextChange() { traitEditor.nameChanged(); }
void WodSheetWindow::PlayerField_TextChange() { modified = true; }
void WodSheetWindow::ChronicleField_TextChange() { modified = true; }
void WodSheetWindow::ConceptField_TextChange() { modified = true; }
void WodSheetWindow::VirtuePopup_Change() { modified = true; }
void WodSheetWindow::VicePopup_Change() { modified = true; }
void WodSheetWindow::SpentExperienceField_TextChange() { modified = true; }
void WodSheetWindow::AgeField_TextChange() { modified = true; }
void WodSheetWindow::ApparentAgeField_TextChange() { modified = true; }
void WodSheetWindow::DoBField_TextChange() { modified = true; }
void WodSheetWindow::HairField_TextChange() { modified = true; }
void WodSheetWindow::EyesField_TextChange() { modified = true; }
void WodSheetWindow::RaceField_TextChange() { modified = true; }
void WodSheetWindow::NationalityField_TextChange() { modified = true; }
void WodSheetWindow::HeightField_TextChange() { modified = true; }
void WodSheetWindow::WeightField_TextChange() { modified = true; }
void WodSheetWindow::GenderField_TextChange() { modified = true; }

void WodSheetWindow::LanguageField_TextChange() { modified = true; }
void WodSheetWindow::FlawField_TextChange() { modified = true; }
void WodSheetWindow::DerangementField_TextChange() { modified = true; }
void WodSheetWindow::SpentOnField_TextChange() { modified = true; }
void WodSheetWindow::MorePowersField_TextChange() { modified = true; }
void WodSheetWindow::MoreSkillsField_TextChange() { modified = true; }
void WodSheetWindow::MoreMeritsField_TextChange() { modified = true; }
void WodSheetWindow::AppearanceField_TextChange() { modified = true; }
void WodSheetWindow::AlliesField_TextChange() { modified = true; }
void WodSheetWindow::MentorField_TextChange() { modified = true; }
void WodSheetWindow::ContactsField_TextChange() { modified = true; }
void WodSheetWindow::ResourcesField_TextChange() { modified = true; }
void WodSheetWindow::RetainersField_TextChange() { modified = true; }
void WodSheetWindow::EquipmentField_TextChange() { modified = true; }
void WodSheetWindow::NotesField_TextChange() { modified = true; }
void WodSheetWindow::HistoryField_TextChange() { modified = true; }

bool WodSheetWindow::LanguageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LanguageField", x, y); }
bool WodSheetWindow::DerangementField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("DerangementField", x, y); }
bool WodSheetWindow::SpentOnField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SpentOnField", x, y); }
bool WodSheetWindow::MorePowersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MorePowersField", x, y); }
bool WodSheetWindow::MoreSkillsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreSkillsField", x, y); }
bool WodSheetWindow::MoreMeritsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreMeritsField", x, y); }
bool WodSheetWindow::AppearanceField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AppearanceField", x, y); }
bool WodSheetWindow::AlliesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AlliesField", x, y); }
bool WodSheetWindow::MentorField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MentorField", x, y); }
bool WodSheetWindow::ContactsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ContactsField", x, y); }
bool WodSheetWindow::ResourcesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ResourcesField", x, y); }
bool WodSheetWindow::RetainersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("RetainersField", x, y); }
bool WodSheetWindow::EquipmentField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EquipmentField", x, y); }
bool WodSheetWindow::NotesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("NotesField", x, y); }
bool WodSheetWindow::HistoryField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HistoryField", x, y); }

bool WodSheetWindow::FlawField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendPasteSelectAllMenu(base);
    return true;
}

// ===== weapons and armor ===================================================================

GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS(WodSheetWindow)
