#include "sheets/common/Anchors.h"

#include <QEvent>

namespace sheets {

Anchors::Anchors(QWidget* contentArea, QSize design) : QObject(contentArea), content(contentArea), designSize(design)
{
    content->installEventFilter(this);
}

void Anchors::add(QWidget* control, unsigned edges, const QRect& designRect)
{
    if (edges == AnchorNone)
        return;
    entries.append({control, edges, designRect});
    control->setGeometry(place(designRect, edges, designSize, laidOutSize()));
}

QSize Anchors::laidOutSize() const
{
    // The window keeps the designed size as its least, but a window system without a window
    // manager may still force it smaller: the controls then keep their designed places and the
    // window cuts them off, rather than squeezing the frames under the controls they hold.
    return content->size().expandedTo(designSize);
}

QRect Anchors::place(const QRect& r, unsigned edges, QSize design, QSize now)
{
    const int dw = now.width() - design.width();
    const int dh = now.height() - design.height();
    int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    if (edges & R) {
        if (edges & L)
            w += dw;
        else
            x += dw;
    }
    if (edges & B) {
        if (edges & T)
            h += dh;
        else
            y += dh;
    }
    return QRect(x, y, qMax(0, w), qMax(0, h));
}

void Anchors::apply()
{
    for (const Entry& e : entries)
        if (e.control)
            e.control->setGeometry(place(e.designRect, e.edges, designSize, laidOutSize()));
}

bool Anchors::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == content && event->type() == QEvent::Resize)
        apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace sheets
