// The Mage sheet's form as other code relies on it: names, indices, kinds and pages that the
// reader, the writer, the picker and the character manager address; captions that serve as
// rules-data keys; the "ch" bounds; the wiring of every handler with each member's own index;
// pages, resizing and the Format menu.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mage/MageSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stand in the namespace of
// QString, which is the global one. Inside the unnamed namespace below it could be missed, and a
// failed comparison would not print as readable text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using namespace testsupport;

namespace {

// Deletes through QWidget, whose destructor is virtual, so the whole sheet is destroyed with its
// child controls.
struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<MageSheetWindow, SheetDeleter>;

// The caller owns the sheet, which is built but not yet shown. It carries WA_DeleteOnClose, so a
// test must not close a sheet it holds this way: the close would delete it and the pointer would
// delete it again.
Sheet makeSheet() { return Sheet(new MageSheetWindow); }

const std::vector<sheets::ControlSpec>& form() { return MageSheetWindow::formTable(); }

QString name(const char* latin1) { return QString::fromLatin1(latin1); }

// Delivers the event straight to the control without moving the real pointer, so the outcome does
// not depend on where the pointer rests. sendEvent returns after the event has been handled, which
// is why a local event object is enough.
void enter(QWidget* control)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(control, &e);
}

// Sends the request a right click at (3, 3) would cause. The event needs the point twice, once in
// the control's own coordinates and once on the screen.
void contextualMenu(QWidget* control)
{
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 3), control->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(control, &e);
}

}  // namespace

