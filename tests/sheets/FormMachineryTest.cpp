// The machinery every sheet builds its form with, on a small sheet of its own whose handlers
// log their calls: building calls no handler, every event reaches its handler once with the
// element's index, contextual menus reach the container that owns them, and the list box,
// anchors and picture well behave as the sheets rely on.

#include "TestSupport.h"

#include "app/MenuHandler.h"
#include "platform/Canvas.h"
#include "sheets/common/Anchors.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PagePanel.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/SheetFile.h"
#include "sheets/common/SheetWindow.h"
#include "sheets/common/TabPanel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QStyle>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Drives a form built from plain tables and compares what its handlers logged with what each
// action should have caused. A table of controls and a function giving the event rows go into
// LoggingSheet, whose constructor builds the form. A test then acts on the controls and reads the
// calls with takeLog, which also empties the log, so the log has to be taken once before the first
// action to drop the entries of building and showing. Tests that send clicks or keys show the
// window first and choose the page their control stands on. The later tests check column widths
// and anchors as plain arithmetic, without a sheet. PrintTo makes a failed comparison print its
// strings as readable text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

using namespace sheets;
using K = sheets::Kind;

namespace {

// clang-format off
const std::vector<ControlSpec> smallForm = {
    {K::TabPanel,    "Tabs",    NoIndex, 0, "",     {10, 10, 380, 280}, "One\tTwo", S.anchored(L | T | R | B)},
    {K::GroupBox,    "Box",     NoIndex, 1, "Tabs", {20, 50, 200, 100}, "Box",      S},
    {K::StaticText,  "Caption", NoIndex, 1, "Box",  {30, 70, 60, 20},   "Health:",  S.right()},
    {K::Canvas,      "Dots",    1,       1, "Box",  {100, 70, 60, 12},  "",         S},
    {K::Canvas,      "Dots",    0,       1, "Box",  {100, 90, 60, 12},  "",         S},
    {K::TextField,   "Field",   2,       1, "Tabs", {240, 50, 60, 20},  "5",        S},
    {K::TextField,   "Field",   1,       1, "Tabs", {240, 80, 60, 20},  "",         S},
    {K::PopupMenu,   "Popup",   NoIndex, 1, "Tabs", {240, 110, 100, 20}, "",        S},
    {K::BevelButton, "Button",  NoIndex, 1, "Tabs", {240, 140, 80, 22}, "Press",    S},
    {K::ListBox,     "List",    NoIndex, 2, "Tabs", {20, 50, 300, 100}, "A\tB\tC",  S.widths("50%,*,*")},
    {K::StyledField, "Notes",   NoIndex, 2, "Tabs", {20, 160, 300, 100}, "",        S.tabTyped()},
    {K::ImageWell,   "Well",    NoIndex, 2, "Tabs", {330, 50, 50, 50},  "",         S.anchored(T | R)},
    {K::TextArea,    "Rites",   NoIndex, 2, "Tabs", {330, 160, 50, 100}, "",        S},
    {K::StaticText,  "Hover",   NoIndex, 0, "",     {10, 292, 380, 6},  "",         S},
};
// clang-format on

class LoggingSheet : public SheetWindow {
public:
    // The event rows come from a function rather than a ready list because their handlers are
    // bound to this very sheet, which does not exist until it is being constructed. The control
    // table is kept by pointer, so it must outlive the build; the tests pass static tables.
    explicit LoggingSheet(std::vector<EventSpec> (*eventsOf)(LoggingSheet*) = &LoggingSheet::standardEvents,
                          const std::vector<ControlSpec>* table = &smallForm)
        : SheetWindow(QSize(400, 300)), events(eventsOf), form(table)
    {
        // Building has to start here and not in the base constructor: a virtual call made there
        // would not reach the overrides below, and events and form, which CreateControls reads,
        // would not be set yet.
        construct();
    }

    // One entry per handler call, in call order, as the handler's name with its arguments in
    // parentheses when it logs them.
    QStringList log;
    // Overwritten by each mouse press on Notes, so it tells about the last press only.
    bool sawContextualClick = false;
    std::function<bool(const platform::MenuItem&)> chooseItem;

    void Layout() override { applyWindowSettings(QStringLiteral("Small")); }
    // The table is handed over as a begin and end pointer; the event rows are made at this moment,
    // bound to this sheet.
    void CreateControls() override { buildForm(form->data(), form->data() + form->size(), events(this)); }
    void AddMenuHandlers() override {}
    void Event_Open() override { log << QStringLiteral("Event_Open"); }
    bool Event_CancelClose(bool) override { return false; }

