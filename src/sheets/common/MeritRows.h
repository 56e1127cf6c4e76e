#pragma once

// The merit and power rows of every full sheet: what a sheet's controls offer the
// prerequisite test, the dot press, the hover line and the rows' menus. Every sheet keeps
// the template's control names (MentalText, MentalSkillText, MentalSkill, MeritField, ...)
// and its own rating arrays, which it hands in.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/core/Prerequisites.h"

#include <QString>

#include <optional>
#include <span>

class QLabel;

namespace sheets {

class FormWindow;

// The rating arrays of a sheet's attributes and skills, in label order.
struct TraitRatings {
    std::span<const int> mentalAttributes;
    std::span<const int> physicalAttributes;
    std::span<const int> socialAttributes;
    std::span<const int> mentalSkills;
    std::span<const int> physicalSkills;
    std::span<const int> socialSkills;
};

// The captions of the attribute labels (MentalText, PhysicalText, SocialText 0..2) and the
// skill labels (MentalSkillText, PhysicalSkillText, SocialSkillText 0..skillRows-1) with
// their ratings, and the texts of the specialty fields (MentalSkill, ...). No merit rows yet.
SheetTraits readSheetTraits(const FormWindow& sheet, const TraitRatings& ratings, int skillRows = 8);

// Appends the rows of a field array (e.g. "MeritField" 0..rows-1) with their ratings as rows
// that can meet a merit requirement.
void addRatedRows(SheetTraits& traits, const FormWindow& sheet, const QString& fieldArray,
                  std::span<const int> ratings, int rows);

// A press at x on the five dots of a merit or power row whose field reads rowText and whose
// rating is current: the new rating, or nothing when the prerequisites or allowed dots
// refuse it. An XML error of the look-up is shown and refuses the press.
std::optional<int> pressMeritDot(const xml::DocPtr& meritDoc, const QString& rowText, const SheetTraits& traits,
                                 int current, int x);

// Shows the row's merit in the hover line; leaves it as it was when the row names no merit.
// An XML error is shown and leaves the line as it was.
void showPrerequisites(QLabel* infoText, const xml::DocPtr& meritDoc, const QString& rowText, HoverRow row);

// The rows' contextual menus from a merit document (an absent document gives no items).
void appendMeritMenuOf(platform::MenuItem& base, const xml::DocPtr& meritDoc);
void appendPowerMenuOf(platform::MenuItem& base, const xml::DocPtr& meritDoc);

}  // namespace sheets
