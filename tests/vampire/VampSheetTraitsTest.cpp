// The Vampire sheet's rated traits through real clicks on its canvases: the new character,
// the blood-potency cap and its lowering, each row kind's first dot, derived traits, the
// edges of the health and willpower rows, the ladder, the vitae pool and what Lock Dots stops.

#include "VampSheetFixture.h"

#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

using namespace vampiretest;

namespace {

const QString CapAttributes = QStringLiteral("Your maximum score for Attributes is %1 dots.");
const QString CapSkills = QStringLiteral("Your maximum score for Skills is %1 dots.");

}  // namespace

TEST_F(VampSheetTest, ANewSheetHasTheStartingValuesAndFilledPopupsWithNoRowChosen)
{
    for (const auto* group : {&w->chMentalAttributes, &w->chPhysicalAttributes, &w->chSocialAttributes})
        EXPECT_EQ(*group, (std::array<int, 4>{1, 1, 1, 0}));
    // Both values follow from the starting attributes: Willpower 2 is Resolve 1 plus Composure 1,
    // and Health 6 on the next line is Stamina 1 plus Size 5. Change a starting dot or the size
    // and these numbers move with it.
    EXPECT_EQ(w->chWillpower, 2);
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(w->chBloodPotency, 1);
    EXPECT_EQ(w->chHumanity, 7);
    EXPECT_EQ(field("SizeField")->text(), "5");
    EXPECT_FALSE(w->modified);
    EXPECT_EQ(canvas("VitaeCanvas")->backdrop(), traits::paintPlacements(QSize(300, 48), traits::poolPlacements(10, w->chVitaeSpent)));

    const QStringList virtues{"Charity", "Faith", " Hope"};
    // Reads a popup's rows in their order, with duplicates and blanks kept, so the comparisons
    // below notice a sorted, trimmed or merged list: Daeva is expected twice and " Hope" with its
    // leading space.
    const auto rows = [this](const char* name) {
        QStringList out;
        for (int i = 0; i < control<QComboBox>(name)->count(); ++i)
            out << control<QComboBox>(name)->itemText(i);
        return out;
    };
    EXPECT_EQ(rows("VirtuePopup"), virtues);
    EXPECT_EQ(rows("VicePopup"), (QStringList{"Envy", "Greed"}));
    EXPECT_EQ(rows("ClanPopup"), (QStringList{"Daeva", "Gangrel", "Daeva", "Hollow", "Quiet"}));
    for (const char* popup : {"VirtuePopup", "VicePopup", "ClanPopup"})
        EXPECT_EQ(control<QComboBox>(popup)->currentIndex(), -1) << popup;
    EXPECT_TRUE(area("WeaknessField")->toPlainText().isEmpty()) << "no clan change fired";
}

TEST_F(VampSheetTest, ASheetMadeForAFileKeepsItsRatingsButFillsItsPopups)
{
    // The flag must be up before the constructor runs, since that is when a sheet takes or skips a
    // new character's values; with it up the ratings stay 0 and the popups are filled all the
    // same. It goes down again before the checks because the App object is shared with later
    // tests.
    App::instance()->loading = true;
    VampSheetWindow reading;
    App::instance()->loading = false;
    EXPECT_EQ(reading.chMentalAttributes[0] + reading.chBloodPotency + reading.chHealth, 0);
    EXPECT_EQ(reading.findControl<QComboBox>("ClanPopup")->count(), 5);
    EXPECT_FALSE(reading.modified);
}

