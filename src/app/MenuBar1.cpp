/*
 * Holds the program's menus as one flat table of items with shared actions, and builds a separate
 * QMenuBar over them for each window that asks. Before a menu shows, and whenever the focus moves,
 * refresh() switches items off and lets the menu handlers switch their own back on. A triggered
 * action goes through dispatch() along the same chain: focused control, front window, application.
 * Text editing commands that no handler takes go to the focused text field. Submenus exist once
 * per window, so their content and state are copied to each of them by refillDynamic() and
 * syncSubmenus().
 */
#include "app/MenuBar1.h"

#include "app/App.h"
#include "app/MenuHandler.h"
#include "data/DataUi.h"
#include "platform/Dialogs.h"
#include "platform/Application.h"
#include "platform/WindowRegistry.h"
#include "platform/core/PlainTip.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace {

// A plain pointer rather than a static object, so that release() can destroy the bar at a chosen
// moment and a later instance() can build a new one.
MenuBar1*& theMenuBar()
{
    static MenuBar1* bar = nullptr;
    return bar;
}

// Keeps the caption as it was given, because the action's text may have its ampersands doubled for
// display.
const char* const CaptionProperty = "gloamholdCaption";
const char* const ItemNameProperty = "gloamholdItemName";

// The items that follow the focused text field rather than a handler's enabling.
const QStringList& editItemNames()
{
    // refresh() leaves these out of its general switching off, enableEditItems() sets them, and
    // dispatch() passes them to editAction() as a last resort. A name added here needs support in
    // both of those methods.
    static const QStringList names = {QStringLiteral("EditUndo"),      QStringLiteral("EditCut"),
                                      QStringLiteral("EditCopy"),      QStringLiteral("EditPaste"),
                                      QStringLiteral("EditSelectAll"), QStringLiteral("EditClear")};
    return names;
}

// "Cmd" is the command modifier of the design; Ctrl plays its part here.
QKeySequence toKeySequence(const QString& shortcut)
{
    // "Cmd+Shift+S" becomes "Ctrl+Shift+S". On macOS Qt itself takes Ctrl in a key sequence to
    // mean the Command key, so one spelling serves all platforms.
    if (shortcut.isEmpty())
        return {};
    QString text = shortcut;
    text.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
    return QKeySequence::fromString(text, QKeySequence::PortableText);
}

// Qt reads a single & in a menu text as the mark for a mnemonic. "Rock & Roll" has to be passed as
// "Rock && Roll" to show its ampersand.
QString escapeAmpersands(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// A cross-cast: a window inherits from its Qt class and from MenuHandler side by side, so only
// dynamic_cast can get from one to the other. Null in, or an object that is no handler, gives
// null.
MenuHandler* handlerOf(QObject* object) { return object ? dynamic_cast<MenuHandler*>(object) : nullptr; }

}  // namespace

// ---------------------------------------------------------------------------------------------

