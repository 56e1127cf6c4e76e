// Dot rows, health and willpower tracks, the ladder and the lock on a shown mortal sheet:
// real clicks at canvas coordinates, checked in the "ch" cells and in what the canvases show.

#include "SheetFixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

using namespace traitstest;

namespace {

using Track = std::array<int, 21>;

// Builds a full-size track from its leading cells; value-initialisation leaves the rest 0, so
// comparing whole arrays also catches a stray write in a later cell. The copy has no bounds check,
// so pass at most 21 values.
Track track(std::initializer_list<int> firstCells)
{
    Track t{};
    std::copy(firstCells.begin(), firstCells.end(), t.begin());
    return t;
}

}  // namespace

// Clicks each row at one x and reads back the cell behind it. The x values sit at the edges
// between dots, where a changed mapping shows first.
TEST_F(SheetTest, DotRowsRateThePositionClicked)
{
    struct Case {
        const char* canvas;
        int index;
        int x;
        int rating;
    };
    // Dots start every 12 pixels, with 5 more after each group of five: 48 is the fifth dot, 65
    // the sixth, 130 the eleventh. The table pins the gaps too: x 60 rates 6, while 61, 62 and 64
    // rate 5. The skill case at x 11 needs its cell to start without a positive rating, since a
    // first-dot click would otherwise clear it to 0.
    const Case cases[] = {
        {"HealthDotsCanvas", -1, 0, 1},    {"HealthDotsCanvas", -1, 11, 1},   {"HealthDotsCanvas", -1, 48, 5},
        {"HealthDotsCanvas", -1, 60, 6},   {"HealthDotsCanvas", -1, 61, 5},   {"HealthDotsCanvas", -1, 62, 5},
        {"HealthDotsCanvas", -1, 64, 5},   {"HealthDotsCanvas", -1, 65, 6},   {"HealthDotsCanvas", -1, 113, 10},
        {"HealthDotsCanvas", -1, 129, 10}, {"HealthDotsCanvas", -1, 130, 11}, {"HealthDotsCanvas", -1, 177, 14},
        {"HealthDotsCanvas", -1, 178, 15}, {"HealthDotsCanvas", -1, 181, 15}, {"HealthDotsCanvas", -1, 182, 15},
        {"HealthDotsCanvas", -1, 189, 15},
        {"WillpowerDotsCanvas", -1, 62, 5}, {"WillpowerDotsCanvas", -1, 60, 6}, {"WillpowerDotsCanvas", -1, 65, 6},
        {"WillpowerDotsCanvas", -1, 124, 10},
        {"MentalAttributeDot", 1, 0, 1},   {"PhysicalAttributeDot", 2, 59, 5}, {"SocialAttributeDot", 0, 24, 3},
        {"MentalSkillDot", 7, 11, 1},      {"PhysicalSkillDot", 3, 12, 2},    {"SocialSkillDot", 0, 59, 5},
    };
    // Maps a canvas name to a reader of its cell. The two single rows ignore their index, which is
    // -1 in the table; a canvas added to the cases needs an entry here, or at() throws.
    const std::map<std::string, std::function<int(int)>> cell = {
        {"HealthDotsCanvas", [&](int) { return w->chHealth; }},
        {"WillpowerDotsCanvas", [&](int) { return w->chWillpower; }},
        {"MentalAttributeDot", [&](int i) { return w->chMentalAttributes[i]; }},
        {"PhysicalAttributeDot", [&](int i) { return w->chPhysicalAttributes[i]; }},
        {"SocialAttributeDot", [&](int i) { return w->chSocialAttributes[i]; }},
        {"MentalSkillDot", [&](int i) { return w->chMentalSkills[i]; }},
        {"PhysicalSkillDot", [&](int i) { return w->chPhysicalSkills[i]; }},
        {"SocialSkillDot", [&](int i) { return w->chSocialSkills[i]; }},
    };
    for (const Case& c : cases) {
        w->chWillpower = 3;  // away from the first-dot rule
        // Cleared for each case, so that the check below proves this click set it and not an
        // earlier one.
        w->modified = false;
        click(c.canvas, c.index, c.x);
        EXPECT_EQ(cell.at(c.canvas)(c.index), c.rating) << c.canvas << "(" << c.index << ") at x " << c.x;
        EXPECT_TRUE(w->modified) << c.canvas;
    }
}

