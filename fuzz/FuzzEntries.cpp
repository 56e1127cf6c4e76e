/*
 * Feeds one input of arbitrary bytes to a part of the application and drives it from there:
 * opening and saving a sheet, reading preferences, loading rules data, or converting pictures and
 * styled text. entryFor picks the function for a target name. The entries that open windows note
 * the top-level windows first and delete the added ones at the end. Inputs share the loaded rules
 * documents and the preferences file, so each entry has to put back what it changed: rulesdata
 * marks the shipped rules as replaced, and the next charfile or preferences input loads them
 * again.
 */
#include "FuzzEntries.h"

#include "QuietDialogs.h"

#include "app/App.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "data/core/Preferences.h"
#include "data/core/RulesLoad.h"
#include "platform/core/Paths.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/SheetWindow.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/core/CharacterFile.h"
#include "sheets/common/core/MeritMenus.h"
#include "sheets/common/core/Prerequisites.h"
#include "windows/PrefsWindow.h"
#include "windows/SelectWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

#include <cstdlib>

namespace fuzzentry {

namespace {

// A fuzz input may ask for endless menus; a handful of rows shows whether reading them works.
constexpr int kRowsTried = 12;

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // A short write counts as a failure, so an entry that tests the result stops instead of
    // loading part of its input.
    return f.write(bytes) == bytes.size();
}

QSet<QWidget*> topLevelWindows()
{
    const QList<QWidget*> all = QApplication::topLevelWidgets();
    return QSet<QWidget*>(all.begin(), all.end());
}

// Deletes every top-level window made since `before`, whether or not it agreed to close,
// and delivers what is still posted: nothing of one input is left for the next.
void deleteWindowsSince(const QSet<QWidget*>& before)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!before.contains(w)) {
            w->hide();
            // Deferred rather than deleted at once, so that the pointers still ahead in the loop's
            // list stay valid even if one window owns another.
            w->deleteLater();
        }
    QApplication::sendPostedEvents();
    // Deferred deletions have to be asked for by type: when no event loop returns in between, the
    // plain call above leaves them posted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// The shipped rules data, which the sheets read while they open; loaded again after a
// rulesdata input replaced it.
bool shippedRulesLoaded = false;

// Loads only when the flag is down, which is at the start and after a rulesdata input. The flag
// goes up whatever the load reports, so the load is not repeated for each input.
void ensureShippedRules()
{
    if (shippedRulesLoaded)
        return;
    Data::LoadObserver quiet;
    Data::LoadRulesData(quiet);
    Data::EnsureDocuments();
    shippedRulesLoaded = true;
}

// The sourcebook a rulesdata input's preferences use.
constexpr char kFuzzBook[] = "Fuzz";

// The rules file's name from the input's first line: letters, digits, "_", "-" and "."
// only (it becomes a file of the scratch folder), else a name no loader routes.
QString rulesFileName(const QByteArray& line)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]{1,64}$"));
    const QString name = QString::fromLatin1(line.trimmed());
    // "merits.xml" with a trailing carriage return is trimmed and kept, while "../a.xml" fails on
    // the slash and becomes "rules.xml". "books.xml" is refused because the rules would then
    // overwrite the book list that rulesdata writes into the same folder.
    return plain.match(name).hasMatch() && name != QLatin1String("books.xml") && !name.startsWith(QLatin1Char('.'))
               ? name
               : QStringLiteral("rules.xml");
}

void readMerits(const xml::DocPtr& doc)
{
    if (!doc)
        return;
    try {
        platform::MenuItem base;
        sheets::appendMeritMenu(base, *doc);
        sheets::appendPowerMenu(base, *doc);
        // Fixed traits, so that the outcome of a prerequisite check depends on the input alone.
        const sheets::SheetTraits traits{{{QStringLiteral("Strength"), 2}}, {{QStringLiteral("Occult"), 3}},
                                        {QStringLiteral("Ghosts")}, {{QStringLiteral("Resources"), 2}}};
        const QList<xml::XmlNode> merits = doc->xql(QStringLiteral("/*/merit"));
        for (qsizetype i = 0; i < merits.size() && i < kRowsTried; ++i) {
            const QString name = merits[i].attribute(QStringLiteral("name"));
            sheets::meritRowHoverText(*doc, name);
            sheets::powerRowHoverText(*doc, name);
            const std::optional<sheets::MeritRecord> record = sheets::findMeritRecord(*doc, name);
            // The record is passed on even when nothing was found, so the dot check also runs with
            // an empty optional.
            for (int n = 1; n <= 5; ++n)
                sheets::checkDotPress(record, traits, 2, n);
        }
    } catch (const xml::XmlException&) {
        // A query error is an ordinary outcome for outside XML; only crashes count here.
    }
}

