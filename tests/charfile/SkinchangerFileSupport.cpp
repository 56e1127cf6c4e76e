/*
 * Makes blank sheets under the application's loading flag and swaps the shared merit data for a
 * fixture document, keeping the former one to put back after the test.
 */
#include "SkinchangerFileSupport.h"

#include "app/App.h"
#include "data/core/Data.h"

#include "TestSupport.h"

namespace skinchangerfiletest {

SkinchangerWindow* loadingSheet()
{
    // Raised only while the constructor runs.
    App::instance()->loading = true;
    auto* sheet = new SkinchangerWindow;
    App::instance()->loading = false;
    return sheet;
}

void SkinchangerFileTest::SetUp()
{
    shippedMerits = Data::sknchngrmeritdata;
    Data::sknchngrmeritdata = xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("skinchanger/merits.xml")));
}

void SkinchangerFileTest::TearDown()
{
    VampireFileTest::TearDown();
    Data::sknchngrmeritdata = shippedMerits;
}

}  // namespace skinchangerfiletest
