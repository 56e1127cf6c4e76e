// The Ghoul sheet: its form as other code relies on it (names, indices, kinds, pages, the
// third identity column, the vitae track), the wiring of its handlers, a new sheet's values
// and lists, the vitae boxes and the rules for `modified`.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "app/App.h"
#include "data/DataUi.h"
#include "data/core/StyledText.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>

// GoogleTest finds PrintTo in the namespace of the argument's type, which for QString is the
// global one. That is why it stands outside the unnamed namespace; failed comparisons then show
// readable text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using namespace testsupport;

namespace {

// Deletes through QWidget, whose virtual destructor takes down the whole window at once and not at
// some later turn of the event loop.
struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<GhoulSheetWindow, SheetDeleter>;

// The sheet fills its lists from the rules data while it is built, so a test that swaps the rules
// must do so before this call.
Sheet makeSheet() { return Sheet(new GhoulSheetWindow); }

const std::vector<sheets::ControlSpec>& form() { return GhoulSheetWindow::formTable(); }

QString labelText(const GhoulSheetWindow& w, int index)
{
    // The result is used without a check, so index must be that of an existing label.
    return w.findControl<QLabel>(QStringLiteral("Label"), index)->text();
}

int creationOrder(const GhoulSheetWindow& w, const char* name, int index = NoIndex)
{
    // Position in the list of controls, which stands in order of creation. A control that is not
    // found gives -1, which would count as made before all others.
    return int(w.controls().controls().indexOf(w.control(QString::fromLatin1(name), index)));
}

// Rules data small enough to see the order in: swaps itself in and the shipped data back.
class SmallRules {
public:
    // The initializers keep the shipped documents before the body replaces them. Declared ahead of
    // the sheet in a test, this object is destroyed after it, so the small rules outlast the
    // sheet.
    SmallRules()
        : virtues(Data::vicesvirtuesdata), clans(Data::clanbloodlinedata), covenants(Data::covenantsdata)
    {
        Data::vicesvirtuesdata = xml::XmlDocument::parseText(QByteArrayLiteral(
            "<vicesvirtues><virtues>Hope,Charity</virtues><vices>Wrath,Envy</vices></vicesvirtues>"));
        // The bloodline stands between the clans, so a list that took it in, or sorted the names,
        // would show it.
        Data::clanbloodlinedata = xml::XmlDocument::parseText(QByteArrayLiteral(
            "<clansbloodlines><clan name=\"Ventrue\"/><bloodline name=\"Morbus\" clan=\"Daeva\"/>"
            "<clan name=\"Daeva\"/></clansbloodlines>"));
        Data::covenantsdata = xml::XmlDocument::parseText(QByteArrayLiteral(
            "<covenants><covenant name=\"Lancea Sanctum\"/><covenant name=\"Carthian\"/></covenants>"));
    }
    // Runs also when an ASSERT leaves the test early, so the next test finds the shipped rules
    // again.
    ~SmallRules()
    {
        Data::vicesvirtuesdata = virtues;
        Data::clanbloodlinedata = clans;
        Data::covenantsdata = covenants;
    }

private:
    xml::DocPtr virtues, clans, covenants;
};

QStringList rowsOf(const QComboBox* popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

}  // namespace

// ===== form ======================================================================================

TEST(GhoulSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // Each entry gives a name, its indices (empty for a control without one), the class and the
    // page. Page 0 marks controls outside the tab pages. HMField counts from 1 to 10, following
    // the levels, while the other arrays start at 0.
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, "QLineEdit", 1}, {"PlayerField", {}, "QLineEdit", 1},
        {"ChronicleField", {}, "QLineEdit", 1}, {"ConceptField", {}, "QLineEdit", 1},
        {"RegnantField", {}, "QLineEdit", 1},
        {"VirtuePopup", {}, "QComboBox", 1}, {"VicePopup", {}, "QComboBox", 1}, {"ClanPopup", {}, "QComboBox", 1},
        {"CovenantCombo", {}, "QComboBox", 1},
        {"MentalText", range(0, 2), "QLabel", 1}, {"PhysicalText", range(0, 2), "QLabel", 1},
        {"SocialText", range(0, 2), "QLabel", 1},
        {"MentalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"PhysicalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"SocialAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"HealthGroupBox", {}, "QGroupBox", 1},
        {"HealthDotsCanvas", {}, "platform::Canvas", 1}, {"HealthCanvas", {}, "platform::Canvas", 1},
        {"WillpowerDotsCanvas", {}, "platform::Canvas", 1}, {"WillpowerCanvas", {}, "platform::Canvas", 1},
        {"VitaeCanvas", {}, "platform::Canvas", 1},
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
        {"LanguageField", {}, "EditStyledField", 2}, {"FlawField", {}, "EditStyledField", 2},
        {"DerangementField", {}, "EditStyledField", 2}, {"SpentOnField", {}, "EditStyledField", 2},
        {"ExperienceField2", {}, "QLineEdit", 2}, {"SpentExperienceField", {}, "QLineEdit", 2},
        {"MorePowersField", {}, "EditStyledField", 3}, {"MoreSkillsField", {}, "EditStyledField", 3},
        {"MoreMeritsField", {}, "EditStyledField", 3},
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
        {"ClearImageButton", {}, "QAbstractButton", 6}, {"CopyImageButton", {}, "QAbstractButton", 6},
        {"InfoText", {}, "QLabel", 0},
    };
    expectAddressed(*w, addressed);
    // Covers the controls not listed above: one added or dropped anywhere on the form changes the
    // total.
    EXPECT_EQ(w->controls().count(), 262);
    EXPECT_EQ(w->controls().controls().first()->objectName(), QStringLiteral("TabPanel1"));
    // No banner on this sheet: the third identity column stands where the mortal one has it.
    EXPECT_EQ(w->control(QStringLiteral("Canvas2")), nullptr);
}

