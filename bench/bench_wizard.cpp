// The wizard's Finish for a full character of each line (Mortal, Vampire, Ghoul, Werewolf,
// Mage), beside libxml2 alone serialising and parsing the same document, and beside opening
// the written file as a new character. Each wizard is filled through its own handlers and
// popups, with a seeded draw. Run from the build's bin folder so the rules data are found;
// it runs offscreen, keeps to test-mode preferences and answers every dialog at once.

#include "QuietDialogs.h"

#include "WindowBench.h"
#include "app/App.h"
#include "data/core/RulesLoad.h"
#include "platform/core/MenuItem.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/SheetWindow.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/WizardDocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>

namespace {

testsupport::QuietDialogs* quietDialogs = nullptr;

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

bool rulesLoaded()
{
    static const bool loaded = [] {
        Data::LoadObserver quiet;
        return Data::LoadRulesData(quiet) == Data::LoadResult::Completed;
    }();
    return loaded;
}

// --- filling a wizard as a user would --------------------------------------------------------

// A click on a dot row's dot n (1 to 5): the handlers read the rating from x.
int dotX(int n) { return 12 * (n - 1) + 5; }

void choose(WoDWizard& w, const char* popup, const QString& row, int index = sheets::NoIndex)
{
    auto* p = w.findControl<QComboBox>(QLatin1String(popup), index);
    p->setCurrentIndex(p->findText(row));
}

void chooseFirst(WoDWizard& w, const char* popup, int index = sheets::NoIndex)
{
    w.findControl<QComboBox>(QLatin1String(popup), index)->setCurrentIndex(0);
}

void type(WoDWizard& w, const char* field, const QString& text, int index = sheets::NoIndex)
{
    w.findControl<QLineEdit>(QLatin1String(field), index)->setText(text);
}

// Pages 1 and 2 with every budget spent: attributes 8/7/6, skills 11/7/4, some specialties.
void fillIdentityAttributesSkills(WoDWizard& w)
{
    type(w, "NameField", QStringLiteral("Margit \"Gull\" Olsen"));
    type(w, "PlayerField", QStringLiteral("Jo"));
    type(w, "ChronicleField", QStringLiteral("Harbour Lights"));
    type(w, "ConceptField", QStringLiteral("Night-shift paramedic"));
    chooseFirst(w, "VirtuePopup");
    chooseFirst(w, "VicePopup");
    const int attributes[9] = {3, 3, 2, 2, 3, 2, 2, 2, 2};
    for (int i = 0; i < 9; ++i)
        w.AttributeCanvas_MouseDown(i, dotX(attributes[i]), 5);
    w.NextButton_Action(0);
    // Academics, Crafts, Investigation, Occult, Science; Athletics, Brawl, Drive, Stealth;
    // Empathy, Expression, Persuasion.
    const int mental[8] = {3, 0, 1, 2, 0, 3, 0, 2};
    const int physical[8] = {2, 2, 1, 0, 0, 2, 0, 0};
    const int social[8] = {0, 1, 2, 0, 1, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        if (mental[i])
            w.MentalSkillCanvas_MouseDown(i, dotX(mental[i]), 5);
        if (physical[i])
            w.PhysicalSkillCanvas_MouseDown(i, dotX(physical[i]), 5);
        if (social[i])
            w.SocialSkillCanvas_MouseDown(i, dotX(social[i]), 5);
    }
    type(w, "MentalSkill", QStringLiteral("Anatomy"), 0);
    type(w, "PhysicalSkill", QStringLiteral("Running"), 0);
    type(w, "SocialSkill", QStringLiteral("Storytelling"), 2);
    w.NextButton_Action(1);
}

// Page 4's merit rows: each name typed, then its dots clicked.
void buyMerits(WoDWizard& w, std::initializer_list<std::pair<const char*, int>> merits, int firstRow = 0)
{
    int row = firstRow;
    for (const auto& [name, dots] : merits) {
        type(w, "MeritField", QLatin1String(name), row);
        w.MeritCanvas_MouseDown(row, dotX(dots), 5);
        ++row;
    }
}

void finishPages(WoDWizard& w)
{
    w.NextButton_Action(3);  // the derived traits
}

void fillMortal(WoDWizard& w)
{
    fillIdentityAttributesSkills(w);
    w.NextButton_Action(2);
    buyMerits(w, {{"Common Sense", 4}, {"Danger Sense", 2}, {"Language", 1}});
    finishPages(w);
}

void fillVampire(WoDWizard& w)
{
    fillIdentityAttributesSkills(w);
    choose(w, "TemplatePopup", QStringLiteral("Vampire"));
    choose(w, "ClanPopup", QStringLiteral("Gangrel"));
    choose(w, "CovenantPopup", QStringLiteral("Invictus"));
    w.findControl<QAbstractButton>(QStringLiteral("AttributeRadio2"))->click();  // Stamina
    for (int i = 0; i < 3; ++i)
        w.findControl<QComboBox>(QStringLiteral("DisciplinePopup"), i)->setCurrentIndex(i);
    w.DisciplineCanvas_MouseDown(0, dotX(2), 5);
    w.DisciplineCanvas_MouseDown(2, dotX(1), 5);
    w.NextButton_Action(2);
    buyMerits(w, {{"Herd", 2}, {"Haven Location", 1}, {"City Status", 1}});
    w.PotencyCanvas_MouseDown(dotX(2), 5);
    finishPages(w);
}

void fillGhoul(WoDWizard& w)
{
    fillIdentityAttributesSkills(w);
    choose(w, "TemplatePopup", QStringLiteral("Ghoul"));
    choose(w, "RegnantClanPopup", QStringLiteral("Nosferatu"));
    chooseFirst(w, "GhoulDisciplinePopup", 0);
    chooseFirst(w, "GhoulDisciplinePopup", 1);
    w.GhoulDisciplineCanvas_MouseDown(1, dotX(2), 5);
    w.NextButton_Action(2);
    buyMerits(w, {{"Herd", 3}, {"Feeding Grounds", 2}, {"Covenant Status", 2}});
    finishPages(w);
}

void fillWerewolf(WoDWizard& w)
{
    fillIdentityAttributesSkills(w);
    choose(w, "TemplatePopup", QStringLiteral("Werewolf"));
    choose(w, "AuspicePopup", QStringLiteral("Cahalith"));
    choose(w, "SpecialtyPopup", QStringLiteral("Expression"));
    type(w, "SpecialtyField", QStringLiteral("Epic poetry"));
    choose(w, "TribePopup", QStringLiteral("Blood Talons"));
    w.WisdomCanvas_MouseDown(dotX(1), 5);
    for (int i = 0; i < 3; ++i) {
        chooseFirst(w, "GiftList", i);
        chooseFirst(w, "GiftPowersList", i);
    }
    w.NextButton_Action(2);
    buyMerits(w, {{"Totem", 2}, {"Fetish", 1}, {"First Tongue", 1}});
    w.PrimalUrgeCanvas_MouseDown(dotX(2), 5);
    finishPages(w);
}

void fillMage(WoDWizard& w)
{
    fillIdentityAttributesSkills(w);
    choose(w, "TemplatePopup", QStringLiteral("Mage"));
    choose(w, "PathPopup", QStringLiteral("Obrimos"));
    choose(w, "OrderPopup", QStringLiteral("Mysterium"));
    choose(w, "ArcanaPopup", QStringLiteral("Prime"), 1);
    choose(w, "ArcanaPopup", QStringLiteral("Matter"), 2);
    choose(w, "ArcanaPopup", QStringLiteral("Mind"), 3);
    w.ArcanaCanvas_MouseDown(3, dotX(1), 5);
    // A rote of each arcanum's menu, as far as the seven dots allow.
    platform::MenuItem menu;
    w.RotesListBox_ConstructContextualMenu(menu, 0, 0);
    for (qsizetype sub = 1; sub < menu.children.size(); ++sub)
        if (!menu.children[sub].children.isEmpty())
            w.RotesListBox_ContextualMenuAction(menu.children[sub].children.first());
    w.NextButton_Action(2);  // High Speech for the order, in row 0
    buyMerits(w, {{"Destiny", 2}, {"Library", 1}}, 1);
    w.GnosisCanvas_MouseDown(dotX(2), 5);
    finishPages(w);
}

// Each line with a piece of its document that only a fill that went through shows.
struct LineCase {
    const char* name;
    void (*fill)(WoDWizard&);
    const char* filled;
};
const LineCase lines[] = {
    {"Mortal", fillMortal, R"(<merit name="Common Sense" value="4"/>)"},
    {"Vampire", fillVampire, R"(<bloodpotency value="2"/>)"},
    {"Ghoul", fillGhoul, R"(<power name="Vigor" value="1"/>)"},
    {"Werewolf", fillWerewolf, R"(<primalurge value="2"/>)"},
    {"Mage", fillMage, R"(<gnosis value="2"/>)"},
};

// A filled wizard, shown, drawing from the same seed every time.
QPointer<WoDWizard> filledWizard(const LineCase& line)
{
    QPointer<WoDWizard> w = new WoDWizard;
    w->drawWhole = [seeded = std::make_shared<QRandomGenerator>(41)](int lo, int hi) {
        return int(seeded->bounded(lo, hi + 1));
    };
    line.fill(*w);
    w->show();
    return w;
}

QSet<sheets::SheetWindow*> shownSheets()
{
    QSet<sheets::SheetWindow*> found;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<sheets::SheetWindow*>(top); s && s->isVisible())
            found.insert(s);
    return found;
}