TEST_F(SheetTest, RowsShowTheirPicturesAtTheTablePositions)
{
    // Stops here if the pictures did not load, because the checks below compare what is drawn with
    // them by name.
    ASSERT_FALSE(Pictures::picture("dot").isNull());
    click("WillpowerDotsCanvas", 80);  // Willpower 7
    const platform::Canvas* willpower = canvas("WillpowerDotsCanvas");
    // The step from 48 to 65 is the wider gap after the fifth dot; x 80 fell in the dot starting
    // at 77, the seventh.
    for (int x : {0, 12, 24, 36, 48, 65, 77})
        EXPECT_EQ(pictureAt(willpower, {x, 0}), "dot") << x;
    for (int x : {89, 101, 113})
        EXPECT_EQ(pictureAt(willpower, {x, 0}), "circle") << x;

    // x 145 lies in the dot that starts at 142, the twelfth, so three of the fifteen positions
    // stay circles.
    click("HealthDotsCanvas", 145);  // Health 12
    const platform::Canvas* health = canvas("HealthDotsCanvas");
    for (int x : {0, 12, 24, 36, 48, 65, 77, 89, 101, 113, 130, 142})
        EXPECT_EQ(pictureAt(health, {x, 0}), "dot") << x;
    for (int x : {154, 166, 178})
        EXPECT_EQ(pictureAt(health, {x, 0}), "circle") << x;

    // A skill at 7 from a file shows five dots; a negative one five circles.
    w->chMentalSkills[0] = 7;
    w->chMentalSkills[1] = -2;
    // The cells were written directly, so no click has redrawn these rows and the test must draw
    // them itself.
    w->DrawMentalSkillDots(0);
    w->DrawMentalSkillDots(1);
    EXPECT_EQ(pictureAt(canvas("MentalSkillDot", 0), {48, 0}), "dot");
    EXPECT_EQ(pictureAt(canvas("MentalSkillDot", 1), {0, 0}), "circle");
    EXPECT_EQ(w->chMentalSkills[0], 7) << "drawing never writes the rating back";
}

TEST_F(SheetTest, MeritPowerAndLadderRowsAreDrawnWhenOtherTraitsIsShown)
{
    // Puts another page in front, so that the two draw calls below have to leave their canvases
    // without a picture.
    showPage(Attributes);
    w->chMerits[2] = 3;
    w->DrawMeritDots(2);
    w->DrawHumanityDots();
    EXPECT_TRUE(canvas("MeritDot", 2)->backdrop().isNull()) << "not drawn while another page is shown";
    EXPECT_TRUE(canvas("HMDotCanvas")->backdrop().isNull());

    // Nothing is drawn explicitly from here on: showing the page must itself draw the rows from
    // the current cells, including the merit rating of 3 set while it was hidden.
    showPage(OtherTraits);
    // With a rating of 3 the third dot, at x 24, is filled and the fourth, at x 36, is not.
    EXPECT_EQ(pictureAt(canvas("MeritDot", 2), {24, 0}), "dot");
    EXPECT_EQ(pictureAt(canvas("MeritDot", 2), {36, 0}), "circle");
    EXPECT_EQ(pictureAt(canvas("PowerDot", 8), {0, 0}), "circle");
    // The ladder runs downwards from level 10, with level n at y 4 + 22 * (10 - n): level 7 is 4 +
    // 66 = 70. The sheet starts at Humanity 7, so 7 is the highest filled level.
    const platform::Canvas* ladder = canvas("HMDotCanvas");
    EXPECT_EQ(pictureAt(ladder, {0, 202}), "dot") << "level 1";
    EXPECT_EQ(pictureAt(ladder, {0, 70}), "dot") << "level 7";
    EXPECT_EQ(pictureAt(ladder, {0, 48}), "circle") << "level 8";
    EXPECT_EQ(pictureAt(ladder, {0, 4}), "circle") << "level 10";
}

