// The creation wizard's window and form as other code relies on it: names, indices, kinds,
// containers and pages that the steps and the export address; captions that serve as
// rules-data keys; the starting states the steps build on; the nested page model; the
// window's settings, its state and its place among the application's windows.

#include "TestSupport.h"

#include "SheetFormChecks.h"
#include "app/MenuBar1.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PagePanel.h"
#include "windows/NewOpenWindow.h"
#include "wizard/WoDWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Compares a newly built wizard with tables of what other code expects of it, then turns its pages
// and opens it through the application's menu. Most tests build their own wizard through
// makeWizard and look controls up by name and index; pagesOf reads page membership from the live
// panels, while designedToShow derives it from the form table, so the two descriptions are checked
// separately. The last tests use windows the application opens itself and have them closed by
// their fixture. The printer for QString makes failed comparisons legible in the test output.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using testsupport::range;

namespace {

// Owns a wizard for the length of one test. The window also deletes itself on close, so a test
// holding it this way must not close it and let events run: the pointer would be left dangling and
// deleted a second time.
struct WizardDeleter {
    void operator()(WoDWizard* w) const { delete w; }
};
using Wizard = std::unique_ptr<WoDWizard, WizardDeleter>;

Wizard makeWizard() { return Wizard(new WoDWizard); }

// The result is used unchecked by the callers, so the name has to be that of an existing page
// panel.
sheets::PagedPanel* panel(const sheets::FormWindow& w, const char* name)
{
    return w.findControl<sheets::PagedPanel>(QString::fromLatin1(name));
}

// The page panels a control stands on, innermost first, with its page on each: what the
// panels themselves registered while the form was built.
QList<QPair<QString, int>> pagesOf(const sheets::FormWindow& w, const QWidget* c)
{
    QList<QPair<QString, int>> chain;
    // Climbs from container to container until a control has no named parent. For PotencyCanvas
    // the result is TraitPanel with page 2, then PagePanel1 with page 4.
    for (QString container = w.controls().parentOf(c); !container.isEmpty();) {
        QWidget* holder = w.control(container);
        // A group box is passed over without touching c, so the panel is asked about the control
        // itself and not about the box it sits in.
        if (auto* p = qobject_cast<sheets::PagedPanel*>(holder)) {
            chain.append({container, p->pageOf(c)});
            // From here on the panel stands for the control: the next panel outwards knows the
            // page of this inner panel.
            c = p;
        }
        container = w.controls().parentOf(holder);
    }
    return chain;
}

// One expected row of the form, or a whole array of controls with the same name. Pages count from
// 1 here, as in the form table, whereas a panel's value() counts from 0.
struct Addressed {
    const char* name;
    QList<int> indices;   // empty: a plain control
    const char* kind;     // a Qt or our class the control must be
    const char* parent;   // its form container
    const char* panel;    // the nearest page panel among its containers; none: checked apart
    int page;             // its page there
};

}  // namespace

