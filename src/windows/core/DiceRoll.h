#pragma once

// Rolling a pool of ten-sided dice with the game's options: dice reaching the again
// threshold are rolled again in further passes, successes from the success threshold on,
// ones taking a success away when asked, a chance roll of one die.

#include <QString>
#include <QStringList>

#include <functional>

namespace dice {

// A pool never rolls more than this many dice, the willpower bonus included.
inline constexpr int kMaxPool = 100;

// The lowest threshold among the boxes that are on: 8 over 9 over 10; 11 (nothing is rolled
// again) with none.
int NumAgain(bool tenAgain, bool nineAgain, bool eightAgain);

// The pool field's number made whole; text that is not a number reads 0.
int PoolFromText(const QString& text);

struct Options {
    int againThreshold = 10;
    bool oneSubtract = false;
    bool chanceRoll = false;
    bool useWillpower = false;
};

// The dice a roll throws in its first pass: the field's pool, 3 more with willpower, at most
// kMaxPool; one die in a chance roll whatever the rest says.
int FirstPass(int fieldPool, const Options& options);

// One die, 1 to 10, each equally likely.
using DieSource = std::function<int()>;

struct Result {
    QList<int> dice;  // in the order rolled, passes one after another
    int successes = 0;
};

Result Roll(int fieldPool, const Options& options, const DieSource& die);

// The block a roll puts at the top of the results: one die a line, then the count, then an
// empty line.
QString ResultBlock(const Result& result);

}  // namespace dice
