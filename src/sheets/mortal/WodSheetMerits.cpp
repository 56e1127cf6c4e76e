// The mortal sheet's merit and power rows: names typed or picked from the rules data, dots
// rated only where prerequisites and allowed dot values permit, and the hover line that
// explains a row's merit. The rules themselves are shared with every sheet (MeritRows.h).

#include "sheets/mortal/WodSheetWindow.h"

#include "data/core/Data.h"
#include "sheets/common/MeritRows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int Rows = 9;

bool isRow(int index) { return index >= 0 && index < Rows; }

bool dotsLocked(const WodSheetWindow& sheet)
{
    const auto* lock = sheet.findControl<QAbstractButton>(QStringLiteral("LockButton"));
    return lock && lock->isChecked();
}

QString rowText(const WodSheetWindow& sheet, const char* fieldArray, int index)
{
    const auto* field = sheet.findControl<QLineEdit>(QLatin1String(fieldArray), index);
    return field ? field->text() : QString();
}

// What the sheet shows a prerequisite test: attributes, skills, specialties and the merit
// rows; a power's merit requirements may also be met by the power rows.
sheets::SheetTraits prerequisiteTraits(const WodSheetWindow& sheet, bool withPowerRows)
{
    sheets::SheetTraits t = sheets::readSheetTraits(
        sheet, {sheet.chMentalAttributes, sheet.chPhysicalAttributes, sheet.chSocialAttributes, sheet.chMentalSkills,
                sheet.chPhysicalSkills, sheet.chSocialSkills});
    sheets::addRatedRows(t, sheet, QStringLiteral("MeritField"), sheet.chMerits, Rows);
    if (withPowerRows)
        sheets::addRatedRows(t, sheet, QStringLiteral("PowerField"), sheet.chPowers, Rows);
    return t;
}

void chooseName(WodSheetWindow& sheet, const char* fieldArray, int index, const platform::MenuItem& chosen)
{
    // Setting the text raises the field's own change handler, which marks the sheet.
    if (auto* field = sheet.findControl<QLineEdit>(QLatin1String(fieldArray), index))
        field->setText(chosen.text);
}

}  // namespace

// ----- merit rows -------------------------------------------------------------------------

void WodSheetWindow::ShowMeritPrereqs(int index)
{
    if (!isRow(index))
        return;
    sheets::showPrerequisites(findControl<QLabel>(QStringLiteral("InfoText")), Data::wodmeritdata,
                              rowText(*this, "MeritField", index), sheets::HoverRow::Merit);
}

void WodSheetWindow::MeritField_TextChange(int) { modified = true; }

void WodSheetWindow::MeritField_MouseEnter(int index) { ShowMeritPrereqs(index); }

void WodSheetWindow::MeritDot_MouseEnter(int index) { ShowMeritPrereqs(index); }

bool WodSheetWindow::MeritField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    sheets::appendMeritMenuOf(base, Data::wodmeritdata);
    return true;
}

bool WodSheetWindow::MeritField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    chooseName(*this, "MeritField", index, chosen);
    return true;
}

bool WodSheetWindow::MeritDot_MouseDown(int index, int x, int)
{
    if (!isRow(index) || dotsLocked(*this))
        return false;
    const std::optional<int> rating = sheets::pressMeritDot(
        Data::wodmeritdata, rowText(*this, "MeritField", index), prerequisiteTraits(*this, false), chMerits[index], x);
    if (rating) {
        chMerits[index] = *rating;
        DrawMeritDots(index);
        modified = true;
    }
    return false;
}

// ----- power rows -------------------------------------------------------------------------

void WodSheetWindow::ShowPowerPrereqs(int index)
{
    if (!isRow(index))
        return;
    sheets::showPrerequisites(findControl<QLabel>(QStringLiteral("InfoText")), Data::wodmeritdata,
                              rowText(*this, "PowerField", index), sheets::HoverRow::Power);
}

void WodSheetWindow::PowerField_TextChange(int) { modified = true; }

void WodSheetWindow::PowerField_MouseEnter(int index) { ShowPowerPrereqs(index); }

void WodSheetWindow::PowerDot_MouseEnter(int index) { ShowPowerPrereqs(index); }

bool WodSheetWindow::PowerField_ConstructContextualMenu(int, platform::MenuItem& base, int, int)
{
    sheets::appendPowerMenuOf(base, Data::wodmeritdata);
    return true;
}

bool WodSheetWindow::PowerField_ContextualMenuAction(int index, const platform::MenuItem& chosen)
{
    chooseName(*this, "PowerField", index, chosen);
    return true;
}

bool WodSheetWindow::PowerDot_MouseDown(int index, int x, int)
{
    if (!isRow(index) || dotsLocked(*this))
        return false;
    const std::optional<int> rating = sheets::pressMeritDot(
        Data::wodmeritdata, rowText(*this, "PowerField", index), prerequisiteTraits(*this, true), chPowers[index], x);
    if (rating) {
        chPowers[index] = *rating;
        DrawPowerDots(index);
        modified = true;
    }
    return false;
}
