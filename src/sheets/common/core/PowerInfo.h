#pragma once

// The descriptions the power pop-ups show for a row of the Notes page lists: bold labels,
// plain values, one item to a line, the Book line last without a line end. The row's text
// is looked up as a value. Any of these may throw xml::XmlException.

#include "data/core/StyledText.h"
#include "platform/core/Xml.h"

#include <QString>

#include <optional>

namespace sheets {

// A Clause is a Changeling contract's, looked up in the contracts document.
enum class PowerKind { Discipline, Devotion, Ritual, Clause };

// "Discipline Information", "Devotion Information", "Ritual Information" or "Contract Information".
QString powerInfoTitle(PowerKind kind);

// The description of the named power, devotion or ritual; none when the rules data do not
// hold it (the pop-up then neither opens nor changes).
//  - Discipline: the first power of that name anywhere (its discipline and level), then the
//    Cost, Dice Pool and Action lines of the first power of that name that has each.
//  - Ritual: the same from the rituals only, so a discipline power of the same name never
//    lends its lines to a ritual.
//  - Devotion: its name, prerequisites with dots, Cost, Dice Pool, Action, "XP Cost:".
//  - Clause: its contract with the clause's dots, its name, Cost and Dice Pool, then Action,
//    Ban and Catch only when they have text.
// A line whose element is missing is left out; without a book there is no Book line.
std::optional<Data::StyledText> powerInfo(const xml::XmlDocument& disciplines, PowerKind kind, const QString& name);

}  // namespace sheets
