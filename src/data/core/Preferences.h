#pragma once

// The preferences file "Qel Preferences.xml" and the recent-items list it keeps.

#include "platform/core/FileWriter.h"
#include "platform/core/Xml.h"

#include <QList>
#include <QString>

namespace Data {

struct RecentItem {
    QString name;  // as the Open Recent submenu shows it
    QString path;  // absolute path
    bool operator==(const RecentItem&) const = default;
};

// Most entries Data::AddRecentOpenItem keeps (a hand-edited file may hold more).
constexpr int kMaxRecentItems = 15;
// Most entries Open Recent shows of a hand-edited file: a menu of thousands helps nobody.
constexpr int kMaxRecentItemsShown = 100;

QString PreferencesFilePath();

// One game line's optional sourcebooks: where the sourcebook list keeps its options and
// which element of the preferences records whether each is used.
struct BookLine {
    QString booksElement;  // the line's element in the sourcebook list ...
    QString booksName;     // ... selected by its "name"
    QString prefsElement;  // the line's element in the preferences
};

// The four lines, in the order the preferences window lists them.
const QList<BookLine>& BookLines();

// The line's `option` elements of the sourcebook list, in document order.
QList<xml::XmlNode> LineOptions(const xml::DocPtr& books, const BookLine& line);

// Whether a sourcebook is used: the preferences window ticks exactly these, and the load
// reads exactly these. Used unless the first book of that name under the line's element
// says "False" (any letter case), so a first run uses every sourcebook. The name is
// compared as a value, so any text works.
bool BookInUse(const xml::DocPtr& prefs, const QString& prefsElement, const QString& bookName);

// Makes Data::prefsdata a new document (whitespace kept), read from the preferences file
// when it exists, else empty without a root. A file that cannot be read is set aside as
// DamagedPreferencesFilePath() and a fresh one (the root alone, as on a first run) is
// written at once, so what the session records survives a restart. Returns the message
// that tells the user so; empty when the file was read or there was none.
QString GetPreferences();

// Where an unreadable preferences file is kept for the user to look at or mend.
QString DamagedPreferencesFilePath();

// When an unreadable file could not be set aside it stays as it is: only saving the
// preferences window replaces it, the recent items are not written into it.
bool PreferencesFileDamaged();
void PreferencesFileRewritten();

// Every `openrecent` element of the preferences, in document order, at any depth.
QList<RecentItem> RecentItemsInPreferences();

// The list with (name, path) put at the top: its first repeat (name and path both equal
// ignoring case) is removed, and one entry is dropped from the end when 15 or more remain.
QList<RecentItem> PushRecentItem(QList<RecentItem> items, const QString& name, const QString& path);

// Rewrites the first `recentitems` element of Data::prefsdata from the list (creating the
// root "Gloamhold" and the element when missing).
void WriteRecentItemsToPreferences(const QList<RecentItem>& items);

// Writes Data::prefsdata whole to the preferences file, replacing it safely; a damaged
// file is left as it is, which is no failure. A failure holds why, for the caller's message.
platform::WriteResult SavePreferencesFile();

}  // namespace Data
