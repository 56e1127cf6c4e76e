// The Vampire sheet's own traits on small rules documents: weakness, hover lines and menus
// of clan, bloodline, covenant and disciplines; the devotions and rituals fields; the
// Notes page lists and their pop-ups; the picker and the portrait.

#include "VampSheetFixture.h"

#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "windows/DescriptionWindows.h"
#include "windows/SelectWindow.h"

#include <QAction>
#include <QPointer>
#include <QTextBlock>
#include <QTextCursor>

using namespace vampiretest;

namespace {

// The text form of a rating, always five characters: filled circles for the dots held, then empty
// circles for the rest. Rating 1 is one filled and four empty, rating 2 two filled and three
// empty.
const QString One = QStringLiteral("\u25CF\u25CB\u25CB\u25CB\u25CB");
const QString Two = QStringLiteral("\u25CF\u25CF\u25CB\u25CB\u25CB");

// Walks down a menu by item texts joined with '>', so "All Devotions>Quick Step" means the child
// Quick Step of the child All Devotions. The root's own text is not part of the path. A step
// without a match gives null. The result points into the menu passed in, so it is valid only while
// that menu lives and its children stay unchanged.
const platform::MenuItem* item(const platform::MenuItem& menu, const QString& path)
{
    const platform::MenuItem* at = &menu;
    for (const QString& step : path.split(u'>')) {
        const platform::MenuItem* next = nullptr;
        // The loop does not stop at a match, so among siblings with the same text the last one is
        // taken.
        for (const platform::MenuItem& c : at->children)
            if (!c.separator && c.text == step)
                next = &c;
        if (!next)
            return nullptr;
        at = next;
    }
    return at;
}

}  // namespace

TEST_F(VampSheetTest, ClanAndBloodlineRebuildTheWeaknessText)
{
    auto* clan = control<QComboBox>("ClanPopup");
    clan->setCurrentIndex(0);
    EXPECT_EQ(area("WeaknessField")->toPlainText(), "Daeva weakness.");
    EXPECT_TRUE(w->modified);

    // Typed letter by letter, the bloodline adds its weakness once its whole name matches.
    QTest::keyClicks(field("BloodlineField"), "Zeta Lin");
    // "Zeta Lin" names no bloodline, so the clan's text stands alone. The final "e" completes the
    // name and adds the second paragraph after a blank line.
    EXPECT_EQ(area("WeaknessField")->toPlainText(), "Daeva weakness.");
    QTest::keyClicks(field("BloodlineField"), "e");
    EXPECT_EQ(area("WeaknessField")->toPlainText(), "Daeva weakness.\n\nZeta weakness.");

    // While a file is read, its own weakness text stands.
    area("WeaknessField")->setPlainText("From the file");
    w->modified = false;
    // The flag sits on the shared App instance, so it must be lowered again before the later
    // steps, which expect a clan change to mark the sheet.
    App::instance()->loading = true;
    clan->setCurrentIndex(1);
    field("BloodlineField")->setText("alpha line");
    field("CovenantField")->setText("Order");
    App::instance()->loading = false;
    EXPECT_EQ(area("WeaknessField")->toPlainText(), "From the file");
    EXPECT_TRUE(w->modified) << "the bloodline field marks every change; the reader clears it after";

    // A clan the rules data do not hold leaves the field, and the change still counts.
    clan->addItem("Lost \"Clan\"");
    // Cleared after addItem, so the mark checked below can only come from selecting the new entry.
    w->modified = false;
    clan->setCurrentIndex(clan->count() - 1);
    EXPECT_EQ(area("WeaknessField")->toPlainText(), "From the file");
    EXPECT_TRUE(w->modified);
}

TEST_F(VampSheetTest, HoverLinesOfClanBloodlineAndCovenant)
{
    control<QComboBox>("ClanPopup")->setCurrentIndex(1);
    w->ClanPopup_MouseEnter();
    // Hover lines are compared exactly, including the two spaces after "Animalism,".
    EXPECT_EQ(hover(), "Disciplines: Animalism,  Protean, Resilience");
    w->BloodlineField_MouseEnter();
    EXPECT_EQ(hover(), "Right click for a list of bloodlines available to your clan.");
    // The quote mark inside the name checks that the rules lookup still finds an entry whose name
    // contains one; the covenant O"Brien below does the same.
    field("BloodlineField")->setText("O\"Dell Line");
    w->BloodlineField_MouseEnter();
    EXPECT_EQ(hover(), "Disciplines: Protean");
    w->ClanPopup_MouseEnter();
    EXPECT_EQ(hover(), "Disciplines: Protean") << "the bloodline's list while one is named";

    w->CovenantField_MouseEnter();
    EXPECT_EQ(hover(), "Right-click to see a list of covenants.");
    field("CovenantField")->setText("O\"Brien");
    w->CovenantField_MouseEnter();
    EXPECT_EQ(hover(), "Quoted advantage.");
    // The hover still shows the line from the step before, so this check depends on O"Brien having
    // been hovered first.
    field("CovenantField")->setText("Nobody's \"Own\"");
    w->CovenantField_MouseEnter();
    EXPECT_EQ(hover(), "Quoted advantage.") << "an unknown covenant keeps the line";
}

