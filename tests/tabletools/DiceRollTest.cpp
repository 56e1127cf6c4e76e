/*
 * Checks the dice rules apart from any window: the re-roll threshold, the size of the first pass,
 * the counting of successes and the text of a result. Roll draws its dice from a function passed
 * to it, so a scripted list makes each outcome exact. The expected dice equal the script, which
 * catches both a missing re-roll and one too many.
 */
#include "windows/core/DiceRoll.h"

#include <gtest/gtest.h>

#include <QList>

using namespace dice;

namespace {

// Dice from a script, in order; running out fails the test rather than looping.
DieSource scripted(QList<int> values)
{
    // Shared, so that copies of the returned function draw from one queue and a die taken by one
    // is gone for the others.
    auto queue = std::make_shared<QList<int>>(std::move(values));
    return [queue] {
        if (queue->isEmpty()) {
            ADD_FAILURE() << "more dice rolled than scripted";
            // A 2 neither succeeds nor re-rolls, so Roll can still finish.
            return 2;
        }
        return queue->takeFirst();
    };
}

}  // namespace

TEST(Dice, AgainThresholdIsTheLowestBoxOn)
{
    // 11 is above the highest face, 10, so nothing re-rolls.
    EXPECT_EQ(NumAgain(false, false, false), 11);
    EXPECT_EQ(NumAgain(true, false, false), 10);
    EXPECT_EQ(NumAgain(true, true, false), 9);
    EXPECT_EQ(NumAgain(true, false, true), 8);
    EXPECT_EQ(NumAgain(false, true, true), 8);
}

TEST(Dice, RollsByTheScript)
{
    struct Case {
        const char* what;
        int pool;
        // In order: re-roll threshold, ones subtract, chance roll, willpower.
        Options options;
        QList<int> dice;
        int successes;
    };
    // Worked example: 4, 10 and 7 are the pool, the 10 earns the 2, and only the 10 reaches 8,
    // giving 1 success. With ones subtracting, 1, 1, 10, 1 gives -1 - 1 + 1 - 1 = -2.
    const Case cases[] = {
        {"worked example", 3, {10}, {4, 10, 7, 2}, 1},
        {"re-rolled die rolls again", 2, {10}, {10, 10, 3, 8}, 3},
        {"no again box: one pass", 2, {11}, {10, 10}, 2},
        {"8 again re-rolls 8 and 9", 2, {8}, {8, 9, 1, 2}, 2},
        {"ones subtract, also on re-rolls", 3, {10, true}, {1, 1, 10, 1}, -2},
        {"nothing to roll", 0, {10}, {}, 0},
        {"negative pool", -4, {10}, {}, 0},
        {"willpower on -2 rolls one", -2, {10, false, false, true}, {9}, 1},
        {"willpower on -5 rolls none", -5, {10, false, false, true}, {}, 0},
        {"willpower adds three", 1, {10, false, false, true}, {8, 8, 8, 8}, 4},
        {"chance: one die, 10 succeeds", 7, {11, false, true, true}, {10}, 1},
        {"chance: 1 subtracts without the box", 7, {11, false, true}, {1}, -1},
        {"chance: 9 is nothing", 0, {11, false, true}, {9}, 0},
        {"chance with 10 again", 1, {10, false, true}, {10, 1}, 0},
        {"chance with 8 again: 8 re-rolls, no success", 1, {8, false, true}, {8, 5}, 0},
    };
    for (const Case& c : cases) {
        const Result r = Roll(c.pool, c.options, scripted(c.dice));
        EXPECT_EQ(r.dice, c.dice) << c.what;
        EXPECT_EQ(r.successes, c.successes) << c.what;
    }
}

TEST(Dice, PoolIsCappedAfterTheWillpowerBonus)
{
    // 99 + 3 is 102, so a cap applied before the bonus would let the pool exceed the limit.
    EXPECT_EQ(FirstPass(99, {10, false, false, true}), kMaxPool);
    EXPECT_EQ(FirstPass(2147483647, {10, false, false, true}), kMaxPool);
    // A chance roll is one die whatever the pool or bonus.
    EXPECT_EQ(FirstPass(2147483647, {10, false, true, true}), 1);
    EXPECT_EQ(PoolFromText("abc"), 0);
    EXPECT_EQ(PoolFromText(" 4.8"), 4);
    EXPECT_EQ(PoolFromText("1e30"), 2147483647);
}

TEST(Dice, ResultBlockListsDiceThenTheCount)
{
    EXPECT_EQ(ResultBlock({{4, 10, 7, 2}, 1}), "4\n10\n7\n2\nNumber of Successes = 1\n\n");
    EXPECT_EQ(ResultBlock({{}, -1}), "Number of Successes = -1\n\n");
}
