#pragma once

// The half of the Data module that shows dialogs or works on menus and fields.

#include "data/core/Data.h"
#include "data/core/Preferences.h"

#include <QString>

class QTextEdit;

namespace Data {

// Records a character file just read or written as the newest recent item: the Open
// Recent submenu, the preferences document and the preferences file change together.
// A preferences file that cannot be written is reported; the open or save that called
// this still completes.
void AddRecentOpenItem(const QString& name, const QString& path);

// Takes every entry of that name and path (ignoring case) out of the recent items, in the
// submenu, the preferences document and the file alike.
void RemoveRecentOpenItem(const QString& name, const QString& path);

// The Open Recent submenu: its entries newest first, and refilling it (with the first
// kMaxRecentItemsShown items).
QList<RecentItem> OpenRecentMenuEntries();
void RebuildOpenRecentMenu(const QList<RecentItem>& items);

// The named stylesheet of the stylesheets folder applied to the document; asks the user
// to locate a missing stylesheet. The empty text when no transform took place.
QString RunTransform(const QString& name, const xml::DocPtr& document);

// Fills a styled text field with the runs (line ends become paragraph breaks), leaving
// nothing selected and the insertion point at the start. The field's visibility stays as it
// was: only a sheet's tab panel shows and hides the controls of its pages.
void StyledTextQuick(QTextEdit* field, const StyledText& text);

}  // namespace Data
