// The file dialogs as every window asks them, and what is written after: exactly the file
// the dialog confirmed, never one that another open window holds.

#include "MortalFileSupport.h"

#include "app/App.h"
#include "app/core/FileTypes.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "sheets/common/core/CharacterFile.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/NewOpenWindow.h"

#include "TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace mortaltest;
using testsupport::dialogs;

namespace {

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

sheets::CharacterSheet* shownSheet(sheets::CharacterSheet* sheet, const QString& name)
{
    sheet->show();
    field(*sheet, "NameField")->setText(name);
    sheet->modified = true;
    return sheet;
}

template <class Sheet> sheets::CharacterSheet* shownSheet(const QString& name) { return shownSheet(new Sheet, name); }

int shownWindows()
{
    int count = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        count += w->isVisible() && (qobject_cast<sheets::CharacterSheet*>(w) || qobject_cast<CombatReferenceWindow*>(w));
    return count;
}

platform::SaveDialog takeOnlySaveDialog()
{
    EXPECT_EQ(dialogs().saveDialogs.size(), 1);
    return dialogs().saveDialogs.isEmpty() ? platform::SaveDialog{} : dialogs().saveDialogs.takeFirst();
}

}  // namespace

using SaveDialogs = MortalFileTest;

// A bare "victim" confirmed beside victim.xml is the file "victim": the real dialog would
// have added ".xml" and asked before replacing victim.xml, so nothing may add it afterwards.
TEST_F(SaveDialogs, EveryLineAsksForItsKindAndWritesTheConfirmedFile)
{
    QTemporaryDir dir;
    const QString victim = dir.filePath(QStringLiteral("victim.xml"));
    writeBytes(victim, "another character");
    const QString confirmed = dir.filePath(QStringLiteral("victim"));
    for (const testsupport::LineSheet& line : testsupport::everyLine()) {
        const QString filter = QLatin1String(line.label) + QStringLiteral(" character (*.xml)");
        SCOPED_TRACE(filter.toStdString());
        QPointer<sheets::CharacterSheet> sheet = shownSheet(line.make(), QStringLiteral("Ann \"decoy\" B"));
        dialogs().answerSave(confirmed);
        sheet->FileSaveAs_Action();
        const platform::SaveDialog asked = takeOnlySaveDialog();
        EXPECT_EQ(asked.filter, filter);
        EXPECT_EQ(asked.defaultSuffix, QStringLiteral("xml"));
        EXPECT_EQ(asked.proposedName, QStringLiteral("Ann 'decoy' B.xml"));
        EXPECT_EQ(readFile(confirmed), fileText(sheet->ExportXML(false)));
        EXPECT_EQ(sheet->saveaspath, confirmed);
        EXPECT_EQ(readFile(victim), QByteArray("another character"));
        delete sheet.data();
        QFile::remove(confirmed);
    }
}

