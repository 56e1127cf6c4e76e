/*
 * Drives the equipment picker through a mortal sheet, mostly with simulated mouse clicks, on
 * equipment data loaded from a fixture. The path under test runs from category to type to item and
 * then, on Select, into the sheet's weapon list, armor list or equipment text. Category comes
 * before type and type before item, because each choice fills the next list. The later tests cover
 * lifetime: the sheet keeps a flag and a pointer for its picker, and either side may be destroyed
 * first. Windows are therefore watched through QPointer, and queued deletions are flushed by hand
 * before the checks.
 */
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "windows/DescriptionWindows.h"
#include "windows/SelectWindow.h"
#include "windows/core/EquipmentLayouts.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class EquipmentPicker : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The document is a static member shared by all tests, and the last test replaces it with
        // empty data, so it has to be loaded again before each one.
        Data::wodequipmentdata = xml::XmlDocument::parseFile(testsupport::fixture("windows/equipment.xml"));
    }
    void TearDown() override { testsupport::closeAllWindows(); }

    // A mortal sheet and a picker opened from it the way its equipment button does.
    WodSheetWindow* newSheet(const QString& name = "Ada Quill")
    {
        auto* sheet = new WodSheetWindow;
        sheet->findControl<QLineEdit>("NameField")->setText(name);
        sheet->show();
        return sheet;
    }
    // A press of the sheet's own "Select Equipment" button.
    static SelectWindow* openPicker(WodSheetWindow* sheet)
    {
        // The button sits on the page with value 2 and has to be visible to be clicked, so that
        // page is brought up first. As a side effect the panel stands at 2 whenever a picker has
        // just been opened.
        sheet->findControl<sheets::TabPanel>("TabPanel1")->setValue(2);
        auto* button = sheet->findControl<QAbstractButton>("EquipmentSelectButton");
        // A function that returns a value cannot use ASSERT, so the failure is recorded here and
        // the null return below prevents a click on a missing button.
        EXPECT_TRUE(button && button->isVisible());
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(sheet->equipselectopen);
        return sheet->EquipmentSelectWindow;
    }
    // Goes through the three controls in the order they depend on each other. A failed ASSERT
    // leaves only this function, not the calling test, which then goes on with whatever was
    // selected before.
    static void choose(SelectWindow* picker, const QString& category, const QString& type, const QString& item)
    {
        picker->CategoryPopupMenu->setCurrentIndex(picker->CategoryPopupMenu->findText(category));
        const int typeRow = rowOf(picker->TypeListBox, type);
        ASSERT_GE(typeRow, 0) << type.toStdString();
        clickRow(picker->TypeListBox, typeRow);
        const int itemRow = rowOf(picker->ItemListBox, item);
        ASSERT_GE(itemRow, 0) << item.toStdString();
        clickRow(picker->ItemListBox, itemRow);
    }
    static int rowOf(const sheets::ListBox* list, const QString& text)
    {
        for (int r = 0; r < list->rowCount(); ++r)
            if (list->cell(r, 0) == text)
                return r;
        return -1;
    }
    static void clickRow(sheets::ListBox* list, int row)
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // list itself, whose origin can differ by the header and frame.
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    static QStringList rowCells(const sheets::ListBox* list, int row)
    {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells.append(list->cell(row, c));
        return cells;
    }
    static QStringList popupRows(const QComboBox* popup)
    {
        QStringList rows;
        for (int i = 0; i < popup->count(); ++i)
            rows.append(popup->itemText(i));
        return rows;
    }
};

}  // namespace

