// The mortal sheet's form as other code relies on it: names, indices, kinds and pages that
// the readers, the writer, the picker and the character manager address; captions that serve
// as rules-data keys; the "ch" bounds; pages, geometry and resizing.

#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mortal/WodSheetWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

// GoogleTest finds a PrintTo by looking in the namespace of the argument's type. QString lives in
// the global one, so this has to stay outside the unnamed namespace for failures to print readable
// text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;

namespace {

// Ends a sheet by deleting it directly. The window also has WA_DeleteOnClose, so a test must not
// close a sheet it holds in a Sheet: the close would delete the window and the pointer would then
// delete it again.
struct SheetDeleter {
    void operator()(WodSheetWindow* w) const { delete w; }
};
using Sheet = std::unique_ptr<WodSheetWindow, SheetDeleter>;

// The flag matters only while the constructor runs: with loading true the ratings stay at zero,
// ready for a reader to fill. It is put back to false whatever it was before, so one test's choice
// does not reach the next sheet.
Sheet makeSheet(bool loading = false)
{
    App::instance()->loading = loading;
    Sheet sheet(new WodSheetWindow);
    App::instance()->loading = false;
    return sheet;
}

// Pages count from 1 while tab values count from 0, so page n shows under tab n - 1. Page 0 means
// the control belongs to no page and is visible with every tab.
int pageOf(const WodSheetWindow& w, QWidget* c)
{
    return w.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))->pageOf(c);
}

// Both ends are included: range(0, 2) gives 0, 1, 2. A last below first gives an empty list, which
// in the table would read as a plain control.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

// One row of the table of controls that other code looks up by name. A renamed control, a changed
// index or a move to another page should fail here first.
struct Addressed {
    const char* name;
    QList<int> indices;  // empty: a plain control
    const char* kind;    // a Qt or our class the control must be
    int page;
};

}  // namespace

