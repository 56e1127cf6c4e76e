// The Changeling sheet's form as other code relies on it: names, indices, kinds and pages that
// the readers, the writer, the picker and the character manager address; captions that serve
// as rules-data keys; the "ch" bounds; the wiring of every handler; pages, row geometry, the
// Clarity ladder and resizing.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "app/Pictures.h"
#include "platform/Canvas.h"
#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/core/TraitRules.h"
#include "windows/NewOpenWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

// Checks the built Changeling form against fixed lists: which controls exist, their kinds, pages,
// captions, sizes and positions, and which events reach which handler. Each test makes its own
// sheet through makeSheet() and mostly reads it without showing it; only tests that need real
// layout or real input wait for the window to be exposed. Handler wiring is checked on a recording
// sheet made from the same form table and event table, which logs calls by control name and index.
// Checks of a general kind, such as anchoring and page visibility, go through the helpers shared
// in testsupport. Page numbers count from 1 in pageOf and the address list but from 0 in the tab
// panel's value.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using sheets::NoIndex;
using namespace testsupport;

namespace {

// Deletes through the QWidget base, whose destructor is virtual, so the whole window goes. A sheet
// held this way must not be closed by its test: the window carries WA_DeleteOnClose, and the
// pointer would then delete it a second time.
struct SheetDeleter {
    void operator()(QWidget* w) const { delete w; }
};
using Sheet = std::unique_ptr<ChangelingSheetWindow, SheetDeleter>;

// Relies on the application's loading flag being off; with it on, the constructor leaves out the
// starting values that later tests read.
Sheet makeSheet() { return Sheet(new ChangelingSheetWindow); }

// The table is static, so it can be handed to the recording sheet and the resize helper without
// asking a window for it.
const std::vector<sheets::ControlSpec>& form() { return ChangelingSheetWindow::formTable(); }

// The index must be one that exists: the lookup gives null for a hole in the Label array, and the
// result is used at once.
QString labelText(const ChangelingSheetWindow& w, int index)
{
    return w.findControl<QLabel>(QStringLiteral("Label"), index)->text();
}

}  // namespace

