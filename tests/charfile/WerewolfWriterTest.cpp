// The Werewolf sheet's character document, written from a sheet window, in both forms.

#include "WerewolfFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

using namespace werewolftest;

namespace {

// A small character: a name XML must escape, an ability of two runs over two lines, a
// merit and a gift, renown, Harmony with a derangement, damage on the base track and the
// shapes' boxes, Essence spent beyond the pool, two rites, an unnamed weapon and a portrait.
WolfSheetWindow* smallSheet()
{
    WolfSheetWindow* sheet = loadingSheet();
    field(*sheet, "NameField")->setText(QStringLiteral("Ann & <Bo>"));
    Data::StyledText ability;
    Data::StyleRun run;
    run.font = QStringLiteral("Liberation Sans");
    run.size = 12;
    run.text = QStringLiteral("Moon ");
    ability.runs << run;
    run.bold = true;
    run.text = QStringLiteral("sight\nfar");
    ability.runs << run;
    Data::StyledTextQuick(styledField(*sheet, "AuspiceAbilityField"), ability);
    field(*sheet, "MeritField", 0)->setText(QStringLiteral("Iron Stamina"));
    sheet->chMerits[0] = 2;
    field(*sheet, "GiftField", 1)->setText(QStringLiteral("Sense Weakness ●○○○○"));
    field(*sheet, "HMField", 1)->setText(QStringLiteral("Rage"));
    sheet->chHumanity = 6;
    sheet->chPurity = 1;
    sheet->chGlory = 2;
    sheet->chHonor = 3;
    sheet->chWisdom = 4;
    sheet->chCunning = 5;
    sheet->chHealth = 7;
    sheet->chHealthDamage[0] = 3;
    sheet->chHealthDaluDamage[1] = 1;
    sheet->chHealthUrshulDamage = 2;
    sheet->chHealthGauruDamage = 3;
    sheet->chPrimalUrge = 2;
    sheet->chEssenceSpent[0] = sheet->chEssenceSpent[12] = true;
    sheet->chWillpower = 3;
    sheet->chWillpowerSpent[1] = true;
    sheet->chRitual = 2;
    sheet->findControl<QPlainTextEdit>(QStringLiteral("RitesField"))->setPlainText(QStringLiteral("Banish\nSacred Hunt"));
    field(*sheet, "PerceptionField")->setText(QStringLiteral("+9"));
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    weapons->setCell(weapons->addRow(), 2, QStringLiteral("10/20/40"));
    sheet->chPic = QImage(3, 2, QImage::Format_RGB32);
    sheet->chPic.fill(QColor(20, 120, 30));
    return sheet;
}

}  // namespace

using WerewolfWriter = WerewolfFileTest;

TEST_F(WerewolfWriter, TheCompleteFileWritesBackAsItWasWritten)
{
    const QString path = testsupport::fixture("charfile/werewolf-complete.xml");
    QPointer<WolfSheetWindow> sheet = openFile(path);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), readFile(path).toStdString());
}

TEST_F(WerewolfWriter, BothFormsOfASmallSheetByteForByte)
{
    QPointer<WolfSheetWindow> sheet = smallSheet();
    sheet->modified = false;
    QByteArray fileForm = readFile(testsupport::fixture("charfile/werewolf-small.xml"));
    fileForm.replace("@PICTURE@", Data::EncodePicture(sheet->chPic).toLatin1());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    EXPECT_EQ(fileText(sheet->ExportXML(true)).toStdString(),
              readFile(testsupport::fixture("charfile/werewolf-small-html.xml")).toStdString());
    EXPECT_FALSE(sheet->modified) << "writing changes nothing on the sheet";
    delete sheet.data();
}
