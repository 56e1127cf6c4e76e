/*
 * Checks how sourcebook choices become the text of the preferences file and how they are read
 * back, without any window. One shared list of lines and books is built into a document, written
 * to a temporary folder and compared byte by byte with constants that must change together with
 * that list. Further tests carry recent files over from a former document, pin down when a book
 * counts as used, and make the write fail.
 */
#include "windows/core/PrefsFile.h"
#include "data/core/Preferences.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using prefsfile::Book;
using prefsfile::LineBooks;

namespace {

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// comparison in the test that called.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The list covers the cases that shape the output: both values of use, a name whose quotes must be
// escaped, and a line without books, which becomes the empty element Werewolf.
const QList<LineBooks> choices = {
    {"WoD", {{"Armory", true}, {"Second Sight", false}}},
    {"Vampire", {{"Bloodlines: the \"Hidden\"", true}}},
    {"Werewolf", {}},
    {"Mage", {{"Tome of the Watchtowers", false}}},
};

// libxml2 puts its own line end after the line end that stands ahead of the root.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n\n";

// Stops short of the root's end tag, so that a test can append either the end tag alone or the
// recent files and then the end tag.
const QByteArray bookPart =
    "<Gloamhold>\n"
    "     <WoD>\n"
    "          <book name=\"Armory\" use=\"True\"/>\n"
    "          <book name=\"Second Sight\" use=\"False\"/></WoD>\n"
    "     <Vampire>\n"
    "          <book name=\"Bloodlines: the &quot;Hidden&quot;\" use=\"True\"/></Vampire>\n"
    "     <Werewolf/>\n"
    "     <Mage>\n"
    "          <book name=\"Tome of the Watchtowers\" use=\"False\"/></Mage>";

}  // namespace

TEST(PrefsFile, WritesTheBookPartByteForByte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(prefsfile::FileName);
    ASSERT_TRUE(prefsfile::Write(prefsfile::BuildDocument(choices, nullptr), path));
        EXPECT_EQ(readAll(path).toStdString(), (declaration + bookPart + "</Gloamhold>\n\n").toStdString());
}

TEST(PrefsFile, SavingTheBooksKeepsTheRecentFiles)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(prefsfile::FileName);
    const xml::DocPtr former = xml::XmlDocument::parseFile(testsupport::fixture("windows/prefs_with_recent.xml"));
    ASSERT_TRUE(prefsfile::Write(prefsfile::BuildDocument(choices, former), path));
    // Starts with the line end because bookPart ends directly after the Mage element.
    const QByteArray recentPart =
        "\n    <recentitems>\n"
        "        <openrecent name=\"Ada.xml\" path=\"/home/u/Ada.xml\"/>\n"
        "        <openrecent name=\"O'Brien.xml\" path=\"/home/u/O'Brien.xml\"/></recentitems>";
    EXPECT_EQ(readAll(path).toStdString(), (declaration + bookPart + recentPart + "</Gloamhold>\n\n").toStdString());

    // The written file reads back to the same choices and recent files.
    const xml::DocPtr again = xml::XmlDocument::parseFile(path);
    EXPECT_EQ(again->xql("//openrecent").size(), 2);
    EXPECT_TRUE(Data::BookInUse(again, "WoD", "Armory"));
    EXPECT_FALSE(Data::BookInUse(again, "WoD", "Second Sight"));
}

TEST(PrefsFile, CheckStateRules)
{
    const xml::DocPtr prefs = xml::XmlDocument::parseFile(testsupport::fixture("windows/prefs_check_rules.xml"));
    struct Case {
        const char* line;
        const char* name;
        bool checked;
    };
    // BookInUse takes a line and a book name; each row names an entry of the fixture, or one it
    // lacks, with the answer expected for it.
    const Case cases[] = {
        {"WoD", "Not Listed", true},            // no book: used
        {"WoD", "Plain False", false},          // "False"
        {"WoD", "Lower false", false},          // any letter case
        {"WoD", "Upper FALSE", false},
        {"WoD", "Lower true", true},            // anything else: used
        {"WoD", "Empty Use", true},
        {"WoD", "No Use", true},
        {"WoD", "Nonsense", true},
        {"WoD", "Twice", false},                // the first book of that name decides
        {"Vampire", "Plain False", true},       // only the line's own element counts
        {"Vampire", "Kin of \"Quotes\"", false}, // names are values: quotes work
        {"Mage", "O'Neil's Grimoire", false},
        {"Mage", "]\"] | //book", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Data::BookInUse(prefs, c.line, c.name), c.checked) << c.line << " / " << c.name;

    // Without a preferences file every sourcebook is used.
    EXPECT_TRUE(Data::BookInUse(xml::XmlDocument::create(), "WoD", "Plain False"));
    // A null document gets the same answer as an empty one, so callers may ask before any
    // preferences exist.
    EXPECT_TRUE(Data::BookInUse(nullptr, "WoD", "Plain False"));
}

TEST(PrefsFile, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    const xml::DocPtr doc = prefsfile::BuildDocument(choices, nullptr);
    // A folder where the file should be, and a folder that does not exist.
    ASSERT_TRUE(QDir(dir.path()).mkdir(prefsfile::FileName));
    for (const QString& path : {dir.filePath(prefsfile::FileName), dir.filePath("missing/folder/x.xml")}) {
        const platform::WriteResult written = prefsfile::Write(doc, path);
        EXPECT_FALSE(written) << path.toStdString();
        EXPECT_FALSE(written.error.isEmpty());
    }
    // The failed write must leave the folder that stood in its way untouched.
    EXPECT_TRUE(QFileInfo(dir.filePath(prefsfile::FileName)).isDir());
}
