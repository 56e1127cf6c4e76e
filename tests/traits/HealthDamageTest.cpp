// The damage menu of every health track applied to small tracks.

#include "sheets/common/core/HealthDamage.h"
#include "sheets/common/core/TraitRules.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using Track = std::array<int, traits::HealthCells>;

Track track(std::initializer_list<int> firstCells)
{
    Track t{};
    std::copy(firstCells.begin(), firstCells.end(), t.begin());
    return t;
}

}  // namespace

// Runs each item on a copy of its track and counts the callbacks: a choice with a number redraws
// once per point, not once at the end.
TEST(HealthDamage, EachMenuItemOnASmallTableOfTracks)
{
    struct Case {
        const char* item;
        int health;
        Track before;
        Track after;
        int passes;
    };
    Track hidden = track({});
    hidden[18] = 2;  // beyond any shown box, still counted
    // On a full track a bash mark is upgraded first, then a lethal one: "Add 3 Lethal" on two
    // empty boxes gives 2, then 2,2, then 3,2. With only agg left nothing changes, yet the choice
    // still counts and redraws. A mark of 9 is healed as agg.
    const Case cases[] = {
        {"Add Bash", 6, track({}), track({1}), 1},
        {"Add Bash", 2, track({1, 1}), track({2, 1}), 1},
        {"Add Bash", 2, track({3, 3}), track({3, 3}), 1},
        {"Add Lethal", 6, track({1, 1}), track({2, 1, 1}), 1},
        {"Add Agg", 6, track({2}), track({3, 2}), 1},
        {"Add 3 Bash", 5, track({2, 1, 1, 1}), track({2, 2, 2, 1, 1}), 3},
        {"Add 3 Lethal", 2, track({}), track({3, 2}), 3},
        {"Heal Bash", 6, track({0, 1, 0, 1}), track({1}), 1},
        {"Heal Lethal", 6, track({3, 2, 1}), track({3, 1}), 1},
        {"Heal Agg", 6, track({3, 2, 1}), track({2, 1}), 1},
        {"Heal Agg", 6, track({9, 1}), track({1}), 1},
        {"Heal All", 6, hidden, track({}), 1},
        {"Heal 2 Bash", 6, track({1, 1, 1}), track({1}), 2},
    };
    for (const Case& c : cases) {
        Track t = c.before;
        int redraws = 0;
        EXPECT_TRUE(traits::applyDamageChoice(t, c.health, c.item, [&] { ++redraws; })) << c.item;
        EXPECT_EQ(t, c.after) << c.item << " on health " << c.health;
        EXPECT_EQ(redraws, c.passes) << c.item;
    }
}

TEST(HealthDamage, OtherTextsChangeNothingAndTheMenuHoldsItsItems)
{
    Track t = track({1, 2});
    // Item texts must match exactly, including case; the separator's text is no choice either.
    EXPECT_FALSE(traits::applyDamageChoice(t, 6, "-"));
    EXPECT_FALSE(traits::applyDamageChoice(t, 6, "Heal all"));
    EXPECT_EQ(t, track({1, 2}));

    // A health far above the track fills the track and then upgrades, never writing past it.
    std::vector<int> full(traits::HealthCells, 1);
    // Every cell starts as bash, so the additions first turn the marks lethal and then start on
    // agg, which puts a 3 in front.
    for (int i = 0; i < 30; ++i)
        traits::applyDamageChoice(full, 40, "Add Lethal");
    EXPECT_EQ(full.size(), std::size_t(traits::HealthCells));
    EXPECT_EQ(full.front(), 3);

    platform::MenuItem base;
    traits::appendDamageMenu(base, true);
    QStringList texts;
    for (const platform::MenuItem& item : base.children)
        texts << (item.separator ? QStringLiteral("-") : item.text);
    // The same flag goes to both functions, so the menu built and the list of texts must agree in
    // content and order.
    EXPECT_EQ(texts, traits::damageMenuItems(true));
}
