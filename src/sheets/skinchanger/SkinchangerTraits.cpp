// The Skinchanger sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Skinchanger arrays and
// settings. The merit and aspect rows and the Essence track are in SkinchangerAspects.cpp.

#include "sheets/common/EquipmentAndPortraitHandlers.h"
#include "sheets/skinchanger/SkinchangerWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"

namespace {

using sheets::TraitGroup;

constexpr int PageRows = 9;

}  // namespace

sheets::TraitLine SkinchangerWindow::skinchangerTraits()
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
    t.meritData = &Data::sknchngrmeritdata;
    t.moralityDefault = 6;
    // Every row is drawn whatever page shows: a hidden page already holds what it shows.
    t.rowsPage = -1;
    t.drawPageRows = [this] {
        for (int i = 0; i < PageRows; ++i) {
            DrawPowerDots(i);
            DrawMeritDots(i);
        }
    };
    t.pickerLine = QStringLiteral("Skinchanger");
    return t;
}

// ===== drawing =============================================================================

void SkinchangerWindow::DrawMentalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Mental, index); }
void SkinchangerWindow::DrawPhysicalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Physical, index); }
void SkinchangerWindow::DrawSocialAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Social, index); }
void SkinchangerWindow::DrawMentalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Mental, index); }
void SkinchangerWindow::DrawPhysicalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Physical, index); }
void SkinchangerWindow::DrawSocialSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Social, index); }

void SkinchangerWindow::DrawMeritDots(int index) { traitEditor.drawMerit(index); }

void SkinchangerWindow::DrawWillpowerDots() { traitEditor.drawWillpowerDots(); }
void SkinchangerWindow::DrawHealthDots() { traitEditor.drawHealthDots(); }
void SkinchangerWindow::DrawHealth() { traitEditor.drawHealth(); }
void SkinchangerWindow::DrawWillpowerSpent() { traitEditor.drawWillpowerSpent(); }
void SkinchangerWindow::DrawHumanityDots() { traitEditor.drawLadder(); }

// ===== attributes, derived traits, tracks ==================================================

bool SkinchangerWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Mental, index, x);
}

bool SkinchangerWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Physical, index, x);
}

bool SkinchangerWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Social, index, x);
}

void SkinchangerWindow::SizeField_TextChange() { traitEditor.sizeChanged(); }
void SkinchangerWindow::InitiativeModField_TextChange() { modified = true; }
void SkinchangerWindow::ArmorField_TextChange() { modified = true; }
void SkinchangerWindow::DefenseField_TextChange() { modified = true; }
void SkinchangerWindow::SpeedField_TextChange() { modified = true; }
void SkinchangerWindow::ExperienceField_TextChange() { traitEditor.experienceChanged(); }

bool SkinchangerWindow::HealthDotsCanvas_MouseDown(int x, int) { return traitEditor.healthDotsClicked(x); }
bool SkinchangerWindow::HealthCanvas_MouseDown(int x, int) { return traitEditor.healthBoxClicked(x); }

bool SkinchangerWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base);
    return false;
}

bool SkinchangerWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return false;
}

bool SkinchangerWindow::WillpowerDotsCanvas_MouseDown(int x, int) { return traitEditor.willpowerDotsClicked(x); }
bool SkinchangerWindow::WillpowerCanvas_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }
bool SkinchangerWindow::HMDotCanvas_MouseDown(int, int y) { return traitEditor.ladderClicked(y); }
void SkinchangerWindow::HMField_TextChange(int) { modified = true; }

// ===== skills ==============================================================================

void SkinchangerWindow::MentalSkill_TextChange(int) { modified = true; }
void SkinchangerWindow::PhysicalSkill_TextChange(int) { modified = true; }
void SkinchangerWindow::SocialSkill_TextChange(int) { modified = true; }

void SkinchangerWindow::MentalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Mental, index); }
void SkinchangerWindow::PhysicalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Physical, index); }
void SkinchangerWindow::SocialSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Social, index); }

bool SkinchangerWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool SkinchangerWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool SkinchangerWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Social, index, base);
    return false;
}

bool SkinchangerWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool SkinchangerWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool SkinchangerWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

