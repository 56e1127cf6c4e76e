// The Ghoul sheet's trait editing: its handlers hand each event to the shared trait editor
// (sheets/common/TraitEditor.h), configured here with the Ghoul arrays and settings. The
// discipline rows and the identity block's clan and covenant are in GhoulSheetDisciplines.cpp.

#include "sheets/ghoul/GhoulSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"

namespace {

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
