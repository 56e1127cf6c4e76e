/*
 * Answers a sheet's questions about spells, rotes, paths, orders and legacies by XPath queries on
 * the rules documents, with names bound as variables and not put into the query text.
 * appendRotesMenu writes a rote and its dots as one item text, which roteChoice later cuts apart.
 * roteDescription finds a spell by its rote, then has Description read the details by arcanum and
 * spell name. attainmentsHoverText filters a legacy's attainments through attainmentMet, which
 * compares parsed prerequisite parts with the sheet's rows. No state is kept between calls.
 */
#include "sheets/common/core/MagicRules.h"

#include "sheets/common/core/TraitRules.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <string>

namespace sheets {

namespace {

const QString Filled = QStringLiteral("●");

// The text of the first element a query finds, when it has any child node to read.
std::optional<QString> firstText(const xml::XmlDocument& doc, const QString& xpath, const xml::XPathVars& vars)
{
    const xml::XmlNode node = doc.first(xpath, vars);
    // An element without a child node is treated like a missing one, so callers leave out its
    // label as well.
    if (!node || node.firstChild().isNull())
        return std::nullopt;
    return node.firstChildValue();
}

// The level as dots, empty outside 1 to 5.
QString levelDots(int level) { return traits::dotText(QString::number(level)); }

bool namesMatch(const QString& rowName, const QString& itemName)
{
    // Without the emptiness test an item without a name would equal a sheet row whose name field
    // is still blank.
    return !itemName.isEmpty() && rowName.compare(itemName, Qt::CaseInsensitive) == 0;
}

bool captionHolds(const QString& caption, const QString& itemName)
{
    // Every string contains the empty string, so an item without a name would otherwise match
    // every caption.
    return !itemName.isEmpty() && caption.contains(itemName, Qt::CaseInsensitive);
}

// An arcana or skills part of an attainment prerequisite against the sheet's rows.
bool partMet(const PrereqPart& part, const QList<RatedTrait>& rows, bool (*matches)(const QString&, const QString&))
{
    switch (part.form) {
    case PrereqPart::Form::Empty:
        return true;
    // Looks for a failure: each matching row must reach the value, so with two rows of one name at
    // 2 and 4, an item asking 3 is not met.
    case PrereqPart::Form::AllOf:
        for (const PrereqItem& item : part.items)
            for (const RatedTrait& row : rows)
                if (matches(row.name, item.name) && row.rating < item.value)
                    return false;
        return true;
    // Looks for a success: one matching row is enough, so the same two rows at 2 and 4 do meet an
    // item asking 3.
    case PrereqPart::Form::AnyOf:
        for (const PrereqItem& item : part.items)
            for (const RatedTrait& row : rows)
                if (matches(row.name, item.name) && row.rating >= item.value)
                    return true;
        return false;
    }
    // Reached only by a form that no case above handles, which counts as not met.
    return false;
}

// ---- spell descriptions

const QString SpellsOfArcanum = QStringLiteral("//arcana[@name=$a]/spell[@name=$s]");

// Collects the description of one spell, fixed by the arcanum and spell names given to the
// constructor. build appends to the text member, so an object serves for one build only.
class Description {
public:
    Description(const xml::XmlDocument& rules, const QString& arcanum, const QString& spell)
        : rules(rules), vars{{QStringLiteral("a"), arcanum}, {QStringLiteral("s"), spell}}
    {
    }

    // Adds two runs, a bold label and a plain value. The line end is part of the value, which lets
    // the caller leave it off the last line.
    void line(const QString& label, const QString& value)
    {
        Data::StyleRun bold;
        bold.text = label;
        bold.bold = true;
        text.appendRun(bold);
        Data::StyleRun plain;
        plain.text = value;
        text.appendRun(plain);
    }

    // The first such child of the spell; a failing look-up reads as none.
    xml::XmlNode child(const char* name) const
    {
        try {
            // The element name becomes part of the query text, unlike the arcanum and spell names,
            // so it has to be a fixed name from the code and not a value from a sheet or the rules
            // data.
            return rules.first(SpellsOfArcanum + u'/' + QLatin1String(name), vars);
        } catch (const xml::XmlException&) {
            // Keeps a failed look-up local to its own line: the value turns out empty and the
            // remaining lines are still built.
            return {};
        }
    }

