/*
 * Exercises the rules load from start to finish: which file names feed which documents, what a
 * complete load merges, and how missing or damaged files are reported. The fixture points the data
 * and preferences folders at test folders through global overrides, and a recording observer
 * collects the status texts, progress and recent files that the load hands out. Messages are
 * gathered by the test dialogs and must be taken by each test that causes them. The later tests
 * concern a damaged preferences file, which must not stop the rules from loading, whereas a
 * damaged sourcebook list or rules file does.
 */
#include "data/core/Data.h"
#include "data/core/RulesLoad.h"

#include "TestSupport.h"
#include "Version.h"
#include "platform/core/FileWriterSeams.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

using Data::KeywordTest;

// 1-based numbers of the tests of a table that a file name matches.
QList<int> matching(const QString& fileName, const QList<KeywordTest>& table)
{
    QList<int> out;
    for (int i = 0; i < table.size(); ++i)
        if (table[i].matches(fileName))
            out << i + 1;
    return out;
}

// A name may match several tests, and then each match counts: "merits_wod_vtr.xml" meets core
// tests 4 and 5 and expanded tests 1 and 2. Matching ignores case but not punctuation, since
// "supernaturaladvantage.xml" without its underscore matches nothing. The numbers depend on the
// order of the tables, so inserting a test in the middle shifts those after it.
TEST(KeywordRouting, FileNamesPickTheirTests)
{
    struct Case {
        const char* name;
        QList<int> core;
        QList<int> expanded;
    };
    const Case cases[] = {
        {"skills.xml", {1}, {}},
        {"SKILLS.XML", {1}, {}},
        {"supernatural_advantage.xml", {2}, {}},
        {"supernaturaladvantage.xml", {}, {}},
        {"numina_wod.xml", {3}, {}},
        {"numina_wtf_b4.xml", {}, {12}},
        {"merits_wod.xml", {4}, {1}},
        {"merits_wod_vtr.xml", {4, 5}, {1, 2}},
        {"merits_ctl.xml", {8}, {}},
        {"merits_skinchangers_b3.xml", {}, {5}},
        {"equipment_wod.xml", {9}, {6}},
        {"pathorder.xml", {16}, {13}},
        {"pathsorders.xml", {}, {}},
        {"arcanarotes.xml", {17}, {14}},
        {"contracts_skills.xml", {1, 19}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matching(c.name, Data::CoreKeywordTests()), c.core) << c.name;
        EXPECT_EQ(matching(c.name, Data::ExpandedKeywordTests()), c.expanded) << c.name;
    }
}

TEST(KeywordRouting, MortalMeritsFeedSixDocumentsAsCoreFileButFiveFromABook)
{
    // Index 3 is core test 4 and index 0 is expanded test 1, the two that "merits_wod.xml" meets
    // in the table above. Reordering either table means changing these indexes too.
    const QList<Data::MergeLoader> core = Data::CoreKeywordTests()[3].loaders;
    const QList<Data::MergeLoader> book = Data::ExpandedKeywordTests()[0].loaders;
    EXPECT_EQ(core.size(), 6);
    EXPECT_TRUE(core.contains(&Data::LoadCTLMeritData));
    EXPECT_EQ(book.size(), 5);
    EXPECT_FALSE(book.contains(&Data::LoadCTLMeritData));
}

// Adds up the progress steps instead of listing them. recentRead tells an empty list that was
// delivered from a list that never came.
class Recorder final : public Data::LoadObserver {
public:
    QStringList statuses;
    int progress = 0;
    QList<Data::RecentItem> recent;
    bool recentRead = false;
    void setStatus(const QString& text) override { statuses << text; }
    void advanceProgress(int step) override { progress += step; }
    void recentItemsRead(const QList<Data::RecentItem>& items) override
    {
        recent = items;
        recentRead = true;
    }
};

