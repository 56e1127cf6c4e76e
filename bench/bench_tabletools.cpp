// The table tools: a combat summary of 200 rows opened from its document to a shown window
// and saved, beside what libxml2 alone takes to parse and serialise the same bytes; and one
// pass of the character manager's list (it runs every second) with 20 sheets open. Runs
// offscreen with test-mode preferences.

#include "WindowBench.h"
#include "app/App.h"
#include "platform/core/FileWriter.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/core/CharacterFile.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "windows/CharManagerWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/core/CombatReferenceFile.h"
#include "windows/core/CombatRules.h"

#include <QApplication>
#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Each call gives the same folder. It is made on the first call and removed with its contents when
// the process destroys its statics, so the document in it outlives each single benchmark.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString documentPath() { return folder().filePath(QStringLiteral("siege_cs.xml")); }

// Writes the document on the first call that succeeds and afterwards only reports true. A failed
// write leaves done false, so the next benchmark tries again. The benchmarks call this before they
// open or read the file.
bool prepare()
{
    static bool done = false;
    if (done)
        return true;
    combatfile::Table table;
    table.campaign = QStringLiteral("The Long Siege");
    // The second column is i % 9, so it runs from 0 to 8 and starts over: row 8 gets 8, row 9 gets
    // 0, row 20 gets 2.
    for (int i = 0; i < 200; ++i)
        table.rows.append({QStringLiteral("Combatant %1").arg(i), QString::number(i % 9), QStringLiteral("Brawl 5"),
                           QStringLiteral("Weaponry 4"), QStringLiteral("2"), QStringLiteral("1/0"),
                           QStringLiteral("10"), QStringLiteral("7"), combat::AddDamage({}, QStringLiteral("lethal"), 7),
                           QStringLiteral("keeps to the wall")});
    done = bool(platform::writeFile(documentPath(), charfile::documentText(*combatfile::Write(table)) + '\n'));
    return done;
}

// Gives an empty array when the file cannot be opened; the callers go on to this only after
// prepare() has succeeded.
QByteArray fileBytes()
{
    QFile f(documentPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QSet<CombatReferenceWindow*> summaries()
{
    QSet<CombatReferenceWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<CombatReferenceWindow*>(w))
            found.insert(s);
    return found;
}

// Finds the new window by comparing the summaries before and after the load, and hands it to the
// caller, who owns it through the unique_ptr. Null means that the load added no summary.
std::unique_ptr<CombatReferenceWindow> opened()
{
    const QSet<CombatReferenceWindow*> before = summaries();
    App::instance()->LoadXMLSheet(documentPath());
    for (CombatReferenceWindow* s : summaries())
        if (!before.contains(s))
            return std::unique_ptr<CombatReferenceWindow>(s);
    return nullptr;
}

void BM_CombatOpenToShownWindow(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the document");
    for (auto _ : state) {
        std::unique_ptr<CombatReferenceWindow> window = opened();
        // Still timed, so that the events posted by opening, painting among them, count toward the
        // shown window.
        QApplication::processEvents();
        state.PauseTiming();
        if (!window || !window->isVisible() || window->ListBox1->rowCount() != 200)
            state.SkipWithError("the document did not open");
        // Deleted here rather than at the end of the pass, because by then the timer would be
        // running again.
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CombatOpenToShownWindow)->Unit(benchmark::kMillisecond);

void BM_CombatBareParse(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the document");
    const QByteArray bytes = fileBytes();
    for (auto _ : state)
        xmlFreeDoc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET));
}
BENCHMARK(BM_CombatBareParse)->Unit(benchmark::kMillisecond);

void BM_CombatSave(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the document");
    std::unique_ptr<CombatReferenceWindow> window = opened();
    if (!window)
        return state.SkipWithError("the document did not open");
    // One window serves all the passes, so opening it stays outside the measured loop.
    for (auto _ : state)
        benchmark::DoNotOptimize(window->SaveFile());
    window->modified = false;
}
BENCHMARK(BM_CombatSave)->Unit(benchmark::kMillisecond);

void BM_CombatBareSerialise(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the document");
    const QByteArray bytes = fileBytes();
    xmlDoc* doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    for (auto _ : state) {
        xmlChar* mem = nullptr;
        int size = 0;
        // The dump allocates a new buffer on each pass, which has to go back through xmlFree; both
        // are part of the measured time.
        xmlDocDumpMemory(doc, &mem, &size);
        xmlFree(mem);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_CombatBareSerialise)->Unit(benchmark::kMillisecond);

void BM_ListCharactersWith20Sheets(benchmark::State& state)
{
    std::vector<std::unique_ptr<WodSheetWindow>> sheets;
    for (int i = 0; i < 20; ++i) {
        sheets.push_back(std::make_unique<WodSheetWindow>());
        sheets.back()->setWindowTitle(QStringLiteral("Mortal: Character %1").arg(i));
        sheets.back()->show();
    }
    CharManagerWindow* manager = CharManagerWindow::instance();
    // Stopped so that the passes measured are the loop's direct calls and not the window's own
    // periodic ones.
    manager->Timer1->stop();
    for (auto _ : state)
        manager->ListCharacters();
    // However many passes ran, the list must hold 20 rows: a pass that added to the previous rows
    // instead of replacing them would give 40 after the second.
    if (manager->ListBox1->rowCount() != 20)
        state.SkipWithError("not every sheet listed");
    for (auto& sheet : sheets)
        sheet->modified = false;
    delete manager;
}
BENCHMARK(BM_ListCharactersWith20Sheets)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchsupport::WindowBench bench(argc, argv);
    return bench.run(argc, argv);
}
