// Discipline rows, the Notes page lists, devotions and rituals against a small rules
// document.

#include "sheets/common/core/Disciplines.h"

#include "RulesFixtures.h"

#include <gtest/gtest.h>

using namespace sheets;
using vampiretest::dump;
using vampiretest::rules;

namespace {

// Filled circles give the rating and empty ones pad the row to five. The expected texts below are
// put together from these, so a change of glyph or row length shows up in each of them.
const QString One = QStringLiteral("\u25CF\u25CB\u25CB\u25CB\u25CB");
const QString Two = QStringLiteral("\u25CF\u25CF\u25CB\u25CB\u25CB");
const QString Three = QStringLiteral("\u25CF\u25CF\u25CF\u25CB\u25CB");

// Pads the given rows with default ones up to nine, the number of discipline rows on the sheet.
// rows({{"Celerity", 2}}) is one filled row and eight default ones, so the rules under test also
// have to cope with unused rows.
QList<RatedTrait> rows(std::initializer_list<RatedTrait> filled)
{
    QList<RatedTrait> out(filled);
    while (out.size() < 9)
        out.append(RatedTrait{});
    return out;
}

}  // namespace

TEST(Disciplines, HoverListsPowersWithBulletsAndTheTrademark)
{
    const xml::DocPtr d = rules("disciplines.xml");
    const QString bullet(QChar(0x2022));
    struct Case {
        const char* row;
        std::optional<QString> hover;
    };
    // One bullet per dot stands before each power, and the list closes with a full stop and a
    // blank. The trademark sentence brings its own leading newline and appears even when no power
    // is listed, as for "Lore". A known discipline with nothing to say gives an empty text, an
    // unknown name gives no value.
    const Case cases[] = {
        {"Celerity", bullet + "Quick, " + bullet + bullet + "Quicker, " + bullet + bullet + bullet + "Quickest. "},
        // An entry without dots, or with dots that are no number, has no bullet.
        {"Majesty", bullet + "Awe, Odd, Plain. "},
        {"Serpent Sight", bullet + "Cold Look, " + bullet + bullet +
                              "Stone Stare. \nThis power is a trademark of the Zeta Line bloodline."},
        {"Lore", QString("\nThis power is a trademark of the Beta Line bloodline.")},
        {"Blank", QString("")},
        {"celerity", std::nullopt},
        {"Celerity, Majesty", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(disciplineHover(*d, c.row), c.hover) << c.row;
}

TEST(Disciplines, MenuGroupsByClanCovenantAndBloodline)
{
    platform::MenuItem base;
    appendDisciplineMenu(base, *rules("disciplines.xml"), *rules("clans.xml"), *rules("covenants.xml"));
    // The first submenu and the bloodlines are sorted, while clans and covenants keep document
    // order with their duplicates. " Protean" keeps the blank that follows its comma in the clan's
    // list. "Hollow" has no disciplines and gets no submenu, yet "Beta Line" gets an empty one.
    EXPECT_EQ(dump(base),
              "[All Disciplines[Blank,Celerity,Celerity,Lore,Majesty,Serpent Sight],-,"
              "Clan Daeva[Celerity,Majesty,Vigor],Clan Gangrel[Animalism, Protean,Resilience],"
              "Clan Daeva[Celerity,Majesty,Vigor],Clan Quiet[Auspex],-,"
              "Order[Coils],Order[Coils,Theban],-,"
              "alpha line Bloodline[Majesty],Beta Line Bloodline[],O\"Dell Line Bloodline[Protean],"
              "Zeta Line Bloodline[Celerity,Serpent Sight]]");

    // Rules data holding nothing still give the submenu and the three separators.
    platform::MenuItem empty;
    const xml::DocPtr none = xml::XmlDocument::parseText("<r/>");
    appendDisciplineMenu(empty, *none, *none, *none);
    EXPECT_EQ(dump(empty), "[All Disciplines[],-,-,-]");
}

TEST(Disciplines, NotesListsByContainmentIgnoringCase)
{
    const xml::DocPtr d = rules("disciplines.xml");
    // A row counts for every discipline whose name its text contains, and lists the powers up to
    // its rating: at 2, "Quickest" with its three dots stays out. An empty row name lists nothing,
    // whatever its rating.
    EXPECT_TRUE(disciplinePowerList(*d, rows({})).isEmpty());
    // Each row lists by its own rating; a name defined twice lists both definitions twice.
    EXPECT_EQ(disciplinePowerList(*d, rows({{"CELERITY and majesty", 2}, {"", 5}, {"Celerity", 0}})),
              (QStringList{"Quick", "Quicker", "Awe", "Odd", "Quick", "Quicker"}));
    EXPECT_EQ(disciplinePowerList(*d, rows({{"Majesty", 0}})), (QStringList{"Odd"})) << "a level that is no number is 0";
    // Rows are not merged: rating 1 gives "Cold Look", rating 2 gives "Cold Look" and "Stone
    // Stare", three entries together.
    EXPECT_EQ(disciplinePowerList(*d, rows({{"Serpent Sight", 1}, {"Serpent Sight", 2}})),
              (QStringList{"Cold Look", "Cold Look", "Stone Stare"}));

    // "Quick" was not entered, but its name is contained in "quick step", so it is listed too.
    EXPECT_EQ(devotionList(*d, "quick step (Celerity 2)\nopen hand"), (QStringList{"Quick Step", "Open Hand", "Quick"}));
    EXPECT_TRUE(devotionList(*d, "").isEmpty());
    // The result follows the rules document, not the order of the typed text, which names the
    // miracle second. The rites come twice because their discipline is defined twice.
    EXPECT_EQ(ritualList(*d, "Rite One, miracle\nrite five"),
              (QStringList{"Rite One", "Rite Five", "Rite One", "Rite Five", "Miracle"}));
    EXPECT_TRUE(ritualList(*d, "").isEmpty());
}

// Prerequisites are items split at ";", each a name and a minimum split at ",". Every item needs a
// row of its own name with at least that rating; ratings of several rows are not added up. Names
// must match as a whole, ignoring case, so the trailing blank in "Celerity " fails.
TEST(Disciplines, DevotionEligibilityAnyOneRowMeetsAnItem)
{
    const DevotionRecord quickStep{"Quick Step", "Celerity,2;Vigor,1", "12", ""};
    const DevotionRecord gaze{"Stone Gaze", "Serpent Sight,1", "", "Zeta Line"};
    const DevotionRecord open{"Open Hand", "", "5", ""};
    // An item without a minimum is met even at rating 0, and the empty items left by the extra
    // semicolons ask for nothing.
    const DevotionRecord bare{"Odd Path", "Celerity;;", "7", ""};
    struct Case {
        const char* what;
        DevotionRecord devotion;
        QList<RatedTrait> sheet;
        const char* bloodline;
        bool eligible;
    };
    const Case cases[] = {
        {"both met", quickStep, rows({{"Celerity", 2}, {"Vigor", 1}}), "", true},
        {"one dot short", quickStep, rows({{"Celerity", 1}, {"Vigor", 1}}), "", false},
        {"one item missing", quickStep, rows({{"Celerity", 3}}), "", false},
        {"letter case", quickStep, rows({{"celerity", 2}, {"VIGOR", 1}}), "", true},
        {"an extra blank", quickStep, rows({{"Celerity ", 2}, {"Vigor", 1}}), "", false},
        {"one discipline in two rows", DevotionRecord{"X", "Celerity,2", "", ""},
         rows({{"Celerity", 2}, {"Celerity", 3}}), "", true},
        {"two rows, one high enough", quickStep, rows({{"Celerity", 1}, {"Celerity", 2}, {"Vigor", 4}}), "", true},
        {"no prerequisite", open, rows({}), "", true},
        {"no minimum, empty items", bare, rows({{"Celerity", 0}}), "", true},
        {"bloodline devotion, no bloodline", gaze, rows({{"Serpent Sight", 1}}), "", false},
        {"bloodline devotion, other bloodline", gaze, rows({{"Serpent Sight", 1}}), "alpha line", false},
        {"bloodline devotion, its bloodline", gaze, rows({{"Serpent Sight", 1}}), "zeta LINE", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(devotionEligible(c.devotion, c.sheet, c.bloodline), c.eligible) << c.what;
}

TEST(Disciplines, DevotionMenusAlwaysBothSubmenus)
{
    const xml::DocPtr d = rules("disciplines.xml");
    platform::MenuItem base;
    appendDevotionMenus(base, *d, rows({{"Celerity", 2}, {"Vigor", 1}}), "");
    // Odd Path also asks for Majesty, which no row holds, and Stone Gaze needs Serpent Sight and
    // its bloodline, so both appear only in the full list.
    EXPECT_EQ(dump(base), "[All Devotions[Odd Path,Open Hand,Quick,Quick Step,Stone Gaze],-,"
                          "Eligible Devotions[Open Hand,Quick,Quick Step]]");

    platform::MenuItem none;
    appendDevotionMenus(none, *xml::XmlDocument::parseText("<r/>"), rows({}), "");
    EXPECT_EQ(dump(none), "[All Devotions[],-,Eligible Devotions[]]");
}

TEST(Disciplines, DevotionChoiceHoverAndLine)
{
    const xml::DocPtr d = rules("disciplines.xml");
    const auto step = devotionChoice(*d, "Quick Step");
    // Stops the test before an empty result would be dereferenced below.
    ASSERT_TRUE(step);
    // The hover quotes the prerequisites as they stand in the rules data; the line for the sheet
    // turns each minimum into dots and ends with a newline.
    EXPECT_EQ(step->hover, "Prerequisites: Celerity,2;Vigor,1. Cost: 12 Experience. ");
    EXPECT_EQ(step->line, "Quick Step(Celerity " + Two + ", Vigor " + One + ") 12 XPs. \n");

    EXPECT_EQ(devotionChoice(*d, "Open Hand")->line, "Open Hand5 XPs. \n");
    const auto gaze = devotionChoice(*d, "Stone Gaze");
    EXPECT_EQ(gaze->hover, "Prerequisites: Serpent Sight,1. Bloodline: Zeta Line. ");
    EXPECT_EQ(gaze->line, "Stone Gaze(Serpent Sight " + One + ")  Bloodline: Zeta Line\n");
    // An item without a minimum, or with one past five, shows no dots.
    EXPECT_EQ(devotionChoice(*d, "Odd Path")->line, "Odd Path(Celerity , Majesty ) 7 XPs. \n");
    // The whole argument is compared as one name, so its quote marks and "or" have no meaning of
    // their own and nothing is found.
    EXPECT_FALSE(devotionChoice(*d, "Quick Step\" or \"1\"=\"1"));
    EXPECT_FALSE(devotionChoice(*d, "Edit"));
}

TEST(Disciplines, RitualMenusUpToTheLastMatchingRowsRating)
{
    const xml::DocPtr d = rules("disciplines.xml");
    // Each ritual comes as "name,level", joined by semicolons. The full discipline name is needed
    // here, while the rows given to appendRitualMenus may hold only part of it.
    EXPECT_EQ(GetRituals(*d, "Cruac - Rites of Blood"), "Rite One,1;Rite Three,3;Rite Five,5");
    EXPECT_EQ(GetRituals(*d, "Cruac"), "");

    platform::MenuItem base;
    // Two rows match the first discipline, rated 5 and then 3, and the last one decides: Rite Five
    // is left out although the first row would reach it. Odd Rite shows no dots after its name but
    // is within reach of rating 1.
    appendRitualMenus(base, *d, rows({{"Cruac", 5}, {"Theban", 1}, {"Blood cruac rites", 3}}));
    // Defined twice: two submenus, each with the rituals of both definitions.
    EXPECT_EQ(dump(base), "[Cruac - Rites of Blood[Rite One " + One + ",Rite Three " + Three + "],"
                          "Cruac - Rites of Blood[Rite One " + One + ",Rite Three " + Three + "],"
                          "Theban[Odd Rite ]]");

    platform::MenuItem low;
    appendRitualMenus(low, *d, rows({{"Cruac", 0}}));
    EXPECT_EQ(dump(low), "[Cruac - Rites of Blood[],Cruac - Rites of Blood[]]") << "present, nothing in reach";

    platform::MenuItem absent;
    appendRitualMenus(absent, *d, rows({}));
    EXPECT_TRUE(absent.children.isEmpty());

    // The argument is the text of a menu entry, dots included; only the newline is added.
    EXPECT_EQ(ritualLine("Rite One " + One), "Rite One " + One + "\n");
}
