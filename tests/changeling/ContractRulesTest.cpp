// Contract and seeming rules against small rules files: two goblin types that differ only in
// case, a contract name inside another, a name with a quote and a nameless contract.

#include "TestSupport.h"

#include "sheets/common/core/Contracts.h"
#include "sheets/common/core/PowerInfo.h"
#include "sheets/common/core/PowerStat.h"
#include "sheets/common/core/SeemingRules.h"

#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in QString's own
// namespace, the global one, and not in the unnamed namespace below. Failed comparisons then print
// readable text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// Parsed on the first call and shared by every later one, so tests must only read the document.
xml::DocPtr contracts()
{
    static const xml::DocPtr doc = xml::XmlDocument::parseFile(testsupport::fixture("changeling/contracts.xml"));
    return doc;
}

xml::DocPtr seemings()
{
    static const xml::DocPtr doc = xml::XmlDocument::parseFile(testsupport::fixture("changeling/seemings.xml"));
    return doc;
}

// Must match the name in contracts.xml character for character, quotes included, because the
// expected lists below compare against it.
const QString Quoted = QStringLiteral("Say \"When\"");

}  // namespace

TEST(ContractRules, MenuListsEveryNameSortedThenTypesInOrderOfFirstAppearance)
{
    // Artifice, Lucky, Trickery and the nameless contract are listed here but stand in no submenu
    // below, so neither list can be derived from the other.
    EXPECT_EQ(sheets::allContractNames(*contracts()),
              (QStringList{"", "Artifice", "Dream", "Dreamwalking", "Lucky", "Mirror", Quoted, "Trickery"}));
    // "court" joins "Court" (first met) but only exact types fill its submenu; neither goblin
    // spelling gets one; the nameless contract is left out.
    const QList<sheets::ContractType> expected = {{"Seeming", {"Dream", Quoted}},
                                                   {"Court", {"Dreamwalking"}},
                                                   {"Elements", {"Mirror"}}};
    EXPECT_EQ(sheets::contractTypes(*contracts()), expected);
}