TEST(GhoulSheetForm, ArraysHoldExactlyTheirMembersAndHolesFindNothing)
{
    const Sheet w = makeSheet();
    // range includes both its ends, so range(0, 8) gives nine labels. The gaps are part of the
    // form and have to stay.
    QList<int> labels = range(0, 8);
    labels << range(18, 20) << range(22, 24) << 50 << 52 << range(53, 58) << range(61, 69) << range(71, 75) << 77
           << 79 << range(82, 84) << range(86, 88) << range(90, 93) << range(98, 107);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    // Checks the list typed above rather than the sheet: 9 + 3 + 3 + 1 + 1 + 6 + 9 + 5 + 1 + 1 + 3
    // + 3 + 4 + 10 = 59.
    EXPECT_EQ(labels.size(), 59);
    struct Hole {
        const char* name;
        int index;
    };
    // Gaps inside an array, places just past its ends, and the two mix-ups of addressing: an array
    // asked for without an index and a single control asked for with one.
    const Hole holes[] = {{"Label", 76}, {"Label", 21}, {"Label", 51}, {"HMField", 0}, {"HMField", 11},
                          {"MeritField", 9}, {"PowerDot", 9}, {"MentalSkill", 8}, {"SocialAttributeDot", 3},
                          {"PowerField", NoIndex}, {"VitaeCanvas", 0}};
    for (const Hole& h : holes)
        EXPECT_EQ(w->control(QString::fromLatin1(h.name), h.index), nullptr) << h.name << "(" << h.index << ")";
}

TEST(GhoulSheetForm, ThirdIdentityColumnAndTheVitaeTrack)
{
    const Sheet w = makeSheet();
    struct Placed {
        const char* name;
        int index;
        QRect at;
        const char* caption;
    };
    // Only Label rows may carry a caption, because the text is looked up by index alone; an empty
    // caption skips that check. In the identity column the captions start at x 450 and the fields
    // at 512.
    const Placed placed[] = {
        {"Label", 4, {450, 55, 50, 20}, "Regnant:"},    {"RegnantField", NoIndex, {512, 54, 138, 20}, ""},
        {"Label", 5, {450, 76, 50, 20}, "Clan"},        {"ClanPopup", NoIndex, {512, 75, 138, 20}, ""},
        {"Label", 8, {450, 97, 50, 20}, "Covenant:"},   {"CovenantCombo", NoIndex, {512, 97, 138, 20}, ""},
        {"LockButton", NoIndex, {590, 210, 60, 22}, ""}, {"Label", 20, {89, 469, 36, 20}, "Vitae:"},
        {"VitaeCanvas", NoIndex, {135, 473, 60, 12}, ""}, {"VirtuePopup", NoIndex, {307, 75, 138, 20}, ""},
        {"VicePopup", NoIndex, {307, 97, 138, 20}, ""},  {"Label", 79, {360, 55, 300, 20}, "Drag and drop an image below."},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(w->control(QString::fromLatin1(p.name), p.index)->geometry(), p.at) << p.name << p.index;
        if (*p.caption) {
            EXPECT_EQ(labelText(*w, p.index), QString::fromUtf8(p.caption));
        }
    }
    // The column's captions are made after the Lock Dots button.
    for (int caption : {4, 5, 8})
        EXPECT_GT(creationOrder(*w, "Label", caption), creationOrder(*w, "LockButton")) << caption;

    // Rows are 22 apart: the last power row, i = 8, lies at 80 + 176 = 256. Merit fields sit one
    // pixel lower, and the dots five below their power field.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(w->control(QStringLiteral("PowerField"), i)->geometry(), QRect(295, 80 + 22 * i, 100, 20)) << i;
        EXPECT_EQ(w->control(QStringLiteral("MeritField"), i)->geometry(), QRect(45, 81 + 22 * i, 147, 20)) << i;
        EXPECT_EQ(w->control(QStringLiteral("PowerDot"), i)->geometry(), QRect(407, 85 + 22 * i, 60, 12)) << i;
    }
    // The ladder's fields are made from level 10 down.
    for (int level = 10; level > 1; --level)
        EXPECT_LT(creationOrder(*w, "HMField", level), creationOrder(*w, "HMField", level - 1)) << level;
    expectLadderFieldsOnTheirLevels(*w);
    EXPECT_EQ(labelText(*w, 50), QStringLiteral("Morality"));

    auto* tabs = tabsOf(*w);
    // The captions follow page order: page 1 in the table of controls is "Attributes", which the
    // tab panel selects with value 0.
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Expanded Traits", "Expanded Traits 2",
                                             "Notes", "History"}));
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
}

