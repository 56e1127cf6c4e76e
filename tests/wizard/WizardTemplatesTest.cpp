// The Vampire and Ghoul template pages through the user's doors: the template popup, the
// clan and regnant popups, the favored-attribute buttons and clicks on the discipline rows.
// A small rules fixture shows the look-ups, a clan with a quote in its name among them.

#include "TestSupport.h"

#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "wizard/WoDWizard.h"
#include "wizard/core/TemplateRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Drives a real WoDWizard through its popups, radio buttons and canvases while three small rules
// documents stand in the static members of Data. The test class swaps those documents in before it
// builds the wizard and puts the old ones back after deleting it, so tests do not leak rules into
// one another. A test picks a template first, then a clan or regnant, then clicks dots, and reads
// the result twice: from chDisciplines and from the pixels the canvas has painted. The last two
// tests call the export functions on a prepared document and compare the whole text, whitespace
// included.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using testsupport::dialogs;

namespace {

// The entries differ in what they lack. Daeva is complete; the quoted clan has no weakness, a
// single favored attribute and a space before Resilience; Bare has no children at all; Kin is a
// bloodline whose list holds an empty field between two commas. Tests below depend on these gaps,
// so tidying the text changes their expected rows.
const char ClanFixture[] = R"(<clansbloodlines>
  <clan name="Daeva"><weakness>Hot blood</weakness><disciplines>Celerity,Majesty,Vigor</disciplines><favoredattributes>Dexterity,Manipulation</favoredattributes></clan>
  <clan name='Say "Ah"'><disciplines>Animalism, Resilience,Protean</disciplines><favoredattributes>Stamina</favoredattributes></clan>
  <clan name="Bare"/>
  <bloodline name="Kin"><disciplines>Vigor,,Obfuscate</disciplines></bloodline>
</clansbloodlines>)";
const char CovenantFixture[] = R"(<covenants><covenant name="Invictus"/><covenant name="Circle"/></covenants>)";
// "Cel" is part of "Celerity"; Majesty has an empty type; Cruac belongs to a covenant.
const char DisciplineFixture[] = R"(<disciplinesritualsdevotions>
  <discipline name="Celerity"/><discipline name="Majesty" type=""/><discipline name="Auspex"/>
  <discipline name="Cruac" type="Circle"/><discipline name="Vigor"/><discipline name="Cel"/>
</disciplinesritualsdevotions>)";

