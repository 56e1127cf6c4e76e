/*
 * Checks the one shared set of menu actions: its order and captions, its copies in the windows'
 * menu bars, and which items are enabled and answered. Handlers are sought in the focused control,
 * then in the front window, then in the application, so tests activate a window, set the focus and
 * call refresh() before they read an item's state. HandlerWindow and StyledControl stand for a
 * sheet and a styled text field and record what reaches them. The menu bar outlives each test, so
 * tests that fill Open Recent clear it again.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/MenuHandler.h"
#include "app/WaitWindow.h"
#include "data/core/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

MenuBar1& bar() { return MenuBar1::instance(); }

// A misspelt name fails the test here and returns false, so a check that an item is disabled
// cannot pass because the item does not exist.
bool enabled(const char* name)
{
    QAction* a = bar().item(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a && a->isEnabled();
}

// A window that answers some items, as a sheet or a tool window would.
class HandlerWindow : public QMainWindow, public MenuHandler {
public:
    // Installs the shared menus in this window, then binds a recorder for each name, so a test can
    // see which commands reached the window.
    explicit HandlerWindow(QStringList answered) : items(std::move(answered))
    {
        MenuBar1::instance().installOn(this);
        // The lambda copies the name, as the handler runs long after this loop has ended.
        for (const QString& name : items)
            bindMenuHandler(name, [this, name] { chosen.append(name); });
        // The main window takes ownership of the field.
        setCentralWidget(field = new QLineEdit);
    }
    // Enables just the names the window was given. The look-up result is used unchecked, so each
    // name must belong to an existing item, in any letter case.
    void Event_EnableMenuItems() override
    {
        for (const QString& name : items)
            MenuBar1::instance().item(name)->setEnabled(true);
    }
    QStringList items;
    // The names of the commands received, in the order they were chosen and in the spelling they
    // were bound with.
    QStringList chosen;
    QLineEdit* field = nullptr;
};

// A focused control that answers the Format menu, as the styled text field does.
class StyledControl : public QTextEdit, public MenuHandler {
public:
    // Shows both kinds of handler: one without arguments, and one that is told the index of the
    // item in an indexed group.
    StyledControl()
    {
        bindMenuHandler(QStringLiteral("FormatBold"), [this] { ++bold; });
        bindMenuHandler(QStringLiteral("FontName"), [this](int index) { fontIndex = index; });
    }
    void Event_EnableMenuItems() override
    {
        // The single fonts are not named here; a test below expects them to follow the Fonts
        // submenu.
        MenuBar1::enableItems({"FormatBigger", "FormatBold", "FormatItalic", "FormatSmaller", "FormatUnderline",
                               "FormatShowColors", "FormatFonts"});
    }
    int bold = 0;
    // -1 means no font has been chosen yet; 0 would be a real index.
    int fontIndex = -1;
};

// Keyboard focus takes effect in the active window, so tests of focused controls come through
// here. A failed ASSERT leaves this helper alone; the test itself carries on.
void activate(QWidget* w)
{
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

}  // namespace

TEST(MenuBar, holdsEveryItemInMenuOrderWithCaptionsAndShortcuts)
{
    // A null caption marks a separator and an empty shortcut means that the item must have none.
    struct Row {
        const char* name;
        const char* caption;
        const char* shortcut;
    };
    // Separators are checked by name only.
    const Row rows[] = {
        {"FileMenu", "&File", ""}, {"FileNew", "New", "Ctrl+N"}, {"FileOpen", "Open...", "Ctrl+O"},
        {"FileOpenRecent", "Open Recent", ""}, {"UntitledItem", nullptr, ""}, {"FileClose", "Close", "Ctrl+W"},
        {"FileSave", "Save", "Ctrl+S"}, {"FileSaveAs", "Save As...", "Ctrl+Shift+S"}, {"UntitledItem", nullptr, ""},
        {"FileCharacterWizard", "Character Creator...", ""}, {"FileCombatReference", "Combat Reference...", ""},
        {"UntitledItem", nullptr, ""}, {"FileHTMLExport", "HTML Export", ""}, {"HTMLExportPreview", "Preview...", ""},
        {"HTMLExportSaveasHTML", "Save as HTML...", ""}, {"UntitledItem", nullptr, ""}, {"FileQuit", "Quit", "Ctrl+Q"},
        {"EditMenu", "&Edit", ""}, {"EditUndo", "&Undo", "Ctrl+Z"}, {"UntitledMenu0", nullptr, ""},
        {"EditCut", "Cu&t", "Ctrl+X"}, {"EditCopy", "&Copy", "Ctrl+C"}, {"EditPaste", "&Paste", "Ctrl+V"},
        {"UntitledItem", nullptr, ""}, {"EditSelectAll", "Select All", "Ctrl+A"}, {"EditClear", "Clear", ""},
        {"UntitledSeparator1", nullptr, ""}, {"EditPreferences", "Preferences...", "Ctrl+,"},
        {"FormatMenu", "Format", ""}, {"FormatBold", "Bold", "Ctrl+B"}, {"FormatItalic", "Italic", "Ctrl+I"},
        {"FormatUnderline", "Underline", "Ctrl+U"}, {"UntitledSeparator", nullptr, ""},
        {"FormatBigger", "Bigger", "Ctrl+>"}, {"FormatSmaller", "Smaller", "Ctrl+<"},
        {"UntitledSeparator3", nullptr, ""}, {"FormatShowColors", "Show Colors...", ""},
        {"UntitledSeparator4", nullptr, ""}, {"FormatFonts", "Fonts", ""}, {"FontName", "Untitled", ""},
        {"WindowMenu", "Windows", ""}, {"WindowsShowCharacterMenu", "Show Character Menu...", ""},
        {"WindowsReorderWindows", "Reorder Windows", ""}, {"HelpMenu", "Help", ""},
        {"HelpDiceRoller", "Dice Roller...", "Ctrl+D"}, {"HelpStartingPoints", "Starting Points...", ""},
        {"UntitledSeparator0", nullptr, ""}, {"CheckUpdates", "Check for Updates...", ""},
        {"HelpViewChangeLog", "View Change Log...", ""}, {"UntitledSeparator2", nullptr, ""},
        {"AppleAbout", "About...", ""},
    };
    QStringList expectedNames;
    for (const Row& r : rows) {
        expectedNames.append(QString::fromLatin1(r.name));
        // Several separators share the name UntitledItem, so looking them up one by one would not
        // tell them apart; the full list below checks their places.
        if (!r.caption)
            continue;
        QAction* a = bar().item(QString::fromLatin1(r.name));
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(MenuBar1::caption(a), QString::fromLatin1(r.caption)) << r.name;
        // Shortcuts are written in Qt's portable form, which reads the same on each platform; an
        // empty text becomes an empty key sequence.
        EXPECT_EQ(a->shortcut(), QKeySequence::fromString(QString::fromLatin1(r.shortcut), QKeySequence::PortableText))
            << r.name;
    }
    // Comparing the whole list catches an item that is missing, extra or out of order, separators
    // included.
    EXPECT_EQ(bar().itemNames(), expectedNames);
    // On macOS Qt uses these roles to move the items into the application menu.
    EXPECT_EQ(bar().item("FileQuit")->menuRole(), QAction::QuitRole);
    EXPECT_EQ(bar().item("EditPreferences")->menuRole(), QAction::PreferencesRole);
    EXPECT_EQ(bar().item("AppleAbout")->menuRole(), QAction::AboutRole);
    // Look-up ignores letter case, as handler binding does.
    EXPECT_EQ(bar().item("HTMLExportSaveAsHTML"), bar().item("HTMLExportSaveasHTML"));
    EXPECT_EQ(bar().item("NoSuchItem"), nullptr);
}

TEST(MenuBar, everyWindowShowsTheSameActionsInItsOwnMenuBar)
{
    QMainWindow a, b;
    bar().installOn(&a);
    bar().installOn(&b);
    const QList<QMenu*> menusA = a.menuBar()->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    QStringList titles;
    for (QAction* m : a.menuBar()->actions())
        titles.append(m->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "Format", "Windows", "Help"}));
    auto fileMenu = [](QMainWindow& w) { return w.menuBar()->actions().first()->menu(); };
    // The same QAction object must sit in both File menus, so one change of its state shows in
    // both windows.
    EXPECT_TRUE(fileMenu(a)->actions().contains(bar().item("FileSave")));
    EXPECT_TRUE(fileMenu(b)->actions().contains(bar().item("FileSave")));
    // The submenu is found by its object name, which matches the item's name.
    auto* htmlExport = fileMenu(a)->findChild<QMenu*>("FileHTMLExport");
    ASSERT_NE(htmlExport, nullptr);
    EXPECT_EQ(htmlExport->actions(), (QList<QAction*>{bar().item("HTMLExportPreview"), bar().item("HTMLExportSaveasHTML")}));
}

TEST(MenuBar, withNoHandlerWindowOnlyTheApplicationItemsAreEnabled)
{
    // Windows left open by other tests could answer items and enable them, which would spoil the
    // second list.
    testsupport::closeAllWindows();
    bar().refresh();
    for (const char* name : {"FileNew", "FileOpen", "FileCharacterWizard", "FileCombatReference", "EditPreferences",
                             "WindowsShowCharacterMenu", "WindowsReorderWindows", "HelpDiceRoller", "CheckUpdates",
                             "HelpViewChangeLog", "AppleAbout", "FileQuit"})
        EXPECT_TRUE(enabled(name)) << name;
    // These items need a window or a focused control to answer them, and there is none here.
    for (const char* name : {"FileClose", "FileSave", "FileSaveAs", "HTMLExportPreview", "HTMLExportSaveasHTML",
                             "FileHTMLExport", "HelpStartingPoints", "FormatBold", "FormatItalic", "FormatUnderline",
                             "FormatBigger", "FormatSmaller", "FormatShowColors", "FormatFonts", "FontName"})
        EXPECT_FALSE(enabled(name)) << name;
}

TEST(MenuBar, enablingAndChoosingFollowFocusedControlThenFrontWindowThenApplication)
{
    HandlerWindow sheet({"FileSave", "FileSaveAs", "FileClose", "HTMLExportPreview", "HTMLExportSaveasHTML"});
    auto* styled = new StyledControl;
    // The line edit made by the constructor is taken out and deleted by hand to make room for two
    // controls. The field pointer is cleared so that it does not point at a deleted widget.
    sheet.centralWidget()->setParent(nullptr);
    delete sheet.field;
    sheet.field = nullptr;
    auto* plain = new QLineEdit;
    // Holds both controls in one central widget, so the focus can move between them while the
    // window stays in front.
    auto* holder = new QWidget;
    holder->setLayout(new QVBoxLayout);
    holder->layout()->addWidget(styled);
    holder->layout()->addWidget(plain);
    sheet.setCentralWidget(holder);
    activate(&sheet);

    plain->setFocus();
    bar().refresh();
    EXPECT_TRUE(enabled("FileSave"));
    // The sheet does not bind this name; the submenu is enabled because items inside it are.
    EXPECT_TRUE(enabled("FileHTMLExport"));
    EXPECT_TRUE(enabled("FileOpen"));  // the application's items stay
    EXPECT_FALSE(enabled("HelpStartingPoints"));
    EXPECT_FALSE(enabled("FormatBold"));  // a plain text field answers no Format item

    // The window in front is unchanged and the focus alone moves, so the Format items that turn on
    // now come from the control.
    styled->setFocus();
    bar().refresh();
    EXPECT_TRUE(enabled("FormatBold"));
    EXPECT_TRUE(enabled("FormatFonts"));
    EXPECT_TRUE(enabled("FontName"));  // members follow the Fonts submenu
    EXPECT_TRUE(enabled("FileSave"));

    // The focused control comes first in the search and answers this one; the window answers the
    // save below, which the control does not bind.
    bar().item("FormatBold")->trigger();
    EXPECT_EQ(styled->bold, 1);
    bar().item("FileSave")->trigger();
    EXPECT_EQ(sheet.chosen, QStringList{"FileSave"});
    // The font items are shared with other tests and may already be there, so one is added only
    // when index 1 does not exist.
    QAction* second = bar().FontName(1) ? bar().FontName(1) : bar().addFontName();
    // Brings the item's state up to date; a QAction that has been disabled ignores trigger().
    bar().refresh();
    second->trigger();
    EXPECT_EQ(styled->fontIndex, 1);
}

TEST(MenuBar, handlersAreBoundByNameIgnoringCase)
{
    // The binding is all lower case while the item's name is mixed, and both enabling and choosing
    // must still find it.
    HandlerWindow tool({"htmlexportsaveashtml"});
    activate(&tool);
    bar().refresh();
    EXPECT_TRUE(enabled("HTMLExportSaveasHTML"));
    bar().item("HTMLExportSaveasHTML")->trigger();
    EXPECT_EQ(tool.chosen.size(), 1);
}

TEST(MenuBar, openRecentIsRebuiltFromNameAndPathPairsInEveryWindow)
{
    QMainWindow w;
    bar().installOn(&w);
    // The files need not exist: filling the menu and enabling its entries does not depend on them
    // here.
    const QList<OpenRecentEntry> entries = {{"Anna & Bo.xml", "/tmp/a/Anna & Bo.xml"}, {"Carl.xml", "/tmp/Carl.xml"}};
    bar().setOpenRecentItems(entries);
    EXPECT_EQ(bar().openRecentItems(), entries);
    // The window had its menus before the list was set, so this also checks that menus already
    // installed are updated.
    auto* recent = w.menuBar()->actions().first()->menu()->findChild<QMenu*>("FileOpenRecent");
    ASSERT_NE(recent, nullptr);
    ASSERT_EQ(recent->actions().size(), 2);
    // A file name is shown as written: "&" is no access key.
    EXPECT_EQ(recent->actions().first()->text(), QStringLiteral("Anna && Bo.xml"));
    // caption() undoes the doubling that keeps Qt from underlining a letter.
    EXPECT_EQ(MenuBar1::caption(recent->actions().first()), QStringLiteral("Anna & Bo.xml"));
    bar().refresh();
    EXPECT_TRUE(enabled("FileOpenRecent"));
    EXPECT_TRUE(recent->actions().first()->isEnabled());

    // The same menu object is emptied, and with nothing left in it the submenu itself is disabled
    // at the next refresh.
    bar().setOpenRecentItems({});
    EXPECT_TRUE(recent->actions().isEmpty());
    bar().refresh();
    EXPECT_FALSE(enabled("FileOpenRecent"));
}

TEST(MenuBar, fontsSubmenuListsFontsSortedWithMatchingIndices)
{
    // Families several foundries make come tagged; each is listed once, by its plain name.
    App::instance()->buildFontsMenu({"Times", "C059 [urw]", "Nimbus Sans [URW ]", "Arial", "C059 [Other]", "Courier"});
    // At least 5 and not exactly 5, since items made for a longer list or by another test may
    // remain. The six names give five fonts because the two tagged C059 entries merge into one.
    ASSERT_GE(bar().fontNameCount(), 5);
    const QStringList expected = {"Arial", "C059", "Courier", "Nimbus Sans", "Times"};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(MenuBar1::caption(bar().FontName(i)), expected[i]);
        // The number stored in the action is the index handed to a FontName handler, so it has to
        // match the sorted position.
        EXPECT_EQ(bar().FontName(i)->data().toInt(), i);
    }
    QMainWindow w;
    bar().installOn(&w);
    auto* fonts = w.menuBar()->findChild<QMenu*>("FormatFonts");
    ASSERT_NE(fonts, nullptr);
    // Position 2 in the submenu is the item with index 2, here Courier.
    EXPECT_EQ(fonts->actions().at(2), bar().FontName(2));
}

TEST(MenuBar, editItemsFollowTheFocusedTextField)
{
    QMainWindow w;
    bar().installOn(&w);
    auto* field = new QLineEdit("some text");
    w.setCentralWidget(field);
    activate(&w);
    field->setFocus();
    // Selects the first four characters; Cut, Copy and Clear need a selection to work on.
    field->setSelection(0, 4);
    bar().refresh();
    EXPECT_TRUE(enabled("EditCopy"));
    EXPECT_TRUE(enabled("EditCut"));
    EXPECT_TRUE(enabled("EditSelectAll"));
    // Clear removes the selected word and leaves the blank after it.
    bar().item("EditClear")->trigger();
    EXPECT_EQ(field->text(), " text");
    field->setReadOnly(true);
    // Clearing removed the selection, so a new one is made; otherwise Copy would have nothing to
    // offer.
    field->selectAll();
    bar().refresh();
    EXPECT_FALSE(enabled("EditCut"));
    // A read-only field can be copied from but not changed, so Cut and Paste go off while Copy
    // stays on.
    EXPECT_FALSE(enabled("EditPaste"));
    EXPECT_TRUE(enabled("EditCopy"));
}

TEST(MenuBar, openRecentEntryOpensItsFileWithoutTheWaitWindow)
{
    if (WaitWindow* old = WaitWindow::existing()) {
        old->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Four kinds of entry: a file that exists but does not parse, one that is gone, a relative
    // path, and a folder.
    bar().setOpenRecentItems({{"broken.xml", testsupport::fixture("app/not_well_formed.xml")},
                              {"gone.xml", "/no/such/folder/gone.xml"},
                              {"relative.xml", "app/not_well_formed.xml"},
                              {"folder.xml", testsupport::fixture("app/ulmdata")}});
    // The pointers are fetched once and used to the end, so the item objects have to outlive the
    // removal of other entries from the list.
    const QList<OpenRecentMenuItem*> entries = bar().openRecentMenuItems();
    ASSERT_EQ(entries.size(), 4);
    entries.at(0)->trigger();
    const QStringList parsed = testsupport::dialogs().takeMessages();
    ASSERT_EQ(parsed.size(), 1);
    EXPECT_TRUE(parsed.first().contains("\n At node: ")) << "dispatched: it does not parse";
    EXPECT_EQ(WaitWindow::existing(), nullptr);

    // An entry whose file is gone says so and leaves the menu and the preferences file.
    entries.at(1)->trigger();
    // The relative path is reported as missing too, although a fixture file has a path ending in
    // the same words.
    entries.at(2)->trigger();
    EXPECT_EQ(testsupport::dialogs().takeMessages(),
              QStringList({"The file \"/no/such/folder/gone.xml\" could not be found.",
                           "The file \"app/not_well_formed.xml\" could not be found."}));
    // The file that does not parse keeps its entry: a failed read is no reason to forget a file
    // that is still there.
    const QList<OpenRecentEntry> left = {{"broken.xml", testsupport::fixture("app/not_well_formed.xml")},
                                         {"folder.xml", testsupport::fixture("app/ulmdata")}};
    EXPECT_EQ(bar().openRecentItems(), left);
    // The list in memory was checked above; this shows that the shortened one was also written to
    // disk.
    QFile prefs(Data::PreferencesFilePath());
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    const QByteArray written = prefs.readAll();
    EXPECT_TRUE(written.contains("broken.xml"));
    EXPECT_FALSE(written.contains("gone.xml"));

    // A folder is no file to open; it stays, as it may hold the file again later.
    entries.at(3)->trigger();
    EXPECT_EQ(testsupport::dialogs().takeMessages(),
              QStringList("\"" + QDir::toNativeSeparators(testsupport::fixture("app/ulmdata")) +
                          "\" is a folder, not a character file."));
    EXPECT_EQ(bar().openRecentItems(), left);
    // The menu and the preferences file are shared with later tests, so both are put back to
    // empty.
    bar().setOpenRecentItems({});
    QFile::remove(Data::PreferencesFilePath());
}

namespace {

// The tip Qt shows when the pointer rests on the entry, as the words a user reads (nothing
// when no tip shows). Showing it lays it out, as the screen would.
QString shownTip(QMenu* menu, QAction* entry)
{
    // The menu has to be open and laid out before the entry's rectangle means anything.
    menu->popup(QPoint(0, 0));
    const QPoint at = menu->actionGeometry(entry).center();
    // The event is built by hand, in menu and in screen coordinates, so the test need not wait for
    // Qt's hover delay.
    QHelpEvent hover(QEvent::ToolTip, at, menu->mapToGlobal(at));
    QCoreApplication::sendEvent(menu, &hover);
    const QString words = testsupport::shownTipWords();
    // Removes the tip before the next call, which could otherwise read words left from this one.
    QToolTip::hideText();
    menu->hide();
    return words;
}

}  // namespace

// A folder may be named like markup that shows a file (Linux allows "<img src=&#47;...>",
// "&#47;" read as "/"), and the path stays in the preferences for later sessions. Its tip
// shows the path as words: no FIFO it names is opened, no picture shows.
TEST(MenuBar, theRecentEntrysTipShowsItsPathAsWords)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo");
    // mkfifo returns 0 on success. A reader that opened this pipe could hang, which is why the
    // watch below looks for one.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
    const QString red = dir.filePath("red.png");
    // A valid picture gives the second markup name something that would show if the tip were laid
    // out as rich text.
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(red));
    // A folder's name cannot hold a slash, so slashes are written as character references, which a
    // markup reader would turn back into a path.
    const auto named = [](const QString& file) {
        return QStringLiteral("<img src=") + QString(file).replace('/', "&#47;") + QStringLiteral(">");
    };
    // Set up before the menu is filled, so an opening at any step from here on is noticed, not
    // just while the tip shows.
    const testsupport::FifoWatch watch(fifo);
    QMainWindow w;
    bar().installOn(&w);
    auto* recent = w.menuBar()->actions().first()->menu()->findChild<QMenu*>("FileOpenRecent");
    ASSERT_NE(recent, nullptr);
    // Besides the two picture tags there is a name with an ampersand and a bold tag, and one with
    // two blanks in a row, which rich text would shrink to one.
    for (const QString& folder : {named(fifo), named(red), QStringLiteral("Anna & Bo <b>"), QStringLiteral("a  b")}) {
        SCOPED_TRACE(folder.toStdString());
        const QString path = dir.filePath(folder + QStringLiteral("/Carl.xml"));
        bar().setOpenRecentItems({{"Carl.xml", path}});
        EXPECT_EQ(shownTip(recent, recent->actions().first()), path);
    }
    EXPECT_EQ(watch.readers(), 0) << "the FIFO a folder's name points at was opened";
    bar().setOpenRecentItems({});
}

TEST(MenuBar, aLongRecentNameIsShortenedInTheMiddleAndStillOpensItsFile)
{
    QTemporaryDir folder;
    // 6 + 232 + 12 characters, close to the 255 bytes that common Linux file systems allow for a
    // name. M is a wide letter, so the caption is far too broad to show whole.
    const QString name = "Ilona " + QString(232, 'M') + " Vasquez.xml";  // 250 characters
    const QString path = folder.filePath(name);
    ASSERT_TRUE(QFile::copy(testsupport::fixture("app/not_well_formed.xml"), path));
    QMainWindow w;
    bar().installOn(&w);
    bar().setOpenRecentItems({{name, path}, {"Carl.xml", "/tmp/Carl.xml"}});
    auto* recent = w.menuBar()->actions().first()->menu()->findChild<QMenu*>("FileOpenRecent");
    ASSERT_NE(recent, nullptr);
    const QString caption = MenuBar1::caption(recent->actions().first());
    EXPECT_TRUE(caption.startsWith("Ilona ")) << caption.toStdString();
    EXPECT_TRUE(caption.endsWith(" Vasquez.xml")) << caption.toStdString();
    // U+2026 is the single-character ellipsis that stands for the part cut from the middle.
    EXPECT_TRUE(caption.contains(QChar(0x2026)));
    // The width is measured in the menu's own font, the one the entry is drawn with.
    EXPECT_LE(QFontMetrics(recent->font()).horizontalAdvance(caption), OpenRecentMenuItem::kMaxCaptionWidth);
    EXPECT_LT(recent->sizeHint().width(), 600);
    // The tip still gives the full path, so the shortened part is not lost to the user.
    EXPECT_EQ(shownTip(recent, recent->actions().first()), path);
    EXPECT_EQ(MenuBar1::caption(recent->actions().at(1)), "Carl.xml") << "a short name stays whole";

    // The list and the file opened keep the whole name.
    EXPECT_EQ(bar().openRecentItems().first(), (OpenRecentEntry{name, path}));
    // A parser message proves that the real path was used; a path built from the shortened caption
    // would be reported as not found.
    recent->actions().first()->trigger();
    const QStringList messages = testsupport::dialogs().takeMessages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().contains("\n At node: ")) << "the file was found and read";
    bar().setOpenRecentItems({});
}

TEST(MenuBar, itemsFollowTheFocusedFieldAgainAfterAMenuIsClosedWithEscape)
{
    QMainWindow w;
    bar().installOn(&w);
    auto* field = new StyledControl;
    field->setPlainText(QStringLiteral("some text"));
    w.setCentralWidget(field);
    activate(&w);
    field->setFocus();
    QTextCursor selection(field->document());
    // Moving by a word with the anchor kept selects the first word and the blank after it, so
    // clearing at the end leaves the second word alone.
    selection.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    field->setTextCursor(selection);

    // Escape leaves the menu bar in its keyboard mode, where it holds the focus itself.
    auto* format = w.menuBar()->findChild<QMenu*>("FormatMenu");
    ASSERT_NE(format, nullptr);
    // Opens the Format menu the way the keyboard does, through the menu bar, which then takes the
    // focus from the field.
    w.menuBar()->setActiveAction(format->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(format));
    QTest::keyClick(format, Qt::Key_Escape);
    QApplication::processEvents();
    // Escape has to close the menu first; the checks that follow are about the state it leaves
    // behind.
    ASSERT_FALSE(format->isVisible());
    for (const char* item : {"EditCopy", "EditCut", "EditSelectAll", "EditClear", "FormatBold"})
        EXPECT_TRUE(enabled(item)) << item;
    // setPlainText starts a new undo history, so there is nothing to undo yet even though the
    // field can be edited.
    EXPECT_FALSE(enabled("EditUndo"));

    // The commands, by shortcut or menu, reach the field.
    bar().item("FormatBold")->trigger();
    EXPECT_EQ(field->bold, 1);
    bar().item("EditClear")->trigger();
    EXPECT_EQ(field->toPlainText(), QStringLiteral("text"));
}