OpenRecentMenuItem::OpenRecentMenuItem(const QString& name, const QString& path, QObject* parent)
    : QAction(parent), fileName(name), filePath(path)
{
    setObjectName(QStringLiteral("OpenRecentMenuItem"));
    MenuBar1::setPlainCaption(this, shortenedCaption(name));
    // Shortened or not, where the file lives tells apart two of one name.
    setToolTip(platform::plainTip(path));
    setStatusTip(path);
    connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

QString OpenRecentMenuItem::shortenedCaption(const QString& name)
{
    // Cut in the middle, so that the start of the name and its extension both stay.
    const QFontMetrics metrics(QApplication::font("QMenu"));
    // A name that fits kMaxCaptionWidth comes back unchanged. The width is measured in the font of
    // menus, which can differ from the application's font.
    return metrics.elidedText(name, Qt::ElideMiddle, kMaxCaptionWidth);
}

bool OpenRecentMenuItem::Event_Action()
{
    const QFileInfo file(filePath);
    // A relative path is turned down even if a file happens to match, since its meaning would
    // change with the working directory.
    if (file.isAbsolute() && file.exists()) {
        // Opened without the wait window; the reader moves the file to the top of the list.
        App::instance()->LoadXMLSheet(filePath);
        return false;
    }
    // The file is gone (or the entry never named one a path can find): an entry that can
    // never open leaves the list once the user is told.
    platform::MsgBox(App::fileNotFoundMessage(filePath.isEmpty() ? fileName : filePath));
    Data::RemoveRecentOpenItem(fileName, filePath);
    return false;
}

// ---------------------------------------------------------------------------------------------

MenuBar1& MenuBar1::instance()
{
    MenuBar1*& bar = theMenuBar();
    if (!bar) {
        bar = new MenuBar1;
        // The pointer is stored before build() runs, so a call to instance() made during the build
        // finds this bar instead of starting a second one.
        bar->build();
    }
    return *bar;
}

// Deletes the actions too, as they are children of the bar. References from instance() and
// pointers from item() must not be used afterwards.
void MenuBar1::release()
{
    delete theMenuBar();
    theMenuBar() = nullptr;
}

MenuBar1::MenuBar1()
{
    // The states have to follow the focus even when no menu is opened, because a disabled action
    // ignores its shortcut. The lent control is updated first, since refresh() reads it through
    // focusedControl().
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // A menu bar takes the focus for keyboard navigation of its menus (Alt, or Escape out
        // of an open menu) and hands it back when that ends; meanwhile the control it came
        // from still answers the menus.
        if (!qobject_cast<QMenuBar*>(now))
            focusLentToMenuBar = nullptr;
        else if (old && !qobject_cast<QMenuBar*>(old) && old->window() == now->window())
            focusLentToMenuBar = old;
        refresh();
    });
    // The active window can change without a change of focus widget that the connection above
    // would notice.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { refresh(); });
}

MenuBar1::~MenuBar1() = default;

// Appends one row to the table. An empty parent marks a top-level menu. A separator keeps a null
// action, so code that walks the items has to check the action or the kind before using it.
void MenuBar1::add(const QString& parent, const QString& name, const QString& caption, Kind kind,
                   const QString& shortcut)
{
    Item it{parent, name, caption, shortcut, kind, nullptr};
    if (kind != Kind::Separator) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setProperty(ItemNameProperty, name);
        action->setProperty(CaptionProperty, caption);
        action->setShortcut(toKeySequence(shortcut));
        // The roles tell Qt on macOS which items belong in the application menu. NoRole matters as
        // well: under the default role Qt may move an item there because of its text.
        switch (kind) {
        case Kind::Quit:
            action->setMenuRole(QAction::QuitRole);
            break;
        case Kind::Preferences:
            action->setMenuRole(QAction::PreferencesRole);
            break;
        case Kind::About:
            action->setMenuRole(QAction::AboutRole);
            break;
        default:
            action->setMenuRole(QAction::NoRole);
            break;
        }
        // The item from build() is member 0 of the font list; addFontName() carries on from 1.
        if (kind == Kind::FontArray) {
            action->setData(0);
            fontNames.append(action);
        }
        if (kind == Kind::Quit)
            connect(action, &QAction::triggered, this, [this] { quit(); });
        else if (kind != Kind::Menu && kind != Kind::Submenu) {
            const int index = kind == Kind::FontArray ? 0 : -1;
            connect(action, &QAction::triggered, this, [this, name, index] { guardedDispatch(name, index < 0 ? 0 : index); });
        }
        it.action = action;
    }
    // The table receives a copy, so the action must be in place before this line.
    items.push_back(it);
}

