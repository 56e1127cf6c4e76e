// The Vampire sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Vampire arrays, its
// ten-dot rows under the blood-potency cap, its twenty willpower dots and nineteen merit
// rows on the Vampire merit rules. The line's own traits are in VampSheetPowers.cpp.

#include "sheets/common/EquipmentAndPortraitHandlers.h"
#include "sheets/vampire/VampSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"

namespace {

using sheets::TraitGroup;

constexpr int MeritRows = 19;

}  // namespace

sheets::TraitLine VampSheetWindow::vampireTraits()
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
    t.meritRows = MeritRows;
    t.meritData = &Data::vtrmeritdata;
    t.attributeDots = traits::TenDots;
    t.skillDots = traits::TenDots;
    t.willpowerDots = traits::TwentyDots;
    t.cap = [this] { return traits::powerStatCap(chBloodPotency); };
    t.moralityDefault = 7;
    t.rowsPage = 1;  // "Other Traits"
    t.drawPageRows = [this] {
        for (int i = 0; i < MeritRows; ++i)
            DrawMeritDots(i);
        for (int i = 0; i < DisciplineRows; ++i)
            DrawDisciplineDots(i);
    };
    t.pickerLine = QStringLiteral("Vampire");
    return t;
}

// ===== drawing =============================================================================

void VampSheetWindow::DrawMentalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Mental, index); }
void VampSheetWindow::DrawPhysicalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Physical, index); }
void VampSheetWindow::DrawSocialAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Social, index); }
void VampSheetWindow::DrawMentalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Mental, index); }
void VampSheetWindow::DrawPhysicalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Physical, index); }
void VampSheetWindow::DrawSocialSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Social, index); }
// Merit rows and the ladder are drawn while "Other Traits" is shown; showing the page draws
// them all (TabPanel1_Change).
void VampSheetWindow::DrawMeritDots(int index) { traitEditor.drawMerit(index); }
void VampSheetWindow::DrawWillpowerDots() { traitEditor.drawWillpowerDots(); }
void VampSheetWindow::DrawWillpowerSpent() { traitEditor.drawWillpowerSpent(); }
void VampSheetWindow::DrawHealthDots() { traitEditor.drawHealthDots(); }
void VampSheetWindow::DrawHealth() { traitEditor.drawHealth(); }
void VampSheetWindow::DrawHumanityDots() { traitEditor.drawLadder(); }

// ===== attributes, derived traits, tracks ==================================================

bool VampSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Mental, index, x);
}

bool VampSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Physical, index, x);
}

bool VampSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Social, index, x);
}

bool VampSheetWindow::MentalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Mental, index, x); }
bool VampSheetWindow::PhysicalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Physical, index, x); }
bool VampSheetWindow::SocialSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Social, index, x); }

void VampSheetWindow::SizeField_TextChange() { traitEditor.sizeChanged(); }
void VampSheetWindow::InitiativeModField_TextChange() { modified = true; }
void VampSheetWindow::ArmorField_TextChange() { modified = true; }
void VampSheetWindow::DefenseField_TextChange() { modified = true; }
void VampSheetWindow::SpeedField_TextChange() { modified = true; }
void VampSheetWindow::ExperienceField_TextChange() { traitEditor.experienceChanged(); }

bool VampSheetWindow::HealthDotsCanvas_MouseDown(int x, int) { return traitEditor.healthDotsClicked(x); }
bool VampSheetWindow::HealthCanvas_MouseDown(int x, int) { return traitEditor.healthBoxClicked(x); }

bool VampSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base, true);
    return false;
}

bool VampSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return false;
}

bool VampSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int) { return traitEditor.willpowerDotsClicked(x); }
bool VampSheetWindow::WillpowerCanvas_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }
bool VampSheetWindow::HMDotCanvas_MouseDown(int, int y) { return traitEditor.ladderClicked(y); }
void VampSheetWindow::HMField_TextChange(int) { modified = true; }

// ===== skills ==============================================================================

void VampSheetWindow::MentalSkill_TextChange(int) { modified = true; }
void VampSheetWindow::PhysicalSkill_TextChange(int) { modified = true; }
void VampSheetWindow::SocialSkill_TextChange(int) { modified = true; }

void VampSheetWindow::MentalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Mental, index); }
void VampSheetWindow::PhysicalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Physical, index); }
void VampSheetWindow::SocialSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Social, index); }

bool VampSheetWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool VampSheetWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool VampSheetWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Social, index, base);
    return false;
}

bool VampSheetWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool VampSheetWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool VampSheetWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

// ===== merit rows ==========================================================================

void VampSheetWindow::ShowMeritPrereqs(int index) { traitEditor.showMeritPrereqs(index); }
void VampSheetWindow::MeritField_TextChange(int) { modified = true; }
void VampSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void VampSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

