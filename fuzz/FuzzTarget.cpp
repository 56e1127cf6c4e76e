// One libFuzzer target per entry of FuzzEntries.h; GLOAMHOLD_FUZZ_ENTRY names the entry.
// The program runs as the tests do: the App on the offscreen platform, test-mode standard
// paths and a preferences folder of its own, so fuzzing never touches real preferences.

#include "FuzzEntries.h"

#include "app/App.h"
#include "platform/core/Paths.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

fuzzentry::Entry entry = nullptr;

void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    QStandardPaths::setTestModeEnabled(true);
    static int appArgc = 1;
    static char* appArgv[] = {(*argv)[0], nullptr};
    static App* app = new App(appArgc, appArgv);
    (void)app;
    (void)argc;
    static QTemporaryDir preferences;
    platform::paths::setPreferencesFolderOverride(preferences.path());
    entry = fuzzentry::entryFor(QStringLiteral(GLOAMHOLD_FUZZ_ENTRY));
    if (!entry)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    entry(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
