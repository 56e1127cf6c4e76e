#pragma once

// Contracts of the rules data and what a sheet shows of them: the contract menu, the clause
// list of the rated rows and the goblin clauses. A row names its contract as free text: a
// contract counts for a row when its name occurs in the row's text, ignoring case. Names are
// compared in code or handed to XPath as variables, so any name (a quote included) works.
// Every function may throw xml::XmlException.

#include "platform/core/Xml.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace sheets {

// A submenu of the contract menu: a type and its named contracts in document order.
struct ContractType {
    QString type;  // as first met in the document
    QStringList names;
    bool operator==(const ContractType&) const = default;
};

// Contracts of this type are not rated in rows; the user writes their clauses as text.
inline const QString GoblinType = QStringLiteral("Goblin");

// Every contract's name, goblin and nameless ones included, sorted as menus of names are.
QStringList allContractNames(const xml::XmlDocument& contracts);
// The types in order of first appearance (compared ignoring case), goblin contracts left
// out in any letter case, and types with no named contract left out.
QList<ContractType> contractTypes(const xml::XmlDocument& contracts);

// Whether a contract with this name counts for a row with this text. A nameless contract
// never does.
bool rowNamesContract(const QString& rowText, const QString& contractName);
// The names of the contracts a row's text holds, in document order (a name defined twice
// counted twice).
QStringList contractsInRow(const xml::XmlDocument& contracts, const QString& rowText);

struct Clause {
    QString name;
    QString cost;  // as written: "1" to "5", or anything else
    bool operator==(const Clause&) const = default;
};

// The clauses of every contract with this name, in document order.
QList<Clause> clausesOf(const xml::XmlDocument& contracts, const QString& contractName);
// The clauses of the contracts whose type is exactly "Goblin", in document order.
QList<Clause> goblinClauses(const xml::XmlDocument& contracts);

// A clause as a menu item or in a hover line: its name, then a blank and its cost's dots when
// the cost is "1" to "5".
QString clauseWithDots(const Clause& clause);
// The hover line of a contract row: its text, ": ", then the clauses with dots of the last
// contract in document order that the text names.
QString contractHover(const xml::XmlDocument& contracts, const QString& rowText);

// A clause's cost as a rating: its leading whole number, 0 when it has none.
int clauseCostValue(const QString& cost);

struct ContractRow {
    QString text;
    int rating = 0;
};

// The clause list: for each row with text, the clauses its rating reaches of every contract
// it holds; then the goblin clauses named in the goblin text. Nothing is merged.
QStringList clauseList(const xml::XmlDocument& contracts, const QList<ContractRow>& rows, const QString& goblinText);

}  // namespace sheets
