/*
 * Follows a combat summary as a document: opened from a file, filled through its menu and the
 * keyboard, saved, reopened, closed and left open by a cancelled quit. Dialogs are scripted, so
 * each answer is queued before the call that asks for it, and the suggestions, messages and
 * questions it left are taken out and checked afterwards. The window's modified flag and
 * saveaspath carry the state from step to step, and the tests check that only a completed save
 * changes them. Files are written to a temporary folder belonging to the test.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "sheets/common/ListBox.h"
#include "windows/CombatReferenceWindow.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::dialogs;
using Answer = platform::CautionAnswer;

namespace {

// Gives empty bytes for a file that cannot be read, so a check for content also proves that the
// file exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts visible windows only: a hidden summary is neither found as new nor cleaned by the
// fixture's loop.
QList<CombatReferenceWindow*> summaries()
{
    QList<CombatReferenceWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<CombatReferenceWindow*>(w); s && s->isVisible())
            found.append(s);
    return found;
}

// Opens a document the way every road does; the new summary window.
CombatReferenceWindow* open(const QString& path)
{
    // The new window is found by comparing before and after, so the result is nullptr when the
    // load opened no further summary.
    const QList<CombatReferenceWindow*> before = summaries();
    App::instance()->LoadXMLSheet(path);
    for (CombatReferenceWindow* s : summaries())
        if (!before.contains(s))
            return s;
    return nullptr;
}

class CombatDocumentTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Clears the marks so that no summary still counts as changed when the windows are
        // removed.
        for (CombatReferenceWindow* s : summaries())
            s->modified = false;
        testsupport::closeAllWindows();
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(CombatDocumentTest, AHandWrittenDocumentOpensTitledBoundAndUnmodified)
{
    // Taken before the load: opening a combat summary must leave the Open Recent list as it was.
    const QList<OpenRecentEntry> recent = MenuBar1::instance().openRecentItems();
    const QString path = testsupport::fixture("combat/harbour_cs.xml");
    CombatReferenceWindow* w = open(path);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "The Drowned Harbour");
    EXPECT_EQ(w->CampaignField->text(), "The Drowned Harbour");
    EXPECT_EQ(w->saveaspath, QFileInfo(path).absoluteFilePath());
    EXPECT_FALSE(w->modified);
    ASSERT_EQ(w->ListBox1->rowCount(), 2);
    // The damage cell keeps its blanks exactly, the last one included; its seven signs match the
    // health of 7.
    const QStringList first = {"Mara Voss", "6", "Firearms 6", "Brawl 4", "3", "1/0", "11", "7", "X/OOO OO ", "has the key"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(w->ListBox1->cell(0, c), first.at(c)) << c;
        EXPECT_EQ(w->ListBox1->cell(1, c), QStringList({"Dock Thug", "3", "Brawl 5", "", "", "", "", "6", "", ""}).at(c)) << c;
    }
    EXPECT_EQ(MenuBar1::instance().openRecentItems(), recent);
}

TEST_F(CombatDocumentTest, ATableFilledThroughTheUiSavesReadsBackAndSavesTheSame)
{
    auto* w = new CombatReferenceWindow;
    w->activateWindow();
    w->CampaignField->setText("Ash & \"Ember\"");
    w->ListBox1_ContextualMenuAction("Add");
    w->ListBox1_ContextualMenuAction("Add");
    w->ListBox1->setRowSelected(1, true);
    w->ListBox1_ContextualMenuAction("Edit");
    QTest::keyClicks(w->ListBox1->cellEditor(), "Ghoul <2>");
    // Editing starts in the name column, number 0, so seven tabs lead to column 7, health, where
    // the 6 belongs.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(w->ListBox1->cellEditor(), Qt::Key_Tab);
    QTest::keyClicks(w->ListBox1->cellEditor(), "6");
    QTest::keyClick(w->ListBox1->cellEditor(), Qt::Key_Return);
    QApplication::processEvents();
    // A health of 6 gives six boxes in groups of five, with a blank after each group. One lethal
    // wound marks the first, which makes "XOOOO O " in the file.
    w->ListBox1_ContextualMenuAction("Add Lethal");

    const QString first = dir.filePath("ember");
    dialogs().answerSave(first + ".xml");
    EXPECT_TRUE(w->SaveFileAs());
    // The suggested name comes from the campaign, with its double quotes turned into single ones
    // and "_cs.xml" added.
    EXPECT_EQ(dialogs().saveSuggestions.takeLast(), "Ash & 'Ember'_cs.xml");
    EXPECT_EQ(w->saveaspath, first + ".xml");
    EXPECT_FALSE(w->modified);
    // Saving does not retitle the window; the campaign becomes the title only when the file is
    // opened, as the reread below shows.
    EXPECT_EQ(w->windowTitle(), "Combat Summary");
    const QByteArray written = readFile(first + ".xml");
    EXPECT_TRUE(written.endsWith("\n</wod_ulm>\n"));
    EXPECT_TRUE(written.contains("<character name=\"Ghoul &lt;2&gt;\" initiative=\"\" attack1=\"\" attack2=\"\" "
                                 "defense=\"\" armor=\"\" speed=\"\" health=\"6\" damage=\"XOOOO O \" notes=\"\"/>"));

    w->hide();  // a file opens in one window only: the saved table steps aside for the reread
    CombatReferenceWindow* back = open(first + ".xml");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->windowTitle(), "Ash & \"Ember\"");
    // Save on a bound table rewrites its file without a dialog.
    back->modified = true;
    const QString second = dir.filePath("again.xml");
    QFile::copy(first + ".xml", second);
    back->saveaspath = second;
    EXPECT_TRUE(back->SaveFile());
    EXPECT_EQ(readFile(second), written);
}

TEST_F(CombatDocumentTest, DefaultNamesAndFailedWritesChangeNothing)
{
    auto* w = new CombatReferenceWindow;
    // An empty answer stands for a cancelled dialog. The table has no file yet, so SaveFile has to
    // ask, and it reports false when nothing was chosen.
    dialogs().answerSave(QString());
    EXPECT_FALSE(w->SaveFile());
    EXPECT_EQ(dialogs().saveSuggestions.takeLast(), "Untitled_cs.xml");
    w->CampaignField->setText("East/West");
    dialogs().answerSave(QString());
    w->SaveFileAs();
    // A slash would be taken for a folder in the suggested path, so it may not survive from the
    // campaign name.
    EXPECT_FALSE(dialogs().saveSuggestions.takeLast().contains('/'));

    w->saveaspath = dir.filePath("bound.xml");
    EXPECT_TRUE(w->modified);
    // The folder does not exist, so the write fails after a name was chosen. The old binding and
    // the modified mark must both survive that.
    dialogs().answerSave(dir.filePath("no/such/folder/x.xml"));
    EXPECT_FALSE(w->SaveFileAs());
    EXPECT_EQ(dialogs().takeMessages(),
              QStringList{CombatReferenceWindow::saveProblemMessage() + QStringLiteral(" No such file or directory.")});
    EXPECT_EQ(w->saveaspath, dir.filePath("bound.xml"));
    EXPECT_TRUE(w->modified);
}

TEST_F(CombatDocumentTest, ClosePromptClosesOnlyAfterACompletedSave)
{
    QPointer<CombatReferenceWindow> w = new CombatReferenceWindow;
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());  // unmodified: no question

    w = new CombatReferenceWindow;
    w->CampaignField->setText("Harbour");
    dialogs().answerCaution(Answer::Cancel);
    EXPECT_FALSE(w->close());
    auto asked = dialogs().takeCautions();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().dialog.message, "Do you want to save changes to Harbour before closing?");
    EXPECT_EQ(asked.first().dialog.actionCaption, "Save");
    EXPECT_EQ(asked.first().dialog.alternateCaption, "Don't Save");

    // "Save" with the dialog cancelled, then with a failing write: the window stays, modified.
    dialogs().answerCaution(Answer::Action);
    dialogs().answerSave(QString());
    EXPECT_FALSE(w->close());
    dialogs().answerCaution(Answer::Action);
    dialogs().answerSave(dir.filePath("missing/x.xml"));
    EXPECT_FALSE(w->close());
    // Only the failing write gives a message; cancelling the save dialog is no problem to report.
    EXPECT_EQ(dialogs().takeMessages().size(), 1);
    EXPECT_TRUE(w->modified);

    dialogs().answerCaution(Answer::Action);
    dialogs().answerSave(dir.filePath("harbour.xml"));
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(readFile(dir.filePath("harbour.xml")).isEmpty());
    dialogs().takeCautions();

    auto* other = new CombatReferenceWindow;
    other->ListBox1_ContextualMenuAction("Add");
    // The alternate button is "Don't Save": the window closes although it is modified, and no save
    // dialog is scripted.
    dialogs().answerCaution(Answer::Alternate);
    EXPECT_TRUE(other->close());
    dialogs().takeCautions();
}

TEST_F(CombatDocumentTest, QuitStopsAtACancelledPrompt)
{
    auto* w = new CombatReferenceWindow;
    w->ListBox1_ContextualMenuAction("Add");
    // Adding a row made the table modified, so quitting has to ask; one Cancel ends the quit and
    // leaves the window open.
    dialogs().answerCaution(Answer::Cancel);
    App::instance()->requestQuit();
    QApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(dialogs().takeCautions().size(), 1);
}
