// The Vampire sheet's form as other code relies on it: names, indices, kinds and pages that
// the readers, the writer, the picker and the character manager address; captions that serve
// as rules-data keys; the "ch" bounds; the wiring of every handler; pages, track geometry,
// the humanity ladder and resizing.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Pictures.h"
#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/core/TraitRules.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

// GoogleTest finds this through the argument's type, as QString lives in the global namespace. It
// prints the text itself when a comparison fails.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using namespace testsupport;

namespace {

// Deletes through QWidget, whose destructor is virtual, so the whole sheet is destroyed.
struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<VampSheetWindow, SheetDeleter>;

// Hands the sheet to an owner at once, so a test that stops at a failed ASSERT still frees it. The
// sheet also deletes itself on close, as checked further down, so one held here must not be closed
// as well: it would be deleted a second time once the event loop ran.
Sheet makeSheet() { return Sheet(new VampSheetWindow); }

// The same table that describes the real sheet also builds the recording sheet and drives the
// resize check, so those tests cannot drift away from the form.
const std::vector<sheets::ControlSpec>& form() { return VampSheetWindow::formTable(); }

}  // namespace

TEST(VampSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // Each entry gives a name, its indices, the expected class and the page. An empty index list
    // means a single control without an index, and range includes both ends: 0 to 2 are three
    // rows. Pages count from one here, unlike the tab value; 0 marks what stands on no page, such
    // as the tab panel itself and the hover text.
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, "QLineEdit", 1}, {"PlayerField", {}, "QLineEdit", 1},
        {"ChronicleField", {}, "QLineEdit", 1}, {"ConceptField", {}, "QLineEdit", 1},
        {"CoterieField", {}, "QLineEdit", 1}, {"CovenantField", {}, "QLineEdit", 1},
        {"VirtuePopup", {}, "QComboBox", 1}, {"VicePopup", {}, "QComboBox", 1}, {"ClanPopup", {}, "QComboBox", 1},
        {"MentalText", range(0, 2), "QLabel", 1}, {"PhysicalText", range(0, 2), "QLabel", 1},
        {"SocialText", range(0, 2), "QLabel", 1},
        {"MentalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"PhysicalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"SocialAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"HealthGroupBox", {}, "QGroupBox", 1},
        {"HealthDotsCanvas", {}, "platform::Canvas", 1}, {"HealthCanvas", {}, "platform::Canvas", 1},
        {"WillpowerDotsCanvas", {}, "platform::Canvas", 1}, {"WillpowerCanvas", {}, "platform::Canvas", 1},
        {"PotencyCanvas", {}, "platform::Canvas", 1}, {"VitaeCanvas", {}, "platform::Canvas", 1},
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
        {"BloodlineField", {}, "QLineEdit", 2},
        {"MeritField", range(0, 18), "QLineEdit", 2}, {"MeritDot", range(0, 18), "platform::Canvas", 2},
        {"DisciplineField", range(0, 8), "QLineEdit", 2}, {"DisciplineDot", range(0, 8), "platform::Canvas", 2},
        {"WeaknessField", {}, "EditStyledField", 2}, {"DerangementField", {}, "EditStyledField", 2},
        {"DevotionsField", {}, "EditStyledField", 2}, {"RitualsField", {}, "EditStyledField", 2},
        {"HMField", range(1, 10), "QLineEdit", 2}, {"HMDotCanvas", {}, "platform::Canvas", 2},
        {"MoreDisciplinesField", {}, "EditStyledField", 3}, {"MoreSkillsField", {}, "EditStyledField", 3},
        {"MoreMeritsField", {}, "EditStyledField", 3}, {"LanguageField", {}, "EditStyledField", 3},
        {"FlawField", {}, "EditStyledField", 3}, {"SpentOnField", {}, "EditStyledField", 3},
        {"ExperienceField2", {}, "QLineEdit", 3}, {"SpentExperienceField", {}, "QLineEdit", 3},
        {"AgeField", {}, "QLineEdit", 3}, {"ApparentAgeField", {}, "QLineEdit", 3}, {"DoBField", {}, "QLineEdit", 3},
        {"RIPField", {}, "QLineEdit", 3}, {"HairField", {}, "QLineEdit", 3}, {"EyesField", {}, "QLineEdit", 3},
        {"RaceField", {}, "QLineEdit", 3}, {"NationalityField", {}, "QLineEdit", 3},
        {"HeightField", {}, "QLineEdit", 3}, {"WeightField", {}, "QLineEdit", 3}, {"GenderField", {}, "QLineEdit", 3},
        {"AppearanceField", {}, "EditStyledField", 4}, {"AlliesField", {}, "EditStyledField", 4},
        {"MentorField", {}, "EditStyledField", 4}, {"ContactsField", {}, "EditStyledField", 4},
        {"ResourcesField", {}, "EditStyledField", 4}, {"HerdField", {}, "EditStyledField", 4},
        {"RetainersField", {}, "EditStyledField", 4}, {"HavenField", {}, "EditStyledField", 4},
        {"EquipmentField", {}, "EditStyledField", 5}, {"EquipmentSelectButton", {}, "QAbstractButton", 5},
        {"WeaponsList", {}, "sheets::ListBox", 5}, {"ArmorList", {}, "sheets::ListBox", 5},
        {"NotesField", {}, "EditStyledField", 6}, {"DisciplinesListBox", {}, "sheets::ListBox", 6},
        {"DevotionsListBox", {}, "sheets::ListBox", 6}, {"RitualsListBox", {}, "sheets::ListBox", 6},
        {"HistoryField", {}, "EditStyledField", 7},
        {"LineageField", {}, "EditStyledField", 8}, {"CharImageWell", {}, "sheets::PictureWell", 8},
        {"ClearImageButton", {}, "QAbstractButton", 8}, {"CopyImageButton", {}, "QAbstractButton", 8},
        {"InfoText", {}, "QLabel", 0},
    };
    expectAddressed(*w, addressed);
    // The table above covers only the controls other code asks for. The total catches any control
    // added or lost elsewhere, so a deliberate change of the form has to change this number too.
    EXPECT_EQ(w->controls().count(), 306);
    const QList<QWidget*> all = w->controls().controls();
    // The first and last entries pin the order of the list as well as its length.
    EXPECT_EQ(all.first()->objectName(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(all.last()->objectName(), QStringLiteral("RitualsListBox"));
}

TEST(VampSheetForm, ArraysHoldExactlyTheirMembersAndGapsFindNothing)
{
    const Sheet w = makeSheet();
    // The numbering of the labels has holes, for instance 9 to 17 and 89. They are kept on purpose
    // by this list, which has to match completely: a missing, extra or renumbered label fails the
    // comparison.
    QList<int> labels = range(0, 8);
    labels << range(18, 24) << 33 << range(50, 69) << range(71, 79) << range(82, 88) << range(90, 93) << range(98, 107);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    struct Gap {
        const char* name;
        int index;
    };
    // Most entries lie just past an array's end or in a hole of the label numbers. The last two
    // cross the kinds: an array asked for without an index and a single control asked for with
    // index 0 both find nothing, so neither form of address stands in for the other.
    const Gap gaps[] = {{"Label", 9}, {"Label", 25}, {"Label", 49}, {"Label", 70}, {"Label", 80}, {"Label", 89},
                        {"Label", 97}, {"Label", 108}, {"HMField", 0}, {"HMField", 11}, {"MeritField", 19},
                        {"MeritDot", 19}, {"DisciplineField", 9}, {"DisciplineDot", 9}, {"MentalSkill", 8},
                        {"SocialAttributeDot", 3}, {"MeritField", NoIndex}, {"NameField", 0}};
    for (const Gap& g : gaps)
        EXPECT_EQ(w->control(QString::fromLatin1(g.name), g.index), nullptr) << g.name << "(" << g.index << ")";
    // These two stand on either side of the missing 89. Closing the hole would shift the captions
    // after it, and this would show it.
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("Label"), 88)->text(), QStringLiteral("Race:"));
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("Label"), 90)->text(), QStringLiteral("Nationality:"));
}