TEST_F(EquipmentPicker, OpensWithDistinctSortedCategoriesAndNothingChosen)
{
    WodSheetWindow* sheet = newSheet();
    SelectWindow* picker = openPicker(sheet);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->windowTitle(), "Equipment Selection");
    EXPECT_EQ(picker->ParentNameText->text(), "Ada Quill");
    EXPECT_EQ(popupRows(picker->CategoryPopupMenu),
              QStringList({"", "Armor", "Explosive", "Gear", "Smuggler's \"Stash\"", "Vehicle", "Weapon"}));
    // The popup has a blank entry at index 0, so it takes -1, not 0, to show that nothing is
    // chosen.
    EXPECT_EQ(picker->CategoryPopupMenu->currentIndex(), -1);
    EXPECT_EQ(picker->TypeListBox->rowCount(), 0);
    EXPECT_EQ(picker->ItemListBox->rowCount(), 0);
    EXPECT_EQ(picker->ItemListBox->columnCount(), 1);
    // The one column's heading is blank, not the view's own count "1".
    EXPECT_EQ(picker->ItemListBox->model()->headerData(0, Qt::Horizontal).toString(), "");
    EXPECT_EQ(picker->wodparent, sheet);
    EXPECT_EQ(picker->parenttype, "Wod");

    // Select with no item row chosen does nothing.
    picker->SelectButton->click();
    EXPECT_EQ(sheet->findControl<sheets::ListBox>("WeaponsList")->rowCount(), 0);
}

TEST_F(EquipmentPicker, EachCategoryGetsItsColumnLayout)
{
    struct Case {
        const char* category;
        QStringList headings;
        QString widths;
    };
    // Each set of widths adds up to 100%, for example Gear: 30 + 20 + 15 + 20 + 15. Widening one
    // column means narrowing another to keep that sum.
    const Case cases[] = {
        {"Weapon", {"Name", "Damage", "Range", "Strength", "Capacity", "Size", "Durability", "Cost", "Special"},
         "20%,15%,15%,10%,5%,5%,10%,5%,15%"},
        {"Explosive", {"Name", "Damage", "Range", "Size", "Cost", "Special"}, "20%,15%,15%,10%,10%,30%"},
        {"Vehicle", {"Name", "Dur.", "Size", "Struct", "Accel", "Safe", "Max", "Handle", "Occ.", "Cost"},
         "15%,5%,5%,5%,15%,10%,10%,10%,15%,10%"},
        {"Gear", {"Name", "Durability", "Size", "Structure", "Cost"}, "30%,20%,15%,20%,15%"},
        {"Armor", {"Name", "Rating", "Strength", "Defense", "Speed", "Cost", "Special"}, "20%,15%,15%,10%,10%,10%,20%"},
    };
    // One picker goes through all five layouts, so a switch has to replace the former columns and
    // not add to them: nine for Weapon become six for Explosive.
    SelectWindow* picker = openPicker(newSheet());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        picker->CategoryPopupMenu->setCurrentIndex(picker->CategoryPopupMenu->findText(c.category));
        sheets::ListBox* items = picker->ItemListBox;
        ASSERT_EQ(items->columnCount(), c.headings.size());
        QStringList headings;
        for (int i = 0; i < items->columnCount(); ++i) {
            headings.append(items->heading(i));
            const bool nameOrSpecial = i == 0 || c.headings.at(i) == "Special";
            EXPECT_EQ(items->columnAlignment(i) & Qt::AlignHorizontal_Mask, nameOrSpecial ? Qt::AlignLeft : Qt::AlignHCenter)
                << c.headings.at(i).toStdString();
        }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(items->columnWidths(), c.widths);
    }
}

// At the size the picker opens with, every heading shows whole ("Capacity" has 5% of the list)
// and the columns still fit the list.
TEST_F(EquipmentPicker, EveryCategorysHeadingsShowWhole)
{
    SelectWindow* picker = openPicker(newSheet());
    const sheets::ListBox* items = picker->ItemListBox;
    const QHeaderView* header = items->horizontalHeader();
    // The margin applies on both sides of a heading, hence twice; a section narrower than text
    // plus margins would cut the heading short.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // Walks the program's own layout table, so a new layout is checked here too, provided the
    // fixture has a category of that name for findText to find.
    for (const equipment::Layout& layout : equipment::Layouts()) {
        SCOPED_TRACE(layout.category.toStdString());
        picker->CategoryPopupMenu->setCurrentIndex(picker->CategoryPopupMenu->findText(layout.category));
        ASSERT_EQ(items->columnCount(), layout.columns.size());
        int total = 0;
        for (int c = 0; c < items->columnCount(); ++c) {
            EXPECT_GE(header->sectionSize(c), header->fontMetrics().horizontalAdvance(items->heading(c)) + margins)
                << items->heading(c).toStdString();
            total += header->sectionSize(c);
        }
        EXPECT_LE(total, items->viewport()->width());
    }
}