TEST_F(SaveDialogs, HtmlPagesCombatSummariesAndOpeningAskForTheirKind)
{
    QTemporaryDir dir;
    QPointer<sheets::CharacterSheet> sheet = shownSheet<WodSheetWindow>(QString());
    QPointer<CombatReferenceWindow> combat = new CombatReferenceWindow;
    combat->show();
    const struct {
        const char* what;
        std::function<void()> save;
        const char* filter;
        const char* suffix;
        const char* proposed;
        QString confirmed;
    } cases[] = {
        {"HTML page", [&] { sheet->HTMLExportSaveasHTML_Action(); }, "HTML page (*.html *.htm)", "html",
         "Untitled.html", dir.filePath(QStringLiteral("page"))},
        {"combat summary", [&] { combat->SaveFileAs(); }, "Combat summary (*.xml)", "xml", "Untitled_cs.xml",
         dir.filePath(QStringLiteral("table"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().answerSave(c.confirmed);
        c.save();
        const platform::SaveDialog asked = takeOnlySaveDialog();
        EXPECT_EQ(asked.filter, QLatin1String(c.filter));
        EXPECT_EQ(asked.defaultSuffix, QLatin1String(c.suffix));
        EXPECT_EQ(asked.proposedName, QLatin1String(c.proposed));
        EXPECT_TRUE(QFile::exists(c.confirmed));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"page", "table"}));

    // Both ways of opening offer character files by that name.
    dialogs().answerOpen(QString());
    App::instance()->FileOpen_Action();
    dialogs().answerOpen(QString());
    NewOpenWindow::instance()->LoadButton_Action();
    const QString characterFiles = QStringLiteral("Character files (*.xml)");
    EXPECT_EQ(dialogs().openFilters, (QStringList{characterFiles, characterFiles}));
}

TEST_F(SaveDialogs, TheDialogStartsBesideTheWindowsFileElseInTheLastFolderConfirmed)
{
    QTemporaryDir bound;
    QTemporaryDir chosen;
    QPointer<sheets::CharacterSheet> boundSheet = shownSheet<WodSheetWindow>(QStringLiteral("Ann"));
    boundSheet->saveaspath = bound.filePath(QStringLiteral("Ann.xml"));
    for (const auto& save : {std::function<void()>([&] { boundSheet->FileSaveAs_Action(); }),
                             std::function<void()>([&] { boundSheet->HTMLExportSaveasHTML_Action(); })}) {
        dialogs().answerSave(QString());
        save();
        EXPECT_EQ(takeOnlySaveDialog().folder, bound.path());
    }

    QPointer<sheets::CharacterSheet> saved = shownSheet<WodSheetWindow>(QStringLiteral("Bo"));
    dialogs().answerSave(chosen.filePath(QStringLiteral("Bo.xml")));
    saved->FileSave_Action();
    takeOnlySaveDialog();
    // A cancelled dialog is no folder used.
    dialogs().answerSave(QString());
    boundSheet->FileSaveAs_Action();
    takeOnlySaveDialog();

    QPointer<sheets::CharacterSheet> unbound = shownSheet<WodSheetWindow>(QStringLiteral("Cy"));
    QPointer<CombatReferenceWindow> combat = new CombatReferenceWindow;
    for (const auto& save : {std::function<void()>([&] { unbound->FileSave_Action(); }),
                             std::function<void()>([&] { combat->SaveFile(); })}) {
        dialogs().answerSave(QString());
        save();
        EXPECT_EQ(takeOnlySaveDialog().folder, chosen.path());
    }
    delete combat.data();
}

// The dialog QtDialogs shows, checked as configured without showing it: it adds the suffix
// to a bare name (so its overwrite question covers "victim.xml") and the character's own
// name stays one name, not the quoted "decoy" inside it.
TEST_F(SaveDialogs, TheRealDialogAddsTheSuffixAndKeepsTheProposedName)
{
    QTemporaryDir dir;
    const auto dialog = platform::makeSaveDialog({.title = QStringLiteral("Save Character"),
                                                  .proposedName = charfile::defaultFileName(
                                                      QStringLiteral("Ann \"decoy\" B"), QStringLiteral(".xml")),
                                                  .filter = QStringLiteral("Mortal character (*.xml)"),
                                                  .defaultSuffix = QStringLiteral("xml"),
                                                  .folder = dir.path()});
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("xml"));
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialog->directory().absolutePath(), dir.path());
    EXPECT_EQ(dialog->selectedFiles(), QStringList{dir.filePath(QStringLiteral("Ann 'decoy' B.xml"))});

    dialog->selectFile(QStringLiteral("victim"));
    EXPECT_EQ(dialog->selectedFiles(), QStringList{dir.filePath(QStringLiteral("victim.xml"))});
}

// Qt adds the default suffix only to a name without a dot; the dialog itself must complete
// "Dr. Who" to the file the open dialog's filter shows. Nothing exists under the completed
// names, so no replace question comes up.
TEST_F(SaveDialogs, TheDialogsFinalName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("old.saves")));
    const QString character = QStringLiteral("Mortal character (*.xml)");
    const QString page = FileTypes::HTMLPage().dialogFilter();
    const struct {
        QString filter;
        const char* suffix;
        const char* typed;
        const char* written;  // nullptr: the dialog enters the folder instead
    } cases[] = {
        {character, "xml", "Dr. Who", "Dr. Who.xml"},
        {character, "xml", "Mr. X", "Mr. X.xml"},
        {character, "xml", "victim.xml", "victim.xml"},
        {character, "xml", "Ann.XML", "Ann.XML"},
        {character, "xml", "Dr.", "Dr.xml"},
        {character, "xml", "old.saves", nullptr},
        {page, "html", "page.htm", "page.htm"},
        {page, "html", "page.html", "page.html"},
        {page, "html", "Dr. Who", "Dr. Who.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto dialog = platform::makeSaveDialog(
            {.title = QStringLiteral("Save"), .proposedName = QStringLiteral("Untitled"), .filter = c.filter,
             .defaultSuffix = QLatin1String(c.suffix), .folder = dir.path()});
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(QLatin1String(c.typed));
        static_cast<QDialog*>(dialog.get())->accept();  // what Return and the Save button do
        if (!c.written) {
            EXPECT_NE(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(dialog->directory().absolutePath(), dir.filePath(QLatin1String(c.typed)));
            continue;
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{dir.filePath(QLatin1String(c.written))});
    }
}

