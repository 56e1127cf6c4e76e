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
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <functional>

#include <sys/stat.h>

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

// A name that, read as rich text, shows the file at path: "&#47;" stands for the slash no
// file name can hold.
QString markupShowing(const QString& path) { return QStringLiteral("<img src=%1>").arg(QString(path).replace(u'/', QStringLiteral("&#47;"))); }

void makeFifo(const QString& path) { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }

void makeRedPicture(const QString& path)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(path));
}

// What a name read as rich text may show: a FIFO, which would hold the program for ever,
// and a red picture, in a folder of their own.
struct ShownFiles {
    ShownFiles()
    {
        makeFifo(fifo);
        makeRedPicture(red);
    }
    QTemporaryDir folder;
    const QString fifo = folder.filePath(QStringLiteral("fifo"));
    const QString red = folder.filePath(QStringLiteral("red.png"));
};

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
    // The dialog asks about replacing a file itself, so Qt must not ask a second time.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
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

namespace {

// Answers what Qt's dialog opens on its own as it shows: a context menu by clicking the item
// of the given name, message boxes with the answers in order, noting each box's text and
// whether all its labels are plain text. A box beyond the answers is refused at once, and a
// deadline closes whatever is left: a real menu or box can never hold the test.
class QtAnswers {
public:
    struct Seen {
        QString title;
        QString text;
        bool plain;
    };

    QtAnswers(QString menuItem, QList<QMessageBox::StandardButton> answers)
        : menuItem(std::move(menuItem)), answers(std::move(answers))
    {
        clock.start();
        QObject::connect(&poll, &QTimer::timeout, [this] { answerWhatShows(); });
        poll.start(10);
    }

    QList<Seen> seen;
    bool menuItemChosen = false;

private:
    void answerWhatShows()
    {
        if (clock.elapsed() > 10000) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && (qobject_cast<QMenu*>(w) || qobject_cast<QMessageBox*>(w)))
                    w->close();
            return;
        }
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* item : menu->actions())
                if (item->objectName() == menuItem && item->isEnabled() && !menuItemChosen) {
                    menuItemChosen = true;
                    // Clicked from the event loop: the question it opens must not hold this timer.
                    const QPoint at = menu->actionGeometry(item).center();
                    QTimer::singleShot(0, menu, [menu, at] { QTest::mouseClick(menu, Qt::LeftButton, {}, at); });
                    return;
                }
            menu->close();
            return;
        }
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box == answered)
            return;
        bool plain = true;
        for (const QLabel* label : box->findChildren<QLabel*>())
            plain = plain && (label->text().isEmpty() || label->textFormat() == Qt::PlainText);
        seen.append({box->windowTitle(), box->text(), plain});
        answered = box;
        if (answers.isEmpty())
            box->reject();
        else
            box->button(answers.takeFirst())->click();
    }

    QString menuItem;
    QList<QMessageBox::StandardButton> answers;
    QPointer<QMessageBox> answered;
    QElapsedTimer clock;
    QTimer poll;
};

// The save and the open dialog as the windows show them, each in the given folder.
const struct {
    const char* what;
    std::function<std::unique_ptr<QFileDialog>(const QString&)> make;
} qtFileDialogs[] = {
    {"save", [](const QString& folder) {
         return platform::makeSaveDialog({.title = QStringLiteral("Save Character"), .proposedName = QStringLiteral("Ann.xml"),
                                          .filter = FileTypes::QelWoD().dialogFilter(), .defaultSuffix = QStringLiteral("xml"),
                                          .folder = folder});
     }},
    {"open", [](const QString& folder) {
         auto dialog = platform::makeOpenDialog(QStringLiteral("Open"), FileTypes::QelXML().dialogFilter());
         dialog->setDirectory(folder);
         return dialog;
     }},
};

// The row of the entry named name in the dialog's list, once its folder has been read.
QModelIndex listedEntry(QListView& list, const QString& name)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        const QModelIndex root = list.rootIndex();
        for (int row = 0; row < list.model()->rowCount(root); ++row)
            if (const QModelIndex entry = list.model()->index(row, 0, root); entry.data().toString() == name)
                return entry;
        QTest::qWait(10);
    }
    return {};
}

}  // namespace

