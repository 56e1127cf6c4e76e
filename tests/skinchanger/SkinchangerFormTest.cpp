// The Skinchanger sheet's form as other code relies on it: names, indices, kinds and pages,
// the attribute rows inside the backdrop canvas, the aspect and Essence rows, the armor list's
// fixed rows and columns, the wiring of the handlers and what each page shows.

#include "SheetFormChecks.h"
#include "SkinchangerTestSupport.h"
#include "TestSupport.h"

#include "data/DataUi.h"
#include "data/core/StyledText.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>

using sheets::NoIndex;
using namespace testsupport;
using namespace skinchangertest;

TEST(SkinchangerForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // Each entry gives the name, the indices, the class and the page. Empty indices mean a single
    // control. Pages count from 1, and 0 marks what lies outside the pages, such as the tab panel
    // itself and the info line. Renaming one of these breaks lookups by name, which the compiler
    // cannot notice.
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
        {"LockButton", {}, "QAbstractButton", 1}, {"EssenceCanvas", {}, "platform::Canvas", 1},
        {"SToleranceCanvas", {}, "platform::Canvas", 1}, {"Canvas2", {}, "platform::Canvas", 1},
        {"MeritField", range(0, 8), "QLineEdit", 2}, {"MeritDot", range(0, 8), "platform::Canvas", 2},
        {"PowerField", range(0, 8), "QLineEdit", 2}, {"PowerDot", range(0, 8), "platform::Canvas", 2},
        {"HMField", range(1, 10), "QLineEdit", 2}, {"HMDotCanvas", {}, "platform::Canvas", 2},
        {"LanguageField", {}, "EditStyledField", 2}, {"FlawField", {}, "EditStyledField", 2},
        {"DerangementField", {}, "EditStyledField", 2},
        {"MorePowersField", {}, "EditStyledField", 3}, {"MoreSkillsField", {}, "EditStyledField", 3},
        {"MoreMeritsField", {}, "EditStyledField", 3}, {"SpentOnField", {}, "EditStyledField", 3},
        {"ExperienceField2", {}, "QLineEdit", 3}, {"SpentExperienceField", {}, "QLineEdit", 3},
        {"WeaponsList", {}, "sheets::ListBox", 3}, {"ArmorList", {}, "sheets::ListBox", 3},
        {"EquipmentSelectButton", {}, "QAbstractButton", 3},
        {"AgeField", {}, "QLineEdit", 3}, {"ApparentAgeField", {}, "QLineEdit", 3}, {"DoBField", {}, "QLineEdit", 3},
        {"HairField", {}, "QLineEdit", 3}, {"EyesField", {}, "QLineEdit", 3}, {"RaceField", {}, "QLineEdit", 3},
        {"NationalityField", {}, "QLineEdit", 3}, {"HeightField", {}, "QLineEdit", 3},
        {"WeightField", {}, "QLineEdit", 3}, {"GenderField", {}, "QLineEdit", 3},
        {"EquipmentField", {}, "EditStyledField", 4},
        {"AppearanceField", {}, "EditStyledField", 4}, {"AlliesField", {}, "EditStyledField", 4},
        {"MentorField", {}, "EditStyledField", 4}, {"ContactsField", {}, "EditStyledField", 4},
        {"ResourcesField", {}, "EditStyledField", 4}, {"RetainersField", {}, "EditStyledField", 4},
        {"NotesField", {}, "EditStyledField", 5}, {"HistoryField", {}, "EditStyledField", 6},
        {"CharImageWell", {}, "sheets::PictureWell", 6},
        {"ClearImageButton1", {}, "QAbstractButton", 6}, {"CopyImageButton", {}, "QAbstractButton", 6},
        {"InfoText", {}, "QLabel", 0},
    };
    expectAddressed(*w, addressed);
    // The exact total, so a control that is added or dropped shows up here even if the list above
    // does not mention it.
    EXPECT_EQ(w->controls().count(), 261);
    // Controls are kept in the order they are created, and the tab panel comes first.
    EXPECT_EQ(w->controls().controls().first()->objectName(), QStringLiteral("TabPanel1"));
    // The last of the form: the portrait's buttons.
    EXPECT_EQ(w->controls().controls().last(), w->control(QStringLiteral("CopyImageButton")));
}

