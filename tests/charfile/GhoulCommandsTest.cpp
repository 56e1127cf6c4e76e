// The Ghoul sheet's file commands: Save binds the sheet to its file, HTML export and preview
// use the Ghoul stylesheet, and a writer that gives no document stops every one of them.

#include "GhoulFileSupport.h"

#include "app/core/FileTypes.h"
#include "platform/HtmlViewer.h"
#include "sheets/common/SheetFile.h"
#include "windows/ShowPreviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

using namespace ghoultest;
using testsupport::dialogs;
using testsupport::shownPreview;

namespace {

GhoulSheetWindow* openSheet(GhoulSheetWindow* sheet, const QString& name)
{
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    sheet->modified = true;
    return sheet;
}

// A sheet whose writer met an XML error and showed it: no document.
class NoDocumentSheet : public GhoulSheetWindow {
public:
    xml::DocPtr ExportXML(bool) override { return nullptr; }
};

}  // namespace

using GhoulCommands = GhoulFileTest;

TEST_F(GhoulCommands, SaveBindsTheSheetAndExportUsesTheGhoulStylesheet)
{
    QTemporaryDir dir;
    QPointer<GhoulSheetWindow> sheet = openSheet(new GhoulSheetWindow, QStringLiteral("Tobias"));
    const QString target = dir.filePath(QStringLiteral("Tobias.xml"));
    dialogs().answerSave(target);
    EXPECT_FALSE(sheet->FileSave_Action());
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Tobias.xml")});
    EXPECT_EQ(dialogs().saveFilters, QStringList{FileTypes::QelGhoul().dialogFilter()});
    EXPECT_EQ(sheet->saveaspath, target);
    EXPECT_FALSE(sheet->modified);
    EXPECT_TRUE(readFile(sheet->saveaspath).startsWith("\n<wod_ulm type=\"Ghoul\">\n     <name>Tobias</name>"));

    const QString page = dir.filePath(QStringLiteral("Tobias.html"));
    dialogs().answerSave(page);
    sheet->HTMLExportSaveasHTML_Action();
    EXPECT_TRUE(readFile(page).contains("GHOUL · BOUND BY VITAE"));
    sheet->HTMLExportPreview_Action();
    ShowPreviewWindow* preview = shownPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->HTMLViewer1->toPlainText().contains(QStringLiteral("Disciplines")));
    preview->close();
}

TEST_F(GhoulCommands, WithoutADocumentNothingIsWrittenAndTheExportsStop)
{
    QTemporaryDir dir;
    QPointer<GhoulSheetWindow> sheet = openSheet(new NoDocumentSheet, QStringLiteral("Tobias"));
    sheet->saveaspath = dir.filePath(QStringLiteral("Tobias.xml"));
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
