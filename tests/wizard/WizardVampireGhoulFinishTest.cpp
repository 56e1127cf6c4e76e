// A Vampire and a Ghoul made page by page through the wizard's doors on the shipped rules
// data: the document Finish writes equals a hand-written one byte for byte, and the line's
// sheet opens with every wizard value in its control.

#include "WizardDriver.h"

#include "platform/Canvas.h"
#include "sheets/common/TraitDrawing.h"
#include "sheets/common/core/PowerStat.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "wizard/core/WizardDocument.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextEdit>

#include <array>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

using wizardtest::User;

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

const char* const SkillFields[3] = {"MentalSkill", "PhysicalSkill", "SocialSkill"};

// A fresh generator for every draw, seeded alike: each document of the same wizard draws the
// same vitae. Remembers the range it was asked for.
wizard::DrawWhole seededDraw(std::pair<int, int>& asked)
{
    return [&asked](int lo, int hi) {
        asked = {lo, hi};
        return int(QRandomGenerator(36).bounded(lo, hi + 1));
    };
}

class WizardLineFinish : public wizardtest::ShippedRules {
protected:
    void SetUp() override
    {
        wizardtest::ShippedRules::SetUp();
        if (HasFatalFailure())
            return;
        w = new WoDWizard;
        w->show();
    }
    void TearDown() override
    {
        delete w.data();
        wizardtest::ShippedRules::TearDown();
    }
    User user() const { return User{*w}; }

    // Pages 1 and 2: identity, attributes, skills and specialties; the template page follows.
    void buyBasics(const Character& c) const
    {
        const User u = user();
        u.type("NameField", c.name);
        u.type("PlayerField", c.player);
        u.type("ChronicleField", c.chronicle);
        u.type("ConceptField", c.characterConcept);
        u.choose("VirtuePopup", c.virtue);
        u.choose("VicePopup", c.vice);
        u.attributes(c.attributes);
        u.skills(c.skills);
        for (const auto& [g, r, text] : c.specialties)
            u.type(SkillFields[g], text, r);
        u.press("NextButton", 1);
    }
    // Page 4: the merits, after the template page and its power stat; Next then computes
    // the traits page.
    void buyMerits(const Character& c) const
    {
        for (int row = 0; row < c.merits.size(); ++row)
            user().merit(row, c.merits[row].first, c.merits[row].second);
    }
    void toTraitsPage() const { user().press("NextButton", 3); }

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
    const User u = user();
    buyBasics(c);

    u.choose("TemplatePopup", QStringLiteral("Vampire"));
    u.choose("ClanPopup", QStringLiteral("Daeva"));
    QTest::mouseClick(u.at("AttributeRadio1"), Qt::LeftButton);
    EXPECT_EQ(w->chAttributeBonus, QStringLiteral("Dexterity"));
    u.choose("CovenantPopup", QStringLiteral("Invictus"));
    u.choose("DisciplinePopup", QStringLiteral("Majesty"), 0);
    u.choose("DisciplinePopup", QStringLiteral("Auspex"), 2);  // below the separator: out of clan
    u.dot("DisciplineCanvas", 3, 0);
    u.dot("DisciplineCanvas", 1, 2);  // refused: four dots
    u.dot("DisciplineCanvas", 2, 0);
    u.dot("DisciplineCanvas", 1, 2);
    const QString weakness = u.at<QPlainTextEdit>("WeaknessesField")->toPlainText();
    EXPECT_TRUE(weakness.startsWith(QStringLiteral("Vice runs hot"))) << weakness.toStdString();
    u.press("NextButton", 2);

    buyMerits(c);
    u.dot("PotencyCanvas", 2);  // three points: seven with the four merit dots
    ASSERT_EQ(w->chBloodPotency, 2);
    toTraitsPage();

    std::pair<int, int> asked;
    w->drawWhole = seededDraw(asked);
    const QByteArray expected = wizardtest::fixtureText("wizard/vampire.xml");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);
    EXPECT_EQ(asked, std::make_pair(1, 10));
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected) << "writing changes nothing in the wizard";

    VampSheetWindow* sheet = wizardtest::finishedSheet<VampSheetWindow>(*w);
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
    const User u = user();
    buyBasics(c);

    u.choose("TemplatePopup", QStringLiteral("Ghoul"));
    u.choose("RegnantClanPopup", QStringLiteral("Gangrel"));
    u.choose("GhoulDisciplinePopup", QStringLiteral("Resilience"), 0);
    u.choose("GhoulDisciplinePopup", QStringLiteral("Protean"), 1);
    u.dot("GhoulDisciplineCanvas", 2, 0);  // both dots on the first
    u.dot("GhoulDisciplineCanvas", 2, 1);  // one on each, wherever the click falls
    u.press("NextButton", 2);

    buyMerits(c);
    toTraitsPage();

    std::pair<int, int> asked;
    w->drawWhole = seededDraw(asked);
    const QByteArray expected = wizardtest::fixtureText("wizard/ghoul.xml");
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);
    EXPECT_EQ(asked, std::make_pair(1, 8)) << "the draw runs to Health";
    EXPECT_EQ(wizard::fileText(*w->CharacterDocument()), expected);

    GhoulSheetWindow* sheet = wizardtest::finishedSheet<GhoulSheetWindow>(*w);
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