// The order of the calls is the order on screen, because populate() walks the table from front to
// back. An entry finds its menu by the parent string, which must equal that menu's name exactly.
// Separators may share a name since item() skips them, but for other items the first match wins.
void MenuBar1::build()
{
    const QString file = QStringLiteral("FileMenu");
    const QString edit = QStringLiteral("EditMenu");
    const QString format = QStringLiteral("FormatMenu");
    const QString windows = QStringLiteral("WindowMenu");
    const QString help = QStringLiteral("HelpMenu");
    const QString sep = QStringLiteral("-");

    // File (Untitled1)
    add({}, file, QStringLiteral("&File"), Kind::Menu);
    add(file, QStringLiteral("FileNew"), QStringLiteral("New"), Kind::Plain, QStringLiteral("Cmd+N"));
    add(file, QStringLiteral("FileOpen"), QStringLiteral("Open..."), Kind::Plain, QStringLiteral("Cmd+O"));
    add(file, QStringLiteral("FileOpenRecent"), QStringLiteral("Open Recent"), Kind::Submenu);
    add(file, QStringLiteral("UntitledItem"), sep, Kind::Separator);
    add(file, QStringLiteral("FileClose"), QStringLiteral("Close"), Kind::Plain, QStringLiteral("Cmd+W"));
    add(file, QStringLiteral("FileSave"), QStringLiteral("Save"), Kind::Plain, QStringLiteral("Cmd+S"));
    add(file, QStringLiteral("FileSaveAs"), QStringLiteral("Save As..."), Kind::Plain, QStringLiteral("Cmd+Shift+S"));
    add(file, QStringLiteral("UntitledItem"), sep, Kind::Separator);
    add(file, QStringLiteral("FileCharacterWizard"), QStringLiteral("Character Creator..."), Kind::Plain);
    add(file, QStringLiteral("FileCombatReference"), QStringLiteral("Combat Reference..."), Kind::Plain);
    add(file, QStringLiteral("UntitledItem"), sep, Kind::Separator);
    add(file, QStringLiteral("FileHTMLExport"), QStringLiteral("HTML Export"), Kind::Submenu);
    // The parent here is the submenu's name, so these two rows are reached when fillDynamic()
    // calls populate() for "FileHTMLExport".
    add(QStringLiteral("FileHTMLExport"), QStringLiteral("HTMLExportPreview"), QStringLiteral("Preview..."), Kind::Plain);
    add(QStringLiteral("FileHTMLExport"), QStringLiteral("HTMLExportSaveasHTML"), QStringLiteral("Save as HTML..."), Kind::Plain);
    add(file, QStringLiteral("UntitledItem"), sep, Kind::Separator);
    add(file, QStringLiteral("FileQuit"), QStringLiteral("Quit"), Kind::Quit, QStringLiteral("Cmd+Q"));

    // Edit (Untitled2)
    add({}, edit, QStringLiteral("&Edit"), Kind::Menu);
    add(edit, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), Kind::Plain, QStringLiteral("Cmd+Z"));
    add(edit, QStringLiteral("UntitledMenu0"), sep, Kind::Separator);
    add(edit, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), Kind::Plain, QStringLiteral("Cmd+X"));
    add(edit, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), Kind::Plain, QStringLiteral("Cmd+C"));
    add(edit, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), Kind::Plain, QStringLiteral("Cmd+V"));
    add(edit, QStringLiteral("UntitledItem"), sep, Kind::Separator);
    add(edit, QStringLiteral("EditSelectAll"), QStringLiteral("Select All"), Kind::Plain, QStringLiteral("Cmd+A"));
    add(edit, QStringLiteral("EditClear"), QStringLiteral("Clear"), Kind::Plain);
    add(edit, QStringLiteral("UntitledSeparator1"), sep, Kind::Separator);
    add(edit, QStringLiteral("EditPreferences"), QStringLiteral("Preferences..."), Kind::Preferences, QStringLiteral("Cmd+,"));

    // Format (Untitled3)
    add({}, format, QStringLiteral("Format"), Kind::Menu);
    add(format, QStringLiteral("FormatBold"), QStringLiteral("Bold"), Kind::Plain, QStringLiteral("Cmd+B"));
    add(format, QStringLiteral("FormatItalic"), QStringLiteral("Italic"), Kind::Plain, QStringLiteral("Cmd+I"));
    add(format, QStringLiteral("FormatUnderline"), QStringLiteral("Underline"), Kind::Plain, QStringLiteral("Cmd+U"));
    add(format, QStringLiteral("UntitledSeparator"), sep, Kind::Separator);
    add(format, QStringLiteral("FormatBigger"), QStringLiteral("Bigger"), Kind::Plain, QStringLiteral("Cmd+>"));
    add(format, QStringLiteral("FormatSmaller"), QStringLiteral("Smaller"), Kind::Plain, QStringLiteral("Cmd+<"));
    add(format, QStringLiteral("UntitledSeparator3"), sep, Kind::Separator);
    add(format, QStringLiteral("FormatShowColors"), QStringLiteral("Show Colors..."), Kind::Plain);
    add(format, QStringLiteral("UntitledSeparator4"), sep, Kind::Separator);
    add(format, QStringLiteral("FormatFonts"), QStringLiteral("Fonts"), Kind::Submenu);
    add(QStringLiteral("FormatFonts"), QStringLiteral("FontName"), QStringLiteral("Untitled"), Kind::FontArray);

    // Windows (Untitled4)
    add({}, windows, QStringLiteral("Windows"), Kind::Menu);
    add(windows, QStringLiteral("WindowsShowCharacterMenu"), QStringLiteral("Show Character Menu..."), Kind::Plain);
    add(windows, QStringLiteral("WindowsReorderWindows"), QStringLiteral("Reorder Windows"), Kind::Plain);

    // Help (Untitled6)
    add({}, help, QStringLiteral("Help"), Kind::Menu);
    add(help, QStringLiteral("HelpDiceRoller"), QStringLiteral("Dice Roller..."), Kind::Plain, QStringLiteral("Cmd+D"));
    add(help, QStringLiteral("HelpStartingPoints"), QStringLiteral("Starting Points..."), Kind::Plain);
    add(help, QStringLiteral("UntitledSeparator0"), sep, Kind::Separator);
    add(help, QStringLiteral("CheckUpdates"), QStringLiteral("Check for Updates..."), Kind::Plain);
    add(help, QStringLiteral("HelpViewChangeLog"), QStringLiteral("View Change Log..."), Kind::Plain);
    add(help, QStringLiteral("UntitledSeparator2"), sep, Kind::Separator);
    add(help, QStringLiteral("AppleAbout"), QStringLiteral("About..."), Kind::About);
}

