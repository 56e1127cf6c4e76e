/*
 * Gives form windows their palette, menu bar, size and place, and runs the hooks that fill them.
 * The constructor makes just the empty content area and its anchors; construct() then calls the
 * pure virtual hooks, which this class's own constructor could not reach in a derived class. The
 * rows given to buildForm() are built with those same anchors.
 */
#include "sheets/common/FormWindow.h"

#include "app/MenuBar1.h"
#include "platform/DesignPalette.h"
#include "sheets/common/Anchors.h"
#include "sheets/common/FormBuilder.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

namespace sheets {

namespace {

// Each new window opens a little below and to the right of the one before, starting over at
// the top left when it would leave the screen.
QPoint nextStaggeredPlace(QSize windowSize)
{
    // Shared by every window placed here: at step 2 a window opens 44 pixels right of and below
    // the origin.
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

FormWindow::FormWindow(QSize designedContentSize, QWidget* parent)
    : QMainWindow(parent), design(designedContentSize), contentArea(new QWidget(this))
{
    platform::useDesignPalette(this);
    setCentralWidget(contentArea);
    anchors = new Anchors(contentArea, design);
}

void FormWindow::construct()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The two lists run in parallel: entry i of openIndices is the argument for handler i.
    for (int i = 0; i < openHandlers.size(); ++i)
        openHandlers.at(i)(openIndices.at(i));
    Event_Open();
}

void FormWindow::applyWindowSettings(const QString& title)
{
    MenuBar1::instance().installOn(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    const auto* bar = qobject_cast<const QMenuBar*>(menuWidget());
    // A native menu bar lies outside the window and takes none of its height.
    const int menuHeight = bar && !bar->isNativeMenuBar() ? bar->sizeHint().height() : 0;
    const QSize windowSize(design.width(), design.height() + menuHeight);
    setMinimumSize(windowSize);
    setMaximumSize(32000, 32000);
    resize(windowSize);
    contentArea->resize(design);
    move(nextStaggeredPlace(windowSize));
}

void FormWindow::keepDesignedSize()
{
    setFixedSize(size());
    // setWindowFlags() hides a window that is already shown, so this belongs before show().
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void FormWindow::buildForm(const ControlSpec* first, const ControlSpec* last, const std::vector<EventSpec>& events)
{
    FormBuilder(*this, *anchors).build(first, last, events);
}

}  // namespace sheets
