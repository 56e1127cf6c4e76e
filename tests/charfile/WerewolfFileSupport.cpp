/*
 * Parses the shipped rules files from the ulmdata folder beside the test program into Data, once
 * per process however many suites ask, and makes and closes the sheet windows that the Werewolf
 * tests use.
 */
#include "WerewolfFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace werewolftest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    Data::EnsureDocuments();
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata"));
    const auto parse = [&shipped](const char* name) { return xml::XmlDocument::parseFile(shipped.filePath(QLatin1String(name))); };
    Data::LoadVicesVirtues(parse("vicesvirtues.xml"));
    Data::LoadWoDSAData(parse("supernatural_advantage.xml"));
    Data::LoadAuspicesTribesData(parse("auspicestribes.xml"));
    Data::LoadGiftsData(parse("giftsrites.xml"));
    Data::LoadWTFMeritData(parse("merits_wtf.xml"));
}

WolfSheetWindow* loadingSheet()
{
    // The flag must be set while the constructor runs, and cleared before a test touches the
    // sheet.
    App::instance()->loading = true;
    auto* sheet = new WolfSheetWindow;
    App::instance()->loading = false;
    return sheet;
}

void WerewolfFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace werewolftest
