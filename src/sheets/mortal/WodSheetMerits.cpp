// The mortal sheet's merit and power rows. Merit rows are the shared trait editor's; the
// power rows are the mortal line's own: its merit document's powers, whose merit
// requirements the power rows themselves may also meet.

#include "sheets/mortal/WodSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/MeritRows.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Rows = 9;

bool isRow(int index) { return index >= 0 && index < Rows; }

}  // namespace

// ----- merit rows -------------------------------------------------------------------------

void WodSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void WodSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

// ----- power rows -------------------------------------------------------------------------

void WodSheetWindow::ShowPowerPrereqs(int index)
{
    if (!isRow(index))
        return;
    sheets::showPrerequisites(findControl<QLabel>(QStringLiteral("InfoText")), Data::wodmeritdata,
                              traitEditor.fieldText("PowerField", index), sheets::HoverRow::Power);
}

void WodSheetWindow::PowerField_MouseEnter(int index) { ShowPowerPrereqs(index); }
void WodSheetWindow::PowerDot_MouseEnter(int index) { ShowPowerPrereqs(index); }

bool WodSheetWindow::PowerField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    sheets::appendPowerMenuOf(base, Data::wodmeritdata);
    return true;
}

bool WodSheetWindow::PowerField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    // Setting the text raises the field's own change handler, which marks the sheet.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("PowerField"), index))
        field->setText(chosen.text);
    return true;
}

bool WodSheetWindow::PowerDot_MouseDown(int index, int x, int)
{
    sheets::SheetTraits traits = traitEditor.prerequisiteTraits();
    sheets::addRatedRows(traits, *this, QStringLiteral("PowerField"), chPowers, Rows);
    return traitEditor.ratedRowClicked("PowerField", "PowerDot", chPowers, Rows, index, x, traits);
}
