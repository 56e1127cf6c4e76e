/*
 * Prepares what the Changeling file tests stand on: rules tables loaded once per process, a sheet
 * built under the application's loading flag, and window cleanup after each test.
 */
#include "ChangelingFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace changelingtest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Later suites in the same process return early.
    loaded = true;
    Data::EnsureDocuments();
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata"));
    const auto parse = [&shipped](const char* name) { return xml::XmlDocument::parseFile(shipped.filePath(QLatin1String(name))); };
    Data::LoadVicesVirtues(parse("vicesvirtues.xml"));
    Data::LoadSeemingKithCourtData(parse("seemingkithcourt.xml"));
    Data::LoadContractData(parse("contracts.xml"));
    Data::LoadCTLMeritData(parse("merits_ctl.xml"));
    Data::LoadWoDSAData(parse("supernatural_advantage.xml"));
}

ChangelingSheetWindow* loadingSheet()
{
    // Raised only while the constructor runs, then set to false, not to its earlier value.
    App::instance()->loading = true;
    auto* sheet = new ChangelingSheetWindow;
    App::instance()->loading = false;
    return sheet;
}

void ChangelingFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace changelingtest
