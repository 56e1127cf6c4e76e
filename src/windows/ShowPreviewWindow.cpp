/*
 * Builds a preview window around an HTML viewer with a status row under it, and keeps both fitted
 * to the window. The constructor does all the setup and shows the window, so its creator only has
 * to load a page. From then on the viewer's signals drive the display: loading moves the progress
 * bar, and title and status texts are copied into the caption and the field. Resizes of the
 * content area reach the controls through an event filter.
 */
#include "windows/ShowPreviewWindow.h"

#include "app/MenuBar1.h"
#include "platform/LineEdits.h"
#include "platform/HtmlViewer.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>

namespace {

// Each new preview comes a little lower and to the right of the one before.
QPoint staggeredPlace()
{
    static int count = 0;
    // The offset wraps after ten windows: the first opens at (40, 60), the second at (62, 82), the
    // tenth at (238, 258), and the eleventh is back at (40, 60).
    const int step = 22 * (count++ % 10);
    return {40 + step, 60 + step};
}

}  // namespace

// The order matters: CreateControls needs the central widget from Layout, and fitThePage needs the
// viewer from CreateControls. Showing comes last so the window appears at its final width. Because
// closing deletes the object, it must be created with new, and a pointer kept elsewhere dangles
// after the close.
ShowPreviewWindow::ShowPreviewWindow(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    fitThePage();
    AddMenuHandlers();
    show();
}

void ShowPreviewWindow::Layout()
{
    setWindowTitle(QStringLiteral("Preview"));
    MenuBar1::instance().installOn(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    // The controls are placed from the size of this widget, which excludes the menu bar, so its
    // resize events are watched rather than the window's own.
    content->installEventFilter(this);
    // The menu bar takes its height from the window, so it is added here to leave the content the
    // 700 by 520 that the control rectangles and the anchors assume.
    resize(700, 520 + menuBar()->sizeHint().height());
    move(staggeredPlace());
}

void ShowPreviewWindow::CreateControls()
{
    using E = Qt::Edge;
    QWidget* content = centralWidget();
    HTMLViewer1 = new platform::HtmlViewer(content);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    anchors.add(HTMLViewer1, {0, 0, 700, 491}, E::LeftEdge | E::TopEdge | E::RightEdge | E::BottomEdge);

    ProgressBar1 = new QProgressBar(content);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    anchors.add(ProgressBar1, {20, 503, 340, 10}, E::LeftEdge | E::RightEdge | E::BottomEdge);

    EditField1 = platform::keepWholeText(new QLineEdit(content));
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setReadOnly(true);
    EditField1->setEnabled(false);
    EditField1->setFont(formkit::arial(10));
    anchors.add(EditField1, {440, 496, 240, 20}, E::RightEdge | E::BottomEdge);

    StaticText1 = new QLabel(QStringLiteral("Status:"), content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText1->setFont(formkit::arial(10));
    anchors.add(StaticText1, {366, 498, 62, 20}, E::RightEdge | E::BottomEdge);

    // Connected during construction, before the creator can load a page, so the first
    // documentBegin is not missed.
    connect(HTMLViewer1, &platform::HtmlViewer::documentBegin, this, &ShowPreviewWindow::HTMLViewer1_DocumentBegin);
    connect(HTMLViewer1, &platform::HtmlViewer::documentProgressChanged, this,
            &ShowPreviewWindow::HTMLViewer1_DocumentProgressChanged);
    connect(HTMLViewer1, &platform::HtmlViewer::documentComplete, this, &ShowPreviewWindow::HTMLViewer1_DocumentComplete);
    connect(HTMLViewer1, &platform::HtmlViewer::titleChanged, this, &ShowPreviewWindow::HTMLViewer1_TitleChanged);
    connect(HTMLViewer1, &platform::HtmlViewer::statusChanged, this, &ShowPreviewWindow::HTMLViewer1_StatusChanged);
}

// The stylesheets lay their pages out for up to 820 px, inside the body's margins of 18 px;
// squeezed into the laid-out 700, a page's columns crowd and may need a horizontal scroll bar.
// The viewer spans the window's width, so the window opens as wide as the viewer needs for
// the whole page.
void ShowPreviewWindow::fitThePage()
{
    constexpr int pageWidth = 820 + 2 * 18;
    // The page needs 820 + 36 = 856 px, and the viewer says how wide it must be to show that. qMax
    // only lets the window grow: a smaller answer leaves the 700 from Layout.
    resize(qMax(width(), HTMLViewer1->widthForPage(pageWidth)), height());
}

// show() alone does not bring forward a window that is already visible behind others, hence the
// raise and the activation.
void ShowPreviewWindow::Show()
{
    show();
    raise();
    activateWindow();
}

bool ShowPreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only observes the resize; the event is passed on, so the content widget still handles it
    // itself.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        anchors.apply(centralWidget()->size());
    return QMainWindow::eventFilter(watched, event);
}

void ShowPreviewWindow::AddMenuHandlers()
{
    // The name has to match the one in Event_EnableMenuItems, or the item would be enabled without
    // its handler here. The action's return value is dropped.
    bindMenuHandler(QStringLiteral("FileClose"), [this] { _FileClose_Action(); });
}

void ShowPreviewWindow::Event_EnableMenuItems() { MenuBar1::enableItems({"FileClose"}); }

void ShowPreviewWindow::HTMLViewer1_DocumentBegin(const QString&)
{
    ProgressBar1->setValue(0);
    ProgressBar1->show();
}

void ShowPreviewWindow::HTMLViewer1_DocumentProgressChanged(const QString&, int percentageComplete)
{
    if (percentageComplete == -1) {
        // A bar without maximum is drawn busy; its value reads -1 as reported.
        ProgressBar1->setMaximum(0);
        ProgressBar1->reset();
        return;
    }
    // Ends the busy state a report of -1 may have left: with the maximum still 0 the bar would
    // stay busy whatever value is set.
    ProgressBar1->setMaximum(100);
    ProgressBar1->setValue(percentageComplete);
}

void ShowPreviewWindow::HTMLViewer1_DocumentComplete(const QString&) { ProgressBar1->hide(); }

void ShowPreviewWindow::HTMLViewer1_TitleChanged(const QString& newTitle) { setWindowTitle(newTitle); }

void ShowPreviewWindow::HTMLViewer1_StatusChanged(const QString& newStatus) { EditField1->setText(newStatus); }

bool ShowPreviewWindow::_FileClose_Action()
{
    // With WA_DeleteOnClose Qt defers the deletion to the event loop, so the object still exists
    // when this method returns.
    close();
    return false;
}
