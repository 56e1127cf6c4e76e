/*
 * Drives a "please wait" window and the turning busy mark inside it. instance() and existing()
 * share one guarded pointer, which becomes null when the window is closed or destroyed, so the
 * next instance() call builds a new one. The mark runs its timer only between its show and hide
 * events; each tick advances a step, and painting turns that step into the shades of the spokes.
 */
#include "app/WaitWindow.h"

#include "platform/Dialogs.h"

#include <QLabel>
#include <QPainter>
#include <QCloseEvent>
#include <QPointer>
#include <QTimerEvent>

ChasingArrows::ChasingArrows(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }

void ChasingArrows::showEvent(QShowEvent*)
{
    // A zero id means no timer runs. Without this test a repeated show event would start a second
    // timer, and the id of the first, needed to stop it, would be lost.
    if (!timerId)
        timerId = startTimer(80);
}

void ChasingArrows::hideEvent(QHideEvent*)
{
    if (timerId)
        killTimer(timerId);
    timerId = 0;
}

void ChasingArrows::timerEvent(QTimerEvent*)
{
    step = (step + 1) % 12;
    update();
}

void ChasingArrows::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(8, 8);
    // Twelve spokes, the leading one darkest, fading behind it.
    for (int i = 0; i < 12; ++i) {
        // The ticks since this spoke led; adding 12 keeps the remainder from going negative. With
        // step 2, spoke 2 has age 0 and is opaque, while spoke 5 has age 9 and alpha 0.25.
        const int age = (step - i + 12) % 12;
        QColor c = palette().color(QPalette::WindowText);
        c.setAlphaF(1.0 - age / 12.0);
        p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
        p.save();
        p.rotate(i * 30.0);
        p.drawLine(0, -3, 0, -7);
        p.restore();
    }
}

namespace {
QPointer<WaitWindow>& theWaitWindow()
{
    static QPointer<WaitWindow> window;
    return window;
}
}  // namespace

WaitWindow* WaitWindow::instance()
{
    QPointer<WaitWindow>& w = theWaitWindow();
    if (!w)
        w = new WaitWindow;
    return w;
}

WaitWindow* WaitWindow::existing() { return theWaitWindow(); }

WaitWindow::WaitWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("WaitWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    resize(338, 69);
    setMinimumSize(64, 64);

    StaticText1 = new QLabel(QStringLiteral("Please Wait, window is loading..."), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(20, 14, 233, 26);
    QFont font(QStringLiteral("Arial"), 12);
    font.setPixelSize(12);
    font.setBold(true);
    font.setItalic(true);
    StaticText1->setFont(font);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText1->setTextFormat(Qt::PlainText);

    ChasingArrows1 = new ChasingArrows(this);
    ChasingArrows1->setObjectName(QStringLiteral("ChasingArrows1"));
    ChasingArrows1->move(265, 19);

    platform::setWaitIndicator(this);
}

void WaitWindow::showNow()
{
    show();
    raise();
    repaint();
}

void WaitWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // An ignored close keeps the window registered, and the comparison keeps an older window from
    // clearing the pointer to a newer one.
    if (event->isAccepted() && theWaitWindow() == this)
        theWaitWindow() = nullptr;
}