// Guards the addresses that steps and export use: renaming a control, changing an array's size or
// moving a control to another container or page fails here with the name of the control.
TEST(WizardForm, ControlsTheStepsAndTheExportAddressExistWithKindContainerAndPage)
{
    const Wizard w = makeWizard();
    const char* P = "PagePanel1";
    const char* T = "TemplatePanel";
    // clang-format off
    const QList<Addressed> addressed = {
        {"TemplatePanel", {}, "sheets::PagePanel", P, P, 3}, {"TraitPanel", {}, "sheets::PagePanel", P, P, 4},
        {"NameField", {}, "QLineEdit", P, P, 1}, {"PlayerField", {}, "QLineEdit", P, P, 1},
        {"ChronicleField", {}, "QLineEdit", P, P, 1}, {"ConceptField", {}, "QLineEdit", P, P, 1},
        {"VirtuePopup", {}, "QComboBox", P, P, 1}, {"VicePopup", {}, "QComboBox", P, P, 1},
        {"Attribute", range(0, 8), "QLabel", "GroupBox1", P, 1},
        {"AttributeCanvas", range(0, 8), "platform::Canvas", "GroupBox1", P, 1},
        {"MentalSkillText", range(0, 7), "QLabel", P, P, 2}, {"MentalSkill", range(0, 7), "QLineEdit", P, P, 2},
        {"MentalSkillCanvas", range(0, 7), "platform::Canvas", P, P, 2},
        {"PhysicalSkillText", range(0, 7), "QLabel", P, P, 2}, {"PhysicalSkill", range(0, 7), "QLineEdit", P, P, 2},
        {"PhysicalSkillCanvas", range(0, 7), "platform::Canvas", P, P, 2},
        {"SocialSkillText", range(0, 7), "QLabel", P, P, 2}, {"SocialSkill", range(0, 7), "QLineEdit", P, P, 2},
        {"SocialSkillCanvas", range(0, 7), "platform::Canvas", P, P, 2},
        {"TemplatePopup", {}, "QComboBox", P, P, 3},
        {"ClanPopup", {}, "QComboBox", "VampireGroupBox", T, 2}, {"CovenantPopup", {}, "QComboBox", "VampireGroupBox", T, 2},
        {"AttributeRadio1", {}, "QRadioButton", "VampireGroupBox", T, 2},
        {"AttributeRadio2", {}, "QRadioButton", "VampireGroupBox", T, 2},
        {"DisciplinePopup", range(0, 2), "QComboBox", "VampireGroupBox", T, 2},
        {"DisciplineCanvas", range(0, 2), "platform::Canvas", "VampireGroupBox", T, 2},
        {"WeaknessesField", {}, "QPlainTextEdit", T, T, 2},
        {"AuspicePopup", {}, "QComboBox", T, T, 3}, {"SpecialtyPopup", {}, "QComboBox", T, T, 3},
        {"SpecialtyField", {}, "QLineEdit", T, T, 3}, {"TribePopup", {}, "QComboBox", T, T, 3},
        {"CunningCanvas", {}, "platform::Canvas", T, T, 3}, {"GloryCanvas", {}, "platform::Canvas", T, T, 3},
        {"HonorCanvas", {}, "platform::Canvas", T, T, 3}, {"PurityCanvas", {}, "platform::Canvas", T, T, 3},
        {"WisdomCanvas", {}, "platform::Canvas", T, T, 3}, {"RitualCanvas", {}, "platform::Canvas", T, T, 3},
        {"WerewolfLabel", range(0, 18), "QLabel", T, T, 3},
        {"GiftList", range(0, 2), "QComboBox", T, T, 3}, {"GiftPowersList", range(0, 2), "QComboBox", T, T, 3},
        {"RitePopup", {}, "QComboBox", T, T, 3},
        {"PathPopup", {}, "QComboBox", T, T, 4}, {"OrderPopup", {}, "QComboBox", "MageGroupBox", T, 4},
        {"FavoredResistanceField", {}, "QLineEdit", "MageGroupBox", T, 4},
        {"MageLabel", range(0, 4), "QLabel", nullptr, T, 4},  // in the panel and in the box
        {"ArcanaPopup", range(0, 3), "QComboBox", nullptr, T, 4},
        {"ArcanaCanvas", range(0, 3), "platform::Canvas", nullptr, T, 4},
        {"RotesListBox", {}, "sheets::ListBox", T, T, 4},
        {"RegnantClanPopup", {}, "QComboBox", T, T, 5},
        {"GhoulDisciplinePopup", range(0, 1), "QComboBox", T, T, 5},
        {"GhoulDisciplineCanvas", range(0, 1), "platform::Canvas", T, T, 5},
        {"MeritField", range(0, 7), "QLineEdit", "MeritGroupBox", P, 4},
        {"MeritCanvas", range(0, 7), "platform::Canvas", "MeritGroupBox", P, 4},
        {"PrereqField", {}, "QPlainTextEdit", P, P, 4},
        {"PotencyCanvas", {}, "platform::Canvas", "TraitPanel", "TraitPanel", 2},
        {"PrimalUrgeCanvas", {}, "platform::Canvas", "TraitPanel", "TraitPanel", 3},
        {"GnosisCanvas", {}, "platform::Canvas", "TraitPanel", "TraitPanel", 4},
        {"NextButton", range(0, 3), "QPushButton", P, nullptr, 0}, {"BackButton", range(0, 4), "QPushButton", P, nullptr, 0},
        {"SizeField", {}, "QLineEdit", P, P, 5}, {"InitiativeModField", {}, "QLineEdit", P, P, 5},
        {"DefenseField", {}, "QLineEdit", P, P, 5}, {"SpeedField", {}, "QLineEdit", P, P, 5},
        {"HealthCanvas", {}, "platform::Canvas", P, P, 5}, {"WillpowerCanvas", {}, "platform::Canvas", P, P, 5},
        {"MoralityField", {}, "QLabel", P, P, 5}, {"MoralityCanvas", {}, "platform::Canvas", P, P, 5},
        {"FinishButton", {}, "QPushButton", P, P, 5},
    };
    // clang-format on
    for (const Addressed& a : addressed) {
        const QString name = QString::fromLatin1(a.name);
        // The full index list is compared, so a surplus member fails just as a missing one does. A
        // plain control is expected to have an empty list.
        EXPECT_EQ(w->controls().indices(name), a.indices) << a.name;
        // A plain control still needs one pass through the loop, which the single NoIndex
        // provides.
        for (int i : a.indices.isEmpty() ? QList<int>{NoIndex} : a.indices) {
            QWidget* c = w->control(name, i);
            ASSERT_NE(c, nullptr) << a.name << "(" << i << ")";
            // inherits goes by class name, namespace included, and accepts subclasses.
            EXPECT_TRUE(c->inherits(a.kind)) << a.name << "(" << i << ") is " << c->metaObject()->className();
            // Null marks an array whose members are spread over two containers; the arcana rows
            // are checked one by one further down.
            if (a.parent) {
                EXPECT_EQ(w->controls().parentOf(c), QString::fromLatin1(a.parent)) << a.name << "(" << i << ")";
            }
            // Null for Next and Back, whose page differs from member to member and is checked
            // after this loop.
            if (a.panel) {
                const auto chain = pagesOf(*w, c);
                ASSERT_FALSE(chain.isEmpty()) << a.name;
                // The first link of the chain is the nearest panel, which for nested controls is
                // TemplatePanel or TraitPanel and not the outer PagePanel1.
                EXPECT_EQ(chain.first(), qMakePair(QString::fromLatin1(a.panel), a.page)) << a.name << "(" << i << ")";
            }
        }
    }
    // Member i of the Next and Back arrays stands on page i + 1.
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(pagesOf(*w, w->control(QStringLiteral("BackButton"), i)).first().second, i + 1);
        // There are five Back buttons but four Next buttons, since the fifth page has Finish in
        // that place.
        if (i < 4) {
            EXPECT_EQ(pagesOf(*w, w->control(QStringLiteral("NextButton"), i)).first().second, i + 1);
        }
    }
    // The Mage section mixes containers: the first two arcana rows on the panel, the last two in the box.
    for (const char* array : {"ArcanaPopup", "ArcanaCanvas"})
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w->controls().parentOf(w->control(QString::fromLatin1(array), i)),
                      i < 2 ? QStringLiteral("TemplatePanel") : QStringLiteral("MageGroupBox")) << array << i;
}

