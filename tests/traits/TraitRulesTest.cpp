// The pure arithmetic every sheet's dot rows, tracks, ladder and lists rest on.

#include "sheets/common/core/TraitRules.h"

#include <gtest/gtest.h>

#include <array>

using namespace traits;

// x against position for every row kind of the mortal sheet, from the dot click rule and
// the row handlers: every x of a range
// hits the same position (counted from 1; the box index is one less).
TEST(TraitRules, ClicksHitTheirPositions)
{
    struct Case {
        const char* row;
        RowLayout layout;
        int firstX, lastX;
        int position;
    };
    // Boxes are 12 pixels wide with a 5-pixel gap after each fifth. A click loses 5 pixels for
    // each gap passed, then is divided by 12, and a gap counts as passed only above 60, 120 and so
    // on. So x = 60 gives 60 / 12 = 5, the sixth position, while x = 61 gives 56 / 12 = 4, the
    // fifth. At 129 two gaps come off and 119 / 12 = 9 is the tenth; at 130 it is 120 / 12 = 10,
    // the eleventh.
    const Case cases[] = {
        {"health", HealthRow.layout, 0, 11, 1},      {"health", HealthRow.layout, 48, 59, 5},
        {"health", HealthRow.layout, 60, 60, 6},     {"health", HealthRow.layout, 61, 64, 5},
        {"health", HealthRow.layout, 65, 76, 6},     {"health", HealthRow.layout, 113, 129, 10},
        {"health", HealthRow.layout, 130, 130, 11},  {"health", HealthRow.layout, 166, 177, 14},
        // The row has two gaps: a click right of 180 takes off no third one.
        {"health", HealthRow.layout, 178, 189, 15},
        {"willpower", WillpowerRow.layout, 0, 11, 1}, {"willpower", WillpowerRow.layout, 48, 59, 5},
        {"willpower", WillpowerRow.layout, 60, 60, 6}, {"willpower", WillpowerRow.layout, 61, 64, 5},
        {"willpower", WillpowerRow.layout, 65, 76, 6}, {"willpower", WillpowerRow.layout, 77, 88, 7},
        {"willpower", WillpowerRow.layout, 113, 124, 10},
        {"attribute", AttributeRow.layout, 0, 11, 1}, {"attribute", AttributeRow.layout, 12, 23, 2},
        {"attribute", AttributeRow.layout, 24, 35, 3}, {"attribute", AttributeRow.layout, 48, 59, 5},
        {"skill", SkillRow.layout, 0, 11, 1},         {"skill", SkillRow.layout, 36, 47, 4},
        {"skill", SkillRow.layout, 48, 59, 5},
        {"merit", MeritRow.layout, 0, 11, 1},         {"merit", MeritRow.layout, 12, 23, 2},
        {"merit", MeritRow.layout, 48, 59, 5},
        // The Vampire sheet's twenty-dot willpower row has three gaps and takes
        // the third off above 180, while that gap begins at 190: x = 181 and 182 count as the
        // fourteenth.
        {"twenty dots", RowLayout{20}, 180, 180, 15}, {"twenty dots", RowLayout{20}, 181, 182, 14},
        {"twenty dots", RowLayout{20}, 195, 195, 16}, {"twenty dots", RowLayout{20}, 243, 254, 20},
    };
    for (const Case& c : cases)
        for (int x = c.firstX; x <= c.lastX; ++x) {
            // Both calls must agree at each pixel, because click ratings count from 1 while the
            // arrays behind the tracks are indexed from 0.
            EXPECT_EQ(c.layout.ratingAt(x), c.position) << c.row << " row at x " << x;
            EXPECT_EQ(c.layout.indexAt(x), c.position - 1) << c.row << " box index at x " << x;
        }
}