TEST(SkinchangerForm, ArraysHoldExactlyTheirMembersAndHolesFindNothing)
{
    const Sheet w = makeSheet();
    // The label numbers have gaps, and code that asks for a label by number depends on them
    // staying as they are. Closing a gap would shift the numbers after it.
    QList<int> labels = range(0, 3);
    labels << 6 << 7 << 18 << 19 << range(22, 24) << 50 << range(52, 69) << range(71, 79) << range(82, 84)
           << range(86, 88) << range(90, 93) << range(98, 107);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    // Guards the list itself: 4 + 4 + 3 + 1 + 18 + 9 + 3 + 3 + 4 + 10 = 59.
    EXPECT_EQ(labels.size(), 59);
    struct Hole {
        const char* name;
        int index;
    };
    // Four sorts of misses: a number inside a gap, a number just past the end, an array's name
    // without an index, and names this form does not have. HMField 0 is among them because that
    // array starts at 1.
    const Hole holes[] = {{"Label", 4},       {"Label", 5},         {"Label", 8},          {"Label", 20},
                          {"Label", 51},      {"Label", 70},        {"Label", 85},         {"HMField", 0},
                          {"HMField", 11},    {"MeritField", 9},    {"PowerField", 9},     {"PowerDot", 9},
                          {"MentalSkill", 8}, {"SocialAttributeDot", 3}, {"PowerField", NoIndex},
                          {"VitaeCanvas", NoIndex}, {"ClearImageButton", NoIndex}, {"RegnantField", NoIndex}};
    for (const Hole& h : holes)
        EXPECT_EQ(w->control(QString::fromLatin1(h.name), h.index), nullptr) << h.name << "(" << h.index << ")";
}

// The form nests these rows in Canvas1, yet their places are given in the same coordinates as the
// rest of the page. Adding the canvas's own position to them would move them twice.
TEST(SkinchangerForm, AttributeRowsInTheBackdropCanvasKeepWindowPlacesOnTheFirstPage)
{
    const Sheet w = makeSheet();
    struct InBackdrop {
        const char* name;
        int index;
        QRect at;
    };
    // Rows from all three groups that belong to the backdrop. Members of the same arrays that stay
    // in the tab panel are checked after the loop, so one array can have two parents.
    const InBackdrop rows[] = {
        {"MentalAttributeDot", 1, {219, 161, 60, 12}},  {"MentalAttributeDot", 2, {219, 176, 60, 12}},
        {"PhysicalText", 0, {292, 144, 60, 20}},        {"PhysicalText", 1, {292, 158, 60, 20}},
        {"PhysicalAttributeDot", 0, {358, 146, 60, 12}}, {"PhysicalAttributeDot", 2, {358, 176, 60, 12}},
        {"SocialText", 1, {424, 158, 69, 20}},          {"SocialAttributeDot", 1, {499, 161, 60, 12}},
    };
    for (const InBackdrop& r : rows) {
        QWidget* c = w->control(QString::fromLatin1(r.name), r.index);
        // Stops at a missing control, because the lines below use the pointer.
        ASSERT_NE(c, nullptr) << r.name << r.index;
        EXPECT_EQ(w->controls().parentOf(c), QStringLiteral("Canvas1")) << r.name << r.index;
        // The page has to be found through the nesting: the row's parent is the canvas, and it is
        // the canvas that lies on page 1.
        EXPECT_EQ(tabsOf(*w)->pageOf(c), 1) << r.name << r.index;
        EXPECT_EQ(c->geometry(), r.at) << r.name << r.index;
    }
    // The rest of the block stays in the tab panel, the mental column one below the other.
    EXPECT_EQ(w->controls().parentOf(w->control(QStringLiteral("MentalAttributeDot"), 0)), QStringLiteral("TabPanel1"));
    // PhysicalText 2 belongs to the tab panel, although PhysicalText 0 and 1 belong to the
    // backdrop.
    EXPECT_EQ(w->controls().parentOf(w->control(QStringLiteral("PhysicalText"), 2)), QStringLiteral("TabPanel1"));
    // Every attribute row lies over the backdrop and is drawn above it.
    const QWidget* backdrop = w->control(QStringLiteral("Canvas1"));
    // Here the form's parent does not matter. All nine dot rows, nested or not, must lie within
    // the backdrop.
    for (const char* row : {"MentalAttributeDot", "PhysicalAttributeDot", "SocialAttributeDot"})
        for (int i = 0; i < 3; ++i) {
            const QWidget* c = w->control(QString::fromLatin1(row), i);
            // Compares the two rectangles directly, which works because both are measured from the
            // same origin.
            EXPECT_TRUE(backdrop->geometry().contains(c->geometry())) << row << i;
            // Qt puts a later sibling above an earlier one. A row created before the backdrop
            // would be hidden behind it and get no clicks.
            EXPECT_GT(w->controls().creationOrder(c), w->controls().creationOrder(backdrop)) << row << i;
        }
}