TEST_F(VampSheetTest, BloodlineAndCovenantMenusWriteTheirChoice)
{
    platform::MenuItem none;
    w->BloodlineField_ConstructContextualMenu(none, 0, 0);
    EXPECT_TRUE(none.children.isEmpty()) << "no clan chosen";

    control<QComboBox>("ClanPopup")->setCurrentIndex(0);
    platform::MenuItem bloodlines;
    w->BloodlineField_ConstructContextualMenu(bloodlines, 0, 0);
    // The lower-case "alpha line" comes before "Beta Line", an order that comparing plain
    // character codes would reverse. The choice by index below relies on this list: children[2] is
    // Zeta Line.
    EXPECT_EQ(dump(bloodlines), "[alpha line,Beta Line,Zeta Line]");
    w->BloodlineField_ContextualMenuAction(bloodlines.children[2]);
    EXPECT_EQ(field("BloodlineField")->text(), "Zeta Line");
    // Choosing from the menu has the same effect as typing the name: the weakness text is rebuilt
    // with the bloodline's part.
    EXPECT_EQ(area("WeaknessField")->toPlainText(), "Daeva weakness.\n\nZeta weakness.");

    platform::MenuItem covenants;
    w->CovenantField_ConstructContextualMenu(covenants, 0, 0);
    // Order is expected twice, since duplicates are not merged. That leaves Circle at index 1, the
    // entry chosen next.
    EXPECT_EQ(dump(covenants), "[Order,Circle,Order,O\"Brien]");
    w->modified = false;
    w->CovenantField_ContextualMenuAction(covenants.children[1]);
    EXPECT_EQ(field("CovenantField")->text(), "Circle");
    EXPECT_TRUE(w->modified);
}

TEST_F(VampSheetTest, DisciplineRowsHoverAndMenu)
{
    field("DisciplineField", 2)->setText("Serpent Sight");
    w->DisciplineDot_MouseEnter(2);
    // The bullets before each power give its level: one for Cold Look, two for Stone Stare. The
    // bloodline sentence follows on a line of its own.
    EXPECT_EQ(hover(), QString(QChar(0x2022)) + "Cold Look, " + QChar(0x2022) + QChar(0x2022) +
                           "Stone Stare. \nThis power is a trademark of the Zeta Line bloodline.");
    field("DisciplineField", 3)->setText("Nothing known");
    w->DisciplineField_MouseEnter(3);
    EXPECT_TRUE(hover().endsWith("Zeta Line bloodline.")) << "an unknown row keeps the line";

    platform::MenuItem menu;
    EXPECT_TRUE(w->DisciplineField_ConstructContextualMenu(3, menu, 0, 0));
    const platform::MenuItem* choice = item(menu, "Zeta Line Bloodline>Serpent Sight");
    ASSERT_NE(choice, nullptr);
    // A rating is set before the choice to show that picking a name replaces only the text of the
    // row and keeps its dots.
    w->chDisciplines[3] = 2;
    w->modified = false;
    w->DisciplineField_ContextualMenuAction(3, *choice);
    EXPECT_EQ(field("DisciplineField", 3)->text(), "Serpent Sight");
    EXPECT_EQ(w->chDisciplines[3], 2);
    EXPECT_TRUE(w->modified);
    EXPECT_NE(item(menu, "Beta Line Bloodline"), nullptr);
    EXPECT_TRUE(item(menu, "Beta Line Bloodline")->isSubmenu()) << "an empty bloodline list is an empty submenu";
}

