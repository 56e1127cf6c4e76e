// The Mage sheet's trait editing through real clicks and menus: the new character, the
// click positions of its ten-, fifteen- and twenty-dot rows and the ladder, the Gnosis cap,
// derived traits, what Lock Dots stops, the damage menu, the merit rules on the Mage merit
// data, the identity fields and the free-text areas' menu.

#include "MageSheetFixture.h"

#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QTimer>

using namespace magetest;

namespace {

// Expected hover texts for a click beyond the cap. %1 takes the cap in force, for example 5 at
// Gnosis 3 and 7 at Gnosis 7.
const QString CapAttributes = QStringLiteral("Your maximum score for Attributes is %1 dots.");
const QString CapSkills = QStringLiteral("Your maximum score for Skills is %1 dots.");

// The middle of ten-dot position p (from 1).
int dotX(int p) { return 12 * (p - 1) + (p > 5 ? 5 : 0) + 6; }

}  // namespace

TEST_F(MageSheetTest, ANewSheetHasTheMageStartingValuesAndFilledPopupsWithNoRowChosen)
{
    // Each group array has a fourth cell beyond its three attributes, and that cell stays 0 while
    // the others start at 1.
    for (const auto* group : {&w->chMentalAttributes, &w->chPhysicalAttributes, &w->chSocialAttributes})
        EXPECT_EQ(*group, (std::array<int, 4>{1, 1, 1, 0}));
    // The starting values already agree with the derived-trait rules: Willpower 2 is Resolve 1 +
    // Composure 1, and Health 6 is Stamina 1 + Size 5.
    EXPECT_EQ(w->chWillpower, 2);
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(w->chGnosis, 1);
    EXPECT_EQ(w->chHumanity, 7);
    EXPECT_EQ(field("SizeField")->text(), "5");
    for (const auto* skills : {&w->chMentalSkills, &w->chPhysicalSkills, &w->chSocialSkills})
        EXPECT_EQ(*skills, (std::array<int, 9>{}));
    EXPECT_EQ(w->chMerits, (std::array<int, 19>{}));
    EXPECT_EQ(w->chArcana, (std::array<int, 11>{}));
    EXPECT_FALSE(w->modified);
    // Drawing is checked by painting the expected placements at the canvas's own size and
    // comparing whole pictures, so a wrong size fails as surely as a wrong dot. Gnosis 1 gives ten
    // mana boxes.
    EXPECT_EQ(canvas("ManaCanvas")->backdrop(), traits::paintPlacements(QSize(300, 48), traits::poolPlacements(10, w->chManaSpent)));
    EXPECT_EQ(canvas("GnosisCanvas")->backdrop(),
              traits::paintPlacements(QSize(125, 12), traits::dotRowPlacements(traits::TenDots, 1)));

    // Popup rows are expected exactly as listed here: the leading space of " Hope", the empty last
    // virtue and the second "Lantern Way" all stay, so filling must neither trim nor merge rows.
    EXPECT_EQ(rows("VirtuePopup"), (QStringList{"Charity", "Faith", " Hope", ""}));
    EXPECT_EQ(rows("VicePopup"), (QStringList{"Envy", "Greed"}));
    EXPECT_EQ(rows("PathPopup"), (QStringList{"Lantern Way", "Thorn Way", "Quiet Way", "Lantern Way"}));
    EXPECT_EQ(rows("OrderCombo"), (QStringList{"Keepers", "Wardens", "Drifters"}));
    for (const char* name : {"VirtuePopup", "VicePopup", "PathPopup", "OrderCombo"})
        EXPECT_EQ(popup(name)->currentIndex(), -1) << name;
    EXPECT_TRUE(popup("OrderCombo")->currentText().isEmpty());
    EXPECT_EQ(popup("LegacyCombo")->count(), 0) << "the open event offers no legacy";
    // The doubled ampersand is Qt's escape for a literal "&" in a tab caption; a single one would
    // be taken as a shortcut mark.
    EXPECT_EQ(tabs()->captions().mid(5), (QStringList{"Notes && History", "Spell List"}));

    // The Wisdom ladder shows when its page does.
    EXPECT_TRUE(canvas("HMDotCanvas")->backdrop().isNull());
    showPage(OtherTraits);
    EXPECT_EQ(canvas("HMDotCanvas")->backdrop(),
              traits::paintPlacements(QSize(12, 215), traits::ladderPlacements(traits::MoralityLadder, 7)));

    // Closing at once asks nothing.
    EXPECT_TRUE(w->close());
    // The window has been closed, so the fixture gives up its pointer here and does not delete the
    // window again in its teardown.
    w.release();
    EXPECT_TRUE(testsupport::dialogs().takeCautions().isEmpty());
}

