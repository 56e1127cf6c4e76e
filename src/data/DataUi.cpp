/*
 * Connects recent files, stylesheet runs and styled text to the menus, dialogs and fields on
 * screen. Adding or removing a recent item follows one path: read the submenu, change that copy,
 * rebuild the submenu, then store the list in the preferences document and its file. XML
 * exceptions from storing or transforming end here as message boxes, so callers do not receive
 * them.
 */
#include "data/DataUi.h"

#include "app/MenuBar1.h"
#include "data/core/Preferences.h"
#include "data/core/Transform.h"
#include "platform/Dialogs.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace Data {

namespace {

// The Data module's message boxes are the program's message boxes.
const bool messagesRouted = [] {
    // Installed while the program's static objects are initialised; the constant exists only to
    // make this call happen.
    SetMessageHandler([](const QString& text) { platform::MsgBox(text); });
    return true;
}();

}  // namespace

// The submenu is the working copy of the recent list.
QList<RecentItem> OpenRecentMenuEntries()
{
    QList<RecentItem> items;
    for (const OpenRecentEntry& e : MenuBar1::instance().openRecentItems())
        items.append({e.name, e.path});
    return items;
}

void RebuildOpenRecentMenu(const QList<RecentItem>& items)
{
    QList<OpenRecentEntry> entries;
    // QList::first() must not be asked for more items than the list holds, hence the smaller of
    // the two counts.
    for (const RecentItem& r : items.first(std::min<qsizetype>(items.size(), kMaxRecentItemsShown)))
        entries.append({r.name, r.path});
    MenuBar1::instance().setOpenRecentItems(entries);
}

namespace {

// The submenu is already rebuilt; the preferences document and the file follow it.
void storeRecentItems(const QList<RecentItem>& items)
{
    try {
        WriteRecentItemsToPreferences(items);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        // When the document could not be updated, the file is not written either, and the user
        // sees one message instead of two.
        return;
    }
    if (const platform::WriteResult written = SavePreferencesFile(); !written)
        platform::MsgBox(written.failureMessage(
            QStringLiteral("The recent items could not be saved in the preferences file \"%1\":")
                .arg(PreferencesFilePath())));
}

}  // namespace

void AddRecentOpenItem(const QString& name, const QString& path)
{
    const QList<RecentItem> items = PushRecentItem(OpenRecentMenuEntries(), name, path);
    RebuildOpenRecentMenu(items);
    storeRecentItems(items);
}

void RemoveRecentOpenItem(const QString& name, const QString& path)
{
    QList<RecentItem> items = OpenRecentMenuEntries();
    // Name and path must both match, so a file of the same name in another folder stays. The list
    // is stored again even when nothing matched.
    items.removeIf([&](const RecentItem& r) {
        return r.name.compare(name, Qt::CaseInsensitive) == 0 && r.path.compare(path, Qt::CaseInsensitive) == 0;
    });
    RebuildOpenRecentMenu(items);
    storeRecentItems(items);
}

QString RunTransform(const QString& name, const xml::DocPtr& document)
{
    // A file the user locates below serves this run only; the next call looks in the stylesheets
    // folder again.
    QString path = QDir(platform::paths::stylesheetsFolder()).filePath(name);
    if (!QFileInfo(path).isFile()) {
        platform::MsgBox(QStringLiteral("Please locate the ") + name + QStringLiteral(" file."));
        path = platform::Dialogs::instance().openFile(
            QStringLiteral("Locate ") + name,
            QStringLiteral("XSLT stylesheets (*.xsl *.xslt);;All files (*)"));
        if (path.isEmpty())
            return {};
    }
    try {
        return TransformDocument(path, document);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        return {};
    }
}

void StyledTextQuick(QTextEdit* field, const StyledText& text)
{
    if (!field)
        return;
    // Painting is held back so the half-filled field never shows. The fresh cursor has no anchor
    // elsewhere, which is what clears the selection.
    field->setUpdatesEnabled(false);
    text.fillDocument(*field->document());
    QTextCursor cursor(field->document());
    cursor.movePosition(QTextCursor::Start);
    field->setTextCursor(cursor);
    field->setUpdatesEnabled(true);
}

}  // namespace Data
