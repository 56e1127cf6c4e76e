// A Vampire and a Ghoul made page by page through the wizard's doors on the shipped rules
// data: the document Finish writes equals a hand-written one byte for byte, and the line's
// sheet opens with every wizard value in its control.

#include "TestSupport.h"

#include "app/App.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/core/Paths.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/WizardDocument.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// What the user buys on the first two pages and the merits page, and what the traits page
// then shows. Attributes in label order, Intelligence .. Composure, as bought.
struct Character {
    QString name, player, chronicle, characterConcept, virtue, vice;
    std::array<int, 9> attributes;
    std::array<std::array<int, 8>, 3> skills;  // mental, physical, social rows
    QList<std::tuple<int, int, QString>> specialties;  // group, row, text
    QList<std::pair<QString, int>> merits;
    int health, willpower, morality;
    QString defense, initiative, speed;
};

const char* const SkillCanvases[3] = {"MentalSkillCanvas", "PhysicalSkillCanvas", "SocialSkillCanvas"};
const char* const SkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

QByteArray fixtureText(const char* name)
{
    QFile file(testsupport::fixture(QString::fromLatin1(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A fresh generator for every draw, seeded alike: each document of the same wizard draws the
// same vitae. Remembers the range it was asked for.
wizard::DrawWhole seededDraw(std::pair<int, int>& asked)
{
    return [&asked](int lo, int hi) {
        asked = {lo, hi};
        return int(QRandomGenerator(36).bounded(lo, hi + 1));
    };
}

class WizardLineFinish : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rules documents the two lines' pages and sheets read, loaded as the program
        // loads them, and given back afterwards.
        const QDir shipped(QCoreApplication::applicationDirPath() + QStringLiteral("/ulmdata"));
        const struct {
            xml::DocPtr* global;
            void (*load)(const xml::DocPtr&);
            const char* file;
        } rules[] = {
            {&Data::vicesvirtuesdata, Data::LoadVicesVirtues, "vicesvirtues.xml"},
            {&Data::clanbloodlinedata, Data::LoadClanBloodlineData, "clansbloodlines.xml"},
            {&Data::covenantsdata, Data::LoadCovenantsData, "covenants.xml"},
            {&Data::disciplinedata, Data::LoadDisciplineData, "disciplinesritualsdevotions.xml"},
            {&Data::vtrmeritdata, Data::LoadVTRMeritData, "merits_vtr.xml"},
            {&Data::wodmeritdata, Data::LoadWoDMeritData, "merits_wod.xml"},
            {&Data::wodSAdata, Data::LoadWoDSAData, "supernatural_advantage.xml"},
        };
        for (const auto& r : rules) {
            saved.append({r.global, *r.global});
            r.global->reset();
            r.load(xml::XmlDocument::parseFile(shipped.filePath(QLatin1String(r.file))));
            ASSERT_TRUE(*r.global) << r.file;
        }
        w = new WoDWizard;
        w->show();
    }
    void TearDown() override
    {
        delete w.data();
        testsupport::closeAllWindows();
        for (const auto& [global, doc] : saved)
            *global = doc;
    }

    template <class T = QWidget> T* control(const char* name, int index = sheets::NoIndex) const
    {
        return w->findControl<T>(QString::fromLatin1(name), index);
    }
    // The row a user picks: the popup's index moves, and its Change handler runs.
    void choose(const char* popup, int index, const QString& row) const
    {
        QComboBox* p = control<QComboBox>(popup, index);
        const int at = p->findText(row);
        ASSERT_GE(at, 0) << popup << " has no row " << row.toStdString();
        p->setCurrentIndex(at);
    }
    void choose(const char* popup, const QString& row) const { choose(popup, sheets::NoIndex, row); }
    // A click on the dot that gives the row this rating.
    void rate(const char* canvas, int index, int dots) const
    {
        QTest::mouseClick(control(canvas, index), Qt::LeftButton, {}, QPoint(12 * (dots - 1) + 6, 6));
    }
    void press(const char* button, int index = sheets::NoIndex) const
    {
        auto* b = control<QAbstractButton>(button, index);
        ASSERT_TRUE(b->isEnabled()) << button << " " << index;
        b->click();
    }
    // A merit picked from the row's menu, which offers the merits of the chosen line.
    void pickMerit(int row, const QString& merit) const
    {
        platform::MenuItem base;
        w->MeritField_ConstructContextualMenu(row, base, 0, 0);
        std::function<const platform::MenuItem*(const platform::MenuItem&)> find =
            [&](const platform::MenuItem& m) -> const platform::MenuItem* {
            for (const platform::MenuItem& child : m.children)
                if (const platform::MenuItem* hit = child.children.isEmpty() ? (child.text == merit ? &child : nullptr)
                                                                               : find(child))
                    return hit;
            return nullptr;
        };
        const platform::MenuItem* item = find(base);
        ASSERT_NE(item, nullptr) << merit.toStdString();
        w->MeritField_ContextualMenuAction(row, *item);
    }

    // Pages 1 and 2: identity, attributes, skills and specialties; the template page follows.
    void buyBasics(const Character& c) const
    {
        QTest::keyClicks(control<QLineEdit>("NameField"), c.name);
        QTest::keyClicks(control<QLineEdit>("PlayerField"), c.player);
        QTest::keyClicks(control<QLineEdit>("ChronicleField"), c.chronicle);
        QTest::keyClicks(control<QLineEdit>("ConceptField"), c.characterConcept);
        choose("VirtuePopup", c.virtue);
        choose("VicePopup", c.vice);
        for (int k = 0; k < 9; ++k)
            if (c.attributes[k] > 1)
                rate("AttributeCanvas", k, c.attributes[k]);
        press("NextButton", 0);
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 8; ++r)
                if (c.skills[g][r] > 0)
                    rate(SkillCanvases[g], r, c.skills[g][r]);
        for (const auto& [g, r, text] : c.specialties)
            QTest::keyClicks(control<QLineEdit>(SkillFields[g], r), text);
        press("NextButton", 1);
    }
    // Page 4: the merits, after the template page and its power stat; Next then computes
    // the traits page.
    void buyMerits(const Character& c) const
    {
        for (int row = 0; row < c.merits.size(); ++row) {
            pickMerit(row, c.merits[row].first);
            rate("MeritCanvas", row, c.merits[row].second);
        }
    }
    void toTraitsPage() const { press("NextButton", 3); }

    // Finish, and the sheet of the line it opened: new, unsaved, the wizard closed.
    template <class Sheet> Sheet* finish()
    {
        press("FinishButton");
        QApplication::processEvents();
        EXPECT_TRUE(w.isNull() || !w->isVisible()) << "the wizard closes once the sheet is shown";
        Sheet* sheet = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<Sheet*>(top); s && s->isVisible())
                sheet = s;
        if (!sheet)
            return nullptr;
        EXPECT_TRUE(sheet->saveaspath.isEmpty());
        EXPECT_TRUE(sheet->modified);
        for (const auto& item : Data::OpenRecentMenuEntries())
            EXPECT_FALSE(item.name.startsWith(QStringLiteral("tempchar"))) << "a new character is no recent file";
        EXPECT_TRUE(QDir(platform::paths::tempFolder()).entryList({QStringLiteral("tempchar*")}, QDir::Files).isEmpty());
        return sheet;
    }

    // What every line's sheet shows of the common body; `favored` is the attribute's index
    // that the file carries one dot higher, -1 for none.
    template <class Sheet> void expectCommonControls(const Sheet& s, const Character& c, int favored) const
    {
        const auto text = [&s](const char* name, int index = sheets::NoIndex) {
            if (auto* field = s.template findControl<QLineEdit>(QString::fromLatin1(name), index))
                return field->text();
            if (auto* popup = s.template findControl<QComboBox>(QString::fromLatin1(name), index))
                return popup->currentText();
            return QStringLiteral("<no such control>");
        };
        EXPECT_EQ(text("NameField"), c.name);
        EXPECT_EQ(text("PlayerField"), c.player);
        EXPECT_EQ(text("ChronicleField"), c.chronicle);
        EXPECT_EQ(text("ConceptField"), c.characterConcept);
        EXPECT_EQ(text("VirtuePopup"), c.virtue);
        EXPECT_EQ(text("VicePopup"), c.vice);
        std::array<int, 9> attributes = c.attributes;
        if (favored >= 0)
            ++attributes[favored];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(s.chMentalAttributes[k], attributes[k]) << k;
            EXPECT_EQ(s.chPhysicalAttributes[k], attributes[3 + k]) << k;
            EXPECT_EQ(s.chSocialAttributes[k], attributes[6 + k]) << k;
        }
        const std::array<const std::array<int, 9>*, 3> skills{&s.chMentalSkills, &s.chPhysicalSkills, &s.chSocialSkills};
        for (int g = 0; g < 3; ++g)
            for (int r = 0; r < 8; ++r) {
                EXPECT_EQ((*skills[g])[r], c.skills[g][r]) << SkillFields[g] << " " << r;
                QString specialty;
                for (const auto& [sg, sr, t] : c.specialties)
                    if (sg == g && sr == r)
                        specialty = t;
                EXPECT_EQ(text(SkillFields[g], r), specialty) << SkillFields[g] << " " << r;
            }
        for (int row = 0; row < 9; ++row) {
            EXPECT_EQ(text("MeritField", row), row < c.merits.size() ? c.merits[row].first : QString()) << row;
            EXPECT_EQ(s.chMerits[row], row < c.merits.size() ? c.merits[row].second : 0) << row;
        }
        EXPECT_EQ(s.chHealth, c.health);
        EXPECT_EQ(s.chWillpower, c.willpower);
        EXPECT_EQ(s.chHumanity, c.morality);
        EXPECT_EQ(text("SizeField"), QStringLiteral("5"));
        EXPECT_EQ(text("DefenseField"), c.defense);
        EXPECT_EQ(text("InitiativeModField"), c.initiative);
        EXPECT_EQ(text("SpeedField"), c.speed);
    }

    // The first `unspent` of the hundred boxes unspent, the rest spent, and the pool drawn so.
    template <class Sheet> void expectVitae(const Sheet& s, int unspent, int shown) const
    {
        for (int i = 0; i < 100; ++i)
            EXPECT_EQ(s.chVitaeSpent[i], i >= unspent) << "vitae box " << i;
        const QImage drawn = s.template findControl<platform::Canvas>(QStringLiteral("VitaeCanvas"))->backdrop();
        EXPECT_EQ(drawn, traits::paintPlacements(drawn.size(), traits::poolPlacements(shown, s.chVitaeSpent)));
    }

    QPointer<WoDWizard> w;
    QList<std::pair<xml::DocPtr*, xml::DocPtr>> saved;
};

}  // namespace

