#pragma once

// The benchmarks of windows run inside the application object on the offscreen platform (unless
// the caller chose another), with the standard paths in test mode: a run never reads or writes
// the user's own preferences.

#include "app/App.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace benchsupport {

class WindowBench {
public:
    WindowBench(int& argc, char** argv) : app(prepared(argc), argv)
    {
        QCoreApplication::setApplicationName(QStringLiteral("Gloamhold benchmark"));
    }

    int run(int& argc, char** argv)
    {
        ::benchmark::Initialize(&argc, argv);
        ::benchmark::RunSpecifiedBenchmarks();
        ::benchmark::Shutdown();
        return 0;
    }

private:
    static int& prepared(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QStandardPaths::setTestModeEnabled(true);
        return argc;
    }

    App app;
};

}  // namespace benchsupport
