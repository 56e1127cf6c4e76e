/*
 * Backs the Mage file tests in three ways: it loads the rules documents the sheets draw on, builds
 * a sheet with the application's loading flag up, and looks up controls by object name. The suite
 * set-up loads the rules before the first test opens a sheet, and the tear-down closes the windows
 * a test leaves open.
 */
#include "MageFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>

namespace magetest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    // Set before the parsing, so a later suite in the same process returns at once.
    loaded = true;
    Data::EnsureDocuments();
    const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata"));
    const auto parse = [&shipped](const char* name) { return xml::XmlDocument::parseFile(shipped.filePath(QLatin1String(name))); };
    Data::LoadVicesVirtues(parse("vicesvirtues.xml"));
    Data::LoadPathOrderData(parse("pathorder.xml"));
    Data::LoadArcanaRotes(parse("arcanarotes.xml"));
    Data::LoadMTAMeritData(parse("merits_mta.xml"));
    Data::LoadWoDSAData(parse("supernatural_advantage.xml"));
}

MageSheetWindow* loadingSheet()
{
    App::instance()->loading = true;
    auto* sheet = new MageSheetWindow;
    App::instance()->loading = false;
    return sheet;
}

QPlainTextEdit* legacyField(MageSheetWindow& sheet)
{
    return sheet.findControl<QPlainTextEdit>(QStringLiteral("LegacyField"));
}

QStringList listRow(MageSheetWindow& sheet, const char* list, int row)
{
    auto* box = sheet.findControl<sheets::ListBox>(QLatin1String(list));
    QStringList cells;
    for (int c = 0; c < box->columnCount(); ++c)
        cells << box->cell(row, c);
    return cells;
}

void MageFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace magetest