// A click on the first dot means something different in each kind of row, so each case sets the
// old rating, clicks, and compares the new one.
TEST_F(SheetTest, FirstDotRulesPerRow)
{
    struct Case {
        const char* canvas;
        int index;
        int before;
        int x;
        int after;
    };
    // The first dot of a skill clears a positive rating, even 7, and turns 0 or a negative one
    // into 1. Attributes and Health stay at 1 or above. Willpower goes from 1 to 0, but from 4
    // only down to 1. The click at x 30 is on the third dot, so a skill already at 3 keeps its
    // rating.
    const Case cases[] = {
        {"MentalSkillDot", 0, 0, 0, 1},  {"MentalSkillDot", 0, 1, 0, 0},  {"MentalSkillDot", 0, 7, 5, 0},
        {"MentalSkillDot", 0, -1, 0, 1}, {"MentalSkillDot", 0, 3, 30, 3},
        {"MentalAttributeDot", 0, 1, 0, 1}, {"MentalAttributeDot", 0, 4, 0, 1},
        {"WillpowerDotsCanvas", -1, 1, 0, 0}, {"WillpowerDotsCanvas", -1, 0, 0, 1},
        {"WillpowerDotsCanvas", -1, 4, 0, 1}, {"HealthDotsCanvas", -1, 1, 0, 1},
    };
    // Returns a reference, so the same lambda both sets the rating before the click and reads it
    // afterwards.
    auto cellOf = [&](const Case& c) -> int& {
        const std::string name = c.canvas;
        if (name == "MentalSkillDot")
            return w->chMentalSkills[c.index];
        if (name == "MentalAttributeDot")
            return w->chMentalAttributes[c.index];
        if (name == "WillpowerDotsCanvas")
            return w->chWillpower;
        // Any other name ends here, so a new canvas in the table needs its own branch or its case
        // would test Health.
        return w->chHealth;
    };
    for (const Case& c : cases) {
        cellOf(c) = c.before;
        w->modified = false;
        click(c.canvas, c.index, c.x);
        EXPECT_EQ(cellOf(c), c.after) << c.canvas << " from " << c.before << " at x " << c.x;
        EXPECT_TRUE(w->modified) << "every click counts, also one that leaves the rating";
    }
}

TEST_F(SheetTest, HealthBoxesCycleInPlaceOnlyWhereShown)
{
    w->DrawHealth();
    // Four clicks on one box take it from 0 through 1, 2 and 3 back to 0. The order matters, as
    // each click starts from the mark the last one left.
    for (int expected : {1, 2, 3, 0}) {
        w->modified = false;
        click("HealthCanvas", 70);  // sixth box
        EXPECT_EQ(w->chHealthDamage[5], expected);
        EXPECT_TRUE(w->modified);
    }
    // x 20 is in the second box, which starts at 12; one click gives it mark 1, drawn as "bash".
    click("HealthCanvas", 20);
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {12, 0}), "bash");
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {65, 0}), "square");
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {77, 0}), "") << "no seventh box at Health 6";

    w->modified = false;
    // Box index 6 is past the six shown at Health 6, so the click must neither mark it nor count
    // as a change.
    click("HealthCanvas", 80);  // seventh box
    EXPECT_EQ(w->chHealthDamage[6], 0);
    EXPECT_FALSE(w->modified);

    // More Health than the track can show: fifteen boxes, nothing past the array.
    w->chHealth = 40;
    w->DrawHealth();
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {178, 0}), "square");
    // x 189 is beyond the start of the last box at 178 and still takes index 14, the highest a
    // click can reach.
    click("HealthCanvas", 189);
    EXPECT_EQ(w->chHealthDamage[14], 1);
    // At Health 0 no box is shown, so even the leftmost position must leave its cell alone.
    w->chHealth = 0;
    click("HealthCanvas", 0);
    EXPECT_EQ(w->chHealthDamage[0], 0);
}

