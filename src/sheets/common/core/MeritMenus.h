#pragma once

// The contextual menus of merit and power rows, built from a merit document at every
// contextual click so a reloaded rules document shows at once.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"

#include <QStringList>

namespace sheets {

// A submenu titled so with one item per name, in the order given; without names it is still
// a submenu (shown empty and disabled), never an item that chooses its own title.
platform::MenuItem submenuOf(const QString& title, const QStringList& names);

// Sorts names as every menu of names is sorted: ignoring case, names that differ only in
// case in a fixed order, names defined twice kept twice.
void sortMenuNames(QStringList& names);

// The names of the root's `merit` children whose `type` equals type exactly, sorted
// (ignoring case; a name defined twice is listed twice). May throw xml::XmlException.
QStringList meritNamesOfType(const xml::XmlDocument& doc, const QString& type);

// Appends "Mental", "Physical" and "Social", each a submenu of the merits of that type
// ("mental", "physical", "social") sorted by name; a kind without merits is an empty submenu.
void appendMeritMenu(platform::MenuItem& base, const xml::XmlDocument& doc);

// Appends the psychic kinds "ESP", "Mediumist", "Psychokinetic", "Telepathic" (each only
// when it has merits) and "Thaumaturge" (only when some merit has that type), which holds
// "All Thaumaturge Merits" and then one submenu per collection, in document order: its
// primary merit followed by the names of its list, unsorted and untrimmed. A collection
// without content is left out.
void appendPowerMenu(platform::MenuItem& base, const xml::XmlDocument& doc);

}  // namespace sheets
