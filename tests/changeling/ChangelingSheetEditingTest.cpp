// The Changeling sheet's editing through the doors a player uses: clicks at real coordinates
// on dot rows, tracks and the ladder, the contextual menus of the identity fields and the
// contract rows, the clause list, the close prompt and the starting points.

#include "TestSupport.h"

#include "app/App.h"
#include "app/StartingPtsWindow.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"
#include "windows/DescriptionWindows.h"
#include "windows/EquipmentHandOver.h"
#include "windows/SelectWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

// Drives a live Changeling sheet with mouse clicks, hover events, menu actions and typed text,
// then reads back ratings, field texts, clause rows and the modified flag. A shared fixture swaps
// in small rules documents, builds and shows one sheet for each test, and puts the global data
// back afterwards. Many checks follow one pattern: write a state directly, clear modified, act,
// compare. Tests that need a further rules table swap it in themselves and must restore it before
// they end. Click positions are in canvas pixels, and page numbers count from 0.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// gtest builds a new object of this class for each TEST_F, so ratings do not carry over from one
// test to the next. The rules documents and the loading flag are global and would, which is why
// they are put back here.
class ChangelingEditing : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Index 0 holds the contracts and index 1 the seemings; TearDown restores them by the same
        // indices. The fixtures must be in place before the sheet is built, because the Seeming
        // popup is filled from them during construction.
        saved = {Data::ctlcontractdata, Data::ctlseemingkithcourtdata};
        Data::ctlcontractdata = xml::XmlDocument::parseFile(testsupport::fixture("changeling/contracts.xml"));
        Data::ctlseemingkithcourtdata = xml::XmlDocument::parseFile(testsupport::fixture("changeling/seemings.xml"));
        App::instance()->loading = false;
        sheet = new ChangelingSheetWindow;
        sheet->show();
    }
    void TearDown() override
    {
        // The QPointer is null if the window was already destroyed in the test, as can happen
        // after a close, and deleting null does nothing.
        delete sheet.data();
        Data::ctlcontractdata = saved[0];
        Data::ctlseemingkithcourtdata = saved[1];
        App::instance()->loading = false;
        testsupport::closeAllWindows();
    }

    // Page 1 is Other Traits and page 4 is Equip. Showing page 1 also refills the clause list.
    void showPage(int page) { sheet->findControl<sheets::TabPanel>("TabPanel1")->setValue(page); }
    QString info() { return sheet->findControl<QLabel>("InfoText")->text(); }
    // The ASSERT returns from this helper alone: with a missing canvas the failure is recorded,
    // but the calling test goes on.
    void click(const char* name, int index, QPoint at)
    {
        auto* canvas = sheet->findControl<platform::Canvas>(name, index);
        ASSERT_NE(canvas, nullptr) << name;
        QTest::mouseClick(canvas, Qt::LeftButton, {}, at);
    }
    void click(const char* name, QPoint at) { click(name, sheets::NoIndex, at); }
    // Sets the state instead of clicking, so calling it twice with the same value changes nothing,
    // where a second click would toggle.
    void lock(bool down) { sheet->findControl<QAbstractButton>("LockButton")->setChecked(down); }
    QLineEdit* field(const char* name, int index = sheets::NoIndex) { return sheet->findControl<QLineEdit>(name, index); }
    QString text(const char* name) { return sheets::file::text(*sheet, name); }
    // Reads the list from top to bottom, so a comparison with the result checks order and
    // duplicates as well as names.
    QStringList clauseRows()
    {
        auto* list = sheet->findControl<sheets::ListBox>("ContractsListBox");
        QStringList rows;
        for (int r = 0; r < list->rowCount(); ++r)
            rows.append(list->cell(r, 0));
        return rows;
    }
    void enter(QWidget* w)
    {
        // The event goes straight to the widget and sendEvent returns after its handler has run,
        // so info() can be read on the next line without moving the real pointer.
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(w, &event);
    }

    std::array<xml::DocPtr, 2> saved;
    QPointer<ChangelingSheetWindow> sheet;
};

}  // namespace

