// The Skinchanger sheet at work: a new sheet's values, the Essence track, the aspect menus and
// the aspect rule, the merit rule's every-part test, the hover texts of merit and aspect rows,
// the `modified` rules and the commands it shares with every line.

#include "SkinchangerTestSupport.h"
#include "TestSupport.h"

#include "app/App.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"
#include "windows/SelectWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace skinchangertest;
using testsupport::dialogs;

namespace {

// Blank rows and leading blanks are returned untouched, so a comparison with a literal list checks
// the exact text, the order and the number of rows.
QStringList rowsOf(const QComboBox* popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

// Goes one level deep. An item that had a submenu would show here just by its own text, which is
// why the menu test looks at each item's children separately.
QStringList itemTexts(const platform::MenuItem& menu)
{
    QStringList texts;
    for (const platform::MenuItem& item : menu.children)
        texts << item.text;
    return texts;
}

// A sheet on the test's own merits and aspects (tests/fixtures/skinchanger/merits.xml).
class SkinchangerSheet : public testing::Test {
protected:
    // The fixture document goes into the shared global before the sheet is built. Tests that make
    // further sheets with makeSheet() rely on the same swap, since those sheets read the global
    // too. The previous document is kept in `saved`.
    void SetUp() override
    {
        saved = Data::sknchngrmeritdata;
        Data::sknchngrmeritdata = xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("skinchanger/merits.xml")));
        w = makeSheet();
        info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    }
    // The sheet goes first, while the fixture's document is still in place. Then the global gets
    // its old value back, so later tests do not run on these merits.
    void TearDown() override
    {
        w.reset();
        Data::sknchngrmeritdata = saved;
    }

    // Leave out the index for a control that stands alone. A member of a control array, such as a
    // PowerField row, needs its index, because the bare name finds nothing there.
    QLineEdit* field(const char* name, int index = sheets::NoIndex) const
    {
        return w->findControl<QLineEdit>(QString::fromLatin1(name), index);
    }
    // Sets the state outright instead of clicking, so the result does not depend on whether the
    // button was down before.
    void lockDots(bool down) const { w->findControl<QAbstractButton>(QStringLiteral("LockButton"))->setChecked(down); }

    // The document the global held before the test. It must stay untouched until TearDown puts it
    // back.
    xml::DocPtr saved;
    // Owned by the fixture and destroyed in TearDown, so pointers found through it, such as
    // `info`, are good for one test.
    Sheet w;
    QLabel* info = nullptr;
};

// The picture a canvas shows at a box or dot position.
QImage cellOf(const platform::Canvas* canvas, int x, int y) { return canvas->backdrop().copy(x, y, 12, 12); }

}  // namespace

// ===== new sheet =================================================================================

