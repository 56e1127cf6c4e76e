/*
 * Tracks window order by watching the application's events: an activation or a show moves the
 * window to the head of one list. Queries drop dead entries from it and check the rest against
 * Qt's current top-level widgets. The first use must come after the QApplication exists, as the
 * constructor installs its filter there.
 */
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QScreen>

namespace platform {

WindowRegistry& WindowRegistry::instance()
{
    // Never deleted, so no destructor runs at exit after the application object has gone.
    static WindowRegistry* registry = new WindowRegistry;
    return *registry;
}

WindowRegistry::WindowRegistry()
{
    qApp->installEventFilter(this);
}

bool WindowRegistry::isAppWindow(const QWidget* w)
{
    if (!w || !w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SplashScreen:
        return false;
    default:
        return true;
    }
}

bool WindowRegistry::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if ((t == QEvent::WindowActivate || t == QEvent::Show) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (isAppWindow(w) && (t == QEvent::WindowActivate || w->isVisible()))
            bringToFront(w);
    }
    // False lets the event go on to its receiver.
    return false;
}

void WindowRegistry::bringToFront(QWidget* w)
{
    // Taking out the old entry first keeps a window from being listed twice.
    order.removeIf([w](const QPointer<QWidget>& p) { return p.isNull() || p.data() == w; });
    order.prepend(w);
}

namespace {

QString resolved(const QString& file)
{
    const QFileInfo info(file);
    // The canonical path is empty for a file that does not exist, so such a name is compared as a
    // cleaned absolute path.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

QWidget* WindowRegistry::windowBoundTo(const QString& file, const QWidget* except)
{
    if (file.isEmpty())
        return nullptr;
    const QString wanted = resolved(file);
    for (QWidget* w : windows()) {
        if (w == except || w->isHidden())
            continue;
        const QString bound = w->property("saveaspath").toString();
        if (!bound.isEmpty() && resolved(bound) == wanted)
            return w;
    }
    return nullptr;
}

QList<QWidget*> WindowRegistry::windows()
{
    order.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    QList<QWidget*> out;
    const QWidgetList tops = QApplication::topLevelWidgets();
    // A widget given a parent since it was recorded may no longer be top-level, so entries are
    // checked again.
    for (const QPointer<QWidget>& p : order)
        if (tops.contains(p.data()) && isAppWindow(p.data()))
            out.append(p.data());
    // Windows never shown or activated yet come after the ones we have seen.
    for (QWidget* w : tops)
        if (isAppWindow(w) && !out.contains(w))
            out.append(w);
    return out;
}

QWidget* WindowRegistry::window(int index)
{
    // The list is rebuilt on each call, so an index may mean another window after an activation.
    const QList<QWidget*> all = windows();
    return index >= 0 && index < all.size() ? all.at(index) : nullptr;
}

QRect WindowRegistry::screenAvailable()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

}  // namespace platform
