// The Mage sheet's magic through its controls: the arcanum names, path, order and legacy,
// the rote-specialty marks, the attainments hover, the rotes list, the spell list page with
// both roads to the spell description, the page-bound rows and the equipment picker link.

#include "MageSheetFixture.h"

#include "sheets/common/PictureWell.h"
#include "sheets/common/TraitDrawing.h"
#include "windows/DescriptionWindows.h"
#include "windows/SelectWindow.h"

#include <QPointer>

using namespace magetest;

namespace {

// Reads the plain text of the one shared spell window. The text lasts from one call to the next,
// so a test that wants to prove the window was refilled needs a different expected text than the
// one before.
QString described() { return SpellInfoWindow::instance()->EditField1->toPlainText(); }

}  // namespace

// Arcanum names and arcanum dots are changed by separate routes: the menu writes the name, a click
// writes the dots. The lock stops only the second, so the same click is tried on both sides of it.
TEST_F(MageSheetTest, ArcanumNamesComeFromTheRulesAndTheDotsFromClicks)
{
    platform::MenuItem menu;
    w->ArcanaField_ConstructContextualMenu(2, menu, 0, 0);
    QStringList items;
    for (const platform::MenuItem& item : menu.children)
        items << dump(item);
    EXPECT_EQ(items, (QStringList{"Forces", "Prime"}));

    lockDots(true);  // names still change, dots do not
    // A starting value other than the 5 the click would give, so that both the rename and the
    // locked click can be seen to leave it alone.
    w->chArcana[2] = 3;
    w->modified = false;
    w->ArcanaField_ContextualMenuAction(2, platform::MenuItem("Prime"));
    EXPECT_EQ(field("ArcanaField", 2)->text(), "Prime");
    EXPECT_EQ(w->chArcana[2], 3);
    EXPECT_TRUE(w->modified);
    w->modified = false;
    click("ArcanaDot", 2, 50);
    EXPECT_EQ(w->chArcana[2], 3);
    EXPECT_FALSE(w->modified);
    lockDots(false);
    // The row is 72 pixels wide for six dots, 12 for each. An x of 50 falls in the fifth cell, 48
    // to 59, so the value becomes 5.
    click("ArcanaDot", 2, 50);
    EXPECT_EQ(w->chArcana[2], 5);
    // The expected picture is painted afresh from the same placement tables, so the check covers
    // the drawing as well as the stored number.
    EXPECT_EQ(canvas("ArcanaDot", 2)->backdrop(),
              traits::paintPlacements(QSize(72, 12), traits::dotRowPlacements(traits::SixDots, 5)));
}

TEST_F(MageSheetTest, ThePathChoosesTheLegaciesOnOfferAndTheCharactersLegacyStays)
{
    auto* legacy = popup("LegacyCombo");
    legacy->setEditText("My Own Legacy");
    // Refilling the popup's rows must not disturb its edit text: a legacy typed by hand, found in
    // no path, has to survive the choice of a path.
    popup("PathPopup")->setCurrentIndex(0);  // Lantern Way
    EXPECT_EQ(rows("LegacyCombo"), (QStringList{"Candle Choir", "Both Ways"}));
    EXPECT_EQ(legacy->currentText(), "My Own Legacy");
    EXPECT_TRUE(w->modified);

    // Every Gnosis, arcanum or skill press rebuilds the same rows.
    legacy->clear();
    // The rows are emptied before each press, so a count of 2 can only come from a rebuild that
    // this press set off.
    click("MentalSkillDot", 0, 3);
    EXPECT_EQ(rows("LegacyCombo").size(), 2);
    legacy->clear();
    clickAt("GnosisCanvas", 30);
    EXPECT_EQ(rows("LegacyCombo").size(), 2);
    legacy->clear();
    click("ArcanaDot", 0, 3);
    EXPECT_EQ(rows("LegacyCombo").size(), 2);
    legacy->clear();
    lockDots(true);
    click("MentalSkillDot", 0, 3);
    EXPECT_EQ(rows("LegacyCombo").size(), 0) << "a locked press refills nothing";
    lockDots(false);

    // While a file is read, choosing its path changes nothing.
    w->modified = false;
    App::instance()->loading = true;
    // The rows are still empty from the locked press above. Had this choice been handled as a
    // user's, it would have filled them and set the modified flag.
    popup("PathPopup")->setCurrentIndex(1);
    App::instance()->loading = false;
    EXPECT_EQ(rows("LegacyCombo").size(), 0);
    EXPECT_FALSE(w->modified);
}