TEST_F(ChangelingEditing, ANewSheetStartsWithTheChangelingValues)
{
    const auto& w = *sheet;
    // Adds the same index across the three groups: with every attribute at its starting 1 the sum
    // is 1 + 1 + 1 = 3.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.chMentalAttributes[i] + w.chPhysicalAttributes[i] + w.chSocialAttributes[i], 3);
    EXPECT_EQ(w.chWillpower, 2);
    EXPECT_EQ(w.chHealth, 6);
    EXPECT_EQ(w.chWyrd, 1);
    EXPECT_EQ(w.chClarity, 7);
    EXPECT_EQ(text("SizeField"), "5");
    EXPECT_FALSE(w.modified);
    auto* seeming = w.findControl<QComboBox>("SeemingPopup");
    EXPECT_EQ(seeming->count(), 2);
    // -1 means no seeming is chosen. A QComboBox selects its first entry when it is filled from
    // empty, so the sheet has to end up with the selection taken back.
    EXPECT_EQ(seeming->currentIndex(), -1);
    EXPECT_EQ(w.findControl<sheets::TabPanel>("TabPanel1")->captions().value(7), "Pledges");

    // A sheet a file is read into keeps its values; the popups and the caption come all the same.
    App::instance()->loading = true;
    // The flag must be set before construction. This sheet is never shown, so the popup entries
    // and the renamed caption checked below come from the constructor alone.
    QPointer<ChangelingSheetWindow> read = new ChangelingSheetWindow;
    EXPECT_EQ(read->chWyrd + read->chHealth + read->chWillpower + read->chClarity + read->chMentalAttributes[0], 0);
    EXPECT_EQ(read->findControl<QComboBox>("SeemingPopup")->count(), 2);
    EXPECT_EQ(read->findControl<sheets::TabPanel>("TabPanel1")->captions().value(7), "Pledges");
    EXPECT_FALSE(read->modified);
    delete read.data();
}

TEST_F(ChangelingEditing, TenDotRowsUnderTheWyrdCap)
{
    // Lifts the cap to 10, so that the clicks below show the pixel positions alone and no rating
    // is cut to 5.
    sheet->chWyrd = 10;
    // The clicks run in order on one row. Dots are 12 pixels wide, with a 5-pixel gap after the
    // fifth: x 61 and 64 lie in the gap and count as dot 5, while x 60 already counts as dot 6.
    // The click at 64 also shows that clicking the present rating keeps it.
    const struct {
        int x, rating;
    } attributeClicks[] = {{0, 1}, {60, 6}, {61, 5}, {64, 5}, {65, 6}, {124, 10}};
    for (const auto& c : attributeClicks) {
        click("PhysicalAttributeDot", 0, QPoint(c.x, 6));
        EXPECT_EQ(sheet->chPhysicalAttributes[0], c.rating) << c.x;
    }
    // Index 0 is Strength, left at 10 by the last click, and index 1 is Dexterity, still 1: the
    // Speed is 10 + 1 + 5 = 16.
    EXPECT_EQ(text("SpeedField"), QString::number(10 + sheet->chPhysicalAttributes[1] + 5));

    // With Wyrd 1 the cap is 5, and each kind of row says so.
    sheet->chWyrd = 1;
    // The position is beyond the fifth dot. A click above the cap is not refused: it sets the
    // rating to the cap and explains itself in the info line.
    click("MentalAttributeDot", 0, QPoint(100, 6));
    EXPECT_EQ(sheet->chMentalAttributes[0], 5);
    EXPECT_EQ(info(), "Your maximum score for Attributes is 5 dots.");
    click("SocialSkillDot", 2, QPoint(124, 6));
    EXPECT_EQ(sheet->chSocialSkills[2], 5);
    EXPECT_EQ(info(), "Your maximum score for Skills is 5 dots.");
    // A skill's first dot clears any rating; an attribute's never goes below 1.
    click("SocialSkillDot", 2, QPoint(3, 6));
    EXPECT_EQ(sheet->chSocialSkills[2], 0);
    // The first click brings 5 down to 1. The second meets a rating of 1, the case in which a Wyrd
    // or contract dot would go to 0.
    click("MentalAttributeDot", 0, QPoint(3, 6));
    click("MentalAttributeDot", 0, QPoint(3, 6));
    EXPECT_EQ(sheet->chMentalAttributes[0], 1);
}

