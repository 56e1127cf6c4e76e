// The Werewolf sheet's commands: its file type and save message, the close prompt, HTML
// export with its own stylesheet, the starting points, and the equipment picker's hand-over.

#include "WerewolfFileSupport.h"

#include "app/StartingPtsWindow.h"
#include "app/core/FileTypes.h"
#include "platform/core/Paths.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "windows/EquipmentHandOver.h"
#include "windows/SelectWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace werewolftest;
using platform::CautionAnswer;
using testsupport::dialogs;

namespace {

// Shows a new sheet with a name and an unsaved change, so the save and close commands have
// something to act on. Setting NameField also sets the window title and the file name that the
// save dialog suggests. The caller gets a bare pointer and keeps it in a QPointer, which turns
// null if a command destroys the window.
WolfSheetWindow* openSheet(const QString& name)
{
    auto* sheet = new WolfSheetWindow;
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    sheet->modified = true;  // an edit under way
    return sheet;
}

// Naming DeferredDelete delivers the pending deleteLater calls at once, without an event loop, so
// a QPointer to a closed window reads null straight afterwards.
void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

using WerewolfCommands = WerewolfFileTest;

TEST_F(WerewolfCommands, SaveUsesTheWerewolfFileTypeAndSaysItsProblem)
{
    QTemporaryDir dir;
    QPointer<WolfSheetWindow> sheet = openSheet(QStringLiteral("Maren"));
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("Werewolf: Maren"));
    // The answer is queued first, because the dialog takes it while FileSave_Action runs.
    dialogs().answerSave(dir.filePath(QStringLiteral("noext")));
    sheet->FileSave_Action();
    EXPECT_EQ(dialogs().saveSuggestions, QStringList{QStringLiteral("Maren.xml")});
    EXPECT_EQ(dialogs().saveFilters, QStringList{FileTypes::QelWerewolf().dialogFilter()});
    EXPECT_EQ(sheet->saveaspath, dir.filePath(QStringLiteral("noext")));  // as the dialog confirmed it
    EXPECT_FALSE(sheet->modified);

    sheet->modified = true;
    // The folder "gone" is never created, so the file can't be opened for writing. The sheet
    // already has a path, so no save dialog answer is queued. The system's reason ends the
    // message, and the change stays marked as unsaved.
    sheet->saveaspath = dir.filePath(QStringLiteral("gone/Maren.xml"));
    sheet->FileSave_Action();
    EXPECT_EQ(dialogs().takeMessages(),
              QStringList{QStringLiteral("There was a problem saving the character. Please try again. No such file or "
                                         "directory.")});
    EXPECT_TRUE(sheet->modified);
}

TEST_F(WerewolfCommands, ClosePromptClosesOnlyAfterACompletedSave)
{
    QTemporaryDir dir;
    struct Case {
        const char* what;
        CautionAnswer answer;
        // An empty answer stands for a cancelled save dialog, which is why "no dialog" needs a
        // mark of its own.
        QString saveAnswer;  // "-": no save dialog comes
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
        QPointer<WolfSheetWindow> sheet = openSheet(QStringLiteral("Maren"));
        dialogs().answerCaution(c.answer);
        if (c.saveAnswer != QStringLiteral("-"))
            dialogs().answerSave(c.saveAnswer);
        sheet->FileClose_Action();
        // A closed sheet may only be waiting for deletion, so that has to happen before the
        // pointer is tested.
        settle();
        EXPECT_EQ(dialogs().takeCautions().size(), 1);
        // A sheet counts as open only if it still exists and is visible; a closed one may be
        // hidden or already destroyed.
        EXPECT_EQ(!sheet.isNull() && sheet->isVisible(), c.stillOpen);
        // Removes the sheets that the prompt kept open, so that each case starts afresh. Deleting
        // a null pointer does nothing.
        delete sheet.data();
    }
    // Only the last case names this file, so its presence shows that the save ran before the sheet
    // closed.
    EXPECT_TRUE(readFile(dir.filePath(QStringLiteral("kept.xml"))).contains("<wod_ulm type=\"Werewolf\">"));
}

