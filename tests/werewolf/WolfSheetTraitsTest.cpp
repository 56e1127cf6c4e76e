// The Werewolf sheet's rated traits through real clicks on its canvases: the new character,
// the Primal Urge cap and its lowering, the Essence pool, derived traits and the shapes of
// the Forms page, the boxes shown on two pages, renown and rituals, and what Lock Dots stops.

#include "WolfSheetFixture.h"

#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

using namespace werewolftest;

namespace {

// The cap takes the place of %1 through arg(), and the result is compared with the hover line
// character for character.
const QString CapAttributes = QStringLiteral("Your maximum score for Attributes is %1 dots.");
const QString CapSkills = QStringLiteral("Your maximum score for Skills is %1 dots.");

// Builds the expected track from the same placement functions the traits library offers, so a
// comparison tells whether the sheet used the right layout, Health and damage, without any stored
// picture.
QImage healthPicture(QSize size, const traits::RowLayout& layout, int health, std::span<const int> damage)
{
    return traits::paintPlacements(size, traits::healthPlacements(layout, health, damage));
}

}  // namespace

TEST_F(WolfSheetTest, ANewSheetHasTheStartingValuesAndFilledPopupsWithNoRowChosen)
{
    // Each group has three attributes starting at 1; the fourth cell of the array belongs to none
    // of them and stays 0.
    for (const auto* group : {&w->chMentalAttributes, &w->chPhysicalAttributes, &w->chSocialAttributes})
        EXPECT_EQ(*group, (std::array<int, 4>{1, 1, 1, 0}));
    EXPECT_EQ(w->chWillpower, 2);
    // Health is Stamina 1 plus Size 5.
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(w->chPrimalUrge, 1);
    EXPECT_EQ(w->chHumanity, 7);
    EXPECT_EQ(w->chGlory + w->chCunning + w->chHonor + w->chPurity + w->chWisdom + w->chRitual, 0);
    EXPECT_EQ(field("SizeField")->text(), "5");
    EXPECT_EQ(w->windowTitle(), "Werewolf");
    EXPECT_FALSE(w->modified);
    // Primal Urge 1 gives a pool of 10 boxes, none of them spent.
    EXPECT_EQ(canvas("EssenceCanvas")->backdrop(),
              traits::paintPlacements(QSize(300, 48), traits::poolPlacements(10, w->chEssenceSpent)));
    EXPECT_EQ(canvas("GloryCanvas")->backdrop(),
              traits::paintPlacements(QSize(60, 12), traits::dotRowPlacements(traits::FiveDots, 0)));
    EXPECT_TRUE(canvas("RitualDots")->backdrop().isNull()) << "drawn only on its page";

    auto* auspices = control<QComboBox>("AuspicePopup");
    ASSERT_EQ(auspices->count(), 3);
    EXPECT_EQ(auspices->itemText(2), "Elodoth");
    // Index -1 means that no row is chosen, which also explains the empty ability field: filling
    // the popup must not choose its first row.
    for (const char* popup : {"VirtuePopup", "VicePopup", "AuspicePopup"})
        EXPECT_EQ(control<QComboBox>(popup)->currentIndex(), -1) << popup;
    EXPECT_TRUE(area("AuspiceAbilityField")->toPlainText().isEmpty());
    // The Dalu shape is one larger than Size 5, so the shapes are already filled in on a new
    // sheet.
    EXPECT_EQ(field("DaluSizeField")->text(), "6");
}

