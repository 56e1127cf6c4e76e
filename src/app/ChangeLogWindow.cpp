/*
 * Shows the release notes text file in a single read-only window. Callers go through instance(),
 * which makes the window on first need, fills it by Event_Open() and hands back the same one while
 * it stays open. One shared guarded pointer tracks that window, and closeEvent() clears it, so a
 * later instance() builds a new window and reads the file again.
 */
#include "app/ChangeLogWindow.h"

#include "app/MenuBar1.h"
#include "platform/DesignPalette.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QCloseEvent>
#include <QPointer>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Returned by reference because instance() and closeEvent() both assign through it. As a QPointer
// it also turns null by itself when the window is destroyed.
QPointer<ChangeLogWindow>& theChangeLogWindow()
{
    static QPointer<ChangeLogWindow> window;
    return window;
}
}  // namespace

ChangeLogWindow* ChangeLogWindow::instance()
{
    QPointer<ChangeLogWindow>& w = theChangeLogWindow();
    if (!w) {
        w = new ChangeLogWindow;
        w->Event_Open();
    }
    return w;
}

ChangeLogWindow* ChangeLogWindow::existing() { return theChangeLogWindow(); }

ChangeLogWindow::ChangeLogWindow() : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("ChangeLogWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    setWindowTitle(QStringLiteral("Change Log"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                   Qt::CustomizeWindowHint);
    MenuBar1::instance().installOn(this);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    // The text area keeps its margins to all four edges as the window grows and shrinks.
    layout->setContentsMargins(20, 14, 20, 20);
    EditField1 = new QTextEdit(content);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setReadOnly(true);
    EditField1->setAcceptRichText(false);
    EditField1->setTabChangesFocus(true);
    EditField1->setLineWrapMode(QTextEdit::WidgetWidth);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"), 10);
    font.setStyleHint(QFont::SansSerif);
    EditField1->setFont(font);
    QPalette colours = EditField1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(colours);
    layout->addWidget(EditField1);
    setCentralWidget(content);
    content->setMinimumSize(64, 64);
    // The menu bar takes its height out of the window, so it is added to leave 400 pixels for the
    // content. installOn() has to run before this, or the hint would be that of an empty bar.
    resize(600, 400 + menuBar()->sizeHint().height());

    AddMenuHandlers();
}

void ChangeLogWindow::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileClose"), [this] { FileClose_Action(); });
}

void ChangeLogWindow::Event_Open()
{
    QFile file(QDir(platform::paths::dataFolder()).filePath(QStringLiteral("ChangeLog.txt")));
    if (!file.exists() || !file.open(QIODevice::ReadOnly)) {
        EditField1->setPlainText(QStringLiteral("No Change Log found."));
        return;
    }
    EditField1->setPlainText(QString::fromUtf8(file.readAll()));
}

void ChangeLogWindow::Event_EnableMenuItems() { MenuBar1::enableItems({"FileClose"}); }

bool ChangeLogWindow::FileClose_Action()
{
    close();
    return false;
}

void ChangeLogWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    // WA_DeleteOnClose deletes through the event loop, so until then the pointer would still lead
    // instance() to a closed window. A refused close leaves it set.
    if (event->isAccepted() && theChangeLogWindow() == this)
        theChangeLogWindow() = nullptr;
}