TEST_F(VampSheetTest, ClicksPastTheCapRateTheCapAndSaySo)
{
    const int dotX[] = {65, 77, 89, 101, 113};  // dots 6 to 10
    struct Case {
        int potency;
        int cap;
    };
    for (const Case c : {Case{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {7, 7}, {10, 10}}) {
        for (int dot = 6; dot <= 10; ++dot) {
            // Set again for each dot because the clicks change the ratings and the hover line. The
            // potency is assigned, not clicked, so the sheet has to work the cap out from it when
            // the trait is clicked.
            w->chBloodPotency = c.potency;
            w->chPhysicalAttributes[0] = 2;
            w->chSocialSkills[3] = 0;
            setHover("before");
            click("PhysicalAttributeDot", 0, dotX[dot - 6]);
            // At potency 5 a click on dot 8 gives min(8, 5) = 5 and the cap text; at potency 7 a
            // click on dot 7 gives 7 and leaves "before" standing, as reaching the cap is not
            // passing it.
            EXPECT_EQ(w->chPhysicalAttributes[0], std::min(dot, c.cap)) << "potency " << c.potency << " dot " << dot;
            EXPECT_EQ(hover(), dot > c.cap ? CapAttributes.arg(c.cap) : QString("before"));
            click("SocialSkillDot", 3, dotX[dot - 6]);
            EXPECT_EQ(w->chSocialSkills[3], std::min(dot, c.cap)) << "potency " << c.potency << " dot " << dot;
            EXPECT_EQ(hover(), dot > c.cap ? CapSkills.arg(c.cap) : QString("before"));
        }
    }
    // Already at the cap, a click past it still says so and marks the sheet.
    w->chBloodPotency = 1;
    w->chMentalAttributes[1] = 5;
    w->modified = false;
    setHover("");
    click("MentalAttributeDot", 1, 113);
    EXPECT_EQ(w->chMentalAttributes[1], 5);
    EXPECT_EQ(hover(), CapAttributes.arg(5));
    EXPECT_TRUE(w->modified);
}

TEST_F(VampSheetTest, FirstDotOfEachRowKind)
{
    struct Case {
        const char* canvas;
        int index;
        int* rating;
        int before;
        int after;
    };
    // The first dot is special because it is the way to reach 0. An attribute does not go below 1,
    // so it ends at 1 from 1 and from 4. A skill with dots drops to 0, even from 3. Potency,
    // disciplines and Willpower go to 0 from 1 but to 1 from a higher rating.
    const Case cases[] = {
        {"MentalAttributeDot", 2, &w->chMentalAttributes[2], 1, 1},
        {"MentalAttributeDot", 2, &w->chMentalAttributes[2], 4, 1},
        {"PhysicalSkillDot", 1, &w->chPhysicalSkills[1], 0, 1},
        {"PhysicalSkillDot", 1, &w->chPhysicalSkills[1], 3, 0},
        {"PotencyCanvas", sheets::NoIndex, &w->chBloodPotency, 1, 0},
        {"PotencyCanvas", sheets::NoIndex, &w->chBloodPotency, 0, 1},
        {"PotencyCanvas", sheets::NoIndex, &w->chBloodPotency, 3, 1},
        {"DisciplineDot", 4, &w->chDisciplines[4], 1, 0},
        {"DisciplineDot", 4, &w->chDisciplines[4], 4, 1},
        {"DisciplineDot", 4, &w->chDisciplines[4], 0, 1},
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 1, 0},
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 7, 1},
        {"HealthDotsCanvas", sheets::NoIndex, &w->chHealth, 6, 1},
        {"MeritDot", 18, &w->chMerits[18], 2, 0},  // a row naming no merit is rated untested
    };
    for (const Case& c : cases) {
        *c.rating = c.before;
        w->modified = false;
        click(c.canvas, c.index, 3);
        EXPECT_EQ(*c.rating, c.after) << c.canvas << " from " << c.before;
        EXPECT_TRUE(w->modified) << c.canvas;
    }
    // A discipline's third dot rates 3, with no cap and no prerequisite.
    click("DisciplineDot", 0, 30);
    EXPECT_EQ(w->chDisciplines[0], 3);
}

TEST_F(VampSheetTest, AttributeClicksRecomputeTheirGroupsDerivedTraits)
{
    const auto derived = [this] {
        return QStringList{QString::number(w->chWillpower), QString::number(w->chHealth), field("DefenseField")->text(),
                           field("InitiativeModField")->text(), field("SpeedField")->text()};
    };
    struct Case {
        const char* canvas;
        int index;
        int x;
        QStringList after;  // Willpower, Health, Defense, Initiative Mod, Speed
    };
    // Before each click: Resolve 2, Composure 4, Stamina 3, Size 5, Dexterity 3, Wits 2, Strength 2.
    const Case cases[] = {
        {"MentalAttributeDot", 0, 30, {"6", "1", "2", "x", "x"}},    // Intelligence: Willpower, Defense
        {"PhysicalAttributeDot", 0, 20, {"1", "8", "2", "7", "10"}}, // Strength 2: Health, Defense, Init, Speed
        {"SocialAttributeDot", 2, 50, {"7", "1", "x", "8", "x"}},   // Composure 5: Willpower, Initiative
    };
    // Willpower and Health at 1 and the fields at "x" are markers: a value left as it was shows
    // that the click did not touch that trait. After the Composure click Willpower is 2 + 5 = 7
    // and Initiative Mod 3 + 5 = 8, while Health, Defense and Speed keep their markers.
    for (const Case& c : cases) {
        w->chMentalAttributes = {1, 2, 2, 0};
        w->chPhysicalAttributes = {2, 3, 3, 0};
        w->chSocialAttributes = {1, 1, 4, 0};
        w->chWillpower = 1;
        w->chHealth = 1;
        for (const char* f : {"DefenseField", "InitiativeModField", "SpeedField"})
            field(f)->setText("x");
        click(c.canvas, c.index, c.x);
        EXPECT_EQ(derived(), c.after) << c.canvas;
    }
}

