/*
 * Drives the New/Open window, whose canvas is a grid of four by two cells, each 128 pixels square
 * and numbered from 1 row by row. Pointing at a cell names it, a press chooses it and enables the
 * button that opens a blank sheet, and opening a sheet or asking for an existing file ends the
 * choice. The window is hidden instead of destroyed, so the tests also check what it still holds
 * when shown again. Opening files runs through scripted dialog answers, and pixels of the canvas
 * show whether the outline is drawn.
 */
#include "app/App.h"
#include "app/WaitWindow.h"
#include "data/LoadingWindow.h"
#include "platform/core/Paths.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using testsupport::dialogs;

namespace {

class StartWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = NewOpenWindow::instance();
        window->show();
    }
    void TearDown() override
    {
        // The picture maker is shared by the whole test program, and one test replaces it with one
        // that fails, so a working one is put back after each test.
        NewOpenWindow::pictureMaker() = [](int w, int h) { return QImage(w, h, QImage::Format_ARGB32_Premultiplied); };
        testsupport::closeAllWindows();
    }

    // Positions are relative to the canvas, not to the window, so they match the grid directly.
    void moveTo(int x, int y) { QTest::mouseMove(window->DocumentCanvas, QPoint(x, y)); }
    void pressAt(int x, int y) { QTest::mouseClick(window->DocumentCanvas, Qt::LeftButton, {}, QPoint(x, y)); }
    QImage canvasPicture() { return window->DocumentCanvas->grab().toImage(); }
    // Hidden sheets are found too, since every top-level widget is looked at; tests that need a
    // visible sheet check that separately.
    static QList<QWidget*> sheets()
    {
        QList<QWidget*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<WodSheetWindow*>(w))
                found.append(w);
        return found;
    }

    // Turns null if the window is deleted, so no test can go on using a dangling pointer
    // unnoticed.
    QPointer<NewOpenWindow> window;
};

const QColor white(255, 255, 255);

}  // namespace

TEST_F(StartWindow, FirstShowing)
{
    EXPECT_EQ(window->windowTitle(), "New/Open");
    EXPECT_EQ(window->centralWidget()->size(), QSize(549, 354));
    EXPECT_EQ(window->DocumentCanvas->geometry(), QRect(17, 14, 512, 256));
    EXPECT_EQ(window->selection, 0);
    EXPECT_FALSE(window->NewBlankButton->isEnabled());
    EXPECT_TRUE(window->ShowDocTypeText->text().isEmpty());
    EXPECT_EQ(NewOpenWindow::instance(), window.data());
    const QImage shown = canvasPicture();
    EXPECT_NE(shown.pixelColor(64, 64), white);  // an icon, not the bare background
}

TEST_F(StartWindow, PointerNamesTheCellUnderItUntilAChoiceIsMade)
{
    struct Case {
        int x, y;
        const char* caption;  // nullptr: outside the grid, the caption stays
    };
    // The points sit on the cells' edges: 127 still belongs to the first column and 128 to the
    // second, while (256, 255) lies in the third column and the second row, which is cell 7.
    const Case cases[] = {
        {0, 0, "New WoD Sheet"},        {127, 127, "New WoD Sheet"},     {128, 127, "New Skinchanger Sheet"},
        {300, 10, "New Vampire Sheet"}, {511, 0, "New Ghoul Sheet"},     {127, 128, "New Werewolf Sheet"},
        {200, 200, "New Mage Sheet"},   {256, 255, "New Changeling Sheet"}, {511, 255, "New NPC/Creature Sheet"},
    };
    for (const Case& c : cases) {
        window->DocumentCanvas_MouseMove(c.x, c.y);
        EXPECT_EQ(window->ShowDocTypeText->text(), c.caption) << c.x << "," << c.y;
    }
    // One point each beyond the left, right and lower edge. CellAt answers 0 for them, and the
    // caption stays that of the last case above.
    for (QPoint outside : {QPoint(-1, 0), QPoint(512, 10), QPoint(10, 256)}) {
        EXPECT_EQ(NewOpenWindow::CellAt(outside.x(), outside.y()), 0);
        window->DocumentCanvas_MouseMove(outside.x(), outside.y());
        EXPECT_EQ(window->ShowDocTypeText->text(), "New NPC/Creature Sheet");
    }
    // Through real pointer moves as well.
    moveTo(130, 5);
    EXPECT_EQ(window->ShowDocTypeText->text(), "New Skinchanger Sheet");
}