TEST(SkinchangerForm, AspectEssenceAndBannerControlsStandWhereDesigned)
{
    const Sheet w = makeSheet();
    struct Placed {
        const char* name;
        int index;
        QRect at;
        // Left empty for controls without a caption to check, and the loop then compares the place
        // alone.
        const char* caption;  // of a Label
    };
    const Placed placed[] = {
        {"GroupBox5", NoIndex, {284, 54, 377, 230}, ""},     {"GroupBox4", NoIndex, {32, 54, 240, 230}, ""},
        {"Label", 76, {295, 80, 100, 20}, "Thieving Aspect:"}, {"Label", 78, {295, 102, 100, 20}, "Talisman Aspect:"},
        {"Label", 59, {40, 469, 125, 18}, "Supernatural Tolerance:"}, {"Label", 60, {40, 496, 125, 18}, "Essence:"},
        {"SToleranceCanvas", NoIndex, {174, 472, 12, 12}, ""}, {"EssenceCanvas", NoIndex, {174, 499, 72, 12}, ""},
        {"Canvas2", NoIndex, {459, 53, 198, 60}, ""},         {"LockButton", NoIndex, {590, 207, 60, 22}, ""},
        {"ArmorList", NoIndex, {45, 161, 396, 65}, ""},       {"WeaponsList", NoIndex, {45, 63, 608, 88}, ""},
        {"EquipmentSelectButton", NoIndex, {324, 238, 117, 22}, ""},
        {"Label", 79, {360, 55, 167, 20}, "Drag and drop an image below."},
        {"Label", 65, {56, 442, 66, 20}, "Experience:"},      {"ExperienceField2", NoIndex, {134, 442, 80, 20}, ""},
        {"VirtuePopup", NoIndex, {307, 75, 138, 20}, ""},     {"HealthCanvas", NoIndex, {102, 226, 190, 12}, ""},
        {"WillpowerDotsCanvas", NoIndex, {405, 210, 125, 12}, ""},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(w->control(QString::fromLatin1(p.name), p.index)->geometry(), p.at) << p.name << p.index;
        if (*p.caption) {
            // A caption belongs to a label, so here the index is the label's number.
            EXPECT_EQ(labelText(*w, p.index), QString::fromUtf8(p.caption));
        }
    }
    // Written out because the steps are not even: 22 pixels from row to row, but 21 from 195 to
    // 216. A formula like the one for the name fields would be one pixel off from row 6 on.
    const int tops[] = {85, 107, 129, 151, 173, 195, 216, 238, 260};
    for (int i = 0; i < 9; ++i) {
        // The fields do follow a fixed step: row 8 starts at 80 + 22 * 8 = 256.
        EXPECT_EQ(w->control(QStringLiteral("PowerField"), i)->geometry(), QRect(407, 80 + 22 * i, 150, 20)) << i;
        EXPECT_EQ(w->control(QStringLiteral("PowerDot"), i)->geometry(), QRect(569, tops[i], 60, 12)) << i;
        EXPECT_EQ(w->control(QStringLiteral("MeritField"), i)->geometry(), QRect(49, 80 + 22 * i, 147, 20)) << i;
    }
    // The banner and the tolerance dot show their pictures from the start.
    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas2"))->backdrop().size(), QSize(198, 60));
    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("SToleranceCanvas"))->backdrop().size(), QSize(12, 12));
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("MentalSkillText"), 2)->text(), QStringLiteral("Crafts"));
    EXPECT_EQ(w->findControl<QLabel>(QStringLiteral("SocialSkillText"), 0)->text(), QStringLiteral("Animal Ken"));
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    // Level 10 stands at the top of the ladder, so the fields are created from the top row down.
    for (int level = 10; level > 1; --level)
        EXPECT_LT(creationOrder(*w, "HMField", level), creationOrder(*w, "HMField", level - 1)) << level;
    // Each derangement field and its number stand beside the ladder band of their level (the
    // lowest four rows start a few pixels above their band, as designed).
    const QWidget* ladder = w->control(QStringLiteral("HMDotCanvas"));
    for (int level = 1; level <= 10; ++level) {
        // The middle of the field is used and not its top, so the rows that start slightly above
        // their band still fall into the right one.
        const int fieldMiddle = w->control(QStringLiteral("HMField"), level)->geometry().center().y();
        // The sum that turns a click on the ladder into a level: a middle 30 pixels below the
        // ladder's top gives 30 / 22 = 1, and 10 - 1 = 9.
        EXPECT_EQ(10 - (fieldMiddle - ladder->y()) / 22, level);
        // The number labels run against the levels: Label 98 shows 10 and Label 107 shows 1, so
        // label and level always add up to 108.
        EXPECT_EQ(labelText(*w, 108 - level), QString::number(level));
    }
}

