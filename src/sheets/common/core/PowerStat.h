#pragma once

// The power stat of the supernatural lines (blood potency and its kin): the cap it puts on
// attributes and skills, the pool it sizes and the pool's grid of boxes, and its row of the
// supernatural-advantage table. Nothing here knows a window; a sheet hands over its rating
// arrays and draws what comes back.

#include "platform/core/Xml.h"
#include "sheets/common/core/TraitRules.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <span>

namespace traits {

// ---------------------------------------------------------------------------------------
// The cap

// No attribute or skill is rated above powerStatCap (TraitRules.h).

enum class RatingGroup { MentalAttributes, PhysicalAttributes, SocialAttributes, MentalSkills, PhysicalSkills, SocialSkills };

// The six rating arrays of a sheet; only the first attributeRows (skillRows) cells are rows.
struct CappedRatings {
    std::span<int> mentalAttributes, physicalAttributes, socialAttributes;
    std::span<int> mentalSkills, physicalSkills, socialSkills;
    int attributeRows = 3;
    int skillRows = 8;
};

struct LoweredRating {
    RatingGroup group;
    int row;
    bool operator==(const LoweredRating&) const = default;
};

// Lowers every rating above the cap (powerStatCap of the power stat) to the cap: the
// attributes group by group, then the skills row by row (mental, physical, social of each
// row). Returns the lowered rows in that order so the sheet redraws them. Nothing is ever
// raised: a rating lowered once stays lowered when the power stat rises again.
QList<LoweredRating> lowerToCap(const CappedRatings& ratings, int cap);

// ---------------------------------------------------------------------------------------
// The pool

// Boxes of the pool for power-stat levels 1 to 10; every line with a pool uses these.
inline constexpr std::array<int, 10> StandardPoolSizes{10, 11, 12, 13, 14, 15, 20, 30, 50, 100};
// The pool's size at a level; any level without a size (0 included) gives no boxes.
int poolSize(int level, std::span<const int> sizes = StandardPoolSizes);

// Up to 100 boxes, 25 to a 12-pixel line, no gaps: a canvas of 300 by 48.
inline constexpr int PoolCells = 100;
inline constexpr RowLayout PoolGrid{PoolCells, 12, 0, 0, 25, 12};

// The box under a click on the pool, -1 beside or outside the grid.
int poolBoxAt(int x, int y);
// `markedsquare` or `square` for each box of a pool of `boxes`.
QList<Placement> poolPlacements(int boxes, std::span<const bool> spent);
// Flips the spent flag of the box under the click. A click where no box is drawn changes
// nothing and gives false; the flags of hidden boxes stay as they are.
bool togglePoolBox(std::span<bool> spent, int boxes, int x, int y);

// ---------------------------------------------------------------------------------------
// The supernatural-advantage table

// One piece of the hover line: the text before, the row's attribute as it stands, the text
// after.
struct AdvantageField {
    const char* before;
    const char* attribute;
    const char* after;
    bool onlyWhenSet = false;  // left out, with its texts, when the attribute is empty
};

inline constexpr AdvantageField BloodPotencyFields[] = {
    {"Attribute/Skill maximums = ", "maximums", ". "},
    {"Vitae/turn = ", "maxperturn", ". "},
    {"Can feed on ", "food", "."},
};

inline constexpr AdvantageField PrimalUrgeFields[] = {
    {"Attribute/Skill maximums = ", "maximums", ". "},
    {"Essence/turn = ", "maxperturn", ". "},
    {"Social Penalty = ", "socialpenalty", ". "},
    {"Essence Bleed = ", "essencebleed", ".", true},
};

inline constexpr AdvantageField WyrdFields[] = {
    {"Attribute/Skill/Contract maximums = ", "maximums", ". "},
    {"Glamour/turn = ", "maxperturn", ". "},
    {"Max Pledges ", "maxpledges", "."},
    {"Max Fruits ", "maxfruits", "."},
    {"Age Bonus ", "agebonus", " years."},
    {"Bedlam ", "incitebedlam", ".", true},
    {"Frailties ", "frailties", ".", true},
};

inline constexpr AdvantageField GnosisFields[] = {
    {"Attribute/Skill maximums = ", "maximums", ". "},
    {"Gnosis/turn = ", "maxperturn", ". "},
    {"Aura = ", "aura", ". ", true},
    {"Paradox = ", "paradox", ". "},
    {"Extended Casting/Roll = ", "time", ". "},
    {"Max dots in Arcana (first to last) = ", "arcana", ". "},
};

// The hover line for the first `element` row of the table whose `level` is the power stat
// in decimal; none when the table has no such row. May throw xml::XmlException.
std::optional<QString> advantageText(const xml::XmlDocument& table, const QString& element, int level,
                                     std::span<const AdvantageField> fields);

}  // namespace traits
