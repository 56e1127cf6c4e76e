#include "platform/Canvas.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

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
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        emit mouseDown(p.x(), p.y());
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
    event->accept();
}

}  // namespace platform
