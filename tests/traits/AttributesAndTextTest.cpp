// Derived traits after attribute clicks, Size, the skill rows' specialties and hover line,
// the text traits and the contextual menus of the styled areas.

#include "SheetFixture.h"

#include "app/MenuBar1.h"
#include "data/core/Data.h"
#include "sheets/common/StyledFieldMenu.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QTextEdit>
#include <QTimer>
#include <QApplication>

using namespace traitstest;

TEST_F(SheetTest, DerivedTraitsFollowEachAttributeClick)
{
    // Size goes in first because Health is computed from it.
    field("SizeField")->setText("5");
    // A mental click fills Defense alone; the others wait for their own groups.
    click("MentalAttributeDot", 1, 15);  // Wits 2
    EXPECT_EQ(text("DefenseField"), "1") << "the lower of Dexterity 1 and Wits 2";
    EXPECT_EQ(text("InitiativeModField"), "");
    EXPECT_EQ(text("SpeedField"), "");
    // Resolve 1 + Composure 1.
    EXPECT_EQ(w->chWillpower, 2);

    click("PhysicalAttributeDot", 1, 30);  // Dexterity 3
    // Wits 2 is now the lower of the two, so Dexterity 3 raises Defense only to 2.
    EXPECT_EQ(text("DefenseField"), "2");
    EXPECT_EQ(text("InitiativeModField"), "4") << "Dexterity 3 + Composure 1";
    EXPECT_EQ(text("SpeedField"), "9") << "Strength 1 + Dexterity 3 + 5";
    EXPECT_EQ(w->chHealth, 6) << "Stamina 1 + Size 5";

    click("SocialAttributeDot", 2, 30);  // Composure 3
    // Dexterity 3 + Composure 3.
    EXPECT_EQ(text("InitiativeModField"), "6");
    EXPECT_EQ(w->chWillpower, 4) << "Resolve 1 + Composure 3";

    click("PhysicalAttributeDot", 0, 15);  // Strength 2
    // Strength 2 + Dexterity 3 + 5.
    EXPECT_EQ(text("SpeedField"), "10");
    click("PhysicalAttributeDot", 2, 30);  // Stamina 3
    // Stamina 3 + Size 5.
    EXPECT_EQ(w->chHealth, 8);

    // A rating set on its own row holds until the next click of a group that feeds it.
    click("WillpowerDotsCanvas", 80);
    EXPECT_EQ(w->chWillpower, 7);
    click("MentalAttributeDot", 0, 40);  // Intelligence, which feeds nothing
    // A click anywhere in the mental group recomputes Willpower as Resolve 1 + Composure 3, which
    // overwrites the 7 set by hand.
    EXPECT_EQ(w->chWillpower, 4);

    // Size follows every edit, but not while a file is being read.
    w->modified = false;
    field("SizeField")->setText("6");
    // Stamina 3 + Size 6.
    EXPECT_EQ(w->chHealth, 9);
    EXPECT_TRUE(w->modified);
    // The flag lives in the shared App object, so it is put back before anything else runs. While
    // it is set, the field takes the new text but Health is not recomputed.
    App::instance()->loading = true;
    field("SizeField")->setText("2");
    App::instance()->loading = false;
    EXPECT_EQ(w->chHealth, 9);

    // Health that drops hides damage, which shows again when it returns.
    w->chHealthDamage[7] = 2;
    field("SizeField")->setText("3");
    EXPECT_EQ(w->chHealth, 6);
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {89, 0}), "");
    field("SizeField")->setText("5");
    EXPECT_EQ(pictureAt(canvas("HealthCanvas"), {89, 0}), "lethal");

    field("ExperienceField")->setText("12");
    // The second experience field mirrors the first.
    EXPECT_EQ(text("ExperienceField2"), "12");
}