TEST(WizardForm, LabelArrayHasAGapAndContainersPrecedeTheirContents)
{
    const Wizard w = makeWizard();
    // range includes both ends, so this is 17 labels and then 8 more, with the numbers 17 to 26
    // unused. Code that walks the array has to expect the gap.
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), range(0, 16) + range(27, 34));
    for (int i = 17; i <= 26; ++i)
        EXPECT_EQ(w->control(QStringLiteral("Label"), i), nullptr) << i;
    for (QWidget* c : w->controls().controls()) {
        const QString parent = w->controls().parentOf(c);
        if (!parent.isEmpty()) {
            // A container needs a lower creation number than its contents, so that it exists when
            // they are placed in it.
            EXPECT_LT(w->controls().creationOrder(w->control(parent)), w->controls().creationOrder(c))
                << qPrintable(c->objectName());
        }
    }
}

// The text of each label is used to look up rules data, so spelling and order both matter: index 4
// of the attributes has to be Dexterity, for instance. Changing a caption for looks would break
// the lookup.
TEST(WizardForm, CaptionsThatServeAsRulesKeys)
{
    const Wizard w = makeWizard();
    const struct {
        const char* array;
        QStringList captions;
    } keys[] = {
        {"Attribute", {"Intelligence", "Wits", "Resolve", "Strength", "Dexterity", "Stamina", "Presence", "Manipulation",
                       "Composure"}},
        {"MentalSkillText", {"Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics", "Science"}},
        {"PhysicalSkillText", {"Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry"}},
        {"SocialSkillText", {"Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise",
                             "Subterfuge"}},
    };
    // The length of each caption list sets the indices visited, so a label beyond the list would
    // not be noticed here; the array sizes are checked in the test of addressed controls.
    for (const auto& k : keys)
        for (int i = 0; i < k.captions.size(); ++i)
            EXPECT_EQ(w->findControl<QLabel>(QString::fromLatin1(k.array), i)->text(), k.captions.at(i)) << k.array << i;
    EXPECT_TRUE(w->findControl<QLabel>(QStringLiteral("Attribute"), 4)->font().bold());
    // The skills' first row stands a pixel apart from the others in the mental column only.
    EXPECT_EQ(w->control(QStringLiteral("MentalSkillText"), 1)->y(), 132);
    EXPECT_EQ(w->control(QStringLiteral("SocialSkillText"), 1)->y(), 131);
    EXPECT_EQ(w->control(QStringLiteral("MentalSkillCanvas"), 1)->y(), 137);
    EXPECT_EQ(w->control(QStringLiteral("PhysicalSkillCanvas"), 1)->y(), 136);
    // The family is the one requested for the control, which holds even where the system draws
    // with a substitute.
    QFont arial = w->control(QStringLiteral("ClanPopup"))->font();
    EXPECT_EQ(arial.family(), QStringLiteral("Arial"));
    EXPECT_EQ(arial.pixelSize(), 10);
}