TEST_F(MageSheetTest, ASheetMadeForAFileKeepsItsRatingsButFillsItsPopupsAndCaptions)
{
    // The loading flag sits on the shared application object and is read while the window is
    // constructed, so it is raised before `new` and dropped straight after, or later steps would
    // run as if a file were being read.
    App::instance()->loading = true;
    auto* reading = new MageSheetWindow;
    App::instance()->loading = false;
    // One sum stands for four checks: an ordinary new sheet would give 1 + 1 + 6 + 7 = 15 here, a
    // sheet awaiting its file gives 0.
    EXPECT_EQ(reading->chMentalAttributes[0] + reading->chGnosis + reading->chHealth + reading->chHumanity, 0);
    EXPECT_EQ(reading->findControl<QComboBox>("PathPopup")->count(), 4);
    EXPECT_EQ(reading->findControl<sheets::TabPanel>("TabPanel1")->captions().at(6), "Spell List");
    EXPECT_FALSE(reading->modified);
    // This second window was made with a bare `new` and is not held by the fixture, so the test
    // deletes it itself.
    delete reading;
}

TEST_F(MageSheetTest, ClickPositionsOfEachRowKind)
{
    w->chGnosis = 10;  // no cap in the way
    // `rating` points into the live window, so the loop reads the value as it stands after the
    // click and not a copy taken when the table was built.
    struct Case {
        const char* canvas;
        int index;
        int* rating;
        int x;
        int expected;
    };
    // The dotted rows with gaps fit one sum: take 5 from x for each of 60, 120 and 180 that it
    // exceeds and that lies within the row, divide by 12, add 1. So x 61 gives 56 / 12 = 4, dot 5,
    // while x 60 loses nothing and gives dot 6; on the Willpower row 181 - 15 = 166 gives dot 14.
    // The Gnosis clicks come after the attribute and skill ones because lowering Gnosis would
    // bring back the cap.
    const Case cases[] = {
        // ten positions, one gap: the gap's first pixel counts for the dot after it
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 0, 1},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 11, 1},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 59, 5},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 60, 6},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 61, 5},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 64, 5},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 65, 6},
        {"MentalAttributeDot", 0, &w->chMentalAttributes[0], 124, 10},
        {"SocialSkillDot", 7, &w->chSocialSkills[7], 124, 10},
        {"SocialSkillDot", 7, &w->chSocialSkills[7], 61, 5},
        {"GnosisCanvas", sheets::NoIndex, &w->chGnosis, 60, 6},
        {"GnosisCanvas", sheets::NoIndex, &w->chGnosis, 64, 5},
        {"GnosisCanvas", sheets::NoIndex, &w->chGnosis, 124, 10},
        // fifteen health dots: gaps measured from 60 and 120
        {"HealthDotsCanvas", sheets::NoIndex, &w->chHealth, 121, 10},
        {"HealthDotsCanvas", sheets::NoIndex, &w->chHealth, 130, 11},
        {"HealthDotsCanvas", sheets::NoIndex, &w->chHealth, 189, 15},
        // twenty willpower dots: and from 180
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 181, 14},
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 190, 15},
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 254, 20},
        // six arcanum dots, no gap
        {"ArcanaDot", 9, &w->chArcana[9], 60, 6},
        {"ArcanaDot", 9, &w->chArcana[9], 71, 6},
        {"ArcanaDot", 9, &w->chArcana[9], 13, 2},
    };
    for (const Case& c : cases) {
        click(c.canvas, c.index, c.x);
        EXPECT_EQ(*c.rating, c.expected) << c.canvas << " x " << c.x;
    }
    // The ladder by height: the top band rates 10, the bottom ones 1, nothing rates 0.
    for (const auto& [y, level] : {std::pair{0, 10}, {21, 10}, {22, 9}, {198, 1}, {214, 1}}) {
        w->modified = false;
        // The expected levels fit 10 - y / 22 in whole numbers: y 21 gives 10, y 22 gives 9, y 198
        // gives 1. The last band is shorter, since the canvas is 215 high.
        clickAt("HMDotCanvas", 5, y);
        EXPECT_EQ(w->chHumanity, level) << "y " << y;
        EXPECT_TRUE(w->modified) << "a Wisdom change is a change of the character";
    }
}