TEST(ChangelingSheetForm, ControlsOtherCodeAddressesExistWithKindAndPage)
{
    const Sheet w = makeSheet();
    // Each row gives a name, its indices, the expected class and the page. Empty braces mean a
    // single control without an index, and page 0 means it stands outside the tab pages, as the
    // panel itself and InfoText do. Clarity fields run from 1 to 10, while the other arrays start
    // at 0.
    const QList<Addressed> addressed = {
        {"TabPanel1", {}, "sheets::TabPanel", 0},
        {"NameField", {}, "QLineEdit", 1}, {"PlayerField", {}, "QLineEdit", 1},
        {"ChronicleField", {}, "QLineEdit", 1}, {"ConceptField", {}, "QLineEdit", 1},
        {"KithField", {}, "QLineEdit", 1}, {"CourtField", {}, "QLineEdit", 1},
        {"VirtuePopup", {}, "QComboBox", 1}, {"VicePopup", {}, "QComboBox", 1}, {"SeemingPopup", {}, "QComboBox", 1},
        {"MentalText", range(0, 2), "QLabel", 1}, {"PhysicalText", range(0, 2), "QLabel", 1},
        {"SocialText", range(0, 2), "QLabel", 1},
        {"MentalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"PhysicalAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"SocialAttributeDot", range(0, 2), "platform::Canvas", 1},
        {"HealthGroupBox", {}, "QGroupBox", 1},
        {"HealthDotsCanvas", {}, "platform::Canvas", 1}, {"HealthCanvas", {}, "platform::Canvas", 1},
        {"WillpowerDotsCanvas", {}, "platform::Canvas", 1}, {"WillpowerCanvas", {}, "platform::Canvas", 1},
        {"WyrdCanvas", {}, "platform::Canvas", 1}, {"GlamourCanvas", {}, "platform::Canvas", 1},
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
        {"MeritField", range(0, 18), "QLineEdit", 2}, {"MeritDot", range(0, 18), "platform::Canvas", 2},
        {"ContractField", range(0, 8), "QLineEdit", 2}, {"ContractDot", range(0, 8), "platform::Canvas", 2},
        {"HMField", range(1, 10), "QLineEdit", 2}, {"HMDotCanvas", {}, "platform::Canvas", 2},
        {"MotleyField", {}, "QLineEdit", 2}, {"EntitlementField", {}, "QLineEdit", 2},
        {"ContractsListBox", {}, "sheets::ListBox", 2},
        {"SeemingBlessingCurseField", {}, "EditStyledField", 2}, {"DerangementField", {}, "EditStyledField", 2},
        {"GoblinContractField", {}, "EditStyledField", 2},
        {"MoreContractsField", {}, "EditStyledField", 3}, {"MoreSkillsField", {}, "EditStyledField", 3},
        {"MoreMeritsField", {}, "EditStyledField", 3}, {"LanguageField", {}, "EditStyledField", 3},
        {"FlawField", {}, "EditStyledField", 3}, {"SpentOnField", {}, "EditStyledField", 3},
        {"ExperienceField2", {}, "QLineEdit", 3}, {"SpentExperienceField", {}, "QLineEdit", 3},
        {"AgeField", {}, "QLineEdit", 3}, {"ApparentAgeField", {}, "QLineEdit", 3}, {"DoBField", {}, "QLineEdit", 3},
        {"TakenField", {}, "QLineEdit", 3}, {"HairField", {}, "QLineEdit", 3}, {"EyesField", {}, "QLineEdit", 3},
        {"RaceField", {}, "QLineEdit", 3}, {"NationalityField", {}, "QLineEdit", 3},
        {"HeightField", {}, "QLineEdit", 3}, {"WeightField", {}, "QLineEdit", 3}, {"GenderField", {}, "QLineEdit", 3},
        {"AppearanceField", {}, "EditStyledField", 4}, {"AlliesField", {}, "EditStyledField", 4},
        {"MentorField", {}, "EditStyledField", 4}, {"ContactsField", {}, "EditStyledField", 4},
        {"ResourcesField", {}, "EditStyledField", 4}, {"TokenField", {}, "EditStyledField", 4},
        {"RetainersField", {}, "EditStyledField", 4}, {"HollowField", {}, "EditStyledField", 4},
        {"EquipmentField", {}, "EditStyledField", 5}, {"EquipmentSelectButton", {}, "QAbstractButton", 5},
        {"WeaponsList", {}, "sheets::ListBox", 5}, {"ArmorList", {}, "sheets::ListBox", 5},
        {"NotesField", {}, "EditStyledField", 6}, {"HistoryField", {}, "EditStyledField", 7},
        {"PledgesField", {}, "EditStyledField", 8}, {"CharImageWell", {}, "sheets::PictureWell", 8},
        {"ClearImageButton", {}, "QAbstractButton", 8}, {"CopyImageButton", {}, "QAbstractButton", 8},
        {"InfoText", {}, "QLabel", 0},
    };
    expectAddressed(*w, addressed);
    // The total counts captions and group boxes too, so a control added or removed anywhere has to
    // be reflected here, even if no other code addresses it.
    EXPECT_EQ(w->controls().count(), 303);
    const QList<QWidget*> all = w->controls().controls();
    // The list is in creation order, so these two checks hold its ends in place.
    EXPECT_EQ(all.first()->objectName(), QStringLiteral("TabPanel1"));
    EXPECT_EQ(all.last()->objectName(), QStringLiteral("GoblinContractField"));
}

TEST(ChangelingSheetForm, ArraysHoldExactlyTheirMembersAndHolesFindNothing)
{
    const Sheet w = makeSheet();
    // range() includes both ends, so this starts with nine labels, 0 to 8. The numbering has gaps,
    // and they must stay: code that addresses a label by its index would otherwise reach a
    // different one.
    QList<int> labels = range(0, 8);
    labels << range(18, 25) << 33 << range(50, 58) << range(61, 79) << range(82, 88) << range(90, 93)
           << range(98, 107);
    EXPECT_EQ(w->controls().indices(QStringLiteral("Label")), labels);
    struct Hole {
        const char* name;
        int index;
    };
    // Takes indices just past the ends, indices inside the gaps, and the two mixed forms: an array
    // name without an index, and a single control asked for with index 0. Each must give null and
    // not a neighbouring control.
    const Hole holes[] = {{"Label", 89}, {"HMField", 0}, {"MeritField", 19}, {"ContractField", 9},
                          {"MeritDot", 19}, {"ContractDot", 9}, {"HMField", 11}, {"Label", 59},
                          {"Label", 60}, {"Label", 9}, {"Label", 26}, {"MentalSkill", 8},
                          {"SocialAttributeDot", 3}, {"MeritField", NoIndex}, {"NameField", 0}};
    for (const Hole& h : holes)
        EXPECT_EQ(w->control(QString::fromLatin1(h.name), h.index), nullptr) << h.name << "(" << h.index << ")";
}

