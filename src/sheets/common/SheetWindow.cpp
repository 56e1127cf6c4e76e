#include "sheets/common/SheetWindow.h"

#include "app/App.h"

#include <QCloseEvent>

namespace sheets {

SheetWindow::SheetWindow(QSize designedContentSize, QWidget* parent)
    : FormWindow(designedContentSize, parent)
{
}

SheetWindow::~SheetWindow() { announceGoing(); }

void SheetWindow::closeEvent(QCloseEvent* event)
{
    const App* app = App::instance();
    if (Event_CancelClose(app && app->isQuitting())) {
        event->ignore();
        return;
    }
    event->accept();
    // What the sheet opened goes now, before any of the sheet's members die.
    announceGoing();
}

void SheetWindow::announceGoing()
{
    if (going)
        return;
    going = true;
    emit goingAway();
}

}  // namespace sheets
