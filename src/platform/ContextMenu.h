#pragma once

#include "platform/core/MenuItem.h"

#include <QPoint>

class QWidget;

namespace platform {

// Shows the children of base as a popup menu at a global position and returns the chosen
// leaf (pointing into base), or nullptr when dismissed. Item texts are shown as written:
// "&" is escaped so names from the rules data are not turned into shortcuts.
const MenuItem* execContextMenu(const MenuItem& base, const QPoint& globalPos, QWidget* parent = nullptr);

}  // namespace platform
