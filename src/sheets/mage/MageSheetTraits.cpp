// The Mage sheet's trait editing: its handlers hand each event to the shared trait editor
// (sheets/common/TraitEditor.h), configured here with the Mage arrays, its ten-dot rows
// under the Gnosis cap, its twenty willpower dots and eighteen merit rows on the Mage merit
// rules. A skill press also refills the legacies; the magic itself is in MageSheetMagic.cpp.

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

// ===== attributes, derived traits, tracks ==================================================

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

// The Mage track has no "Heal 2 Bash".
bool MageSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base, false);
    return false;
}

// ===== merit rows ==========================================================================

void MageSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void MageSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

// ===== text traits =========================================================================

// The cabal is part of the character like every other identity field: typing it alone must
// still bring up the save prompt.
void MageSheetWindow::CabalField_TextChange() { modified = true; }
void MageSheetWindow::ArcaneExperienceField_TextChange() { modified = true; }
void MageSheetWindow::AwakeningField_TextChange() { modified = true; }

void MageSheetWindow::LegacyField_TextChange() { modified = true; }
void MageSheetWindow::EnchantedItemsField_TextChange() { modified = true; }
void MageSheetWindow::FamiliarField_TextChange() { modified = true; }
void MageSheetWindow::SanctumField_TextChange() { modified = true; }

bool MageSheetWindow::LegacyField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LegacyField", x, y); }
bool MageSheetWindow::EnchantedItemsField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("EnchantedItemsField", x, y); }
bool MageSheetWindow::FamiliarField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("FamiliarField", x, y); }
bool MageSheetWindow::SanctumField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("SanctumField", x, y); }