void browseEquipment()
{
    auto* picker = new SelectWindow;
    picker->CategoryPopupMenu_Open();
    // The counts are read again on every pass, because choosing a category can change the list of
    // types. With both loops capped at 12, one input causes at most 144 clicks.
    for (int c = 0; c < picker->CategoryPopupMenu->count() && c < kRowsTried; ++c) {
        picker->CategoryPopupMenu->setCurrentIndex(c);
        for (int t = 0; t < picker->TypeListBox->rowCount() && t < kRowsTried; ++t)
            picker->TypeListBox_CellClick(t, 0, 0, 0);
    }
    delete picker;
}

}  // namespace

void charfile(const QByteArray& bytes)
{
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("character.xml"));
    if (!writeBytes(path, bytes))
        return;
    // Declared after the scratch folder and so destroyed before it; saved.xml disappears with that
    // folder when the function returns.
    const testsupport::QuietDialogsScope quiet(scratch.filePath(QStringLiteral("saved.xml")));
    ensureShippedRules();
    const QSet<QWidget*> before = topLevelWindows();
    App::instance()->LoadXMLSheet(path);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* sheet = qobject_cast<sheets::SheetWindow*>(w);
        if (!sheet || before.contains(w))
            continue;
        // The menu action may end with the sheet deleted. The QPointer turns null in that case,
        // and close() is skipped.
        const QPointer<sheets::SheetWindow> guard(sheet);
        sheet->MenuAction(QStringLiteral("FileSaveAs"), 0);
        if (guard)
            guard->close();
    }
    deleteWindowsSince(before);
}

void preferences(const QByteArray& bytes)
{
    const testsupport::QuietDialogsScope quiet;
    // Comes before the input is written, because the preferences decide which sourcebook files are
    // routed; the shipped rules must not be loaded under the input's choices.
    ensureShippedRules();
    const QString path = Data::PreferencesFilePath();
    if (!writeBytes(path, bytes))
        return;
    const QSet<QWidget*> before = topLevelWindows();
    try {
        Data::GetPreferences();
    } catch (const xml::XmlException& e) {
        // A failed read is only reported. The menu and the preferences window below are still
        // tried with whatever state it left.
        platform::MsgBox(e.displayText());
    }
    Data::RebuildOpenRecentMenu(Data::RecentItemsInPreferences());
    PrefsWindow* prefs = PrefsWindow::instance();
    prefs->Event_Open();
    prefs->PrefsXmlExport();
    Data::AddRecentOpenItem(QStringLiteral("Ada.xml"), QDir::temp().filePath(QStringLiteral("Ada.xml")));
    deleteWindowsSince(before);
    // Removed so that the next input does not start with these preferences.
    QFile::remove(path);
}

