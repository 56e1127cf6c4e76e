// The Mage sheet's trait editing: its handlers hand each event to the shared trait editor
// (sheets/common/TraitEditor.h), configured here with the Mage arrays, its ten-dot rows
// under the Gnosis cap, its twenty willpower dots and eighteen merit rows on the Mage merit
// rules. A skill press also refills the legacies; the magic itself is in MageSheetMagic.cpp.

#include "sheets/common/EquipmentAndPortraitHandlers.h"
#include "sheets/mage/MageSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/core/PowerStat.h"

using sheets::TraitGroup;

sheets::TraitLine MageSheetWindow::mageTraits()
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
    t.meritData = &Data::mtameritdata;
    t.attributeDots = traits::TenDots;
    t.skillDots = traits::TenDots;
    t.willpowerDots = traits::TwentyDots;
    t.cap = [this] { return traits::powerStatCap(chGnosis); };
    t.moralityDefault = 7;
    t.rowsPage = 1;  // "Other Traits"
    t.drawPageRows = [this] {
        for (int i = 0; i < MeritRows; ++i)
            DrawMeritDots(i);
        for (int i = 0; i < ArcanaRows; ++i)
            DrawArcanaDots(i);
    };
    t.pickerLine = QStringLiteral("Mage");
    return t;
}

// ===== drawing =============================================================================

void MageSheetWindow::DrawMentalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Mental, index); }
void MageSheetWindow::DrawPhysicalAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Physical, index); }
void MageSheetWindow::DrawSocialAttributeDots(int index) { traitEditor.drawAttribute(TraitGroup::Social, index); }
void MageSheetWindow::DrawMentalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Mental, index); }
void MageSheetWindow::DrawPhysicalSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Physical, index); }
void MageSheetWindow::DrawSocialSkillDots(int index) { traitEditor.drawSkill(TraitGroup::Social, index); }
// Merit rows, arcanum rows and the ladder are drawn while "Other Traits" is shown; showing
// the page draws them all (TabPanel1_Change).
void MageSheetWindow::DrawMeritDots(int index) { traitEditor.drawMerit(index); }
void MageSheetWindow::DrawWillpowerDots() { traitEditor.drawWillpowerDots(); }
void MageSheetWindow::DrawWillpowerSpent() { traitEditor.drawWillpowerSpent(); }
void MageSheetWindow::DrawHealthDots() { traitEditor.drawHealthDots(); }
void MageSheetWindow::DrawHealth() { traitEditor.drawHealth(); }
void MageSheetWindow::DrawHumanityDots() { traitEditor.drawLadder(); }

// ===== attributes, derived traits, tracks ==================================================

bool MageSheetWindow::MentalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Mental, index, x);
}

bool MageSheetWindow::PhysicalAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Physical, index, x);
}

bool MageSheetWindow::SocialAttributeDot_MouseDown(int index, int x, int)
{
    return traitEditor.attributeClicked(TraitGroup::Social, index, x);
}

namespace {

// A skill press that "Lock Dots" lets through also refills the legacies on offer.
bool skillPressed(MageSheetWindow& w, TraitGroup group, int index, int x)
{
    if (w.traitEditor.dotsLocked())
        return false;
    w.traitEditor.skillClicked(group, index, x);
    w.GetLegacies();
    return false;
}

}  // namespace

bool MageSheetWindow::MentalSkillDot_MouseDown(int index, int x, int) { return skillPressed(*this, TraitGroup::Mental, index, x); }
bool MageSheetWindow::PhysicalSkillDot_MouseDown(int index, int x, int) { return skillPressed(*this, TraitGroup::Physical, index, x); }
bool MageSheetWindow::SocialSkillDot_MouseDown(int index, int x, int) { return skillPressed(*this, TraitGroup::Social, index, x); }