TEST_F(MageSheetTest, PathAndOrderHovers)
{
    // A marker text tells a hover line that was blanked from one that was never written. The path
    // popup blanks it when nothing is chosen; the order popup, further down, leaves it when its
    // text matches no order.
    setHover("before");
    enter(popup("PathPopup"));
    EXPECT_EQ(hover(), "") << "no path chosen blanks the line";
    popup("PathPopup")->setCurrentIndex(0);
    enter(popup("PathPopup"));
    EXPECT_EQ(hover(), "Ruling Arcana: Forces,Prime. Inferior Arcana: Death\nFavored Attribute: Wits");

    setHover("before");
    popup("OrderCombo")->setEditText("Keep\"ers]");
    enter(popup("OrderCombo"));
    EXPECT_EQ(hover(), "before");
    popup("OrderCombo")->setCurrentIndex(0);
    enter(popup("OrderCombo"));
    EXPECT_EQ(hover(), "Rote Specialties: Occult,Science");
}

// Marks are stars kept in the skill's own text field, next to whatever the player wrote there.
// Choosing an order with specialties stars their fields and strips the star from the others; an
// order without specialties, or an unknown one, touches no field.
TEST_F(MageSheetTest, AnOrderMarksItsRoteSpecialtiesAndLeavesOthersAlone)
{
    field("MentalSkill", 5)->setText("Ghosts");
    field("PhysicalSkill", 1)->setText("Boxing*");
    w->modified = false;
    popup("OrderCombo")->setCurrentIndex(0);  // Keepers: Occult,Science
    // Mental skill 5 is Occult and 7 is Science. The star goes before existing text, and an empty
    // field becomes a lone star.
    EXPECT_EQ(field("MentalSkill", 5)->text(), "*Ghosts");
    EXPECT_EQ(field("MentalSkill", 7)->text(), "*");
    // Brawl is not a specialty of this order, so its star goes, though it stood at the end of the
    // text, and the player's word stays.
    EXPECT_EQ(field("PhysicalSkill", 1)->text(), "Boxing");
    EXPECT_TRUE(w->modified);

    popup("OrderCombo")->setCurrentIndex(2);  // Drifters: no rote specialties
    EXPECT_EQ(field("MentalSkill", 5)->text(), "*Ghosts");
    popup("OrderCombo")->setEditText("Nobody");
    EXPECT_EQ(field("MentalSkill", 7)->text(), "*");

    popup("OrderCombo")->setCurrentIndex(1);  // Wardens
    // Science loses its star, social skill 5 gains one, and Occult's field gets a further star in
    // front of the one it already had.
    EXPECT_EQ(field("MentalSkill", 7)->text(), "");
    EXPECT_EQ(field("SocialSkill", 5)->text(), "*");
    EXPECT_EQ(field("MentalSkill", 5)->text(), "**Ghosts");

    // The hover of a marked field shows the mark with the specialties.
    enter(field("MentalSkill", 5));
    EXPECT_EQ(hover(), "Occult(**Ghosts)");

    w->modified = false;
    App::instance()->loading = true;
    // Index 0 marks Science when chosen by hand, as at the start of this test. The field staying
    // empty shows that the loading flag holds the marking back, so texts read from a file are not
    // altered.
    popup("OrderCombo")->setCurrentIndex(0);
    App::instance()->loading = false;
    EXPECT_EQ(field("MentalSkill", 7)->text(), "");
    EXPECT_FALSE(w->modified);
}

// The hover weighs Gnosis, arcana and skills against the legacy's attainments. Arcana are found by
// the name in the row, with the dots taken from the same index, so Forces in row 0 has 2 and Prime
// in row 4 has 1.
TEST_F(MageSheetTest, TheLegacyHoverTellsTheAttainmentsWithinReach)
{
    w->chGnosis = 3;
    field("ArcanaField", 0)->setText("Forces");
    field("ArcanaField", 4)->setText("Prime");
    w->chArcana[0] = 2;
    w->chArcana[4] = 1;
    w->chMentalSkills[5] = 2;    // Occult
    w->chPhysicalSkills[1] = 1;  // Brawl
    popup("LegacyCombo")->setEditText("Candle Choir");
    w->modified = false;
    enter(popup("LegacyCombo"));
    EXPECT_EQ(hover(), "Attainments Available: +First(1), Third.");
    // Only Gnosis drops, from 3 to 1; arcana and skills stay as they were. That alone is enough to
    // put every attainment out of reach.
    w->chGnosis = 1;
    enter(popup("LegacyCombo"));
    EXPECT_EQ(hover(), "This character is not yet eligible to earn attainments for this legacy.");
    popup("LegacyCombo")->setEditText("candle choir");
    enter(popup("LegacyCombo"));
    EXPECT_EQ(hover(), "This character is not yet eligible to earn attainments for this legacy.") << "left as it was";
    // Hovering only reads the character, so it must not mark the sheet as changed.
    EXPECT_FALSE(w->modified);
}