TEST_F(MageSheetTest, FirstDotOfEachRowKind)
{
    struct Case {
        const char* canvas;
        int index;
        int* rating;
        int before;
        int after;
    };
    // Three behaviours meet here. An attribute never falls below 1. A skill with any rating is
    // cleared, so 3 goes to 0. Gnosis, arcana and Willpower go to 0 only from exactly 1; from a
    // higher rating the first dot means 1.
    const Case cases[] = {
        {"MentalAttributeDot", 2, &w->chMentalAttributes[2], 1, 1},
        {"MentalAttributeDot", 2, &w->chMentalAttributes[2], 4, 1},
        {"PhysicalSkillDot", 1, &w->chPhysicalSkills[1], 0, 1},
        {"PhysicalSkillDot", 1, &w->chPhysicalSkills[1], 1, 0},
        {"PhysicalSkillDot", 1, &w->chPhysicalSkills[1], 3, 0},
        {"GnosisCanvas", sheets::NoIndex, &w->chGnosis, 1, 0},
        {"GnosisCanvas", sheets::NoIndex, &w->chGnosis, 0, 1},
        {"GnosisCanvas", sheets::NoIndex, &w->chGnosis, 3, 1},
        {"ArcanaDot", 4, &w->chArcana[4], 1, 0},
        {"ArcanaDot", 4, &w->chArcana[4], 0, 1},
        {"ArcanaDot", 4, &w->chArcana[4], 3, 1},
        {"ArcanaDot", 4, &w->chArcana[4], 8, 1},  // a rating from a file beyond the row
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 1, 0},
        {"WillpowerDotsCanvas", sheets::NoIndex, &w->chWillpower, 7, 1},
        {"HealthDotsCanvas", sheets::NoIndex, &w->chHealth, 6, 1},
        {"MeritDot", 17, &w->chMerits[17], 2, 0},  // a row naming no merit is rated untested
    };
    for (const Case& c : cases) {
        *c.rating = c.before;
        // The flag is cleared for each case, so each click must set it anew. That includes the
        // first case, where the attribute goes from 1 to 1: a press marks the sheet even if the
        // rating ends up the same.
        w->modified = false;
        click(c.canvas, c.index, 3);
        EXPECT_EQ(*c.rating, c.after) << c.canvas << " from " << c.before;
        EXPECT_TRUE(w->modified) << c.canvas;
    }
}