// Ignores case and passes over separators. Unknown names give null, yet several methods here use
// the result unchecked, so "FormatFonts", "FileOpenRecent", "FileHTMLExport" with its two items,
// and the six edit items must stay in build().
QAction* MenuBar1::item(const QString& name) const
{
    for (const Item& it : items)
        if (it.action && it.name.compare(name, Qt::CaseInsensitive) == 0)
            return it.action;
    return nullptr;
}

QAction* MenuBar1::FontName(int index) const { return index >= 0 && index < fontNames.size() ? fontNames.at(index) : nullptr; }

// The new action goes into fontNames but not into the item table, so item("FontName") keeps
// returning member 0 and the others are reached through FontName(index).
QAction* MenuBar1::addFontName()
{
    // The size before appending is the new index: with only the built-in member present it is 1,
    // and handlers are then called with ("FontName", 1).
    const int index = static_cast<int>(fontNames.size());
    auto* action = new QAction(QStringLiteral("Untitled"), this);
    action->setObjectName(QStringLiteral("FontName"));
    action->setProperty(ItemNameProperty, QStringLiteral("FontName"));
    action->setProperty(CaptionProperty, QStringLiteral("Untitled"));
    action->setData(index);
    // Takes over the submenu's present state so that the entry matches its neighbours until the
    // next refresh() sets them all.
    action->setEnabled(item(QStringLiteral("FormatFonts"))->isEnabled());
    connect(action, &QAction::triggered, this, [this, index] { guardedDispatch(QStringLiteral("FontName"), index); });
    fontNames.append(action);
    refillDynamic(QStringLiteral("FormatFonts"));
    return action;
}

void MenuBar1::setPlainCaption(QAction* action, const QString& caption)
{
    action->setProperty(CaptionProperty, caption);
    action->setText(escapeAmpersands(caption));
}

// Returns the stored caption, which for table items still contains the mnemonic mark, such as
// "Cu&t". An action without the property gives its displayed text.
QString MenuBar1::caption(const QAction* action)
{
    const QVariant c = action->property(CaptionProperty);
    return c.isValid() ? c.toString() : action->text();
}

QStringList MenuBar1::itemNames() const
{
    QStringList names;
    for (const Item& it : items)
        names.append(it.name);
    return names;
}

// Gives the shortcut as written in build(), such as "Cmd+N", not the converted key sequence. An
// unknown name and an item without a shortcut both give an empty string.
QString MenuBar1::shortcutText(const QString& name) const
{
    for (const Item& it : items)
        if (it.name.compare(name, Qt::CaseInsensitive) == 0)
            return it.shortcut;
    return {};
}

QList<OpenRecentEntry> MenuBar1::openRecentItems() const
{
    QList<OpenRecentEntry> entries;
    for (const OpenRecentMenuItem* it : recentItems)
        entries.append({it->name(), it->path()});
    return entries;
}

