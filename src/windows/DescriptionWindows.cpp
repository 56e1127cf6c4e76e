/*
 * Builds the floating text windows and gives each kind one shared instance. The base constructor
 * sets up the window and its single EditField1, and the derived classes only choose a title and
 * whether typing is allowed. Each instance() keeps its window in a static QPointer; closing
 * deletes the window, which empties that pointer, so the next call builds and shows another.
 */
#include "windows/DescriptionWindows.h"

#include "app/MenuBar1.h"
#include "platform/DesignPalette.h"
#include "platform/TextEdits.h"

#include <QPalette>

DescriptionWindow::DescriptionWindow(const QString& title, bool editable)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::WindowMinimizeButtonHint)
{
    // The instance() functions depend on this: without deletion on close their pointers would stay
    // set and hand out the hidden window.
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    setWindowTitle(title);
    resize(300, 265);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    EditField1 = new platform::TextEdit(this);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setAcceptRichText(true);
    EditField1->setReadOnly(!editable);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setLineWrapMode(QTextEdit::WidgetWidth);
    EditField1->setFont(formkit::arial(12));
    QPalette colours = EditField1->palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    EditField1->setPalette(colours);
    // The field ends 13 pixels above the bottom of the 265 high design, and fixing it to all four
    // edges keeps that strip: at 400 by 365 it becomes 400 by 352.
    anchors.add(EditField1, {0, 0, 300, 252}, Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
    // The application's menu commands keep their keys while this window is in front.
    MenuBar1::instance().addShortcutsTo(this);
}

void DescriptionWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void DescriptionWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Takes the new size, which for this plain widget is also the content size.
    anchors.apply(size());
}

SpellInfoWindow::SpellInfoWindow() : DescriptionWindow(QStringLiteral("Spell Information"), false) {}

SpellInfoWindow* SpellInfoWindow::instance()
{
    static QPointer<SpellInfoWindow> one;
    if (!one) {
        one = new SpellInfoWindow;
        one->show();
    }
    return one;
}

GiftsRitesInfoWindow::GiftsRitesInfoWindow() : DescriptionWindow(QStringLiteral("Untitled"), true) {}

GiftsRitesInfoWindow* GiftsRitesInfoWindow::instance()
{
    static QPointer<GiftsRitesInfoWindow> one;
    if (!one) {
        one = new GiftsRitesInfoWindow;
        one->show();
    }
    return one;
}

VampirePowerInfoWindow::VampirePowerInfoWindow() : DescriptionWindow(QStringLiteral("Power Information"), false) {}

VampirePowerInfoWindow* VampirePowerInfoWindow::instance()
{
    static QPointer<VampirePowerInfoWindow> one;
    if (!one) {
        one = new VampirePowerInfoWindow;
        one->show();
    }
    return one;
}