    void Field_TextChange(int i) { log << QStringLiteral("Field_TextChange(%1)").arg(i); }
    void Field_MouseEnter(int i) { log << QStringLiteral("Field_MouseEnter(%1)").arg(i); }
    // Logs the position as received. A click at (30, 5) on the canvas placed at (100, 70) must log
    // 30 and 5, which shows that handlers get coordinates relative to the control and not to the
    // page.
    bool Dots_MouseDown(int i, int x, int y)
    {
        log << QStringLiteral("Dots_MouseDown(%1,%2,%3)").arg(i).arg(x).arg(y);
        return false;
    }
    // The order of the items matters: answerNextPopup takes the first one, so the tests expect
    // "Add Bash" as the choice.
    bool Box_ConstructContextualMenu(platform::MenuItem& base, int, int)
    {
        log << QStringLiteral("Box_ConstructContextualMenu");
        base.append(QStringLiteral("Add Bash"));
        base.append(QStringLiteral("Heal All"));
        return false;
    }
    bool Box_ContextualMenuAction(const platform::MenuItem& chosen)
    {
        log << QStringLiteral("Box_ContextualMenuAction(%1)").arg(chosen.text);
        return true;
    }
    void Popup_Change() { log << QStringLiteral("Popup_Change"); }
    void Button_Action() { log << QStringLiteral("Button_Action"); }
    void List_Open() { log << QStringLiteral("List_Open"); }
    void List_Change() { log << QStringLiteral("List_Change"); }
    bool List_CellClick(int r, int c, int, int)
    {
        log << QStringLiteral("List_CellClick(%1,%2)").arg(r).arg(c);
        return false;
    }
    // Logs the character code of the key, so Tab appears as 9. For Tab it opens the next cell of
    // the same row and returns true; for other keys it leaves the key alone and returns false. The
    // key must not be empty, since its first character is read.
    bool List_CellKeyDown(int r, int c, const QString& key)
    {
        log << QStringLiteral("List_CellKeyDown(%1,%2,%3)").arg(r).arg(c).arg(key.at(0).unicode());
        if (key != QStringLiteral("\t"))
            return false;
        findControl<ListBox>(QStringLiteral("List"))->editCell(r, c + 1);
        return true;
    }
    // Delete arrives here as character 127, which is what the list test looks for.
    bool List_KeyDown(const QString& key)
    {
        log << QStringLiteral("List_KeyDown(%1)").arg(key.at(0).unicode());
        return true;
    }
    void Notes_TextChange() { log << QStringLiteral("Notes_TextChange"); }
    // isContextualClick holds only while the handler runs, so its answer has to be saved here for
    // the test to look at afterwards.
    bool Notes_MouseDown(int, int)
    {
        sawContextualClick = isContextualClick();
        log << QStringLiteral("Notes_MouseDown");
        return false;
    }
    void Rites_TextChange() { log << QStringLiteral("Rites_TextChange"); }
    bool Rites_ConstructContextualMenu(platform::MenuItem& base, int, int)
    {
        log << QStringLiteral("Rites_ConstructContextualMenu");
        base.append(QStringLiteral("Rite of Dedication"));
        return false;
    }
    bool Rites_ContextualMenuAction(const platform::MenuItem& chosen)
    {
        log << QStringLiteral("Rites_ContextualMenuAction(%1)").arg(chosen.text);
        return false;
    }
    void Well_Open() { log << QStringLiteral("Well_Open"); }
    // Logs the file name without its folder: "/tmp/face.png" becomes "face.png".
    void Well_DropObject(const DropItem& item, int)
    {
        log << QStringLiteral("Well_DropObject(%1)").arg(QUrl::fromLocalFile(item.file).fileName());
    }

    // Ties control names to handlers. One row serves all elements sharing a name, so Field 1 and
    // Field 2 use the same handler and are told apart by the index it receives; handlers of
    // controls without an index take none. Caption and Dots have no contextual menu rows on
    // purpose: their menu has to come from Box, which contains them.
    static std::vector<EventSpec> standardEvents(LoggingSheet* w)
    {
        using W = LoggingSheet;
        using E = Event;
        return {
            {"Field", E::TextChange, on(w, &W::Field_TextChange)},
            {"Field", E::MouseEnter, on(w, &W::Field_MouseEnter)},
            {"Dots", E::MouseDown, on(w, &W::Dots_MouseDown)},
            {"Box", E::ConstructContextualMenu, on(w, &W::Box_ConstructContextualMenu)},
            {"Box", E::ContextualMenuAction, on(w, &W::Box_ContextualMenuAction)},
            {"Popup", E::Change, on(w, &W::Popup_Change)},
            {"Button", E::Action, on(w, &W::Button_Action)},
            {"List", E::Open, on(w, &W::List_Open)},
            {"List", E::Change, on(w, &W::List_Change)},
            {"List", E::CellClick, on(w, &W::List_CellClick)},
            {"List", E::CellKeyDown, on(w, &W::List_CellKeyDown)},
            {"List", E::KeyDown, on(w, &W::List_KeyDown)},
            {"Notes", E::TextChange, on(w, &W::Notes_TextChange)},
            {"Notes", E::MouseDown, on(w, &W::Notes_MouseDown)},
            {"Rites", E::TextChange, on(w, &W::Rites_TextChange)},
            {"Rites", E::ConstructContextualMenu, on(w, &W::Rites_ConstructContextualMenu)},
            {"Rites", E::ContextualMenuAction, on(w, &W::Rites_ContextualMenuAction)},
            {"Well", E::Open, on(w, &W::Well_Open)},
            {"Well", E::DropObject, on(w, &W::Well_DropObject)},
        };
    }

