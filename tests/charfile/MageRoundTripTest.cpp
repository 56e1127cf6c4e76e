// A Mage character filled in on a sheet, saved, read back into a new sheet and saved again
// comes out byte for byte the same.

#include "MageFileSupport.h"

#include "data/EditStyledField.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/SheetFile.h"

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

void type(QWidget* target, const QString& text)
{
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QTest::keyClicks(target, text);
}

void type(MageSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr) << name;
    f->clear();
    type(f, text);
}

void select(EditStyledField* field, const QString& word)
{
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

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

TEST_F(MageRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<MageSheetWindow> sheet = new MageSheetWindow;
    sheet->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet));

    type(*sheet, "NameField", QStringLiteral("Corvin \"Lamp\" Ashgrove & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Mira"));
    type(*sheet, "ConceptField", QStringLiteral("  Antiquarian  "));
    type(*sheet, "CabalField", QStringLiteral("The Ninth Lamp"));
    // An order of no rules file, typed, and a legacy chosen without notes.
    type(popup(*sheet, "OrderCombo")->lineEdit(), QStringLiteral("Seers of the Throne"));
    type(popup(*sheet, "LegacyCombo")->lineEdit(), QStringLiteral("Tolling Bell"));
    type(*sheet, "MentalSkill", QStringLiteral("*Archives, Latin"), 0);
    type(*sheet, "SocialSkill", QStringLiteral("Lies"), 7);
    type(*sheet, "MeritField", QStringLiteral("Library (Occult)"), 0);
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
    select(flaws, QStringLiteral("cold"));
    flaws->FormatBold_Action();
    flaws->FormatBigger_Action();
    select(flaws, QStringLiteral("Nightmares"));
    flaws->FormatItalic_Action();
    dialogs().answerColor(QColor(20, 60, 110));
    flaws->FormatShowColors_Action();
    typeStyled(*sheet, "LanguageField", QStringLiteral("English\n\nEnochian\n"));
    auto* languages = sheet->findControl<EditStyledField>(QStringLiteral("LanguageField"));
    select(languages, QStringLiteral("Enochian"));
    languages->FormatUnderline_Action();
    languages->setSelectionFont(QStringLiteral("Liberation Serif"));
    typeStyled(*sheet, "FamiliarField", QStringLiteral("A jackdaw named Tick"));
    typeStyled(*sheet, "SanctumField", QStringLiteral("Back room of the shop"));
    typeStyled(*sheet, "HistoryField", QStringLiteral("Awakened in the burning archive."));
    typeStyled(*sheet, "NotesField", QStringLiteral("   "));

    auto* rotes = sheet->findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    rotes->setCell(rotes->addRow(QStringLiteral("Scry")), 1, QStringLiteral("●●○○○"));
    rotes->setCell(rotes->addRow(QStringLiteral("Untouchable")), 1, QStringLiteral("●●●○○"));
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int cane = weapons->addRow(QStringLiteral("Cane sword"));
    weapons->setCell(cane, 1, QStringLiteral("2L"));
    weapons->setCell(cane, 8, QStringLiteral("\"Concealed\" & <thin>"));
    weapons->setCell(weapons->addRow(QString()), 1, QStringLiteral("1B"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Reinforced coat")), 1, QStringLiteral("1/0"));

    // Ratings, tracks and the pool as the sheet keeps them; Mana spent beyond the pool of
    // Gnosis 3 (twelve boxes) too.
    sheet->chMentalAttributes = {4, 3, 2, 0};
    sheet->chPhysicalAttributes = {1, 2, 2, 0};
    sheet->chSocialAttributes = {3, 2, 3, 0};
    sheet->chMentalSkills[0] = 3;
    sheet->chSocialSkills[7] = 2;
    sheet->chMerits[0] = 3;
    sheet->chMerits[17] = 1;
    sheet->chArcana[0] = 3;
    sheet->chArcana[9] = 1;
    sheet->chHumanity = 7;
    sheet->chHealth = 7;
    sheet->chHealthDamage[0] = 2;
    sheet->chHealthDamage[1] = 1;
    sheet->chGnosis = 3;
    sheet->chManaSpent[0] = sheet->chManaSpent[11] = sheet->chManaSpent[80] = true;
    sheet->chWillpower = 5;
    sheet->chWillpowerSpent[1] = sheet->chWillpowerSpent[19] = true;
    sheet->chPic = portrait();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    QString bound = first;
    ASSERT_TRUE(sheets::file::saveCharacter(sheet, sheet->ExportXML(false), QString(), QString(), false, bound,
                                            sheet->modified, QString()));
    const QByteArray written = readFile(first);
    EXPECT_TRUE(written.contains("<order>Seers of the Throne</order>"));
    EXPECT_TRUE(written.contains("<legacy name=\"Tolling Bell\"></legacy>"));
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));

    QPointer<MageSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    EXPECT_TRUE(reread->chManaSpent[80]);
    EXPECT_EQ(popup(*reread, "LegacyCombo")->currentText(), QStringLiteral("Tolling Bell"));
    EXPECT_EQ(sheets::file::text(*reread, QStringLiteral("OrderCombo")), QStringLiteral("Seers of the Throne"));
    bound = second;
    ASSERT_TRUE(sheets::file::saveCharacter(reread, reread->ExportXML(false), QString(), QString(), false, bound,
                                            reread->modified, QString()));
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
