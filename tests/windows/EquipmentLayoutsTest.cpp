/*
 * Table-driven checks of two text helpers: one sorts and thins a list of names, the other turns a
 * row of cells into a line of equipment text.
 */
#include "windows/core/EquipmentLayouts.h"

#include <gtest/gtest.h>

using equipment::EquipmentEntry;
using equipment::SortedDistinct;

TEST(EquipmentNames, SortedWithNamesEqualIgnoringCaseReducedToOne)
{
    // The survivor of a run is the last one after sorting, not the last one given: Knives, knives,
    // KNIVES keeps knives although KNIVES ends the input.
    struct Case {
        QStringList in;
        QStringList out;
    };
    const Case cases[] = {
        {{"Weapon", "Armor", "Weapon"}, {"Armor", "Weapon"}},
        {{"weapon", "Vehicle", "Weapon", "armor"}, {"armor", "Vehicle", "weapon"}},  // the last of a run stays
        {{"Gear", "", ""}, {"", "Gear"}},                                            // nameless sorts first, once
        {{}, {}},
        {{"Knives", "Clubs", "knives", "KNIVES"}, {"Clubs", "knives"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SortedDistinct(c.in), c.out) << c.in.join('|').toStdString();
}

TEST(EquipmentEntry, NameThenFilledCellsLabelledByTheirHeadings)
{
    // Cells pair with headings by position, and an empty cell drops its label too: Crowbar has no
    // Size, so Structure follows Durability directly. With nothing filled but the name, the colon
    // goes as well.
    const QStringList gear = {"Name", "Durability", "Size", "Structure", "Cost"};
    struct Case {
        QStringList headings;
        QStringList cells;
        QString entry;
    };
    const Case cases[] = {
        {gear, {"Crowbar", "3", "", "2", "1"}, "Crowbar: Durability 3, Structure 2, Cost 1.\n"},
        {gear, {"Rope", "", "", "", ""}, "Rope.\n"},
        {gear, {"", "", "", "", ""}, ".\n"},
        {gear, {"Lamp", " ", "", "", ""}, "Lamp: Durability  .\n"},  // blanks count as filled
        {{"Name"}, {"Kit"}, "Kit.\n"},
        {{"Name", "Damage", "Range"}, {"Pistol", "2", "20/40/80"}, "Pistol: Damage 2, Range 20/40/80.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EquipmentEntry(c.headings, c.cells), c.entry) << c.cells.join('|').toStdString();
}
