// A complete NPC (both tracks filled, styled texts, a 300 by 420 portrait): opened from its
// file to a shown sheet, saved, exported as HTML, each beside what libxml2 and libxslt alone
// take for the same bytes. Run from the build's bin folder so the stylesheets are found
// beside it; it runs offscreen and keeps to test-mode preferences.

#include "WindowBench.h"
#include "app/App.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "data/core/StyledText.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Paths.h"
#include "sheets/common/core/CharacterFile.h"
#include "sheets/npc/NPCSheetWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>

#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltutils.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A static made on first use, so the character file and the exported page share one directory,
// which is removed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString characterPath() { return folder().filePath(QStringLiteral("warden.xml")); }

QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    QPainter p(&picture);
    // Fills each row, since a new QImage starts with undefined pixels. The values stay in range:
    // red ends at 30 + 52 = 82 and green at 40 + 34 = 74. Blue moves between 70 and 145 and
    // repeats after 16 rows.
    for (int y = 0; y < 420; ++y)
        p.fillRect(0, y, 300, 1, QColor(30 + y / 8, 40 + y / 12, 70 + (y * 5) % 80));
    p.setBrush(QColor(180, 160, 110));
    p.drawEllipse(80, 70, 140, 200);
    return picture;
}

void fill(NPCSheetWindow& sheet)
{
    // Skips a name the sheet does not have, so a misspelt one shows only as a value absent from
    // the file.
    const auto text = [&sheet](const char* name, const QString& value) {
        if (auto* f = sheet.findControl<QLineEdit>(QLatin1String(name)))
            f->setText(value);
    };
    text("NameField", QStringLiteral("Gate Warden"));
    text("ChronicleField", QStringLiteral("Ashfall"));
    text("ConceptField", QStringLiteral("Revenant"));
    text("SAField", QStringLiteral("Dread"));
    text("STField", QStringLiteral("Essence"));
    for (const char* name : {"MoralityField", "SizeField", "DefenseField", "InitiativeModField", "SpeedField", "ArmorField"})
        text(name, QStringLiteral("5"));
    // Index 0 needs popups with entries; prepare loads the virtues and vices before it builds the
    // sheet.
    sheet.findControl<QComboBox>(QStringLiteral("VirtuePopup"))->setCurrentIndex(0);
    sheet.findControl<QComboBox>(QStringLiteral("VicePopup"))->setCurrentIndex(0);
    sheet.chMentalAttributes = {3, 2, 4, 0};
    sheet.chPhysicalAttributes = {2, 3, 3, 0};
    sheet.chSocialAttributes = {1, 2, 3, 0};
    sheet.chHealth = 22;
    sheet.chHealthDamage = {3, 2, 2, 1};
    sheet.chWillpower = 14;
    // Lists the first four of 14 points and leaves a gap at the third, so the spent points are not
    // one unbroken run.
    sheet.chWillpowerSpent = {true, true, false, true};
    sheet.chSAAbility = 4;
    sheet.chSpendableTraits = 18;
    sheet.chSpendableTraitsSpent = {true, false, true};
    const QString story = QStringLiteral("Guards the gate below the old mill.\nNever sleeps, never forgets.\n");
    for (const char* name : {"SkillsField", "MeritsField", "PowersField", "NotesField"}) {
        Data::StyledText styled;
        Data::StyleRun plain;
        plain.text = story;
        // The copy takes over the plain run's style, then gets its own text and weight. Placed
        // between two plain runs, it makes the style change twice in each text area.
        Data::StyleRun bold = plain;
        bold.text = QStringLiteral("Beware the third bell.");
        bold.bold = true;
        styled.runs = {plain, bold, plain};
        Data::StyledTextQuick(sheet.findControl<QTextEdit>(QLatin1String(name)), styled);
    }
    sheet.chPic = portrait();
    // Called after the assignment, so that the picture set just above is the one it works with.
    sheet.DisplayImage();
}

// Writes the NPC's file once per process. The flag is set only by a successful write, so repeated
// entries into a benchmark cost nothing and a failed attempt is made again.
bool prepare()
{
    static bool done = false;
    if (done)
        return true;
    // The full rules load is not needed here: the documents are created first, then the virtues
    // and vices, seven of each, are read from the text below.
    Data::EnsureDocuments();
    Data::LoadVicesVirtues(xml::XmlDocument::parseText(
        "<vicesvirtues><virtues>Charity,Faith,Fortitude,Hope,Justice,Prudence,Temperance</virtues>"
        "<vices>Envy,Gluttony,Greed,Lust,Pride,Sloth,Wrath</vices></vicesvirtues>"));
    NPCSheetWindow sheet;
    fill(sheet);
    const xml::DocPtr doc = sheet.ExportXML(false);
    // The null test guards the dereference after it. The window used for writing is a local, so it
    // is gone on return and the benchmarks meet only sheets opened from the file.
    done = doc && platform::writeFile(characterPath(), charfile::documentText(*doc) + '\n');
    return done;
}

