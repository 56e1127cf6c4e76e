/*
 * Tests the window that loads the rules at startup, from its layout to what it leaves behind. Its
 * single-shot timer starts the load, so most tests stop the timer and call its action by hand,
 * which makes the load run at a known moment. A finished load sets the application's flag,
 * rebuilds the recent files menu, opens documents that were handed over meanwhile and closes the
 * window. The application, the menu bar and the folder overrides are shared by all the tests, so
 * the fixture puts them back each time.
 */
#include "data/LoadingWindow.h"

#include "TestSupport.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WaitWindow.h"
#include "data/core/Data.h"
#include "data/core/Preferences.h"
#include "platform/Canvas.h"
#include "platform/core/Paths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class LoadingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object outlives a single test, and a flag left true by an earlier load
        // would hide a failure to set it.
        App::instance()->dataLoaded = false;
        platform::paths::setDataFolderOverride(testsupport::fixture("data/load/ulmdata"));
        // Test programs run side by side: each test keeps its preferences to itself.
        platform::paths::setPreferencesFolderOverride(prefsFolder.path());
        // Copied only after the override is set, because the destination path follows the
        // preferences folder.
        QFile::copy(testsupport::fixture("data/load/preferences.xml"), Data::PreferencesFilePath());
    }
    void TearDown() override
    {
        platform::paths::setDataFolderOverride({});
        platform::paths::setPreferencesFolderOverride({});
        // The menu bar is one shared object and would otherwise carry the recent files into the
        // next test.
        MenuBar1::instance().setOpenRecentItems({});
        testsupport::closeAllWindows();
    }
    QTemporaryDir prefsFolder;

    // A loading window whose timer will not fire by itself during the test.
    static LoadingWindow* window()
    {
        LoadingWindow* w = LoadingWindow::instance();
        w->Timer1->stop();
        return w;
    }
};

TEST_F(LoadingWindowTest, IsBuiltAsDesigned)
{
    LoadingWindow* w = LoadingWindow::instance();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Please Wait");
    EXPECT_EQ(w->size(), QSize(238, 223));
    EXPECT_EQ(w->StaticText1->text(), "Loading Data. Please wait...");
    EXPECT_EQ(w->StaticText1->geometry(), QRect(20, 156, 182, 20));
    EXPECT_EQ(w->ProgressBar1->geometry(), QRect(20, 181, 198, 20));
    EXPECT_EQ(w->ProgressBar1->maximum(), 100);
    EXPECT_EQ(w->Canvas1->geometry(), QRect(20, 32, 198, 100));
    EXPECT_FALSE(w->Canvas1->backdrop().isNull()) << "the banner";
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_TRUE(w->Timer1->isSingleShot());
    EXPECT_EQ(w->Timer1->interval(), 1000);
    // Asking again returns the window already open, so two loads cannot run side by side through
    // two windows.
    EXPECT_EQ(LoadingWindow::instance(), w) << "one loading window at a time";
}

TEST_F(LoadingWindowTest, LoadsRebuildsOpenRecentAndClosesItself)
{
    // The window deletes itself, and a QPointer turns null when that happens where a plain pointer
    // would dangle.
    QPointer<LoadingWindow> w = window();
    w->Timer1_Action();
    testsupport::dialogs().takeMessages();  // the fixture's missing and unsafe files
    EXPECT_TRUE(App::instance()->dataLoaded);
    // Comes to 49 + 48 = 97, read while the window still exists: closing only schedules the
    // deletion.
    EXPECT_EQ(w->ProgressBar1->value(), 7 * 7 + 3 * 16);  // the fixture's core files and three used books
    EXPECT_EQ(MenuBar1::instance().openRecentItems(),
              QList<OpenRecentEntry>({{"One.xml", "/chars/One.xml"}, {"Two & <Three>.xml", "/chars/Two & <Three>.xml"}}));
    // No event loop runs here, so the scheduled deletion has to be carried out by hand before the
    // window can be seen to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(LoadingWindow::existing(), nullptr);

    // The next reference is a new window that loads everything again.
    LoadingWindow* again = window();
    // Files waiting in the old window must not turn up in the new one.
    EXPECT_TRUE(again->items.isEmpty());
    EXPECT_FALSE(again->filedrop);
}

// The first file is sound XML but no character, the second is not sound XML. Each gives its own
// message, and so the messages reveal the order in which the files were opened.
TEST_F(LoadingWindowTest, DocumentsHandedOverDuringTheLoadAreOpenedAfterItInOrder)
{
    const QStringList files = {testsupport::fixture("data/load/ulmdata/skills.xml"),
                               testsupport::fixture("data/broken_sheet.xml")};
    for (const QString& file : files)
        App::instance()->Event_OpenDocument(file);
    // Asks for the existing window without creating one, which proves that handing over a document
    // was enough to bring it up.
    LoadingWindow* w = LoadingWindow::existing();
    ASSERT_TRUE(w);
    w->Timer1->stop();
    EXPECT_EQ(w->items, files);
    EXPECT_TRUE(w->filedrop);
    w->Timer1_Action();
    const QStringList messages = testsupport::dialogs().takeMessages();
    // The load reports its own missing files first, so the two messages about the documents are
    // looked for at the end of the list.
    ASSERT_GE(messages.size(), 2);
    EXPECT_EQ(messages.at(messages.size() - 2), "This file is not a character file.") << "the skills list came first";
    EXPECT_TRUE(messages.last().contains("\n At node: ")) << "the dispatcher read the broken file";
    // The wait window was created while the documents were opened and must be hidden again even
    // though both of them failed.
    ASSERT_TRUE(WaitWindow::existing());
    EXPECT_FALSE(WaitWindow::existing()->isVisible());
}

TEST_F(LoadingWindowTest, ABrokenSourcebookListLeavesDataUnloaded)
{
    platform::paths::setDataFolderOverride(testsupport::fixture("data/badbooks/ulmdata"));
    window()->Timer1_Action();
    EXPECT_EQ(testsupport::dialogs().takeMessages().size(), 1);
    EXPECT_FALSE(App::instance()->dataLoaded);
}

TEST_F(LoadingWindowTest, AMissingDataFolderQuits)
{
    platform::paths::setDataFolderOverride(testsupport::fixture("data/none here"));
    QPointer<LoadingWindow> w = window();
    w->Timer1_Action();
    EXPECT_EQ(testsupport::dialogs().takeMessages().size(), 1);
    EXPECT_FALSE(App::instance()->dataLoaded);
    // The window may be deleted by now or only hidden; the pointer is tested first, so either
    // outcome passes.
    EXPECT_FALSE(w && w->isVisible());
}

TEST_F(LoadingWindowTest, SheetWindowsAreFoundByTheirLabel)
{
    struct Case {
        const char* title;
        bool visible;
        bool sheet;
    };
    // A sheet is known by its label alone or by the label and a colon, in any case: "vampire: Ana"
    // counts. "Mage Notes" does not, although it begins with a label, and a hidden sheet does not
    // count either.
    const Case cases[] = {
        {"Mortal", true, true},          {"vampire: Ana", true, true}, {"Changeling:Bo", true, true},
        {"Werewolf: Kai", false, false}, {"Combat Summary", true, false}, {"Mage Notes", true, false},
    };
    for (const Case& c : cases) {
        auto* w = new QWidget;
        w->setWindowTitle(c.title);
        w->setVisible(c.visible);
        EXPECT_EQ(LoadingWindow::AnySheetWindowVisible(), c.sheet) << c.title;
        // Deleted at once, since a sheet window left visible would make the answer true for every
        // case after it.
        delete w;
    }
}

}  // namespace
