// Editing an NPC sheet through the doors a user uses: clicks on its rows at real x, the
// general-categories box, the damage menu, the text menus and the portrait.

#include "NPCTestSupport.h"
#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "data/core/Data.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TabPanel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#include <climits>

using namespace npctest;
using testsupport::dialogs;
using testsupport::tabsOf;

namespace {

// Gives each test its own blank sheet, since gtest builds a new fixture object for every test.
// Tests that read `modified` after a step either clear it first or start from a value known to be
// false, so the flag they see was set by that step alone. Keep that order when adding steps.
class NPCEditing : public NPCTest {
protected:
    // Mouse events are sent to real widgets at real positions, so the window has to be on screen
    // first. A fatal failure here makes gtest skip the test body, so no click runs against a
    // window that never appeared.
    void SetUp() override
    {
        sheet = new NPCSheetWindow;
        sheet->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));
    }
    // x is measured from the control's own left edge, not the window's. y stays at 6, so only x
    // decides which dot or box is hit.
    void click(const char* name, int index, int x, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(sheet->control(QLatin1String(name), index), button, {}, QPoint(x, 6));
    }
    // For controls that have no index, which are addressed with -1. The two overloads cannot be
    // confused: an int never converts to Qt::MouseButton, so three arguments ending in an int pick
    // the indexed form, and three ending in a button pick this one.
    void click(const char* name, int x, Qt::MouseButton button = Qt::LeftButton) { click(name, -1, x, button); }
    QCheckBox* general() const { return sheet->findControl<QCheckBox>(QStringLiteral("UseGeneralCheck")); }

    NPCSheetWindow* sheet = nullptr;
};

}  // namespace

// Pins the mapping from x to rating, including its uneven spots. x 60 gives 6, but 61 and 64 give
// 5, and 65 gives 6 again, so the result does not simply grow with x. The first dot is special:
// from 1 it clears the row to 0, while from 7 it sets 1.
TEST_F(NPCEditing, DotRowsRateFromTheirX)
{
    struct Case {
        const char* row;
        // A pointer to member can name a plain int field but not one element of an array, which is
        // why the attribute row needs the null case.
        int NPCSheetWindow::*rating;  // null: the mental attribute row 0
        int before, x, after;
    };
    const Case cases[] = {
        {"MentalAttributeDot", nullptr, 1, 0, 0},   {"MentalAttributeDot", nullptr, 0, 11, 1},
        {"MentalAttributeDot", nullptr, 7, 0, 1},   {"MentalAttributeDot", nullptr, 0, 60, 6},
        {"MentalAttributeDot", nullptr, 0, 61, 5},  {"MentalAttributeDot", nullptr, 0, 64, 5},
        {"MentalAttributeDot", nullptr, 0, 65, 6},  {"MentalAttributeDot", nullptr, 0, 124, 10},
        {"MentalAttributeDot", nullptr, 4, 40, 4},
        {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 1, 5, 0},   {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 7, 5, 1},
        {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 0, 181, 14},
        {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 0, 255, 21},
        {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 0, 258, 20},
        {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 0, 260, 21},
        {"HealthDotsCanvas", &NPCSheetWindow::chHealth, 0, 319, 25},
        {"STDotsCanvas", &NPCSheetWindow::chSpendableTraits, 0, 255, 21},
        {"WillpowerDotsCanvas", &NPCSheetWindow::chWillpower, 0, 243, 20},
        {"WillpowerDotsCanvas", &NPCSheetWindow::chWillpower, 1, 3, 0},
        {"SADotsCanvas", &NPCSheetWindow::chSAAbility, 0, 124, 10},
    };
    for (const Case& c : cases) {
        // Both branches are int lvalues, so the reference binds to the sheet's own field. Writing
        // through it sets the starting rating, and reading it after the click sees the handler's
        // result without another lookup.
        int& rating = c.rating ? sheet->*c.rating : sheet->chMentalAttributes[0];
        rating = c.before;
        sheet->modified = false;
        click(c.row, c.rating ? -1 : 0, c.x);
        EXPECT_EQ(rating, c.after) << c.row << " from " << c.before << " at x " << c.x;
        // The flag is expected even where the rating stays the same: a click at x 40 on a rating
        // of 4 gives 4 again and still marks the sheet.
        EXPECT_TRUE(sheet->modified) << c.row << " at x " << c.x;
    }
}