// Drawing uses the true left edges, 12 * i + 5 * (i / 5) with whole division: box 5 starts at 65
// and box 10 at 130. Hit testing has its own gap thresholds, so a change to one does not carry
// over to the other.
TEST(TraitRules, RowsPlaceTheirPicturesOnTheTwelvePixelPitchWithGaps)
{
    // Collects the x positions of one picture in drawing order, and checks on the way that the row
    // stays on a single line.
    auto xs = [](const QList<Placement>& row, const QString& picture) {
        QList<int> out;
        for (const Placement& p : row) {
            EXPECT_EQ(p.at.y(), 0);
            if (p.picture == picture)
                out << p.at.x();
        }
        return out;
    };
    const auto willpower = dotRowPlacements(TenDots, 7);
    EXPECT_EQ(xs(willpower, "dot"), (QList<int>{0, 12, 24, 36, 48, 65, 77}));
    EXPECT_EQ(xs(willpower, "circle"), (QList<int>{89, 101, 113}));
    const auto health = dotRowPlacements(FifteenDots, 12);
    EXPECT_EQ(xs(health, "dot"), (QList<int>{0, 12, 24, 36, 48, 65, 77, 89, 101, 113, 130, 142}));
    EXPECT_EQ(xs(health, "circle"), (QList<int>{154, 166, 178}));
    // Ratings are shown as they are, never clamped or written back.
    EXPECT_EQ(xs(dotRowPlacements(FiveDots, -3), "circle").size(), 5);
    // A rating above the row fills the boxes there are and adds none beyond the canvas.
    EXPECT_EQ(xs(dotRowPlacements(FiveDots, 7), "dot").size(), 5);
    EXPECT_EQ(xs(dotRowPlacements(FifteenDots, 20), "dot").size(), 15);

    // The width ends with the last box and has no gap after it: ten dots take 10 * 12 + 5 = 125,
    // fifteen take 15 * 12 + 2 * 5 = 190.
    EXPECT_EQ(FiveDots.extent(), QSize(60, 12));
    EXPECT_EQ(TenDots.extent(), QSize(125, 12));
    EXPECT_EQ(FifteenDots.extent(), QSize(190, 12));
}

TEST(TraitRules, PoolsWrapOntoFurtherLines)
{
    const RowLayout pool{30, 12, 0, 0, 25, 12};
    EXPECT_EQ(pool.origin(24), QPoint(288, 0));
    EXPECT_EQ(pool.origin(25), QPoint(0, 12));
    EXPECT_EQ(pool.extent(), QSize(300, 24));
    // The line comes from y and the column from x: 14 / 12 = 1 and 5 / 12 = 0, so the index is 1 *
    // 25 + 0 = 25.
    EXPECT_EQ(pool.indexAt(5, 14), 25);
    EXPECT_EQ(pool.indexAt(299, 3), 24);
    EXPECT_EQ(pool.indexAt(300, 3), -1) << "right of the lines lies no box";
    EXPECT_EQ(pool.indexAt(-1, 14), -1);
}

TEST(TraitRules, DotTextOnlyForTheLevelsOneToFive)
{
    // The text is matched exactly, not parsed as a number, so a blank or a leading zero is enough
    // to give no dots.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "\u25CF\u25CB\u25CB\u25CB\u25CB"}, {"3", "\u25CF\u25CF\u25CF\u25CB\u25CB"},
        {"5", "\u25CF\u25CF\u25CF\u25CF\u25CF"}, {"0", ""}, {"6", ""}, {"", ""}, {" 2", ""}, {"2 ", ""},
        {"02", ""}, {"x", ""},
    };
    for (auto [level, dots] : cases)
        EXPECT_EQ(dotText(QString::fromUtf8(level)), QString::fromUtf8(dots)) << '"' << level << '"';
}

