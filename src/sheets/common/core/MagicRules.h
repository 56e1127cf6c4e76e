#pragma once

// The Mage line's magic as the rules data give it: arcana and their spells and rotes, paths,
// orders and legacies with the attainments a character qualifies for. Nothing here knows a
// window: a sheet hands over its names and ratings and shows what comes back. Every name
// taken from a control or a file is looked up as a value, so it can only match or not. Any
// look-up may throw xml::XmlException unless said otherwise.

#include "data/core/StyledText.h"
#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/core/Prerequisites.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sheets {

// ---- arcana, spells and rotes

// The names of every arcanum of the rules data, once each, in ascending order.
QStringList arcanumNames(const xml::XmlDocument& rules);

// A spell's level as a whole number: its leading number with any fraction dropped; a level
// missing or not a number is 0.
int spellLevel(const QString& levelText);

// A spell list row: the arcanum row's name, the spell, its level as dots (empty outside 1
// to 5), its rote and its further requirements as a reader would say them.
struct SpellRow {
    QString arcanum;
    QString spell;
    QString dots;
    QString rote;
    QString special;
    bool operator==(const SpellRow&) const = default;
};

// "Forces,2;Prime,1|Spirit,1" as "Forces 2, Prime 1 or Spirit 1".
QString specialRequirements(const QString& additional);

// The spells of the arcanum of that name (exact) whose level is at most the rating, in
// document order.
QList<SpellRow> spellsWithin(const xml::XmlDocument& rules, const QString& arcanum, int rating);

// The rotes menu: a "New" submenu of the five levels, then for every named arcanum row a
// submenu of the rotes of its spells up to its rating, each followed by its level as dots.
// Rows are (name, rating) in sheet order; an unnamed row gets no submenu. A failing look-up
// throws with the menu holding what was built before it.
void appendRotesMenu(platform::MenuItem& base, const xml::XmlDocument& rules, const QList<RatedTrait>& arcana);

// What choosing a rotes-menu item adds: the text less its last five characters, and those
// five (the level as dots). None for a text without a filled dot (a submenu's title).
struct RoteChoice {
    QString name;
    QString dots;
};
std::optional<RoteChoice> roteChoice(const QString& itemText);

// The ten-line description of a spell (bold labels, plain values). From the rotes list: the
// first spell whose rote is that name; none when no spell has it. Never throws: a part that
// cannot be read is left empty.
std::optional<Data::StyledText> roteDescription(const xml::XmlDocument& rules, const QString& rote);
// From the spell list: the first spell of that name under an arcanum of that name; an empty
// text when there is none. Never throws.
Data::StyledText spellListDescription(const xml::XmlDocument& rules, const QString& arcanum, const QString& spell);

// ---- paths, orders and legacies

// "Ruling Arcana: …. Inferior Arcana: …" and a line with "Favored Attribute: …", each part
// only when the path has it; empty for a path the rules data do not hold.
QString pathHoverText(const xml::XmlDocument& pathorder, const QString& path);

// The order's rote specialties as stored; none when the order is unknown or lists none.
std::optional<QString> roteSpecialties(const xml::XmlDocument& pathorder, const QString& order);

// The names of the legacies whose parent contains the path (ignoring case), in document
// order. No path chosen offers none.
QStringList legaciesOf(const xml::XmlDocument& pathorder, const QString& path);

// The specialty fields after an order's rote specialties are marked: every "*" removed from
// every field, then "*" put before the field of each skill that a comma piece names
// (untrimmed, ignoring case). fields and skillNames run in parallel.
QStringList withRoteMarks(const QStringList& fields, const QStringList& skillNames, const QString& specialties);

// What an attainment's prerequisite is tested against.
struct MagicTraits {
    int gnosis = 0;
    QList<RatedTrait> arcana;  // arcanum rows: the field's text and its dots
    QList<RatedTrait> skills;  // skill captions with their ratings
};

// "Gnosis,N/arcana/skills": the Gnosis part's minimum, then arcanum rows by equal name and
// skills by a name their caption contains (both ignoring case). An all-of item that no row
// matches asks nothing; an any-of item that no row matches is never met; an empty name
// matches nothing.
bool attainmentMet(const QString& prerequisite, const MagicTraits& sheet);

// The hover line of a legacy: the attainments the character qualifies for, or that none is;
// none when the rules data hold no attainment of a legacy of that name (exact).
std::optional<QString> attainmentsHoverText(const xml::XmlDocument& pathorder, const QString& legacy,
                                            const MagicTraits& sheet);

}  // namespace sheets
