// The mortal sheet's trait editing: its handlers hand each event to the shared trait editor
// (sheets/common/TraitEditor.h), configured here with the mortal arrays and settings. Only
// the power rows are the mortal line's own.

#include "sheets/mortal/WodSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/EquipmentList.h"
#include "sheets/common/StyledFieldMenu.h"

namespace {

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

void WodSheetWindow::DrawPowerDots(int index)
{
    if (inRows(index, PageRows))
        traitEditor.drawPageRow("PowerDot", index, chPowers[index]);
}

// ===== text traits =========================================================================

bool WodSheetWindow::FlawField_ConstructContextualMenu(platform::MenuItem& base, int, int)
{
    traits::appendPasteSelectAllMenu(base);
    return true;
}