    // Hands over the entries and leaves the log empty in one step, so the next check sees only
    // what happened after this one.
    QStringList takeLog() { return std::exchange(log, {}); }

private:
    // Called from CreateControls with the sheet itself as argument.
    std::vector<EventSpec> (*events)(LoggingSheet*);
    // Not owned; points at the table passed to the constructor.
    const std::vector<ControlSpec>* form;
};

// A sheet that is already on screen. The member is built before the constructor body runs, so the
// body can show it at once. The check is an EXPECT because the ASSERT macros return from the
// function, which a constructor does not allow.
struct Shown {
    std::unique_ptr<LoggingSheet> sheet = std::make_unique<LoggingSheet>();
    Shown()
    {
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    }
};

// Answers the contextual menu that is about to open by choosing its first item, or by
// closing it when `choose` is false.
void answerNextPopup(bool choose)
{
    // The timer fires once an event loop runs, which is the one of the open menu. It must
    // therefore be set before the event that opens the menu is sent: that call comes back only
    // after the menu has closed, too late to answer it.
    QTimer::singleShot(0, [choose] {
        // The menu is reachable only as the application's active popup, since the test holds no
        // pointer to it.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        if (choose) {
            // A freshly opened menu has no item highlighted; Down moves to the first one and
            // Return chooses it.
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            menu->close();
        }
    });
}

}  // namespace

// The sheet is never shown here, so the logged entries come from construction alone. The window's
// own Event_Open must come last, when the controls have had their Open events.
TEST(FormMachinery, BuildingRunsOnlyTheOpenEventsAfterTheForm)
{
    LoggingSheet sheet;
    // The initial "5" and the tab captions were set before any handler was connected.
    EXPECT_EQ(sheet.takeLog(), (QStringList{"List_Open", "Well_Open", "Event_Open"}));
    EXPECT_EQ(sheet.findControl<QLineEdit>(QStringLiteral("Field"), 2)->text(), QStringLiteral("5"));
    // Indices come back sorted, although the table lists Field 2 before Field 1.
    EXPECT_EQ(sheet.controls().indices(QStringLiteral("Field")), (QList<int>{1, 2}));
    // Creation order counts the table's rows from 0: Tabs, Box, Caption, Dots 1 and Dots 0 take 0
    // to 4, so Field 2 is 5.
    EXPECT_EQ(sheet.controls().creationOrder(sheet.control(QStringLiteral("Field"), 2)), 5);
}

// Covers both ways a change can come about, by typing and by code, and also actions that must
// reach no handler.
TEST(FormMachinery, EachEventReachesItsHandlerOnceWithTheIndex)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    // Drops the Open entries, which would otherwise count towards the first case.
    w.takeLog();
    struct Case {
        const char* what;
        std::function<void()> act;
        // The whole log the action should leave, in order; an empty list means that no handler may
        // run.
        QStringList expected;
    };
    // The cases share one sheet and run in this order. Typing "ab" gives two entries because each
    // letter is a change of its own, while setting a text by code gives one. The simulated right
    // click is a plain mouse press without a contextual menu event, so Box's menu must stay out of
    // the log too.
    const QList<Case> cases = {
        {"text typed", [&] { QTest::keyClicks(w.control(QStringLiteral("Field"), 1), QStringLiteral("ab")); },
         {"Field_TextChange(1)", "Field_TextChange(1)"}},
        {"text set by code", [&] { w.findControl<QLineEdit>(QStringLiteral("Field"), 2)->setText(QStringLiteral("7")); },
         {"Field_TextChange(2)"}},
        {"pointer enters", [&] { QEvent enter(QEvent::Enter); QApplication::sendEvent(w.control(QStringLiteral("Field"), 2), &enter); },
         {"Field_MouseEnter(2)"}},
        {"dot clicked", [&] { QTest::mouseClick(w.control(QStringLiteral("Dots"), 1), Qt::LeftButton, {}, QPoint(30, 5)); },
         {"Dots_MouseDown(1,30,5)"}},
        {"dot right-clicked on a row not set to take it", [&] { QTest::mouseClick(w.control(QStringLiteral("Dots"), 1), Qt::RightButton, {}, QPoint(30, 5)); },
         {}},
        {"caption clicked", [&] { QTest::mouseClick(w.control(QStringLiteral("Caption")), Qt::LeftButton); }, {}},
        {"button pressed", [&] { QTest::mouseClick(w.control(QStringLiteral("Button")), Qt::LeftButton); }, {"Button_Action"}},
        {"popup filled", [&] { w.findControl<QComboBox>(QStringLiteral("Popup"))->addItem(QStringLiteral("Hope")); },
         {"Popup_Change"}},
        {"styled text typed", [&] { w.findControl<QTextEdit>(QStringLiteral("Notes"))->setPlainText(QStringLiteral("x")); },
         {"Notes_TextChange"}},
        {"row added", [&] { w.findControl<ListBox>(QStringLiteral("List"))->addRow(QStringLiteral("Knife")); }, {"List_Change"}},
    };
    for (const Case& c : cases) {
        c.act();
        EXPECT_EQ(w.takeLog(), c.expected) << c.what;
    }
}