TEST(WodSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // Indices do not start at 0 everywhere: HMField runs from 1 to 10. TabPanel1 and InfoText have
    // page 0, since they lie outside the tabs.
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, "QLineEdit", 1}, {"PlayerField", {}, "QLineEdit", 1},
        {"ChronicleField", {}, "QLineEdit", 1}, {"ConceptField", {}, "QLineEdit", 1},
        {"VirtuePopup", {}, "QComboBox", 1}, {"VicePopup", {}, "QComboBox", 1},
        {"MentalText", range(0, 2), "QLabel", 1}, {"PhysicalText", range(0, 2), "QLabel", 1},
        {"SocialText", range(0, 2), "QLabel", 1},
        {"MentalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"PhysicalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"SocialAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"HealthGroupBox", {}, "QGroupBox", 1},
        {"HealthDotsCanvas", {}, "platform::Canvas", 1}, {"HealthCanvas", {}, "platform::Canvas", 1},
        {"WillpowerDotsCanvas", {}, "platform::Canvas", 1}, {"WillpowerCanvas", {}, "platform::Canvas", 1},
        {"MentalSkillText", range(0, 7), "QLabel", 1}, {"MentalSkill", range(0, 7), "QLineEdit", 1},
        {"MentalSkillDot", range(0, 7), "platform::Canvas", 1},
        {"PhysicalSkillText", range(0, 7), "QLabel", 1}, {"PhysicalSkill", range(0, 7), "QLineEdit", 1},
        {"PhysicalSkillDot", range(0, 7), "platform::Canvas", 1},
        {"SocialSkillText", range(0, 7), "QLabel", 1}, {"SocialSkill", range(0, 7), "QLineEdit", 1},
        {"SocialSkillDot", range(0, 7), "platform::Canvas", 1},
        {"SizeField", {}, "QLineEdit", 1}, {"InitiativeModField", {}, "QLineEdit", 1},
        {"ArmorField", {}, "QLineEdit", 1}, {"DefenseField", {}, "QLineEdit", 1},
        {"SpeedField", {}, "QLineEdit", 1}, {"ExperienceField", {}, "QLineEdit", 1},
        {"LockButton", {}, "QAbstractButton", 1},
        {"MeritField", range(0, 8), "QLineEdit", 2}, {"MeritDot", range(0, 8), "platform::Canvas", 2},
        {"PowerField", range(0, 8), "QLineEdit", 2}, {"PowerDot", range(0, 8), "platform::Canvas", 2},
        {"HMField", range(1, 10), "QLineEdit", 2}, {"HMDotCanvas", {}, "platform::Canvas", 2},
        {"LanguageField", {}, "QTextEdit", 2}, {"FlawField", {}, "QTextEdit", 2},
        {"DerangementField", {}, "QTextEdit", 2}, {"ExperienceField2", {}, "QLineEdit", 2},
        {"SpentExperienceField", {}, "QLineEdit", 2}, {"SpentOnField", {}, "QTextEdit", 2},
        {"WeaponsList", {}, "sheets::ListBox", 3}, {"ArmorList", {}, "sheets::ListBox", 3},
        {"EquipmentSelectButton", {}, "QAbstractButton", 3},
        {"MorePowersField", {}, "QTextEdit", 3}, {"MoreSkillsField", {}, "QTextEdit", 3},
        {"MoreMeritsField", {}, "QTextEdit", 3},
        {"AgeField", {}, "QLineEdit", 3}, {"ApparentAgeField", {}, "QLineEdit", 3}, {"DoBField", {}, "QLineEdit", 3},
        {"HairField", {}, "QLineEdit", 3}, {"EyesField", {}, "QLineEdit", 3}, {"RaceField", {}, "QLineEdit", 3},
        {"NationalityField", {}, "QLineEdit", 3}, {"HeightField", {}, "QLineEdit", 3},
        {"WeightField", {}, "QLineEdit", 3}, {"GenderField", {}, "QLineEdit", 3},
        {"AppearanceField", {}, "QTextEdit", 4}, {"AlliesField", {}, "QTextEdit", 4},
        {"MentorField", {}, "QTextEdit", 4}, {"ContactsField", {}, "QTextEdit", 4},
        {"ResourcesField", {}, "QTextEdit", 4}, {"RetainersField", {}, "QTextEdit", 4},
        {"EquipmentField", {}, "QTextEdit", 4},
        {"NotesField", {}, "QTextEdit", 5},
        {"HistoryField", {}, "QTextEdit", 6}, {"CharImageWell", {}, "sheets::PictureWell", 6},
        {"ClearImageButton", {}, "QAbstractButton", 6}, {"CopyImageButton", {}, "QAbstractButton", 6},
        {"InfoText", {}, "QLabel", 0},
    };
    for (const Addressed& a : addressed) {
        const QString name = QString::fromLatin1(a.name);
        // Compares the whole list, so an extra element fails just as a missing one does, and a
        // plain control must report no indices at all.
        EXPECT_EQ(w->controls().indices(name), a.indices) << a.name;
        // A plain control is looked up with NoIndex, so its empty list becomes a list of one and
        // both sorts go through the same loop.
        const QList<int> indices = a.indices.isEmpty() ? QList<int>{NoIndex} : a.indices;
        for (int i : indices) {
            QWidget* c = w->control(name, i);
            ASSERT_NE(c, nullptr) << a.name << "(" << i << ")";
            // inherits() also accepts subclasses, which is why an EditStyledField passes as a
            // QTextEdit. It compares class names as text, so types of our own need their namespace
            // spelled out.
            EXPECT_TRUE(c->inherits(a.kind)) << a.name << "(" << i << ") is " << c->metaObject()->className();
            EXPECT_EQ(pageOf(*w, c), a.page) << a.name << "(" << i << ")";
        }
    }
    // Counts the controls that the table leaves out as well, such as the Label array and Placard1.
    // Adding or removing any control on the form means changing this number.
    EXPECT_EQ(w->controls().count(), 255);
}

TEST(WodSheetForm, LabelArrayHoldsExactlyItsElements)
{
    const Sheet w = makeSheet();
    // The array has gaps, for example between 3 and 6, and they must stay: code that asks for
    // Label 76 needs that very number, not a position in a list. The comparison is also by order,
    // so the expected indices are written ascending.
    QList<int> expected = {0, 1, 2, 3, 6, 7, 18, 19, 22, 23, 24, 50};
    expected << range(52, 58) << range(61, 69) << range(71, 77) << QList<int>{82, 83, 84, 86, 87, 88, 90, 91, 92, 93}
             << range(98, 107);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), expected);
    // Each of these lookups must give null rather than a neighbouring control: a gap, an index
    // before the first, one past the last, the wrong form of address for an array or a plain
    // control, and an unknown name.
    EXPECT_EQ(w->control(QStringLiteral("Label"), 4), nullptr);
    EXPECT_EQ(w->control(QStringLiteral("HMField"), 0), nullptr);
    EXPECT_EQ(w->control(QStringLiteral("MeritField"), 9), nullptr);
    EXPECT_EQ(w->control(QStringLiteral("MeritField")), nullptr) << "an array asked without an index";
    EXPECT_EQ(w->control(QStringLiteral("NameField"), 0), nullptr) << "a plain control asked with an index";
    EXPECT_EQ(w->control(QStringLiteral("NoSuchField")), nullptr);
    ASSERT_NE(w->findControl<QLabel>(QStringLiteral("Label"), 76), nullptr);
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("Label"), 76)->text(), QStringLiteral("Drag and drop an image below."));
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("Label"), 76), nullptr) << "the kind is checked";
}

