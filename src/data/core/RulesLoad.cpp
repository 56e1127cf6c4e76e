/*
 * Fills the rules documents from the XML files named in books.xml. LoadRulesData sets the order:
 * preferences, book list, core files, then the files of the used books, which can be picked only
 * once the first two are known. Each file name is checked against a keyword table, and the loaders
 * of the matching rows receive the parsed file. The steps share booksdata and prefsdata, while the
 * observer hears of status, progress and recent items. An XML exception that reaches LoadRulesData
 * ends the load.
 */
#include "data/core/RulesLoad.h"

#include "Version.h"
#include "data/core/Data.h"
#include "data/core/Preferences.h"
#include "platform/core/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace Data {

bool KeywordTest::matches(const QString& fileName) const
{
    // Only the file name is lowered, so a keyword with a capital letter would never match. A test
    // without keywords would match every name.
    const QString name = fileName.toLower();
    for (const QString& k : keywords)
        if (!name.contains(k))  // the keywords are written in lower case
            return false;
    return true;
}

// Rows are independent tests, not alternatives: a name that fits two rows runs the loaders of
// both, in table order. For example, "Merits_WoD.xml" contains "merits" and "wod", so the six
// loaders of that row run one after another over the same parsed document.
const QList<KeywordTest>& CoreKeywordTests()
{
    static const QList<KeywordTest> tests = {
        {{"skills"}, {LoadSkillData}},
        {{"supernatural_advantage"}, {LoadWoDSAData}},
        {{"numina", "wod"}, {LoadNumina}},
        {{"merits", "wod"},
         {LoadWoDMeritData, LoadVTRMeritData, LoadWTFMeritData, LoadMTAMeritData, LoadSkinchangerMeritData, LoadCTLMeritData}},
        {{"merits", "vtr"}, {LoadVTRMeritData}},
        {{"merits", "wtf"}, {LoadWTFMeritData}},
        {{"merits", "mta"}, {LoadMTAMeritData}},
        {{"merits", "ctl"}, {LoadCTLMeritData}},
        {{"equipment", "wod"}, {LoadWoDEquipmentData}},
        {{"vicesvirtues"}, {LoadVicesVirtues}},
        {{"covenants"}, {LoadCovenantsData}},
        {{"disciplinesritualsdevotions"}, {LoadDisciplineData}},
        {{"clansbloodlines"}, {LoadClanBloodlineData}},
        {{"auspicestribes"}, {LoadAuspicesTribesData}},
        {{"giftsrites"}, {LoadGiftsData}},
        {{"pathorder"}, {LoadPathOrderData}},
        {{"arcanarotes"}, {LoadArcanaRotes}},
        {{"seemingkithcourt"}, {LoadSeemingKithCourtData}},
        {{"contracts"}, {LoadContractData}},
    };
    return tests;
}

// Not a copy of the core table: here numina go with "wtf" instead of "wod", skinchanger merits
// have a row of their own, and there is no row for "skills" or "contracts". A new kind of file
// needs a row in each table whose files may contain it.
const QList<KeywordTest>& ExpandedKeywordTests()
{
    static const QList<KeywordTest> tests = {
        {{"merits", "wod"}, {LoadWoDMeritData, LoadVTRMeritData, LoadWTFMeritData, LoadMTAMeritData, LoadSkinchangerMeritData}},
        {{"merits", "vtr"}, {LoadVTRMeritData}},
        {{"merits", "wtf"}, {LoadWTFMeritData}},
        {{"merits", "mta"}, {LoadMTAMeritData}},
        {{"merits", "skinchangers"}, {LoadSkinchangerMeritData}},
        {{"equipment", "wod"}, {LoadWoDEquipmentData}},
        {{"covenants"}, {LoadCovenantsData}},
        {{"disciplinesritualsdevotions"}, {LoadDisciplineData}},
        {{"clansbloodlines"}, {LoadClanBloodlineData}},
        {{"auspicestribes"}, {LoadAuspicesTribesData}},
        {{"giftsrites"}, {LoadGiftsData}},
        {{"numina", "wtf"}, {LoadNumina}},
        {{"pathorder"}, {LoadPathOrderData}},
        {{"arcanarotes"}, {LoadArcanaRotes}},
    };
    return tests;
}

