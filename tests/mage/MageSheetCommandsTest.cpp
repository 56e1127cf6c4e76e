// The Mage sheet's commands before its character file exists: the six menu items it answers,
// the close prompt, saving that reports its problem and keeps the changes, exports that end
// quietly without a document, and the starting points.

#include "MageSheetFixture.h"

#include "app/MenuBar1.h"
#include "app/StartingPtsWindow.h"
#include "windows/ShowPreviewWindow.h"

#include <QAction>
#include <QPointer>

using namespace magetest;
using platform::CautionAnswer;
using testsupport::dialogs;

namespace {

const QString kSaveProblem = QStringLiteral("There was a problem saving the character. Please try again.");

void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

TEST_F(MageSheetTest, TheSheetInFrontEnablesItsSixItems)
{
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    MenuBar1::instance().refresh();
    for (const char* name : {"FileSave", "FileSaveAs", "FileClose", "HTMLExportPreview", "HTMLExportSaveasHTML",
                             "HelpStartingPoints"})
        EXPECT_TRUE(MenuBar1::instance().item(QLatin1String(name))->isEnabled()) << name;
}

TEST_F(MageSheetTest, ClosingAModifiedSheetAsksAndClosesOnlyWhenTheCharacterIsSafe)
{
    QPointer<MageSheetWindow> sheet = w.release();  // closing may delete it
    struct Case {
        const char* what;
        CautionAnswer answer;
        bool stillOpen;
        QStringList messages;
    };
    const Case cases[] = {
        {"cancel keeps it", CautionAnswer::Cancel, true, {}},
        // Saving cannot complete yet: the problem is said and the changes stay open.
        {"save that fails keeps it", CautionAnswer::Action, true, {kSaveProblem}},
        {"don't save closes", CautionAnswer::Alternate, false, {}},
    };
    sheet->findControl<QLineEdit>("NameField")->setText("Iris");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(sheet.isNull());
        sheet->modified = true;
        dialogs().answerCaution(c.answer);
        EXPECT_FALSE(sheet->FileClose_Action());
        settle();
        const auto cautions = dialogs().takeCautions();
        ASSERT_EQ(cautions.size(), 1);
        EXPECT_EQ(cautions[0].dialog.message, "Do you want to save changes to Iris before closing?");
        EXPECT_EQ(cautions[0].dialog.explanation, "If you don't save, your changes will be lost.");
        EXPECT_EQ(cautions[0].dialog.actionCaption, "Save");
        EXPECT_EQ(cautions[0].dialog.alternateCaption, "Don't Save");
        EXPECT_EQ(dialogs().takeMessages(), c.messages);
        EXPECT_EQ(!sheet.isNull() && sheet->isVisible(), c.stillOpen);
        if (sheet && c.stillOpen) {
            EXPECT_TRUE(sheet->modified);
        }
    }
    EXPECT_TRUE(sheet.isNull());
}

TEST_F(MageSheetTest, SavingSaysItsProblemAndKeepsTheChanges)
{
    field("NameField")->setText("Iris");
    ASSERT_TRUE(w->modified);
    EXPECT_FALSE(w->FileSave_Action());
    EXPECT_FALSE(w->FileSaveAs_Action());
    EXPECT_EQ(dialogs().takeMessages(), (QStringList{kSaveProblem, kSaveProblem}));
    EXPECT_TRUE(dialogs().saveSuggestions.isEmpty()) << "no file is asked for when there is nothing to write";
    EXPECT_TRUE(w->modified);
    EXPECT_TRUE(w->saveaspath.isEmpty());

    // Without a document the exports end quietly: no dialog, no page, no preview.
    EXPECT_FALSE(w->HTMLExportSaveasHTML_Action());
    EXPECT_FALSE(w->HTMLExportPreview_Action());
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ShowPreviewWindow*>(top), nullptr);
}

TEST_F(MageSheetTest, StartingPointsShowTheMageSummary)
{
    EXPECT_FALSE(w->HelpStartingPoints_Action());
    StartingPtsWindow* window = StartingPtsWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Mage Starting Points");
    const QString text = window->StaticText1->text();
    EXPECT_EQ(text.size(), 788);
    const QStringList lines = text.split(u'\r');
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[3], "•Choose Order  (gain 1 specialty from list of rote specialties)");
    EXPECT_EQ(lines[10], "•Size = 5 for adult human-sized Kindred");
    EXPECT_EQ(lines[15], "•Starting Mana = Starting Wisdom");
    window->close();
}