TEST(GhoulSheetForm, WindowFrameStateAndKind)
{
    const Sheet w = makeSheet();
    // The cast to QWidget first makes this a question about the object at run time. The Ghoul
    // sheet is a CharacterSheet, but code that looks for a WodSheetWindow does not find it.
    EXPECT_EQ(qobject_cast<WodSheetWindow*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_NE(qobject_cast<sheets::CharacterSheet*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ghoul"));
    EXPECT_EQ(w->content()->size(), QSize(690, 585));
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));

    const std::vector<size_t> sizes = {w->chPowers.size(),         w->chHealthDamage.size(), w->chMentalAttributes.size(),
                                       w->chMentalSkills.size(),   w->chMerits.size(),       w->chPhysicalAttributes.size(),
                                       w->chPhysicalSkills.size(), w->chSocialAttributes.size(),
                                       w->chSocialSkills.size(),   w->chWillpowerSpent.size(), w->chVitaeSpent.size()};
    // In the same order as the list above. The rows and boxes use indices from 0, so the arrays
    // have a place to spare: 10 powers for nine rows, 4 attributes for three, 101 vitae flags for
    // at most 100 boxes.
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 21, 4, 9, 10, 4, 9, 4, 9, 11, 101}));
    EXPECT_TRUE(std::none_of(w->chVitaeSpent.begin(), w->chVitaeSpent.end(), [](bool b) { return b; }));
    EXPECT_FALSE(w->modified);
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->chPic.isNull());
}

TEST(GhoulSheetForm, BuildingRunsNoHandlerAndEveryEventReachesItsOwn)
{
    const Sheet real = makeSheet();
    const std::vector<sheets::EventSpec> table = real->formEvents();
    // The real sheet only lends its event table. The recording sheet is built from the same form
    // and table but logs the handler names, so the wiring is seen apart from what the handlers do.
    RecordingSheet w(form(), table);
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    w.log.clear();
    w.show();
    // Keys and clicks below need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QEvent leave(QEvent::Leave);
    // Enter and leave are sent straight to the control, so the test does not depend on where the
    // pointer is.
    QApplication::sendEvent(w.control(QStringLiteral("ClanPopup")), &enter);
    QApplication::sendEvent(w.control(QStringLiteral("ClanPopup")), &leave);
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("RegnantField")), QStringLiteral("X"));
    auto* covenant = w.findControl<QComboBox>(QStringLiteral("CovenantCombo"));
    // Two keys give two change entries in the log, against one for the single key typed into
    // RegnantField.
    QTest::keyClicks(covenant, QStringLiteral("Ca"));
    QTest::mouseClick(w.control(QStringLiteral("VitaeCanvas")), Qt::LeftButton, {}, QPoint(15, 6));
    // FlawField is on page 2, so its page has to be shown before it can be clicked.
    tabsOf(w)->setValue(1);
    // A QTextEdit receives its mouse events on the viewport, so a click on the field itself would
    // not do.
    QTest::mouseClick(w.findControl<QTextEdit>(QStringLiteral("FlawField"))->viewport(), Qt::LeftButton, {}, QPoint(10, 10));

    // The -1 in each entry is the index of a control that belongs to no array.
    EXPECT_EQ(w.log, (QStringList{"ClanPopup_MouseEnter(-1)", "ClanPopup_MouseExit(-1)", "RegnantField_TextChange(-1)",
                                  "CovenantCombo_Change(-1)", "CovenantCombo_Change(-1)",
                                  "VitaeCanvas_MouseDown(-1)", "TabPanel1_Change(-1)", "FlawField_MouseDown(-1)"}));
}

