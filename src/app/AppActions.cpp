// The application-level menu items: they work whatever window is in front, and with none.

#include "app/App.h"

#include "app/AboutWindow.h"
#include "app/ChangeLogWindow.h"
#include "app/CheckUpdatesWindow.h"
#include "app/WaitWindow.h"
#include "data/core/Data.h"
#include "app/core/FileTypes.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "windows/CharManagerWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/DiceWindow.h"
#include "windows/NewOpenWindow.h"
#include "windows/PrefsWindow.h"
#include "wizard/WoDWizard.h"

#include <QWidget>

bool App::FileOpen_Action()
{
    const QString file = platform::askOpenFile(QStringLiteral("Open"), FileTypes::QelXML().dialogFilter());
    if (file.isEmpty())
        return false;
    WaitWindow* wait = WaitWindow::instance();
    // Over the sheet the user works in; with none, where it last stood.
    if (QWidget* sheet = firstVisibleSheetWindow())
        setWindowTopLeft(wait, windowTopLeft(sheet));
    wait->showNow();
    LoadXMLSheet(file);
    if ((wait = WaitWindow::existing()))
        wait->hide();
    return false;
}

bool App::FileNew_Action()
{
    // The start window comes up over the front-most sheet, with its choice as it was left.
    NewOpenWindow* start = NewOpenWindow::instance();
    if (QWidget* sheet = firstVisibleSheetWindow())
        setWindowTopLeft(start, windowTopLeft(sheet));
    start->show();
    start->raise();
    start->activateWindow();
    return false;
}

bool App::FileCharacterWizard_Action()
{
    WoDWizard::Open();
    return false;
}

bool App::FileCombatReference_Action()
{
    // Shows itself, empty.
    new CombatReferenceWindow;
    return false;
}

bool App::EditPreferences_Action()
{
    PrefsWindow* prefs = PrefsWindow::instance();
    prefs->show();
    prefs->raise();
    prefs->activateWindow();
    return false;
}

bool App::WindowsShowCharacterMenu_Action()
{
    CharManagerWindow* manager = CharManagerWindow::instance();
    manager->show();
    manager->raise();
    return false;
}

bool App::HelpDiceRoller_Action()
{
    (new DiceWindow)->show();
    return false;
}

bool App::WindowsReorderWindows_Action()
{
    cascadeWindows(platform::WindowRegistry::instance().windows(), platform::WindowRegistry::screenAvailable(),
                   Data::characterWindowDrag);
    return false;
}

namespace {
// Shown, in front and active; an open window only comes forward.
void bringForward(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

bool App::CheckUpdates_Action()
{
    bringForward(CheckUpdatesWindow::instance());
    return false;
}

bool App::HelpViewChangeLog_Action()
{
    bringForward(ChangeLogWindow::instance());
    return false;
}

bool App::AppleAbout_Action()
{
    bringForward(AboutWindow::instance());
    return false;
}

QPoint App::windowTopLeft(const QWidget* window) { return window->geometry().topLeft(); }

void App::setWindowTopLeft(QWidget* window, const QPoint& topLeft)
{
    window->setGeometry(QRect(topLeft, window->size()));
}

void App::cascadeWindows(const QList<QWidget*>& frontMostFirst, const QRect& available, bool characterWindowDrag)
{
    constexpr int step = 25;
    constexpr int firstTop = 2 * step;
    constexpr int margin = 25;

    // The character manager keeps the left edge unless the user freed it to move.
    int x0 = 0;
    for (QWidget* w : frontMostFirst)
        if (w->isVisible() && w->windowTitle().compare(QLatin1String("Characters"), Qt::CaseInsensitive) == 0 && !characterWindowDrag)
            x0 = windowTopLeft(w).x() + w->width();

    static const QStringList tools = {QStringLiteral("Combat Summary"), QStringLiteral("WoD Dice!")};
    const int heightLimit = available.height() - margin;
    const int widthLimit = available.width() - margin;
    int k = 0;
    for (qsizetype i = frontMostFirst.size() - 1; i >= 0; --i) {
        QWidget* w = frontMostFirst.at(i);
        const QString label = windowLabel(w->windowTitle());
        if (!w->isVisible() || !(isSheetLabel(label) || tools.contains(label, Qt::CaseInsensitive)))
            continue;
        setWindowTopLeft(w, QPoint(x0 + step * k, firstTop + step * k));
        // Past the screen's edge the cascade wraps around; it works with the position the
        // window system settled on.
        const QPoint placed = windowTopLeft(w);
        if (placed.y() > heightLimit && heightLimit > 0)
            setWindowTopLeft(w, QPoint(placed.x(), std::max(firstTop, placed.y() % heightLimit)));
        const QPoint wrapped = windowTopLeft(w);
        if (wrapped.x() > widthLimit && widthLimit > 0)
            setWindowTopLeft(w, QPoint(std::max(x0, wrapped.x() % widthLimit), wrapped.y()));
        ++k;
    }
}