TEST_F(ChangelingEditing, TracksWillpowerHealthAndTheDamageMenu)
{
    // Twenty 12-pixel dots with three 5-pixel gaps take 255 pixels, so 254 is the last one; the
    // fifteen Health dots end at 189 in the same way. Wyrd is 1 here, and its cap of 5 holds for
    // neither row.
    click("WillpowerDotsCanvas", QPoint(254, 6));
    EXPECT_EQ(sheet->chWillpower, 20);
    click("HealthDotsCanvas", QPoint(189, 6));
    EXPECT_EQ(sheet->chHealth, 15);

    platform::MenuItem menu;
    sheet->HealthGroupBox_ConstructContextualMenu(menu, 0, 0);
    ASSERT_NE(menu.find("Heal 2 Bash"), nullptr);
    sheet->modified = false;
    // No damage has been marked on this sheet, so the action sets modified even when there is
    // nothing to heal.
    sheet->HealthGroupBox_ContextualMenuAction(*menu.find("Heal 2 Bash"));
    EXPECT_TRUE(sheet->modified);
}

TEST_F(ChangelingEditing, WyrdClicksAndTheLoweringOfTraitsAboveTheCap)
{
    // The first dot depends on the rating before the click: it turns 1 into 0 and 0 into 1, but
    // from 3 it lowers to 1. This differs from skills, where the first dot clears any rating.
    const struct {
        int before, x, after;
    } clicks[] = {{1, 3, 0}, {0, 3, 1}, {3, 3, 1}, {1, 60, 6}, {2, 124, 10}};
    for (const auto& c : clicks) {
        sheet->chWyrd = c.before;
        click("WyrdCanvas", QPoint(c.x, 6));
        EXPECT_EQ(sheet->chWyrd, c.after) << c.before << " " << c.x;
    }

    sheet->chWyrd = 8;
    sheet->chPhysicalAttributes[0] = 8;
    sheet->chPhysicalAttributes[1] = 6;
    sheet->chMentalSkills[3] = 7;
    // The ratings above were written straight into the arrays, so the derived fields have not
    // followed them. Comparing with these remembered values shows that lowering a trait leaves
    // Speed and Health as they stood.
    const QString speed = text("SpeedField");
    const int health = sheet->chHealth;
    sheet->modified = false;
    click("WyrdCanvas", QPoint(60, 6));
    EXPECT_EQ(sheet->chWyrd, 6);
    EXPECT_EQ(sheet->chPhysicalAttributes[0], 6);
    EXPECT_EQ(sheet->chPhysicalAttributes[1], 6);
    EXPECT_EQ(sheet->chMentalSkills[3], 6);
    EXPECT_EQ(text("SpeedField"), speed);
    EXPECT_EQ(sheet->chHealth, health);
    EXPECT_TRUE(sheet->modified);
    // This sets Wyrd to 4, yet Strength stops at 5: the cap is the Wyrd rating but at least 5, so
    // 6 allows 6 and 4 still allows 5.
    click("WyrdCanvas", QPoint(40, 6));
    EXPECT_EQ(sheet->chPhysicalAttributes[0], 5);

    lock(true);
    sheet->modified = false;
    click("WyrdCanvas", QPoint(100, 6));
    EXPECT_EQ(sheet->chWyrd, 4);
    EXPECT_FALSE(sheet->modified);
}

TEST_F(ChangelingEditing, ClarityLadderOnTheSecondPage)
{
    showPage(1);
    // A level is 22 pixels high, counted down from 10 at the top: y 110 is 10 - 110 / 22 = 5. The
    // lowest step, from 198, has only 17 pixels on the 215-pixel canvas.
    const struct {
        int y, level;
    } clicks[] = {{0, 10}, {21, 10}, {22, 9}, {110, 5}, {197, 2}, {198, 1}, {214, 1}};
    for (const auto& c : clicks) {
        // Cleared before every click, so each one must set it again, even the click at y 21, which
        // picks the level 10 already reached at y 0.
        sheet->modified = false;
        click("HMDotCanvas", QPoint(6, c.y));
        EXPECT_EQ(sheet->chClarity, c.level) << c.y;
        EXPECT_TRUE(sheet->modified);
    }
}

