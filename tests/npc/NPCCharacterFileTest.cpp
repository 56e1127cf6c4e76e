// The NPC character file: a sheet filled through its controls saves to the golden bytes of
// both forms, reads back and saves again byte for byte; a hand-written file reads into the
// right controls; short and odd files read as far as they are sound.

#include "NPCTestSupport.h"
#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "data/EditStyledField.h"
#include "data/DataUi.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QPointer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace npctest;
using testsupport::dialogs;
using testsupport::fixture;
using testsupport::tabsOf;

namespace {

QString text(NPCSheetWindow& sheet, const char* name) { return sheet.findControl<QLineEdit>(QLatin1String(name))->text(); }
// Gives the text without its formatting, paragraphs joined by a line break. Checks made through it
// say nothing about bold or fonts; those are covered by the golden bytes alone.
QString styled(NPCSheetWindow& sheet, const char* name)
{
    return sheet.findControl<QTextEdit>(QLatin1String(name))->toPlainText();
}
bool generalChecked(NPCSheetWindow& sheet) { return sheet.findControl<QCheckBox>(QStringLiteral("UseGeneralCheck"))->isChecked(); }

// Sends real key presses, so the field reacts as it does to a user. They add to what the field
// already holds, so the helper suits a field that is still empty.
void type(NPCSheetWindow& sheet, const char* name, const QString& value)
{
    QTest::keyClicks(sheet.findControl<QLineEdit>(QLatin1String(name)), value);
}

// Types line by line with the Return key between lines. "Guards the gate.\n\nNever sleeps." splits
// into three pieces, the middle one empty, and so gives two Returns in a row and an empty
// paragraph.
void typeStyled(NPCSheetWindow& sheet, const char* name, const QString& value)
{
    auto* field = sheet.findControl<EditStyledField>(QLatin1String(name));
    field->setFocus();
    const QStringList lines = value.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, lines[i]);
    }
}

// The x of dot n (from 1) of a row drawn on the twelve-pixel grid.
int dotX(int n) { return (n - 1) * 12 + 6 + ((n - 1) / 5) * 5; }

// Takes an x in pixels, which callers get from dotX. An index of -1 is for a canvas that is not
// one of an array.
void click(NPCSheetWindow& sheet, const char* name, int index, int x)
{
    auto* canvas = sheet.findControl<platform::Canvas>(QLatin1String(name), index);
    // The canvas's page is turned to first, so the press lands on a control that is showing. Pages
    // count from 1 and the panel's value from 0, hence the subtraction.
    tabsOf(sheet)->setValue(tabsOf(sheet)->pageOf(canvas) - 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, 6));
}

// Draws the same pixels on each run, because the golden files are compared byte by byte with a
// sheet that carries this picture. Changing its size, colours or shape means new golden files.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(30, 40, 50));
    QPainter p(&picture);
    p.setBrush(QColor(180, 160, 110));
    p.drawEllipse(80, 70, 140, 200);
    return picture;
}