TEST(ChangelingSheetForm, CaptionsAndStartingContents)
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
    // The position in the list is the control's index, so a swapped pair of captions fails even
    // though both words are present.
    for (const auto& [array, texts] : captions)
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(w->findControl<QLabel>(QString::fromLatin1(array), i)->text(), texts.at(i)) << array << i;

    // The identity labels do not follow the rows: Seeming heads the third column.
    const QRect seeming = w->control(QStringLiteral("SeemingPopup"))->geometry();
    const QRect kith = w->control(QStringLiteral("KithField"))->geometry();
    const QRect court = w->control(QStringLiteral("CourtField"))->geometry();
    EXPECT_TRUE(seeming.top() < kith.top() && kith.top() < court.top());
    // A caption belongs to a field when it ends left of it and their vertical centres differ by at
    // most 3 pixels, which allows for the different heights of labels and edit fields.
    const auto besideRow = [&](int label, const QRect& field) {
        const QRect caption = w->control(QStringLiteral("Label"), label)->geometry();
        return caption.right() < field.left() && qAbs(caption.center().y() - field.center().y()) <= 3;
    };
    EXPECT_EQ(labelText(*w, 5), QStringLiteral("Seeming:"));
    EXPECT_TRUE(besideRow(5, seeming));
    EXPECT_EQ(labelText(*w, 4), QStringLiteral("Kith:"));
    EXPECT_TRUE(besideRow(4, kith));
    EXPECT_EQ(labelText(*w, 8), QStringLiteral("Court:"));
    EXPECT_TRUE(besideRow(8, court));
    // "Entitlement:" is made among the first page's controls but captions a page-2 field.
    EXPECT_EQ(labelText(*w, 21), QStringLiteral("Entitlement:"));
    // pageOf counts from 1, so 2 is the page that the tab panel calls value 1.
    EXPECT_EQ(tabsOf(*w)->pageOf(w->control(QStringLiteral("Label"), 21)), 2);
    EXPECT_TRUE(besideRow(21, w->control(QStringLiteral("EntitlementField"))->geometry()));
    EXPECT_TRUE(besideRow(25, w->control(QStringLiteral("MotleyField"))->geometry()));

    auto* tabs = tabsOf(*w);
    // The form captions the eighth page "Lineage"; opening the sheet renames it.
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Expanded Traits", "Expanded Traits 2",
                                             "Equip", "Notes", "History", "Pledges"}));
    EXPECT_EQ(tabs->value(), 0);

    // The popups take their entries from the rules data, which this test does not load, so they
    // must be empty. A test that fills the global data and does not restore it would break this
    // check.
    for (const char* popup : {"VirtuePopup", "VicePopup", "SeemingPopup"})
        EXPECT_EQ(w->findControl<QComboBox>(QString::fromLatin1(popup))->count(), 0) << popup;
    EXPECT_EQ(w->findControl<QLineEdit>(QStringLiteral("SizeField"))->text(), QStringLiteral("5"));
    EXPECT_TRUE(w->findControl<QLineEdit>(QStringLiteral("ExperienceField2"))->isReadOnly());
    EXPECT_FALSE(w->findControl<QLineEdit>(QStringLiteral("SpentExperienceField"))->isReadOnly());
    auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
    EXPECT_TRUE(lock->isCheckable());
    EXPECT_FALSE(lock->isChecked());
    EXPECT_EQ(lock->text(), QStringLiteral("Lock Dots"));

    auto* info = w->findControl<QLabel>(QStringLiteral("InfoText"));
    EXPECT_TRUE(info->text().isEmpty());
    EXPECT_TRUE(info->wordWrap());
    // Tests the one flag only, so the vertical alignment is left open.
    EXPECT_TRUE(info->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(info->palette().color(QPalette::WindowText), QColor(128, 0, 64));
    EXPECT_EQ(w->controls().parentOf(info), QStringLiteral("Placard1"));
    // A caption from outside never turns into markup: static texts show plain text.
    info->setText(QStringLiteral("<b>Wyrd</b>"));
    // A QLabel left on its default AutoText would guess from the tags and show this string in
    // bold; PlainText shows the characters as typed.
    EXPECT_EQ(info->textFormat(), Qt::PlainText);

    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas1"))->backdrop(), Pictures::attributesbacksplash_long());
    // Checked before the comparison below, because two null pictures could also be equal and hide
    // a failed load.
    EXPECT_FALSE(Pictures::changeling().isNull());
    EXPECT_EQ(w->findControl<platform::Canvas>(QStringLiteral("Canvas2"))->backdrop(), Pictures::changeling());
    // The canvas has exactly the picture's size, so the picture fits without scaling or cropping.
    EXPECT_EQ(w->control(QStringLiteral("Canvas2"))->size(), Pictures::changeling().size());
    EXPECT_TRUE(w->findControl<platform::Canvas>(QStringLiteral("ContractDot"), 0)->backdrop().isNull());
}