TEST(GhoulSheetForm, CovenantComboKeepsTypedTextAndReportsChoiceAndTyping)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    auto* combo = w->findControl<QComboBox>(QStringLiteral("CovenantCombo"));
    EXPECT_EQ(rowsOf(combo), (QStringList{"Lancea Sanctum", "Carthian"}));
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_TRUE(combo->currentText().isEmpty());
    // Filling the lists while building must not count as a change.
    EXPECT_FALSE(w->modified);

    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // "Ca" would complete to "Carthian" were completion on; it stays as typed and adds no row.
    QTest::keyClicks(combo, QStringLiteral("Ca"));
    // Return is when an editable QComboBox, left at its defaults, would insert the typed text as a
    // new row.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Ca"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_TRUE(w->modified);

    // Typing has already set the flag; clearing it lets the check below speak for the choice
    // alone.
    w->modified = false;
    combo->setCurrentIndex(0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Lancea Sanctum"));
    EXPECT_TRUE(w->modified);
}

TEST(GhoulSheetForm, CovenantListRowsLookLikeThePopupRows)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // One row text drawn by each open list as it draws its own rows.
    QStandardItemModel rows;
    rows.appendRow(new QStandardItem(QStringLiteral("Circle of the Crone")));
    // Paints one given row with the delegate and font of the named list, and passes out the height
    // of that list's own first row. Text and rectangle are the same for every list, so a
    // difference between two images comes from their looks.
    const auto openRow = [&](const char* name, int& height) {
        auto* combo = w->findControl<QComboBox>(QLatin1String(name));
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // Measured while the popup is open, when the list has laid out its rows.
        height = list->visualRect(list->model()->index(0, 0)).height();
        QStyleOptionViewItem option;
        option.initFrom(list);
        option.font = list->font();
        option.decorationSize = QSize(16, 16);
        option.rect = QRect(0, 0, 138, 24);
        QImage row(option.rect.size(), QImage::Format_ARGB32);
        row.fill(Qt::transparent);
        QPainter painter(&row);
        list->itemDelegate()->paint(&painter, option, rows.index(0, 0));
        // Ended before the image is handed back, so nothing is still painting on it.
        painter.end();
        combo->hidePopup();
        return row;
    };
    int covenantHeight = 0;
    const QImage covenant = openRow("CovenantCombo", covenantHeight);
    for (const char* popup : {"ClanPopup", "VirtuePopup", "VicePopup"}) {
        int popupHeight = 0;
        EXPECT_TRUE(openRow(popup, popupHeight) == covenant) << popup;
        EXPECT_EQ(popupHeight, covenantHeight) << popup;
    }
}

