#include "windows/core/CombatRules.h"

#include <gtest/gtest.h>

using namespace combat;

TEST(CombatTrack, FirstFormPutsABlankBeforeEachGroupOfFive)
{
    EXPECT_EQ(FirstTrackText(5), " OOOOO");
    EXPECT_EQ(FirstTrackText(7), " OOOOO OO");
    EXPECT_EQ(FirstTrackText(12), " OOOOO OOOOO OO");
    EXPECT_EQ(FirstTrackText(0), "");
    EXPECT_EQ(FirstTrackText(-3), "");
    // Health read from a file may be anything: the text stops at 100 boxes.
    EXPECT_EQ(FirstTrackText(2147483647).count(u'O'), kMaxTrackBoxes);
}

TEST(CombatTrack, DamageAndHealingFollowTheWorkedSequence)
{
    struct Step {
        const char* kind;
        bool add;
        const char* after;
    };
    const Step steps[] = {{"lethal", true, "XOOOO OO "}, {"bash", true, "X/OOO OO "}, {"agg", true, "@X/OO OO "},
                          {"lethal", false, "@/OOO OO "}, {"all", false, "OOOOO OO "}};
    QString track = FirstTrackText(7);
    for (const Step& s : steps) {
        track = s.add ? AddDamage(track, s.kind, 7) : HealDamage(track, s.kind, 7);
        EXPECT_EQ(track, s.after) << s.kind;
    }
}

TEST(CombatTrack, DamageCommandsOnFullShortAndForeignTracks)
{
    struct Case {
        const char* track;
        const char* kind;
        bool add;
        int health;
        const char* after;
    };
    const Case cases[] = {
        {"XX/ ", "bash", true, 3, "XXX "},    // a full track upgrades a bashing box
        {"XXX ", "bash", true, 3, "@XX "},    // then a lethal one
        {"///", "lethal", true, 3, "X// "},
        {"@@@ ", "bash", true, 3, "@@@ "},    // nothing left to upgrade
        {"@@@ ", "agg", true, 3, "@@@ "},
        {"/XO", "agg", true, 2, "@X "},       // aggravated takes a bashing box first
        {"XXX", "bash", true, 2, "XXX/ "},    // more marks than Health: added, not upgraded
        {"", "bash", true, 0, ""},            // a new row from "Add"
        {"", "bash", true, 4, "/OOO "},
        {"xo/", "bash", false, 4, "XOOO "},   // hand-typed, any case
        {"/XO", "agg", false, 5, "X/OOO "},   // nothing to heal, normalised
        {"", "all", false, 12, "OOOOO OOOOO OO "},
        {"OOOOO OOOOO OO ", "lethal", true, 12, "XOOOO OOOOO OO "},
        {"", "all", false, 0, ""},
        {"X?!/", "nonsense", true, 4, "X/OO "},  // foreign characters dropped, unknown kind changes nothing
    };
    for (const Case& c : cases) {
        const QString got = c.add ? AddDamage(c.track, c.kind, c.health) : HealDamage(c.track, c.kind, c.health);
        EXPECT_EQ(got, c.after) << c.track << " " << c.kind;
    }
    // Filling up stops at 100 boxes however large the Health cell's number.
    EXPECT_EQ(HealDamage("", "all", 1000000).count(u'O'), kMaxTrackBoxes);
}

TEST(CombatTrack, HealthCellFitsTheTrackKeepingItsOrder)
{
    struct Case {
        const char* track;
        const char* health;
        const char* after;
    };
    const Case cases[] = {
        {"OOOOO OO ", "8", "OOOOO OOO "},
        {"X/OOO OO ", "3", "X/O "},
        {"X/OOO OO ", "1", "X "},
        {"X/OOO OO ", "12", "X/OOO OOOOO OO "},
        {"", "10", "OOOOO OOOOO "},
        {" O/ OXO", "4", "O/OX "},  // not sorted, blanks dropped
        {"X/OOO", "0", ""},
        {"X/OOO", "", ""},
        {"X/OOO", "abc", ""},
        {"X/OOO", "-4", ""},        // no length a track can have: empty
        {"X/", "3.7", "X/O "},      // a fraction counts whole
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitTrackToHealth(c.track, c.health), c.after) << c.track << " / " << c.health;
    EXPECT_EQ(FitTrackToHealth("", "1e9").count(u'O'), kMaxTrackBoxes);
}

