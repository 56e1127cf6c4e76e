#include "TestSupport.h"

#include "app/App.h"

#include <QApplication>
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
    for (const Case& c : cases)
        EXPECT_TRUE(App::readerFor(XmlDocument::parseText(c.document)) == c.reader) << c.document;
}

TEST(Dispatcher, fileThatDoesNotParseShowsTheParserMessageAndClearsLoading)
{
    App* app = App::instance();
    const QString file = testsupport::fixture("app/not_well_formed.xml");
    QString expected;
    try {
        XmlDocument::parseFile(file, xml::Whitespace::DropFormatting);
    } catch (const xml::XmlException& e) {
        expected = e.displayText();
    }
    ASSERT_TRUE(expected.contains("\n At node: ") && expected.endsWith(" on: 3")) << expected.toStdString();

    app->LoadXMLSheet(file);
    EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{expected});
    EXPECT_FALSE(app->loading);

    // A missing file takes the same road.
    app->LoadXMLSheet(testsupport::fixture("app/no_such_file.xml"));
    EXPECT_EQ(testsupport::dialogs().takeMessages().size(), 1);
    EXPECT_FALSE(app->loading);
}

TEST(Dispatcher, unknownTypeOpensNothingAndSaysNothing)
{
    App* app = App::instance();
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    app->LoadXMLSheet(testsupport::fixture("app/unknown_type.xml"));
    EXPECT_TRUE(testsupport::dialogs().takeMessages().isEmpty());
    EXPECT_FALSE(app->loading);
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(Dispatcher, aFileOfALineWithoutItsSheetSaysSo)
{
    struct Case {
        const char* document;
        const char* message;
    };
    const Case cases[] = {
        {R"(<wod_ulm type="Skinchanger"/>)", "The Skinchanger sheet is not available yet."},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath("line.xml");
    const int windowsBefore = static_cast<int>(QApplication::topLevelWidgets().size());
    for (const Case& c : cases) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.document);
        f.close();
        App::instance()->LoadXMLSheet(path);
        EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{c.message}) << c.document;
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}
