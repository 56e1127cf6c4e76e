/*
 * Turns the rules data on disciplines, devotions and rituals into menus, hover lines and lists,
 * measured against the rated rows of a sheet. Packed texts such as "Alpha,2;Beta,1" are cut into
 * items by listItems and into parts by field, and ruleNumber makes the number part comparable with
 * a rating. The Notes page lists search typed text for names, ignoring case, whereas hover lines
 * and menu lookups go by an exact XPath match. Menus grow by appending to the base item, so the
 * order of the statements is the order shown.
 */
#include "sheets/common/core/Disciplines.h"

#include "sheets/common/core/ClanRules.h"
#include "sheets/common/core/MeritMenus.h"
#include "sheets/common/core/TraitRules.h"

#include <cmath>

namespace sheets {

namespace {

const QString NameVar = QStringLiteral("name");
const QString NameAttr = QStringLiteral("name");

// A list of the rules data shows a handful of dots; a slip such as "1e9" must not build a
// line of a billion bullets.
constexpr int MaxBullets = 100;

QString bullets(double dots)
{
    // Written as a negation so that NaN, for which the comparison is false, gives no bullets
    // either.
    if (!(dots >= 1))
        return {};
    // The cap is tested before the cast, because converting a double beyond the int range is
    // undefined. 2.7 gives 2 bullets, 1e9 gives 100.
    const int count = dots >= MaxBullets ? MaxBullets : static_cast<int>(std::floor(dots));
    return QString(count, QChar(0x2022));
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// A name of nothing occurs in no text: an unnamed entry of the rules data lists nothing.
bool occursIn(const QString& name, const QString& text)
{
    return !name.isEmpty() && text.contains(name, Qt::CaseInsensitive);
}

// Items are appended as listItems cuts them, untrimmed, so a blank after a comma in the data stays
// in the menu text. An empty list gives an empty submenu.
platform::MenuItem submenuOfList(const QString& title, const QString& list)
{
    platform::MenuItem menu = platform::MenuItem::submenuNamed(title);
    for (const QString& item : listItems(list))
        menu.append(item);
    return menu;
}

// The "disciplines" list of the first element the query finds for the name.
QString disciplinesOf(const xml::XmlDocument& doc, const QString& query, const QString& name)
{
    // Just the first match is read, so a later definition of the same name adds nothing.
    const xml::XmlNode node = doc.first(query, {{NameVar, name}});
    return node ? node.firstChildValue() : QString();
}

QStringList sortedNames(const QList<xml::XmlNode>& nodes)
{
    QStringList names;
    for (const xml::XmlNode& node : nodes)
        names.append(node.attribute(NameAttr));
    sortMenuNames(names);
    return names;
}

}  // namespace

// ===== discipline rows ====================================================================

std::optional<QString> disciplineHover(const xml::XmlDocument& disciplines, const QString& rowText)
{
    if (rowText.isEmpty())
        return std::nullopt;
    const xml::XmlNode discipline = disciplines.first(QStringLiteral("//discipline[@name=$name]"), {{NameVar, rowText}});
    if (!discipline)
        return std::nullopt;
    QString text;
    const QStringList powers = listItems(discipline.attribute(QStringLiteral("powers")), u';');
    // For "Alpha,1;Beta,2" the loop builds "•Alpha, ••Beta, "; the replacement below turns the
    // last two characters into ". ", which leaves "•Alpha, ••Beta. ".
    for (const QString& power : powers)
        text += bullets(ruleNumber(field(power, u',', 2))) + field(power, u',', 1) + QStringLiteral(", ");
    // Without powers the text is still empty, and the position to replace at would be -2.
    if (!powers.isEmpty())
        text.replace(text.size() - 2, 2, QStringLiteral(". "));
    const QString type = discipline.attribute(QStringLiteral("type"));
    if (!type.isEmpty())
        text += QStringLiteral("\nThis power is a trademark of the ") + type + QStringLiteral(" bloodline.");
    return text;
}

// The rules data keep these lists in two places: clans and bloodlines have a disciplines child
// element, covenants a disciplines attribute. Both hold comma lists, so submenuOfList serves all
// three groups.
void appendDisciplineMenu(platform::MenuItem& base, const xml::XmlDocument& disciplines,
                          const xml::XmlDocument& clans, const xml::XmlDocument& covenants)
{
    platform::MenuItem all = platform::MenuItem::submenuNamed(QStringLiteral("All Disciplines"));
    for (const QString& name : sortedNames(disciplines.xql(QStringLiteral("//discipline"))))
        all.append(name);
    base.append(all);
    base.appendSeparator();

    // A clan defined twice shows twice, each time with the first definition's list.
    for (const xml::XmlNode& clan : clans.xql(QStringLiteral("//clan"))) {
        const QString name = clan.attribute(NameAttr);
        const QString list = disciplinesOf(clans, QStringLiteral("//clan[@name=$name]/disciplines"), name);
        if (!list.isEmpty())
            base.append(submenuOfList(QStringLiteral("Clan ") + name, list));
    }
    base.appendSeparator();

    for (const xml::XmlNode& covenant : covenants.xql(QStringLiteral("//covenant"))) {
        const QString list = covenant.attribute(QStringLiteral("disciplines"));
        if (!list.isEmpty())
            base.append(submenuOfList(covenant.attribute(NameAttr), list));
    }
    base.appendSeparator();

    for (const QString& name : sortedNames(clans.xql(QStringLiteral("//bloodline")))) {
        const QString list = disciplinesOf(clans, QStringLiteral("//bloodline[@name=$name]/disciplines"), name);
        base.append(submenuOfList(name + QStringLiteral(" Bloodline"), list));
    }
}

// ===== the Notes page lists ===============================================================

QStringList disciplinePowerList(const xml::XmlDocument& disciplines, const QList<RatedTrait>& rows)
{
    QStringList powers;
    // Fetched once, since the list of disciplines is the same for each row.
    const QList<xml::XmlNode> all = disciplines.xql(QStringLiteral("//discipline"));
    for (const RatedTrait& row : rows) {
        if (row.name.isEmpty())
            continue;
        for (const xml::XmlNode& discipline : all) {
            const QString name = discipline.attribute(NameAttr);
            // The row may hold more than the name: "Alpha (old)" matches Alpha. One row can match
            // several disciplines, and each of them adds its powers.
            if (!occursIn(name, row.name))
                continue;
            // The query goes by name and not by the node at hand, so when two disciplines share a
            // name, each of them brings in the powers of both.
            for (const xml::XmlNode& power :
                 disciplines.xql(QStringLiteral("//discipline[@name=$name]/power"), {{NameVar, name}})) {
                // The level comes from the power elements here, while disciplineHover reads the
                // packed powers attribute, so a change to the data has to keep the two in step. A
                // row rated 2 takes costs 1 and 2 but not 3.
                if (ruleNumber(power.attribute(QStringLiteral("cost"))) <= row.rating)
                    powers.append(power.attribute(NameAttr));
            }
        }
    }
    return powers;
}

QStringList devotionList(const xml::XmlDocument& disciplines, const QString& devotionsText)
{
    QStringList devotions;
    if (devotionsText.isEmpty())
        return devotions;
    for (const xml::XmlNode& devotion : disciplines.xql(QStringLiteral("//devotion"))) {
        const QString name = devotion.attribute(NameAttr);
        if (occursIn(name, devotionsText))
            devotions.append(name);
    }
    return devotions;
}

QStringList ritualList(const xml::XmlDocument& disciplines, const QString& ritualsText)
{
    QStringList rituals;
    if (ritualsText.isEmpty())
        return rituals;
    for (const xml::XmlNode& group : disciplines.xql(QStringLiteral("//rituals"))) {
        // Again a query by name: with two groups of one name, each ritual is met in both passes.
        for (const xml::XmlNode& ritual :
             disciplines.xql(QStringLiteral("//rituals[@name=$name]/power"), {{NameVar, group.attribute(NameAttr)}})) {
            const QString name = ritual.attribute(NameAttr);
            if (occursIn(name, ritualsText))
                rituals.append(name);
        }
    }
    return rituals;
}

// ===== devotions ==========================================================================

DevotionRecord DevotionRecord::fromNode(const xml::XmlNode& devotion)
{
    // The values fill the record by position, so their order must follow the order of its fields.
    // All four are strings, and the compiler would not notice a swap.
    return {devotion.attribute(NameAttr), devotion.attribute(QStringLiteral("prerequisite")),
            devotion.attribute(QStringLiteral("cost")), devotion.attribute(QStringLiteral("type"))};
}

// For "Alpha,2;Beta,1" the rows Alpha 3 and Beta 1 qualify, while Alpha 1 and Beta 5 do not: a
// high rating in one discipline doesn't make up for another. Without prerequisites the bloodline
// test alone decides.
bool devotionEligible(const DevotionRecord& devotion, const QList<RatedTrait>& rows, const QString& bloodline)
{
    for (const QString& item : listItems(devotion.prerequisite, u';')) {
        const QString discipline = field(item, u',', 1);
        if (discipline.isEmpty())
            continue;  // a doubled or trailing separator asks for nothing
        const double minimum = ruleNumber(field(item, u',', 2));
        bool met = false;
        // When several rows name the same discipline, one that reaches the minimum is enough.
        for (const RatedTrait& row : rows)
            met = met || (sameName(row.name, discipline) && row.rating >= minimum);
        if (!met)
            return false;
    }
    return devotion.type.isEmpty() || sameName(bloodline, devotion.type);
}

void appendDevotionMenus(platform::MenuItem& base, const xml::XmlDocument& disciplines, const QList<RatedTrait>& rows,
                         const QString& bloodline)
{
    const QList<xml::XmlNode> devotions = disciplines.xql(QStringLiteral("//devotion"));
    platform::MenuItem all = platform::MenuItem::submenuNamed(QStringLiteral("All Devotions"));
    for (const QString& name : sortedNames(devotions))
        all.append(name);
    base.append(all);
    base.appendSeparator();

    QStringList eligible;
    // Each node is judged by its own record, not looked up again by name, so two devotions of one
    // name can differ in eligibility.
    for (const xml::XmlNode& node : devotions) {
        const DevotionRecord devotion = DevotionRecord::fromNode(node);
        if (devotionEligible(devotion, rows, bloodline))
            eligible.append(devotion.name);
    }
    sortMenuNames(eligible);
    platform::MenuItem mine = platform::MenuItem::submenuNamed(QStringLiteral("Eligible Devotions"));
    for (const QString& name : eligible)
        mine.append(name);
    base.append(mine);
}

// The caption is both the key of the lookup and the start of the line. For caption "Gamma" with
// prerequisite "Alpha,2;Beta,1", cost "10" and no type, the hover is "Prerequisites:
// Alpha,2;Beta,1. Cost: 10 Experience. ", with the packed text as it stands, and the line is
// "Gamma(Alpha ●●○○○, Beta ●○○○○) 10 XPs. " and a line end. An empty attribute drops its part from
// both.
std::optional<DevotionChoice> devotionChoice(const xml::XmlDocument& disciplines, const QString& caption)
{
    const xml::XmlNode node = disciplines.first(QStringLiteral("//devotion[@name=$name]"), {{NameVar, caption}});
    if (!node)
        return std::nullopt;
    const DevotionRecord d = DevotionRecord::fromNode(node);
    DevotionChoice choice;
    if (!d.prerequisite.isEmpty())
        choice.hover += QStringLiteral("Prerequisites: ") + d.prerequisite + QStringLiteral(". ");
    if (!d.cost.isEmpty())
        choice.hover += QStringLiteral("Cost: ") + d.cost + QStringLiteral(" Experience. ");
    if (!d.type.isEmpty())
        choice.hover += QStringLiteral("Bloodline: ") + d.type + QStringLiteral(". ");

    choice.line = caption;
    if (!d.prerequisite.isEmpty()) {
        QStringList items;
        for (const QString& item : listItems(d.prerequisite, u';'))
            items.append(field(item, u',', 1) + u' ' + traits::dotText(field(item, u',', 2)));
        choice.line += u'(' + items.join(QStringLiteral(", ")) + QStringLiteral(") ");
    }
    if (!d.cost.isEmpty())
        choice.line += d.cost + QStringLiteral(" XPs. ");
    if (!d.type.isEmpty())
        choice.line += QStringLiteral(" Bloodline: ") + d.type;
    choice.line += u'\n';
    return choice;
}

// ===== rituals ============================================================================

QString GetRituals(const xml::XmlDocument& disciplines, const QString& name)
{
    QStringList lists;
    for (const xml::XmlNode& group : disciplines.xql(QStringLiteral("//rituals[@name=$name]"), {{NameVar, name}}))
        lists.append(group.attribute(QStringLiteral("powers")));
    // The joint is the separator used inside each list, so the caller can cut the result in one
    // go: "A,1;B,2" and "C,3" become "A,1;B,2;C,3".
    return lists.join(u';');
}

void appendRitualMenus(platform::MenuItem& base, const xml::XmlDocument& disciplines, const QList<RatedTrait>& rows)
{
    for (const xml::XmlNode& group : disciplines.xql(QStringLiteral("//rituals"))) {
        const QString name = group.attribute(NameAttr);
        // "Alpha - Beta" gives "Alpha"; a name without " - " is taken whole.
        const QString discipline = name.section(QStringLiteral(" - "), 0, 0);
        const RatedTrait* present = nullptr;
        for (const RatedTrait& row : rows)
            if (occursIn(discipline, row.name))
                present = &row;  // the last such row rates the rituals
        if (!present)
            continue;
        platform::MenuItem menu = platform::MenuItem::submenuNamed(name);
        for (const QString& ritual : listItems(GetRituals(disciplines, name), u';')) {
            const QString ritualName = field(ritual, u',', 1);
            const QString level = field(ritual, u',', 2);
            // Empty items, which a doubled separator or an empty list leaves after the join, are
            // skipped. The level is compared as a number but drawn from its text.
            if (!ritualName.isEmpty() && present->rating >= ruleNumber(level))
                menu.append(ritualName + u' ' + traits::dotText(level));
        }
        base.append(menu);
    }
}

// The line end closes the entry, so the next one appended starts on a line of its own.
QString ritualLine(const QString& caption)
{
    return caption + u'\n';
}

}  // namespace sheets