TEST_F(WerewolfCommands, HtmlExportAndStartingPoints)
{
    QTemporaryDir dir;
    QPointer<WolfSheetWindow> sheet = openSheet(QStringLiteral("Maren"));
    field(*sheet, "ArmorField")->setText(QStringLiteral("1/0"));
    field(*sheet, "PerceptionField")->setText(QStringLiteral("+2"));
    const QString page = dir.filePath(QStringLiteral("Maren.html"));
    dialogs().answerSave(page);
    sheet->HTMLExportSaveasHTML_Action();
    const QString html = QString::fromUtf8(readFile(page));
    EXPECT_TRUE(html.contains(QStringLiteral("WEREWOLF · WORLD OF DARKNESS")));
    EXPECT_TRUE(html.contains(QStringLiteral("Primal Urge")));
    EXPECT_TRUE(html.contains(QStringLiteral("Essence <span class=\"legend\">(0 of 10 spent")));
    EXPECT_TRUE(html.contains(QStringLiteral("Harmony")));
    EXPECT_TRUE(html.contains(QStringLiteral("Gauru")));
    // Perception stands beside Armor, as in the Hishu column.
    QString cells = html;
    // Each unbroken run of tags becomes one bar: "<td>Armor</td><td>1/0</td>" turns into
    // "|Armor|1/0|". The check then covers the order of the cells and not their markup.
    cells.replace(QRegularExpression(QStringLiteral("(<[^>]*>)+")), QStringLiteral("|"));
    EXPECT_TRUE(cells.contains(QStringLiteral("|Armor|1/0|Perception|+2|")));
    EXPECT_TRUE(sheet->modified) << "exporting is not saving";

    sheet->HelpStartingPoints_Action();
    StartingPtsWindow* window = StartingPtsWindow::existing();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Werewolf Starting Points"));
    // The text separates its lines with a carriage return alone, so splitting on a newline would
    // give one single line.
    const QStringList lines = window->StaticText1->text().split(u'\r');
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[10], QStringLiteral("•Size = 5 for adult human-sized Kindred"));
    EXPECT_EQ(lines[15], QStringLiteral("•Essence = Starting Harmony "));
    EXPECT_EQ(lines[16], QStringLiteral("•Harmony dots may be traded for +5 Experience a piece"));
    window->close();
}

TEST_F(WerewolfCommands, PickersHandOverToTheSheetAndCloseWithIt)
{
    QPointer<WolfSheetWindow> sheet = openSheet(QStringLiteral("Maren"));
    const equipment::SheetLine* line = equipment::LineOf(QStringLiteral("Werewolf"));
    ASSERT_NE(line, nullptr);
    sheets::ListBox items;
    // Stands in for the picker's own list. Row 0 of it is the row handed over.
    items.setColumnCount(9);
    items.addRow(QStringLiteral("Knife"));
    sheet->modified = false;
    equipment::AddRow(sheet, *line, QStringLiteral("WeaponsList"), items, 0);
    EXPECT_TRUE(sheet->modified);
    EXPECT_EQ(sheet->findControl<sheets::ListBox>(QStringLiteral("WeaponsList"))->cell(0, 0), QStringLiteral("Knife"));
    // Handing over a weapon also brings its page to the front; value() counts pages from 0.
    EXPECT_EQ(sheet->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))->value(), 5);

    sheet->chPic = QImage(4, 4, QImage::Format_ARGB32);
    sheet->modified = false;
    sheet->ClearImageButton_Action();
    EXPECT_TRUE(sheet->chPic.isNull());
    EXPECT_TRUE(sheet->modified);

    sheet->EquipmentSelectButton_Action();
    // The second command puts a new picker in the same member, so the first must be remembered
    // here to check that both close.
    QPointer<SelectWindow> first = sheet->EquipmentSelectWindow;
    sheet->EquipmentSelectButton_Action();
    QPointer<SelectWindow> second = sheet->EquipmentSelectWindow;
    ASSERT_TRUE(first && second && first != second);
    EXPECT_TRUE(sheet->equipselectopen);
    // With no unsaved change, close() has nothing to ask about and no prompt answer is needed.
    sheet->modified = false;
    EXPECT_TRUE(sheet->close());
    QApplication::processEvents();
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_TRUE(!second || !second->isVisible());
}