// Ties each canvas to 12 pixels a dot: five dots are 60 by 12, the fifteen of HealthCanvas 180 by
// 12. Tests that click a rating by its pixel position rely on this scale.
TEST(WizardForm, EachDotRowIsAsWideAsItsDots)
{
    const Wizard w = makeWizard();
    const struct {
        const char* name;
        // A canvas that is no array is listed with NoIndex, so the loop below still visits it
        // once; an empty list would skip it silently.
        QList<int> indices;
        int dots;
    } rows[] = {
        {"AttributeCanvas", range(0, 8), 5}, {"MentalSkillCanvas", range(0, 7), 5}, {"SocialSkillCanvas", range(0, 7), 5},
        {"DisciplineCanvas", range(0, 2), 5}, {"MeritCanvas", range(0, 7), 5},    {"CunningCanvas", {NoIndex}, 5},
        {"WisdomCanvas", {NoIndex}, 5},       {"ArcanaCanvas", range(0, 3), 3},    {"GhoulDisciplineCanvas", range(0, 1), 2},
        {"RitualCanvas", {NoIndex}, 1},       {"PotencyCanvas", {NoIndex}, 10},   {"GnosisCanvas", {NoIndex}, 10},
        {"WillpowerCanvas", {NoIndex}, 10},   {"MoralityCanvas", {NoIndex}, 10},  {"HealthCanvas", {NoIndex}, 15},
    };
    for (const auto& r : rows)
        for (int i : r.indices)
            EXPECT_EQ(w->control(QString::fromLatin1(r.name), i)->size(), QSize(12 * r.dots, 12)) << r.name << i;
}