// Fills a new sheet the way a user does.
void fill(NPCSheetWindow& sheet, bool general)
{
    // The angle brackets and the ampersand have to be escaped in the file and come back as typed,
    // which the window title of the reopened sheet confirms.
    type(sheet, "NameField", QStringLiteral("Gate Warden <old> & grim"));
    type(sheet, "ChronicleField", QStringLiteral("Ashfall"));
    type(sheet, "ConceptField", QStringLiteral("Revenant"));
    sheet.findControl<QComboBox>(QStringLiteral("VirtuePopup"))->setCurrentIndex(1);
    sheet.findControl<QComboBox>(QStringLiteral("VicePopup"))->setCurrentIndex(2);
    const char* const columns[] = {"MentalAttributeDot", "PhysicalAttributeDot", "SocialAttributeDot"};
    // Presses a different dot from row to row: the mental rows get 1, 2, 3, the physical 4, 5, 6
    // and the social 7, 1, 2. Dot 6 lies beyond the five-pixel gap after the fifth, at x = 60 + 6
    // + 5 = 71.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            click(sheet, columns[c], row, dotX(1 + (c * 3 + row) % 7));
    // Ticked only after the nine rows are set, so both forms start from the same presses and the
    // switch acts on ratings that are already there.
    if (general)
        QTest::mouseClick(sheet.findControl<QCheckBox>(QStringLiteral("UseGeneralCheck")), Qt::LeftButton, {}, QPoint(8, 10));
    // Dot 23 is at x = 264 + 6 + 20 = 290, since four gaps of five pixels come before it.
    click(sheet, "HealthDotsCanvas", -1, dotX(23));
    // Box 1 is pressed twice and box 22 once. Damage is kept as a number for each box, unlike
    // spent willpower, which is only true or false.
    click(sheet, "HealthCanvas", -1, dotX(1));
    click(sheet, "HealthCanvas", -1, dotX(1));
    click(sheet, "HealthCanvas", -1, dotX(22));
    click(sheet, "WillpowerDotsCanvas", -1, dotX(18));
    click(sheet, "WillpowerCanvas", -1, dotX(17));
    click(sheet, "SADotsCanvas", -1, dotX(4));
    click(sheet, "STDotsCanvas", -1, dotX(12));
    click(sheet, "STCanvas", -1, dotX(2));
    // The name is stored in an attribute of the file, so the quotes test escaping there, not just
    // in element text.
    type(sheet, "SAField", QStringLiteral("Dread \"Aura\""));
    type(sheet, "STField", QStringLiteral("Essence"));
    type(sheet, "MoralityField", QStringLiteral("4a"));
    type(sheet, "SizeField", QStringLiteral("5"));
    type(sheet, "DefenseField", QStringLiteral("3"));
    type(sheet, "InitiativeModField", QStringLiteral("6"));
    type(sheet, "SpeedField", QStringLiteral("11"));
    type(sheet, "ArmorField", QStringLiteral("1/0"));
    typeStyled(sheet, "SkillsField", QStringLiteral("Brawl 3\nStealth 2"));
    auto* skills = sheet.findControl<EditStyledField>(QStringLiteral("SkillsField"));
    // The search returns a cursor with the found word selected, and making it the field's cursor
    // lets the bold command act on "Brawl" alone. The styled text then changes format in the
    // middle of a line.
    QTextCursor brawl = skills->document()->find(QStringLiteral("Brawl"));
    skills->setTextCursor(brawl);
    skills->FormatBold_Action();
    typeStyled(sheet, "MeritsField", QStringLiteral("Iron Stamina 2"));
    typeStyled(sheet, "PowersField", QStringLiteral("Chill"));
    // The notes are typed with the second page showing; the last line of the function turns back
    // to the first.
    tabsOf(sheet)->setValue(1);
    typeStyled(sheet, "NotesField", QStringLiteral("Guards the gate.\n\nNever sleeps."));
    // Calls the well's drop handler directly with the picture, in place of a drag.
    sheet.CharImageWell_DropObject({portrait(), {}}, 0);
    tabsOf(sheet)->setValue(0);
}

// Saves through the dialog and returns what is on the disk.
QByteArray saved(NPCSheetWindow& sheet, const QString& path)
{
    // The answer has to be waiting before the save starts, since the dialog takes it while
    // SaveFileAs is still running.
    dialogs().answerSave(path);
    // Only an EXPECT fits here: the ASSERT macros return without a value and do not compile in a
    // function that returns one.
    EXPECT_TRUE(sheet.SaveFileAs());
    return readFile(path);
}

using NPCFile = NPCTest;

}  // namespace

