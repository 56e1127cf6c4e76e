/*
 * Turns the rules document into the text and name lists that a sheet shows for seemings, kiths and
 * courts. Each function runs its own XPath query on the document passed in and keeps nothing
 * between calls. Lookups of a single element report a miss as nullopt, which lets callers leave a
 * line out or tell a missing court from an empty advantage.
 */
#include "sheets/common/core/SeemingRules.h"

#include "sheets/common/core/MeritMenus.h"

namespace sheets {

namespace {

const QString Name = QStringLiteral("name");
const QString LineEnds = QStringLiteral("\n\n");

// The text of the first element the query finds, or none.
std::optional<QString> firstText(const xml::XmlDocument& rules, const QString& xpath, const QString& name)
{
    const xml::XmlNode node = rules.first(xpath, {{Name, name}});
    if (!node)
        return std::nullopt;
    // An element that is found but has no text still counts as found, so its label is written with
    // nothing after it.
    return node.firstChildValue();
}

}  // namespace

QString blessingCurseText(const xml::XmlDocument& rules, const QString& seeming, const QString& kith)
{
    QString text;
    if (const auto blessing = firstText(rules, QStringLiteral("//seeming[@name=$name]/blessing"), seeming))
        text += QStringLiteral("Seeming Blessing: ") + *blessing + LineEnds;
    if (const auto curse = firstText(rules, QStringLiteral("//seeming[@name=$name]/curse"), seeming))
        text += QStringLiteral("Seeming Curse: ") + *curse + LineEnds;
    if (const auto blessing = firstText(rules, QStringLiteral("//kith[@name=$name]/blessing"), kith))
        text += QStringLiteral("Kith Blessing: ") + *blessing;
    return text;
}

QStringList kithNames(const xml::XmlDocument& rules, const QString& seeming)
{
    QStringList names;
    for (const xml::XmlNode& kith : rules.xql(QStringLiteral("//kith[@seeming=$seeming]"), {{QStringLiteral("seeming"), seeming}}))
        names.append(kith.attribute(Name));
    // The query's own order is replaced here, whereas courtNames returns its names unsorted.
    sortMenuNames(names);
    return names;
}

QStringList courtNames(const xml::XmlDocument& rules)
{
    QStringList names;
    for (const xml::XmlNode& court : rules.xql(QStringLiteral("//court")))
        names.append(court.attribute(Name));
    return names;
}

std::optional<QString> courtAdvantage(const xml::XmlDocument& rules, const QString& court)
{
    const xml::XmlNode node = rules.first(QStringLiteral("//court[@name=$name]"), {{Name, court}});
    if (!node)
        return std::nullopt;
    return node.attribute(QStringLiteral("advantage"));
}

}  // namespace sheets