// Pins down the state before any step has run. The steps enable and fill controls from here, so a
// different starting value changes what a user can do first.
TEST(WizardForm, StartingStates)
{
    const Wizard w = makeWizard();
    // The common base class lets one helper fetch both push buttons and radio buttons.
    const auto button = [&](const char* name, int index = NoIndex) {
        return w->findControl<QAbstractButton>(QString::fromLatin1(name), index);
    };
    // Each Next waits for its page to be completed, so none may be usable on a new wizard.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(button("NextButton", i)->isEnabled()) << i;
    for (int i = 1; i < 5; ++i)
        EXPECT_TRUE(button("BackButton", i)->isEnabled()) << i;
    EXPECT_TRUE(button("FinishButton")->isEnabled());
    // The first page has nothing to go back to. Its Back button exists to keep index and page in
    // step, but is both disabled and hidden by the panel.
    EXPECT_FALSE(button("BackButton", 0)->isEnabled());
    EXPECT_TRUE(panel(*w, "PagePanel1")->isControlHidden(button("BackButton", 0)));
    // The captions are empty until a clan supplies its two favored attributes, and until then
    // there is nothing to choose between.
    for (const char* radio : {"AttributeRadio1", "AttributeRadio2"}) {
        EXPECT_FALSE(button(radio)->isEnabled()) << radio;
        EXPECT_TRUE(button(radio)->text().isEmpty()) << radio;
        EXPECT_FALSE(button(radio)->isChecked()) << radio;
    }
    EXPECT_FALSE(w->control(QStringLiteral("SpecialtyField"))->isEnabled());
    EXPECT_FALSE(w->control(QStringLiteral("RitePopup"))->isEnabled());
    // Size is a starting value the user may overwrite, while the fields in the loop below are
    // read-only.
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_FALSE(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->isReadOnly());
    for (const char* field : {"FavoredResistanceField", "InitiativeModField", "DefenseField", "SpeedField"})
        EXPECT_TRUE(w->findControl<QLineEdit>(QString::fromLatin1(field))->isReadOnly()) << field;
    auto* prereq = w->findControl<QPlainTextEdit>(QStringLiteral("PrereqField"));
    EXPECT_TRUE(prereq->isReadOnly());
    EXPECT_EQ(prereq->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    auto* weakness = w->findControl<QPlainTextEdit>(QStringLiteral("WeaknessesField"));
    EXPECT_FALSE(weakness->isReadOnly());
    EXPECT_EQ(weakness->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    auto* templates = w->findControl<QComboBox>(QStringLiteral("TemplatePopup"));
    QStringList rows;
    for (int i = 0; i < templates->count(); ++i)
        rows << templates->itemText(i);
    EXPECT_EQ(rows, (QStringList{"Mortal (Human)", "Ghoul", "Vampire", "Werewolf", "Mage"}));
    // With no row selected, picking even the first one is a change of index and is reported as
    // such.
    EXPECT_EQ(templates->currentIndex(), -1);
    EXPECT_TRUE(templates->currentText().isEmpty());

    auto* rotes = w->findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    // Asserted first, because the header items read next would be null if the columns were
    // missing.
    ASSERT_EQ(rotes->columnCount(), 2);
    EXPECT_EQ(rotes->horizontalHeaderItem(0)->text(), QStringLiteral("Rote"));
    EXPECT_EQ(rotes->horizontalHeaderItem(1)->text(), QStringLiteral("Dots"));
    EXPECT_EQ(rotes->rowCount(), 0);
    EXPECT_EQ(rotes->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(rotes->dragDropMode(), QAbstractItemView::NoDragDrop);
    // The value counts from 0, so this is the page called 1 in the form table.
    for (const char* p : {"PagePanel1", "TemplatePanel", "TraitPanel"})
        EXPECT_EQ(panel(*w, p)->value(), 0) << p;
    EXPECT_EQ(panel(*w, "PagePanel1")->count(), 5);
    EXPECT_EQ(panel(*w, "TemplatePanel")->count(), 5);
    EXPECT_EQ(panel(*w, "TraitPanel")->count(), 4);

    // The two favored-attribute buttons form one group of their own.
    button("AttributeRadio1")->setEnabled(true);
    // Both have to be enabled first, since click() has no effect on a disabled button and the
    // exclusion would go untested.
    button("AttributeRadio2")->setEnabled(true);
    // Clicks one after the other: the second click has to release the first button.
    button("AttributeRadio1")->click();
    button("AttributeRadio2")->click();
    EXPECT_FALSE(button("AttributeRadio1")->isChecked());
    EXPECT_TRUE(button("AttributeRadio2")->isChecked());
}

TEST(WizardForm, WindowSettingsAndState)
{
    const Wizard w = makeWizard();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Qel Electronic Character Creator"));
    EXPECT_EQ(w->content()->size(), QSize(650, 400));
    // Equal minimum and maximum mean that the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // Asserted because the menu bar's height is read through the same pointer in the next check.
    ASSERT_NE(qobject_cast<QMenuBar*>(w->menuWidget()), nullptr);
    // The menu bar is added on top of the 400 pixels of content and takes nothing from them.
    EXPECT_EQ(w->size().height(), 400 + w->menuWidget()->sizeHint().height());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    // This is why tests that close a wizard watch it through a QPointer.
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // Upper bounds as the steps index them.
    EXPECT_EQ(w->chMentalAttributes.size(), 4u);
    // Each array has one element more than the form has rows: nine for eight skills or merits,
    // five for four arcana, four for three attributes or disciplines. Shrinking one to the row
    // count would put its highest index out of bounds.
    EXPECT_EQ(w->chSocialSkills.size(), 9u);
    EXPECT_EQ(w->chDisciplines.size(), 4u);
    EXPECT_EQ(w->chArcana.size(), 5u);
    EXPECT_EQ(w->chMerit.size(), 9u);
    for (int v : w->chMerit)
        EXPECT_EQ(v, 0);
    EXPECT_EQ(w->chGnosis + w->chRenPurity + w->chHarmony + w->chSize, 0);
    EXPECT_TRUE(w->attributeSet.isEmpty());
    EXPECT_TRUE(w->chAttributeBonus.isEmpty());
}

TEST(WizardForm, OneEventPerArrayReachesItsHandlerWithTheIndex)
{
    // Supplies the real list of events and has to outlive the recording window built from it.
    const Wizard wizard = makeWizard();
    // Built from the wizard's own form table and event list, but it logs the handler's name and
    // index, so the wiring is tested without depending on what the handlers do.
    testsupport::RecordingSheet w(WoDWizard::formTable(), wizard->formEvents());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Showing the window may already have logged something, and the first case should start from
    // an empty log.
    w.log.clear();
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    };
    // Sends the Enter event directly, so the test does not depend on where the real pointer is.
    const auto pointerEnters = [&](const char* name, int index) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(w.control(QString::fromLatin1(name), index), &enter);
    };
    // An empty expectation is a check of its own: that control must not report the event. Adding a
    // first item to an empty popup moves its index from -1 to 0, which counts as a change.
    const QList<Case> cases = {
        {"Stamina's dots clicked",
         [&] { QTest::mouseClick(w.control(QStringLiteral("AttributeCanvas"), 5), Qt::LeftButton, {}, QPoint(30, 5)); },
         {"AttributeCanvas_MouseDown(5)"}},
        {"pointer into the last merit field", [&] { pointerEnters("MeritField", 7); }, {"MeritField_MouseEnter(7)"}},
        {"pointer into a merit row", [&] { pointerEnters("MeritCanvas", 3); }, {"MeritCanvas_MouseEnter(3)"}},
        {"pointer into a skill field", [&] { pointerEnters("MentalSkill", 3); }, {}},
        {"second gift list changed",
         [&] { w.findControl<QComboBox>(QStringLiteral("GiftList"), 1)->addItem(QStringLiteral("Crescent Moon")); },
         {"GiftList_Change(1)"}},
        {"a power list changed",
         [&] { w.findControl<QComboBox>(QStringLiteral("GiftPowersList"), 1)->addItem(QStringLiteral("Loose Tongue")); },
         {}},
        {"third arcanum's dots clicked",
         [&] { QTest::mouseClick(w.control(QStringLiteral("ArcanaCanvas"), 2), Qt::LeftButton, {}, QPoint(2, 2)); },
         {"ArcanaCanvas_MouseDown(2)"}},
        {"the template page's Next pressed once enabled",
         [&] {
             auto* next = w.findControl<QAbstractButton>(QStringLiteral("NextButton"), 2);
             // Clicked once while disabled and once after enabling; the single entry expected
             // shows that the first click was not reported.
             next->click();
             next->setEnabled(true);
             next->click();
         },
         {"NextButton_Action(2)"}},
        {"the traits page's Back pressed", [&] { w.findControl<QAbstractButton>(QStringLiteral("BackButton"), 4)->click(); },
         {"BackButton_Action(4)"}},
        {"a caption clicked", [&] { QTest::mouseClick(w.control(QStringLiteral("Label"), 14), Qt::LeftButton); }, {}},
    };
    for (const Case& c : cases) {
        c.act();
        // Takes the log and leaves it empty in one step, so an entry cannot leak into the next
        // case.
        EXPECT_EQ(std::exchange(w.log, {}), c.expected) << c.what;
    }
}

namespace {

// Whether the form table puts the control on pages that are all selected: each page panel
// among its containers, and among the panel's containers, shows the page the table gives.
bool designedToShow(const std::vector<sheets::ControlSpec>& form, const sheets::ControlSpec& spec,
                    const QHash<QString, int>& selected)
{
    // Containers are plain controls, so the search accepts entries without an index and skips
    // array members of the same name. Null means that no such container is in the table.
    const auto specNamed = [&](const QString& name) -> const sheets::ControlSpec* {
        for (const sheets::ControlSpec& s : form)
            if (QLatin1String(s.name) == name && s.index == NoIndex)
                return &s;
        return nullptr;
    };
    const sheets::ControlSpec* s = &spec;
    // Each round settles one panel and moves outwards; page 0 means the control stands on no page
    // and ends the climb. PotencyCanvas needs TraitPanel at 1 for its page 2, then PagePanel1 at 3
    // for page 4.
    while (s->page > 0) {
        const sheets::ControlSpec* holder = specNamed(QString::fromLatin1(s->parent));
        // Group boxes do not turn pages, so the climb passes through them to the panel that does.
        while (holder && holder->kind != sheets::Kind::PagePanel)
            holder = specNamed(QString::fromLatin1(holder->parent));
        // The selected values count from 0 and the table's pages from 1, hence the added 1.
        if (!holder || selected.value(QString::fromLatin1(holder->name)) + 1 != s->page)
            return false;
        // The panel itself has to be showing as well, so it is examined next as a control of its
        // outer panel.
        s = holder;
    }
    return true;
}

}  // namespace

// Runs one window through all the combinations in turn, so a control left visible or hidden by an
// earlier page change is caught, which a new window for each case would miss.
TEST(WizardForm, EachPageAndNestedPageShowsExactlyItsOwnControlsAlsoAfterComingBack)
{
    const Wizard w = makeWizard();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const std::vector<sheets::ControlSpec>& form = WoDWizard::formTable();
    struct Case {
        // Values to set on the three panels, counted from 0: 3, 4, 1 is the fourth outer page with
        // the fifth template page and the second trait page selected.
        int pages, templates, traits;
        const char* shown;      // one control that must show
        const char* notShown;   // and one that must not
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, "AttributeCanvas", "MentalSkill"},
        {1, 0, 0, "MentalSkill", "AttributeCanvas"},
        {2, 0, 0, "TemplatePopup", "ClanPopup"},
        {2, 1, 0, "ClanPopup", "AuspicePopup"},
        {2, 2, 0, "GiftPowersList", "ClanPopup"},
        {0, 2, 0, "NameField", "GiftPowersList"},     // a nested page waits for its outer page
        {2, 2, 0, "RitePopup", "PathPopup"},
        {2, 3, 0, "ArcanaCanvas", "GiftList"},
        {2, 4, 0, "GhoulDisciplineCanvas", "ArcanaCanvas"},
        {3, 4, 0, "MeritField", "PotencyCanvas"},
        {3, 4, 1, "PotencyCanvas", "GnosisCanvas"},
        {3, 4, 2, "PrimalUrgeCanvas", "PotencyCanvas"},
        {3, 4, 3, "GnosisCanvas", "RegnantClanPopup"},
        {4, 4, 3, "FinishButton", "GnosisCanvas"},
        {2, 1, 3, "WeaknessesField", "GnosisCanvas"},
        {3, 1, 3, "GnosisCanvas", "WeaknessesField"},
        {0, 1, 3, "VirtuePopup", "WeaknessesField"},
    };
    // clang-format on
    auto* pages = panel(*w, "PagePanel1");
    auto* templates = panel(*w, "TemplatePanel");
    auto* traits = panel(*w, "TraitPanel");
    for (const Case& c : cases) {
        // Inner panels turn while their pages are hidden, the outer one last, and the other way round.
        if (c.pages % 2) {
            // Odd outer pages take this order and even ones the other, so both orders are tried
            // within the one table.
            templates->setValue(c.templates);
            traits->setValue(c.traits);
            pages->setValue(c.pages);
        } else {
            pages->setValue(c.pages);
            traits->setValue(c.traits);
            templates->setValue(c.templates);
        }
        const QHash<QString, int> selected = {
            {"PagePanel1", c.pages}, {"TemplatePanel", c.templates}, {"TraitPanel", c.traits}};
        for (const sheets::ControlSpec& s : form) {
            QWidget* control = w->control(QString::fromLatin1(s.name), s.index);
            // The first Back button stands on page 1 by the table but is hidden for good, so it is
            // the one exception.
            const bool expected = designedToShow(form, s, selected) && !(QLatin1String(s.name) == "BackButton" && s.index == 0);
            // Asks for visibility relative to the content area, which leaves the state of the
            // window itself out of the answer.
            EXPECT_EQ(control->isVisibleTo(w->content()), expected)
                << s.name << "(" << s.index << ") with pages " << c.pages << "/" << c.templates << "/" << c.traits;
        }
        // The named pair does not go through designedToShow, so a wrong page in the form table is
        // noticed even where window and table agree. For an array, member 0 is looked at.
        EXPECT_TRUE(w->control(QString::fromLatin1(c.shown), w->controls().isArray(QString::fromLatin1(c.shown)) ? 0 : NoIndex)->isVisible())
            << c.shown;
        EXPECT_FALSE(w->control(QString::fromLatin1(c.notShown), w->controls().isArray(QString::fromLatin1(c.notShown)) ? 0 : NoIndex)->isVisible())
            << c.notShown;
    }
}

