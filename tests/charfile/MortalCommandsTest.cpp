// Saving, the close prompt, HTML export and preview of a mortal sheet, through the same
// handlers the menu items run.

#include "MortalFileSupport.h"

#include "data/DataUi.h"
#include "data/core/Preferences.h"
#include "platform/HtmlViewer.h"
#include "platform/core/Paths.h"
#include "sheets/common/ListBox.h"
#include "windows/SelectWindow.h"
#include "windows/ShowPreviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest/QTest>

using namespace mortaltest;
using platform::CautionAnswer;
using testsupport::ChildResult;
using testsupport::dialogs;
using testsupport::writeBytes;

namespace {

// Drives a mortal sheet through its save, close, export and preview handlers and checks what ends
// up on disk, on the sheet and in the messages shown. Answers to dialogs are queued through
// dialogs() before the action that asks for them, and the messages and cautions it raised are
// taken afterwards. Two pieces of sheet state run through the tests: modified, which only a
// completed save may clear, and saveaspath, which names the bound file and must survive a failure.
// Saves that need a lesser user or a size limit run through runInChild, and the files are then
// examined from outside.
const QString kProblem = QStringLiteral("There was a problem saving the character. Please try again.");
// The same, saving into a folder that does not exist.
const QString kMissingFolderProblem = kProblem + QStringLiteral(" No such file or directory.");
// Neither set holds a write bit. A folder needs the execute bits as well, or the files in it
// cannot be reached by name.
const auto kReadable = QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
const auto kEnterable = QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;

// Shows a sheet that already counts as modified, so a test that later finds the flag cleared knows
// the command did it. The caller holds the window in a QPointer, which turns null once the window
// is deleted.
WodSheetWindow* openSheet(const QString& name)
{
    auto* sheet = new WodSheetWindow;
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    sheet->modified = true;  // an edit under way
    return sheet;
}

// Lets deferred deletions of closed windows happen.
void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

using MortalCommands = MortalFileTest;

// Walks one sheet through its whole binding: a cancelled dialog, a first save, a silent second
// save, then Save As to another file. Each step relies on the state the step before it left.
TEST_F(MortalCommands, SaveAsksForAFileOnlyWhenUnboundAndBindsTheSheet)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("AC/DC"));
    const QString first = dir.filePath(QStringLiteral("first.xml"));
    const QString second = dir.filePath(QStringLiteral("second.xml"));

    // Cancelled: nothing written, nothing changed.
    dialogs().answerSave(QString());
    sheet->FileSave_Action();
    // The slash in AC/DC would split the suggestion into a folder and a file, so it becomes a
    // dash.
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("AC-DC.xml")});
    EXPECT_TRUE(sheet->modified);
    EXPECT_TRUE(sheet->saveaspath.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    dialogs().answerSave(first);
    EXPECT_FALSE(sheet->FileSave_Action());
    // The file must hold exactly what ExportXML(false) yields, the form without the HTML variant.
    EXPECT_EQ(readFile(first), fileText(sheet->ExportXML(false)));
    EXPECT_EQ(sheet->saveaspath, first);
    EXPECT_FALSE(sheet->modified);
    ASSERT_FALSE(Data::OpenRecentMenuEntries().isEmpty());
    EXPECT_EQ(Data::OpenRecentMenuEntries().first(), (Data::RecentItem{QStringLiteral("first.xml"), first}));

    // Bound: no dialog, the file is replaced whole.
    field(*sheet, "PlayerField")->setText(QStringLiteral("Jo"));
    // Set by hand, so the check after the save does not depend on whether setText() marks the
    // sheet.
    sheet->modified = true;
    sheet->FileSave_Action();
    EXPECT_TRUE(readFile(first).contains("<player>Jo</player>"));
    EXPECT_FALSE(sheet->modified);

    // Save As always asks and rebinds; the old file stays as it was.
    const QByteArray before = readFile(first);
    field(*sheet, "ChronicleField")->setText(QStringLiteral("Harbour"));
    dialogs().answerSave(second);
    sheet->FileSaveAs_Action();
    EXPECT_EQ(readFile(first), before);
    EXPECT_EQ(sheet->saveaspath, second);
    EXPECT_TRUE(readFile(second).contains("<chronicle>Harbour</chronicle>"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"first.xml", "second.xml"}));
}