// A row may measure its gaps from points of its own; the drawing stays on the group grid and
// a click past the last gap still takes off no more gaps than the row has.
TEST(TraitRules, ARowMayGiveItsOwnGapThresholds)
{
    RowLayout row{25};
    row.gapThresholds = {60, 125, 190, 255};
    struct Case {
        int x, index, gridIndex;
    };
    // The thresholds are exclusive: at x = 125 the row has passed one gap, 120 / 12 = 10, whereas
    // the grid has passed two, 115 / 12 = 9. One pixel past a threshold the gap comes off, as at
    // 256, where 236 / 12 = 19.
    const Case cases[] = {{60, 5, 5}, {61, 4, 4}, {121, 9, 9}, {125, 10, 9}, {190, 15, 14},
                          {241, 18, 18}, {255, 20, 19}, {256, 19, 19}, {319, 24, 24}};
    for (const Case& c : cases) {
        EXPECT_EQ(row.indexAt(c.x), c.index) << "x " << c.x;
        EXPECT_EQ(RowLayout{25}.indexAt(c.x), c.gridIndex) << "x " << c.x;
    }
    EXPECT_EQ(row.origin(24), RowLayout{25}.origin(24));
    RowLayout ten{10};
    ten.gapThresholds = {60, 100, 140, 180};
    EXPECT_EQ(ten.indexAt(124), 9);  // one gap only: the row has no second
}

// Clicking normally sets the rating to the dot hit. The first dot is the exception, as it is the
// one way to reach zero, and the rows differ in when it clears.
TEST(TraitRules, FirstDotRulesAndCap)
{
    struct Case {
        const char* row;
        DotRowSpec spec;
        int current;
        int x;
        int cap;
        int rating;
        bool capped;
    };
    // An attribute's first dot leaves 1 whatever was there. A skill's first dot clears a rating of
    // 1 or 7 and sets 1 from zero or below. Willpower clears only from 1, so from 4 it drops to 1.
    // For the cap, x = 89 gives 84 / 12 = 7, the eighth dot, which is cut to 6 and reported; x =
    // 65 lands on the sixth and is not reported. A click right of a row counts as its last dot.
    const Case cases[] = {
        {"attribute first dot at 1", AttributeRow, 1, 0, NoCap, 1, false},
        {"attribute first dot at 4", AttributeRow, 4, 5, NoCap, 1, false},
        {"attribute last dot", AttributeRow, 1, 59, NoCap, 5, false},
        {"skill first dot at 0", SkillRow, 0, 0, NoCap, 1, false},
        {"skill first dot below 0", SkillRow, -2, 0, NoCap, 1, false},
        {"skill first dot at 1", SkillRow, 1, 11, NoCap, 0, false},
        {"skill first dot at 7 from a file", SkillRow, 7, 0, NoCap, 0, false},
        {"skill third dot at 3", SkillRow, 3, 30, NoCap, 3, false},
        {"willpower first dot at 1", WillpowerRow, 1, 0, NoCap, 0, false},
        {"willpower first dot at 0", WillpowerRow, 0, 0, NoCap, 1, false},
        {"willpower first dot at 4", WillpowerRow, 4, 0, NoCap, 1, false},
        {"health first dot", HealthRow, 6, 0, NoCap, 1, false},
        {"health x 189", HealthRow, 6, 189, NoCap, 15, false},
        {"past the cap", DotRowSpec{TenDots, FirstDot::SetsOne}, 3, 89, 6, 6, true},
        {"at the cap", DotRowSpec{TenDots, FirstDot::SetsOne}, 3, 65, 6, 6, false},
        {"clearing ignores the cap", DotRowSpec{TenDots, FirstDot::ClearsOne}, 1, 0, 5, 0, false},
        {"click right of the row", SkillRow, 0, 75, NoCap, 5, false},
    };
    EXPECT_EQ(capMessage(6), "Your maximum score for Attributes is 6 dots.");
    EXPECT_EQ(capMessage(10, CappedRows::Skills), "Your maximum score for Skills is 10 dots.");
    // The cap follows the stat above five but does not fall below five, so a stat of 0 still
    // allows five dots.
    for (const auto& [stat, cap] : {std::pair{0, 5}, {5, 5}, {7, 7}, {10, 10}})
        EXPECT_EQ(powerStatCap(stat), cap) << stat;
    for (const Case& c : cases) {
        const DotClick got = clickDot(c.spec, c.current, c.x, c.cap);
        EXPECT_EQ(got.rating, c.rating) << c.row;
        EXPECT_EQ(got.capped, c.capped) << c.row;
    }
}