TEST_F(VampSheetTest, SizeEditsRecomputeHealthExceptWhileAFileIsRead)
{
    w->chPhysicalAttributes[2] = 3;
    w->modified = false;
    App::instance()->loading = true;
    // With Stamina 3 a size of 7 would make Health 10, but while loading the edit leaves the
    // starting 6 and the modified mark alone. The later edit to 6 gives 3 + 6 = 9.
    field("SizeField")->setText("7");
    App::instance()->loading = false;
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_FALSE(w->modified);
    field("SizeField")->setText("6");
    EXPECT_EQ(w->chHealth, 9);
    EXPECT_TRUE(w->modified);

    field("ExperienceField")->setText("12");
    EXPECT_EQ(field("ExperienceField2")->text(), "12");
}

TEST_F(VampSheetTest, EdgesOfTheHealthAndWillpowerRowsAndTheLadder)
{
    struct Case {
        const char* canvas;
        int x, y;
        int* rating;
        int expected;
    };
    const Case cases[] = {
        {"HealthDotsCanvas", 0, 5, &w->chHealth, 1},       {"HealthDotsCanvas", 60, 5, &w->chHealth, 6},
        {"HealthDotsCanvas", 61, 5, &w->chHealth, 5},      {"HealthDotsCanvas", 181, 5, &w->chHealth, 15},
        {"HealthDotsCanvas", 189, 5, &w->chHealth, 15},    {"WillpowerDotsCanvas", 60, 5, &w->chWillpower, 6},
        {"WillpowerDotsCanvas", 61, 5, &w->chWillpower, 5}, {"WillpowerDotsCanvas", 180, 5, &w->chWillpower, 15},
        {"WillpowerDotsCanvas", 181, 5, &w->chWillpower, 14}, {"WillpowerDotsCanvas", 183, 5, &w->chWillpower, 15},
        {"WillpowerDotsCanvas", 245, 5, &w->chWillpower, 20}, {"WillpowerDotsCanvas", 254, 5, &w->chWillpower, 20},
        {"HMDotCanvas", 5, 0, &w->chHumanity, 10},          {"HMDotCanvas", 5, 21, &w->chHumanity, 10},
        {"HMDotCanvas", 5, 22, &w->chHumanity, 9},          {"HMDotCanvas", 5, 214, &w->chHumanity, 1},
    };
    // No case expects 3, so starting there makes a click that does nothing fail. The cases pin
    // single pixels: on both rows x 60 gives 6 and x 61 gives 5, and on the ladder y 21 still
    // belongs to 10 while y 22 is 9.
    for (const Case& c : cases) {
        *c.rating = 3;
        w->modified = false;
        click(c.canvas, sheets::NoIndex, c.x, c.y);
        EXPECT_EQ(*c.rating, c.expected) << c.canvas << " at " << c.x << "," << c.y;
        EXPECT_TRUE(w->modified) << c.canvas << ": every accepted click marks the sheet";
    }
}

TEST_F(VampSheetTest, VitaeBoxesToggleOnlyWhereDrawn)
{
    w->chBloodPotency = 1;
    w->DrawVitae();
    w->modified = false;
    // Boxes are 12 pixels wide, 25 to a row: x 200 is column 16 of the first row, and x 125, y 26
    // below is column 10 of the third, 2 * 25 + 10 = 60.
    clickAt("VitaeCanvas", 200, 5);  // box 16 of a pool of 10
    EXPECT_FALSE(w->chVitaeSpent[16]);
    EXPECT_FALSE(w->modified);

    w->chBloodPotency = 10;
    clickAt("VitaeCanvas", 125, 26);
    EXPECT_TRUE(w->chVitaeSpent[60]);
    EXPECT_TRUE(w->modified);
    // Lowering the pool hides box 60 and keeps its mark; raising it shows it again.
    clickAt("PotencyCanvas", 90);  // 8: 30 boxes
    EXPECT_EQ(w->chBloodPotency, 8);
    EXPECT_TRUE(w->chVitaeSpent[60]);
    // The expected picture is made from marks that still hold box 60, yet a pool of 30 ends at box
    // 29, so that mark does not show.
    EXPECT_EQ(canvas("VitaeCanvas")->backdrop(),
              traits::paintPlacements(QSize(300, 48), traits::poolPlacements(30, w->chVitaeSpent)));
    clickAt("VitaeCanvas", 5, 40);  // box 75: not drawn
    EXPECT_FALSE(w->chVitaeSpent[75]);
}