TEST(WodSheetForm, CaptionsThatServeAsRulesKeys)
{
    const Sheet w = makeSheet();
    // Position matters as well as wording: text i labels the row whose dots and field carry index
    // i, so swapping two captions would attach ratings to the wrong trait.
    const QList<QPair<const char*, QStringList>> captions = {
        {"MentalText", {"Intelligence", "Wits", "Resolve"}},
        {"PhysicalText", {"Strength", "Dexterity", "Stamina"}},
        {"SocialText", {"Presence", "Manipulation", "Composure"}},
        {"MentalSkillText", {"Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics", "Science"}},
        {"PhysicalSkillText", {"Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry"}},
        {"SocialSkillText",
         {"Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise", "Subterfuge"}},
    };
    for (const auto& [array, texts] : captions)
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(w->findControl<QLabel>(QString::fromLatin1(array), i)->text(), texts.at(i)) << array << i;

    auto* tabs = w->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Expanded Traits", "Expanded Traits 2", "Notes", "History"}));
    // A new sheet opens on the first tab, Attributes.
    EXPECT_EQ(tabs->value(), 0);

    auto* weapons = w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    auto* armor = w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    EXPECT_EQ(weapons->columnCount(), 9);
    EXPECT_EQ(weapons->heading(0), QStringLiteral("Weapon"));
    EXPECT_EQ(weapons->heading(8), QStringLiteral("Special"));
    EXPECT_EQ(armor->columnCount(), 7);
    EXPECT_EQ(armor->heading(6), QStringLiteral("Special"));
    // Row counts cannot be negative, so a sum of zero shows that both lists start empty.
    EXPECT_EQ(weapons->rowCount() + armor->rowCount(), 0);
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->findControl<QLineEdit>(QStringLiteral("ExperienceField2"))->isReadOnly());
    auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
    EXPECT_TRUE(lock->isCheckable());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock Dots"));
}

TEST(WodSheetForm, WindowSettingsAndCharacterStateBounds)
{
    // Built as a reader would build it, so that the starting values below are those before any
    // new-character defaults are applied.
    const Sheet w = makeSheet(/*loading=*/true);
    // With no name typed the title is the label alone, without a colon.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Mortal"));
    EXPECT_EQ(w->content()->size(), QSize(690, 585));
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // Several of these arrays have one element more than the form has rows: 9 merit rows but 10
    // elements, 8 skill rows but 9, 3 attribute rows but 4. Code that loops over the array's size
    // would therefore go past the last control.
    EXPECT_EQ(w->chPowers.size(), 10u);
    EXPECT_EQ(w->chHealthDamage.size(), 21u);
    EXPECT_EQ(w->chMentalAttributes.size(), 4u);
    EXPECT_EQ(w->chPhysicalAttributes.size(), 4u);
    EXPECT_EQ(w->chSocialAttributes.size(), 4u);
    EXPECT_EQ(w->chMentalSkills.size(), 9u);
    EXPECT_EQ(w->chPhysicalSkills.size(), 9u);
    EXPECT_EQ(w->chSocialSkills.size(), 9u);
    EXPECT_EQ(w->chMerits.size(), 10u);
    EXPECT_EQ(w->chWillpowerSpent.size(), 11u);

    // A sheet a reader is about to fill keeps every rating at its starting value.
    for (int v : w->chMentalAttributes)
        EXPECT_EQ(v, 0);
    for (bool spent : w->chWillpowerSpent)
        EXPECT_FALSE(spent);
    EXPECT_EQ(w->chHealth + w->chWillpower + w->chHumanity, 0);
    EXPECT_FALSE(w->modified);
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->chPic.isNull());
    EXPECT_FALSE(w->equipselectopen);
}

