/*
 * Supplies the design font and repositions registered controls when a window is resized. add
 * places a control and records its design geometry; apply works from that record, not from the
 * current position, so repeated resizes do not accumulate.
 */
#include "windows/FormKit.h"

namespace formkit {

QFont arial(int size, bool bold)
{
    QFont font(QStringLiteral("Arial"));
    // Sizes are those of the 72 dpi design, where a point is a pixel, as in the sheets.
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

void EdgeAnchors::add(QWidget* control, const QRect& geometry, Qt::Edges edges)
{
    control->setGeometry(geometry);
    controls.append({control, geometry, edges});
}

void EdgeAnchors::apply(QSize windowSize) const
{
    const int dx = windowSize.width() - design.width();
    const int dy = windowSize.height() - design.height();
    for (const Anchored& a : controls) {
        // The QPointer is null once its control has been destroyed.
        if (!a.control)
            continue;
        QRect g = a.geometry;
        // Without a right edge, left is assumed. With 100 pixels more width, a control fixed left
        // stays, one fixed right moves by 100, and one fixed to both widens by 100.
        const bool left = a.edges.testFlag(Qt::LeftEdge) || !a.edges.testFlag(Qt::RightEdge);
        const bool top = a.edges.testFlag(Qt::TopEdge) || !a.edges.testFlag(Qt::BottomEdge);
        if (a.edges.testFlag(Qt::RightEdge)) {
            if (left)
                g.setWidth(g.width() + dx);
            else
                g.moveLeft(g.left() + dx);
        }
        if (a.edges.testFlag(Qt::BottomEdge)) {
            if (top)
                g.setHeight(g.height() + dy);
            else
                g.moveTop(g.top() + dy);
        }
        a.control->setGeometry(g);
    }
}

}  // namespace formkit
