// The merit documents of the shipped data: records as the menus, the dot checks and the
// hover line read them.

#include "ShippedData.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

namespace {

const QStringList kMeritDocuments{"wodmeritdata", "vtrmeritdata", "wtfmeritdata",
                                  "mtameritdata", "ctlmeritdata", "sknchngrmeritdata"};

bool isPlainDots(const QString& text, int low = 1, int high = 5)
{
    static const QRegularExpression digits("^[0-9]+$");
    return digits.match(text).hasMatch() && text.toInt() >= low && text.toInt() <= high;
}

QStringList allSpecialties()
{
    QStringList all;
    for (const xml::XmlNode& skill : shipped().doc("skilldata")->xql("//skill"))
        all << skill.attribute("specialties").split(',');
    return all;
}

// What is wrong with one prerequisite string, empty when nothing is.
QStringList prerequisiteFaults(const QString& prerequisite, const QSet<QString>& merits)
{
    QStringList faults;
    if (prerequisite.isEmpty())
        return faults;
    const QStringList parts = prerequisite.split('/');
    if (parts.size() > 3)
        faults << "more than three parts";
    static const QStringList specialties = allSpecialties();
    for (int p = 0; p < qMin(3, int(parts.size())); ++p) {
        const QString& part = parts[p];
        if (part.isEmpty())
            continue;
        if (part.contains('|') && part.contains(';'))
            faults << "part mixes | and ;: " + part;
        const QStringList items = part.split(part.contains('|') ? '|' : ';');
        for (const QString& item : items) {
            if (p == 1 && item.startsWith('(') && item.endsWith(')')) {
                if (!specialties.contains(item.mid(1, item.size() - 2)))
                    faults << "specialty no skill offers: " + item;
                continue;
            }
            const QStringList fields = item.split(',');
            if (fields.size() != 2 || !isPlainDots(fields[1])) {
                faults << "item is not Name,dots: " + item;
                continue;
            }
            const QString& name = fields[0];
            const bool known = p == 0 ? attributeNames().contains(name)
                             : p == 1 ? skillCaptions().contains(name)
                                      : merits.contains(name);
            if (!known)
                faults << "unknown name: " + name;
        }
    }
    return faults;
}

}  // namespace

TEST(ShippedMerits, EveryRecordHasAKnownKindCostsAndAParsablePrerequisite)
{
    for (const QString& document : kMeritDocuments) {
        SCOPED_TRACE(document.toStdString());
        const xml::DocPtr doc = shipped().doc(document);
        QSet<QString> names;
        for (const xml::XmlNode& merit : doc->xql("/merits/merit"))
            names.insert(merit.attribute("name"));
        QStringList kinds{"mental", "physical", "social", "ESP", "Mediumist", "Psychokinetic",
                          "Telepathic", "Thaumaturge", "Thaumaturge Collection"};
        if (document == "sknchngrmeritdata")
            kinds << "thieving aspect" << "talisman aspect" << "aspect";
        const QList<xml::XmlNode> merits = doc->xql("/merits/merit");
        EXPECT_FALSE(merits.isEmpty());
        for (const xml::XmlNode& merit : merits) {
            const QString name = merit.attribute("name");
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_EQ(name, name.trimmed());
            EXPECT_FALSE(name.contains(QRegularExpression(R"([/;|,"])")));
            EXPECT_TRUE(kinds.contains(merit.attribute("type"))) << merit.attribute("type").toStdString();
            const QString cost = merit.attribute("cost");
            if (!cost.isEmpty()) {
                int previous = 0;
                for (const QString& dots : cost.split(',')) {
                    EXPECT_TRUE(isPlainDots(dots)) << cost.toStdString();
                    EXPECT_GT(dots.toInt(), previous) << cost.toStdString();
                    previous = dots.toInt();
                }
            }
            const QStringList faults = prerequisiteFaults(merit.attribute("prerequisite"), names);
            EXPECT_TRUE(faults.isEmpty()) << faults.join("; ").toStdString();
        }
    }
}

TEST(ShippedMerits, EachNameIsDefinedOnceAndTheHoverFindsItsOwnRecord)
{
    for (const QString& document : kMeritDocuments) {
        SCOPED_TRACE(document.toStdString());
        const QList<xml::XmlNode> merits = shipped().doc(document)->xql("//merit");
        QSet<QString> seen;
        for (const xml::XmlNode& merit : merits) {
            const QString name = merit.attribute("name");
            EXPECT_FALSE(seen.contains(name.toLower())) << "defined twice: " << name.toStdString();
            seen.insert(name.toLower());
            // The merit-row hover takes the last merit whose name the row text contains.
            QString shown;
            for (const xml::XmlNode& other : merits)
                if (name.contains(other.attribute("name"), Qt::CaseInsensitive))
                    shown = other.attribute("name");
            EXPECT_EQ(shown, name) << "a row reading " << name.toStdString() << " explains " << shown.toStdString();
        }
    }
}

TEST(ShippedMerits, EveryLineOffersMentalPhysicalAndSocialMerits)
{
    for (const QString& document : kMeritDocuments)
        for (const QString kind : {"mental", "physical", "social"})
            EXPECT_GE(shipped().doc(document)->xql("/merits/merit[@type=$k]", {{"k", kind}}).size(), 8)
                << document.toStdString() << " " << kind.toStdString();
    // The Mage wizard writes this merit into the first row when an order is chosen.
    EXPECT_EQ(shipped().doc("mtameritdata")->xql(R"(//merit[@name="High Speech"])").size(), 1);
}

TEST(ShippedMerits, PowerMenuHasEveryPsychicKindAndTraditionsOfRealThaumaturgeMerits)
{
    const xml::DocPtr doc = shipped().doc("wodmeritdata");
    for (const QString kind : {"ESP", "Mediumist", "Psychokinetic", "Telepathic", "Thaumaturge"})
        EXPECT_GE(doc->xql("/merits/merit[@type=$k]", {{"k", kind}}).size(), 3) << kind.toStdString();
    QSet<QString> thaumaturge;
    for (const xml::XmlNode& merit : doc->xql(R"(/merits/merit[@type="Thaumaturge"])"))
        thaumaturge.insert(merit.attribute("name"));
    const QList<xml::XmlNode> collections = doc->xql(R"(//merit[@type="Thaumaturge Collection"])");
    EXPECT_FALSE(collections.isEmpty());
    for (const xml::XmlNode& collection : collections) {
        SCOPED_TRACE(collection.attribute("name").toStdString());
        EXPECT_TRUE(thaumaturge.contains(collection.attribute("primary")));
        ASSERT_GT(collection.childCount(), 0);
        // Menu items are taken as they stand: a blank after a comma would name nothing.
        for (const QString& member : collection.firstChildValue().split(','))
            EXPECT_TRUE(thaumaturge.contains(member)) << "'" << member.toStdString() << "'";
    }
}
