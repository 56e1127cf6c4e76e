// A complete character of each line (every trait, styled fields, weapons, a 300 by 420
// portrait): opened from its file to a shown sheet, saved, exported as HTML, each beside what
// libxml2 and libxslt alone take for the same bytes. Run from the build's bin folder so the
// stylesheets are found beside it; it runs offscreen and keeps to test-mode preferences.

#include "WindowBench.h"
#include "app/App.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "data/core/RulesLoad.h"
#include "data/core/StyledText.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Paths.h"
#include "sheets/common/ListBox.h"
#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/common/core/CharacterFile.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/skinchanger/SkinchangerWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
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

// Created on the first call and shared by the benchmarks of every line; QTemporaryDir removes the
// directory and the files in it when this static is destroyed at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Paints one-pixel strips whose colour changes from row to row, so the portrait is not one flat
// colour that an image encoder could shrink to almost nothing.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    QPainter p(&picture);
    // The strips cover rows 0 to 419 in full, which matters because a new QImage holds
    // uninitialised pixels. The colour parts stay in range: at the last row red is 40 + 69 = 109
    // and green 30 + 41 = 71, while blue runs from 60 to 149 and repeats after 90 rows.
    for (int y = 0; y < 420; ++y)
        p.fillRect(0, y, 300, 1, QColor(40 + y / 6, 30 + y / 10, 60 + (y * 7) % 90));
    p.setBrush(QColor(200, 170, 120));
    // The ellipse spans x from 70 to 230, which centres it on the 300-pixel width.
    p.drawEllipse(70, 60, 160, 210);
    return picture;
}

// Looks the line edit up by object name, and by row index where a name is used for several rows. A
// name the sheet does not have is passed over without a message, which lets fillCommon use one
// list of fields for every line; a misspelt name therefore shows up only as a value absent from
// the written file.
template <class Sheet> void setText(Sheet& sheet, const char* name, const QString& value, int index = -1)
{
    if (auto* f = sheet.template findControl<QLineEdit>(QLatin1String(name), index))
        f->setText(value);
}

// Gives each named text area the same three runs: the two-line story, a bold dark red sentence,
// and the story again. The change of style on both sides of the middle run means the document
// cannot be stored as one plain string.
template <class Sheet> void fillStyled(Sheet& sheet, std::initializer_list<const char*> names)
{
    const QString story = QStringLiteral("Grew up in Tromsø, moved south for work.\nTen years on the ambulances.\n");
    for (const char* name : names) {
        Data::StyledText styled;
        Data::StyleRun plain;
        plain.text = story;
        // Copied from the plain run so that the style members not set below stay equal in both;
        // text, weight and colour are then replaced in the copy alone.
        Data::StyleRun bold = plain;
        bold.text = QStringLiteral("Last winter changed everything.");
        bold.bold = true;
        bold.color = QColor(139, 0, 0);
        styled.runs = {plain, bold, plain};
        Data::StyledTextQuick(sheet.template findControl<QTextEdit>(QLatin1String(name)), styled);
    }
}

// The morality ladder each line names its own way.
template <class Sheet> int& morality(Sheet& sheet) { return sheet.chHumanity; }
// Being a plain function, this overload wins over the template for a changeling sheet. It has to
// stay above fillCommon: the call there finds names of this unnamed namespace only if they are
// declared before it, and without this one the template with chHumanity would be chosen. Both
// return a reference, so the caller can assign through the call.
int& morality(ChangelingSheetWindow& sheet) { return sheet.chClarity; }