// Ticking the box replaces each row's three attributes with their rounded average, held in the
// mental column, and zeroes the other two. Row 0 of the first case is 3 + 2 + 2 = 7, a third of
// which rounds to 2; row 1 is 2 + 3 + 3 = 8, which rounds to 3. Unticking copies the average into
// the other columns, so the values from before the fold do not come back.
TEST_F(NPCEditing, GeneralCategoriesFoldAndUnfoldTheNineAttributes)
{
    struct Case {
        // Row 0 of the last case adds INT_MAX three times and must still average to INT_MAX, so
        // the sum cannot be held in an int. Its row 2 is 5 + 5 + 6 = 16, which rounds down to 5.
        std::array<int, 3> mental, physical, social;  // rows 0..2 of each column
        std::array<int, 3> categories;
    };
    const Case cases[] = {
        {{3, 2, 1}, {2, 3, 1}, {2, 3, 1}, {2, 3, 1}},       // remainder 1 down, 2 up
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {{INT_MAX, 12, 5}, {INT_MAX, 0, 5}, {INT_MAX, 0, 6}, {INT_MAX, 4, 5}},  // file values: no overflow
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i) {
            sheet->chMentalAttributes[i] = c.mental[i];
            sheet->chPhysicalAttributes[i] = c.physical[i];
            sheet->chSocialAttributes[i] = c.social[i];
        }
        sheet->modified = false;
        QTest::mouseClick(general(), Qt::LeftButton, {}, QPoint(8, 10));
        // Fatal, because the checks below mean nothing if the click missed the box. Each pass
        // ticks and then unticks, so the next case starts unfolded again.
        ASSERT_TRUE(general()->isChecked());
        EXPECT_TRUE(sheet->modified);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sheet->chMentalAttributes[i], c.categories[i]) << "row " << i;
            EXPECT_EQ(sheet->chPhysicalAttributes[i] + sheet->chSocialAttributes[i], 0) << "row " << i;
        }
        sheet->modified = false;
        QTest::mouseClick(general(), Qt::LeftButton, {}, QPoint(8, 10));
        EXPECT_TRUE(sheet->modified);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sheet->chPhysicalAttributes[i], c.categories[i]) << "row " << i;
            EXPECT_EQ(sheet->chSocialAttributes[i], c.categories[i]) << "row " << i;
        }
    }
}

// The folded columns stay hidden whichever page is chosen, and no page's control shows on
// another.
TEST_F(NPCEditing, TheGeneralViewKeepsToItsPage)
{
    QTest::mouseClick(general(), Qt::LeftButton, {}, QPoint(8, 10));
    // Reads the labels afresh on each call, so the same lambda serves for the folded and the
    // unfolded captions.
    const auto captions = [&] {
        return QStringList{sheet->findControl<QLabel>(QStringLiteral("PowerText"), 0)->text(),
                           sheet->findControl<QLabel>(QStringLiteral("FinesseText"), 0)->text(),
                           sheet->findControl<QLabel>(QStringLiteral("ResistanceText"), 0)->text()};
    };
    EXPECT_EQ(captions(), (QStringList{"Power", "Finesse", "Resistance"}));
    // Page 1 comes before page 0 so that returning to the attributes is tested too: showing that
    // page again must not bring the folded columns back. It also leaves the attributes page in
    // front for the unfolding below.
    for (int tab : {1, 0}) {
        tabsOf(*sheet)->setValue(tab);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sheet->control(QStringLiteral("PhysicalAttributeDot"), i)->isVisible(), false) << tab;
            EXPECT_EQ(sheet->control(QStringLiteral("SocialAttributeDot"), i)->isVisible(), false) << tab;
            EXPECT_EQ(sheet->control(QStringLiteral("MentalAttributeDot"), i)->isVisible(), tab == 0) << tab;
        }
        EXPECT_FALSE(sheet->control(QStringLiteral("PowerText"), 1)->isVisible());
        EXPECT_EQ(sheet->control(QStringLiteral("NotesField"))->isVisible(), tab == 1);
        EXPECT_EQ(sheet->control(QStringLiteral("SkillsField"))->isVisible(), tab == 0);
    }
    QTest::mouseClick(general(), Qt::LeftButton, {}, QPoint(8, 10));
    EXPECT_EQ(captions(), (QStringList{"Intelligence", "Wits", "Resolve"}));
    // Unfolding has to show the hidden columns again at once, without a page change, and must not
    // reveal anything from the notes page.
    EXPECT_TRUE(sheet->control(QStringLiteral("SocialAttributeDot"), 2)->isVisible());
    EXPECT_TRUE(sheet->control(QStringLiteral("ResistanceText"), 2)->isVisible());
    EXPECT_FALSE(sheet->control(QStringLiteral("NotesField"))->isVisible());
}

