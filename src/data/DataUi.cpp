#include "data/DataUi.h"

#include "data/core/Preferences.h"
#include "data/core/Transform.h"
#include "platform/Dialogs.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>

namespace Data {

namespace {

// The Data module's message boxes are the program's message boxes.
const bool messagesRouted = [] {
    SetMessageHandler([](const QString& text) { platform::MsgBox(text); });
    return true;
}();

}  // namespace

void AddRecentOpenItem(const QString& name, const QString& path)
{
    PushRecentItem(name, path);
    RebuildOpenRecentMenu();
    try {
        WriteRecentItemsToPreferences();
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        return;
    }
    const QString failure = SavePreferencesFile();
    if (!failure.isEmpty())
        platform::MsgBox(QStringLiteral("The recent items could not be saved in the preferences file \"") +
                         PreferencesFilePath() + QStringLiteral("\": ") + failure);
}

void RebuildOpenRecentMenu()
{
    // Wired to the shell's Open Recent submenu (FileOpenRecent) once the menu bar lands.
}

QString RunTransform(const QString& name, const xml::DocPtr& document)
{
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
    field->setUpdatesEnabled(false);
    text.fillDocument(*field->document());
    QTextCursor cursor(field->document());
    cursor.movePosition(QTextCursor::Start);
    field->setTextCursor(cursor);
    field->setUpdatesEnabled(true);
    field->setVisible(true);
}

}  // namespace Data