TEST(SkinchangerSheetNew, StartsWithItsDefaultsEveryRowDrawnAndTheListsAsWritten)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    // Each pass adds one row across the three groups: 1 + 1 + 1 = 3 for a sheet whose attributes
    // start at one dot.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->chMentalAttributes[i] + w->chPhysicalAttributes[i] + w->chSocialAttributes[i], 3) << i;
    // The derived values agree with those single dots: Willpower is Resolve 1 + Composure 1 = 2,
    // and Health is Stamina 1 + Size 5 = 6.
    EXPECT_EQ(w->chWillpower, 2);
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(w->chHumanity, 6);
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    // The array has seven cells for six boxes. The first six start marked and the spare seventh
    // stays false.
    EXPECT_TRUE(std::all_of(w->chEssenceSpent.begin(), w->chEssenceSpent.begin() + 6, [](bool b) { return b; }));
    EXPECT_FALSE(w->chEssenceSpent[6]);
    // Fields as written: a blank after a comma stays, two commas give an empty row.
    EXPECT_EQ(rowsOf(w->findControl<QComboBox>(QStringLiteral("VirtuePopup"))), (QStringList{"Hope", " Charity"}));
    EXPECT_EQ(rowsOf(w->findControl<QComboBox>(QStringLiteral("VicePopup"))), (QStringList{"Wrath", "", "Envy"}));
    // Qt selects row 0 when the first item enters an empty popup, so -1 shows that the selection
    // is taken back after filling and that a new sheet claims no Virtue.
    EXPECT_EQ(w->findControl<QComboBox>(QStringLiteral("VirtuePopup"))->currentIndex(), -1);
    EXPECT_FALSE(w->modified);

    // Rows of pages not shown are drawn at once: Morality 6 stands on the ladder, six dots
    // from the bottom, and every aspect and merit row shows its five circles.
    EXPECT_EQ(w->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))->value(), 0);
    // The ladder runs from 10 at the top to 1 at the bottom, one level every 22 pixels. The top of
    // a level's cell is 202 - 22 * (level - 1): 202 for level 1, 92 for level 6 and 70 for level
    // 7.
    const auto* ladder = w->findControl<platform::Canvas>(QStringLiteral("HMDotCanvas"));
    // The size has to be right before cells are compared. Copying from outside an image gives
    // blank pixels, and two blank cells would count as equal.
    ASSERT_EQ(ladder->backdrop().size(), QSize(12, 215));
    EXPECT_EQ(cellOf(ladder, 0, 92), cellOf(ladder, 0, 202));  // Morality 6 and 1: dots
    EXPECT_NE(cellOf(ladder, 0, 70), cellOf(ladder, 0, 92));   // Morality 7: a circle
    // Five circles of 12 pixels make the 60 pixel width. An undrawn canvas would not have a
    // picture of that size, so the size tells whether the row was drawn.
    for (const char* row : {"PowerDot", "MeritDot"})
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(w->findControl<platform::Canvas>(QString::fromLatin1(row), i)->backdrop().size(), QSize(60, 12))
                << row << i;
    // Six marked Essence boxes side by side.
    const auto* essence = w->findControl<platform::Canvas>(QStringLiteral("EssenceCanvas"));
    // Six boxes of 12 pixels each. The spare seventh cell of the array gets no room in the
    // picture.
    ASSERT_EQ(essence->backdrop().size(), QSize(72, 12));
    for (int box = 1; box < 6; ++box)
        EXPECT_EQ(cellOf(essence, 12 * box, 0), cellOf(essence, 0, 0)) << box;
}

// The x position picks the box by whole 12 pixel steps, and the press flips that one box. The lock
// is for dots, so it must not hold back Essence. The cases share one sheet, and each starts from
// what the one before left.
TEST_F(SkinchangerSheet, EssenceBoxesToggleUnderThePointerAlsoWhileDotsAreLocked)
{
    auto* essence = w->findControl<platform::Canvas>(QStringLiteral("EssenceCanvas"));
    struct Case {
        int x;
        int box;
        bool locked;
    };
    // Both ends of a box are tried. 0 / 12 and 11 / 12 give box 0, 60 / 12 and 71 / 12 give box 5,
    // and 30 / 12 gives box 2.
    const Case cases[] = {{0, 0, false}, {11, 0, false}, {71, 5, false}, {60, 5, true}, {30, 2, true}};
    for (const Case& c : cases) {
        lockDots(c.locked);
        // A copy of the whole array, taken before the press, so that the loop can tell the flipped
        // box from the ones that must stay as they were.
        const std::array<bool, 7> before = w->chEssenceSpent;
        w->modified = false;
        EXPECT_FALSE(w->EssenceCanvas_MouseDown(c.x, 6));
        // Runs to the seventh cell as well, which proves that even a press at the last pixel, x
        // 71, does not spill into the spare one.
        for (int box = 0; box < 7; ++box)
            EXPECT_EQ(w->chEssenceSpent[box], box == c.box ? !before[box] : before[box]) << "x " << c.x << " box " << box;
        EXPECT_TRUE(w->modified) << c.x;
    }
    // Boxes 0 and 5 toggled twice, box 2 once: the drawing follows.
    EXPECT_TRUE(cellOf(essence, 0, 0) == cellOf(essence, 12, 0));
    // Box 1, at x 12, was not pressed and is still marked, so it serves as the pattern. Box 2, at
    // x 24, was flipped once and must look different.
    EXPECT_FALSE(cellOf(essence, 24, 0) == cellOf(essence, 12, 0));
    EXPECT_TRUE(cellOf(essence, 60, 0) == cellOf(essence, 12, 0));

    // A text that differs from the expected one, so the check cannot pass on something left in the
    // line earlier.
    info->setText(QStringLiteral("old"));
    w->EssenceCanvas_MouseEnter();
    EXPECT_EQ(info->text(),
              QStringLiteral("You can only store up to 3 essence unless you take the Increased Essence Aspect."));
}

