// A Changeling character filled in on a sheet through its controls, saved, read back into a
// new sheet and saved again comes out byte for byte the same.

#include "ChangelingFileSupport.h"

#include "data/EditStyledField.h"
#include "platform/Canvas.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/TabPanel.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace changelingtest;
using testsupport::dialogs;

namespace {

// Replaces the field's text by clicking keys, so the sheet's own edit handling runs as it would
// for a user. An index of -1 is for a field that stands alone; rows such as MeritField pass
// theirs. A failed assertion returns from this helper, not from the test that called it.
void type(ChangelingSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr);
    f->clear();
    QTest::keyClicks(f, text);
}

// Selects the first match from the start of the text, which is what the Format actions called next
// work on. A word that isn't there gives a null cursor and fails here, before an action could
// style the wrong run.
void select(EditStyledField* field, const QString& word)
{
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

// Returns the editor so the caller can style what was typed, or null if there is none. ASSERT
// needs a void function, hence EXPECT and a plain return.
EditStyledField* typeStyled(ChangelingSheetWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    EXPECT_NE(f, nullptr) << name;
    if (!f)
        return nullptr;
    f->setFocus();
    // Return is pressed between the pieces, so empty pieces count too: "Glib Tongue\n\nStolen
    // Face\n" splits into four, giving three Returns, a blank line in the middle and an empty last
    // one.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClicks(f, lines[i]);
    }
    return f;
}

// The point is in the canvas's own coordinates. The index picks one canvas of a row set; a canvas
// that stands alone takes sheets::NoIndex.
void click(ChangelingSheetWindow& sheet, const char* canvas, int index, QPoint at)
{
    auto* c = sheet.findControl<platform::Canvas>(QLatin1String(canvas), index);
    ASSERT_NE(c, nullptr) << canvas;
    QTest::mouseClick(c, Qt::LeftButton, {}, at);
}

// Twice the well's size: the dropped picture is fitted to the well.
QImage portrait()
{
    QImage picture(600, 840, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the background is filled before anything is
    // drawn.
    picture.fill(QColor(40, 30, 60));
    QPainter p(&picture);
    p.setBrush(QColor(230, 200, 170));
    p.drawEllipse(140, 120, 320, 420);
    p.fillRect(80, 600, 440, 240, QColor(30, 110, 60));
    return picture;
}

}  // namespace

using ChangelingRoundTrip = ChangelingFileTest;