TEST_F(MageSheetTest, RotesAreAddedFromTheMenuRemovedByKeyAndDescribed)
{
    field("ArcanaField", 0)->setText("Forces");
    w->chArcana[0] = 2;
    field("ArcanaField", 3)->setText("Nowhere");
    platform::MenuItem menu;
    w->RotesListBox_ConstructContextualMenu(menu, 0, 0);
    QStringList items;
    for (const platform::MenuItem& item : menu.children)
        items << dump(item);
    // After the fixed New entry comes one submenu for each named arcanum. Forces at 2 dots offers
    // its rotes of level 1 and 2 and also Drone, which has no level. A name the rules don't know
    // still gets a submenu, an empty one.
    EXPECT_EQ(items, (QStringList{"New[New●○○○○,New●●○○○,New●●●○○,New●●●●○,New●●●●●]",
                                  "Forces[Kindle●○○○○,Lamplight●●○○○,Drone]", "Nowhere[]"}));

    showPage(OtherTraits);
    lockDots(true);  // the rotes list does not look at the lock
    auto* rotes = list("RotesListBox");
    w->modified = false;
    // The menu text carries both name and level. It is split where the dots begin, the name going
    // to column 0 and the dots to column 1, so an item without dots, like Drone, adds no row.
    w->RotesListBox_ContextualMenuAction(platform::MenuItem("Kindle●○○○○"));
    EXPECT_TRUE(w->modified);
    w->RotesListBox_ContextualMenuAction(platform::MenuItem("Drone"));  // no dots: nothing
    w->RotesListBox_ContextualMenuAction(platform::MenuItem("New●●●○○"));
    ASSERT_EQ(rotes->rowCount(), 2);
    EXPECT_EQ(rotes->cell(1, 0), "New");
    EXPECT_EQ(rotes->cell(1, 1), "●●●○○");
    EXPECT_TRUE(rotes->isEditing()) << "a new rote is named in place";
    rotes->commitEdit();
    // The same rote may be added twice: this Kindle becomes a third row beside the first one.
    w->RotesListBox_ContextualMenuAction(platform::MenuItem("Kindle●○○○○"));
    ASSERT_EQ(rotes->rowCount(), 3);

    // Choosing a row is no change; the description follows the selection, not the place of
    // the double-click.
    w->modified = false;
    rotes->setListIndex(0);
    EXPECT_FALSE(w->modified);
    w->RotesListBox_DoubleClick();
    // The rote's name leads to the spell that teaches it, here from Kindle to Spark. The window
    // shows the spell's name, not the rote's.
    EXPECT_TRUE(described().startsWith("Arcana: Forces\nSpell: Spark\nLevel: 1\n"));
    rotes->setListIndex(1);
    w->RotesListBox_DoubleClick();  // "New" is no rote: the window keeps its text
    EXPECT_TRUE(described().startsWith("Arcana: Forces\nSpell: Spark"));

    // Keys: letters do nothing; Delete takes the selected row and selects the one after it.
    EXPECT_TRUE(w->RotesListBox_KeyDown("x"));
    EXPECT_EQ(rotes->rowCount(), 3);
    // Row 1, the New rote, goes and the second Kindle moves up from row 2 into its place, so the
    // selected index stays 1.
    EXPECT_TRUE(w->RotesListBox_KeyDown(QString(QChar(127))));
    EXPECT_EQ(rotes->rowCount(), 2);
    EXPECT_EQ(rotes->listIndex(), 1);
    // Code 8, Backspace, deletes as 127 does. The last row was selected, so no row follows it and
    // the selection falls back to row 0.
    EXPECT_TRUE(w->RotesListBox_KeyDown(QString(QChar(8))));
    EXPECT_EQ(rotes->rowCount(), 1);
    EXPECT_EQ(rotes->listIndex(), 0);
    rotes->setListIndex(-1);
    // With nothing selected the key removes no row but selects the first one, so it takes a second
    // press to delete it.
    w->RotesListBox_KeyDown(QString(QChar(127)));
    EXPECT_EQ(rotes->rowCount(), 1);
    EXPECT_EQ(rotes->listIndex(), 0);
    w->RotesListBox_KeyDown(QString(QChar(127)));
    EXPECT_EQ(rotes->rowCount(), 0);
    SpellInfoWindow::instance()->close();
}