class WizardTemplates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order here, clans, covenants, disciplines, is the order TearDown reads back by
        // index.
        saved = {Data::clanbloodlinedata, Data::covenantsdata, Data::disciplinedata};
        Data::clanbloodlinedata = xml::XmlDocument::parseText(ClanFixture);
        Data::covenantsdata = xml::XmlDocument::parseText(CovenantFixture);
        Data::disciplinedata = xml::XmlDocument::parseText(DisciplineFixture);
        // The wizard is built after the swap, so whatever it reads from Data, now or later in the
        // test, comes from the fixtures.
        w.reset(new WoDWizard);
    }
    void TearDown() override
    {
        // The wizard goes first, so it never lives alongside the restored documents.
        w.reset();
        Data::clanbloodlinedata = saved[0];
        Data::covenantsdata = saved[1];
        Data::disciplinedata = saved[2];
    }

    // NoIndex asks for a control that stands alone; rows of like controls are told apart by index.
    // Name and index must match an existing control, because the helpers below use the pointer
    // unchecked.
    QComboBox* popup(const char* name, int index = sheets::NoIndex) const
    {
        return w->findControl<QComboBox>(QString::fromLatin1(name), index);
    }
    QAbstractButton* radio(const char* name) const { return w->findControl<QAbstractButton>(QString::fromLatin1(name)); }
    // On a popup that is not editable, setCurrentText leaves the selection alone when no row
    // matches and reports nothing, so the line must be spelt exactly as listed. choose() below
    // checks its row instead.
    void chooseTemplate(const char* line) const { popup("TemplatePopup")->setCurrentText(QString::fromLatin1(line)); }
    void choose(const char* name, const QString& row) const
    {
        QComboBox* p = popup(name);
        // findText gives -1 for a missing row. The ASSERT then leaves this helper only, which is
        // why it returns void; the calling test is marked failed but runs on.
        const int at = p->findText(row);
        ASSERT_GE(at, 0) << row.toStdString();
        p->setCurrentIndex(at);
    }
    // The popup's rows, a separator written as "---".
    QStringList rows(const char* name, int index = sheets::NoIndex) const
    {
        QStringList out;
        const QComboBox* p = popup(name, index);
        // A separator is an ordinary item to count(), so it takes up an index. Qt marks it by the
        // text "separator" under the accessible description role, which is what tells it from a
        // row with an empty caption.
        for (int i = 0; i < p->count(); ++i)
            out << (p->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator")
                        ? QStringLiteral("---")
                        : p->itemText(i));
        return out;
    }
    void click(const char* canvas, int index, int x) const
    {
        // Dots are 12 pixels wide, so x picks the dot: 5 falls on the first, 15 on the second, 27
        // on the third. The height stays at 5, inside the row.
        QTest::mouseClick(w->control(QString::fromLatin1(canvas), index), Qt::LeftButton, {}, QPoint(x, 5));
    }
    // Filled dots drawn in a row, and how many positions it draws.
    std::pair<int, int> drawn(const char* canvas, int index) const
    {
        // Samples the middle of each 12 pixel cell. A picture 60 wide is read at x 6, 18, 30, 42
        // and 54 and gives five positions. A dot counts as filled when its centre is dark; the
        // alpha test is needed because a fully transparent pixel can also have a grey value of 0.
        const QImage picture = w->findControl<platform::Canvas>(QString::fromLatin1(canvas), index)->backdrop();
        int filled = 0;
        for (int x = 0; x + 12 <= picture.width(); x += 12)
            filled += qGray(picture.pixel(x + 6, 6)) < 128 && qAlpha(picture.pixel(x + 6, 6)) > 0;
        return {filled, picture.width() / 12};
    }

    struct Deleter {
        void operator()(WoDWizard* p) const { delete p; }
    };
    std::unique_ptr<WoDWizard, Deleter> w;
    std::array<xml::DocPtr, 3> saved;
};

}  // namespace

TEST_F(WizardTemplates, VampirePageListsClansAndCovenantsWithNothingChosen)
{
    chooseTemplate("Vampire");
    EXPECT_EQ(rows("ClanPopup"), (QStringList{"Daeva", "Say \"Ah\"", "Bare"}));  // no bloodline
    EXPECT_EQ(rows("CovenantPopup"), (QStringList{"Invictus", "Circle"}));
    // A popup that is not editable selects row 0 when its first item arrives, so -1 means the
    // choice is cleared after filling.
    EXPECT_EQ(popup("ClanPopup")->currentIndex(), -1);
    EXPECT_EQ(popup("CovenantPopup")->currentIndex(), -1);
    // Without a clan the three rows are already drawn, five empty positions each, while the radios
    // are disabled and the discipline popups have no rows.
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(drawn("DisciplineCanvas", r), std::make_pair(0, 5)) << r;
    EXPECT_FALSE(radio("AttributeRadio1")->isEnabled());
    EXPECT_TRUE(rows("DisciplinePopup", 0).isEmpty());

    chooseTemplate("Mortal (Human)");
    chooseTemplate("Vampire");  // shown again: filled once, not twice
    EXPECT_EQ(popup("ClanPopup")->count(), 3);
}