TEST_F(MageSheetTest, ClicksPastTheGnosisCapRateTheCapAndSaySo)
{
    struct Case {
        int gnosis;
        int cap;
    };
    // The cap is the larger of 5 and Gnosis, hence 5 for both 0 and 3. At Gnosis 10 no dot lies
    // beyond it, so that case expects no message at all.
    for (const Case c : {Case{0, 5}, {3, 5}, {7, 7}, {10, 10}}) {
        for (int dot = 6; dot <= 10; ++dot) {
            // Gnosis is written directly, not clicked, so that only the clicks below apply the
            // cap.
            w->chGnosis = c.gnosis;
            w->chPhysicalAttributes[0] = 2;
            w->chSocialSkills[3] = 0;
            // A known text is planted first, so a click within the cap can be shown to leave the
            // hover line alone. At Gnosis 7, dot 7 rates 7 and leaves "before"; dot 9 also rates 7
            // but shows the message.
            setHover("before");
            click("PhysicalAttributeDot", 0, dotX(dot));
            EXPECT_EQ(w->chPhysicalAttributes[0], std::min(dot, c.cap)) << "Gnosis " << c.gnosis << " dot " << dot;
            EXPECT_EQ(hover(), dot > c.cap ? CapAttributes.arg(c.cap) : QString("before"));
            click("SocialSkillDot", 3, dotX(dot));
            EXPECT_EQ(w->chSocialSkills[3], std::min(dot, c.cap)) << "Gnosis " << c.gnosis << " dot " << dot;
            // Past the cap, the line must now name Skills, which proves the second click replaced
            // the Attributes message left by the first.
            EXPECT_EQ(hover(), dot > c.cap ? CapSkills.arg(c.cap) : QString("before"));
        }
    }
}

TEST_F(MageSheetTest, LoweringGnosisLowersRatingsAboveTheNewCapAndNothingElse)
{
    // The ratings straddle the coming caps: 8 and 7 must fall at cap 6, 6 sits exactly on it and
    // must stay, and 4 is below both caps used.
    w->chGnosis = 8;
    w->chMentalAttributes[0] = 8;
    w->chMentalSkills[5] = 7;
    w->chSocialSkills[2] = 6;
    w->chPhysicalAttributes[1] = 4;
    clickAt("GnosisCanvas", dotX(6));
    EXPECT_EQ(w->chMentalAttributes[0], 6);
    EXPECT_EQ(w->chMentalSkills[5], 6);
    EXPECT_EQ(w->chSocialSkills[2], 6);
    // The attribute's own row must be repainted too, although the click was on the Gnosis row.
    EXPECT_EQ(canvas("MentalAttributeDot", 0)->backdrop(),
              traits::paintPlacements(QSize(125, 12), traits::dotRowPlacements(traits::TenDots, 6)));
    // Gnosis 3 lowers ratings to 5 and not to 3, because the cap does not go below 5.
    clickAt("GnosisCanvas", dotX(3));
    EXPECT_EQ(w->chMentalAttributes[0], 5);
    EXPECT_EQ(w->chMentalSkills[5], 5);
    EXPECT_EQ(w->chPhysicalAttributes[1], 4);
    clickAt("GnosisCanvas", dotX(10));
    EXPECT_EQ(w->chMentalAttributes[0], 5) << "raising Gnosis never raises a rating";

    // Drawing the row alone (a new sheet, a file read) holds the cap and marks nothing.
    w->chGnosis = 0;
    w->chPhysicalSkills[7] = 9;
    w->modified = false;
    // This draw call alters ratings as well as the picture: the 9 written above falls to 5 at
    // Gnosis 0. Code that calls it must expect that.
    w->DrawGnosisDots();
    EXPECT_EQ(w->chPhysicalSkills[7], 5);
    EXPECT_FALSE(w->modified);
}

