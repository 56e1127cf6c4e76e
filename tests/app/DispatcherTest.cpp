#include "TestSupport.h"

#include "app/App.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using xml::XmlDocument;

TEST(Dispatcher, picksTheReaderByRootAndTypeIgnoringCase)
{
    struct Case {
        const char* document;
        App::Reader reader;
    };
    const Case cases[] = {
        {R"(<wod_ulm type="Vampire"/>)", &App::LoadVampire},
        {R"(<wod_ulm type="vampire"/>)", &App::LoadVampire},
        {R"(<wod_ulm type="Skinchanger"/>)", &App::LoadSkinchanger},
        {R"(<wod_ulm type="WoD"/>)", &App::LoadWoD},
        {R"(<wod_ulm type="GHOUL"/>)", &App::LoadGhoul},
        {R"(<wod_ulm type="Werewolf"/>)", &App::LoadWerewolf},
        {R"(<wod_ulm type="Mage"/>)", &App::LoadMage},
        {R"(<wod_ulm type="Changeling"/>)", &App::LoadChangeling},
        {R"(<wod_ulm type="NPC"/>)", &App::LoadCreature},
        {R"(<wod_ulm type="CombatReference"/>)", &App::LoadCombatReference},
        // A root of another name is an old Vampire file.
        {R"(<character><name>Old</name></character>)", &App::LoadVampire},
        {R"(<wod_ulm_x type="WoD"/>)", &App::LoadVampire},
        // A wod_ulm root of no known type opens nothing.
        {R"(<wod_ulm type="Hunter"/>)", nullptr},
        {R"(<wod_ulm type=""/>)", nullptr},
        {R"(<wod_ulm/>)", nullptr},
        {R"(<wod_ulm type=" Vampire"/>)", nullptr},
    };
    // Pointers to members are compared inside EXPECT_TRUE because their printed form would say
    // little; the document's text names the failing case.
    for (const Case& c : cases)
        EXPECT_TRUE(App::readerFor(XmlDocument::parseText(c.document)) == c.reader) << c.document;
}

namespace {

// What the XML library says about a file, as the program shows it.
QString parserText(const QString& file)
{
    // A file that parses gives an empty string, which callers use to tell that their broken sample
    // is not broken.
    try {
        XmlDocument::parseFile(file, xml::Whitespace::DropFormatting);
    } catch (const xml::XmlException& e) {
        return e.displayText();
    }
    return {};
}

// The path is shown with the platform's own separators, as in the message expected from the
// program.
QString named(const QString& file) { return "The file \"" + QDir::toNativeSeparators(file) + "\" could not be read: "; }

}  // namespace

TEST(Dispatcher, fileThatDoesNotParseShowsTheParserMessageAndClearsLoading)
{
    App* app = App::instance();
    const QString file = testsupport::fixture("app/not_well_formed.xml");
    const QString expected = parserText(file);
    // Guards the sample itself: the library must report a node and the number 3, or the comparison
    // below would prove little.
    ASSERT_TRUE(expected.contains("\n At node: ") && expected.endsWith(" on: 3")) << expected.toStdString();

    app->LoadXMLSheet(file);
    EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{named(file) + expected});
    EXPECT_FALSE(app->loading);

}

// With several files opened at once, each message names the file it is about.
TEST(Dispatcher, aPathThatCannotBeReadIsNamedInOneMessage)
{
    App* app = App::instance();
    struct Case {
        QString path;
        QString message;
    };
    QTemporaryDir dir;
    // The file is closed when f goes out of scope at the return, so its bytes are on disk before
    // the program opens it.
    const auto written = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const QString empty = written("empty.xml", {});
    // The length is given because the data holds zero bytes; without it the array would end at the
    // first of them, after 8 of the 16 bytes.
    const QString binary = written("binary.xml", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString cut = written("cut.xml", "<?xml version=\"1.0\"?>\n<wod_ulm type=\"WoD\">\n<name>Ann");
    // If one of these parsed, its expected message would end with an empty parser text and the
    // case would test nothing.
    for (const QString& file : {empty, binary, cut})
        ASSERT_FALSE(parserText(file).isEmpty()) << file.toStdString() << " parses";
    const QString folder = testsupport::fixture("app/ulmdata");
    const QString missing = testsupport::fixture("app/no_such_file.xml");
    const Case cases[] = {
        {missing, "The file \"" + QDir::toNativeSeparators(missing) + "\" could not be found."},
        {folder, "\"" + QDir::toNativeSeparators(folder) + "\" is a folder, not a character file."},
        {empty, named(empty) + parserText(empty)},
        {binary, named(binary) + parserText(binary)},
        {cut, named(cut) + parserText(cut)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app->LoadXMLSheet(c.path), nullptr);
        // Taking the messages also empties the list, so a message from one case cannot be counted
        // in the next.
        EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{c.message}) << c.path.toStdString();
        EXPECT_FALSE(app->loading);
    }
}

TEST(Dispatcher, unknownTypeOpensNothingAndSaysSo)
{
    App* app = App::instance();
    // Counting the top-level windows catches a sheet that was created but never shown.
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    app->LoadXMLSheet(testsupport::fixture("app/unknown_type.xml"));
    EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{"This file is not a character file."});
    EXPECT_FALSE(app->loading);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}