TEST_F(NPCEditing, BoxClicks)
{
    // The ratings decide which boxes can be clicked. With health 3 only boxes 0 to 2 respond, with
    // willpower 2 boxes 0 and 1, and with spendable traits 11 boxes 0 to 10.
    sheet->chHealth = 3;
    sheet->chWillpower = 2;
    sheet->chSpendableTraits = 11;
    struct Case {
        const char* canvas;
        int x;
        Qt::MouseButton button;
        bool changes;
    };
    const Case cases[] = {
        {"HealthCanvas", 5, Qt::LeftButton, true},       // box 0 cycles
        {"HealthCanvas", 5, Qt::RightButton, false},     // the contextual click is the menu's
        {"HealthCanvas", 40, Qt::LeftButton, false},     // past the rating
        {"WillpowerCanvas", 15, Qt::RightButton, true},  // either click
        {"WillpowerCanvas", 30, Qt::LeftButton, false},
        {"STCanvas", 125, Qt::RightButton, true},        // its own gaps: box 10, the last drawn
        {"STCanvas", 150, Qt::LeftButton, false},        // box 11: past the rating, not drawn
    };
    for (const Case& c : cases) {
        // Whole tracks are copied, and all three are compared after each click, so a click that
        // lands in the wrong box or the wrong track counts as a change as well.
        const auto health = sheet->chHealthDamage;
        const auto willpower = sheet->chWillpowerSpent;
        const auto st = sheet->chSpendableTraitsSpent;
        sheet->modified = false;
        click(c.canvas, c.x, c.button);
        const bool changed = health != sheet->chHealthDamage || willpower != sheet->chWillpowerSpent
                             || st != sheet->chSpendableTraitsSpent;
        EXPECT_EQ(changed, c.changes) << c.canvas << " x " << c.x;
        // Unlike the dot rows, a box click that changes nothing must leave the sheet unmarked.
        EXPECT_EQ(sheet->modified, c.changes) << c.canvas << " x " << c.x;
    }
    // The loop only shows that something changed; these lines show which box it was. Health box 0
    // holds 1, one step on from blank, because the right click after it did not advance it.
    EXPECT_EQ(sheet->chHealthDamage[0], 1);
    EXPECT_TRUE(sheet->chWillpowerSpent[1]);
    EXPECT_TRUE(sheet->chSpendableTraitsSpent[10]);
}

// Calls the menu's builder and its action directly, without opening a popup. The action is told
// what to do by the item's text alone, so these captions act as keys as well as labels.
TEST_F(NPCEditing, TheDamageMenuKeepsTheWholeTrackAndMarksTheSheet)
{
    platform::MenuItem menu;
    sheet->HealthGroupBox_ConstructContextualMenu(menu, 0, 0);
    QStringList items;
    for (const platform::MenuItem& item : menu.children)
        items << (item.separator ? QStringLiteral("-") : item.text);
    EXPECT_EQ(items, (QStringList{"Add Bash", "Add Lethal", "Add Agg", "-", "Add 3 Bash", "Add 3 Lethal", "-",
                                  "Heal Bash", "Heal Lethal", "Heal Agg", "Heal All"}));

    // Marks are placed in cells 21 and 22, high up in a track rated 24. Adding one more has to put
    // 3 in cell 0 and keep both 2s wherever they end up, while cell 25, beyond the rating, stays
    // 0.
    sheet->chHealth = 24;
    sheet->chHealthDamage[21] = 2;
    sheet->chHealthDamage[22] = 2;
    sheet->modified = false;
    sheet->HealthGroupBox_ContextualMenuAction(platform::MenuItem(QStringLiteral("Add Agg")));
    EXPECT_TRUE(sheet->modified);
    EXPECT_EQ(sheet->chHealthDamage[0], 3);
    EXPECT_EQ(std::count(sheet->chHealthDamage.begin(), sheet->chHealthDamage.end(), 2), 2) << "no mark cut at 21";
    EXPECT_EQ(sheet->chHealthDamage[25], 0);
}