TEST_F(WolfSheetTest, ClicksPastTheCapRateTheCapAndSaySo)
{
    // A dot is 12 wide and a gap of 5 follows the fifth, so dot 6 begins at 5 * 12 + 5 = 65 and
    // dot 10 at 9 * 12 + 5 = 113.
    const int dotX[] = {65, 77, 89, 101, 113};  // dots 6 to 10
    struct Case {
        int primalUrge;
        int cap;
    };
    // The cap is the larger of 5 and Primal Urge: 0, 1 and 3 all give 5, while 7 gives 7.
    for (const Case c : {Case{0, 5}, {1, 5}, {3, 5}, {7, 7}, {8, 8}, {10, 10}}) {
        for (int dot = 6; dot <= 10; ++dot) {
            w->chPrimalUrge = c.primalUrge;
            setHover("before");
            click("PhysicalAttributeDot", 0, dotX[dot - 6]);
            // A click past the cap is not ignored but writes the cap. With Primal Urge 7, dot 9
            // rates 7 and the hover line says so; dot 7 rates 7 and leaves the hover line alone.
            EXPECT_EQ(w->chPhysicalAttributes[0], std::min(dot, c.cap)) << "urge " << c.primalUrge << " dot " << dot;
            EXPECT_EQ(hover(), dot > c.cap ? CapAttributes.arg(c.cap) : QString("before"));
            // Put back so that the message of the attribute click cannot pass for that of the
            // skill click.
            setHover("before");
            click("MentalSkillDot", 4, dotX[dot - 6]);
            EXPECT_EQ(w->chMentalSkills[4], std::min(dot, c.cap)) << "urge " << c.primalUrge << " dot " << dot;
            EXPECT_EQ(hover(), dot > c.cap ? CapSkills.arg(c.cap) : QString("before"));
        }
    }
    // The first dot: attributes never clear, skills do; every click marks the sheet.
    w->chSocialAttributes[1] = 1;
    w->chSocialSkills[2] = 3;
    w->modified = false;
    // At x 3 the click lands on the first dot. The attribute stays at its minimum of 1, while the
    // skill falls from 3 straight to 0.
    click("SocialAttributeDot", 1, 3);
    click("SocialSkillDot", 2, 3);
    EXPECT_EQ(w->chSocialAttributes[1], 1);
    EXPECT_EQ(w->chSocialSkills[2], 0);
    EXPECT_TRUE(w->modified);
}

TEST_F(WolfSheetTest, RowsOfTenFifteenAndTwentyPositionsTakeTheirGapsOff)
{
    // The rating is a pointer into the sheet, so one loop can reset and check different traits.
    struct Case {
        const char* canvas;
        int x;
        int* rating;
        int expected;
    };
    w->chPrimalUrge = 10;
    // Once x is past 60, 120 or 180, a gap of 5 comes off for each gap the row has, and the rest
    // is divided by 12. So 60 gives dot 6, but 61 becomes 56 and gives dot 5 again. At 182 the
    // Willpower row loses three gaps, leaving 167 and dot 14, while the Health row has only two
    // gaps and loses 10, leaving 172 and dot 15.
    const Case cases[] = {
        {"PrimalUgeCanvas", 59, &w->chPrimalUrge, 5},   {"PrimalUgeCanvas", 60, &w->chPrimalUrge, 6},
        {"PrimalUgeCanvas", 61, &w->chPrimalUrge, 5},   {"PrimalUgeCanvas", 124, &w->chPrimalUrge, 10},
        {"HealthDotsCanvas", 60, &w->chHealth, 6},      {"HealthDotsCanvas", 61, &w->chHealth, 5},
        {"HealthDotsCanvas", 181, &w->chHealth, 15},    {"HealthDotsCanvas", 182, &w->chHealth, 15},
        {"HealthDotsCanvas", 189, &w->chHealth, 15},    {"WillpowerDotsCanvas", 60, &w->chWillpower, 6},
        {"WillpowerDotsCanvas", 61, &w->chWillpower, 5}, {"WillpowerDotsCanvas", 181, &w->chWillpower, 14},
        {"WillpowerDotsCanvas", 182, &w->chWillpower, 14}, {"WillpowerDotsCanvas", 183, &w->chWillpower, 15},
        {"WillpowerDotsCanvas", 254, &w->chWillpower, 20},
    };
    for (const Case& c : cases) {
        *c.rating = 3;
        // The rating was just set to 3, a value that no case expects, so a click that does nothing
        // cannot pass.
        clickAt(c.canvas, c.x);
        EXPECT_EQ(*c.rating, c.expected) << c.canvas << " at " << c.x;
    }
    // The loop wrote to Primal Urge. It has to be above 5 here, or the cap would hide the
    // difference between dots 5 and 6.
    w->chPrimalUrge = 10;
    click("MentalAttributeDot", 0, 60);
    EXPECT_EQ(w->chMentalAttributes[0], 6);
    click("MentalAttributeDot", 0, 61);
    EXPECT_EQ(w->chMentalAttributes[0], 5);
}

