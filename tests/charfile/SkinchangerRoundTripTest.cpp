// A Skinchanger filled in on a sheet, saved, read back into a new sheet and saved again comes
// out byte for byte the same.

#include "SkinchangerFileSupport.h"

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

using namespace skinchangerfiletest;
using testsupport::dialogs;

namespace {

// Empties a QLineEdit first, so the text replaces what it held; in other widgets the keys go in at
// the cursor. A failed ASSERT here leaves only this helper, and the test body goes on.
void type(QWidget* f, const QString& text)
{
    ASSERT_NE(f, nullptr);
    if (auto* line = qobject_cast<QLineEdit*>(f))
        line->clear();
    QTest::keyClicks(f, text);
}

void type(SkinchangerWindow& sheet, const char* name, const QString& text, int index = -1)
{
    type(field(sheet, name, index), text);
}

// The format actions work on the current selection, so this is called just before them. find
// selects the first match only, and returns a null cursor when the word is absent.
void select(EditStyledField* field, const QString& word)
{
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

void typeStyled(SkinchangerWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    ASSERT_NE(f, nullptr) << name;
    f->setFocus();
    // Return is pressed between lines and not after the last one. "fjord.\n\nTook" splits into
    // three parts with an empty middle one, so Return is pressed twice in a row.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClicks(f, lines[i]);
    }
}

// The x of dot n (from 1) of a dot row: twelve pixels a dot, five more after every five.
int dotX(int n) { return (n - 1) * 12 + 6 + ((n - 1) / 5) * 5; }

// A left click on a canvas, with its page shown first as a user would see it.
void click(SkinchangerWindow& sheet, const char* name, int index, int x, int y = 5)
{
    auto* canvas = sheet.findControl<platform::Canvas>(QLatin1String(name), index);
    ASSERT_NE(canvas, nullptr) << name;
    auto* tabs = sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // setValue takes a number one lower than pageOf gives. The page has to be switched before the
    // click is sent, since the canvas may lie on a hidden page.
    tabs->setValue(tabs->pageOf(canvas) - 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
}

// Rating 3 clicks at x = 2 * 12 + 6 = 30, the middle of the third dot. From the sixth dot on the
// gap counts too: dot 6 is at 5 * 12 + 6 + 5 = 71.
void rate(SkinchangerWindow& sheet, const char* name, int index, int rating) { click(sheet, name, index, dotX(rating)); }

// Chooses an item of a row's contextual menu, as the menu would.
void choose(SkinchangerWindow& sheet, bool aspect, int row, const char* item)
{
    // The menu is built anew for each choice, so its items reflect the sheet's ratings and merits
    // at that moment.
    platform::MenuItem menu;
    if (aspect)
        sheet.PowerField_ConstructContextualMenu(row, menu, 0, 0);
    else
        sheet.MeritField_ConstructContextualMenu(row, menu, 0, 0);
    // The pointer leads into the local menu, so the action has to run before this function
    // returns. A missing item ends the helper before the pointer is used.
    const platform::MenuItem* chosen = menu.find(QLatin1String(item));
    ASSERT_NE(chosen, nullptr) << item;
    if (aspect)
        sheet.PowerField_ContextualMenuAction(row, *chosen);
    else
        sheet.MeritField_ContextualMenuAction(row, *chosen);
}

// Draws a picture of several flat colours in memory, so the round trip carries image data without
// needing an image file.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(24, 30, 36));
    QPainter p(&picture);
    p.setBrush(QColor(200, 170, 140));
    p.drawEllipse(70, 60, 160, 210);
    p.fillRect(40, 300, 220, 120, QColor(30, 40, 30));
    return picture;
}

}  // namespace

using SkinchangerRoundTrip = SkinchangerFileTest;

