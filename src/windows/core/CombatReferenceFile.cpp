/*
 * Converts the combat table to its XML document and back. Both directions walk the list from
 * attributes(), which ties cell c of a row to the c-th name.
 */
#include "windows/core/CombatReferenceFile.h"

#include "sheets/common/core/CharacterFile.h"

namespace combatfile {

// The names are the file format and their order is the column order: renaming one leaves that cell
// empty when older files are read, and reordering moves values to other columns.
const QStringList& attributes()
{
    static const QStringList names = {
        QStringLiteral("name"),    QStringLiteral("initiative"), QStringLiteral("attack1"), QStringLiteral("attack2"),
        QStringLiteral("defense"), QStringLiteral("armor"),      QStringLiteral("speed"),   QStringLiteral("health"),
        QStringLiteral("damage"),  QStringLiteral("notes")};
    return names;
}

xml::DocPtr Write(const Table& table)
{
    charfile::Writer w(QStringLiteral("CombatReference"));
    w.text(QStringLiteral("campaignname"), table.campaign);
    const QStringList& names = attributes();
    for (const QStringList& row : table.rows) {
        xml::XmlNode character = w.open(QStringLiteral("character"));
        // The loop runs over the names, not the cells, so a short row is padded with empty
        // attributes and cells past the tenth are not written.
        for (qsizetype c = 0; c < names.size(); ++c)
            character.setAttribute(names.at(c), c < row.size() ? row.at(c) : QString());
    }
    return w.finish();
}

Table Read(const xml::XmlDocument& doc)
{
    Table table;
    const xml::XmlNode root = doc.root();
    if (root.isNull())
        return table;
    const QStringList& names = attributes();
    for (xml::XmlNode child = root.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        const QString name = child.name();
        // An empty campaignname is passed over, so it cannot erase a name read before it.
        if (name.compare(QLatin1String("campaignname"), Qt::CaseInsensitive) == 0 && !child.firstChild().isNull())
            table.campaign = child.firstChildValue();
        if (name.compare(QLatin1String("character"), Qt::CaseInsensitive) == 0) {
            QStringList row;
            row.reserve(names.size());
            // Appends one cell per name even when the attribute is missing, so a row read here has
            // all ten.
            for (const QString& attribute : names)
                row.append(child.attribute(attribute));
            table.rows.append(row);
        }
    }
    return table;
}

}  // namespace combatfile