TEST_F(EquipmentPicker, TypesAndItemsFollowTheChoices)
{
    SelectWindow* picker = openPicker(newSheet());
    picker->CategoryPopupMenu->setCurrentIndex(picker->CategoryPopupMenu->findText("Weapon"));
    // Both files' Weapon categories, their types sorted, "Melee" and "melee" once.
    QStringList types;
    for (int r = 0; r < picker->TypeListBox->rowCount(); ++r)
        types.append(picker->TypeListBox->cell(r, 0));
    // The lower-case spelling is the one that stays, by the rule the SortedDistinct cases show:
    // the capital sorts first in the run and the last one is kept.
    EXPECT_EQ(types, QStringList({"Archaic", "Firearms", "melee"}));

    clickRow(picker->TypeListBox, 1);
    ASSERT_EQ(picker->ItemListBox->rowCount(), 3);  // the first file's items first
    EXPECT_EQ(rowCells(picker->ItemListBox, 0),
              QStringList({"Light Pistol", "2", "20/40/80", "2", "17+1", "1", "3", "2", "9-again"}));
    EXPECT_EQ(picker->ItemListBox->cell(1, 8), "");  // no "special"
    EXPECT_EQ(picker->ItemListBox->cell(2, 0), "Heavy Revolver");

    // A category outside the five keeps the item list's columns and rows; its types
    // and items are found by names holding quotes.
    picker->CategoryPopupMenu->setCurrentIndex(picker->CategoryPopupMenu->findText("Smuggler's \"Stash\""));
    EXPECT_EQ(picker->ItemListBox->columnCount(), 9);
    // The three Firearms rows are still there although the type list has changed; they stay until
    // the new type is clicked.
    EXPECT_EQ(picker->ItemListBox->rowCount(), 3);
    ASSERT_EQ(picker->TypeListBox->rowCount(), 1);
    EXPECT_EQ(picker->TypeListBox->cell(0, 0), "O'Brien's \"Best\"");
    clickRow(picker->TypeListBox, 0);
    ASSERT_EQ(picker->ItemListBox->rowCount(), 1);
    EXPECT_EQ(rowCells(picker->ItemListBox, 0), QStringList({"Forged Papers", "", "", "", "", "", "", "", ""}));

    // Another category with a layout empties the item list at once.
    picker->CategoryPopupMenu->setCurrentIndex(picker->CategoryPopupMenu->findText("Armor"));
    EXPECT_EQ(picker->ItemListBox->rowCount(), 0);
}