TEST_F(ChangelingRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<ChangelingSheetWindow> sheet = new ChangelingSheetWindow;
    sheet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    // Quotes, an ampersand and angle brackets must be escaped on writing and restored on reading.
    type(*sheet, "NameField", QStringLiteral("Wren \"Ashcap\" Molloy & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Pat"));
    // The blanks at both ends must survive the reading; a parser or reader that trims would change
    // the second file.
    type(*sheet, "ConceptField", QStringLiteral("  Chimney sweep  "));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(1);
    popup(*sheet, "VicePopup")->setCurrentIndex(5);
    popup(*sheet, "SeemingPopup")->setCurrentIndex(5);  // the blessing notes are rebuilt
    type(*sheet, "KithField", QStringLiteral("Chatelaine"));
    type(*sheet, "CourtField", QStringLiteral("Autumn"));
    type(*sheet, "MentalSkill", QStringLiteral("Soot lore"), 2);
    type(*sheet, "PhysicalSkill", QStringLiteral("Rooftops"), 0);
    type(*sheet, "SocialSkill", QStringLiteral("Urchins"), 7);
    // Naming std::pair once is enough: the element type is deduced from the first entry and the
    // other braces convert to it.
    for (const auto& [name, text] : {std::pair{"SizeField", "4"}, {"DefenseField", "3"}, {"InitiativeModField", "6"},
                                     {"SpeedField", "9"}, {"ArmorField", "1/0"}, {"ExperienceField", "12"},
                                     {"SpentExperienceField", "35"}, {"AgeField", "131"}, {"TakenField", "Bonfire Night 1894"},
                                     {"HeightField", "1.5 m"}, {"GenderField", "Male"}})
        type(*sheet, name, QLatin1String(text));

    // The second page: identity, merits, contracts, the Clarity ladder.
    sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))->setValue(1);
    type(*sheet, "MotleyField", QStringLiteral("The Flue Brothers"));
    type(*sheet, "EntitlementField", QStringLiteral("Knights of the Hearthstone"));
    // Rows 0 and 18 are the two ends of the nineteen merits, as 0 and 8 are of the nine contracts,
    // so an off-by-one in either loop shows up.
    type(*sheet, "MeritField", QStringLiteral("Hollow"), 0);
    type(*sheet, "MeritField", QStringLiteral("Contacts \"Sweeps\""), 18);
    type(*sheet, "ContractField", QStringLiteral("Hearth"), 0);
    type(*sheet, "ContractField", QStringLiteral("Fleeting Autumn"), 8);
    type(*sheet, "HMField", QStringLiteral("Fear of fire"), 3);
    type(*sheet, "HMField", QStringLiteral("Vows"), 10);
    // Dots are 12 pixels wide and 6 is the middle of one: 12 * 2 + 6 = 30 falls on the third dot,
    // giving the value 3 looked for in the file.
    click(*sheet, "MeritDot", 0, QPoint(12 * 2 + 6, 6));
    click(*sheet, "MeritDot", 18, QPoint(6, 6));
    click(*sheet, "ContractDot", 0, QPoint(12 * 3 + 6, 6));
    click(*sheet, "ContractDot", 8, QPoint(6, 6));
    // The ladder counts upwards in steps of 22 from the lowest level at y 202. Five steps up is
    // level 6, clicked at y 98, which is the clarity value looked for in the file.
    click(*sheet, "HMDotCanvas", sheets::NoIndex, QPoint(6, 202 - 22 * 5 + 6));

    // Styled text with several runs, made with the Format menu's own actions; one run is blanks.
    EditStyledField* notes = typeStyled(*sheet, "NotesField", QStringLiteral("Owes the Lord of Smoke.\nSings when afraid."));
    ASSERT_NE(notes, nullptr);
    select(notes, QStringLiteral("Lord of Smoke"));
    // Both actions apply to the same selection, so this run carries two styles at once.
    notes->FormatBold_Action();
    notes->FormatBigger_Action();
    select(notes, QStringLiteral("Sings"));
    notes->FormatItalic_Action();
    // The answer has to be set before the action that asks for a colour.
    dialogs().answerColor(QColor(120, 60, 10));
    notes->FormatShowColors_Action();
    EditStyledField* goblin = typeStyled(*sheet, "GoblinContractField", QStringLiteral("Glib Tongue\n\nStolen Face\n"));
    ASSERT_NE(goblin, nullptr);
    select(goblin, QStringLiteral("Stolen Face"));
    goblin->FormatUnderline_Action();
    goblin->setSelectionFont(QStringLiteral("Liberation Serif"));
    typeStyled(*sheet, "MoreContractsField", QStringLiteral("Eternal Autumn (promised)"));
    typeStyled(*sheet, "MentorField", QStringLiteral("Granny Flint"));
    typeStyled(*sheet, "HollowField", QStringLiteral("Behind the old kiln"));
    typeStyled(*sheet, "PledgesField", QStringLiteral("Sworn to the Flue Brothers"));
    typeStyled(*sheet, "TokenField", QStringLiteral("   "));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int brush = weapons->addRow(QStringLiteral("Flue brush"));
    weapons->setCell(brush, 1, QStringLiteral("1B"));
    weapons->setCell(brush, 8, QStringLiteral("\"Reach\" & <long>"));
    // A row without a name still has to be written, as its other cells may hold something. Column
    // 4 comes out as the clip attribute.
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 4, QStringLiteral("6"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Leather apron")), 1, QStringLiteral("1/0"));

    // Wyrd 3 (a pool of twelve) marks the twelfth Glamour box; Wyrd 1 then hides it, kept.
    click(*sheet, "WyrdCanvas", sheets::NoIndex, QPoint(12 * 2 + 6, 6));
    ASSERT_EQ(sheet->chWyrd, 3);
    // The twelfth box has index 11 and its middle is at 12 * 11 + 6 = 138. It must be marked while
    // Wyrd is 3, since Wyrd 1 gives ten boxes.
    click(*sheet, "GlamourCanvas", sheets::NoIndex, QPoint(12 * 11 + 6, 6));
    click(*sheet, "GlamourCanvas", sheets::NoIndex, QPoint(6, 6));
    click(*sheet, "WyrdCanvas", sheets::NoIndex, QPoint(6, 6));
    ASSERT_EQ(sheet->chWyrd, 1);
    ASSERT_TRUE(sheet->chGlamourSpent[11]);
    // Ratings and tracks as the sheet keeps them (their clicks are the editing tests').
    sheet->chMentalAttributes = {3, 2, 2, 0};
    sheet->chPhysicalAttributes = {2, 4, 2, 0};
    sheet->chSocialAttributes = {1, 3, 2, 0};
    // The skill ratings use the same indexes as the names typed above: 2, 0 and 7.
    sheet->chMentalSkills[2] = 2;
    sheet->chPhysicalSkills[0] = 3;
    sheet->chSocialSkills[7] = 1;
    sheet->chHealth = 6;
    sheet->chHealthDamage[0] = 3;
    sheet->chHealthDamage[1] = 1;
    sheet->chWillpower = 4;
    // Index 19 lies far beyond a Willpower of 4, so a mark outside the current rating has to
    // survive as well.
    sheet->chWillpowerSpent[1] = sheet->chWillpowerSpent[19] = true;
    sheet->CharImageWell_DropObject({portrait(), QString()}, 0);

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // The sheet has no file yet, so saving asks for a name; the answer must be waiting.
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    // Comparing the two files can't reveal a value that was lost before the first save, as it
    // would be absent from both. These parts show that the input did reach the file.
    for (const char* part : {"<entitlement>Knights of the Hearthstone</entitlement>", "<sr b=\"t\"", "<merit name=\"Hollow\" value=\"3\"/>",
                             "<contract name=\"Hearth\" value=\"4\"/>", "<clarity value=\"6\">", "<wyrd value=\"1\"/>",
                             ">   </sr></tokens>", "<weapon name=\"\" damage=\"\" range=\"\" strength=\"\" clip=\"6\"", "\n<picture>"})
        EXPECT_TRUE(written.contains(part)) << part;
    // Willpower also has two marks set, so the count holds just as long as those are written in
    // another form.
    EXPECT_EQ(written.count("checked=\"True\""), 2);  // the first and the hidden twelfth

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<ChangelingSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    // Filling the controls while reading must not count as an edit.
    EXPECT_FALSE(reread->modified);
    EXPECT_TRUE(reread->chGlamourSpent[11]);
    // The 600 by 840 picture was halved when dropped, and the reduced one is what the file holds.
    EXPECT_EQ(reread->chPic.size(), QSize(300, 420));
    // The reread sheet already belongs to first.xml, so Save As is what sends it to a second file
    // and leaves the first untouched.
    dialogs().answerSave(second);
    reread->FileSaveAs_Action();
    // As std::string, gtest can print a line-by-line difference on failure.
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The export form is compared apart from the saved one. The first sheet was hidden rather than
    // closed, so it is still there to export.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
