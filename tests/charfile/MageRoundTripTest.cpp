// A Mage character filled in on a sheet, saved, read back into a new sheet and saved again
// comes out byte for byte the same.

#include "MageFileSupport.h"

#include "data/EditStyledField.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/TabPanel.h"
#include "platform/Canvas.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace magetest;
using testsupport::dialogs;

namespace {

// Sends real key events and does not clear the target first. The ASSERT leaves only this helper,
// so the calling test runs on after a failure.
void type(QWidget* target, const QString& text)
{
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QTest::keyClicks(target, text);
}

// Finds a line edit by name and replaces its text. Fields in a numbered row pass their index; the
// others keep the default of -1.
void type(MageSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr) << name;
    f->clear();
    type(f, text);
}

// find returns a cursor with the first match selected. Making it the field's cursor limits the
// next format action to that word.
void select(EditStyledField* field, const QString& word)
{
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

// Line breaks are sent as the Return key, as a user would enter them. "English\n\nEnochian\n"
// splits into four pieces, two of them empty, and so takes three presses.
void typeStyled(MageSheetWindow& sheet, const char* name, const QString& text)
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

// A left click at (x, y) of a canvas, on its page as a user would see it.
void click(MageSheetWindow& sheet, const char* name, int index, int x, int y = 5)
{
    auto* canvas = sheet.findControl<platform::Canvas>(QLatin1String(name), index);
    ASSERT_NE(canvas, nullptr) << name;
    auto* tabs = sheet.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
    // The canvas must be on the page in front to take the click. pageOf counts from 1 and setValue
    // from 0, hence the 1 taken off.
    tabs->setValue(tabs->pageOf(canvas) - 1);
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(x, y));
}

// The middle of dot p (from 1) of a ten-dot row: five dots, a gap, five dots.
int dotX(int p) { return 12 * (p - 1) + (p > 5 ? 5 : 0) + 6; }

// Drawn in code, so the test needs no image file; the round trip has to carry it through the
// picture element unchanged.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(30, 25, 60));
    QPainter p(&picture);
    p.setBrush(QColor(210, 190, 170));
    p.drawEllipse(70, 60, 160, 210);
    p.fillRect(40, 300, 220, 120, QColor(20, 60, 110));
    return picture;
}

}  // namespace

using MageRoundTrip = MageFileTest;