TEST(ContractRules, RowsNameContractsByContainmentIgnoringCase)
{
    // A row holds a contract when the contract's name occurs anywhere in its text, so
    // "Dreamwalking" yields Dream as well. An empty name would occur in any text, yet the nameless
    // contract is never returned.
    const struct {
        QString row;
        QStringList names;
    } cases[] = {
        {"Dreamwalking", {"Dream", "Dreamwalking"}},
        {"dream (court of night)", {"Dream"}},
        {Quoted + " twice", {Quoted}},
        {"", {}},
        {"nothing known", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheets::contractsInRow(*contracts(), c.row), c.names) << c.row.toStdString();
}

TEST(ContractRules, ClauseListFollowsRowsRatingsAndTheGoblinText)
{
    using Rows = QList<sheets::ContractRow>;
    // A row unlocks the clauses of every contract it holds that cost no more than its rating.
    // "Dreamwalking" at 2 also holds Dream, so it gives Dreamsteps (1) and Idle Musing (no cost)
    // but not Night Terrors (3), then its own Walker. Each row adds its clauses separately, so two
    // Dream rows list Idle Musing twice.
    const struct {
        Rows rows;
        // Matched the other way round: a goblin clause is listed when its name occurs in this
        // text, in any case, so "tricky" yields Trick. These clauses follow those of the rows.
        QString goblin;
        QStringList clauses;
    } cases[] = {
        {{{"Dream", 0}}, "", {"Idle Musing"}},
        {{{"Dream", 3}}, "", {"Dreamsteps", "Night Terrors", "Idle Musing"}},
        {{{"Dreamwalking", 2}}, "", {"Dreamsteps", "Idle Musing", "Walker"}},
        {{{"", 5}, {Quoted, 1}}, "", {"Quoted"}},
        {{{"Dream", 1}, {"DREAM", 0}}, "", {"Dreamsteps", "Idle Musing", "Idle Musing"}},
        {{{"Trickery", 2}}, "", {"Trick"}},
        // Only the type "Goblin" exactly; a clause named twice in the text is listed once.
        {{}, "a trick, a TRICK, some luck, fool's gold", {"Trick", "Fool's Gold"}},
        {{{"Dream", 1}}, "tricky", {"Dreamsteps", "Idle Musing", "Trick"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheets::clauseList(*contracts(), c.rows, c.goblin), c.clauses) << c.goblin.toStdString();
}

TEST(ContractRules, ClauseCostsAsRatings)
{
    // The leading number counts, after any blanks. No number or a negative one gives 0, and a
    // number too large for the result stops at 999999999.
    const struct {
        QString cost;
        int value;
    } cases[] = {{"3", 3}, {"", 0}, {"2 dots", 2}, {"dots", 0}, {" 4", 4}, {"-1", 0}, {"99999999999999", 999999999}};
    for (const auto& c : cases)
        EXPECT_EQ(sheets::clauseCostValue(c.cost), c.value) << c.cost.toStdString();
}

TEST(SeemingRules, NotesOfSeemingAndKith)
{
    // Each seeming note ends in a blank line, even when no kith note follows it.
    const QString beast = QStringLiteral("Seeming Blessing: Keen senses.\n\nSeeming Curse: Dull wits.\n\n");
    const struct {
        // The two lookups are independent: Darkling with a Beast kith still gets the kith's
        // blessing. A kith must match as a whole, so "Runner" finds nothing.
        QString seeming, kith, notes;
    } cases[] = {
        {"Beast", "", beast},
        {"Beast", "Runnerswift", beast + "Kith Blessing: Fast feet."},
        {"Darkling", "Runnerswift", "Kith Blessing: Fast feet."},
        {"Darkling", "Runner", ""},
        {"", "Mirror\"skin", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheets::blessingCurseText(*seemings(), c.seeming, c.kith), c.notes);
}

TEST(SeemingRules, KithsSortedCourtsInDocumentOrderAndAdvantages)
{
    EXPECT_EQ(sheets::kithNames(*seemings(), "Beast"), (QStringList{"Hunterheart", "Runnerswift"}));
    EXPECT_TRUE(sheets::kithNames(*seemings(), "").isEmpty());
    // Document order, not sorted like the kiths, or Autumn would come first.
    EXPECT_EQ(sheets::courtNames(*seemings()), (QStringList{"Spring", "Autumn"}));
    EXPECT_EQ(sheets::courtAdvantage(*seemings(), "Spring"), QStringLiteral("Desire feeds them."));
    // A known court without an advantage gives an empty string; only an unknown court gives
    // nullopt.
    EXPECT_EQ(sheets::courtAdvantage(*seemings(), "Autumn"), QString());
    EXPECT_EQ(sheets::courtAdvantage(*seemings(), "Spr\"ing"), std::nullopt);
}

TEST(ContractRules, HoverNamesTheLastContractTheRowHoldsWithClauseDots)
{
    // "Dreamwalking" holds both Dream and Dreamwalking, and the last one supplies the clauses. The
    // text before the colon is the row as typed, and it stays even when nothing is found.
    const struct {
        QString row, hover;
    } cases[] = {
        {"Dream contracts", "Dream contracts: Dreamsteps ●○○○○, Night Terrors ●●●○○, Idle Musing"},
        {"Dreamwalking", "Dreamwalking: Walker"},  // "2 dots" is no cost to show as dots
        {Quoted, Quoted + ": Quoted ●○○○○"},
        {"Trickery", "Trickery: Trick ●●○○○, Fool's Gold"},
        {"unknown", "unknown: "},
        {"", ": "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sheets::contractHover(*contracts(), c.row), c.hover);
}

TEST(ContractRules, ClauseDescriptionForTheInformationWindow)
{
    using sheets::PowerKind;
    // Puts bold runs in brackets, so one string comparison checks the wording and the formatting
    // of the labels together.
    const auto text = [](const QString& clause) {
        const auto d = sheets::powerInfo(*contracts(), PowerKind::Clause, clause);
        if (!d)
            return QStringLiteral("<none>");
        QString marked;
        for (const Data::StyleRun& run : d->runs)
            marked += run.bold ? "[" + run.text + "]" : run.text;
        return marked;
    };
    EXPECT_EQ(text("Dreamsteps"), "[Contract: ]Dream ●○○○○\n[Clause: ]Dreamsteps\n[Cost: ]1 Glamour\n"
                                  "[Dice Pool: ]Wits + Empathy\n[Action: ]Instant\n[Catch: ]The sleeper is kin\n"
                                  "[Book: ]Core p. 12");
    // An empty cost still shows its label; a book without a page ends with " p. ".
    EXPECT_EQ(text("Night Terrors"), "[Contract: ]Dream ●●●○○\n[Clause: ]Night Terrors\n[Cost: ]\n[Book: ]Core p. ");
    // The clause of a nameless contract keeps the contract label and its dots. It has no cost line
    // at all, whereas the empty cost of Night Terrors keeps its label.
    EXPECT_EQ(text("Orphan"), "[Contract: ] ●○○○○\n[Clause: ]Orphan");
    EXPECT_EQ(text("Dream\"steps"), "<none>");
    EXPECT_EQ(sheets::powerInfoTitle(PowerKind::Clause), "Contract Information");
}

TEST(ContractRules, WyrdRowOfTheAdvantageTable)
{
    const xml::DocPtr table = xml::XmlDocument::parseFile(testsupport::fixture("changeling/advantage.xml"));
    const auto text = [&](int level) {
        // Tells a level without a row apart from a row whose text is empty.
        return traits::advantageText(*table, "wyrd", level, traits::WyrdFields).value_or("<none>");
    };
    EXPECT_EQ(text(1), "Attribute/Skill/Contract maximums = 5. Glamour/turn = 1. Max Pledges 3.Max Fruits 1."
                       "Age Bonus 10 years.");
    // An empty fruit value still prints its label and full stop, while Frailties and Bedlam appear
    // only at the levels that have them.
    EXPECT_EQ(text(2), "Attribute/Skill/Contract maximums = 5. Glamour/turn = 2. Max Pledges 4.Max Fruits ."
                       "Age Bonus 20 years.Frailties Minor taboo.");
    EXPECT_EQ(text(3), "Attribute/Skill/Contract maximums = 5. Glamour/turn = 3. Max Pledges 5.Max Fruits 2."
                       "Age Bonus 30 years.Bedlam 1 die.");
    EXPECT_EQ(text(0), "<none>");
}