// Bands are 22 pixels high and count down from level 10, so the level is 10 - y / 22: y = 197
// gives 10 - 8 = 2 and y = 198 gives 1. Clicks above or below the ladder take the nearest end.
TEST(TraitRules, LadderBandsAndDrawingOrder)
{
    const std::pair<int, int> bands[] = {{0, 10}, {21, 10}, {22, 9}, {43, 9}, {197, 2}, {198, 1}, {214, 1},
                                         {400, 1}, {-5, 10}};
    for (auto [y, level] : bands)
        EXPECT_EQ(MoralityLadder.levelAt(y), level) << "y " << y;

    // Pictures sit 4 pixels below the top of their band, in order from level 10 down, so level 7
    // at list index 3 is drawn at 3 * 22 + 4 = 70.
    const auto ladder = ladderPlacements(MoralityLadder, 7);
    ASSERT_EQ(ladder.size(), 10);
    EXPECT_EQ(ladder.first(), (Placement{"circle", {0, 4}}));     // level 10 on top
    EXPECT_EQ(ladder[2], (Placement{"circle", {0, 48}}));         // level 8
    EXPECT_EQ(ladder[3], (Placement{"dot", {0, 70}}));            // level 7
    EXPECT_EQ(ladder.last(), (Placement{"dot", {0, 202}}));       // level 1 at the bottom
    // At rating 0 even the lowest level must not be drawn as a dot.
    EXPECT_EQ(ladderPlacements(MoralityLadder, 0).count(Placement{"dot", {0, 202}}), 0);
}

// The return value tells whether a cell changed. A box must lie within the rating, the row and the
// array at once, and the array is left alone otherwise.
TEST(TraitRules, HealthBoxesCycleInPlaceAndNeverPastTheArray)
{
    std::array<int, HealthCells> track{};
    // Four clicks on the sixth box of Health 6 run bashing, lethal, aggravated, empty.
    for (int expected : {1, 2, 3, 0}) {
        EXPECT_TRUE(cycleDamageBox(track, FifteenDots, 6, 5));
        EXPECT_EQ(track[5], expected);
    }
    EXPECT_FALSE(cycleDamageBox(track, FifteenDots, 6, 6)) << "the seventh box is not shown";
    EXPECT_FALSE(cycleDamageBox(track, FifteenDots, 0, 0));
    EXPECT_FALSE(cycleDamageBox(track, FifteenDots, 20, 15)) << "only fifteen boxes are on the canvas";
    track[2] = 9;  // read from a file
    // A value outside the cycle is neither advanced nor reset, so an unknown mark from a file
    // survives a click on its box.
    EXPECT_FALSE(cycleDamageBox(track, FifteenDots, 6, 2));
    EXPECT_EQ(track[2], 9);

    std::array<int, 3> shortTrack{};  // an array smaller than the rating
    EXPECT_FALSE(cycleDamageBox(shortTrack, FifteenDots, 12, 3));
    // Drawing is bound by the array too: rating 12 with three cells gives three boxes, without a
    // read past the end.
    EXPECT_EQ(healthPlacements(FifteenDots, 12, shortTrack).size(), 3);

    track[0] = Aggravated;
    track[1] = Lethal;
    // Rating 20 is cut to the fifteen boxes of the row. The skipped cell leaves a hole and does
    // not pull the later boxes left, so the last stays at 14 * 12 + 10 = 178.
    const auto boxes = healthPlacements(FifteenDots, 20, track);
    ASSERT_EQ(boxes.size(), 14) << "fifteen shown, the cell holding 9 draws nothing";
    EXPECT_EQ(boxes[0], (Placement{"agg", {0, 0}}));
    EXPECT_EQ(boxes[1], (Placement{"lethal", {12, 0}}));
    EXPECT_EQ(boxes.last(), (Placement{"square", {178, 0}}));
    EXPECT_TRUE(healthPlacements(FifteenDots, -2, track).isEmpty());
}

