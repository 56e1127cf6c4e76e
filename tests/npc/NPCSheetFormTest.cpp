// The NPC sheet's form as other code relies on it: names, indices, kinds and pages the
// reader, the writer and the character manager address; the "ch" bounds of a blank sheet;
// the wiring of every handler; pages and resizing; the start window's blank sheet.

#include "NPCTestSupport.h"
#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/npc/NPCSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// Lets gtest print a QString as text in failure messages. gtest finds it by argument-dependent
// lookup, so it must stay in the global namespace, where QString lives, and not move into the
// unnamed one below.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using namespace testsupport;

namespace {

// Deletes through QWidget, whose virtual destructor takes the whole window and its child controls
// down when the test ends.
struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<NPCSheetWindow, SheetDeleter>;

Sheet makeSheet() { return Sheet(new NPCSheetWindow); }

// The same table that builds the real sheet also feeds the recording sheet and the resize test, so
// those follow the form when it changes.
const std::vector<sheets::ControlSpec>& form() { return NPCSheetWindow::formTable(); }

}  // namespace

// Other code finds controls by name and index, so renaming or renumbering one breaks it even
// though everything still compiles. Page 0 marks the tab panel itself, 1 the attributes page and 2
// the notes page; the panel's value counts from 0, so page 2 is shown at value 1.
TEST(NPCSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, "QLineEdit", 1}, {"ChronicleField", {}, "QLineEdit", 1}, {"ConceptField", {}, "QLineEdit", 1},
        {"VirtuePopup", {}, "QComboBox", 1}, {"VicePopup", {}, "QComboBox", 1},
        {"UseGeneralCheck", {}, "QCheckBox", 1},
        {"PowerText", range(0, 2), "QLabel", 1}, {"FinesseText", range(0, 2), "QLabel", 1},
        {"ResistanceText", range(0, 2), "QLabel", 1},
        {"MentalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"PhysicalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"SocialAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"HealthGroupBox", {}, "QGroupBox", 1}, {"GroupBox1", {}, "QGroupBox", 1},
        {"HealthDotsCanvas", {}, "platform::Canvas", 1}, {"HealthCanvas", {}, "platform::Canvas", 1},
        {"WillpowerDotsCanvas", {}, "platform::Canvas", 1}, {"WillpowerCanvas", {}, "platform::Canvas", 1},
        {"SADotsCanvas", {}, "platform::Canvas", 1}, {"STDotsCanvas", {}, "platform::Canvas", 1},
        {"STCanvas", {}, "platform::Canvas", 1},
        {"SAField", {}, "QLineEdit", 1}, {"STField", {}, "QLineEdit", 1}, {"SizeField", {}, "QLineEdit", 1},
        {"InitiativeModField", {}, "QLineEdit", 1}, {"DefenseField", {}, "QLineEdit", 1},
        {"SpeedField", {}, "QLineEdit", 1}, {"ArmorField", {}, "QLineEdit", 1}, {"MoralityField", {}, "QLineEdit", 1},
        {"SkillsField", {}, "EditStyledField", 1}, {"MeritsField", {}, "EditStyledField", 1},
        {"PowersField", {}, "EditStyledField", 1},
        {"NotesField", {}, "EditStyledField", 2}, {"CharImageWell", {}, "sheets::PictureWell", 2},
        {"ClearImageButton", {}, "QAbstractButton", 2}, {"CopyImageButton", {}, "QAbstractButton", 2},
    };
    expectAddressed(*w, addressed);
    // The list above names 49 controls, and the labels checked below add 20, which makes 69. A
    // control added to the form without being listed here shows up as a wrong count.
    EXPECT_EQ(w->controls().count(), 69);
    const QList<QWidget*> all = w->controls().controls();
    EXPECT_EQ(all.first()->objectName(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(all.last()->objectName(), QStringLiteral("CopyImageButton"));

    // Labels run from 0 to 18 and then jump to 79. The gap is part of the form, so asking for 19,
    // 78 or 80 has to give null and not a neighbouring label.
    QList<int> labels = range(0, 18);
    labels << 79;
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    for (int gap : {19, 50, 78, 80})
        EXPECT_EQ(w->control(QStringLiteral("Label"), gap), nullptr) << gap;
    EXPECT_EQ(w->control(QStringLiteral("LockButton")), nullptr);
    EXPECT_EQ(w->control(QStringLiteral("EquipmentSelectButton")), nullptr);
}

TEST(NPCSheetForm, CaptionsAndABlankSheet)
{
    // Must come before the sheet is made, since the virtue and vice popups are filled from this
    // data.
    npctest::loadRulesData();
    const Sheet w = makeSheet();
    const QList<QPair<const char*, QStringList>> captions = {
        {"PowerText", {"Intelligence", "Strength", "Presence"}},
        {"FinesseText", {"Wits", "Dexterity", "Manipulation"}},
        {"ResistanceText", {"Resolve", "Stamina", "Composure"}},
    };
    // The index picks the column: 0 is mental, 1 physical and 2 social, the same for all three
    // captions.
    for (const auto& [array, texts] : captions)
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(w->findControl<QLabel>(QString::fromLatin1(array), i)->text(), texts.at(i)) << array << i;
    const auto label = [&](int i) { return w->findControl<QLabel>(QStringLiteral("Label"), i)->text(); };
    EXPECT_EQ(label(4), QStringLiteral("Health/Corpus"));
    EXPECT_EQ(label(17), QStringLiteral("Concept/Creature"));
    EXPECT_EQ(label(79), QStringLiteral("Drag and drop an image below."));
    EXPECT_EQ(w->findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"))->text(), QStringLiteral("Use General Categories"));
    EXPECT_FALSE(w->findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"))->isChecked());
    EXPECT_EQ(w->control(QStringLiteral("MentalAttributeDot"), 2)->y(), 177);
    EXPECT_EQ(tabsOf(*w)->captions(), (QStringList{"Attributes", "Notes"}));
    EXPECT_EQ(tabsOf(*w)->value(), 0);

    EXPECT_EQ(w->windowTitle(), QStringLiteral("NPC"));
    EXPECT_EQ(w->content()->size(), QSize(690, 585));
    // A size of 26 means indices 0 to 25, enough for a rating of 25 with one cell to spare.
    // Willpower has 21 cells in the same way for a rating of 20.
    EXPECT_EQ(w->chHealthDamage.size(), 26u);
    EXPECT_EQ(w->chWillpowerSpent.size(), 21u);
    EXPECT_EQ(w->chSpendableTraitsSpent.size(), 26u);
    // Generic, so the one lambda compares cells of any type that can be tested against 0.
    const auto allZero = [](const auto& cells) {
        return std::all_of(cells.begin(), cells.end(), [](auto v) { return v == 0; });
    };
    EXPECT_TRUE(allZero(w->chMentalAttributes) && allZero(w->chPhysicalAttributes) && allZero(w->chSocialAttributes)
                && allZero(w->chHealthDamage) && allZero(w->chWillpowerSpent) && allZero(w->chSpendableTraitsSpent));
    EXPECT_EQ(w->chHealth + w->chWillpower + w->chSAAbility + w->chSpendableTraits, 0);
    EXPECT_FALSE(w->modified);
    EXPECT_TRUE(w->chPic.isNull());
    // The blank sheet's popups come from the rules data; no starting values fill its fields.
    EXPECT_GT(w->findControl<QComboBox>(QStringLiteral("VirtuePopup"))->count(), 0);
    // A QComboBox selects its first entry by itself when items are added to an empty one, so -1
    // shows that the sheet has cleared the choice after filling the list.
    EXPECT_EQ(w->findControl<QComboBox>(QStringLiteral("VirtuePopup"))->currentIndex(), -1);
    EXPECT_TRUE(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text().isEmpty());
}

// Runs the real event table on a sheet that writes down each handler call with its index, so a
// binding that reaches the wrong handler shows up by name.
TEST(NPCSheetForm, BuildingRunsNoHandlerAndEveryEventReachesItsOwn)
{
    const Sheet real = makeSheet();
    const std::vector<sheets::EventSpec> table = real->formEvents();
    QSet<QString> bindings;
    // Joins control and event into one key. The set and the table both counting 41 means that no
    // control has the same event bound twice.
    for (const sheets::EventSpec& e : table)
        bindings.insert(QStringLiteral("%1/%2").arg(QLatin1String(e.control)).arg(int(e.event)));
    EXPECT_EQ(bindings.size(), 41);
    EXPECT_EQ(table.size(), 41u);

    RecordingSheet w(form(), table);
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    // Opening the picture well is the one call logged before the test acts, and it comes after
    // building, as the empty log above shows. It is cleared next so that the final list holds only
    // what the test itself causes.
    EXPECT_EQ(w.log, QStringList{"CharImageWell_Open(-1)"});
    w.log.clear();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Setting the check box from code is no Action; only the user's click is.
    w.findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"))->setChecked(true);
    QTest::mouseClick(w.findControl<QCheckBox>(QStringLiteral("UseGeneralCheck")), Qt::LeftButton, {}, QPoint(8, 10));
    QTest::mouseClick(w.control(QStringLiteral("PhysicalAttributeDot"), 2), Qt::LeftButton, {}, QPoint(70, 6));
    QTest::mouseClick(w.control(QStringLiteral("STCanvas")), Qt::LeftButton, {}, QPoint(5, 6));
    // One character, so one TextChange is expected in the log.
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("MoralityField")), QStringLiteral("7"));
    // The clear button is on the second page, which has to be in front before the button can be
    // clicked. The page change itself adds no entry to the log.
    tabsOf(w)->setValue(1);
    QTest::mouseClick(w.findControl<QAbstractButton>(QStringLiteral("ClearImageButton")), Qt::LeftButton);
    EXPECT_EQ(w.log, (QStringList{"UseGeneralCheck_Action(-1)", "PhysicalAttributeDot_MouseDown(2)",
                                  "STCanvas_MouseDown(-1)", "MoralityField_TextChange(-1)",
                                  "ClearImageButton_Action(-1)"}));
}

TEST(NPCSheetForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

TEST(NPCSheetForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(NPCSheetForm, ResizingKeepsAnchoredDistances)
{
    const Sheet w = makeSheet();
    // Two different amounts, so that a width mixed up with a height would be noticed. The four
    // numbers of each case are the changes in x, y, width and height: the notes field grows both
    // ways, the text columns only get taller, and the picture controls move right at their old
    // size.
    const int dw = 110, dh = 115;
    const QList<Resized> cases = {
        {"TabPanel1", NoIndex, {0, 0, dw, dh}},        {"GroupBox1", NoIndex, {0, 0, dw, dh}},
        {"NotesField", NoIndex, {0, 0, dw, dh}},       {"SkillsField", NoIndex, {0, 0, 0, dh}},
        {"MeritsField", NoIndex, {0, 0, 0, dh}},       {"PowersField", NoIndex, {0, 0, 0, dh}},
        {"CharImageWell", NoIndex, {dw, 0, 0, 0}},     {"Label", 79, {dw, 0, 0, 0}},
        {"ClearImageButton", NoIndex, {dw, 0, 0, 0}},  {"CopyImageButton", NoIndex, {dw, 0, 0, 0}},
        {"NameField", NoIndex, {0, 0, 0, 0}},          {"STCanvas", NoIndex, {0, 0, 0, 0}},
    };
    expectResizedAsAnchored(*w, form(), QSize(dw, dh), cases);
}

TEST(NPCSheetForm, ExactlyTheFourStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    // The same four fields that the first test lists with the kind EditStyledField, so adding or
    // removing one means changing both places.
    expectStyledFields(*w, {"SkillsField", "MeritsField", "PowersField", "NotesField"}, {});
}

TEST(NPCSheetForm, TheStartWindowOpensABlankSheet)
{
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    // The document choices are drawn on one canvas, so the position of the click is what selects
    // the NPC sheet.
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(400, 130));  // the NPC cell
    start->NewBlankButton->click();
    EXPECT_FALSE(start->isVisible());
    QList<NPCSheetWindow*> opened;
    // The start window hands back no pointer to the sheet, so it is looked for among the
    // application's top-level windows. Counting only visible ones keeps hidden leftovers out.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<NPCSheetWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    // Fatal, because first() must not be called on an empty list.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->chHealth, 0);
    EXPECT_FALSE(opened.first()->modified);
    // The application opened this sheet, so no Sheet pointer owns it and the test has to close it
    // for the tests that follow.
    testsupport::closeAllWindows();
}
