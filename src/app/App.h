#pragma once

#include "app/MenuHandler.h"
#include "platform/Application.h"
#include "platform/core/Xml.h"

#include <QPointer>
#include <QRect>
#include <QStringList>

class SingleInstance;
namespace platform {
class UserFile;
}

// The one application object: start-up, the application-level menu items, the flags other
// parts consult, and the dispatcher that hands every document to the reader of its kind.
// The start-up chain is kept out of the constructor so that tests can create an App without
// loading anything.
class App : public platform::Application, public MenuHandler {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    static App* instance() { return static_cast<App*>(QCoreApplication::instance()); }

    // Runs the start-up chain (default window, open event); main() calls it before exec().
    void start();

    bool loading = false;     // a character file is being read into a new sheet
    bool dataLoaded = false;  // the rules data have been loaded

    // --- Application events
    void Event_Open();
    // Fills the Fonts submenu with these font names, sorted; Event_Open passes the installed fonts.
    void buildFontsMenu(QStringList fonts);
    void Event_OpenDocument(const QString& file);
    void Event_EnableMenuItems() override;
    bool Event_UnhandledException(const std::exception& error, int errorNumber);

    // --- Application menu actions (always answer false)
    bool FileOpen_Action();
    bool AppleAbout_Action();
    bool HelpDiceRoller_Action();
    bool FileNew_Action();
    bool FileCharacterWizard_Action();
    bool FileCombatReference_Action();
    bool WindowsShowCharacterMenu_Action();
    bool WindowsReorderWindows_Action();
    bool EditPreferences_Action();
    bool CheckUpdates_Action();
    bool HelpViewChangeLog_Action();

    // --- Documents
    // Parses the file and hands it to the reader of its kind; reports a path it cannot read,
    // a file that does not parse and a document of no kind it knows. loading is true exactly
    // while it runs. A new character (the wizard's file) opens bound to no file, modified
    // and out of the recent items. Returns the sheet shown, nullptr when none was (a failed
    // read, or a document that is no sheet).
    enum class Opening { File, NewCharacter };
    QWidget* LoadXMLSheet(const QString& file, Opening opening = Opening::File);
    // Why the file at a path could not be read (missing, a folder, not a regular file, too
    // large, refused), in one message naming it; empty when it was read.
    static QString unopenableFileMessage(const QString& file, const platform::UserFile& read);
    static QString fileNotFoundMessage(const QString& file);
    // The reader a parsed document goes to: by the type of a wod_ulm root (ignoring case),
    // LoadVampire for any other root, nullptr for a type no reader knows.
    using Reader = void (App::*)(const xml::DocPtr& doc, const QString& file);
    static Reader readerFor(const xml::DocPtr& doc);
    void LoadVampire(const xml::DocPtr& doc, const QString& file);
    void LoadWoD(const xml::DocPtr& doc, const QString& file);
    void LoadGhoul(const xml::DocPtr& doc, const QString& file);
    void LoadWerewolf(const xml::DocPtr& doc, const QString& file);
    void LoadMage(const xml::DocPtr& doc, const QString& file);
    void LoadCreature(const xml::DocPtr& doc, const QString& file);
    void LoadCombatReference(const xml::DocPtr& doc, const QString& file);
    void LoadSkinchanger(const xml::DocPtr& doc, const QString& file);
    void LoadChangeling(const xml::DocPtr& doc, const QString& file);

    // --- Window scans
    // The title's text before the first ": ", or the whole title.
    static QString windowLabel(const QString& title);
    // One of the eight sheet labels, ignoring case.
    static bool isSheetLabel(const QString& label);
    // The front-most visible window whose label is a sheet label, or nullptr.
    static QWidget* firstVisibleSheetWindow();
    // A window's position as its top and left: the corner of its content, as every window
    // scan reads and sets it, so that one window can be put on another's corner.
    static QPoint windowTopLeft(const QWidget* window);
    static void setWindowTopLeft(QWidget* window, const QPoint& topLeft);
    // The cascade of Reorder Windows over windows listed front-most first.
    static void cascadeWindows(const QList<QWidget*>& frontMostFirst, const QRect& available,
                               bool characterWindowDrag);

    // --- Leaving
    // Closes every window front-most first (each may ask to save) and quits when all closed.
    void requestQuit();
    bool isQuitting() const { return quitting; }
    // Files named on the command line: handed over one by one.
    void openDocuments(const QStringList& files);
    // Files another launch handed over; with none, the program comes to the front.
    void documentsHandedOver(const QStringList& files);

protected:
    bool unhandledException(const std::exception& error, int errorNumber) override;

private:
    friend class WindowWatcher;
    void AddMenuHandlers();
    void windowHiddenOrClosed(QWidget* window, bool closed);
    void checkForNoVisibleWindow();
    void showStartWindow();

    bool started = false;
    bool quitting = false;
    bool noWindowCheckQueued = false;
    bool startWindowClosed = false;
};