TEST(VampSheetForm, CaptionsAndStartingContents)
{
    const Sheet w = makeSheet();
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
    const auto label = [&](int i) { return w->findControl<QLabel>(QStringLiteral("Label"), i)->text(); };
    EXPECT_EQ(label(4), QStringLiteral("Coterie"));
    EXPECT_EQ(label(5), QStringLiteral("Clan"));
    EXPECT_EQ(label(51), QStringLiteral("Clan & Bloodline Weaknesses:"));

    auto* tabs = tabsOf(*w);
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Expanded Traits", "Expanded Traits 2",
                                             "Equip", "Notes", "History", "Lineage"}));
    EXPECT_EQ(tabs->value(), 0);

    // On a sheet that has been built but not shown, the popups hold no entries.
    for (const char* popup : {"VirtuePopup", "VicePopup", "ClanPopup"})
        EXPECT_EQ(w->findControl<QComboBox>(QString::fromLatin1(popup))->count(), 0) << popup;
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->findControl<QLineEdit>(QStringLiteral("ExperienceField2"))->isReadOnly());
    auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
    EXPECT_TRUE(lock->isCheckable());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock Dots"));

    auto* info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    EXPECT_TRUE(info->text().isEmpty());
    EXPECT_TRUE(info->wordWrap());
    // Tests the one alignment bit, so a vertical alignment may be set beside it.
    EXPECT_TRUE(info->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(128, 0, 64));
    // The hover text sits in the placard outside the tab panel, which is why its page is 0 in the
    // table of addressed controls. It therefore stays in view whichever page is open.
    EXPECT_EQ(w->controls().parentOf(info), QStringLiteral("Placard1"));

    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas1"))->backdrop(), Pictures::attributesbacksplash_long());
    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas2"))->backdrop(), Pictures::vampireemblem_small());
    // Only decorative canvases carry a picture; a dot row starts without one.
    EXPECT_TRUE(w->findControl<platform::Canvas>(QStringLiteral("MeritDot"), 0)->backdrop().isNull());
}

