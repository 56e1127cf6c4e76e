// The Skinchanger sheet's file commands: Save binds the sheet to its file, HTML export and
// preview use the Skinchanger stylesheet, and a writer that gives no document stops them all.

#include "SkinchangerFileSupport.h"

#include "app/core/FileTypes.h"
#include "platform/HtmlViewer.h"
#include "sheets/common/SheetFile.h"
#include "windows/ShowPreviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

using namespace skinchangerfiletest;
using testsupport::dialogs;
using testsupport::shownPreview;

namespace {

SkinchangerWindow* openSheet(SkinchangerWindow* sheet, const QString& name)
{
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    sheet->modified = true;
    return sheet;
}

// A sheet whose writer met an XML error and showed it: no document.
class NoDocumentSheet : public SkinchangerWindow {
public:
    xml::DocPtr ExportXML(bool) override { return nullptr; }
};

}  // namespace

using SkinchangerCommands = SkinchangerFileTest;

TEST_F(SkinchangerCommands, SaveBindsTheSheetAndExportUsesTheSkinchangerStylesheet)
{
    QTemporaryDir dir;
    QPointer<SkinchangerWindow> sheet = openSheet(new SkinchangerWindow, QStringLiteral("Sigrun"));
    const QString target = dir.filePath(QStringLiteral("Sigrun.xml"));
    dialogs().answerSave(target);
    EXPECT_FALSE(sheet->FileSave_Action());
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Sigrun.xml")});
    EXPECT_EQ(dialogs().saveFilters, QStringList{FileTypes::QelSkinchanger().dialogFilter()});
    EXPECT_EQ(sheet->saveaspath, target);
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(readFile(sheet->saveaspath).startsWith("\n<wod_ulm type=\"Skinchanger\">\n     <name>Sigrun</name>"));

    const QString page = dir.filePath(QStringLiteral("Sigrun.html"));
    dialogs().answerSave(page);
    sheet->HTMLExportSaveasHTML_Action();
    EXPECT_TRUE(readFile(page).contains("SKINCHANGER · WEARER OF STOLEN SKINS"));
    sheet->HTMLExportPreview_Action();
    ShowPreviewWindow* preview = shownPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->HTMLViewer1->toPlainText().contains(QStringLiteral("Talisman Aspect")));
    preview->close();
}

TEST_F(SkinchangerCommands, WithoutADocumentNothingIsWrittenAndTheExportsStop)
{
    QTemporaryDir dir;
    QPointer<SkinchangerWindow> sheet = openSheet(new NoDocumentSheet, QStringLiteral("Sigrun"));
    sheet->saveaspath = dir.filePath(QStringLiteral("Sigrun.xml"));
    sheet->FileSave_Action();
    sheet->FileSaveAs_Action();  // the document is asked for before any dialog
    EXPECT_EQ(dialogs().takeMessages(), (QStringList{sheets::file::saveProblemMessage(), sheets::file::saveProblemMessage()}));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(sheet->modified);

    // No save dialog, no page, no preview window.
    sheet->HTMLExportSaveasHTML_Action();
    sheet->HTMLExportPreview_Action();
    EXPECT_EQ(shownPreview(), nullptr);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