class DataLoad : public ::testing::Test {
protected:
    // Test programs run side by side: each test keeps its preferences to itself.
    void SetUp() override { platform::paths::setPreferencesFolderOverride(prefsFolder.path()); }
    // The overrides are global to the process, so leaving one set would send the next test to this
    // test's folders.
    void TearDown() override
    {
        platform::paths::setDataFolderOverride({});
        platform::paths::setPreferencesFolderOverride({});
    }
    QTemporaryDir prefsFolder;
    static void useData(const QString& folder) { platform::paths::setDataFolderOverride(testsupport::fixture(folder)); }
    static void usePreferences(const QString& fixtureFile)
    {
        // QFile::copy refuses to overwrite an existing file, so an earlier one has to go first.
        QFile::remove(Data::PreferencesFilePath());
        ASSERT_TRUE(QFile::copy(testsupport::fixture(fixtureFile), Data::PreferencesFilePath()));
    }
    // A file that cannot be opened gives empty bytes, the same as an empty file, so comparisons
    // should be made against content known not to be empty.
    static QByteArray fileText(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The bytes that loadWithDamagedPreferences puts in place of the preferences, for checking
    // that they survive unchanged.
    static QByteArray damagedPreferences() { return fileText(testsupport::fixture("data/badbooks/ulmdata/books.xml")); }
    // Loads the rules over a preferences file that is no preferences document; the first message.
    static QString loadWithDamagedPreferences(Recorder& observer)
    {
        // The preferences must be in place before the load starts, because the load reads them.
        // Without any message, value(0) gives an empty string instead of failing, and the caller's
        // comparison then shows the difference.
        useData("data/load/ulmdata");
        usePreferences("data/badbooks/ulmdata/books.xml");
        EXPECT_EQ(Data::LoadRulesData(observer), Data::LoadResult::Completed);
        return testsupport::dialogs().takeMessages().value(0);
    }
    // The opening is common to the three outcomes tested below; only the ending tells what became
    // of the damaged file.
    static QString damagedPreferencesMessage(const QString& ending)
    {
        return "The preferences file \"" + QDir::toNativeSeparators(Data::PreferencesFilePath()) +
               "\" could not be read, so your sourcebook choices and recent files start afresh. " + ending;
    }
    // Takes the name attribute of each child element of the root, in document order, so duplicates
    // and merge order both show up in comparisons.
    static QStringList entryNames(const xml::DocPtr& doc)
    {
        QStringList out;
        for (const xml::XmlNode& n : doc->root().childElements())
            out << n.attribute("name");
        return out;
    }
};

TEST_F(DataLoad, RoutesCoreFilesAndUsedBooks)
{
    useData("data/load/ulmdata");
    usePreferences("data/load/preferences.xml");
    Recorder observer;
    EXPECT_EQ(Data::LoadRulesData(observer), Data::LoadResult::Completed);

    // A missing or refused file is reported and passed over, and the load still completes. The
    // absent file is named twice, so repeated reports are not folded into one. The path that leads
    // out of the folder is refused by its name, with a message of its own.
    EXPECT_EQ(testsupport::dialogs().takeMessages(),
              QStringList({"The file \"absent_merits_wod_mta.xml\" does not exist. Please place a copy of this file in the ulmdata folder.",
                           "The file \"absent_merits_wod_mta.xml\" does not exist. Please place a copy of this file in the ulmdata folder.",
                           "The file \"../outside_skills.xml\" named in books.xml is not a plain file name and was skipped. "
                           "Rules files must be placed directly in the ulmdata folder."}));

    EXPECT_EQ(entryNames(Data::skilldata), QStringList({"Academics", "Brawl"}));
    EXPECT_EQ(entryNames(Data::wodmeritdata), QStringList({"Shared Merit"}));
    EXPECT_EQ(entryNames(Data::vtrmeritdata), QStringList({"Shared Merit", "Shared Merit"})) << "matched two core tests";
    EXPECT_EQ(entryNames(Data::ctlmeritdata), QStringList({"Shared Merit"})) << "no Changeling merits from a book";
    // Entries from the core file come before those from a book, since the core files are merged
    // first.
    EXPECT_EQ(entryNames(Data::sknchngrmeritdata), QStringList({"Shared Merit", "Aspect A"}));
    EXPECT_EQ(entryNames(Data::numinadata), QStringList({"Numen A"}));
    EXPECT_EQ(Data::wodSAdata->root().childCount(), 0);
    EXPECT_EQ(Data::wtfgiftdata->root().name(), "gifts");
    // Gifts and rites end up together in one document, whose root is "gifts".
    EXPECT_EQ(entryNames(Data::wtfgiftdata), QStringList({"Gift A", "Rite A"}));
    EXPECT_EQ(Data::booksdata->xql("/books/prime/file").size(), 7);

    EXPECT_EQ(observer.statuses, QStringList({"Loading core data...", "Loading expanded data..."}));
    // Seven core entries step 7 each (the empty one too); three used books ("true" counts,
    // as the preferences window ticks it) step 16 each.
    EXPECT_EQ(observer.progress, 7 * 7 + 3 * 16);
    // Asserted, not just expected, because the next line reads index 1. That name also shows that
    // escaped characters in the preferences come back as plain text.
    ASSERT_EQ(observer.recent.size(), 2);
    EXPECT_EQ(observer.recent[1].name, "Two & <Three>.xml");
}

// The preferences folder is new and nothing is copied into it, so no choice of books exists and
// every optional one counts as used. The progress is therefore the same 49 + 48 = 97 as with three
// books ticked.
TEST_F(DataLoad, FirstRunLoadsEveryOptionalBook)
{
    useData("data/load/ulmdata");
    Recorder observer;
    EXPECT_EQ(Data::LoadRulesData(observer), Data::LoadResult::Completed);
    // The fixture's reports about absent and refused files are checked in the test before; here
    // they are only taken away.
    testsupport::dialogs().takeMessages();
    EXPECT_FALSE(Data::prefsdata->root());
    // The observer is called even when there are no recent files, so whoever rebuilds a menu from
    // the list can clear old entries.
    EXPECT_TRUE(observer.recentRead);
    EXPECT_TRUE(observer.recent.isEmpty());
    EXPECT_EQ(entryNames(Data::sknchngrmeritdata), QStringList({"Shared Merit", "Aspect A"}));
    EXPECT_EQ(observer.progress, 7 * 7 + 3 * 16);
}

// Two different results for two stages: first the folder itself is absent, then the folder is
// there but has no books.xml. Each gives exactly one message, and taking the first one keeps it
// out of the second comparison.
TEST_F(DataLoad, MissingDataFolderOrSourcebookListEndsTheProgram)
{
    platform::paths::setDataFolderOverride(testsupport::fixture("data/no such folder"));
    Recorder observer;
    EXPECT_EQ(Data::LoadRulesData(observer), Data::LoadResult::MissingDataFolder);
    EXPECT_EQ(testsupport::dialogs().takeMessages(),
              QStringList("This application requires the ulmdata folder and related xml files to reside in the same "
                          "directory as the application. Please place the ulmdata folder with all its files in the same "
                          "directory as this application, and restart the application."));

    useData("data/nobooks/ulmdata");
    EXPECT_EQ(Data::LoadRulesData(observer), Data::LoadResult::MissingBooksFile);
    EXPECT_EQ(testsupport::dialogs().takeMessages(),
              QStringList("The books.xml file was not found in the ulmdata directory. This file is necessary to run "
                          "Gloamhold " + QString(Version::LongText) +
                          ". Please return this file to the ulmdata directory, or replace the ulmdata directory with "
                          "newer data files."));
}

// The message names the damaged file first: the data folder holds many.
TEST_F(DataLoad, ABrokenSourcebookListOrRulesFileStopsTheLoadWithEmptyDocuments)
{
    // This folder has a sound sourcebook list that names a rules file whose skill element is never
    // closed, so the load gets past the list and fails at the file.
    QTemporaryDir damagedRules;
    testsupport::writeBytes(damagedRules.filePath("books.xml"), "<books><prime><file>skills.xml</file></prime></books>");
    testsupport::writeBytes(damagedRules.filePath("skills.xml"), "<skills><skill name=\"Athletics\"></skills>");
    const struct {
        const char* what;
        QString folder;
        QString damaged;
    } cases[] = {
        {"the sourcebook list", testsupport::fixture("data/badbooks/ulmdata"),
         testsupport::fixture("data/badbooks/ulmdata/books.xml")},
        {"a rules file", damagedRules.path(), damagedRules.filePath("skills.xml")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::paths::setDataFolderOverride(c.folder);
        Recorder observer;
        // Either kind of damage gives the same result, exactly one message, and a skills document
        // that still has its root but no entries. Code that queries the document after a failed
        // load therefore finds nothing instead of a null root.
        EXPECT_EQ(Data::LoadRulesData(observer), Data::LoadResult::XmlError);
        const QStringList messages = testsupport::dialogs().takeMessages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith("The file \"" + QDir::toNativeSeparators(c.damaged) + "\" could not be read: "))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("\n At node: "));
        EXPECT_EQ(Data::skilldata->root().name(), "skills");
        EXPECT_EQ(Data::skilldata->root().childCount(), 0);
    }
}