TEST_F(WizardLineFinish, AVampireIsWrittenInTheFilesLayoutAndOpensWithEveryChoice)
{
    const Character c{
        QStringLiteral("Mireille \"Vox\" Aubin"), QStringLiteral("Tamsin"), QStringLiteral("Ashen Quay"),
        QStringLiteral("Torch singer & fixer"), QStringLiteral("Hope"), QStringLiteral("Lust"),
        {2, 3, 2, 1, 3, 2, 3, 4, 1},  // 7, 6 and 8 dots: 4, 3 and 5 above the first
        {{{1, 0, 0, 1, 0, 2, 0, 0}, {1, 2, 1, 0, 1, 2, 0, 0}, {0, 2, 3, 0, 2, 2, 0, 2}}},
        {{0, 5, QStringLiteral("Kindred lore")}, {2, 2, QStringLiteral("Torch songs")}},
        {{QStringLiteral("Herd"), 2}, {QStringLiteral("Haven Security"), 2}},
        7, 3, 7,  // Stamina 2 + Size 5; Resolve 2 + Composure 1; Humanity
        QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10"),  // with Dexterity 4
    };
    buyBasics(c);

    choose("TemplatePopup", QStringLiteral("Vampire"));
    choose("ClanPopup", QStringLiteral("Daeva"));
    QTest::mouseClick(control("AttributeRadio1"), Qt::LeftButton);
    EXPECT_EQ(w->chAttributeBonus, QStringLiteral("Dexterity"));
    choose("CovenantPopup", QStringLiteral("Invictus"));
    choose("DisciplinePopup", 0, QStringLiteral("Majesty"));
    choose("DisciplinePopup", 2, QStringLiteral("Auspex"));  // below the separator: out of clan
    rate("DisciplineCanvas", 0, 3);
    rate("DisciplineCanvas", 2, 1);  // refused: four dots
    rate("DisciplineCanvas", 0, 2);
    rate("DisciplineCanvas", 2, 1);
    const QString weakness = control<QPlainTextEdit>("WeaknessesField")->toPlainText();
    EXPECT_TRUE(weakness.startsWith(QStringLiteral("Vice runs hot"))) << weakness.toStdString();
    press("NextButton", 2);

    buyMerits(c);
    rate("PotencyCanvas", sheets::NoIndex, 2);  // three points: seven with the four merit dots
    ASSERT_EQ(w->chBloodPotency, 2);
    toTraitsPage();

    std::pair<int, int> asked;
    w->drawWhole = seededDraw(asked);
    const QByteArray expected = fixtureText("wizard/vampire.xml");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);
    EXPECT_EQ(asked, std::make_pair(1, 10));
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected) << "writing changes nothing in the wizard";

    VampSheetWindow* sheet = finish<VampSheetWindow>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Vampire: Mireille \"Vox\" Aubin"));
    expectCommonControls(*sheet, c, 4);
    EXPECT_EQ(sheet->findControl<QComboBox>(QStringLiteral("ClanPopup"))->currentText(), QStringLiteral("Daeva"));
    EXPECT_TRUE(sheet->findControl<QLineEdit>(QStringLiteral("BloodlineField"))->text().isEmpty());
    EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("CovenantField"))->text(), QStringLiteral("Invictus"));
    EXPECT_EQ(sheet->findControl<QTextEdit>(QStringLiteral("WeaknessField"))->toPlainText(), weakness);
    const QString disciplines[3] = {QStringLiteral("Majesty"), QString(), QStringLiteral("Auspex")};
    const int dots[3] = {2, 0, 1};
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("DisciplineField"), row)->text(),
                  row < 3 ? disciplines[row] : QString())
            << row;
        EXPECT_EQ(sheet->chDisciplines[row], row < 3 ? dots[row] : 0) << row;
    }
    EXPECT_EQ(sheet->chBloodPotency, 2);
    expectVitae(*sheet, 9, traits::poolSize(2));  // the seeded draw of 1 to 10
}

