// One App per test program on the offscreen platform, test-mode standard paths (never the
// user's real preferences), a preferences folder of its own (test programs run side by side
// and must not see each other's preferences file) and scripted dialogs checked after every
// test.

#include "TestSupport.h"

#include "app/App.h"
#include "platform/core/Paths.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace testsupport {

namespace {
ScriptedDialogs* scripted = nullptr;

class DialogChecker : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { scripted->verifyAndReset(); }
};
}  // namespace

ScriptedDialogs& dialogs() { return *scripted; }

}  // namespace testsupport

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    QTemporaryDir preferences;
    platform::paths::setPreferencesFolderOverride(preferences.path());
    auto owned = std::make_unique<testsupport::ScriptedDialogs>();
    testsupport::scripted = owned.get();
    platform::Dialogs::install(std::move(owned));
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::DialogChecker);
    return RUN_ALL_TESTS();
}
