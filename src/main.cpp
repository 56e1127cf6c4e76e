#include "app/App.h"
#include "app/SingleInstance.h"
#include "app/core/FileTypes.h"

#include <QFileInfo>
#include <QUrl>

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

// Files named on the command line, as absolute paths (a file manager may pass file: URLs).
QStringList documentArguments(const QStringList& arguments)
{
    QStringList files;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg.startsWith(QLatin1Char('-')))
            continue;
        const QUrl url(arg);
        const QString path = url.isLocalFile() ? url.toLocalFile() : arg;
        files.append(QFileInfo(path).absoluteFilePath());
    }
    return files;
}

}  // namespace

int main(int argc, char** argv)
{
    preferX11();
    FileTypes::_Initialize();
    ImageTypes::_Initialize();
    App app(argc, argv);

    const QStringList files = documentArguments(QCoreApplication::arguments());
    const QString serverName = SingleInstance::defaultServerName();
    if (SingleInstance::handOver(serverName, files))
        return 0;
    SingleInstance instance(serverName);
    instance.listen();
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