TEST(ChangelingSheetForm, TheEighthTabCanBeRenamedAlone)
{
    const Sheet w = makeSheet();
    auto* tabs = tabsOf(*w);
    // Puts the eighth tab in front first, so the last check can show that renaming it does not
    // move the selection.
    tabs->setValue(7);
    tabs->setCaption(7, QStringLiteral("Pledges"));
    tabs->setCaption(8, QStringLiteral("None"));  // no such tab: nothing changes
    tabs->setCaption(-1, QStringLiteral("None"));
    EXPECT_EQ(tabs->captions(), (QStringList{"Attributes", "Other Traits", "Expanded Traits", "Expanded Traits 2",
                                             "Equip", "Notes", "History", "Pledges"}));
    EXPECT_EQ(tabs->value(), 7);
}

TEST(ChangelingSheetForm, MeritAndContractRowsKeepTheirDesignedTops)
{
    const Sheet w = makeSheet();
    // 22 pixels a row, but some rows stand one pixel higher than that step would put them.
    const QList<int> higherFields = {7, 8, 16, 17};
    const QList<int> higherDots = {6, 7, 8, 15, 16, 17};
    for (int i = 0; i <= 18; ++i) {
        const int fieldTop = 81 + 22 * i - (higherFields.contains(i) ? 1 : 0);
        const int dotTop = 85 + 22 * i - (higherDots.contains(i) ? 1 : 0);
        EXPECT_EQ(w->control(QStringLiteral("MeritField"), i)->geometry(), QRect(44, fieldTop, 100, 20)) << i;
        EXPECT_EQ(w->control(QStringLiteral("MeritDot"), i)->geometry(), QRect(155, dotTop, 60, 12)) << i;
        // There are nine contract rows against nineteen merit rows; the first nine of both share
        // the same tops.
        if (i > 8)
            continue;
        EXPECT_EQ(w->control(QStringLiteral("ContractField"), i)->geometry(), QRect(249, fieldTop, 100, 20)) << i;
        EXPECT_EQ(w->control(QStringLiteral("ContractDot"), i)->geometry(), QRect(361, dotTop, 60, 12)) << i;
    }
    // Each row's dots stand within its name field, inside the row's group box.
    for (const char* group : {"GroupBox4", "GroupBox5"}) {
        const QRect box = w->control(QString::fromLatin1(group))->geometry();
        // Compares the characters; a plain == between two const char pointers would compare
        // addresses.
        const char* dots = QLatin1String(group) == QLatin1String("GroupBox4") ? "MeritDot" : "ContractDot";
        for (int i : w->controls().indices(QString::fromLatin1(dots)))
            EXPECT_TRUE(box.contains(w->control(QString::fromLatin1(dots), i)->geometry())) << dots << i;
    }
}

