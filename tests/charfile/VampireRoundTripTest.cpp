// A Vampire character filled in on a sheet, saved, read back into a new sheet and saved
// again comes out byte for byte the same.

#include "VampireFileSupport.h"

#include "data/EditStyledField.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

using namespace vampiretest;
using testsupport::dialogs;

namespace {

// Clears a single-line field and types into it key by key, so the text passes through the field's
// own input handling as a user's would. An index of -1 stands for a control that is not part of a
// numbered set. A failed assertion returns from this helper only, not from the test.
void type(VampSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr);
    f->clear();
    QTest::keyClicks(f, text);
}

// The cursor that find returns already has the word selected, and the Format actions work on that
// selection. Only the first occurrence is found, so a word should be unique in its field.
void select(EditStyledField* field, const QString& word)
{
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

// Types into a styled field without clearing it first. Each line break becomes a press of Return,
// so a text ending in a newline leaves an empty last paragraph.
void typeStyled(VampSheetWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    ASSERT_NE(f, nullptr) << name;
    f->setFocus();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return comes before each line except the first, so "a\n\nb" gives two presses and an
        // empty paragraph between the letters.
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        QTest::keyClicks(f, lines[i]);
    }
}

// Draws the picture in code, so the test needs no image file and the pixels do not depend on one.
QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    // A new QImage has undefined pixels; the fill below sets each of them before anything is
    // drawn.
    picture.fill(QColor(30, 20, 40));
    QPainter p(&picture);
    p.setBrush(QColor(220, 200, 190));
    p.drawEllipse(70, 60, 160, 210);
    p.fillRect(40, 300, 220, 120, QColor(110, 10, 20));
    return picture;
}

}  // namespace

using VampireRoundTrip = VampireFileTest;

