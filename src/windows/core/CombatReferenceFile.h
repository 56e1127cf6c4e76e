#pragma once

// The combat reference document: root `wod_ulm` of type "CombatReference", the campaign's
// name in `campaignname` and one `character` per table row carrying its ten cells as
// attributes. Every value is text, written and read back unchanged.

#include "platform/core/Xml.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace combatfile {

// The attribute of each column, in column order: "name" ... "notes".
const QStringList& attributes();

struct Table {
    QString campaign;
    QList<QStringList> rows;  // ten cells each
};

// Indented by hand like the character files: a line end and five blanks before each child
// of the root, a line end before its end tag.
xml::DocPtr Write(const Table& table);

// Takes the root's children by name, ignoring case, in any order: the last `campaignname`
// with content names the campaign, each `character` is a row (a missing attribute reads
// empty). Nothing below the root's children is visited.
Table Read(const xml::XmlDocument& doc);

}  // namespace combatfile