// Gives an empty array when the file cannot be opened; called ahead of the timed loops, so reading
// from disk is not measured.
QByteArray fileBytes()
{
    QFile f(characterPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QSet<NPCSheetWindow*> sheets()
{
    QSet<NPCSheetWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<NPCSheetWindow*>(w))
            found.insert(s);
    return found;
}

// Compares the open NPC windows before and after the load and returns the one that was added.
// Ownership passes to the caller; null means that no new window appeared.
std::unique_ptr<NPCSheetWindow> openedSheet()
{
    const QSet<NPCSheetWindow*> before = sheets();
    App::instance()->LoadXMLSheet(characterPath());
    for (NPCSheetWindow* s : sheets())
        if (!before.contains(s))
            return std::unique_ptr<NPCSheetWindow>(s);
    return nullptr;
}

void BM_NPCOpenToShownSheet(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    for (auto _ : state) {
        std::unique_ptr<NPCSheetWindow> sheet = openedSheet();
        // Handles the pending events, the first painting among them, while the clock still runs.
        QApplication::processEvents();
        state.PauseTiming();
        if (!sheet || !sheet->isVisible())
            state.SkipWithError("the file did not open");
        // Closing is not timed, and it leaves no old window behind for the next iteration.
        sheet.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NPCOpenToShownSheet)->Unit(benchmark::kMillisecond);

void BM_NPCBareParseOfTheFile(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    const QByteArray bytes = fileBytes();
    // The time covers parsing the bytes and freeing the tree, with network access turned off.
    for (auto _ : state)
        xmlFreeDoc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET));
}
BENCHMARK(BM_NPCBareParseOfTheFile)->Unit(benchmark::kMillisecond);

void BM_NPCSave(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<NPCSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    // The same unchanged sheet is saved in each iteration, so neither opening it nor changing it
    // enters the figure.
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet->SaveFile());
}
BENCHMARK(BM_NPCSave)->Unit(benchmark::kMillisecond);

void BM_NPCBareSerialiseOfTheFile(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    const QByteArray bytes = fileBytes();
    // The tree is built once; the loop measures writing it to a buffer and freeing that buffer.
    xmlDoc* doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    for (auto _ : state) {
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &mem, &size);
        xmlFree(mem);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_NPCBareSerialiseOfTheFile)->Unit(benchmark::kMillisecond);

void BM_NPCHtmlExport(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<NPCSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    const QString page = folder().filePath(QStringLiteral("warden.html"));
    for (auto _ : state) {
        // The export document is built anew in each iteration and counts towards the time, unlike
        // in BM_NPCBareTransform. The page is then written over the previous one.
        const QString html = Data::RunTransform(charfile::stylesheetForType(QStringLiteral("NPC")), sheet->ExportXML(true));
        if (html.isEmpty() || !platform::writeFile(page, html.toUtf8() + '\n'))
            state.SkipWithError("no page");
    }
}
BENCHMARK(BM_NPCHtmlExport)->Unit(benchmark::kMillisecond);

void BM_NPCBareTransform(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<NPCSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    const xml::DocPtr exportForm = sheet->ExportXML(true);
    // The stylesheet is named directly here, while BM_NPCHtmlExport asks stylesheetForType for it.
    // The two have to mean the same file for the comparison to hold.
    const QByteArray stylesheet = QDir(platform::paths::stylesheetsFolder()).filePath(QStringLiteral("wod_npc.xsl")).toLocal8Bit();
    for (auto _ : state) {
        // Loading the stylesheet is part of each iteration. A null result leaves the function
        // before anything uses it.
        xsltStylesheetPtr xsl = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(stylesheet.constData()));
        if (!xsl)
            return state.SkipWithError("no stylesheet beside the benchmark");
        xmlDocPtr result = xsltApplyStylesheet(xsl, exportForm->raw(), nullptr);
        xmlChar* mem = nullptr;
        int size = 0;
        // Writing the result follows the stylesheet's output settings, so xsl may be freed only
        // after this call.
        xsltSaveResultToString(&mem, &size, result, xsl);
        xmlFree(mem);
        xmlFreeDoc(result);
        xsltFreeStylesheet(xsl);
    }
}
BENCHMARK(BM_NPCBareTransform)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // The constructor prepares platform and test mode and then creates the application, which must
    // exist before a benchmark builds a window.
    benchsupport::WindowBench bench(argc, argv);
    return bench.run(argc, argv);
}
