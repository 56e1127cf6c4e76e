// The Changeling sheet's file commands: Save writes its character file, a failed save keeps
// the old file whole, and the HTML export and preview use the Changeling stylesheet.

#include "ChangelingFileSupport.h"

#include "app/core/FileTypes.h"
#include "platform/HtmlViewer.h"
#include "windows/ShowPreviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <unistd.h>

using namespace changelingtest;
using testsupport::dialogs;

namespace {

// Returns a visible sheet that no test here deletes; the fixture's TearDown closes the windows.
ChangelingSheetWindow* openSheet(const QString& name)
{
    auto* sheet = new ChangelingSheetWindow;
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    // The HTML test looks for this text in the exported page.
    field(*sheet, "EntitlementField")->setText(QStringLiteral("Gate-Keepers"));
    return sheet;
}

}  // namespace

using ChangelingCommands = ChangelingFileTest;

TEST_F(ChangelingCommands, SaveWritesTheCharacterAndAFailedSaveKeepsTheOldFile)
{
    QTemporaryDir dir;
    QPointer<ChangelingSheetWindow> sheet = openSheet(QStringLiteral("Maren"));
    const QString target = dir.filePath(QStringLiteral("Maren.xml"));
    // The answer must be queued before the command runs, because a sheet without a path asks for
    // one.
    dialogs().answerSave(target);
    sheet->FileSave_Action();
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Maren.xml")});
    EXPECT_EQ(dialogs().saveFilters, QStringList{FileTypes::QelChangeling().dialogFilter()});
    EXPECT_EQ(sheet->saveaspath, target);
    EXPECT_FALSE(sheet->modified);
    // The file must equal what the sheet exports now, after the save, so saving may not alter the
    // character.
    EXPECT_EQ(readFile(target), fileText(sheet->ExportXML(false)));
    // The file starts with a line break and no XML declaration, and its elements are indented by
    // five spaces.
    EXPECT_TRUE(readFile(target).startsWith("\n<wod_ulm type=\"Changeling\">\n     <name>Maren</name>"));

    // A folder where the file should be: nothing is replaced, whoever runs the test.
    const QString occupied = dir.filePath(QStringLiteral("occupied.xml"));
    // The folder is given content, so it can neither be opened as a file nor replaced by a rename.
    ASSERT_TRUE(QDir().mkpath(occupied + QStringLiteral("/inside")));
    // With a path set the command saves without asking, so no dialog answer is queued here.
    sheet->saveaspath = occupied;
    // Raised by hand, so the check after the failed save shows that the mark was not cleared.
    sheet->modified = true;
    sheet->FileSave_Action();
    EXPECT_EQ(dialogs().takeMessages(),
              QStringList{QStringLiteral("There was a problem saving the file. Please try again. Is a directory.")});
    EXPECT_TRUE(QFileInfo(occupied + QStringLiteral("/inside")).isDir());
    EXPECT_TRUE(sheet->modified);

    // A read-only character in a read-only folder is refused and stays whole (the superuser
    // writes anywhere; a writable one there would be written in place).
    if (geteuid() != 0) {
        const QString folder = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString bound = folder + QStringLiteral("/Maren.xml");
        QFile old(bound);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old character");
        old.close();
        // Locked only after the old content is written and closed. File and folder both have to be
        // read-only: either one left writable would give the save a way to succeed.
        QFile::setPermissions(bound, QFileDevice::ReadOwner);
        // Execute permission stays, because without it the file inside could not be reached to
        // read it back.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        sheet->saveaspath = bound;
        sheet->modified = true;
        sheet->FileSave_Action();
        EXPECT_EQ(dialogs().takeMessages(),
                  QStringList{QStringLiteral("There was a problem saving the file. Please try again. Permission denied.")});
        EXPECT_EQ(readFile(bound), QByteArray("old character"));
        EXPECT_TRUE(sheet->modified);
        // Write permission has to return before the QTemporaryDir goes out of scope, or it could
        // not remove the file in this folder.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(ChangelingCommands, SaveAsHtmlAndPreviewUseTheChangelingStylesheet)
{
    QTemporaryDir dir;
    QPointer<ChangelingSheetWindow> sheet = openSheet(QStringLiteral("Maren"));
    const QString page = dir.filePath(QStringLiteral("Maren.html"));
    dialogs().answerSave(page);
    sheet->HTMLExportSaveasHTML_Action();
    // The suggested name is the character's name with the ending of the export type.
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Maren.html")});
    const QByteArray html = readFile(page);
    EXPECT_TRUE(html.contains("CHANGELING · WORLD OF DARKNESS"));
    EXPECT_TRUE(html.contains("Gate-Keepers"));

    sheet->HTMLExportPreview_Action();
    // The command returns nothing, so the preview has to be looked up among the open windows.
    ShowPreviewWindow* preview = testsupport::shownPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->HTMLViewer1->toPlainText().contains(QStringLiteral("CHANGELING")));
    preview->close();
}
