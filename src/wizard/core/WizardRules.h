#pragma once

// The creation wizard's arithmetic: dot clicks on its gapless rows, the point budgets of the
// attribute and skill pages, the page a Back button leads to and the derived traits.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace wizard {

// The rating a click at x asks for on a row of 12-pixel dots without gaps.
int clickedRating(int x);

// A skill row's new rating: the clicked dot's number, except that the first dot clears a
// rated skill.
int skillAfterClick(int current, int x);

// What a group of ratings costs: their sum, and one more for every rating of 5.
int groupCost(std::span<const int> ratings);

// True when the three groups cost exactly the three budgets, in any order.
bool budgetsSpent(std::array<int, 3> costs, std::array<int, 3> budgets);
inline constexpr std::array<int, 3> AttributeBudgets{8, 7, 6};  // 5/4/3 above the base dots
inline constexpr std::array<int, 3> SkillBudgets{11, 7, 4};

// The page value Back leads to from the page whose Back button has this index.
inline int pageBefore(int backIndex) { return backIndex > 1 ? backIndex - 1 : 0; }

// The attributes in label order (Intelligence .. Composure) and what follows from them.
struct Attributes {
    int intelligence = 1, wits = 1, resolve = 1;
    int strength = 1, dexterity = 1, stamina = 1;
    int presence = 1, manipulation = 1, composure = 1;
};
struct DerivedTraits {
    int initiativeMod = 0, defense = 0, speed = 0, health = 0, willpower = 0;
};
// The favored attribute (by name) counts one dot higher.
DerivedTraits derivedTraits(Attributes a, int size, const QString& favoredAttribute);

// The line's morality trait: its caption and starting rating.
struct Morality {
    QString caption;
    int rating;
};
Morality moralityOf(const QString& characterType);

}  // namespace wizard

namespace wizard {

// --- the merits page: seven points for merit dots and the power stat ---------------------

inline constexpr int MeritPoints = 7;

// A Mage with an order gets the first row named "High Speech" (ignoring case) one dot free,
// when that row is rated; a later row of that name frees nothing.
int freeHighSpeechPoint(const QStringList& rowNames, std::span<const int> dots);

// What the stat of the line costs: 3 points for every dot above the first (mortals and
// Ghouls have none to pay for).
int powerStatCost(const QString& characterType, int bloodPotency, int primalUrge, int gnosis);

// The points spent: every merit dot, the line's power stat, less the free point.
int meritPointsSpent(std::span<const int> dots, int powerStatCost, int freePoint);

// A click at x on a power stat's ten dots, with meritPoints already spent on merit dots
// (the free point taken off): the new stat, or nothing when the points would pass seven.
// Blood Potency and Primal Urge always take their first dot; Gnosis only within the points.
std::optional<int> powerStatAfterClick(int meritPoints, int x, bool firstDotAlwaysTaken);

}  // namespace wizard
