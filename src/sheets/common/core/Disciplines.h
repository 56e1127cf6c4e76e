#pragma once

// Disciplines, devotions and rituals as the rules data describe them: the discipline menu
// and hover line, the lists of the Notes page, devotion eligibility with its menus and
// lines, and the rituals menus and lines. Shared by the lines that learn disciplines
// (Vampire, Ghoul). Names from the sheet are compared as values, never pasted into a
// query. Any of these may throw xml::XmlException.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"
#include "sheets/common/core/Prerequisites.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace sheets {

// ---------------------------------------------------------------------------------------
// Discipline rows

// The hover line of a discipline row: the powers of the first discipline named exactly as
// the row, each with a bullet per dot ("•Power, ••Power. "), then a line end and the
// trademark sentence for a bloodline's own discipline. None when no discipline has that
// name (the hover line keeps its text).
std::optional<QString> disciplineHover(const xml::XmlDocument& disciplines, const QString& rowText);

// The discipline menu: "All Disciplines" (sorted), a separator, "Clan X" per clan in the
// order of the rules data (none for a clan listing nothing), a separator, one submenu per
// covenant that has disciplines, a separator, "X Bloodline" per bloodline (sorted; empty
// when it lists nothing). The separators and "All Disciplines" are always there.
void appendDisciplineMenu(platform::MenuItem& base, const xml::XmlDocument& disciplines,
                          const xml::XmlDocument& clans, const xml::XmlDocument& covenants);

// ---------------------------------------------------------------------------------------
// The Notes page lists. Containment ignores case; a name inside a longer word counts, and
// a name defined twice is listed for each definition.

// Per discipline row with text, for each discipline whose name the row contains, the powers
// of that name's disciplines whose level is at most the row's rating.
QStringList disciplinePowerList(const xml::XmlDocument& disciplines, const QList<RatedTrait>& rows);
// The devotions whose names the text contains.
QStringList devotionList(const xml::XmlDocument& disciplines, const QString& devotionsText);
// The rituals whose names the text contains.
QStringList ritualList(const xml::XmlDocument& disciplines, const QString& ritualsText);

// ---------------------------------------------------------------------------------------
// Devotions

struct DevotionRecord {
    QString name;
    QString prerequisite;  // "Discipline,N;Discipline,N"
    QString cost;          // experience
    QString type;          // the one bloodline that may learn it; empty for any

    static DevotionRecord fromNode(const xml::XmlNode& devotion);
};

// Whether the character may learn the devotion: every prerequisite item is met by some
// discipline row named as the item (whole text, ignoring case) and rated at least its
// minimum, and a devotion of a bloodline needs that bloodline (ignoring case).
bool devotionEligible(const DevotionRecord& devotion, const QList<RatedTrait>& rows, const QString& bloodline);

// "All Devotions" (sorted), a separator, "Eligible Devotions" (sorted); both even when empty.
void appendDevotionMenus(platform::MenuItem& base, const xml::XmlDocument& disciplines, const QList<RatedTrait>& rows,
                         const QString& bloodline);

struct DevotionChoice {
    QString hover;  // the hover line after the choice
    QString line;   // the line appended to the devotions field, its line end included
};
// What choosing the caption does; none when no devotion has that name.
std::optional<DevotionChoice> devotionChoice(const xml::XmlDocument& disciplines, const QString& caption);

// ---------------------------------------------------------------------------------------
// Rituals

// The "powers" lists of every ritual discipline named exactly so, joined with ";".
QString GetRituals(const xml::XmlDocument& disciplines, const QString& name);

// One submenu per ritual discipline present on the sheet (a row contains its name up to the
// first " - "), captioned with its full name and holding its rituals up to the rating of the
// last such row ("Name ●●○○○"); present but with no ritual in reach, it stays, empty.
void appendRitualMenus(platform::MenuItem& base, const xml::XmlDocument& disciplines, const QList<RatedTrait>& rows);

// The line appended to the rituals field for a chosen ritual item.
QString ritualLine(const QString& caption);

}  // namespace sheets
