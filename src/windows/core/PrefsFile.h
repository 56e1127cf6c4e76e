#pragma once

// The preferences file "Qel Preferences.xml": which optional sourcebooks are used per
// line, and the recent files. The book part is written here; the recent part belongs to
// the recent-items writer and is carried over unchanged when the books are saved.

#include "platform/core/FileWriter.h"
#include "platform/core/Xml.h"

#include <QList>
#include <QString>

namespace prefsfile {

inline const QString FileName = QStringLiteral("Qel Preferences.xml");

struct Book {
    QString name;
    bool use = true;
};

// One line's sourcebooks, stored under its element ("WoD", "Vampire", "Werewolf", "Mage").
struct LineBooks {
    QString element;
    QList<Book> books;
};

// A new preferences document with the four line elements in the given order and, when the
// former document has one, a copy of its first recentitems element after them.
xml::DocPtr BuildDocument(const QList<LineBooks>& lines, const xml::DocPtr& former);

// Writes the document's text and a line end, replacing the file only once everything was
// written. A failure carries its reason and what became of the old file.
platform::WriteResult Write(const xml::DocPtr& document, const QString& path);

}  // namespace prefsfile