// Compares each pair of controls once, leaving out pairs that cannot be on screen at the same
// time.
TEST(WizardForm, NoControlOutsideTheWindowOrWhollyUnderAnotherShownWithIt)
{
    const Wizard w = makeWizard();
    const QList<QWidget*> all = w->controls().controls();
    const QRect window(QPoint(0, 0), w->designSize());
    // Two controls show together unless some page panel holds them on different pages.
    const auto together = [&](const QWidget* a, const QWidget* b) {
        // Compares the pages on each panel the two have in common. ClanPopup and AuspicePopup are
        // on pages 2 and 3 of TemplatePanel and so are not shown together; controls without a
        // common panel count as shown together.
        const auto pa = pagesOf(*w, a), pb = pagesOf(*w, b);
        for (const auto& x : pa)
            for (const auto& y : pb)
                if (x.first == y.first && x.second != y.second)
                    return false;
        return true;
    };
    for (int i = 0; i < all.size(); ++i) {
        QWidget* c = all.at(i);
        EXPECT_TRUE(window.contains(c->geometry())) << qPrintable(c->objectName());
        EXPECT_FALSE(c->geometry().isEmpty()) << qPrintable(c->objectName());
        // Starts after i, so the second control is the later one in the list, the one that would
        // cover the first.
        for (int j = i + 1; j < all.size(); ++j) {
            QWidget* above = all.at(j);
            if (together(c, above)) {
                // Partial overlap is accepted; the later control has to cover the earlier one
                // completely to fail. A group box around its contents passes, because it comes
                // before them and is not the one on top.
                EXPECT_FALSE(above->geometry().contains(c->geometry()))
                    << qPrintable(c->objectName()) << "(" << w->controls().indexOf(c) << ") lies under "
                    << qPrintable(above->objectName()) << "(" << w->controls().indexOf(above) << ")";
            }
        }
    }
}