TEST_F(VampSheetTest, PotencyClicksLowerRatingsAboveTheNewCapAndNeverRaiseThem)
{
    w->chBloodPotency = 8;
    w->chPhysicalAttributes[0] = 8;
    w->chMentalAttributes[1] = 7;
    w->chSocialSkills[7] = 6;
    w->chMentalSkills[0] = 8;
    setHover("kept");
    // Going from 8 to 6 turns the ratings 8, 7, 6 and 8 into 6 four times; the later click to 10
    // lifts the cap but leaves them at 6.
    clickAt("PotencyCanvas", 70);  // 6
    EXPECT_EQ(w->chBloodPotency, 6);
    EXPECT_EQ(w->chPhysicalAttributes[0], 6);
    EXPECT_EQ(w->chMentalAttributes[1], 6);
    EXPECT_EQ(w->chSocialSkills[7], 6);
    EXPECT_EQ(w->chMentalSkills[0], 6);
    EXPECT_EQ(hover(), "kept") << "no row for 6: the line keeps its text";
    clickAt("PotencyCanvas", 113);  // 10
    EXPECT_EQ(w->chPhysicalAttributes[0], 6);
    clickAt("PotencyCanvas", 80);  // 7: the table's first row of the level
    // Taken from the rules table as it stands, with its double space and its empty Vitae/turn, and
    // compared character by character.
    EXPECT_EQ(hover(), "Attribute/Skill maximums =  7 . Vitae/turn = . Can feed on Kindred blood only.");
    clickAt("PotencyCanvas", 30);  // 3
    EXPECT_EQ(w->chMentalSkills[0], 5);
    EXPECT_EQ(w->chSocialSkills[7], 5);
    clickAt("PotencyCanvas", 0);  // 1
    EXPECT_EQ(hover(), "Attribute/Skill maximums = 5. Vitae/turn = 1. Can feed on animal, human and Kindred blood.");
}

TEST_F(VampSheetTest, LockDotsStopsRatingsButNotBoxes)
{
    w->chBloodPotency = 10;
    lockDots(true);
    struct Case {
        const char* canvas;
        int index;
        int x, y;
    };
    const Case stopped[] = {{"MentalAttributeDot", 0, 40, 5}, {"SocialSkillDot", 2, 40, 5}, {"PotencyCanvas", -1, 40, 5},
                            {"DisciplineDot", 1, 40, 5},      {"WillpowerDotsCanvas", -1, 100, 5},
                            {"HealthDotsCanvas", -1, 100, 5}, {"HMDotCanvas", -1, 5, 100}, {"MeritDot", 0, 40, 5}};
    // Copies the traits by value, so the earlier result is a snapshot; comparing whole arrays also
    // catches a click that rates a neighbouring row.
    const auto state = [this] {
        return std::make_tuple(w->chMentalAttributes, w->chSocialSkills, w->chBloodPotency, w->chDisciplines,
                               w->chWillpower, w->chHealth, w->chHumanity, w->chMerits);
    };
    const auto before = state();
    w->modified = false;
    setHover("unchanged");
    for (const Case& c : stopped)
        click(c.canvas, c.index, c.x, c.y);
    EXPECT_EQ(state(), before);
    EXPECT_FALSE(w->modified);
    EXPECT_EQ(hover(), "unchanged");

    // These three boxes still change while the lock is down, and as modified was false until now,
    // they are what sets it.
    clickAt("VitaeCanvas", 5, 5);
    EXPECT_TRUE(w->chVitaeSpent[0]);
    clickAt("HealthCanvas", 5);
    EXPECT_EQ(w->chHealthDamage[0], 1);
    clickAt("WillpowerCanvas", 5);
    EXPECT_TRUE(w->chWillpowerSpent[0]);
    EXPECT_TRUE(w->modified);
}

TEST_F(VampSheetTest, DamageMenuOffersHealTwoBashAndMarksTheSheet)
{
    platform::MenuItem base;
    // The menu is built first because the action below is handed one of its items. Its count is
    // asserted before last() is called, as last() needs a list that is not empty.
    w->HealthGroupBox_ConstructContextualMenu(base, 0, 0);
    ASSERT_EQ(base.children.size(), 13);
    EXPECT_EQ(base.children.last().text, "Heal 2 Bash");
    w->chHealthDamage = {1, 1, 2};
    w->modified = false;
    // Cells of 1 are what this heals: {1, 1, 2} loses both and the 2 moves to the front, giving 2
    // then 0.
    w->HealthGroupBox_ContextualMenuAction(base.children.last());
    EXPECT_EQ(w->chHealthDamage[0], 2);
    EXPECT_EQ(w->chHealthDamage[1], 0);
    EXPECT_TRUE(w->modified);
}
