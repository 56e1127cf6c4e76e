#pragma once

// The seemings, kiths and courts of the rules data and what a sheet shows of them. Names
// typed by the user are handed to XPath as variables, so any name (a quote included) works.
// Every function may throw xml::XmlException.

#include "platform/core/Xml.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sheets {

// The notes of a seeming's blessing and curse and a kith's blessing (the kith of any
// seeming): "Seeming Blessing: ", "Seeming Curse: " lines each followed by two line ends,
// then "Kith Blessing: " with none; a line whose element is missing is left out.
QString blessingCurseText(const xml::XmlDocument& rules, const QString& seeming, const QString& kith);
// The names of the seeming's kiths, sorted as menus of names are.
QStringList kithNames(const xml::XmlDocument& rules, const QString& seeming);
// Every court's name in document order.
QStringList courtNames(const xml::XmlDocument& rules);
// The advantage of the first court with this name; none when no court has it.
std::optional<QString> courtAdvantage(const xml::XmlDocument& rules, const QString& court);

}  // namespace sheets
