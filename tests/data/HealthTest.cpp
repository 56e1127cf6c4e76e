/*
 * Checks the two functions that add damage to a health track and heal it. A table of cases runs
 * through one parameterised test, which pads the short lists to full tracks, picks the function by
 * a flag and compares the whole result. Two further tests feed results back in step by step and
 * try unusual track lengths.
 */
#include "data/core/Data.h"

#include <gtest/gtest.h>

namespace {

// The track and expected lists leave out trailing empty cells, and padded() puts them back before
// anything is compared.
struct DamageCase {
    const char* what;
    bool heal;
    QList<int> track;
    int size;
    const char* kind;
    QList<int> expected;
};

QList<int> padded(QList<int> cells, int length = 21)
{
    cells.resize(length, 0);
    return cells;
}

class HealthArithmetic : public ::testing::TestWithParam<DamageCase> {};

TEST_P(HealthArithmetic, GivesTheSortedTrack)
{
    const DamageCase& c = GetParam();
    const QList<int> before = padded(c.track);
    const QList<int> result = c.heal ? Data::HealDamageToArray(before, c.size, c.kind)
                                     : Data::AddDamageToArray(before, c.size, c.kind);
    EXPECT_EQ(result, padded(c.expected)) << c.what;
    EXPECT_EQ(before, padded(c.track)) << "the given track is left alone";
}

// Cells hold 0 for empty, 1 for bashing, 2 for lethal and 3 for aggravated, sorted from worst to
// least. While a box is free, the new damage takes it. On a full track it replaces or upgrades a
// lesser cell: {2, 1, 1, 1, 1} with size 5 and "bash" turns one 1 into a 2, giving {2, 2, 1, 1,
// 1}. With size 3 and four cells taken the track also counts as full, so {1, 1, 1, 1} becomes {2,
// 1, 1, 1}.
INSTANTIATE_TEST_SUITE_P(
    Cases, HealthArithmetic,
    ::testing::Values(
        DamageCase{"empty, lethal", false, {}, 5, "lethal", {2}},
        DamageCase{"room left, agg", false, {2, 1}, 5, "agg", {3, 2, 1}},
        DamageCase{"full, bash upgrades a bashing", false, {2, 1, 1, 1, 1}, 5, "bash", {2, 2, 1, 1, 1}},
        DamageCase{"full, bash upgrades a lethal", false, {3, 3, 2, 2, 2}, 5, "bash", {3, 3, 3, 2, 2}},
        DamageCase{"all aggravated stays", false, {3, 3, 3, 3, 3}, 5, "lethal", {3, 3, 3, 3, 3}},
        DamageCase{"full, lethal replaces a bashing", false, {2, 2, 1, 1, 1}, 5, "lethal", {2, 2, 2, 1, 1}},
        DamageCase{"full of lethal, lethal upgrades", false, {2, 2, 2, 2, 2}, 5, "lethal", {3, 2, 2, 2, 2}},
        DamageCase{"full, agg replaces a bashing", false, {2, 1, 1, 1, 1}, 5, "agg", {3, 2, 1, 1, 1}},
        DamageCase{"unsorted input is sorted", false, {1, 0, 3, 2, 0}, 5, "bash", {3, 2, 1, 1}},
        DamageCase{"size went down, damage behind the boxes counts", false, {1, 1, 1, 1}, 3, "bash", {2, 1, 1, 1}},
        DamageCase{"capitals", false, {}, 5, "BASH", {1}},
        DamageCase{"unknown kind clears odd cells", false, {4, 2, 9}, 5, "punch", {2}},
        DamageCase{"heal bash", true, {3, 2, 1, 1}, 5, "bash", {3, 2, 1}},
        DamageCase{"heal agg", true, {3, 2, 1, 1}, 5, "agg", {2, 1, 1}},
        DamageCase{"heal all", true, {3, 2, 1, 1}, 5, "all", {}},
        DamageCase{"heal lethal without lethal", true, {1, 3}, 5, "lethal", {3, 1}},
        DamageCase{"heal clears odd cells", true, {4, 1}, 5, "agg", {1}},
        // A Size typed larger than the track: every cell taken means full, and the new
        // damage upgrades old damage instead of running off the end.
        DamageCase{"size beyond the track, bash", false, QList<int>(21, 1), 30, "bash", QList<int>{2} + QList<int>(20, 1)},
        DamageCase{"size beyond the track, lethal", false, QList<int>(21, 2), 30, "lethal", QList<int>{3} + QList<int>(20, 2)}));

// Each result is the next input. The first two hits fill both boxes, and the third finds no room,
// so it turns one bashing into lethal: {1, 1} becomes {2, 1}.
TEST(HealthArithmetic, AddThreeBashOnSizeTwo)
{
    QList<int> track(21, 0);
    const QList<QList<int>> steps = {padded({1}), padded({1, 1}), padded({2, 1})};
    for (const QList<int>& expected : steps) {
        track = Data::AddDamageToArray(track, 2, "bash");
        EXPECT_EQ(track, expected);
    }
}

TEST(HealthArithmetic, KeepsTheTrackLength)
{
    // Length 0 leaves no cell to write to, and a size of 100 is larger than each of these tracks;
    // neither may make the list grow or shrink.
    for (int length : {0, 1, 21, 26}) {
        EXPECT_EQ(Data::AddDamageToArray(QList<int>(length, 1), 100, "agg").size(), length);
        EXPECT_EQ(Data::HealDamageToArray(QList<int>(length, 1), 5, "bash").size(), length);
    }
}

}  // namespace