// ===== aspect rows ===============================================================================

TEST_F(SkinchangerSheet, AspectMenusOfferTheRowsKindFlatSortedWithDuplicates)
{
    struct Case {
        int row;
        QStringList items;
    };
    // Row 0 is the thieving row and row 1 the talisman row, and each offers its own kind. The rest
    // share one list, tried on the first and the last of them, rows 2 and 8. Bite appears twice
    // because names that occur twice are not merged.
    const Case cases[] = {
        {0, {"Stolen Skin"}},
        {1, {"Crow Feather", "Wolf Pelt"}},
        {2, {"Bite", "Bite", "Boxer", "Pack Leader", "Second Skin", "Shadow Step", "Swift"}},
        {8, {"Bite", "Bite", "Boxer", "Pack Leader", "Second Skin", "Shadow Step", "Swift"}},
    };
    for (const Case& c : cases) {
        // A new menu for each row, since the handler fills the one it is handed and items of an
        // earlier row would otherwise be counted too.
        platform::MenuItem base;
        EXPECT_TRUE(w->PowerField_ConstructContextualMenu(c.row, base, 0, 0));
        EXPECT_EQ(itemTexts(base), c.items) << c.row;
        for (const platform::MenuItem& item : base.children)
            EXPECT_TRUE(item.children.isEmpty());  // no submenus
    }

    // The row gets a rating and a typed name first, to show that picking from the menu replaces
    // the name and leaves the dots alone.
    w->chPowers[1] = 2;
    field("PowerField", 1)->setText(QStringLiteral("typed"));
    // Setting the text has already marked the sheet as changed. The flag is cleared here so that
    // the check below speaks for the menu action.
    w->modified = false;
    w->PowerField_ContextualMenuAction(1, platform::MenuItem(QStringLiteral("Wolf Pelt")));
    EXPECT_EQ(field("PowerField", 1)->text(), QStringLiteral("Wolf Pelt"));
    EXPECT_EQ(w->chPowers[1], 2);
    EXPECT_TRUE(w->modified);
}