TEST_F(MageSheetTest, TheSpellListPageListsWhatTheArcanaReach)
{
    field("ArcanaField", 0)->setText("Forces");
    field("ArcanaField", 2)->setText("Prime");
    field("ArcanaField", 5)->setText("Forces");
    w->chArcana = {2, 0, 1, 0, 0, 0};
    w->modified = false;
    showPage(SpellList);
    // The popup offers All and then the arcanum names in row order. A name entered in two rows
    // appears twice, since each entry stands for a row with its own dots.
    EXPECT_EQ(rows("ArcanaPopup"), (QStringList{"All", "Forces", "Prime", "Forces"}));
    EXPECT_EQ(popup("ArcanaPopup")->currentIndex(), -1);
    auto* spells = list("SpellListBox");
    // No entry is chosen when the page opens, and the list stays empty until one is.
    EXPECT_EQ(spells->rowCount(), 0);
    EXPECT_EQ(spells->columnAlignment(2), Qt::AlignHCenter);

    // Joins the five columns of each row into one string and reads the widget anew at every call,
    // so the same helper serves after each choice.
    const auto listed = [spells] {
        QStringList out;
        for (int r = 0; r < spells->rowCount(); ++r)
            out << spells->cell(r, 0) + "|" + spells->cell(r, 1) + "|" + spells->cell(r, 2) + "|" + spells->cell(r, 3) +
                       "|" + spells->cell(r, 4);
        return out;
    };
    popup("ArcanaPopup")->setCurrentIndex(0);  // All
    // The dots of each row limit its spells. Forces at 2 reaches Spark and Glow, Prime at 1
    // reaches Sight, and the second Forces at 0 reaches neither Spark nor Glow. Hum has no level,
    // so it is listed for both Forces rows.
    EXPECT_EQ(listed(), (QStringList{"Forces|Spark|●○○○○|Kindle|Forces 2, Prime 1 or Spirit 1",
                                     "Forces|Glow|●●○○○|Lamplight|", "Forces|Hum||Drone|", "Prime|Sight|●○○○○|Kindle|",
                                     "Forces|Hum||Drone|"}));
    popup("ArcanaPopup")->setCurrentIndex(2);  // Prime
    EXPECT_EQ(listed(), (QStringList{"Prime|Sight|●○○○○|Kindle|"}));
    EXPECT_FALSE(w->modified);

    // Both roads to the description; a spell the rules no longer hold opens it empty.
    spells->setListIndex(0);
    w->SpellListBox_DoubleClick();
    EXPECT_TRUE(described().startsWith("Arcana: Prime\nSpell: Sight\nLevel: 1\n"));
    // The description is looked up from the text in the row's cells, so changing the spell name is
    // enough to make the lookup fail. Unlike the rotes list, which keeps the old text, this list
    // then shows an empty window.
    spells->setCell(0, 1, "Vanished");
    w->SpellListBox_DoubleClick();
    EXPECT_EQ(described(), "");
    EXPECT_TRUE(SpellInfoWindow::instance()->isVisible());
    SpellInfoWindow::instance()->close();

    // An arcanum row named "all" is a choice that lists every row.
    field("ArcanaField", 9)->setText("aLL");
    // The popup's entries are made when the page is shown, so the new name appears only after
    // leaving the page and coming back.
    showPage(Attributes);
    showPage(SpellList);
    EXPECT_EQ(rows("ArcanaPopup").last(), "aLL");
    // Index 4 is the arcanum row, not the built-in All at 0. The word is matched without regard to
    // case, and the result is the same five rows as before.
    popup("ArcanaPopup")->setCurrentIndex(4);
    EXPECT_EQ(spells->rowCount(), 5);
}