    QString childText(const char* name) const
    {
        const xml::XmlNode node = child(name);
        return node && !node.firstChild().isNull() ? node.firstChildValue() : QString();
    }

    Data::StyledText build(const QString& arcanum, const QString& spell, const QString& level, bool roteInOnePiece)
    {
        line(QStringLiteral("Arcana: "), arcanum + u'\n');
        line(QStringLiteral("Spell: "), spell + u'\n');
        // The level is shown as the rules data store it, not converted to dots.
        line(QStringLiteral("Level: "), level + u'\n');
        line(QStringLiteral("Practice: "), childText("practice") + u'\n');
        line(QStringLiteral("Action: "), childText("action") + u'\n');
        line(QStringLiteral("Duration: "), childText("duration") + u'\n');
        line(QStringLiteral("Aspect: "), childText("aspect") + u'\n');
        line(QStringLiteral("Cost: "), childText("cost") + u'\n');
        line(QStringLiteral("Rote: "), roteValue(roteInOnePiece) + u'\n');
        line(QStringLiteral("Book: "), bookValue());
        return text;
    }

private:
    // A rote named A with the text B reads "A (B)". Without text, the rotes list still shows "A",
    // while the spell list (inOnePiece) shows nothing, not even the name.
    QString roteValue(bool inOnePiece) const
    {
        const xml::XmlNode rote = child("rote");
        if (!rote)
            return {};
        const bool hasText = !rote.firstChild().isNull();
        if (inOnePiece && !hasText)
            return {};
        QString value = rote.attribute(QStringLiteral("name"));
        if (hasText)
            value += QStringLiteral(" (") + rote.firstChildValue() + u')';
        return value;
    }

    QString bookValue() const
    {
        const xml::XmlNode book = child("book");
        if (!book)
            return {};
        QString value = book.attribute(QStringLiteral("name"));
        // Tests for the attribute and not for its value: name A with page 12 gives "A p. 12", and
        // without a page attribute the name stands alone.
        if (book.hasAttribute(QStringLiteral("page")))
            value += QStringLiteral(" p. ") + book.attribute(QStringLiteral("page"));
        return value;
    }