// Covers three failures: a bound file whose folder is missing, a newly chosen file in a missing
// folder, and a file and folder that forbid writing. In each one the sheet must keep its flag, its
// binding, or both.
TEST_F(MortalCommands, AFailedSaveKeepsTheSheetModifiedAndTheOldFileWhole)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Ann"));

    // The bound file's folder is gone.
    sheet->saveaspath = dir.filePath(QStringLiteral("gone/Ann.xml"));
    sheet->FileSave_Action();
    EXPECT_EQ(dialogs().takeMessages(), QStringList{kMissingFolderProblem});
    EXPECT_TRUE(sheet->modified);
    EXPECT_EQ(sheet->saveaspath, dir.filePath(QStringLiteral("gone/Ann.xml")));

    // A file chosen where nothing can be written is not bound.
    dialogs().answerSave(dir.filePath(QStringLiteral("gone/other.xml")));
    sheet->FileSaveAs_Action();
    EXPECT_EQ(dialogs().takeMessages(), QStringList{kMissingFolderProblem});
    // The binding is still the earlier path, so a failed Save As does not redirect the next plain
    // save.
    EXPECT_EQ(sheet->saveaspath, dir.filePath(QStringLiteral("gone/Ann.xml")));

    // A read-only file in a read-only folder: the old file stays whole. The superuser writes
    // anywhere, so the save runs as an unprivileged user.
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString bound = folder + QStringLiteral("/Ann.xml");
    writeBytes(bound, "old character");
    ASSERT_TRUE(QFile::setPermissions(bound, kReadable));
    // Without a write bit on the folder no new file can be made beside the old one, and the file's
    // own bits forbid writing into it, so neither way of saving is left.
    ASSERT_TRUE(QFile::setPermissions(folder, kReadable | kEnterable));
    // A temporary directory is private to its owner. The other user must be able to pass through
    // it, or the save would fail here and not at the locked folder. The owner keeps the write bit
    // so the directory can be removed.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | kReadable | kEnterable));
    sheet->saveaspath = bound;
    // Message and flag are checked inside the callable, where the save ran. Outside it, only the
    // result and the file on disk are judged.
    const ChildResult saved = testsupport::runInChild({.unprivileged = true}, [&] {
        sheet->FileSave_Action();
        EXPECT_EQ(dialogs().takeMessages(), QStringList{kProblem + QStringLiteral(" Permission denied.")});
        EXPECT_TRUE(sheet->modified);
    });
    // Comes before the skip and the checks below, as a skipped test returns at once. Entries of a
    // folder can be removed only while it is writable.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (saved == ChildResult::CannotDropPrivileges)
        GTEST_SKIP() << "no unprivileged user to save as";
    EXPECT_EQ(saved, ChildResult::Passed);
    EXPECT_EQ(readFile(bound), QByteArray("old character"));
}

