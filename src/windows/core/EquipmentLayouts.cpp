/*
 * Holds the column tables for the equipment categories and the text helpers that go with them. A
 * category name is looked up with LayoutFor, whose columns pair each heading with the item
 * attribute to show. EquipmentEntry later combines such headings with a row's cells, so both lists
 * must be in the same column order.
 */
#include "windows/core/EquipmentLayouts.h"

#include <algorithm>

namespace equipment {

namespace {

// Derives the joined widths from the columns, so the two cannot disagree: Gear gives
// "30%,20%,15%,20%,15%".
Layout layout(const QString& category, const QList<Column>& columns)
{
    QStringList widths;
    for (const Column& c : columns)
        widths.append(c.width);
    return {category, widths.join(QLatin1Char(',')), columns};
}

}  // namespace

const QList<Layout>& Layouts()
{
    // Built once, on the first call, and kept until the program ends, which is why LayoutFor can
    // hand out pointers into it. When changing a category, keep its widths adding up to 100% and
    // the name in the first column, since EquipmentEntry takes the first cell as the name.
    static const QList<Layout> all = {
        layout(QStringLiteral("Weapon"), {
                   {"Name", "20%", false, "name"},
                   {"Damage", "15%", true, "damage"},
                   {"Range", "15%", true, "range"},
                   {"Strength", "10%", true, "strength"},
                   {"Capacity", "5%", true, "capacity"},
                   {"Size", "5%", true, "size"},
                   {"Durability", "10%", true, "durability"},
                   {"Cost", "5%", true, "cost"},
                   {"Special", "15%", false, "special"},
               }),
        layout(QStringLiteral("Explosive"), {
                   {"Name", "20%", false, "name"},
                   {"Damage", "15%", true, "damage"},
                   {"Range", "15%", true, "range"},
                   {"Size", "10%", true, "size"},
                   {"Cost", "10%", true, "cost"},
                   {"Special", "30%", false, "special"},
               }),
        layout(QStringLiteral("Vehicle"), {
                   {"Name", "15%", false, "name"},
                   {"Dur.", "5%", true, "durability"},
                   {"Size", "5%", true, "size"},
                   {"Struct", "5%", true, "structure"},
                   {"Accel", "15%", true, "acceleration"},
                   {"Safe", "10%", true, "safespeed"},
                   {"Max", "10%", true, "maxspeed"},
                   {"Handle", "10%", true, "handling"},
                   {"Occ.", "15%", true, "occupants"},
                   {"Cost", "10%", true, "cost"},
               }),
        layout(QStringLiteral("Gear"), {
                   {"Name", "30%", false, "name"},
                   {"Durability", "20%", true, "durability"},
                   {"Size", "15%", true, "size"},
                   {"Structure", "20%", true, "structure"},
                   {"Cost", "15%", true, "cost"},
               }),
        layout(QStringLiteral("Armor"), {
                   {"Name", "20%", false, "name"},
                   {"Rating", "15%", true, "rating"},
                   {"Strength", "15%", true, "strength"},
                   {"Defense", "10%", true, "defense"},
                   {"Speed", "10%", true, "speed"},
                   {"Cost", "10%", true, "cost"},
                   {"Special", "20%", false, "special"},
               }),
    };
    return all;
}

const Layout* LayoutFor(const QString& category)
{
    for (const Layout& l : Layouts())
        if (l.category.compare(category, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

QStringList SortedDistinct(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Comparing without case first brings the variants of a name together; the exact
        // comparison then fixes their order, so the input order does not decide which one
        // survives.
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    for (qsizetype i = 0; i + 1 < names.size();) {
        // Removes the earlier of two equal neighbours and stays at the same index, so a longer run
        // shrinks to its last name. "knife", "Axe", "Knife" sort to "Axe", "Knife", "knife" and
        // leave "Axe", "knife". The condition i + 1 < size also covers an empty list.
        if (names.at(i + 1).compare(names.at(i), Qt::CaseInsensitive) == 0)
            names.removeAt(i);
        else
            ++i;
    }
    return names;
}

QString EquipmentEntry(const QStringList& headings, const QStringList& cells)
{
    QString entry = cells.value(0) + QStringLiteral(": ");
    for (qsizetype i = 1; i < cells.size(); ++i) {
        if (cells.at(i).isEmpty())
            continue;
        entry += headings.value(i) + QLatin1Char(' ') + cells.at(i) + QStringLiteral(", ");
    }
    // Both ": " and ", " are two characters long, so one chop removes whichever ends the text.
    // Headings Name, Damage, Range with cells "Knife", "1", "" build "Knife: Damage 1, " and
    // return "Knife: Damage 1." with a line end; with no filled cell the colon goes and "Knife."
    // remains.
    entry.chop(2);
    return entry + QStringLiteral(".\n");
}

}  // namespace equipment