// The two lists share a class and differ in how they are set up, so each property is checked on
// both: off for armor, on for weapons.
TEST(SkinchangerForm, ArmorListKeepsItsRowsAndColumnsWhileTheWeaponsListLetsThemMove)
{
    const Sheet w = makeSheet();
    auto* armor = w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    auto* weapons = w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    EXPECT_FALSE(armor->rowsDraggable());
    EXPECT_FALSE(armor->columnsResizable());
    // Fixed stops the user from dragging a column edge. The program can still set the widths.
    EXPECT_EQ(armor->horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_TRUE(weapons->rowsDraggable());
    EXPECT_TRUE(weapons->columnsResizable());
    EXPECT_EQ(weapons->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
    EXPECT_EQ(armor->columnCount(), 7);
    EXPECT_EQ(weapons->columnCount(), 9);
    // One entry for each of the nine columns.
    EXPECT_EQ(weapons->columnWidths(), QStringLiteral("20%,*,10%,*,*,*,*,*,30%"));
    // No drag starts from the armor list, and none is taken in.
    EXPECT_FALSE(armor->dragEnabled());
    // Covers both directions. With dragging merely switched off, the list could still accept a
    // drop from elsewhere.
    EXPECT_EQ(armor->dragDropMode(), QAbstractItemView::NoDragDrop);
}

TEST(SkinchangerForm, WindowFrameStateAndKind)
{
    const Sheet w = makeSheet();
    // The sheet is a CharacterSheet but no WodSheetWindow, so code that casts to the latter gets
    // null for it. Going through QWidget leaves the answer to the cast at run time.
    EXPECT_EQ(qobject_cast<WodSheetWindow*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_NE(qobject_cast<sheets::CharacterSheet*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Skinchanger"));
    EXPECT_EQ(w->content()->size(), QSize(690, 585));
    // The size the window opens with is also its smallest, so controls are never squeezed below
    // the designed layout.
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    // Listed in the order of the numbers below. Rows and boxes count from 0, and the arrays have
    // one cell more than the form shows: 10 for nine aspect or merit rows, 9 for eight skills, 4
    // for three attributes and 7 for six Essence boxes.
    const std::vector<size_t> sizes = {w->chPowers.size(),         w->chHealthDamage.size(), w->chMentalAttributes.size(),
                                       w->chMentalSkills.size(),   w->chMerits.size(),       w->chPhysicalAttributes.size(),
                                       w->chPhysicalSkills.size(), w->chSocialAttributes.size(),
                                       w->chSocialSkills.size(),   w->chWillpowerSpent.size(), w->chEssenceSpent.size()};
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 21, 4, 9, 10, 4, 9, 4, 9, 11, 7}));
    EXPECT_FALSE(w->chEssenceSpent[6]);  // no box shows the spare cell
    EXPECT_FALSE(w->modified);
    // A new sheet has no file yet.
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->chPic.isNull());
}