// A full disk or a file-size limit: the write comes up short, the old file stays whole, the
// command's message shows and the sheet stays modified. Written in place (a folder that
// allows no new file), the old bytes are put back and the message says so.
TEST_F(MortalCommands, AWriteThatDoesNotFitLeavesTheOldFileAndSaysSo)
{
    QTemporaryDir dir;
    // The open folder lets a new file be made beside the old one. The locked one does not, but its
    // files are writable, so there the old file has to be overwritten in place.
    const QString open = dir.filePath(QStringLiteral("open"));
    const QString locked = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_TRUE(QDir().mkpath(locked));
    const QByteArray old = "old character";
    const auto writable = kReadable | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    for (const QString& folder : {open, locked})
        for (const char* name : {"Ann.xml", "Ann.html"}) {
            // The files must exist before their folder loses its write bit further down.
            writeBytes(QDir(folder).filePath(QLatin1String(name)), old);
            ASSERT_TRUE(QFile::setPermissions(QDir(folder).filePath(QLatin1String(name)), writable));
        }
    ASSERT_TRUE(QFile::setPermissions(locked, kReadable | kEnterable));
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::WriteOwner | kReadable | kEnterable));
    const QString tooLarge = QStringLiteral(" File too large.");
    const QString restored = QStringLiteral(" The old file was restored.");
    auto htmlProblem = [](const QString& page) {
        return QStringLiteral("The HTML page could not be saved at ") + QDir::toNativeSeparators(page) +
               QStringLiteral(". Please try again.");
    };

    enum class Command { Save, SaveAsHtml, Preview };
    // Each row pairs a command and a folder with the full message expected. Only the two rows in
    // the locked folder promise that the old file was restored, since only there are its bytes
    // touched.
    const struct {
        const char* what;
        Command command;
        QString folder;
        QString message;
    } cases[] = {
        {"save", Command::Save, open, kProblem + tooLarge},
        {"save in place", Command::Save, locked, kProblem + tooLarge + restored},
        {"HTML page", Command::SaveAsHtml, open, htmlProblem(open + QStringLiteral("/Ann.html")) + tooLarge},
        {"HTML page in place", Command::SaveAsHtml, locked,
         htmlProblem(locked + QStringLiteral("/Ann.html")) + tooLarge + restored},
        {"preview", Command::Preview, QString(), QStringLiteral("The preview could not be prepared:") + tooLarge},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A page over 16 KiB is written past Qt's buffer, where a short write went unnoticed.
        QPointer<WodSheetWindow> sheet = openSheet(c.command == Command::Preview ? QString(20000, u'A') : QStringLiteral("Ann"));
        // Binding the sheet lets the plain save run without a dialog. For the preview the folder
        // is empty and the path is merely a value that must come through unchanged.
        sheet->saveaspath = QDir(c.folder).filePath(QStringLiteral("Ann.xml"));
        const QString page = QDir(c.folder).filePath(QStringLiteral("Ann.html"));
        // A file of the folder that allows no new file is written by a user the permission
        // bits bind.
        const ChildResult result =
            testsupport::runInChild({.unprivileged = c.folder == locked, .fileSizeLimit = 1024}, [&] {
                switch (c.command) {
                case Command::Save:
                    sheet->FileSave_Action();
                    break;
                case Command::SaveAsHtml:
                    dialogs().answerSave(page);
                    sheet->HTMLExportSaveasHTML_Action();
                    break;
                case Command::Preview:
                    // Runs while the message is up, so a preview window that opened and was closed
                    // again afterwards would still be noticed. The check after the action covers
                    // the time that follows.
                    dialogs().whileMessageShows = [] {
                        EXPECT_TRUE(testsupport::shownPreviews().isEmpty()) << "a preview window behind the message";
                    };
                    sheet->HTMLExportPreview_Action();
                    EXPECT_EQ(testsupport::shownPreview(), nullptr);
                    break;
                }
                EXPECT_EQ(dialogs().takeMessages(), QStringList{c.message});
                EXPECT_TRUE(sheet->modified);
                EXPECT_EQ(sheet->saveaspath, QDir(c.folder).filePath(QStringLiteral("Ann.xml")));
            });
        if (result == ChildResult::CannotDropPrivileges)
            GTEST_SKIP() << "no unprivileged user to save as";
        EXPECT_EQ(result, ChildResult::Passed);
        // Deleted directly and not closed, so no prompt about the still modified sheet appears.
        delete sheet.data();
    }
    for (const QString& folder : {open, locked}) {
        // Hidden files are listed too, so a half-written temporary file would show up as an extra
        // name.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"Ann.html", "Ann.xml"}));
        EXPECT_EQ(readFile(QDir(folder).filePath(QStringLiteral("Ann.xml"))), old);
        EXPECT_EQ(readFile(QDir(folder).filePath(QStringLiteral("Ann.html"))), old);
    }
    // Gives the owner write access again, which removing the temporary directory and its files
    // requires.
    QFile::setPermissions(locked, kReadable | kEnterable | QFileDevice::WriteOwner);
}