TEST_F(EquipmentPicker, HandsWeaponArmorAndGearToTheMortalSheet)
{
    WodSheetWindow* sheet = newSheet();
    auto* weapons = sheet->findControl<sheets::ListBox>("WeaponsList");
    auto* armor = sheet->findControl<sheets::ListBox>("ArmorList");
    auto* gear = sheet->findControl<QTextEdit>("EquipmentField");
    auto* tabs = sheet->findControl<sheets::TabPanel>("TabPanel1");
    weapons->addRow("Fists");
    weapons->addRow("Club");
    // Cleared once the setup rows are in, so they cannot be what sets it when the flag is checked
    // after Select.
    sheet->modified = false;
    SelectWindow* picker = openPicker(sheet);

    choose(picker, "Weapon", "Firearms", "Light Pistol");
    picker->SelectButton->click();
    ASSERT_EQ(weapons->rowCount(), 3);
    EXPECT_EQ(rowCells(weapons, 2), QStringList({"Light Pistol", "2", "20/40/80", "2", "17+1", "1", "3", "2", "9-again"}));
    EXPECT_EQ(tabs->value(), 2);
    EXPECT_TRUE(sheet->modified);

    // openPicker left the panel at 2, so it is moved away first; otherwise the check after Select
    // would pass without any switch of page.
    tabs->setValue(0);
    choose(picker, "Armor", "Modern", "Riot Gear");
    picker->SelectButton->click();
    ASSERT_EQ(armor->rowCount(), 1);
    // Defense lands under the sheet's "Penalty".
    EXPECT_EQ(rowCells(armor, 0), QStringList({"Riot Gear", "3/5", "3", "-2", "-1", "3", ""}));
    EXPECT_EQ(tabs->value(), 2);

    choose(picker, "Gear", "Tools", "Crowbar");
    picker->SelectButton->click();
    picker->SelectButton->click();  // the picker stays open: the same item again
    // Each press appends another entry, so Crowbar appears twice; the line end closing one entry
    // is what puts the next on its own line.
    EXPECT_EQ(gear->toPlainText(), "Crowbar: Durability 3, Structure 2, Cost 1.\nCrowbar: Durability 3, Structure 2, Cost 1.\n");
    EXPECT_EQ(tabs->value(), 3);

    choose(picker, "Gear", "Tools", "Rope");
    picker->SelectButton->click();
    EXPECT_TRUE(gear->toPlainText().endsWith("Cost 1.\nRope.\n"));

    // Explosives and vehicles go to the equipment text, labelled by their headings.
    choose(picker, "Vehicle", "Cars", "Sedan");
    picker->SelectButton->click();
    EXPECT_TRUE(gear->toPlainText().endsWith(
        "Rope.\nSedan: Dur. 3, Size 12, Struct 15, Accel 15, Safe 80, Max 160, Handle 0, Occ. 5, Cost 3.\n"));
    EXPECT_TRUE(picker->isVisible());
}

TEST_F(EquipmentPicker, EquipmentTextKeepsItsStylingAndMarksTheSheetModified)
{
    WodSheetWindow* sheet = newSheet();
    auto* gear = sheet->findControl<QTextEdit>("EquipmentField");
    gear->setHtml("<b>Bag</b> of <i>holding</i>");  // no line end at its end
    sheet->modified = false;
    SelectWindow* picker = openPicker(sheet);
    choose(picker, "Explosive", "Grenades", "Frag Grenade");
    picker->SelectButton->click();

    // Nothing is put between old text and new: the entry brings a line end after itself but none
    // before, so it runs straight on from "holding".
    EXPECT_EQ(gear->toPlainText(), "Bag of holdingFrag Grenade: Damage 4, Range 30, Size 1, Cost 3, Special Blast area 4.\n");
    EXPECT_TRUE(sheet->modified);
    // charFormat describes the character before the cursor. "Bag of holding" has 14 characters, so
    // 1 reads the B, 10 the l of holding, and 16 the r of Frag.
    QTextCursor c(gear->document());
    c.setPosition(1);
    EXPECT_TRUE(c.charFormat().font().bold());
    c.setPosition(10);
    EXPECT_TRUE(c.charFormat().font().italic());
    c.setPosition(16);  // the new entry takes the field's plain style
    EXPECT_FALSE(c.charFormat().font().bold());
    EXPECT_FALSE(c.charFormat().font().italic());
}

TEST_F(EquipmentPicker, ClosingAnyPickerClearsTheSheetsFlag)
{
    WodSheetWindow* sheet = newSheet();
    // The Cancel button, the Escape key and a plain close are separate ways out, and each must
    // reset the flag and delete the picker.
    const std::function<void(SelectWindow*)> closers[] = {
        [](SelectWindow* p) { p->CancelButton->click(); },
        [](SelectWindow* p) { QTest::keyClick(p, Qt::Key_Escape); },
        [](SelectWindow* p) { p->close(); },
    };
    for (const auto& closeIt : closers) {
        QPointer<SelectWindow> picker = openPicker(sheet);
        ASSERT_TRUE(sheet->equipselectopen);
        closeIt(picker);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(sheet->equipselectopen);
        EXPECT_TRUE(picker.isNull());
    }
}

