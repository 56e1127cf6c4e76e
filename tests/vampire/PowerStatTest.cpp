// The power stat's cap on attributes and skills, its pool and its table row, as pure rules.

#include "sheets/common/core/PowerStat.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>

using namespace traits;

// Clicks every dot from 6 to 10 on an attribute and a skill row rated 2, at each cap. The rating
// stops at the cap, and the capped flag reports that the click asked for more.
TEST(PowerStat, ClicksPastTheCapRateTheCapOnTenDotRows)
{
    // x of the dots 6 to 10 of a ten-dot row.
    const int dotX[] = {65, 77, 89, 101, 113};
    struct Case {
        int potency;
        int highestUncapped;
    };
    // The cap equals the stat but is never below 5, so 0 to 5 all give 5, while 7 gives 7.
    const Case cases[] = {{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {7, 7}, {10, 10}};
    for (const Case& c : cases) {
        const int cap = powerStatCap(c.potency);
        EXPECT_EQ(cap, c.highestUncapped);
        for (int dot = 6; dot <= 10; ++dot) {
            for (const DotRowSpec& row : {TenDotAttributeRow, TenDotSkillRow}) {
                // With a stat of 7, a click at x 89 hits dot 8 and gives 7 with the flag set; with
                // a stat of 10 it gives 8 without the flag.
                const DotClick got = clickDot(row, 2, dotX[dot - 6], cap);
                EXPECT_EQ(got.rating, std::min(dot, c.highestUncapped)) << "potency " << c.potency << " dot " << dot;
                EXPECT_EQ(got.capped, dot > c.highestUncapped) << "potency " << c.potency << " dot " << dot;
            }
        }
    }
    // At the cap already, a click past it still says so.
    EXPECT_TRUE(clickDot(TenDotAttributeRow, 5, 113, powerStatCap(1)).capped);
}

TEST(PowerStat, FirstDotOfTheStatAndOfPowerRowsClearsOnlyAOne)
{
    struct Case {
        const char* row;
        DotRowSpec spec;
        int current;
        int x;
        int rating;
    };
    // Clicking the first dot clears a stat or power row only at rating 1; from 3 it goes down to
    // 1. A skill goes to 0 even from 3, and an attribute stays at 1. The gap at x 62, between the
    // fifth and sixth dots, counts as dot 5.
    const Case cases[] = {
        {"potency 1, first dot", PowerStatRow, 1, 0, 0},  {"potency 0, first dot", PowerStatRow, 0, 5, 1},
        {"potency 3, first dot", PowerStatRow, 3, 0, 1},  {"potency, gap", PowerStatRow, 1, 62, 5},
        {"potency, dot 6", PowerStatRow, 1, 65, 6},       {"potency, last pixel", PowerStatRow, 1, 124, 10},
        {"power 1, first dot", PowerRow, 1, 0, 0},        {"power 4, first dot", PowerRow, 4, 11, 1},
        {"power 0, first dot", PowerRow, 0, 0, 1},        {"power 0, third dot", PowerRow, 0, 30, 3},
        {"attribute 1, first dot", TenDotAttributeRow, 1, 0, 1},
        {"skill 3, first dot", TenDotSkillRow, 3, 0, 0},  {"skill 0, first dot", TenDotSkillRow, 0, 0, 1},
        {"willpower 1, first dot", TwentyWillpowerRow, 1, 0, 0},
        {"willpower 7, first dot", TwentyWillpowerRow, 7, 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clickDot(c.spec, c.current, c.x).rating, c.rating) << c.row;
}

TEST(PowerStat, LoweringWalksAttributesThenSkillsRowByRowAndNeverRaises)
{
    // Each array has one cell more than its group has rows: three attributes in four cells, eight
    // skills in nine. The 9 in two of those last cells must survive.
    std::array<int, 4> mentalA{8, 6, 3, 9}, physicalA{7, 1, 10, 0}, socialA{2, 6, 5, 0};
    std::array<int, 9> mentalS{0, 0, 7, 0, 0, 0, 0, 0, 9}, physicalS{8, 0, 0, 0, 0, 0, 0, 6, 0},
        socialS{7, 0, 0, 0, 0, 0, 0, 0, 0};
    // This refers to the arrays above rather than copying them, so lowerToCap changes the values
    // checked below.
    const CappedRatings ratings{mentalA, physicalA, socialA, mentalS, physicalS, socialS};

    using G = RatingGroup;
    // Within each row the order is mental, physical, social, and the attributes are finished
    // before the skills begin. Only lowered ratings are reported: 8, 7 and 10 among the
    // attributes, then 8, 7 and 7 among the skills.
    EXPECT_EQ(lowerToCap(ratings, powerStatCap(6)),
              (QList<LoweredRating>{{G::MentalAttributes, 0}, {G::PhysicalAttributes, 0}, {G::PhysicalAttributes, 2},
                                    {G::PhysicalSkills, 0}, {G::SocialSkills, 0}, {G::MentalSkills, 2}}));
    EXPECT_EQ(mentalA, (std::array<int, 4>{6, 6, 3, 9})) << "the spare cell is no row";
    EXPECT_EQ(physicalA[0], 6);
    EXPECT_EQ(physicalA[2], 6);
    EXPECT_EQ(socialA[1], 6) << "a rating at the cap stays";
    EXPECT_EQ(mentalS[2], 6);
    EXPECT_EQ(mentalS[8], 9);
    EXPECT_EQ(physicalS[7], 6);

    // Rising again restores nothing; falling below 5 lowers to 5.
    EXPECT_TRUE(lowerToCap(ratings, powerStatCap(10)).isEmpty());
    EXPECT_EQ(mentalA[0], 6);
    // All nine ratings of 6 drop to 5: five attributes and four skills.
    EXPECT_EQ(lowerToCap(ratings, powerStatCap(3)).size(), 9);
    EXPECT_EQ(physicalA[2], 5);
    EXPECT_EQ(socialA[2], 5);
    EXPECT_EQ(physicalS[7], 5);
    EXPECT_TRUE(lowerToCap(ratings, powerStatCap(0)).isEmpty());
}

TEST(PowerStat, PoolSizesPerLevel)
{
    // Levels outside 1 to 10 give a pool of 0 instead of failing, and a pool of 0 draws no boxes.
    const std::pair<int, int> sizes[] = {{1, 10}, {2, 11}, {3, 12}, {4, 13}, {5, 14}, {6, 15}, {7, 20},
                                         {8, 30}, {9, 50}, {10, 100}, {0, 0}, {-1, 0}, {11, 0}};
    for (auto [level, boxes] : sizes)
        EXPECT_EQ(poolSize(level), boxes) << "level " << level;
}

TEST(PowerStat, PoolGridOfTwentyFiveBoxesALineWithoutGaps)
{
    std::array<bool, 101> spent{};
    const auto seven = poolPlacements(poolSize(7), spent);
    ASSERT_EQ(seven.size(), 20);
    // Box 19, the last of twenty, stands at 19 * 12 = 228 on the first line.
    EXPECT_EQ(seven.last(), (Placement{"square", {228, 0}}));
    const auto nine = poolPlacements(poolSize(9), spent);
    EXPECT_EQ(nine[24].at, QPoint(288, 0));
    EXPECT_EQ(nine[25].at, QPoint(0, 12));
    EXPECT_EQ(nine.last().at, QPoint(288, 12));
    EXPECT_EQ(poolPlacements(poolSize(10), spent).last().at, QPoint(288, 36));
    EXPECT_TRUE(poolPlacements(poolSize(0), spent).isEmpty());

    struct Click {
        int x, y, box;
    };
    const Click clicks[] = {{0, 0, 0},    {11, 11, 0},  {12, 0, 1},   {200, 5, 16}, {5, 40, 75},
                            {299, 47, 99}, {100, 40, 83}, {300, 0, -1}, {-1, 0, -1}, {0, 48, -1}, {0, -1, -1}};
    for (const Click& c : clicks)
        EXPECT_EQ(poolBoxAt(c.x, c.y), c.box) << c.x << "," << c.y;
}

TEST(PowerStat, PoolClicksWhereNoBoxIsDrawnChangeNothingAndHiddenFlagsStay)
{
    std::array<bool, 101> spent{};
    // The return value says whether a flag was changed. The position is within the grid, but a
    // pool of ten draws no box there.
    EXPECT_FALSE(togglePoolBox(spent, poolSize(1), 200, 5)) << "box 16 of a pool of 10";
    EXPECT_FALSE(spent[16]);
    EXPECT_FALSE(togglePoolBox(spent, poolSize(10), 310, 5));
    EXPECT_TRUE(togglePoolBox(spent, poolSize(10), 125, 26)) << "box 60";
    EXPECT_TRUE(spent[60]);

    const auto thirty = poolPlacements(poolSize(8), spent);
    // Box 60 is marked but lies beyond a pool of thirty: it is neither drawn nor counted, and its
    // flag waits until the pool is large enough again.
    EXPECT_EQ(thirty.size(), 30);
    EXPECT_EQ(thirty.count(Placement{"markedsquare", {120, 24}}), 0);
    EXPECT_EQ(poolPlacements(poolSize(10), spent)[60], (Placement{"markedsquare", {120, 24}})) << "back once it is drawn";
    EXPECT_TRUE(togglePoolBox(spent, poolSize(10), 125, 26));
    EXPECT_FALSE(spent[60]);
}

TEST(PowerStat, AdvantageRowAsTheHoverLine)
{
    const xml::DocPtr table = xml::XmlDocument::parseFile(testsupport::fixture("vampire/advantage.xml"));
    EXPECT_EQ(advantageText(*table, "bloodpotency", 1, BloodPotencyFields),
              "Attribute/Skill maximums = 5. Vitae/turn = 1. Can feed on animal, human and Kindred blood.");
    // The first row of the level; attributes as they stand, a missing one as nothing.
    EXPECT_EQ(advantageText(*table, "bloodpotency", 7, BloodPotencyFields),
              "Attribute/Skill maximums =  7 . Vitae/turn = . Can feed on Kindred blood only.");
    // A level without a row in the table gives no value, not a sentence with gaps.
    EXPECT_FALSE(advantageText(*table, "bloodpotency", 0, BloodPotencyFields));
    EXPECT_FALSE(advantageText(*table, "bloodpotency", 2, BloodPotencyFields));
}