// Fills a sheet by typing, by clicking and by setting values, saves it, reads the file into a
// second sheet and saves that one. Anything lost or altered by either the writer or the reader
// makes the two files differ.
TEST_F(MageRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<MageSheetWindow> sheet = new MageSheetWindow;
    sheet->show();
    // Focus, key presses and clicks need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    type(*sheet, "NameField", QStringLiteral("Corvin \"Lamp\" Ashgrove & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Mira"));
    // The spaces around the word are part of the test: neither writing nor reading may trim them.
    type(*sheet, "ConceptField", QStringLiteral("  Antiquarian  "));
    type(*sheet, "CabalField", QStringLiteral("The Ninth Lamp"));
    // An order of no rules file, typed, and a legacy chosen without notes.
    type(popup(*sheet, "OrderCombo")->lineEdit(), QStringLiteral("Seers of the Throne"));
    type(popup(*sheet, "LegacyCombo")->lineEdit(), QStringLiteral("Tolling Bell"));
    type(*sheet, "MentalSkill", QStringLiteral("*Archives, Latin"), 0);
    type(*sheet, "SocialSkill", QStringLiteral("Lies"), 7);
    type(*sheet, "MeritField", QStringLiteral("Library (Occult)"), 0);
    // Index 17 is the last merit row the reader fills, so both ends of the list are covered.
    type(*sheet, "MeritField", QStringLiteral("Status \"Mysterium\""), 17);
    type(*sheet, "ArcanaField", QStringLiteral("Space"), 0);
    type(*sheet, "ArcanaField", QStringLiteral("Death"), 9);
    type(*sheet, "HMField", QStringLiteral("Hoarding"), 2);
    type(*sheet, "HMField", QStringLiteral("Vows"), 10);
    for (const auto& [name, text] : {std::pair{"DefenseField", "3"}, {"InitiativeModField", "5"}, {"SpeedField", "8"},
                                     {"ArmorField", "1/0"}, {"ExperienceField", "12"}, {"SpentExperienceField", "30"},
                                     {"ArcaneExperienceField", "4"}, {"AgeField", "44"}, {"AwakeningField", "Winter 2009"},
                                     {"GenderField", "Male"}})
        type(*sheet, name, QLatin1String(text));

    // Styled text with several runs, made with the Format menu's own actions.
    typeStyled(*sheet, "FlawField", QStringLiteral("Paradox mark: cold hands\nNightmares"));
    auto* flaws = sheet->findControl<EditStyledField>(QStringLiteral("FlawField"));
    // Formatting one word in the middle of a line splits that line into three runs.
    select(flaws, QStringLiteral("cold"));
    flaws->FormatBold_Action();
    flaws->FormatBigger_Action();
    select(flaws, QStringLiteral("Nightmares"));
    flaws->FormatItalic_Action();
    // The answer must be waiting before the action below opens the colour dialog.
    dialogs().answerColor(QColor(20, 60, 110));
    flaws->FormatShowColors_Action();
    // Leaves a blank line in the middle and an empty one at the end, both of which must survive.
    typeStyled(*sheet, "LanguageField", QStringLiteral("English\n\nEnochian\n"));
    auto* languages = sheet->findControl<EditStyledField>(QStringLiteral("LanguageField"));
    select(languages, QStringLiteral("Enochian"));
    languages->FormatUnderline_Action();
    languages->setSelectionFont(QStringLiteral("Liberation Serif"));
    typeStyled(*sheet, "FamiliarField", QStringLiteral("A jackdaw named Tick"));
    typeStyled(*sheet, "SanctumField", QStringLiteral("Back room of the shop"));
    typeStyled(*sheet, "HistoryField", QStringLiteral("Awakened in the burning archive."));
    // Text of nothing but spaces, which a parser dropping blank text would lose.
    typeStyled(*sheet, "NotesField", QStringLiteral("   "));

    auto* rotes = sheet->findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    rotes->setCell(rotes->addRow(QStringLiteral("Scry")), 1, QStringLiteral("●●○○○"));
    rotes->setCell(rotes->addRow(QStringLiteral("Untouchable")), 1, QStringLiteral("●●●○○"));
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int cane = weapons->addRow(QStringLiteral("Cane sword"));
    weapons->setCell(cane, 1, QStringLiteral("2L"));
    weapons->setCell(cane, 8, QStringLiteral("\"Concealed\" & <thin>"));
    // No name, only a damage value: the row must still be written and read.
    weapons->setCell(weapons->addRow(QString()), 1, QStringLiteral("1B"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Reinforced coat")), 1, QStringLiteral("1/0"));

    // Gnosis 3 gives twelve Mana boxes; the twelfth, spent, stays spent beyond the pool of
    // eleven when Gnosis comes down to 2.
    click(*sheet, "GnosisCanvas", sheets::NoIndex, dotX(3));
    click(*sheet, "ManaCanvas", sheets::NoIndex, 3, 3);
    // Boxes stand 12 pixels apart, so x = 11 * 12 + 3 = 135 falls in the twelfth.
    click(*sheet, "ManaCanvas", sheets::NoIndex, 11 * 12 + 3, 3);
    click(*sheet, "GnosisCanvas", sheets::NoIndex, dotX(2));
    ASSERT_EQ(sheet->chGnosis, 2);
    ASSERT_TRUE(sheet->chManaSpent[0] && sheet->chManaSpent[11]);
    click(*sheet, "MentalAttributeDot", 0, dotX(4));
    // The third dot: dotX(3) = 12 * 2 + 6 = 30, and a later check expects a rating of 3.
    click(*sheet, "ArcanaDot", 0, 30);
    click(*sheet, "ArcanaDot", 9, 6);
    click(*sheet, "MeritDot", 0, 30);
    click(*sheet, "HealthCanvas", sheets::NoIndex, 3);
    sheet->HealthGroupBox_ContextualMenuAction(platform::MenuItem("Add Agg"));
    // Checked before the assignments below, which would otherwise hide a click that missed.
    ASSERT_EQ(sheet->chMentalAttributes[0], 4);
    ASSERT_EQ(sheet->chArcana[0], 3);
    ASSERT_GT(sheet->chHealthDamage[0], 0);

    // The rest as the sheet keeps them.
    sheet->chMentalAttributes = {4, 3, 2, 0};
    // The attributes and skills set here stay under the cap the reader applies, which is 5 at
    // Gnosis 1. A higher rating would be lowered on reading, and the second file would differ.
    sheet->chPhysicalAttributes = {1, 2, 2, 0};
    sheet->chSocialAttributes = {3, 2, 3, 0};
    sheet->chMentalSkills[0] = 3;
    sheet->chSocialSkills[7] = 2;
    sheet->chMerits[17] = 1;
    sheet->chHumanity = 7;
    sheet->chHealth = 7;
    sheet->chHealthDamage[1] = 1;
    sheet->chWillpower = 5;
    // The twentieth box lies far beyond a willpower of 5 and must be kept, like the twelfth Mana
    // box.
    sheet->chWillpowerSpent[1] = sheet->chWillpowerSpent[19] = true;
    sheet->chPic = portrait();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // Queued first, because saving a sheet that has no file yet asks for a name.
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    // Two files that both lacked the data would still be equal, so the first one is checked for a
    // typed order, a legacy without notes, a bold run and the portrait.
    EXPECT_TRUE(written.contains("<order>Seers of the Throne</order>"));
    EXPECT_TRUE(written.contains("<legacy name=\"Tolling Bell\"></legacy>"));
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<MageSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    // Reading must not clear a spent box that lies outside the present pool of eleven.
    EXPECT_TRUE(reread->chManaSpent[11]);
    EXPECT_EQ(popup(*reread, "LegacyCombo")->currentText(), QStringLiteral("Tolling Bell"));
    EXPECT_EQ(sheets::file::text(*reread, QStringLiteral("OrderCombo")), QStringLiteral("Seers of the Throne"));
    dialogs().answerSave(second);
    reread->FileSaveAs_Action();
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The export form is compared as well, which is why the first sheet was hidden and not closed.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