TEST_F(WolfSheetTest, AttributeClicksWriteTheDerivedFieldsAndTheShapesFollowThem)
{
    // Dexterity 2, Wits 3: Defense 2, the shapes' Defense 3, 3, 3.
    w->chPhysicalAttributes = {3, 2, 2, 0};
    w->chSocialAttributes = {1, 1, 3, 0};
    // Assigning the arrays calculates nothing; it is the click, here on dot 3, that runs the
    // derived traits.
    click("MentalAttributeDot", 1, 30);
    // Defense is the lower of Dexterity and Wits, here 2 and 3.
    EXPECT_EQ(field("DefenseField")->text(), "2");
    EXPECT_EQ(field("DaluDefenseField")->text(), "2");
    // Garou adds 1 to Dexterity, Urshul and Urhan add 2. That gives 3, 4 and 4, each held down to
    // 3 by Wits.
    for (const char* shape : {"GarouDefenseField", "UrshulDefenseField", "UrhanDefenseField"})
        EXPECT_EQ(field(shape)->text(), "3") << shape;
    // Wits 4 leaves Defense at 2; the handler still runs and Urshul follows Wits.
    click("MentalAttributeDot", 1, 40);
    EXPECT_EQ(field("DefenseField")->text(), "2");
    // Urshul now has Dexterity 4 against Wits 4, so its Defense rises, while Garou stays at its
    // Dexterity of 3.
    EXPECT_EQ(field("UrshulDefenseField")->text(), "4");
    EXPECT_EQ(field("GarouDefenseField")->text(), "3");

    click("PhysicalAttributeDot", 0, 30);  // Strength 3
    // Strength 3, Dexterity 2 and Size 5 make 10. Strength was 3 already, so clicking the current
    // rating still gives the derived values.
    EXPECT_EQ(field("SpeedField")->text(), "10");
    // Dexterity 2 plus the 3 in the third social attribute.
    EXPECT_EQ(field("InitiativeModField")->text(), "5");
    EXPECT_EQ(w->chHealth, 7) << "Stamina 2 + Size 5";
    const QStringList speeds{field("DaluSpeedField")->text(), field("GarouSpeedField")->text(),
                             field("UrshulSpeedField")->text(), field("UrhanSpeedField")->text()};
    // Against a Speed of 10 the shapes add 1, 4, 7 and 5.
    EXPECT_EQ(speeds, (QStringList{"11", "14", "17", "15"}));

    // Typed texts: Initiative "05" is copied as it stands to Dalu and read as 5 by the rest.
    field("InitiativeModField")->setText("05");
    const QStringList initiative{field("DaluInitiativeModField")->text(), field("GarouInitiativeModField")->text(),
                                 field("UrshulIntiativeModField")->text(), field("UrhanInitiativeModField")->text()};
    // Read as 5, the text gives Garou one more and Urshul and Urhan two more.
    EXPECT_EQ(initiative, (QStringList{"05", "6", "7", "7"}));
    field("SizeField")->setText("0");
    const QStringList sizes{field("DaluSizeField")->text(), field("GarouSizeField")->text(),
                            field("UshulSizeField")->text(), field("UrhanSizeField")->text()};
    // The shapes change Size by 1, 2, 1 and -1, and the result is not held at zero: Urhan shows
    // -1.
    EXPECT_EQ(sizes, (QStringList{"1", "2", "1", "-1"}));
    // Typing a Size recalculates Health as well: Stamina 2 plus Size 0.
    EXPECT_EQ(w->chHealth, 2);
}

TEST_F(WolfSheetTest, WhileAFileIsReadSizeFillsOnlyTheShapes)
{
    w->chPhysicalAttributes[2] = 3;
    // Differs on purpose from Stamina 3 plus Size 4, so that a recalculation to 7 would be
    // noticed. The Health read from a file has to survive the Size that is read with it.
    w->chHealth = 11;
    w->modified = false;
    App::instance()->loading = true;
    field("SizeField")->setText("4");
    App::instance()->loading = false;
    EXPECT_EQ(w->chHealth, 11);
    EXPECT_FALSE(w->modified);
    const QStringList sizes{field("DaluSizeField")->text(), field("GarouSizeField")->text(),
                            field("UshulSizeField")->text(), field("UrhanSizeField")->text()};
    // The sizes of the shapes follow the text even during loading.
    EXPECT_EQ(sizes, (QStringList{"5", "6", "5", "3"}));
}