TEST(GhoulSheetForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

TEST(GhoulSheetForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(GhoulSheetForm, ResizingKeepsAnchoredDistances)
{
    // Growing one direction at a time shows a control tied to the wrong edge; the uneven pair
    // checks both together with amounts that cannot be mistaken for each other.
    for (const QSize grow : {QSize(0, 100), QSize(100, 0), QSize(37, 41)}) {
        SCOPED_TRACE(testing::Message() << "grown by " << grow.width() << " x " << grow.height());
        // A new sheet for each step, so the growths do not add up.
        const Sheet w = makeSheet();
        const int dw = grow.width(), dh = grow.height();
        // The four numbers are the changes in x, y, width and height. Grown by 37 x 41,
        // WeaponsList gets 37 wider and 41 higher, while ArmorList below it moves down by 41 and
        // only gets wider.
        const QList<Resized> cases = {
            {"TabPanel1", NoIndex, {0, 0, dw, dh}},
            {"EquipmentField", NoIndex, {0, 0, dw, dh}},
            {"WeaponsList", NoIndex, {0, 0, dw, dh}},
            {"ArmorList", NoIndex, {0, dh, dw, 0}},
            {"EquipmentSelectButton", NoIndex, {0, dh, 0, 0}},
            {"MorePowersField", NoIndex, {0, dh, 0, 0}},
            {"Label", 82, {0, dh, 0, 0}},
            {"GenderField", NoIndex, {0, dh, 0, 0}},
            {"NotesField", NoIndex, {0, 0, dw, dh}},
            {"HistoryField", NoIndex, {0, 0, dw, dh}},
            {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
            {"Label", 79, {dw, 0, 0, 0}},
            {"ClearImageButton", NoIndex, {dw, 0, 0, 0}},
            {"Placard1", NoIndex, {0, dh, dw, 0}},
            {"InfoText", NoIndex, {0, dh, dw, 0}},
        };
        expectResizedAsAnchored(*w, form(), grow, cases);
    }
}

TEST(GhoulSheetForm, ExactlyTheSixteenStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    // The expected names are the whole set: a styled field added to the form belongs in this list
    // as well.
    const QStringList styled = {"LanguageField", "FlawField", "DerangementField", "SpentOnField", "MorePowersField",
                                "MoreSkillsField", "MoreMeritsField", "EquipmentField", "AppearanceField",
                                "AlliesField", "MentorField", "ContactsField", "ResourcesField", "RetainersField",
                                "NotesField", "HistoryField"};
    expectStyledFields(*w, styled, {"EquipmentField", "NotesField", "HistoryField"});
}

// ===== new sheet, identity block, vitae ==========================================================

TEST(GhoulSheet, NewSheetStartsWithItsDefaultsAndTheListsInDocumentOrder)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    // Takes one attribute from each group; starting at one dot each, they add up to 3.
    EXPECT_EQ(w->chMentalAttributes[0] + w->chPhysicalAttributes[2] + w->chSocialAttributes[1], 3);
    EXPECT_EQ(w->chWillpower, 2);
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(w->chHumanity, 6);
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_EQ(rowsOf(w->findControl<QComboBox>(QStringLiteral("VirtuePopup"))), (QStringList{"Hope", "Charity"}));
    EXPECT_EQ(rowsOf(w->findControl<QComboBox>(QStringLiteral("VicePopup"))), (QStringList{"Wrath", "Envy"}));
    // Clans only, in document order: a bloodline is no clan.
    EXPECT_EQ(rowsOf(w->findControl<QComboBox>(QStringLiteral("ClanPopup"))), (QStringList{"Ventrue", "Daeva"}));
    // A QComboBox that is not editable selects its first row by itself when filled, so the sheet
    // has to clear the choice for a new character.
    for (const char* popup : {"VirtuePopup", "VicePopup", "ClanPopup", "CovenantCombo"})
        EXPECT_EQ(w->findControl<QComboBox>(QString::fromLatin1(popup))->currentIndex(), -1) << popup;
    // Stamina 1: one vitae box drawn.
    EXPECT_FALSE(w->findControl<platform::Canvas>(QStringLiteral("VitaeCanvas"))->backdrop().isNull());
    EXPECT_FALSE(w->modified);
}

TEST(GhoulSheet, IdentityEditsMarkTheSheetOnlyWhileNoFileIsRead)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    App* app = App::instance();
    auto* regnant = w->findControl<QLineEdit>(QStringLiteral("RegnantField"));
    auto* clan = w->findControl<QComboBox>(QStringLiteral("ClanPopup"));
    auto* covenant = w->findControl<QComboBox>(QStringLiteral("CovenantCombo"));

    // The flag belongs to the application and not to this sheet, so it must be put back before the
    // test can end, or later tests would run as if a file were being read.
    app->loading = true;
    regnant->setText(QStringLiteral("Marcus"));
    clan->setCurrentIndex(1);
    covenant->setEditText(QStringLiteral("Ordo Dracul"));
    app->loading = false;
    EXPECT_FALSE(w->modified);

    // Each edit has to differ from the value already there, since the Qt controls report no change
    // otherwise. That is why the clan goes from 1 back to 0.
    const std::function<void()> edits[] = {
        [&] { regnant->setText(QStringLiteral("Livia")); },
        [&] { clan->setCurrentIndex(0); },
        [&] { covenant->setCurrentIndex(1); },
        [&] { w->findControl<QLineEdit>(QStringLiteral("NameField"))->setText(QStringLiteral("Ada")); },
    };
    for (const auto& edit : edits) {
        w->modified = false;
        edit();
        EXPECT_TRUE(w->modified);
    }
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ghoul: Ada"));
    w->findControl<QLineEdit>(QStringLiteral("NameField"))->clear();
    // A name once given and then removed leaves the colon and the blank; a sheet that has not been
    // named yet is titled just "Ghoul".
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Ghoul: "));
}

TEST(GhoulSheet, LeavingTheClanPopupEmptiesTheHoverLine)
{
    const Sheet w = makeSheet();
    auto* info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    // Stands for a text that some other row's hover left behind.
    info->setText(QStringLiteral("Academics: Research"));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w->control(QStringLiteral("ClanPopup")), &leave);
    EXPECT_TRUE(info->text().isEmpty());
}