// The name proposed comes from the character's: Qt's own replace question would read it as
// rich text and load the picture it names, a FIFO holding the program for ever. The dialog asks
// in Qt's words through the dialogs layer, about the file it accepts, after completing the name.
// Qt never asks as well: a box of its own is refused at once and fails the test.
TEST_F(SaveDialogs, TheReplaceQuestionNamesTheFileAsText)
{
    QTemporaryDir dir;
    const ShownFiles files;
    const QString& fifo = files.fifo;
    const QString& red = files.red;
    const QString character = FileTypes::QelWoD().dialogFilter();
    const QString page = FileTypes::HTMLPage().dialogFilter();
    const QString combat = FileTypes::CombatSummary().dialogFilter();
    const QString showingFifo = markupShowing(fifo);
    enum class There { Nothing, File, Folder };
    const struct {
        const char* what;
        QString filter;
        const char* suffix;
        QString proposed;
        QString accepted;  // in the dialog's folder
        There there;
    } cases[] = {
        {"a character naming a FIFO", character, "xml", charfile::defaultFileName(showingFifo, QStringLiteral(".xml")),
         showingFifo + QStringLiteral(".xml"), There::File},
        {"a character naming a picture", character, "xml",
         charfile::defaultFileName(markupShowing(red), QStringLiteral(".xml")), markupShowing(red) + QStringLiteral(".xml"),
         There::File},
        {"a bare name completed", character, "xml", QStringLiteral("victim"), QStringLiteral("victim.xml"), There::File},
        {"a quoted name", character, "xml", QStringLiteral("\"victim\""), QStringLiteral("victim.xml"), There::File},
        {"an HTML page", page, "html", charfile::defaultFileName(showingFifo, QStringLiteral(".html")),
         showingFifo + QStringLiteral(".html"), There::File},
        {"an HTML page as .htm", page, "html", QStringLiteral("page.htm"), QStringLiteral("page.htm"), There::File},
        {"a combat summary", combat, "xml", charfile::defaultFileName(showingFifo, QStringLiteral("_cs.xml")),
         showingFifo + QStringLiteral("_cs.xml"), There::File},
        {"a new file", character, "xml", showingFifo, showingFifo + QStringLiteral(".xml"), There::Nothing},
        {"a folder reached by the completion", character, "xml", QStringLiteral("old"), QStringLiteral("old.xml"),
         There::Folder},
    };
    const testsupport::FifoWatch watch(fifo);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath(c.accepted);
        if (c.there == There::File)
            writeBytes(path, "another character");
        if (c.there == There::Folder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(c.accepted));
        }
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        for (const bool yes : c.there == There::File ? QList<bool>{false, true} : QList<bool>{false}) {
            SCOPED_TRACE(yes ? "Yes" : "No");
            const auto dialog = platform::makeSaveDialog({.title = QStringLiteral("Save Character"), .proposedName = c.proposed,
                                                          .filter = c.filter, .defaultSuffix = QLatin1String(c.suffix),
                                                          .folder = dir.path()});
            if (c.there == There::File)
                dialogs().answerYesNo(yes);
            const QtAnswers qtBoxes(QString(), {});
            static_cast<QDialog*>(dialog.get())->accept();  // what Return and the Save button do
            EXPECT_TRUE(qtBoxes.seen.isEmpty()) << "Qt asked on its own";
            const QList<testsupport::ScriptedDialogs::YesNo> asked = dialogs().takeYesNoQuestions();
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
            switch (c.there) {
            case There::File:
                ASSERT_EQ(asked.size(), 1);
                EXPECT_EQ(asked[0].title, QStringLiteral("Save Character"));
                EXPECT_EQ(asked[0].question, c.accepted + QStringLiteral(" already exists.\nDo you want to replace it?"));
                EXPECT_EQ(dialog->result() == QDialog::Accepted, yes);
                if (yes) {
                    EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
                }
                EXPECT_EQ(testsupport::readBytes(path), QByteArray("another character"));
                break;
            case There::Nothing:
                EXPECT_TRUE(asked.isEmpty());
                EXPECT_EQ(dialog->result(), QDialog::Accepted);
                EXPECT_EQ(dialog->selectedFiles(), QStringList{path});
                break;
            case There::Folder:
                EXPECT_TRUE(asked.isEmpty());
                EXPECT_NE(dialog->result(), QDialog::Accepted);
                EXPECT_EQ(dialog->directory().absolutePath(), path);
                break;
            }
        }
        ASSERT_TRUE(c.there == There::Folder ? QDir(path).removeRecursively() : c.there == There::Nothing || QFile::remove(path));
    }
    EXPECT_EQ(watch.readers(), 0);
}

