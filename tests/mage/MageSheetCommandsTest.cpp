// The Mage sheet's commands: the six menu items it answers, the close prompt, saving and
// exporting through the Mage character file, and the starting points.

#include "MageSheetFixture.h"

#include "app/MenuBar1.h"
#include "app/StartingPtsWindow.h"
#include "windows/ShowPreviewWindow.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

using namespace magetest;
using platform::CautionAnswer;
using testsupport::dialogs;

namespace {

// A save into a folder that does not exist.
const QString kSaveProblem = QStringLiteral("There was a problem saving the character. Please try again. No such file "
                                            "or directory.");

// Runs just the deferred deletions waiting in the event queue. A closed window with
// WA_DeleteOnClose is deleted through deleteLater, so until this has run a QPointer to it would
// still look alive.
void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST_F(MageSheetTest, TheSheetInFrontEnablesItsSixItems)
{
    // The sheet has to be the active window before refresh() is called, as the six items are
    // expected to be enabled for the sheet in front.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    MenuBar1::instance().refresh();
    for (const char* name : {"FileSave", "FileSaveAs", "FileClose", "HTMLExportPreview", "HTMLExportSaveasHTML",
                             "HelpStartingPoints"})
        EXPECT_TRUE(MenuBar1::instance().item(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(MageSheetTest, ClosingAModifiedSheetAsksAndClosesOnlyWhenTheCharacterIsSafe)
{
    // The fixture gives up ownership here, so its TearDown resets an empty pointer rather than
    // deleting the sheet a second time.
    QPointer<MageSheetWindow> sheet = w.release();  // closing may delete it
    struct Case {
        const char* what;
        CautionAnswer answer;
        bool stillOpen;
        QStringList messages;
        const char* saveTo;  // the save dialog's answer, when one is asked
    };
    // The order of the rows matters: they share one sheet, so the one row that closes it stands
    // last. Any row after it would stop at the null check that begins the loop.
    const Case cases[] = {
        {"cancel keeps it", CautionAnswer::Cancel, true, {}, nullptr},
        {"a cancelled save keeps it", CautionAnswer::Action, true, {}, ""},
        {"a save that fails keeps it", CautionAnswer::Action, true, {kSaveProblem}, "/no/such/folder/Iris.xml"},
        {"don't save closes", CautionAnswer::Alternate, false, {}, nullptr},
    };
    sheet->findControl<QLineEdit>("NameField")->setText("Iris");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(sheet.isNull());
        // Set again in each round, so that a row does not depend on the state the row before it
        // left behind.
        sheet->modified = true;
        dialogs().answerCaution(c.answer);
        // A null saveTo queues no answer, because that row expects no save dialog.
        if (c.saveTo)
            dialogs().answerSave(QLatin1String(c.saveTo));
        EXPECT_FALSE(sheet->FileClose_Action());
        settle();
        const auto cautions = dialogs().takeCautions();
        ASSERT_EQ(cautions.size(), 1);
        EXPECT_EQ(cautions[0].dialog.message, "Do you want to save changes to Iris before closing?");
        EXPECT_EQ(cautions[0].dialog.explanation, "If you don't save, your changes will be lost.");
        EXPECT_EQ(cautions[0].dialog.actionCaption, "Save");
        EXPECT_EQ(cautions[0].dialog.alternateCaption, "Don't Save");
        EXPECT_EQ(dialogs().takeMessages(), c.messages);
        // The null check comes first, since isVisible() may not be called on a sheet that settle()
        // has just deleted.
        EXPECT_EQ(!sheet.isNull() && sheet->isVisible(), c.stillOpen);
        if (sheet && c.stillOpen) {
            EXPECT_TRUE(sheet->modified);
        }
    }
    EXPECT_TRUE(sheet.isNull());
}

TEST_F(MageSheetTest, SavingWritesTheCharacterFileAndAFailureKeepsTheChanges)
{
    QTemporaryDir dir;
    field("NameField")->setText("Iris");
    ASSERT_TRUE(w->modified);
    // The folder is missing, so the write fails, and the sheet must stay as it was: still modified
    // and with no path remembered.
    dialogs().answerSave(QStringLiteral("/no/such/folder/Iris.xml"));
    EXPECT_FALSE(w->FileSave_Action());
    EXPECT_EQ(dialogs().takeMessages(), QStringList{kSaveProblem});
    EXPECT_TRUE(w->modified);
    EXPECT_TRUE(w->saveaspath.isEmpty());

    const QString path = dir.filePath(QStringLiteral("Iris.xml"));
    dialogs().answerSave(path);
    EXPECT_FALSE(w->FileSaveAs_Action());
    // Index 1 is the second save dialog of this test; the failed save asked the first. value()
    // gives an empty string if there was no second dialog, so the check fails without reading past
    // the end.
    EXPECT_EQ(dialogs().saveSuggestions.value(1), QStringLiteral("Iris.xml"));
    EXPECT_FALSE(w->modified);
    EXPECT_EQ(w->saveaspath, path);
    QFile saved(w->saveaspath);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("<wod_ulm type=\"Mage\">\n     <name>Iris</name>"));
}

TEST_F(MageSheetTest, PreviewShowsTheMagePage)
{
    field("NameField")->setText("Iris");
    EXPECT_FALSE(w->HTMLExportPreview_Action());
    ShowPreviewWindow* preview = testsupport::shownPreview();
    ASSERT_NE(preview, nullptr);
    preview->close();
}

TEST_F(MageSheetTest, StartingPointsShowTheMageSummary)
{
    EXPECT_FALSE(w->HelpStartingPoints_Action());
    StartingPtsWindow* window = StartingPtsWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Mage Starting Points");
    const QString text = window->StaticText1->text();
    // The length includes the 15 carriage returns that part the 16 lines. Each bullet counts as
    // one character, as QString counts UTF-16 units.
    EXPECT_EQ(text.size(), 788);
    const QStringList lines = text.split(u'\r');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[3], "•Choose Order  (gain 1 specialty from list of rote specialties)");
    EXPECT_EQ(lines[10], "•Size = 5 for adult human-sized Kindred");
    EXPECT_EQ(lines[15], "•Starting Mana = Starting Wisdom");
    window->close();
}