TEST_F(ChangelingEditing, ContractDotsRateWithoutCapAndRefillTheClauseList)
{
    showPage(1);
    field("ContractField", 2)->setText("Dream");
    // The first dot works as on the Wyrd row: it clears a rating of exactly 1, while 3 or 4 drop
    // to 1.
    const struct {
        int before, dot, after;
    } clicks[] = {{0, 3, 3}, {3, 1, 1}, {1, 1, 0}, {4, 1, 1}, {0, 5, 5}};
    for (const auto& c : clicks) {
        sheet->chContracts[2] = c.before;
        click("ContractDot", 2, QPoint(12 * (c.dot - 1) + 6, 6));
        EXPECT_EQ(sheet->chContracts[2], c.after) << c.before << " " << c.dot;
    }
    // The rating is 5 here, so the one-dot and three-dot clauses are both listed, along with Idle
    // Musing, which has no dots.
    EXPECT_EQ(clauseRows(), (QStringList{"Dreamsteps", "Night Terrors", "Idle Musing"}));
    // From 5 the first dot lowers to 1, so the three-dot Night Terrors leaves the list; the clause
    // without dots stays at any rating tried here.
    click("ContractDot", 2, QPoint(6, 6));
    EXPECT_EQ(clauseRows(), (QStringList{"Dreamsteps", "Idle Musing"}));

    lock(true);
    sheet->modified = false;
    click("ContractDot", 2, QPoint(30, 6));
    EXPECT_EQ(sheet->chContracts[2], 1);
    EXPECT_FALSE(sheet->modified);
}

TEST_F(ChangelingEditing, ContractMenuAndAChosenName)
{
    platform::MenuItem menu;
    EXPECT_TRUE(sheet->ContractField_ConstructContextualMenu(4, menu, 0, 0));
    QStringList heads;
    for (const platform::MenuItem& item : menu.children)
        heads.append(item.separator ? "-" : item.text);
    EXPECT_EQ(heads, (QStringList{"All Contracts", "-", "Seeming", "Court", "Elements"}));
    EXPECT_EQ(menu.children[0].children.size(), 8);

    sheet->modified = false;
    // The name is not among the top entries compared above, so find has to reach into the submenus
    // to get it.
    sheet->ContractField_ContextualMenuAction(4, *menu.find("Say \"When\""));
    EXPECT_EQ(field("ContractField", 4)->text(), "Say \"When\"");
    EXPECT_TRUE(sheet->modified);
    EXPECT_TRUE(clauseRows().isEmpty());  // until the next refill

    // The name with a quote is looked up as a value when the page is shown.
    sheet->chContracts[4] = 1;
    // Writing chContracts directly refills nothing; the change from page 0 to page 1 does.
    showPage(1);
    EXPECT_EQ(clauseRows(), (QStringList{"Quoted"}));
}

TEST_F(ChangelingEditing, GoblinFieldAddsNamedGoblinClauses)
{
    showPage(1);
    auto* goblin = sheet->findControl<QTextEdit>("GoblinContractField");
    sheet->modified = false;
    // The lower-case "trick" finds the clause Trick, so case does not matter, and "luck" adds no
    // row.
    goblin->setPlainText("trick, luck");
    EXPECT_EQ(clauseRows(), (QStringList{"Trick"}));
    EXPECT_TRUE(sheet->modified);
    goblin->setPlainText("");
    EXPECT_TRUE(clauseRows().isEmpty());
}