// Closed as a user would close a sheet they keep nothing of: unmodified, so nothing asks.
void closeSheet(QWidget* sheet)
{
    if (auto* character = qobject_cast<sheets::CharacterSheet*>(sheet))
        character->modified = false;
    sheet->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// What Finish writes for the line, kept as a file the way Finish leaves it to the reader.
struct Written {
    QByteArray text;
    QString path;
};

const Written& written(const LineCase& line)
{
    static std::map<QString, Written> cache;
    const QString name = QLatin1String(line.name);
    if (auto it = cache.find(name); it != cache.end())
        return it->second;
    Written& out = cache[name];
    QPointer<WoDWizard> w = filledWizard(line);
    out.text = wizard::fileText(*w->CharacterDocument());
    delete w.data();
    if (!out.text.contains(line.filled))
        return out;  // no path: the fill went wrong
    out.path = folder().filePath(name + QStringLiteral(".xml"));
    QFile file(out.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out.text) != out.text.size())
        out.path.clear();
    return out;
}

bool ready(benchmark::State& state, const LineCase& line)
{
    if (!rulesLoaded()) {
        state.SkipWithError("the rules data did not load: run from the build's bin folder");
        return false;
    }
    if (written(line).path.isEmpty()) {
        state.SkipWithError("the wizard was not filled as planned, or its file not written");
        return false;
    }
    return true;
}

