// A Werewolf character filled in on a sheet through its pages, saved, read back into a new
// sheet and saved again comes out byte for byte the same; its export form likewise.

#include "WerewolfFileSupport.h"

#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace werewolftest;
using testsupport::dialogs;

namespace {

// Sends real key presses, so the field reacts as it does to a user and the sheet is marked
// modified by its own handlers. The field is emptied first, since a new sheet may already hold
// text there. An index of -1 means a control that isn't one of a numbered set. A failed ASSERT
// leaves only this helper, and the test itself goes on.
void type(WolfSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr) << name;
    f->clear();
    QTest::keyClicks(f, text);
}

// Types at the cursor without clearing, so the text joins what the area already holds. Each
// newline is sent as the Return key: "a\n\nb" gives three parts and two Returns, which keeps the
// empty line between them.
void typeStyled(WolfSheetWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    ASSERT_NE(f, nullptr) << name;
    f->setFocus();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClicks(f, lines[i]);
    }
}

// A left click at canvas coordinates, on the canvas's own page.
void click(WolfSheetWindow& sheet, const char* name, int x, int y = 5, int index = -1)
{
    auto* canvas = sheet.findControl<platform::Canvas>(QLatin1String(name), index);
    ASSERT_NE(canvas, nullptr) << name;
    auto* tabs = sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // pageOf counts pages from 1 and setValue from 0. The canvas's page has to be in front before
    // it is clicked.
    tabs->setValue(tabs->pageOf(canvas) - 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
}

// Drawn in code, so the test needs no picture file.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(20, 30, 20));
    QPainter p(&picture);
    p.setBrush(QColor(190, 200, 170));
    p.drawEllipse(70, 60, 160, 210);
    return picture;
}

}  // namespace

using WerewolfRoundTrip = WerewolfFileTest;