TEST_F(MageSheetTest, AttributePressesRecomputeTheirDerivedTraits)
{
    w->chGnosis = 10;
    field("SizeField")->setText("5");
    // Stamina 3: Health = Stamina + Size, redrawn.
    click("PhysicalAttributeDot", 2, dotX(3));
    // Stamina 3 + Size 5 = 8.
    EXPECT_EQ(w->chHealth, 8);
    EXPECT_EQ(canvas("HealthDotsCanvas")->backdrop(),
              traits::paintPlacements(QSize(190, 12), traits::dotRowPlacements(traits::FifteenDots, 8)));
    click("PhysicalAttributeDot", 0, dotX(4));  // Strength 4
    click("PhysicalAttributeDot", 1, dotX(2));  // Dexterity 2
    // 4 + 2 + 5 = 11. Size is also 5 at this point, so the number alone would not tell the
    // constant from the Size.
    EXPECT_EQ(field("SpeedField")->text(), "11") << "Strength + Dexterity + 5, not the Size";
    // Dexterity is 2 and Wits still has its starting 1, so the lower is 1.
    EXPECT_EQ(field("DefenseField")->text(), "1") << "the lower of Dexterity and Wits";
    click("SocialAttributeDot", 2, dotX(3));  // Composure 3
    // Dexterity 2 from the earlier click + Composure 3 = 5, so this check depends on the order of
    // the presses above.
    EXPECT_EQ(field("InitiativeModField")->text(), "5");
    EXPECT_EQ(w->chWillpower, 4) << "Resolve + Composure";
    // Intelligence recomputes Willpower and Defense too.
    w->chWillpower = 9;
    field("DefenseField")->setText("typed");
    click("MentalAttributeDot", 0, dotX(2));
    EXPECT_EQ(w->chWillpower, 4);
    EXPECT_EQ(field("DefenseField")->text(), "1");

    // Size follows into Health, but not while a file is read.
    w->chPhysicalAttributes[2] = 3;
    field("SizeField")->setText("6");
    EXPECT_EQ(w->chHealth, 9);
    w->modified = false;
    // While loading, a Size change must leave Health as the file gives it. Without that guard
    // Stamina 3 + Size 20 would put 23 here and mark the sheet as changed.
    App::instance()->loading = true;
    field("SizeField")->setText("20");
    App::instance()->loading = false;
    EXPECT_EQ(w->chHealth, 9);
    EXPECT_FALSE(w->modified);
}

TEST_F(MageSheetTest, LockDotsStopsRatingClicksButNotBoxesMenusOrMana)
{
    // These ratings are set before the lock so that the clicks on their rows have something to
    // change: x 40 is the fourth dot, which differs from both.
    w->chArcana[0] = 2;
    w->chMerits[0] = 1;
    lockDots(true);
    const int attribute = w->chMentalAttributes[0], gnosis = w->chGnosis, wisdom = w->chHumanity, health = w->chHealth;
    w->modified = false;
    click("MentalAttributeDot", 0, dotX(4));
    click("SocialSkillDot", 1, dotX(3));
    clickAt("GnosisCanvas", dotX(5));
    clickAt("HealthDotsCanvas", dotX(3));
    clickAt("WillpowerDotsCanvas", dotX(3));
    click("ArcanaDot", 0, 40);
    click("MeritDot", 0, 40);
    clickAt("HMDotCanvas", 5, 100);
    EXPECT_EQ(w->chMentalAttributes[0], attribute);
    EXPECT_EQ(w->chSocialSkills[1], 0);
    EXPECT_EQ(w->chGnosis, gnosis);
    EXPECT_EQ(w->chHealth, health);
    EXPECT_EQ(w->chWillpower, 2);
    EXPECT_EQ(w->chArcana[0], 2);
    EXPECT_EQ(w->chMerits[0], 1);
    EXPECT_EQ(w->chHumanity, wisdom);
    // Checked before the clicks below, which are meant to set the flag. A blocked click must not
    // count as a change.
    EXPECT_FALSE(w->modified);

    // From here on the marks are play state and not ratings, so the lock must let them through.
    clickAt("HealthCanvas", 3);
    EXPECT_EQ(w->chHealthDamage[0], 1);
    clickAt("WillpowerCanvas", 15);
    EXPECT_TRUE(w->chWillpowerSpent[1]);
    clickAt("ManaCanvas", 3, 3);
    EXPECT_TRUE(w->chManaSpent[0]);
    w->HealthGroupBox_ContextualMenuAction(platform::MenuItem("Add Agg"));
    // The first box held 1 from the click above; the menu item raises it to 3.
    EXPECT_EQ(w->chHealthDamage[0], 3);
    EXPECT_TRUE(w->modified);
}

