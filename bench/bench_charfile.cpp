// A complete mortal character (every trait, styled fields, weapons, a 300 by 420 portrait):
// opened from its file to a shown sheet, saved, exported as HTML, each beside what libxml2
// and libxslt alone take for the same bytes. Run from the build's bin folder so the
// stylesheets are found beside it; it runs offscreen and keeps to test-mode preferences.

#include "app/App.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "data/core/StyledText.h"
#include "platform/core/Paths.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/core/CharacterFile.h"
#include "sheets/mortal/WodSheetWindow.h"

#include <QApplication>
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

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

QString characterPath() { return folder().filePath(QStringLiteral("margit.xml")); }

QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    QPainter p(&picture);
    for (int y = 0; y < 420; ++y)
        p.fillRect(0, y, 300, 1, QColor(40 + y / 6, 30 + y / 10, 60 + (y * 7) % 90));
    p.setBrush(QColor(200, 170, 120));
    p.drawEllipse(70, 60, 160, 210);
    return picture;
}

void fill(WodSheetWindow& sheet)
{
    const auto text = [&sheet](const char* name, const QString& value, int index = -1) {
        if (auto* f = sheet.findControl<QLineEdit>(QLatin1String(name), index))
            f->setText(value);
    };
    text("NameField", QStringLiteral("Margit Olsen"));
    text("PlayerField", QStringLiteral("Jo"));
    text("ChronicleField", QStringLiteral("Harbour Lights"));
    text("ConceptField", QStringLiteral("Night-shift paramedic"));
    sheet.findControl<QComboBox>(QStringLiteral("VirtuePopup"))->setCurrentIndex(0);
    sheet.findControl<QComboBox>(QStringLiteral("VicePopup"))->setCurrentIndex(0);
    sheet.chMentalAttributes = {2, 3, 2, 0};
    sheet.chPhysicalAttributes = {2, 3, 3, 0};
    sheet.chSocialAttributes = {2, 1, 3, 0};
    for (int i = 0; i < 8; ++i) {
        sheet.chMentalSkills[i] = i % 4;
        sheet.chPhysicalSkills[i] = (i + 1) % 4;
        sheet.chSocialSkills[i] = (i + 2) % 4;
        text("MentalSkill", QStringLiteral("Specialty %1").arg(i), i);
    }
    for (int i = 0; i < 9; ++i) {
        text("MeritField", QStringLiteral("Merit %1").arg(i), i);
        text("PowerField", QStringLiteral("Power %1").arg(i), i);
        sheet.chMerits[i] = 1 + i % 3;
    }
    for (int level = 1; level <= 10; ++level)
        text("HMField", level == 5 ? QStringLiteral("Insomnia") : QString(), level);
    sheet.chHumanity = 6;
    sheet.chHealth = 8;
    sheet.chHealthDamage = {3, 2, 1};
    sheet.chWillpower = 5;
    sheet.chWillpowerSpent = {true, false, true};
    for (const char* name : {"DefenseField", "InitiativeModField", "SpeedField", "ArmorField", "ExperienceField",
                             "SpentExperienceField", "AgeField", "ApparentAgeField", "DoBField", "HairField",
                             "EyesField", "RaceField", "NationalityField", "HeightField", "WeightField", "GenderField"})
        text(name, QStringLiteral("Some value"));
    const QString story = QStringLiteral("Grew up in Tromsø, moved south for work.\nTen years on the ambulances.\n");
    for (const char* name : {"FlawField", "EquipmentField", "MorePowersField", "MoreSkillsField", "MoreMeritsField",
                             "SpentOnField", "DerangementField", "LanguageField", "AppearanceField", "AlliesField",
                             "MentorField", "ContactsField", "ResourcesField", "RetainersField", "NotesField",
                             "HistoryField"}) {
        Data::StyledText styled;
        Data::StyleRun plain;
        plain.text = story;
        Data::StyleRun bold = plain;
        bold.text = QStringLiteral("Last winter changed everything.");
        bold.bold = true;
        bold.color = QColor(139, 0, 0);
        styled.runs = {plain, bold, plain};
        Data::StyledTextQuick(sheet.findControl<QTextEdit>(QLatin1String(name)), styled);
    }
    auto* weapons = sheet.findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    for (int i = 0; i < 4; ++i) {
        const int row = weapons->addRow(QStringLiteral("Weapon %1").arg(i));
        for (int c = 1; c < 9; ++c)
            weapons->setCell(row, c, QString::number(c));
    }
    auto* armor = sheet.findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Reflective jacket")), 1, QStringLiteral("1/0"));
    sheet.chPic = portrait();
    sheet.DisplayImage();
}

