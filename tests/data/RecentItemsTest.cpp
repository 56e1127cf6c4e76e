/*
 * Checks the recent-files list by adding items and comparing its three copies: the menu's entries,
 * the preferences document in memory and the file on disk. The fixture gives each test a temporary
 * preferences folder, loads the preferences from there and empties the menu, so a test begins with
 * no file. Tests that need an existing file put a prepared one at the preferences path and load
 * again before adding. Comparisons of the whole file text also pin indentation, escaping and the
 * place of the list.
 */
#include "data/DataUi.h"
#include "data/core/Preferences.h"

#include "TestSupport.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Data::RecentItem;

// Names count from 1 while list positions count from 0, so five[4] in the tables below is "File
// 5.xml".
QList<RecentItem> numbered(int count)
{
    QList<RecentItem> out;
    for (int i = 1; i <= count; ++i)
        out.append({QStringLiteral("File %1.xml").arg(i), QStringLiteral("/chars/File %1.xml").arg(i)});
    return out;
}

std::string fileText()
{
    QFile f(Data::PreferencesFilePath());
    // A file that cannot be opened gives a marker text, so a failed comparison tells a missing
    // file from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<missing>");
}

class RecentItems : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Test programs run side by side: each test keeps its preferences to itself.
        platform::paths::setPreferencesFolderOverride(prefsFolder.path());
        // The load follows the override so that it works on the temporary folder.
        Data::GetPreferences();
        // The menu's entries live outside the fixture; the empty list clears what an earlier test
        // left there.
        Data::RebuildOpenRecentMenu({});
    }
    // Taken back while the folder still exists: prefsFolder is a member and deletes its folder in
    // the fixture's destructor, after TearDown.
    void TearDown() override { platform::paths::setPreferencesFolderOverride({}); }
    QTemporaryDir prefsFolder;
    // The list as the submenu, the document and the file each hold it.
    static void expectEverywhere(const QList<RecentItem>& expected)
    {
        EXPECT_EQ(Data::OpenRecentMenuEntries(), expected);
        EXPECT_EQ(Data::RecentItemsInPreferences(), expected);
        // Parsed again from disk, so a change that reached only the document in memory fails here.
        const xml::DocPtr saved = xml::XmlDocument::parseFile(Data::PreferencesFilePath());
        QList<RecentItem> inFile;
        for (const xml::XmlNode& e : saved->xql("//openrecent"))
            inFile.append({e.attribute("name"), e.attribute("path")});
        EXPECT_EQ(inFile, expected);
    }
};

TEST_F(RecentItems, FirstRunCreatesTheFile)
{
    // The name and path hold characters that XML must escape: the file shows them as entities, and
    // reading gives the plain ones back.
    Data::AddRecentOpenItem("A & <B>.xml", "/chars/A & <B>.xml");
    EXPECT_EQ(fileText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Gloamhold>\n    <recentitems>\n"
                          "        <openrecent name=\"A &amp; &lt;B&gt;.xml\" path=\"/chars/A &amp; &lt;B&gt;.xml\"/>"
                          "</recentitems></Gloamhold>\n");
    expectEverywhere({{"A & <B>.xml", "/chars/A & <B>.xml"}});
}

