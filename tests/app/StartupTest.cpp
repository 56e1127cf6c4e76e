// The start-up chain as main() runs it: the loading window loads the rules data, documents
// handed over meanwhile wait for it, and the program never stays on with no window.

#include "TestSupport.h"

#include "app/App.h"
#include "data/LoadingWindow.h"
#include "platform/core/Paths.h"
#include "windows/NewOpenWindow.h"

#include <QCloseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct RulesData {
    RulesData() { platform::paths::setDataFolderOverride(testsupport::fixture("app/ulmdata")); }
    ~RulesData() { platform::paths::setDataFolderOverride({}); }
};

// A window that will not close, as a modified sheet whose save prompt was cancelled.
class StubbornWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

bool startWindowShown()
{
    NewOpenWindow* start = NewOpenWindow::existing();
    return start && start->isVisible();
}

}  // namespace

TEST(Startup, documentsHandedOverDuringTheLoadWaitAndTheLastOneIsOpenedAfterIt)
{
    RulesData data;
    testsupport::closeAllWindows();
    App* app = App::instance();
    ASSERT_FALSE(app->dataLoaded);
    app->start();
    LoadingWindow* loading = LoadingWindow::existing();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());

    // Two files named on the command line: both wait, the last one wins.
    const QString character = testsupport::fixture("charfile/margit.xml");
    app->openDocuments({testsupport::fixture("app/not_well_formed.xml"), character});
    EXPECT_EQ(loading->item, character);
    EXPECT_TRUE(loading->filedrop);

    auto sheetShown = [] {
        QWidget* sheet = App::firstVisibleSheetWindow();
        return sheet && sheet->windowTitle() == QLatin1String("Mortal: Margit Olsen");
    };
    EXPECT_FALSE(sheetShown());  // nothing is opened before the rules data are in
    ASSERT_TRUE(QTest::qWaitFor(sheetShown, 5000));
    EXPECT_TRUE(app->dataLoaded);
    EXPECT_FALSE(app->loading);
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());  // the first file was never opened
    EXPECT_TRUE(QTest::qWaitFor([] { return !LoadingWindow::existing(); }, 2000));
    EXPECT_FALSE(startWindowShown());

    // Once the sheet, the last window, is closed the start window comes up rather than
    // leaving the program running with no window.
    App::firstVisibleSheetWindow()->close();
    EXPECT_TRUE(QTest::qWaitFor(startWindowShown, 2000));

    // A document handed over after the load is opened at once.
    app->Event_OpenDocument(testsupport::fixture("app/not_well_formed.xml"));
    EXPECT_EQ(testsupport::dialogs().takeMessages().size(), 1);
    EXPECT_EQ(LoadingWindow::existing(), nullptr);

    // The last other window closing brings the start window back.
    NewOpenWindow::existing()->hide();
    QWidget sheet;
    sheet.setWindowTitle("Mortal");
    sheet.show();
    QApplication::processEvents();
    sheet.close();
    EXPECT_TRUE(QTest::qWaitFor(startWindowShown, 2000));

    // Closing the start window when it stands alone quits, through the same path as Quit:
    // a window that refuses to close keeps the program running.
    StubbornWindow stubborn;
    stubborn.setWindowTitle("Vampire: Anna");
    stubborn.show();
    app->requestQuit();
    EXPECT_FALSE(app->isQuitting());
    EXPECT_TRUE(stubborn.isVisible());
    stubborn.hide();
    QApplication::processEvents();
    ASSERT_TRUE(QTest::qWaitFor(startWindowShown, 2000));
    NewOpenWindow::existing()->close();
    EXPECT_TRUE(QTest::qWaitFor([app] { return app->isQuitting(); }, 2000));
}