// Runs the close command through each answer to the prompt and, where saving is chosen, through
// each outcome of the save. The window may go only if nothing was modified, the changes were
// declined, or the save succeeded.
TEST_F(MortalCommands, ClosePromptClosesOnlyWhenTheCharacterIsSafe)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept.xml"));
    struct Case {
        const char* what;
        bool modified;
        QList<CautionAnswer> answers;
        // An empty string stands for a cancelled dialog, which is why a separate mark is needed
        // for no dialog at all.
        QString saveAnswer;  // the save dialog's answer when one comes; "-" none
        bool stillOpen;
        bool message;
    };
    // Action is the Save button and Alternate is Don't Save. With no/such.xml the folder is
    // missing, so the save fails and both the window and a message must remain.
    const Case cases[] = {
        {"unchanged: no question", false, {}, QStringLiteral("-"), false, false},
        {"cancel keeps it", true, {CautionAnswer::Cancel}, QStringLiteral("-"), true, false},
        {"don't save closes", true, {CautionAnswer::Alternate}, QStringLiteral("-"), false, false},
        {"save, dialog cancelled: kept", true, {CautionAnswer::Action}, QString(), true, false},
        {"save, write failed: kept", true, {CautionAnswer::Action}, dir.filePath(QStringLiteral("no/such.xml")), true, true},
        {"save completed: closed", true, {CautionAnswer::Action}, target, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<WodSheetWindow> sheet = openSheet(QString());
        sheet->modified = c.modified;
        for (CautionAnswer a : c.answers)
            dialogs().answerCaution(a);
        if (c.saveAnswer != QStringLiteral("-"))
            dialogs().answerSave(c.saveAnswer);
        EXPECT_FALSE(sheet->FileClose_Action());
        // Closing may leave the deletion waiting in the event queue. Handling it here lets the
        // QPointer show whether the window is really gone.
        settle();
        const auto cautions = dialogs().takeCautions();
        // An unmodified sheet queues no answer, so the same comparison also proves that it asks
        // nothing.
        ASSERT_EQ(cautions.size(), c.answers.size());
        if (!cautions.isEmpty()) {
            // A character without a name is "Untitled", never a gap between the words.
            EXPECT_EQ(cautions[0].dialog.message, QStringLiteral("Do you want to save changes to Untitled before closing?"));
            EXPECT_EQ(cautions[0].dialog.explanation, QStringLiteral("If you don't save, your changes will be lost."));
            EXPECT_EQ(cautions[0].dialog.actionCaption, QStringLiteral("Save"));
            EXPECT_EQ(cautions[0].dialog.alternateCaption, QStringLiteral("Don't Save"));
            EXPECT_FALSE(cautions[0].dialog.cancelCaption.isEmpty());
        }
        EXPECT_EQ(dialogs().takeMessages(), c.message ? QStringList{kMissingFolderProblem} : QStringList{});
        // A deleted window and a merely hidden one both count as closed.
        EXPECT_EQ(!sheet.isNull() && sheet->isVisible(), c.stillOpen);
        if (sheet && c.stillOpen) {
            EXPECT_TRUE(sheet->modified);
        }
        delete sheet.data();
    }
    // Only the last case names this file, so its content proves that the sheet was written before
    // it closed.
    EXPECT_TRUE(readFile(target).contains("<wod_ulm type=\"WoD\">"));
}