TEST(FormMachinery, ADisabledControlLooksDisabled)
{
    LoggingSheet sheet;
    for (const char* name : {"Button", "Field", "Caption"}) {
        // Field exists only with an index, so index 1 is asked for; Button and Caption have none.
        QWidget* control = sheet.control(QString::fromLatin1(name), name[0] == 'F' ? 1 : NoIndex);
        const QPalette designed = control->palette();
        const QPalette styled = QApplication::style()->standardPalette();
        // The three kinds of control draw their text with different roles: a button with
        // ButtonText, a text field with Text and a label with WindowText.
        for (const QPalette::ColorRole role : {QPalette::ButtonText, QPalette::Text, QPalette::WindowText}) {
            EXPECT_EQ(designed.color(QPalette::Active, role), QColor(Qt::black)) << name;
            // Greyed as the style greys it: a disabled Next must not look pressable.
            EXPECT_EQ(designed.color(QPalette::Disabled, role), styled.color(QPalette::Disabled, role)) << name;
            // Needed besides the comparison with the style, which would also hold if the style
            // itself used the same colour for both states.
            EXPECT_NE(designed.color(QPalette::Disabled, role), designed.color(QPalette::Active, role)) << name;
        }
    }
}

// Checks that a TextArea row yields a plain text control that still takes part in the form's
// events, in reading and writing the file, and in contextual menus.
TEST(FormMachinery, ATextAreaHoldsPlainLinesOnly)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    // Page values count from 0 while the table numbers pages from 1, so value 1 shows the controls
    // marked 2, among them Rites.
    w.findControl<TabPanel>(QStringLiteral("Tabs"))->setValue(1);
    auto* rites = w.findControl<QPlainTextEdit>(QStringLiteral("Rites"));
    ASSERT_NE(rites, nullptr);
    // Asks at run time whether the object also inherits MenuHandler, a class that QPlainTextEdit
    // itself has nothing to do with.
    EXPECT_EQ(dynamic_cast<MenuHandler*>(static_cast<QWidget*>(rites)), nullptr) << "no Format menu";
    EXPECT_TRUE(rites->tabChangesFocus());
    w.takeLog();
    // The character file reads and writes it as any text control.
    file::setText(w, QStringLiteral("Rites"), NoIndex, QStringLiteral("Rite of Dedication\nBreath of Luna"));
    EXPECT_EQ(file::text(w, QStringLiteral("Rites")), QStringLiteral("Rite of Dedication\nBreath of Luna"));
    EXPECT_EQ(rites->blockCount(), 2);
    QTest::keyClicks(rites, QStringLiteral("x"));
    // One change for the text set through the file functions, however many lines it has, and one
    // for the typed letter.
    EXPECT_EQ(w.takeLog(), (QStringList{"Rites_TextChange", "Rites_TextChange"}));
    // Its contextual menu is the window's, not the area's own editing menu.
    answerNextPopup(/*choose=*/true);
    // Sent to the viewport, because that is the widget inside a scrolling text control which
    // receives mouse and menu events.
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), rites->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(rites->viewport(), &click);
    EXPECT_EQ(w.takeLog(), (QStringList{"Rites_ConstructContextualMenu", "Rites_ContextualMenuAction(Rite of Dedication)"}));
}

TEST(FormMachinery, ContextualClickInsideAContainerOpensTheContainersMenu)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    w.takeLog();
    // Caption stands inside Box and has no menu of its own; a click on it must give exactly the
    // same calls as a click on Box itself.
    for (const QString& name : {QStringLiteral("Caption"), QStringLiteral("Box")}) {
        QWidget* target = w.control(name, NoIndex);
        // Must be queued before the click is sent, since sending it runs the menu to its end.
        answerNextPopup(/*choose=*/true);
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &click);
        EXPECT_EQ(w.takeLog(), (QStringList{"Box_ConstructContextualMenu", "Box_ContextualMenuAction(Add Bash)"})) << qPrintable(name);
    }
    // Dots has a mouse handler but no menu handler, so it too must pass the click on to Box.
    QWidget* dots = w.control(QStringLiteral("Dots"), 0);
    answerNextPopup(/*choose=*/false);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), dots->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dots, &click);
    EXPECT_EQ(w.takeLog(), (QStringList{"Box_ConstructContextualMenu"})) << "a dismissed menu chooses nothing";
}