TEST(MageSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // The last number is the page, counted from 1, with 0 for a control that is on no page, such
    // as InfoText. TabPanel's setValue counts from 0, so the rotes list, on page 2 here, is
    // brought up with setValue(1). Members of a control array are listed with their index range;
    // an empty range means a single control.
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, "QLineEdit", 1}, {"PlayerField", {}, "QLineEdit", 1},
        {"ChronicleField", {}, "QLineEdit", 1}, {"ConceptField", {}, "QLineEdit", 1},
        {"CabalField", {}, "QLineEdit", 1},
        {"VirtuePopup", {}, "QComboBox", 1}, {"VicePopup", {}, "QComboBox", 1}, {"PathPopup", {}, "QComboBox", 1},
        {"OrderCombo", {}, "QComboBox", 1},
        {"MentalText", range(0, 2), "QLabel", 1}, {"PhysicalText", range(0, 2), "QLabel", 1},
        {"SocialText", range(0, 2), "QLabel", 1},
        {"MentalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"PhysicalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"SocialAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"HealthGroupBox", {}, "QGroupBox", 1},
        {"HealthDotsCanvas", {}, "platform::Canvas", 1}, {"HealthCanvas", {}, "platform::Canvas", 1},
        {"WillpowerDotsCanvas", {}, "platform::Canvas", 1}, {"WillpowerCanvas", {}, "platform::Canvas", 1},
        {"GnosisCanvas", {}, "platform::Canvas", 1}, {"ManaCanvas", {}, "platform::Canvas", 1},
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
        {"MeritField", range(0, 17), "QLineEdit", 2}, {"MeritDot", range(0, 17), "platform::Canvas", 2},
        {"ArcanaField", range(0, 9), "QLineEdit", 2}, {"ArcanaDot", range(0, 9), "platform::Canvas", 2},
        {"HMField", range(1, 10), "QLineEdit", 2}, {"HMDotCanvas", {}, "platform::Canvas", 2},
        {"RotesListBox", {}, "sheets::ListBox", 2}, {"LegacyCombo", {}, "QComboBox", 2},
        {"LegacyField", {}, "QPlainTextEdit", 2},
        {"DerangementField", {}, "EditStyledField", 2}, {"FlawField", {}, "EditStyledField", 2},
        {"MoreSkillsField", {}, "EditStyledField", 3}, {"LanguageField", {}, "EditStyledField", 3},
        {"EnchantedItemsField", {}, "EditStyledField", 3}, {"MoreMeritsField", {}, "EditStyledField", 3},
        {"SpentOnField", {}, "EditStyledField", 3},
        {"ExperienceField2", {}, "QLineEdit", 3}, {"SpentExperienceField", {}, "QLineEdit", 3},
        {"ArcaneExperienceField", {}, "QLineEdit", 3},
        {"AgeField", {}, "QLineEdit", 3}, {"ApparentAgeField", {}, "QLineEdit", 3}, {"DoBField", {}, "QLineEdit", 3},
        {"AwakeningField", {}, "QLineEdit", 3}, {"HairField", {}, "QLineEdit", 3}, {"EyesField", {}, "QLineEdit", 3},
        {"RaceField", {}, "QLineEdit", 3}, {"NationalityField", {}, "QLineEdit", 3},
        {"HeightField", {}, "QLineEdit", 3}, {"WeightField", {}, "QLineEdit", 3}, {"GenderField", {}, "QLineEdit", 3},
        {"AppearanceField", {}, "EditStyledField", 4}, {"AlliesField", {}, "EditStyledField", 4},
        {"MentorField", {}, "EditStyledField", 4}, {"ContactsField", {}, "EditStyledField", 4},
        {"ResourcesField", {}, "EditStyledField", 4}, {"FamiliarField", {}, "EditStyledField", 4},
        {"RetainersField", {}, "EditStyledField", 4}, {"SanctumField", {}, "EditStyledField", 4},
        {"EquipmentField", {}, "EditStyledField", 5}, {"EquipmentSelectButton", {}, "QAbstractButton", 5},
        {"WeaponsList", {}, "sheets::ListBox", 5}, {"ArmorList", {}, "sheets::ListBox", 5},
        {"NotesField", {}, "EditStyledField", 6}, {"HistoryField", {}, "EditStyledField", 6},
        {"CharImageWell", {}, "sheets::PictureWell", 6},
        {"ClearImageButton", {}, "QAbstractButton", 6}, {"CopyImageButton", {}, "QAbstractButton", 6},
        {"SpellListBox", {}, "sheets::ListBox", 7}, {"ArcanaPopup", {}, "QComboBox", 7},
        {"InfoText", {}, "QLabel", 0},
    };
    expectAddressed(*w, addressed);
    // The total catches a control that was added or dropped without being named in the list above.
    EXPECT_EQ(w->controls().count(), 305);
    // controls() gives the controls in creation order, so the first and last names pin both ends
    // of it. The checks below pin two places in between.
    const QList<QWidget*> all = w->controls().controls();
    EXPECT_EQ(all.first()->objectName(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(all.last()->objectName(), QStringLiteral("ArcanaPopup"));
    // Wisdom 10 is made first and stands at the top; arcanum row 8's dots follow merit row 8's.
    const auto order = [&](const char* n, int i) { return w->controls().creationOrder(w->control(name(n), i)); };
    EXPECT_LT(order("HMField", 10), order("HMField", 1));
    EXPECT_LT(w->control(QStringLiteral("HMField"), 10)->y(), w->control(QStringLiteral("HMField"), 1)->y());
    EXPECT_EQ(order("ArcanaDot", 8), order("MeritDot", 8) + 1);
}

TEST(MageSheetForm, ArraysHoldExactlyTheirMembersAndHolesFindNothing)
{
    const Sheet w = makeSheet();
    // range() includes both ends: range(0, 11) yields 0 to 11, which makes 12 the first gap. The
    // indices are expected in rising order and with their gaps, because other code addresses a
    // label by its number and closing a gap would renumber those after it.
    QList<int> labels = range(0, 11);
    labels << range(18, 20) << range(22, 24) << 33 << 50 << range(52, 58) << 60 << 61 << range(63, 69)
           << range(71, 93) << range(98, 107);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    struct Hole {
        const char* name;
        int index;
    };
    // Covers the ways a lookup can miss: a gap inside an array, an index just past its end, and
    // index 0 of HMField, which starts at 1. The last two rows ask for an array member without an
    // index and for a single control with one; neither may fall back to a near match.
    const Hole holes[] = {{"Label", 12}, {"Label", 21}, {"Label", 51}, {"Label", 59}, {"Label", 62},
                          {"Label", 70}, {"Label", 94}, {"Label", 108}, {"HMField", 0}, {"HMField", 11},
                          {"MeritField", 18}, {"MeritDot", 18}, {"ArcanaField", 10}, {"ArcanaDot", 10},
                          {"MentalSkill", 8}, {"SocialAttributeDot", 3}, {"MeritField", NoIndex}, {"NameField", 0}};
    for (const Hole& h : holes)
        EXPECT_EQ(w->control(name(h.name), h.index), nullptr) << h.name << "(" << h.index << ")";
}

TEST(MageSheetForm, CaptionsAndStartingContents)
{
    const Sheet w = makeSheet();
    // The captions the rules data and the merit prerequisites look traits up by.
    const QList<QPair<const char*, QStringList>> captions = {
        {"MentalText", {"Intelligence", "Wits", "Resolve"}},
        {"PhysicalText", {"Strength", "Dexterity", "Stamina"}},
        {"SocialText", {"Presence", "Manipulation", "Composure"}},
        {"MentalSkillText", {"Academics", "Computer", "Crafts", "Investigation", "Medicine", "Occult", "Politics", "Science"}},
        {"PhysicalSkillText", {"Athletics", "Brawl", "Drive", "Firearms", "Larceny", "Stealth", "Survival", "Weaponry"}},
        {"SocialSkillText",
         {"Animal Ken", "Empathy", "Expression", "Intimidation", "Persuasion", "Socialize", "Streetwise", "Subterfuge"}},
    };
    // The position in each list is the index of the label, so two swapped captions fail even
    // though both words are present. The dots and the caption of one trait share that index.
    for (const auto& [array, texts] : captions)
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(w->findControl<QLabel>(name(array), i)->text(), texts.at(i)) << array << i;

    // The open event renames the last two pages it was built with ("Notes", "History").
    auto* tabs = tabsOf(*w);
    // Qt reads a single ampersand in a tab caption as the mark of a shortcut key, so the doubled
    // one stands for the one ampersand the user sees.
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Expanded Traits", "Expanded Traits 2",
                                             "Equip", "Notes && History", "Spell List"}));
    EXPECT_EQ(tabs->value(), 0);

    // This test puts no rules documents in place, so the popups are expected to be empty. The
    // eleven rows of ArcanaPopup checked further down are there without any rules data.
    for (const char* popup : {"VirtuePopup", "VicePopup", "PathPopup", "OrderCombo", "LegacyCombo"})
        EXPECT_EQ(w->findControl<QComboBox>(name(popup))->count(), 0) << popup;
    EXPECT_FALSE(w->findControl<QComboBox>(QStringLiteral("PathPopup"))->isEditable());
    EXPECT_TRUE(w->findControl<QComboBox>(QStringLiteral("OrderCombo"))->isEditable());
    EXPECT_TRUE(w->findControl<QComboBox>(QStringLiteral("LegacyCombo"))->isEditable());
    auto* arcana = w->findControl<QComboBox>(QStringLiteral("ArcanaPopup"));
    QStringList rows;
    for (int i = 0; i < arcana->count(); ++i)
        rows << arcana->itemText(i);
    EXPECT_EQ(rows, (QStringList{"All", "Death", "Fate", "Forces", "Life", "Matter", "Mind", "Prime", "Space",
                                 "Spirit", "Time"}));

    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->findControl<QLineEdit>(QStringLiteral("ExperienceField2"))->isReadOnly());
    EXPECT_FALSE(w->findControl<QLineEdit>(QStringLiteral("SpentExperienceField"))->isReadOnly());
    auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
    EXPECT_TRUE(lock->isCheckable());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock Dots"));

    // The rotes list covers the lower part of its wrapping caption: the caption starts at its top.
    auto* rotesCaption = w->findControl<QLabel>(QStringLiteral("Label"), 60);
    EXPECT_TRUE(rotesCaption->wordWrap());
    // alignment() combines a horizontal and a vertical flag, so the test masks out the one bit it
    // cares about rather than comparing the whole value.
    EXPECT_TRUE(rotesCaption->alignment() & Qt::AlignTop);

    auto* info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    EXPECT_TRUE(info->text().isEmpty());
    EXPECT_TRUE(info->wordWrap());
    EXPECT_TRUE(info->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(128, 0, 64));
    EXPECT_EQ(w->controls().parentOf(info), QStringLiteral("Placard1"));

    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas1"))->backdrop(), Pictures::attributesbacksplash_long());
    struct Emblem {
        const char* canvas;
        const QImage& picture;
    };
    // The null check is needed because two null images compare equal, so a picture that failed to
    // load would otherwise pass the backdrop check. The canvas must have exactly the size of its
    // picture, which leaves neither a margin nor a cropped edge.
    for (const Emblem& e : {Emblem{"Canvas2", Pictures::mageemblem()}, Emblem{"Canvas3", Pictures::mageemblem2_small()}}) {
        EXPECT_FALSE(e.picture.isNull()) << e.canvas;
        EXPECT_EQ(w->findControl<platform::Canvas>(name(e.canvas))->backdrop(), e.picture) << e.canvas;
        EXPECT_EQ(w->control(name(e.canvas))->size(), e.picture.size()) << e.canvas;
    }
    EXPECT_TRUE(w->findControl<platform::Canvas>(QStringLiteral("ArcanaDot"), 9)->backdrop().isNull());
}

