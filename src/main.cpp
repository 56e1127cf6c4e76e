#include "app/App.h"
#include "app/SingleInstance.h"
#include "app/core/CommandLine.h"
#include "app/core/FileTypes.h"

#include <QDir>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

// Under Wayland a window cannot place itself, and the wait window and the window cascade
// rely on placing windows; run through X11 when the session offers it.
void preferX11()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

}  // namespace

int main(int argc, char** argv)
{
    // A write past the file-size limit then fails and is reported like a full disk, where
    // the signal would end the program in the middle of a save.
    std::signal(SIGXFSZ, SIG_IGN);
    preferX11();
    FileTypes::_Initialize();
    ImageTypes::_Initialize();
    // Qt's option parser must not see the files after "--"; the application refers to the
    // split arguments as long as it lives.
    commandline::SplitArguments split(argc, argv);
    App app(split.qtArgc, split.qtArgv.data());

    const commandline::Request request =
        commandline::parse(QCoreApplication::arguments() + split.rest, QDir::currentPath());
    for (const QString& option : request.unknownOptions)
        std::fprintf(stderr, "gloamhold: unknown option \"%s\" ignored\n", qUtf8Printable(option));
    const QStringList& files = request.files;
    QString noHandOvers;
    const QString serverName = SingleInstance::defaultServerName(&noHandOvers);
    SingleInstance instance(serverName);
    if (!serverName.isEmpty()) {
        switch (instance.start(files)) {
        case SingleInstance::Start::HandedOver:
            return 0;
        case SingleInstance::Start::OnItsOwn:
            noHandOvers = instance.errorString();
            break;
        case SingleInstance::Start::Listening:
            break;
        }
    }
    if (!noHandOvers.isEmpty())
        std::fprintf(stderr, "gloamhold: later launches cannot hand their files to this program: %s\n",
                     qUtf8Printable(noHandOvers));
    QObject::connect(&instance, &SingleInstance::filesReceived, &app, [&app](const QStringList& handed) {
        app.documentsHandedOver(handed);
    });

    try {
        app.start();
        app.openDocuments(files);
    } catch (const std::exception& error) {
        // Nothing is running yet that could go on without the start-up.
        app.Event_UnhandledException(error, 0);
        return 1;
    }
    return app.exec();
}