bool SkinchangerWindow::MentalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Mental, index, x); }
bool SkinchangerWindow::PhysicalSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Physical, index, x); }
bool SkinchangerWindow::SocialSkillDot_MouseDown(int index, int x, int) { return traitEditor.skillClicked(TraitGroup::Social, index, x); }

// ===== text traits =========================================================================

void SkinchangerWindow::NameField_TextChange() { traitEditor.nameChanged(); }
void SkinchangerWindow::PlayerField_TextChange() { modified = true; }
void SkinchangerWindow::ChronicleField_TextChange() { modified = true; }
void SkinchangerWindow::ConceptField_TextChange() { modified = true; }
void SkinchangerWindow::VirtuePopup_Change() { modified = true; }
void SkinchangerWindow::VicePopup_Change() { modified = true; }
void SkinchangerWindow::SpentExperienceField_TextChange() { modified = true; }
void SkinchangerWindow::AgeField_TextChange() { modified = true; }
void SkinchangerWindow::ApparentAgeField_TextChange() { modified = true; }
void SkinchangerWindow::DoBField_TextChange() { modified = true; }
void SkinchangerWindow::HairField_TextChange() { modified = true; }
void SkinchangerWindow::EyesField_TextChange() { modified = true; }
void SkinchangerWindow::RaceField_TextChange() { modified = true; }
void SkinchangerWindow::NationalityField_TextChange() { modified = true; }
void SkinchangerWindow::HeightField_TextChange() { modified = true; }
void SkinchangerWindow::WeightField_TextChange() { modified = true; }
void SkinchangerWindow::GenderField_TextChange() { modified = true; }

void SkinchangerWindow::LanguageField_TextChange() { modified = true; }
void SkinchangerWindow::FlawField_TextChange() { modified = true; }
void SkinchangerWindow::DerangementField_TextChange() { modified = true; }
void SkinchangerWindow::SpentOnField_TextChange() { modified = true; }
void SkinchangerWindow::MorePowersField_TextChange() { modified = true; }
void SkinchangerWindow::MoreSkillsField_TextChange() { modified = true; }
void SkinchangerWindow::MoreMeritsField_TextChange() { modified = true; }
void SkinchangerWindow::AppearanceField_TextChange() { modified = true; }
void SkinchangerWindow::AlliesField_TextChange() { modified = true; }
void SkinchangerWindow::MentorField_TextChange() { modified = true; }
void SkinchangerWindow::ContactsField_TextChange() { modified = true; }
void SkinchangerWindow::ResourcesField_TextChange() { modified = true; }
void SkinchangerWindow::RetainersField_TextChange() { modified = true; }
void SkinchangerWindow::EquipmentField_TextChange() { modified = true; }
void SkinchangerWindow::NotesField_TextChange() { modified = true; }
void SkinchangerWindow::HistoryField_TextChange() { modified = true; }

bool SkinchangerWindow::LanguageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LanguageField", x, y); }
bool SkinchangerWindow::DerangementField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("DerangementField", x, y); }
bool SkinchangerWindow::SpentOnField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SpentOnField", x, y); }
bool SkinchangerWindow::MorePowersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MorePowersField", x, y); }
bool SkinchangerWindow::MoreSkillsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreSkillsField", x, y); }
bool SkinchangerWindow::MoreMeritsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreMeritsField", x, y); }
bool SkinchangerWindow::AppearanceField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AppearanceField", x, y); }
bool SkinchangerWindow::AlliesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AlliesField", x, y); }
bool SkinchangerWindow::MentorField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MentorField", x, y); }
bool SkinchangerWindow::ContactsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ContactsField", x, y); }
bool SkinchangerWindow::ResourcesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ResourcesField", x, y); }
bool SkinchangerWindow::RetainersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("RetainersField", x, y); }
bool SkinchangerWindow::EquipmentField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EquipmentField", x, y); }
bool SkinchangerWindow::NotesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("NotesField", x, y); }
bool SkinchangerWindow::HistoryField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HistoryField", x, y); }

bool SkinchangerWindow::FlawField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FlawField", x, y); }

// ===== weapons and armor ===================================================================

GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS_ERASING(SkinchangerWindow, ClearImageButton1_Action)
