/*
 * Rolls a pool in passes and formats the outcome. FirstPass sets the size of the first pass, and
 * Roll takes each die from the caller's source, so a fixed sequence gives a repeatable result.
 */
#include "windows/core/DiceRoll.h"

#include "platform/core/Xml.h"

#include <algorithm>

namespace dice {

// Later tests overwrite earlier ones, so the lowest threshold wins.
int NumAgain(bool tenAgain, bool nineAgain, bool eightAgain)
{
    int threshold = 11;
    if (tenAgain)
        threshold = 10;
    if (nineAgain)
        threshold = 9;
    if (eightAgain)
        threshold = 8;
    return threshold;
}

int PoolFromText(const QString& text) { return xml::valInt(text); }

int FirstPass(int fieldPool, const Options& options)
{
    if (options.chanceRoll)
        return 1;
    // Summed wide: a field at the largest whole number still gets its bonus without wrapping.
    const long long pool = static_cast<long long>(fieldPool) + (options.useWillpower ? 3 : 0);
    // Only the upper end is limited; a negative pool passes through and Roll then throws nothing.
    return static_cast<int>(std::min<long long>(pool, kMaxPool));
}

Result Roll(int fieldPool, const Options& options, const DieSource& die)
{
    const int successAt = options.chanceRoll ? 10 : 8;
    const bool subtractOnes = options.chanceRoll || options.oneSubtract;
    Result result;
    int pool = FirstPass(fieldPool, options);
    while (pool > 0) {
        int again = 0;
        for (; pool > 0; --pool) {
            const int value = die();
            result.dice.append(value);
            if (value >= successAt)
                ++result.successes;
            if (value >= options.againThreshold)
                ++again;
            if (subtractOnes && value == 1)
                --result.successes;
        }
        // The next pass has one die for each that reached the threshold. With threshold 10, a pool
        // of 3 showing 10, 8, 1 scores two successes and rolls one more die.
        pool = again;
    }
    return result;
}

QString ResultBlock(const Result& result)
{
    QString text;
    for (const int value : result.dice)
        text += QString::number(value) + u'\n';
    return text + QStringLiteral("Number of Successes = ") + QString::number(result.successes) + QStringLiteral("\n\n");
}

}  // namespace dice
