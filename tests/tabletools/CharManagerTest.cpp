/*
 * Tests the character list window: its pinned place at the left edge, the sheets it lists, the
 * double click, its closing by itself and the combat summary it makes. Listing goes by window
 * title, so plain widgets with suitable titles stand in for sheets there, while the summary tests
 * fill real sheets and read the resulting table cell by cell. The tests call ListCharacters
 * directly rather than wait for the window's timer. The drag flag in Data outlives the windows, so
 * the fixture puts it back after each test.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/WindowRegistry.h"
#include "sheets/common/ListBox.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/npc/NPCSheetWindow.h"
#include "windows/CharManagerWindow.h"
#include "windows/CombatReferenceWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QHeaderView>
#include <QPointer>
#include <QStyle>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The control must exist under that name as a line edit, since the result is used without a check.
void setText(sheets::SheetWindow& sheet, const char* name, const QString& text)
{
    sheet.findControl<QLineEdit>(QLatin1String(name))->setText(text);
}

// A plain window titled as given, shown at a left edge.
QWidget* plainWindow(const QString& title, int left = 300)
{
    auto* w = new QWidget(nullptr, Qt::Window);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle(title);
    w->resize(200, 100);
    w->show();
    App::setWindowTopLeft(w, QPoint(left, 200));
    return w;
}

QStringList rows(const CharManagerWindow& m)
{
    QStringList out;
    for (int r = 0; r < m.ListBox1->rowCount(); ++r)
        out.append(m.ListBox1->cell(r, 0));
    return out;
}

// Clears the modified marks before the windows go and resets the drag flag, so that the next test
// starts with a pinned list and no windows left over.
class CharManagerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<CombatReferenceWindow*>(w))
                s->modified = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<sheets::CharacterSheet*>(w))
                s->modified = false;
        testsupport::closeAllWindows();
        Data::characterWindowDrag = false;
    }
};

}  // namespace

TEST_F(CharManagerTest, OneWindowPinnedAtTheLeftAndANewOneAfterAClose)
{
    // The window deletes itself on closing; the QPointer turns null then, where a plain pointer
    // would dangle.
    QPointer<CharManagerWindow> m = CharManagerWindow::instance();
    EXPECT_EQ(CharManagerWindow::instance(), m.data());
    EXPECT_EQ(m->windowTitle(), "Characters");
    EXPECT_EQ(m->size(), QSize(150, 323));
    EXPECT_TRUE(m->windowFlags().testFlag(Qt::Tool));
    // At the left edge, at the top its centred placement gave it.
    EXPECT_EQ(App::windowTopLeft(m), QPoint(1, m->winTop));
    EXPECT_GT(m->winTop, 0);
    EXPECT_EQ(m->Timer1->interval(), 1000);
    EXPECT_TRUE(m->Timer1->isActive());

    // Moved while pinned, it snaps back; freed, it stays where it is put.
    const int top = m->winTop;
    // Pinned, a move to (300, top + 40) ends at (1, top): both coordinates are put back, not just
    // the left one.
    App::setWindowTopLeft(m, QPoint(300, top + 40));
    EXPECT_EQ(App::windowTopLeft(m), QPoint(1, top));
    QTest::mouseClick(m->EnableDragCheckbox, Qt::LeftButton);
    EXPECT_TRUE(Data::characterWindowDrag);
    App::setWindowTopLeft(m, QPoint(300, top + 40));
    EXPECT_EQ(App::windowTopLeft(m), QPoint(300, top + 40));
    // Turning the box off is enough to bring the window back to its pinned place, with no further
    // move.
    QTest::mouseClick(m->EnableDragCheckbox, Qt::LeftButton);
    EXPECT_FALSE(Data::characterWindowDrag);
    EXPECT_EQ(App::windowTopLeft(m), QPoint(1, top));

    QTest::mouseClick(m->EnableDragCheckbox, Qt::LeftButton);
    m->close();
    // Closing only posts the deletion, so it has to be delivered before the pointer can be null
    // and instance() asked for a new window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(m.isNull());
    CharManagerWindow* again = CharManagerWindow::instance();
    EXPECT_FALSE(again->EnableDragCheckbox->isChecked());  // the box starts off, the flag keeps its value
    EXPECT_TRUE(Data::characterWindowDrag);
    EXPECT_EQ(App::windowTopLeft(again).x(), 1);
}

TEST_F(CharManagerTest, ListsVisibleSheetsSortedKeepsTheSelectionAndPushesWindowsRight)
{
    CharManagerWindow* m = CharManagerWindow::instance();
    // The titles cover the cases: a line's name in lower case, a bare line's name without a
    // character, a hidden sheet, and two tool windows that are no sheets. Only the visible three
    // of a known line may be listed.
    QWidget* vampire = plainWindow("vampire: Zed", 100);
    plainWindow("Mortal: ann", 151);
    plainWindow("Mortal");
    plainWindow("NPC: Bo")->hide();
    plainWindow("WoD Dice!", 20);
    plainWindow("Combat Summary");

    m->ListCharacters();
    EXPECT_EQ(rows(*m), QStringList({"Mortal", "Mortal: ann", "vampire: Zed"}));
    // Every visible window left of the list's right edge goes to that edge, sheet or not.
    EXPECT_EQ(App::windowTopLeft(vampire), QPoint(151, 200));
    // The list stands at 1 and is 150 wide, so its right edge is 151. The dice window at 20 has to
    // move although it is not listed, and the one already at 151 may stay.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w != m && w->isVisible()) {
            EXPECT_GE(App::windowTopLeft(w).x(), 151) << w->windowTitle().toStdString();
        }
    }

    // Row 1 is "Mortal: ann". The new Mage sheet sorts in front of it, so the selection has to
    // follow the title to row 2 instead of staying on the row number.
    m->ListBox1->setListIndex(1);
    plainWindow("Mage: aaron");
    m->ListCharacters();
    EXPECT_EQ(rows(*m), QStringList({"Mage: aaron", "Mortal", "Mortal: ann", "vampire: Zed"}));
    EXPECT_EQ(m->ListBox1->listIndex(), 2);

    // The selected sheet renamed: it moves and the selection goes.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowTitle() == "Mortal: ann")
            w->setWindowTitle("Mortal: Zoe");
    m->ListCharacters();
    EXPECT_EQ(m->ListBox1->listIndex(), -1);

    // Freed, nothing is pushed.
    m->EnableDragCheckbox->setChecked(true);
    // 50 lies left of the list's edge, so a pinned list would have moved this window to 151.
    QWidget* late = plainWindow("Ghoul: Ivy", 50);
    m->ListCharacters();
    EXPECT_EQ(App::windowTopLeft(late).x(), 50);
}

TEST_F(CharManagerTest, DoubleClickShowsEveryWindowOfThatTitle)
{
    CharManagerWindow* m = CharManagerWindow::instance();
    QWidget* a = plainWindow("Mortal: Twin");
    QWidget* b = plainWindow("Mortal: Twin");
    m->ListCharacters();
    ASSERT_EQ(rows(*m), QStringList({"Mortal: Twin", "Mortal: Twin"}));
    m->ListBox1->setListIndex(0);
    // Hidden only after the list was filled, so its row is still there. The double click on the
    // first row must bring back this window too, since it goes by title and both share one.
    b->hide();
    m->ListBox1_DoubleClick();
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
}

TEST_F(CharManagerTest, ClosesItselfWhenNoSheetIsLeft)
{
    QPointer<CharManagerWindow> m = CharManagerWindow::instance();
    m->ListCharacters();  // alone: stays
    EXPECT_FALSE(m.isNull());
    EXPECT_TRUE(m->isVisible());
    // The title begins like the list's own but names no line. Alone the list stayed open; with
    // another window on screen and no sheet among them, it closes.
    plainWindow("Characters and more");
    m->ListCharacters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m.isNull());
}

TEST_F(CharManagerTest, MakeCsReadsEverySheetFrontMostFirst)
{
    // Bo's attacks are the skill's dots plus an attribute: Brawl 3 + 2 = 5 with the first physical
    // attribute, Firearms 1 + 3 = 4 with the second. Athletics is no attack and gets no cell.
    auto* npc = new NPCSheetWindow;
    setText(*npc, "NameField", "Bo");
    setText(*npc, "InitiativeModField", "4");
    setText(*npc, "DefenseField", "2");
    npc->chPhysicalAttributes = {2, 3, 2, 0};
    npc->findControl<QTextEdit>(QStringLiteral("SkillsField"))->setPlainText("Athletics 2, Brawl 3, Firearms 1");
    npc->chHealth = 7;
    npc->setWindowTitle("NPC: Bo");
    npc->show();
    npc->hide();  // hidden sheets count too

    // A sheet without a name still gets a row, under an empty name, and a health of 0 gives the
    // text "0" with an empty damage track.
    auto* general = new NPCSheetWindow;
    general->findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"))->setChecked(true);
    general->chMentalAttributes = {3, 2, 1, 0};
    general->chHealth = 0;
    general->setWindowTitle("NPC");
    general->show();

    // Brawl comes to 3 + 2 = 5 here too, this time from the sheet's skill dots and not from a
    // text. The health of 12 becomes groups of five, five and two boxes, each with a blank in
    // front.
    auto* mortal = new WodSheetWindow;
    setText(*mortal, "NameField", "Ann");
    setText(*mortal, "ArmorField", "1/0");
    setText(*mortal, "SpeedField", "9");
    mortal->chPhysicalAttributes = {3, 2, 2, 0};
    mortal->chPhysicalSkills = {0, 2, 0, 0, 0, 0, 0, 0, 0};
    mortal->chHealth = 12;
    mortal->setWindowTitle("Mortal: Ann");
    mortal->show();
    mortal->activateWindow();

    // Titled like a sheet, but a summary: no row.
    auto* impostor = new CombatReferenceWindow;
    impostor->setWindowTitle("Mage: x");
    // A title alone earns no row: this plain widget is named like a sheet but is none, so three
    // rows remain.
    plainWindow("Vampire: nobody");

    CharManagerWindow* m = CharManagerWindow::instance();
    QPointer<CombatReferenceWindow> summary = m->BevelButton1_Action();
    ASSERT_FALSE(summary.isNull());
    EXPECT_TRUE(summary->isVisible());
    EXPECT_EQ(summary->windowTitle(), "Combat Summary");
    // Filling the table is no edit by the user: the new summary is unmodified and has no row open
    // for editing.
    EXPECT_FALSE(summary->modified);
    EXPECT_EQ(summary->editing_row, -1);

    // The three names differ, the empty one included, so the cells can be looked up by name
    // whatever the order; the order is checked on its own below.
    QMap<QString, QStringList> byName;
    QStringList order;
    for (int r = 0; r < summary->ListBox1->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 10; ++c)
            cells.append(summary->ListBox1->cell(r, c));
        byName[cells.first()] = cells;
        order.append(cells.first());
    }
    ASSERT_EQ(order.size(), 3);
    EXPECT_EQ(byName["Ann"], QStringList({"Ann", "", "Brawl 5", "Weaponry 2", "", "1/0", "9", "12", " OOOOO OOOOO OO", ""}));
    EXPECT_EQ(byName["Bo"], QStringList({"Bo", "4", "Brawl 5", "Firearms 4", "2", "", "", "7", " OOOOO OO", ""}));
    EXPECT_EQ(byName[""], QStringList({"", "", "Brawl 5", "", "", "", "", "0", "", ""}));
    // Window-list order, front-most first.
    QStringList expected;
    for (QWidget* w : platform::WindowRegistry::instance().windows())
        if (w == mortal || w == npc || w == general)
            expected.append(w == mortal ? "Ann" : w == npc ? "Bo" : "");
    EXPECT_EQ(order, expected);
}

// Long names and attack texts show whole after Make CS: the window grows until every column
// fits its heading and its cells.
TEST_F(CharManagerTest, MakeCsShowsEveryCellWhole)
{
    // The long name also holds characters that mean something in markup; its width is measured as
    // plain text.
    const char* names[] = {"Gate Warden <old> & grim", "Bo"};
    for (const char* name : names) {
        auto* npc = new NPCSheetWindow;
        setText(*npc, "NameField", name);
        npc->chPhysicalAttributes = {2, 3, 2, 0};
        npc->findControl<QTextEdit>(QStringLiteral("SkillsField"))->setPlainText("Firearms 4, Weaponry 3");
        npc->chHealth = 23;
        npc->setWindowTitle(QStringLiteral("NPC: ") + name);
        npc->show();
    }
    CombatReferenceWindow* summary = CharManagerWindow::instance()->BevelButton1_Action();
    // Lets pending layout and resize events run, so that the widths below are the final ones.
    QApplication::processEvents();
    sheets::ListBox* list = summary->ListBox1;
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_GT(summary->width(), 540);
    // Qt's item delegate keeps the focus frame margin plus one pixel free on either side of a
    // cell's text: a margin of 2 makes 2 * (2 + 1) = 6 pixels.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    int total = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
        total += list->columnWidth(c);
        EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c)) << c;
        for (int r = 0; r < list->rowCount(); ++r)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->cell(r, c)) + margins, list->columnWidth(c))
                << list->cell(r, c).toStdString();
    }
    EXPECT_LE(total, list->viewport()->width()) << "the grown window shows every column";
}