TEST_F(RecentItems, ListRules)
{
    struct Case {
        const char* what;
        QList<RecentItem> before;
        RecentItem added;
        QList<RecentItem> after;
    };
    const QList<RecentItem> five = numbered(5);
    const QList<RecentItem> fifteen = numbered(15);
    const QList<RecentItem> twenty = numbered(20);
    // A new file pushes the last entry out of a list of fifteen or twenty, so the length stays: 1
    // + 14 and 1 + 19. Reopening a listed file keeps all fifteen (1 + 9 + 5), but of twenty it
    // leaves 1 + 2 + 16 = 19, as File 20 drops off. A repeat is found by its path without regard
    // to case, and takes the newly given spelling; a shared name alone is no repeat.
    const Case cases[] = {
        {"already first", five, five[0], five},
        {"fifth moves up", five, five[4], QList<RecentItem>{five[4], five[0], five[1], five[2], five[3]}},
        {"same name, other path", five, {"File 2.xml", "/elsewhere/File 2.xml"},
         QList<RecentItem>{{"File 2.xml", "/elsewhere/File 2.xml"}} + five},
        {"path differing in case is a repeat", five, {"file 3.XML", "/CHARS/File 3.xml"},
         QList<RecentItem>{{"file 3.XML", "/CHARS/File 3.xml"}, five[0], five[1], five[3], five[4]}},
        {"fifteen and a new file", fifteen, {"New.xml", "/New.xml"},
         QList<RecentItem>{{"New.xml", "/New.xml"}} + fifteen.mid(0, 14)},
        {"fifteen and one reopened", fifteen, fifteen[9],
         QList<RecentItem>{fifteen[9]} + fifteen.mid(0, 9) + fifteen.mid(10)},
        {"twenty and a new file", twenty, {"New.xml", "/New.xml"}, QList<RecentItem>{{"New.xml", "/New.xml"}} + twenty.mid(0, 19)},
        {"twenty and one reopened", twenty, twenty[2],
         QList<RecentItem>{twenty[2]} + twenty.mid(0, 2) + twenty.mid(3, 16)},
        {"listed twice: only the first copy moves", {five[0], five[1], five[0]}, five[0],
         QList<RecentItem>{five[0], five[1], five[0]}},
        {"listed twice, reopened from below", {five[1], five[0], five[2], five[0]}, five[0],
         QList<RecentItem>{five[0], five[1], five[2], five[0]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the entries left by the case before, so the cases do not depend on their order.
        Data::RebuildOpenRecentMenu(c.before);
        Data::AddRecentOpenItem(c.added.name, c.added.path);
        expectEverywhere(c.after);
    }
}

TEST_F(RecentItems, KeepsTheBooksAndRewritesOnlyTheFirstList)
{
    // QFile::copy refuses to overwrite, so a file already at the path has to go first.
    QFile::remove(Data::PreferencesFilePath());
    QFile::copy(testsupport::fixture("data/recent/two_lists.xml"), Data::PreferencesFilePath());
    Data::GetPreferences();
    Data::RebuildOpenRecentMenu(Data::RecentItemsInPreferences());
    EXPECT_EQ(Data::OpenRecentMenuEntries().size(), 3) << "the load shows the entries of both lists";
    Data::AddRecentOpenItem("New.xml", "/New.xml");
    // The first list is rewritten from the whole menu while the second stays as it was, so c.xml,
    // which came from the second, now stands in both.
    EXPECT_EQ(fileText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Gloamhold>\n     <WoD>\n          <book name=\"B\" use=\"True\"/></WoD>\n"
                          "    <recentitems>\n"
                          "        <openrecent name=\"New.xml\" path=\"/New.xml\"/>\n"
                          "        <openrecent name=\"a.xml\" path=\"/a.xml\"/>\n"
                          "        <openrecent name=\"b.xml\" path=\"/b.xml\"/>\n"
                          "        <openrecent name=\"c.xml\" path=\"/c.xml\"/></recentitems>\n"
                          "    <recentitems><openrecent name=\"c.xml\" path=\"/c.xml\"/></recentitems>\n"
                          "</Gloamhold>\n");
}

TEST_F(RecentItems, BooksWithoutAListGetOneAfterThem)
{
    QFile::remove(Data::PreferencesFilePath());
    QFile::copy(testsupport::fixture("data/recent/books_only.xml"), Data::PreferencesFilePath());
    Data::GetPreferences();
    // The menu was not rebuilt after this load and is still empty from SetUp, so the new list
    // holds just this entry.
    Data::AddRecentOpenItem("New.xml", "/New.xml");
    EXPECT_EQ(fileText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<Gloamhold>\n     <Mage>\n          <book name=\"M\" use=\"False\"/></Mage>\n"
                          "    <recentitems>\n        <openrecent name=\"New.xml\" path=\"/New.xml\"/></recentitems></Gloamhold>\n");
}

TEST_F(RecentItems, AHandEditedFileWithTwentyEntriesShowsThemAll)
{
    Data::RebuildOpenRecentMenu(numbered(20));
    Data::WriteRecentItemsToPreferences(numbered(20));
    ASSERT_TRUE(Data::SavePreferencesFile());
    // Loading again makes the comparison cover the file and not just what was set in memory.
    Data::GetPreferences();
    EXPECT_EQ(Data::RecentItemsInPreferences(), numbered(20));
}

TEST_F(RecentItems, OpenRecentShowsTheFirstHundredOfAHandEditedFileOfMore)
{
    Data::RebuildOpenRecentMenu(numbered(150));
    EXPECT_EQ(Data::OpenRecentMenuEntries(), numbered(100));
}

TEST_F(RecentItems, AnUnwritableFileIsReportedAndNothingElseFails)
{
    // A folder where the file should be: the write fails, the program goes on.
    ASSERT_TRUE(QDir().mkpath(Data::PreferencesFilePath()));
    Data::AddRecentOpenItem("A.xml", "/A.xml");
    const QStringList messages = testsupport::dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The recent items could not be saved in the preferences file"));
    // Menu and document keep the new entry though the write failed. expectEverywhere does not fit
    // here, as it would parse the path that is now a folder.
    EXPECT_EQ(Data::OpenRecentMenuEntries(), QList<RecentItem>({{"A.xml", "/A.xml"}}));
    EXPECT_EQ(Data::RecentItemsInPreferences(), QList<RecentItem>({{"A.xml", "/A.xml"}}));
}

}  // namespace