// A press becomes a rating by x / 12 + 1, and the aspect's record then decides whether that rating
// may be taken. Each case uses a fresh sheet with the aspect in row 3, so another row can supply a
// prerequisite without being the pressed one.
TEST_F(SkinchangerSheet, AspectDotsFollowPrerequisitesCostsAndTheLock)
{
    struct Case {
        const char* what;
        const char* aspect;
        std::function<void(SkinchangerWindow&)> setUp;
        // The rating of row 3 before the press, the x of the press, and the rating expected
        // afterwards. Equal first and last values mean the press is refused.
        int before, x, after;
    };
    // Builds the preparation for the Shadow Step cases. The lambda copies its values, because it
    // runs after this call has returned. Copying the bare pointer is enough for the name, since
    // string literals live as long as the program.
    const auto workedExample = [](int wits, int stealth, int larceny, const char* meritRow) {
        return [=](SkinchangerWindow& s) {
            s.chMentalAttributes[1] = wits;
            s.chPhysicalSkills[5] = stealth;
            s.chPhysicalSkills[4] = larceny;
            // Just the name is written. The merit's own dots stay as on a new sheet, so the row
            // counts by its name here.
            s.findControl<QLineEdit>(QStringLiteral("MeritField"), 4)->setText(QString::fromUtf8(meritRow));
        };
    };
    const auto none = [](SkinchangerWindow&) {};
    // Shadow Step asks for Wits 3, for Stealth or Larceny at 2, and for Allies. With 3, 0, 2 and
    // "allies" all parts hold, so the letter case of the merit does not matter, and x 30 gives 30
    // / 12 + 1 = 3. Each failing case breaks one part, except the one for dot 4, where the rating
    // itself is not offered.
    const Case cases[] = {
        {"worked example met, dot 3", "Shadow Step", workedExample(3, 0, 2, "allies"), 0, 30, 3},
        {"worked example, dot 4 never listed", "Shadow Step", workedExample(5, 5, 5, "Allies"), 0, 40, 0},
        {"worked example, Wits too low", "Shadow Step", workedExample(2, 2, 2, "Allies"), 0, 30, 0},
        {"worked example, neither skill", "Shadow Step", workedExample(3, 1, 1, "Allies"), 0, 30, 0},
        {"worked example, no Allies row", "Shadow Step", workedExample(3, 2, 2, ""), 0, 30, 0},
        {"specialty and Brawl 2", "Boxer",
         [](SkinchangerWindow& s) {
             s.chPhysicalSkills[1] = 2;
             // The specialty stands in a social skill's field, second after a comma and in lower
             // case. It still counts, so the search covers the specialties of other skills and not
             // just Brawl's own.
             s.findControl<QLineEdit>(QStringLiteral("SocialSkill"), 3)->setText(QStringLiteral("Kicks, boxing"));
         },
         0, 10, 1},
        {"Brawl 2, specialty missing", "Boxer", [](SkinchangerWindow& s) { s.chPhysicalSkills[1] = 2; }, 0, 10, 0},
        {"specialty, Brawl 1", "Boxer",
         [](SkinchangerWindow& s) {
             // The reverse of the case above: the specialty is there, even on Brawl itself, but
             // one dot is below the two needed.
             s.chPhysicalSkills[1] = 1;
             s.findControl<QLineEdit>(QStringLiteral("PhysicalSkill"), 1)->setText(QStringLiteral("Boxing"));
         },
         0, 10, 0},
        {"another aspect meets the merits part", "Pack Leader",
         [](SkinchangerWindow& s) {
             // Pack Leader needs Swift, and here an aspect row supplies it. Two dots are enough,
             // while the next case shows that one is not. x 15 asks for dot 2, which the cost
             // allows.
             s.findControl<QLineEdit>(QStringLiteral("PowerField"), 6)->setText(QStringLiteral("Swift"));
             s.chPowers[6] = 2;
         },
         0, 15, 2},
        {"that aspect too low", "Pack Leader",
         [](SkinchangerWindow& s) {
             s.findControl<QLineEdit>(QStringLiteral("PowerField"), 6)->setText(QStringLiteral("Swift"));
             s.chPowers[6] = 1;
         },
         0, 15, 0},
        {"cost 2,4 refuses 3", "Pack Leader",
         [](SkinchangerWindow& s) {
             s.findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Swift"));
             // Swift now comes from a merit row, which an aspect accepts as well. With the
             // prerequisite met, the refusal can come from the cost alone: x 30 asks for 3, and 2
             // and 4 are the ratings on offer.
             s.chMerits[0] = 3;
         },
         0, 30, 0},
        {"cost 2,4 takes 4", "Pack Leader",
         [](SkinchangerWindow& s) {
             s.findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Swift"));
             s.chMerits[0] = 3;
         },
         0, 40, 4},
        {"cost 2,4: the first dot clears a 2", "Pack Leader",
         [](SkinchangerWindow& s) {
             s.findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Swift"));
             // Pressing the first dot of a rated row takes the rating back to 0. That is no
             // purchase of one dot, so the cost list 2,4 does not stand in its way.
             s.chMerits[0] = 3;
         },
         2, 5, 0},
        {"cost 2,4 refuses 1 on an unrated row", "Pack Leader",
         [](SkinchangerWindow& s) {
             s.findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Swift"));
             // On an unrated row there is nothing to clear. The same press now asks for rating 1,
             // which the cost does not list, so the row stays at 0.
             s.chMerits[0] = 3;
         },
         0, 5, 0},
        {"the pressed row meets itself", "Second Skin", none, 1, 20, 2},
        {"unrated, the pressed row cannot", "Second Skin", none, 0, 20, 0},
        {"a name no record has: free", "Cheetah", none, 3, 5, 0},
        {"other letter case: free", "swift", none, 0, 55, 5},
        {"an empty field: free", "", none, 0, 48, 5},
        {"a thieving aspect judged by its record", "Stolen Skin", none, 0, 20, 0},
        {"a quote in the name looks up nothing", "O\"Neil\" or \"1\"=\"1", none, 0, 30, 3},
        {"a quoted record is found as written", "O\"Neil", none, 0, 30, 0},
    };
    for (const Case& c : cases) {
        // A new sheet per case, as a Swift row or a raised skill from one case could meet the
        // prerequisites of the next.
        const Sheet s = makeSheet();
        c.setUp(*s);
        s->findControl<QLineEdit>(QStringLiteral("PowerField"), 3)->setText(QString::fromUtf8(c.aspect));
        s->chPowers[3] = c.before;
        // Cleared last, because the preparation and the aspect's name write into fields and mark
        // the sheet as changed.
        s->modified = false;
        EXPECT_FALSE(s->PowerDot_MouseDown(3, c.x, 6));
        EXPECT_EQ(s->chPowers[3], c.after) << c.what;
        // A refused press must leave the sheet unmodified. Otherwise closing it would ask about
        // saving when nothing had changed.
        EXPECT_EQ(s->modified, c.after != c.before) << c.what;
    }

    // Lock Dots stops every press.
    field("PowerField", 2)->setText(QStringLiteral("Swift"));
    // Row 2 starts at 0. A press at x 30 would ask for three dots, but with the lock down neither
    // the rating nor the flag may move.
    lockDots(true);
    w->modified = false;
    w->PowerDot_MouseDown(2, 30, 6);
    EXPECT_EQ(w->chPowers[2], 0);
    EXPECT_FALSE(w->modified);
}

