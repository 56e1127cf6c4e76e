/*
 * Builds styled text describing one named rules entry. powerInfo picks a query by kind and passes
 * it to one of three builders, which first look up the main element and give nothing when it is
 * absent. Otherwise a builder feeds a local Description label by label, in the order shown to the
 * reader, and ends with finish. That call has to come last, because it either adds the closing
 * Book line or trims the final line end.
 */
#include "sheets/common/core/PowerInfo.h"

#include "sheets/common/core/ClanRules.h"
#include "sheets/common/core/Prerequisites.h"
#include "sheets/common/core/TraitRules.h"

namespace sheets {

namespace {

// Has to match the $name written in the query strings below; renaming one side alone would leave
// the variable without its value.
const QString NameVar = QStringLiteral("name");

class Description {
public:
    // Appends two runs, a bold label and then a plain value. The value brings its own '\n' when
    // the line is to end, and finish relies on the plain run being last.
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

    // The text of the named child of the first element the query finds, as one line.
    void childLine(const xml::XmlDocument& doc, const QString& elements, const char* child, const QString& label,
                   const QString& name)
    {
        // The child is part of the path, so the search goes past same-named elements that lack it:
        // if the first match has no cost but the second has, the second one's cost is shown.
        const xml::XmlNode node = doc.first(elements + QStringLiteral("/") + QLatin1String(child), {{NameVar, name}});
        if (node)
            line(label, node.firstChildValue() + u'\n');
    }

    // As childLine, but only when the child has text.
    void childLineIfText(const xml::XmlDocument& doc, const QString& elements, const char* child, const QString& label,
                         const QString& name)
    {
        const xml::XmlNode node = doc.first(elements + QStringLiteral("/") + QLatin1String(child), {{NameVar, name}});
        // Only the first such child is looked at. When it is present but empty the line is
        // dropped, even if a later element of that name has text.
        const QString value = node ? node.firstChildValue() : QString();
        if (!value.isEmpty())
            line(label, value + u'\n');
    }