TEST_F(WizardLineFinish, AGhoulIsWrittenInTheFilesLayoutAndOpensWithItsRegnantsDisciplines)
{
    const Character c{
        QStringLiteral("Oskar Brandt"), QStringLiteral("Tamsin"), QStringLiteral("Ashen Quay"),
        QStringLiteral("Night porter"), QStringLiteral("Fortitude"), QStringLiteral("Wrath"),
        {2, 2, 2, 3, 2, 3, 2, 2, 3},  // 6, 8 and 7 dots
        {{{0, 1, 0, 1, 2, 0, 0, 0}, {2, 3, 2, 1, 0, 0, 0, 3}, {0, 0, 0, 2, 0, 0, 3, 2}}},
        {{1, 7, QStringLiteral("Crowbar")}},
        {{QStringLiteral("Haven Size"), 3}, {QStringLiteral("Feeding Grounds"), 4}},
        8, 5, 6,  // Stamina 3 + Size 5; Resolve 2 + Composure 3; a Ghoul's Morality
        QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10"),
    };
    buyBasics(c);

    choose("TemplatePopup", QStringLiteral("Ghoul"));
    choose("RegnantClanPopup", QStringLiteral("Gangrel"));
    choose("GhoulDisciplinePopup", 0, QStringLiteral("Resilience"));
    choose("GhoulDisciplinePopup", 1, QStringLiteral("Protean"));
    rate("GhoulDisciplineCanvas", 0, 2);  // both dots on the first
    rate("GhoulDisciplineCanvas", 1, 2);  // one on each, wherever the click falls
    press("NextButton", 2);

    buyMerits(c);
    toTraitsPage();

    std::pair<int, int> asked;
    w->drawWhole = seededDraw(asked);
    const QByteArray expected = fixtureText("wizard/ghoul.xml");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);
    EXPECT_EQ(asked, std::make_pair(1, 8)) << "the draw runs to Health";
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);

    GhoulSheetWindow* sheet = finish<GhoulSheetWindow>();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Ghoul: Oskar Brandt"));
    expectCommonControls(*sheet, c, -1);
    EXPECT_TRUE(sheet->findControl<QLineEdit>(QStringLiteral("RegnantField"))->text().isEmpty());
    EXPECT_EQ(sheet->findControl<QComboBox>(QStringLiteral("ClanPopup"))->currentText(), QStringLiteral("Gangrel"));
    EXPECT_TRUE(sheet->findControl<QComboBox>(QStringLiteral("CovenantCombo"))->currentText().isEmpty());
    // The second `powers`, after the regnant, carries the disciplines over the common empty one.
    const QString powers[2] = {QStringLiteral("Resilience"), QStringLiteral("Protean")};
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(sheet->findControl<QLineEdit>(QStringLiteral("PowerField"), row)->text(), row < 2 ? powers[row] : QString())
            << row;
        EXPECT_EQ(sheet->chPowers[row], row < 2 ? 1 : 0) << row;
    }
    expectVitae(*sheet, 7, 3);  // the seeded draw of 1 to Health; Stamina 3 boxes shown
}