TEST(FormMachinery, MouseDownTellsAContextualClick)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    w.findControl<TabPanel>(QStringLiteral("Tabs"))->setValue(1);
    auto* notes = w.findControl<QTextEdit>(QStringLiteral("Notes"));
    w.takeLog();
    // Unlike Dots, Notes hands a right press to its mouse handler as well, which is why that
    // handler has to be able to tell the two buttons apart.
    QTest::mouseClick(notes->viewport(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_TRUE(w.sawContextualClick);
    QTest::mouseClick(notes->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(w.sawContextualClick);
    EXPECT_FALSE(w.isContextualClick()) << "only while the handler runs";
    EXPECT_EQ(w.takeLog(), (QStringList{"Notes_MouseDown", "Notes_MouseDown"}));
}

// A control is seen when its page is chosen and it is not hidden on purpose. The two conditions
// are kept apart: changing one must not lose the other.
TEST(FormMachinery, AControlHiddenOnPurposeStaysHiddenWhicheverPageIsChosen)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    auto* tabs = w.findControl<TabPanel>(QStringLiteral("Tabs"));
    QWidget* field = w.control(QStringLiteral("Field"), 2);
    QWidget* notes = w.control(QStringLiteral("Notes"));
    QWidget* hover = w.control(QStringLiteral("Hover"));
    // Asks whether the control would show within the content widget, so the answer does not depend
    // on the state of the window around it.
    const auto visible = [&](QWidget* c) { return c->isVisibleTo(w.content()); };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool field, notes;  // visible afterwards
        bool fieldHidden;   // hidden on purpose
    };
    // The steps build on each other. Field is hidden in the second step and stays so when its page
    // returns in the fifth. In the eighth it is released while the other page is shown, so it must
    // not appear yet; only the ninth step, choosing its page, brings it back.
    const Step steps[] = {
        {"first page", [&] { tabs->setValue(0); }, true, false, false},
        {"field hidden on its shown page", [&] { tabs->setControlHidden(field, true); }, false, false, true},
        {"second page", [&] { tabs->setValue(1); }, false, true, true},
        {"notes hidden on its shown page", [&] { tabs->setControlHidden(notes, true); }, false, false, true},
        {"first page again", [&] { tabs->setValue(0); }, false, false, true},
        {"notes no longer hidden, its page not shown", [&] { tabs->setControlHidden(notes, false); }, false, false, true},
        {"second page again", [&] { tabs->setValue(1); }, false, true, true},
        {"field no longer hidden, its page not shown", [&] { tabs->setControlHidden(field, false); }, false, true, false},
        {"first page, third time", [&] { tabs->setValue(0); }, true, false, false},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(visible(field), s.field) << s.what;
        EXPECT_EQ(visible(notes), s.notes) << s.what;
        EXPECT_EQ(tabs->isControlHidden(field), s.fieldHidden) << s.what;
        // The controls not hidden on purpose follow the page.
        EXPECT_EQ(visible(w.control(QStringLiteral("Field"), 1)), tabs->value() == 0) << s.what;
        EXPECT_EQ(visible(w.control(QStringLiteral("List"))), tabs->value() == 1) << s.what;
    }
    // A control of no page stands on every page: hidden and shown at once.
    tabs->setControlHidden(hover, true);
    EXPECT_FALSE(visible(hover));
    tabs->setValue(1);
    EXPECT_FALSE(visible(hover));
    tabs->setControlHidden(hover, false);
    EXPECT_TRUE(visible(hover));
}