// Merits follow a stricter rule than aspects. Every part of the prerequisites has to hold, and a
// merit named there must stand in a merit row, whereas an aspect also accepts an aspect row.
TEST_F(SkinchangerSheet, MeritDotsNeedEveryPartAndOnlyMeritRowsMeetAMerit)
{
    struct Case {
        const char* what;
        const char* merit;
        std::function<void(SkinchangerWindow&)> setUp;
        int after;
    };
    const Case cases[] = {
        // Strength 4 is missing: a met list of alternatives after it does not let it through.
        {"unmet attribute, met alternatives", "Brawler", [](SkinchangerWindow& s) { s.chPhysicalSkills[7] = 1; }, 0},
        {"every part met", "Brawler",
         [](SkinchangerWindow& s) {
             // With Strength at 4 and one skill from the list of alternatives, both parts hold.
             // The case before has the same skill but not the Strength, and is refused.
             s.chPhysicalAttributes[0] = 4;
             s.chPhysicalSkills[7] = 1;
         },
         2},
        {"an aspect row does not meet a merit", "Trainer",
         [](SkinchangerWindow& s) {
             // Three dots of Swift among the aspects do not help Trainer, although the same kind
             // of row satisfied Pack Leader in the aspect test.
             s.findControl<QLineEdit>(QStringLiteral("PowerField"), 2)->setText(QStringLiteral("Swift"));
             s.chPowers[2] = 3;
         },
         0},
        {"a merit row does", "Trainer",
         [](SkinchangerWindow& s) {
             // The same name in a merit row is enough, even at one dot.
             s.findControl<QLineEdit>(QStringLiteral("MeritField"), 5)->setText(QStringLiteral("Swift"));
             s.chMerits[5] = 1;
         },
         2},
    };
    for (const Case& c : cases) {
        const Sheet s = makeSheet();
        c.setUp(*s);
        s->findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QString::fromUtf8(c.merit));
        // x 20 lies in the second circle, 20 / 12 + 1 = 2, so a press that is let through leaves
        // two dots.
        s->MeritDot_MouseDown(0, 20, 6);
        EXPECT_EQ(s->chMerits[0], c.after) << c.what;
    }
}

// ===== hover texts ===============================================================================