TEST(VampSheetForm, ListsOfTheEquipAndNotesPages)
{
    const Sheet w = makeSheet();
    // The column widths checked below are shares of the width on screen, so the window has to be
    // shown and the Equip page opened before they are read.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    tabsOf(*w)->setValue(4);
    auto* weapons = w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    auto* armor = w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    QStringList headings;
    for (int c = 0; c < weapons->columnCount(); ++c)
        headings << weapons->heading(c);
    EXPECT_EQ(headings, (QStringList{"Weapon", "Dmg", "Range", "Strength", "Clip", "Size", "Dur.", "Cost", "Special"}));
    headings.clear();
    for (int c = 0; c < armor->columnCount(); ++c)
        headings << armor->heading(c);
    EXPECT_EQ(headings, (QStringList{"Armor", "Rating", "Strength", "Penalty", "Speed", "Cost", "Special"}));

    // Shares of the list's width: 20 %, 10 % and 30 %, the six others equal; the columns fill
    // the list, the last equal share taking what rounding leaves.
    const auto widths = [](const sheets::ListBox* list) {
        QList<int> all;
        for (int c = 0; c < list->columnCount(); ++c)
            all << list->columnWidth(c);
        return all;
    };
    const QList<int> weaponWidths = widths(weapons);
    const int width = weapons->viewport()->width();
    // With a viewport 600 pixels wide the shares are 120, 60 and 180, which leaves 240, or 40 for
    // each of the six equal columns. The tolerance of one pixel allows for rounding.
    EXPECT_NEAR(weaponWidths.at(0), width * 0.2, 1);
    EXPECT_NEAR(weaponWidths.at(2), width * 0.1, 1);
    EXPECT_NEAR(weaponWidths.at(8), width * 0.3, 1);
    // Column 7 is the last of the six equal ones and is left out: it takes up the rounding of all
    // the others and may differ by more than a pixel. The sum below still covers it.
    for (int c : {1, 3, 4, 5, 6})
        EXPECT_NEAR(weaponWidths.at(c), width * 0.4 / 6, 1) << c;
    EXPECT_EQ(std::accumulate(weaponWidths.begin(), weaponWidths.end(), 0), width);
    const QList<int> armorWidths = widths(armor);
    // The last column is not compared, for the same reason: seven equal shares rarely divide the
    // width evenly, and it takes the rest.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(armorWidths.at(c), armorWidths.at(0)) << c;
    EXPECT_EQ(std::accumulate(armorWidths.begin(), armorWidths.end(), 0), armor->viewport()->width());
    for (sheets::ListBox* list : {weapons, armor}) {
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_TRUE(list->isHeadingRowVisible());
        EXPECT_TRUE(list->rowsDraggable());
        EXPECT_EQ(list->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    }
    // A row dragged out of the list offers nothing another program or field could take.
    weapons->addRow(QStringLiteral("Knife"));
    // mimeData hands over an object the caller has to delete, so it goes into a unique_ptr. It is
    // the same data a real drag would carry, obtained without moving the pointer.
    const std::unique_ptr<QMimeData> dragged(weapons->model()->mimeData({weapons->model()->index(0, 0)}));
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE(dragged->hasText() || dragged->hasHtml() || dragged->hasUrls() || dragged->hasImage());

    // The three lists of the Notes page are plain one-column lists: no heading row and nothing to
    // drag, in contrast to the weapons and armor lists above.
    for (const char* name : {"DisciplinesListBox", "DevotionsListBox", "RitualsListBox"}) {
        auto* list = w->findControl<sheets::ListBox>(QString::fromLatin1(name));
        EXPECT_EQ(list->columnCount(), 1) << name;
        EXPECT_EQ(list->rowCount(), 0) << name;
        EXPECT_FALSE(list->isHeadingRowVisible()) << name;
        EXPECT_FALSE(list->rowsDraggable()) << name;
        EXPECT_FALSE(list->dragEnabled()) << name;
    }
}

TEST(VampSheetForm, WindowFrameAndCharacterStateBounds)
{
    // Made as the file reader makes it, so no new-character value is given.
    App::instance()->loading = true;
    const Sheet w = makeSheet();
    App::instance()->loading = false;
    EXPECT_TRUE(w->inherits("VampSheetWindow"));
    // Going through a plain QWidget pointer makes qobject_cast consult the class information at
    // run time, instead of starting from the type already known here.
    EXPECT_NE(qobject_cast<VampSheetWindow*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vampire"));
    EXPECT_EQ(w->content()->size(), QSize(885, 585));
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // The trait arrays have one cell more than the form has rows: 19 merits in 20 cells, 9
    // disciplines in 10, 3 attributes in 4. The 101 vitae flags exceed the 100 boxes in the same
    // way. Code that indexes these arrays relies on the sizes, so shrinking one to the visible
    // rows could put an access out of bounds.
    EXPECT_EQ(w->chMerits.size(), 20u);
    EXPECT_EQ(w->chDisciplines.size(), 10u);
    EXPECT_EQ(w->chHealthDamage.size(), 21u);
    EXPECT_EQ(w->chWillpowerSpent.size(), 21u);
    EXPECT_EQ(w->chVitaeSpent.size(), 101u);
    for (const auto* a : {&w->chMentalAttributes, &w->chPhysicalAttributes, &w->chSocialAttributes})
        EXPECT_EQ(a->size(), 4u);
    for (const auto* a : {&w->chMentalSkills, &w->chPhysicalSkills, &w->chSocialSkills})
        EXPECT_EQ(a->size(), 9u);

    // Generic in both the container and the cell type, so one check serves arrays of numbers and
    // of flags.
    const auto allZero = [](const auto& cells) {
        return std::all_of(cells.begin(), cells.end(), [](auto v) { return v == 0; });
    };
    EXPECT_TRUE(allZero(w->chMerits) && allZero(w->chDisciplines) && allZero(w->chHealthDamage)
                && allZero(w->chMentalAttributes) && allZero(w->chSocialSkills));
    EXPECT_TRUE(allZero(w->chVitaeSpent) && allZero(w->chWillpowerSpent));
    EXPECT_EQ(w->chBloodPotency + w->chHealth + w->chHumanity + w->chWillpower, 0);
    EXPECT_FALSE(w->modified);
    EXPECT_FALSE(w->equipselectopen);
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->EquipmentSelectWindow.isNull());
    EXPECT_TRUE(w->chPic.isNull());
}

TEST(VampSheetForm, BuildingRunsNoHandlerAndEveryEventReachesItsOwn)
{
    // The real sheet is needed only for its event table. The recording sheet is then built from
    // the same form with that table and writes down each handler call instead of acting on it.
    const Sheet real = makeSheet();
    const std::vector<sheets::EventSpec> table = real->formEvents();
    QSet<QString> bindings;
    for (const sheets::EventSpec& e : table)
        bindings.insert(QStringLiteral("%1/%2").arg(QLatin1String(e.control)).arg(int(e.event)));
    // The set folds repeated pairs of control and event together. Its size equals that of the
    // table only if no pair occurs twice, so no event is bound to two handlers.
    EXPECT_EQ(bindings.size(), 146) << "one handler per control and event";
    EXPECT_EQ(table.size(), 146u);

    RecordingSheet w(form(), table);
    // Starting contents, such as the 5 in SizeField, are set while the form is being built. They
    // must not fire change handlers, which would run against a half-made sheet.
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    // After building, the open events of the lists and the picture well, in creation order.
    EXPECT_EQ(w.log, (QStringList{"WeaponsList_Open(-1)", "ArmorList_Open(-1)", "CharImageWell_Open(-1)"}));
    // Drops the open events, so that the final comparison holds only what the steps below cause.
    w.log.clear();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Each page is opened before its controls are used, since hidden controls take no real clicks
    // or keys. Every change of page adds its own TabPanel1_Change to the log.
    tabsOf(w)->setValue(1);
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("MeritField"), 18), QStringLiteral("X"));
    // Text set by the program counts as a change just like typed text, so this has to reach the
    // handler too.
    w.findControl<QLineEdit>(QStringLiteral("HMField"), 1)->setText(QStringLiteral("Fugue"));
    QTest::mouseClick(w.control(QStringLiteral("MeritDot"), 18), Qt::LeftButton, {}, QPoint(50, 6));
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    // The enter event is sent directly, so the result does not depend on where the real pointer
    // happens to be.
    QApplication::sendEvent(w.control(QStringLiteral("DisciplineDot"), 8), &enter);
    QApplication::sendEvent(w.control(QStringLiteral("HMField"), 1), &enter);  // answers no pointer
    tabsOf(w)->setValue(5);
    auto* rituals = w.findControl<sheets::ListBox>(QStringLiteral("RitualsListBox"));
    // An item view receives its mouse input on the viewport. The list is still empty, so the
    // double click is reported even where no row lies under it.
    QTest::mouseDClick(rituals->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    tabsOf(w)->setValue(0);
    QTest::mouseClick(w.control(QStringLiteral("SocialAttributeDot"), 2), Qt::LeftButton, {}, QPoint(70, 6));
    // This click leaves nothing in the expected log: the lock button has no handler and only
    // changes its own checked state.
    QTest::mouseClick(w.findControl<QAbstractButton>(QStringLiteral("LockButton")), Qt::LeftButton);

    EXPECT_EQ(w.log, (QStringList{"TabPanel1_Change(-1)", "MeritField_TextChange(18)", "HMField_TextChange(1)",
                                  "MeritDot_MouseDown(18)", "DisciplineDot_MouseEnter(8)", "TabPanel1_Change(-1)",
                                  "RitualsListBox_DoubleClick(-1)", "TabPanel1_Change(-1)",
                                  "SocialAttributeDot_MouseDown(2)"}));
}

