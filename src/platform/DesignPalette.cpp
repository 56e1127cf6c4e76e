#include "platform/DesignPalette.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace platform {

QPalette designPalette()
{
    // Fusion's own palette is the light one Qt draws with where the desktop sets no colours,
    // whatever scheme the desktop has chosen since.
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        return fusion ? fusion->standardPalette() : QPalette(QColor(0xef, 0xef, 0xef));
    }();
    return palette;
}

void useDesignPalette(QWidget* window) { window->setPalette(designPalette()); }

}  // namespace platform