void MenuBar1::setOpenRecentItems(const QList<OpenRecentEntry>& entries)
{
    // The old actions are kept aside until every open menu has been refilled with the new ones,
    // and are scheduled for deletion after that.
    const QList<OpenRecentMenuItem*> old = recentItems;
    recentItems.clear();
    for (const OpenRecentEntry& e : entries)
        recentItems.append(new OpenRecentMenuItem(e.name, e.path, this));
    refillDynamic(QStringLiteral("FileOpenRecent"));
    // An entry may be rebuilding the list from inside its own action (a reader opened it).
    for (OpenRecentMenuItem* it : old)
        it->deleteLater();
    item(QStringLiteral("FileOpenRecent"))->setEnabled(!recentItems.isEmpty());
    // Enabling the item changes only the shared action; this carries the state over to the submenu
    // in each window.
    syncSubmenus();
}

QMenuBar* MenuBar1::createMenuBar(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    // A desktop with a global menu would show every window's bar in one place; keep each
    // bar in its window so every window has its menus at hand.
    bar->setNativeMenuBar(false);
    for (const Item& it : items) {
        if (it.kind != Kind::Menu)
            continue;
        // The menu belongs to this bar alone, while the ordinary items put into it are the shared
        // actions. Changing one of those shows in all windows at once.
        QMenu* menu = bar->addMenu(it.caption);
        menu->setObjectName(it.name);
        connect(menu, &QMenu::aboutToShow, this, [this] { refresh(); });
        populate(menu, it.name);
    }
    return bar;
}

void MenuBar1::installOn(QMainWindow* window) { window->setMenuBar(createMenuBar(window)); }

// Adds the shared actions themselves, not copies, so they trigger the same dispatch and follow the
// same enabled state as in the menus.
void MenuBar1::addShortcutsTo(QWidget* window)
{
    for (const Item& it : items)
        if (it.action && !it.action->shortcut().isEmpty())
            window->addAction(it.action);
}

void MenuBar1::populate(QMenu* menu, const QString& parentName)
{
    for (const Item& it : items) {
        if (it.parent != parentName)
            continue;
        switch (it.kind) {
        case Kind::Separator:
            menu->addSeparator()->setObjectName(it.name);
            break;
        case Kind::Submenu: {
            QMenu* sub = menu->addMenu(it.caption);
            sub->setObjectName(it.name);
            // A QMenu brings its own action, separate from the one in the table. The table's
            // action holds the state, and is copied here at creation and by syncSubmenus() later.
            sub->menuAction()->setEnabled(it.action->isEnabled());
            sub->setToolTipsVisible(it.name == QLatin1String("FileOpenRecent"));  // the recent files' paths
            connect(sub, &QMenu::aboutToShow, this, [this] { refresh(); });
            // Remembered so that later changes reach this window's submenu. The entry's pointer
            // turns null when the window takes the menu down with it, and syncSubmenus() drops it
            // then.
            liveSubmenus.append({sub, it.name});
            fillDynamic(sub, it.name);
            break;
        }
        case Kind::FontArray:
            break;  // all members are added with their submenu
        default:
            menu->addAction(it.action);
            break;
        }
    }
}

// Recent files and fonts come from their own lists; other submenus are filled from the table. The
// call back into populate() is what allows submenus within submenus.
void MenuBar1::fillDynamic(QMenu* submenu, const QString& name)
{
    if (name == QLatin1String("FileOpenRecent")) {
        for (OpenRecentMenuItem* it : recentItems)
            submenu->addAction(it);
    } else if (name == QLatin1String("FormatFonts")) {
        submenu->addActions(fontNames);
    } else {
        populate(submenu, name);
    }
}

void MenuBar1::refillDynamic(const QString& name)
{
    for (const LiveSubmenu& live : std::as_const(liveSubmenus)) {
        if (!live.menu || live.name != name)
            continue;
        // actions() returns a list of its own, so removing from the menu does not disturb the
        // loop. The actions belong to the menu bar object and outlive the removal.
        for (QAction* a : live.menu->actions())
            live.menu->removeAction(a);
        fillDynamic(live.menu, name);
    }
}

