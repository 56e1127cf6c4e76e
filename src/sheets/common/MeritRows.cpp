/*
 * Gathers from a sheet's controls and rating arrays the traits that merit prerequisites are tested
 * against, and answers presses and hovering on merit and power rows. A caller fills a SheetTraits
 * with readSheetTraits, may add rows with addRatedRows, and hands it to pressMeritDot, which
 * returns the new rating and leaves storing it to the caller. No state is kept between calls.
 */
#include "sheets/common/MeritRows.h"

#include "platform/Dialogs.h"
#include "sheets/common/FormWindow.h"
#include "sheets/common/core/MeritMenus.h"
#include "sheets/common/core/TraitRules.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace sheets {

namespace {

// An index outside the array reads as rating 0, so an array shorter than its rows is allowed.
int ratingAt(std::span<const int> ratings, int index)
{
    return index >= 0 && static_cast<size_t>(index) < ratings.size() ? ratings[static_cast<size_t>(index)] : 0;
}

QString labelText(const FormWindow& sheet, const QString& name, int index)
{
    const QLabel* label = sheet.findControl<QLabel>(name, index);
    return label ? label->text() : QString();
}

QString fieldText(const FormWindow& sheet, const QString& name, int index)
{
    const QLineEdit* field = sheet.findControl<QLineEdit>(name, index);
    return field ? field->text() : QString();
}

// A missing label is skipped, but ratings go by control index, not by place in the list: without
// label 1, label 2 still takes ratings[2].
void addLabels(QList<RatedTrait>& out, const FormWindow& sheet, const QString& labels, std::span<const int> ratings,
               int rows)
{
    for (int i = 0; i < rows; ++i)
        if (sheet.control(labels, i))
            out.append({labelText(sheet, labels, i), ratingAt(ratings, i)});
}

}  // namespace

SheetTraits readSheetTraits(const FormWindow& sheet, const TraitRatings& ratings, int skillRows)
{
    SheetTraits t;
    addLabels(t.attributes, sheet, QStringLiteral("MentalText"), ratings.mentalAttributes, 3);
    addLabels(t.attributes, sheet, QStringLiteral("PhysicalText"), ratings.physicalAttributes, 3);
    addLabels(t.attributes, sheet, QStringLiteral("SocialText"), ratings.socialAttributes, 3);
    addLabels(t.skills, sheet, QStringLiteral("MentalSkillText"), ratings.mentalSkills, skillRows);
    addLabels(t.skills, sheet, QStringLiteral("PhysicalSkillText"), ratings.physicalSkills, skillRows);
    addLabels(t.skills, sheet, QStringLiteral("SocialSkillText"), ratings.socialSkills, skillRows);
    // Unlike the labels, a missing field still adds an empty text, so each specialty keeps a fixed
    // place: with 8 rows, PhysicalSkill 2 is entry 8 + 2 = 10.
    for (const char* fields : {"MentalSkill", "PhysicalSkill", "SocialSkill"})
        for (int i = 0; i < skillRows; ++i)
            t.specialties.append(fieldText(sheet, QLatin1String(fields), i));
    return t;
}

void addRatedRows(SheetTraits& traits, const FormWindow& sheet, const QString& fieldArray,
                  std::span<const int> ratings, int rows)
{
    // Appends without clearing, so several field arrays can be added in turn. A row left blank
    // goes in too, with its rating.
    for (int i = 0; i < rows; ++i)
        if (sheet.control(fieldArray, i))
            traits.meritRows.append({fieldText(sheet, fieldArray, i), ratingAt(ratings, i)});
}

std::optional<int> pressMeritDot(const xml::DocPtr& meritDoc, const QString& rowText, const SheetTraits& traits,
                                 int current, int x)
{
    // The row is a canvas of five dots without gaps; a press beyond them asks for the last.
    const int n = std::clamp(traits::MeritRow.layout.ratingAt(x), 1, traits::MeritRow.layout.positions);
    // Stays empty when there is no document; checkDotPress still decides the press then, on the
    // traits and dots alone.
    std::optional<MeritRecord> record;
    try {
        if (meritDoc)
            record = findMeritRecord(*meritDoc, rowText);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        return std::nullopt;
    }
    return checkDotPress(record, traits, current, n);
}

void showPrerequisites(QLabel* infoText, const xml::DocPtr& meritDoc, const QString& rowText, HoverRow row)
{
    if (!infoText || !meritDoc)
        return;
    try {
        const std::optional<QString> text =
            row == HoverRow::Merit ? meritRowHoverText(*meritDoc, rowText) : powerRowHoverText(*meritDoc, rowText);
        // Without a text the label is not touched, so the previous hover text stays.
        if (text) {
            // Rules data is shown as written, never read as markup.
            infoText->setTextFormat(Qt::PlainText);
            infoText->setText(*text);
        }
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
    }
}

void appendMeritMenuOf(platform::MenuItem& base, const xml::DocPtr& meritDoc)
{
    // The menu functions take a reference, so the pointer must be tested before it is
    // dereferenced.
    if (meritDoc)
        appendMeritMenu(base, *meritDoc);
}

void appendPowerMenuOf(platform::MenuItem& base, const xml::DocPtr& meritDoc)
{
    if (meritDoc)
        appendPowerMenu(base, *meritDoc);
}

}  // namespace sheets
