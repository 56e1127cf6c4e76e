// The Ghoul sheet's character document, written from a sheet window.

#include "GhoulFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

using namespace ghoultest;

namespace {

// A small character: a name XML must escape, a regnant, a clan, a typed covenant that is no
// row, a flaw of three runs over two lines, a merit and a discipline, vitae spent, history
// and notes, a weapon without a name and a portrait.
GhoulSheetWindow* smallSheet()
{
    GhoulSheetWindow* sheet = loadingSheet();
    field(*sheet, "NameField")->setText(QStringLiteral("Ann & <Bo>"));
    field(*sheet, "RegnantField")->setText(QStringLiteral("Ilse Marrow"));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(3);
    popup(*sheet, "ClanPopup")->setCurrentText(QStringLiteral("Ventrue"));
    popup(*sheet, "CovenantCombo")->setEditText(QStringLiteral("Tollkeepers"));
    Data::StyledText flaw;
    Data::StyleRun run;
    run.font = QStringLiteral("Liberation Sans");
    run.size = 12;
    run.text = QStringLiteral("Addicted ");
    flaw.runs << run;
    run.bold = true;
    run.text = QStringLiteral("badly\n");
    flaw.runs << run;
    run.bold = false;
    run.italic = true;
    run.text = QStringLiteral("Loyal");
    flaw.runs << run;
    Data::StyledTextQuick(styledField(*sheet, "FlawField"), flaw);
    styledField(*sheet, "HistoryField")->setPlainText(QStringLiteral("Fed at sixteen.\nNever left."));
    styledField(*sheet, "NotesField")->setPlainText(QStringLiteral("Owes a favour"));
    field(*sheet, "MentalSkill", 0)->setText(QStringLiteral("Law"));
    sheet->chMentalSkills[0] = 2;
    field(*sheet, "MeritField", 0)->setText(QStringLiteral("Resources"));
    sheet->chMerits[0] = 2;
    field(*sheet, "PowerField", 0)->setText(QStringLiteral("Vigor"));
    sheet->chPowers[0] = 1;
    sheet->chPhysicalAttributes[2] = 3;
    sheet->chVitaeSpent[0] = sheet->chVitaeSpent[2] = sheet->chVitaeSpent[99] = true;
    sheet->chHealth = 8;
    sheet->chHealthDamage[0] = 1;
    sheet->chWillpower = 3;
    sheet->chWillpowerSpent[1] = true;
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    weapons->setCell(weapons->addRow(), 2, QStringLiteral("10/20/40"));
    sheet->chPic = QImage(3, 2, QImage::Format_RGB32);
    sheet->chPic.fill(QColor(120, 20, 30));
    return sheet;
}

}  // namespace

using GhoulWriter = GhoulFileTest;

namespace {

// The file's text up to the portrait, which the picture well re-encodes at its own size.
QByteArray beforePicture(QByteArray text)
{
    const qsizetype at = text.indexOf("\n<picture>");
    return at < 0 ? text : text.left(at);
}

}  // namespace

TEST_F(GhoulWriter, TheCompleteFileWritesBackAsItWasWritten)
{
    const QString path = testsupport::fixture("charfile/ghoul-complete.xml");
    QPointer<GhoulSheetWindow> sheet = openFile(path);
    ASSERT_FALSE(sheet.isNull());
    const QByteArray written = fileText(sheet->ExportXML(false));
    EXPECT_EQ(beforePicture(written).toStdString(), beforePicture(readFile(path)).toStdString());
    EXPECT_TRUE(written.endsWith("</picture>\n</wod_ulm>\n"));
    EXPECT_EQ(sheet->chPic.size(), QSize(300, 420));
    EXPECT_FALSE(sheet->modified);
}

TEST_F(GhoulWriter, BothFormsOfASmallSheetByteForByte)
{
    QPointer<GhoulSheetWindow> sheet = smallSheet();
    QByteArray fileForm = readFile(testsupport::fixture("charfile/ghoul-small.xml"));
    fileForm.replace("@PICTURE@", Data::EncodePicture(sheet->chPic).toLatin1());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    EXPECT_EQ(fileText(sheet->ExportXML(true)).toStdString(),
              readFile(testsupport::fixture("charfile/ghoul-small-html.xml")).toStdString());
    // Writing changes nothing on the sheet.
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    delete sheet.data();
}