TEST(VampSheetForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

TEST(VampSheetForm, TrackCanvasesHoldExactlyTheirRows)
{
    const Sheet w = makeSheet();
    struct Track {
        const char* name;
        QList<int> indices;
        traits::RowLayout layout;
    };
    // Twenty dots of 12 pixels with a 5-pixel gap between groups of five: 240 + 3 * 5 = 255 wide,
    // as checked below.
    const traits::RowLayout twentyDots{20};
    // Four lines of 25 boxes without gaps, 300 by 48 pixels. This is the same grid that poolBoxAt
    // uses to turn a click into a box number, so the two have to change together.
    const traits::RowLayout vitaePool{100, 12, 0, 5, 25, 12};
    const QList<Track> tracks = {
        {"MentalAttributeDot", range(0, 2), traits::TenDots},  {"PhysicalAttributeDot", range(0, 2), traits::TenDots},
        {"SocialAttributeDot", range(0, 2), traits::TenDots},  {"MentalSkillDot", range(0, 7), traits::TenDots},
        {"PhysicalSkillDot", range(0, 7), traits::TenDots},    {"SocialSkillDot", range(0, 7), traits::TenDots},
        {"PotencyCanvas", {NoIndex}, traits::TenDots},         {"MeritDot", range(0, 18), traits::FiveDots},
        {"DisciplineDot", range(0, 8), traits::FiveDots},      {"HealthDotsCanvas", {NoIndex}, traits::FifteenDots},
        {"HealthCanvas", {NoIndex}, traits::FifteenDots},      {"WillpowerDotsCanvas", {NoIndex}, twentyDots},
        {"WillpowerCanvas", {NoIndex}, twentyDots},            {"VitaeCanvas", {NoIndex}, vitaePool},
    };
    for (const Track& t : tracks)
        for (int i : t.indices)
            EXPECT_EQ(w->control(QString::fromLatin1(t.name), i)->size(), t.layout.extent()) << t.name << "(" << i << ")";
    EXPECT_EQ(vitaePool.extent(), QSize(300, 48));
    EXPECT_EQ(twentyDots.extent(), QSize(255, 12));

    // A merit or discipline row stands level with its name field, a skill's dots with its field.
    for (int i = 0; i <= 18; ++i) {
        const QRect field = w->control(QStringLiteral("MeritField"), i)->geometry();
        const QRect dots = w->control(QStringLiteral("MeritDot"), i)->geometry();
        // The middle of the dots has to lie strictly inside the field's height. That allows the
        // two controls different heights but not a shift to a neighbouring row.
        EXPECT_TRUE(field.top() < dots.center().y() && dots.center().y() < field.bottom()) << "merit row " << i;
        // There are only nine disciplines beside the nineteen merits, so the comparison ends at
        // index 8. There the two dot columns must start at exactly the same height.
        if (i <= 8) {
            EXPECT_EQ(w->control(QStringLiteral("DisciplineDot"), i)->y(), dots.y()) << "discipline row " << i;
        }
    }
}

TEST(VampSheetForm, EachHumanityFieldStandsOnItsLadderLevel)
{
    const Sheet w = makeSheet();
    expectLadderFieldsOnTheirLevels(*w);
}

TEST(VampSheetForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(VampSheetForm, ResizingKeepsAnchoredDistances)
{
    const Sheet w = makeSheet();
    // Two different amounts, so that a control growing in the wrong direction cannot pass by
    // chance.
    const int dw = 110, dh = 70;
    // The four numbers are the expected changes of x, y, width and height. {0, 0, dw, dh} grows
    // with the window, {dw, 0, 0, 0} follows the right edge at a fixed size, {0, dh, dw, 0}
    // follows the bottom edge and widens, and all zeros stay put.
    const QList<Resized> cases = {
        {"TabPanel1", NoIndex, {0, 0, dw, dh}},
        {"NameField", NoIndex, {0, 0, 0, 0}},
        {"MentalAttributeDot", 2, {0, 0, 0, 0}},
        {"VitaeCanvas", NoIndex, {0, 0, 0, 0}},
        {"MeritField", 18, {0, 0, 0, 0}},
        {"HMField", 1, {0, 0, 0, 0}},
        {"SpentOnField", NoIndex, {0, 0, 0, 0}},
        {"Label", 93, {0, 0, 0, 0}},
        {"EquipmentField", NoIndex, {0, 0, dw, dh}},
        {"WeaponsList", NoIndex, {0, dh, dw, 0}},
        {"ArmorList", NoIndex, {0, dh, dw, 0}},
        {"EquipmentSelectButton", NoIndex, {dw, 0, 0, 0}},
        {"NotesField", NoIndex, {0, 0, dw, dh}},
        {"StaticText1", NoIndex, {dw, 0, 0, 0}},
        {"RitualsListBox", NoIndex, {dw, 0, 0, 0}},
        {"HistoryField", NoIndex, {0, 0, dw, dh}},
        {"LineageField", NoIndex, {0, 0, dw, dh}},
        {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
        {"Label", 79, {dw, 0, 0, 0}},
        {"CopyImageButton", NoIndex, {dw, 0, 0, 0}},
        {"Placard1", NoIndex, {0, dh, dw, 0}},
        {"InfoText", NoIndex, {0, dh, dw, 0}},
    };
    expectResizedAsAnchored(*w, form(), QSize(dw, dh), cases);
    // Page 5 keeps its 12-pixel gaps between the growing field and the lists below it.
    const QRect equipment = w->control(QStringLiteral("EquipmentField"))->geometry();
    const QRect weapons = w->control(QStringLiteral("WeaponsList"))->geometry();
    const QRect armor = w->control(QStringLiteral("ArmorList"))->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the extra 1: a field from 0 with
    // height 100 has its bottom at 99, and a list starting at 112 gives 112 - 99 - 1 = 12.
    EXPECT_EQ(weapons.top() - equipment.bottom() - 1, 12);
    EXPECT_EQ(armor.top() - weapons.bottom() - 1, 12);
}

TEST(VampSheetForm, ExactlyTheTwentyTwoStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    // The check takes the complete list, so a styled field added to the form has to be added here
    // as well, and to the second list if Tab is to be typed into it.
    const QStringList styled = {"WeaknessField", "EquipmentField", "DerangementField", "DevotionsField",
                                "RitualsField", "MoreDisciplinesField", "MoreSkillsField", "MoreMeritsField",
                                "LanguageField", "FlawField", "SpentOnField", "AppearanceField", "AlliesField",
                                "MentorField", "ContactsField", "ResourcesField", "HerdField", "RetainersField",
                                "HavenField", "LineageField", "NotesField", "HistoryField"};
    // Tab is typed into the text only in the equipment field and the three page-filling ones.
    expectStyledFields(*w, styled, {"EquipmentField", "LineageField", "NotesField", "HistoryField"});
    for (const char* page : {"LineageField", "NotesField", "HistoryField"}) {
        const auto* field = w->findControl<QTextEdit>(QString::fromLatin1(page));
        // Converts points to pixels, since the point size behind a fixed pixel height depends on
        // the screen: at 96 dots per inch 12 pixels are 9 points. The small tolerance absorbs
        // floating-point error.
        EXPECT_NEAR(field->font().pointSizeF() * field->logicalDpiY() / 72.0, 12.0, 0.01) << page;
    }
}

TEST(VampSheetForm, TheStartWindowOpensANewSheet)
{
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(260, 10));  // the Vampire cell
    start->NewBlankButton->click();
    EXPECT_FALSE(start->isVisible());
    QList<VampSheetWindow*> opened;
    // The start window does not hand back the sheet it opens, so it is looked for among the
    // top-level windows. Only visible sheets count, which requires that no earlier test has left
    // one on screen.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<VampSheetWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    // Stops before first() would be called on an empty list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(tabsOf(*opened.first())->value(), 0);
    // No pointer in this test owns the opened sheet; it is freed because closing it deletes it.
    testsupport::closeAllWindows();
}
