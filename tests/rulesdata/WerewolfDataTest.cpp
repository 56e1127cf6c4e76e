// The Werewolf line's auspices, tribes, gift lists and rites as the sheet and the wizard
// look them up.

#include "ShippedData.h"

#include "data/core/Data.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

namespace {

const QStringList kRenown{"Cunning", "Glory", "Honor", "Purity", "Wisdom"};
// Costs are compared as text, so "01", " 1" and "6" all fail.
const QStringList kDots{"1", "2", "3", "4", "5"};

// Checks no cost child, because gifts and rites carry their cost as an attribute, which the
// calling test checks itself.
void expectDescription(const xml::XmlNode& node)
{
    for (const QString child : {"dice", "action"})
        EXPECT_FALSE(node.firstChildElement(child).firstChildValue().isEmpty()) << child.toStdString();
    EXPECT_FALSE(node.firstChildElement("book").attribute("name").isEmpty());
}

}  // namespace

TEST(ShippedWerewolfData, AuspicesAndTribesNameRealGiftListsSkillsAndRenown)
{
    shipped();
    const xml::DocPtr auspices = Data::wtfauspicetribedata;
    const xml::DocPtr gifts = Data::wtfgiftdata;
    // Shared by auspices and tribes. Each name in the comma list must lead to a gift list with at
    // least one gift, and the renown must be a single value from kRenown, not a list.
    auto expectLists = [&](const xml::XmlNode& holder) {
        for (const QString& list : holder.firstChildElement("gifts").firstChildValue().split(','))
            EXPECT_FALSE(gifts->xql("//giftlist[@name=$l]/gift", {{"l", list}}).isEmpty()) << list.toStdString();
        EXPECT_TRUE(kRenown.contains(holder.firstChildElement("renown").firstChildValue()));
    };
    // A set, so with five auspices the count of five below holds only if their Moon lists are
    // distinct; two auspices sharing one list would lower it.
    QSet<QString> moonListsOfAuspices;
    const QList<xml::XmlNode> auspiceNodes = auspices->xql("//auspice");
    EXPECT_EQ(auspiceNodes.size(), 5);
    for (const xml::XmlNode& auspice : auspiceNodes) {
        SCOPED_TRACE(auspice.attribute("name").toStdString());
        EXPECT_FALSE(auspice.firstChildElement("ability").firstChildValue().isEmpty());
        expectLists(auspice);
        for (const QString& list : auspice.firstChildElement("gifts").firstChildValue().split(','))
            if (list.contains("moon", Qt::CaseInsensitive))
                moonListsOfAuspices.insert(list);
        // Despite the element's name these are skills: three entries, each spelled like a caption
        // from skillCaptions().
        const QStringList skills = auspice.firstChildElement("specialties").firstChildValue().split(',');
        EXPECT_EQ(skills.size(), 3);
        for (const QString& skill : skills)
            EXPECT_TRUE(skillCaptions().contains(skill)) << skill.toStdString();
    }
    const QList<xml::XmlNode> tribes = auspices->xql("//tribe");
    EXPECT_GE(tribes.size(), 5);
    for (const xml::XmlNode& tribe : tribes) {
        SCOPED_TRACE(tribe.attribute("name").toStdString());
        expectLists(tribe);
    }
    // The wizard takes any list with "moon" in its name for an auspice's Moon list.
    EXPECT_EQ(moonListsOfAuspices.size(), 5);
    // The reverse check: a gift list with "moon" in its name that belongs to no auspice, such as a
    // tribe's, would be mistaken for a Moon list.
    for (const xml::XmlNode& list : gifts->xql("//giftlist")) {
        if (list.attribute("name").contains("moon", Qt::CaseInsensitive)) {
            EXPECT_TRUE(moonListsOfAuspices.contains(list.attribute("name"))) << list.attribute("name").toStdString();
        }
    }
}

TEST(ShippedWerewolfData, GiftsAndRitesHaveLevelsDescriptionsAndNamesNoOtherNameContains)
{
    shipped();
    const xml::DocPtr gifts = Data::wtfgiftdata;
    // Collects gift and rite names in one list, so the comparison at the end also finds a gift
    // name inside a rite name.
    QStringList names;
    // The gift menu's "Common" has a list even before any optional book is switched on.
    EXPECT_FALSE(gifts->xql(R"(//giftlist[@affinity="common"]/gift)").isEmpty());
    for (const xml::XmlNode& list : gifts->xql("//giftlist")) {
        SCOPED_TRACE(list.attribute("name").toStdString());
        const QString affinity = list.attribute("affinity");
        EXPECT_TRUE(affinity.isEmpty() || affinity == "common");
        const QList<xml::XmlNode> members = list.childElements("gift");
        EXPECT_EQ(members.size(), 5);
        for (const xml::XmlNode& gift : members) {
            names << gift.attribute("name");
            EXPECT_TRUE(kDots.contains(gift.attribute("cost")));
            expectDescription(gift);
        }
    }
    // The rite menu groups rites by their type text, offered up to the Rituals rating.
    QSet<QString> riteTypes;
    for (const xml::XmlNode& rite : gifts->xql("//rite")) {
        SCOPED_TRACE(rite.attribute("name").toStdString());
        names << rite.attribute("name");
        EXPECT_TRUE(kDots.contains(rite.attribute("cost")));
        const QList<xml::XmlNode> types = rite.childElements("type");
        // A rite may have several types but needs at least one; without a type it would appear in
        // no group of the menu.
        ASSERT_FALSE(types.isEmpty());
        for (const xml::XmlNode& type : types) {
            EXPECT_FALSE(type.firstChildValue().isEmpty());
            riteTypes.insert(type.firstChildValue());
            // Looks the rite's cost and type up through a query with both values bound. At least
            // this rite must come back, so a type text that the query cannot match exactly fails
            // here.
            EXPECT_FALSE(gifts->xql(R"(//rite[@cost=$c]/type[child::text() = $t])",
                                    {{"c", rite.attribute("cost")}, {"t", type.firstChildValue()}}).isEmpty());
        }
        expectDescription(rite);
    }
    EXPECT_GE(riteTypes.size(), 2);
    // The wizard's traded rite.
    EXPECT_FALSE(gifts->xql(R"(//rite[@cost="1"])").isEmpty());
    // Gift and rite rows are matched by containment: no name may hide inside another.
    for (const QString& name : names) {
        for (const QString& other : names) {
            // Compares addresses, not texts, so that only the element itself is skipped. A second
            // entry with the same text has another address, contains the first and is reported.
            // Both loops must therefore take the names by reference.
            if (&name != &other) {
                EXPECT_FALSE(other.contains(name, Qt::CaseInsensitive)) << name.toStdString() << " in " << other.toStdString();
            }
        }
    }
}
