#pragma once

// The shipped ulmdata loaded through the program's own loaders and routing tables, with
// every optional book used, so the checks run the sheets' own queries against what users get.

#include "platform/core/Xml.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

namespace rulesdata {

struct ListedFile {
    QString name;
    bool prime = false;  // core file, else a book option's file
    QString option;      // the option that lists it
};

struct Shipped {
    QString folder;
    QList<ListedFile> files;
};

// Loaded once per test program; the Data documents then hold the shipped rules.
const Shipped& shipped();

// Indexes of the routing tests (core or book table) a file name matches.
QList<int> matchingTests(const ListedFile& file);
// The root element the loaders of that test read.
QString fileRootOfTest(const ListedFile& file, int test);

const QStringList& attributeNames();
const QStringList& skillCaptions();

}  // namespace rulesdata

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join('|').toStdString(); }
