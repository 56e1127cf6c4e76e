#pragma once

// The program's one menu bar: every item is a named QAction shared by all windows. Each
// window shows its own QMenuBar built from these actions (createMenuBar / installOn), so
// shortcuts and enabled states are the same everywhere. Items are addressed by name.
//
// Enabling: whenever focus or the front window changes, and before a menu opens, every
// item answered by code starts disabled and the focused control, the front window and the
// application (each a MenuHandler) enable theirs. Choosing an item dispatches its name to
// the focused control, then the front window, then the application.

#include <QAction>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class MenuHandler;
class QMainWindow;
class QMenu;
class QMenuBar;
class QWidget;

// One entry of the Open Recent submenu: the file's name as shown, and its absolute path.
struct OpenRecentEntry {
    QString name;
    QString path;
    bool operator==(const OpenRecentEntry&) const = default;
};

// An entry of Open Recent; it answers itself by opening its file.
class OpenRecentMenuItem : public QAction {
    Q_OBJECT
public:
    OpenRecentMenuItem(const QString& name, const QString& path, QObject* parent);
    QString name() const { return fileName; }
    QString path() const { return filePath; }  // the tag
    bool Event_Action();

    // The caption of a file name: a name wider than kMaxCaptionWidth pixels in the menu font
    // loses its middle ("Ilona…Vasquez.xml"), so a long name never makes Open Recent as wide
    // as the screen. The full path is the entry's tooltip.
    static constexpr int kMaxCaptionWidth = 400;
    static QString shortenedCaption(const QString& name);

private:
    QString fileName;
    QString filePath;
};

class MenuBar1 : public QObject {
    Q_OBJECT
public:
    static MenuBar1& instance();  // built on first use
    static void release();        // the application's end

    // The item of that name anywhere in the menu bar (names compared ignoring case; the
    // first of several separators), or nullptr. Menus and submenus are items too: their
    // action carries the enabled state and caption that every window's copy follows.
    QAction* item(const QString& name) const;
    // The member of the FontName item array with that index, or nullptr.
    QAction* FontName(int index) const;
    int fontNameCount() const { return static_cast<int>(fontNames.size()); }
    // A new FontName member with the caption "Untitled" and the next index.
    QAction* addFontName();
    // Shows outside text (font and file names) as written: "&" is not an access key.
    static void setPlainCaption(QAction* action, const QString& caption);
    // The caption without access-key escaping, as set by setPlainCaption or the table.
    static QString caption(const QAction* action);

    // Every item name in menu order (menus, submenus, separators and FontName member 0).
    QStringList itemNames() const;
    QString shortcutText(const QString& name) const;  // as designed, e.g. "Cmd+Shift+S"

    // Open Recent, newest first. The submenu is the working copy of the recent list.
    QList<OpenRecentEntry> openRecentItems() const;
    void setOpenRecentItems(const QList<OpenRecentEntry>& entries);
    QList<OpenRecentMenuItem*> openRecentMenuItems() const { return recentItems; }

    // A menu bar for a window, built from the shared items.
    QMenuBar* createMenuBar(QWidget* parent);
    void installOn(QMainWindow* window);
    // For a window that shows no menu bar: its shortcuts still work while it is in front.
    void addShortcutsTo(QWidget* window);

    // Enables the named items (from an Event_EnableMenuItems).
    static void enableItems(std::initializer_list<const char*> names);

    // Brings enabled states up to date now; runs by itself on focus and window changes.
    void refresh();
    // Runs the handler of the item: focused control, front window, application.
    void dispatch(const QString& name, int index = 0);

    // The window in front (the active one, else the front-most visible one).
    static QWidget* frontWindow();
    // The control with the keyboard focus; while a menu bar holds the focus for keyboard
    // navigation, the control it took the focus from.
    static QWidget* focusedControl();
    static MenuHandler* focusedControlHandler();

private:
    void guardedDispatch(const QString& name, int index);
    enum class Kind { Menu, Plain, Separator, Submenu, Quit, Preferences, About, FontArray };
    struct Item {
        QString parent;  // empty for a menu
        QString name;
        QString caption;
        QString shortcut;
        Kind kind;
        QAction* action;  // nullptr for separators
    };

    MenuBar1();
    ~MenuBar1() override;
    void build();
    void add(const QString& parent, const QString& name, const QString& caption, Kind kind,
             const QString& shortcut = {});
    void populate(QMenu* menu, const QString& parentName);
    void fillDynamic(QMenu* submenu, const QString& name);
    void refillDynamic(const QString& name);
    void syncSubmenus();
    void enableEditItems();
    void editAction(const QString& name);
    void quit();

    std::vector<Item> items;
    QList<QAction*> fontNames;
    QList<OpenRecentMenuItem*> recentItems;
    struct LiveSubmenu {
        QPointer<QMenu> menu;
        QString name;
    };
    QList<LiveSubmenu> liveSubmenus;
    QPointer<QWidget> focusLentToMenuBar;
    bool refreshing = false;
};