// Exports a page three times: with the dialog cancelled, with a file chosen, and with the
// stylesheet out of reach. The last must leave no file, not even an empty one.
TEST_F(MortalCommands, SaveAsHtmlWritesOnlyATransformedPage)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = openSheet(QString());
    const QString page = dir.filePath(QStringLiteral("sheet.html"));

    dialogs().answerSave(QString());
    EXPECT_FALSE(sheet->HTMLExportSaveasHTML_Action());
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Untitled.html")});

    dialogs().answerSave(page);
    sheet->HTMLExportSaveasHTML_Action();
    const QByteArray html = readFile(page);
    EXPECT_TRUE(html.contains("MORTAL"));
    EXPECT_TRUE(html.contains("</html>"));
    EXPECT_TRUE(sheet->modified);  // exporting is not saving

    // Without its stylesheet, and the request to locate it declined: no page at all.
    QTemporaryDir noStylesheets;
    // An empty folder takes the place of the stylesheets, so wod_wod.xsl cannot be found and the
    // command has to ask for it.
    platform::paths::setStylesheetsFolderOverride(noStylesheets.path());
    const QString other = dir.filePath(QStringLiteral("other.html"));
    // Two answers are queued because two dialogs follow: the save dialog gets a file, the request
    // to locate the stylesheet is cancelled.
    dialogs().answerSave(other);
    dialogs().answerOpen(QString());
    sheet->HTMLExportSaveasHTML_Action();
    // Put back before the checks, since the override is shared by whatever runs later in the
    // process.
    platform::paths::setStylesheetsFolderOverride(QString());
    EXPECT_EQ(dialogs().takeMessages(), QStringList{QStringLiteral("Please locate the wod_wod.xsl file.")});
    EXPECT_FALSE(QFile::exists(other));
}

TEST_F(MortalCommands, EachPreviewShowsItsOwnPrivatePageRemovedWithItsWindow)
{
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Margit"));
    // Run twice on an unchanged sheet, so the two pages hold the same character and can differ
    // only in where they are stored.
    sheet->HTMLExportPreview_Action();
    sheet->HTMLExportPreview_Action();
    const QList<ShowPreviewWindow*> shown = testsupport::shownPreviews();
    ASSERT_EQ(shown.size(), 2);
    QStringList pages;
    for (ShowPreviewWindow* p : shown) {
        const QString page = p->HTMLViewer1->source().toLocalFile();
        EXPECT_TRUE(page.endsWith(QStringLiteral(".html")));
        EXPECT_TRUE(page.startsWith(platform::paths::tempFolder()));
        EXPECT_TRUE(QFile::exists(page));
        EXPECT_TRUE(p->HTMLViewer1->toPlainText().contains(QStringLiteral("Margit")));
        pages << page;
    }
    EXPECT_NE(pages[0], pages[1]);
    // Closing the first window must remove its page and leave the other one's alone. The page goes
    // with the window's deletion, hence settle() before looking.
    shown[0]->close();
    settle();
    EXPECT_FALSE(QFile::exists(pages[0]));
    EXPECT_TRUE(QFile::exists(pages[1]));
    EXPECT_TRUE(sheet->modified);
}

TEST_F(MortalCommands, OpeningFillsThePopupsExactlyAsTheRulesDataListThem)
{
    // The rules data is a global, so the shipped document is kept and put back as soon as the
    // window is built. A failing check below cannot then leave the short list in place for other
    // tests.
    const xml::DocPtr shipped = Data::vicesvirtuesdata;
    Data::vicesvirtuesdata = xml::XmlDocument::parseText(
        "<vicesvirtues><virtues> Faith, Hope,</virtues><virtues>Second list</virtues><vices></vices></vicesvirtues>");
    QPointer<WodSheetWindow> sheet = new WodSheetWindow;
    Data::vicesvirtuesdata = shipped;
    QComboBox* virtues = popup(*sheet, "VirtuePopup");
    QStringList rows;
    for (int i = 0; i < virtues->count(); ++i)
        rows << virtues->itemText(i);
    // The first list is split at its commas and nothing is trimmed: the leading spaces stay and
    // the comma at the end yields an empty third row. The second virtues element adds nothing.
    EXPECT_EQ(rows, (QStringList{" Faith", " Hope", ""}));
    EXPECT_EQ(virtues->currentIndex(), -1);
    // An empty element gives no rows. Splitting its empty text like the virtues would give one
    // blank row.
    EXPECT_EQ(popup(*sheet, "VicePopup")->count(), 0);
    // Filling the popups is not an edit, so a sheet just opened can be closed without a question.
    EXPECT_FALSE(sheet->modified);
    delete sheet.data();
}

