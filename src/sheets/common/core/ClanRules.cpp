/*
 * Looks up clans, bloodlines and covenants in rules documents handed in by the caller and turns
 * what it finds into hover texts and menu entries. Nothing is kept between calls. Single lookups
 * use a query with the wanted name bound to it, and an empty optional means that no element
 * matched, as opposed to one whose text is empty.
 */
#include "sheets/common/core/ClanRules.h"

#include "sheets/common/core/MeritMenus.h"

namespace sheets {

namespace {

// Serves both as the variable behind `$name` in the queries and as the attribute read for menu
// entries, so changing it affects both.
const QString NameVar = QStringLiteral("name");

// The text of the first element the query finds; none when it finds nothing.
std::optional<QString> firstText(const xml::XmlDocument& doc, const QString& query, const QString& name)
{
    // The name is bound as a variable instead of being pasted into the query, so a quote or
    // apostrophe in it cannot break the expression.
    const xml::XmlNode node = doc.first(query, {{NameVar, name}});
    if (!node)
        return std::nullopt;
    return node.firstChildValue();
}

}  // namespace

QStringList listItems(const QString& text, QChar separator)
{
    // Splitting an empty text would give one empty item. Empty parts between two separators are
    // kept.
    if (text.isEmpty())
        return {};
    return text.split(separator, Qt::KeepEmptyParts);
}

std::optional<QString> weaknessText(const xml::XmlDocument& clans, const QString& clan, const QString& bloodline)
{
    std::optional<QString> text = firstText(clans, QStringLiteral("//clan[@name=$name]/weakness"), clan);
    // Without a clan weakness the bloodline is not looked up at all.
    if (!text || bloodline.isEmpty())
        return text;
    if (const auto extra = firstText(clans, QStringLiteral("//bloodline[@name=$name]/weakness"), bloodline))
        *text += QStringLiteral("\n\n") + *extra;
    return text;
}

QString disciplineListLine(const xml::XmlDocument& clans, const QString& clan, const QString& bloodline)
{
    // A bloodline's list replaces the clan's. If the bloodline is not found, the line stays empty
    // instead of falling back to the clan.
    const std::optional<QString> list =
        bloodline.isEmpty() ? firstText(clans, QStringLiteral("//clan[@name=$name]/disciplines"), clan)
                            : firstText(clans, QStringLiteral("//bloodline[@name=$name]/disciplines"), bloodline);
    const QStringList items = listItems(list.value_or(QString()));
    if (items.isEmpty())
        return {};
    return QStringLiteral("Disciplines: ") + items.join(QStringLiteral(", "));
}

QString bloodlineHover(const xml::XmlDocument& clans, const QString& clan, const QString& bloodline)
{
    if (bloodline.isEmpty())
        return QStringLiteral("Right click for a list of bloodlines available to your clan.");
    return disciplineListLine(clans, clan, bloodline);
}

void appendBloodlineMenu(platform::MenuItem& base, const xml::XmlDocument& clans, const QString& clan)
{
    QStringList names;
    for (const xml::XmlNode& bloodline : clans.xql(QStringLiteral("/clansbloodlines/bloodline[@clan=$name]"), {{NameVar, clan}}))
        names.append(bloodline.attribute(NameVar));
    // Names are collected first so they can be sorted before entering the menu; covenants below
    // keep document order.
    sortMenuNames(names);
    for (const QString& name : names)
        base.append(name);
}

void appendCovenantMenu(platform::MenuItem& base, const xml::XmlDocument& covenants)
{
    for (const xml::XmlNode& covenant : covenants.xql(QStringLiteral("/covenants/covenant")))
        base.append(covenant.attribute(NameVar));
}

std::optional<QString> covenantHover(const xml::XmlDocument& covenants, const QString& covenant)
{
    // The lookup comes first, so the hint appears only when an empty name matches no covenant. Any
    // other unmatched name gives no text.
    if (const xml::XmlNode found = covenants.first(QStringLiteral("//covenant[@name=$name]"), {{NameVar, covenant}}))
        return found.attribute(QStringLiteral("advantage"));
    if (covenant.isEmpty())
        return QStringLiteral("Right-click to see a list of covenants.");
    return std::nullopt;
}

}  // namespace sheets