TEST_F(VampireRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    // The folder and both saved files in it are removed when the test ends.
    QTemporaryDir dir;
    QPointer<VampSheetWindow> sheet = new VampSheetWindow;
    sheet->show();
    // Typing starts only once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    // Quotes, an ampersand and angle brackets all have a meaning in XML, so this name tests that
    // saving escapes them and reading restores them.
    type(*sheet, "NameField", QStringLiteral("Ilse \"Gull\" Marrow & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Dana"));
    // The spaces at both ends belong to the value and must survive the trip.
    type(*sheet, "ConceptField", QStringLiteral("  Night-ferry pilot  "));
    type(*sheet, "CoterieField", QStringLiteral("The Tollkeepers"));
    type(*sheet, "BloodlineField", QStringLiteral("Khaibit"));
    type(*sheet, "CovenantField", QStringLiteral("Ordo Dracul"));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(2);
    popup(*sheet, "VicePopup")->setCurrentIndex(0);
    popup(*sheet, "ClanPopup")->setCurrentIndex(2);
    type(*sheet, "MentalSkill", QStringLiteral("Maritime law"), 0);
    type(*sheet, "PhysicalSkill", QStringLiteral("Boats"), 2);
    type(*sheet, "SocialSkill", QStringLiteral("Docklands"), 6);
    type(*sheet, "MeritField", QStringLiteral("Haven (Lighthouse)"), 0);
    // Index 18 is the last of the nineteen merit rows and index 8 below the last of the nine
    // disciplines. The rows between stay empty, so the texts must come back in their places and
    // not move up.
    type(*sheet, "MeritField", QStringLiteral("Contacts \"Harbour\""), 18);
    type(*sheet, "DisciplineField", QStringLiteral("Auspex"), 0);
    type(*sheet, "DisciplineField", QStringLiteral("Coils of the Dragon"), 8);
    type(*sheet, "HMField", QStringLiteral("Fear of open water"), 2);
    type(*sheet, "HMField", QStringLiteral("Vows"), 10);
    // Naming std::pair in the first entry fixes the element type of the list, so the others can be
    // plain braces.
    for (const auto& [name, text] : {std::pair{"SizeField", "5"}, {"DefenseField", "4"}, {"InitiativeModField", "8"},
                                     {"SpeedField", "11"}, {"ArmorField", "1/0"}, {"ExperienceField", "23"},
                                     {"SpentExperienceField", "41"}, {"AgeField", "112"}, {"DoBField", "9 May 1912"},
                                     {"RIPField", "2 Nov 1943"}, {"GenderField", "Female"}})
        type(*sheet, name, QLatin1String(text));

    // Styled text with several runs, made with the Format menu's own actions.
    typeStyled(*sheet, "WeaknessField", QStringLiteral("Sunlight burns twice as fast.\nShadows answer her."));
    auto* weakness = sheet->findControl<EditStyledField>(QStringLiteral("WeaknessField"));
    select(weakness, QStringLiteral("twice"));
    weakness->FormatBold_Action();
    // The selection is still in place, so the same word becomes both bold and bigger.
    weakness->FormatBigger_Action();
    select(weakness, QStringLiteral("Shadows"));
    weakness->FormatItalic_Action();
    // The answer has to be ready before the action asks for a colour.
    dialogs().answerColor(QColor(107, 15, 26));
    weakness->FormatShowColors_Action();
    // An empty paragraph in the middle and another at the end are easy to drop when runs are
    // written out, so both are included.
    typeStyled(*sheet, "DevotionsField", QStringLiteral("Quicken Sight\n\nVeridical Tongue\n"));
    auto* devotions = sheet->findControl<EditStyledField>(QStringLiteral("DevotionsField"));
    select(devotions, QStringLiteral("Veridical"));
    devotions->FormatUnderline_Action();
    devotions->setSelectionFont(QStringLiteral("Liberation Serif"));
    typeStyled(*sheet, "MoreDisciplinesField", QStringLiteral("Coils: Surface Attunement"));
    typeStyled(*sheet, "MentorField", QStringLiteral("Old Brede"));
    typeStyled(*sheet, "HavenField", QStringLiteral("The old lighthouse"));
    typeStyled(*sheet, "LineageField", QStringLiteral("Sired by Brede"));
    // Text made only of spaces looks like formatting between tags, yet it has to come back as
    // content.
    typeStyled(*sheet, "NotesField", QStringLiteral("   "));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int hook = weapons->addRow(QStringLiteral("Boat hook"));
    weapons->setCell(hook, 1, QStringLiteral("2"));
    weapons->setCell(hook, 8, QStringLiteral("\"Reach\" & <long>"));
    // This row has no name. The cell set below keeps it from being wholly empty, as rows without
    // any text are dropped on reading.
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 2, QStringLiteral("10/20/40"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Oilskin vest")), 1, QStringLiteral("1/0"));

    // Ratings, tracks and the pool as the sheet keeps them; vitae spent beyond the pool of
    // blood potency 2 (11 boxes) too.
    sheet->chMentalAttributes = {3, 4, 2, 0};
    // No attribute is above 4, so the lowering by blood potency on reading has nothing to change
    // and the two files can match.
    sheet->chPhysicalAttributes = {2, 4, 3, 0};
    sheet->chSocialAttributes = {2, 3, 4, 0};
    // Ratings go to the same indexes as the texts typed above, so each pair describes one row.
    sheet->chMentalSkills[0] = 2;
    sheet->chPhysicalSkills[2] = 4;
    sheet->chSocialSkills[6] = 3;
    sheet->chMerits[0] = 3;
    sheet->chMerits[18] = 1;
    sheet->chDisciplines[0] = 3;
    sheet->chDisciplines[8] = 1;
    sheet->chHumanity = 6;
    sheet->chHealth = 8;
    sheet->chHealthDamage[0] = 3;
    sheet->chHealthDamage[1] = 2;
    sheet->chBloodPotency = 2;
    // Index 10 is the last of the eleven boxes in the pool, and 60 lies far outside it.
    sheet->chVitaeSpent[0] = sheet->chVitaeSpent[10] = sheet->chVitaeSpent[60] = true;
    sheet->chWillpower = 6;
    // Index 19 is the last willpower box the reader takes over, well beyond the rating of 6.
    sheet->chWillpowerSpent[1] = sheet->chWillpowerSpent[19] = true;
    sheet->chPic = portrait();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    // Queued before the save, which asks for a file name because this sheet has none yet.
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    // If the sheet still counts as modified, the save did not go through and there is no file
    // worth comparing.
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    // Two files that both lacked the runs or the picture would still be equal, so their presence
    // is checked here on its own.
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));

    // A file opens in one window only: the saved sheet steps aside for the reread.

    sheet->hide();

    QPointer<VampSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    EXPECT_TRUE(reread->chVitaeSpent[60]);
    dialogs().answerSave(second);
    // The reread sheet is already tied to the first file, so Save As is what brings up the
    // question for a new name.
    reread->FileSaveAs_Action();
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // Beyond the files, the documents built from both live sheets must agree. The first sheet is
    // only hidden, so it can still be asked.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