TEST_F(MageSheetTest, TheDamageMenuHasNoHealTwoBashAndStaysWithinTheShownBoxes)
{
    platform::MenuItem menu;
    w->HealthGroupBox_ConstructContextualMenu(menu, 0, 0);
    QStringList items;
    // The menu is compared as a list of dumped items, so order and separators ("-") count as well
    // as wording.
    for (const platform::MenuItem& item : menu.children)
        items << dump(item);
    EXPECT_EQ(items, (QStringList{"Add Bash", "Add Lethal", "Add Agg", "-", "Add 3 Bash", "Add 3 Lethal", "-",
                                  "Heal Bash", "Heal Lethal", "Heal Agg", "Heal All"}));

    // `damagedCells` counts boxes holding any damage, whatever its level. The limit is the lower
    // of Health and 15: six presses of "Add 3 Bash" ask for 18 and fill 15, and Health 18 still
    // stops at 15.
    struct Case {
        int health;
        const char* item;
        int presses;
        int damagedCells;
    };
    for (const Case c : {Case{6, "Add Lethal", 8, 6}, {15, "Add 3 Bash", 6, 15}, {18, "Add Bash", 18, 15}, {0, "Add Agg", 2, 0}}) {
        // Damage is cleared directly so that one case does not fill boxes for the next.
        w->chHealthDamage = {};
        w->chHealth = c.health;
        w->modified = false;
        for (int i = 0; i < c.presses; ++i)
            w->HealthGroupBox_ContextualMenuAction(platform::MenuItem(c.item));
        EXPECT_EQ(std::count_if(w->chHealthDamage.begin(), w->chHealthDamage.end(), [](int d) { return d != 0; }),
                  c.damagedCells)
            << c.item << " on Health " << c.health;
        EXPECT_TRUE(std::all_of(w->chHealthDamage.begin() + 15, w->chHealthDamage.end(), [](int d) { return d == 0; }))
            << "no damage in cells neither shown nor saved";
        // This holds for Health 0 too, where no box can take the damage: choosing a menu item
        // marks the sheet even if no cell changes.
        EXPECT_TRUE(w->modified);
    }
    // A box where none is drawn (Health 3) takes no click.
    w->chHealthDamage = {};
    w->chHealth = 3;
    // Position 5 lies at x 54, the box with index 4, while Health 3 draws only indexes 0 to 2.
    clickAt("HealthCanvas", dotX(5));
    EXPECT_EQ(w->chHealthDamage[4], 0);
}

TEST_F(MageSheetTest, ManaFollowsGnosisAndHiddenBoxesKeepTheirMarks)
{
    struct Case {
        int gnosis;
        int boxes;
    };
    // Box counts follow a table and not a formula, and a Gnosis outside 1 to 10 gives no boxes.
    // Setting the number draws nothing by itself, hence the explicit draw call.
    for (const Case c : {Case{0, 0}, {1, 10}, {6, 15}, {7, 20}, {9, 50}, {10, 100}, {11, 0}}) {
        w->chGnosis = c.gnosis;
        w->DrawMana();
        EXPECT_EQ(canvas("ManaCanvas")->backdrop(),
                  traits::paintPlacements(QSize(300, 48), traits::poolPlacements(c.boxes, w->chManaSpent)))
            << "Gnosis " << c.gnosis;
    }
    w->chGnosis = 10;
    // The far corner of the canvas. 300 by 48 holds 25 columns and 4 rows of 12-pixel boxes, so
    // row 3, column 24 is index 3 * 25 + 24 = 99.
    clickAt("ManaCanvas", 299, 47);
    EXPECT_TRUE(w->chManaSpent[99]);
    // Boxes are indexed from 0: 147 / 12 = 12, 159 / 12 = 13, 171 / 12 = 14.
    for (int x : {147, 159, 171})  // boxes 12 to 14
        clickAt("ManaCanvas", x, 3);
    clickAt("GnosisCanvas", dotX(1));  // Gnosis 1 again: ten boxes
    // The hidden-box checks below mean nothing unless only ten boxes are drawn, so the test stops
    // here if the click did not give Gnosis 1.
    ASSERT_EQ(w->chGnosis, 1);
    // A click where no box is drawn changes nothing, not even `modified`.
    w->modified = false;
    // Index 13 is marked but hidden at ten boxes. Had the click been taken as usual, it would have
    // cleared the mark.
    clickAt("ManaCanvas", 159, 3);
    EXPECT_TRUE(w->chManaSpent[13]);
    EXPECT_FALSE(w->modified);
    clickAt("GnosisCanvas", dotX(10));
    EXPECT_EQ(canvas("ManaCanvas")->backdrop(),
              traits::paintPlacements(QSize(300, 48), traits::poolPlacements(100, w->chManaSpent)));
    EXPECT_TRUE(w->chManaSpent[12] && w->chManaSpent[13] && w->chManaSpent[14]);
}

