// Equipment, the supernatural-advantage table and numina of the shipped data, read with
// the picker's, the power-stat hover lines' and the NPC menu's queries.

#include "ShippedData.h"

#include "data/core/Data.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

// Goes from categories to types to items, and holds each item against the column list of the
// category its type was found in.
TEST(ShippedEquipment, EveryItemHasTheColumnsOfItsCategoryAndTypesAreFoundWithoutTheirCategory)
{
    shipped();
    const xml::DocPtr doc = Data::wodequipmentdata;
    const QMap<QString, QStringList> layouts{
        {"Weapon", {"damage", "range", "strength", "capacity", "size", "durability", "cost", "special"}},
        {"Explosive", {"damage", "range", "size", "cost", "special"}},
        {"Vehicle", {"durability", "size", "structure", "acceleration", "safespeed", "maxspeed", "handling", "occupants", "cost"}},
        {"Gear", {"durability", "size", "structure", "cost"}},
        {"Armor", {"rating", "strength", "defense", "speed", "cost", "special"}},
    };
    QSet<QString> categories;
    for (const xml::XmlNode& category : doc->xql("//category"))
        categories.insert(category.attribute("name"));
    // Comparing whole sets fails in both directions: when a category listed here is absent from
    // the data, and when the data has a category without a layout here.
    EXPECT_EQ(categories, QSet<QString>(layouts.keyBegin(), layouts.keyEnd()));

    // Remembers the category in which each type name was first met, across all categories. Lower
    // case makes names that differ only in capitals collide.
    QMap<QString, QString> categoryOfType;  // type names in lower case
    for (auto layout = layouts.cbegin(); layout != layouts.cend(); ++layout) {
        const QList<xml::XmlNode> types = doc->xql("//category[@name=$c]/type", {{"c", layout.key()}});
        EXPECT_GE(types.size(), 2) << layout.key().toStdString();
        for (const xml::XmlNode& type : types) {
            const QString typeName = type.attribute("name");
            SCOPED_TRACE(typeName.toStdString());
            ASSERT_FALSE(typeName.isEmpty());
            // The item query ignores the category: a type name in two categories mixes their items.
            const QString other = categoryOfType.value(typeName.toLower(), layout.key());
            // A name not met before falls back to the current category and passes. If "Blades" was
            // stored under Gear and turns up again under Weapon, the lookup gives Gear and the
            // check fails.
            EXPECT_EQ(other, layout.key());
            categoryOfType.insert(typeName.toLower(), layout.key());
            const QList<xml::XmlNode> items = doc->xql("//type[@name=$t]/item", {{"t", typeName}});
            EXPECT_FALSE(items.isEmpty());
            for (const xml::XmlNode& item : items) {
                SCOPED_TRACE(item.attribute("name").toStdString());
                EXPECT_FALSE(item.attribute("name").isEmpty());
                // Only the presence of the attribute counts: an item may leave a column's value
                // empty, but it may not omit the column.
                for (const QString& column : layout.value())
                    EXPECT_TRUE(item.hasAttribute(column)) << column.toStdString();
            }
        }
    }
}

TEST(ShippedAdvantageTable, TenLevelsOfEachPowerStatWithTheHoverLineFigures)
{
    shipped();
    // Keys are element names and values the attributes that must be filled at every level. The
    // keys go straight into the query text below, so they must match the data's spelling and case.
    const QMap<QString, QStringList> rows{
        {"bloodpotency", {"maximums", "maxperturn", "food"}},
        {"primalurge", {"maximums", "maxperturn", "socialpenalty"}},
        {"gnosis", {"maximums", "maxperturn", "paradox", "time", "arcana"}},
        {"wyrd", {"maximums", "maxperturn", "maxpledges", "maxfruits", "agebonus"}},
    };
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        for (int level = 1; level <= 10; ++level) {
            SCOPED_TRACE((row.key() + " " + QString::number(level)).toStdString());
            // The sheets build this query with the rating in plain decimal.
            const QList<xml::XmlNode> found =
                Data::wodSAdata->xql("//" + row.key() + "[@level=\"" + QString::number(level) + "\"]");
            // Exactly one row per level: none would leave the hover line empty, and two would make
            // the figures ambiguous. ASSERT, because first() below needs a list that is not empty.
            ASSERT_EQ(found.size(), 1);
            for (const QString& attribute : row.value())
                EXPECT_FALSE(found.first().attribute(attribute).isEmpty()) << attribute.toStdString();
            // The sheets cap attributes and skills at the larger of 5 and the power stat.
            EXPECT_EQ(xml::valInt(found.first().attribute("maximums")), qMax(5, level));
        }
    }
}

TEST(ShippedNumina, EveryPowerHasANameAndAGroupAndEachGroupListsItsPowersOnce)
{
    shipped();
    // Names are kept per type, so the same power name may stand in two groups but not twice in
    // one. Indexing with a new type creates its empty set.
    QMap<QString, QSet<QString>> groups;
    for (const xml::XmlNode& power : Data::numinadata->xql("//power")) {
        const QString name = power.attribute("name");
        const QString type = power.attribute("type");
        EXPECT_FALSE(name.isEmpty() || type.isEmpty());
        EXPECT_FALSE(groups[type].contains(name)) << "listed twice: " << name.toStdString();
        groups[type].insert(name);
    }
    // Book numina join the core groups rather than opening differently spelled ones.
    EXPECT_GE(Data::numinadata->xql(R"(//power[@type="Ghost"])").size(), 5);
    EXPECT_GE(Data::numinadata->xql(R"(//power[@type="Spirit"])").size(), 10);
    // Folding the group names to lower case must not merge any. With both "Ghost" and "ghost" in
    // the data, groups would hold two entries and this set one, and the sizes would differ.
    QSet<QString> lower;
    for (const QString& type : groups.keys())
        lower.insert(type.toLower());
    EXPECT_EQ(lower.size(), groups.size());
}