TEST(MageSheetForm, EachWisdomFieldStandsOnItsLadderLevel)
{
    const Sheet w = makeSheet();
    expectLadderFieldsOnTheirLevels(*w);
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("Label"), 50)->text(), QStringLiteral("Wisdom"));
}

TEST(MageSheetForm, ListsKeepTheirColumnsAsTheFileAndThePickerNumberThem)
{
    const Sheet w = makeSheet();
    // The widths below are compared with the viewport, so the sheet has to be on screen first, and
    // each list's page is brought to the front before the list is measured.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    const auto headings = [](const sheets::ListBox* list) {
        QStringList all;
        for (int c = 0; c < list->columnCount(); ++c)
            all << list->heading(c);
        return all;
    };
    auto* tabs = tabsOf(*w);
    tabs->setValue(4);
    auto* weapons = w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    auto* armor = w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    EXPECT_EQ(headings(weapons), (QStringList{"Weapon", "Dmg", "Range", "Strength", "Clip", "Size", "Dur.", "Cost", "Special"}));
    EXPECT_EQ(headings(armor), (QStringList{"Armor", "Rating", "Strength", "Penalty", "Speed", "Cost", "Special"}));
    // A column is a whole number of pixels while the share may not be, hence the tolerance of 1.
    // With a viewport 555 pixels wide, 30 percent is 166.5, and both 166 and 167 pass.
    EXPECT_NEAR(weapons->columnWidth(8), weapons->viewport()->width() * 0.3, 1);
    // Compares columns 1 to 5 with column 0. The last column, Special, is number 6 and is left
    // out, as its share may differ.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(armor->columnWidth(c), armor->columnWidth(0)) << c;
    EXPECT_TRUE(weapons->rowsDraggable());

    tabs->setValue(6);
    auto* spells = w->findControl<sheets::ListBox>(QStringLiteral("SpellListBox"));
    EXPECT_EQ(headings(spells), (QStringList{"Arcana", "Spell", "Dots", "Rote", "Special Requirements"}));
    EXPECT_NEAR(spells->columnWidth(0), spells->viewport()->width() * 0.15, 1);

    // The rotes list has two columns nobody sees: hidden, not to be dragged open, yet there
    // for whoever numbers the columns.
    tabs->setValue(1);
    auto* rotes = w->findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    // The hidden columns still count in columnCount(), so their empty headings appear here as
    // columns 2 and 3. Removing them would change the numbering that code filling the list relies
    // on.
    EXPECT_EQ(headings(rotes), (QStringList{"Rotes", "Dots", "", ""}));
    EXPECT_FALSE(rotes->isColumnHidden(0) || rotes->isColumnHidden(1));
    EXPECT_TRUE(rotes->isColumnHidden(2) && rotes->isColumnHidden(3));
    EXPECT_EQ(rotes->horizontalHeader()->sectionResizeMode(3), QHeaderView::Fixed);
    EXPECT_NEAR(rotes->columnWidth(1), rotes->viewport()->width() * 0.3, 1);
    // The two visible columns fill the whole viewport between them, so the hidden ones take up no
    // room.
    EXPECT_NEAR(rotes->columnWidth(0) + rotes->columnWidth(1), rotes->viewport()->width(), 1);
    w->resize(w->size() + QSize(60, 0));  // the list keeps its place: the columns stay hidden
    EXPECT_TRUE(rotes->isColumnHidden(2) && rotes->isColumnHidden(3));
    for (sheets::ListBox* list : {weapons, armor, spells, rotes})
        EXPECT_EQ(list->rowCount(), 0);
}

