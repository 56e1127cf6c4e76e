// The Skinchanger sheet's merit rows, aspect rows and Essence track. Merit rows are the
// shared trait editor's, on the Skinchanger merit document. Aspects are records of the same
// document: a row offers the aspects of its kind, and an aspect's merit requirements are met
// by merit rows and aspect rows alike.

#include "sheets/skinchanger/SkinchangerWindow.h"

#include "data/core/Data.h"
#include "platform/Dialogs.h"
#include "sheets/common/MeritRows.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/MeritMenus.h"
#include "sheets/common/core/PowerStat.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Rows = 9;
constexpr int EssenceBoxes = 6;

bool isRow(int index) { return index >= 0 && index < Rows; }

// The aspect kind a row offers: the first row a thieving aspect, the second a talisman.
QString aspectKindOfRow(int row)
{
    switch (row) {
    case 0: return QStringLiteral("thieving aspect");
    case 1: return QStringLiteral("talisman aspect");
    default: return QStringLiteral("aspect");
    }
}

}  // namespace

// ----- merit rows ----------------------------------------------------------------------------

void SkinchangerWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }
void SkinchangerWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

// ----- aspect rows -----------------------------------------------------------------------------

void SkinchangerWindow::DrawPowerDots(int index)
{
    if (isRow(index))
        traitEditor.drawPageRow("PowerDot", index, chPowers[index]);
}

void SkinchangerWindow::ShowPowerPrereqs(int index)
{
    if (!isRow(index) || !Data::sknchngrmeritdata)
        return;
    sheets::showPrerequisites(findControl<QLabel>(QStringLiteral("InfoText")), Data::sknchngrmeritdata,
                              traitEditor.fieldText("PowerField", index), sheets::HoverRow::Power);
}

void SkinchangerWindow::PowerField_MouseEnter(int index) { ShowPowerPrereqs(index); }
void SkinchangerWindow::PowerDot_MouseEnter(int index) { ShowPowerPrereqs(index); }

// One flat menu of the row's kind, sorted, a name defined twice listed twice. A broken
// rules document shows its message and no menu instead of ending the program.
bool SkinchangerWindow::PowerField_ConstructContextualMenu(int index, platform::MenuItem& base, int, int)
{
    if (!Data::sknchngrmeritdata)
        return true;
    try {
        for (const QString& name : sheets::meritNamesOfType(*Data::sknchngrmeritdata, aspectKindOfRow(index)))
            base.append(name);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText(), this);
    }
    return true;
}

bool SkinchangerWindow::PowerField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    // Setting the text raises the field's own change handler, which marks the sheet.
    if (auto* field = findControl<QLineEdit>(QStringLiteral("PowerField"), index))
        field->setText(chosen.text);
    return true;
}

// An aspect's merit requirements are met by merit rows and aspect rows, this row included.
bool SkinchangerWindow::PowerDot_MouseDown(int index, int x, int)
{
    sheets::SheetTraits traits = traitEditor.prerequisiteTraits();
    sheets::addRatedRows(traits, *this, QStringLiteral("PowerField"), chPowers, Rows);
    return traitEditor.ratedRowClicked("PowerField", "PowerDot", chPowers, Rows, index, x, traits);
}

// ----- Essence -----------------------------------------------------------------------------------

void SkinchangerWindow::DrawEssence()
{
    traits::drawPool(traitEditor.canvas("EssenceCanvas"), EssenceBoxes, chEssenceSpent);
}

// A box toggles also while Lock Dots is down: spending Essence is play, not building.
bool SkinchangerWindow::EssenceCanvas_MouseDown(int x, int y)
{
    if (traits::togglePoolBox(chEssenceSpent, EssenceBoxes, x, y)) {
        DrawEssence();
        modified = true;
    }
    return false;
}

// Nothing holds the player to it: the boxes are the player's bookkeeping.
void SkinchangerWindow::EssenceCanvas_MouseEnter()
{
    if (auto* info = findControl<QLabel>(QStringLiteral("InfoText")))
        info->setText(QStringLiteral("You can only store up to 3 essence unless you take the Increased Essence Aspect."));
}
