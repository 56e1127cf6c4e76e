// The start-up chain as main() runs it: the loading window loads the rules data, documents
// handed over meanwhile wait for it and all open in order, and the program never stays on with no window.

#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/WaitWindow.h"
#include "data/LoadingWindow.h"
#include "platform/WindowRegistry.h"
#include "platform/core/Paths.h"
#include "windows/NewOpenWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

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

// How many bytes this process has read so far, as the system counts them; -1 where it does
// not say.
qint64 bytesReadSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

}  // namespace

TEST(Startup, documentsHandedOverDuringTheLoadWaitAndAllOpenInOrderAfterIt)
{
    RulesData data;
    testsupport::closeAllWindows();
    MenuBar1::instance().setOpenRecentItems({});
    App* app = App::instance();
    ASSERT_FALSE(app->dataLoaded);
    app->start();
    LoadingWindow* loading = LoadingWindow::existing();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isVisible());

    // Files named on the command line, one that does not parse among them: all wait, in order.
    QTemporaryDir folder;
    QStringList files;
    for (const char* name : {"a.xml", "b.xml", "c.xml"}) {
        files << folder.filePath(name);
        ASSERT_TRUE(QFile::copy(testsupport::fixture("charfile/margit.xml"), files.last()));
    }
    files.insert(1, testsupport::fixture("app/not_well_formed.xml"));
    app->openDocuments(files);
    EXPECT_EQ(loading->items, files);
    EXPECT_TRUE(loading->filedrop);

    auto sheetsShown = [] {
        int shown = 0;
        for (QWidget* w : platform::WindowRegistry::instance().windows())
            shown += w->isVisible() && w->windowTitle() == QLatin1String("Mortal: Margit Olsen");
        return shown;
    };
    EXPECT_EQ(sheetsShown(), 0);  // nothing is opened before the rules data are in
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheetsShown() == 3; }, 5000));
    EXPECT_TRUE(app->dataLoaded);
    EXPECT_FALSE(app->loading);
    EXPECT_EQ(testsupport::dialogs().takeMessages().size(), 1);  // the one that does not parse
    // Each reader puts its file on top of the recent list: the last opened is first.
    QStringList recent;
    for (const OpenRecentEntry& e : MenuBar1::instance().openRecentItems())
        recent << e.name;
    EXPECT_EQ(recent, QStringList({"c.xml", "b.xml", "a.xml"}));
    EXPECT_TRUE(QTest::qWaitFor([] { return !LoadingWindow::existing(); }, 2000));
    EXPECT_FALSE(startWindowShown());

    // Once the sheets, the last windows, are closed the start window comes up rather than
    // leaving the program running with no window.
    while (QWidget* sheet = App::firstVisibleSheetWindow())
        sheet->close();
    EXPECT_TRUE(QTest::qWaitFor(startWindowShown, 2000));
    MenuBar1::instance().setOpenRecentItems({});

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

TEST(Startup, aLaunchNamingNoFileBringsBackTheMinimizedFrontWindow)
{
    testsupport::closeAllWindows();
    QWidget back;
    back.setWindowTitle("Vampire: Anna");
    QWidget front;
    front.setWindowTitle("Mortal: Margit Olsen");
    for (QWidget* window : {&back, &front}) {
        window->show();
        window->activateWindow();
        QApplication::processEvents();
    }
    for (QWidget* window : {&back, &front})
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();

    App::instance()->documentsHandedOver({});
    QApplication::processEvents();
    EXPECT_FALSE(front.isMinimized());
    EXPECT_TRUE(front.isVisible());
    EXPECT_TRUE(back.isMinimized());
    EXPECT_FALSE(startWindowShown());
}

// A file that cannot be opened shows its message alone, whichever way it came in: neither the
// wait window nor the loading window stands beside the message.
TEST(Startup, aFileThatCannotBeOpenedShowsItsMessageWithNoWaitWindowBesideIt)
{
    RulesData data;
    testsupport::closeAllWindows();
    App* app = App::instance();
    const bool wasLoaded = app->dataLoaded;
    QTemporaryDir folder;
    const QString notACharacter = folder.filePath("list.xml");
    testsupport::writeBytes(notACharacter, "<list><entry>Rope</entry></list>");
    const QStringList files = {
        folder.filePath("gone.xml"),                          // missing
        folder.path(),                                        // a folder
        testsupport::fixture("app/not_well_formed.xml"),      // damaged
        testsupport::fixture("app/unknown_type.xml"),         // of no known type
        notACharacter,                                        // refused by the reader it went to
    };
    QStringList besideMessages;  // the file of each message, with the waiting windows on screen
    testsupport::dialogs().whileMessageShows = [&] {
        QStringList shown;
        if (const WaitWindow* wait = WaitWindow::existing(); wait && wait->isVisible())
            shown << "wait window";
        if (const LoadingWindow* loading = LoadingWindow::existing(); loading && loading->isVisible())
            shown << "loading window";
        besideMessages << shown.join(", ");
    };
    const auto expectAlone = [&](const char* way, const QStringList& opened) {
        const QStringList messages = testsupport::dialogs().takeMessages();
        ASSERT_EQ(messages.size(), opened.size()) << way << ": " << messages.join(" | ").toStdString();
        for (qsizetype i = 0; i < opened.size(); ++i)
            EXPECT_EQ(besideMessages.value(i).toStdString(), "")
                << way << ", " << QFileInfo(opened[i]).fileName().toStdString() << ": " << messages[i].toStdString();
        besideMessages.clear();
    };

    app->dataLoaded = true;
    for (const QString& file : files) {
        app->documentsHandedOver({file});
        expectAlone("handed over", {file});
        testsupport::dialogs().answerOpen(file);
        app->FileOpen_Action();
        expectAlone("File > Open", {file});
    }
    ASSERT_NE(WaitWindow::existing(), nullptr) << "the opens showed the wait window";

    // Named at launch, before the rules data are in: they wait in the loading window.
    app->dataLoaded = false;
    app->openDocuments(files);
    LoadingWindow* loading = LoadingWindow::existing();
    ASSERT_NE(loading, nullptr);
    loading->Timer1->stop();
    loading->Timer1_Action();
    EXPECT_TRUE(app->dataLoaded);
    expectAlone("named at launch", files);

    app->dataLoaded = wasLoaded;
    testsupport::closeAllWindows();
}