// What every full sheet has: identity, attributes, skills, tracks, gear and portrait.
template <class Sheet> void fillCommon(Sheet& sheet)
{
    setText(sheet, "NameField", QStringLiteral("Margit Olsen"));
    setText(sheet, "PlayerField", QStringLiteral("Jo"));
    setText(sheet, "ChronicleField", QStringLiteral("Harbour Lights"));
    setText(sheet, "ConceptField", QStringLiteral("Night-shift paramedic"));
    // The two popups are used without a null check, so a sheet passed to fillCommon must have
    // both. Index 0 selects something only when the popup has entries; on an empty combo box the
    // selection stays at none. That is why prepare loads the rules data before it builds the
    // sheet.
    sheet.template findControl<QComboBox>(QStringLiteral("VirtuePopup"))->setCurrentIndex(0);
    sheet.template findControl<QComboBox>(QStringLiteral("VicePopup"))->setCurrentIndex(0);
    sheet.chMentalAttributes = {2, 3, 2, 0};
    sheet.chPhysicalAttributes = {2, 3, 3, 0};
    sheet.chSocialAttributes = {2, 1, 3, 0};
    // Each group starts its cycle of levels one step later: for i = 0 to 3 the mental skills get
    // 0, 1, 2, 3, the physical ones 1, 2, 3, 0 and the social ones 2, 3, 0, 1. The file thus holds
    // untrained skills as well as trained ones in each group.
    for (int i = 0; i < 8; ++i) {
        sheet.chMentalSkills[i] = i % 4;
        sheet.chPhysicalSkills[i] = (i + 1) % 4;
        sheet.chSocialSkills[i] = (i + 2) % 4;
        setText(sheet, "MentalSkill", QStringLiteral("Specialty %1").arg(i), i);
    }
    // These rows are addressed by their level, from 1 to 10, unlike the other repeated fields
    // here, which count from 0. Level 5 alone gets a text; the others are set to empty.
    for (int level = 1; level <= 10; ++level)
        setText(sheet, "HMField", level == 5 ? QStringLiteral("Insomnia") : QString(), level);
    // Overload resolution picks the member: chClarity for a changeling sheet, chHumanity for the
    // rest.
    morality(sheet) = 6;
    sheet.chHealth = 8;
    sheet.chHealthDamage[0] = 3;
    sheet.chHealthDamage[1] = 2;
    sheet.chHealthDamage[2] = 1;
    sheet.chWillpower = 5;
    // Points 0 and 2 are marked and point 1 is left, so the spent points do not form one unbroken
    // run and a bare count could not describe them.
    sheet.chWillpowerSpent[0] = sheet.chWillpowerSpent[2] = true;
    // The sixteen fields share one placeholder, since their content plays no part in the
    // measurement. A sheet that lacks one of them is served too, because setText skips what it
    // cannot find.
    for (const char* name : {"DefenseField", "InitiativeModField", "SpeedField", "ArmorField", "ExperienceField",
                             "SpentExperienceField", "AgeField", "ApparentAgeField", "DoBField", "HairField",
                             "EyesField", "RaceField", "NationalityField", "HeightField", "WeightField", "GenderField"})
        setText(sheet, name, QStringLiteral("Some value"));
    fillStyled(sheet, {"FlawField", "EquipmentField", "MoreSkillsField", "MoreMeritsField", "SpentOnField",
                       "DerangementField", "LanguageField", "AppearanceField", "AlliesField", "MentorField",
                       "ContactsField", "ResourcesField", "RetainersField", "NotesField", "HistoryField"});
    // addRow takes the text of column 0 and returns the row number, which setCell then needs for
    // columns 1 to 8. Each of the four weapons so fills nine columns, the later ones with their
    // own column number.
    auto* weapons = sheet.template findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    for (int i = 0; i < 4; ++i) {
        const int row = weapons->addRow(QStringLiteral("Weapon %1").arg(i));
        for (int c = 1; c < 9; ++c)
            weapons->setCell(row, c, QString::number(c));
    }
    auto* armor = sheet.template findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    // The inner addRow runs first, as its result is the row argument of setCell; the name lands in
    // column 0 and the rating in column 1.
    armor->setCell(armor->addRow(QStringLiteral("Reflective jacket")), 1, QStringLiteral("1/0"));
    sheet.chPic = portrait();  // the picture well's own size: shown as it is
}

// Each line: its file, its type, and what it adds to the common traits.
template <class Sheet> struct Line;

