/*
 * Turns clicks on dot rows into ratings, prices ratings against the point budgets, and derives
 * traits, morality and power stat costs from plain values. The functions keep no state and change
 * nothing of the caller's. On the merits page the parts chain: freeHighSpeechPoint and
 * powerStatCost yield the two corrections that meritPointsSpent applies to the sum of the dots.
 */
#include "wizard/core/WizardRules.h"

#include <algorithm>
#include <cmath>

namespace wizard {

// floor, unlike truncation, keeps a click left of the row from counting as the first dot: x = -1
// gives 0, 0 to 11 give 1, 12 gives 2.
int clickedRating(int x) { return static_cast<int>(std::floor(x / 12.0)) + 1; }

int skillAfterClick(int current, int x)
{
    const int n = clickedRating(x);
    return n == 1 && current >= 1 ? 0 : n;
}

int groupCost(std::span<const int> ratings)
{
    int cost = 0;
    // Ratings {5, 2, 1} cost 6 + 2 + 1 = 9.
    for (int r : ratings)
        cost += r == 5 ? r + 1 : r;
    return cost;
}

bool budgetsSpent(std::array<int, 3> costs, std::array<int, 3> budgets)
{
    std::sort(costs.begin(), costs.end());
    std::sort(budgets.begin(), budgets.end());
    return costs == budgets;
}

DerivedTraits derivedTraits(Attributes a, int size, const QString& favored)
{
    // The match is by exact case; a name that matches no attribute adds no dot.
    const auto bonus = [&](int& rating, const char* name) {
        if (favored == QLatin1String(name))
            ++rating;
    };
    bonus(a.intelligence, "Intelligence");
    bonus(a.wits, "Wits");
    bonus(a.resolve, "Resolve");
    bonus(a.strength, "Strength");
    bonus(a.dexterity, "Dexterity");
    bonus(a.stamina, "Stamina");
    bonus(a.presence, "Presence");
    bonus(a.manipulation, "Manipulation");
    bonus(a.composure, "Composure");
    DerivedTraits t;
    t.initiativeMod = a.dexterity + a.composure;
    t.defense = std::min(a.dexterity, a.wits);
    t.speed = a.strength + a.dexterity + size;
    t.health = a.stamina + size;
    t.willpower = a.resolve + a.composure;
    return t;
}

Morality moralityOf(const QString& type)
{
    if (type == QLatin1String("Vampire"))
        return {QStringLiteral("Humanity"), 7};
    if (type == QLatin1String("Werewolf"))
        return {QStringLiteral("Harmony"), 7};
    if (type == QLatin1String("Mage"))
        return {QStringLiteral("Wisdom"), 7};
    if (type == QLatin1String("Ghoul"))
        return {QStringLiteral("Morality"), 6};
    return {QStringLiteral("Morality"), 7};
}

}  // namespace wizard

namespace wizard {

int freeHighSpeechPoint(const QStringList& rowNames, std::span<const int> dots)
{
    for (qsizetype r = 0; r < rowNames.size() && static_cast<std::size_t>(r) < dots.size(); ++r)
        if (rowNames.at(r).compare(QLatin1String("High Speech"), Qt::CaseInsensitive) == 0)
            return dots[static_cast<std::size_t>(r)] >= 1 ? 1 : 0;
    return 0;
}

int powerStatCost(const QString& type, int bloodPotency, int primalUrge, int gnosis)
{
    if (type == QLatin1String("Vampire"))
        return 3 * (bloodPotency - 1);
    if (type == QLatin1String("Werewolf"))
        return 3 * (primalUrge - 1);
    if (type == QLatin1String("Mage"))
        return 3 * (gnosis - 1);
    return 0;
}

int meritPointsSpent(std::span<const int> dots, int statCost, int freePoint)
{
    int points = statCost - freePoint;
    for (int d : dots)
        points += d;
    return points;
}

std::optional<int> powerStatAfterClick(int meritPoints, int x, bool firstDotAlwaysTaken)
{
    // k counts the dots to pay for: the third dot has k = 2 and costs 6, so it is refused once 2
    // merit points are spent, since 2 + 6 passes 7.
    const int k = clickedRating(x) - 1;
    if (meritPoints + 3 * k > MeritPoints && (k > 0 || !firstDotAlwaysTaken))
        return std::nullopt;
    return k + 1;
}

}  // namespace wizard
