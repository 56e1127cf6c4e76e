// The wizard's arithmetic as tables of cases: dot clicks on gapless rows, group costs and
// budgets, Back's page, derived traits with a favored attribute and each line's morality.

#include "wizard/core/WizardRules.h"

#include <gtest/gtest.h>

#include <vector>

using namespace wizard;

TEST(WizardRules, ClicksOnGaplessRows)
{
    // The rating is x / 12 in whole numbers, plus 1: 11 still gives 1, 12 gives 2 and 119 gives
    // 10. The pairs sit on both sides of a dot's edge, where an error of one pixel would show.
    const struct {
        int x, rating;
    } clicks[] = {{0, 1}, {11, 1}, {12, 2}, {23, 2}, {35, 3}, {36, 4}, {48, 5}, {59, 5}, {119, 10}};
    for (const auto& c : clicks)
        EXPECT_EQ(clickedRating(c.x), c.rating) << c.x;
    // The first dot clears a rated skill and rates an unrated one; any other dot sets its number.
    EXPECT_EQ(skillAfterClick(0, 5), 1);
    EXPECT_EQ(skillAfterClick(1, 5), 0);
    EXPECT_EQ(skillAfterClick(4, 5), 0);
    // x 30 is the third dot, so clicking the dot that equals the current rating keeps it; only the
    // first dot clears.
    EXPECT_EQ(skillAfterClick(3, 30), 3);
    EXPECT_EQ(skillAfterClick(0, 50), 5);
}

TEST(WizardRules, GroupCostsAndBudgets)
{
    // A group costs the sum of its ratings plus one more for each 5 in it. So 5, 1, 1 is 7 + 1 =
    // 8, and 5, 5, 1 is 11 + 2 = 13.
    const struct {
        std::vector<int> ratings;
        int cost;
    } groups[] = {{{1, 1, 1}, 3}, {{5, 1, 1}, 8}, {{4, 3, 1}, 8}, {{5, 2, 1}, 9}, {{5, 5, 1}, 13},
                  {{5, 3, 1, 0, 0, 0, 2, 0}, 12}};
    for (const auto& g : groups)
        EXPECT_EQ(groupCost(g.ratings), g.cost) << g.cost;

    // The three costs must match the three budgets exactly, in whatever order: 6, 8, 7 passes for
    // 8, 7, 6. Using one budget twice, as in 8, 8, 6, fails, and so does spending too little or
    // too much.
    const struct {
        std::array<int, 3> costs;
        std::array<int, 3> budgets;
        bool spent;
    } budgets[] = {
        {{8, 7, 6}, AttributeBudgets, true},  {{6, 8, 7}, AttributeBudgets, true}, {{8, 8, 6}, AttributeBudgets, false},
        {{8, 7, 7}, AttributeBudgets, false}, {{3, 3, 3}, AttributeBudgets, false}, {{4, 11, 7}, SkillBudgets, true},
        {{11, 7, 5}, SkillBudgets, false},    {{0, 0, 0}, SkillBudgets, false},
    };
    for (const auto& b : budgets)
        EXPECT_EQ(budgetsSpent(b.costs, b.budgets), b.spent) << b.costs[0] << "," << b.costs[1] << "," << b.costs[2];
}

TEST(WizardRules, BackNeverGoesBeforeTheFirstPage)
{
    // Pages count from 0, so the first page leads back to itself and the others to the one before.
    const int expected[] = {0, 0, 1, 2, 3};
    for (int back = 0; back < 5; ++back)
        EXPECT_EQ(pageBefore(back), expected[back]) << back;
}

