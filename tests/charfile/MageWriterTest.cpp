// The Mage sheet's character document, written from a sheet window.

#include "MageFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

using namespace magetest;

namespace {

// The file's text up to the portrait, which the picture well fits to its own size.
QByteArray beforePicture(QByteArray text)
{
    const qsizetype at = text.indexOf("\n<picture>");
    return at < 0 ? text : text.left(at);
}

// A small character: a name XML must escape, a typed order and legacy with three lines of
// notes, flaws of two runs, Gnosis 2 with Mana spent inside and beyond its pool, and a
// portrait. No rote, weapon or armor.
MageSheetWindow* smallSheet()
{
    MageSheetWindow* sheet = loadingSheet();
    field(*sheet, "NameField")->setText(QStringLiteral("Ann & <Bo>"));
    popup(*sheet, "OrderCombo")->setEditText(QStringLiteral("Seers of the Throne"));
    popup(*sheet, "LegacyCombo")->setEditText(QStringLiteral("Tolling Bell"));
    legacyField(*sheet)->setPlainText(QStringLiteral("a\nb\nc"));
    Data::StyledText flaws;
    Data::StyleRun run;
    run.font = QStringLiteral("Liberation Sans");
    run.size = 12;
    run.text = QStringLiteral("Paradox ");
    flaws.runs << run;
    run.bold = true;
    run.text = QStringLiteral("mark\nscar");
    flaws.runs << run;
    Data::StyledTextQuick(styledField(*sheet, "FlawField"), flaws);
    sheet->chGnosis = 2;
    sheet->chManaSpent[0] = sheet->chManaSpent[60] = true;
    sheet->chWillpower = 3;
    sheet->chWillpowerSpent[1] = true;
    sheet->chPic = QImage(3, 2, QImage::Format_RGB32);
    sheet->chPic.fill(QColor(20, 40, 120));
    return sheet;
}

}  // namespace

using MageWriter = MageFileTest;

TEST_F(MageWriter, TheCompleteFileWritesBackAsItWasWritten)
{
    const QString path = testsupport::fixture("charfile/mage-complete.xml");
    QPointer<MageSheetWindow> sheet = openFile(path);
    ASSERT_FALSE(sheet.isNull());
    const QByteArray written = fileText(sheet->ExportXML(false));
    EXPECT_EQ(beforePicture(written).toStdString(), beforePicture(readFile(path)).toStdString());
    EXPECT_TRUE(written.endsWith("</picture>\n</wod_ulm>\n"));
    EXPECT_FALSE(sheet->modified);
}

TEST_F(MageWriter, BothFormsOfASmallSheetByteForByte)
{
    QPointer<MageSheetWindow> sheet = smallSheet();
    sheet->modified = false;
    QByteArray fileForm = readFile(testsupport::fixture("charfile/mage-small.xml"));
    fileForm.replace("@PICTURE@", Data::EncodePicture(sheet->chPic).toLatin1());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    EXPECT_EQ(fileText(sheet->ExportXML(true)).toStdString(),
              readFile(testsupport::fixture("charfile/mage-small-html.xml")).toStdString());
    EXPECT_FALSE(sheet->modified);  // writing changes nothing on the sheet
    delete sheet.data();
}

TEST_F(MageWriter, WithoutAPortraitNotesCloseTheDocument)
{
    QPointer<MageSheetWindow> sheet = loadingSheet();
    EXPECT_TRUE(fileText(sheet->ExportXML(false)).endsWith("\n     \n    <notes styled=\"True\"/>\n</wod_ulm>\n"));
    delete sheet.data();
}

TEST_F(MageWriter, RotesCarryTheirLevelOrNone)
{
    QPointer<MageSheetWindow> sheet = loadingSheet();
    auto* rotes = sheet->findControl<sheets::ListBox>(QStringLiteral("RotesListBox"));
    const struct {
        const char* name;
        QString dots;
        const char* value;
    } rows[] = {
        {"Sense Death", QStringLiteral("●○○○○"), "1"}, {"Forge \"Steel\"", QStringLiteral("●●●○○"), "3"},
        {"Unmake", QStringLiteral("●●●●●"), "5"},       {"", QString(), ""},
        {"Odd", QStringLiteral("●●●"), ""},            {"Inverted", QStringLiteral("○○○○●"), ""},
    };
    QByteArray expected = "     <rotes>";
    for (const auto& r : rows) {
        rotes->setCell(rotes->addRow(QLatin1String(r.name)), 1, r.dots);
        expected += "\n          <rote name=\"" + QByteArray(r.name).replace("\"", "&quot;") + "\" value=\"" + r.value + "\"/>";
    }
    expected += "\n     </rotes>\n";
    // Each row starts afresh: an unknown dots cell never takes the level of the row before.
    EXPECT_TRUE(fileText(sheet->ExportXML(false)).contains(expected));
    EXPECT_TRUE(fileText(sheet->ExportXML(true)).contains(expected));
    delete sheet.data();
}
