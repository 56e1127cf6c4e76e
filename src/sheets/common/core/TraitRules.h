#pragma once

// The arithmetic behind every rated trait of every sheet: where the dots and boxes of a row
// stand, which dot or box a click hits, what a click does to a rating, the ladder, the
// derived traits, the box toggles of the tracks, specialties, list-cell walking and the
// portrait fit. Nothing here knows a window; the sheets configure it per row.

#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

namespace traits {

// ---------------------------------------------------------------------------------------
// Rows of 12-pixel dots or boxes

// Where the positions of a row stand. Rows wider than five positions leave a gap after
// every group; pools wrap onto further lines.
struct RowLayout {
    int positions = 5;  // positions drawn (and clickable)
    int pitch = 12;     // pixels from one position to the next
    int groupSize = 5;  // a gap follows every groupSize positions (0: no gaps)
    int groupGap = 5;   // pixels of each gap
    int perLine = 0;    // positions per line (0: a single line)
    int linePitch = 12; // pixels from one line to the next
    // Where a row's gaps are measured from, when not from whole group widths: a click beyond
    // each nonzero x takes one more gap off (a row whose drawing and hit test were designed
    // apart). All zero: one gap per whole group width, as below.
    std::array<int, 4> gapThresholds{};

    // Top-left corner of position p (counted from 0).
    QPoint origin(int p) const;
    // Size of a canvas that just holds every position.
    QSize extent() const;
    // The position a click hits, counted from 0. The gaps left of the click are taken off
    // first, one gap for every whole group width (groupSize * pitch) strictly left of x but
    // never more than the row has (a 15-position row has two, so x = 181 still hits the
    // fifteenth), so a click in a gap counts for the dot before it (the first gap's first
    // pixel, x = 60, for the dot after it). The result may lie outside 0..positions-1 for
    // clicks outside the drawn positions; a click left or right of a wrapped pool's lines
    // gives -1. Gap thresholds, when given, replace the group widths (still never more gaps
    // than the row has).
    int indexAt(int x, int y = 0) const;
    // The rating a click asks for: the hit position counted from 1.
    int ratingAt(int x, int y = 0) const { return indexAt(x, y) + 1; }
};

// The rows every sheet has.
inline constexpr RowLayout FiveDots{5};
inline constexpr RowLayout TenDots{10};
inline constexpr RowLayout FifteenDots{15};
inline constexpr RowLayout TwentyDots{20};
// Six dots without a gap (the Mage arcanum rows).
inline constexpr RowLayout SixDots{6, 12, 0};

// What a click on the first dot does.
enum class FirstDot {
    SetsOne,      // attributes, health: the first dot always rates 1, never 0
    ClearsRated,  // skills, merits, powers: clears any rating of 1 or more to 0
    ClearsOne,    // willpower, the power stat, power rows: clears only a rating of exactly 1
};

struct DotRowSpec {
    RowLayout layout;
    FirstDot firstDot = FirstDot::SetsOne;
};

inline constexpr DotRowSpec AttributeRow{FiveDots, FirstDot::SetsOne};
inline constexpr DotRowSpec SkillRow{FiveDots, FirstDot::ClearsRated};
inline constexpr DotRowSpec MeritRow{FiveDots, FirstDot::ClearsRated};
inline constexpr DotRowSpec WillpowerRow{TenDots, FirstDot::ClearsOne};
inline constexpr DotRowSpec HealthRow{FifteenDots, FirstDot::SetsOne};
// Lines with a power stat rate attributes and skills on ten dots under its cap, rate the
// stat itself on ten dots and their powers (disciplines and the like) on five.
inline constexpr DotRowSpec TenDotAttributeRow{TenDots, FirstDot::SetsOne};
inline constexpr DotRowSpec TenDotSkillRow{TenDots, FirstDot::ClearsRated};
inline constexpr DotRowSpec PowerStatRow{TenDots, FirstDot::ClearsOne};
inline constexpr DotRowSpec PowerRow{FiveDots, FirstDot::ClearsOne};
inline constexpr DotRowSpec TwentyWillpowerRow{TwentyDots, FirstDot::ClearsOne};
inline constexpr DotRowSpec ArcanumRow{SixDots, FirstDot::ClearsOne};

struct DotClick {
    int rating = 0;
    bool capped = false;  // the click asked for more than the cap allowed
};

inline constexpr int NoCap = std::numeric_limits<int>::max();

// The rating after a click at x on a row rated `current`. A click past the cap rates the
// cap and says so; the result always lies between 0 and the row's positions.
DotClick clickDot(const DotRowSpec& spec, int current, int x, int cap = NoCap);
// Which rows a cap message speaks of.
enum class CappedRows { Attributes, Skills };
// The hover line after a click past the cap:
// "Your maximum score for Attributes is 6 dots." ("Skills" on skill rows).
QString capMessage(int cap, CappedRows rows = CappedRows::Attributes);
// A supernatural line's cap on attribute and skill rows: its power stat, but never below 5.
inline int powerStatCap(int powerStat) { return std::max(5, powerStat); }

// What a drawing method puts where: the name of a picture and its top-left corner.
struct Placement {
    QString picture;
    QPoint at;
    bool operator==(const Placement&) const = default;
};

// A dot row: `dot` for every position below the rating, `circle` for the rest. The rating
// is shown as it is: 0 or less shows only circles, more than the positions only dots.
QList<Placement> dotRowPlacements(const RowLayout& layout, int rating);

// ---------------------------------------------------------------------------------------
// Tracks of boxes

// How many boxes a track shows: its rating, but never more than the row holds or the
// array behind it has cells, and none for a rating of 0 or less.
int shownBoxes(int rating, int rowPositions, std::size_t cells);

enum Damage { NoDamage = 0, Bashing = 1, Lethal = 2, Aggravated = 3 };
inline constexpr int HealthCells = 21;

// Health boxes: `square`, `bash`, `lethal` or `agg` for each shown cell; a cell holding
// anything else shows no picture.
QList<Placement> healthPlacements(const RowLayout& layout, int health, std::span<const int> damage);

// Steps one shown box to the next kind of damage in place (none, bashing, lethal,
// aggravated, none); the track is not re-sorted. False when the click hit no shown box or a
// cell holding a value that is not a kind of damage.
bool cycleDamageBox(std::span<int> damage, const RowLayout& layout, int health, int box);

// Spent boxes (willpower and the line's pools): `markedsquare` for a spent one, `square`
// for a free one.
QList<Placement> spentPlacements(const RowLayout& layout, int rating, std::span<const bool> spent);

// Flips one shown box between free and spent. False when the click hit no shown box.
bool toggleSpentBox(std::span<bool> spent, const RowLayout& layout, int rating, int box);

// The damage menu of every health track, "-" standing for a separator. Some lines end it
// with a separator and "Heal 2 Bash".
QStringList damageMenuItems(bool withHealTwoBash = false);

struct DamageStep {
    bool heal = false;
    QString kind;    // "bash", "lethal", "agg" or (healing only) "all"
    int passes = 1;  // how often the step is applied
};
// The step a damage-menu item stands for, or none for any other text.
std::optional<DamageStep> damageStepFor(const QString& itemText);

// ---------------------------------------------------------------------------------------
// The morality ladder: a vertical column of levels, the highest at the top.

struct LadderSpec {
    int levels = 10;
    int pitch = 22;
    int top = 4;  // y of the highest level's dot