TEST_F(WizardTemplates, ClanChoiceCaptionsTheRadiosAndFillsDisciplinesAndWeakness)
{
    chooseTemplate("Vampire");
    choose("ClanPopup", QStringLiteral("Daeva"));
    EXPECT_TRUE(radio("AttributeRadio1")->isEnabled());
    EXPECT_TRUE(radio("AttributeRadio2")->isEnabled());
    EXPECT_EQ(radio("AttributeRadio1")->text(), QStringLiteral("Dexterity"));
    EXPECT_EQ(radio("AttributeRadio2")->text(), QStringLiteral("Manipulation"));
    // The clan's own, a separator, then typeless disciplines the clan's text does not contain.
    for (int i = 0; i < 3; ++i) {
        // Of the fixture's six disciplines only Auspex is added after the separator. Celerity,
        // Majesty and Vigor are in the clan's text already, Cruac has a type, and Cel is left out
        // because the test is for contained text and "Celerity" contains it.
        EXPECT_EQ(rows("DisciplinePopup", i), (QStringList{"Celerity", "Majesty", "Vigor", "---", "Auspex"})) << i;
        EXPECT_EQ(popup("DisciplinePopup", i)->currentIndex(), -1);
    }
    auto* weakness = w->findControl<QPlainTextEdit>(QStringLiteral("WeaknessesField"));
    EXPECT_EQ(weakness->toPlainText(), QStringLiteral("Hot blood"));

    QTest::mouseClick(radio("AttributeRadio2"), Qt::LeftButton);
    EXPECT_EQ(w->chAttributeBonus, QStringLiteral("Manipulation"));

    // A quote in the name is found; fields kept untrimmed; a missing weakness keeps the text.
    choose("ClanPopup", QStringLiteral("Say \"Ah\""));
    EXPECT_EQ(radio("AttributeRadio1")->text(), QStringLiteral("Stamina"));
    EXPECT_EQ(radio("AttributeRadio2")->text(), QString());
    EXPECT_FALSE(radio("AttributeRadio2")->isChecked()) << "the old clan's favored attribute is dropped";
    EXPECT_TRUE(w->chAttributeBonus.isEmpty());
    // The rows of the former clan are replaced: three own, the separator and five typeless
    // disciplines make nine. Cel appears this time, since nothing in this clan's text contains it.
    EXPECT_EQ(rows("DisciplinePopup", 1),
              (QStringList{"Animalism", " Resilience", "Protean", "---", "Celerity", "Majesty", "Auspex", "Vigor", "Cel"}));
    EXPECT_EQ(weakness->toPlainText(), QStringLiteral("Hot blood"));

    // No discipline text: the rows stay and every typeless discipline is added once more.
    choose("ClanPopup", QStringLiteral("Bare"));
    // The nine rows are those left by the quoted clan, and the five typeless disciplines follow
    // with no second separator. The numbers, like the Stamina caption checked next, hold only
    // because Bare is chosen after that clan.
    EXPECT_EQ(rows("DisciplinePopup", 2).size(), 9 + 5);
    EXPECT_EQ(radio("AttributeRadio1")->text(), QStringLiteral("Stamina"));
}

TEST_F(WizardTemplates, DisciplineClicksKeepTheThreeRowsAtThreeDots)
{
    // A click asks for the dot it hits, and is refused if the three rows would then exceed three.
    // From 2, 1, 0 a click at 15 in row 1 asks for 2, making 2 + 2 + 0 = 4, so the row stays at 1.
    // Clicking the first dot of a rated row clears it instead. For a refused click, expected is
    // simply the starting value.
    const struct Case {
        std::array<int, 3> start;
        int row, x;
        int expected;
    } cases[] = {
        {{2, 1, 0}, 2, 5, 0},   // total 4: refused
        {{2, 1, 0}, 1, 15, 1},  // second dot of the second row: total 4, refused
        {{2, 1, 0}, 0, 5, 0},   // the first dot clears a rated row
        {{2, 1, 0}, 0, 27, 2},  // third dot of the first row: total 4, refused
        {{3, 0, 0}, 1, 5, 0},   // no room left
        {{3, 0, 0}, 0, 5, 0},
        {{3, 0, 0}, 0, 15, 2},  // lowered
        {{0, 1, 1}, 0, 5, 1},
        {{0, 2, 1}, 0, 5, 0},
        {{0, 0, 0}, 1, 40, 0},  // the fourth and fifth dots never fit
        {{0, 0, 0}, 2, 55, 0},
        {{1, 0, 0}, 0, 15, 2},
    };
    chooseTemplate("Vampire");
    for (const Case& c : cases) {
        // Sets the cells directly, so a case need not be reachable by clicks from the one before.
        // The fourth cell is not used by the three rows and stays 0.
        w->chDisciplines = {c.start[0], c.start[1], c.start[2], 0};
        click("DisciplineCanvas", c.row, c.x);
        EXPECT_EQ(w->chDisciplines[c.row], c.expected) << c.start[0] << c.start[1] << c.start[2] << " row " << c.row
                                                        << " x " << c.x;
        // A refused click has to redraw as well: the first two cases are both refused, yet the
        // second expects one dot in row 1, which was blank when the page opened. Only the clicked
        // row is compared.
        EXPECT_EQ(drawn("DisciplineCanvas", c.row).first, c.expected);
        // The same rule as a plain function, given the starting cells, the row and the pixel x,
        // must agree with what the real click did.
        EXPECT_EQ(wizard::disciplineAfterClick(c.start, c.row, c.x), c.expected);
    }
}