// The order of events matters: the bad file is first renamed, then a fresh document is written
// under the old name, and the rules load with every optional book. The damaged flag is false
// afterwards because the file now in place is a good one.
TEST_F(DataLoad, BrokenPreferencesAreSetAsideReportedAndTheRulesLoadAsOnAFirstRun)
{
    Recorder observer;
    EXPECT_EQ(loadWithDamagedPreferences(observer),
              damagedPreferencesMessage("The damaged file is kept beside it as \"Qel Preferences.xml.damaged\"."));
    // Compared byte for byte, so that whatever the user could still rescue from the damaged file
    // is all there.
    EXPECT_EQ(fileText(prefsFolder.filePath("Qel Preferences.xml.damaged")), damagedPreferences());
    EXPECT_FALSE(Data::PreferencesFileDamaged());
    ASSERT_TRUE(Data::prefsdata);
    EXPECT_EQ(Data::prefsdata->root().name(), "Gloamhold") << "nothing of the bad file is kept";
    EXPECT_EQ(Data::prefsdata->root().childCount(), 0);
    // Read from disk and not from memory, which shows that the fresh document was really written
    // and parses.
    EXPECT_EQ(xml::XmlDocument::parseFile(Data::PreferencesFilePath())->root().name(), "Gloamhold")
        << "a fresh file is written at once";
    EXPECT_TRUE(observer.recentRead);
    EXPECT_EQ(entryNames(Data::skilldata), QStringList({"Academics", "Brawl"}));
    EXPECT_EQ(entryNames(Data::sknchngrmeritdata), QStringList({"Shared Merit", "Aspect A"}));
}