TEST_F(SheetTest, SpecialtyMenuAndHoverOnTheSkillRows)
{
    // skilldata is shared by the whole program, so it is kept here and put back at the end of the
    // test.
    const xml::DocPtr saved = Data::skilldata;
    Data::skilldata = xml::XmlDocument::parseText(
        R"(<skills><skill name="Academics" specialties="Law,Research"/><skill name="Brawl" specialties="Boxing"/></skills>)");

    platform::MenuItem menu;
    // Index 0 of the mental skills is Academics, whose comma-separated specialties become one menu
    // entry each.
    w->MentalSkill_ConstructContextualMenu(0, menu, 0, 0);
    ASSERT_EQ(menu.children.size(), 2);
    EXPECT_EQ(menu.children[1].text, "Research");
    w->modified = false;
    // Picked in reverse menu order, to show that a choice is appended to the field after ", " and
    // not sorted.
    w->MentalSkill_ContextualMenuAction(0, menu.children[1]);
    w->MentalSkill_ContextualMenuAction(0, menu.children[0]);
    EXPECT_EQ(field("MentalSkill", 0)->text(), "Research, Law");
    EXPECT_TRUE(w->modified);

    platform::MenuItem brawl;
    w->PhysicalSkill_ConstructContextualMenu(1, brawl, 0, 0);
    ASSERT_EQ(brawl.children.size(), 1);
    EXPECT_EQ(brawl.children[0].text, "Boxing");
    platform::MenuItem none;
    w->SocialSkill_ConstructContextualMenu(0, none, 0, 0);
    // This skill has no entry in the document above, so its menu stays empty.
    EXPECT_TRUE(none.children.isEmpty());

    auto enter = [&](const char* name, int index) {
        QWidget* f = field(name, index);
        QEnterEvent e(QPointF(2, 2), QPointF(2, 2), f->mapToGlobal(QPointF(2, 2)));
        // sendEvent delivers at once, so the label can be read on the next line and no real
        // pointer is needed.
        QCoreApplication::sendEvent(f, &e);
    };
    auto* info = w->findControl<QLabel>("InfoText");
    enter("MentalSkill", 0);
    EXPECT_EQ(info->text(), "Academics(Research, Law)");
    enter("SocialSkill", 3);  // empty: the line stays
    EXPECT_EQ(info->text(), "Academics(Research, Law)");
    field("PhysicalSkill", 7)->setText("Knives");
    enter("PhysicalSkill", 7);
    // Weaponry is not in the replaced document, so the name in the hover line does not depend on
    // skilldata.
    EXPECT_EQ(info->text(), "Weaponry(Knives)");

    Data::skilldata = saved;
}

TEST_F(SheetTest, NameRetitlesAndEveryTextTraitMarksTheSheet)
{
    EXPECT_EQ(w->windowTitle(), "Mortal");
    QTest::keyClicks(field("NameField"), "Ann");
    EXPECT_EQ(w->windowTitle(), "Mortal: Ann");
    field("NameField")->clear();
    // Once the name has been edited, clearing it leaves the colon and blank in the title, unlike
    // the bare "Mortal" of a new sheet.
    EXPECT_EQ(w->windowTitle(), "Mortal: ");

    // Fields filled by calculation, such as DefenseField, are also listed: typing over them counts
    // as a change too.
    const char* plain[] = {"NameField", "PlayerField", "ChronicleField", "ConceptField", "SpentExperienceField",
                           "AgeField", "ApparentAgeField", "DoBField", "HairField", "EyesField", "RaceField",
                           "NationalityField", "HeightField", "WeightField", "GenderField", "ArmorField",
                           "DefenseField", "InitiativeModField", "SpeedField", "ExperienceField"};
    for (const char* name : plain) {
        w->modified = false;
        field(name)->setText("x");
        EXPECT_TRUE(w->modified) << name;
    }
    // These are QTextEdit areas rather than line edits, hence the separate lookup.
    const char* styled[] = {"LanguageField", "FlawField", "DerangementField", "SpentOnField", "MorePowersField",
                            "MoreSkillsField", "MoreMeritsField", "AppearanceField", "AlliesField", "MentorField",
                            "ContactsField", "ResourcesField", "RetainersField", "EquipmentField", "NotesField",
                            "HistoryField"};
    for (const char* name : styled) {
        w->modified = false;
        auto* area = w->findControl<QTextEdit>(QLatin1String(name));
        ASSERT_NE(area, nullptr) << name;
        area->setPlainText("x");
        EXPECT_TRUE(w->modified) << name;
    }
    // The levels of HMField count from 1, not from 0.
    for (int level = 1; level <= 10; ++level) {
        w->modified = false;
        field("HMField", level)->setText("Fugue");
        EXPECT_TRUE(w->modified) << "HMField " << level;
    }
    for (const char* name : {"VirtuePopup", "VicePopup"}) {
        auto* popup = w->findControl<QComboBox>(QLatin1String(name));
        // Added before modified is cleared, since filling an empty combo box already changes its
        // current index.
        popup->addItems({"Charity", "Faith"});
        w->modified = false;
        // Chooses the last entry, or the first when the last is already current. Setting the same
        // index again would emit no change, and the flag would stay false.
        popup->setCurrentIndex(popup->currentIndex() == popup->count() - 1 ? 0 : popup->count() - 1);
        EXPECT_TRUE(w->modified) << name;
    }
}