// Qt's file dialogs ask before deleting a file or a folder from their list, and name it as
// the folder listing spells it. The questions stay Qt's, asked from the list's menu and by
// the Delete key, with their answers and the folder removal, and read the name as plain text.
TEST_F(SaveDialogs, TheDeleteQuestionsNameTheFileAsText)
{
    QTemporaryDir elsewhere;
    const QString fifo = elsewhere.filePath(QStringLiteral("fifo"));
    makeFifo(fifo);
    const QString name = markupShowing(fifo) + QStringLiteral(".xml");
    const QString sure = QStringLiteral("Are you sure you want to delete '%1'?").arg(name);
    const struct {
        const char* what;
        bool folder;
        bool byKey;  // the Delete key, else the list's context menu
        QMessageBox::StandardButton answer;
    } cases[] = {
        {"a file kept", false, false, QMessageBox::No},
        {"a file deleted by key", false, true, QMessageBox::Yes},
        {"a folder removed", true, false, QMessageBox::Yes},
    };
    const testsupport::FifoWatch watch(fifo);
    for (const auto& d : qtFileDialogs) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(d.what) + ": " + c.what);
            QTemporaryDir dir;
            const QString entry = dir.filePath(name);
            if (c.folder)
                ASSERT_TRUE(QDir(dir.path()).mkdir(name));
            else
                writeBytes(entry, "a character");
            const auto dialog = d.make(dir.path());
            dialog->show();
            auto* list = dialog->findChild<QListView*>(QStringLiteral("listView"));
            ASSERT_NE(list, nullptr);
            const QModelIndex listed = listedEntry(*list, name);
            ASSERT_TRUE(listed.isValid());
            list->setCurrentIndex(listed);
            QtAnswers answers(QStringLiteral("qt_delete_action"), {c.answer});
            if (c.byKey) {
                dialog->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
                list->setFocus();
                QTest::keyClick(list, Qt::Key_Delete);
            } else {
                emit list->customContextMenuRequested(list->visualRect(listed).center());
                EXPECT_TRUE(answers.menuItemChosen);
            }
            QStringList questions;
            for (const QtAnswers::Seen& seen : answers.seen) {
                questions.append(seen.text);
                EXPECT_EQ(seen.title, QStringLiteral("Delete"));
                EXPECT_TRUE(seen.plain) << seen.text.toStdString();
            }
            EXPECT_EQ(questions, QStringList{sure});
            EXPECT_EQ(QFileInfo::exists(entry), c.answer == QMessageBox::No);
        }
    }
    EXPECT_EQ(watch.readers(), 0);
}

namespace {

// A folder put into the dialog's sidebar, as dragging it there ends, and taken out again
// before the dialog goes: Qt keeps its sidebar in its settings for every later file dialog.
class SidebarPlace {
public:
    SidebarPlace(QFileDialog& dialog, const QString& folder) : dialog(dialog), before(dialog.sidebarUrls())
    {
        dialog.setSidebarUrls(before + QList<QUrl>{QUrl::fromLocalFile(folder)});
    }
    ~SidebarPlace() { dialog.setSidebarUrls(before); }
    SidebarPlace(const SidebarPlace&) = delete;
    SidebarPlace& operator=(const SidebarPlace&) = delete;

private:
    QFileDialog& dialog;
    const QList<QUrl> before;
};

// Rests the pointer at a point of the view, as Qt tells a view to show its tip.
void restOn(QAbstractItemView& view, const QPoint& at)
{
    QHelpEvent rest(QEvent::ToolTip, at, view.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(view.viewport(), &rest);
}

}  // namespace

// A place in the sidebar may be a folder named like markup that shows a file, and Qt keeps
// it for every later dialog. Its tip shows its path as words: no FIFO it names is opened,
// no picture shows. Off the places, the tip goes as before.
TEST_F(SaveDialogs, TheSidebarsTipsShowThePathAsText)
{
    QTemporaryDir dir;
    const ShownFiles files;
    const testsupport::FifoWatch watch(files.fifo);
    for (const auto& d : qtFileDialogs) {
        for (const QString& shown : {files.fifo, files.red}) {
            SCOPED_TRACE(std::string(d.what) + ": " + shown.toStdString());
            const QString name = markupShowing(shown);
            const QString folder = dir.filePath(name);
            ASSERT_TRUE(QDir().mkpath(folder));
            const auto dialog = d.make(dir.path());
            const SidebarPlace place(*dialog, folder);
            dialog->show();
            // Active before the tip shows: becoming active would hide the tip, which must go
            // only when the pointer rests off the places.
            dialog->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
            auto* sidebar = dialog->findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            ASSERT_NE(sidebar, nullptr);
            const QModelIndexList found = sidebar->model()->match(sidebar->model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                                  Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);

            restOn(*sidebar, sidebar->visualRect(found.first()).center());
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(testsupport::shownTipWords().toStdString(), folder.toStdString());

            const QPoint off(sidebar->viewport()->width() / 2, sidebar->viewport()->height() - 2);
            ASSERT_FALSE(sidebar->indexAt(off).isValid());
            restOn(*sidebar, off);
            EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
            QToolTip::hideText();
        }
    }
    EXPECT_EQ(watch.readers(), 0) << "the FIFO a folder's name points at was opened";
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
