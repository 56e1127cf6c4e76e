#pragma once

// What the equipment picker shows for each category of the equipment rules data, and the
// texts it builds from a chosen item.

#include <QList>
#include <QString>
#include <QStringList>

namespace equipment {

struct Column {
    QString heading;
    QString width;    // a percentage of the list's width, e.g. "15%"
    bool centred;     // else the list's default alignment
    QString attribute;  // the item attribute shown in the column
};

struct Layout {
    QString category;
    QString widths;  // the column widths setting, the widths joined by ","
    QList<Column> columns;
};

// The five layouts in the order categories are matched: Weapon, Explosive, Vehicle, Gear,
// Armor.
const QList<Layout>& Layouts();
// The layout of a category name compared ignoring case, or nullptr.
const Layout* LayoutFor(const QString& category);

// Names sorted ascending with neighbours equal ignoring case reduced to the last of their
// run. Names equal ignoring case always sort next to each other.
QStringList SortedDistinct(QStringList names);

// The line the picker appends to a sheet's equipment text: the name, ": ", the filled
// cells after it as "heading value" joined by ", ", then "." and a line end. Without a
// filled cell: the name, "." and a line end. A cell of blanks counts as filled.
QString EquipmentEntry(const QStringList& headings, const QStringList& cells);

}  // namespace equipment
