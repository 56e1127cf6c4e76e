// A Ghoul filled in on a sheet, saved, read back into a new sheet and saved again comes out
// byte for byte the same.

#include "GhoulFileSupport.h"

#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace ghoultest;
using testsupport::dialogs;

namespace {

// Sends real key presses, so the sheet's own handlers run as they would for a user. An assertion
// in a helper ends just the helper; the test itself goes on.
void type(QWidget* f, const QString& text)
{
    ASSERT_NE(f, nullptr);
    // A line field is emptied first, so the typed text replaces its content. Other widgets keep
    // what they have.
    if (auto* line = qobject_cast<QLineEdit*>(f))
        line->clear();
    QTest::keyClicks(f, text);
}

// Index -1 is for controls that stand alone; rows of like-named controls are numbered from 0.
void type(GhoulSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    type(field(sheet, name, index), text);
}

void select(EditStyledField* field, const QString& word)
{
    // Finds the first match from the start, even inside a longer word, so the word must be chosen
    // with care: "her" is found in "for her." because neither "the" nor "Then" contains it.
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    // The search returns a separate cursor. The field has to be given it before a format command
    // can act on the word.
    field->setTextCursor(c);
}

void typeStyled(GhoulSheetWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    ASSERT_NE(f, nullptr) << name;
    f->setFocus();
    const QStringList lines = text.split(u'\n');
    // Return is pressed between lines and not before the first. Text with an empty line, such as
    // "a\n\nb", splits into three parts and takes two presses.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClicks(f, lines[i]);
    }
}

// The x of dot n (from 1) of a dot row: twelve pixels a dot, five more after every five.
int dotX(int n) { return (n - 1) * 12 + 6 + ((n - 1) / 5) * 5; }

// A left click on a canvas, with its page shown first as a user would see it.
void click(GhoulSheetWindow& sheet, const char* name, int index, int x, int y = 5)
{
    auto* canvas = sheet.findControl<platform::Canvas>(QLatin1String(name), index);
    ASSERT_NE(canvas, nullptr) << name;
    auto* tabs = sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // pageOf counts from 1 and the panel from 0, hence the subtraction.
    tabs->setValue(tabs->pageOf(canvas) - 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
}

// Ratings start at 1 because dotX has no place for 0. Rating 3 clicks at x = 2 * 12 + 6 = 30.
void rate(GhoulSheetWindow& sheet, const char* name, int index, int rating) { click(sheet, name, index, dotX(rating)); }

// Painted in code, so the test needs no picture file and gets the same pixels in each run.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(20, 30, 40));
    QPainter p(&picture);
    p.setBrush(QColor(210, 180, 150));
    p.drawEllipse(70, 60, 160, 210);
    p.fillRect(40, 300, 220, 120, QColor(60, 60, 20));
    return picture;
}

}  // namespace

using GhoulRoundTrip = GhoulFileTest;