TEST(MageSheetForm, WindowFrameAndCharacterStateBounds)
{
    // A sheet made for a file: the new-character values stay off, so every cell starts empty.
    App::instance()->loading = true;
    // The loading flag is raised just before the sheet is built and lowered straight after. Left
    // up, it would also affect the second sheet made below and every sheet in later tests, since
    // it belongs to the one App instance.
    const Sheet w = makeSheet();
    App::instance()->loading = false;
    // Going through a QWidget pointer makes the cast decide at run time. The start window test at
    // the end of the file depends on this: it picks Mage sheets out of all top-level widgets with
    // the same cast.
    QWidget* plain = w.get();
    EXPECT_NE(qobject_cast<MageSheetWindow*>(plain), nullptr);
    QWidget other;
    EXPECT_EQ(qobject_cast<MageSheetWindow*>(&other), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Mage"));
    EXPECT_EQ(w->content()->size(), QSize(885, 585));
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // Every array one cell longer than the rows or boxes it backs, in declared order.
    const std::vector<size_t> sizes = {w->chArcana.size(),         w->chHealthDamage.size(),
                                       w->chManaSpent.size(),      w->chMentalAttributes.size(),
                                       w->chMentalSkills.size(),   w->chMerits.size(),
                                       w->chPhysicalAttributes.size(), w->chPhysicalSkills.size(),
                                       w->chSocialAttributes.size(), w->chSocialSkills.size(),
                                       w->chWillpowerSpent.size()};
    // For example, ten ArcanaDot canvases with indices 0 to 9 give 11 cells, eighteen merit rows
    // give 19, eight skills give 9 and three attributes give 4. The two checks that follow tie the
    // first and the merit size to the form itself, so adding a row there without a cell fails.
    EXPECT_EQ(sizes, (std::vector<size_t>{11, 21, 101, 4, 9, 19, 4, 9, 4, 9, 21}));
    EXPECT_EQ(w->chArcana.size(), size_t(w->controls().indices(QStringLiteral("ArcanaDot")).size() + 1));
    EXPECT_EQ(w->chMerits.size(), size_t(w->controls().indices(QStringLiteral("MeritDot")).size() + 1));

    const auto allZero = [](const auto& cells) {
        return std::all_of(cells.begin(), cells.end(), [](auto v) { return v == 0; });
    };
    EXPECT_TRUE(allZero(w->chArcana) && allZero(w->chMerits) && allZero(w->chHealthDamage)
                && allZero(w->chMentalAttributes) && allZero(w->chPhysicalAttributes)
                && allZero(w->chSocialAttributes) && allZero(w->chMentalSkills) && allZero(w->chPhysicalSkills)
                && allZero(w->chSocialSkills));
    EXPECT_TRUE(allZero(w->chManaSpent) && allZero(w->chWillpowerSpent));
    EXPECT_EQ(w->chGnosis + w->chHealth + w->chHumanity + w->chWillpower, 0);
    EXPECT_FALSE(w->modified);
    EXPECT_FALSE(w->equipselectopen);
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->EquipmentSelectWindow.isNull());
    EXPECT_TRUE(w->chPic.isNull());

    // Two sheets keep their own state.
    const Sheet second = makeSheet();
    // Index 9 is the last arcanum row. Writing it in one sheet must leave the other at 0, which
    // would fail if the array were shared between windows.
    second->chArcana[9] = 5;
    EXPECT_EQ(w->chArcana[9], 0);
}