    // Held by reference, so the document must outlive this object.
    const xml::XmlDocument& rules;
    xml::XPathVars vars;
    Data::StyledText text;
};

}  // namespace

// ===== arcana, spells and rotes ===============================================================

QStringList arcanumNames(const xml::XmlDocument& rules)
{
    QStringList names;
    QSet<QString> seen;
    for (const xml::XmlNode& arcanum : rules.xql(QStringLiteral("//arcana"))) {
        const QString name = arcanum.attribute(QStringLiteral("name"));
        // The comparison is exact, so names that differ only in case are both kept.
        if (!seen.contains(name)) {
            seen.insert(name);
            names.append(name);
        }
    }
    names.sort();
    return names;
}

int spellLevel(const QString& levelText)
{
    const double level = xml::val(levelText);
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    // Clamped first because converting a double outside the range of int is undefined; the cast
    // then drops the fraction, so 2.9 becomes 2.
    return static_cast<int>(std::clamp(level, lowest, highest));
}

QString specialRequirements(const QString& additional)
{
    QString text = additional;
    // Commas have to go first, since the next step puts in commas that must stay:
    // "Forces,2;Prime,1" becomes "Forces 2;Prime 1", then "Forces 2, Prime 1".
    text.replace(u',', u' ');
    text.replace(u';', QStringLiteral(", "));
    text.replace(u'|', QStringLiteral(" or "));
    return text;
}

QList<SpellRow> spellsWithin(const xml::XmlDocument& rules, const QString& arcanum, int rating)
{
    QList<SpellRow> rows;
    for (const xml::XmlNode& spell : rules.xql(QStringLiteral("//arcana[@name=$a]/spell"), {{QStringLiteral("a"), arcanum}})) {
        const int level = spellLevel(spell.attribute(QStringLiteral("level")));
        // A spell whose level is missing counts as 0, so it is listed even at rating 0, with empty
        // dots.
        if (level > rating)
            continue;
        const QString additional = spell.attribute(QStringLiteral("additional"));
        rows.append({arcanum, spell.attribute(QStringLiteral("name")), levelDots(level),
                     spell.attribute(QStringLiteral("rote")), additional.isEmpty() ? QString() : specialRequirements(additional)});
    }
    return rows;
}

void appendRotesMenu(platform::MenuItem& base, const xml::XmlDocument& rules, const QList<RatedTrait>& arcana)
{
    // These items have the same shape as the rotes below, a name followed by dots, so roteChoice
    // can split both alike.
    platform::MenuItem fresh = platform::MenuItem::submenuNamed(QStringLiteral("New"));
    for (int level = 1; level <= 5; ++level)
        fresh.append(QStringLiteral("New") + levelDots(level));
    base.append(fresh);
    for (const RatedTrait& row : arcana) {
        if (row.name.isEmpty())
            continue;
        // Queried before the submenu is made, so a throw here leaves base with the finished
        // submenus of the earlier rows and no half-built one.
        const QList<xml::XmlNode> spells =
            rules.xql(QStringLiteral("//arcana[@name=$a]/spell"), {{QStringLiteral("a"), row.name}});
        platform::MenuItem rotes = platform::MenuItem::submenuNamed(row.name);
        for (const xml::XmlNode& spell : spells) {
            const int level = spellLevel(spell.attribute(QStringLiteral("level")));
            if (level <= row.rating)
                rotes.append(spell.attribute(QStringLiteral("rote")) + levelDots(level));
        }
        // Appended even when no spell is within the rating, so a named arcanum row always has its
        // submenu.
        base.append(rotes);
    }
}

std::optional<RoteChoice> roteChoice(const QString& itemText)
{
    if (!itemText.contains(Filled))
        return std::nullopt;
    // Cut by characters, not by the units that encode them.
    const QList<uint> codes = itemText.toUcs4();
    const std::u32string chars(codes.begin(), codes.end());
    // The size is unsigned, so subtracting 5 from a shorter text would wrap around. Eight
    // characters split into 3 and 5; a text of five or fewer goes wholly into the dots and leaves
    // the name empty.
    const std::size_t keep = chars.size() > 5 ? chars.size() - 5 : 0;
    return RoteChoice{QString::fromStdU32String(chars.substr(0, keep)), QString::fromStdU32String(chars.substr(keep))};
}

std::optional<Data::StyledText> roteDescription(const xml::XmlDocument& rules, const QString& rote)
{
    xml::XmlNode spell;
    try {
        spell = rules.first(QStringLiteral("//spell[@rote=$r]"), {{QStringLiteral("r"), rote}});
    } catch (const xml::XmlException&) {
        return std::nullopt;
    }
    if (!spell)
        return std::nullopt;
    // The rote identifies the spell, but Description looks it up by arcanum and spell name, so
    // both are read off the element found, the arcanum from its parent.
    const QString arcanum = spell.parent().attribute(QStringLiteral("name"));
    const QString name = spell.attribute(QStringLiteral("name"));
    return Description(rules, arcanum, name).build(arcanum, name, spell.attribute(QStringLiteral("level")), false);
}

Data::StyledText spellListDescription(const xml::XmlDocument& rules, const QString& arcanum, const QString& spell)
{
    Description description(rules, arcanum, spell);
    xml::XmlNode element;
    try {
        // The spell element itself is needed for its level attribute, and to tell an unknown
        // spell, which gives an empty text, from a known one with missing parts, which still gets
        // all its labels.
        element = rules.first(SpellsOfArcanum, {{QStringLiteral("a"), arcanum}, {QStringLiteral("s"), spell}});
    } catch (const xml::XmlException&) {
        return {};
    }
    if (!element)
        return {};
    return description.build(arcanum, spell, element.attribute(QStringLiteral("level")), true);
}

// ===== paths, orders and legacies =============================================================

QString pathHoverText(const xml::XmlDocument& pathorder, const QString& path)
{
    const xml::XPathVars vars{{QStringLiteral("p"), path}};
    QString text;
    if (const auto ruling = firstText(pathorder, QStringLiteral("//path[@name=$p]/rulingarcana"), vars))
        text = QStringLiteral("Ruling Arcana: ") + *ruling;
    if (const auto inferior = firstText(pathorder, QStringLiteral("//path[@name=$p]/inferiorarcana"), vars)) {
        // Each separator depends on the text so far, so a path with only inferior arcana does not
        // start with ". " and one with only a favored attribute does not start with a line end.
        if (!text.isEmpty())
            text += QStringLiteral(". ");
        text += QStringLiteral("Inferior Arcana: ") + *inferior;
    }
    if (const auto favored = firstText(pathorder, QStringLiteral("//path[@name=$p]/favoredattribute"), vars)) {
        if (!text.isEmpty())
            text += u'\n';
        text += QStringLiteral("Favored Attribute: ") + *favored;
    }
    return text;
}

std::optional<QString> roteSpecialties(const xml::XmlDocument& pathorder, const QString& order)
{
    const auto text = firstText(pathorder, QStringLiteral("//order[@name=$o]/rotespecialties"), {{QStringLiteral("o"), order}});
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

QStringList legaciesOf(const xml::XmlDocument& pathorder, const QString& path)
{
    // Runs before the check for an empty path, so a failing look-up throws in that case too.
    const QList<xml::XmlNode> legacies = pathorder.xql(QStringLiteral("//legacy"));
    QStringList names;
    // Every parent contains an empty path, so without this all legacies would be offered.
    if (path.isEmpty())
        return names;
    for (const xml::XmlNode& legacy : legacies)
        if (legacy.attribute(QStringLiteral("parent")).contains(path, Qt::CaseInsensitive))
            names.append(legacy.attribute(QStringLiteral("name")));
    return names;
}

QStringList withRoteMarks(const QStringList& fields, const QStringList& skillNames, const QString& specialties)
{
    // Clearing all stars first removes the marks of an earlier order and keeps repeated calls from
    // piling them up.
    QStringList marked = fields;
    for (QString& text : marked)
        text.remove(u'*');
    // Empty specialties split into one empty piece, which matches no named skill, so the call then
    // only clears marks.
    for (const QString& piece : specialties.split(u',')) {
        // Stops at the end of the shorter list, so a skill without a field is skipped.
        for (qsizetype i = 0; i < skillNames.size() && i < marked.size(); ++i)
            if (skillNames.at(i).compare(piece, Qt::CaseInsensitive) == 0)
                marked[i].prepend(u'*');
    }
    return marked;
}

bool attainmentMet(const QString& prerequisite, const MagicTraits& sheet)
{
    // For a prerequisite starting "Gnosis,3/", the first slash part is "Gnosis,3" and its second
    // comma part gives 3.
    const double gnosis = ruleNumber(field(field(prerequisite, u'/', 1), u',', 2));
    return sheet.gnosis >= gnosis && partMet(PrereqPart::parse(field(prerequisite, u'/', 2)), sheet.arcana, namesMatch)
           && partMet(PrereqPart::parse(field(prerequisite, u'/', 3)), sheet.skills, captionHolds);
}

std::optional<QString> attainmentsHoverText(const xml::XmlDocument& pathorder, const QString& legacy,
                                            const MagicTraits& sheet)
{
    const QList<xml::XmlNode> attainments =
        pathorder.xql(QStringLiteral("//legacy[@name=$l]/attainment"), {{QStringLiteral("l"), legacy}});
    // Distinguishes a legacy without attainments, which yields no hover line, from one whose
    // attainments are all still out of reach, which yields the sentence below.
    if (attainments.isEmpty())
        return std::nullopt;
    QStringList available;
    for (const xml::XmlNode& attainment : attainments) {
        if (!attainmentMet(attainment.attribute(QStringLiteral("prerequisite")), sheet))
            continue;
        QString entry = attainment.attribute(QStringLiteral("name"));
        const QString level = attainment.attribute(QStringLiteral("level"));
        // Name A with level 2 becomes "A(2)"; without a level the brackets are left out.
        if (!level.isEmpty())
            entry += u'(' + level + u')';
        available.append(entry);
    }
    if (available.isEmpty())
        return QStringLiteral("This character is not yet eligible to earn attainments for this legacy.");
    // The plus sign stands once, before the first entry: "+A(2), B(3)."
    return QStringLiteral("Attainments Available: +") + available.join(QStringLiteral(", ")) + u'.';
}

}  // namespace sheets