void rulesdata(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return;
    const testsupport::QuietDialogsScope quiet;
    const qsizetype lineEnd = bytes.indexOf('\n');
    const QString fileName = rulesFileName(bytes.left(lineEnd < 0 ? bytes.size() : lineEnd));
    const QByteArray rest = lineEnd < 0 ? QByteArray() : bytes.mid(lineEnd + 1);
    // With a separator, the text before it becomes books.xml and the text after it the rules file.
    // Without one, a book list is made up that names the rules file twice, as a prime file and
    // under the "Fuzz" option. An input of a single line gives only the name, and the rules file
    // is empty.
    const qsizetype cut = rest.indexOf(kRulesSeparator);
    const QByteArray books = cut >= 0 ? rest.left(cut)
                                      : "<books><prime><file>" + fileName.toUtf8() + "</file></prime><option name=\"" +
                                            kFuzzBook + "\"><file>" + fileName.toUtf8() + "</file></option></books>";
    // sizeof also counts the terminating zero, so one is taken off to skip exactly the separator.
    const QByteArray rules = cut >= 0 ? rest.mid(cut + qsizetype(sizeof kRulesSeparator) - 1) : rest;

    QTemporaryDir folder;
    if (!writeBytes(folder.filePath(QStringLiteral("books.xml")), books) ||
        !writeBytes(folder.filePath(fileName), rules))
        return;
    // The preferences use the book of that name, so the sourcebook files are routed too.
    const QString preferences = Data::PreferencesFilePath();
    writeBytes(preferences, QByteArray("<Gloamhold><WoD><book name=\"") + kFuzzBook + "\" use=\"True\"/></WoD></Gloamhold>");
    // Lowered before the load, so the shipped rules come back for the next entry that needs them,
    // however this load ends.
    shippedRulesLoaded = false;
    platform::paths::setDataFolderOverride(folder.path());
    Data::LoadObserver observer;
    Data::LoadRulesData(observer);
    // The override has to go before the temporary folder does, or later loads would look in a
    // deleted folder.
    platform::paths::setDataFolderOverride({});
    QFile::remove(preferences);
    Data::EnsureDocuments();

    for (const xml::DocPtr& merits : {Data::wodmeritdata, Data::vtrmeritdata, Data::wtfmeritdata, Data::mtameritdata,
                                      Data::ctlmeritdata, Data::sknchngrmeritdata})
        readMerits(merits);
    const QSet<QWidget*> before = topLevelWindows();
    browseEquipment();
    deleteWindowsSince(before);
}

void styled(const QByteArray& bytes)
{
    const testsupport::QuietDialogsScope quiet;
    // A decoded picture beyond the limits is a finding like a crash.
    const auto checkLimits = [](const QImage& picture) {
        // Widened before multiplying: 65536 by 65536 would overflow a 32-bit int. A null picture
        // passes, since refusing to decode is a valid outcome.
        if (!picture.isNull() &&
            (picture.width() > Data::kMaxPictureSide || picture.height() > Data::kMaxPictureSide ||
             static_cast<qint64>(picture.width()) * picture.height() > Data::kMaxPicturePixels))
            std::abort();
    };
    // The same bytes are tried first as a picture and then as XML; input that is not well-formed
    // XML ends at the parse.
    checkLimits(Data::DecodePicture(bytes));

    xml::DocPtr doc;
    try {
        doc = xml::XmlDocument::parseText(bytes, xml::Whitespace::DropFormatting);
    } catch (const xml::XmlException&) {
        return;
    }
    try {
        if (const xml::XmlNode picture = doc->first(QStringLiteral("//picture")))
            checkLimits(Data::DecodePicture(charfile::decodePictureText(picture.firstChildValue())));
        // A full round trip: XML to styled text, into a text document, back to styled text and out
        // as XML. The results are not compared; the steps only have to run through.
        const Data::StyledText text = Data::ConvertXMLToStyledText(doc->xql(QStringLiteral("//sr")));
        QTextDocument document;
        text.fillDocument(document);
        const Data::StyledText back = Data::StyledText::fromDocument(document);
        const xml::DocPtr out = xml::XmlDocument::create(QStringLiteral("wod_ulm"));
        Data::ConvertStyledTextToXML(back, out, out->root(), QStringLiteral("notes"));
        charfile::documentText(*out);
    } catch (const xml::XmlException&) {
        // A query error is an ordinary outcome for outside XML; only crashes count here.
    }
}

// The name must match exactly, including case. An unknown target gives null, which the caller has
// to test before calling.
Entry entryFor(const QString& target)
{
    static const QList<std::pair<QString, Entry>> entries = {
        {QStringLiteral("charfile"), &charfile},
        {QStringLiteral("preferences"), &preferences},
        {QStringLiteral("rulesdata"), &rulesdata},
        {QStringLiteral("styled"), &styled},
    };
    for (const auto& [name, entry] : entries)
        if (name == target)
            return entry;
    return nullptr;
}

}  // namespace fuzzentry
