#pragma once

// A vampire's clan, bloodline and covenant as the rules data describe them: the weakness
// text, the disciplines hover line, the bloodline and covenant menus and the covenant
// hover. Every name from the sheet is handed to the queries as a value, so a name with a
// quote is just a name no rules file holds. Any of these may throw xml::XmlException.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace sheets {

// The items of a rules-data list: cut at every separator, nothing trimmed, empty items
// between separators kept; an empty text has none.
QStringList listItems(const QString& text, QChar separator = u',');

// The weakness field's new text: the clan's weakness, then, for a bloodline the rules data
// hold, two line ends and the bloodline's weakness. None when the clan is not found (no
// clan chosen, or one the rules data do not hold): the field then keeps its text.
std::optional<QString> weaknessText(const xml::XmlDocument& clans, const QString& clan, const QString& bloodline);

// "Disciplines: A, B, C" for the bloodline when one is given, else for the clan; empty
// when the one looked up is not found or lists nothing.
QString disciplineListLine(const xml::XmlDocument& clans, const QString& clan, const QString& bloodline);

// The hover line of the bloodline field.
QString bloodlineHover(const xml::XmlDocument& clans, const QString& clan, const QString& bloodline);

// The bloodlines of the clan, sorted, one plain item each; nothing for no clan.
void appendBloodlineMenu(platform::MenuItem& base, const xml::XmlDocument& clans, const QString& clan);

// Every covenant in the order of the rules data, duplicates kept.
void appendCovenantMenu(platform::MenuItem& base, const xml::XmlDocument& covenants);

// The hover line of the covenant field: the covenant's advantage, else for an empty field
// the hint; none for a covenant the rules data do not hold (the line keeps its text).
std::optional<QString> covenantHover(const xml::XmlDocument& covenants, const QString& covenant);

}  // namespace sheets