TEST(ChangelingSheetForm, TrackCanvasesHoldExactlyTheirRows)
{
    const Sheet w = makeSheet();
    struct Track {
        const char* name;
        QList<int> indices;
        traits::RowLayout layout;
    };
    const traits::RowLayout twentyDots{20};
    // A hundred boxes at 25 to a line make four lines; at 12 pixels each way that is 25 * 12 = 300
    // by 4 * 12 = 48, the size checked further down.
    const traits::RowLayout glamourPool{100, 12, 0, 5, 25, 12};
    const QList<Track> tracks = {
        {"MentalAttributeDot", range(0, 2), traits::TenDots},  {"PhysicalAttributeDot", range(0, 2), traits::TenDots},
        {"SocialAttributeDot", range(0, 2), traits::TenDots},  {"MentalSkillDot", range(0, 7), traits::TenDots},
        {"PhysicalSkillDot", range(0, 7), traits::TenDots},    {"SocialSkillDot", range(0, 7), traits::TenDots},
        {"WyrdCanvas", {NoIndex}, traits::TenDots},            {"MeritDot", range(0, 18), traits::FiveDots},
        {"ContractDot", range(0, 8), traits::FiveDots},        {"HealthDotsCanvas", {NoIndex}, traits::FifteenDots},
        {"HealthCanvas", {NoIndex}, traits::FifteenDots},      {"WillpowerDotsCanvas", {NoIndex}, twentyDots},
        {"WillpowerCanvas", {NoIndex}, twentyDots},            {"GlamourCanvas", {NoIndex}, glamourPool},
    };
    // Equality is needed in both directions: a canvas too small cuts off the last dots, and one
    // too large has pixels that belong to no dot. Five dots, for example, take 5 * 12 = 60 by 12.
    for (const Track& t : tracks)
        for (int i : t.indices)
            EXPECT_EQ(w->control(QString::fromLatin1(t.name), i)->size(), t.layout.extent()) << t.name << "(" << i << ")";
    EXPECT_EQ(glamourPool.extent(), QSize(300, 48));
    // Nine steps of 22 pixels and a last one of 17 make 215, so y 214 is the lowest position that
    // can be clicked.
    EXPECT_EQ(w->control(QStringLiteral("HMDotCanvas"))->size(), QSize(12, 215));
    EXPECT_EQ(w->control(QStringLiteral("MotleyField"))->height(), 22);
}

TEST(ChangelingSheetForm, EachClarityFieldStandsOnItsLadderLevel)
{
    const Sheet w = makeSheet();
    // The fields carry their level as index, 1 to 10, so the array runs against the order on
    // screen: level 10 is at the top of the ladder.
    expectLadderFieldsOnTheirLevels(*w);
    EXPECT_EQ(labelText(*w, 50), QStringLiteral("Clarity"));
}

TEST(ChangelingSheetForm, ListsOfTheEquipAndOtherTraitsPages)
{
    const Sheet w = makeSheet();
    // Column widths are shares of the viewport, which gets its final size only when the window is
    // laid out and the list's page is in front. Hence the show, the wait and the switch to page 4
    // before anything is measured.
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    tabsOf(*w)->setValue(4);
    auto* weapons = w->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    auto* armor = w->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    const auto headings = [](const sheets::ListBox* list) {
        QStringList all;
        for (int c = 0; c < list->columnCount(); ++c)
            all << list->heading(c);
        return all;
    };
    EXPECT_EQ(headings(weapons), (QStringList{"Weapon", "Dmg", "Range", "Strength", "Clip", "Size", "Dur.", "Cost", "Special"}));
    EXPECT_EQ(headings(armor), (QStringList{"Armor", "Rating", "Strength", "Penalty", "Speed", "Cost", "Special"}));
    const int width = weapons->viewport()->width();
    // Widths are whole pixels, so the shares may be off by one: a viewport of 505 gives 101 for a
    // fifth and 50 or 51 for a tenth.
    EXPECT_NEAR(weapons->columnWidth(0), width * 0.2, 1);
    EXPECT_NEAR(weapons->columnWidth(2), width * 0.1, 1);
    EXPECT_NEAR(weapons->columnWidth(8), width * 0.3, 1);
    // The loop ends before the seventh column. Seven equal columns cannot fill every width
    // exactly, 500 being 7 * 71 + 3, so the last one is not held to the common width.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(armor->columnWidth(c), armor->columnWidth(0)) << c;
    for (sheets::ListBox* list : {weapons, armor}) {
        EXPECT_EQ(list->rowCount(), 0);
        EXPECT_TRUE(list->isHeadingRowVisible());
    }
    // Weapon rows can be put in another order by dragging; armor rows cannot.
    EXPECT_TRUE(weapons->rowsDraggable());
    // Two separate switches: the list's own row moving and the drag support of Qt's item views.
    // Both must be off for rows that stay where they are.
    EXPECT_FALSE(armor->rowsDraggable());
    EXPECT_FALSE(armor->dragEnabled());

    auto* clauses = w->findControl<sheets::ListBox>(QStringLiteral("ContractsListBox"));
    // The clause list is a plain one-column list, so its readers take column 0 and there is no
    // heading to show.
    EXPECT_EQ(clauses->columnCount(), 1);
    EXPECT_EQ(clauses->rowCount(), 0);
    EXPECT_FALSE(clauses->isHeadingRowVisible());
    EXPECT_FALSE(clauses->rowsDraggable());
    EXPECT_FALSE(clauses->dragEnabled());
}

