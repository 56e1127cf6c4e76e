#include "app/App.h"

#include "app/MenuBar1.h"
#include "app/Pictures.h"
#include "app/WaitWindow.h"
#include "data/LoadingWindow.h"
#include "app/core/FileTypes.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"
#include "platform/core/UserFile.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/SheetWindow.h"
#include "windows/NewOpenWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/core/CombatReferenceFile.h"

#include <QCollator>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>

App::App(int& argc, char** argv) : platform::Application(argc, argv)
{
    setApplicationName(QStringLiteral("Gloamhold"));
    setApplicationDisplayName(QStringLiteral("Gloamhold"));
    setOrganizationName(QStringLiteral("Gloamhold"));
    // With no window left the start window comes back; only Quit (or closing the start
    // window when it is alone) ends the program.
    setQuitOnLastWindowClosed(false);

    FileTypes::_Initialize();
    ImageTypes::_Initialize();
    MenuBar1::instance();
    AddMenuHandlers();
}

App::~App()
{
    MenuBar1::release();
    Pictures::releaseAll();
}

void App::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileOpen"), [this] { FileOpen_Action(); });
    bindMenuHandler(QStringLiteral("AppleAbout"), [this] { AppleAbout_Action(); });
    bindMenuHandler(QStringLiteral("HelpDiceRoller"), [this] { HelpDiceRoller_Action(); });
    bindMenuHandler(QStringLiteral("FileNew"), [this] { FileNew_Action(); });
    bindMenuHandler(QStringLiteral("FileCharacterWizard"), [this] { FileCharacterWizard_Action(); });
    bindMenuHandler(QStringLiteral("FileCombatReference"), [this] { FileCombatReference_Action(); });
    bindMenuHandler(QStringLiteral("WindowsShowCharacterMenu"), [this] { WindowsShowCharacterMenu_Action(); });
    bindMenuHandler(QStringLiteral("WindowsReorderWindows"), [this] { WindowsReorderWindows_Action(); });
    bindMenuHandler(QStringLiteral("EditPreferences"), [this] { EditPreferences_Action(); });
    bindMenuHandler(QStringLiteral("CheckUpdates"), [this] { CheckUpdates_Action(); });
    bindMenuHandler(QStringLiteral("HelpViewChangeLog"), [this] { HelpViewChangeLog_Action(); });
}

// Sees every window that hides or closes, so the program never stays on with no window.
class WindowWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() == QEvent::Hide || event->type() == QEvent::Close) && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow())
            App::instance()->windowHiddenOrClosed(static_cast<QWidget*>(watched), event->type() == QEvent::Close);
        return false;
    }
};

void App::start()
{
    if (started)
        return;
    started = true;
    installEventFilter(new WindowWatcher(this));
    // The default window is the loading window; its timer loads the rules data and then
    // opens a document handed over meanwhile or shows the start window.
    LoadingWindow::instance();
    QTimer::singleShot(0, this, [this] { Event_Open(); });
}

// ---------------------------------------------------------------------------------------------
// Application events

void App::Event_Open() { buildFontsMenu(QFontDatabase::families()); }