TEST_F(MortalCommands, ClosingClosesTheOpenEquipmentPickerWhateverTheAnswer)
{
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Ann"));
    sheet->EquipmentSelectButton_Action();
    // A QPointer, because closing may delete the picker as well as hide it; the check below
    // accepts either.
    QPointer<SelectWindow> picker = sheet->EquipmentSelectWindow;
    ASSERT_FALSE(picker.isNull());
    ASSERT_TRUE(picker->isVisible());
    // Cancel is the telling answer: the sheet stays open and modified, yet its picker must be
    // gone.
    dialogs().answerCaution(CautionAnswer::Cancel);
    sheet->FileClose_Action();
    settle();
    dialogs().takeCautions();
    EXPECT_TRUE(picker.isNull() || !picker->isVisible());
    // The flag has to fall together with the window, or the sheet would go on counting a picker
    // that is no longer open.
    EXPECT_FALSE(sheet->equipselectopen);
    ASSERT_FALSE(sheet.isNull());
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(sheet->modified);
}

TEST_F(MortalCommands, TroubleRecordingTheRecentItemDoesNotFailTheSave)
{
    QTemporaryDir dir;
    // A preferences folder of this test's own, with a folder where the preferences file
    // should be: the recent items cannot be written.
    const QString usualPreferences = platform::paths::preferencesFolder();
    QTemporaryDir preferences;
    platform::paths::setPreferencesFolderOverride(preferences.path());
    // Makes a folder at the path of the preferences file. A folder cannot be opened for writing as
    // a file, so recording the recent item fails while the character's own folder works.
    ASSERT_TRUE(QDir().mkpath(Data::PreferencesFilePath()));
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Ann"));
    const QString target = dir.filePath(QStringLiteral("Ann.xml"));
    dialogs().answerSave(target);
    sheet->FileSave_Action();
    // Restored to the path read earlier, and before the first assertion, which would leave the
    // test early on failure.
    platform::paths::setPreferencesFolderOverride(usualPreferences);
    const QStringList messages = dialogs().takeMessages();
    // The trouble is reported once, and not in the words of a failed save. The sheet is bound,
    // unmodified and completely written all the same.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_NE(messages[0], kProblem);
    EXPECT_EQ(sheet->saveaspath, target);
    EXPECT_FALSE(sheet->modified);
    EXPECT_EQ(readFile(target), fileText(sheet->ExportXML(false)));
}

namespace {

// Opens the cell for editing as a click does and types over its text.
QWidget* typeIntoCell(sheets::ListBox* list, int row, int column, const QString& text)
{
    // The editor is then looked up at the list's current index, so this call must leave the cell
    // current as well as open.
    list->editCell(row, column);
    QWidget* editor = list->indexWidget(list->currentIndex());
    if (!editor)
        return nullptr;
    // Selects the old text, so the first typed character replaces it. No Enter follows the typing,
    // and the editor stays open with text the list has not yet been handed.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
    return editor;
}

}  // namespace

