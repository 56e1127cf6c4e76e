// One App per test program on the offscreen platform, private standard paths and scripted
// dialogs checked after every test.

#include "TestSupport.h"

#include "app/App.h"

#include <QFile>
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
    // Each test process gets configuration and data folders of its own: never the user's
    // real preferences, and test programs running side by side never share a file.
    QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
        qputenv(variable, QFile::encodeName(home.path() + QLatin1Char('/') + QLatin1String(variable)));
    ::testing::InitGoogleTest(&argc, argv);
    App app(argc, argv);
    auto owned = std::make_unique<testsupport::ScriptedDialogs>();
    testsupport::scripted = owned.get();
    platform::Dialogs::install(std::move(owned));
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::DialogChecker);
    return RUN_ALL_TESTS();
}