void MenuBar1::syncSubmenus()
{
    // Goes first, because the loop below uses each menu without a null check.
    liveSubmenus.removeIf([](const LiveSubmenu& l) { return l.menu.isNull(); });
    for (const LiveSubmenu& live : std::as_const(liveSubmenus))
        live.menu->menuAction()->setEnabled(item(live.name)->isEnabled());
}

// Can only switch items on. It is meant for Event_EnableMenuItems() overrides, which refresh()
// calls after switching items off; an item enabled at another time stays so until the next
// refresh(). Unknown names are ignored.
void MenuBar1::enableItems(std::initializer_list<const char*> names)
{
    MenuBar1& bar = instance();
    for (const char* name : names)
        if (QAction* a = bar.item(QString::fromLatin1(name)))
            a->setEnabled(true);
}

QWidget* MenuBar1::frontWindow()
{
    if (QWidget* active = QApplication::activeWindow())
        return active;
    // With no active window, as when another program is in front, the first visible window in the
    // registry's order stands in.
    for (QWidget* w : platform::WindowRegistry::instance().windows())
        if (w->isVisible())
            return w;
    return nullptr;
}

QWidget* MenuBar1::focusedControl()
{
    QWidget* focus = QApplication::focusWidget();
    // While the menu bar has the keyboard focus, the control that lent it is returned. Otherwise
    // opening a menu by keyboard would make Cut or Copy lose the field they are meant for.
    if (qobject_cast<QMenuBar*>(focus) && instance().focusLentToMenuBar)
        return instance().focusLentToMenuBar;
    return focus;
}

// Stopping short of the window keeps it from being asked twice, since refresh() and dispatch() ask
// the front window next.
MenuHandler* MenuBar1::focusedControlHandler()
{
    // The focused control, or the control it is part of, up to (not including) its window.
    for (QWidget* w = focusedControl(); w && !w->isWindow(); w = w->parentWidget())
        if (MenuHandler* h = handlerOf(w))
            return h;
    return nullptr;
}

void MenuBar1::refresh()
{
    // A handler called below may move the focus, which leads back here. A nested run would switch
    // items off again while the outer one is still collecting them.
    if (refreshing)
        return;
    refreshing = true;
    const QStringList& editItems = editItemNames();
    for (const Item& it : items) {
        if (!it.action)
            continue;
        // Menus, Quit and font entries take the default branch and are switched on; the font
        // entries are then set to their submenu's state further down.
        switch (it.kind) {
        case Kind::Plain:
        case Kind::Preferences:
        case Kind::About:
            if (!editItems.contains(it.name))
                it.action->setEnabled(false);
            break;
        case Kind::Submenu:
            it.action->setEnabled(false);
            break;
        default:
            it.action->setEnabled(true);
            break;
        }
    }

    // Each handler in the chain may add to what the earlier ones enabled, so an item is available
    // if one of the three wants it.
    if (MenuHandler* control = focusedControlHandler())
        control->Event_EnableMenuItems();
    if (MenuHandler* window = handlerOf(frontWindow()))
        window->Event_EnableMenuItems();
    if (MenuHandler* app = handlerOf(QCoreApplication::instance()))
        app->Event_EnableMenuItems();

    // Runs after the handlers, so the focused text field decides about the edit items even if a
    // handler enabled one of them.
    enableEditItems();
    const bool fonts = item(QStringLiteral("FormatFonts"))->isEnabled();
    for (QAction* member : std::as_const(fontNames))
        member->setEnabled(fonts);
    for (OpenRecentMenuItem* entry : std::as_const(recentItems))
        entry->setEnabled(true);
    // Whatever a handler did to this submenu is replaced: it is enabled exactly when the recent
    // list has entries. HTML Export below likewise follows its two items.
    item(QStringLiteral("FileOpenRecent"))->setEnabled(!recentItems.isEmpty());
    item(QStringLiteral("FileHTMLExport"))
        ->setEnabled(item(QStringLiteral("HTMLExportPreview"))->isEnabled() ||
                     item(QStringLiteral("HTMLExportSaveasHTML"))->isEnabled());
    // Has to come after the last change to a submenu item, since it copies those states into the
    // windows.
    syncSubmenus();
    refreshing = false;
}

