/*
 * A static flag limits loading the rules data to the first suite in the process; each test ends by
 * closing all windows.
 */
#include "MortalFileSupport.h"

#include "data/core/Data.h"

#include "TestSupport.h"

namespace mortaltest {

void loadRulesData()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    Data::EnsureDocuments();
    Data::LoadVicesVirtues(xml::XmlDocument::parseFile(testsupport::fixture("charfile/vicesvirtues.xml")));
}

void MortalFileTest::TearDown() { testsupport::closeAllWindows(); }

}  // namespace mortaltest