TEST(WodSheetForm, SelectingATabShowsExactlyThatPage)
{
    const Sheet w = makeSheet();
    auto* tabs = w->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // Goes from the last tab to the first because the sheet opens on tab 0: the first setValue is
    // then a real change, and so is each one after it.
    for (int tab = tabs->count() - 1; tab >= 0; --tab) {
        tabs->setValue(tab);
        int shown = 0;
        for (QWidget* c : w->controls().controls()) {
            const int page = tabs->pageOf(c);
            // isVisibleTo asks whether the control would show if the content were shown, so the
            // test needs no window on screen. With tab 2 selected, only controls of page 3 and
            // page 0 may answer true.
            EXPECT_EQ(c->isVisibleTo(w->content()), page == 0 || page == tab + 1)
                << qPrintable(c->objectName()) << " page " << page << " with tab " << tab;
            // The comparison adds 1 for each control on the selected page. Without the check after
            // the loop, a tab with no controls would pass unnoticed.
            shown += page == tab + 1;
        }
        EXPECT_GT(shown, 0) << "tab " << tab;
    }
}

TEST(WodSheetForm, NoControlOutsideTheWindowOrHiddenUnderAnother)
{
    const Sheet w = makeSheet();
    auto* tabs = w->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // The pair test below depends on this list's order: a later control is taken to lie above an
    // earlier one.
    const QList<QWidget*> all = w->controls().controls();
    const QRect window(QPoint(0, 0), w->designSize());
    for (int i = 0; i < all.size(); ++i) {
        QWidget* c = all.at(i);
        EXPECT_TRUE(window.contains(c->geometry())) << qPrintable(c->objectName());
        EXPECT_FALSE(c->geometry().isEmpty()) << qPrintable(c->objectName());
        // Starting at i + 1 takes each pair once, with the lower control first.
        for (int j = i + 1; j < all.size(); ++j) {
            QWidget* above = all.at(j);
            const int pc = tabs->pageOf(c), pa = tabs->pageOf(above);
            // Controls on two different tabs are never shown together, so their rectangles may
            // coincide. Page 0 is shown with every tab and is therefore compared with all pages.
            if (pc != pa && pc != 0 && pa != 0)
                continue;
            // Fails only when the later control covers the earlier one completely. A partial
            // overlap passes, and so does the reverse case of controls lying inside TabPanel1,
            // which comes before them.
            EXPECT_FALSE(above->geometry().contains(c->geometry()))
                << qPrintable(c->objectName()) << "(" << w->controls().indexOf(c) << ") lies under "
                << qPrintable(above->objectName()) << "(" << w->controls().indexOf(above) << ")";
        }
    }
}