TEST_F(SkinchangerSheet, HoverTextsOfMeritAndAspectRows)
{
    // Shared by the Patron cases. It carries no blank at its end, because a merit row puts two
    // blanks before the costs and an aspect row one.
    const QString prerequisites = QStringLiteral("Prerequisites: •••Wits, ••Composure, ••Occult or •••Academics, •Fame.");
    struct Case {
        const char* row;  // "MeritField", "MeritDot", "PowerField", "PowerDot"
        const char* text;
        QString shown;    // empty: the line keeps its text
    };
    // A merit row is looked up by the part before the colon and in either letter case, while an
    // aspect row needs the exact name. Without prerequisites, a merit shows the row's own text
    // before the costs and an aspect shows the costs alone.
    const Case cases[] = {
        {"MeritField", "Patron: the Duke", prerequisites + "  (•,•••)\nWits + Occult"},
        {"MeritDot", "patron", prerequisites + "  (•,•••)\nWits + Occult"},
        {"PowerField", "Patron", prerequisites + " (•,•••)\nWits + Occult"},
        {"PowerDot", "Patron", prerequisites + " (•,•••)\nWits + Occult"},
        {"MeritField", "Sponsor: the Duke", "Sponsor: the Duke (•,•••)\nWits + Occult"},
        {"PowerField", "Sponsor", "(•,•••)\nWits + Occult"},
        {"PowerField", "Patron: the Duke", {}},
        {"PowerField", "patron", {}},
        {"MeritField", "", {}},
        {"PowerField", "", {}},
        {"MeritField", "Nobody", {}},
        {"PowerField", "O\"Neil", "Prerequisites: •••••Wits. "},
    };
    for (const Case& c : cases) {
        // The dots take their text from the name field of the same row, so the name goes into that
        // field for the dot cases as well.
        const bool merit = QByteArray(c.row).startsWith("Merit");
        field(merit ? "MeritField" : "PowerField", 7)->setText(QString::fromUtf8(c.text));
        // A marker text. If a name finds no record, or the field is empty, the hover must leave
        // this standing and not blank the line.
        info->setText(QStringLiteral("kept"));
        // A QByteArray compares by content. Comparing the bare pointers with == would compare
        // addresses.
        const QByteArray row(c.row);
        if (row == "MeritField")
            w->MeritField_MouseEnter(7);
        else if (row == "MeritDot")
            w->MeritDot_MouseEnter(7);
        else if (row == "PowerField")
            w->PowerField_MouseEnter(7);
        else
            w->PowerDot_MouseEnter(7);
        EXPECT_EQ(info->text(), c.shown.isEmpty() ? QStringLiteral("kept") : c.shown) << c.row << " " << c.text;
    }
}

// ===== modified, close, commands =================================================================

