// The Vampire line's clans, bloodlines, covenants, disciplines, rituals and devotions:
// the names that must agree between them, as the sheets and the wizard look them up.

#include "ShippedData.h"

#include "data/core/Data.h"
#include "sheets/common/core/Disciplines.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

namespace {

// Does not load anything itself, so callers run shipped() first. The lookups in this set are exact
// in case and spacing.
QSet<QString> disciplineNames()
{
    QSet<QString> names;
    for (const xml::XmlNode& discipline : Data::disciplinedata->xql("//discipline"))
        names.insert(discipline.attribute("name"));
    return names;
}

// Every child text a description window shows, and a book reference.
void expectDescription(const xml::XmlNode& node)
{
    // EXPECT lets the loop go on after a failure, so one run names every empty text of the node.
    // The caller's trace tells where the node belongs.
    for (const QString child : {"cost", "dice", "action"})
        EXPECT_FALSE(node.firstChildElement(child).firstChildValue().isEmpty()) << child.toStdString();
    EXPECT_FALSE(node.firstChildElement("book").attribute("name").isEmpty());
}

}  // namespace

// Clans are read before bloodlines because each bloodline must name one of the clans gathered in
// the first loop.
TEST(ShippedVampireData, ClansAndBloodlinesNameRealDisciplinesAttributesAndClans)
{
    shipped();
    const QSet<QString> disciplines = disciplineNames();
    QSet<QString> clans;
    const QList<xml::XmlNode> clanNodes = Data::clanbloodlinedata->xql("/clansbloodlines/clan");
    EXPECT_EQ(clanNodes.size(), 5);
    for (const xml::XmlNode& clan : clanNodes) {
        SCOPED_TRACE(clan.attribute("name").toStdString());
        clans.insert(clan.attribute("name"));
        EXPECT_FALSE(clan.firstChildElement("weakness").firstChildValue().isEmpty());
        const QStringList favored = clan.firstChildElement("favoredattributes").firstChildValue().split(',');
        // Exactly two attributes, separated by a bare comma: "Wits, Resolve" splits into "Wits"
        // and " Resolve", and the blank makes the second lookup fail.
        ASSERT_EQ(favored.size(), 2);
        for (const QString& attribute : favored)
            EXPECT_TRUE(attributeNames().contains(attribute)) << attribute.toStdString();
        // A missing list is caught here as well, since splitting an empty text gives one empty
        // string, which is then looked up like a name.
        for (const QString& discipline : clan.firstChildElement("disciplines").firstChildValue().split(','))
            EXPECT_TRUE(disciplines.contains(discipline)) << discipline.toStdString();
    }
    const QList<xml::XmlNode> bloodlines = Data::clanbloodlinedata->xql("/clansbloodlines/bloodline");
    EXPECT_GE(bloodlines.size(), 5);
    for (const xml::XmlNode& bloodline : bloodlines) {
        SCOPED_TRACE(bloodline.attribute("name").toStdString());
        EXPECT_TRUE(clans.contains(bloodline.attribute("clan")));
        EXPECT_FALSE(bloodline.firstChildElement("weakness").firstChildValue().isEmpty());
        for (const QString& discipline : bloodline.firstChildElement("disciplines").firstChildValue().split(','))
            EXPECT_TRUE(disciplines.contains(discipline)) << discipline.toStdString();
    }
    for (const xml::XmlNode& covenant : Data::covenantsdata->xql("/covenants/covenant")) {
        SCOPED_TRACE(covenant.attribute("name").toStdString());
        EXPECT_FALSE(covenant.attribute("advantage").isEmpty());
        const QString own = covenant.attribute("disciplines");
        // A covenant need not have disciplines of its own. Without this guard, an empty attribute
        // would be split into one empty name and reported as unknown.
        if (!own.isEmpty()) {
            for (const QString& discipline : own.split(','))
                EXPECT_TRUE(disciplines.contains(discipline)) << discipline.toStdString();
        }
    }
    EXPECT_EQ(Data::covenantsdata->xql("/covenants/covenant").size(), 5);
}