TEST_F(ChangelingEditing, SeemingKithAndCourt)
{
    auto* seeming = sheet->findControl<QComboBox>("SeemingPopup");
    auto* notes = sheet->findControl<QTextEdit>("SeemingBlessingCurseField");

    platform::MenuItem kiths;
    sheet->KithField_ConstructContextualMenu(kiths, 0, 0);
    EXPECT_TRUE(kiths.children.isEmpty());

    seeming->setCurrentIndex(0);  // Beast
    EXPECT_EQ(notes->toPlainText(), "Seeming Blessing: Keen senses.\n\nSeeming Curse: Dull wits.\n\n");
    EXPECT_TRUE(sheet->modified);

    sheet->KithField_ConstructContextualMenu(kiths, 0, 0);
    ASSERT_EQ(kiths.children.size(), 2);
    EXPECT_EQ(kiths.children[0].text, "Hunterheart");
    // The kith's text is added behind the seeming's, so the check looks only at the end of the
    // notes.
    sheet->KithField_ContextualMenuAction(kiths.children[1]);
    EXPECT_TRUE(notes->toPlainText().endsWith("\n\nKith Blessing: Fast feet."));

    // A court change rebuilds the notes over what was typed.
    notes->setPlainText("my own words");
    platform::MenuItem courts;
    sheet->CourtField_ConstructContextualMenu(courts, 0, 0);
    ASSERT_EQ(courts.children.size(), 2);
    EXPECT_EQ(courts.children[0].text, "Spring");
    sheet->CourtField_ContextualMenuAction(courts.children[0]);
    EXPECT_EQ(field("CourtField")->text(), "Spring");
    EXPECT_FALSE(notes->toPlainText().contains("my own words"));

    // Hovers: the court's advantage; a filled kith field leaves the line alone.
    enter(field("CourtField"));
    EXPECT_EQ(info(), "Desire feeds them.");
    enter(field("KithField"));
    EXPECT_EQ(info(), "Desire feeds them.");
    field("KithField")->clear();
    enter(field("KithField"));
    EXPECT_EQ(info(), "Right click for a list of Kiths available to your Seeming.");

    // While a file is read, its own notes stay.
    App::instance()->loading = true;
    notes->setPlainText("from the file");
    // With the flag off, a new seeming or kith would rewrite the notes; here both change and the
    // text must survive.
    seeming->setCurrentIndex(1);
    field("KithField")->setText("Mirrorskin");
    EXPECT_EQ(notes->toPlainText(), "from the file");
}

TEST_F(ChangelingEditing, SaveInTheClosePromptClosesOnlyAfterACompletedSave)
{
    // A save that fails keeps the sheet open and modified; a completed one closes it.
    QTemporaryDir dir;
    sheet->modified = true;
    // The directory "gone" is not created, so opening the file for writing fails.
    sheet->saveaspath = dir.filePath("gone/bound.xml");
    // The answer has to be queued before close(), which asks its question and acts on the reply
    // before it returns.
    testsupport::dialogs().answerCaution(platform::CautionAnswer::Action);
    EXPECT_FALSE(sheet->close());
    EXPECT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->modified);
    testsupport::dialogs().takeCautions();
    EXPECT_EQ(testsupport::dialogs().takeMessages(),
              (QStringList{"There was a problem saving the file. Please try again. No such file or directory."}));

    sheet->saveaspath = dir.filePath("bound.xml");
    testsupport::dialogs().answerCaution(platform::CautionAnswer::Action);
    EXPECT_TRUE(sheet->close());
    testsupport::dialogs().takeCautions();
    QFile saved(dir.filePath("bound.xml"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().startsWith("\n<wod_ulm type=\"Changeling\">"));
}

TEST_F(ChangelingEditing, StartingPoints)
{
    sheet->HelpStartingPoints_Action();
    StartingPtsWindow* window = StartingPtsWindow::instance();
    EXPECT_EQ(window->windowTitle(), "Changeling Starting Points");
    // The window's text separates its lines with a carriage return, not a newline.
    const QStringList lines = window->StaticText1->text().split('\r');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[6], "•Contracts 5 (Two dots must be Seeming or Court Contracts, only one dot Goblin Contracts may be purchased.)");
    EXPECT_EQ(lines[15], "•Glamour =  1/2 total Glamour pool (rounded up)");
}

