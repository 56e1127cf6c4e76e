#pragma once

#include <QProxyStyle>

namespace platform {

// Fusion, the style Qt uses where the desktop names none, paints a scroll bar's handle from the
// button colour a shade lighter than its groove. Beside a white text field a long handle all but
// vanishes, and the short stretch of groove past its end reads as the handle: the bar seems to
// run upside down. This style paints every handle in a tone between the button and the text
// colours, darker than the groove under a light palette and lighter under a dark one.
class ScrollBarStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit ScrollBarStyle(QStyle* base = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

}  // namespace platform