// Writes the complete character file once.
bool prepare()
{
    static bool done = false;
    if (done)
        return true;
    Data::EnsureDocuments();
    Data::LoadVicesVirtues(xml::XmlDocument::parseText(
        "<vicesvirtues><virtues>Charity,Faith,Fortitude,Hope,Justice,Prudence,Temperance</virtues>"
        "<vices>Envy,Gluttony,Greed,Lust,Pride,Sloth,Wrath</vices></vicesvirtues>"));
    WodSheetWindow sheet;
    fill(sheet);
    const xml::DocPtr doc = sheet.ExportXML(false);
    done = doc && charfile::writeFile(characterPath(), charfile::documentText(*doc) + '\n');
    return done;
}

QByteArray fileBytes()
{
    QFile f(characterPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QSet<WodSheetWindow*> sheets()
{
    QSet<WodSheetWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<WodSheetWindow*>(w))
            found.insert(s);
    return found;
}

std::unique_ptr<WodSheetWindow> openedSheet()
{
    const QSet<WodSheetWindow*> before = sheets();
    App::instance()->LoadXMLSheet(characterPath());
    for (WodSheetWindow* s : sheets())
        if (!before.contains(s))
            return std::unique_ptr<WodSheetWindow>(s);
    return nullptr;
}

void BM_OpenToShownSheet(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    for (auto _ : state) {
        std::unique_ptr<WodSheetWindow> sheet = openedSheet();
        QApplication::processEvents();  // the shown sheet paints
        state.PauseTiming();
        if (!sheet || !sheet->isVisible())
            state.SkipWithError("the file did not open");
        sheet.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenToShownSheet)->Unit(benchmark::kMillisecond);

// What opening costs before the file is looked at: a blank sheet window with its controls.
void BM_BlankSheetWindow(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<WodSheetWindow>());
}
BENCHMARK(BM_BlankSheetWindow)->Unit(benchmark::kMillisecond);

void BM_BareParseOfTheFile(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    const QByteArray bytes = fileBytes();
    for (auto _ : state)
        xmlFreeDoc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET));
}
BENCHMARK(BM_BareParseOfTheFile)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<WodSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet->SaveFile());
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// A save right after the portrait changed, which has to encode it afresh.
void BM_SaveWithANewPortrait(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<WodSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    for (auto _ : state) {
        state.PauseTiming();
        sheet->chPic = sheet->chPic.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sheet->SaveFile());
    }
}
BENCHMARK(BM_SaveWithANewPortrait)->Unit(benchmark::kMillisecond);

// The libxml2 side of a save: the same document written out to text.
void BM_BareSerialiseOfTheFile(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    const QByteArray bytes = fileBytes();
    xmlDoc* doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    for (auto _ : state) {
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpMemory(doc, &mem, &size);
        xmlFree(mem);
    }
    xmlFreeDoc(doc);
}
BENCHMARK(BM_BareSerialiseOfTheFile)->Unit(benchmark::kMillisecond);

void BM_HtmlExport(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<WodSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    const QString page = folder().filePath(QStringLiteral("margit.html"));
    for (auto _ : state) {
        const xml::DocPtr exportForm = sheet->ExportXML(true);
        const QString html = Data::RunTransform(charfile::stylesheetForType(QStringLiteral("WoD")), exportForm);
        if (html.isEmpty() || !charfile::writeFile(page, html.toUtf8() + '\n'))
            state.SkipWithError("no page");
    }
}
BENCHMARK(BM_HtmlExport)->Unit(benchmark::kMillisecond);

// libxslt alone: the stylesheet loaded and applied to the same export document, the
// result written to text.
void BM_BareTransform(benchmark::State& state)
{
    if (!prepare())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<WodSheetWindow> sheet = openedSheet();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    const xml::DocPtr exportForm = sheet->ExportXML(true);
    const QByteArray stylesheet = QDir(platform::paths::stylesheetsFolder()).filePath(QStringLiteral("wod_wod.xsl")).toLocal8Bit();
    for (auto _ : state) {
        xsltStylesheetPtr xsl = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(stylesheet.constData()));
        if (!xsl)
            return state.SkipWithError("no stylesheet beside the benchmark");
        xmlDocPtr result = xsltApplyStylesheet(xsl, exportForm->raw(), nullptr);
        xmlChar* mem = nullptr;
        int size = 0;
        xsltSaveResultToString(&mem, &size, result, xsl);
        xmlFree(mem);
        xmlFreeDoc(result);
        xsltFreeStylesheet(xsl);
    }
}
BENCHMARK(BM_BareTransform)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    App app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Gloamhold benchmark"));
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