TEST_F(ChangelingEditing, GlamourPoolFollowsWyrdAndIgnoresClicksWhereNoBoxIsDrawn)
{
    // Wyrd 1: ten boxes; the twelfth cell of the first row has no box and stays free.
    sheet->modified = false;
    // The index is x / 12 on the first line: 138 / 12 gives 11, past the ten boxes that Wyrd 1
    // allows.
    click("GlamourCanvas", QPoint(12 * 11 + 6, 6));
    EXPECT_FALSE(sheet->chGlamourSpent[11]);
    EXPECT_FALSE(sheet->modified);

    // Wyrd 8: thirty boxes, the thirtieth at the start of the second line's fifth box; the
    // pool stays usable while the dots are locked.
    sheet->chWyrd = 8;
    lock(true);
    // A line holds 25 boxes and is 12 pixels high, so y 18 is on the second line and the index is
    // 25 + 4 = 29, the last of thirty. The next cell, index 30, is ignored, and a second click on
    // 29 frees it again.
    click("GlamourCanvas", QPoint(12 * 4 + 6, 18));
    EXPECT_TRUE(sheet->chGlamourSpent[29]);
    EXPECT_TRUE(sheet->modified);
    click("GlamourCanvas", QPoint(12 * 5 + 6, 18));
    EXPECT_FALSE(sheet->chGlamourSpent[30]);
    click("GlamourCanvas", QPoint(12 * 4 + 6, 18));
    EXPECT_FALSE(sheet->chGlamourSpent[29]);

    // A mark hidden by a lower Wyrd is kept.
    sheet->chGlamourSpent[60] = true;
    // The Wyrd row refuses clicks while locked, unlike the pool, so the lock has to be released
    // first.
    lock(false);
    click("WyrdCanvas", QPoint(100, 6));  // Wyrd 9: fifty boxes
    EXPECT_TRUE(sheet->chGlamourSpent[60]);
}

TEST_F(ChangelingEditing, WyrdHoverShowsTheAdvantageRow)
{
    // SetUp does not cover this table, so the test restores it itself. Keep to EXPECT up to the
    // restore: a failing ASSERT would leave the test with the fixture still in place.
    const xml::DocPtr savedTable = Data::wodSAdata;
    Data::wodSAdata = xml::XmlDocument::parseFile(testsupport::fixture("changeling/advantage.xml"));
    enter(sheet->findControl<platform::Canvas>("WyrdCanvas"));
    EXPECT_EQ(info(), "Attribute/Skill/Contract maximums = 5. Glamour/turn = 1. Max Pledges 3.Max Fruits 1."
                      "Age Bonus 10 years.");
    // No row for Wyrd 0: the line stays.
    click("WyrdCanvas", QPoint(3, 6));
    EXPECT_EQ(sheet->chWyrd, 0);
    EXPECT_TRUE(info().startsWith("Attribute/Skill/Contract maximums = 5. Glamour/turn = 1."));
    Data::wodSAdata = savedTable;
}

TEST_F(ChangelingEditing, ContractHoverGoblinMenuAndInformation)
{
    showPage(1);
    field("ContractField", 0)->setText("Dream");
    // The contract's rating is still 0, so the hover names all three clauses whatever the rating,
    // unlike the clause list.
    enter(sheet->findControl<platform::Canvas>("ContractDot", 0));
    EXPECT_EQ(info(), "Dream: Dreamsteps ●○○○○, Night Terrors ●●●○○, Idle Musing");

    platform::MenuItem menu;
    EXPECT_TRUE(sheet->GoblinContractField_ConstructContextualMenu(menu, 0, 0));
    ASSERT_GE(menu.children.size(), 2);
    EXPECT_EQ(menu.children[menu.children.size() - 2].text, "Trick ●●○○○");
    EXPECT_EQ(menu.children.last().text, "Fool's Gold");
    EXPECT_EQ(menu.find("Luck"), nullptr);

    // An Edit item is its own command and appends nothing; a clause appends a line.
    auto* goblin = sheet->findControl<QTextEdit>("GoblinContractField");
    const platform::MenuItem& editItem = menu.children.first();
    ASSERT_TRUE(editItem.tag.isValid());
    // The first entry carries a valid tag, and choosing it must leave the field empty.
    sheet->GoblinContractField_ContextualMenuAction(editItem);
    EXPECT_EQ(goblin->toPlainText(), "");
    sheet->modified = false;
    sheet->GoblinContractField_ContextualMenuAction(*menu.find("Trick ●●○○○"));
    sheet->GoblinContractField_ContextualMenuAction(*menu.find("Trick ●●○○○"));
    EXPECT_EQ(goblin->toPlainText(), "Trick ●●○○○\nTrick ●●○○○\n");
    EXPECT_TRUE(sheet->modified);
    // The two equal lines in the field give one Trick row, placed after the contract clauses. Idle
    // Musing is there although Dream has no dots.
    EXPECT_EQ(clauseRows(), (QStringList{"Idle Musing", "Trick"}));

    // A double-click describes the selected clause; with none selected nothing opens.
    auto* list = sheet->findControl<sheets::ListBox>("ContractsListBox");
    sheet->ContractsListBox_DoubleClick();
    list->setListIndex(1);
    sheet->ContractsListBox_DoubleClick();
    auto* window = VampirePowerInfoWindow::instance();
    EXPECT_EQ(window->windowTitle(), "Contract Information");
    EXPECT_TRUE(window->EditField1->toPlainText().startsWith("Contract: Trickery ●●○○○\nClause: Trick"));
}

