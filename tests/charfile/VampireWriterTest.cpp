// The Vampire sheet's character document, written from a sheet window.

#include "VampireFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

using namespace vampiretest;

namespace {

// The file's text up to the portrait, which the picture well fits to its own size.
QByteArray beforePicture(QByteArray text)
{
    const qsizetype at = text.indexOf("\n<picture>");
    return at < 0 ? text : text.left(at);
}

}  // namespace

using VampireWriter = VampireFileTest;

TEST_F(VampireWriter, TheCompleteFileWritesBackAsItWasWritten)
{
    const QString path = testsupport::fixture("charfile/vampire-complete.xml");
    QPointer<VampSheetWindow> sheet = openFile(path);
    ASSERT_FALSE(sheet.isNull());
    const QByteArray written = fileText(sheet->ExportXML(false));
    EXPECT_EQ(beforePicture(written).toStdString(), beforePicture(readFile(path)).toStdString());
    EXPECT_TRUE(written.endsWith("</picture>\n</wod_ulm>\n"));
    EXPECT_FALSE(sheet->modified);  // writing changes nothing on the sheet
}

namespace {

// A small character: a name XML must escape, a weakness of three runs over two lines, a
// merit, blood potency 2 with a vitae box spent beyond its pool, a weapon without a name
// and a portrait.
VampSheetWindow* smallSheet()
{
    VampSheetWindow* sheet = loadingSheet();
    field(*sheet, "NameField")->setText(QStringLiteral("Ann & <Bo>"));
    Data::StyledText weakness;
    Data::StyleRun run;
    run.font = QStringLiteral("Liberation Sans");
    run.size = 12;
    run.text = QStringLiteral("Sunlight ");
    weakness.runs << run;
    run.bold = true;
    run.text = QStringLiteral("burns\n");
    weakness.runs << run;
    run.bold = false;
    run.italic = true;
    run.text = QStringLiteral("fast");
    weakness.runs << run;
    Data::StyledTextQuick(styledField(*sheet, "WeaknessField"), weakness);
    field(*sheet, "MeritField", 0)->setText(QStringLiteral("Herd"));
    sheet->chMerits[0] = 2;
    sheet->chBloodPotency = 2;
    sheet->chVitaeSpent[0] = sheet->chVitaeSpent[12] = true;
    sheet->chWillpower = 3;
    sheet->chWillpowerSpent[1] = true;
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    weapons->setCell(weapons->addRow(), 2, QStringLiteral("10/20/40"));
    sheet->chPic = QImage(3, 2, QImage::Format_RGB32);
    sheet->chPic.fill(QColor(120, 20, 30));
    return sheet;
}

}  // namespace

TEST_F(VampireWriter, BothFormsOfASmallSheetByteForByte)
{
    QPointer<VampSheetWindow> sheet = smallSheet();
    QByteArray fileForm = readFile(testsupport::fixture("charfile/vampire-small.xml"));
    fileForm.replace("@PICTURE@", Data::EncodePicture(sheet->chPic).toLatin1());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    EXPECT_EQ(fileText(sheet->ExportXML(true)).toStdString(),
              readFile(testsupport::fixture("charfile/vampire-small-html.xml")).toStdString());
    delete sheet.data();
}