TEST_F(SkinchangerSheet, EveryChangeToTheCharacterSetsModified)
{
    // Something for the erase step to remove. Without a portrait, clearing would change nothing on
    // the sheet.
    QImage portrait(10, 10, QImage::Format_ARGB32);
    portrait.fill(Qt::blue);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The steps run in this order on one sheet, and the values checked after the loop come from
    // them. The name Swift, for example, is in row 4 before that row's dots are pressed.
    const Change changes[] = {
        {"ladder click", [&] { w->HMDotCanvas_MouseDown(6, 30); }},
        {"damage menu", [&] { w->HealthGroupBox_ContextualMenuAction(platform::MenuItem(QStringLiteral("Add Lethal"))); }},
        {"health box", [&] { w->HealthCanvas_MouseDown(5, 5); }},
        {"willpower box", [&] { w->WillpowerCanvas_MouseDown(5, 5); }},
        {"erase image", [&] { w->chPic = portrait; w->ClearImageButton1_Action(); }},
        {"added weapon", [&] { w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"))->addRow(QStringLiteral("Knife")); }},
        {"armor cell typed", [&] { w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"))->setCell(0, 1, QStringLiteral("2")); }},
        {"chronicle", [&] { field("ChronicleField")->setText(QStringLiteral("Dusk")); }},
        {"concept", [&] { field("ConceptField")->setText(QStringLiteral("Poacher")); }},
        {"aspect name", [&] { field("PowerField", 4)->setText(QStringLiteral("Swift")); }},
        {"aspect dot", [&] { w->PowerDot_MouseDown(4, 20, 5); }},
        {"derangement", [&] { field("HMField", 3)->setText(QStringLiteral("Fugue")); }},
        {"essence", [&] { w->EssenceCanvas_MouseDown(15, 5); }},
        {"attribute", [&] { w->PhysicalAttributeDot_MouseDown(2, 40, 5); }},
    };
    // The armor step writes into row 0, so that row must exist first. Adding it before the loop
    // keeps it from counting as the change under test.
    w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"))->addRow(QStringLiteral("Vest"));
    for (const Change& c : changes) {
        // Cleared before each step, so that one step cannot pass on the flag set by another.
        w->modified = false;
        c.make();
        EXPECT_TRUE(w->modified) << c.what;
    }
    // The click at y 30 falls into the second band from the top: 30 / 22 = 1, and 10 - 1 = 9.
    EXPECT_EQ(w->chHumanity, 9);
    EXPECT_EQ(w->chHealth, 9);  // Stamina 4 + Size 5
    // The press at x 20 lands in the second circle, 20 / 12 + 1 = 2.
    EXPECT_EQ(w->chPowers[4], 2);
    EXPECT_TRUE(w->chPic.isNull());
    // Experience shows on both pages.
    field("ExperienceField")->setText(QStringLiteral("12"));
    EXPECT_EQ(field("ExperienceField2")->text(), QStringLiteral("12"));
}

TEST_F(SkinchangerSheet, TheEquipmentButtonLinksAPickerThatTheSheetClosesWithIt)
{
    // Written before the picker is opened, since the picker is expected to show the name its sheet
    // has at that moment.
    field("NameField")->setText(QStringLiteral("Ansel"));
    w->EquipmentSelectButton_Action();
    // A QPointer turns null when the window is destroyed, so the check at the end can ask about a
    // picker that may be gone.
    QPointer<SelectWindow> picker = w->EquipmentSelectWindow;
    ASSERT_FALSE(picker.isNull());
    EXPECT_TRUE(w->equipselectopen);
    EXPECT_EQ(picker->parenttype, QStringLiteral("Skinchanger"));
    // The link runs both ways: the sheet holds the picker, and the picker knows the sheet it
    // belongs to.
    EXPECT_EQ(picker->skinchangerparent.data(), w.get());
    EXPECT_EQ(picker->ParentNameText->text(), QStringLiteral("Ansel"));

    w->modified = false;
    // False means the close is not held up. The sheet was marked unmodified just before, so there
    // is nothing to ask about.
    EXPECT_FALSE(w->Event_CancelClose(false));
    // Objects released with deleteLater() wait for the event loop, which does not run here.
    // Sending the deferred deletes by hand lets them go before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());
}

TEST(SkinchangerSheetCommands, ClosingAModifiedSheetAsksAndAFailedSaveKeepsItOpen)
{
    // Held by a QPointer and not by an owner, because closing may destroy the sheet, and the test
    // then has to notice that instead of touching it.
    QPointer<SkinchangerWindow> w = new SkinchangerWindow;
    w->show();
    w->findControl<QLineEdit>(QStringLiteral("NameField"))->setText(QStringLiteral("Ansel"));
    // The answers are lined up before the close, which asks its questions while FileClose_Action()
    // runs.
    dialogs().answerCaution(platform::CautionAnswer::Action);
    // A folder that does not exist: the save fails.
    dialogs().answerSave(QStringLiteral("/nonexistent-gloamhold-folder/Ansel.xml"));
    // The close asks, the answer is to save, and the save fails. The close must then be given up,
    // or the character would be lost.
    w->FileClose_Action();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto cautions = dialogs().takeCautions();
    ASSERT_EQ(cautions.size(), 1);
    EXPECT_TRUE(cautions.first().dialog.message.contains(QStringLiteral("Ansel")));
    // The save reports its problem and the sheet stays with its changes.
    EXPECT_EQ(dialogs().takeMessages(),
              QStringList{sheets::file::saveProblemMessage() + QStringLiteral(" No such file or directory.")});
    // Stops the test here if the sheet is gone, since the next lines use it.
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->modified);

    // The second round takes the other way out, closing without a save. The changes are still
    // unsaved, so the question must come again.
    dialogs().answerCaution(platform::CautionAnswer::Alternate);  // "Don't Save"
    w->FileClose_Action();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs().takeCautions().size(), 1);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    // If the close has already destroyed the sheet, data() is null and deleting null does nothing.
    delete w.data();
}

TEST(SkinchangerSheetCommands, StartingPointsTextAndTheSaveDialogType)
{
    const Sheet w = makeSheet();
    // The text separates its lines with a bare carriage return, so splitting on a line feed would
    // leave it in one piece.
    const QStringList lines = w->line().startingPointsText.split(QLatin1Char('\r'));
    EXPECT_EQ(lines, (QStringList{
                         "•Attributes 5/4/3", "•Skills 11/7/4 (+3 Specialties)",
                         "•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)",
                         "•Aspects 9", "•Health = Stamina + Size", "•Willpower = Resolve + Composure",
                         "•Size = 5 for adult human", "•Defense = Lowest of Dexterity or Wits",
                         "•Initiative Mod = Dexterity + Composure", "•Speed = Strength + Dexterity +5",
                         "•Starting Morality = 6"}));
    EXPECT_EQ(w->line().startingPointsTitle, QStringLiteral("Skinchanger Starting Points"));
    EXPECT_EQ(w->line().label, QStringLiteral("Skinchanger"));
    const xml::DocPtr doc = w->ExportXML(false);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->first(QStringLiteral("/wod_ulm")).attribute(QStringLiteral("type")), QStringLiteral("Skinchanger"));
}

TEST_F(SkinchangerSheet, PortraitWellTakesPicturesOnly)
{
    // A 3:4 picture, larger than the well. The expected 300 x 420 is a 5:7 shape, so the stored
    // portrait has the size of the well and not the proportions of the source.
    QImage portrait(600, 800, QImage::Format_ARGB32);
    portrait.fill(Qt::darkGreen);
    w->modified = false;
    // A drop item holds a picture and a file path. Here the path is empty, and further down the
    // picture is empty and the path is set.
    w->CharImageWell_DropObject(sheets::DropItem{portrait, {}}, 0);
    EXPECT_EQ(w->chPic.size(), QSize(300, 420));  // fitted to the well
    EXPECT_TRUE(w->modified);

    // A dropped file that is no picture: the message, and the portrait as it was.
    const QImage before = w->chPic;
    w->modified = false;
    w->CharImageWell_DropObject(sheets::DropItem{{}, testsupport::fixture(QStringLiteral("skinchanger/merits.xml"))}, 0);
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Insufficient memory or no picture loaded.")});
    EXPECT_TRUE(w->chPic == before);
    // A refused drop changes nothing, so the sheet must not count as modified either.
    EXPECT_FALSE(w->modified);
}

// Writing to the arrays derives nothing. The handlers for an attribute click and for a change of
// Size do the deriving, and the loading flag turns that off so that values read from a file are
// not overwritten.
TEST_F(SkinchangerSheet, AttributeClicksAndSizeDeriveTheCombatTraitsButNotWhileAFileIsRead)
{
    w->chPhysicalAttributes[1] = 3;  // Dexterity
    w->chPhysicalAttributes[2] = 2;  // Stamina
    w->PhysicalAttributeDot_MouseDown(0, 20, 6);  // Strength 2
    // Stamina 2 + Size 5 = 7. The click was on Strength, so one attribute click brings in the
    // values written directly above as well.
    EXPECT_EQ(w->chHealth, 7);
    // Strength 2 + Dexterity 3 + 5 = 10.
    EXPECT_EQ(field("SpeedField")->text(), QStringLiteral("10"));
    EXPECT_EQ(field("InitiativeModField")->text(), QStringLiteral("4"));  // Dexterity 3 + Composure 1
    EXPECT_EQ(field("DefenseField")->text(), QStringLiteral("1"));        // Wits 1
    w->chSocialAttributes[2] = 3;
    // A Willpower that fits no sum, to show that the click replaces it: Resolve 2 + Composure 3 =
    // 5.
    w->chWillpower = 7;
    w->MentalAttributeDot_MouseDown(2, 15, 6);  // Resolve 2: Willpower follows whatever the row showed
    EXPECT_EQ(w->chWillpower, 5);

    // The flag belongs to the whole application, so it is raised for the one change and lowered
    // right after it. Left up, it would silence the checks that follow.
    App::instance()->loading = true;
    w->modified = false;
    field("SizeField")->setText(QStringLiteral("9"));
    App::instance()->loading = false;
    // Size 9 would have made Health 2 + 9 = 11. It stays at 7 because of the flag.
    EXPECT_EQ(w->chHealth, 7);
    EXPECT_FALSE(w->modified);
    field("SizeField")->setText(QStringLiteral("6"));
    // With the flag down the same field works again: Stamina 2 + Size 6 = 8.
    EXPECT_EQ(w->chHealth, 8);
    // The 5 in Speed is a fixed number and not Size, so Speed stays at 10 while Size goes to 6.
    EXPECT_EQ(field("SpeedField")->text(), QStringLiteral("10"));
    EXPECT_TRUE(w->modified);
}