TEST_F(WerewolfRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<WolfSheetWindow> sheet = new WolfSheetWindow;
    sheet->show();
    // Keys and clicks follow, so the window must really be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    // Quotes, the ampersand and angle brackets all have a meaning in XML, so they must be escaped
    // on writing and restored on reading.
    type(*sheet, "NameField", QStringLiteral("Maren \"Ashpaw\" Kell & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Dana"));
    // The blanks at both ends are part of the value and must survive the trip.
    type(*sheet, "ConceptField", QStringLiteral("  Ferry pilot  "));
    type(*sheet, "TribeField", QStringLiteral("Blood Talons"));
    type(*sheet, "LodgeField", QStringLiteral("Lodge of Tides"));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(2);
    popup(*sheet, "VicePopup")->setCurrentIndex(0);
    popup(*sheet, "AuspicePopup")->setCurrentIndex(1);  // its ability fills the styled area
    type(*sheet, "MentalSkill", QStringLiteral("Maritime law"), 0);
    type(*sheet, "SocialSkill", QStringLiteral("Docklands"), 6);
    type(*sheet, "MeritField", QStringLiteral("Danger Sense"), 0);
    type(*sheet, "MeritField", QStringLiteral("Contacts \"Harbour\""), 17);
    type(*sheet, "HMField", QStringLiteral("Fear of open water"), 2);
    type(*sheet, "HMField", QStringLiteral("Vows"), 10);
    type(*sheet, "GiftField", QStringLiteral("My own gift"), 19);
    for (const auto& [name, text] : {std::pair{"DefenseField", "4"}, {"InitiativeModField", "08"}, {"SpeedField", "11"},
                                     {"ArmorField", "1/0"}, {"PerceptionField", "+2"}, {"ExperienceField", "23"},
                                     {"SpentExperienceField", "41"}, {"AgeField", "31"}, {"FirstChangeField", "At sea"},
                                     {"GenderField", "Female"}})
        type(*sheet, name, QLatin1String(text));

    // The gift and rite menus, at Glory 2 and Rituals 2.
    click(*sheet, "GloryCanvas", 15);
    // x 15 falls on the second dot, which makes the rating 2; the saved file's ritual="2" is
    // checked further down.
    click(*sheet, "RitualDots", 15);
    platform::MenuItem gifts;
    sheet->GiftField_ConstructContextualMenu(0, gifts, 0, 0);
    // Follows the first entry down two levels of submenus to the first gift. If that last level is
    // empty the pointer is null and the test stops below. It points into gifts, which must stay
    // unchanged while it is used.
    const platform::MenuItem* gift = gifts.children[0].children[0].children.isEmpty()
                                         ? nullptr
                                         : &gifts.children[0].children[0].children[0];
    ASSERT_NE(gift, nullptr);
    sheet->GiftField_ContextualMenuAction(0, *gift);
    platform::MenuItem rites;
    sheet->RitesField_ConstructContextualMenu(rites, 0, 0);
    const platform::MenuItem* rite = rites.find(QStringLiteral("Sacred Hunt ●●○○○"));
    ASSERT_NE(rite, nullptr);
    sheet->RitesField_ContextualMenuAction(*rite);
    // Choosing a rite again adds a second line and doesn't replace the first, as the saved text
    // shows.
    sheet->RitesField_ContextualMenuAction(*rite);

    // Styled text with runs made by the Format menu's own actions.
    typeStyled(*sheet, "MoreGiftsField", QStringLiteral("Wolf-Blood Howl\n\n  Old lore  "));
    auto* more = sheet->findControl<EditStyledField>(QStringLiteral("MoreGiftsField"));
    // find returns a cursor with the match selected, so the two Format actions change "Howl" alone
    // and split the text into runs.
    QTextCursor howl = more->document()->find(QStringLiteral("Howl"));
    more->setTextCursor(howl);
    more->FormatBold_Action();
    more->FormatBigger_Action();
    typeStyled(*sheet, "TotemField", QStringLiteral("The Grey Heron"));
    typeStyled(*sheet, "FlawField", QStringLiteral("Nightmares"));
    // Text of blanks only, which a reader or writer that trims would lose.
    typeStyled(*sheet, "NotesField", QStringLiteral("   "));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int hook = weapons->addRow(QStringLiteral("Boat hook"));
    weapons->setCell(hook, 8, QStringLiteral("\"Reach\" & <long>"));
    // A row without a name is still a weapon when another cell is filled, so it has to be saved
    // too.
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 2, QStringLiteral("10/20/40"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Oilskin vest")), 1, QStringLiteral("1/0"));

    // Ratings by clicks; the shapes' boxes on the Forms page; Essence beyond the pool.
    click(*sheet, "MentalAttributeDot", 30, 5, 1);
    click(*sheet, "PhysicalAttributeDot", 40, 5, 2);
    click(*sheet, "SocialSkillDot", 20, 5, 6);
    click(*sheet, "PrimalUgeCanvas", 15);
    click(*sheet, "HealthCanvas2", 5);
    click(*sheet, "HealthCanvas3", 15);
    // The second click on the same box raises its damage from 1 to 2; the file and the reread
    // sheet are both checked for that 2.
    click(*sheet, "HealthCanvas3", 15);
    click(*sheet, "HealthCanvas5", 5);
    click(*sheet, "WillpowerCanvas2", 5);
    click(*sheet, "EssenceCanvas2", 125, 5);  // box 10 of 11
    click(*sheet, "HMDotCanvas", 5, 30);
    // Set directly, because the canvas shows only the boxes of the pool and has none at index 60
    // to click.
    sheet->chEssenceSpent[60] = true;
    sheet->chPic = portrait();
    sheet->DisplayImage();
    ASSERT_TRUE(sheet->modified);

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    dialogs().answerSave(first);
    // Either sign of success passes here, but the next line insists that the sheet counts as
    // saved.
    ASSERT_TRUE(sheet->FileSave_Action() || !sheet->modified);
    ASSERT_FALSE(sheet->modified);
    // These bytes are the reference for the second save. The checks after them make sure the
    // harder parts were written at all, since two files lacking the same part would still match.
    const QByteArray written = readFile(first);
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));
    EXPECT_TRUE(written.contains("<daluhealthbox damage=\"2\"/>"));
    EXPECT_TRUE(written.contains("<armor>1/0</armor>\n     <perception>+2</perception>"));
    EXPECT_TRUE(written.contains("<rites ritual=\"2\">Sacred Hunt ●●○○○\nSacred Hunt ●●○○○</rites>"));

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<WolfSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    EXPECT_TRUE(reread->chEssenceSpent[60]);
    EXPECT_EQ(reread->chHealthDaluDamage[1], 2);
    EXPECT_EQ(reread->chHealthGauruDamage, 1);
    // The file's Hishu fields fill the shapes as it is read.
    const QString initiative = field(*reread, "InitiativeModField")->text();
    EXPECT_EQ(field(*reread, "DaluInitiativeModField")->text(), initiative);
    // The Dalu field repeats the Hishu text as it stands, while the Garou field is worked out as a
    // number: "08" would give "08" and "9".
    EXPECT_EQ(field(*reread, "GarouInitiativeModField")->text(), QString::number(initiative.toInt() + 1));
    EXPECT_EQ(field(*reread, "PerceptionField")->text(), QStringLiteral("+2"));
    dialogs().answerSave(second);
    // A plain save would go back to the first file. Save As asks for a name, so the second file is
    // written and the first stays for comparison.
    reread->FileSaveAs_Action();
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The hidden first sheet must still exist here, since its export form is the one compared
    // with. This sets the sheet that was filled by hand against the one filled from the file.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