TEST_F(StartWindow, APressChoosesOutlinesAndHoldsTheChoice)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    // The point lies in the fourth column of the second row, so cell 8 is chosen and its outline
    // runs from (384, 128) to (511, 255).
    pressAt(400, 200);
    EXPECT_EQ(window->selection, 8);
    // For this cell the caption after a press differs from the one shown while pointing; cell 2
    // below keeps the same caption for both.
    EXPECT_EQ(window->ShowDocTypeText->text(), "NPC/Creature");
    EXPECT_TRUE(window->NewBlankButton->isEnabled());
    QImage shown = canvasPicture();
    EXPECT_EQ(shown.pixelColor(384, 128), highlight);
    EXPECT_EQ(shown.pixelColor(511, 255), highlight);

    // Pointer moves change nothing while a choice is in force.
    moveTo(10, 10);
    EXPECT_EQ(window->ShowDocTypeText->text(), "NPC/Creature");
    EXPECT_EQ(window->selection, 8);

    // A second press moves the one outline.
    pressAt(130, 10);
    EXPECT_EQ(window->selection, 2);
    EXPECT_EQ(window->ShowDocTypeText->text(), "New Skinchanger Sheet");
    shown = canvasPicture();
    EXPECT_EQ(shown.pixelColor(128, 0), highlight);
    EXPECT_NE(shown.pixelColor(384, 128), highlight);

    // A press outside the grid ends the choice but keeps selection and caption.
    EXPECT_FALSE(window->DocumentCanvas_MouseDown(600, 10));
    EXPECT_FALSE(window->NewBlankButton->isEnabled());
    EXPECT_EQ(window->selection, 2);
    EXPECT_EQ(window->ShowDocTypeText->text(), "New Skinchanger Sheet");
}

TEST_F(StartWindow, CloseHidesAndTheSameWindowComesBackAsItWasLeft)
{
    pressAt(300, 10);
    window->ClosePushButton->click();
    EXPECT_FALSE(window->isVisible());
    NewOpenWindow* again = NewOpenWindow::instance();
    EXPECT_EQ(again, window.data());
    again->show();
    // Hiding by the Close button does not end a choice, unlike opening a sheet or asking for a
    // file.
    EXPECT_EQ(again->selection, 3);
    EXPECT_TRUE(again->NewBlankButton->isEnabled());
    EXPECT_EQ(again->ShowDocTypeText->text(), "New Vampire Sheet");

    // Escape is the cancel button.
    QTest::keyClick(again, Qt::Key_Escape);
    EXPECT_FALSE(again->isVisible());
}

TEST_F(StartWindow, ChooseOpensABlankMortalSheetAndHidesBothWindows)
{
    pressAt(10, 10);
    // Sheets are counted relative to this number, so the test does not depend on none being open.
    const int before = static_cast<int>(sheets().size());
    QTest::keyClick(window, Qt::Key_Return);  // Return is the default button
    ASSERT_EQ(sheets().size(), before + 1);
    EXPECT_TRUE(sheets().last()->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(WaitWindow::instance()->isVisible());
    EXPECT_FALSE(window->NewBlankButton->isEnabled());
    EXPECT_EQ(window->selection, 1);

    // The choice must be made again; then a second, separate sheet opens, and the wait
    // window stood over the sheet in front while it was made.
    QWidget* first = sheets().last();
    // The sheet and the start window are put in different places, so that the last check can tell
    // which of them the wait window was laid over.
    first->move(400, 300);
    window->move(20, 20);
    window->show();
    // A click on a disabled button does nothing, so the count must stay the same until a cell is
    // pressed again.
    window->NewBlankButton->click();
    EXPECT_EQ(sheets().size(), before + 1);
    pressAt(10, 10);
    window->NewBlankButton->click();
    EXPECT_EQ(sheets().size(), before + 2);
    EXPECT_EQ(WaitWindow::instance()->pos(), first->pos());
}

TEST_F(StartWindow, OpenExistingCancelledKeepsTheWindowAndEndsTheChoice)
{
    pressAt(10, 10);
    // An empty path is the answer of a file dialog that was cancelled.
    dialogs().answerOpen(QString());
    window->LoadButton->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->NewBlankButton->isEnabled());
    EXPECT_EQ(window->selection, 1);
    // The next pointer move redraws without the outline and names the cell again.
    moveTo(300, 200);
    EXPECT_EQ(window->ShowDocTypeText->text(), "New Changeling Sheet");
    EXPECT_NE(canvasPicture().pixelColor(0, 0), QApplication::palette().color(QPalette::Highlight));
}