TEST_F(WizardTemplates, TemplateChangeResetsTheSharedDisciplineCells)
{
    chooseTemplate("Vampire");
    click("DisciplineCanvas", 0, 15);
    click("DisciplineCanvas", 2, 5);
    // Both clicks fit, 2 + 0 + 1 = 3, so there is something to lose when the template changes.
    EXPECT_EQ(w->chDisciplines, (std::array<int, 4>{2, 0, 1, 0}));
    chooseTemplate("Ghoul");
    EXPECT_EQ(w->chDisciplines, (std::array<int, 4>{}));
    // Picking the Ghoul template leaves the first row empty; its first dot comes with the choice
    // of a regnant, as the next test shows. A Ghoul row has two positions where a Vampire row has
    // five.
    EXPECT_EQ(drawn("GhoulDisciplineCanvas", 0), std::make_pair(0, 2));
    // Touches the cells from the Ghoul page, so that the reset is tried in the other direction
    // too.
    click("GhoulDisciplineCanvas", 1, 3);
    chooseTemplate("Vampire");
    EXPECT_EQ(w->chDisciplines, (std::array<int, 4>{}));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(drawn("DisciplineCanvas", r).first, 0) << r;
}

TEST_F(WizardTemplates, GhoulRegnantSplitsItsDisciplinesIntoTheTwoRows)
{
    chooseTemplate("Ghoul");
    // Bloodlines are offered here below a separator, whereas the Vampire page's clan popup leaves
    // them out.
    EXPECT_EQ(rows("RegnantClanPopup"), (QStringList{"Daeva", "Say \"Ah\"", "Bare", "---", "Kin"}));
    EXPECT_EQ(popup("RegnantClanPopup")->currentIndex(), -1);

    const struct {
        QString regnant;
        QStringList first, second;
    } cases[] = {
        {QStringLiteral("Daeva"), {"Celerity", "Vigor"}, {"Majesty"}},
        // The blank stays, and " Resilience" is no physical discipline then.
        {QStringLiteral("Say \"Ah\""), {}, {"Animalism", " Resilience", "Protean"}},
        {QStringLiteral("Kin"), {"Vigor"}, {"Obfuscate"}},  // a bloodline's list; the empty field names nothing
        {QStringLiteral("Bare"), {}, {}},
    };
    for (const auto& c : cases) {
        click("GhoulDisciplineCanvas", 0, 20);  // a choice resets the rows whatever they held
        choose("RegnantClanPopup", c.regnant);
        EXPECT_EQ(rows("GhoulDisciplinePopup", 0), c.first) << c.regnant.toStdString();
        EXPECT_EQ(rows("GhoulDisciplinePopup", 1), c.second) << c.regnant.toStdString();
        EXPECT_EQ(popup("GhoulDisciplinePopup", 0)->currentIndex(), -1);
        // One dot on the first row and none on the second is the state after any of these choices,
        // even for Bare, which offers no discipline for either row.
        EXPECT_EQ(w->chDisciplines[0], 1);
        EXPECT_EQ(w->chDisciplines[1], 0);
        EXPECT_EQ(drawn("GhoulDisciplineCanvas", 0), std::make_pair(1, 2));
        EXPECT_EQ(drawn("GhoulDisciplineCanvas", 1), std::make_pair(0, 2));
    }
}