// Goes once through each form of the attributes, nine separate ratings and the general ones, since
// the two are saved differently. Fixed bytes guard the format against change; saving the reopened
// sheet shows that reading lost nothing the file holds.
TEST_F(NPCFile, AFilledSheetSavesToTheGoldenBytesReadsBackAndSavesAgain)
{
    for (bool general : {false, true}) {
        QTemporaryDir dir;
        auto* sheet = new NPCSheetWindow;
        sheet->show();
        fill(*sheet, general);
        const QString name = general ? QStringLiteral("npc-general") : QStringLiteral("npc-nine");
        const QByteArray first = saved(*sheet, dir.filePath(name + QStringLiteral(".xml")));
        EXPECT_EQ(first, readFile(fixture(QStringLiteral("npc/") + name + QStringLiteral(".xml")))) << qPrintable(name);
        // Exporting with true gives the second form of the file, which has a golden copy of its
        // own.
        EXPECT_EQ(fileText(sheet->ExportXML(true)),
                  readFile(fixture(QStringLiteral("npc/") + name + QStringLiteral("-html.xml")))) << qPrintable(name);
        // Saving has to clear the mark, and the export just before must not set it again.
        EXPECT_FALSE(sheet->modified);

        sheet->hide();  // a file opens in one window only: the saved sheet steps aside
        NPCSheetWindow* again = openFile(dir.filePath(name + QStringLiteral(".xml")));
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->modified);
        EXPECT_EQ(generalChecked(*again), general);
        // The first window is only hidden, not closed, so its state can still be compared directly
        // with what was read from the file.
        EXPECT_EQ(again->chMentalAttributes, sheet->chMentalAttributes);
        EXPECT_EQ(again->chPhysicalAttributes, sheet->chPhysicalAttributes);
        EXPECT_EQ(again->chHealthDamage, sheet->chHealthDamage);
        EXPECT_EQ(again->chSpendableTraitsSpent, sheet->chSpendableTraitsSpent);
        EXPECT_EQ(again->windowTitle(), QStringLiteral("NPC: Gate Warden <old> & grim"));
        // Saved under another name and still equal to the first file, so the content must not
        // depend on the path.
        EXPECT_EQ(saved(*again, dir.filePath(QStringLiteral("again.xml"))), first) << qPrintable(name);
        // The windows go before the next pass, while the temporary folder still exists; it is
        // removed when this block ends.
        testsupport::closeAllWindows();
    }
}

// Starts from a file the program did not write, so a mistake shared by the writer and the reader
// cannot cancel itself out.
TEST_F(NPCFile, AHandWrittenFileReadsIntoTheRightControls)
{
    NPCSheetWindow* sheet = openFile(fixture(QStringLiteral("npc/warden.xml")));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("NPC: Warden"));
    EXPECT_EQ(text(*sheet, "ChronicleField"), QStringLiteral("Ashfall"));
    EXPECT_EQ(text(*sheet, "ConceptField"), QStringLiteral("Ghost"));
    EXPECT_EQ(sheet->findControl<QComboBox>(QStringLiteral("VirtuePopup"))->currentText(), QStringLiteral("Faith"));
    EXPECT_EQ(sheet->findControl<QComboBox>(QStringLiteral("VicePopup"))->currentText(), QStringLiteral("Envy"));
    EXPECT_TRUE(generalChecked(*sheet));
    // The arrays have four places in either form; those the general form does not use must stay 0.
    EXPECT_EQ(sheet->chMentalAttributes, (std::array<int, 4>{4, 3, 12, 0}));
    EXPECT_EQ(sheet->chPhysicalAttributes, (std::array<int, 4>{1, 0, 0, 0}));  // read as stored, not converted
    EXPECT_EQ(sheet->findControl<QLabel>(QStringLiteral("PowerText"), 0)->text(), QStringLiteral("Power"));
    EXPECT_EQ(styled(*sheet, "SkillsField"), QStringLiteral("Brawl 3\nStealth 2"));
    EXPECT_EQ(styled(*sheet, "MeritsField"), QStringLiteral("Iron Stamina 2"));
    EXPECT_EQ(styled(*sheet, "PowersField"), QStringLiteral("Chill"));
    EXPECT_EQ(styled(*sheet, "NotesField"), QStringLiteral("Guards the gate."));
    EXPECT_EQ(text(*sheet, "MoralityField"), QStringLiteral("4"));
    EXPECT_EQ(sheet->chHealth, 8);
    // The first and the twenty-fifth box carry different damage, which shows that the boxes keep
    // their order and that the last one is read.
    EXPECT_EQ(sheet->chHealthDamage[0], 3);
    EXPECT_EQ(sheet->chHealthDamage[24], 1);
    EXPECT_EQ(sheet->chWillpower, 5);
    EXPECT_TRUE(sheet->chWillpowerSpent[19]);
    EXPECT_EQ(text(*sheet, "SAField"), QStringLiteral("Dread"));
    EXPECT_EQ(sheet->chSAAbility, 3);
    EXPECT_EQ(text(*sheet, "STField"), QStringLiteral("Essence"));
    EXPECT_EQ(sheet->chSpendableTraits, 10);
    EXPECT_TRUE(sheet->chSpendableTraitsSpent[0]);
    // The neighbour of a spent box must stay clear, or the reader is filling boxes by count
    // instead of by their own value.
    EXPECT_FALSE(sheet->chSpendableTraitsSpent[1]);
    EXPECT_EQ(text(*sheet, "SizeField"), QStringLiteral("5"));
    EXPECT_EQ(text(*sheet, "ArmorField"), QStringLiteral("1/0"));
    // The picture is held twice, in the sheet's own copy and in the well that displays it, and
    // reading must fill both.
    EXPECT_EQ(sheet->chPic.size(), QSize(300, 420));
    EXPECT_FALSE(sheet->findControl<sheets::PictureWell>(QStringLiteral("CharImageWell"))->image().isNull());
    EXPECT_FALSE(sheet->modified);
    // Asking for entry 0 with value() gives a blank entry when the list is empty, so a file
    // missing from the recent list fails the comparison instead of ending the run.
    EXPECT_EQ(Data::OpenRecentMenuEntries().value(0).path, QFileInfo(fixture(QStringLiteral("npc/warden.xml"))).absoluteFilePath());

    // It opens on its first page showing only its own controls, as after a visit to Notes.
    testsupport::expectEachPageShowsExactlyItsOwnControls(*sheet);
    // The file uses the general form, where the three rows of social dots stay hidden.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(sheet->control(QStringLiteral("SocialAttributeDot"), i)->isVisible());
}