TEST(TraitRules, SpentBoxesToggleOnlyWhereShownAndKeepHiddenMarks)
{
    // The array has one cell more than the row has boxes. Index 10 is therefore valid storage, and
    // it is the row's length that must refuse it.
    std::array<bool, 11> spent{};
    EXPECT_TRUE(toggleSpentBox(spent, TenDots, 6, 5));
    EXPECT_TRUE(spent[5]);
    EXPECT_TRUE(toggleSpentBox(spent, TenDots, 6, 5));
    EXPECT_FALSE(spent[5]);
    EXPECT_FALSE(toggleSpentBox(spent, TenDots, 6, 6));
    EXPECT_FALSE(toggleSpentBox(spent, TenDots, 10, 10)) << "cell 10 is never shown";

    // The mark in cell 5 is not drawn at rating 3 but stays stored, so it shows again at x = 65
    // once the rating is 6.
    spent[1] = spent[5] = true;
    EXPECT_EQ(spentPlacements(TenDots, 3, spent),
              (QList<Placement>{{"square", {0, 0}}, {"markedsquare", {12, 0}}, {"square", {24, 0}}}));
    EXPECT_EQ(spentPlacements(TenDots, 6, spent)[5], (Placement{"markedsquare", {65, 0}}));
}

TEST(TraitRules, DamageMenuItemsAndTheirSteps)
{
    EXPECT_EQ(damageMenuItems(), (QStringList{"Add Bash", "Add Lethal", "Add Agg", "-", "Add 3 Bash", "Add 3 Lethal",
                                              "-", "Heal Bash", "Heal Lethal", "Heal Agg", "Heal All"}));
    // The optional part goes at the end, after the eleven common items, so their positions are the
    // same in both menus.
    EXPECT_EQ(damageMenuItems(true).mid(11), (QStringList{"-", "Heal 2 Bash"}));

    struct Case {
        const char* item;
        bool heal;
        const char* kind;
        int passes;
    };
    // The item's own text selects the step, so a renamed menu item must be changed in the lookup
    // as well. A number in the label becomes the passes; without one it is a single pass.
    const Case cases[] = {{"Add Bash", false, "bash", 1},  {"Add Lethal", false, "lethal", 1},
                          {"Add Agg", false, "agg", 1},    {"Add 3 Bash", false, "bash", 3},
                          {"Add 3 Lethal", false, "lethal", 3}, {"Heal Bash", true, "bash", 1},
                          {"Heal Lethal", true, "lethal", 1}, {"Heal Agg", true, "agg", 1},
                          {"Heal All", true, "all", 1},   {"Heal 2 Bash", true, "bash", 2}};
    for (const Case& c : cases) {
        const auto step = damageStepFor(c.item);
        // Stops the test here on an unknown item, since the lines below dereference the step.
        ASSERT_TRUE(step) << c.item;
        EXPECT_EQ(step->heal, c.heal) << c.item;
        EXPECT_EQ(step->kind, c.kind) << c.item;
        EXPECT_EQ(step->passes, c.passes) << c.item;
    }
    EXPECT_FALSE(damageStepFor("-"));
    EXPECT_FALSE(damageStepFor("add bash"));
}

// Health, willpower and initiative are plain sums of their two arguments; for 2 and 3 speed is 2 +
// 3 + 5 = 10.
TEST(TraitRules, DerivedTraits)
{
    EXPECT_EQ(defenseOf(3, 2), 2);
    EXPECT_EQ(initiativeModOf(2, 3), 5);
    EXPECT_EQ(speedOf(2, 3), 10);
    EXPECT_EQ(healthOf(3, 5), 8);
    EXPECT_EQ(willpowerOf(4, 3), 7);

    // Size is free text: leading blanks are skipped and reading stops at the first character that
    // cannot belong to a whole number, so "5.7" gives 5. No number at all gives 0, and a huge one
    // is cut to a million.
    const std::pair<const char*, int> sizes[] = {{"5", 5},   {"12", 12},   {"", 0},    {"abc", 0},
                                                 {"5.7", 5}, {" 6", 6},    {"-2", -2}, {"7 feet", 7},
                                                 {"99999999999999", 1000000}};
    for (auto [text, size] : sizes)
        EXPECT_EQ(sizeFromText(QString::fromUtf8(text)), size) << text;
    // The cut leaves room for the sum, which would otherwise overflow an int.
    EXPECT_EQ(healthOf(5, sizeFromText(u"99999999999999")), 1000005);
}

