// The Skinchanger sheet's character document, written from a sheet window.

#include "SkinchangerFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Data.h"
#include "sheets/common/ListBox.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

using namespace skinchangerfiletest;

namespace {

// A small character: a name XML must escape, a flaw of three runs over two lines, a thieving
// and a talisman aspect, a merit, Essence partly spent, history of three lines and notes, a
// weapon without a name, an armor row and a portrait.
SkinchangerWindow* smallSheet()
{
    // The caller owns the window that is returned and has to delete it.
    SkinchangerWindow* sheet = loadingSheet();
    field(*sheet, "NameField")->setText(QStringLiteral("Sigrun \"Crow\" & <Kin>"));
    popup(*sheet, "VirtuePopup")->setCurrentIndex(3);
    Data::StyledText flaw;
    // One run is changed and appended three times. Each append stores a copy, so later changes
    // leave the earlier runs alone.
    Data::StyleRun run;
    run.font = QStringLiteral("Liberation Sans");
    run.size = 12;
    run.text = QStringLiteral("Hunted ");
    flaw.runs << run;
    run.bold = true;
    run.text = QStringLiteral("by her pack\n");
    flaw.runs << run;
    // Bold has to be switched off again, because the run still carries it from the piece before.
    // The font and size are meant to carry over.
    run.bold = false;
    run.italic = true;
    run.text = QStringLiteral("Moon-struck");
    flaw.runs << run;
    Data::StyledTextQuick(styledField(*sheet, "FlawField"), flaw);
    styledField(*sheet, "HistoryField")->setPlainText(QStringLiteral("Born on the fjord.\n\nTook the pelt at nine."));
    styledField(*sheet, "NotesField")->setPlainText(QStringLiteral("Owes the ravens"));
    field(*sheet, "PhysicalSkill", 0)->setText(QStringLiteral("Climbing"));
    // The value is set directly, with no click on the dots; the name in the field and the number
    // at the same index together make one skill entry.
    sheet->chPhysicalSkills[0] = 2;
    field(*sheet, "MeritField", 0)->setText(QStringLiteral("Allies"));
    sheet->chMerits[0] = 2;
    field(*sheet, "PowerField", 0)->setText(QStringLiteral("Stolen Skin"));
    sheet->chPowers[0] = 3;
    field(*sheet, "PowerField", 1)->setText(QStringLiteral("Wolf Pelt"));
    sheet->chPowers[1] = 2;
    sheet->chPhysicalAttributes[2] = 3;
    // Indexes 0 and 5 are the first and the last of the six boxes that are written.
    sheet->chEssenceSpent[0] = sheet->chEssenceSpent[5] = true;
    sheet->chHealth = 8;
    sheet->chHealthDamage[0] = 1;
    sheet->chWillpower = 3;
    sheet->chWillpowerSpent[1] = true;
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    weapons->setCell(weapons->addRow(), 2, QStringLiteral("10/20/40"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    armor->setCell(armor->addRow(QStringLiteral("Bear hide")), 1, QStringLiteral("1/1"));
    sheet->chPic = QImage(3, 2, QImage::Format_RGB32);
    sheet->chPic.fill(QColor(40, 60, 30));
    return sheet;
}

// The file's text up to the portrait, which the picture well re-encodes at its own size.
QByteArray beforePicture(QByteArray text)
{
    // The search includes the line break before the element, so the kept text ends just before it.
    // A text without a picture is returned whole.
    const qsizetype at = text.indexOf("\n<picture>");
    return at < 0 ? text : text.left(at);
}

}  // namespace

using SkinchangerWriter = SkinchangerFileTest;

TEST_F(SkinchangerWriter, TheCompleteFileWritesBackAsItWasWritten)
{
    const QString path = testsupport::fixture("charfile/skinchanger-complete.xml");
    QPointer<SkinchangerWindow> sheet = openFile(path);
    ASSERT_FALSE(sheet.isNull());
    const QByteArray written = fileText(sheet->ExportXML(false));
    EXPECT_EQ(beforePicture(written).toStdString(), beforePicture(readFile(path)).toStdString());
    // The comparison above stops at the picture, so the end of the file and the size of the
    // decoded picture are checked on their own.
    EXPECT_TRUE(written.endsWith("</picture>\n</wod_ulm>\n"));
    EXPECT_EQ(sheet->chPic.size(), QSize(300, 420));
    // Neither opening the file nor writing its document may mark the sheet as changed.
    EXPECT_FALSE(sheet->modified);
}

TEST_F(SkinchangerWriter, BothFormsOfASmallSheetByteForByte)
{
    QPointer<SkinchangerWindow> sheet = smallSheet();
    // Cleared after the sheet is filled, so that the check further down shows only what ExportXML
    // does to the flag.
    sheet->modified = false;
    QByteArray fileForm = readFile(testsupport::fixture("charfile/skinchanger-small.xml"));
    // The fixture marks where the picture goes and the same encoder fills it in. This checks the
    // picture's place in the file, not its encoding.
    fileForm.replace("@PICTURE@", Data::EncodePicture(sheet->chPic).toLatin1());
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    // This form is compared with nothing filled in, so it has to match its fixture exactly as it
    // stands.
    EXPECT_EQ(fileText(sheet->ExportXML(true)).toStdString(),
              readFile(testsupport::fixture("charfile/skinchanger-small-html.xml")).toStdString());
    // Writing changes nothing on the sheet, and a second call writes the same text.
    EXPECT_FALSE(sheet->modified);
    EXPECT_EQ(fileText(sheet->ExportXML(false)).toStdString(), fileForm.toStdString());
    delete sheet.data();
}

TEST_F(SkinchangerWriter, ABlankSheetHasEveryElementButThePicture)
{
    QPointer<SkinchangerWindow> sheet = loadingSheet();
    const QByteArray text = fileText(sheet->ExportXML(false));
    // Several parts span a line break, which fixes the indentation and the neighbouring element
    // too. The last one shows that the notes close the document where a picture would otherwise
    // follow.
    for (const char* part : {"<essence>\n          <essencespent value=\"False\"/>", "<virtue></virtue>",
                             "<merit name=\"\" value=\"0\"/>", "<weapons>\n     </weapons>",
                             "<armorlist>\n     </armorlist>", "<notes styled=\"True\"/>\n</wod_ulm>\n"})
        EXPECT_TRUE(text.contains(part)) << part;
    // The blank after the element's name keeps longer names from being counted.
    EXPECT_EQ(text.count("<essencespent "), 6);
    EXPECT_FALSE(text.contains("<picture>"));
    delete sheet.data();
}