TEST(ChangelingSheetForm, WindowFrameAndCharacterStateBounds)
{
    const Sheet w = makeSheet();
    // Going through QWidget makes this a question to the meta-object at run time; code that looks
    // through top-level widgets for sheets depends on the same cast.
    EXPECT_NE(qobject_cast<sheets::SheetWindow*>(static_cast<QWidget*>(w.get())), nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Changeling"));
    EXPECT_EQ(w->content()->size(), QSize(885, 585));
    // Since the window cannot shrink below its opening size, anchored controls only ever have to
    // cope with growth.
    EXPECT_EQ(w->minimumSize(), w->size()) << "no smaller than it opens";
    EXPECT_EQ(w->maximumSize(), QSize(32000, 32000));
    EXPECT_TRUE(w->testAttribute(Qt::WA_DeleteOnClose));

    // Every array one cell longer than the rows or boxes it backs, in declared order.
    const std::vector<size_t> sizes = {w->chContracts.size(),       w->chHealthDamage.size(),
                                       w->chMentalAttributes.size(), w->chMentalSkills.size(),
                                       w->chMerits.size(),           w->chPhysicalAttributes.size(),
                                       w->chPhysicalSkills.size(),   w->chSocialAttributes.size(),
                                       w->chSocialSkills.size(),     w->chGlamourSpent.size(),
                                       w->chWillpowerSpent.size()};
    EXPECT_EQ(sizes, (std::vector<size_t>{10, 21, 4, 9, 20, 4, 9, 4, 9, 101, 21}));
    // Ties the array to the rows really on the form, so adding a contract row without enlarging
    // the array fails here.
    EXPECT_EQ(w->chContracts.size(), size_t(w->controls().indices(QStringLiteral("ContractDot")).size() + 1));
    EXPECT_EQ(w->chMerits.size(), size_t(w->controls().indices(QStringLiteral("MeritDot")).size() + 1));

    // The generic parameters let one lambda serve both the rating arrays and the spent-box arrays,
    // since false compares equal to 0.
    const auto allZero = [](const auto& cells) {
        return std::all_of(cells.begin(), cells.end(), [](auto v) { return v == 0; });
    };
    // A new character: the starting values are the only ratings.
    EXPECT_TRUE(allZero(w->chContracts) && allZero(w->chMerits) && allZero(w->chHealthDamage)
                && allZero(w->chMentalSkills) && allZero(w->chPhysicalSkills) && allZero(w->chSocialSkills));
    EXPECT_TRUE(allZero(w->chGlamourSpent) && allZero(w->chWillpowerSpent));
    // Setting the starting values must not count as an edit, or closing an untouched sheet would
    // ask about saving.
    EXPECT_FALSE(w->modified);
    EXPECT_FALSE(w->equipselectopen);
    EXPECT_TRUE(w->saveaspath.isEmpty());
    EXPECT_TRUE(w->EquipmentSelectWindow.isNull());
    EXPECT_TRUE(w->chPic.isNull());
}

TEST(ChangelingSheetForm, BuildingRunsNoHandlerAndEveryEventReachesItsOwn)
{
    const Sheet real = makeSheet();
    const std::vector<sheets::EventSpec> table = real->formEvents();
    // Equal control and event pairs fall together in the set, so it is smaller than the table as
    // soon as one pair is bound twice.
    QSet<QString> bindings;
    for (const sheets::EventSpec& e : table)
        bindings.insert(QStringLiteral("%1/%2").arg(QLatin1String(e.control)).arg(int(e.event)));
    EXPECT_EQ(bindings.size(), int(table.size())) << "one handler per control and event";
    EXPECT_EQ(table.size(), 141u);

    // Built from the same form and events as the real sheet, but its handlers only write their
    // name and index to a log. logWhenBuilt holds what had been logged by the end of construction
    // and must be empty: a handler running that early could meet controls that do not exist yet.
    RecordingSheet w(form(), table);
    EXPECT_TRUE(w.logWhenBuilt.isEmpty()) << qPrintable(w.logWhenBuilt.join(QLatin1Char(' ')));
    // After building, the open events of the lists and the picture well, in creation order.
    EXPECT_EQ(w.log, (QStringList{"WeaponsList_Open(-1)", "ArmorList_Open(-1)", "CharImageWell_Open(-1)"}));
    // Drops the open events, so that the final comparison holds only what the input below causes.
    w.log.clear();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // One event object serves several widgets; it is sent directly, so it does not matter whether
    // the widget's page is in front, as with SocialSkillDot here.
    QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
    QApplication::sendEvent(w.control(QStringLiteral("GlamourCanvas")), &enter);
    QApplication::sendEvent(w.control(QStringLiteral("SocialSkillDot"), 0), &enter);  // skill dots answer presses only
    // A single character is typed because each one changes the text and would add its own log
    // entry.
    QTest::keyClicks(w.findControl<QLineEdit>(QStringLiteral("KithField")), QStringLiteral("X"));
    tabsOf(w)->setValue(1);
    QTest::mouseClick(w.control(QStringLiteral("MeritDot"), 18), Qt::LeftButton, {}, QPoint(50, 6));
    QTest::mouseClick(w.control(QStringLiteral("ContractDot"), 0), Qt::LeftButton, {}, QPoint(10, 6));
    QApplication::sendEvent(w.control(QStringLiteral("ContractField"), 8), &enter);
    // setText also reports a text change, so values written by code reach the handler just as
    // typed ones do.
    w.findControl<QLineEdit>(QStringLiteral("HMField"), 10)->setText(QStringLiteral("Fugue"));
    QApplication::sendEvent(w.control(QStringLiteral("HMField"), 10), &enter);  // answers no pointer
    auto* clauses = w.findControl<sheets::ListBox>(QStringLiteral("ContractsListBox"));
    QTest::mouseDClick(clauses->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(w.control(QStringLiteral("HMDotCanvas")), Qt::LeftButton, {}, QPoint(6, 214));
    QTest::mouseClick(w.control(QStringLiteral("Label"), 50), Qt::LeftButton);  // captions answer nothing
    // MentalAttributeDot is on the first page, so that page has to come to the front before a real
    // click; the switch adds a second TabPanel1 entry to the log.
    tabsOf(w)->setValue(0);
    QTest::mouseClick(w.control(QStringLiteral("MentalAttributeDot"), 2), Qt::LeftButton, {}, QPoint(70, 6));
    QTest::mouseClick(w.findControl<QAbstractButton>(QStringLiteral("LockButton")), Qt::LeftButton);

    // The whole log is compared, so an extra call fails as surely as a missing one. Fifteen
    // actions give eleven entries: entering SocialSkillDot and HMField, clicking the caption and
    // clicking LockButton leave no trace. The number in brackets is the array index, or -1 for a
    // single control.
    EXPECT_EQ(w.log, (QStringList{"GlamourCanvas_MouseEnter(-1)", "KithField_TextChange(-1)", "TabPanel1_Change(-1)",
                                  "MeritDot_MouseDown(18)", "ContractDot_MouseDown(0)",
                                  "ContractField_MouseEnter(8)", "HMField_TextChange(10)",
                                  "ContractsListBox_DoubleClick(-1)", "HMDotCanvas_MouseDown(-1)",
                                  "TabPanel1_Change(-1)", "MentalAttributeDot_MouseDown(2)"}));
}

TEST(ChangelingSheetForm, EachPageShowsExactlyItsOwnControls)
{
    const Sheet w = makeSheet();
    expectEachPageShowsExactlyItsOwnControls(*w);
}

TEST(ChangelingSheetForm, NoControlOutsideTheWindowOrWhollyUnderAnother)
{
    const Sheet w = makeSheet();
    // A control fully covered by a sibling gets no mouse clicks, although it would still be found
    // by name and index.
    expectNoControlOutsideTheWindowOrWhollyUnderAnother(*w);
}

TEST(ChangelingSheetForm, ResizingKeepsAnchoredDistances)
{
    // Grows the height alone, the width alone, then both by unequal amounts, so a control tied to
    // the wrong axis shows up. Each step takes a new sheet, as sizes would otherwise add up.
    for (const QSize grow : {QSize(0, 100), QSize(100, 0), QSize(37, 41)}) {
        SCOPED_TRACE(testing::Message() << "grown by " << grow.width() << " x " << grow.height());
        const Sheet w = makeSheet();
        const int dw = grow.width(), dh = grow.height();
        // The four numbers are the expected changes in x, y, width and height. Where one control
        // stretches, its neighbours have to move: EquipmentField takes the added height, so the
        // two lists under it shift down by dh, and PledgesField takes the added width, so the
        // picture controls shift right by dw.
        const QList<Resized> cases = {
            {"TabPanel1", NoIndex, {0, 0, dw, dh}},
            {"ContractsListBox", NoIndex, {0, 0, 0, dh}},
            {"Label", 69, {0, dh, 0, 0}},
            {"DerangementField", NoIndex, {0, dh, 0, 0}},
            {"StaticText1", NoIndex, {dw, 0, 0, 0}},
            {"EquipmentField", NoIndex, {0, 0, dw, dh}},
            {"WeaponsList", NoIndex, {0, dh, dw, 0}},
            {"ArmorList", NoIndex, {0, dh, dw, 0}},
            {"EquipmentSelectButton", NoIndex, {dw, 0, 0, 0}},
            {"NotesField", NoIndex, {0, 0, dw, dh}},
            {"HistoryField", NoIndex, {0, 0, dw, dh}},
            {"PledgesField", NoIndex, {0, 0, dw, dh}},
            {"CharImageWell", NoIndex, {dw, 0, 0, 0}},
            {"Label", 79, {dw, 0, 0, 0}},
            {"ClearImageButton", NoIndex, {dw, 0, 0, 0}},
            {"CopyImageButton", NoIndex, {dw, 0, 0, 0}},
            {"Placard1", NoIndex, {0, dh, dw, 0}},
            {"InfoText", NoIndex, {0, dh, dw, 0}},
        };
        expectResizedAsAnchored(*w, form(), grow, cases);
        // Absolute values for one case, as a check on the differences above. The clause list opens
        // 192 high and reaches 292; the caption and field that move with it go from 288 to 388 and
        // from 309 to 409, so they stay 21 pixels apart.
        if (dh == 100) {
            EXPECT_EQ(w->control(QStringLiteral("ContractsListBox"))->height(), 292);
            EXPECT_EQ(w->control(QStringLiteral("Label"), 69)->y(), 388);
            EXPECT_EQ(w->control(QStringLiteral("DerangementField"))->y(), 409);
        }
    }
}

TEST(ChangelingSheetForm, ExactlyTheTwentyOneStyledFieldsAnswerTheFormatMenu)
{
    const Sheet w = makeSheet();
    const QStringList styled = {"EquipmentField", "DerangementField", "MoreContractsField",
                                "SeemingBlessingCurseField", "MoreSkillsField", "MoreMeritsField",
                                "LanguageField", "FlawField", "SpentOnField", "AppearanceField", "AlliesField",
                                "MentorField", "ContactsField", "ResourcesField", "TokenField", "RetainersField",
                                "HollowField", "PledgesField", "NotesField", "HistoryField", "GoblinContractField"};
    // Guards the list itself: an entry lost in editing stops the test here, before the form is
    // compared with a shortened list.
    ASSERT_EQ(styled.size(), 21);
    // Tab is typed into the text only in the equipment field and the three page-filling ones.
    expectStyledFields(*w, styled, {"EquipmentField", "PledgesField", "NotesField", "HistoryField"});
    for (const char* page : {"PledgesField", "NotesField", "HistoryField"}) {
        const auto* field = w->findControl<QTextEdit>(QString::fromLatin1(page));
        // Converts points to pixels, 72 points being one inch: at 96 dots per inch a 9-point font
        // gives 9 * 96 / 72 = 12. Comparing pixels keeps the check independent of the screen's
        // resolution.
        EXPECT_NEAR(field->font().pointSizeF() * field->logicalDpiY() / 72.0, 12.0, 0.01) << page;
    }
}

TEST(ChangelingSheetForm, TheStartWindowOpensANewSheet)
{
    NewOpenWindow* start = NewOpenWindow::instance();
    start->show();
    // The click only selects the kind of sheet; the button pressed next opens it and hides the
    // start window.
    QTest::mouseClick(start->DocumentCanvas, Qt::LeftButton, {}, QPoint(260, 130));  // the Changeling cell
    start->NewBlankButton->click();
    EXPECT_FALSE(start->isVisible());
    // The new sheet is handed back to nobody, so it is looked for among the top-level windows. The
    // visibility test skips sheets that exist but are not on screen.
    QList<ChangelingSheetWindow*> opened;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* sheet = qobject_cast<ChangelingSheetWindow*>(top); sheet && sheet->isVisible())
            opened.append(sheet);
    // Must be an ASSERT, because first() on an empty list is not allowed.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first()->windowTitle(), QStringLiteral("Changeling"));
    EXPECT_EQ(tabsOf(*opened.first())->value(), 0);
    // No smart pointer owns this sheet, so it is closed here and not left standing for the tests
    // that follow.
    testsupport::closeAllWindows();
}