TEST(MageSheetForm, BuildingRunsNoHandlerAndEveryMemberReportsItsOwnIndex)
{
    const Sheet real = makeSheet();
    const std::vector<sheets::EventSpec> table = real->formEvents();
    QSet<QString> bindings;
    // Builds one key from control name and event number. Two table entries for the same pair
    // collapse into one key, so the set comes out smaller than the table and the comparison below
    // fails.
    for (const sheets::EventSpec& e : table)
        bindings.insert(QStringLiteral("%1/%2").arg(QLatin1String(e.control)).arg(int(e.event)));
    EXPECT_EQ(bindings.size(), int(table.size())) << "one handler per control and event";

    // Built from the real sheet's form and event table, but it writes down each handler call
    // instead of acting on it. logWhenBuilt must be empty: setting starting texts and rows while
    // the controls are being made may not reach a handler.
    RecordingSheet w(form(), table);
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    // After the build these four Open events are heard, in this order. The number in brackets is
    // the index the handler receives, and -1 is what a control outside any array reports.
    EXPECT_EQ(w.log, (QStringList{"WeaponsList_Open(-1)", "ArmorList_Open(-1)", "SpellListBox_Open(-1)",
                                  "CharImageWell_Open(-1)"}));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Every member of every array, each of its events: the handler hears that member's index.
    struct Array {
        const char* name;
        int page;
        QStringList events;  // what each member reports, in the order fired below
    };
    // Pages here count from 0, one less than in the table of addressed controls above. The last
    // three arrays have an empty event list: their labels are clicked and entered like the rest,
    // and nothing may be logged.
    const QList<Array> arrays = {
        {"MentalAttributeDot", 0, {"MouseDown"}}, {"PhysicalAttributeDot", 0, {"MouseDown"}},
        {"SocialAttributeDot", 0, {"MouseDown"}},
        {"MentalSkill", 0, {"TextChange", "MouseEnter", "ConstructContextualMenu"}},
        {"PhysicalSkill", 0, {"TextChange", "MouseEnter", "ConstructContextualMenu"}},
        {"SocialSkill", 0, {"TextChange", "MouseEnter", "ConstructContextualMenu"}},
        {"MentalSkillDot", 0, {"MouseDown"}}, {"PhysicalSkillDot", 0, {"MouseDown"}},
        {"SocialSkillDot", 0, {"MouseDown"}},
        {"MeritDot", 1, {"MouseDown", "MouseEnter"}},
        {"MeritField", 1, {"TextChange", "MouseEnter", "ConstructContextualMenu"}},
        {"ArcanaDot", 1, {"MouseDown"}},  // the pointer entering one runs nothing
        {"ArcanaField", 1, {"TextChange", "ConstructContextualMenu"}},
        {"HMField", 1, {"TextChange"}},
        {"MentalText", 0, {}}, {"SocialSkillText", 0, {}}, {"Label", 1, {}},
    };
    for (const Array& a : arrays) {
        tabsOf(w)->setValue(a.page);
        // Cleared after the page change rather than before it, because setValue itself logs
        // TabPanel1_Change.
        w.log.clear();
        QStringList expected;
        for (int i : w.controls().indices(name(a.name))) {
            QWidget* c = w.control(name(a.name), i);
            // A line edit gets a typed key, which should arrive as TextChange; any other control
            // gets a click, which should arrive as MouseDown where it is handled.
            if (auto* field = qobject_cast<QLineEdit*>(c))
                QTest::keyClick(field, Qt::Key_X);
            else
                QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(3, 3));
            enter(c);
            // The menu is requested last and only from arrays that list it. For merit row 4 the
            // log then reads MeritField_TextChange(4), MeritField_MouseEnter(4),
            // MeritField_ConstructContextualMenu(4).
            if (a.events.contains(QStringLiteral("ConstructContextualMenu")))
                contextualMenu(c);  // an empty menu: nothing waits for a choice
            for (const QString& e : a.events)
                expected << QStringLiteral("%1_%2(%3)").arg(name(a.name), e).arg(i);
        }
        // Comparing the whole log at once catches a missing call, an extra one, a wrong index and
        // a wrong order alike.
        EXPECT_EQ(w.log, expected) << a.name;
    }
}

