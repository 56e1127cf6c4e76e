#pragma once

// The shipped ulmdata loaded the way the program loads it, with every optional book used,
// so the checks run the sheets' own queries against what users get.

#include "platform/core/Xml.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <ostream>

namespace rulesdata {

struct ListedFile {
    QString name;
    bool prime = false;   // core file, else a book option's file
    QString option;       // the option that lists it
};

// One line of a routing table: the keywords a file name must all contain, and the
// rules documents the file then feeds.
struct Route {
    QStringList keywords;
    QString fileRoot;
    QString entries;  // element name merged, "*" for every element child
    QStringList documents;
};

const QList<Route>& coreRoutes();
const QList<Route>& bookRoutes();
// Indexes of the routes whose keywords all occur in the name (ignoring case).
QList<int> matchingRoutes(const QList<Route>& table, const QString& fileName);

struct Shipped {
    QString folder;
    xml::DocPtr books;
    QList<ListedFile> files;
    QMap<QString, xml::DocPtr> docs;  // by document name ("skilldata", "wodmeritdata", ...)
    xml::DocPtr doc(const QString& name) const { return docs.value(name); }
};

// Loaded once per test program.
const Shipped& shipped();

const QStringList& attributeNames();
const QStringList& skillCaptions();

}  // namespace rulesdata

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join('|').toStdString(); }