bool VampSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    traitEditor.meritMenu(base);
    return true;
}

bool VampSheetWindow::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.meritMenuChosen(index, chosen);
    return true;
}

bool VampSheetWindow::MeritDot_MouseDown(int index, int x, int) { return traitEditor.meritDotClicked(index, x); }

// ===== text traits =========================================================================

void VampSheetWindow::NameField_TextChange() { traitEditor.nameChanged(); }
void VampSheetWindow::PlayerField_TextChange() { modified = true; }
void VampSheetWindow::ChronicleField_TextChange() { modified = true; }
void VampSheetWindow::ConceptField_TextChange() { modified = true; }
void VampSheetWindow::CoterieField_TextChange() { modified = true; }
void VampSheetWindow::VirtuePopup_Change() { modified = true; }
void VampSheetWindow::VicePopup_Change() { modified = true; }
void VampSheetWindow::SpentExperienceField_TextChange() { modified = true; }
void VampSheetWindow::AgeField_TextChange() { modified = true; }
void VampSheetWindow::ApparentAgeField_TextChange() { modified = true; }
void VampSheetWindow::DoBField_TextChange() { modified = true; }
void VampSheetWindow::RIPField_TextChange() { modified = true; }
void VampSheetWindow::HairField_TextChange() { modified = true; }
void VampSheetWindow::EyesField_TextChange() { modified = true; }
void VampSheetWindow::RaceField_TextChange() { modified = true; }
void VampSheetWindow::NationalityField_TextChange() { modified = true; }
void VampSheetWindow::HeightField_TextChange() { modified = true; }
void VampSheetWindow::WeightField_TextChange() { modified = true; }
void VampSheetWindow::GenderField_TextChange() { modified = true; }

void VampSheetWindow::WeaknessField_TextChange() { modified = true; }
void VampSheetWindow::DerangementField_TextChange() { modified = true; }
void VampSheetWindow::EquipmentField_TextChange() { modified = true; }
void VampSheetWindow::MoreDisciplinesField_TextChange() { modified = true; }
void VampSheetWindow::MoreSkillsField_TextChange() { modified = true; }
void VampSheetWindow::MoreMeritsField_TextChange() { modified = true; }
void VampSheetWindow::LanguageField_TextChange() { modified = true; }
void VampSheetWindow::FlawField_TextChange() { modified = true; }
void VampSheetWindow::SpentOnField_TextChange() { modified = true; }
void VampSheetWindow::AppearanceField_TextChange() { modified = true; }
void VampSheetWindow::AlliesField_TextChange() { modified = true; }
void VampSheetWindow::MentorField_TextChange() { modified = true; }
void VampSheetWindow::ContactsField_TextChange() { modified = true; }
void VampSheetWindow::ResourcesField_TextChange() { modified = true; }
void VampSheetWindow::HerdField_TextChange() { modified = true; }
void VampSheetWindow::RetainersField_TextChange() { modified = true; }
void VampSheetWindow::HavenField_TextChange() { modified = true; }
void VampSheetWindow::LineageField_TextChange() { modified = true; }
void VampSheetWindow::NotesField_TextChange() { modified = true; }
void VampSheetWindow::HistoryField_TextChange() { modified = true; }

// A contextual click in a styled area offers the menu bar's Edit items and its Format menu.
bool VampSheetWindow::WeaknessField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("WeaknessField", x, y); }
bool VampSheetWindow::DerangementField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("DerangementField", x, y); }
bool VampSheetWindow::EquipmentField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EquipmentField", x, y); }
bool VampSheetWindow::MoreDisciplinesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreDisciplinesField", x, y); }
bool VampSheetWindow::MoreSkillsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreSkillsField", x, y); }
bool VampSheetWindow::MoreMeritsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreMeritsField", x, y); }
bool VampSheetWindow::LanguageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LanguageField", x, y); }
bool VampSheetWindow::FlawField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FlawField", x, y); }
bool VampSheetWindow::SpentOnField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SpentOnField", x, y); }
bool VampSheetWindow::AppearanceField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AppearanceField", x, y); }
bool VampSheetWindow::AlliesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AlliesField", x, y); }
bool VampSheetWindow::MentorField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MentorField", x, y); }
bool VampSheetWindow::ContactsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ContactsField", x, y); }
bool VampSheetWindow::ResourcesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ResourcesField", x, y); }
bool VampSheetWindow::HerdField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HerdField", x, y); }
bool VampSheetWindow::RetainersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("RetainersField", x, y); }
bool VampSheetWindow::HavenField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HavenField", x, y); }
bool VampSheetWindow::LineageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LineageField", x, y); }
bool VampSheetWindow::NotesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("NotesField", x, y); }
bool VampSheetWindow::HistoryField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HistoryField", x, y); }

// ===== weapons and armor ===================================================================

GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS(VampSheetWindow)