TEST_F(WizardTemplates, GhoulRowClicksSplitTwoDotsWhereverTheyFall)
{
    chooseTemplate("Ghoul");
    choose("RegnantClanPopup", QStringLiteral("Daeva"));
    popup("GhoulDisciplinePopup", 0)->setCurrentIndex(1);
    // Only the row matters, not x: a click on the first row puts both dots there, and a click on
    // the second gives one to each. The last entry goes back from 1, 1 to 2, 0, so the split can
    // be undone.
    const struct {
        int row, x;
        int first, second;
    } clicks[] = {{0, 2, 2, 0}, {0, 14, 2, 0}, {1, 2, 1, 1}, {1, 20, 1, 1}, {0, 5, 2, 0}};
    for (const auto& c : clicks) {
        click("GhoulDisciplineCanvas", c.row, c.x);
        EXPECT_EQ(w->chDisciplines[0], c.first) << c.row << " " << c.x;
        EXPECT_EQ(w->chDisciplines[1], c.second);
        EXPECT_EQ(drawn("GhoulDisciplineCanvas", 0).first, c.first);
        EXPECT_EQ(drawn("GhoulDisciplineCanvas", 1).first, c.second);
    }
    EXPECT_EQ(popup("GhoulDisciplinePopup", 0)->currentText(), QStringLiteral("Vigor")) << "clicks keep the choices";
}

namespace {

// The document a writer appends to: the root with its last common element.
xml::DocPtr documentEndingWithNotes()
{
    xml::DocPtr doc = xml::XmlDocument::create(QStringLiteral("wod_ulm"));
    // The empty text child has the element written as an opening and a closing tag, which is how
    // both expected texts begin.
    doc->root().appendElement(QStringLiteral("notes")).appendText(QString());
    return doc;
}

QString spentBoxes(int unspent)
{
    // Always a hundred elements with no whitespace between them, the unspent ones first: for 7,
    // seven are False and ninety-three True.
    QString boxes;
    for (int i = 0; i < 100; ++i)
        boxes += i < unspent ? QStringLiteral("<vitaespent checked=\"False\"/>") : QStringLiteral("<vitaespent checked=\"True\"/>");
    return boxes;
}

}  // namespace

TEST_F(WizardTemplates, VampireAdditionsFollowNotesInTheFilesLayout)
{
    chooseTemplate("Vampire");
    choose("ClanPopup", QStringLiteral("Say \"Ah\""));
    choose("CovenantPopup", QStringLiteral("Circle"));
    w->findControl<QPlainTextEdit>(QStringLiteral("WeaknessesField"))->setPlainText(QStringLiteral("Two\nlines & <more>"));
    // The middle popup is left without a choice, so its row must still be written, with an empty
    // name and value 0, between the two chosen ones.
    popup("DisciplinePopup", 0)->setCurrentText(QStringLiteral("Protean"));
    popup("DisciplinePopup", 2)->setCurrentText(QStringLiteral("Auspex"));
    click("DisciplineCanvas", 0, 15);
    click("DisciplineCanvas", 2, 5);
    w->chBloodPotency = 2;

    QRandomGenerator seeded(36);
    // The bounds passed in are both inclusive while bounded() excludes its upper end, hence hi +
    // 1. The lambda holds seeded by reference, so the generator must outlive the last draw.
    w->drawWhole = [&](int lo, int hi) { return int(seeded.bounded(lo, hi + 1)); };
    // Repeats the draw with a second generator of the same seed. The two agree only if the
    // export's first draw asks for 1 to 10.
    const int vitae = QRandomGenerator(36).bounded(1, 11);
    const xml::DocPtr doc = documentEndingWithNotes();
    w->ExportVampireTemplate(*doc);

    // Line breaks and indents are part of the compared text: five spaces for children of the root,
    // ten for rows inside a list. The clan follows the notes with no break, and a doubled indent1
    // leaves a line of blanks before the list.
    const QString indent1 = QStringLiteral("\n     "), indent2 = QStringLiteral("\n          ");
    QString rows;
    const char* const discipline[] = {R"(name="Protean" value="2")", R"(name="" value="0")", R"(name="Auspex" value="1")"};
    // Nine rows are written although the page has three; the other six have an empty name and
    // value 0.
    for (int i = 0; i < 9; ++i)
        rows += indent2 + QStringLiteral("<discipline ") +
                (i < 3 ? QString::fromLatin1(discipline[i]) : QStringLiteral("name=\"\" value=\"0\"")) + QStringLiteral("/>");
    const QString expected =
        QStringLiteral("<wod_ulm><notes></notes><clan>Say \"Ah\"</clan>") + indent1 + QStringLiteral("<bloodline></bloodline>") +
        indent1 + QStringLiteral("<covenant>Circle</covenant>") + indent1 + QStringLiteral("<coterie></coterie>") + indent1 +
        QStringLiteral("<weaknesses>Two\nlines &amp; &lt;more&gt;</weaknesses>") + indent1 + indent1 +
        QStringLiteral("<disciplines>") + rows + indent1 + QStringLiteral("</disciplines>") + indent1 +
        QStringLiteral("<bloodpotency value=\"2\"/>") + indent1 + QStringLiteral("<vitae>") + spentBoxes(vitae) + indent1 +
        QStringLiteral("</vitae>") + indent1 + QStringLiteral("<devotions></devotions>") + indent1 +
        QStringLiteral("<rituals></rituals>") + indent1 + QStringLiteral("<extradisciplines></extradisciplines>") + indent1 +
        QStringLiteral("<rip></rip>") + indent1 + QStringLiteral("<herd></herd>") + indent1 + QStringLiteral("<havens></havens>") +
        indent1 + QStringLiteral("<lineage></lineage></wod_ulm>");
    EXPECT_EQ(QString::fromUtf8(doc->toText(false)), expected);
}

