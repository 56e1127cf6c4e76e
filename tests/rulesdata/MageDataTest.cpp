// The Mage line's paths, orders, legacies, arcana and spells, with the names that must
// agree between them.

#include "ShippedData.h"

#include "data/core/Data.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

namespace {

// Reads the loaded spell data, so shipped() has to be called first. The names serve as the
// reference that paths, legacies and spells are checked against.
QSet<QString> arcanumNames()
{
    QSet<QString> names;
    for (const xml::XmlNode& arcanum : Data::mtaarcanarotesdata->xql("//arcana"))
        names.insert(arcanum.attribute("name"));
    return names;
}

// "Name,N" items joined by ";" (all) or "|" (any), each name one of the known ones.
void expectRatedList(const QString& list, const QSet<QString>& known)
{
    // A rating is one digit from 1 to 5, and a name cannot hold a separator. "X,3" passes, while
    // "X,6", "X, 3" and an empty entry do not.
    static const QRegularExpression item(R"(^([^,;|]+),([1-5])$)");
    // One "|" anywhere makes it the separator for the whole list. Mixing the two fails:
    // "A,1;B,2|C,3" splits into "A,1;B,2" and "C,3", and the first does not match the pattern.
    for (const QString& entry : list.split(list.contains('|') ? '|' : ';')) {
        const QRegularExpressionMatch match = item.match(entry);
        // Fatal for this helper alone: it returns to the calling test, which carries on with its
        // next check.
        ASSERT_TRUE(match.hasMatch()) << entry.toStdString();
        EXPECT_TRUE(known.contains(match.captured(1))) << entry.toStdString();
    }
}

}  // namespace

TEST(ShippedMageData, PathsOrdersAndLegaciesNameRealArcanaAttributesAndSkills)
{
    shipped();
    const xml::DocPtr doc = Data::mtapathorderdata;
    const QSet<QString> arcana = arcanumNames();
    EXPECT_EQ(arcana.size(), 10);
    QStringList paths;
    for (const xml::XmlNode& path : doc->xql("//path")) {
        SCOPED_TRACE(path.attribute("name").toStdString());
        paths << path.attribute("name");
        // No trimming here either, so the two names must be joined by a bare comma to be found in
        // the set.
        const QStringList ruling = path.firstChildElement("rulingarcana").firstChildValue().split(',');
        ASSERT_EQ(ruling.size(), 2);
        for (const QString& arcanum : ruling)
            EXPECT_TRUE(arcana.contains(arcanum)) << arcanum.toStdString();
        EXPECT_TRUE(arcana.contains(path.firstChildElement("inferiorarcana").firstChildValue()));
        EXPECT_TRUE(attributeNames().contains(path.firstChildElement("favoredattribute").firstChildValue()));
    }
    EXPECT_EQ(paths.size(), 5);
    const QList<xml::XmlNode> orders = doc->xql("//order");
    EXPECT_GE(orders.size(), 5);
    for (const xml::XmlNode& order : orders) {
        SCOPED_TRACE(order.attribute("name").toStdString());
        const QStringList skills = order.firstChildElement("rotespecialties").firstChildValue().split(',');
        EXPECT_EQ(skills.size(), 3);
        for (const QString& skill : skills)
            EXPECT_TRUE(skillCaptions().contains(skill)) << skill.toStdString();
    }
    // The same captions as a set, the form expectRatedList takes for its known names.
    const QSet<QString> skills(skillCaptions().cbegin(), skillCaptions().cend());
    for (const xml::XmlNode& legacy : doc->xql("//legacy")) {
        SCOPED_TRACE(legacy.attribute("name").toStdString());
        // The parent attribute may hold more than a single path name: it is enough that one known
        // path occurs in it, in any case. The paths must therefore be collected before the
        // legacies are looked at.
        bool offered = false;
        for (const QString& path : paths)
            offered = offered || legacy.attribute("parent").contains(path, Qt::CaseInsensitive);
        EXPECT_TRUE(offered);
        const QList<xml::XmlNode> attainments = legacy.childElements("attainment");
        EXPECT_FALSE(attainments.isEmpty());
        for (const xml::XmlNode& attainment : attainments) {
            SCOPED_TRACE(attainment.attribute("name").toStdString());
            EXPECT_FALSE(attainment.attribute("level").isEmpty());
            // A prerequisite has three parts, in the form "Gnosis,3/A,2/B,1": the Gnosis needed,
            // then rated arcana, then rated skills. None may be left empty: "Gnosis,3//B,1" still
            // splits into three, but the empty middle part fails in expectRatedList.
            const QStringList parts = attainment.attribute("prerequisite").split('/');
            ASSERT_EQ(parts.size(), 3);
            // The brackets keep both alternatives between the anchors, so 1 to 10 pass while 0, 11
            // and 010 fail.
            EXPECT_TRUE(QRegularExpression(R"(^Gnosis,([1-9]|10)$)").match(parts[0]).hasMatch()) << parts[0].toStdString();
            expectRatedList(parts[1], arcana);
            expectRatedList(parts[2], skills);
        }
    }
}

TEST(ShippedMageData, SpellsHaveLevelsUniqueRotesAndFullDescriptions)
{
    shipped();
    const xml::DocPtr doc = Data::mtaarcanarotesdata;
    const QSet<QString> arcana = arcanumNames();
    // Shared by all arcana, so a rote may not be repeated under a different arcanum either. The
    // arcana come from a QSet, whose order is not fixed, so which of two spells with the same rote
    // gets reported can vary.
    QSet<QString> rotes;
    for (const QString& arcanum : arcana) {
        const QList<xml::XmlNode> spells = doc->xql("//arcana[@name=$a]/spell", {{"a", arcanum}});
        EXPECT_GE(spells.size(), 5) << arcanum.toStdString();
        for (const xml::XmlNode& spell : spells) {
            SCOPED_TRACE(spell.attribute("name").toStdString());
            EXPECT_TRUE(QStringList({"1", "2", "3", "4", "5"}).contains(spell.attribute("level")));
            const QString rote = spell.attribute("rote");
            EXPECT_FALSE(rote.isEmpty());
            // A rote row opens the first spell with that rote.
            EXPECT_FALSE(rotes.contains(rote)) << "rote used twice: " << rote.toStdString();
            rotes.insert(rote);
            for (const QString child : {"practice", "action", "duration", "aspect", "cost"})
                EXPECT_FALSE(spell.firstChildElement(child).firstChildValue().isEmpty()) << child.toStdString();
            // The rote's name is stored twice, on the spell and on its rote child, and the two
            // must be changed together.
            EXPECT_EQ(spell.firstChildElement("rote").attribute("name"), rote);
            EXPECT_FALSE(spell.firstChildElement("rote").firstChildValue().isEmpty());
            EXPECT_FALSE(spell.firstChildElement("book").attribute("name").isEmpty());
            // This attribute is optional, and the guard is needed because an empty list splits
            // into one empty entry, which expectRatedList rejects.
            if (!spell.attribute("additional").isEmpty())
                expectRatedList(spell.attribute("additional"), arcana);
        }
    }
}
