/*
 * Drives a CombatReferenceWindow the way a user would, through its row menu, real key and mouse
 * events and its fields, then reads the outcome back from the cells of ListBox1, editing_row and
 * modified. The fixture supplies a fresh window, and a test usually fills it with addRows, picks
 * rows with select and passes a menu text to ListBox1_ContextualMenuAction. Order matters there,
 * because the commands act on the selection and changing the selection sets modified. Editing
 * checks depend on editing_row, which is the open row or -1, and on the list's cell editor, which
 * is null when no cell is open.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "sheets/common/ListBox.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/core/CombatReferenceFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::dialogs;
using Answer = platform::CautionAnswer;

namespace {

// Owns one window per test and offers shorthand for its list, its rows and its open cell.
class CombatReferenceTest : public ::testing::Test {
protected:
    void SetUp() override { window = new CombatReferenceWindow; }
    void TearDown() override
    {
        // A test may already have destroyed the window, in which case the QPointer is null.
        // Clearing modified first means the window does not count as changed when it is closed.
        if (window)
            window->modified = false;
        testsupport::closeAllWindows();
    }

    sheets::ListBox* list() const { return window->ListBox1; }
    // Rows of ten cells; "row" names them: "row0" has every cell "row0:<column>".
    void addRows(int n)
    {
        for (int r = 0; r < n; ++r) {
            // addRow fills column 0 itself and returns the new row's index, so the loop below
            // starts at column 1.
            const int row = list()->addRow(QStringLiteral("row%1").arg(r));
            for (int c = 1; c < 10; ++c)
                list()->setCell(row, c, QStringLiteral("row%1:%2").arg(r).arg(c));
        }
    }
    QStringList rowCells(int row) const
    {
        QStringList cells;
        for (int c = 0; c < 10; ++c)
            cells.append(list()->cell(row, c));
        return cells;
    }
    void select(std::initializer_list<int> rows)
    {
        // Replaces the selection instead of adding to it. Rows are then selected in the order
        // given, so select({2, 0}) shows whether a command goes by row position or by order of
        // selection.
        list()->clearSelection();
        for (int r : rows)
            list()->setRowSelected(r, true);
    }
    QLineEdit* editor() const { return list()->cellEditor(); }
    QPoint cellCentre(int row, int column) const
    {
        // visualRect answers in viewport coordinates, so clicks at this point must be sent to
        // list()->viewport() and not to the list itself.
        return list()->visualRect(list()->model()->index(row, column)).center();
    }
    // The editor's cell, as (row, column); (-1, -1) when none is open.
    std::pair<int, int> editedCell() const
    {
        if (!editor())
            return {-1, -1};
        // Relies on the current cell being the one whose editor is open.
        return {list()->currentRow(), list()->currentColumn()};
    }

    // Becomes null by itself when the window is deleted, which TearDown tests for.
    QPointer<CombatReferenceWindow> window;
};

}  // namespace

TEST_F(CombatReferenceTest, OpensEmptyWithTheTenColumns)
{
    EXPECT_EQ(window->windowTitle(), "Combat Summary");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->centralWidget()->size(), QSize(540, 245));
    const QStringList headings = {"Name", "Initiative", "Attack 1", "Attack 2", "Defense",
                                  "Armor", "Speed", "Health", "Damage", "Notes"};
    ASSERT_EQ(list()->columnCount(), 10);
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(list()->heading(c), headings.at(c));
        // Columns 1 to 7, Initiative to Health, are centred; Name, Damage and Notes stay
        // left-aligned.
        EXPECT_EQ(list()->columnAlignment(c), c >= 1 && c <= 7 ? Qt::AlignHCenter : Qt::AlignLeft) << c;
    }
    EXPECT_EQ(list()->rowCount(), 0);
    EXPECT_EQ(window->CampaignField->text(), "");
    EXPECT_EQ(window->editing_row, -1);
    EXPECT_FALSE(window->modified);
    EXPECT_TRUE(window->saveaspath.isEmpty());

    // Widening moves the label and field with the right edge and widens only the list.
    window->resize(window->width() + 100, window->height() + 40);
    // The resize has to reach the child widgets before their geometry is read.
    QApplication::processEvents();
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1: in a width of 640,
    // a right() of 619 leaves a margin of 20.
    EXPECT_EQ(window->centralWidget()->width() - window->CampaignField->geometry().right() - 1, 20);
    EXPECT_EQ(window->centralWidget()->width() - window->StaticText1->geometry().right() - 1, 152);
    // The content grows from 540 by 245 to 640 by 285, and the list starts at 47, so 285 - 47 =
    // 238 takes it to the bottom edge.
    EXPECT_EQ(list()->geometry(), QRect(0, 47, 640, 238));
}

TEST_F(CombatReferenceTest, RowMenuHasThirteenEntriesAndAddWorksOnAnEmptyList)
{
    const platform::MenuItem menu = window->ListBox1_ConstructContextualMenu();
    QStringList texts;
    for (const platform::MenuItem& item : menu.children)
        texts.append(item.separator ? "-" : item.text);
    EXPECT_EQ(texts, QStringList({"Add", "Edit", "Remove", "Duplicate", "-", "Add Bash", "Add Lethal", "Add Aggravated",
                                  "-", "Heal Bash", "Heal Lethal", "Heal Aggravated", "Heal All"}));
    // With no row to act on, the other commands must neither fail nor create one.
    for (const QString& text : texts)
        if (text != "-" && text != "Add")
            window->ListBox1_ContextualMenuAction(text);
    EXPECT_EQ(list()->rowCount(), 0);
    // Lower case on purpose: the command text is matched without regard to case.
    window->ListBox1_ContextualMenuAction("add");
    ASSERT_EQ(list()->rowCount(), 1);
    EXPECT_EQ(rowCells(0), QStringList({"Name", "", "", "", "", "", "", "", "", ""}));
    EXPECT_TRUE(window->modified);
    // Adding a row does not open it for editing.
    EXPECT_EQ(window->editing_row, -1);
}

TEST_F(CombatReferenceTest, RowCommandsOnTwoSelectedRows)
{
    addRows(4);
    list()->setCell(0, 7, "3");
    list()->setCell(0, 8, "");
    list()->setCell(2, 7, "3");
    list()->setCell(2, 8, "");
    // Selected bottom row first, so the result below shows that position decides, not selection
    // order.
    select({2, 0});
    window->ListBox1_ContextualMenuAction("Add Bash");
    // The empty Damage cell is first filled to the three boxes of Health 3, then one open box
    // becomes "/". The trailing blank closes the group.
    EXPECT_EQ(list()->cell(0, 8), "/OO ");
    EXPECT_EQ(list()->cell(2, 8), "");  // only the top-most selected row
    window->ListBox1_ContextualMenuAction("Heal All");
    EXPECT_EQ(list()->cell(0, 8), "OOO ");

    window->ListBox1_ContextualMenuAction("Duplicate");
    ASSERT_EQ(list()->rowCount(), 6);
    // Copies go to the end in row order: row 0 is copied to row 4 and row 2 to row 5.
    EXPECT_EQ(rowCells(4), rowCells(0));
    EXPECT_EQ(rowCells(5), rowCells(2));
    EXPECT_TRUE(list()->isRowSelected(0));
    EXPECT_FALSE(list()->isRowSelected(4));

    // The selection stayed on the originals, so Remove takes rows 0 and 2. What is left is row1
    // and row3, followed by the two copies.
    window->ListBox1_ContextualMenuAction("Remove");
    ASSERT_EQ(list()->rowCount(), 4);
    EXPECT_EQ(list()->cell(0, 0), "row1");
    EXPECT_EQ(list()->cell(1, 0), "row3");
    EXPECT_EQ(list()->cell(2, 0), "row0");
    EXPECT_EQ(list()->cell(3, 0), "row2");
}

TEST_F(CombatReferenceTest, EditThenTabShiftTabAndReturnWithRealKeys)
{
    addRows(4);
    window->activateWindow();
    // Edit opens one row only, the top-most selected, so row 2 is expected although row 3 was
    // selected first.
    select({3, 2});
    window->ListBox1_ContextualMenuAction("Edit");
    EXPECT_EQ(window->editing_row, 2);
    ASSERT_EQ(editedCell(), std::make_pair(2, 0));
    EXPECT_EQ(editor()->selectedText(), "row2");  // typing replaces the cell

    // editor() is asked again for each key, because moving to another cell can replace the editor
    // widget.
    QTest::keyClick(editor(), Qt::Key_Tab);
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(editedCell(), std::make_pair(2, 2));
    // Qt reports Shift+Tab as Key_Backtab with the shift modifier, so this is what a real keyboard
    // would send.
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(editedCell(), std::make_pair(2, 1));
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(editor(), Qt::Key_Backtab, Qt::ShiftModifier);  // no wrap before "Name"
    EXPECT_EQ(editedCell(), std::make_pair(2, 0));
    // Nine steps lead from column 0 to column 9; the three extra ones must leave the editor where
    // it is.
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(editor(), Qt::Key_Tab);  // nor after "Notes"
    EXPECT_EQ(editedCell(), std::make_pair(2, 9));

    window->modified = false;
    QTest::keyClicks(editor(), "hidden door");
    EXPECT_TRUE(window->modified);  // every keystroke counts
    QTest::keyClick(editor(), Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::processEvents();  // the view closes its editor once the key is handled
    EXPECT_EQ(window->editing_row, -1);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(list()->cell(2, 9), "hidden door");
    // The row below keeps its text, so Enter ends the edit without carrying it downwards.
    EXPECT_EQ(list()->cell(3, 9), "row3:9");
}

TEST_F(CombatReferenceTest, ClicksOpenCellsOnlyInTheOpenRow)
{
    addRows(5);
    window->activateWindow();
    select({2});
    window->ListBox1_ContextualMenuAction("Edit");
    // Row 2 is open, so a click on another of its cells moves the editor there.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellCentre(2, 5));
    EXPECT_EQ(editedCell(), std::make_pair(2, 5));
    EXPECT_EQ(window->editing_row, 2);

    // A click outside the open row ends editing altogether, which is why the next click, back in
    // row 2, opens nothing.
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellCentre(4, 1));
    EXPECT_EQ(window->editing_row, -1);
    EXPECT_EQ(editor(), nullptr);
    QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellCentre(2, 1));
    EXPECT_EQ(editor(), nullptr);

    // Tab in an editor while no row is open moves nothing.
    list()->editCell(1, 3);
    // editCell opened this cell directly, without the Edit command, so editing_row is still -1 and
    // Tab has no row to move in.
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_EQ(editedCell(), std::make_pair(1, 3));
}

TEST_F(CombatReferenceTest, HealthEditFitsTheDamageAsTheEditorFoundIt)
{
    addRows(1);
    list()->setCell(0, 7, "7");
    list()->setCell(0, 8, "X/OOO OO ");
    window->activateWindow();
    select({0});
    window->ListBox1_ContextualMenuAction("Edit");
    // Seven steps from Name in column 0 reach Health in column 7.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(editor(), Qt::Key_Tab);
    ASSERT_EQ(editedCell(), std::make_pair(0, 7));
    // The editor opens with its text selected, so "1" replaces the "7" and the track shrinks to
    // one box.
    QTest::keyClicks(editor(), "1");
    EXPECT_EQ(list()->cell(0, 8), "X ");
    QTest::keyClicks(editor(), "2");
    // The cell now reads "12", and the track is fitted from the damage present when the editor
    // opened, not from the "X " left by the first key. Fitting step by step would lose the "/".
    EXPECT_EQ(list()->cell(0, 8), "X/OOO OOOOO OO ");  // the "/" passed through "1" survives
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClick(editor(), Qt::Key_Backspace);
    QTest::keyClicks(editor(), "abc");
    // Text that is no number counts as a Health of 0, which leaves no boxes.
    EXPECT_EQ(list()->cell(0, 8), "");
    QTest::keyClick(editor(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(list()->cell(0, 7), "abc");
    EXPECT_EQ(list()->cell(0, 8), "");
}

TEST_F(CombatReferenceTest, ChangesMarkTheWindowModified)
{
    addRows(3);
    window->modified = false;
    window->CampaignField->setText("Harbour");
    EXPECT_TRUE(window->modified);
    EXPECT_EQ(window->windowTitle(), "Combat Summary");

    window->modified = false;
    select({1});
    EXPECT_TRUE(window->modified);  // a selection change, as the table has always done

    window->modified = false;
    // The target index is counted before the row is taken out, so moving row 0 to 3 puts it last,
    // at index 2.
    list()->moveRow(0, 3);  // what a row drag does
    EXPECT_TRUE(window->modified);
    EXPECT_EQ(list()->cell(2, 0), "row0");

    // Gives the first row a track of four boxes for the damage commands to work on.
    list()->setCell(0, 7, "4");
    for (const char* command : {"Add Bash", "Heal Bash", "Add", "Duplicate", "Remove"}) {
        select({0});
        // Cleared after select, because selecting sets the flag too and would hide a command that
        // does not.
        window->modified = false;
        window->ListBox1_ContextualMenuAction(command);
        EXPECT_TRUE(window->modified) << command;
    }
}

TEST_F(CombatReferenceTest, EvenAndSelectedRowsAreFilled)
{
    addRows(3);
    window->resize(700, 300);
    select({1});
    QApplication::processEvents();
    const QImage shot = list()->viewport()->grab().toImage();
    auto colourAt = [&](int row) {
        const QRect cell = list()->visualRect(list()->model()->index(row, 0));
        // Sampled three pixels inside the right edge, where the short name does not reach, so the
        // pixel shows the row's fill and not its text.
        return shot.pixelColor(cell.right() - 3, cell.center().y());
    };
    // Rows 0 and 2 carry the tint of even rows; row 1 shows the selection colour.
    EXPECT_EQ(colourAt(0), QColor(232, 235, 255));
    EXPECT_EQ(colourAt(1), QColor(66, 82, 255));
    EXPECT_EQ(colourAt(2), QColor(232, 235, 255));
    EXPECT_EQ(list()->palette().color(QPalette::HighlightedText), QColor(Qt::white));
}

TEST_F(CombatReferenceTest, LongTextsStayWholeInTheCampaignAndThroughACellEdit)
{
    // Longer than the 32,767 characters Qt's line edits keep unless told otherwise.
    const QString campaign = QStringLiteral("Harbour") + QString(50000, u'r') + QStringLiteral("End");
    const QString notes = QStringLiteral("Notes") + QString(50000, u's') + QStringLiteral("End");
    combatfile::Table table{campaign, {}};
    table.rows.append({"Ann", "", "", "", "", "", "", "", "", notes});
    window->fill(table);
    // Compared inside EXPECT_TRUE so that a failure does not print texts of some 50,000
    // characters.
    EXPECT_TRUE(window->CampaignField->text() == campaign);
    // Set by hand together with editCell to open Notes directly, without tabbing through the row.
    window->editing_row = 0;
    list()->editCell(0, 9);
    ASSERT_NE(editor(), nullptr);
    // Nothing was typed, so committing must write back the full text; an editor with Qt's default
    // length limit would cut it here.
    list()->commitEdit();
    EXPECT_TRUE(list()->cell(0, 9) == notes);
}