TEST_F(VampSheetTest, DevotionsMenuAppendsLinesAndKeepsEarlierStyles)
{
    field("DisciplineField", 0)->setText("Celerity");
    field("DisciplineField", 5)->setText("celerity");
    w->chDisciplines[0] = 1;
    w->chDisciplines[5] = 2;
    field("DisciplineField", 1)->setText("Vigor");
    w->chDisciplines[1] = 1;

    QTextEdit* devotions = area("DevotionsField");
    // Bold text goes in first, so that a handler which rewrote the whole field as plain text,
    // instead of appending, would lose the style and fail below.
    QTextCursor bold(devotions->document());
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    bold.insertText("Mine", strong);

    platform::MenuItem menu;
    EXPECT_TRUE(w->DevotionsField_ConstructContextualMenu(menu, 0, 0));
    ASSERT_NE(item(menu, "Cut"), nullptr) << "the Edit items head the menu";
    // The tag carries a QObject pointer, and the cast checks that it really is a QAction.
    EXPECT_NE(qobject_cast<QAction*>(item(menu, "Cut")->tag.value<QObject*>()), nullptr) << "and run as the menu bar's";
    EXPECT_TRUE(item(menu, "Format")->isSubmenu());
    const platform::MenuItem* eligible = item(menu, "Eligible Devotions");
    ASSERT_NE(eligible, nullptr);
    // Celerity 2 in one row and 1 in another: the item is met by the one row rated enough.
    EXPECT_EQ(dump(*eligible), "Eligible Devotions[Open Hand,Quick,Quick Step]");

    w->modified = false;
    w->DevotionsField_ContextualMenuAction(*item(menu, "All Devotions>Quick Step"));
    EXPECT_EQ(hover(), "Prerequisites: Celerity,2;Vigor,1. Cost: 12 Experience. ");
    // The stored prerequisites "Celerity,2;Vigor,1" turn into names with circles in brackets,
    // followed by the cost. No line break is put before the entry, so it runs on from "Mine"; each
    // entry ends with its own.
    EXPECT_EQ(devotions->toPlainText(), "MineQuick Step(Celerity " + Two + ", Vigor " + One + ") 12 XPs. \n");
    EXPECT_TRUE(w->modified);
    // A fragment is a run of text in one format, so the first fragment of the first block is
    // "Mine" alone, even though Quick Step shares its line.
    EXPECT_EQ(devotions->document()->firstBlock().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    w->DevotionsField_ContextualMenuAction(*item(menu, "Eligible Devotions>Open Hand"));
    // Open Hand shows no bracketed prerequisites, and its cost follows the name without a space.
    EXPECT_TRUE(devotions->toPlainText().endsWith("\nOpen Hand5 XPs. \n"));
    // The closing line break leaves an empty last block, so the Open Hand line is the one before
    // it.
    EXPECT_EQ(devotions->document()->lastBlock().previous().charFormat().fontWeight(), QFont::Normal);

    // A chosen Edit item runs as its command and appends nothing.
    const QString before = devotions->toPlainText();
    w->DevotionsField_ContextualMenuAction(platform::MenuItem("Select All"));
    EXPECT_EQ(devotions->toPlainText(), before);
}

// Rows 0 and 6 both contain "cruac", in different case and with other words around it. The later
// row decides, so the menu is built for rating 1 and not for 5.
TEST_F(VampSheetTest, RitualsByTheLastMatchingRow)
{
    field("DisciplineField", 0)->setText("Cruac");
    w->chDisciplines[0] = 5;
    field("DisciplineField", 6)->setText("my cruac rites");
    w->chDisciplines[6] = 1;
    platform::MenuItem menu;
    EXPECT_TRUE(w->RitualsField_ConstructContextualMenu(menu, 0, 0));
    const platform::MenuItem* rites = item(menu, "Cruac - Rites of Blood");
    ASSERT_NE(rites, nullptr);
    EXPECT_EQ(dump(*rites), "Cruac - Rites of Blood[Rite One " + One + "]");
    EXPECT_EQ(item(menu, "Theban"), nullptr);

    area("RitualsField")->setPlainText("typed");
    w->modified = false;
    w->RitualsField_ContextualMenuAction(rites->children[0]);
    EXPECT_EQ(area("RitualsField")->toPlainText(), "typedRite One " + One + "\n");
    EXPECT_TRUE(w->modified);
    // The raw list is "name,level" pairs joined by semicolons. Odd Rite has no level, which leaves
    // its comma with nothing after it. The call needs no Theban row on the sheet.
    EXPECT_EQ(w->GetRituals("Theban"), "Miracle,2;Odd Rite,");
}

TEST_F(VampSheetTest, NotesPageListsAndPopUps)
{
    // One row that names two disciplines, in mixed case, brings in the powers of both. The fields
    // are filled before the page is shown, because the lists are built on entering it.
    field("DisciplineField", 0)->setText("Celerity and MAJESTY");
    w->chDisciplines[0] = 1;
    area("DevotionsField")->setPlainText("Open Hand");
    area("RitualsField")->setPlainText("Rite One");
    showPage(Notes);
    const auto rows = [this](const char* name) {
        QStringList out;
        auto* list = control<sheets::ListBox>(name);
        for (int i = 0; i < list->rowCount(); ++i)
            out << list->cell(i, 0);
        return out;
    };
    EXPECT_EQ(rows("DisciplinesListBox"), (QStringList{"Quick", "Awe", "Odd", "Quick"}));
    EXPECT_EQ(rows("DevotionsListBox"), (QStringList{"Open Hand"}));
    // A single mention in the field gives two rows here, as Quick does in the discipline list:
    // repeated entries are kept.
    EXPECT_EQ(rows("RitualsListBox"), (QStringList{"Rite One", "Rite One"}));

    // Nothing selected: no window.
    w->RitualsListBox_DoubleClick();
    // The search runs over the application's top-level windows, so it finds an information window
    // whoever holds it.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<VampirePowerInfoWindow*>(top), nullptr);

    control<sheets::ListBox>("RitualsListBox")->setListIndex(0);
    w->RitualsListBox_DoubleClick();
    VampirePowerInfoWindow* info = VampirePowerInfoWindow::instance();
    EXPECT_EQ(info->windowTitle(), "Ritual Information");
    EXPECT_TRUE(info->EditField1->toPlainText().startsWith("Discipline: Cruac - Rites of Blood " + One + "\nRitual: Rite One"));
    control<sheets::ListBox>("DisciplinesListBox")->setListIndex(1);
    w->DisciplinesListBox_DoubleClick();
    // The same window object is read again: the second pop-up reuses it and replaces title and
    // text.
    EXPECT_EQ(info->windowTitle(), "Discipline Information");
    EXPECT_TRUE(info->EditField1->toPlainText().startsWith("Discipline: Majesty " + One + "\nPower: Awe"));

    // Leaving and coming back lists afresh.
    field("DisciplineField", 0)->clear();
    showPage(Attributes);
    showPage(Notes);
    EXPECT_TRUE(rows("DisciplinesListBox").isEmpty());
}

// Physical attribute 0 starts at 1 and is later raised to 3 while the skill stays at 2, so the
// changed outcome for Brawler comes from the attribute alone. The last argument of click sets the
// dots asked for: 20 gives 2 and 50 gives 5.
TEST_F(VampSheetTest, MeritRowsUseTheVampireRulesAndTheSoundVerdict)
{
    w->chPhysicalAttributes[0] = 1;
    w->chPhysicalSkills[1] = 2;
    field("MeritField", 18)->setText("Brawler");
    click("MeritDot", 18, 5);
    EXPECT_EQ(w->chMerits[18], 0) << "Strength 1 misses the attribute part";
    field("MeritField", 17)->setText("Boxer");
    click("MeritDot", 17, 5);
    EXPECT_EQ(w->chMerits[17], 0);
    w->chPhysicalAttributes[0] = 3;
    click("MeritDot", 18, 20);
    EXPECT_EQ(w->chMerits[18], 2);
    field("MeritField", 4)->setText("Haven");
    click("MeritDot", 4, 50);
    EXPECT_EQ(w->chMerits[4], 5);
}

TEST_F(VampSheetTest, PickerAndPortrait)
{
    field("NameField")->setText("Anna");
    EXPECT_EQ(w->windowTitle(), "Vampire: Anna");
    w->EquipmentSelectButton_Action();
    // A QPointer turns null when its window is destroyed, so both pickers can still be tested
    // after they are closed or deleted.
    QPointer<SelectWindow> first = w->EquipmentSelectWindow.data();
    w->EquipmentSelectButton_Action();
    QPointer<SelectWindow> second = w->EquipmentSelectWindow.data();
    ASSERT_TRUE(first && second);
    // A second press opens a new picker instead of returning the first, and the sheet's pointer
    // then refers to the newer one.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->parenttype, "Vampire");
    EXPECT_TRUE(w->equipselectopen);
    second->close();
    EXPECT_FALSE(w->equipselectopen);

    // A drop that is no picture leaves portrait and flag alone; a picture sets both.
    w->modified = false;
    w->CharImageWell_DropObject(sheets::DropItem{QImage(), QStringLiteral("/nonexistent/file.txt")}, 0);
    EXPECT_EQ(testsupport::dialogs().takeMessages(), (QStringList{"Insufficient memory or no picture loaded."}));
    EXPECT_TRUE(w->chPic.isNull());
    EXPECT_FALSE(w->modified);
    QImage picture(600, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    w->CharImageWell_DropObject(sheets::DropItem{picture, {}}, 0);
    // The stored portrait is 300 by 420 whatever the shape dropped: 600 by 300 kept in proportion
    // at that width would be only 150 high.
    EXPECT_EQ(w->chPic.size(), QSize(300, 420));
    EXPECT_TRUE(w->modified);
    // Cleared again, so the mark checked after the button belongs to the clearing and not to the
    // drop.
    w->modified = false;
    w->ClearImageButton_Action();
    EXPECT_TRUE(w->chPic.isNull());
    EXPECT_TRUE(w->modified);

    // Closing the sheet closes every picker it opened.
    w.reset();
    QApplication::processEvents();
    EXPECT_TRUE(first.isNull() || !first->isVisible());
}