namespace {

// The sourcebook list names files of the data folder only.
bool isPlainFileName(const QString& name)
{
    // Two dots are refused anywhere in the name, so "a..b.xml" fails as well as a step to the
    // parent folder.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QLatin1String("..")) &&
           !name.contains(QChar(0));
}

// Runs every matching test of the table on one `file` entry of the sourcebook list.
void routeFile(const QDir& folder, const xml::XmlNode& entry, const QList<KeywordTest>& table)
{
    const QString name = entry.firstChildValue();
    if (!isPlainFileName(name)) {
        ShowMessage(QStringLiteral("The file \"") + name +
                    QStringLiteral("\" named in books.xml is not a plain file name and was skipped. "
                                   "Rules files must be placed directly in the ulmdata folder."));
        return;
    }
    // The pointers stay valid because both tables are static and constant. Matching comes before
    // the disk is looked at, so a name that fits no row is dropped silently, whether or not its
    // file exists.
    QList<const KeywordTest*> tests;
    for (const KeywordTest& test : table)
        if (test.matches(name))
            tests << &test;
    if (tests.isEmpty())
        return;
    const QString path = folder.filePath(name);
    if (!QFileInfo(path).isFile()) {
        for (qsizetype i = 0; i < tests.size(); ++i)
            ShowMessage(QStringLiteral("The file \"") + name +
                        QStringLiteral("\" does not exist. Please place a copy of this file in the ulmdata folder."));
        return;
    }
    // One parse serves every test the name matches; the parsed file is ours alone, so
    // its last loader may take the entries instead of copying them.
    const xml::DocPtr parsed = xml::XmlDocument::parseNamedFile(path, xml::Whitespace::DropFormatting);
    for (const KeywordTest* test : tests) {
        for (qsizetype i = 0; i < test->loaders.size(); ++i) {
            // The SourceHandOver lives just for the final call. Setting it up earlier would let a
            // loader take entries that later loaders still need. If the matching tests have six
            // loaders and one loader, the first six calls run without it and the seventh runs with
            // it.
            if (test == tests.last() && i == test->loaders.size() - 1) {
                const SourceHandOver last(parsed);
                test->loaders[i](parsed);
            } else {
                test->loaders[i](parsed);
            }
        }
    }
}

void loadCoreFiles(const QDir& folder, LoadObserver& observer)
{
    const QList<xml::XmlNode> entries = booksdata->xql(QStringLiteral("//prime/file"));
    // Spreads 50 points over the entries in whole steps: 12 entries get 4 each, 48 in all, and
    // more than 50 entries get 0. The empty case is split off to avoid a division by zero.
    const int step = entries.isEmpty() ? 0 : static_cast<int>(50 / entries.size());
    observer.setStatus(QStringLiteral("Loading core data..."));
    for (const xml::XmlNode& entry : entries) {
        // An entry without content names no file, yet it still advances the progress below, since
        // the step was worked out from all entries.
        if (entry.firstChild())
            routeFile(folder, entry, CoreKeywordTests());
        observer.advanceProgress(step);
        observer.yield();
    }
}

// The options the preferences window shows ticked, in the order it lists them.
QList<xml::XmlNode> usedBooks()
{
    QList<xml::XmlNode> out;
    for (const BookLine& line : BookLines())
        for (const xml::XmlNode& option : LineOptions(booksdata, line))
            if (BookInUse(prefsdata, line.prefsElement, option.attribute(QStringLiteral("name"))))
                out << option;
    return out;
}

void loadExpandedFiles(const QDir& folder, LoadObserver& observer)
{
    const QList<xml::XmlNode> books = usedBooks();
    const int step = books.isEmpty() ? 0 : static_cast<int>(50 / books.size());
    observer.setStatus(QStringLiteral("Loading expanded data..."));
    for (const xml::XmlNode& book : books) {
        for (const xml::XmlNode& entry : book.childElements(QStringLiteral("file"))) {
            if (entry.firstChild())
                routeFile(folder, entry, ExpandedKeywordTests());
            observer.yield();
        }
        // Progress moves once per book because the step was derived from the number of books,
        // while the yield above comes after each file.
        observer.advanceProgress(step);
        observer.yield();
    }
}

}  // namespace

LoadResult LoadRulesData(LoadObserver& observer)
{
    EnsureDocuments();
    const QDir folder(platform::paths::dataFolder());
    if (!folder.exists()) {
        ShowMessage(QStringLiteral(
            "This application requires the ulmdata folder and related xml files to reside in the same directory as the "
            "application. Please place the ulmdata folder with all its files in the same directory as this "
            "application, and restart the application."));
        return LoadResult::MissingDataFolder;
    }
    try {
        booksdata = xml::XmlDocument::create(QStringLiteral("books"));
        // The rules data do not depend on a readable preferences file: a damaged one is
        // reported and the load goes on as on a first run.
        if (const QString problem = GetPreferences(); !problem.isEmpty())
            ShowMessage(problem);
        // Sent before books.xml is looked for, so the observer gets the recent items even when
        // that file turns out to be missing.
        observer.recentItemsRead(RecentItemsInPreferences());
        ResetRulesDocuments();

        const QString booksPath = folder.filePath(QStringLiteral("books.xml"));
        if (!QFileInfo(booksPath).isFile()) {
            ShowMessage(QStringLiteral("The books.xml file was not found in the ulmdata directory. This file is necessary "
                                       "to run Gloamhold ") +
                        QString::fromUtf8(Version::LongText) +
                        QStringLiteral(". Please return this file to the ulmdata directory, or replace the ulmdata "
                                       "directory with newer data files."));
            return LoadResult::MissingBooksFile;
        }
        LoadBooksData(xml::XmlDocument::parseNamedFile(booksPath, xml::Whitespace::DropFormatting));

        loadCoreFiles(folder, observer);
        loadExpandedFiles(folder, observer);
    } catch (const xml::XmlException& e) {
        // Nothing is rolled back here: what earlier loaders did stays, and the remaining files are
        // not read.
        ShowMessage(e.displayText());
        return LoadResult::XmlError;
    }
    return LoadResult::Completed;
}

}  // namespace Data