TEST(TraitRules, SpecialtiesAreOfferedAndAppendedAsStored)
{
    // Items are neither trimmed nor dropped when empty, so a trailing comma yields a last empty
    // item. Only wholly empty text gives no items, where a plain split would give one.
    EXPECT_EQ(specialtyItems("Law,Research"), (QStringList{"Law", "Research"}));
    EXPECT_EQ(specialtyItems("Law, Research"), (QStringList{"Law", " Research"}));
    EXPECT_EQ(specialtyItems("Law,,Research,"), (QStringList{"Law", "", "Research", ""}));
    EXPECT_TRUE(specialtyItems("").isEmpty());

    // The separator is added only when the field already holds text. Duplicates are kept, and a
    // stored leading space follows the separator's own, which makes two.
    EXPECT_EQ(withSpecialty("", "Research"), "Research");
    EXPECT_EQ(withSpecialty("Law", "Research"), "Law, Research");
    EXPECT_EQ(withSpecialty("Law, Research", "Law"), "Law, Research, Law");
    EXPECT_EQ(withSpecialty("Law", " Research"), "Law,  Research");
    EXPECT_EQ(withSpecialty("Law", ""), "Law, ");

    EXPECT_EQ(specialtyHover("Academics", "Law, Research"), "Academics(Law, Research)");
    // With no specialties there is no hover text at all, which lets a caller keep the line it
    // shows.
    EXPECT_FALSE(specialtyHover("Academics", ""));
}

TEST(TraitRules, TabWalksTheCellsAndRemovalPicksTheNextRow)
{
    struct Case {
        Cell from;
        int rows, columns;
        Cell to;
    };
    // Tab moves right, then to the start of the next row, and from the last cell back to the
    // first. With a single row, that means its own first cell.
    const Case walks[] = {
        {{0, 0}, 3, 9, {0, 1}}, {{1, 8}, 3, 9, {2, 0}}, {{2, 8}, 3, 9, {0, 0}}, {{0, 6}, 1, 7, {0, 0}},
    };
    for (const Case& c : walks)
        EXPECT_EQ(nextCellOnTab(c.from, c.rows, c.columns), c.to) << c.from.row << "," << c.from.column;

    // The arguments are the removed index and the number of rows left. The index is kept unless it
    // now lies past the end, in which case it becomes the last row, or -1 for an empty list.
    EXPECT_EQ(selectionAfterRemoval(1, 2), 1);   // the middle of three: the old third row
    EXPECT_EQ(selectionAfterRemoval(2, 2), 1);   // the last: the new last row
    EXPECT_EQ(selectionAfterRemoval(0, 0), -1);  // nothing left
}

TEST(TraitRules, PortraitFitsTheWell)
{
    const QSize well(300, 420);
    // The picture keeps its proportions and fills the well in one direction, growing if it is
    // small: 100 by 100 becomes 300 by 300. At 300 by 421 the height is the limit, so the width
    // becomes 300 * 420 / 421, shown as 299. A very flat picture keeps a height of at least 1
    // pixel, so that it does not vanish.
    const std::pair<QSize, QSize> cases[] = {
        {{600, 400}, {300, 200}},  {{640, 480}, {300, 225}},  {{200, 800}, {105, 420}},
        {{100, 100}, {300, 300}},  {{300, 421}, {299, 420}},  {{1000, 1401}, {300, 420}},
        {{300, 420}, {300, 420}},  {{900, 600}, {300, 200}},  {{100000, 1}, {300, 1}},
    };
    for (auto [picture, shown] : cases)
        EXPECT_EQ(fitInto(picture, well), shown) << picture.width() << "x" << picture.height();
    // A picture or well without area gives an empty size, and no division by zero takes place.
    EXPECT_TRUE(fitInto({0, 10}, well).isEmpty());
    EXPECT_TRUE(fitInto({10, 10}, {}).isEmpty());
}
