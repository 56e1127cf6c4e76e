// The merit documents of the shipped data: records as the menus, the dot checks and the
// hover line read them.

#include "ShippedData.h"

#include "data/core/Data.h"
#include "sheets/common/core/Prerequisites.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace rulesdata;

namespace {

// The name only labels failure messages. The doc pointer is the one held in Data when the list is
// built, so comparing it with a Data pointer tells which document a loop is on.
struct MeritDocument {
    const char* name;
    xml::DocPtr doc;
};

// Calls shipped() before it reads the Data pointers, because the first call resets and fills the
// rules documents. A pointer copied before that load could miss the loaded rules.
QList<MeritDocument> meritDocuments()
{
    shipped();
    return {{"wod", Data::wodmeritdata}, {"vtr", Data::vtrmeritdata}, {"wtf", Data::wtfmeritdata},
            {"mta", Data::mtameritdata}, {"ctl", Data::ctlmeritdata}, {"skinchanger", Data::sknchngrmeritdata}};
}

// Accepts a single digit from 1 to 5: "3" passes, while "0", "6", "12", "+2", " 2" and an empty
// text fail.
bool isPlainDots(const QString& text)
{
    static const QRegularExpression digits("^[1-5]$");
    return digits.match(text).hasMatch();
}

// Joins the comma lists of every skill without trimming or removing duplicates, so a later lookup
// has to match a specialty character for character. A skill with no specialties adds one empty
// entry, because split() on an empty text returns one empty string.
QStringList allSpecialties()
{
    QStringList all;
    for (const xml::XmlNode& skill : Data::skilldata->xql("//skill"))
        all << skill.attribute("specialties").split(',');
    return all;
}

// What is wrong with one prerequisite string as the grammar reads it; empty when nothing is.
QStringList prerequisiteFaults(const QString& text, const QSet<QString>& merits)
{
    QStringList faults;
    // Counted on the raw text, before parsing: "a/b/c" has two slashes and passes, and one more
    // slash adds a fault.
    if (text.count('/') > 2)
        faults << "text after a third /";
    const sheets::Prerequisite prerequisite = sheets::Prerequisite::parse(text);
    // The order of this array gives p its meaning below: 0 is attributes, 1 is skills, 2 is
    // merits. The specialty exception and the choice of name list both depend on it.
    const sheets::PrereqPart* parts[3] = {&prerequisite.attributes, &prerequisite.skills, &prerequisite.merits};
    for (int p = 0; p < 3; ++p) {
        const sheets::PrereqPart& part = *parts[p];
        // Either separator alone is accepted. A part such as "A,1|B,2;C,3" holds both and adds one
        // fault, and its items are still checked one by one.
        if (part.text.contains('|') && part.text.contains(';'))
            faults << "part mixes | and ;: " + part.text;
        for (const sheets::PrereqItem& item : part.items) {
            // Only the skills part has this exception. In the other two parts an item in
            // parentheses without dots goes on to the dots check and fails there.
            if (p == 1 && item.name.startsWith('(') && item.valueText.isEmpty())
                continue;  // a specialty standing as an item of its own
            if (!isPlainDots(item.valueText))
                faults << "not Name,dots: " + item.name + "," + item.valueText;
            // Each part is looked up in its own list, with case and spelling exact. Merit names
            // come from the caller, so a prerequisite can name only merits of the set passed in.
            const bool known = p == 0 ? attributeNames().contains(item.name)
                             : p == 1 ? skillCaptions().contains(item.name)
                                      : merits.contains(item.name);
            if (!known)
                faults << "unknown name: " + item.name;
        }
    }
    // Filled on the first call and kept, so the skill data must be loaded by then. The test that
    // calls this gets its documents from meritDocuments(), which sees to that.
    static const QStringList specialties = allSpecialties();
    if (prerequisite.needsSpecialty && !specialties.contains(prerequisite.specialty))
        faults << "a specialty no skill offers: " + prerequisite.specialty;
    return faults;
}

}  // namespace

