/*
 * Turns the merit names of a rules document into nested menu items appended to a caller's menu.
 * Names are queried by type, put in order and wrapped by submenuOf; both append functions take
 * that path, and the power menu adds collections read through MeritRecord. Apart from constant
 * lists of kinds nothing is kept between calls, so each call queries the document again.
 */
#include "sheets/common/core/MeritMenus.h"

#include "sheets/common/core/Prerequisites.h"

#include <algorithm>

namespace sheets {

platform::MenuItem submenuOf(const QString& title, const QStringList& names)
{
    platform::MenuItem menu = platform::MenuItem::submenuNamed(title);
    for (const QString& name : names)
        menu.append(name);
    return menu;
}

void sortMenuNames(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        // Names equal but for case fall back to the case-sensitive order, so "Iron" precedes
        // "iron" whichever the document lists first.
        return c != 0 ? c < 0 : a < b;
    });
}

QStringList meritNamesOfType(const xml::XmlDocument& doc, const QString& type)
{
    QStringList names;
    for (const xml::XmlNode& merit : doc.xql(QStringLiteral("/merits/merit[@type=$type]"), {{QStringLiteral("type"), type}}))
        names.append(merit.attribute(QStringLiteral("name")));
    sortMenuNames(names);
    return names;
}

void appendMeritMenu(platform::MenuItem& base, const xml::XmlDocument& doc)
{
    static const QStringList kinds{QStringLiteral("Mental"), QStringLiteral("Physical"), QStringLiteral("Social")};
    // Types match exactly, so the capitalised caption is lowered for the query alone.
    for (const QString& kind : kinds)
        base.append(submenuOf(kind, meritNamesOfType(doc, kind.toLower())));
}

void appendPowerMenu(platform::MenuItem& base, const xml::XmlDocument& doc)
{
    static const QStringList psychicKinds{QStringLiteral("ESP"), QStringLiteral("Mediumist"),
                                          QStringLiteral("Psychokinetic"), QStringLiteral("Telepathic")};
    for (const QString& kind : psychicKinds) {
        const QStringList names = meritNamesOfType(doc, kind);
        if (!names.isEmpty())
            base.append(submenuOf(kind, names));
    }

    // Collections are reached only through "Thaumaturge", which needs thaumaturge merits.
    const QStringList thaumaturgy = meritNamesOfType(doc, QStringLiteral("Thaumaturge"));
    if (thaumaturgy.isEmpty())
        return;
    platform::MenuItem thaumaturge(QStringLiteral("Thaumaturge"));
    thaumaturge.append(submenuOf(QStringLiteral("All Thaumaturge Merits"), thaumaturgy));
    // Searches at every depth, unlike meritNamesOfType, which takes only direct children of the
    // root. The type differs from plain "Thaumaturge", so collections stay out of the submenu
    // above.
    for (const xml::XmlNode& node : doc.xql(QStringLiteral("//merit[@type=\"Thaumaturge Collection\"]"))) {
        const MeritRecord collection = MeritRecord::fromNode(node);
        if (!collection.hasContent)
            continue;
        platform::MenuItem members(collection.name);
        members.append(collection.primary);
        for (const QString& member : collection.members.split(u','))
            members.append(member);
        thaumaturge.append(members);
    }
    base.append(thaumaturge);
}

}  // namespace sheets