TEST(CombatAttacks, BestTwoPoolsWithTheirTies)
{
    struct Case {
        int str, dex, brawl, firearms, weaponry;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {3, 2, 2, 0, 0, "Brawl 5", "Weaponry 2"},
        {2, 2, 1, 1, 1, "Brawl 3", "Firearms 3"},
        {2, 4, 1, 2, 1, "Firearms 6", "Weaponry 3"},
        {2, 2, 1, 1, 3, "Weaponry 5", "Firearms 3"},
        {1, 0, 0, 0, 0, "Brawl 0", "Weaponry 0"},      // unskilled; Brawl wins the tie for first
        {2, 3, 0, 0, 0, "Firearms 2", "Weaponry 1"},   // after Firearms, Weaponry wins a tie with Brawl
        {0, 0, 0, 0, 0, "Brawl -1", "Firearms -1"},    // no lower bound
    };
    for (const Case& c : cases) {
        const AttackTexts t = ChooseAttacks(FullSheetPools(c.str, c.dex, c.brawl, c.firearms, c.weaponry));
        EXPECT_EQ(t.first, c.first) << c.first;
        EXPECT_EQ(t.second, c.second) << c.first;
    }
    // Second place: Weaponry beats Brawl after Firearms when equal; Firearms beats Brawl after Weaponry.
    EXPECT_EQ(ChooseAttacks({2, 5, 2}).second, "Weaponry 2");
    EXPECT_EQ(ChooseAttacks({2, 2, 5}).second, "Firearms 2");
    // Ratings read from a file are kept as read: their sum saturates instead of wrapping.
    EXPECT_EQ(FullSheetPools(2147483647, 0, 5, 1, 1).brawl, 2147483647);
}

TEST(CombatAttacks, NpcSkillsText)
{
    struct Case {
        const char* skills;
        int str, dex;
        int brawl, firearms, weaponry;
    };
    const Case cases[] = {
        {"Athletics 2, Brawl 3, Firearms 1", 2, 3, 5, 4, 1},
        {"", 0, 0, 0, 0, 0},                       // unskilled stops at 0
        {"brawl 2", 2, 2, 4, 1, 1},                 // any case
        {"Brawl (Boxing) 3", 2, 2, 2, 1, 1},        // found, its number is "(Boxing)": 0, no penalty
        {"Brawl 2, Brawl 1", 1, 1, 4, 0, 0},        // every field adds
        {"  Weaponry 2 (Knives)", 3, 1, 2, 0, 5},   // leading blanks go; the number ends at the next blank
        {"Brawl/Weaponry 2", 1, 1, 3, 0, 3},        // one field, two words
        {"Firearms", 1, 4, 0, 4, 0},                // no blank: no number, still found
        {"Brawl 1.5", 1, 1, 2, 0, 0},               // a fraction counts whole
        {"Brawl 1e20", 1, 1, 2147483647, 0, 0},     // sums cannot overflow
        {"Firearms 3\nWeaponry 2", 2, 2, 1, 5, 4},  // a line break ends a skill as a comma does
        {"Brawl 1\r\nFirearms 2\rWeaponry 3", 0, 0, 1, 2, 3},
    };
    for (const Case& c : cases) {
        const AttackPools p = NpcSkillPools(c.skills, c.str, c.dex);
        EXPECT_EQ(p.brawl, c.brawl) << c.skills;
        EXPECT_EQ(p.firearms, c.firearms) << c.skills;
        EXPECT_EQ(p.weaponry, c.weaponry) << c.skills;
    }
}