namespace {

// Qt names a family that several foundries make "Family [foundry]"; the plain name picks
// the preferred one, and it is the name a styled field should store.
QStringList plainFamilies(const QStringList& fonts)
{
    static const QRegularExpression foundryTag(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList out;
    QSet<QString> seen;
    for (QString font : fonts) {
        font.remove(foundryTag);
        if (!font.isEmpty() && !seen.contains(font.toCaseFolded())) {
            seen.insert(font.toCaseFolded());
            out << font;
        }
    }
    return out;
}

}  // namespace

void App::buildFontsMenu(QStringList fonts)
{
    fonts = plainFamilies(fonts);
    QCollator order;
    std::sort(fonts.begin(), fonts.end(), [&order](const QString& a, const QString& b) { return order.compare(a, b) < 0; });
    if (fonts.isEmpty())
        return;
    MenuBar1& bar = MenuBar1::instance();
    MenuBar1::setPlainCaption(bar.FontName(0), fonts.first());
    for (int i = 1; i < fonts.size(); ++i) {
        QAction* member = bar.FontName(i) ? bar.FontName(i) : bar.addFontName();
        MenuBar1::setPlainCaption(member, fonts.at(i));
    }
}

void App::Event_OpenDocument(const QString& file)
{
    if (dataLoaded) {
        WaitWindow* wait = WaitWindow::instance();
        wait->showNow();
        LoadXMLSheet(file);
        if ((wait = WaitWindow::existing()))
            wait->hide();
        return;
    }
    // The rules data are not loaded yet: the file waits in the loading window, behind any
    // handed over before it, and all are opened after the load.
    LoadingWindow* loadingWindow = LoadingWindow::instance();
    loadingWindow->items.append(file);
    loadingWindow->filedrop = true;
}

void App::Event_EnableMenuItems()
{
    MenuBar1::enableItems({"FileOpen", "FileNew", "FileCharacterWizard", "FileCombatReference", "EditPreferences",
                           "WindowsShowCharacterMenu", "WindowsReorderWindows", "AppleAbout", "HelpDiceRoller",
                           "CheckUpdates", "HelpViewChangeLog"});
}

bool App::Event_UnhandledException(const std::exception& error, int errorNumber)
{
    platform::MsgBox(QString::fromUtf8(error.what()) + QStringLiteral(" Error No.: ") + QString::number(errorNumber));
    return false;
}

bool App::unhandledException(const std::exception& error, int errorNumber)
{
    return Event_UnhandledException(error, errorNumber);
}

// ---------------------------------------------------------------------------------------------
// Documents

App::Reader App::readerFor(const xml::DocPtr& doc)
{
    const QList<xml::XmlNode> roots = doc->xql(QStringLiteral("/wod_ulm"));
    if (roots.isEmpty())
        return &App::LoadVampire;
    static const QList<std::pair<QString, Reader>> readers = {
        {QStringLiteral("Vampire"), &App::LoadVampire},
        {QStringLiteral("Skinchanger"), &App::LoadSkinchanger},
        {QStringLiteral("WoD"), &App::LoadWoD},
        {QStringLiteral("Ghoul"), &App::LoadGhoul},
        {QStringLiteral("Werewolf"), &App::LoadWerewolf},
        {QStringLiteral("Mage"), &App::LoadMage},
        {QStringLiteral("Changeling"), &App::LoadChangeling},
        {QStringLiteral("NPC"), &App::LoadCreature},
        {QStringLiteral("CombatReference"), &App::LoadCombatReference},
    };
    const QString type = roots.first().attribute(QStringLiteral("type"));
    for (const auto& [name, reader] : readers)
        if (type.compare(name, Qt::CaseInsensitive) == 0)
            return reader;
    return nullptr;
}

QString App::fileNotFoundMessage(const QString& file)
{
    return QStringLiteral("The file \"%1\" could not be found.").arg(QDir::toNativeSeparators(file));
}

QString App::unopenableFileMessage(const QString& file, const platform::UserFile& read)
{
    const QString shown = QDir::toNativeSeparators(file);
    switch (read.outcome()) {
    case platform::UserFile::Outcome::Opened:
        return {};
    case platform::UserFile::Outcome::Missing:
        return fileNotFoundMessage(file);
    case platform::UserFile::Outcome::Folder:
        return QStringLiteral("\"%1\" is a folder, not a character file.").arg(shown);
    case platform::UserFile::Outcome::NotRegular:
        return QStringLiteral("\"%1\" is not a regular file, so it was not opened.").arg(shown);
    case platform::UserFile::Outcome::TooLarge:
        return QStringLiteral("\"%1\" is too large to be a character file.").arg(shown);
    case platform::UserFile::Outcome::Unreadable:
        break;
    }
    return QStringLiteral("The file \"%1\" could not be opened: %2.").arg(shown, read.error());
}

QWidget* App::LoadXMLSheet(const QString& file, Opening opening)
{
    // A second window on one file would let the later save silently undo the other's edits.
    if (QWidget* open = platform::WindowRegistry::instance().windowBoundTo(file)) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return open;
    }
    sheets::file::ReadScope scope(opening == Opening::NewCharacter);
    // Cleared on every way out, an error passing through included.
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
        ~LoadingFlag() { flag = false; }
    } raised(loading);

    // Read once, from what was opened: the name may stand for a FIFO, or for another file
    // by the time it were opened again.
    const platform::UserFile read = platform::UserFile::open(file);
    if (const QString problem = unopenableFileMessage(file, read); !problem.isEmpty()) {
        platform::MsgBox(problem);
        return nullptr;
    }
    xml::DocPtr doc;
    try {
        doc = xml::XmlDocument::parseNamedStream(read.descriptor(), file, xml::Whitespace::DropFormatting);
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        return nullptr;
    }
    try {
        if (const Reader reader = readerFor(doc))
            (this->*reader)(doc, file);
        else
            platform::MsgBox(sheets::file::notACharacterFileMessage());
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
    }
    return scope.shown();
}

