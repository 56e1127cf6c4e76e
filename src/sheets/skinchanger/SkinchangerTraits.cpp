// The Skinchanger sheet's trait editing: its handlers hand each event to the shared trait
// editor (sheets/common/TraitEditor.h), configured here with the Skinchanger arrays and
// settings. The merit and aspect rows and the Essence track are in SkinchangerAspects.cpp.

#include "sheets/skinchanger/SkinchangerWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"

namespace {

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

// ===== weapons and armor ===================================================================

// The sheet's erase button carries another name; it erases as every other sheet's does.
void SkinchangerWindow::ClearImageButton1_Action() { ClearImageButton_Action(); }