TEST_F(MageSheetTest, TheGnosisRowOfTheAdvantageTableShowsInTheHoverLine)
{
    w->chGnosis = 7;
    enter(canvas("GnosisCanvas"));
    EXPECT_EQ(hover(), "Attribute/Skill maximums = 7. Gnosis/turn = 7. Aura = Strong. Paradox = 4 dice. "
                       "Extended Casting/Roll = 10 minutes. Max dots in Arcana (first to last) = 6,6,5. ");
    w->chGnosis = 3;
    // Entering the mana boxes shows the same Gnosis line as entering the Gnosis dots.
    enter(canvas("ManaCanvas"));
    EXPECT_EQ(hover(), "Attribute/Skill maximums = 5. Gnosis/turn = 3. Paradox = 2 dice. "
                       "Extended Casting/Roll = 1 hour. Max dots in Arcana (first to last) = 5,5,4. ");
    // The hover line must follow the new Gnosis after the click. The text left here is also what
    // the Gnosis 0 step below expects to find unchanged.
    clickAt("GnosisCanvas", dotX(1));  // Gnosis 1: a row without "aura"
    EXPECT_TRUE(hover().startsWith("Attribute/Skill maximums = 5. Gnosis/turn = 1. Paradox = 1 die."));
    w->chGnosis = 0;
    enter(canvas("GnosisCanvas"));
    EXPECT_TRUE(hover().startsWith("Attribute/Skill maximums = 5. Gnosis/turn = 1.")) << "no row: the line stays";
}

TEST_F(MageSheetTest, MeritsFollowTheMageMeritRules)
{
    platform::MenuItem menu;
    w->MeritField_ConstructContextualMenu(3, menu, 0, 0);
    QStringList items;
    for (const platform::MenuItem& item : menu.children)
        items << dump(item);
    EXPECT_EQ(items, (QStringList{"Mental[Eidetic Memory]", "Physical[Quick Hands]", "Social[Allies,Contacts,Network]"}));
    // The chosen name goes into the field of the row passed in, 12, and the rating rules below
    // look the merit up by that text.
    w->MeritField_ContextualMenuAction(12, platform::MenuItem("Quick Hands"));
    EXPECT_EQ(field("MeritField", 12)->text(), "Quick Hands");

    // Dexterity,3/Brawl,2|Weaponry,2/: the attributes part decides first.
    w->chPhysicalAttributes[1] = 2;
    // Brawl 3 already meets the skills part, where "|" means either skill will do, so only
    // Dexterity 2 against the required 3 can refuse the click.
    w->chPhysicalSkills[1] = 3;
    click("MeritDot", 12, 15);
    EXPECT_EQ(w->chMerits[12], 0);
    w->chPhysicalAttributes[1] = 3;
    click("MeritDot", 12, 15);
    EXPECT_EQ(w->chMerits[12], 2);
    // x 40 asks for the fourth dot, but this merit allows only 1, 2 or 3, so the earlier 2 stays.
    click("MeritDot", 12, 40);
    EXPECT_EQ(w->chMerits[12], 2) << "4 is no allowed value";

    // //Allies,1;Contacts,2 asks for both merits on any row.
    field("MeritField", 0)->setText("Network");
    field("MeritField", 9)->setText("Allies");
    field("MeritField", 4)->setText("Contacts");
    w->chMerits[9] = 1;
    // Allies 1 is enough but Contacts 1 is short of 2. With ";" both must hold, so the first click
    // is refused until Contacts is raised.
    w->chMerits[4] = 1;
    click("MeritDot", 0, 15);
    EXPECT_EQ(w->chMerits[0], 0);
    w->chMerits[4] = 2;
    click("MeritDot", 0, 15);
    EXPECT_EQ(w->chMerits[0], 2);

    enter(canvas("MeritDot", 0));
    EXPECT_EQ(hover(), "Prerequisites: •Allies, ••Contacts.  (••,••••)\nPresence + Persuasion");
    // The typed name differs in case and carries a bracketed note, yet must still find the merit's
    // data.
    field("MeritField", 13)->setText("quick hands (boxing)");
    enter(field("MeritField", 13));
    EXPECT_EQ(hover(), "Prerequisites: •••Dexterity, ••Brawl or ••Weaponry.  (•,••,•••)");
}

