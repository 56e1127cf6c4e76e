// The Ghoul sheet's merit rows, discipline rows (the form's power rows), clan, covenant,
// regnant and vitae track. Merit rows are the shared trait editor's, on the Vampire merits.

#include "sheets/ghoul/GhoulSheetWindow.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/Dialogs.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/ClanRules.h"
#include "sheets/common/core/Disciplines.h"
#include "sheets/common/core/PowerStat.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr int Rows = 9;

bool isRow(int index) { return index >= 0 && index < Rows; }

void setInfo(const GhoulSheetWindow& w, const QString& text)
{
    if (auto* info = w.findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(text);
}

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

// No clan chosen, or one the rules data do not hold, empties the hover line.
void GhoulSheetWindow::UpdateDisciplineList()
{
    if (!Data::clanbloodlinedata)
        return;
    const auto* clan = findControl<QComboBox>(QStringLiteral("ClanPopup"));
    try {
        setInfo(*this, sheets::disciplineListLine(*Data::clanbloodlinedata, clan ? clan->currentText() : QString(),
                                                  QString()));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

// ----- merit rows ----------------------------------------------------------------------------

void GhoulSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void GhoulSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

// ----- discipline rows -------------------------------------------------------------------------

void GhoulSheetWindow::DrawPowerDots(int index)
{
    if (isRow(index))
        traitEditor.drawPageRow("PowerDot", index, chPowers[index]);
}

// A row naming no discipline leaves the hover line as it was.
void GhoulSheetWindow::ShowDisciplineData(int index)
{
    if (!isRow(index) || !Data::disciplinedata)
        return;
    try {
        if (const std::optional<QString> text =
                sheets::disciplineHover(*Data::disciplinedata, traitEditor.fieldText("PowerField", index)))
            setInfo(*this, *text);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
}

void GhoulSheetWindow::PowerField_MouseEnter(int index) { ShowDisciplineData(index); }
void GhoulSheetWindow::PowerDot_MouseEnter(int index) { ShowDisciplineData(index); }

// The Vampire discipline rows' menu: all disciplines, by clan, by covenant, by bloodline.
bool GhoulSheetWindow::PowerField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    if (!Data::disciplinedata || !Data::clanbloodlinedata || !Data::covenantsdata)
        return true;
    try {
        sheets::appendDisciplineMenu(base, *Data::disciplinedata, *Data::clanbloodlinedata, *Data::covenantsdata);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return true;
}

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
    const int rating = traits::clickDot(traits::PowerRow, chPowers[index], x).rating;
    if (rating == chPowers[index])
        return false;
    chPowers[index] = rating;
    DrawPowerDots(index);
    modified = true;
    return false;
}

// ----- vitae -------------------------------------------------------------------------------------

// As many vitae boxes as Stamina on the shared pool grid, never more than its cells.
int GhoulSheetWindow::vitaeBoxes() const { return std::clamp(chPhysicalAttributes[2], 0, traits::PoolCells); }

void GhoulSheetWindow::DrawVitae()
{
    traits::drawPool(traitEditor.canvas("VitaeCanvas"), vitaeBoxes(), chVitaeSpent);
}

// A box toggles also while Lock Dots is down: spending vitae is play, not building.
bool GhoulSheetWindow::VitaeCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chVitaeSpent, vitaeBoxes(), x, y)) {
        DrawVitae();
        modified = true;
    }
    return false;
}
