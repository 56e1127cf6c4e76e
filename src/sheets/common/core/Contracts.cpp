/*
 * Finds the contracts that a sheet's free text names and gathers their clauses for menus, hover
 * lines and lists. Two kinds of lookup work together: rowNamesContract searches a text for a name,
 * ignoring case, and an XPath query then fetches the clauses by exact name or type. contractHover
 * and clauseList both take that path, while the contract menus are built straight from the
 * contract elements. Nothing is kept between calls.
 */
#include "sheets/common/core/Contracts.h"

#include "sheets/common/core/MeritMenus.h"
#include "sheets/common/core/TraitRules.h"


#include <algorithm>

namespace sheets {

namespace {

// Serves both as the attribute to read and as the key of the $name variable in clausesOf, so it
// can't be changed for one use alone.
const QString Name = QStringLiteral("name");

QList<Clause> clausesAt(const xml::XmlDocument& contracts, const QString& xpath, const xml::XPathVars& vars = {})
{
    QList<Clause> clauses;
    for (const xml::XmlNode& clause : contracts.xql(xpath, vars))
        clauses.append({clause.attribute(Name), clause.attribute(QStringLiteral("cost"))});
    return clauses;
}

}  // namespace

QStringList allContractNames(const xml::XmlDocument& contracts)
{
    QStringList names;
    for (const xml::XmlNode& contract : contracts.xql(QStringLiteral("//contract")))
        names.append(contract.attribute(Name));
    sortMenuNames(names);
    return names;
}

QList<ContractType> contractTypes(const xml::XmlDocument& contracts)
{
    QList<ContractType> types;
    for (const xml::XmlNode& contract : contracts.xql(QStringLiteral("//contract"))) {
        const QString type = contract.attribute(QStringLiteral("type"));
        const QString name = contract.attribute(Name);
        if (type.isEmpty() || type.compare(GoblinType, Qt::CaseInsensitive) == 0)
            continue;
        auto it = std::find_if(types.begin(), types.end(),
                               [&](const ContractType& t) { return t.type.compare(type, Qt::CaseInsensitive) == 0; });
        if (it == types.end()) {
            types.append({type, {}});
            // The append may move the list's storage, so the iterator is taken anew.
            it = types.end() - 1;
        }
        // A submenu lists the contracts whose type is its caption exactly.
        if (!name.isEmpty() && contract.attribute(QStringLiteral("type")) == it->type)
            it->names.append(name);
    }
    // A type is entered before the contract's name is checked, so a type with only nameless
    // contracts is still here and has to be dropped.
    types.removeIf([](const ContractType& t) { return t.names.isEmpty(); });
    return types;
}

bool rowNamesContract(const QString& rowText, const QString& contractName)
{
    // Qt finds an empty string in every text, so without the first test a nameless contract would
    // match each row.
    return !contractName.isEmpty() && rowText.contains(contractName, Qt::CaseInsensitive);
}

QStringList contractsInRow(const xml::XmlDocument& contracts, const QString& rowText)
{
    QStringList names;
    for (const xml::XmlNode& contract : contracts.xql(QStringLiteral("//contract"))) {
        const QString name = contract.attribute(Name);
        if (rowNamesContract(rowText, name))
            names.append(name);
    }
    return names;
}

QList<Clause> clausesOf(const xml::XmlDocument& contracts, const QString& contractName)
{
    return clausesAt(contracts, QStringLiteral("//contract[@name=$name]/clause"), {{Name, contractName}});
}

QList<Clause> goblinClauses(const xml::XmlDocument& contracts)
{
    return clausesAt(contracts, QStringLiteral("//contract[@type=$type]/clause"), {{QStringLiteral("type"), GoblinType}});
}

QString clauseWithDots(const Clause& clause)
{
    const QString dots = traits::dotText(clause.cost);
    return dots.isEmpty() ? clause.name : clause.name + u' ' + dots;
}

QString contractHover(const xml::XmlDocument& contracts, const QString& rowText)
{
    const QStringList named = contractsInRow(contracts, rowText);
    QStringList clauses;
    if (!named.isEmpty())
        for (const Clause& clause : clausesOf(contracts, named.last()))
            clauses.append(clauseWithDots(clause));
    return rowText + QStringLiteral(": ") + clauses.join(QStringLiteral(", "));
}

int clauseCostValue(const QString& cost)
{
    const QString text = cost.trimmed();
    qsizetype digits = 0;
    // Nine digits at most keep the number within an int, and the test against 128 shuts out the
    // digits of other scripts, which isDigit accepts. "3 or more" gives 3; "-2" and "none" give 0.
    while (digits < text.size() && digits < 9 && text.at(digits).isDigit() && text.at(digits).unicode() < 128)
        ++digits;
    return digits == 0 ? 0 : text.left(digits).toInt();
}

QStringList clauseList(const xml::XmlDocument& contracts, const QList<ContractRow>& rows, const QString& goblinText)
{
    QStringList list;
    const QList<xml::XmlNode> all = contracts.xql(QStringLiteral("//contract"));
    for (const ContractRow& row : rows) {
        if (row.text.isEmpty())
            continue;
        for (const xml::XmlNode& contract : all) {
            const QString name = contract.attribute(Name);
            if (!rowNamesContract(row.text, name))
                continue;
            // A row rated 3 takes clauses costing 1, 2 and 3 but not 4. A cost without a leading
            // number counts as 0, so a rating of 0 reaches it.
            for (const Clause& clause : clausesOf(contracts, name))
                if (row.rating >= clauseCostValue(clause.cost))
                    list.append(clause.name);
        }
    }
    // Here the name test is applied to clause names instead of contract names, and no rating plays
    // a part.
    if (!goblinText.isEmpty())
        for (const Clause& clause : goblinClauses(contracts))
            if (rowNamesContract(goblinText, clause.name))
                list.append(clause.name);
    return list;
}

}  // namespace sheets