TEST(GhoulSheet, VitaeBoxesToggleOnlyWhereDrawn)
{
    const Sheet w = makeSheet();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->chPhysicalAttributes[2] = 3;
    // Setting the rating directly draws nothing, so the track has to be redrawn by hand to show
    // three boxes.
    w->DrawVitae();
    // The boxes expected below fit cells 12 pixels wide: x 15 falls in box 1, x 40 in box 3 and x
    // 59 in box 4, counted from 0. At Stamina 3 only boxes 0 to 2 are drawn.
    auto* vitae = w->control(QStringLiteral("VitaeCanvas"));
    w->modified = false;

    QTest::mouseClick(vitae, Qt::LeftButton, {}, QPoint(15, 6));  // the second box
    EXPECT_TRUE(w->chVitaeSpent[1]);
    EXPECT_TRUE(w->modified);

    w->modified = false;
    QTest::mouseClick(vitae, Qt::LeftButton, {}, QPoint(40, 6));  // the fourth place: no box at Stamina 3
    EXPECT_FALSE(w->chVitaeSpent[3]);
    EXPECT_FALSE(w->modified);

    // Spending vitae is play: Lock Dots does not stop it.
    w->findControl<QAbstractButton>(QStringLiteral("LockButton"))->setChecked(true);
    // The same box again: the first click spent it and this one gives it back, so a click toggles.
    QTest::mouseClick(vitae, Qt::LeftButton, {}, QPoint(15, 6));
    EXPECT_FALSE(w->chVitaeSpent[1]);
    EXPECT_TRUE(w->modified);

    // A rating far past the cells draws and clicks safely: never more than 100 boxes.
    w->chPhysicalAttributes[2] = 500;
    w->DrawVitae();
    // Calls the handler directly, with a point in the bottom right corner of the fifth cell.
    EXPECT_FALSE(w->VitaeCanvas_MouseDown(59, 11));
    EXPECT_TRUE(w->chVitaeSpent[4]);
    w->modified = false;
    // One line below the four, a grid of 25 cells a line would give 4 * 25 + 0 = 100, the last
    // flag in the array. The click has to be dropped and not reach that flag.
    EXPECT_FALSE(w->VitaeCanvas_MouseDown(0, 48));  // below the grid's four lines: no box
    EXPECT_FALSE(w->chVitaeSpent[100]);
    EXPECT_FALSE(w->modified);
}

// The shared Vampire rules fixtures stand in for the rules data.
class GhoulDisciplines : public testing::Test {
protected:
    void SetUp() override
    {
        // Kept in the order in which TearDown reads them back by position; adding a document means
        // changing both lists and the size of the array.
        saved = {Data::disciplinedata, Data::clanbloodlinedata, Data::covenantsdata};
        Data::disciplinedata = rules("disciplines.xml");
        Data::clanbloodlinedata = rules("clans.xml");
        Data::covenantsdata = rules("covenants.xml");
        // Built only after the swap, so that the clan and covenant lists come from the fixtures.
        w = makeSheet();
        info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    }
    void TearDown() override
    {
        // The sheet goes first, while the rules it was built from are still in place. From here on
        // info points at a deleted label.
        w.reset();
        Data::disciplinedata = saved[0];
        Data::clanbloodlinedata = saved[1];
        Data::covenantsdata = saved[2];
    }
    static xml::DocPtr rules(const char* name)
    {
        return xml::XmlDocument::parseFile(fixture(QStringLiteral("vampire/") + QLatin1String(name)));
    }

    std::array<xml::DocPtr, 3> saved;
    Sheet w;
    // Belongs to the sheet and is valid only as long as w is.
    QLabel* info = nullptr;
};

TEST_F(GhoulDisciplines, PowerRowsOfferTheDisciplineMenuAndTakeTheChoice)
{
    platform::MenuItem base;
    EXPECT_TRUE(w->PowerField_ConstructContextualMenu(3, base, 0, 0));
    // Stops the test here if the menu is too short, because the positions below are read without a
    // check.
    ASSERT_GE(base.children.size(), 3);
    EXPECT_EQ(base.children.at(0).text, QStringLiteral("All Disciplines"));
    EXPECT_TRUE(base.children.at(1).separator);
    EXPECT_EQ(base.children.at(2).text, QStringLiteral("Clan Daeva"));
    // Points into base, so base must stay unchanged until the action below has used the item.
    const platform::MenuItem* quoted = base.find(QStringLiteral("Serpent Sight"));
    ASSERT_NE(quoted, nullptr);

    w->modified = false;
    w->PowerField_ContextualMenuAction(3, *quoted);
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("PowerField"), 3)->text(), QStringLiteral("Serpent Sight"));
    EXPECT_TRUE(w->modified);
}

