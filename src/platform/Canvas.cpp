/*
 * Paints a stored picture and turns mouse input into signals, leaving their meaning to whoever
 * connects.
 */
#include "platform/Canvas.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {

Canvas::Canvas(QWidget* parent) : QWidget(parent) {}

void Canvas::setBackdrop(const QImage& newPicture)
{
    picture = newPicture;
    update();
}

void Canvas::paintEvent(QPaintEvent*)
{
    if (picture.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, picture);
}

void Canvas::mousePressEvent(QMouseEvent* event)
{
    const bool contextual = event->button() == Qt::RightButton;
    if (event->button() == Qt::LeftButton || (contextual && contextualPresses)) {
        const QPoint p = event->position().toPoint();
        // Set before the signal, so a handler can ask isContextualPress() which button it answers.
        contextualPress = contextual;
        const QPointer<Canvas> alive(this);  // a handler may close the window
        emit mouseDown(p.x(), p.y());
        // In a deleted canvas, the reset and the base call below would touch freed memory.
        if (!alive)
            return;
        contextualPress = false;
    }
    QWidget::mousePressEvent(event);
}

void Canvas::enterEvent(QEnterEvent* event)
{
    emit mouseEnter();
    QWidget::enterEvent(event);
}

void Canvas::contextMenuEvent(QContextMenuEvent* event)
{
    emit contextMenuRequested(event->globalPos());
    // Stops the request from going on to the parent widget as well.
    event->accept();
}

}  // namespace platform