TEST(WizardRules, DerivedTraitsWithEachFavoredAttribute)
{
    // Wits 2, Resolve 3, Strength 2, Dexterity 3, Stamina 2, Composure 4.
    const Attributes a{1, 2, 3, 2, 3, 2, 1, 1, 4};
    // Without a favored attribute, initiative is 3 + 4, defense the lower of Dexterity and Wits,
    // speed 2 + 3 + size 5, health 2 + 5 and willpower 3 + 4. A favored attribute counts one
    // higher. Dexterity at 4 thus raises initiative and speed but not defense, which Wits 2 still
    // holds down; Presence changes none of the five.
    const struct {
        const char* favored;
        DerivedTraits t;  // initiative, defense, speed, health, willpower
    } cases[] = {
        {"", {7, 2, 10, 7, 7}},          {"Dexterity", {8, 2, 11, 7, 7}}, {"Wits", {7, 3, 10, 7, 7}},
        {"Strength", {7, 2, 11, 7, 7}},  {"Stamina", {7, 2, 10, 8, 7}},   {"Resolve", {7, 2, 10, 7, 8}},
        {"Composure", {8, 2, 10, 7, 8}}, {"Presence", {7, 2, 10, 7, 7}},
    };
    for (const auto& c : cases) {
        const DerivedTraits t = derivedTraits(a, 5, QString::fromLatin1(c.favored));
        EXPECT_EQ(t.initiativeMod, c.t.initiativeMod) << c.favored;
        EXPECT_EQ(t.defense, c.t.defense) << c.favored;
        EXPECT_EQ(t.speed, c.t.speed) << c.favored;
        EXPECT_EQ(t.health, c.t.health) << c.favored;
        EXPECT_EQ(t.willpower, c.t.willpower) << c.favored;
    }
    // Size enters speed and health directly: 2 + 3 + 3 = 8 and 2 + 3 = 5.
    EXPECT_EQ(derivedTraits(a, 3, {}).speed, 8);
    EXPECT_EQ(derivedTraits(a, 3, {}).health, 5);
}

TEST(WizardRules, EachLinesMorality)
{
    const struct {
        const char* type;
        const char* caption;
        int rating;
    } lines[] = {{"WoD", "Morality", 7}, {"Ghoul", "Morality", 6}, {"Vampire", "Humanity", 7},
                 {"Werewolf", "Harmony", 7}, {"Mage", "Wisdom", 7}};
    for (const auto& l : lines) {
        EXPECT_EQ(moralityOf(QString::fromLatin1(l.type)).caption, QString::fromLatin1(l.caption)) << l.type;
        EXPECT_EQ(moralityOf(QString::fromLatin1(l.type)).rating, l.rating) << l.type;
    }
}

TEST(WizardRules, MeritPointsWithThePowerStatAndHighSpeech)
{
    const std::array<int, 8> dots{1, 2, 0, 1, 0, 0, 0, 1};
    // The name is matched without regard to case, and row 1 is the first match. It has two dots,
    // yet only one point is free.
    EXPECT_EQ(freeHighSpeechPoint({"Resources", "High speech", "", "High Speech"}, dots), 1);
    EXPECT_EQ(freeHighSpeechPoint({"HIGH SPEECH", "x", "High Speech"}, std::array<int, 3>{0, 1, 1}), 0)
        << "the first row so named decides, rated or not";
    EXPECT_EQ(freeHighSpeechPoint({"Resources"}, dots), 0);

    // The stat costs three points for each dot above the first. The arguments 2, 3 and 1 belong to
    // Vampire, Werewolf and Mage, giving 3, 6 and 0, and a type without such a stat costs nothing.
    const struct {
        const char* type;
        int cost;
    } stats[] = {{"Vampire", 3}, {"Werewolf", 6}, {"Mage", 0}, {"WoD", 0}, {"Ghoul", 0}};
    for (const auto& s : stats)
        EXPECT_EQ(powerStatCost(QString::fromLatin1(s.type), 2, 3, 1), s.cost) << s.type;
    // The eight ratings add up to 5; the stat's 3 is added and the free point taken off, 5 + 3 - 1
    // = 7.
    EXPECT_EQ(meritPointsSpent(dots, 3, 1), 7);

    // A click is taken if merits plus the new stat's cost stay within seven. With 1 merit dot a
    // stat of 3 costs 6 and just fits; with 2 it makes 8 and gives no value. When firstAlways is
    // set, the first dot is granted even at 9 merit dots.
    const struct {
        int merits, x;
        bool firstAlways;
        std::optional<int> stat;
    } clicks[] = {
        {1, 30, true, 3},  {2, 30, true, std::nullopt}, {9, 0, true, 1},   {7, 0, false, 1},
        {8, 0, false, std::nullopt}, {0, 40, true, std::nullopt},     {4, 12, true, 2}, {4, 24, true, std::nullopt},
    };
    for (const auto& c : clicks)
        EXPECT_EQ(powerStatAfterClick(c.merits, c.x, c.firstAlways), c.stat) << c.merits << " at " << c.x;
}