bool noMessages(benchmark::State& state)
{
    if (quietDialogs->messages.isEmpty())
        return true;
    state.SkipWithError(quietDialogs->messages.join(QLatin1Char('\n')).toStdString().c_str());
    quietDialogs->messages.clear();
    return false;
}

// Finish pressed on a filled wizard until its sheet is shown and painted. Beside the reader's
// work it holds the document, the file, the wait window and the closed wizard's deletion.
void BM_Finish(benchmark::State& state, const LineCase& line)
{
    if (!ready(state, line))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        QPointer<WoDWizard> w = filledWizard(line);
        QApplication::processEvents();
        const QSet<sheets::SheetWindow*> before = shownSheets();
        state.ResumeTiming();

        w->FinishButton_Action();
        QApplication::processEvents();  // the shown sheet paints and the closed wizard is deleted

        state.PauseTiming();
        const QSet<sheets::SheetWindow*> opened = shownSheets() - before;
        const bool ok = opened.size() == 1 && (w.isNull() || !w->isVisible());
        for (sheets::SheetWindow* s : opened)
            closeSheet(s);
        delete w.data();
        if (!ok)
            state.SkipWithError("Finish opened no sheet or kept the wizard");
        if (!ok || !noMessages(state))
            break;
        state.ResumeTiming();
    }
    state.counters["bytes"] = double(written(line).text.size());
}

// libxml2 alone: the same document serialised to text and parsed back.
void BM_BareSerialiseAndParse(benchmark::State& state, const LineCase& line)
{
    if (!ready(state, line))
        return;
    QPointer<WoDWizard> w = filledWizard(line);
    const xml::DocPtr doc = w->CharacterDocument();
    delete w.data();
    for (auto _ : state) {
        xmlChar* mem = nullptr;
        int size = 0;
        xmlDocDumpFormatMemory(doc->raw(), &mem, &size, 0);
        xmlDoc* parsed = xmlReadMemory(reinterpret_cast<const char*>(mem), size, nullptr, nullptr, XML_PARSE_NONET);
        benchmark::DoNotOptimize(parsed);
        xmlFreeDoc(parsed);
        xmlFree(mem);
    }
}

// The reader's part of Finish: the written file opened as a new character, shown and painted.
void BM_LoadXMLSheet(benchmark::State& state, const LineCase& line)
{
    if (!ready(state, line))
        return;
    const QString path = written(line).path;
    for (auto _ : state) {
        QWidget* sheet = App::instance()->LoadXMLSheet(path, App::Opening::NewCharacter);
        QApplication::processEvents();
        state.PauseTiming();
        if (sheet)
            closeSheet(sheet);
        if (!sheet) {
            state.SkipWithError("the written file did not open");
            break;
        }
        if (!noMessages(state))
            break;
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    benchsupport::WindowBench bench(argc, argv);
    testsupport::QuietDialogsScope quiet;
    quietDialogs = &quiet.dialogs();
    for (const LineCase& line : lines) {
        const std::string name = line.name;
        benchmark::RegisterBenchmark(("BM_Finish/" + name).c_str(), BM_Finish, line)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_BareSerialiseAndParse/" + name).c_str(), BM_BareSerialiseAndParse, line)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_LoadXMLSheet/" + name).c_str(), BM_LoadXMLSheet, line)
            ->Unit(benchmark::kMillisecond);
    }
    return bench.run(argc, argv);
}
