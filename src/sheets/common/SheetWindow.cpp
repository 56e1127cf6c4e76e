#include "sheets/common/SheetWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "sheets/common/Anchors.h"
#include "sheets/common/FormBuilder.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace sheets {

namespace {

// Each new sheet opens a little below and to the right of the one before, starting over at
// the top left when it would leave the screen.
QPoint nextStaggeredPlace(QSize windowSize)
{
    static int step = 0;
    constexpr int offset = 22;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QPoint origin = area.topLeft() + QPoint(40, 40);
    QPoint place = origin + QPoint(step * offset, step * offset);
    if (place.x() + windowSize.width() > area.right() || place.y() + windowSize.height() > area.bottom()) {
        step = 0;
        place = origin;
    }
    ++step;
    return place;
}

}  // namespace

SheetWindow::SheetWindow(QSize designedContentSize, QWidget* parent)
    : QMainWindow(parent), design(designedContentSize), contentArea(new QWidget(this))
{
    setCentralWidget(contentArea);
    anchors = new Anchors(contentArea, design);
}

SheetWindow::~SheetWindow() { announceGoing(); }

void SheetWindow::construct()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    for (int i = 0; i < openHandlers.size(); ++i)
        openHandlers.at(i)(openIndices.at(i));
    Event_Open();
}

void SheetWindow::applyWindowSettings(const QString& title, QSize minimum, QSize maximum)
{
    MenuBar1::instance().installOn(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    const int menuHeight = bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
    const QSize windowSize(design.width(), design.height() + menuHeight);
    setMinimumSize(minimum);
    setMaximumSize(maximum);
    resize(windowSize);
    contentArea->resize(design);
    move(nextStaggeredPlace(windowSize));
}

void SheetWindow::buildForm(const ControlSpec* first, const ControlSpec* last, const std::vector<EventSpec>& events)
{
    FormBuilder(*this, *anchors).build(first, last, events);
}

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