TEST_F(GhoulRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<GhoulSheetWindow> sheet = new GhoulSheetWindow;
    sheet->show();
    // Keys and clicks are sent to the window, so it must be on screen before the first one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    // Quotes, an ampersand and angle brackets have to be escaped in the XML and come back
    // unchanged.
    type(*sheet, "NameField", QStringLiteral("Tobias \"Toby\" Wren & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Kit"));
    type(*sheet, "RegnantField", QStringLiteral("Ilse Marrow"));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(2);
    popup(*sheet, "VicePopup")->setCurrentIndex(2);
    popup(*sheet, "ClanPopup")->setCurrentIndex(4);
    // Typed into the box's own line, since this covenant is not one of its rows.
    type(popup(*sheet, "CovenantCombo")->lineEdit(), QStringLiteral("The Tollkeepers"));
    // The last physical value is Stamina, and its 4 decides how many vitae boxes can be clicked
    // further down.
    const int mental[] = {2, 3, 2}, physical[] = {3, 2, 4}, social[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        rate(*sheet, "MentalAttributeDot", i, mental[i]);
        rate(*sheet, "PhysicalAttributeDot", i, physical[i]);
        rate(*sheet, "SocialAttributeDot", i, social[i]);
    }
    rate(*sheet, "MentalSkillDot", 6, 1);
    rate(*sheet, "PhysicalSkillDot", 1, 2);
    rate(*sheet, "SocialSkillDot", 7, 3);
    type(*sheet, "SocialSkill", QStringLiteral("Lying for her"), 7);
    type(*sheet, "MeritField", QStringLiteral("Resources"), 0);
    rate(*sheet, "MeritDot", 0, 2);

    // A discipline from the power row's menu, then rated.
    platform::MenuItem menu;
    sheet->PowerField_ConstructContextualMenu(1, menu, 0, 0);
    // The item found belongs to the menu, so the menu must stay alive until the action has run.
    const platform::MenuItem* vigor = menu.find(QStringLiteral("Vigor"));
    ASSERT_NE(vigor, nullptr);
    sheet->PowerField_ContextualMenuAction(1, *vigor);
    rate(*sheet, "PowerDot", 1, 2);

    type(*sheet, "HMField", QStringLiteral("Vitae craving"), 3);
    // Rows are 22 pixels high with 10 at the top. Morality 5 is five rows down, plus 11 to reach
    // the middle of the row: y = 121.
    click(*sheet, "HMDotCanvas", -1, 6, (10 - 5) * 22 + 11);  // Morality 5
    click(*sheet, "HealthCanvas", -1, dotX(1));              // bashing
    click(*sheet, "WillpowerCanvas", -1, dotX(2));
    // Stamina 4: four vitae boxes; the second and fourth spent.
    click(*sheet, "VitaeCanvas", -1, dotX(2), 6);
    // Box 4 is at x = 42 and sets cell 3, because boxes are counted from 1 and cells from 0.
    click(*sheet, "VitaeCanvas", -1, dotX(4), 6);
    for (const auto& [name, text] : {std::pair{"ExperienceField", "7"}, {"SpentExperienceField", "20"},
                                     {"AgeField", "43"}, {"GenderField", "Male"}})
        type(*sheet, name, QLatin1String(text));

    typeStyled(*sheet, "FlawField", QStringLiteral("Addicted to her blood\nLoyal to a fault"));
    auto* flaws = sheet->findControl<EditStyledField>(QStringLiteral("FlawField"));
    select(flaws, QStringLiteral("Addicted"));
    flaws->FormatBold_Action();
    // The selection still stands after the bold command, so both formats fall on the same word.
    flaws->FormatBigger_Action();
    select(flaws, QStringLiteral("Loyal"));
    flaws->FormatItalic_Action();
    // The answer is set up before the command, because the colour is asked for while the command
    // runs.
    dialogs().answerColor(QColor(107, 15, 26));
    flaws->FormatShowColors_Action();
    typeStyled(*sheet, "HistoryField", QStringLiteral("Drove for the family.\n\nThen for her."));
    auto* history = sheet->findControl<EditStyledField>(QStringLiteral("HistoryField"));
    select(history, QStringLiteral("her"));
    history->FormatUnderline_Action();
    typeStyled(*sheet, "NotesField", QStringLiteral("Owes Ilse everything"));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int iron = weapons->addRow(QStringLiteral("Tyre iron"));
    weapons->setCell(iron, 1, QStringLiteral("2"));
    weapons->setCell(iron, 8, QStringLiteral("\"Heavy\" & <blunt>"));
    // A row without a name but with another cell filled must survive the save and the reread.
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 2, QStringLiteral("20/40/80"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Leather jacket")), 1, QStringLiteral("1/0"));

    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{3, 2, 4, 0}));
    EXPECT_EQ(sheet->chPowers[1], 2);
    EXPECT_EQ(sheet->chHumanity, 5);
    EXPECT_TRUE(!sheet->chVitaeSpent[0] && sheet->chVitaeSpent[1] && sheet->chVitaeSpent[3]);
    EXPECT_TRUE(sheet->modified);

    sheet->chPic = portrait();
    // The picture was put into the member directly, so the sheet has to be told to show it.
    sheet->DisplayImage();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // The sheet has no file yet, so Save asks for a name and takes this answer.
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    EXPECT_TRUE(written.contains("<covenant>The Tollkeepers</covenant>"));
    EXPECT_TRUE(written.contains("<power name=\"Vigor\" value=\"2\"/>"));
    // The first box is unspent and the second spent, just as they were clicked.
    EXPECT_TRUE(written.contains("<vitae><vitaespent checked=\"False\"/><vitaespent checked=\"True\"/>"));
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<GhoulSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    // The reread sheet is bound to the first file, so a plain save would write there; Save As
    // takes it to the second.
    dialogs().answerSave(second);
    reread->FileSaveAs_Action();
    // Compared as standard strings, so a failure prints readable text.
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The first sheet is hidden but still holds what was typed, so this compares the two sheets in
    // memory, apart from the saved files.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