// Drawing calls for a page that is not showing do nothing, and showing the page draws from the
// stored values. Code may therefore set values at any time without drawing them itself.
TEST_F(MageSheetTest, OtherTraitsRowsAreDrawnWhenTheirPageShows)
{
    w->chMerits[17] = 3;
    w->chArcana[9] = 6;
    w->chHumanity = 4;
    w->DrawMeritDots(17);
    w->DrawArcanaDots(9);
    w->DrawHumanityDots();
    EXPECT_TRUE(canvas("MeritDot", 17)->backdrop().isNull()) << "not drawn while another page shows";
    EXPECT_TRUE(canvas("ArcanaDot", 9)->backdrop().isNull());
    showPage(OtherTraits);
    EXPECT_EQ(canvas("MeritDot", 17)->backdrop(),
              traits::paintPlacements(QSize(60, 12), traits::dotRowPlacements(traits::FiveDots, 3)));
    EXPECT_EQ(canvas("ArcanaDot", 9)->backdrop(),
              traits::paintPlacements(QSize(72, 12), traits::dotRowPlacements(traits::SixDots, 6)));
    EXPECT_EQ(canvas("HMDotCanvas")->backdrop(),
              traits::paintPlacements(QSize(12, 215), traits::ladderPlacements(traits::MoralityLadder, 4)));
}

TEST_F(MageSheetTest, TheEquipmentPickerHandsOverToTheMageSheet)
{
    field("NameField")->setText("Iris");
    w->EquipmentSelectButton_Action();
    QPointer<SelectWindow> first = w->EquipmentSelectWindow.data();
    // A second press opens another window and leaves the first one open. The sheet's own pointer
    // then refers to the newer, which is why the first was saved beforehand.
    w->EquipmentSelectButton_Action();
    QPointer<SelectWindow> second = w->EquipmentSelectWindow.data();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->parenttype, "Mage");

    second->ItemListBox->setColumnCount(3);
    const int item = second->ItemListBox->addRow("Knife");
    second->ItemListBox->setCell(item, 2, "close");
    w->modified = false;
    // Handing over an item copies its cells to the weapons list, turns the sheet to the Equip page
    // and counts as a change.
    second->AddWeaponToMageParent(item);
    ASSERT_EQ(list("WeaponsList")->rowCount(), 1);
    EXPECT_EQ(list("WeaponsList")->cell(0, 2), "close");
    EXPECT_EQ(tabs()->value(), Equip);
    EXPECT_TRUE(w->modified);

    EXPECT_TRUE(w->equipselectopen);
    first->close();
    EXPECT_FALSE(w->equipselectopen);

    // The Equip page's lists centre their number columns.
    for (int column = 0; column < 9; ++column)
        EXPECT_EQ(list("WeaponsList")->columnAlignment(column) == Qt::AlignHCenter, column >= 1 && column <= 7) << column;
    // Comparing two truth values checks both directions: columns 1 to 5 must be centred, and 0 and
    // 6 must not be.
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(list("ArmorList")->columnAlignment(column) == Qt::AlignHCenter, column >= 1 && column <= 5) << column;
}

TEST_F(MageSheetTest, ThePortraitTakesOnlyPicturesAndErasingIsAChange)
{
    w->modified = false;
    // The dropped item has a path but a null image. It is refused with a message, and both the
    // portrait and the modified flag stay as they were.
    w->CharImageWell_DropObject(sheets::DropItem{QImage(), QStringLiteral("/nonexistent/file.txt")}, 0);
    EXPECT_EQ(testsupport::dialogs().takeMessages(), (QStringList{"Insufficient memory or no picture loaded."}));
    EXPECT_TRUE(w->chPic.isNull());
    EXPECT_FALSE(w->modified);
    QImage picture(100, 400, QImage::Format_RGB32);
    // A new QImage of a given size has uninitialised pixels, so it is filled before use.
    picture.fill(Qt::blue);
    w->CharImageWell_DropObject(sheets::DropItem{picture, {}}, 0);
    // The stored portrait is 300 by 420 although the source was 100 by 400: its size does not
    // follow the proportions of the dropped picture.
    EXPECT_EQ(w->chPic.size(), QSize(300, 420));
    EXPECT_TRUE(w->modified);
    w->modified = false;
    w->ClearImageButton_Action();
    EXPECT_TRUE(w->chPic.isNull());
    EXPECT_TRUE(w->modified);
}
