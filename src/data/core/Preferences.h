#pragma once

// The preferences file "Qel Preferences.xml" and the recent-items list it keeps.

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

// Makes Data::prefsdata a new document (whitespace kept), read from the preferences file
// when it exists, else empty without a root. A file that does not parse throws its
// xml::XmlException; prefsdata is then the new, empty document.
void GetPreferences();

// Every `openrecent` element of the preferences, in document order, at any depth.
QList<RecentItem> RecentItemsInPreferences();

// The list with (name, path) put at the top: its first repeat (name and path both equal
// ignoring case) is removed, and one entry is dropped from the end when 15 or more remain.
QList<RecentItem> PushRecentItem(QList<RecentItem> items, const QString& name, const QString& path);

// Rewrites the first `recentitems` element of Data::prefsdata from the list (creating the
// root "Gloamhold" and the element when missing).
void WriteRecentItemsToPreferences(const QList<RecentItem>& items);

// Writes Data::prefsdata whole to the preferences file, replacing it safely. Returns an
// empty text on success, else why it failed.
QString SavePreferencesFile();

}  // namespace Data
