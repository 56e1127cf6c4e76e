// The Mage magic rules on small documents: attainments and their prerequisite grammar,
// legacies by path, rote-specialty marks, path and order texts, the arcana, the spells an
// arcanum reaches, the rotes menu and both roads of the spell description.

#include "MageSheetFixture.h"

#include "sheets/common/core/MagicRules.h"

using namespace magetest;
using sheets::MagicTraits;
using sheets::RatedTrait;

namespace {

const QStringList SkillCaptions = {"Academics", "Computer",  "Crafts",    "Investigation", "Medicine",  "Occult",
                                   "Politics",  "Science",   "Athletics", "Brawl",         "Drive",     "Firearms",
                                   "Larceny",   "Stealth",   "Survival",  "Weaponry",      "Animal Ken", "Empathy",
                                   "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise", "Subterfuge"};

// The worked example: Gnosis 3, Forces 2 and Prime 1, Occult 2, Athletics 0, Brawl 1.
MagicTraits example(int gnosis = 3)
{
    MagicTraits t;
    t.gnosis = gnosis;
    t.arcana = {{"Forces", 2}, {"Prime", 1}, {"", 0}};
    for (const QString& caption : SkillCaptions)
        t.skills.append({caption, caption == "Occult" ? 2 : caption == "Brawl" ? 1 : 0});
    return t;
}

// The text and the bold flag of each run, a line per run.
QStringList runs(const Data::StyledText& text)
{
    QStringList out;
    for (const Data::StyleRun& run : text.runs)
        out << (run.bold ? "*" : "") + run.text;
    return out;
}

}  // namespace