    // y of the dot of position i (level i + 1).
    int yOf(int i) const { return top + pitch * (levels - 1 - i); }
    // The level of the band a click hits: levels at the top band, 1 at the lowest and for
    // anything below it; never 0 and never above levels.
    int levelAt(int y) const;
};

inline constexpr LadderSpec MoralityLadder{};

// Drawn from the top level down: `dot` for the levels up to the rating, `circle` above.
QList<Placement> ladderPlacements(const LadderSpec& ladder, int rating);

// ---------------------------------------------------------------------------------------
// Derived traits of every full sheet

int willpowerOf(int resolve, int composure);
int healthOf(int stamina, int size);
int defenseOf(int dexterity, int wits);
int initiativeModOf(int dexterity, int composure);
int speedOf(int strength, int dexterity);  // Strength + Dexterity + 5; Size does not enter
// Size as typed: its leading whole number (fraction dropped), else 0, kept within a range
// that no sum of traits can overflow.
int sizeFromText(QStringView text);

// ---------------------------------------------------------------------------------------
// Skill specialties

// The items of a skill's specialty list exactly as stored: split at every ",", blanks and
// empty items kept; no items for an empty list.
QStringList specialtyItems(const QString& specialties);
// The field's text after choosing item from the specialty menu.
QString withSpecialty(const QString& fieldText, const QString& item);
// The hover line for a specialty field, or none when the field is empty.
std::optional<QString> specialtyHover(const QString& skillCaption, const QString& fieldText);

// ---------------------------------------------------------------------------------------
// Weapon and armor lists

struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
};
// The cell Tab moves the editing to: the next column, else the first cell of the next row,
// else the first cell of the list.
Cell nextCellOnTab(Cell current, int rows, int columns);
// The row to select after removing the row at removedIndex: the row that followed it, else
// the last row; -1 when no row is left.
int selectionAfterRemoval(int removedIndex, int rowsLeft);

// ---------------------------------------------------------------------------------------
// Portrait

// The size a picture is drawn at in a well: as wide as the well, unless that makes it
// taller than the well, then as high as the well; the fraction of the other side dropped.
// An empty size for an empty picture or well.
QSize fitInto(QSize picture, QSize well);

// ---------------------------------------------------------------------------------------
// Levels as dots

// A level shown as dots: the texts "1" to "5" give that many filled circles and empty
// ones up to five ("●●●○○"); any other text, blanks around a digit included, gives none.
QString dotText(const QString& level);

}  // namespace traits