    // The Book line ends the description; without a book the line before it does, and
    // loses its line end.
    Data::StyledText finish(const xml::XmlDocument& doc, const QString& elements, const QString& name)
    {
        const xml::XmlNode book = doc.first(elements + QStringLiteral("/book"), {{NameVar, name}});
        if (book) {
            line(QStringLiteral("Book: "),
                 book.attribute(QStringLiteral("name")) + QStringLiteral(" p. ") + book.attribute(QStringLiteral("page")));
        } else if (!text.runs.isEmpty() && text.runs.last().text.endsWith(u'\n')) {
            // The last run is the plain value of the latest line, so cutting one character removes
            // just its '\n' and leaves the label alone.
            text.runs.last().text.chop(1);
        }
        return text;
    }

private:
    Data::StyledText text;
};

// main finds the element that supplies the heading, details the elements searched for the child
// lines and the book. Each query has to contain $name, since both are run with that variable.
std::optional<Data::StyledText> powerDescription(const xml::XmlDocument& doc, const QString& main,
                                                 const QString& details, const QString& powerLabel, const QString& name)
{
    const xml::XmlNode power = doc.first(main, {{NameVar, name}});
    if (!power)
        return std::nullopt;
    Description d;
    // The discipline is the name of the enclosing element, while the level comes from the power's
    // own cost attribute, not from the cost child printed further down.
    d.line(QStringLiteral("Discipline: "), power.parent().attribute(QStringLiteral("name")) + u' ' +
                                                traits::dotText(power.attribute(QStringLiteral("cost"))) + u'\n');
    d.line(powerLabel, name + u'\n');
    d.childLine(doc, details, "cost", QStringLiteral("Cost: "), name);
    d.childLine(doc, details, "dice", QStringLiteral("Dice Pool: "), name);
    d.childLine(doc, details, "action", QStringLiteral("Action: "), name);
    return d.finish(doc, details, name);
}

std::optional<Data::StyledText> devotionDescription(const xml::XmlDocument& doc, const QString& name)
{
    const QString devotions = QStringLiteral("//devotion[@name=$name]");
    const xml::XmlNode devotion = doc.first(devotions, {{NameVar, name}});
    if (!devotion)
        return std::nullopt;
    Description d;
    d.line(QStringLiteral("Devotion: "), name + u'\n');
    QString items;
    // An item is "Name,Dots" and brings its own leading space as separator: "Auspex,2;Celerity,1"
    // adds " Auspex " with the dots for 2, then " Celerity " with the dots for 1.
    for (const QString& item : listItems(devotion.attribute(QStringLiteral("prerequisite")), u';'))
        items += u' ' + field(item, u',', 1) + u' ' + traits::dotText(field(item, u',', 2));
    d.line(QStringLiteral("Prerequisites: "), items + u'\n');
    d.childLine(doc, devotions, "cost", QStringLiteral("Cost: "), name);
    d.childLine(doc, devotions, "dice", QStringLiteral("Dice Pool: "), name);
    d.childLine(doc, devotions, "action", QStringLiteral("Action: "), name);
    // This is the cost attribute of the devotion; the "Cost: " line above shows its cost child
    // element, a separate value.
    d.line(QStringLiteral("XP Cost:"), devotion.attribute(QStringLiteral("cost")) + u'\n');
    return d.finish(doc, devotions, name);
}

std::optional<Data::StyledText> clauseDescription(const xml::XmlDocument& doc, const QString& name)
{
    const QString clauses = QStringLiteral("//clause[@name=$name]");
    const xml::XmlNode clause = doc.first(clauses, {{NameVar, name}});
    if (!clause)
        return std::nullopt;
    Description d;
    d.line(QStringLiteral("Contract: "), clause.parent().attribute(QStringLiteral("name")) + u' ' +
                                              traits::dotText(clause.attribute(QStringLiteral("cost"))) + u'\n');
    d.line(QStringLiteral("Clause: "), name + u'\n');
    d.childLine(doc, clauses, "cost", QStringLiteral("Cost: "), name);
    d.childLine(doc, clauses, "dice", QStringLiteral("Dice Pool: "), name);
    d.childLineIfText(doc, clauses, "action", QStringLiteral("Action: "), name);
    d.childLineIfText(doc, clauses, "ban", QStringLiteral("Ban: "), name);
    d.childLineIfText(doc, clauses, "catch", QStringLiteral("Catch: "), name);
    return d.finish(doc, clauses, name);
}

}  // namespace

QString powerInfoTitle(PowerKind kind)
{
    // Without a default label, compilers can warn when a new PowerKind has no case here.
    switch (kind) {
    case PowerKind::Discipline:
        return QStringLiteral("Discipline Information");
    case PowerKind::Devotion:
        return QStringLiteral("Devotion Information");
    case PowerKind::Ritual:
        return QStringLiteral("Ritual Information");
    case PowerKind::Clause:
        return QStringLiteral("Contract Information");
    }
    return {};
}

std::optional<Data::StyledText> powerInfo(const xml::XmlDocument& disciplines, PowerKind kind, const QString& name)
{
    switch (kind) {
    case PowerKind::Discipline: {
        // This query also matches powers inside a rituals element; the Ritual case narrows the
        // path so that the reverse cannot happen.
        const QString powers = QStringLiteral("//power[@name=$name]");
        return powerDescription(disciplines, powers, powers, QStringLiteral("Power: "), name);
    }
    case PowerKind::Ritual: {
        const QString rituals = QStringLiteral("//rituals/power[@name=$name]");
        return powerDescription(disciplines, rituals, rituals, QStringLiteral("Ritual: "), name);
    }
    case PowerKind::Devotion:
        return devotionDescription(disciplines, name);
    case PowerKind::Clause:
        return clauseDescription(disciplines, name);
    }
    return std::nullopt;
}

}  // namespace sheets
