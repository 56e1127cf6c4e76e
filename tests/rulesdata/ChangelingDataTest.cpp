// The Changeling line's seemings, kiths, courts and contracts as the sheet looks them up.

#include "ShippedData.h"

#include "data/core/Data.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

// Kiths refer to their seeming by name, so the link is checked from both sides: a seeming needs at
// least four kiths, and a kith must name a seeming that exists. The seemings are gathered first
// because the second loop looks them up.
TEST(ShippedChangelingData, KithsBelongToRealSeemingsAndEveryEntryIsDescribed)
{
    shipped();
    const xml::DocPtr doc = Data::ctlseemingkithcourtdata;
    QSet<QString> seemings;
    for (const xml::XmlNode& seeming : doc->xql("//seeming")) {
        SCOPED_TRACE(seeming.attribute("name").toStdString());
        seemings.insert(seeming.attribute("name"));
        EXPECT_FALSE(seeming.firstChildElement("blessing").firstChildValue().isEmpty());
        EXPECT_FALSE(seeming.firstChildElement("curse").firstChildValue().isEmpty());
        EXPECT_GE(doc->xql("//kith[@seeming=$s]", {{"s", seeming.attribute("name")}}).size(), 4);
    }
    // The set holds distinct names, so two seemings sharing a name count as one here.
    EXPECT_EQ(seemings.size(), 6);
    for (const xml::XmlNode& kith : doc->xql("//kith")) {
        SCOPED_TRACE(kith.attribute("name").toStdString());
        EXPECT_TRUE(seemings.contains(kith.attribute("seeming")));
        EXPECT_FALSE(kith.firstChildElement("blessing").firstChildValue().isEmpty());
    }
    const QList<xml::XmlNode> courts = doc->xql("//court");
    EXPECT_EQ(courts.size(), 4);
    for (const xml::XmlNode& court : courts)
        EXPECT_FALSE(court.attribute("advantage").isEmpty()) << court.attribute("name").toStdString();
}

TEST(ShippedChangelingData, ContractsHaveTypedClausesWithUniqueNamesAndGoblinsSpelledExactly)
{
    shipped();
    const xml::DocPtr doc = Data::ctlcontractdata;
    QStringList contracts;
    // Kept outside the loop, so a clause name must be unique across all contracts and not just
    // within its own.
    QSet<QString> clauses;
    bool goblin = false;
    for (const xml::XmlNode& contract : doc->xql("//contract")) {
        const QString name = contract.attribute("name");
        SCOPED_TRACE(name.toStdString());
        // A list, not a set, so that a name used by two contracts stays in twice and is caught by
        // the containment check at the end.
        contracts << name;
        // The type may be another word or exactly "Goblin". "goblin" fails both halves of the
        // check below: it equals the word when case is ignored, but is not spelled the same.
        const QString type = contract.attribute("type");
        EXPECT_FALSE(type.isEmpty());
        // Any other spelling is neither a submenu of its own nor treated as goblin.
        EXPECT_TRUE(type.compare("Goblin", Qt::CaseInsensitive) != 0 || type == "Goblin");
        goblin = goblin || type == "Goblin";
        const QList<xml::XmlNode> members = contract.childElements("clause");
        EXPECT_FALSE(members.isEmpty());
        for (const xml::XmlNode& clause : members) {
            SCOPED_TRACE(clause.attribute("name").toStdString());
            EXPECT_FALSE(clauses.contains(clause.attribute("name")));
            clauses.insert(clause.attribute("name"));
            // Compared as text, so "05", " 3" and a missing cost are refused along with numbers
            // out of range.
            EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5"}).contains(clause.attribute("cost")));
            for (const QString child : {"cost", "dice", "action", "ban", "catch"})
                EXPECT_FALSE(clause.firstChildElement(child).firstChildValue().isEmpty()) << child.toStdString();
            // The book is named in an attribute, unlike the children above, whose content is their
            // text.
            EXPECT_FALSE(clause.firstChildElement("book").attribute("name").isEmpty());
        }
    }
    EXPECT_GE(contracts.size(), 20);
    EXPECT_TRUE(goblin);
    // Contract rows find their contract by containment: no name may hide inside another.
    for (const QString& name : contracts) {
        for (const QString& other : contracts) {
            // Compares addresses, not text, so an entry skips itself alone. Two contracts with the
            // same name are still compared, and each contains the other. Since both loops run over
            // the full list, each pair is tried in both directions.
            if (&name != &other) {
                EXPECT_FALSE(other.contains(name, Qt::CaseInsensitive)) << name.toStdString() << " in " << other.toStdString();
            }
        }
    }
}