TEST_F(MageSheetTest, IdentityFieldsTitleMirrorAndMark)
{
    // The title has to follow each change of the text, not just the end of editing.
    for (const char* typed : {"A", "An", "Ann"}) {
        field("NameField")->setText(typed);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Mage: ") + typed);
    }
    field("NameField")->clear();
    EXPECT_EQ(w->windowTitle(), "Mage: ");
    field("ExperienceField")->setText("12 xp");
    EXPECT_EQ(field("ExperienceField2")->text(), "12 xp");

    for (const char* name : {"PlayerField", "CabalField", "ArmorField", "AgeField", "AwakeningField", "ArcaneExperienceField"}) {
        w->modified = false;
        // A real key press is used because QLineEdit emits textEdited only for typing and not for
        // setText, so this works whichever of its signals marks the sheet.
        QTest::keyClick(field(name), Qt::Key_Q);
        EXPECT_TRUE(w->modified) << name;
    }
    for (const char* name : {"DerangementField", "EnchantedItemsField", "FamiliarField", "SanctumField", "NotesField"}) {
        w->modified = false;
        control<QTextEdit>(name)->insertPlainText("x");
        EXPECT_TRUE(w->modified) << name;
    }
    w->modified = false;
    // The legacy notes are a QPlainTextEdit, a separate class from the QTextEdit areas above, so
    // they need their own typed look-up.
    control<QPlainTextEdit>("LegacyField")->insertPlainText("notes");
    EXPECT_TRUE(w->modified);
    w->modified = false;
    field("HMField", 10)->setText("Fixation");
    EXPECT_TRUE(w->modified);
}

TEST_F(MageSheetTest, AContextualClickOnTheLegacyNotesOffersEditAndFormatButNotOnAWisdomField)
{
    showPage(OtherTraits);
    const auto shownOnRightClick = [](QWidget* target) {
        QStringList shown;
        // The timer is set before the click because a menu run modally keeps the click from
        // returning. It fires inside the menu's event loop, notes the entries and closes the menu.
        // With no menu open it does nothing and the list stays empty.
        QTimer::singleShot(0, [&] {
            if (QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                // Submenus are noted by their text and plain actions by object name, which is why
                // the expectations mix "Format" with "EditUndo".
                for (QAction* a : menu->actions())
                    shown << (a->menu() ? a->text() : a->objectName());
                menu->close();
            }
        });
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(20, 10));
        // If no menu opened, the timer may still be waiting. It holds `shown` by reference, so it
        // must run before this function returns.
        QApplication::processEvents();
        return shown;
    };
    // A text area receives its mouse events on the viewport, so the click is sent there and not to
    // the control itself.
    const QStringList legacy = shownOnRightClick(control<QPlainTextEdit>("LegacyField")->viewport());
    // A fatal check, because first() and last() below need a list that is not empty.
    ASSERT_EQ(legacy.size(), 11);
    EXPECT_EQ(legacy.first(), "EditUndo");
    EXPECT_EQ(legacy.last(), "Format");
    EXPECT_FALSE(shownOnRightClick(field("HMField", 4)).contains("EditUndo"));
}
