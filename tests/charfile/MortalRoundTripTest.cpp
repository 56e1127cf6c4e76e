// A character filled in on a sheet, saved, read back into a new sheet and saved again
// comes out byte for byte the same.

#include "MortalFileSupport.h"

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

using namespace mortaltest;
using testsupport::dialogs;

namespace {

void type(WodSheetWindow& sheet, const char* name, const QString& text, int index = -1)
{
    QLineEdit* f = field(sheet, name, index);
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f, text);
}

// Selects the first occurrence of a word in a styled field.
void select(EditStyledField* field, const QString& word)
{
    QTextCursor c = field->document()->find(word);
    ASSERT_FALSE(c.isNull()) << qPrintable(word);
    field->setTextCursor(c);
}

void typeStyled(WodSheetWindow& sheet, const char* name, const QString& text)
{
    auto* f = sheet.findControl<EditStyledField>(QLatin1String(name));
    ASSERT_NE(f, nullptr) << name;
    f->setFocus();
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(f, Qt::Key_Return);
        bool ascii = true;
        for (QChar c : lines[i])
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(f, lines[i]);
        else
            f->insertPlainText(lines[i]);  // as pasted: the test keyboard types ASCII only
    }
}

QImage portrait()
{
    QImage picture(300, 420, QImage::Format_RGB32);
    picture.fill(QColor(40, 30, 60));
    QPainter p(&picture);
    p.setBrush(QColor(200, 170, 120));
    p.drawEllipse(70, 60, 160, 210);
    p.fillRect(40, 300, 220, 120, QColor(90, 20, 20));
    return picture;
}

}  // namespace

using MortalRoundTrip = MortalFileTest;

TEST_F(MortalRoundTrip, AFilledSheetSavesReadsAndSavesAgainByteForByte)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = new WodSheetWindow;
    sheet->show();

    type(*sheet, "NameField", QStringLiteral("Margit \"Mags\" Olsen & <co>"));
    type(*sheet, "PlayerField", QStringLiteral("Jo"));
    type(*sheet, "ChronicleField", QStringLiteral("Harbour Lights"));
    type(*sheet, "ConceptField", QStringLiteral("  Night-shift paramedic  "));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(0);
    popup(*sheet, "VicePopup")->setCurrentIndex(6);
    sheet->chMentalAttributes = {2, 3, 2, 0};
    sheet->chPhysicalAttributes = {2, 3, 3, 0};
    sheet->chSocialAttributes = {2, 1, 3, 0};
    sheet->chMentalSkills = {2, 0, 1, 1, 3, 0, 0, 1, 0};
    sheet->chPhysicalSkills = {2, 1, 3, 0, 0, 1, 1, 0, 0};
    sheet->chSocialSkills = {0, 3, 0, 1, 2, 1, 2, 5, 0};
    type(*sheet, "MentalSkill", QStringLiteral("Trauma care, Pharmacology"), 4);
    type(*sheet, "PhysicalSkill", QStringLiteral("Ambulance"), 2);
    type(*sheet, "MeritField", QStringLiteral("Allies (Hospital)"), 0);
    type(*sheet, "MeritField", QStringLiteral("Fast Reflexes"), 8);
    sheet->chMerits = {2, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    type(*sheet, "PowerField", QStringLiteral("Aura Reading"), 0);
    sheet->chPowers = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    type(*sheet, "HMField", QStringLiteral("Insomnia"), 5);
    sheet->chHumanity = 6;
    sheet->chHealth = 8;
    sheet->chHealthDamage = {3, 2, 1, 1};
    sheet->chWillpower = 5;
    sheet->chWillpowerSpent = {true, false, true};
    for (const auto& [name, text] : {std::pair{"DefenseField", "3"}, {"InitiativeModField", "6"}, {"SpeedField", "10"},
                                     {"ArmorField", "1/0"}, {"ExperienceField", "12"}, {"SpentExperienceField", "35"},
                                     {"AgeField", "34"}, {"DoBField", "3 March 1990"}, {"GenderField", "Female"}})
        type(*sheet, name, QLatin1String(text));

    // Styled text with several runs, made with the Format menu's own actions.
    typeStyled(*sheet, "FlawField", QStringLiteral("Nightmares (recurring)\nLimp"));
    auto* flaws = sheet->findControl<EditStyledField>(QStringLiteral("FlawField"));
    select(flaws, QStringLiteral("Nightmares"));
    flaws->FormatBold_Action();
    flaws->FormatBigger_Action();
    select(flaws, QStringLiteral("Limp"));
    flaws->FormatItalic_Action();
    dialogs().answerColor(QColor(139, 0, 0));
    flaws->FormatShowColors_Action();
    typeStyled(*sheet, "LanguageField", QStringLiteral("Norwegian, English\n\nSome Polish\n"));
    auto* languages = sheet->findControl<EditStyledField>(QStringLiteral("LanguageField"));
    select(languages, QStringLiteral("English"));
    languages->FormatUnderline_Action();
    languages->setSelectionFont(QStringLiteral("Liberation Serif"));
    typeStyled(*sheet, "NotesField", QStringLiteral("   "));
    typeStyled(*sheet, "HistoryField", QStringLiteral("Grew up in Tromsø.\nTen years on the ambulances."));
    typeStyled(*sheet, "ContactsField", QStringLiteral("Sgt. Berg"));

    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    const int knife = weapons->addRow(QStringLiteral("Trauma shears"));
    weapons->setCell(knife, 1, QStringLiteral("0"));
    weapons->setCell(knife, 8, QStringLiteral("\"Improvised\" & <cheap>"));
    const int unnamed = weapons->addRow(QString());
    weapons->setCell(unnamed, 2, QStringLiteral("10/20/40"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Reflective jacket")), 1, QStringLiteral("1/0"));

    sheet->chPic = portrait();
    sheet->DisplayImage();
    dialogs().takeMessages();

    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));
    dialogs().answerSave(first);
    sheet->FileSave_Action();
    ASSERT_FALSE(sheet->modified);
    const QByteArray written = readFile(first);
    EXPECT_TRUE(written.contains("<sr b=\"t\""));
    EXPECT_TRUE(written.contains("\n<picture>"));

    QPointer<WodSheetWindow> reread = openFile(first);
    ASSERT_FALSE(reread.isNull());
    EXPECT_FALSE(reread->modified);
    dialogs().answerSave(second);
    reread->FileSaveAs_Action();
    EXPECT_EQ(readFile(second).toStdString(), written.toStdString());
    // The export form is the same for both sheets too.
    EXPECT_EQ(reread->ExportXML(true)->toText(false).toStdString(), sheet->ExportXML(true)->toText(false).toStdString());
}