// Works per document in two passes: the first gathers all merit names, the second checks each
// record. A prerequisite may name a merit that stands later in the document, so the names must be
// complete before the first record is checked.
TEST(ShippedMerits, EveryRecordHasAKnownKindCostsAndAParsablePrerequisite)
{
    for (const MeritDocument& document : meritDocuments()) {
        SCOPED_TRACE(document.name);
        QSet<QString> names;
        for (const xml::XmlNode& merit : document.doc->xql("/merits/merit"))
            names.insert(merit.attribute("name"));
        QStringList kinds{"mental", "physical", "social", "ESP", "Mediumist", "Psychokinetic",
                          "Telepathic", "Thaumaturge", "Thaumaturge Collection"};
        // The three aspect kinds are accepted in the Skinchanger document alone; in another line's
        // document they fail as unknown kinds.
        if (document.doc == Data::sknchngrmeritdata)
            kinds << "thieving aspect" << "talisman aspect" << "aspect";
        const QList<xml::XmlNode> merits = document.doc->xql("/merits/merit");
        EXPECT_FALSE(merits.isEmpty());
        for (const xml::XmlNode& merit : merits) {
            const QString name = merit.attribute("name");
            SCOPED_TRACE(name.toStdString());
            EXPECT_FALSE(name.isEmpty());
            EXPECT_EQ(name, name.trimmed());
            // These characters separate or enclose items in prerequisites and member lists, so a
            // name holding one could not be read back whole from such a text.
            EXPECT_FALSE(name.contains(QRegularExpression(R"([/;|,"()])")));
            EXPECT_TRUE(kinds.contains(merit.attribute("type"))) << merit.attribute("type").toStdString();
            const QString cost = merit.attribute("cost");
            // An empty cost is allowed and skips the loop. Otherwise the ratings must rise
            // strictly: "1,3,5" passes against previous values 0, 1 and 3, while "2,2" and "3,1"
            // fail at their second entry. Text that is no number converts to 0 and fails both
            // checks.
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

// Builds a character with 5 dots in every attribute, skill and merit of the document and with
// every specialty, so a prerequisite that still fails asks for something no sheet of that line
// could supply.
TEST(ShippedMerits, EveryMeritCanBeTakenByACharacterWhoHasEverything)
{
    for (const MeritDocument& document : meritDocuments()) {
        SCOPED_TRACE(document.name);
        // Built anew for each document. Carried over, the merit rows of one line could meet a
        // prerequisite in another line that does not have that merit.
        sheets::SheetTraits everything;
        for (const QString& attribute : attributeNames())
            everything.attributes << sheets::RatedTrait{attribute, 5};
        for (const QString& skill : skillCaptions())
            everything.skills << sheets::RatedTrait{skill, 5};
        everything.specialties = allSpecialties();
        const QList<xml::XmlNode> merits = document.doc->xql("/merits/merit");
        for (const xml::XmlNode& merit : merits)
            everything.meritRows << sheets::RatedTrait{merit.attribute("name"), 5};
        for (const xml::XmlNode& merit : merits) {
            const sheets::MeritRecord record = sheets::MeritRecord::fromNode(merit);
            if (record.type == "Thaumaturge Collection")
                continue;  // a menu of merits, never rated itself
            SCOPED_TRACE(record.name.toStdString());
            EXPECT_TRUE(sheets::Prerequisite::parse(record.prerequisite).isMetBy(everything));
            // Its highest allowed rating can be chosen from nothing, and its first dot clears it.
            const int top = record.cost.isEmpty() ? 5 : record.cost.split(',').last().toInt();
            // With cost "1,3" top is 3: pressing dot 3 at rating 0 must give 3, and pressing dot 1
            // at rating 3 must give 0. The last cost is the highest because the test above
            // requires rising costs. Comparing with a filled optional makes a refused press fail
            // too.
            EXPECT_EQ(sheets::checkDotPress(record, everything, 0, top), std::optional<int>(top));
            EXPECT_EQ(sheets::checkDotPress(record, everything, top, 1), std::optional<int>(0));
        }
    }
}

// Looks up every merit by its own name, as a row holding just that name would, and expects the
// same record back.
TEST(ShippedMerits, EachNameIsDefinedOnceAndTheHoverFindsItsOwnRecord)
{
    for (const MeritDocument& document : meritDocuments()) {
        SCOPED_TRACE(document.name);
        QSet<QString> seen;
        for (const xml::XmlNode& merit : document.doc->xql("//merit")) {
            const QString name = merit.attribute("name");
            // Compared in lower case, so two names that differ only in capitals count as one name
            // defined twice.
            EXPECT_FALSE(seen.contains(name.toLower())) << "defined twice: " << name.toStdString();
            seen.insert(name.toLower());
            // The merit-row hover takes the last merit whose name the row text contains.
            const std::optional<sheets::MeritRecord> shown = sheets::findMeritContainedIn(*document.doc, name);
            // ASSERT, because the next lines dereference the result; a failure ends the test here.
            ASSERT_TRUE(shown.has_value());
            // As the last match wins, a short name must stand before a longer one that contains
            // it. With "Sense" after "Danger Sense", a row reading "Danger Sense" would show the
            // record of "Sense".
            EXPECT_EQ(shown->name, name) << "a row reading " << name.toStdString() << " explains "
                                         << shown->name.toStdString();
        }
    }
}

TEST(ShippedMerits, EveryLineOffersMentalPhysicalAndSocialMerits)
{
    for (const MeritDocument& document : meritDocuments())
        for (const QString kind : {"mental", "physical", "social"})
            EXPECT_GE(document.doc->xql("/merits/merit[@type=$k]", {{"k", kind}}).size(), 8)
                << document.name << " " << kind.toStdString();
    // The Mage wizard writes this merit into the first row when an order is chosen.
    EXPECT_EQ(Data::mtameritdata->xql(R"(//merit[@name="High Speech"])").size(), 1);
    // The Skinchanger sheet's aspect rows: row 0, row 1, rows 2 to 8.
    for (const QString kind : {"thieving aspect", "talisman aspect", "aspect"})
        EXPECT_FALSE(Data::sknchngrmeritdata->xql("/merits/merit[@type=$k]", {{"k", kind}}).isEmpty())
            << kind.toStdString();
}

// Gathers the names of the Thaumaturge merits first, then checks that each collection's primary
// and members are among them, so no menu entry leads to a merit that does not exist.
TEST(ShippedMerits, PowerMenuHasEveryPsychicKindAndTraditionsOfRealThaumaturgeMerits)
{
    // The comma operator runs shipped() for its loading, drops the result and then copies the
    // pointer. Swapping the two would read the pointer before the load.
    const xml::DocPtr doc = (shipped(), Data::wodmeritdata);
    for (const QString kind : {"ESP", "Mediumist", "Psychokinetic", "Telepathic", "Thaumaturge"})
        EXPECT_GE(doc->xql("/merits/merit[@type=$k]", {{"k", kind}}).size(), 3) << kind.toStdString();
    QSet<QString> thaumaturge;
    for (const xml::XmlNode& merit : doc->xql(R"(/merits/merit[@type="Thaumaturge"])"))
        thaumaturge.insert(merit.attribute("name"));
    const QList<xml::XmlNode> collections = doc->xql(R"(//merit[@type="Thaumaturge Collection"])");
    EXPECT_FALSE(collections.isEmpty());
    for (const xml::XmlNode& node : collections) {
        const sheets::MeritRecord collection = sheets::MeritRecord::fromNode(node);
        SCOPED_TRACE(collection.name.toStdString());
        EXPECT_TRUE(thaumaturge.contains(collection.primary));
        // ASSERT ends the test at a collection without content, before its member list is split.
        ASSERT_TRUE(collection.hasContent);
        // Menu items are taken as they stand: a blank after a comma would name nothing.
        for (const QString& member : collection.members.split(','))
            EXPECT_TRUE(thaumaturge.contains(member)) << "'" << member.toStdString() << "'";
    }
}

TEST(ShippedMerits, SkinchangerCompanionFillsEveryAspectRowAndMeritKind)
{
    // The book file on its own: its sheet needs it whether the core merits load or not.
    const xml::DocPtr book = xml::XmlDocument::parseFile(shipped().folder + "/merits_skinchangers_sc.xml");
    for (const QString kind : {"thieving aspect", "talisman aspect", "aspect", "mental", "physical", "social"})
        EXPECT_FALSE(book->xql("/merits/merit[@type=$k]", {{"k", kind}}).isEmpty()) << kind.toStdString();
    for (const QString kind : {"thieving aspect", "talisman aspect"})
        EXPECT_GE(book->xql("/merits/merit[@type=$k]", {{"k", kind}}).size(), 3) << kind.toStdString();
    // The Essence track's hover names this aspect.
    EXPECT_EQ(book->xql(R"(/merits/merit[@name="Increased Essence"][@type="aspect"])").size(), 1);

    // Prerequisites that name an aspect, a merit and a specialty: the aspect rule meets
    // them from the sheet's aspect rows, merit rows and specialty fields.
    QSet<QString> aspects, merits;
    // The conditional picks the set that receives the name: any type containing "aspect" goes to
    // aspects, the rest to merits. Both sets must be complete before the prerequisites are read
    // below.
    for (const xml::XmlNode& m : book->xql("/merits/merit"))
        (m.attribute("type").contains("aspect") ? aspects : merits).insert(m.attribute("name"));
    // Each flag stays true once one prerequisite has set it, so the checks at the end ask for at
    // least one example of each kind in the whole book, not in each record.
    bool namesAspect = false, namesMerit = false, namesSpecialty = false;
    for (const xml::XmlNode& m : book->xql("/merits/merit")) {
        const sheets::Prerequisite p = sheets::Prerequisite::parse(m.attribute("prerequisite"));
        namesSpecialty = namesSpecialty || p.needsSpecialty;
        for (const sheets::PrereqItem& item : p.merits.items) {
            namesAspect = namesAspect || aspects.contains(item.name);
            namesMerit = namesMerit || merits.contains(item.name);
            // A merit's merit requirement is met by merit rows only.
            if (merits.contains(m.attribute("name"))) {
                // An aspect may require an aspect or a merit, but a merit whose prerequisite names
                // an aspect fails here, since merit rows could not meet it.
                EXPECT_TRUE(merits.contains(item.name)) << m.attribute("name").toStdString();
            }
        }
    }
    EXPECT_TRUE(namesAspect);
    EXPECT_TRUE(namesMerit);
    EXPECT_TRUE(namesSpecialty);
}