TEST_F(GhoulDisciplines, HoverTextsOfClanAndDisciplineRows)
{
    auto* clan = w->findControl<QComboBox>(QStringLiteral("ClanPopup"));
    info->setText(QStringLiteral("old"));
    // With no clan chosen the old text is cleared. A power row whose name is unknown does the
    // opposite and leaves the line alone, as the loop at the end shows.
    w->ClanPopup_MouseEnter();  // no clan chosen
    EXPECT_TRUE(info->text().isEmpty());
    clan->setCurrentIndex(clan->findText(QStringLiteral("Gangrel")));
    w->ClanPopup_MouseEnter();
    // The list is not trimmed: its blank shows after the separator.
    EXPECT_EQ(info->text(), QStringLiteral("Disciplines: Animalism,  Protean, Resilience"));

    auto* row = w->findControl<QLineEdit>(QStringLiteral("PowerField"), 0);
    row->setText(QStringLiteral("Celerity"));
    w->PowerField_MouseEnter(0);
    EXPECT_EQ(info->text(), QStringLiteral("•Quick, ••Quicker, •••Quickest. "));
    row->setText(QStringLiteral("Serpent Sight"));
    // Entering the dots gives the same kind of text as entering the name field of that row.
    w->PowerDot_MouseEnter(0);
    EXPECT_TRUE(info->text().startsWith(QStringLiteral("•Cold Look, ••Stone Stare. ")));
    // For a discipline tied to a bloodline, a closing sentence names that bloodline after the list
    // of levels.
    EXPECT_TRUE(info->text().endsWith(QStringLiteral("This power is a trademark of the Zeta Line bloodline.")));
    // A name no discipline carries, in other letter case or with a quote, leaves the line.
    for (const char* name : {"celerity", "O\"Dell", ""}) {
        // Set anew for each name, so a text changed by one case cannot hide behind the next.
        info->setText(QStringLiteral("kept"));
        row->setText(QString::fromUtf8(name));
        w->PowerField_MouseEnter(0);
        EXPECT_EQ(info->text(), QStringLiteral("kept")) << name;
    }
}

TEST(GhoulSheet, DisciplineDotsClearOnlyARatingOfOne)
{
    const Sheet w = makeSheet();
    struct Case {
        int before, x, after;
    };
    // The results fit dots 12 pixels wide, x / 12 + 1: 5 is the first dot, 40 the fourth and 50
    // the fifth. A click on the first dot clears a rating of 1 but brings 3 down to 1, while a
    // click on the fourth at a rating of 4 changes nothing.
    const Case cases[] = {{0, 5, 1}, {1, 5, 0}, {3, 5, 1}, {2, 50, 5}, {4, 40, 4}};
    for (const Case& c : cases) {
        w->chPowers[2] = c.before;
        w->PowerDot_MouseDown(2, c.x, 6);
        EXPECT_EQ(w->chPowers[2], c.after) << c.before << " at " << c.x;
    }
    w->findControl<QAbstractButton>(QStringLiteral("LockButton"))->setChecked(true);
    w->PowerDot_MouseDown(2, 50, 6);
    // Still 4 from the last case: with the dots locked, the click on the fifth dot is ignored,
    // unlike a click on the vitae boxes.
    EXPECT_EQ(w->chPowers[2], 4);
}

TEST(GhoulSheet, FillingEveryControlOnPageOneShowsOnlyPageOne)
{
    const SmallRules rules;
    const Sheet w = makeSheet();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    Data::StyledText styled;
    // Two lines and a font of its own, so the styled areas have to lay out more than a plain word.
    styled.appendRun({QStringLiteral("Line one\nline two"), QStringLiteral("Arial"), 12});
    // As a reader fills a sheet: every text, popup, styled area, list and the portrait.
    for (QWidget* c : w->controls().controls()) {
        // Read-only fields are left alone. "3" suits number fields and text fields alike.
        if (auto* line = qobject_cast<QLineEdit*>(c); line && !line->isReadOnly())
            line->setText(QStringLiteral("3"));
        else if (auto* popup = qobject_cast<QComboBox*>(c))
            popup->setCurrentIndex(popup->count() - 1);
        else if (auto* area = qobject_cast<QTextEdit*>(c))
            Data::StyledTextQuick(area, styled);
        else if (auto* list = qobject_cast<sheets::ListBox*>(c))
            list->setCell(list->addRow(QStringLiteral("Knife")), 1, QStringLiteral("1"));
    }
    QImage portrait(40, 60, QImage::Format_ARGB32);
    portrait.fill(Qt::darkRed);
    // Assigning the picture does not show it; DisplayImage does.
    w->chPic = portrait;
    w->DisplayImage();
    w->DrawVitae();
    for (int i = 0; i < 9; ++i)
        w->DrawPowerDots(i);
    for (QWidget* c : w->controls().controls()) {
        // Page 0 controls stand outside the tabs and stay in view together with page 1, hence the
        // test for page <= 1. Asking for visibility relative to the content leaves the state of
        // the window itself out of it.
        const int page = tabsOf(*w)->pageOf(c);
        EXPECT_EQ(c->isVisibleTo(w->content()), page <= 1) << qPrintable(c->objectName()) << " on page " << page;
    }
}