TEST_F(NPCEditing, TheTitleFollowsTheName)
{
    // Types key by key, as a user would, so the title and the flag are updated through the field's
    // own change handling. A blank sheet starts unmodified, which is why nothing is reset first.
    QTest::keyClicks(sheet->findControl<QLineEdit>(QStringLiteral("NameField")), QStringLiteral("Gate Warden"));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("NPC: Gate Warden"));
    EXPECT_TRUE(sheet->modified);
}

TEST_F(NPCEditing, MenusOfTheTextTraitsAppendTheChosenName)
{
    // The rules data is global, so the old documents are kept here and put back at the end. The
    // checks in this test are EXPECTs, which carry on after a failure; an ASSERT in between would
    // return early and leave the small documents in place for later tests.
    const xml::DocPtr skills = Data::skilldata, numina = Data::numinadata;
    Data::skilldata = xml::XmlDocument::parseText(
        R"(<skills><skill name="Occult" type="Mental"/><skill name="Brawl" type="Physical"/><skill name="Academics" type="Mental"/></skills>)");
    // Chill has the type "dread" in lower case and appears under no heading, so types are matched
    // with case. Ward's type contains double quotes and must still find its power.
    Data::numinadata = xml::XmlDocument::parseText(
        R"(<numina><power name="Mist" type="Dread"/><power name="Chill" type="dread"/><power name="Ward" type='Say "no"'/><power name="Aura" type="Dread"/></numina>)");
    // What follows the Edit items, the Format submenu and the separator.
    const auto ownPart = [](const platform::MenuItem& menu) {
        qsizetype i = 0;
        // If there is no Format item, i stops at the end, the check below fails, and the final
        // loop has nothing to visit, so an empty list is returned instead of reading out of range.
        while (i < menu.children.size() && menu.children[i].text != QStringLiteral("Format"))
            ++i;
        EXPECT_TRUE(i + 1 < menu.children.size() && menu.children[i + 1].separator);
        QStringList out;
        for (i += 2; i < menu.children.size(); ++i) {
            QStringList names;
            for (const platform::MenuItem& child : menu.children[i].children)
                names << child.text;
            out << menu.children[i].text + QStringLiteral(": ") + names.join(QLatin1Char(','));
        }
        return out;
    };
    platform::MenuItem skillMenu;
    sheet->SkillsField_ConstructContextualMenu(skillMenu, 0, 0);
    EXPECT_EQ(skillMenu.children.front().text, QStringLiteral("Undo"));
    // Skills keep the document's order, Occult before Academics, and a type without skills still
    // gets its submenu. Powers differ: Aura is listed before Mist although the document has Mist
    // first.
    EXPECT_EQ(ownPart(skillMenu),
              (QStringList{"Add Mental Skill: Occult,Academics", "Add Physical Skill: Brawl", "Add Social Skill: "}));
    platform::MenuItem powerMenu;
    sheet->PowersField_ConstructContextualMenu(powerMenu, 0, 0);
    EXPECT_EQ(ownPart(powerMenu), (QStringList{"Dread: Aura,Mist", "Say \"no\": Ward"}));

    auto* field = sheet->findControl<QTextEdit>(QStringLiteral("SkillsField"));
    // Bold text is put in beforehand to show that adding a skill extends the document and does not
    // rewrite it as plain text. A cursor at position 1 reports the format of the character before
    // it, the S of Stealth.
    QTextCursor bold(field->document());
    QTextCharFormat heavy;
    heavy.setFontWeight(QFont::Bold);
    bold.insertText(QStringLiteral("Stealth 2"), heavy);
    sheet->modified = false;
    sheet->SkillsField_ContextualMenuAction(platform::MenuItem(QStringLiteral("Occult")));
    // A skill is added with a starting rating of 1 and a comma after existing text. The power
    // below goes into an empty field, so it gets no comma, and it carries no rating.
    EXPECT_EQ(field->toPlainText(), QStringLiteral("Stealth 2, Occult 1"));
    QTextCursor first(field->document());
    first.setPosition(1);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(sheet->modified);
    sheet->PowersField_ContextualMenuAction(platform::MenuItem(QStringLiteral("Mist")));
    EXPECT_EQ(sheet->findControl<QTextEdit>(QStringLiteral("PowersField"))->toPlainText(), QStringLiteral("Mist"));
    Data::skilldata = skills;
    Data::numinadata = numina;
}

