// The Vampire sheet's commands: its save messages, the close prompt, HTML export and
// preview with its stylesheet, and its starting points, through the menu items' handlers.

#include "VampireFileSupport.h"

#include "app/StartingPtsWindow.h"
#include "app/core/FileTypes.h"
#include "platform/HtmlViewer.h"
#include "platform/core/Paths.h"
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

using namespace vampiretest;
using platform::CautionAnswer;
using testsupport::dialogs;

namespace {

// The two texts differ only in "file" and "character", which is how the tests tell a failed Save
// from a failed Save As. The system's reason follows after a blank.
const QString kSaveProblem = QStringLiteral("There was a problem saving the file. Please try again.");
const QString kSaveAsProblem = QStringLiteral("There was a problem saving the character. Please try again.");

VampSheetWindow* openSheet(const QString& name)
{
    auto* sheet = new VampSheetWindow;
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    // Set by hand so that the save and close commands find unsaved changes whatever the setters
    // above do to the flag.
    sheet->modified = true;  // an edit under way
    return sheet;
}

// A window released with deleteLater goes only when its deferred delete event is delivered.
// Delivering those events here lets a QPointer turn null without running an event loop.
void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

using VampireCommands = VampireFileTest;

TEST_F(VampireCommands, SaveOffersTheCharactersNameAndBindsTheSheet)
{
    QTemporaryDir dir;
    QPointer<VampSheetWindow> sheet = openSheet(QStringLiteral("Ilse"));
    // An empty path stands for a cancelled dialog. The sheet must then stay modified and bound to
    // no file.
    dialogs().answerSave(QString());
    EXPECT_FALSE(sheet->FileSave_Action());
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Ilse.xml")});
    EXPECT_EQ(dialogs().saveFilters, QStringList{FileTypes::QelVampire().dialogFilter()});
    EXPECT_TRUE(sheet->modified);
    EXPECT_TRUE(sheet->saveaspath.isEmpty());

    const QString target = dir.filePath(QStringLiteral("Ilse.xml"));
    dialogs().answerSave(target);
    sheet->FileSave_Action();
    EXPECT_EQ(sheet->saveaspath, target);
    EXPECT_FALSE(sheet->modified);
    // The file must hold exactly the text that the sheet exports, byte for byte.
    EXPECT_EQ(readFile(target), fileText(sheet->ExportXML(false)));
    // The text opens with an empty line and then the root element, with no XML declaration.
    EXPECT_TRUE(readFile(target).startsWith("\n<wod_ulm type=\"Vampire\">\n     <name>Ilse</name>"));
}

TEST_F(VampireCommands, SaveAndSaveAsEachSayTheirOwnProblem)
{
    QTemporaryDir dir;
    QPointer<VampSheetWindow> sheet = openSheet(QStringLiteral("Ilse"));
    // The folder "gone" is never created, so writing fails. With a path already bound, Save goes
    // straight to it and no dialog needs an answer.
    sheet->saveaspath = dir.filePath(QStringLiteral("gone/Ilse.xml"));
    sheet->FileSave_Action();
    // Taking the messages also empties the list, so each later check sees only the message of its
    // own command.
    EXPECT_EQ(dialogs().takeMessages(), QStringList{kSaveProblem + QStringLiteral(" No such file or directory.")});
    EXPECT_TRUE(sheet->modified);

    dialogs().answerSave(dir.filePath(QStringLiteral("gone/other.xml")));
    sheet->FileSaveAs_Action();
    EXPECT_EQ(dialogs().takeMessages(), QStringList{kSaveAsProblem + QStringLiteral(" No such file or directory.")});
    // A failed Save As must leave the sheet bound to its earlier path, not to the one that could
    // not be written.
    EXPECT_EQ(sheet->saveaspath, dir.filePath(QStringLiteral("gone/Ilse.xml")));
    EXPECT_TRUE(sheet->modified);

    // A folder where the file should be: nothing is replaced, whoever runs the test.
    const QString occupied = dir.filePath(QStringLiteral("occupied.xml"));
    // The inner folder shows afterwards whether anything at the path was removed.
    ASSERT_TRUE(QDir().mkpath(occupied + QStringLiteral("/inside")));
    sheet->saveaspath = occupied;
    sheet->FileSave_Action();
    EXPECT_EQ(dialogs().takeMessages(), QStringList{kSaveProblem + QStringLiteral(" Is a directory.")});
    EXPECT_TRUE(QFileInfo(occupied + QStringLiteral("/inside")).isDir());
    EXPECT_TRUE(sheet->modified);

    // A read-only character in a read-only folder is refused and stays whole (the superuser
    // writes anywhere; a writable one there would be written in place).
    if (geteuid() != 0) {
        const QString folder = dir.filePath(QStringLiteral("locked"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString bound = folder + QStringLiteral("/Ilse.xml");
        QFile old(bound);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old character");
        old.close();
        QFile::setPermissions(bound, QFileDevice::ReadOwner);
        // The folder keeps its execute permission, without which the file inside could not be
        // reached, not even for the reading below.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        sheet->saveaspath = bound;
        sheet->FileSave_Action();
        EXPECT_EQ(dialogs().takeMessages(), QStringList{kSaveProblem + QStringLiteral(" Permission denied.")});
        EXPECT_EQ(readFile(bound), QByteArray("old character"));
        EXPECT_TRUE(sheet->modified);
        // Write permission is given back so that the temporary folder can be emptied and removed.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST_F(VampireCommands, ClosePromptClosesOnlyWhenTheCharacterIsSafe)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        CautionAnswer answer;
        // An empty string means that the dialog comes and is cancelled, which differs from "-",
        // where no dialog may be needed.
        QString saveAnswer;  // the save dialog's answer when one comes; "-" none
        bool stillOpen;
    };
    const Case cases[] = {
        {"cancel keeps it", CautionAnswer::Cancel, QStringLiteral("-"), true},
        {"don't save closes", CautionAnswer::Alternate, QStringLiteral("-"), false},
        {"save, dialog cancelled: kept", CautionAnswer::Action, QString(), true},
        {"save completed: closed", CautionAnswer::Action, dir.filePath(QStringLiteral("kept.xml")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<VampSheetWindow> sheet = openSheet(QString());
        dialogs().answerCaution(c.answer);
        // An answer is queued only for a case that reaches the save dialog, so none is left over
        // for the next case.
        if (c.saveAnswer != QStringLiteral("-"))
            dialogs().answerSave(c.saveAnswer);
        // The result is false in all four cases and does not tell whether the window closed; that
        // is checked on the window itself.
        EXPECT_FALSE(sheet->FileClose_Action());
        // A closed window may still await deletion, so the pending deletions run before its state
        // is read.
        settle();
        const auto cautions = dialogs().takeCautions();
        // The test stops here unless exactly one prompt came, since the lines below read the first
        // entry.
        ASSERT_EQ(cautions.size(), 1);
        // A character without a name is "Untitled", never a gap between the words.
        EXPECT_EQ(cautions[0].dialog.message, QStringLiteral("Do you want to save changes to Untitled before closing?"));
        EXPECT_EQ(cautions[0].dialog.explanation, QStringLiteral("If you don't save, your changes will be lost."));
        EXPECT_EQ(cautions[0].dialog.actionCaption, QStringLiteral("Save"));
        EXPECT_EQ(cautions[0].dialog.alternateCaption, QStringLiteral("Don't Save"));
        // A closed sheet may be deleted or merely hidden, so the pointer is tested before
        // isVisible is called.
        EXPECT_EQ(!sheet.isNull() && sheet->isVisible(), c.stillOpen);
        if (sheet && c.stillOpen) {
            EXPECT_TRUE(sheet->modified);
        }
        // Removes a sheet that stayed open, so the next case starts without it. For one already
        // deleted the pointer is null and the delete does nothing.
        delete sheet.data();
    }
    EXPECT_TRUE(readFile(dir.filePath(QStringLiteral("kept.xml"))).contains("<wod_ulm type=\"Vampire\">"));
}

TEST_F(VampireCommands, SaveAsHtmlAndPreviewUseTheVampireStylesheet)
{
    QTemporaryDir dir;
    QPointer<VampSheetWindow> sheet = openSheet(QStringLiteral("Ilse"));
    const QString page = dir.filePath(QStringLiteral("Ilse.html"));
    dialogs().answerSave(page);
    EXPECT_FALSE(sheet->HTMLExportSaveasHTML_Action());
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Ilse.html")});
    EXPECT_TRUE(readFile(page).contains("VAMPIRE · WORLD OF DARKNESS"));
    EXPECT_TRUE(sheet->modified);  // exporting is not saving

    // Without its stylesheet, and the request to locate it declined: no page at all.
    QTemporaryDir noStylesheets;
    // The override points at an empty folder, so the stylesheet cannot be found and the command
    // asks for it.
    platform::paths::setStylesheetsFolderOverride(noStylesheets.path());
    const QString other = dir.filePath(QStringLiteral("other.html"));
    dialogs().answerSave(other);
    dialogs().answerOpen(QString());
    sheet->HTMLExportSaveasHTML_Action();
    // The override outlasts the command that needed it, so it is cleared before the preview below,
    // which needs the real stylesheet.
    platform::paths::setStylesheetsFolderOverride(QString());
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Please locate the wod_vampire.xsl file.")});
    EXPECT_FALSE(QFile::exists(other));

    EXPECT_FALSE(sheet->HTMLExportPreview_Action());
    ShowPreviewWindow* preview = testsupport::shownPreview();
    ASSERT_NE(preview, nullptr);
    // The path is read while the preview is open, because closing it may delete the window and its
    // viewer.
    const QString temporary = preview->HTMLViewer1->source().toLocalFile();
    EXPECT_TRUE(preview->HTMLViewer1->toPlainText().contains(QStringLiteral("VAMPIRE")));
    preview->close();
    settle();
    // The preview's page is a temporary file that must be gone once the window has closed.
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_TRUE(sheet->saveaspath.isEmpty());
}

TEST_F(VampireCommands, StartingPointsShowTheVampireSummary)
{
    QPointer<VampSheetWindow> sheet = openSheet(QStringLiteral("Ilse"));
    EXPECT_FALSE(sheet->HelpStartingPoints_Action());
    StartingPtsWindow* window = StartingPtsWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Vampire Starting Points"));
    const QString text = window->StaticText1->text();
    const QStringList lines = text.split(u'\r');
    // The lines are separated by carriage returns. One after the last line would give a sixteenth,
    // empty entry, and the test stops before any index is read if the count is wrong.
    ASSERT_EQ(lines.size(), 15);
    EXPECT_EQ(lines[2], QStringLiteral("•Clan (+1 bonus Attribute; see p. 92)"));
    EXPECT_EQ(lines[9], QStringLiteral("•Size = 5 for adult human-sized Kindred"));
    EXPECT_EQ(lines[14], QStringLiteral("•Vitae = d10 roll "));  // with its blank, no line end after it
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith(u'•')) << qPrintable(line);
    window->close();
}
