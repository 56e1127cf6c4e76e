/*
 * Runs the preferences window together with the rules loader and the preferences file on disk.
 * Each test starts with the data and preferences folders redirected, a fixture copied in as the
 * preferences file, and one load done. Ticks in the list boxes are saved through the window's
 * button, after which reload performs the load that the loading window would do at its timer.
 * Whether a book was really loaded is seen from its merits in the rules data, so the tests can
 * compare what the window shows with what the loader did.
 */
#include "data/DataUi.h"
#include "app/App.h"
#include "app/MenuBar1.h"
#include "data/LoadingWindow.h"
#include "data/core/Data.h"
#include "data/core/Preferences.h"
#include "platform/core/Paths.h"
#include "windows/PrefsWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using testsupport::dialogs;

namespace {

// Rules data from a small data folder, preferences from a fixture file.
class Preferences : public ::testing::Test {
protected:
    // The order matters: the former folder must be noted before the override replaces it, and
    // PreferencesFilePath is used only after the override, so that the copy lands in the temporary
    // folder.
    void SetUp() override
    {
        platform::paths::setDataFolderOverride(testsupport::fixture("windows/ulmdata"));
        formerPreferencesFolder = platform::paths::preferencesFolder();
        platform::paths::setPreferencesFolderOverride(preferencesFolder.path());
        QFile::copy(testsupport::fixture("windows/prefs_before.xml"), Data::PreferencesFilePath());
        // QFile::copy carries over the source's permissions, so a read-only fixture would give a
        // preferences file that the tests could not write.
        QFile::setPermissions(Data::PreferencesFilePath(), QFile::ReadOwner | QFile::WriteOwner);
        reload();
    }
    // Windows are closed while the overrides still hold, so nothing they do on closing can reach
    // the folders used outside the test.
    void TearDown() override
    {
        testsupport::closeAllWindows();
        platform::paths::setDataFolderOverride({});
        platform::paths::setPreferencesFolderOverride(formerPreferencesFolder);
    }
    // Some tests put a folder where the file belongs, and QFile::remove does not delete folders,
    // so the two cases are handled apart. A path with nothing at it is fine.
    static void removePreferences()
    {
        const QString path = Data::PreferencesFilePath();
        if (QFileInfo(path).isDir())
            QDir(path).removeRecursively();
        else
            QFile::remove(path);
    }
    // Runs the load a shown loading window would run at its timer.
    static void reload()
    {
        // The timer is stopped so that the load does not run a second time once events are
        // processed. Deferred deletions are then carried out at once, because no event loop runs
        // here to do it; tests rely on this when they expect that no loading window exists.
        LoadingWindow* loading = LoadingWindow::instance();
        loading->Timer1->stop();
        loading->Timer1_Action();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The name is bound to the query variable n instead of being pasted into the query text, so
    // quotes in a name need no escaping. A null first match means that no such merit was loaded.
    static bool hasMerit(const QString& name)
    {
        return !Data::wodmeritdata->first(QStringLiteral("//merit[@name=$n]"), {{QStringLiteral("n"), name}}).isNull();
    }
    // Joins text and tick into one string per row, so that a single comparison covers names, order
    // and check states. For example, an unticked row reads "Night Book [ ]".
    static QStringList rows(const QListWidget* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out.append(list->item(i)->text() + (list->item(i)->checkState() == Qt::Checked ? " [x]" : " [ ]"));
        return out;
    }
    static QByteArray preferencesFile()
    {
        QFile f(Data::PreferencesFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Each test has its own fixture object and so its own folder, which is deleted along with it.
    QTemporaryDir preferencesFolder;
    // The folder in force before the test, put back by TearDown.
    QString formerPreferencesFolder;
    static void setChecked(QListWidget* list, int row, bool on) { list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }
};

}  // namespace

TEST_F(Preferences, ListsTheSourcebooksWithTheirCheckStates)
{
    App::instance()->EditPreferences_Action();  // Edit > Preferences
    PrefsWindow* prefs = PrefsWindow::existing();
    ASSERT_NE(prefs, nullptr);
    EXPECT_TRUE(prefs->isVisible());
    EXPECT_EQ(prefs->windowTitle(), "Preferences");
    EXPECT_EQ(prefs->size(), QSize(447, 500));
    ASSERT_EQ(prefs->Label.size(), 4);
    EXPECT_EQ(prefs->Label[2]->text(), "Werewolf Options");
    // "false" in any case clears; a book the preferences do not list is checked.
    EXPECT_EQ(rows(prefs->WoDListBox), QStringList({"Sample Book One [ ]", "The \"Quoted\" Companion [x]"}));
    EXPECT_EQ(rows(prefs->VampireListBox), QStringList({"Night Book [x]"}));
    EXPECT_EQ(rows(prefs->WerewolfListBox), QStringList());
    EXPECT_EQ(rows(prefs->MageListBox), QStringList({"Tome of O'Neil [ ]"}));
}

TEST_F(Preferences, SaveWritesTheFileKeepsRecentFilesAndReloadsTheRules)
{
    EXPECT_FALSE(hasMerit("Lantern Eyes"));  // "false": unticked, not loaded
    EXPECT_TRUE(hasMerit("Quiet Tongue"));    // not listed in the preferences: ticked, loaded
    EXPECT_TRUE(hasMerit("Iron Stamina"));

    // A QPointer turns null if the window is deleted, so the comparison further down also proves
    // that saving only hid it.
    QPointer<PrefsWindow> prefs = PrefsWindow::instance();
    prefs->show();
    setChecked(prefs->WoDListBox, 0, true);
    prefs->SaveButton->click();
    EXPECT_FALSE(prefs->isVisible());
    // Saving has only brought up the loading window; its load has not run yet, which is why reload
    // is called below before the merits are looked at.
    ASSERT_NE(LoadingWindow::existing(), nullptr);

    // Compared with the fixture, only the first book changes, from the tick set above. The
    // unlisted companion is now written out as True, O'Neil's book stays False, and the recent
    // file is carried over.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n\n"
        "<Gloamhold>\n"
        "     <WoD>\n"
        "          <book name=\"Sample Book One\" use=\"True\"/>\n"
        "          <book name=\"The &quot;Quoted&quot; Companion\" use=\"True\"/></WoD>\n"
        "     <Vampire>\n"
        "          <book name=\"Night Book\" use=\"True\"/></Vampire>\n"
        "     <Werewolf/>\n"
        "     <Mage>\n"
        "          <book name=\"Tome of O'Neil\" use=\"False\"/></Mage>\n"
        "    <recentitems>\n"
        "        <openrecent name=\"Ada.xml\" path=\"/home/u/Ada.xml\"/></recentitems></Gloamhold>\n\n";
    EXPECT_EQ(preferencesFile().toStdString(), expected.toStdString());

    reload();
    EXPECT_TRUE(hasMerit("Lantern Eyes"));
    EXPECT_TRUE(hasMerit("Quiet Tongue"));  // a name with quotes reaches its files
    EXPECT_EQ(Data::OpenRecentMenuEntries(), QList<Data::RecentItem>({{"Ada.xml", "/home/u/Ada.xml"}}));

    // Shown again: the same window, as it was saved; turning the book off drops its merits.
    ASSERT_EQ(PrefsWindow::instance(), prefs.data());
    // The rules must follow the choice in both directions: a load has to drop what an earlier load
    // brought in, not just add to it.
    setChecked(prefs->WoDListBox, 0, false);
    prefs->SaveButton->click();
    reload();
    EXPECT_FALSE(hasMerit("Lantern Eyes"));
    EXPECT_TRUE(hasMerit("Quiet Tongue"));
}

TEST_F(Preferences, WithoutAPreferencesFileEverythingIsCheckedAndSavingMakesOne)
{
    removePreferences();
    reload();
    PrefsWindow* prefs = PrefsWindow::instance();
    EXPECT_EQ(rows(prefs->WoDListBox), QStringList({"Sample Book One [x]", "The \"Quoted\" Companion [x]"}));
    // A first run loads what the window shows ticked.
    EXPECT_TRUE(hasMerit("Lantern Eyes"));
    EXPECT_TRUE(hasMerit("Quiet Tongue"));
    EXPECT_EQ(rows(prefs->MageListBox), QStringList({"Tome of O'Neil [x]"}));
    prefs->SaveButton->click();
    const QByteArray written = preferencesFile();
    // There is no former document to take recent files from, so the root's end tag follows
    // directly after the Mage element.
    EXPECT_TRUE(written.endsWith("<book name=\"Tome of O'Neil\" use=\"True\"/></Mage></Gloamhold>\n\n")) << written.toStdString();
    EXPECT_FALSE(written.contains("recentitems"));
}

// The list box and the loader must read a book's entry alike. Each case writes its own file, loads
// it, and then compares the tick of Sample Book One with the presence of Lantern Eyes, a merit
// that comes with that book.
TEST_F(Preferences, WhatShowsTickedIsWhatLoads)
{
    struct Case {
        const char* lines;  // what the preferences hold below their root
        bool used;          // Sample Book One
    };
    const Case cases[] = {
        {"", true},
        {"<WoD><book name=\"Sample Book One\" use=\"True\"/></WoD>", true},
        {"<WoD><book name=\"Sample Book One\" use=\"TRUE\"/></WoD>", true},
        {"<WoD><book name=\"Sample Book One\" use=\"\"/></WoD>", true},
        {"<WoD><book name=\"Sample Book One\"/></WoD>", true},
        {"<WoD><book name=\"Sample Book One\" use=\"False\"/></WoD>", false},
        {"<WoD><book name=\"Sample Book One\" use=\"fALSE\"/></WoD>", false},
        {"<Vampire><book name=\"Sample Book One\" use=\"False\"/></Vampire>", true},  // another line's entry
    };
    for (const Case& c : cases) {
        const QByteArray doc = QByteArray("<Gloamhold>") + c.lines + "</Gloamhold>";
        removePreferences();
        QFile f(Data::PreferencesFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(doc);
        // Closing flushes the buffered bytes to disk; without it the load below could read an
        // empty file.
        f.close();
        reload();
        PrefsWindow* prefs = PrefsWindow::instance();
        EXPECT_EQ(prefs->WoDListBox->item(0)->checkState() == Qt::Checked, c.used) << c.lines;
        EXPECT_EQ(hasMerit("Lantern Eyes"), c.used) << c.lines;
        prefs->close();
        // The closed window has to be gone before the next round, so that instance builds a new
        // one whose ticks come from the newly loaded preferences.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(Preferences, ADamagedFileIsSetAsideAndWhatTheSessionOpensIsRemembered)
{
    removePreferences();
    // The book element is never closed, so the end tag of WoD does not match and the text is not
    // well-formed XML.
    const QByteArray damaged = "<Gloamhold><WoD><book name=\"Sample Book One\" use=\"False\"></WoD>";
    {
        // The inner block ends the life of the file object, which closes it and gets the bytes to
        // disk before the load.
        QFile f(Data::PreferencesFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(damaged);
    }
    reload();
    const QStringList messages = dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(Data::PreferencesFilePath())));
    EXPECT_TRUE(messages[0].contains("start afresh"));
    EXPECT_TRUE(hasMerit("Iron Stamina"));
    EXPECT_TRUE(hasMerit("Lantern Eyes"));
    // The damaged text says False for this book, yet it shows ticked: nothing is salvaged from a
    // file that does not parse, and the rules for missing preferences apply.
    EXPECT_EQ(rows(PrefsWindow::instance()->WoDListBox), QStringList({"Sample Book One [x]", "The \"Quoted\" Companion [x]"}));
    QFile aside(Data::DamagedPreferencesFilePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    // The copy set aside must hold the very bytes of the damaged file, so that a user can still
    // recover something from it.
    EXPECT_EQ(aside.readAll(), damaged);

    // A file opened in this session is still in Open Recent after a restart.
    Data::AddRecentOpenItem("Ada.xml", "/home/u/Ada.xml");
    EXPECT_TRUE(dialogs().takeMessages().isEmpty());
    // Emptying the menu stands in for the restart, so that what is checked after the load does not
    // rest on items the menu still had.
    MenuBar1::instance().setOpenRecentItems({});
    reload();
    EXPECT_TRUE(dialogs().takeMessages().isEmpty());
    EXPECT_EQ(Data::OpenRecentMenuEntries(), QList<Data::RecentItem>({{"Ada.xml", "/home/u/Ada.xml"}}));
}

TEST_F(Preferences, AFailedWriteIsReportedAndNothingIsReloaded)
{
    removePreferences();
    ASSERT_TRUE(QDir().mkpath(Data::PreferencesFilePath()));  // a folder where the file belongs
    // Kept to show afterwards that the failed save left the very same document in force and did
    // not put a new one in its place.
    const xml::DocPtr before = Data::prefsdata;
    PrefsWindow* prefs = PrefsWindow::instance();
    prefs->show();
    prefs->SaveButton->click();
    EXPECT_EQ(dialogs().takeMessages(), QStringList{"The preferences file is invalid. \"" +
                                                    QDir::toNativeSeparators(Data::PreferencesFilePath()) +
                                                    "\" could not be written: Is a directory."});
    // No loading window may appear, because a load after a failed save would read preferences that
    // do not hold the user's choices.
    EXPECT_EQ(LoadingWindow::existing(), nullptr);
    EXPECT_EQ(Data::prefsdata, before);
    EXPECT_TRUE(prefs->isVisible());  // the choices are still there to save again or cancel
}

// With the preferences folder's file system full (here: a file-size limit), both writers of
// the file fail, say why, and leave the old file whole. Where the folder allows no new file
// both write in place and say that the old file was put back.
TEST_F(Preferences, AWriteThatDoesNotFitLeavesTheOldFile)
{
    const QByteArray before = preferencesFile();
    const QString windowProblem = QStringLiteral("The preferences file is invalid. \"") +
                                  QDir::toNativeSeparators(Data::PreferencesFilePath()) +
                                  QStringLiteral("\" could not be written: File too large.");
    const QString recentProblem = QStringLiteral("The recent items could not be saved in the preferences file \"") +
                                  Data::PreferencesFilePath() + QStringLiteral("\": File too large.");
    const QString restored = QStringLiteral(" The old file was restored.");
    const auto saveButton = [] { PrefsWindow::instance()->SaveButton->click(); };
    const auto recentItem = [] { Data::AddRecentOpenItem("Ada.xml", "/home/u/Ada.xml"); };
    // Each of the two writers runs once with a folder that allows new files and once without. Only
    // in the second case is the old file itself written over, so only there does the message add
    // that it was restored.
    const struct {
        const char* what;
        std::function<void()> write;
        bool inPlace;
        QString message;
    } cases[] = {
        {"the preferences window", saveButton, false, windowProblem},
        {"a recent item", recentItem, false, recentProblem},
        {"the preferences window in place", saveButton, true, windowProblem + restored},
        {"a recent item in place", recentItem, true, recentProblem + restored},
    };
    // The in-place cases save as another user, who must be able to write the existing file
    // although the folder lets that user add none.
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // Nobody but the superuser may make a file in it, the folder's owner included: the test
    // may run as that owner.
    const auto enterable = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                           QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder that allows no new file binds only a user other than the superuser.
        if (c.inPlace) {
            ASSERT_TRUE(QFile::setPermissions(Data::PreferencesFilePath(), everyone));
            ASSERT_TRUE(QFile::setPermissions(preferencesFolder.path(), enterable));
        }
        // The write runs in a child process, so that neither the size limit nor the loss of
        // privileges stays with the test process. The message is checked inside the child, where
        // the dialog appears, and the child's result carries the outcome back.
        const testsupport::ChildResult child =
            testsupport::runInChild({.unprivileged = c.inPlace, .fileSizeLimit = 64}, [&] {
                c.write();
                EXPECT_EQ(dialogs().takeMessages(), QStringList{c.message});
            });
        if (c.inPlace) {
            // The folder is made writable again before anything below can leave the test, the skip
            // included; otherwise the next case could not create files and the temporary folder
            // could not be emptied.
            ASSERT_TRUE(QFile::setPermissions(preferencesFolder.path(), enterable | QFileDevice::WriteOwner));
        }
        if (child == testsupport::ChildResult::CannotDropPrivileges)
            GTEST_SKIP() << "no unprivileged user to save as";
        EXPECT_EQ(child, testsupport::ChildResult::Passed);
        EXPECT_EQ(preferencesFile(), before);
        // Hidden files are listed as well, so a temporary file left behind by the failed write
        // would be noticed.
        EXPECT_EQ(QDir(preferencesFolder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Qel Preferences.xml"});
    }
}

TEST_F(Preferences, CancelForgetsUnsavedTicks)
{
    QPointer<PrefsWindow> prefs = PrefsWindow::instance();
    prefs->show();
    setChecked(prefs->MageListBox, 0, true);
    prefs->CancelButton->click();
    // Cancel leaves the deletion to the event loop, so it is carried out here before the pointer
    // is checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(prefs.isNull());
    // This is a newly built window, and its tick comes from the loaded preferences, which the
    // cancelled change never reached.
    EXPECT_EQ(rows(PrefsWindow::instance()->MageListBox), QStringList({"Tome of O'Neil [ ]"}));
    EXPECT_EQ(LoadingWindow::existing(), nullptr);
}