// Each case is the inside of a character file with something missing, surplus or misspelt. The
// check states which values still get through and which keep the defaults of a new sheet.
TEST_F(NPCFile, ShortAndOddFilesReadAsFarAsTheyAreSound)
{
    // The counts lie on either side of what the reader takes: 18 health boxes are too few, 30 are
    // more than it uses, and 19 for willpower are still read although a twentieth box exists.
    const QByteArray boxes18 = QByteArray("<healthbox damage=\"2\"/>").repeated(18);
    const QByteArray boxes30 = QByteArray("<healthbox damage=\"2\"/>").repeated(30);
    const QByteArray spent19 = QByteArray("<willpowerspent value=\"true\"/>").repeated(19);
    struct Case {
        const char* what;
        QByteArray body;
        std::function<void(NPCSheetWindow&)> check;
    };
    const QList<Case> cases = {
        {"three attributes children", R"(<attributes><usegeneral value="Y"/><mentalattributes intelligence="3"/><physicalattributes strength="2"/></attributes>)",
         [](NPCSheetWindow& s) {
             // Four children are needed, the switch and three groups. With three, the whole
             // element is passed over, so neither the "Y" nor the intelligence of 3 arrives.
             EXPECT_FALSE(generalChecked(s));
             EXPECT_EQ(s.chMentalAttributes[0], 0);
         }},
        {"usegeneral y", R"(<attributes><usegeneral value="y"/><m intelligence="2"/><p/><s/></attributes>)",
         [](NPCSheetWindow& s) {
             EXPECT_TRUE(generalChecked(s));
             // The groups are called m, p and s here and are still read, so their place decides
             // and not their name.
             EXPECT_EQ(s.chMentalAttributes[0], 2);
         }},
        {"usegeneral true", R"(<attributes><usegeneral value="true"/><m/><p/><s/></attributes>)",
         [](NPCSheetWindow& s) { EXPECT_FALSE(generalChecked(s)); }},
        {"18 health boxes", "<health value=\"6\">" + boxes18 + "</health>",
         [](NPCSheetWindow& s) {
             // The value of 6 is dropped along with the boxes: too few children make the reader
             // skip the element entirely.
             EXPECT_EQ(s.chHealth, 0);
             EXPECT_EQ(s.chHealthDamage[0], 0);
         }},
        {"19 willpower boxes", "<willpower value=\"4\">" + spent19 + "</willpower>",
         [](NPCSheetWindow& s) {
             EXPECT_EQ(s.chWillpower, 4);
             EXPECT_TRUE(s.chWillpowerSpent[18]);
             EXPECT_FALSE(s.chWillpowerSpent[19]);
         }},
        {"30 health boxes", "<health value=\"6\">" + boxes30 + "</health>",
         [](NPCSheetWindow& s) {
             // Boxes 1 to 25 are taken and the other five ignored. The array has room beyond index
             // 24, and that place must stay 0.
             EXPECT_EQ(s.chHealth, 6);
             EXPECT_EQ(s.chHealthDamage[24], 2);
             EXPECT_EQ(s.chHealthDamage[25], 0);
         }},
        {"spendable traits name only", R"(<spendabletraits name="Essence" value="9"/>)",
         [](NPCSheetWindow& s) {
             // An element without children still gives its name, but its value of 9 is not used.
             EXPECT_EQ(text(s, "STField"), QStringLiteral("Essence"));
             EXPECT_EQ(s.chSpendableTraits, 0);
         }},
        {"morality and ability without children", R"(<morality value="6"/><saability name="Dread" value="x"/>)",
         [](NPCSheetWindow& s) {
             EXPECT_EQ(text(s, "MoralityField"), QStringLiteral("6"));
             EXPECT_EQ(text(s, "SAField"), QStringLiteral("Dread"));
             // A value that is not a number reads as 0 and does not stop the name beside it from
             // being read.
             EXPECT_EQ(s.chSAAbility, 0);
         }},
        {"two styled notes", R"(<notes styled="True"><p>A</p><sr b="t" i="f" u="f" f="Arial" c="#000000" cd="0 0 0" s="12">A</sr></notes>)"
                             R"(<notes styled="True"><p>B</p><sr b="f" i="f" u="f" f="Arial" c="#000000" cd="0 0 0" s="12">B</sr></notes>)",
         [](NPCSheetWindow& s) { EXPECT_EQ(styled(s, "NotesField"), QStringLiteral("AB")); }},
        {"plain skills", R"(<skills>Brawl 2</skills>)",
         [](NPCSheetWindow& s) { EXPECT_EQ(styled(s, "SkillsField"), QStringLiteral("Brawl 2")); }},
        {"a virtue differing only in case", R"(<virtue>FAITH</virtue>)",
         [](NPCSheetWindow& s) {
             // Matched without regard to case, and shown in the list's own spelling.
             EXPECT_EQ(s.findControl<QComboBox>(QStringLiteral("VirtuePopup"))->currentText(), QStringLiteral("Faith"));
         }},
        {"an empty root", "",
         [](NPCSheetWindow& s) {
             EXPECT_EQ(s.windowTitle(), QStringLiteral("NPC: "));
             EXPECT_FALSE(s.saveaspath.isEmpty());
             EXPECT_TRUE(s.isVisible());
         }},
    };
    for (const Case& c : cases) {
        NPCSheetWindow* sheet = openText(R"(<wod_ulm type="NPC">)" + c.body + "</wod_ulm>");
        // Stops the test at once, because the check below uses the sheet without looking.
        ASSERT_NE(sheet, nullptr) << c.what;
        SCOPED_TRACE(c.what);
        c.check(*sheet);
        // Filling the controls from a file must not count as an edit, however odd the file is.
        EXPECT_FALSE(sheet->modified);
        testsupport::closeAllWindows();
    }
}

