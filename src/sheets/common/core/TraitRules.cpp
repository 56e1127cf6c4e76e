/*
 * Holds the pixel and rating arithmetic for dot rows, box tracks and the ladder, plus small rules
 * for derived traits, lists and pictures. Drawing goes from a position to pixels through origin,
 * and a click goes back from pixels to a position through indexAt, so the two must agree on pitch,
 * gaps and line wrapping. The track functions share shownBoxes, which keeps drawing and toggling
 * on the same boxes and inside the caller's array. No state is kept here; changes go into the
 * spans passed in or come back as results.
 */
#include "sheets/common/core/TraitRules.h"

#include "platform/core/Xml.h"

#include <algorithm>
#include <cmath>

namespace traits {

namespace {

// floor(a / b) for a positive b, also for a negative a.
int floorDiv(int a, int b)
{
    // Plain division rounds toward zero, so a click at -1 with pitch 12 would land on position 0;
    // here -(12 / 12) gives -1, and -13 gives -2.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

int clampToInt(qint64 v)
{
    // Without the clamp, a sum outside the int range would change its value when narrowed.
    return static_cast<int>(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

QPoint RowLayout::origin(int p) const
{
    const int line = perLine > 0 ? p / perLine : 0;
    const int col = perLine > 0 ? p % perLine : p;
    const int gaps = groupSize > 0 ? col / groupSize : 0;
    // Gaps are counted within the line, so every wrapped line starts at x = 0. On the ten-dot row
    // position 7 has one gap before it: 12 * 7 + 5 = 89.
    return {pitch * col + groupGap * gaps, linePitch * line};
}

QSize RowLayout::extent() const
{
    if (positions <= 0)
        return {0, 0};
    const int cols = perLine > 0 ? std::min(positions, perLine) : positions;
    const int lines = perLine > 0 ? (positions + perLine - 1) / perLine : 1;
    // Measuring from the last position leaves out any gap after it: ten dots need 113 + 12 = 125
    // pixels.
    return {origin(cols - 1).x() + pitch, linePitch * (lines - 1) + pitch};
}

int RowLayout::indexAt(int x, int y) const
{
    int col = x;
    if (groupSize > 0 && x > 0) {
        const int groupWidth = groupSize * pitch;
        // Never more gaps than a line of the row has: right of the last group the row ends.
        const int cols = perLine > 0 ? std::min(positions, perLine) : positions;
        const int rowGaps = cols > 0 ? (cols - 1) / groupSize : 0;
        int gaps = (x - 1) / groupWidth;
        // The first threshold alone decides whether thresholds replace the group widths; later
        // zero entries are skipped in the count.
        if (gapThresholds[0] > 0)
            gaps = static_cast<int>(std::count_if(gapThresholds.begin(), gapThresholds.end(),
                                                  [x](int t) { return t > 0 && x > t; }));
        col = x - groupGap * std::min(gaps, rowGaps);
    }
    col = floorDiv(col, pitch);
    if (perLine <= 0)
        return col;
    // Beside a pool's lines no box lies, whatever line the click is level with.
    if (col < 0 || col >= perLine)
        return -1;
    // A y above the first line gives a negative index: y = -1 with ten per line and column 3 gives
    // -7.
    return floorDiv(y, linePitch) * perLine + col;
}

DotClick clickDot(const DotRowSpec& spec, int current, int x, int cap)
{
    const int positions = spec.layout.positions;
    // Clicks beside the row count as its first or last dot.
    int n = std::clamp(spec.layout.ratingAt(x), 1, std::max(positions, 1));
    // Clearing is decided before the cap is looked at, so a first-dot click can still clear a
    // rating under any cap.
    if (n == 1) {
        if (spec.firstDot == FirstDot::ClearsRated && current >= 1)
            return {0, false};
        if (spec.firstDot == FirstDot::ClearsOne && current == 1)
            return {0, false};
    }
    // With a cap of 6 on the ten-dot row, x = 100 loses one gap, hits index 95 / 12 = 7, asks for
    // 8 and comes back as 6 with capped set.
    if (n > cap)
        return {std::max(cap, 0), true};
    return {n, false};
}

QString capMessage(int cap, CappedRows rows)
{
    const QString what = rows == CappedRows::Skills ? QStringLiteral("Skills") : QStringLiteral("Attributes");
    return QStringLiteral("Your maximum score for ") + what + QStringLiteral(" is ") + QString::number(cap) +
           QStringLiteral(" dots.");
}

QList<Placement> dotRowPlacements(const RowLayout& layout, int rating)
{
    QList<Placement> out;
    out.reserve(layout.positions);
    for (int p = 0; p < layout.positions; ++p)
        out.append({p < rating ? QStringLiteral("dot") : QStringLiteral("circle"), layout.origin(p)});
    return out;
}

int shownBoxes(int rating, int rowPositions, std::size_t cells)
{
    const qint64 room = std::min<qint64>(rowPositions, static_cast<qint64>(cells));
    // The upper bound is raised to at least 0 because std::clamp needs ordered bounds. A rating of
    // 18 on 15 positions with 21 cells shows 15.
    return static_cast<int>(std::clamp<qint64>(rating, 0, std::max<qint64>(room, 0)));
}

QList<Placement> healthPlacements(const RowLayout& layout, int health, std::span<const int> damage)
{
    // Indexed by the Damage values, so the order must follow that enum.
    static const QString pictures[] = {QStringLiteral("square"), QStringLiteral("bash"), QStringLiteral("lethal"),
                                       QStringLiteral("agg")};
    QList<Placement> out;
    const int shown = shownBoxes(health, layout.positions, damage.size());
    for (int i = 0; i < shown; ++i) {
        const int kind = damage[static_cast<std::size_t>(i)];
        // The range test guards the picture lookup. A skipped cell leaves a hole, since later
        // boxes keep their own origin.
        if (kind >= NoDamage && kind <= Aggravated)
            out.append({pictures[kind], layout.origin(i)});
    }
    return out;
}

bool cycleDamageBox(std::span<int> damage, const RowLayout& layout, int health, int box)
{
    // Must come before the cell is read: it keeps the index inside both the shown boxes and the
    // span.
    if (box < 0 || box >= shownBoxes(health, layout.positions, damage.size()))
        return false;
    int& cell = damage[static_cast<std::size_t>(box)];
    if (cell < NoDamage || cell > Aggravated)
        return false;
    cell = (cell + 1) % 4;
    return true;
}

QList<Placement> spentPlacements(const RowLayout& layout, int rating, std::span<const bool> spent)
{
    QList<Placement> out;
    const int shown = shownBoxes(rating, layout.positions, spent.size());
    for (int i = 0; i < shown; ++i)
        out.append({spent[static_cast<std::size_t>(i)] ? QStringLiteral("markedsquare") : QStringLiteral("square"), layout.origin(i)});
    return out;
}

bool toggleSpentBox(std::span<bool> spent, const RowLayout& layout, int rating, int box)
{
    if (box < 0 || box >= shownBoxes(rating, layout.positions, spent.size()))
        return false;
    spent[static_cast<std::size_t>(box)] = !spent[static_cast<std::size_t>(box)];
    return true;
}

QStringList damageMenuItems(bool withHealTwoBash)
{
    // These texts are also the keys of damageStepFor, so a renamed item must be changed in both
    // places or it yields no step.
    QStringList items{"Add Bash", "Add Lethal", "Add Agg", "-", "Add 3 Bash", "Add 3 Lethal", "-",
                      "Heal Bash", "Heal Lethal", "Heal Agg", "Heal All"};
    if (withHealTwoBash)
        items << "-" << "Heal 2 Bash";
    return items;
}

std::optional<DamageStep> damageStepFor(const QString& itemText)
{
    struct Row {
        const char* text;
        DamageStep step;
    };
    static const Row rows[] = {
        {"Add Bash", {false, "bash", 1}},      {"Add Lethal", {false, "lethal", 1}},
        {"Add Agg", {false, "agg", 1}},        {"Add 3 Bash", {false, "bash", 3}},
        {"Add 3 Lethal", {false, "lethal", 3}}, {"Heal Bash", {true, "bash", 1}},
        {"Heal Lethal", {true, "lethal", 1}},  {"Heal Agg", {true, "agg", 1}},
        {"Heal All", {true, "all", 1}},        {"Heal 2 Bash", {true, "bash", 2}},
    };
    for (const Row& r : rows) {
        // The match is exact, case included; the separator "-" has no row and gives none.
        if (itemText == QLatin1String(r.text))
            return r.step;
    }
    return std::nullopt;
}

int LadderSpec::levelAt(int y) const
{
    // Level 10 of the default ladder fills y 0 to 21, and y = 50 gives 10 - 2 = 8. Levels must be
    // at least 1 for the clamp's bounds to be ordered.
    return std::clamp(levels - floorDiv(y, pitch), 1, levels);
}

QList<Placement> ladderPlacements(const LadderSpec& ladder, int rating)
{
    QList<Placement> out;
    for (int i = ladder.levels - 1; i >= 0; --i)
        out.append({i < rating ? QStringLiteral("dot") : QStringLiteral("circle"), QPoint(0, ladder.yOf(i))});
    return out;
}

// Widening one operand first makes the addition 64-bit, so it cannot overflow before clampToInt
// limits it.
int willpowerOf(int resolve, int composure) { return clampToInt(qint64(resolve) + composure); }
int healthOf(int stamina, int size) { return clampToInt(qint64(stamina) + size); }
int defenseOf(int dexterity, int wits) { return std::min(dexterity, wits); }
int initiativeModOf(int dexterity, int composure) { return clampToInt(qint64(dexterity) + composure); }
int speedOf(int strength, int dexterity) { return clampToInt(qint64(strength) + dexterity + 5); }

int sizeFromText(QStringView text)
{
    // Far beyond any size in the game, yet small enough that no sum of traits overflows.
    constexpr int limit = 1000000;
    return std::clamp(xml::valInt(text), -limit, limit);
}

QStringList specialtyItems(const QString& specialties)
{
    // Splitting an empty string with KeepEmptyParts would give one empty item instead of none.
    if (specialties.isEmpty())
        return {};
    return specialties.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

QString withSpecialty(const QString& fieldText, const QString& item)
{
    return fieldText.isEmpty() ? item : fieldText + QStringLiteral(", ") + item;
}

std::optional<QString> specialtyHover(const QString& skillCaption, const QString& fieldText)
{
    if (fieldText.isEmpty())
        return std::nullopt;
    return skillCaption + QLatin1Char('(') + fieldText + QLatin1Char(')');
}

Cell nextCellOnTab(Cell current, int rows, int columns)
{
    // In a list of 3 rows and 4 columns, row 0 column 3 leads to row 1 column 0, and row 2 column
    // 3 wraps to the first cell.
    if (current.column < columns - 1)
        return {current.row, current.column + 1};
    if (current.row < rows - 1)
        return {current.row + 1, 0};
    return {0, 0};
}

int selectionAfterRemoval(int removedIndex, int rowsLeft)
{
    if (rowsLeft <= 0)
        return -1;
    // rowsLeft is the count after the removal. Removing row 2 of five selects 2 again, now the
    // following row; removing row 4 selects 3.
    return removedIndex >= 0 && removedIndex < rowsLeft ? removedIndex : rowsLeft - 1;
}

QSize fitInto(QSize picture, QSize well)
{
    // The products below are taken in 64 bits, as width times height could overflow an int.
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 W = well.width(), H = well.height();
    if (pw <= 0 || ph <= 0 || W <= 0 || H <= 0)
        return {};
    qint64 dw = W;
    qint64 dh = W * ph / pw;
    // A 300 by 400 picture in a 100 by 100 well first gets height 133, too tall, so it becomes 75
    // by 100.
    if (dh > H) {
        dh = H;
        dw = H * pw / ph;
    }
    // A sliver of a picture still shows as one pixel rather than vanishing.
    return {static_cast<int>(std::max<qint64>(dw, 1)), static_cast<int>(std::max<qint64>(dh, 1))};
}

QString dotText(const QString& level)
{
    static const QString digits = QStringLiteral("12345");
    // The explicit digit list matters because digitValue also accepts digits of other scripts, and
    // values above 5 would make the count of empty circles negative.
    if (level.size() != 1 || !digits.contains(level.at(0)))
        return {};
    const int filled = level.at(0).digitValue();
    return QString(filled, QChar(0x25CF)) + QString(5 - filled, QChar(0x25CB));
}

}  // namespace traits