TEST(MagicRules, AttainmentPrerequisites)
{
    struct Case {
        const char* prerequisite;
        bool met;
    };
    const Case cases[] = {
        {"", true},
        {"3", true},                       // a bare number asks for nothing
        {"Gnosis,3", true},                // equal is enough
        {"Wisdom,4", false},               // the name of the Gnosis part is never read
        {"Gnosis,2/Forces,2/Occult,2", true},
        {"Gnosis,2/forces,2", true},       // arcana ignore case
        {"Gnosis,2/Forces,3", false},
        {"Gnosis,2/Life,2", true},         // all-of: no Life row asks nothing
        {"Gnosis,2/Life,2|Death,1", false},  // any-of: no such row is never met
        {"Gnosis,2/Forces,2|Life,2", true},
        {"Gnosis,2/Forces,3;Prime,1", false},
        {"Gnosis,4/Forces,1|Prime,1/", false},  // Gnosis fails whatever the lists say
        {"/Prime,1;Spirit,1|Death,1", true},    // "Prime,1;Spirit,1" is one any-of item named Prime
        {"//Occult,2", true},
        {"//Occult,3", false},
        {"//Craft,1", false},                   // tested against "Crafts", rated 0
        {"//Athletics,1|Brawl,1", true},
        {"//Animal Ken,1", false},
        {"//Ken,0", true},
        {"//,1", true},                         // an empty name matches nothing: asks nothing
        {"//|,1", false},                       // ... and meets nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(sheets::attainmentMet(c.prerequisite, example()), c.met) << c.prerequisite;
    // Two rows of one name: all-of needs both, any-of either.
    MagicTraits twice = example();
    twice.arcana = {{"Mind", 1}, {"Mind", 3}};
    EXPECT_FALSE(sheets::attainmentMet("/Mind,2", twice));
    EXPECT_TRUE(sheets::attainmentMet("/Mind,2|Space,9", twice));
}

TEST(MagicRules, TheLegacyHoverListsWhatTheCharacterQualifiesFor)
{
    const xml::DocPtr doc = rules("pathorder.xml");
    EXPECT_EQ(sheets::attainmentsHoverText(*doc, "Candle Choir", example(3)), "Attainments Available: +First(1), Third.");
    EXPECT_EQ(sheets::attainmentsHoverText(*doc, "Candle Choir", example(1)),
              "This character is not yet eligible to earn attainments for this legacy.");
    EXPECT_EQ(sheets::attainmentsHoverText(*doc, "Briar Court", example(2)), "Attainments Available: +Root(1).");
    for (const char* none : {"", "candle choir", "Both Ways", "Candle Choir\" or \"1\"=\"1"})
        EXPECT_EQ(sheets::attainmentsHoverText(*doc, none, example()), std::nullopt) << none;
}

TEST(MagicRules, LegaciesFollowThePathAlone)
{
    const xml::DocPtr doc = rules("pathorder.xml");
    EXPECT_EQ(sheets::legaciesOf(*doc, "Lantern Way"), (QStringList{"Candle Choir", "Both Ways"}));
    EXPECT_EQ(sheets::legaciesOf(*doc, "THORN WAY"), (QStringList{"Briar Court", "Both Ways"}));
    EXPECT_EQ(sheets::legaciesOf(*doc, "Way"), (QStringList{"Candle Choir", "Briar Court", "Both Ways"}));
    EXPECT_TRUE(sheets::legaciesOf(*doc, "").isEmpty()) << "no path chosen offers none";
    EXPECT_TRUE(sheets::legaciesOf(*doc, "Quiet Way").isEmpty());
}

TEST(MagicRules, PathAndOrderTexts)
{
    const xml::DocPtr doc = rules("pathorder.xml");
    EXPECT_EQ(sheets::pathHoverText(*doc, "Lantern Way"),
              "Ruling Arcana: Forces,Prime. Inferior Arcana: Death\nFavored Attribute: Wits");
    EXPECT_EQ(sheets::pathHoverText(*doc, "Thorn Way"), "Ruling Arcana: Life,Spirit\nFavored Attribute: Stamina");
    EXPECT_EQ(sheets::pathHoverText(*doc, "Quiet Way"), "Favored Attribute: Composure");
    EXPECT_EQ(sheets::pathHoverText(*doc, ""), "");
    EXPECT_EQ(sheets::roteSpecialties(*doc, "Keepers"), "Occult,Science");
    for (const char* none : {"Drifters", "keepers", "Keep\"ers]", ""})
        EXPECT_EQ(sheets::roteSpecialties(*doc, none), std::nullopt) << none;
}

TEST(MagicRules, RoteMarksReplaceEveryStarThenMarkTheListedSkills)
{
    QStringList fields(24);
    fields[5] = "Ghosts";       // Occult
    fields[9] = "*Boxing*";     // Brawl, marked by hand
    fields[21] = "Parties";     // Socialize
    QStringList keepers = sheets::withRoteMarks(fields, SkillCaptions, "Occult,Science");
    EXPECT_EQ(keepers[5], "*Ghosts");
    EXPECT_EQ(keepers[7], "*");
    EXPECT_EQ(keepers[9], "Boxing");
    // Untrimmed pieces: " Stealth" marks nothing; any case; a name twice marks twice.
    QStringList wardens = sheets::withRoteMarks(keepers, SkillCaptions, "Brawl, Stealth,socialize,Occult,Occult");
    EXPECT_EQ(wardens[9], "*Boxing");
    EXPECT_EQ(wardens[13], "");
    EXPECT_EQ(wardens[21], "*Parties");
    EXPECT_EQ(wardens[5], "**Ghosts");
    EXPECT_EQ(wardens[7], "") << "the earlier order's mark is gone";
}

TEST(MagicRules, ArcanaSpellsAndTheRotesMenu)
{
    const xml::DocPtr doc = rules("arcanarotes.xml");
    EXPECT_EQ(sheets::arcanumNames(*doc), (QStringList{"Forces", "Prime"}));
    EXPECT_EQ(sheets::specialRequirements("Forces,2;Prime,1|Spirit,1"), "Forces 2, Prime 1 or Spirit 1");

    const QList<sheets::SpellRow> forces = sheets::spellsWithin(*doc, "Forces", 2);
    QStringList listed;
    for (const sheets::SpellRow& r : forces)
        listed << r.spell + "|" + r.dots + "|" + r.rote + "|" + r.special;
    EXPECT_EQ(listed, (QStringList{"Spark|●○○○○|Kindle|Forces 2, Prime 1 or Spirit 1", "Glow|●●○○○|Lamplight|",
                                   "Hum||Drone|"}));
    EXPECT_EQ(sheets::spellsWithin(*doc, "Forces", 6).size(), 6) << "level 6 and the second Forces' level 03";
    EXPECT_EQ(sheets::spellsWithin(*doc, "Forces", 6).at(4).dots, "");
    EXPECT_TRUE(sheets::spellsWithin(*doc, "forces", 5).isEmpty()) << "the look-up matches case exactly";
    EXPECT_TRUE(sheets::spellsWithin(*doc, "Forces\"]|//spell[\"", 5).isEmpty());

    platform::MenuItem menu;
    sheets::appendRotesMenu(menu, *doc, {{"Forces", 2}, {"", 3}, {"Prime", 0}, {"Nowhere", 5}});
    QStringList items;
    for (const platform::MenuItem& item : menu.children)
        items << dump(item);
    EXPECT_EQ(items, (QStringList{"New[New●○○○○,New●●○○○,New●●●○○,New●●●●○,New●●●●●]",
                                  "Forces[Kindle●○○○○,Lamplight●●○○○,Drone]", "Prime[]", "Nowhere[]"}));

    struct Choice {
        const char* item;
        std::optional<QString> name;
    };
    for (const Choice& c : {Choice{"New●●●○○", "New"}, {"Kindle●○○○○", "Kindle"}, {"●●○○○", ""}, {"Drone", std::nullopt}}) {
        const auto chosen = sheets::roteChoice(c.item);
        EXPECT_EQ(chosen ? std::optional<QString>(chosen->name) : std::nullopt, c.name) << c.item;
        if (chosen) {
            EXPECT_EQ(chosen->dots.size(), 5);
        }
    }
}

TEST(MagicRules, BothRoadsOfTheSpellDescription)
{
    const xml::DocPtr doc = rules("arcanarotes.xml");
    const auto kindle = sheets::roteDescription(*doc, "Kindle");
    ASSERT_TRUE(kindle);
    EXPECT_EQ(runs(*kindle), (QStringList{"*Arcana: ", "Forces\n", "*Spell: ", "Spark\n", "*Level: ", "1\n",
                                          "*Practice: ", "Compelling\n", "*Action: ", "Instant\n", "*Duration: ",
                                          "Lasting\n", "*Aspect: ", "Covert\n", "*Cost: ", "None\n", "*Rote: ",
                                          "Kindle (Wits + Science)\n", "*Book: ", "Book of Sparks p. 12"}));
    // The second Spark of Forces: its own level, the first Spark's lines.
    const auto again = sheets::roteDescription(*doc, "Kindle Again");
    ASSERT_TRUE(again);
    EXPECT_EQ(again->runs.at(5).text, "03\n");
    EXPECT_EQ(again->runs.at(7).text, "Compelling\n");
    EXPECT_EQ(sheets::roteDescription(*doc, "Nobody"), std::nullopt);

    // A rote without text: its name alone from the rotes list, nothing from the spell list; a
    // book without page: its name alone; missing lines stay with their labels.
    const auto glow = sheets::roteDescription(*doc, "Lamplight");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->text(), "Arcana: Forces\nSpell: Glow\nLevel: 2\nPractice: \nAction: \nDuration: \nAspect: \n"
                            "Cost: \nRote: Lamplight\nBook: Book of Sparks");
    EXPECT_EQ(sheets::spellListDescription(*doc, "Forces", "Glow").text(),
              "Arcana: Forces\nSpell: Glow\nLevel: 2\nPractice: \nAction: \nDuration: \nAspect: \nCost: \nRote: \n"
              "Book: Book of Sparks");
    EXPECT_EQ(sheets::spellListDescription(*doc, "Prime", "Sight").text().section('\n', 0, 2),
              "Arcana: Prime\nSpell: Sight\nLevel: 1");
    EXPECT_TRUE(sheets::spellListDescription(*doc, "Prime", "Spark").isEmpty());
    EXPECT_TRUE(sheets::spellListDescription(*doc, "Forces\"", "Spark").isEmpty());
}