// Builds the menu as a right click would, then passes its items to the action and compares the
// whole track, which ends up sorted from agg (3) down to bash (1) without gaps.
TEST_F(SheetTest, DamageMenuRewritesTheTrackWorstFirst)
{
    platform::MenuItem menu;
    w->HealthGroupBox_ConstructContextualMenu(menu, 0, 0);
    QStringList texts;
    for (const platform::MenuItem& item : menu.children)
        texts << (item.separator ? QStringLiteral("-") : item.text);
    EXPECT_EQ(texts, (QStringList{"Add Bash", "Add Lethal", "Add Agg", "-", "Add 3 Bash", "Add 3 Lethal", "-",
                                  "Heal Bash", "Heal Lethal", "Heal Agg", "Heal All"}));

    struct Case {
        const char* item;
        int health;
        Track before;
        Track after;
    };
    // Cell 17 lies beyond the fifteen boxes that can be shown; "Heal All" has to clear it as well.
    Track hidden = track({1});
    hidden[17] = 3;
    // Damage fills a free box first and upgrades a mark once the track is full. "Add 3 Bash" at
    // Health 5 goes from 2,1,1,1 to 2,1,1,1,1, then 2,2,1,1,1, then 2,2,2,1,1. "Heal Bash" on
    // 0,1,0,1 takes one mark away and moves the other to the front.
    const Case cases[] = {
        {"Add Bash", 6, track({}), track({1})},
        {"Add Lethal", 6, track({1}), track({2, 1})},
        {"Add Agg", 6, track({1, 2}), track({3, 2, 1})},
        {"Add 3 Bash", 5, track({2, 1, 1, 1}), track({2, 2, 2, 1, 1})},
        {"Add 3 Lethal", 3, track({1, 1}), track({2, 2, 2})},
        {"Heal Bash", 6, track({0, 1, 0, 1}), track({1})},
        {"Heal Lethal", 6, track({2, 3}), track({3})},
        {"Heal Agg", 6, track({3, 3, 1}), track({3, 1})},
        {"Heal All", 6, hidden, track({})},
    };
    for (const Case& c : cases) {
        w->chHealth = c.health;
        w->chHealthDamage = c.before;
        w->modified = false;
        // The result of find is dereferenced unchecked, so each case's text must match a menu item
        // exactly.
        w->HealthGroupBox_ContextualMenuAction(*menu.find(c.item));
        EXPECT_EQ(w->chHealthDamage, c.after) << c.item;
        EXPECT_TRUE(w->modified) << c.item;
    }
    // The boxes show the new track.
    w->chHealth = 6;
    // The track starts with a gap: adding lethal to 0,3 must give 3,2, so the first box shows agg
    // and the second lethal.
    w->chHealthDamage = track({0, 3});
    w->HealthGroupBox_ContextualMenuAction(*menu.find("Add Lethal"));
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {0, 0}), "agg");
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {12, 0}), "lethal");
}

TEST_F(SheetTest, WillpowerBoxesAreSpentAndKeepHiddenMarks)
{
    w->chWillpower = 6;
    click("WillpowerCanvas", 70);  // sixth box
    // x 70 is in the box that starts at 65, index 5, the last one shown at Willpower 6.
    EXPECT_TRUE(w->chWillpowerSpent[5]);
    EXPECT_EQ(pictureAt(canvas("WillpowerCanvas"), {65, 0}), "markedsquare");
    w->modified = false;
    click("WillpowerCanvas", 70);
    EXPECT_FALSE(w->chWillpowerSpent[5]);
    EXPECT_TRUE(w->modified);
    click("WillpowerCanvas", 80);  // seventh box: not shown
    EXPECT_FALSE(w->chWillpowerSpent[6]);

    // Marks boxes 1 and 5, then lowers the rating to 3. Box 1 stays in view, while box 5 is no
    // longer drawn but keeps its mark in the array, and raising the rating to 6 brings it back.
    click("WillpowerCanvas", 15);
    click("WillpowerCanvas", 70);
    click("WillpowerDotsCanvas", 30);  // Willpower 3
    EXPECT_TRUE(w->chWillpowerSpent[5]) << "lowering the rating keeps the mark";
    EXPECT_EQ(pictureAt(canvas("WillpowerCanvas"), {12, 0}), "markedsquare");
    EXPECT_EQ(pictureAt(canvas("WillpowerCanvas"), {65, 0}), "");
    click("WillpowerDotsCanvas", 70);  // Willpower 6
    EXPECT_EQ(pictureAt(canvas("WillpowerCanvas"), {65, 0}), "markedsquare");
}