TEST_F(WolfSheetTest, ShapeTracksShowTheAttributePlusTheShapesModifier)
{
    // A track has ten positions plus the shape's modifier, and the filled dots are the attribute
    // plus the same modifier.
    struct Case {
        const char* canvas;
        int positions;
        int filled;
    };
    // Strength 2, Dexterity 10, Stamina 4; Manipulation in the loop.
    w->chPhysicalAttributes = {2, 10, 4, 0};
    // With Strength 2, Garou's modifier of 3 gives 13 positions and 5 filled dots. Dexterity 10
    // fills its tracks to the last position, 11 or 12.
    const Case physical[] = {{"DaluStrengthCanvas", 11, 3},     {"GarouStrengthCanvas", 13, 5},
                             {"UrshulStrengthCanvas", 12, 4},   {"GarouDexterityCanvas", 11, 11},
                             {"UrshulDexterityCanvas", 12, 12}, {"UrhanDexterityCanvas", 12, 12},
                             {"DaluStaminaCanvas", 11, 5},      {"UrshulStaminaCanvas", 12, 6}};
    showPage(Attributes);
    // Drawing while another page is shown must leave the shape canvases untouched, hence the null
    // backdrop.
    w->DrawPhysicalAttributeDots(0);
    EXPECT_TRUE(canvas("DaluStrengthCanvas")->backdrop().isNull()) << "the shapes are drawn on their page only";
    // Choosing the page is what draws the tracks, since the attributes above were assigned without
    // a click.
    showPage(Forms);
    for (const Case& c : physical) {
        platform::Canvas* track = canvas(c.canvas);
        EXPECT_EQ(track->backdrop(),
                  traits::paintPlacements(track->size(), traits::dotRowPlacements(traits::RowLayout{c.positions}, c.filled)))
            << c.canvas;
    }
    // The eleventh dot lies behind ten dots and two gaps: 10 * 12 + 2 * 5 = 130. A track longer
    // than ten needs that second gap.
    EXPECT_EQ(traits::RowLayout{13}.origin(10).x(), 130);
    struct Manip {
        int manipulation, dalu, urshul;
    };
    // Dalu takes 1 from Manipulation and Urshul takes 3, but neither goes below 1: Manipulation 3
    // gives 2 and, instead of 0, 1. The tracks are shorter by the same amounts, with 9 and 7
    // positions.
    for (const Manip m : {Manip{1, 1, 1}, {3, 2, 1}, {5, 4, 2}, {10, 9, 7}}) {
        w->chSocialAttributes[1] = m.manipulation;
        // The value is assigned directly, so the row has to be redrawn by hand before the canvases
        // are compared.
        w->DrawSocialAttributeDots(1);
        EXPECT_EQ(canvas("DaluManipulationCanvas")->backdrop(),
                  traits::paintPlacements(QSize(113, 12), traits::dotRowPlacements(traits::RowLayout{9}, m.dalu)))
            << m.manipulation;
        EXPECT_EQ(canvas("UrshulManipulationCanvas")->backdrop(),
                  traits::paintPlacements(canvas("UrshulManipulationCanvas")->size(),
                                          traits::dotRowPlacements(traits::RowLayout{7}, m.urshul)))
            << m.manipulation;
    }
}

