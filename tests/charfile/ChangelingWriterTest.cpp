// The Changeling sheet's character document, written from a sheet window.

#include "ChangelingFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

using namespace changelingtest;

namespace {

// The file's text up to the portrait, which the picture well fits to its own size.
QByteArray beforePicture(QByteArray text)
{
    const qsizetype at = text.indexOf("\n<picture>");
    return at < 0 ? text : text.left(at);
}

}  // namespace

using ChangelingWriter = ChangelingFileTest;

TEST_F(ChangelingWriter, TheCompleteFileWritesBackAsItWasWritten)
{
    const QString path = testsupport::fixture("charfile/changeling-complete.xml");
    QPointer<ChangelingSheetWindow> sheet = openFile(path);
    ASSERT_FALSE(sheet.isNull());
    const QByteArray written = fileText(sheet->ExportXML(false));
    EXPECT_EQ(beforePicture(written).toStdString(), beforePicture(readFile(path)).toStdString());
    EXPECT_TRUE(written.endsWith("</picture>\n</wod_ulm>\n"));
    EXPECT_FALSE(sheet->modified);  // writing changes nothing on the sheet
}

namespace {

// A small character: a name XML must escape, a chosen seeming and entitlement, blessing
// notes of three runs over two lines, a merit and a contract, Wyrd 2 with a Glamour box
// spent beyond its pool, a weapon without a name and a portrait.
ChangelingSheetWindow* smallSheet()
{
    ChangelingSheetWindow* sheet = loadingSheet();
    field(*sheet, "NameField")->setText(QStringLiteral("Wren & <Thistle>"));
    popup(*sheet, "SeemingPopup")->setCurrentIndex(1);
    field(*sheet, "KithField")->setText(QStringLiteral("Mirrorskin"));
    field(*sheet, "CourtField")->setText(QStringLiteral("Winter"));
    field(*sheet, "EntitlementField")->setText(QStringLiteral("Knights of the Tower"));
    Data::StyledText notes;
    Data::StyleRun run;
    run.font = QStringLiteral("Liberation Sans");
    run.size = 12;
    run.text = QStringLiteral("Hides ");
    notes.runs << run;
    run.bold = true;
    run.text = QStringLiteral("well\n");
    notes.runs << run;
    run.bold = false;
    run.italic = true;
    run.color = QColor(0, 64, 160);
    run.text = QStringLiteral("in shadow");
    notes.runs << run;
    Data::StyledTextQuick(styledField(*sheet, "SeemingBlessingCurseField"), notes);
    field(*sheet, "MeritField", 0)->setText(QStringLiteral("Hollow"));
    sheet->chMerits[0] = 2;
    field(*sheet, "ContractField", 0)->setText(QStringLiteral("Darkness"));
    sheet->chContracts[0] = 3;
    sheet->chClarity = 7;
    field(*sheet, "HMField", 1)->setText(QStringLiteral("Fear of mirrors"));
    sheet->chHealth = 7;
    sheet->chHealthDamage[0] = 1;
    sheet->chWyrd = 2;
    sheet->chGlamourSpent[0] = sheet->chGlamourSpent[40] = true;
    sheet->chWillpower = 4;
    sheet->chWillpowerSpent[1] = true;
    styledField(*sheet, "NotesField")->setPlainText(QStringLiteral("One\n\nTwo"));
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    weapons->setCell(weapons->addRow(), 4, QStringLiteral("6"));
    sheet->chPic = QImage(3, 2, QImage::Format_RGB32);
    sheet->chPic.fill(QColor(40, 90, 60));
    return sheet;
}

}  // namespace

TEST_F(ChangelingWriter, BothFormsOfASmallSheetByteForByte)
{
    QPointer<ChangelingSheetWindow> sheet = smallSheet();
    QByteArray fileForm = readFile(testsupport::fixture("charfile/changeling-small.xml"));
    fileForm.replace("@PICTURE@", Data::EncodePicture(sheet->chPic).toLatin1());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    EXPECT_EQ(fileText(sheet->ExportXML(true)).toStdString(),
              readFile(testsupport::fixture("charfile/changeling-small-html.xml")).toStdString());
    delete sheet.data();
}
