#include "platform/Application.h"

#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"

#include <QTimer>

namespace platform {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The registry must see every window from the first one on.
    WindowRegistry::instance();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (!unhandledException(e, 0))
            QTimer::singleShot(0, this, [] { QApplication::exit(1); });
    } catch (...) {
        const std::runtime_error unknown("Unknown error");
        if (!unhandledException(unknown, 0))
            QTimer::singleShot(0, this, [] { QApplication::exit(1); });
    }
    return false;
}

bool Application::unhandledException(const std::exception& error, int errorNumber)
{
    MsgBox(QString::fromUtf8(error.what()) + QStringLiteral(" Error No.: ") + QString::number(errorNumber));
    return false;
}

}  // namespace platform
