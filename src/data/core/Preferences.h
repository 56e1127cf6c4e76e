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

// The recent items, newest first, exactly as the Open Recent submenu shows them: the
// data load fills it from the preferences and Data::AddRecentOpenItem keeps it, the
// submenu and the file in step.
extern QList<RecentItem> recentItems;

// Most entries Data::AddRecentOpenItem keeps (a hand-edited file may hold more).
constexpr int kMaxRecentItems = 15;

QString PreferencesFilePath();

// Makes Data::prefsdata a new document (whitespace kept), read from the preferences file
// when it exists, else empty without a root. A file that does not parse throws its
// xml::XmlException; prefsdata is then the new, empty document.
void GetPreferences();

// Every `openrecent` element of the preferences, in document order, at any depth.
QList<RecentItem> RecentItemsInPreferences();

// Puts (name, path) at the top of recentItems, removing its first repeat (name and path
// both equal ignoring case), and keeps at most kMaxRecentItems when it had to drop one.
void PushRecentItem(const QString& name, const QString& path);

// Rewrites the first `recentitems` element of Data::prefsdata from recentItems (creating
// the root "Gloamhold" and the element when missing).
void WriteRecentItemsToPreferences();

// Writes Data::prefsdata whole to the preferences file, replacing it safely. Returns an
// empty text on success, else why it failed.
QString SavePreferencesFile();

}  // namespace Data