void MageSheetWindow::SizeField_TextChange() { traitEditor.sizeChanged(); }
void MageSheetWindow::InitiativeModField_TextChange() { modified = true; }
void MageSheetWindow::ArmorField_TextChange() { modified = true; }
void MageSheetWindow::DefenseField_TextChange() { modified = true; }
void MageSheetWindow::SpeedField_TextChange() { modified = true; }
void MageSheetWindow::ExperienceField_TextChange() { traitEditor.experienceChanged(); }

bool MageSheetWindow::HealthDotsCanvas_MouseDown(int x, int) { return traitEditor.healthDotsClicked(x); }
bool MageSheetWindow::HealthCanvas_MouseDown(int x, int) { return traitEditor.healthBoxClicked(x); }

// The Mage track has no "Heal 2 Bash".
bool MageSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base, false);
    return false;
}

bool MageSheetWindow::HealthGroupBox_ContextualMenuAction(const platform::MenuItem& chosen)
{
    traitEditor.damageChosen(chosen);
    return false;
}

bool MageSheetWindow::WillpowerDotsCanvas_MouseDown(int x, int) { return traitEditor.willpowerDotsClicked(x); }
bool MageSheetWindow::WillpowerCanvas_MouseDown(int x, int) { return traitEditor.willpowerBoxClicked(x); }
bool MageSheetWindow::HMDotCanvas_MouseDown(int, int y) { return traitEditor.ladderClicked(y); }
void MageSheetWindow::HMField_TextChange(int) { modified = true; }

// ===== skills ==============================================================================

void MageSheetWindow::MentalSkill_TextChange(int) { modified = true; }
void MageSheetWindow::PhysicalSkill_TextChange(int) { modified = true; }
void MageSheetWindow::SocialSkill_TextChange(int) { modified = true; }

void MageSheetWindow::MentalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Mental, index); }
void MageSheetWindow::PhysicalSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Physical, index); }
void MageSheetWindow::SocialSkill_MouseEnter(int index) { traitEditor.skillHover(TraitGroup::Social, index); }

bool MageSheetWindow::MentalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Mental, index, base);
    return false;
}

bool MageSheetWindow::PhysicalSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Physical, index, base);
    return false;
}

bool MageSheetWindow::SocialSkill_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    traitEditor.skillMenu(TraitGroup::Social, index, base);
    return false;
}

bool MageSheetWindow::MentalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Mental, index, chosen);
    return true;
}

bool MageSheetWindow::PhysicalSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Physical, index, chosen);
    return true;
}

bool MageSheetWindow::SocialSkill_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.skillMenuChosen(TraitGroup::Social, index, chosen);
    return true;
}

// ===== merit rows ==========================================================================

void MageSheetWindow::ShowMeritPrereqs(int index) { traitEditor.showMeritPrereqs(index); }
void MageSheetWindow::MeritField_TextChange(int) { modified = true; }
void MageSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void MageSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

bool MageSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    traitEditor.meritMenu(base);
    return true;
}

bool MageSheetWindow::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.meritMenuChosen(index, chosen);
    return true;
}

bool MageSheetWindow::MeritDot_MouseDown(int index, int x, int) { return traitEditor.meritDotClicked(index, x); }

// ===== text traits =========================================================================

void MageSheetWindow::NameField_TextChange() { traitEditor.nameChanged(); }
void MageSheetWindow::PlayerField_TextChange() { modified = true; }
void MageSheetWindow::ChronicleField_TextChange() { modified = true; }
void MageSheetWindow::ConceptField_TextChange() { modified = true; }
// The cabal is part of the character like every other identity field: typing it alone must
// still bring up the save prompt.
void MageSheetWindow::CabalField_TextChange() { modified = true; }
void MageSheetWindow::VirtuePopup_Change() { modified = true; }
void MageSheetWindow::VicePopup_Change() { modified = true; }
void MageSheetWindow::SpentExperienceField_TextChange() { modified = true; }
void MageSheetWindow::ArcaneExperienceField_TextChange() { modified = true; }
void MageSheetWindow::AgeField_TextChange() { modified = true; }
void MageSheetWindow::ApparentAgeField_TextChange() { modified = true; }
void MageSheetWindow::DoBField_TextChange() { modified = true; }
void MageSheetWindow::AwakeningField_TextChange() { modified = true; }
void MageSheetWindow::HairField_TextChange() { modified = true; }
void MageSheetWindow::EyesField_TextChange() { modified = true; }
void MageSheetWindow::RaceField_TextChange() { modified = true; }
void MageSheetWindow::NationalityField_TextChange() { modified = true; }
void MageSheetWindow::HeightField_TextChange() { modified = true; }
void MageSheetWindow::WeightField_TextChange() { modified = true; }
void MageSheetWindow::GenderField_TextChange() { modified = true; }

