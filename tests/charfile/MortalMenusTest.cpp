// The mortal sheet's six menu items: enabled while it is in front, answered by the sheet in
// front, and the starting-points summary.

#include "MortalFileSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/StartingPtsWindow.h"

#include "TestSupport.h"

#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

using namespace mortaltest;
using testsupport::dialogs;

namespace {

MenuBar1& bar() { return MenuBar1::instance(); }

// ASSERT_TRUE returns from this helper alone, so a failed activation is recorded while the calling
// test goes on.
void activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace

using MortalMenus = MortalFileTest;

TEST_F(MortalMenus, TheSheetInFrontEnablesAndAnswersItsItems)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> first = new WodSheetWindow;
    QPointer<WodSheetWindow> second = new WodSheetWindow;
    field(*first, "NameField")->setText(QStringLiteral("First"));
    field(*second, "NameField")->setText(QStringLiteral("Second"));
    activate(first);
    // The second sheet is activated last and so is the one in front; every check on who answers a
    // menu item rests on this order.
    activate(second);
    bar().refresh();
    for (const char* name : {"FileSave", "FileSaveAs", "FileClose", "HTMLExportPreview", "HTMLExportSaveasHTML",
                             "HelpStartingPoints"})
        EXPECT_TRUE(bar().item(QLatin1String(name))->isEnabled()) << name;

    // The answer is queued before the trigger because the save asks for its path while trigger()
    // runs. The suggested name "Second.xml" and the answered "second.xml" differ in case, so the
    // checks can tell them apart.
    dialogs().answerSave(dir.filePath(QStringLiteral("second.xml")));
    bar().item(QStringLiteral("FileSave"))->trigger();
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Second.xml")});
    EXPECT_EQ(second->saveaspath, dir.filePath(QStringLiteral("second.xml")));
    EXPECT_TRUE(first->saveaspath.isEmpty());

    // With the flag cleared, closing has no unsaved change to ask about.
    second->modified = false;
    bar().item(QStringLiteral("FileClose"))->trigger();
    // Deferred deletes wait for the event loop, which the test does not run; sending them by hand
    // lets the QPointer turn null before it is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    EXPECT_FALSE(first.isNull());
}

TEST_F(MortalMenus, StartingPointsShowTheMortalSummaryInTheOneWindow)
{
    QPointer<WodSheetWindow> sheet = new WodSheetWindow;
    EXPECT_FALSE(sheet->HelpStartingPoints_Action());
    StartingPtsWindow* window = StartingPtsWindow::existing();
    ASSERT_NE(window, nullptr);
    // The foreign title shows that the second call sets the title again, while the pointer check
    // shows that it reuses the window.
    window->setWindowTitle(QStringLiteral("Another line"));
    sheet->HelpStartingPoints_Action();
    EXPECT_EQ(StartingPtsWindow::existing(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WoD Starting Points"));
    const QString text = window->StaticText1->text();
    EXPECT_EQ(text.size(), 350);
    // The 20 bytes over the 350 characters are what ten bullets add, one a line: each is one QChar
    // but three bytes in UTF-8.
    EXPECT_EQ(text.toUtf8().size(), 370);
    const QStringList lines = text.split(u'\r');
    ASSERT_EQ(lines.size(), 10);
    EXPECT_FALSE(text.contains(u'\n'));
    EXPECT_EQ(lines[0], QStringLiteral("•Attributes 5/4/3"));
    EXPECT_EQ(lines[2], QStringLiteral("•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)"));
    EXPECT_EQ(lines[8], QStringLiteral("•Speed = Strength + Dexterity +5"));
    EXPECT_EQ(lines[9], QStringLiteral("•Starting Morality = 7"));
}

TEST_F(MortalMenus, QuittingAsksForEveryModifiedSheetAndCancelStopsIt)
{
    QPointer<WodSheetWindow> plain = new WodSheetWindow;
    QPointer<WodSheetWindow> changed = new WodSheetWindow;
    QPointer<WodSheetWindow> alsoChanged = new WodSheetWindow;
    for (WodSheetWindow* s : {plain.data(), changed.data(), alsoChanged.data()})
        s->show();
    changed->modified = true;
    alsoChanged->modified = true;
    dialogs().answerCaution(platform::CautionAnswer::Cancel);
    App::instance()->requestQuit();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two sheets are modified, so a single caution shows that quitting stopped at the first
    // Cancel. Which of the two was asked is left open.
    EXPECT_EQ(dialogs().takeCautions().size(), 1);
    EXPECT_FALSE(App::instance()->isQuitting());
    // The sheet that said Cancel and those not yet reached stay open.
    EXPECT_EQ(int(!changed.isNull()) + int(!alsoChanged.isNull()), 2);
}
