// Contract and seeming rules against small rules files: two goblin types that differ only in
// case, a contract name inside another, a name with a quote and a nameless contract.

#include "TestSupport.h"

#include "sheets/common/core/Contracts.h"
#include "sheets/common/core/SeemingRules.h"

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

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

const QString Quoted = QStringLiteral("Say \"When\"");

}  // namespace

TEST(ContractRules, MenuListsEveryNameSortedThenTypesInOrderOfFirstAppearance)
{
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
    const struct {
        Rows rows;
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
    const struct {
        QString cost;
        int value;
    } cases[] = {{"3", 3}, {"", 0}, {"2 dots", 2}, {"dots", 0}, {" 4", 4}, {"-1", 0}, {"99999999999999", 999999999}};
    for (const auto& c : cases)
        EXPECT_EQ(sheets::clauseCostValue(c.cost), c.value) << c.cost.toStdString();
}

TEST(SeemingRules, NotesOfSeemingAndKith)
{
    const QString beast = QStringLiteral("Seeming Blessing: Keen senses.\n\nSeeming Curse: Dull wits.\n\n");
    const struct {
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
    EXPECT_EQ(sheets::courtNames(*seemings()), (QStringList{"Spring", "Autumn"}));
    EXPECT_EQ(sheets::courtAdvantage(*seemings(), "Spring"), QStringLiteral("Desire feeds them."));
    EXPECT_EQ(sheets::courtAdvantage(*seemings(), "Autumn"), QString());
    EXPECT_EQ(sheets::courtAdvantage(*seemings(), "Spr\"ing"), std::nullopt);
}
