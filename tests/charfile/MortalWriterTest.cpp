// The mortal sheet's character document, written from a sheet window.

#include "MortalFileSupport.h"

#include "TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

using namespace mortaltest;

namespace {

// The document's text with the elements that differ between the two forms taken out.
QByteArray withoutFormSpecifics(const xml::DocPtr& doc)
{
    for (const char* name : {"flaws", "equipment", "extrapowers", "extraskills", "extramerits", "spentexperienceon",
                                "derangementsinfo", "languages", "appearance", "allies", "mentor", "contacts",
                                "resources", "retainers", "notes", "history", "picture"}) {
        // This removes nodes from the caller's document itself, although the pointer is passed as
        // const. Only direct children of wod_ulm go, so an element of the same name deeper down
        // stays in the comparison.
        for (xml::XmlNode n : doc->xql(QStringLiteral("/wod_ulm/") + QLatin1String(name)))
            n.unlinkAndFree();
    }
    // Unlinking leaves the indentation around the removed elements behind, so spaces and line
    // breaks are dropped everywhere. That includes those inside values: "Ann B" and "AnnB" compare
    // as equal.
    QByteArray text = doc->toText(false);
    text.replace(QByteArray(" "), QByteArray());
    text.replace(QByteArray("\n"), QByteArray());
    return text;
}

}  // namespace

using MortalWriter = MortalFileTest;

TEST_F(MortalWriter, ANewSheetWritesEveryElementOfTheSkeleton)
{
    WodSheetWindow sheet;
    EXPECT_FALSE(sheet.modified);
    EXPECT_EQ(fileText(sheet.ExportXML(false)).toStdString(), readFile(testsupport::fixture("charfile/new-mortal.xml")).toStdString());
    // Writing changes nothing on the sheet.
    EXPECT_FALSE(sheet.modified);
    EXPECT_EQ(fileText(sheet.ExportXML(false)), fileText(sheet.ExportXML(false)));
}

TEST_F(MortalWriter, TheExportFormDiffersOnlyInStyledFieldsAndPicture)
{
    WodSheetWindow sheet;
    field(sheet, "NameField")->setText(QStringLiteral("Ann"));
    // The closing line break counts as the start of a third, empty paragraph, which is the empty p
    // element expected below.
    styledField(sheet, "NotesField")->setPlainText(QStringLiteral("one\ntwo\n"));
    styledField(sheet, "ContactsField")->setPlainText(QStringLiteral("Bob"));
    sheet.chPic = QImage(30, 40, QImage::Format_RGB32);
    // A QImage made from a size and format has uninitialised pixels, so the fill gives it defined
    // ones.
    sheet.chPic.fill(Qt::darkRed);

    const xml::DocPtr fileForm = sheet.ExportXML(false);
    const xml::DocPtr exportForm = sheet.ExportXML(true);
    ASSERT_TRUE(fileForm && exportForm);
    EXPECT_EQ(fileForm->xql(QStringLiteral("/wod_ulm/picture")).size(), 1);
    EXPECT_TRUE(exportForm->xql(QStringLiteral("//picture | //sr | //@styled")).isEmpty());
    EXPECT_EQ(exportForm->root().attribute(QStringLiteral("type")), QStringLiteral("WoD"));
    const QByteArray text = exportForm->toText(false);
    // The match includes the layout: five spaces before the field, ten before each paragraph, and
    // the closing tag directly after the last one.
    EXPECT_TRUE(text.contains("     <notes>\n          <p>one</p>\n          <p>two</p>\n          <p></p></notes>")) << text.constData();
    EXPECT_TRUE(text.contains("     <contacts>\n          <p>Bob</p></contacts>"));
    // This comes last because the helper frees elements, notes and picture among them, that the
    // checks above look for.
    EXPECT_EQ(withoutFormSpecifics(fileForm), withoutFormSpecifics(exportForm));
}
