/*
 * Sets up and clears away what the Vampire sheet tests share. Rules data is read from the ulmdata
 * folder beside the test program and handed to Data once per process, after EnsureDocuments.
 * Sheets can be built with the application's loading flag raised, and each test ends by closing
 * its windows.
 */
#include "VampireFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace vampiretest {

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
    Data::LoadClanBloodlineData(parse("clansbloodlines.xml"));
    Data::LoadCovenantsData(parse("covenants.xml"));
    Data::LoadDisciplineData(parse("disciplinesritualsdevotions.xml"));
    Data::LoadWoDSAData(parse("supernatural_advantage.xml"));
}

VampSheetWindow* loadingSheet()
{
    // Raised only while the constructor runs; left on, it would also apply to sheets opened later.
    App::instance()->loading = true;
    auto* sheet = new VampSheetWindow;
    App::instance()->loading = false;
    return sheet;
}

void VampireFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace vampiretest