TEST(SkinchangerForm, BuildingRunsNoHandlerAndEveryEventReachesItsOwn)
{
    // This sheet supplies the real table of events. It is not clicked itself.
    const Sheet real = makeSheet();
    const std::vector<sheets::EventSpec> table = real->formEvents();
    // Built from the same form and table, but it writes each call into a log instead of acting on
    // it. That tests the wiring apart from what the handlers do.
    RecordingSheet w(form(), table);
    // Setting up controls changes texts and values. Had that reached a handler, a new sheet would
    // run its logic half built, so the log must still be empty.
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    // Starts the log afresh, so that what follows holds the events caused below.
    w.log.clear();
    w.show();
    // Mouse clicks need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // Sent directly to a control, as the test does not move the real pointer. The one event object
    // serves for both controls.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QTest::mouseClick(w.control(QStringLiteral("EssenceCanvas")), Qt::LeftButton, {}, QPoint(65, 6));
    QApplication::sendEvent(w.control(QStringLiteral("EssenceCanvas")), &enter);
    // This canvas has no handler. The click is made to show that it leaves nothing in the log.
    QTest::mouseClick(w.control(QStringLiteral("SToleranceCanvas")), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(w.control(QStringLiteral("MentalAttributeDot"), 2), Qt::LeftButton, {}, QPoint(30, 6));
    tabsOf(w)->setValue(1);  // no handler: the sheet draws every page as it changes
    // One key and therefore one text change. The field is on page 2, which the line above brought
    // up: the tab panel's value counts from 0 and the pages from 1.
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("PowerField"), 1), QStringLiteral("X"));
    QApplication::sendEvent(w.control(QStringLiteral("PowerDot"), 8), &enter);
    QTest::mouseClick(w.control(QStringLiteral("PowerDot"), 8), Qt::LeftButton, {}, QPoint(30, 6));
    // Value 5 is page 6, where the portrait and its buttons are.
    tabsOf(w)->setValue(5);
    QTest::mouseClick(w.findControl<QAbstractButton>(QStringLiteral("ClearImageButton1")), Qt::LeftButton);

    // Names, order and number of the calls must all match. The number in brackets is the control's
    // index, with -1 for a control that is not in an array.
    EXPECT_EQ(w.log, (QStringList{"EssenceCanvas_MouseDown(-1)", "EssenceCanvas_MouseEnter(-1)",
                                  "MentalAttributeDot_MouseDown(2)", "PowerField_TextChange(1)",
                                  "PowerDot_MouseEnter(8)", "PowerDot_MouseDown(8)", "ClearImageButton1_Action(-1)"}));
}