TEST_F(MortalCommands, TextTypedIntoAnOpenCellIsWhatTheCommandsRead)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Ann"));
    auto* weapons = sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"));
    auto* armor = sheet->findControl<sheets::ListBox>(QStringLiteral("ArmorList"));
    weapons->addRow(QStringLiteral("New Weapon"));
    armor->addRow(QStringLiteral("New Armor"));
    // Adding rows is set aside here, so that only the typing can mark the sheet.
    sheet->modified = false;

    // Each keystroke marks the sheet; the close prompt reads the open cell first.
    ASSERT_NE(typeIntoCell(weapons, 0, 2, QStringLiteral("10/20")), nullptr);
    EXPECT_TRUE(weapons->isEditing());
    EXPECT_TRUE(sheet->modified);
    sheet->modified = false;
    // The flag was just cleared while the cell was open, so this proves that typing marks the
    // sheet again and not just the first time.
    typeIntoCell(weapons, 0, 2, QStringLiteral("1"));  // a second edit of a saved cell
    EXPECT_TRUE(sheet->modified);
    dialogs().answerCaution(CautionAnswer::Cancel);
    sheet->FileClose_Action();
    EXPECT_EQ(dialogs().takeCautions().size(), 1);
    ASSERT_FALSE(sheet.isNull());
    // Even a cancelled close hands the open editor's text to the list, and 1 has replaced the
    // earlier 10/20.
    EXPECT_EQ(weapons->cell(0, 2), "1");

    // Save, Save As and the HTML export write what the open editor shows.
    const QString bound = dir.filePath(QStringLiteral("Ann.xml"));
    typeIntoCell(weapons, 0, 0, QStringLiteral("Sword"));
    dialogs().answerSave(bound);
    sheet->FileSave_Action();
    EXPECT_TRUE(readFile(bound).contains("Sword"));
    // The old name must be gone, which shows that the typed text replaced the cell and was not
    // added to it.
    EXPECT_FALSE(readFile(bound).contains("New Weapon"));
    EXPECT_FALSE(sheet->modified);

    typeIntoCell(armor, 0, 0, QStringLiteral("Kevlar"));
    const QString copy = dir.filePath(QStringLiteral("copy.xml"));
    dialogs().answerSave(copy);
    sheet->FileSaveAs_Action();
    EXPECT_TRUE(readFile(copy).contains("Kevlar"));
    EXPECT_FALSE(sheet->modified);

    typeIntoCell(weapons, 0, 0, QStringLiteral("Axe"));
    const QString page = dir.filePath(QStringLiteral("Ann.html"));
    dialogs().answerSave(page);
    sheet->HTMLExportSaveasHTML_Action();
    EXPECT_TRUE(readFile(page).contains("Axe"));
    // Exporting finished the edit as a save would, though the sheet itself stays unsaved.
    EXPECT_FALSE(weapons->isEditing());
    sheet->modified = false;
    delete sheet.data();
}

// The dialog adds the extension before it asks about replacing a file; adding one after it
// would write a file nobody confirmed.
TEST_F(MortalCommands, SaveDialogsWriteExactlyTheConfirmedFile)
{
    QTemporaryDir dir;
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Ann"));
    dialogs().answerSave(dir.filePath(QStringLiteral("noext")));
    sheet->FileSaveAs_Action();
    EXPECT_EQ(sheet->saveaspath, dir.filePath(QStringLiteral("noext")));
    dialogs().answerSave(dir.filePath(QStringLiteral("kept.chr")));
    sheet->FileSaveAs_Action();
    EXPECT_EQ(sheet->saveaspath, dir.filePath(QStringLiteral("kept.chr")));
    dialogs().answerSave(dir.filePath(QStringLiteral("page")));
    sheet->HTMLExportSaveasHTML_Action();
    // The exact listing matters: an added extension would show up as noext.xml or page.html beside
    // or in place of the confirmed names.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"kept.chr", "noext", "page"}));
    delete sheet.data();
}

// Fills each list with as many rows as it is designed to show and checks that they all fit without
// scrolling.
TEST_F(MortalCommands, ListsShowTheirDesignedRowsAtTheSheetsFont)
{
    QPointer<WodSheetWindow> sheet = openSheet(QStringLiteral("Ann"));
    const struct {
        const char* name;
        int rows;
    } cases[] = {{"WeaponsList", 4}, {"ArmorList", 2}};
    for (const auto& c : cases) {
        auto* list = sheet->findControl<sheets::ListBox>(QLatin1String(c.name));
        for (int i = 0; i < c.rows; ++i)
            list->addRow(QStringLiteral("Row"));
        // Allows six pixels beyond the font's height. Taller rows would push the last ones out of
        // view.
        EXPECT_LE(list->rowHeight(0), list->fontMetrics().height() + 6) << c.name;
        // Whole-number division counts only rows that fit completely: a view 70 pixels high with
        // rows of 20 gives 3, too few for the four weapons.
        const int shown = list->viewport()->height() / list->rowHeight(0);
        EXPECT_GE(shown, c.rows) << c.name;
    }
    sheet->modified = false;
    delete sheet.data();
}
