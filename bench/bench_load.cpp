// The whole start-up data load (every optional book used) beside libxml2 parsing the same
// files once each and nothing more. Run from the build's bin folder so it finds ulmdata/;
// --ulmdata=<folder> points it elsewhere.

#include "data/core/Data.h"
#include "data/core/Preferences.h"
#include "data/core/RulesLoad.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

// Every file the load reads: the sourcebook list, the core files, then every book's files.
QStringList filesOfTheLoad(const xml::DocPtr& books)
{
    QStringList names{QStringLiteral("books.xml")};
    // The union yields the nodes in document order. An element without content is left out, since
    // an empty name would resolve to the data folder itself.
    for (const xml::XmlNode& f : books->xql(QStringLiteral("//prime/file | //option/file")))
        if (f.firstChild())
            names << f.firstChildValue();
    return names;
}

// Preferences that use every sourcebook option of the list.
bool useEveryBook(const xml::DocPtr& books)
{
    // Starts from a new document, so a preferences file already at that path is replaced as a
    // whole and earlier choices do not carry over.
    xml::DocPtr prefs = xml::XmlDocument::create(QStringLiteral("Gloamhold"));
    xml::XmlNode line = prefs->root().appendElement(QStringLiteral("WoD"));
    // Each option becomes a book element under WoD, tied to the list by the copied name attribute
    // and switched on by the text True.
    for (const xml::XmlNode& option : books->xql(QStringLiteral("//option"))) {
        xml::XmlNode book = line.appendElement(QStringLiteral("book"));
        book.setAttribute(QStringLiteral("name"), option.attribute(QStringLiteral("name")));
        book.setAttribute(QStringLiteral("use"), QStringLiteral("True"));
    }
    return bool(platform::writeFile(Data::PreferencesFilePath(), prefs->toText()));
}

// Adds nothing to the base class, so the load reports to the observer's default behaviour.
class Quiet final : public Data::LoadObserver {};

// Checks for the book list before parsing it, so a wrong folder gives a clear message, then writes
// the preferences the load will go by. On failure the state already carries the error, and the
// caller just has to return.
bool prepared(benchmark::State& state)
{
    const QString books = QDir(platform::paths::dataFolder()).filePath(QStringLiteral("books.xml"));
    if (!QFileInfo::exists(books)) {
        state.SkipWithError("no ulmdata/books.xml beside the benchmark");
        return false;
    }
    if (!useEveryBook(xml::XmlDocument::parseFile(books))) {
        state.SkipWithError("could not write the preferences");
        return false;
    }
    return true;
}

void BM_LoadRulesData(benchmark::State& state)
{
    if (!prepared(state))
        return;
    Quiet quiet;
    for (auto _ : state) {
        if (Data::LoadRulesData(quiet) != Data::LoadResult::Completed) {
            state.SkipWithError("the load did not complete");
            return;
        }
    }
    // Counted after the loop, from the documents the last load left behind. The sum covers four of
    // them and is a sample, enough to show that the load brought in entries.
    int entries = 0;
    for (const xml::DocPtr* d : {&Data::wodmeritdata, &Data::vtrmeritdata, &Data::skilldata, &Data::disciplinedata})
        entries += (*d)->root().childCount();
    state.counters["sample_entries"] = entries;
}
BENCHMARK(BM_LoadRulesData)->Unit(benchmark::kMillisecond);

void BM_BareParseSameFiles(benchmark::State& state)
{
    if (!prepared(state))
        return;
    const QDir folder(platform::paths::dataFolder());
    QList<QByteArray> paths;
    qint64 bytes = 0;
    for (const QString& name : filesOfTheLoad(xml::XmlDocument::parseFile(folder.filePath(QStringLiteral("books.xml"))))) {
        // Listed files that are absent are passed over, so both counters describe the files really
        // parsed. Paths are resolved and encoded here to keep that work out of the timing.
        if (!QFileInfo(folder.filePath(name)).isFile())
            continue;
        paths << QFile::encodeName(folder.filePath(name));
        bytes += QFileInfo(folder.filePath(name)).size();
    }
    for (auto _ : state) {
        for (const QByteArray& p : paths) {
            xmlDoc* doc = xmlReadFile(p.constData(), nullptr, XML_PARSE_NONET);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
    state.counters["files"] = static_cast<double>(paths.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BareParseSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);  // never the user's own preferences
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("GloamholdBench"));
    // The prefix has ten characters, so argv[i] + 10 points at the value: --ulmdata=/tmp/d gives
    // /tmp/d. This must come before the first use of dataFolder. If the option is repeated, the
    // last one counts.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--ulmdata=", 10) == 0)
            platform::paths::setDataFolderOverride(QString::fromLocal8Bit(argv[i] + 10));
    Data::SetMessageHandler([](const QString&) {});
    // --loops=N[,bare]: N plain runs without timing, for instruction counting under a profiler.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--loops=", 8) != 0)
            continue;
        // For --loops=20,bare the first section gives 20 runs and the second selects plain
        // parsing. Text that is not a number becomes 0, and the program ends without a run.
        const QString spec = QString::fromLocal8Bit(argv[i] + 8);
        const int loops = spec.section(',', 0, 0).toInt();
        const bool bare = spec.section(',', 1, 1) == QLatin1String("bare");
        const QDir folder(platform::paths::dataFolder());
        const xml::DocPtr books = xml::XmlDocument::parseFile(folder.filePath(QStringLiteral("books.xml")));
        // The preferences must be written before the first load, as in prepared.
        useEveryBook(books);
        const QStringList names = filesOfTheLoad(books);
        Quiet quiet;
        for (int n = 0; n < loops; ++n) {
            if (!bare) {
                Data::LoadRulesData(quiet);
                continue;
            }
            for (const QString& name : names)
                xmlFreeDoc(xmlReadFile(QFile::encodeName(folder.filePath(name)).constData(), nullptr, XML_PARSE_NONET));
        }
        // Leaves after the first --loops option, so the benchmark library is not started in this
        // mode.
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Removes the preferences that useEveryBook wrote, so they do not remain for a later run.
    QFile::remove(Data::PreferencesFilePath());
    return 0;
}