// The sheet goes before its pickers (closed, or deleted without a close as the window list's
// teardown does) or after them; a shared description window is open throughout and is not
// the sheet's to close. No order may touch a sheet that is being destroyed.
TEST_F(EquipmentPicker, ClosingTheSheetClosesEveryPickerItOpened)
{
    enum class Order { SheetClosedFirst, SheetDeletedFirst, PickersFirst };
    for (const Order order : {Order::SheetClosedFirst, Order::SheetDeletedFirst, Order::PickersFirst}) {
        SCOPED_TRACE(static_cast<int>(order));
        QPointer<WodSheetWindow> sheet = newSheet();
        QPointer<SelectWindow> first = openPicker(sheet);
        QPointer<SelectWindow> second = openPicker(sheet);
        QPointer<SelectWindow> other = openPicker(newSheet("Other"));
        QPointer<VampirePowerInfoWindow> description = VampirePowerInfoWindow::instance();
        description->Show();
        // This member names only the latest picker, so closing the first one along with the sheet
        // cannot rest on it.
        EXPECT_EQ(sheet->EquipmentSelectWindow, second);

        sheet->modified = false;
        switch (order) {
        case Order::SheetClosedFirst:
            sheet->close();
            break;
        case Order::SheetDeletedFirst:
            // A direct delete skips close() and the event queue, so the pickers must be closed by
            // the sheet's destruction alone. The QPointer then clears itself.
            delete sheet;
            break;
        case Order::PickersFirst:
            first->close();
            second->CancelButton->click();
            EXPECT_FALSE(sheet->equipselectopen);
            // The sheet closes while its two pickers are already closed but their queued deletions
            // have not yet been flushed.
            sheet->close();
            break;
        }
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sheet.isNull());
        EXPECT_TRUE(first.isNull());
        EXPECT_TRUE(second.isNull());
        EXPECT_FALSE(other.isNull());
        ASSERT_FALSE(description.isNull());
        EXPECT_TRUE(description->isVisible());
        // Closes the other sheet, its picker and the description window, so that the next order
        // starts with none of them open.
        testsupport::closeAllWindows();
    }
}

TEST_F(EquipmentPicker, APickerWhoseSheetIsGoneWritesNothingAndCloses)
{
    SelectWindow* picker = new SelectWindow;  // linked to a sheet that no longer exists
    QPointer<SelectWindow> guard = picker;
    picker->linkTo(nullptr, "Wod");
    picker->show();
    choose(picker, "Weapon", "Firearms", "Light Pistol");
    // Called directly, with no press of Select. The test closes nothing itself, so the null guard
    // afterwards shows that this call made the picker close.
    picker->AddWeaponToWoDParent(0);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());

    // A line the picker does not know: Select hands nothing over, the close clears nothing.
    WodSheetWindow* sheet = newSheet();
    auto* stray = new SelectWindow;
    stray->linkTo(sheet, "Hunter");
    stray->show();
    choose(stray, "Weapon", "Firearms", "Light Pistol");
    stray->SelectButton->click();
    EXPECT_EQ(sheet->findControl<sheets::ListBox>("WeaponsList")->rowCount(), 0);
    // Set by hand because this picker was not opened through the sheet's button; a flag still true
    // after the close shows that the picker left it alone.
    sheet->equipselectopen = true;
    stray->close();
    EXPECT_TRUE(sheet->equipselectopen);
}

TEST_F(EquipmentPicker, WithoutCategoriesThePopupIsEmpty)
{
    // Two kinds of nothing: a document whose root holds no categories, and no document at all. In
    // both cases the picker must still open, with not even a blank entry in its popup.
    for (const xml::DocPtr& data : {xml::XmlDocument::create("equipment"), xml::DocPtr()}) {
        Data::wodequipmentdata = data;
        SelectWindow* picker = openPicker(newSheet());
        EXPECT_EQ(picker->CategoryPopupMenu->count(), 0);
        picker->SelectButton->click();
        EXPECT_EQ(picker->ItemListBox->rowCount(), 0);
    }
}
