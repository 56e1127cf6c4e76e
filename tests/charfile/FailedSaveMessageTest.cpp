// A failed save says why: every window that saves through the writer shows its own text,
// then the writer's cause as a sentence, and the file it aimed at stays as it was.

#include "MortalFileSupport.h"

#include "platform/core/FileWriterSeams.h"
#include "windows/CombatReferenceWindow.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

using namespace mortaltest;
using testsupport::dialogs;

namespace {

// A save command run against a target; it answers with the own text its message starts with.
struct SaveCommand {
    QString what;
    std::function<QString(const QString& target)> run;
};

// Save, Save As and Save as HTML of a line's sheet. Save binds the sheet only for the moment
// of the save, so no other command's target is held by a window.
void addSheetCommands(std::vector<SaveCommand>& commands, sheets::CharacterSheet* sheet)
{
    const QString label = sheet->line().label;
    commands.push_back({label + QStringLiteral(" Save"), [sheet](const QString& target) {
                            sheet->saveaspath = target;
                            sheet->FileSave_Action();
                            sheet->saveaspath.clear();
                            return sheet->line().saveProblem;
                        }});
    commands.push_back({label + QStringLiteral(" Save As"), [sheet](const QString& target) {
                            dialogs().answerSave(target);
                            sheet->FileSaveAs_Action();
                            return sheet->line().saveAsProblem;
                        }});
    commands.push_back({label + QStringLiteral(" Save as HTML"), [sheet](const QString& target) {
                            dialogs().answerSave(target);
                            sheet->HTMLExportSaveasHTML_Action();
                            return QStringLiteral("The HTML page could not be saved at ") +
                                   QDir::toNativeSeparators(target) + QStringLiteral(". Please try again.");
                        }});
}

}  // namespace

using FailedSaveMessages = MortalFileTest;

TEST_F(FailedSaveMessages, EveryWindowThatSavesShowsItsOwnTextThenWhy)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.xml"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString fresh = dir.filePath(QStringLiteral("fresh.xml"));
    // Causes that stop the superuser too.
    const struct {
        const char* what;
        QString target;
        int creationError;  // the new file's creation fails with this
        QString cause;      // as the message says it
    } causes[] = {
        {"a FIFO", fifo, 0, QStringLiteral("Not a regular file.")},
        {"a folder", folder, 0, QStringLiteral("Is a directory.")},
        {"a full disk", fresh, ENOSPC, QStringLiteral("No space left on device.")},
    };

    std::vector<SaveCommand> commands;
    std::vector<QPointer<sheets::CharacterSheet>> sheets;
    for (const testsupport::LineSheet& line : testsupport::everyLine()) {
        sheets.emplace_back(line.make());
        sheets.back()->show();
        field(*sheets.back(), "NameField")->setText(QStringLiteral("Ann"));
        sheets.back()->modified = true;
        addSheetCommands(commands, sheets.back());
    }
    QPointer<CombatReferenceWindow> combat = new CombatReferenceWindow;
    combat->modified = true;
    commands.push_back({QStringLiteral("combat summary Save"), [&](const QString& target) {
                            combat->saveaspath = target;
                            combat->SaveFile();
                            combat->saveaspath.clear();
                            return CombatReferenceWindow::saveProblemMessage();
                        }});
    commands.push_back({QStringLiteral("combat summary Save As"), [&](const QString& target) {
                            dialogs().answerSave(target);
                            combat->SaveFileAs();
                            return CombatReferenceWindow::saveProblemMessage();
                        }});

    // A save that opened the FIFO would wait for ever: the child is bounded.
    const testsupport::ChildResult child = testsupport::runInChild({}, [&] {
        ::alarm(60);
        for (const auto& cause : causes)
            for (const SaveCommand& command : commands) {
                SCOPED_TRACE(command.what.toStdString() + " into " + cause.what);
                platform::writerSeams().creationError = cause.creationError;
                const QString own = command.run(cause.target);
                platform::writerSeams() = {};
                ASSERT_FALSE(own.isEmpty());
                EXPECT_EQ(dialogs().takeMessages(), QStringList{own + QLatin1Char(' ') + cause.cause});
            }
        for (const auto& sheet : sheets)
            EXPECT_TRUE(sheet->modified);
        EXPECT_TRUE(combat->modified);
    });
    EXPECT_EQ(child, testsupport::ChildResult::Passed);

    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"fifo.xml", "folder.xml"}));
    for (const auto& sheet : sheets)
        delete sheet.data();
    delete combat.data();
}