TEST_F(ChangelingEditing, MeritRowsTestEveryPrerequisitePartTogether)
{
    const xml::DocPtr savedMerits = Data::ctlmeritdata;
    Data::ctlmeritdata = xml::XmlDocument::parseFile(testsupport::fixture("merits/sheet.xml"));
    showPage(1);
    field("MeritField", 18)->setText("Brawler");  // Strength 3, then Brawl 2 or Weaponry 2
    // The skills part is met first, so that Strength is the only thing that can refuse the click.
    sheet->chPhysicalSkills[1] = 2;               // Brawl
    sheet->chPhysicalAttributes[0] = 1;           // Strength
    sheet->modified = false;
    click("MeritDot", 18, QPoint(6, 6));
    EXPECT_EQ(sheet->chMerits[18], 0) << "the skills part alone does not decide";
    EXPECT_FALSE(sheet->modified);
    sheet->chPhysicalAttributes[0] = 3;
    click("MeritDot", 18, QPoint(6, 6));
    EXPECT_EQ(sheet->chMerits[18], 1);
    EXPECT_TRUE(sheet->modified);
    Data::ctlmeritdata = savedMerits;
}

TEST_F(ChangelingEditing, PickerHandOverAndErasedPortraitMarkTheSheet)
{
    const equipment::SheetLine* line = equipment::LineOf("changeling");
    ASSERT_NE(line, nullptr);
    // Nine columns match the nine of WeaponsList; only the first cell is filled.
    sheets::ListBox items;
    items.setColumnCount(9);
    items.addRow("Knife");
    sheet->modified = false;
    equipment::AddRow(sheet, *line, "WeaponsList", items, 0);
    EXPECT_TRUE(sheet->modified);
    EXPECT_EQ(sheet->findControl<sheets::ListBox>("WeaponsList")->cell(0, 0), "Knife");
    EXPECT_EQ(sheet->findControl<sheets::TabPanel>("TabPanel1")->value(), 4);

    sheet->chPic = QImage(4, 4, QImage::Format_ARGB32);
    sheet->modified = false;
    sheet->ClearImageButton_Action();
    EXPECT_TRUE(sheet->chPic.isNull());
    EXPECT_TRUE(sheet->modified);
}

TEST_F(ChangelingEditing, TitleFollowsTheNameAndClosingTakesEveryPickerAlong)
{
    field("NameField")->setText("Wren");
    EXPECT_EQ(sheet->windowTitle(), "Changeling: Wren");

    sheet->EquipmentSelectButton_Action();
    QPointer<SelectWindow> first = sheet->EquipmentSelectWindow;
    // The second picker replaces the first in the sheet's member, so the sheet must reach the
    // first by some other way when it closes.
    sheet->EquipmentSelectButton_Action();
    QPointer<SelectWindow> second = sheet->EquipmentSelectWindow;
    ASSERT_TRUE(first && second && first != second);
    // Cleared so that close() has no reason to ask about saving.
    sheet->modified = false;
    EXPECT_TRUE(sheet->close());
    QApplication::processEvents();
    // Either outcome will do: the picker is destroyed, or it still exists but is hidden.
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_TRUE(!second || !second->isVisible());
}