// Started from a desktop menu, the program's working folder is not the one the dialog shows.
// A folder typed there, with or without its slash, is entered; the name typed next is
// written inside it.
TEST_F(SaveDialogs, ATypedFolderIsEnteredWhereverTheProgramWasStarted)
{
    QTemporaryDir save;
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir(save.path()).mkdir(QStringLiteral("sub")));
    const struct Back {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } back{QDir::currentPath()};
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const struct {
        QString filter;
        const char* suffix;
        const char* typed;
    } cases[] = {
        {QStringLiteral("Mortal character (*.xml)"), "xml", "sub"},
        {QStringLiteral("Mortal character (*.xml)"), "xml", "sub/"},
        {FileTypes::HTMLPage().dialogFilter(), "html", "sub"},
        {FileTypes::HTMLPage().dialogFilter(), "html", "sub/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.suffix) + " " + c.typed);
        const auto dialog = platform::makeSaveDialog(
            {.title = QStringLiteral("Save"), .proposedName = QStringLiteral("Untitled"), .filter = c.filter,
             .defaultSuffix = QLatin1String(c.suffix), .folder = save.path()});
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        dialog->show();
        field->clear();
        QTest::keyClicks(field, QLatin1String(c.typed));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->directory().absolutePath(), save.filePath(QStringLiteral("sub")));
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_FALSE(field->completer()->popup()->isVisible());
        QTest::keyClicks(field, QStringLiteral("Ann"));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->selectedFiles(), QStringList{save.filePath(QStringLiteral("sub/Ann.")) + QLatin1String(c.suffix)});
    }
}

TEST_F(SaveDialogs, AFileOpensInOneWindowOnly)
{
    QTemporaryDir dir;
    const struct {
        const char* what;
        const char* fixture;
    } files[] = {{"character", "charfile/margit.xml"}, {"combat summary", "combat/harbour_cs.xml"}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.what);
        const QString path = dir.filePath(QFileInfo(QLatin1String(f.fixture)).fileName());
        ASSERT_TRUE(QFile::copy(testsupport::fixture(QLatin1String(f.fixture)), path));
        const int before = shownWindows();
        App::instance()->LoadXMLSheet(path);
        EXPECT_EQ(shownWindows(), before + 1);
        QWidget* first = platform::WindowRegistry::instance().windowBoundTo(path);
        ASSERT_NE(first, nullptr);
        // Another spelling of the same file finds the same window.
        EXPECT_EQ(App::instance()->LoadXMLSheet(dir.path() + QStringLiteral("/./") + QFileInfo(path).fileName()), first);
        EXPECT_EQ(shownWindows(), before + 1);
    }
}

TEST_F(SaveDialogs, SaveAsOntoAFileAnotherWindowHoldsWritesNothing)
{
    QTemporaryDir dir;
    const QString held = dir.filePath(QStringLiteral("margit.xml"));
    ASSERT_TRUE(QFile::copy(testsupport::fixture(QStringLiteral("charfile/margit.xml")), held));
    auto* holder = static_cast<sheets::CharacterSheet*>(App::instance()->LoadXMLSheet(held));
    ASSERT_NE(holder, nullptr);
    const QByteArray before = readFile(held);
    const QString refusal =
        QStringLiteral("\"margit.xml\" is already open in a window. Nothing was saved: choose another name, or close "
                       "that window first.");

    QPointer<sheets::CharacterSheet> other = shownSheet<WodSheetWindow>(QStringLiteral("Bo"));
    QPointer<CombatReferenceWindow> combat = new CombatReferenceWindow;
    combat->show();
    combat->modified = true;
    const struct {
        const char* what;
        std::function<void()> save;
        std::function<bool()> modified;
    } cases[] = {
        {"Save As", [&] { other->FileSaveAs_Action(); }, [&] { return other->modified; }},
        {"Save as HTML", [&] { other->HTMLExportSaveasHTML_Action(); }, [&] { return other->modified; }},
        {"combat summary", [&] { combat->SaveFileAs(); }, [&] { return combat->modified; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs().answerSave(held);
        c.save();
        EXPECT_EQ(dialogs().takeMessages(), QStringList{refusal});
        EXPECT_EQ(readFile(held), before);
        EXPECT_TRUE(c.modified());
    }
    EXPECT_TRUE(other->saveaspath.isEmpty());
    EXPECT_TRUE(combat->saveaspath.isEmpty());

    // The holder's own file is no other window's.
    holder->modified = true;
    dialogs().answerSave(held);
    holder->FileSaveAs_Action();
    EXPECT_FALSE(holder->modified);
}