TEST(MageSheetForm, SingleControlsReportTheirEvents)
{
    // The event table is taken from a real sheet that lives just for this line; the events below
    // go to the recording one.
    RecordingSheet w(form(), makeSheet()->formEvents());
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* tabs = tabsOf(w);
    struct Case {
        const char* what;
        std::function<void()> act;
        QStringList expected;
    };
    auto* order = w.findControl<QComboBox>(QStringLiteral("OrderCombo"));
    // Adding rows to an empty combo box makes Qt select row 0, which can log a change; the log is
    // therefore cleared before the cases start. With row 0 current, choosing row 1 later is a true
    // change.
    order->addItems({QStringLiteral("Mysterium"), QStringLiteral("Free Council")});
    auto* legacy = w.findControl<QComboBox>(QStringLiteral("LegacyCombo"));
    w.log.clear();
    // The cases share one window and run in this order. A case named after a page brings that page
    // up for the ones that follow, so moving a case may leave its control hidden when it is
    // clicked.
    const QList<Case> cases = {
        {"a cabal typed", [&] { QTest::keyClick(w.control(QStringLiteral("CabalField")), Qt::Key_C); },
         {"CabalField_TextChange(-1)"}},
        {"the pointer over the path and the order",
         [&] { enter(w.control(QStringLiteral("PathPopup"))); enter(order); },
         {"PathPopup_MouseEnter(-1)", "OrderCombo_MouseEnter(-1)"}},
        {"an order chosen", [&] { order->setCurrentIndex(1); }, {"OrderCombo_Change(-1)"}},
        {"an order typed", [&] { QTest::keyClick(order->lineEdit(), Qt::Key_S); }, {"OrderCombo_Change(-1)"}},
        {"the size typed", [&] { QTest::keyClick(w.control(QStringLiteral("SizeField")), Qt::Key_6); },
         {"SizeField_TextChange(-1)"}},
        {"Gnosis and Mana", [&] {
             for (const char* c : {"GnosisCanvas", "ManaCanvas"}) {
                 QTest::mouseClick(w.control(name(c)), Qt::LeftButton, {}, QPoint(3, 3));
                 enter(w.control(name(c)));
             } },
         {"GnosisCanvas_MouseDown(-1)", "GnosisCanvas_MouseEnter(-1)", "ManaCanvas_MouseDown(-1)",
          "ManaCanvas_MouseEnter(-1)"}},
        {"page 1", [&] { tabs->setValue(1); }, {"TabPanel1_Change(-1)"}},
        {"the legacy: only the pointer is heard", [&] {
             // Besides the pointer, this case types into the combo box and adds a row to it.
             // Neither may be logged, unlike with OrderCombo, where both choosing and typing
             // report a change.
             enter(legacy);
             QTest::keyClick(legacy->lineEdit(), Qt::Key_L);
             legacy->addItem(QStringLiteral("Legacy"));
         },
         {"LegacyCombo_MouseEnter(-1)"}},
        {"the legacy's plain text", [&] {
             auto* text = w.findControl<QPlainTextEdit>(QStringLiteral("LegacyField"));
             QTest::keyClick(text, Qt::Key_L);
             // In a scrolling widget the mouse lands on the viewport, so the click is sent there
             // and not to the text field itself. The lists are double-clicked the same way.
             QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
         },
         {"LegacyField_TextChange(-1)", "LegacyField_MouseDown(-1)"}},
        {"a rote double-clicked",
         [&] { QTest::mouseDClick(w.findControl<sheets::ListBox>(QStringLiteral("RotesListBox"))->viewport(), Qt::LeftButton, {}, QPoint(9, 9)); },
         {"RotesListBox_DoubleClick(-1)"}},
        {"the Wisdom ladder", [&] { QTest::mouseClick(w.control(QStringLiteral("HMDotCanvas")), Qt::LeftButton, {}, QPoint(6, 6)); },
         {"HMDotCanvas_MouseDown(-1)"}},
        {"page 6", [&] { tabs->setValue(6); }, {"TabPanel1_Change(-1)"}},
        {"a spell double-clicked and an arcanum chosen", [&] {
             // This test adds no rows to the list, so the double-click falls on its empty area and
             // must still be reported.
             QTest::mouseDClick(w.findControl<sheets::ListBox>(QStringLiteral("SpellListBox"))->viewport(), Qt::LeftButton, {}, QPoint(9, 9));
             w.findControl<QComboBox>(QStringLiteral("ArcanaPopup"))->setCurrentIndex(3);
         },
         {"SpellListBox_DoubleClick(-1)", "ArcanaPopup_Change(-1)"}},
        {"page 0: the lock toggles by itself", [&] {
             // The lock is on page 0, so that page comes first, and its change is the one entry
             // expected. The click on the button itself logs nothing; its effect is checked after
             // the loop.
             tabs->setValue(0);
             QTest::mouseClick(w.control(QStringLiteral("LockButton")), Qt::LeftButton);
         },
         {"TabPanel1_Change(-1)"}},
    };
    for (const Case& c : cases) {
        c.act();
        // std::exchange hands over the log and empties it in one step, so each case starts with a
        // clean log even if the one before it failed.
        EXPECT_EQ(std::exchange(w.log, {}), c.expected) << c.what;
    }
    // The button starts unchecked and was clicked once, so it must now be down, although no
    // handler took part.
    EXPECT_TRUE(w.findControl<QAbstractButton>(QStringLiteral("LockButton"))->isChecked());
}