// The damaged file is set aside, but no fresh one can be written in its place: the message
// says why.
TEST_F(DataLoad, AFreshPreferencesFileThatCannotBeWrittenSaysWhy)
{
    // The seams are global. Resetting them in a destructor also covers an early return from a
    // failed assertion, which would otherwise leave later writes failing.
    struct SeamsBack {
        ~SeamsBack() { platform::writerSeams() = {}; }
    } const back;
    // Makes creating a file fail as if the disk were full. Renaming still works, so the damaged
    // file moves away and only the fresh one is lacking; the system's text for ENOSPC ends the
    // message.
    platform::writerSeams().creationError = ENOSPC;
    Recorder observer;
    EXPECT_EQ(loadWithDamagedPreferences(observer),
              damagedPreferencesMessage("The damaged file is kept beside it as \"Qel Preferences.xml.damaged\". A new "
                                        "preferences file could not be written: No space left on device."));
    // The damaged file has been moved and nothing took its place, so the name is free.
    EXPECT_FALSE(QFile::exists(Data::PreferencesFilePath()));
}

// A non-empty folder in the way of the rename: not even the superuser can set the damaged
// file aside. It is left as it is, and nothing is written over it in this session.
TEST_F(DataLoad, BrokenPreferencesThatCannotBeSetAsideAreLeftAsTheyAre)
{
    // Makes a folder with the very name the damaged file would be moved to, holding a subfolder so
    // that it is not empty.
    ASSERT_TRUE(QDir().mkpath(Data::DamagedPreferencesFilePath() + "/kept"));
    Recorder observer;
    EXPECT_EQ(loadWithDamagedPreferences(observer),
              damagedPreferencesMessage("The file could not be set aside and is left as it is; recent files are not "
                                        "remembered until the preferences are saved."));
    // The flag stays set because the bad file is still in place. While it is set,
    // SavePreferencesFile returns true without writing, so a caller must not read that result as
    // proof that something was stored.
    EXPECT_TRUE(Data::PreferencesFileDamaged());
    EXPECT_TRUE(Data::SavePreferencesFile());
    EXPECT_EQ(fileText(Data::PreferencesFilePath()), damagedPreferences());
    // The obstacle must survive as well: setting the file aside may not clear away what is already
    // there under that name.
    EXPECT_TRUE(QFileInfo(Data::DamagedPreferencesFilePath() + "/kept").isDir());
    EXPECT_EQ(entryNames(Data::skilldata), QStringList({"Academics", "Brawl"}));
}

}  // namespace
