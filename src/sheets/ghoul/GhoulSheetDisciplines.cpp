// The Ghoul sheet's merit rows, discipline rows (the form's power rows), clan, covenant,
// regnant and vitae track. Merit rows are the shared trait editor's, on the Vampire merits.

#include "sheets/ghoul/GhoulSheetWindow.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "sheets/common/TraitDrawing.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Rows = 9;

// Discipline rows rate 1 to 5; the first dot clears only a rating of exactly 1.
constexpr traits::DotRowSpec DisciplineRow{traits::FiveDots, traits::FirstDot::ClearsOne};

// As many vitae boxes as Stamina, 25 to a 12-pixel line and no gaps, never more than the
// 100 cells the file keeps.
constexpr traits::RowLayout VitaePool{100, 12, 0, 5, 25, 12};

bool isRow(int index) { return index >= 0 && index < Rows; }

}  // namespace

// ----- identity block ----------------------------------------------------------------------

// Filling the sheet from a file is no change of the character.
void GhoulSheetWindow::RegnantField_TextChange()
{
    if (!App::instance()->loading)
        modified = true;
}

void GhoulSheetWindow::ClanPopup_Change()
{
    if (!App::instance()->loading)
        modified = true;
}

void GhoulSheetWindow::CovenantCombo_Change()
{
    if (!App::instance()->loading)
        modified = true;
}

void GhoulSheetWindow::ClanPopup_MouseEnter() { UpdateDisciplineList(); }

void GhoulSheetWindow::ClanPopup_MouseExit()
{
    if (auto* info = findControl<QLabel>(QStringLiteral("InfoText")))
        info->clear();
}

// The clan's disciplines come with the shared clan text the Vampire sheet uses too; until
// it is here the hover line is emptied, as for a clan without a disciplines list.
void GhoulSheetWindow::UpdateDisciplineList()
{
    if (auto* info = findControl<QLabel>(QStringLiteral("InfoText")))
        info->clear();
}

// ----- merit rows ----------------------------------------------------------------------------

void GhoulSheetWindow::ShowMeritPrereqs(int index) { traitEditor.showMeritPrereqs(index); }
void GhoulSheetWindow::MeritField_TextChange(int) { modified = true; }
void GhoulSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void GhoulSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

bool GhoulSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    traitEditor.meritMenu(base);
    return true;
}

bool GhoulSheetWindow::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    traitEditor.meritMenuChosen(index, chosen);
    return true;
}

bool GhoulSheetWindow::MeritDot_MouseDown(int index, int x, int) { return traitEditor.meritDotClicked(index, x); }

// ----- discipline rows -------------------------------------------------------------------------

void GhoulSheetWindow::DrawPowerDots(int index)
{
    if (isRow(index))
        traitEditor.drawPageRow("PowerDot", index, chPowers[index]);
}

// The discipline's powers come with the shared discipline text the Vampire sheet uses too;
// until it is here the hover line is left as it is.
void GhoulSheetWindow::ShowDisciplineData(int) {}

void GhoulSheetWindow::PowerField_TextChange(int) { modified = true; }
void GhoulSheetWindow::PowerField_MouseEnter(int index) { ShowDisciplineData(index); }
void GhoulSheetWindow::PowerDot_MouseEnter(int index) { ShowDisciplineData(index); }

// The discipline menu is the Vampire discipline rows' menu, built once in the shared core;
// until it is here the field offers nothing of its own.
bool GhoulSheetWindow::PowerField_ConstructContextualMenu(int, platform::MenuItem&, int, int) { return true; }

bool GhoulSheetWindow::PowerField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    // Setting the text raises the field's own change handler, which marks the sheet.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("PowerField"), index))
        field->setText(chosen.text);
    return true;
}

bool GhoulSheetWindow::PowerDot_MouseDown(int index, int x, int)
{
    if (!isRow(index) || traitEditor.dotsLocked())
        return false;
    const int rating = traits::clickDot(DisciplineRow, chPowers[index], x).rating;
    if (rating == chPowers[index])
        return false;
    chPowers[index] = rating;
    DrawPowerDots(index);
    modified = true;
    return false;
}

// ----- vitae -------------------------------------------------------------------------------------

void GhoulSheetWindow::DrawVitae()
{
    traits::drawSpentBoxes(traitEditor.canvas("VitaeCanvas"), VitaePool, chPhysicalAttributes[2], chVitaeSpent);
}

// A box toggles also while Lock Dots is down: spending vitae is play, not building.
bool GhoulSheetWindow::VitaeCanvas_MouseDown(int x, int y)
{
    // Right of a line's last box the click hits nothing, not a box of the next line.
    if (x < 0 || x >= VitaePool.perLine * VitaePool.pitch)
        return false;
    if (traits::toggleSpentBox(chVitaeSpent, VitaePool, chPhysicalAttributes[2], VitaePool.indexAt(x, y))) {
        DrawVitae();
        modified = true;
    }
    return false;
}
