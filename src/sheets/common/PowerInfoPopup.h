#pragma once

// Shows the description of a listed power, devotion or ritual in the shared power
// description window, whichever sheet asks.

#include "platform/core/Xml.h"
#include "sheets/common/core/PowerInfo.h"

#include <QString>

class QWidget;

namespace sheets {

// Fills the description window with the entry and brings it to the front, titled by kind.
// An entry the rules data do not hold changes nothing; an XML error is shown (over parent)
// and changes nothing.
void showPowerInfo(const xml::DocPtr& rules, PowerKind kind, const QString& name, QWidget* parent = nullptr);

}  // namespace sheets
