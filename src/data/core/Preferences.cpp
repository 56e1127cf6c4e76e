/*
 * Loads, queries, edits and saves the preferences document held in the shared prefsdata.
 * GetPreferences puts a document there, and the book and recent-item functions then work on it in
 * memory. Adding a recent item takes three steps: PushRecentItem builds the new list,
 * WriteRecentItemsToPreferences puts it into the document, and SavePreferencesFile brings it to
 * disk. The flag fileDamaged links loading to saving: once an unreadable file could not be moved
 * away, saves skip the disk until the flag is cleared.
 */
#include "data/core/Preferences.h"

#include "data/core/Data.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace Data {

namespace {
const QString kLineEnd = QStringLiteral("\n");
// Set when an unreadable file could not be renamed, and checked by SavePreferencesFile before it
// writes. GetPreferences and PreferencesFileRewritten clear it.
bool fileDamaged = false;
}

QString PreferencesFilePath() { return QDir(platform::paths::preferencesFolder()).filePath(QStringLiteral("Qel Preferences.xml")); }

const QList<BookLine>& BookLines()
{
    static const QList<BookLine> lines = {
        {QStringLiteral("core"), QStringLiteral("World of Darkness"), QStringLiteral("WoD")},
        {QStringLiteral("vampire"), QStringLiteral("Vampire: the Requiem"), QStringLiteral("Vampire")},
        {QStringLiteral("werewolf"), QStringLiteral("Werewolf: the Forsaken"), QStringLiteral("Werewolf")},
        {QStringLiteral("mage"), QStringLiteral("Mage: the Awakening"), QStringLiteral("Mage")},
    };
    return lines;
}

QList<xml::XmlNode> LineOptions(const xml::DocPtr& books, const BookLine& line)
{
    if (!books)
        return {};
    // The names go in as XPath variables and are not spliced into the expression, so a quote in a
    // name cannot break it.
    return books->xql(QStringLiteral("//*[name()=$line][@name=$book]/option"),
                      {{QStringLiteral("line"), line.booksElement}, {QStringLiteral("book"), line.booksName}});
}

bool BookInUse(const xml::DocPtr& prefs, const QString& prefsElement, const QString& bookName)
{
    if (!prefs)
        return true;
    const xml::XmlNode book = prefs->first(QStringLiteral("//*[name()=$line]/book[@name=$name]"),
                                           {{QStringLiteral("line"), prefsElement}, {QStringLiteral("name"), bookName}});
    if (!book)
        return true;
    return book.attribute(QStringLiteral("use")).compare(QStringLiteral("False"), Qt::CaseInsensitive) != 0;
}

QString DamagedPreferencesFilePath() { return PreferencesFilePath() + QStringLiteral(".damaged"); }

namespace {

// Runs with prefsdata already an empty document, made by GetPreferences before the parse. If the
// rename fails, that rootless document stays in use and nothing is written. If it succeeds, a
// document with a root replaces it and is saved; a failure of that save is added to the message
// but leaves fileDamaged false, so later saves still try.
QString setDamagedFileAside()
{
    const QString path = QDir::toNativeSeparators(PreferencesFilePath());
    QString text = QStringLiteral("The preferences file \"%1\" could not be read, so your sourcebook choices and "
                                  "recent files start afresh.")
                       .arg(path);
    // The newest damaged copy is the one worth keeping.
    QFile::remove(DamagedPreferencesFilePath());
    // QFile::rename does not overwrite an existing file, so the older copy has to be gone by now.
    if (!QFile::rename(PreferencesFilePath(), DamagedPreferencesFilePath())) {
        fileDamaged = true;
        return text + QStringLiteral(" The file could not be set aside and is left as it is; recent files are not "
                                     "remembered until the preferences are saved.");
    }
    text += QStringLiteral(" The damaged file is kept beside it as \"%1\".")
                .arg(QFileInfo(DamagedPreferencesFilePath()).fileName());
    prefsdata = xml::XmlDocument::create(QStringLiteral("Gloamhold"));
    if (const platform::WriteResult written = SavePreferencesFile(); !written)
        text += QLatin1Char(' ') +
                written.failureMessage(QStringLiteral("A new preferences file could not be written:"));
    return text;
}

}  // namespace