// Closing with "Save" closes only once the character is saved: a cancelled dialog keeps the
// sheet open and modified.
TEST_F(NPCFile, SaveInTheClosePromptClosesOnlyAfterASave)
{
    // The pointer turns null by itself if closing deletes the window, so the test can ask whether
    // the sheet survived before touching it.
    QPointer<NPCSheetWindow> sheet = new NPCSheetWindow;
    sheet->show();
    type(*sheet, "NameField", QStringLiteral("Warden"));
    // Both answers are queued before closing, in the order the dialogs appear: Save in the prompt,
    // then an empty path, which stands for cancelling.
    dialogs().answerCaution(platform::CautionAnswer::Action);
    dialogs().answerSave(QString());
    EXPECT_FALSE(sheet->close());
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->modified);
    // Taking the cautions also empties the list, so the count after the second close is again 1
    // and not 2.
    EXPECT_EQ(dialogs().takeCautions().size(), 1);

    QTemporaryDir dir;
    dialogs().answerCaution(platform::CautionAnswer::Action);
    // The path has no extension, and the last check looks for exactly this name, so nothing may be
    // appended when saving.
    dialogs().answerSave(dir.filePath(QStringLiteral("warden")));
    EXPECT_TRUE(sheet->close());
    EXPECT_EQ(dialogs().takeCautions().size(), 1);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("warden"))));
}
