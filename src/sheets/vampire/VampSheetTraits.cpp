// The Vampire sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Vampire arrays, its
// ten-dot rows under the blood-potency cap, its twenty willpower dots and nineteen merit
// rows on the Vampire merit rules. The line's own traits are in VampSheetPowers.cpp.

#include "sheets/vampire/VampSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"

namespace {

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

// ===== attributes, derived traits, tracks ==================================================

bool VampSheetWindow::HealthGroupBox_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traitEditor.appendDamageMenu(base, true);
    return false;
}

// ===== merit rows ==========================================================================

void VampSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void VampSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

// ===== text traits =========================================================================

void VampSheetWindow::CoterieField_TextChange() { modified = true; }
void VampSheetWindow::RIPField_TextChange() { modified = true; }

void VampSheetWindow::WeaknessField_TextChange() { modified = true; }
void VampSheetWindow::MoreDisciplinesField_TextChange() { modified = true; }
void VampSheetWindow::HerdField_TextChange() { modified = true; }
void VampSheetWindow::HavenField_TextChange() { modified = true; }
void VampSheetWindow::LineageField_TextChange() { modified = true; }

// A contextual click in a styled area offers the menu bar's Edit items and its Format menu.
bool VampSheetWindow::WeaknessField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("WeaknessField", x, y); }
bool VampSheetWindow::MoreDisciplinesField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("MoreDisciplinesField", x, y); }
bool VampSheetWindow::HerdField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HerdField", x, y); }
bool VampSheetWindow::HavenField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("HavenField", x, y); }
bool VampSheetWindow::LineageField_MouseDown(int x, int y) { return traitEditor.styledAreaMouseDown("LineageField", x, y); }