TEST_F(SkinchangerRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    // A QPointer turns null if the window is deleted, where a plain pointer would dangle.
    QPointer<SkinchangerWindow> sheet = new SkinchangerWindow;
    sheet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    // Quotes, an ampersand and angle brackets are the characters XML has to escape, so this name
    // tests both the writing and the reading of escapes.
    type(*sheet, "NameField", QStringLiteral("Sigrun \"Crow\" Hallvard & <kin>"));
    type(*sheet, "PlayerField", QStringLiteral("Kit"));
    type(*sheet, "ConceptField", QStringLiteral("Ferrywoman"));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(2);
    popup(*sheet, "VicePopup")->setCurrentIndex(6);
    // Each array follows the row order of its canvases; {3, 2, 4} for the physical ones is what
    // the check on chPhysicalAttributes expects further down.
    const int mental[] = {2, 3, 2}, physical[] = {3, 2, 4}, social[] = {1, 2, 3};
    for (int i = 0; i < 3; ++i) {
        rate(*sheet, "MentalAttributeDot", i, mental[i]);
        rate(*sheet, "PhysicalAttributeDot", i, physical[i]);
        rate(*sheet, "SocialAttributeDot", i, social[i]);
    }
    rate(*sheet, "PhysicalSkillDot", 4, 2);  // Larceny
    rate(*sheet, "PhysicalSkillDot", 5, 2);  // Stealth
    type(*sheet, "PhysicalSkill", QStringLiteral("Cliffs"), 0);
    rate(*sheet, "PhysicalSkillDot", 0, 1);

    // A merit from its menu, then aspects from theirs, each rated under its prerequisites.
    choose(*sheet, false, 4, "Allies");
    rate(*sheet, "MeritDot", 4, 2);
    choose(*sheet, true, 0, "Stolen Skin");
    rate(*sheet, "PowerDot", 0, 3);
    choose(*sheet, true, 1, "Wolf Pelt");
    rate(*sheet, "PowerDot", 1, 2);
    choose(*sheet, true, 2, "Shadow Step");  // Wits 3, Stealth 2, Allies
    rate(*sheet, "PowerDot", 2, 3);

    type(*sheet, "HMField", QStringLiteral("Fear of iron"), 3);
    // The rows are 22 pixels high and run down from 10 at the top, so level 5 starts at 5 * 22 =
    // 110 and y = 121 is its middle.
    click(*sheet, "HMDotCanvas", -1, 6, (10 - 5) * 22 + 11);  // Morality 5
    click(*sheet, "HealthCanvas", -1, dotX(1));              // bashing
    click(*sheet, "WillpowerCanvas", -1, dotX(2));
    // A new Skinchanger has every Essence box marked: the third and the sixth freed.
    click(*sheet, "EssenceCanvas", -1, dotX(3), 6);
    click(*sheet, "EssenceCanvas", -1, dotX(6), 6);
    // Only the first pair names its type; the braces after it take theirs from it.
    for (const auto& [name, text] : {std::pair{"ExperienceField", "7"}, {"SpentExperienceField", "20"},
                                     {"AgeField", "34"}, {"GenderField", "Female"}})
        type(*sheet, name, QLatin1String(text));

    typeStyled(*sheet, "FlawField", QStringLiteral("Hunted by her pack\nMoon-struck"));
    auto* flaws = sheet->findControl<EditStyledField>(QStringLiteral("FlawField"));
    // Bold and bigger both fall on "Hunted", while italic and colour fall on "Moon", so the field
    // ends up with several differently styled runs to write out.
    select(flaws, QStringLiteral("Hunted"));
    flaws->FormatBold_Action();
    flaws->FormatBigger_Action();
    select(flaws, QStringLiteral("Moon"));
    flaws->FormatItalic_Action();
    // The answer has to be waiting before the action asks for a colour.
    dialogs().answerColor(QColor(107, 15, 26));
    flaws->FormatShowColors_Action();
    typeStyled(*sheet, "HistoryField", QStringLiteral("Born on the fjord.\n\nTook the pelt at nine."));
    auto* history = sheet->findControl<EditStyledField>(QStringLiteral("HistoryField"));
    select(history, QStringLiteral("pelt"));
    history->FormatUnderline_Action();
    typeStyled(*sheet, "NotesField", QStringLiteral("Owes the ravens"));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int seax = weapons->addRow(QStringLiteral("Seax"));
    weapons->setCell(seax, 1, QStringLiteral("1L"));
    weapons->setCell(seax, 8, QStringLiteral("\"Hidden\" & <short>"));
    // A row without a name but with a filled cell must be kept in the file, not dropped as empty.
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 2, QStringLiteral("20/40/80"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Bear hide")), 1, QStringLiteral("1/1"));

    // These checks prove that the clicks reached the sheet's values. Without them, clicks that all
    // missed would still give two equal files.
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{3, 2, 4, 0}));
    EXPECT_EQ(sheet->chPowers[0], 3);
    EXPECT_EQ(sheet->chPowers[1], 2);
    EXPECT_EQ(sheet->chPowers[2], 3);
    EXPECT_EQ(sheet->chMerits[4], 2);
    EXPECT_EQ(sheet->chHumanity, 5);
    // Clicking a marked box frees it, so the third and sixth are false. The seventh entry is false
    // without any click.
    EXPECT_EQ(sheet->chEssenceSpent, (std::array<bool, 7>{true, true, false, true, true, false, false}));
    EXPECT_TRUE(sheet->modified);

    // The picture is set after the check on modified, so that check rests on the typed and clicked
    // edits alone.
    sheet->chPic = portrait();
    sheet->DisplayImage();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // The new sheet has no file yet, so saving asks for a path and the answer must be queued
    // first.
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    // A save that failed leaves modified set, and the test stops here instead of comparing files
    // that were never written.
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    // Two saves that lose the same value would still match each other. These parts pin down what
    // the first file must hold, including the order and indentation of elements.
    for (const char* part : {"<power name=\"Stolen Skin\" value=\"3\"/>", "<power name=\"Shadow Step\" value=\"3\"/>",
                             "<merit name=\"Allies\" value=\"2\"/>",
                             "<essencespent value=\"True\"/>\n          <essencespent value=\"False\"/>", "<sr b=\"t\"",
                             "</willpower>\n     <essence>", "</history>\n     \n    <notes", "\n<picture>"})
        EXPECT_TRUE(written.contains(part)) << part;

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<SkinchangerWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    EXPECT_EQ(reread->chEssenceSpent, sheet->chEssenceSpent);
    dialogs().answerSave(second);
    // Save As asks for a path again, so the second text goes to its own file and the first stays
    // as it was.
    reread->FileSaveAs_Action();
    // As std::string a mismatch is printed as readable text instead of a list of byte values.
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The export form is compared as well, straight from the two sheets rather than through a
    // saved file.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