// The readers create and fill the window of their kind; each comes with its sheet or table
// tool and catches its own XML errors.

void App::LoadCombatReference(const xml::DocPtr& doc, const QString& file)
{
    QPointer<CombatReferenceWindow> window = new CombatReferenceWindow;
    try {
        window->fill(combatfile::Read(*doc));
    } catch (const xml::XmlException& e) {
        platform::MsgBox(e.displayText());
        // Nothing half-read stays behind, and nothing asks to save it.
        if (window) {
            window->modified = false;
            window->close();
        }
        return;
    }
    window->setWindowTitle(window->CampaignField->text());
    window->saveaspath = QFileInfo(file).absoluteFilePath();
    window->modified = false;
    window->show();
    window->raise();
}


void App::openDocuments(const QStringList& files)
{
    for (const QString& f : files)
        Event_OpenDocument(QFileInfo(f).absoluteFilePath());
}

void App::documentsHandedOver(const QStringList& files)
{
    QStringList absolute;
    for (const QString& f : files)
        if (QFileInfo(f).isAbsolute())
            absolute.append(f);
    if (!absolute.isEmpty()) {
        openDocuments(absolute);
        return;
    }
    if (QWidget* front = MenuBar1::frontWindow()) {
        // A minimized window counts as shown, and raising it alone leaves it in the task bar.
        front->setWindowState(front->windowState() & ~Qt::WindowMinimized);
        front->show();
        front->raise();
        front->activateWindow();
    } else {
        showStartWindow();
    }
}

// ---------------------------------------------------------------------------------------------
// Window scans

QString App::windowLabel(const QString& title)
{
    const qsizetype colon = title.indexOf(QStringLiteral(": "));
    return colon < 0 ? title : title.left(colon);
}

bool App::isSheetLabel(const QString& label)
{
    static const QStringList labels = {QStringLiteral("Mortal"),   QStringLiteral("Ghoul"),
                                       QStringLiteral("Skinchanger"), QStringLiteral("Vampire"),
                                       QStringLiteral("Werewolf"), QStringLiteral("Mage"),
                                       QStringLiteral("Changeling"), QStringLiteral("NPC")};
    return labels.contains(label, Qt::CaseInsensitive);
}

QWidget* App::firstVisibleSheetWindow()
{
    for (QWidget* w : platform::WindowRegistry::instance().windows())
        if (w->isVisible() && isSheetLabel(windowLabel(w->windowTitle())))
            return w;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Leaving

void App::requestQuit()
{
    quitting = true;
    for (QWidget* w : platform::WindowRegistry::instance().windows()) {
        if (!w->isVisible())
            continue;
        if (!w->close()) {
            // A window kept itself open (a cancelled save): the program goes on.
            quitting = false;
            return;
        }
    }
    quit();
}

void App::windowHiddenOrClosed(QWidget* window, bool closed)
{
    if (quitting)
        return;
    if (closed && qstrcmp(window->metaObject()->className(), "NewOpenWindow") == 0)
        startWindowClosed = true;
    if (noWindowCheckQueued)
        return;
    noWindowCheckQueued = true;
    QTimer::singleShot(0, this, [this] { checkForNoVisibleWindow(); });
}

void App::checkForNoVisibleWindow()
{
    noWindowCheckQueued = false;
    const bool startWindowWasClosed = std::exchange(startWindowClosed, false);
    if (quitting)
        return;
    for (QWidget* w : platform::WindowRegistry::instance().windows())
        if (w->isVisible())
            return;
    // Closing the start window when nothing else is open quits, through the same path as
    // Quit; any other way of being left with no window brings the start window back.
    if (startWindowWasClosed)
        requestQuit();
    else
        showStartWindow();
}

void App::showStartWindow()
{
    // A Linux program with no window is invisible, so the start window comes back whenever
    // nothing else is on screen.
    NewOpenWindow::instance()->show();
}
