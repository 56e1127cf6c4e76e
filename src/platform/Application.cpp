#include "platform/Application.h"

#include "platform/Dialogs.h"
#include "platform/ScrollBarStyle.h"
#include "platform/WindowRegistry.h"

#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

#include <stdexcept>

namespace platform {

namespace {

// Whether the style draws with Fusion, also beneath the proxy styles a desktop wraps around
// it (qt6ct does).
bool drawsWithFusion(const QStyle* style)
{
    for (int depth = 0; style && depth < 8; ++depth) {
        if (style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0)
            return true;
        const auto* proxy = qobject_cast<const QProxyStyle*>(style);
        style = proxy ? proxy->baseStyle() : nullptr;
    }
    return false;
}

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    // The registry must see every window from the first one on.
    WindowRegistry::instance();
    // Fusion (Qt's own style, also what a desktop without a style of its own gets) draws a
    // scroll bar's handle paler than its groove; other styles draw their handles clearly and
    // keep their own look.
    if (drawsWithFusion(style()))
        if (QStyle* drawn = QStyleFactory::create(style()->name()))
            setStyle(new ScrollBarStyle(drawn));
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        reportUnhandled(std::current_exception());
    }
    return false;
}

void Application::reportUnhandled(const std::exception_ptr& error)
{
    bool handled = false;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        handled = unhandledException(e, 0);
    } catch (...) {
        handled = unhandledException(std::runtime_error("Unknown error"), 0);
    }
    if (!handled)
        QTimer::singleShot(0, this, [] { QApplication::exit(1); });
}

bool Application::unhandledException(const std::exception& error, int errorNumber)
{
    MsgBox(QString::fromUtf8(error.what()) + QStringLiteral(" Error No.: ") + QString::number(errorNumber));
    return false;
}

void reportUnhandled(const std::exception_ptr& error)
{
    auto* app = qobject_cast<Application*>(QCoreApplication::instance());
    if (!app)
        std::rethrow_exception(error);
    app->reportUnhandled(error);
}

}  // namespace platform