TEST_F(NPCEditing, AnEmptySubmenuIsShownDisabledAndChoosingItAddsNothing)
{
    const xml::DocPtr skills = Data::skilldata;
    Data::skilldata = xml::XmlDocument::parseText(R"(<skills><skill name="Brawl" type="Physical"/></skills>)");
    auto* field = sheet->findControl<QTextEdit>(QStringLiteral("SkillsField"));
    sheet->modified = false;

    bool seen = false;
    // Queued before the menu is asked for, because sending the event does not return while the
    // menu is open. The timer fires inside the menu's own event loop and does the checking there.
    QTimer::singleShot(0, [&seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (const char* caption : {"Add Mental Skill", "Add Social Skill"}) {
            QAction* empty = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == QLatin1String(caption))
                    empty = a;
            // Not an ASSERT, since that would leave the lambda before the menu is closed at its
            // end.
            EXPECT_NE(empty, nullptr) << caption;
            if (!empty)
                continue;
            EXPECT_TRUE(empty->menu() && empty->menu()->isEmpty()) << caption << " is an empty submenu";
            EXPECT_FALSE(empty->isEnabled()) << caption;
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(empty).center());
        }
        seen = true;
        // Whatever was found, the menu goes, or the test would wait on it.
        if (QApplication::activePopupWidget() == menu)
            menu->close();
    });
    // Sent to the viewport, the part of a text edit that receives mouse and context menu events.
    // It carries the same point in local and in global coordinates.
    QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(10, 10), field->viewport()->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(field->viewport(), &ask);

    // Without this check the test would pass if no menu had opened at all, since the field would
    // be empty and the sheet unmarked anyway.
    EXPECT_TRUE(seen);
    EXPECT_TRUE(field->toPlainText().isEmpty());
    EXPECT_FALSE(sheet->modified);
    Data::skilldata = skills;
}

// A drop carries an image or a file path. The image case must store a picture of 300 by 420 from
// one of 30 by 40, which is not a plain tenfold enlargement, as that would give 300 by 400.
TEST_F(NPCEditing, PortraitDropAndErase)
{
    QImage red(30, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    sheet->modified = false;
    sheet->CharImageWell_DropObject({red, {}}, 0);
    EXPECT_TRUE(sheet->modified);
    EXPECT_EQ(sheet->chPic.size(), QSize(300, 420));
    const QImage kept = sheet->chPic;

    QTemporaryDir dir;
    const QString notAPicture = dir.filePath(QStringLiteral("notes.png"));
    QFile f(notAPicture);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no picture here");
    // Closing flushes the text to disk before the drop reads it. The name ends in .png but the
    // content is no image, so it is the loading that has to fail.
    f.close();
    sheet->modified = false;
    sheet->CharImageWell_DropObject({{}, notAPicture}, 0);
    EXPECT_EQ(dialogs().takeMessages(), QStringList{"Insufficient memory or no picture loaded."});
    EXPECT_FALSE(sheet->modified);
    // A failed drop reports its message and leaves the earlier portrait and the flag alone. The
    // flag is therefore still false when the portrait is erased below.
    EXPECT_EQ(sheet->chPic, kept);

    sheet->ClearImageButton_Action();
    EXPECT_TRUE(sheet->modified);
    EXPECT_TRUE(sheet->chPic.isNull());
}