void MageSheetWindow::DerangementField_TextChange() { modified = true; }
void MageSheetWindow::LegacyField_TextChange() { modified = true; }
void MageSheetWindow::FlawField_TextChange() { modified = true; }
void MageSheetWindow::EquipmentField_TextChange() { modified = true; }
void MageSheetWindow::MoreSkillsField_TextChange() { modified = true; }
void MageSheetWindow::LanguageField_TextChange() { modified = true; }
void MageSheetWindow::EnchantedItemsField_TextChange() { modified = true; }
void MageSheetWindow::MoreMeritsField_TextChange() { modified = true; }
void MageSheetWindow::SpentOnField_TextChange() { modified = true; }
void MageSheetWindow::AppearanceField_TextChange() { modified = true; }
void MageSheetWindow::AlliesField_TextChange() { modified = true; }
void MageSheetWindow::MentorField_TextChange() { modified = true; }
void MageSheetWindow::ContactsField_TextChange() { modified = true; }
void MageSheetWindow::ResourcesField_TextChange() { modified = true; }
void MageSheetWindow::FamiliarField_TextChange() { modified = true; }
void MageSheetWindow::RetainersField_TextChange() { modified = true; }
void MageSheetWindow::SanctumField_TextChange() { modified = true; }
void MageSheetWindow::NotesField_TextChange() { modified = true; }
void MageSheetWindow::HistoryField_TextChange() { modified = true; }

// A contextual click in a free-text area offers the menu bar's Edit items and its Format
// menu; the plain legacy notes get the same menu, whose Format entries find nothing to do.
bool MageSheetWindow::DerangementField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("DerangementField", x, y); }
bool MageSheetWindow::LegacyField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LegacyField", x, y); }
bool MageSheetWindow::FlawField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FlawField", x, y); }
bool MageSheetWindow::EquipmentField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EquipmentField", x, y); }
bool MageSheetWindow::MoreSkillsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreSkillsField", x, y); }
bool MageSheetWindow::LanguageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LanguageField", x, y); }
bool MageSheetWindow::EnchantedItemsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EnchantedItemsField", x, y); }
bool MageSheetWindow::MoreMeritsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreMeritsField", x, y); }
bool MageSheetWindow::SpentOnField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SpentOnField", x, y); }
bool MageSheetWindow::AppearanceField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AppearanceField", x, y); }
bool MageSheetWindow::AlliesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("AlliesField", x, y); }
bool MageSheetWindow::MentorField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MentorField", x, y); }
bool MageSheetWindow::ContactsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ContactsField", x, y); }
bool MageSheetWindow::ResourcesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("ResourcesField", x, y); }
bool MageSheetWindow::FamiliarField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FamiliarField", x, y); }
bool MageSheetWindow::RetainersField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("RetainersField", x, y); }
bool MageSheetWindow::SanctumField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SanctumField", x, y); }
bool MageSheetWindow::NotesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("NotesField", x, y); }
bool MageSheetWindow::HistoryField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HistoryField", x, y); }

// ===== weapons and armor ===================================================================

GLOAMHOLD_EQUIPMENT_AND_PORTRAIT_HANDLERS(MageSheetWindow)