// Inner is a panel of three pages that itself stands on the second page of Steps, as in a wizard.
// A control of Inner shows only when both panels have the right page chosen.
TEST(FormMachinery, PagePanelsNestAndKeepTheirStartingStates)
{
    // clang-format off
    static const std::vector<ControlSpec> wizardLike = {
        {K::PagePanel,   "Steps",  NoIndex, 0, "",      {0, 0, 400, 300},   "2",  S},
        {K::PushButton,  "Back",   0,       1, "Steps", {10, 270, 80, 20},  "Back", S.hide().disable()},
        {K::PushButton,  "Back",   1,       2, "Steps", {10, 270, 80, 20},  "Back", S},
        {K::PopupMenu,   "Kind",   NoIndex, 2, "Steps", {10, 10, 100, 20},  "A\tB", S.noRowChosen()},
        {K::PagePanel,   "Inner",  NoIndex, 2, "Steps", {0, 40, 400, 200},  "3",  S},
        {K::GroupBox,    "BoxA",   NoIndex, 2, "Inner", {10, 50, 180, 100}, "A",  S},
        {K::RadioButton, "RadioA", 0,       2, "BoxA",  {20, 70, 80, 20},   "",   S.disable()},
        {K::RadioButton, "RadioA", 1,       2, "BoxA",  {20, 95, 80, 20},   "",   S},
        {K::GroupBox,    "BoxB",   NoIndex, 3, "Inner", {200, 50, 180, 100}, "B", S},
        {K::RadioButton, "RadioB", 0,       3, "BoxB",  {210, 70, 80, 20},  "",   S},
        {K::Separator,   "Rule",   NoIndex, 3, "Inner", {195, 50, 1, 100},  "",   S},
        {K::TextArea,    "Note",   NoIndex, 3, "Inner", {210, 95, 150, 50}, "",   S.withoutScrollBar()},
    };
    // clang-format on
    LoggingSheet w([](LoggingSheet*) { return std::vector<EventSpec>{}; }, &wizardLike);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* steps = w.findControl<PagedPanel>(QStringLiteral("Steps"));
    auto* inner = w.findControl<PagedPanel>(QStringLiteral("Inner"));
    const auto visible = [&](const char* name, int index = NoIndex) {
        return w.control(QString::fromLatin1(name), index)->isVisibleTo(w.content());
    };
    // A popup normally starts on its first row; noRowChosen leaves it with none, which Qt reports
    // as -1.
    EXPECT_EQ(w.findControl<QComboBox>(QStringLiteral("Kind"))->currentIndex(), -1);
    EXPECT_FALSE(w.control(QStringLiteral("Back"), 0)->isEnabled());
    EXPECT_FALSE(w.control(QStringLiteral("RadioA"), 0)->isEnabled());
    // Rule is 1 wide and 100 high, and the direction of the line follows from that shape.
    EXPECT_EQ(w.findControl<QFrame>(QStringLiteral("Rule"))->frameShape(), QFrame::VLine);
    EXPECT_EQ(w.findControl<QPlainTextEdit>(QStringLiteral("Note"))->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    struct Step {
        int outer, inner;
        bool back0, back1, radioA, radioB;
    };
    // Page values count from 0. With {1, 1} Steps shows its second page and Inner its second, so
    // RadioA is seen; {1, 2} swaps it for RadioB; {0, 2} hides both, although Inner keeps its
    // value. Back 0 is false throughout because its row hides it.
    const Step seq[] = {
        {0, 0, false, false, false, false},  // the inner pages wait for the outer page
        {0, 1, false, false, false, false},
        {1, 1, false, true, true, false},
        {1, 2, false, true, false, true},
        {0, 2, false, false, false, false},
        {1, 2, false, true, false, true},    // coming back shows what was left
        {1, 0, false, true, false, false},   // the inner panel's empty first page
    };
    for (const Step& s : seq) {
        steps->setValue(s.outer);
        // Set even while the outer page hides the inner panel: the choice must be stored without
        // making anything appear.
        inner->setValue(s.inner);
        EXPECT_EQ(visible("Back", 0), s.back0) << s.outer << "/" << s.inner;
        EXPECT_EQ(visible("Back", 1), s.back1) << s.outer << "/" << s.inner;
        EXPECT_EQ(visible("RadioA", 1), s.radioA) << s.outer << "/" << s.inner;
        EXPECT_EQ(visible("RadioB", 0), s.radioB) << s.outer << "/" << s.inner;
    }
    steps->setValue(0);
    EXPECT_FALSE(visible("Back", 0)) << "hidden on purpose, also on its own page";
    // Steps has two pages, 0 and 1, so 7 is ignored and the value set just before stays.
    steps->setValue(7);
    EXPECT_EQ(steps->value(), 0) << "a page that does not exist is not chosen";

    // The radio buttons of one container form one group; another container's stay apart.
    auto* a1 = w.findControl<QAbstractButton>(QStringLiteral("RadioA"), 1);
    auto* b0 = w.findControl<QAbstractButton>(QStringLiteral("RadioB"), 0);
    auto* a0 = w.findControl<QAbstractButton>(QStringLiteral("RadioA"), 0);
    a0->setEnabled(true);
    a1->setChecked(true);
    // RadioB stands in BoxB, so checking it must leave RadioA 1 in BoxA checked.
    b0->setChecked(true);
    EXPECT_TRUE(a1->isChecked());
    // The same box as RadioA 1, so this one does clear it, while RadioB in the other box keeps its
    // mark.
    a0->setChecked(true);
    EXPECT_FALSE(a1->isChecked());
    EXPECT_TRUE(b0->isChecked());
}

// The sheet builds its form in its constructor, so a faulty table shows up as an exception from
// creating the sheet and no half-built window is left.
TEST(FormMachinery, MistakesInAFormTableAreCaughtWhenBuilding)
{
    using Events = std::vector<EventSpec> (*)(LoggingSheet*);
    // These rows compile, because handlers of different shapes are stored in the same EventSpec
    // type; the mismatch can be noticed only when the rows meet the controls. Dots, for example,
    // has an index and reports a position, while Popup_Change takes no arguments.
    const QList<QPair<const char*, Events>> wrong = {
        {"an event the control cannot report",
         [](LoggingSheet* w) { return std::vector<EventSpec>{{"Caption", Event::Action, on(w, &LoggingSheet::Button_Action)}}; }},
        {"a handler of the wrong shape",
         [](LoggingSheet* w) { return std::vector<EventSpec>{{"Dots", Event::MouseDown, on(w, &LoggingSheet::Popup_Change)}}; }},
        {"events of a control the form lacks",
         [](LoggingSheet* w) { return std::vector<EventSpec>{{"Nowhere", Event::Change, on(w, &LoggingSheet::Popup_Change)}}; }},
    };
    for (const auto& [what, events] : wrong)
        EXPECT_THROW(LoggingSheet sheet(events), std::logic_error) << what;

    // A control is known by its name together with its index. Sharing the name alone is fine, as
    // Field 1 and 2 do in smallForm, but here both rows are Field 1.
    static const std::vector<ControlSpec> twice = {
        {K::TabPanel, "Tabs", NoIndex, 0, "", {0, 0, 100, 100}, "One", S},
        {K::TextField, "Field", 1, 1, "Tabs", {0, 30, 50, 20}, "", S},
        {K::TextField, "Field", 1, 1, "Tabs", {0, 60, 50, 20}, "", S},
    };
    EXPECT_THROW(LoggingSheet sheet([](LoggingSheet*) { return std::vector<EventSpec>{}; }, &twice), std::logic_error);
}

TEST(FormMachinery, ListBoxEditsCellByCellAndReordersRows)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    w.findControl<TabPanel>(QStringLiteral("Tabs"))->setValue(1);
    auto* list = w.findControl<ListBox>(QStringLiteral("List"));
    list->addRow(QStringLiteral("Knife"));
    list->addRow(QStringLiteral("Rifle"));
    w.takeLog();

    // A click opens the clicked cell through the handler; Tab moves on through the handler.
    const QRect cell = list->visualRect(list->model()->index(0, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    // The sheet's click handler only logs, so the cell is opened here by code.
    list->editCell(0, 0);
    ASSERT_TRUE(list->isEditing());
    // The editor belongs to the list and is found as the widget with the focus.
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    // Selects the old text, "Knife", so that typing replaces it instead of adding to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Axe"));
    // Goes through List_CellKeyDown, which opens cell (0, 1); that must first store the text typed
    // in (0, 0).
    QTest::keyClick(editor, Qt::Key_Tab);
    EXPECT_EQ(list->cell(0, 0), QStringLiteral("Axe")) << "the open cell was kept when the next one opened";
    EXPECT_TRUE(list->isEditing());
    EXPECT_EQ(list->currentColumn(), 1);
    // Looked through for single entries and not compared as a whole, since other keys typed into
    // the editor may be logged as well.
    QStringList log = w.takeLog();
    EXPECT_TRUE(log.contains(QStringLiteral("List_CellClick(0,0)"))) << qPrintable(log.join(' '));
    EXPECT_TRUE(log.contains(QStringLiteral("List_CellKeyDown(0,0,9)"))) << qPrintable(log.join(' '));
    EXPECT_TRUE(log.contains(QStringLiteral("List_Change")));

    // Moves Rifle from row 1 to row 0, which pushes Axe down to row 1; the selection is then on
    // row 0.
    list->moveRow(1, 0);
    EXPECT_EQ(list->cell(0, 0), QStringLiteral("Rifle"));
    EXPECT_EQ(list->cell(1, 0), QStringLiteral("Axe"));
    EXPECT_EQ(list->listIndex(), 0);
    EXPECT_EQ(w.takeLog().count(QStringLiteral("List_Change")), 1) << "one change per move";

    list->setListIndex(1);
    EXPECT_EQ(w.takeLog(), QStringList{}) << "selecting a row changes nothing";
    // Puts the keys on the list itself and not on a cell editor, so that Delete is reported by
    // List_KeyDown.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_EQ(w.takeLog(), (QStringList{"List_KeyDown(127)"}));
}

TEST(FormMachinery, AFocusedListHiddenWithItsPageReportsNoKey)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    auto* tabs = w.findControl<TabPanel>(QStringLiteral("Tabs"));
    tabs->setValue(1);
    auto* list = w.findControl<ListBox>(QStringLiteral("List"));
    list->addRow(QStringLiteral("Knife"));
    list->setFocus();
    // Without the focus, hiding the page would move nothing on and the check below would pass
    // without testing anything.
    ASSERT_TRUE(list->hasFocus());
    w.takeLog();
    // Qt moves the focus on from a hidden view by feeding the view a Tab of its own: the
    // window must not take that for a key typed into the list.
    tabs->setValue(0);
    EXPECT_EQ(w.takeLog(), QStringList{});
    // Tab typed into the list leaves it like any other control.
    tabs->setValue(1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Tab);
    // The list has no handler call for this Tab either: it is used up by moving the focus.
    EXPECT_FALSE(list->hasFocus());
    EXPECT_EQ(w.takeLog(), QStringList{});
}

TEST(FormMachinery, ListBoxHidesColumnsDesignedZeroWide)
{
    // A list on its own, without a sheet, so only its columns are tested.
    ListBox list;
    list.resize(200, 100);
    // Three tabs separate four headings, the last two of them empty.
    list.setHeadings(QStringLiteral("Rotes\tDots\t\t"));
    list.setColumnWidths(QStringLiteral("*,30%,0,0"));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    EXPECT_EQ(list.columnCount(), 4);
    EXPECT_FALSE(list.isColumnHidden(0) || list.isColumnHidden(1));
    EXPECT_TRUE(list.isColumnHidden(2) && list.isColumnHidden(3));
    // With Fixed the user cannot drag the section to another width.
    EXPECT_EQ(list.horizontalHeader()->sectionResizeMode(2), QHeaderView::Fixed);
    // The cells are there for whoever numbers the columns.
    const int row = list.addRow(QStringLiteral("Sense"));
    // Hiding a column must not drop it from the numbering or lose its text.
    list.setCell(row, 3, QStringLiteral("kept"));
    EXPECT_EQ(list.cell(row, 3), QStringLiteral("kept"));
    // A width that only rounds to nothing hides nothing.
    list.setColumnWidths(QStringLiteral("1%,*,*,*"));
    EXPECT_FALSE(list.isColumnHidden(0) || list.isColumnHidden(2) || list.isColumnHidden(3));
}

// Fixed and percentage widths are taken first and the starred columns share what is left; columns
// the text does not mention count as starred.
TEST(FormMachinery, ListBoxColumnWidths)
{
    struct Case {
        const char* spec;
        int columns, available;
        QList<int> widths;
    };
    // In the first case 20%, 10% and 30% of 600 take 360, and the other 240 are split among six
    // stars, 40 each. In the second, 395 / 7 gives 56 and the last column takes the remaining 59.
    // In the last, 80 and 40 already exceed 100, so the star gets 0 and not a negative width.
    const QList<Case> cases = {
        {"20%,*,10%,*,*,*,*,*,30%", 9, 600, {120, 40, 60, 40, 40, 40, 40, 40, 180}},
        {"", 7, 395, {56, 56, 56, 56, 56, 56, 59}},
        {"50,*", 3, 200, {50, 75, 75}},
        {"30%", 2, 100, {30, 70}},
        {"80%,40%,*", 3, 100, {80, 40, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListBox::computeWidths(QString::fromLatin1(c.spec), c.columns, c.available), c.widths) << c.spec;
}

TEST(FormMachinery, ListBoxColumnsWidenedToTheirMinimums)
{
    struct Case {
        const char* what;
        QList<int> widths, minimums, expected;
    };
    // In the second case the middle column lacks 20. Its neighbours can spare 70 and 50, so in
    // proportion they give 11 and 8, rounded down, and the missing 1 comes from the first: 100 -
    // 12 = 88 and 80 - 8 = 72. The sum stays 200. When the widths cannot cover the minimums, the
    // result is wider than the room given.
    const QList<Case> cases = {
        {"all wide enough", {50, 50}, {10, 50}, {50, 50}},
        {"taken from the room in proportion, the rounding from the first", {100, 20, 80}, {30, 40, 30}, {88, 40, 72}},
        {"too little room: all at their minimums", {40, 10}, {30, 30}, {30, 30}},
        {"no room at all", {20, 20}, {30, 25}, {30, 25}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListBox::widenToMinimums(c.widths, c.minimums), c.expected) << c.what;
}

TEST(FormMachinery, AnchorsKeepTheAnchoredEdgesDistance)
{
    const QRect r(100, 50, 200, 80);
    // The window grows by 100 across and 50 down, which are the amounts seen in the expected
    // rectangles.
    const QSize design(690, 585), grown(790, 635);
    struct Case {
        unsigned edges;
        QRect expected;
    };
    // An edge that is anchored alone on the right or bottom moves the control by the growth; two
    // opposite edges stretch it instead. No anchors at all behave like left and top.
    const QList<Case> cases = {
        {AnchorNone, r},
        {L | T, r},
        {R, {200, 50, 200, 80}},
        {B, {100, 100, 200, 80}},
        {L | R, {100, 50, 300, 80}},
        {T | B, {100, 50, 200, 130}},
        {L | T | R | B, {100, 50, 300, 130}},
        {T | R, {200, 50, 200, 80}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Anchors::place(r, c.edges, design, grown), c.expected) << c.edges;
    // Shrinking from 690 to 64 would take 626 off a width of 200, so the result is held at 0.
    EXPECT_EQ(Anchors::place(r, L | R, design, QSize(64, 64)).width(), 0) << "never a negative width";
}

TEST(FormMachinery, PictureWellTakesOnlyWelcomeDrops)
{
    Shown shown;
    LoggingSheet& w = *shown.sheet;
    auto* well = w.findControl<PictureWell>(QStringLiteral("Well"));
    // A drop carries either a picture or the name of a file. The capitals in "face.PNG" check that
    // the ending is compared without regard to case.
    DropItem picture{QImage(4, 4, QImage::Format_ARGB32), {}};
    DropItem png{{}, QStringLiteral("/tmp/face.PNG")};
    DropItem text{{}, QStringLiteral("/tmp/notes.txt")};
    EXPECT_FALSE(well->accepts(png)) << "nothing is welcome before the well is told";
    well->acceptDrops(true, {QStringLiteral("png"), QStringLiteral("jpg")});
    EXPECT_TRUE(well->accepts(picture));
    EXPECT_TRUE(well->accepts(png));
    EXPECT_FALSE(well->accepts(text));
    // An item with neither picture nor file must be refused too.
    EXPECT_FALSE(well->accepts(DropItem{}));

    w.findControl<TabPanel>(QStringLiteral("Tabs"))->setValue(1);
    w.takeLog();
    for (const QString& file : {QStringLiteral("/tmp/face.png"), QStringLiteral("/tmp/notes.txt")}) {
        // Stays alive through both events, which only point to it.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(well, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        // The drop is sent straight to the well even if it turned down the entering drag, so the
        // text file must be refused by the drop itself to leave no entry.
        QApplication::sendEvent(well, &drop);
    }
    EXPECT_EQ(w.takeLog(), (QStringList{"Well_DropObject(face.png)"}));
}