namespace {

// For tests on windows that the application opens itself and that no test variable owns; closing
// them after each test keeps the counts in the next one right.
class WizardWindows : public ::testing::Test {
protected:
    void TearDown() override { testsupport::closeAllWindows(); }

    // Hidden windows are left out, so a wizard that is closed but not yet deleted is not counted.
    static QList<WoDWizard*> wizards()
    {
        QList<WoDWizard*> found;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* wizard = qobject_cast<WoDWizard*>(w); wizard && wizard->isVisible())
                found.append(wizard);
        return found;
    }
    // Reads the state the menu item has now, so a test has to refresh the menu after changing the
    // active window.
    static bool enabled(const char* item) { return MenuBar1::instance().item(QString::fromLatin1(item))->isEnabled(); }
};

}  // namespace

TEST_F(WizardWindows, InFrontOnlyTheApplicationsItemsWorkAndCharacterCreatorOpensAnother)
{
    MenuBar1::instance().dispatch(QStringLiteral("FileCharacterWizard"));
    ASSERT_EQ(wizards().size(), 1);
    WoDWizard* first = wizards().first();
    first->activateWindow();
    // The items depend on which window is in front, so the test waits until activation has really
    // happened.
    ASSERT_TRUE(QTest::qWaitForWindowActive(first));
    // Recomputes the items for the window now active, before their states are read.
    MenuBar1::instance().refresh();
    for (const char* item : {"FileSave", "FileSaveAs", "FileClose", "FileHTMLExport", "HTMLExportPreview",
                             "HTMLExportSaveasHTML", "FormatBold"})
        EXPECT_FALSE(enabled(item)) << item;
    for (const char* item : {"FileCharacterWizard", "EditPreferences", "FileNew", "FileOpen"})
        EXPECT_TRUE(enabled(item)) << item;

    MenuBar1::instance().dispatch(QStringLiteral("FileCharacterWizard"));
    ASSERT_EQ(wizards().size(), 2);
    // The order of the top-level windows is not fixed, so the second wizard is found as the one
    // that is not the first.
    WoDWizard* second = wizards().first() == first ? wizards().last() : wizards().first();
    // A second window at the same place would hide the first completely.
    EXPECT_NE(second->pos(), first->pos());

    // Each has its own state and its own controls.
    first->chMerit[2] = 3;
    first->findControl<QLineEdit>(QStringLiteral("NameField"))->setText(QStringLiteral("Ada"));
    // The values were set on the first wizard alone, so anything but 0 and an empty name here
    // would mean shared state.
    EXPECT_EQ(second->chMerit[2], 0);
    EXPECT_TRUE(second->findControl<QLineEdit>(QStringLiteral("NameField"))->text().isEmpty());

    // Closing asks nothing (an unexpected dialog fails the test) and the window goes.
    const QPointer<WoDWizard> going(first);
    EXPECT_TRUE(first->close());
    // Deletion on close is only posted as an event, so it is delivered explicitly here before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(going.isNull());
    EXPECT_EQ(wizards(), QList<WoDWizard*>{second});
}

TEST_F(WizardWindows, TheStartWindowsWizardButtonOpensOneAndHidesTheStartWindow)
{
    // The start window is a shared instance, so the test shows it itself and does not rely on what
    // earlier tests left.
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    // Presses the real button, so its connection to opening a wizard is tested along with the
    // result.
    start->WizardButton->click();
    EXPECT_EQ(wizards().size(), 1);
    EXPECT_FALSE(start->isVisible());
}