TEST_F(WolfSheetTest, HealthAndWillpowerBoxesShowOnTheirPageAndTheFormsCopy)
{
    w->chHealth = 6;
    w->chWillpower = 4;
    // The Forms copy of the health track: a box beyond Health changes nothing.
    w->modified = false;
    // Less one gap of 5, x 80 falls in box 6, the seventh, and Health 6 has boxes 0 to 5.
    clickAt("HealthCanvas2", 80);
    EXPECT_EQ(w->chHealthDamage[6], 0);
    EXPECT_FALSE(w->modified);
    // This is box 2. One click takes an empty box to 1, and both health canvases share the array
    // it is written to.
    clickAt("HealthCanvas2", 30);
    EXPECT_EQ(w->chHealthDamage[2], 1);
    EXPECT_TRUE(w->modified);
    EXPECT_EQ(canvas("HealthCanvas2")->backdrop(),
              healthPicture(QSize(190, 12), traits::FifteenDots, 6, w->chHealthDamage));
    // The Dalu boxes apart, the Urshul and Gauru box anywhere; the damage menu leaves them.
    clickAt("HealthCanvas3", 14);
    clickAt("HealthCanvas3", 14);
    clickAt("HealthCanvas4", 3);
    // A box steps through 1, 2 and 3 and then returns to 0, so four clicks end where they began.
    for (int i = 0; i < 4; ++i)
        clickAt("HealthCanvas5", 8);
    EXPECT_EQ(w->chHealthDaluDamage[0], 0);
    // At x 14 both clicks hit the second Dalu box, which takes it to 2 and leaves the first box at
    // 0.
    EXPECT_EQ(w->chHealthDaluDamage[1], 2);
    EXPECT_EQ(w->chHealthUrshulDamage, 1);
    EXPECT_EQ(w->chHealthGauruDamage, 0);
    platform::MenuItem menu;
    w->HealthGroupBox_ConstructContextualMenu(menu, 0, 0);
    ASSERT_EQ(menu.children.size(), 11);
    // The menu works on the main track; the boxes of the shapes keep what the clicks gave them.
    w->HealthGroupBox_ContextualMenuAction(*menu.find("Add 3 Lethal"));
    EXPECT_EQ(w->chHealthDaluDamage[1], 2);
    EXPECT_EQ(w->chHealthUrshulDamage, 1);
    // Health beyond the track's 21 cells (a large Size): the menu keeps to the cells.
    w->chHealth = 25;
    // Every cell is already at 3, the highest state. Health is 25 but the array has 21 cells, so
    // the menu action must be limited by the array and not by Health, or it would go past the end.
    w->chHealthDamage.fill(3);
    w->HealthGroupBox_ContextualMenuAction(*menu.find("Add Agg"));
    EXPECT_EQ(w->chHealthDamage, (std::array<int, 21>{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    // Restores the state from before the menu actions, one box at 1 and Health 6, for the picture
    // compared further down.
    w->chHealth = 6;
    w->chHealthDamage.fill(0);
    w->chHealthDamage[2] = 1;

    // Willpower boxes spent on the Forms page show on Attributes when it is chosen again.
    clickAt("WillpowerCanvas2", 15);
    EXPECT_TRUE(w->chWillpowerSpent[1]);
    // Taken before the page changes: the box is spent in the data, but the Attributes copy does
    // not show it until that page is chosen and drawn.
    const QImage attributesBefore = canvas("WillpowerCanvas")->backdrop();
    showPage(Attributes);
    EXPECT_NE(canvas("WillpowerCanvas")->backdrop(), attributesBefore);
    EXPECT_EQ(canvas("HealthCanvas")->backdrop(), healthPicture(QSize(190, 12), traits::FifteenDots, 6, w->chHealthDamage));
    // Four boxes for Willpower 4, on the twenty-position layout.
    EXPECT_EQ(canvas("WillpowerCanvas")->backdrop(),
              traits::paintPlacements(QSize(255, 12), traits::spentPlacements(traits::TwentyDots, 4, w->chWillpowerSpent)));
}

TEST_F(WolfSheetTest, PrimalUrgeLowersRatingsAboveTheNewCapAndSizesThePool)
{
    w->chPrimalUrge = 8;
    w->chPhysicalAttributes[0] = 8;
    w->chMentalAttributes[1] = 7;
    w->chPhysicalSkills[1] = 6;  // Brawl
    w->chHealth = 9;
    // Less the gap of 5, x 70 gives dot 6, so the cap falls from 8 to 6.
    clickAt("PrimalUgeCanvas", 70);  // 6
    EXPECT_EQ(w->chPrimalUrge, 6);
    // Ratings of 8 and 7 come down to the new cap, while the skill at 6 already fits and is left
    // alone.
    EXPECT_EQ(w->chPhysicalAttributes[0], 6);
    EXPECT_EQ(w->chMentalAttributes[1], 6);
    EXPECT_EQ(w->chPhysicalSkills[1], 6);
    // A recalculation would have given 6, from Stamina 1 and Size 5.
    EXPECT_EQ(w->chHealth, 9) << "derived traits wait for the next click";
    EXPECT_EQ(hover(), "Attribute/Skill maximums = 6. Essence/turn = 2. Social Penalty = -1. ");
    // Primal Urge 6 has a pool of 15 boxes, and the canvas is redrawn by the same click.
    EXPECT_EQ(canvas("EssenceCanvas")->backdrop(),
              traits::paintPlacements(QSize(300, 48), traits::poolPlacements(15, w->chEssenceSpent)));

    w->chPrimalUrge = 8;
    w->chPhysicalAttributes[0] = 8;
    // Primal Urge 3 still leaves a cap of 5, so the attribute at 8 and the skill at 6 both end at
    // 5, not 3.
    clickAt("PrimalUgeCanvas", 30);  // 3
    EXPECT_EQ(w->chPhysicalAttributes[0], 5);
    EXPECT_EQ(w->chPhysicalSkills[1], 5);
    clickAt("PrimalUgeCanvas", 95);  // 8
    EXPECT_EQ(w->chPhysicalAttributes[0], 5) << "raising never raises a rating";
    EXPECT_EQ(hover(), "Attribute/Skill maximums = 8. Essence/turn = 5. Social Penalty = -2. Essence Bleed = 2 per day.");
    // The hover text comes from a row for the new rating; where there is none, the previous line
    // stays.
    setHover("kept");
    clickAt("PrimalUgeCanvas", 110);  // 9: no row for it
    EXPECT_EQ(hover(), "kept");

    // Primal Urge 1: the first dot clears it; from 0 or 3 it sets 1.
    for (const auto& [before, after] : {std::pair{1, 0}, {0, 1}, {3, 1}}) {
        w->chPrimalUrge = before;
        clickAt("PrimalUgeCanvas", 5);
        EXPECT_EQ(w->chPrimalUrge, after) << before;
    }
}

TEST_F(WolfSheetTest, EssenceBoxesToggleWhereDrawnOnEitherPage)
{
    w->chPrimalUrge = 7;  // 20 boxes
    // Primal Urge was assigned without a click, so the pool has to be drawn at its new size first.
    w->DrawEssence();
    w->modified = false;
    // Boxes are 12 by 12, 25 to a row of the 300 wide canvas. Height 30 is the third row, so the
    // box is 2 * 25 + 0 = 50, beyond the 20 that are drawn.
    clickAt("EssenceCanvas", 5, 30);  // box 50: not drawn
    EXPECT_FALSE(w->chEssenceSpent[50]);
    EXPECT_FALSE(w->modified);
    clickAt("EssenceCanvas", 150, 5);  // box 12
    EXPECT_TRUE(w->chEssenceSpent[12]);
    EXPECT_TRUE(w->modified);
    // Both canvases toggle the same array, so a click on the copy clears the box that was spent on
    // the first.
    clickAt("EssenceCanvas2", 150, 5);
    EXPECT_FALSE(w->chEssenceSpent[12]);
    // Box 12 is clear again, so another one is spent to give the picture something to show.
    clickAt("EssenceCanvas2", 12, 5);
    EXPECT_EQ(canvas("EssenceCanvas2")->backdrop(),
              traits::paintPlacements(QSize(300, 48), traits::poolPlacements(20, w->chEssenceSpent)));
    const QImage formsOnly = canvas("EssenceCanvas")->backdrop();
    showPage(Notes);
    w->DrawEssence();
    EXPECT_EQ(canvas("EssenceCanvas")->backdrop(), formsOnly) << "another page draws the Forms copy";
    showPage(Attributes);
    // Choosing the Attributes page redraws its copy, after which both pages show the same pool.
    EXPECT_EQ(canvas("EssenceCanvas")->backdrop(), canvas("EssenceCanvas2")->backdrop());
}

TEST_F(WolfSheetTest, RenownAndRitualRowsRateFiveDots)
{
    struct Case {
        const char* canvas;
        int* rating;
        int before;
        int x;
        int after;
    };
    // The first dot clears a rating above 0 and otherwise sets 1. That holds for values outside
    // the row too: -2 becomes 1 and 7 becomes 0. Other dots set their own number, so x 47 gives 4.
    const Case cases[] = {
        {"GloryCanvas", &w->chGlory, 0, 5, 1},       {"GloryCanvas", &w->chGlory, 1, 5, 0},
        {"HonorCanvas", &w->chHonor, 3, 0, 0},       {"CunningCanvas", &w->chCunning, 3, 30, 3},
        {"PurityCanvas", &w->chPurity, 2, 47, 4},    {"WisdomCanvas", &w->chWisdom, 2, 59, 5},
        {"RitualDots", &w->chRitual, -2, 5, 1},      {"RitualDots", &w->chRitual, 7, 5, 0},
    };
    for (const Case& c : cases) {
        *c.rating = c.before;
        w->modified = false;
        clickAt(c.canvas, c.x);
        EXPECT_EQ(*c.rating, c.after) << c.canvas << " from " << c.before;
        // Holds even where the rating does not change, as for Cunning, clicked at 3 while it is 3.
        EXPECT_TRUE(w->modified) << c.canvas;
    }
    showPage(Attributes);
    // Assigned without a click, so the backdrop still shows the old rating and an unwanted redraw
    // would change it.
    w->chRitual = 4;
    const QImage ritual = canvas("RitualDots")->backdrop();
    w->DrawRitualDots();
    EXPECT_EQ(canvas("RitualDots")->backdrop(), ritual) << "drawn only on Other Traits";
}

TEST_F(WolfSheetTest, LockDotsStopsRatingsButNotBoxes)
{
    // High enough that the cap cannot be what stops a click on the fourth dot.
    w->chPrimalUrge = 10;
    w->chHealth = 6;
    w->chWillpower = 4;
    lockDots(true);
    struct Case {
        const char* canvas;
        int index;
        int x, y;
    };
    // Index -1 marks a canvas that stands alone rather than in an indexed group. Each rating row
    // is clicked away from its present value, so an unlocked row would change: Health is 6, for
    // example, and x 100 is dot 8.
    const Case stopped[] = {{"MentalAttributeDot", 0, 40, 5}, {"SocialSkillDot", 2, 40, 5}, {"PrimalUgeCanvas", -1, 40, 5},
                            {"GloryCanvas", -1, 40, 5},       {"RitualDots", -1, 40, 5}, {"WillpowerDotsCanvas", -1, 100, 5},
                            {"HealthDotsCanvas", -1, 100, 5}, {"HMDotCanvas", -1, 5, 100}, {"MeritDot", 0, 40, 5}};
    // make_tuple copies the values, so the result is a snapshot that later clicks cannot alter.
    const auto state = [this] {
        return std::make_tuple(w->chMentalAttributes, w->chSocialSkills, w->chPrimalUrge, w->chGlory, w->chRitual,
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

    // From here on the clicks mark boxes instead of rating traits, and they have to work with the
    // lock still on.
    clickAt("EssenceCanvas", 5, 5);
    EXPECT_TRUE(w->chEssenceSpent[0]);
    clickAt("HealthCanvas", 5);
    // Box 1 through the Forms copy, after box 0 through the Attributes canvas; both end up in the
    // same array.
    clickAt("HealthCanvas2", 20);
    clickAt("HealthCanvas4", 5);
    EXPECT_EQ(w->chHealthDamage[0], 1);
    EXPECT_EQ(w->chHealthDamage[1], 1);
    EXPECT_EQ(w->chHealthUrshulDamage, 1);
    clickAt("WillpowerCanvas", 5);
    clickAt("WillpowerCanvas2", 20);
    EXPECT_TRUE(w->chWillpowerSpent[0]);
    EXPECT_TRUE(w->chWillpowerSpent[1]);
    EXPECT_TRUE(w->modified);
}

TEST_F(WolfSheetTest, MeritRowsUseTheWerewolfMeritsAndTheirHover)
{
    field("MeritField", 17)->setText("Ashen Stride");
    w->MeritDot_MouseEnter(17);
    EXPECT_EQ(hover(), QStringLiteral("Prerequisites: •••Stamina, ••Survival or ••Athletics, •Fleet Step, ••Resources.  "
                                      "(••,••••)\nStamina + Survival"));
    // The parentheses belong to the merit's name and are matched as plain text, and "resources" is
    // found despite its lower case. Unlike the gift rows, where the first match decides, a later
    // merit replaces an earlier one.
    field("MeritField", 3)->setText("Deep Pockets (bank) and resources");
    w->MeritDot_MouseEnter(3);
    EXPECT_EQ(hover(), QStringLiteral("Deep Pockets (bank) and resources (•,••,•••,••••,•••••)"))
        << "the last merit named wins";

    // Dexterity 2 allows Fleet Step's one dot; merit rows are drawn on their page.
    w->chPhysicalAttributes[1] = 2;
    field("MeritField", 12)->setText("Fleet Step");
    // The prerequisite has to be met before the click, since the rating of a merit depends on it.
    click("MeritDot", 12, 5);
    EXPECT_EQ(w->chMerits[12], 1);
    platform::MenuItem menu;
    w->MeritField_ConstructContextualMenu(0, menu, 0, 0);
    // Finding a merit from the fixture rules shows that the menu is built from the Werewolf list.
    EXPECT_NE(menu.find("Deep Pockets"), nullptr);
}