TEST(ShippedVampireData, PowersRitualsAndDevotionsAreUniqueDescribedAndListedInStep)
{
    shipped();
    const QSet<QString> disciplines = disciplineNames();
    // Needed for the type attribute of disciplines, ritual groups and devotions: when it is
    // filled, it must be the name of one of these bloodlines.
    QSet<QString> bloodlines;
    for (const xml::XmlNode& bloodline : Data::clanbloodlinedata->xql("//bloodline"))
        bloodlines.insert(bloodline.attribute("name"));
    QSet<QString> seen;
    // One set serves discipline powers, rituals and devotions together, so a devotion named like a
    // discipline's power fails even though they are different kinds of record.
    auto once = [&seen](const QString& name) {
        EXPECT_FALSE(seen.contains(name)) << "named twice: " << name.toStdString();
        seen.insert(name);
    };
    // A discipline's and a ritual group's "powers" hover list matches its power children.
    for (const xml::XmlNode& group : Data::disciplinedata->xql("//discipline | //rituals")) {
        SCOPED_TRACE(group.attribute("name").toStdString());
        QStringList listed;
        for (const xml::XmlNode& power : group.childElements("power")) {
            once(power.attribute("name"));
            EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5"}).contains(power.attribute("cost")));
            expectDescription(power);
            // Rebuilds the hover list from the children in document order. Powers "A" at cost 1
            // and "B" at cost 2 give "A,1;B,2", and the group's attribute must equal that text
            // exactly, order included.
            listed << power.attribute("name") + "," + power.attribute("cost");
        }
        EXPECT_EQ(group.attribute("powers"), listed.join(';'));
        if (group.name() == "rituals") {
            EXPECT_FALSE(listed.isEmpty());
            // Takes the text before the first " - ": a group named "X - Y" must belong to the
            // discipline "X". A name without that separator is looked up whole.
            EXPECT_TRUE(disciplines.contains(group.attribute("name").section(" - ", 0, 0)));
        }
        const QString trademark = group.attribute("type");
        EXPECT_TRUE(trademark.isEmpty() || bloodlines.contains(trademark));
    }
    const QList<xml::XmlNode> devotions = Data::disciplinedata->xql("//devotion");
    EXPECT_GE(devotions.size(), 5);
    for (const xml::XmlNode& devotion : devotions) {
        SCOPED_TRACE(devotion.attribute("name").toStdString());
        once(devotion.attribute("name"));
        expectDescription(devotion);
        EXPECT_GT(xml::valInt(devotion.attribute("cost")), 0);
        const QString prerequisite = devotion.attribute("prerequisite");
        // The loop below splits on ';' alone, so an alternative written with '|' would be read as
        // part of one item.
        EXPECT_FALSE(prerequisite.contains('|'));
        // "A,2;B,3" gives the items "A,2" and "B,3", whose first field is the discipline and whose
        // second is the dots. An empty prerequisite fails, as it yields one empty item, and
        // missing or unreadable dots convert to 0 and fall below 1.
        for (const QString& item : prerequisite.split(';')) {
            EXPECT_TRUE(disciplines.contains(item.section(',', 0, 0))) << item.toStdString();
            EXPECT_GE(item.section(',', 1, 1).toInt(), 1) << item.toStdString();
        }
        const QString only = devotion.attribute("type");
        EXPECT_TRUE(only.isEmpty() || bloodlines.contains(only));
    }
}

TEST(ShippedVampireData, EveryTrademarkDisciplineIsInItsBloodlinesListAndOneHoverShowsIt)
{
    shipped();
    // Counts the disciplines that name a bloodline. Without the check at the end, data with no
    // trademark at all would skip every iteration and pass.
    int trademarks = 0;
    for (const xml::XmlNode& discipline : Data::disciplinedata->xql("//discipline")) {
        const QString bloodline = discipline.attribute("type");
        if (bloodline.isEmpty())
            continue;
        ++trademarks;
        SCOPED_TRACE(discipline.attribute("name").toStdString());
        const xml::XmlNode line = Data::clanbloodlinedata->first("//bloodline[@name=$name]", {{"name", bloodline}});
        // ASSERT, because the next check reads the bloodline's children; an unknown bloodline name
        // ends the test here.
        ASSERT_TRUE(line);
        // Closes the link in the other direction: the discipline names its bloodline, and the
        // bloodline's list must name the discipline.
        EXPECT_TRUE(line.firstChildElement("disciplines").firstChildValue().split(',').contains(discipline.attribute("name")));
        const auto hover = sheets::disciplineHover(*Data::disciplinedata, discipline.attribute("name"));
        ASSERT_TRUE(hover);
        // Compares the end of the hover text, line break and full stop included, so a change to
        // that sentence in the hover code has to be made here too.
        EXPECT_TRUE(hover->endsWith("\nThis power is a trademark of the " + bloodline + " bloodline.")) << hover->toStdString();
    }
    EXPECT_GE(trademarks, 1);
}