QString GetPreferences()
{
    const QString path = PreferencesFilePath();
    prefsdata = xml::XmlDocument::create();
    // Must come before setDamagedFileAside, whose own save would be skipped if the flag were still
    // true from an earlier load.
    fileDamaged = false;
    if (!QFile::exists(path))
        return {};
    try {
        prefsdata = xml::XmlDocument::parseFile(path, xml::Whitespace::Keep);
    } catch (const xml::XmlException&) {
        return setDamagedFileAside();
    }
    return {};
}

bool PreferencesFileDamaged() { return fileDamaged; }

void PreferencesFileRewritten() { fileDamaged = false; }

QList<RecentItem> RecentItemsInPreferences()
{
    QList<RecentItem> out;
    if (!prefsdata)
        return out;
    for (const xml::XmlNode& e : prefsdata->xql(QStringLiteral("//openrecent")))
        out.append({e.attribute(QStringLiteral("name")), e.attribute(QStringLiteral("path"))});
    return out;
}

QList<RecentItem> PushRecentItem(QList<RecentItem> items, const QString& name, const QString& path)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        const RecentItem& r = items[i];
        if (r.name.compare(name, Qt::CaseInsensitive) == 0 && r.path.compare(path, Qt::CaseInsensitive) == 0) {
            // Removal shifts the entries and invalidates r, so the loop ends here; a second repeat
            // further down stays.
            items.removeAt(i);
            break;
        }
    }
    // One entry goes whatever the count, so a hand-edited longer list shrinks slowly.
    if (items.size() >= kMaxRecentItems)
        items.removeLast();
    // With 15 entries and no repeat, the last was dropped and this brings the list back to 15.
    // With a repeat among the 15, its removal left 14, nothing was dropped, and the result is
    // again 15.
    items.prepend({name, path});
    return items;
}

void WriteRecentItemsToPreferences(const QList<RecentItem>& items)
{
    if (!prefsdata)
        prefsdata = xml::XmlDocument::create();
    xml::XmlNode root = prefsdata->root();
    if (!root) {
        // First run: no preferences file yet. Give the document the root the
        // preferences window writes, so the recent items have somewhere to live.
        root = prefsdata->setRoot(QStringLiteral("Gloamhold"));
    }
    xml::XmlNode list = prefsdata->first(QStringLiteral("//recentitems"));
    if (list) {
        // Indentation text goes along with the elements. The first child is fetched anew each time
        // because the previous one has been freed.
        while (xml::XmlNode child = list.firstChild())
            child.unlinkAndFree();
    } else {
        root.appendText(kLineEnd + QStringLiteral("    "));
        list = root.appendElement(QStringLiteral("recentitems"));
    }
    for (const RecentItem& r : items) {
        list.appendText(kLineEnd + QStringLiteral("        "));
        xml::XmlNode item = list.appendElement(QStringLiteral("openrecent"));
        item.setAttribute(QStringLiteral("name"), r.name);
        item.setAttribute(QStringLiteral("path"), r.path);
    }
}

platform::WriteResult SavePreferencesFile()
{
    if (!prefsdata)
        return {platform::WriteOutcome::FailedUntouched, QStringLiteral("There are no preferences to save.")};
    // Reports success without touching the disk. This function can replace the damaged file only
    // after PreferencesFileRewritten has cleared the flag.
    if (fileDamaged)
        return {platform::WriteOutcome::Written, {}};
    QByteArray text = prefsdata->toText();
    if (!text.endsWith('\n'))
        text += '\n';
    return platform::writeFile(PreferencesFilePath(), text);
}

}  // namespace Data