TEST(MageSheetForm, TypingTheCabalAloneMarksTheSheetModified)
{
    const Sheet w = makeSheet();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Building and showing the sheet must not mark it modified. Without this check the last line
    // could pass with no help from the typing.
    ASSERT_FALSE(w->modified);
    QTest::keyClicks(w->control(QStringLiteral("CabalField")), QStringLiteral("Lantern"));
    EXPECT_TRUE(w->modified);
}

TEST(MageSheetForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

TEST(MageSheetForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    // Partial overlap has to be allowed, as the rotes list covers the lower part of its own
    // caption, Label 60.
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(MageSheetForm, ResizingKeepsAnchoredDistances)
{
    // Growing one direction at a time shows a control that follows the wrong edge. The last size
    // uses two different odd numbers, so mixing up width and height, or moving by half the growth,
    // cannot give the right result by chance.
    for (const QSize grow : {QSize(0, 100), QSize(100, 0), QSize(37, 41)}) {
        SCOPED_TRACE(testing::Message() << "grown by " << grow.width() << " x " << grow.height());
        // A new sheet for each size, so every growth is measured from the opening size and not
        // from the one before.
        const Sheet w = makeSheet();
        const int dw = grow.width(), dh = grow.height();
        // The four numbers are the expected changes in left, top, width and height. With a growth
        // of 37 by 41, WeaponsList {0, dh, dw, 0} moves down by 41 and becomes 37 wider, keeping
        // its left edge and height, while EquipmentSelectButton {dw, 0, 0, 0} only moves 37 to the
        // right.
        const QList<Resized> cases = {
            {"TabPanel1", NoIndex, {0, 0, dw, dh}},
            {"EquipmentField", NoIndex, {0, 0, dw, dh}},
            {"WeaponsList", NoIndex, {0, dh, dw, 0}},
            {"ArmorList", NoIndex, {0, dh, dw, 0}},
            {"EquipmentSelectButton", NoIndex, {dw, 0, 0, 0}},
            {"NotesField", NoIndex, {0, 0, dw, dh}},
            {"Label", 9, {0, dh, 0, 0}},
            {"HistoryField", NoIndex, {0, dh, dw, 0}},
            {"SpellListBox", NoIndex, {0, 0, dw, dh}},
            {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
            {"Label", 89, {dw, 0, 0, 0}},
            {"ClearImageButton", NoIndex, {dw, 0, 0, 0}},
            {"CopyImageButton", NoIndex, {dw, 0, 0, 0}},
            {"Placard1", NoIndex, {0, dh, dw, 0}},
            {"InfoText", NoIndex, {0, dh, dw, 0}},
        };
        expectResizedAsAnchored(*w, form(), grow, cases);
    }
}

TEST(MageSheetForm, ExactlyTheEighteenStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    const QStringList styled = {"DerangementField", "FlawField", "EquipmentField", "MoreSkillsField",
                                "LanguageField", "EnchantedItemsField", "MoreMeritsField", "SpentOnField",
                                "AppearanceField", "AlliesField", "MentorField", "ContactsField",
                                "ResourcesField", "FamiliarField", "RetainersField", "SanctumField",
                                "NotesField", "HistoryField"};
    // Ties the list to the number in the test's name, so a field added to or taken from the list
    // has to be a deliberate change in both.
    ASSERT_EQ(styled.size(), 18);
    expectStyledFields(*w, styled, {"NotesField", "HistoryField"});
    for (const char* page : {"NotesField", "HistoryField"}) {
        const auto* field = w->findControl<QTextEdit>(name(page));
        // Converts points to pixels, since a point is 1/72 inch: at 96 dots per inch, 9 points
        // give 9 * 96 / 72 = 12 pixels. Checking pixels keeps the expectation the same on displays
        // with other densities.
        EXPECT_NEAR(field->font().pointSizeF() * field->logicalDpiY() / 72.0, 12.0, 0.01) << page;
    }
    // The legacy's text is multi-line but plain: no style runs, and Tab moves on.
    EXPECT_TRUE(w->findControl<QPlainTextEdit>(QStringLiteral("LegacyField"))->tabChangesFocus());
}

TEST(MageSheetForm, TheStartWindowOpensANewSheet)
{
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    // The click picks the kind of sheet and has to come before the button, which opens a sheet of
    // the kind picked.
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(130, 130));  // the Mage cell
    start->NewBlankButton->click();
    EXPECT_FALSE(start->isVisible());
    // The start window hands back no pointer to what it opened, so the sheet is looked up among
    // the top-level widgets. The visibility test leaves out sheets that exist but are not on
    // screen.
    QList<MageSheetWindow*> opened;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<MageSheetWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->windowTitle(), QStringLiteral("Mage"));
    EXPECT_EQ(tabsOf(*opened.first())->value(), 0);
    // No smart pointer owns the opened sheet. Closing it lets WA_DeleteOnClose dispose of it, and
    // keeps it from turning up in later tests.
    testsupport::closeAllWindows();
}