TEST(WodSheetForm, ResizingMovesOnlyAnchoredControls)
{
    const Sheet w = makeSheet();
    w->show();
    // The window has to be really on screen before it is resized, so that the resize is handled as
    // it would be for a user.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // The two amounts differ, so a control that follows the wrong axis cannot pass by chance.
    const int dw = 110, dh = 70;
    w->resize(w->size() + QSize(dw, dh));
    // Lets pending resize and layout events run before any geometry is read.
    QCoreApplication::processEvents();
    ASSERT_EQ(w->content()->size(), QSize(690 + dw, 585 + dh));

    struct Case {
        const char* name;
        int index;
        QRect moved;  // designed rect, then how it must change: dx, dy, dwidth, dheight
    };
    // The lists share out the extra space: WeaponsList takes all the added height, so ArmorList
    // and what lies below it slide down by 70 unchanged in height. On the History tab the text
    // widens by 110 while the picture and its button slide right by the same amount. Most of these
    // controls are on tabs that are not selected, and they must follow the resize too.
    const QList<Case> cases = {
        {"TabPanel1", NoIndex, {0, 0, dw, dh}},
        {"NameField", NoIndex, {0, 0, 0, 0}},
        {"MentalAttributeDot", 2, {0, 0, 0, 0}},
        {"MeritField", 8, {0, 0, 0, 0}},
        {"WeaponsList", NoIndex, {0, 0, dw, dh}},
        {"ArmorList", NoIndex, {0, dh, dw, 0}},
        {"EquipmentSelectButton", NoIndex, {0, dh, 0, 0}},
        {"MorePowersField", NoIndex, {0, dh, 0, 0}},
        {"Label", 93, {0, dh, 0, 0}},
        {"AppearanceField", NoIndex, {0, 0, 0, 0}},
        {"NotesField", NoIndex, {0, 0, dw, dh}},
        {"HistoryField", NoIndex, {0, 0, dw, dh}},
        {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
        {"ClearImageButton", NoIndex, {dw, 0, 0, 0}},
        {"Placard1", NoIndex, {0, dh, dw, 0}},
        {"InfoText", NoIndex, {0, dh, dw, 0}},
    };
    for (const Case& c : cases) {
        QWidget* control = w->control(QString::fromLatin1(c.name), c.index);
        ASSERT_NE(control, nullptr) << c.name;
        // The starting rectangle comes from the form table, so moving a control in the design
        // needs no change here; only its anchoring is fixed by the cases. Name and index must both
        // match, as array elements share a name.
        const auto* spec = [&]() -> const sheets::ControlSpec* {
            for (const sheets::ControlSpec& s : WodSheetWindow::formTable())
                if (QLatin1String(s.name) == QLatin1String(c.name) && s.index == c.index)
                    return &s;
            return nullptr;
        }();
        ASSERT_NE(spec, nullptr) << c.name;
        // For ArmorList, with {0, dh, dw, 0}, the left edge and height stay as designed, the top
        // grows by 70 and the width by 110.
        const QRect expected(spec->geom.left + c.moved.x(), spec->geom.top + c.moved.y(),
                             spec->geom.width + c.moved.width(), spec->geom.height + c.moved.height());
        EXPECT_EQ(control->geometry(), expected) << c.name << "(" << c.index << ")";
    }
}

TEST(WodSheetForm, TwoSheetsHaveTheirOwnControlsAndState)
{
    const Sheet a = makeSheet();
    const Sheet b = makeSheet();
    EXPECT_NE(a->control(QStringLiteral("MeritDot"), 8), b->control(QStringLiteral("MeritDot"), 8));
    // Changes one plain member and one control on the first sheet; the second must still have its
    // starting values, which would fail if either were shared.
    a->chMerits[3] = 4;
    a->findControl<QLineEdit>(QStringLiteral("NameField"))->setText(QStringLiteral("Ada"));
    EXPECT_EQ(b->chMerits[3], 0);
    EXPECT_TRUE(b->findControl<QLineEdit>(QStringLiteral("NameField"))->text().isEmpty());
    EXPECT_NE(a->pos(), b->pos()) << "sheets open staggered";
    // Each window shows its own bar, built from the one menu bar's items.
    QAction* save = MenuBar1::instance().item(QStringLiteral("FileSave"));
    ASSERT_NE(save, nullptr);
    for (const WodSheetWindow* w : {a.get(), b.get()}) {
        // value(0) gives null on an empty action list, so a window without menus fails the
        // assertion below instead of crashing.
        QMenu* file = w->menuBar()->actions().value(0) ? w->menuBar()->actions().value(0)->menu() : nullptr;
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(file->actions().contains(save));
    }
}

TEST(WodSheetForm, ExactlyTheSixteenStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    const QStringList styled = {"LanguageField", "FlawField", "DerangementField", "SpentOnField", "MorePowersField",
                                "MoreSkillsField", "MoreMeritsField", "AppearanceField", "AlliesField", "MentorField",
                                "ContactsField", "ResourcesField", "RetainersField", "EquipmentField", "NotesField",
                                "HistoryField"};
    // Walks all the controls, not just the sixteen names, so a field that wrongly answers the
    // Format menu is caught as well.
    for (QWidget* c : w->controls().controls()) {
        // A dynamic_cast, because MenuHandler is asked for as a plain C++ interface beside the
        // widget's own class.
        auto* handler = dynamic_cast<MenuHandler*>(c);
        if (!styled.contains(c->objectName())) {
            EXPECT_EQ(handler, nullptr) << qPrintable(c->objectName());
            continue;
        }
        ASSERT_NE(qobject_cast<EditStyledField*>(c), nullptr) << qPrintable(c->objectName());
        ASSERT_NE(handler, nullptr);
        // The return value says whether the field took the command. It must take FormatBold but
        // return false for FileSave, or the window would not get to act on that one.
        EXPECT_TRUE(handler->MenuAction(QStringLiteral("FormatBold"), 0)) << qPrintable(c->objectName());
        EXPECT_FALSE(handler->MenuAction(QStringLiteral("FileSave"), 0)) << "the window answers that";
    }
    // Tab is typed into the text only in the three large fields.
    for (const QString& name : styled)
        EXPECT_EQ(w->findControl<QTextEdit>(name)->tabChangesFocus(),
                  !QStringList({"EquipmentField", "NotesField", "HistoryField"}).contains(name))
            << qPrintable(name);
}