// Real presses of either button on the rows of the health box and of willpower: a box of
// either track takes the box the dot rows take; a contextual press flips a willpower box
// and leaves a health box to the group's damage menu; the dot rows
// answer only the plain button.
TEST_F(SheetTest, TracksAnswerEachButtonAsTheRulesSay)
{
    // Holds no separators, because the timer below skips them when it collects the texts.
    const QStringList damageMenu = {"Add Bash", "Add Lethal", "Add Agg", "Add 3 Bash", "Add 3 Lethal",
                                    "Heal Bash", "Heal Lethal", "Heal Agg", "Heal All"};
    struct Case {
        const char* canvas;
        Qt::MouseButton button;
        int x;
        int changedBox;  // -1: no box or rating changes
        QStringList menu;
    };
    // The left-button positions sit on box edges: 177 is still box 13 and 178 is box 14, just as
    // the dot row rates them 14 and 15.
    const Case cases[] = {
        {"HealthCanvas", Qt::LeftButton, 178, 14, {}},  {"HealthCanvas", Qt::LeftButton, 181, 14, {}},
        {"HealthCanvas", Qt::LeftButton, 182, 14, {}},  {"HealthCanvas", Qt::LeftButton, 177, 13, {}},
        {"HealthCanvas", Qt::RightButton, 181, -1, damageMenu},
        {"HealthDotsCanvas", Qt::RightButton, 30, -1, damageMenu},
        {"WillpowerCanvas", Qt::LeftButton, 124, 9, {}}, {"WillpowerCanvas", Qt::LeftButton, 61, 4, {}},
        {"WillpowerCanvas", Qt::RightButton, 70, 5, {}}, {"WillpowerCanvas", Qt::RightButton, 5, 0, {}},
        {"WillpowerDotsCanvas", Qt::RightButton, 30, -1, {}},
    };
    for (const Case& c : cases) {
        // Full ratings show all fifteen health and ten willpower boxes, so each position in the
        // table falls on a visible one; clearing both tracks keeps the cases independent.
        w->chHealth = 15;
        w->chWillpower = 10;
        w->chHealthDamage = {};
        w->chWillpowerSpent = {};
        w->DrawHealth();
        w->DrawWillpowerSpent();
        w->modified = false;
        QStringList menu;
        // Queued before the press, because a menu that runs its own event loop would hold up the
        // test until closed. The timer fires inside that loop, copies the texts and closes the
        // menu.
        QTimer::singleShot(0, [&menu] {
            if (auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : popup->actions())
                    if (!a->isSeparator())
                        menu << a->text();
                popup->close();
            }
        });
        platform::Canvas* row = canvas(c.canvas);
        // The row's page has to be in front before the real mouse press is sent to it.
        showPage(pageOf(row));
        QTest::mouseClick(row, c.button, {}, QPoint(c.x, 5));
        if (c.button == Qt::RightButton) {
            // The contextual-menu event a window system sends with a right press; QTest
            // sends the press alone.
            QContextMenuEvent menuClick(QContextMenuEvent::Mouse, QPoint(c.x, 5), row->mapToGlobal(QPoint(c.x, 5)));
            QApplication::sendEvent(row, &menuClick);
        }
        // The timer's lambda holds a reference to this pass's menu list, so it must have run
        // before the pass ends.
        QApplication::processEvents();  // the timer has run whether a menu opened or not

        const std::string what = std::string(c.canvas) + (c.button == Qt::RightButton ? " right" : " left") +
                                 " click at x " + std::to_string(c.x);
        EXPECT_EQ(menu, c.menu) << what;
        EXPECT_EQ(w->chHealth, 15) << what;
        EXPECT_EQ(w->chWillpower, 10) << what;
        // Checks every box and not just the clicked one, so a mark in a neighbouring box or in the
        // other track fails too.
        for (int box = 0; box < 15; ++box) {
            const bool health = QLatin1String(c.canvas) == QLatin1String("HealthCanvas");
            const bool willpower = QLatin1String(c.canvas) == QLatin1String("WillpowerCanvas");
            EXPECT_EQ(w->chHealthDamage[box], health && box == c.changedBox ? 1 : 0) << what << ", box " << box;
            if (box < 10) {
                EXPECT_EQ(w->chWillpowerSpent[box], willpower && box == c.changedBox) << what << ", box " << box;
            }
        }
        // Opening the damage menu without choosing anything must not mark the sheet as changed.
        EXPECT_EQ(w->modified, c.changedBox >= 0) << what;
    }
}