// The three members form the contract that the templates below rely on: file names the character
// file inside folder(), type selects the stylesheet of the HTML benchmarks, and fill puts the
// traits on a new sheet. The primary template is only declared, so using a sheet class without a
// specialisation stops at compile time.
template <> struct Line<WodSheetWindow> {
    static constexpr const char* file = "margit.xml";
    static constexpr const char* type = "WoD";
    static void fill(WodSheetWindow& sheet)
    {
        fillCommon(sheet);
        // Fills nine merit rows and nine power rows. The dots follow 1 + i % 3, that is 1, 2, 3, 1
        // and so on, so no named merit is left at zero.
        for (int i = 0; i < 9; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            setText(sheet, "PowerField", QStringLiteral("Power %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
        }
        fillStyled(sheet, {"MorePowersField"});
    }
};

template <> struct Line<VampSheetWindow> {
    static constexpr const char* file = "ilse.xml";
    static constexpr const char* type = "Vampire";
    static void fill(VampSheetWindow& sheet)
    {
        fillCommon(sheet);
        // Nineteen merit rows here, against nine on the mortal sheet; the loop bound has to match
        // the rows and the chMerits array of this window class.
        for (int i = 0; i < 19; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
        }
        // Nine rows whose dots run 1 to 5 and then 1 to 4, so each level from 1 to 5 occurs at
        // least once.
        for (int i = 0; i < 9; ++i) {
            setText(sheet, "DisciplineField", QStringLiteral("Discipline %1").arg(i), i);
            sheet.chDisciplines[i] = 1 + i % 5;
        }
        setText(sheet, "BloodlineField", QStringLiteral("Khaibit"));
        setText(sheet, "CovenantField", QStringLiteral("Ordo Dracul"));
        setText(sheet, "CoterieField", QStringLiteral("The Tollkeepers"));
        setText(sheet, "RIPField", QStringLiteral("2 Nov 1943"));
        sheet.chBloodPotency = 6;
        // Marks 0, 7, 14 and so on up to 98, fifteen marks with six free places between
        // neighbours. Spreading them keeps the saved track from being one solid block; the array
        // must reach at least index 98.
        for (int i = 0; i < 100; i += 7)
            sheet.chVitaeSpent[i] = true;
        fillStyled(sheet, {"WeaknessField", "DevotionsField", "RitualsField", "MoreDisciplinesField", "HerdField",
                           "HavenField", "LineageField"});
    }
};

template <> struct Line<ChangelingSheetWindow> {
    static constexpr const char* file = "maren.xml";
    static constexpr const char* type = "Changeling";
    static void fill(ChangelingSheetWindow& sheet)
    {
        fillCommon(sheet);
        for (int i = 0; i < 19; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
        }
        // The same pattern as the vampire's disciplines, with the names in ContractField and the
        // dots in chContracts at the same index.
        for (int i = 0; i < 9; ++i) {
            setText(sheet, "ContractField", QStringLiteral("Contract %1").arg(i), i);
            sheet.chContracts[i] = 1 + i % 5;
        }
        // Like the virtue and vice popups, this one gets its entries from the rules data, so index
        // 0 needs the load done in prepare.
        sheet.template findControl<QComboBox>(QStringLiteral("SeemingPopup"))->setCurrentIndex(0);
        setText(sheet, "KithField", QStringLiteral("Runnerswift"));
        setText(sheet, "CourtField", QStringLiteral("Spring"));
        setText(sheet, "MotleyField", QStringLiteral("The Lantern Crew"));
        setText(sheet, "EntitlementField", QStringLiteral("Bridge-Wardens of the Thaw"));
        setText(sheet, "TakenField", QStringLiteral("Midsummer 2009"));
        sheet.chWyrd = 6;
        for (int i = 0; i < 100; i += 7)
            sheet.chGlamourSpent[i] = true;
        fillStyled(sheet, {"SeemingBlessingCurseField", "GoblinContractField", "MoreContractsField", "TokenField",
                           "HollowField", "PledgesField"});
    }
};

template <> struct Line<GhoulSheetWindow> {
    static constexpr const char* file = "tobias.xml";
    static constexpr const char* type = "Ghoul";
    static void fill(GhoulSheetWindow& sheet)
    {
        fillCommon(sheet);
        // The discipline names go into the rows called PowerField here, with dots alternating
        // between 1 and 2.
        for (int i = 0; i < 9; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            setText(sheet, "PowerField", QStringLiteral("Discipline %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
            sheet.chPowers[i] = 1 + i % 2;
        }
        setText(sheet, "RegnantField", QStringLiteral("Ilse Marrow"));
        // Index 2 is the third entry, so the popup must offer at least three for a clan to be
        // selected.
        sheet.findControl<QComboBox>(QStringLiteral("ClanPopup"))->setCurrentIndex(2);
        // setEditText writes into the line edit of an editable combo box and leaves the list
        // alone, so the name need not be among the entries. On a combo box that is not editable it
        // would do nothing.
        sheet.findControl<QComboBox>(QStringLiteral("CovenantCombo"))->setEditText(QStringLiteral("The Tollkeepers"));
        for (int i = 0; i < 100; i += 7)
            sheet.chVitaeSpent[i] = true;
        fillStyled(sheet, {"MorePowersField"});
    }
};

template <> struct Line<WolfSheetWindow> {
    static constexpr const char* file = "maren.xml";
    static constexpr const char* type = "Werewolf";
    static void fill(WolfSheetWindow& sheet)
    {
        fillCommon(sheet);
        // The bounds come from the window class, so these loops follow a change in its number of
        // rows without an edit here.
        for (int i = 0; i < WolfSheetWindow::MeritRows; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
        }
        for (int i = 0; i < WolfSheetWindow::GiftRows; ++i)
            setText(sheet, "GiftField", QStringLiteral("Gift %1").arg(i), i);
        setText(sheet, "TribeField", QStringLiteral("Blood Talons"));
        setText(sheet, "LodgeField", QStringLiteral("Lodge of Tides"));
        setText(sheet, "FirstChangeField", QStringLiteral("At sea"));
        sheet.chPrimalUrge = 6;
        sheet.chGlory = sheet.chHonor = 2;
        sheet.chRitual = 3;
        // The two members differ in shape: the first is an array, of which one element is set, the
        // second a single value.
        sheet.chHealthDaluDamage[0] = sheet.chHealthGauruDamage = 1;
        for (int i = 0; i < 100; i += 7)
            sheet.chEssenceSpent[i] = true;
        fillStyled(sheet, {"AuspiceAbilityField", "MoreGiftsField", "TotemField"});
    }
};

template <> struct Line<MageSheetWindow> {
    static constexpr const char* file = "corvin.xml";
    static constexpr const char* type = "Mage";
    static void fill(MageSheetWindow& sheet)
    {
        fillCommon(sheet);
        for (int i = 0; i < MageSheetWindow::MeritRows; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
        }
        // The loop below indexes this table up to ArcanaRows, which therefore must not exceed its
        // ten names.
        const char* const arcana[] = {"Death", "Fate", "Forces", "Life", "Matter", "Mind", "Prime", "Space", "Spirit", "Time"};
        for (int i = 0; i < MageSheetWindow::ArcanaRows; ++i) {
            setText(sheet, "ArcanaField", QLatin1String(arcana[i]), i);
            // Levels cycle through 0, 1, 2, 3, so Death, Matter and Spirit are named rows with no
            // dots.
            sheet.chArcana[i] = i % 4;
        }
        auto* rotes = sheet.findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
        // Six rotes with the levels 1, 2, 3, 4, 5, 1. The level is passed as text through
        // dotsOfLevel, and the result goes into column 1 of the row that addRow has just returned.
        for (int i = 0; i < 6; ++i)
            rotes->setCell(rotes->addRow(QStringLiteral("Rote %1").arg(i)), 1, charfile::dotsOfLevel(QString::number(1 + i % 5)));
        setText(sheet, "CabalField", QStringLiteral("The Ninth Lamp"));
        setText(sheet, "AwakeningField", QStringLiteral("Winter 2009"));
        setText(sheet, "ArcaneExperienceField", QStringLiteral("4"));
        sheet.findControl<QComboBox>(QStringLiteral("PathPopup"))->setCurrentIndex(1);
        sheet.findControl<QComboBox>(QStringLiteral("OrderCombo"))->setEditText(QStringLiteral("Seers of the Throne"));
        sheet.findControl<QComboBox>(QStringLiteral("LegacyCombo"))->setEditText(QStringLiteral("Clavicularius"));
        // This field is a QPlainTextEdit, which fillStyled would not find because it looks for a
        // QTextEdit; hence the direct call. The two lines put a line break into the saved text.
        sheet.findControl<QPlainTextEdit>(QStringLiteral("LegacyField"))->setPlainText(QStringLiteral("Bound a demon\nOwes it"));
        sheet.chGnosis = 6;
        for (int i = 0; i < 100; i += 7)
            sheet.chManaSpent[i] = true;
        fillStyled(sheet, {"EnchantedItemsField", "FamiliarField", "SanctumField"});
    }
};

template <> struct Line<SkinchangerWindow> {
    static constexpr const char* file = "sigrun.xml";
    static constexpr const char* type = "Skinchanger";
    static void fill(SkinchangerWindow& sheet)
    {
        fillCommon(sheet);
        for (int i = 0; i < 9; ++i) {
            setText(sheet, "MeritField", QStringLiteral("Merit %1").arg(i), i);
            setText(sheet, "PowerField", QStringLiteral("Aspect %1").arg(i), i);
            sheet.chMerits[i] = 1 + i % 3;
            sheet.chPowers[i] = 1 + i % 2;
        }
        // Marks two separate points, 1 and 4, where the other lines with such a track use the
        // spread of fifteen.
        sheet.chEssenceSpent[1] = sheet.chEssenceSpent[4] = true;
        fillStyled(sheet, {"MorePowersField"});
    }
};

template <class Sheet> QString characterPath() { return folder().filePath(QLatin1String(Line<Sheet>::file)); }

// Writes the line's complete character file once.
template <class Sheet> bool prepare()
{
    // Each sheet class has its own copy of this flag, since the function is a template. Google
    // Benchmark may enter a benchmark function several times while it settles the number of
    // iterations, and the flag keeps those entries from rebuilding the file. After a failed write
    // it stays false, so the next benchmark tries again.
    static bool done = false;
    if (done)
        return true;
    // The shipped rules data, as the program loads them: the sheets fill their popups from it.
    static const bool rulesLoaded = [] {
        // The enclosing static also belongs to one sheet class, so the load runs once per line.
        // Its outcome is kept, a failure included: after one, later calls for that line return
        // false at once.
        Data::LoadObserver quiet;
        return Data::LoadRulesData(quiet) == Data::LoadResult::Completed;
    }();
    if (!rulesLoaded)
        return false;
    Sheet sheet;
    Line<Sheet>::fill(sheet);
    // The argument false asks for the form that is saved; the HTML benchmarks pass true to get the
    // export form.
    const xml::DocPtr doc = sheet.ExportXML(false);
    // The test of doc comes first because the right-hand side dereferences it. The file written
    // here is what the open and parse benchmarks read, so both work on the same bytes.
    done = doc && platform::writeFile(characterPath<Sheet>(), charfile::documentText(*doc) + '\n');
    return done;
}

// Returns an empty array if the file cannot be opened. Callers read the file once ahead of their
// timed loop, so disk access is not part of the libxml2 figures.
template <class Sheet> QByteArray fileBytes()
{
    QFile f(characterPath<Sheet>());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Collects the open windows of one sheet class among the top-level widgets. openedSheet calls it
// before and after a load and compares the two sets.
template <class Sheet> QSet<Sheet*> sheets()
{
    QSet<Sheet*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Sheet*>(w))
            found.insert(s);
    return found;
}

// Finds the new window by difference: the sheets open before the load are noted, and the first one
// not among them afterwards is the result. The caller owns it and destroys it with the pointer. If
// the load opened no window of this class, the result is null, which callers must test.
template <class Sheet> std::unique_ptr<Sheet> openedSheet()
{
    const QSet<Sheet*> before = sheets<Sheet>();
    App::instance()->LoadXMLSheet(characterPath<Sheet>());
    for (Sheet* s : sheets<Sheet>())
        if (!before.contains(s))
            return std::unique_ptr<Sheet>(s);
    return nullptr;
}

template <class Sheet> void BM_OpenToShownSheet(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    for (auto _ : state) {
        std::unique_ptr<Sheet> sheet = openedSheet<Sheet>();
        QApplication::processEvents();  // the shown sheet paints
        // Checking and destroying the window are kept off the clock. Destroying it in each
        // iteration also keeps the number of open sheets from growing, which would lengthen the
        // search in openedSheet.
        state.PauseTiming();
        if (!sheet || !sheet->isVisible())
            state.SkipWithError("the file did not open");
        sheet.reset();
        state.ResumeTiming();
    }
}

// What opening costs before the file is looked at: a blank sheet window with its controls.
template <class Sheet> void BM_BlankSheetWindow(benchmark::State& state)
{
    // The temporary pointer dies at the end of the statement, so the time covers building and
    // destroying the window. There is no call of prepare here; in the registered order, the open
    // benchmark of the same line has run before and loaded the rules data.
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<Sheet>());
}

template <class Sheet> void BM_BareParseOfTheFile(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    const QByteArray bytes = fileBytes<Sheet>();
    // Measures building the tree and freeing it again. XML_PARSE_NONET forbids network access, and
    // xmlFreeDoc accepts the null pointer that a failed parse returns.
    for (auto _ : state)
        xmlFreeDoc(xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET));
}

template <class Sheet> void BM_Save(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<Sheet> sheet = openedSheet<Sheet>();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    // One sheet is opened ahead of the loop and saved again and again with nothing changed in
    // between, so this is the figure to set against BM_SaveWithANewPortrait.
    for (auto _ : state)
        benchmark::DoNotOptimize(sheet->SaveFile());
}

// A save right after the portrait changed, which has to encode it afresh.
template <class Sheet> void BM_SaveWithANewPortrait(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<Sheet> sheet = openedSheet<Sheet>();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    for (auto _ : state) {
        state.PauseTiming();
        // QImage::copy makes a deep copy with equal pixels but its own data and cache key, while a
        // plain assignment would share both. The content stays the same, so the encoding work is
        // equal in each iteration, and the copying itself is done with the timer paused.
        sheet->chPic = sheet->chPic.copy();
        state.ResumeTiming();
        benchmark::DoNotOptimize(sheet->SaveFile());
    }
}

// The libxml2 side of a save: the same document written out to text.
template <class Sheet> void BM_BareSerialiseOfTheFile(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    const QByteArray bytes = fileBytes<Sheet>();
    // Parsed once outside the loop, so that the loop times the writing alone.
    xmlDoc* doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    for (auto _ : state) {
        xmlChar* mem = nullptr;
        int size = 0;
        // libxml2 allocates a new buffer on each call and hands it to the caller, which is why it
        // is freed within the iteration.
        xmlDocDumpMemory(doc, &mem, &size);
        xmlFree(mem);
    }
    xmlFreeDoc(doc);
}

template <class Sheet> void BM_HtmlExport(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<Sheet> sheet = openedSheet<Sheet>();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    const QString page = folder().filePath(QStringLiteral("character.html"));
    for (auto _ : state) {
        // Building the export document is inside the loop and so part of this figure, along with
        // the transform, the conversion to UTF-8 and the write. BM_BareTransform builds the same
        // document once, before its loop.
        const xml::DocPtr exportForm = sheet->ExportXML(true);
        const QString html = Data::RunTransform(charfile::stylesheetForType(QLatin1String(Line<Sheet>::type)), exportForm);
        // An empty result is caught before anything is written. Each iteration overwrites the same
        // page in the temporary folder.
        if (html.isEmpty() || !platform::writeFile(page, html.toUtf8() + '\n'))
            state.SkipWithError("no page");
    }
}

// libxslt alone: the stylesheet loaded and applied to the same export document, the
// result written to text.
template <class Sheet> void BM_BareTransform(benchmark::State& state)
{
    if (!prepare<Sheet>())
        return state.SkipWithError("could not write the character file");
    std::unique_ptr<Sheet> sheet = openedSheet<Sheet>();
    if (!sheet)
        return state.SkipWithError("the file did not open");
    const xml::DocPtr exportForm = sheet->ExportXML(true);
    // RunTransform is given just the stylesheet's name, but libxslt needs a path, so it is put
    // together here. The byte array must outlive the loop, because each iteration reads the path
    // through its constData pointer.
    const QByteArray stylesheet = QDir(platform::paths::stylesheetsFolder())
                                      .filePath(charfile::stylesheetForType(QLatin1String(Line<Sheet>::type)))
                                      .toLocal8Bit();
    for (auto _ : state) {
        // Parsed afresh in each iteration, so the figure includes loading the stylesheet and not
        // only applying it.
        xsltStylesheetPtr xsl = xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>(stylesheet.constData()));
        if (!xsl)
            return state.SkipWithError("no stylesheet beside the benchmark");
        xmlDocPtr result = xsltApplyStylesheet(xsl, exportForm->raw(), nullptr);
        xmlChar* mem = nullptr;
        int size = 0;
        // The stylesheet's output settings decide how the result is written, so it has to stay
        // alive until this call is done; it is released last.
        xsltSaveResultToString(&mem, &size, result, xsl);
        xmlFree(mem);
        xmlFreeDoc(result);
        xsltFreeStylesheet(xsl);
    }
}

// Every operation for one line, each beside its libxml2 or libxslt counterpart.
#define LINE_BENCHMARKS(Sheet)                                                              \
    BENCHMARK_TEMPLATE(BM_OpenToShownSheet, Sheet)->Unit(benchmark::kMillisecond);          \
    BENCHMARK_TEMPLATE(BM_BlankSheetWindow, Sheet)->Unit(benchmark::kMillisecond);          \
    BENCHMARK_TEMPLATE(BM_BareParseOfTheFile, Sheet)->Unit(benchmark::kMillisecond);        \
    BENCHMARK_TEMPLATE(BM_Save, Sheet)->Unit(benchmark::kMillisecond);                      \
    BENCHMARK_TEMPLATE(BM_SaveWithANewPortrait, Sheet)->Unit(benchmark::kMillisecond);      \
    BENCHMARK_TEMPLATE(BM_BareSerialiseOfTheFile, Sheet)->Unit(benchmark::kMillisecond);    \
    BENCHMARK_TEMPLATE(BM_HtmlExport, Sheet)->Unit(benchmark::kMillisecond);                \
    BENCHMARK_TEMPLATE(BM_BareTransform, Sheet)->Unit(benchmark::kMillisecond)

// The macro leaves out the final semicolon, which each use supplies. The benchmarks are registered
// during static initialisation in the order of these lines, and by default run in that order.
LINE_BENCHMARKS(WodSheetWindow);
LINE_BENCHMARKS(VampSheetWindow);
LINE_BENCHMARKS(ChangelingSheetWindow);
LINE_BENCHMARKS(GhoulSheetWindow);
// The changeling and the werewolf use the same file name, and each prepare writes its file once.
// The changeling's benchmarks must therefore be finished before the first werewolf one replaces
// that file, which the order of these lines ensures.
LINE_BENCHMARKS(WolfSheetWindow);
LINE_BENCHMARKS(MageSheetWindow);
LINE_BENCHMARKS(SkinchangerWindow);


}  // namespace

int main(int argc, char** argv)
{
    // Constructing bench sets the platform and the test mode before the application object exists,
    // and the sheets need that object. It stays alive until the benchmarks have run.
    benchsupport::WindowBench bench(argc, argv);
    return bench.run(argc, argv);
}