TEST_F(StartWindow, TheOutlineGoesWithTheChoice)
{
    const QColor highlight = QApplication::palette().color(QPalette::Highlight);
    struct Case {
        const char* what;
        QPoint cell;
        std::function<void()> endChoice;
    };
    // Each case ends the choice in another way and uses another cell, so an outline left over from
    // one case cannot be mistaken for that of the next.
    const Case cases[] = {
        {"Choose opened a sheet", {10, 10}, [&] { window->NewBlankButton->click(); }},
        {"Open Existing File... opened a file", {260, 10}, [&] {
             dialogs().answerOpen(testsupport::fixture("windows/ada.xml"));
             window->LoadButton->click();
         }},
        {"Open Existing File... was cancelled", {400, 130}, [&] {
             dialogs().answerOpen(QString());
             window->LoadButton->click();
         }},
    };
    for (const Case& c : cases) {
        // The first two ways of ending a choice hide the window, so it must be shown again before
        // it can be pressed.
        window->show();
        pressAt(c.cell.x(), c.cell.y());
        // Integer division finds the upper left corner of the cell, where the outline passes:
        // (260, 10) gives (256, 0), and (400, 130) gives (384, 128).
        const QPoint corner((c.cell.x() / 128) * 128, (c.cell.y() / 128) * 128);
        ASSERT_EQ(canvasPicture().pixelColor(corner), highlight) << c.what;
        c.endChoice();
        App::instance()->FileNew_Action();  // File > New shows the window again
        EXPECT_TRUE(window->isVisible()) << c.what;
        EXPECT_FALSE(window->NewBlankButton->isEnabled()) << c.what;
        EXPECT_NE(canvasPicture().pixelColor(corner), highlight) << c.what << ": no outline without a choice";
    }
}

TEST_F(StartWindow, OpenExistingOpensTheChosenCharacterAndHides)
{
    pressAt(10, 10);
    dialogs().answerOpen(testsupport::fixture("windows/ada.xml"));
    window->LoadButton->click();
    ASSERT_EQ(sheets().size(), 1);
    EXPECT_EQ(sheets().first()->windowTitle(), "Mortal: Ada Quill");
    EXPECT_TRUE(sheets().first()->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->NewBlankButton->isEnabled());
    EXPECT_FALSE(WaitWindow::instance()->isVisible());
    // The flag must be down again once the file is open, as must the wait window.
    EXPECT_FALSE(App::instance()->loading);
}

TEST_F(StartWindow, OpenExistingHandsTheFileToTheDispatcherAndHides)
{
    // A file that does not parse: the dispatcher reports it, the start window still hides.
    dialogs().answerOpen(testsupport::fixture("xml/malformed.xml"));
    window->LoadButton->click();
    const QStringList messages = dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains(" At node: "));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(WaitWindow::instance()->isVisible());
}

TEST_F(StartWindow, WithoutMemoryForTheChooserPicture)
{
    // A null image is what Qt gives when it cannot allocate one, so this acts out the shortage
    // without using up memory.
    NewOpenWindow::pictureMaker() = [](int, int) { return QImage(); };
    window->DocumentCanvas_MouseMove(10, 10);
    window->DocumentCanvas_MouseMove(200, 10);
    // Both moves enter a new cell and each needs a picture, so the message comes twice, and the
    // caption stays empty.
    EXPECT_EQ(dialogs().takeMessages(), QStringList({"Insufficient memory.", "Insufficient memory."}));
    EXPECT_TRUE(window->ShowDocTypeText->text().isEmpty());
    // A press still makes the choice, without drawing.
    window->DocumentCanvas_MouseDown(200, 200);
    EXPECT_EQ(window->selection, 6);
    EXPECT_TRUE(window->NewBlankButton->isEnabled());
    EXPECT_EQ(window->ShowDocTypeText->text(), "New Mage Sheet");
    EXPECT_TRUE(dialogs().takeMessages().isEmpty());
}

TEST_F(StartWindow, FileNewShowsTheSameWindowOverTheFrontSheet)
{
    // The choice is made before the window is hidden, to show that File > New brings the window
    // back with it still in force.
    pressAt(300, 10);
    window->ClosePushButton->click();
    auto* sheet = new WodSheetWindow;
    sheet->move(310, 220);
    sheet->show();
    App::instance()->FileNew_Action();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), sheet->pos());
    EXPECT_EQ(window->selection, 3);
    EXPECT_TRUE(window->NewBlankButton->isEnabled());
}

TEST_F(StartWindow, ShownByTheLoadingWindowWhenNoSheetIsVisible)
{
    window->hide();
    platform::paths::setDataFolderOverride(testsupport::fixture("windows/ulmdata"));
    // A new, empty folder, so this load finds no preferences file and leaves the usual one alone.
    QTemporaryDir preferences;
    const QString formerPreferences = platform::paths::preferencesFolder();
    platform::paths::setPreferencesFolderOverride(preferences.path());
    LoadingWindow* loading = LoadingWindow::instance();
    // The load is called directly in place of the timer, which is stopped so that it cannot start
    // a second one.
    loading->Timer1->stop();
    loading->Timer1_Action();
    EXPECT_TRUE(window->isVisible());
    // This fixture's TearDown does not reset the folders, so the test has to do it itself before
    // later tests use them.
    platform::paths::setDataFolderOverride({});
    platform::paths::setPreferencesFolderOverride(formerPreferences);
}