TEST_F(SheetTest, StyledAreasOfferTheMenuBarsOwnEditAndFormatItems)
{
    MenuBar1& bar = MenuBar1::instance();
    QMenu menu;
    traits::fillEditFormatMenu(&menu);
    QStringList names;
    QMenu* format = nullptr;
    for (QAction* a : menu.actions()) {
        if (a->menu())
            format = a->menu();
        // Separators become "-", the submenu goes by its title, and plain items go by object name,
        // which does not depend on their caption.
        names << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->text() : a->objectName());
    }
    EXPECT_EQ(names, (QStringList{"EditUndo", "-", "EditCut", "EditCopy", "EditPaste", "-", "EditSelectAll",
                                  "EditClear", "-", "EditPreferences", "Format"}));
    ASSERT_NE(format, nullptr);
    // Compares pointers: a shared action keeps its enabled and checked state in step with the menu
    // bar.
    EXPECT_EQ(format->actions().first(), bar.item("FormatBold")) << "the menu bar's own item, not a copy";
    EXPECT_EQ(format->actions().last()->text(), "Fonts");

    // The flaw field builds its own short menu. The tag of an entry points to the menu bar item
    // that it stands for.
    platform::MenuItem flaws;
    EXPECT_TRUE(w->FlawField_ConstructContextualMenu(flaws, 0, 0));
    ASSERT_EQ(flaws.children.size(), 3);
    EXPECT_EQ(flaws.children[0].text, "Paste");
    EXPECT_EQ(flaws.children[0].tag.value<QObject*>(), bar.item("EditPaste"));
    EXPECT_EQ(flaws.children[1].text, "Select All");
    EXPECT_TRUE(flaws.children[2].separator);

    // A contextual click in an area pops the menu up over the field.
    showPage(Notes);
    auto* notes = w->findControl<QTextEdit>("NotesField");
    QStringList shown;
    // Armed before the click, because a menu that runs its own event loop keeps mouseClick from
    // returning. The timer fires inside that loop, notes the entries and closes the menu so that
    // the test can go on.
    QTimer::singleShot(0, [&] {
        if (QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : popup->actions())
                shown << a->objectName();
            popup->close();
        }
    });
    QTest::mouseClick(notes->viewport(), Qt::RightButton, {}, QPoint(20, 20));
    // Separators and the submenu are counted as well, which gives the same 11 entries as the list
    // above.
    ASSERT_EQ(shown.size(), 11) << "the menu was shown";
    EXPECT_EQ(shown.first(), "EditUndo");

    // A plain click in an area opens no menu and changes nothing.
    w->modified = false;
    EXPECT_FALSE(w->NotesField_MouseDown(3, 3));
    EXPECT_FALSE(w->modified);
}