TEST(GhoulSheet, EveryChangeToTheCharacterSetsModified)
{
    const Sheet w = makeSheet();
    // Erasing needs something to erase, so the "erase image" change puts this portrait in first.
    QImage portrait(10, 10, QImage::Format_ARGB32);
    portrait.fill(Qt::blue);
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The handlers are called directly with points inside the controls, one after another on the
    // same sheet. The ladder click shows page 2 first, where its canvas is.
    const Change changes[] = {
        {"ladder click", [&] { tabsOf(*w)->setValue(1); w->HMDotCanvas_MouseDown(6, 30); }},
        {"damage menu", [&] { w->HealthGroupBox_ContextualMenuAction(platform::MenuItem(QStringLiteral("Add Lethal"))); }},
        {"health box", [&] { w->HealthCanvas_MouseDown(5, 5); }},
        {"willpower box", [&] { w->WillpowerCanvas_MouseDown(5, 5); }},
        {"erase image", [&] { w->chPic = portrait; w->ClearImageButton_Action(); }},
        {"added weapon", [&] { w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"))->addRow(QStringLiteral("Knife")); }},
        {"attribute", [&] { w->PhysicalAttributeDot_MouseDown(2, 40, 5); }},
        {"merit field", [&] { w->findControl<QLineEdit>(QStringLiteral("MeritField"), 0)->setText(QStringLiteral("Resources")); }},
    };
    for (const Change& c : changes) {
        // Cleared before each change, so a flag set by the one before cannot pass for this one.
        w->modified = false;
        c.make();
        EXPECT_TRUE(w->modified) << c.what;
    }
    // Stamina 4 now: the vitae track shows four boxes.
    EXPECT_EQ(w->chPhysicalAttributes[2], 4);
    EXPECT_TRUE(w->chPic.isNull());
}

TEST(GhoulSheet, ClosingAModifiedSheetWhoseSaveFailsKeepsItOpen)
{
    // Closing may delete the window, so a QPointer watches it and turns null if that happens. The
    // owning pointer of the other tests would then delete it a second time.
    QPointer<GhoulSheetWindow> w = new GhoulSheetWindow;
    w->show();
    w->modified = true;
    // Both answers are set before the close, which asks its questions within the call: first
    // whether to save, then where.
    dialogs().answerCaution(platform::CautionAnswer::Action);
    // A folder that does not exist: the file cannot be written.
    const QTemporaryDir dir;
    dialogs().answerSave(dir.filePath(QStringLiteral("missing/ghoul.xml")));
    w->FileClose_Action();
    // A deletion put off with deleteLater waits for the event loop, which does not run here.
    // Without this line a sheet already marked for deletion would still look open.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialogs().takeCautions().size(), 1);
    EXPECT_EQ(dialogs().takeMessages(),
              QStringList{sheets::file::saveProblemMessage() + QStringLiteral(" No such file or directory.")});
    // ASSERT and not EXPECT, because the lines below use the pointer.
    ASSERT_FALSE(w.isNull());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->modified);
    // The save failed and the sheet stayed, so the test has to remove it itself.
    delete w.data();
}

TEST(GhoulSheet, StartingPointsText)
{
    const Sheet w = makeSheet();
    // The lines are parted by carriage returns. One more at the end of the text would show as an
    // empty twelfth line.
    const QStringList lines = w->line().startingPointsText.split(QLatin1Char('\r'));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(u'•'); }));
    EXPECT_EQ(lines.at(9), QStringLiteral("•Starting Morality = 6"));
    // The blank at the end belongs to the text.
    EXPECT_EQ(lines.last(), QStringLiteral("•Starting Disciplines = 2 "));
    EXPECT_EQ(w->line().startingPointsTitle, QStringLiteral("Ghoul Starting Points"));
}

TEST(GhoulSheet, TheStartWindowOpensANewSheet)
{
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(400, 10));  // the Ghoul cell
    start->NewBlankButton->click();
    QList<GhoulSheetWindow*> opened;
    // The list also holds hidden windows, hence the check for visibility. Finding exactly one
    // relies on earlier tests having left no Ghoul sheet open.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<GhoulSheetWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->windowTitle(), QStringLiteral("Ghoul"));
    EXPECT_FALSE(opened.first()->modified);
    // The sheet was opened by the start window and no pointer here owns it, so everything is
    // closed before the next test.
    testsupport::closeAllWindows();
}
