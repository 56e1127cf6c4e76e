/*
 * Lets the base style draw the control first, then covers a scroll bar's handle with a flat fill
 * and outline mixed from the option's palette.
 */
#include "platform/ScrollBarStyle.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace platform {

namespace {

// Mixes each channel linearly: from 1.0 towards 0.0 at share 0.3 gives 0.7.
QColor between(const QColor& from, const QColor& to, qreal share)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

}  // namespace

ScrollBarStyle::ScrollBarStyle(QStyle* base) : QProxyStyle(base) {}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // With an empty range there is nothing to scroll, so the base style's drawing stands.
    if (control != CC_ScrollBar || !bar || !(bar->subControls & SC_ScrollBarSlider) || bar->minimum >= bar->maximum)
        return;
    const QRect handle = subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget);
    if (handle.isEmpty())
        return;
    const bool onHandle = bar->activeSubControls & SC_ScrollBarSlider;
    qreal ink = 0.3;
    // Order matters: disabled outranks the pointer states, and a handle pressed under the mouse
    // gets 0.45, not the hover's 0.38.
    if (!(bar->state & State_Enabled))
        ink = 0.15;
    else if (onHandle && (bar->state & State_Sunken))
        ink = 0.45;
    else if (onHandle && (bar->state & State_MouseOver))
        ink = 0.38;
    const QColor button = bar->palette.color(QPalette::Button);
    const QColor text = bar->palette.color(QPalette::ButtonText);
    painter->save();
    painter->fillRect(handle, between(button, text, ink));
    painter->setPen(between(button, text, ink + 0.2));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen would draw past the right and bottom edges, so the rectangle shrinks by one.
    painter->drawRect(handle.adjusted(0, 0, -1, -1));
    painter->restore();
}

}  // namespace platform