TEST_F(SheetTest, LadderRatesTheBandClicked)
{
    // Each band is 22 pixels high and the level is 10 - y / 22 in whole numbers: y 21 gives 10, 22
    // gives 9, 197 gives 10 - 8 = 2 and 198 gives 1.
    const std::pair<int, int> bands[] = {{0, 10}, {21, 10}, {22, 9}, {197, 2}, {198, 1}, {214, 1}};
    for (auto [y, level] : bands) {
        // No case expects 5, so every click has to move the rating to pass.
        w->chHumanity = 5;
        w->modified = false;
        click("HMDotCanvas", sheets::NoIndex, 5, y);
        EXPECT_EQ(w->chHumanity, level) << "y " << y;
        EXPECT_TRUE(w->modified) << "a ladder click is a change to the character";
    }
    click("HMDotCanvas", sheets::NoIndex, 5, 100);  // level 6
    // Level 6 is the fifth row from the top, at y 92; level 7 above it, at y 70, must now be
    // empty.
    EXPECT_EQ(pictureAt(canvas("HMDotCanvas"), {0, 4 + 22 * 4}), "dot");
    EXPECT_EQ(pictureAt(canvas("HMDotCanvas"), {0, 4 + 22 * 3}), "circle");
}

TEST_F(SheetTest, LockStopsRatingClicksWhileBoxesAndTheMenuWork)
{
    lockDots(true);
    // Each click would change its rating if the lock failed: x 40 is the fourth dot, x 100 the
    // eighth, and y 0 is level 10.
    const struct {
        const char* canvas;
        int index;
        int x, y;
    } ratingClicks[] = {{"MentalAttributeDot", 0, 40, 5}, {"PhysicalAttributeDot", 1, 40, 5},
                        {"SocialAttributeDot", 2, 40, 5}, {"MentalSkillDot", 0, 40, 5},
                        {"PhysicalSkillDot", 1, 40, 5},   {"SocialSkillDot", 2, 40, 5},
                        {"HealthDotsCanvas", -1, 100, 5}, {"WillpowerDotsCanvas", -1, 100, 5},
                        {"HMDotCanvas", -1, 5, 0}};
    for (const auto& c : ratingClicks)
        click(c.canvas, c.index, c.x, c.y);
    // These are the ratings a fresh mortal sheet starts with, so a change to those defaults must
    // be made here too.
    EXPECT_EQ(w->chMentalAttributes[0], 1);
    EXPECT_EQ(w->chPhysicalAttributes[1], 1);
    EXPECT_EQ(w->chSocialAttributes[2], 1);
    EXPECT_EQ(w->chMentalSkills[0], 0);
    EXPECT_EQ(w->chPhysicalSkills[1], 0);
    EXPECT_EQ(w->chSocialSkills[2], 0);
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(w->chWillpower, 2);
    EXPECT_EQ(w->chHumanity, 7);
    EXPECT_FALSE(w->modified);

    click("HealthCanvas", 5);
    click("WillpowerCanvas", 5);
    platform::MenuItem menu;
    w->HealthGroupBox_ConstructContextualMenu(menu, 0, 0);
    // The click above left bash in the first box; agg sorts ahead of it, which is why the track
    // reads 3,1 below.
    w->HealthGroupBox_ContextualMenuAction(*menu.find("Add Agg"));
    EXPECT_EQ(w->chHealthDamage[0], 3);
    EXPECT_EQ(w->chHealthDamage[1], 1);
    EXPECT_TRUE(w->chWillpowerSpent[0]);
    EXPECT_TRUE(w->modified);
}

TEST_F(SheetTest, NoIndexOutsideTheRowsReachesAnArray)
{
    // Merit rows are not drawn while their page is hidden, so without this their draw calls could
    // return before the index mattered.
    showPage(OtherTraits);
    // One index below the rows, one just beyond the skill cells used here and one far out; a false
    // result means the press was not taken.
    for (int index : {-1, 9, 1000}) {
        EXPECT_FALSE(w->MentalAttributeDot_MouseDown(index, 30, 5));
        EXPECT_FALSE(w->SocialSkillDot_MouseDown(index, 30, 5));
        w->DrawPhysicalAttributeDots(index);
        w->DrawMeritDots(index);
        w->DrawPowerDots(index);
    }
    // Cells 3 and 8 exist in their arrays, as the reads below show, but belong to no row. The
    // handlers must therefore check against the number of rows, not the array size.
    EXPECT_FALSE(w->PhysicalAttributeDot_MouseDown(3, 30, 5)) << "the spare cell is no row";
    EXPECT_FALSE(w->MentalSkillDot_MouseDown(8, 30, 5));
    EXPECT_EQ(w->chPhysicalAttributes[3], 0);
    EXPECT_EQ(w->chMentalSkills[8], 0);
    EXPECT_FALSE(w->modified);
}
