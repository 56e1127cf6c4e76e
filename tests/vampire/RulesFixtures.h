#pragma once

// The small rules documents of tests/fixtures/vampire and a one-line view of a menu.

#include "platform/core/MenuItem.h"
#include "platform/core/Xml.h"

#include "TestSupport.h"

#include <QStringList>

#include <ostream>

namespace vampiretest {

inline xml::DocPtr rules(const char* name)
{
    return xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("vampire/") + QLatin1String(name)));
}

// "Title[child,child[...]]"; "-" for a separator; an empty submenu shows "Title[]".
inline QString dump(const platform::MenuItem& item)
{
    if (item.separator)
        return QStringLiteral("-");
    if (!item.isSubmenu())
        return item.text;
    QStringList children;
    for (const platform::MenuItem& c : item.children)
        children.append(dump(c));
    return item.text + u'[' + children.join(u',') + u']';
}

}  // namespace vampiretest

// Readable failure messages for Qt texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join('|').toStdString(); }