TEST(SkinchangerForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

TEST(SkinchangerForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(SkinchangerForm, ResizingKeepsAnchoredDistances)
{
    // Height alone, width alone, then both by different amounts. With 37 and 41, a mix-up of width
    // and height cannot go unnoticed.
    for (const QSize grow : {QSize(0, 100), QSize(100, 0), QSize(37, 41)}) {
        SCOPED_TRACE(testing::Message() << "grown by " << grow.width() << " x " << grow.height());
        // A new sheet for each size, so the growth is measured from the designed size and does not
        // add up.
        const Sheet w = makeSheet();
        const int dw = grow.width(), dh = grow.height();
        // The four numbers are the expected changes of x, y, width and height. {0, 0, dw, dh}
        // stretches with the window, {0, dh, 0, 0} keeps its distance from the bottom edge, {dw,
        // 0, 0, 0} keeps it from the right edge, and {0, dh, dw, 0} moves down and grows wider.
        const QList<Resized> cases = {
            {"TabPanel1", NoIndex, {0, 0, dw, dh}},
            {"WeaponsList", NoIndex, {0, 0, dw, dh}},
            {"ArmorList", NoIndex, {0, dh, 0, 0}},
            {"EquipmentSelectButton", NoIndex, {0, dh, 0, 0}},
            {"MorePowersField", NoIndex, {0, dh, 0, 0}},
            {"SpentOnField", NoIndex, {0, dh, 0, 0}},
            {"Label", 65, {0, dh, 0, 0}},
            {"Label", 93, {0, dh, 0, 0}},
            {"GenderField", NoIndex, {0, dh, 0, 0}},
            {"NotesField", NoIndex, {0, 0, dw, dh}},
            {"HistoryField", NoIndex, {0, 0, dw, dh}},
            {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
            {"Label", 79, {dw, 0, 0, 0}},
            {"ClearImageButton1", NoIndex, {dw, 0, 0, 0}},
            {"CopyImageButton", NoIndex, {dw, 0, 0, 0}},
            {"Placard1", NoIndex, {0, dh, dw, 0}},
            {"InfoText", NoIndex, {0, dh, dw, 0}},
        };
        expectResizedAsAnchored(*w, form(), grow, cases);
    }
}

TEST(SkinchangerForm, ExactlyTheSixteenStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    // The complete list. A styled field that is added to the form or taken away has to be entered
    // here too.
    const QStringList styled = {"LanguageField", "FlawField", "DerangementField", "SpentOnField", "MorePowersField",
                                "MoreSkillsField", "MoreMeritsField", "EquipmentField", "AppearanceField",
                                "AlliesField", "MentorField", "ContactsField", "ResourcesField", "RetainersField",
                                "NotesField", "HistoryField"};
    expectStyledFields(*w, styled, {"EquipmentField", "NotesField", "HistoryField"});
}

// Fills and draws everything while page 1 is open. Controls on the other pages may take their new
// content but must stay hidden.
TEST(SkinchangerForm, FillingEveryControlOnPageOneShowsOnlyPageOne)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Data::StyledText styled;
    // One run with a line break inside, so the styled areas receive more than a single line.
    styled.appendRun({QStringLiteral("Line one\nline two"), QStringLiteral("Arial"), 12});
    int styledFields = 0;
    // As a reader fills a sheet: every text, popup, styled area, list and the portrait.
    for (QWidget* c : w->controls().controls()) {
        // Read-only lines are left out, since a reader could not type there.
        if (auto* line = qobject_cast<QLineEdit*>(c); line && !line->isReadOnly())
            line->setText(QStringLiteral("3"));
        else if (auto* popup = qobject_cast<QComboBox*>(c))
            popup->setCurrentIndex(popup->count() - 1);
        else if (auto* area = qobject_cast<QTextEdit*>(c)) {
            Data::StyledTextQuick(area, styled);
            // Counted so the loop is known to have reached the styled areas. If the casts failed,
            // the visibility check would pass without having tested them.
            ++styledFields;
        } else if (auto* list = qobject_cast<sheets::ListBox*>(c))
            list->setCell(list->addRow(QStringLiteral("Knife")), 1, QStringLiteral("1"));
    }
    EXPECT_EQ(styledFields, 16);
    QImage portrait(40, 60, QImage::Format_ARGB32);
    portrait.fill(Qt::darkRed);
    // Writing the member draws nothing. The call below brings the portrait onto the sheet,
    // although its page is not open.
    w->chPic = portrait;
    w->DisplayImage();
    // The Essence boxes are on page 1, but the ladder and the aspect and merit rows are on page 2,
    // so most of these calls draw on canvases that are hidden.
    w->DrawEssence();
    w->DrawHumanityDots();
    for (int i = 0; i < 9; ++i) {
        w->DrawPowerDots(i);
        w->DrawMeritDots(i);
    }
    for (QWidget* c : w->controls().controls()) {
        const int page = tabsOf(*w)->pageOf(c);
        // Asks whether the control would show inside the content area, apart from the state of the
        // window itself. Page 1 and the controls outside the pages, page 0, must answer yes, and
        // the others no.
        EXPECT_EQ(c->isVisibleTo(w->content()), page <= 1) << qPrintable(c->objectName()) << " on page " << page;
    }
}

TEST(SkinchangerForm, TheStartWindowOpensANewSheet)
{
    // The start window is shared through instance(), so the test does not own it and does not
    // delete it.
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(130, 10));  // the Skinchanger cell
    start->NewBlankButton->click();
    QList<SkinchangerWindow*> opened;
    // The button returns no sheet, so the new one is looked for among the application's windows.
    // Hidden ones are passed over, as a sheet that was closed earlier may still exist.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<SkinchangerWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    // One click must open one sheet. The test stops here otherwise, because first() needs a list
    // that is not empty.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->windowTitle(), QStringLiteral("Skinchanger"));
    EXPECT_FALSE(opened.first()->modified);
    EXPECT_TRUE(dialogs().takeMessages().isEmpty());
    // The opened sheet has no owner in this test. Closing the windows here keeps it from being
    // found by a later test that searches in the same way.
    testsupport::closeAllWindows();
}