void MenuBar1::enableEditItems()
{
    // All six stay false when the focus is on no text field or on nothing.
    bool undo = false, cut = false, copy = false, paste = false, selectAll = false, clear = false;
    QWidget* focus = focusedControl();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        const bool editable = !line->isReadOnly();
        // A field that hides its text must not give it away through the clipboard. With a
        // selection in an editable password field, Copy and Cut are off while Clear is still on.
        const bool visibleText = line->echoMode() == QLineEdit::Normal;
        undo = editable && line->isUndoAvailable();
        copy = visibleText && line->hasSelectedText();
        cut = copy && editable;
        paste = editable;
        selectAll = !line->text().isEmpty();
        clear = editable && line->hasSelectedText();
    } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
        // In a read-only text with a selection, such as the change log, Copy and Select All are on
        // and the other four are off.
        const bool editable = !text->isReadOnly();
        const bool selected = text->textCursor().hasSelection();
        undo = editable && text->document()->isUndoAvailable();
        copy = selected;
        cut = selected && editable;
        paste = editable && text->canPaste();
        selectAll = !text->document()->isEmpty();
        clear = selected && editable;
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        const bool editable = !plain->isReadOnly();
        const bool selected = plain->textCursor().hasSelection();
        undo = editable && plain->document()->isUndoAvailable();
        copy = selected;
        cut = selected && editable;
        paste = editable && plain->canPaste();
        selectAll = !plain->document()->isEmpty();
        clear = selected && editable;
    }
    item(QStringLiteral("EditUndo"))->setEnabled(undo);
    item(QStringLiteral("EditCut"))->setEnabled(cut);
    item(QStringLiteral("EditCopy"))->setEnabled(copy);
    item(QStringLiteral("EditPaste"))->setEnabled(paste);
    item(QStringLiteral("EditSelectAll"))->setEnabled(selectAll);
    item(QStringLiteral("EditClear"))->setEnabled(clear);
}

// A menu command's exception is reported here, before it unwinds through Qt's menu code.
void MenuBar1::guardedDispatch(const QString& name, int index)
{
    platform::guarded(std::function<void()>([this, name, index] { dispatch(name, index); }))();
}

// A handler that returns true ends the search; false passes the command on to the next. The order
// matches refresh(), and edit commands that nobody took reach the focused field last.
void MenuBar1::dispatch(const QString& name, int index)
{
    if (MenuHandler* control = focusedControlHandler())
        if (control->MenuAction(name, index))
            return;
    if (MenuHandler* window = handlerOf(frontWindow()))
        if (window->MenuAction(name, index))
            return;
    if (MenuHandler* app = handlerOf(QCoreApplication::instance()))
        if (app->MenuAction(name, index))
            return;
    if (editItemNames().contains(name, Qt::CaseInsensitive))
        editAction(name);
}

void MenuBar1::editAction(const QString& name)
{
    QWidget* focus = focusedControl();
    if (!focus)
        return;
    // Handled apart from the slots below because Qt's own clear() would empty the whole field,
    // while this command removes just the selection.
    if (name.compare(QLatin1String("EditClear"), Qt::CaseInsensitive) == 0) {
        if (auto* line = qobject_cast<QLineEdit*>(focus)) {
            // Without a selection del() would delete the character after the cursor, so it is
            // called only when there is one. removeSelectedText() in the other branches does
            // nothing in that case.
            if (line->hasSelectedText())
                line->del();
        } else if (auto* text = qobject_cast<QTextEdit*>(focus)) {
            text->textCursor().removeSelectedText();
        } else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
            plain->textCursor().removeSelectedText();
        }
        return;
    }
    // The slots are called by name, so one table serves the three unrelated text classes. A
    // focused widget without such a slot is left unchanged. The names are in lower case to match
    // name.toLower().
    static const QList<std::pair<QString, const char*>> editSlots = {
        {QStringLiteral("editundo"), "undo"}, {QStringLiteral("editcut"), "cut"},
        {QStringLiteral("editcopy"), "copy"}, {QStringLiteral("editpaste"), "paste"},
        {QStringLiteral("editselectall"), "selectAll"}};
    for (const auto& [itemName, slot] : editSlots)
        if (itemName == name.toLower())
            QMetaObject::invokeMethod(focus, slot);
}

// Connected straight to the Quit action, so the command does not pass through dispatch() and no
// menu handler can take it.
void MenuBar1::quit() { App::instance()->requestQuit(); }