// A name that stands for no regular file (a FIFO, a link to one, a device, a socket) is
// refused at once with a message naming it, whichever way it came in, and opens no window; a
// file the system refuses keeps its message. Opening a FIFO waits for a writer for ever, so
// each open runs in a child an alarm ends.
TEST(Startup, aNameOfNoRegularFileIsRefusedAtOnceWhicheverWayItCameIn)
{
    RulesData data;
    testsupport::closeAllWindows();
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);  // for the unprivileged child
    const QString fifo = dir.filePath("fifo.xml");
    const QString link = dir.filePath("link.xml");
    const QString locked = dir.filePath("locked.xml");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    ASSERT_EQ(::symlink("fifo.xml", QFile::encodeName(link).constData()), 0);
    ASSERT_TRUE(QFile::copy(testsupport::fixture("charfile/margit.xml"), locked));
    ASSERT_TRUE(QFile::setPermissions(locked, {}));  // refused to all but the superuser
    const QString socket = dir.filePath("socket.xml");
    ASSERT_TRUE(testsupport::makeSocket(socket));
    const auto notRegular = [](const QString& file) {
        return "\"" + QDir::toNativeSeparators(file) + "\" is not a regular file, so it was not opened.";
    };
    const struct {
        QString file;
        QString message;
        bool unprivileged = false;
    } files[] = {
        {fifo, notRegular(fifo)},
        {link, notRegular(link)},
        {"/dev/null", notRegular("/dev/null")},
        {socket, notRegular(socket)},
        {locked, "The file \"" + QDir::toNativeSeparators(locked) + "\" could not be opened: Permission denied.", true},
    };
    const struct {
        const char* way;
        void (*open)(const QString& file);
    } ways[] = {
        {"named at launch",
         [](const QString& file) {
             App::instance()->dataLoaded = false;
             App::instance()->openDocuments({file});
             LoadingWindow* loading = LoadingWindow::existing();
             ASSERT_NE(loading, nullptr);
             loading->Timer1->stop();
             loading->Timer1_Action();
         }},
        {"handed over",
         [](const QString& file) {
             App::instance()->dataLoaded = true;
             App::instance()->documentsHandedOver({file});
         }},
        {"File > Open",
         [](const QString& file) {
             App::instance()->dataLoaded = true;
             testsupport::dialogs().answerOpen(file);
             App::instance()->FileOpen_Action();
         }},
        {"Open Recent",
         [](const QString& file) {
             App::instance()->dataLoaded = true;
             MenuBar1::instance().setOpenRecentItems({{QFileInfo(file).fileName(), file}});
             MenuBar1::instance().openRecentMenuItems().first()->trigger();
         }},
    };
    for (const auto& way : ways) {
        for (const auto& c : files) {
            SCOPED_TRACE(std::string(way.way) + ", " + c.file.toStdString());
            const testsupport::ChildResult child = testsupport::runInChild({.unprivileged = c.unprivileged}, [&] {
                ::alarm(10);
                way.open(c.file);
                EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{c.message});
                QStringList shown;
                for (QWidget* window : QApplication::topLevelWidgets())
                    if (window->isVisible() && window != NewOpenWindow::existing())
                        shown << window->windowTitle();
                EXPECT_EQ(shown, QStringList{});
                EXPECT_EQ(platform::WindowRegistry::instance().windowBoundTo(c.file), nullptr);
            });
            if (child != testsupport::ChildResult::CannotDropPrivileges) {
                EXPECT_EQ(child, testsupport::ChildResult::Passed);
            }
        }
    }
}

// A large file that is no XML (a film named .xml by mistake) is refused at its first bytes:
// it is read as a stream, never whole, so the program neither waits for it nor runs out of
// memory, and says which file it was.
TEST(Startup, aLargeFileThatIsNoXmlIsRefusedAtItsFirstBytes)
{
    RulesData data;
    testsupport::closeAllWindows();
    QTemporaryDir dir;
    const QString big = dir.filePath("big.xml");
    testsupport::writeBytes(big, {});
    ASSERT_TRUE(QFile::resize(big, qint64(1) << 30));  // sparse: it takes no room on the disk
    const qint64 before = bytesReadSoFar();
    if (before < 0)
        GTEST_SKIP() << "the system does not count what a process reads";
    const bool wasLoaded = App::instance()->dataLoaded;
    App::instance()->dataLoaded = true;
    App::instance()->documentsHandedOver({big});
    EXPECT_LT(bytesReadSoFar() - before, 16 << 20);
    const QStringList messages = testsupport::dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The file \"" + QDir::toNativeSeparators(big) + "\" could not be read: "))
        << messages[0].toStdString();
    App::instance()->dataLoaded = wasLoaded;
    testsupport::closeAllWindows();
}
