// Clan, bloodline and covenant against a small rules document: the weakness text, the
// hover lines and the two menus. Names with quotes are names, not query text.

#include "sheets/common/core/ClanRules.h"

#include "RulesFixtures.h"

#include <gtest/gtest.h>

using namespace sheets;
using vampiretest::dump;
using vampiretest::rules;

// The results are compared as optionals, so an empty text and no value are different outcomes:
// "Hollow" must give an empty string, "Quiet" must give nothing.
TEST(ClanRules, WeaknessOfTheClanThenOfAKnownBloodline)
{
    const xml::DocPtr clans = rules("clans.xml");
    struct Case {
        const char* clan;
        const char* bloodline;
        std::optional<QString> weakness;
    };
    // A bloodline only adds to the clan's text, after a blank line. An unknown, partial or
    // differently cased bloodline leaves the clan's text standing alone, so a half-typed name
    // never empties the result.
    const Case cases[] = {
        {"Daeva", "", QString("Daeva weakness.")},
        {"Daeva", "Zeta Line", QString("Daeva weakness.\n\nZeta weakness.")},
        {"Daeva", "Zeta Lin", QString("Daeva weakness.")},  // typed letter by letter
        {"Daeva", "Nowhere", QString("Daeva weakness.")},
        {"Daeva", "zeta line", QString("Daeva weakness.")},  // names match exactly
        {"Gangrel", "O\"Dell Line", QString("Gangrel weakness.\n\nQuoted weakness.")},
        {"Hollow", "", QString("")},                          // a weakness without text
        {"", "Zeta Line", std::nullopt},                      // no clan chosen: the field stays
        {"Quiet", "", std::nullopt},                          // a clan without weakness
        {"Dae\"va", "", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weaknessText(*clans, c.clan, c.bloodline), c.weakness) << c.clan << " / " << c.bloodline;
}

// Unlike weaknessText, which falls back to the clan's text, an unknown bloodline here gives an
// empty line. Only an empty bloodline selects the clan's own list.
TEST(ClanRules, DisciplineLineOfTheBloodlineElseOfTheClan)
{
    const xml::DocPtr clans = rules("clans.xml");
    EXPECT_EQ(disciplineListLine(*clans, "Daeva", ""), "Disciplines: Celerity, Majesty, Vigor");
    EXPECT_EQ(disciplineListLine(*clans, "Gangrel", ""), "Disciplines: Animalism,  Protean, Resilience")
        << "a blank after a comma stays";
    EXPECT_EQ(disciplineListLine(*clans, "Daeva", "Zeta Line"), "Disciplines: Celerity, Serpent Sight");
    EXPECT_EQ(disciplineListLine(*clans, "Daeva", "Nowhere"), "") << "the clan is not consulted";
    EXPECT_EQ(disciplineListLine(*clans, "Hollow", ""), "");
    EXPECT_EQ(disciplineListLine(*clans, "", ""), "");

    EXPECT_EQ(bloodlineHover(*clans, "Daeva", ""), "Right click for a list of bloodlines available to your clan.");
    EXPECT_EQ(bloodlineHover(*clans, "Daeva", "alpha line"), "Disciplines: Majesty");
    EXPECT_EQ(bloodlineHover(*clans, "Daeva", "Nowhere"), "");
}

TEST(ClanRules, BloodlineMenuSortedCovenantMenuInDocumentOrder)
{
    const xml::DocPtr clans = rules("clans.xml");
    platform::MenuItem bloodlines;
    appendBloodlineMenu(bloodlines, *clans, "Daeva");
    // The sort ignores letter case: by plain character codes the lower-case "alpha line" would
    // come after "Zeta Line".
    EXPECT_EQ(dump(bloodlines), "[alpha line,Beta Line,Zeta Line]");
    // Three ways to get no entries: no clan, a clan without bloodlines, and a name with a quote
    // mark that matches no clan. Each pass takes a fresh item, so nothing carries over.
    for (const char* clan : {"", "Hollow", "Dae\"va"}) {
        platform::MenuItem none;
        appendBloodlineMenu(none, *clans, clan);
        EXPECT_TRUE(none.children.isEmpty()) << clan;
    }

    platform::MenuItem covenants;
    appendCovenantMenu(covenants, *rules("covenants.xml"));
    // "Order" is defined twice and is listed twice; the menu neither sorts nor drops duplicates.
    EXPECT_EQ(dump(covenants), "[Order,Circle,Order,O\"Brien]");
}

TEST(ClanRules, CovenantHover)
{
    const xml::DocPtr covenants = rules("covenants.xml");
    EXPECT_EQ(covenantHover(*covenants, ""), "Right-click to see a list of covenants.");
    EXPECT_EQ(covenantHover(*covenants, "Order"), "Order advantage.");
    EXPECT_EQ(covenantHover(*covenants, "O\"Brien"), "Quoted advantage.");
    // EXPECT_FALSE asks for an absent value. An empty text would still count as a value and fail
    // here, so "unknown" and "known but blank" stay apart.
    EXPECT_FALSE(covenantHover(*covenants, "Unheard Of"));
    EXPECT_FALSE(covenantHover(*covenants, "order"));
}