TEST_F(WizardTemplates, GhoulAdditionsFollowNotesInTheFilesLayout)
{
    chooseTemplate("Ghoul");
    choose("RegnantClanPopup", QStringLiteral("Kin"));
    popup("GhoulDisciplinePopup", 1)->setCurrentIndex(0);
    click("GhoulDisciplineCanvas", 1, 3);
    QRandomGenerator seeded(7);
    w->drawWhole = [&](int lo, int hi) { return int(seeded.bounded(lo, hi + 1)); };
    // The draw runs from 1 to Health, with the upper end raised to 1 when Health is lower, so the
    // range is never empty: 7 gives 1 to 7, and -3 gives 1 to 1.
    const struct {
        int health;
        int lo, hi;
    } draws[] = {{7, 1, 7}, {0, 1, 1}, {-3, 1, 1}};  // a Health below 1 still draws one box
    for (const auto& d : draws) {
        w->chHealth = d.health;
        int drawnLo = 0, drawnHi = 0;
        w->drawWhole = [&](int lo, int hi) {
            drawnLo = lo;
            drawnHi = hi;
            return int(seeded.bounded(lo, hi + 1));
        };
        // The export appends to the document it is given, so each pass needs a new one.
        const xml::DocPtr doc = documentEndingWithNotes();
        w->ExportGhoulTemplate(*doc);
        EXPECT_EQ(drawnLo, d.lo) << d.health;
        EXPECT_EQ(drawnHi, d.hi) << d.health;
    }

    w->chHealth = 7;
    // Returning the upper bound makes the count known without a generator: Health 7 leaves seven
    // boxes unspent.
    w->drawWhole = [](int, int hi) { return hi; };
    const xml::DocPtr doc = documentEndingWithNotes();
    w->ExportGhoulTemplate(*doc);
    const QString indent1 = QStringLiteral("\n     "), indent2 = QStringLiteral("\n          ");
    // No discipline was chosen in the first popup, yet its dot is written with an empty name. The
    // click on the second row gave the split 1, 1.
    QString rows = indent2 + QStringLiteral("<power name=\"\" value=\"1\"/>") + indent2 +
                   QStringLiteral("<power name=\"Obfuscate\" value=\"1\"/>");
    for (int i = 2; i < 9; ++i)
        rows += indent2 + QStringLiteral("<power name=\"\" value=\"0\"/>");
    // The chosen regnant clan is written as the clan, while the regnant and covenant elements stay
    // empty.
    const QString expected = QStringLiteral("<wod_ulm><notes></notes><regnant></regnant>") + indent1 +
                             QStringLiteral("<clan>Kin</clan>") + indent1 + QStringLiteral("<covenant></covenant>") + indent1 +
                             indent1 + QStringLiteral("<powers>") + rows + indent1 + QStringLiteral("</powers>") + indent1 +
                             QStringLiteral("<vitae>") + spentBoxes(7) + indent1 + QStringLiteral("</vitae></wod_ulm>");
    EXPECT_EQ(QString::fromUtf8(doc->toText(false)), expected);
}
