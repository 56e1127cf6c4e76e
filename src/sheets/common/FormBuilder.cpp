/*
 * Turns a form's table of control specifications and its list of event rows into live Qt widgets
 * wired to the window's handlers. For each specification, build creates the widget, registers it
 * by name, applies its look and content, puts it on its page and only then connects its events; a
 * last pass lends the menus of containers to the controls inside them. Events that a widget
 * reports by signal are connected directly, while presses, pointer crossings and contextual menus
 * mostly go through an EventRelay filtering the widget's events. Mistakes in the tables end in
 * std::logic_error while the form is built.
 */
#include "sheets/common/FormBuilder.h"

#include "app/Pictures.h"
#include "data/EditStyledField.h"
#include "platform/Application.h"
#include "platform/Canvas.h"
#include "platform/ContextMenu.h"
#include "platform/LineEdits.h"
#include "platform/TextEdits.h"
#include "sheets/common/Anchors.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/FormWindow.h"
#include "sheets/common/PagePanel.h"
#include "sheets/common/PopupMenu.h"
#include "sheets/common/TabPanel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionMenuItem>
#include <QStyledItemDelegate>
#include <QTextEdit>

#include <stdexcept>

namespace sheets {

namespace {

// Reports a mistake in the form table itself, naming the control. Being noreturn, it can stand at
// the end of create(), where a value would otherwise have to be returned.
[[noreturn]] void formError(const ControlSpec& spec, const char* what)
{
    throw std::logic_error(std::string("form: ") + spec.name + ": " + what);
}

// The names are picked by the numeric value of the event, so they have to stand in the order of
// the Event enumeration; a value added there needs its name at the same position here, or the
// messages name the wrong event or read past the array.
std::string eventName(Event e)
{
    static const char* names[] = {"TextChange", "Change", "MouseDown", "MouseEnter", "MouseExit", "ConstructContextualMenu",
                                  "ContextualMenuAction", "Open", "Action", "CellClick", "CellKeyDown", "KeyDown",
                                  "DropObject", "DoubleClick"};
    return names[static_cast<int>(e)];
}

// The handler has to be of exactly the type asked for, as std::get_if converts nothing. The result
// refers into the event row, so whoever keeps the handler beyond the build takes a copy.
template <class H> const H& unguardedHandlerAs(const EventSpec& e)
{
    if (const H* h = std::get_if<H>(&e.handler))
        return *h;
    throw std::logic_error(std::string("form: ") + e.control + ": handler does not fit " + eventName(e.event));
}

// The handlers Qt calls: an exception they let escape is reported before it reaches Qt.
template <class H> H handlerAs(const EventSpec& e) { return platform::guarded(unguardedHandlerAs<H>(e)); }

// A null text counts as empty, so table entries may leave out their text or parent.
QString text(const char* utf8) { return QString::fromUtf8(utf8 ? utf8 : ""); }

// A toggle that is down reads so at a glance: a dark fill with light text, not the style's
// faint tint of the raised button.
const char* const downToggleLook =
    "QPushButton:checked { color: white; background-color: #34495e; border: 1px solid #1c2833; border-radius: 3px; }"
    "QPushButton:checked:hover { background-color: #41597a; }";

// The open list of an editable combo box draws its rows as the popup menus beside it draw
// theirs, in the combo box's own font; the style's plain list rows would look like another font.
class MenuRowDelegate : public QStyledItemDelegate {
public:
    // The combo box is the delegate's parent, so Qt deletes the delegate with it and the plain
    // pointer stays valid for as long as rows are drawn.
    explicit MenuRowDelegate(QComboBox* owner) : QStyledItemDelegate(owner), combo(owner) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStyleOptionMenuItem row = menuRow(option, index);
        // The ground is painted first and the menu row over it, so the row stands on the menu's
        // window colour rather than on that of the list.
        painter->fillRect(option.rect, row.palette.window());
        combo->style()->drawControl(QStyle::CE_MenuItem, &row, painter, combo);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QStyleOptionMenuItem row = menuRow(option, index);
        return combo->style()->sizeFromContents(QStyle::CT_MenuItem, &row, option.rect.size(), combo);
    }

private:
    // Describes one row as a menu item. Painting and measuring both go through here, so a row is
    // drawn with the same font, text and icon space it was measured with.
    QStyleOptionMenuItem menuRow(const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        QStyleOptionMenuItem row;
        // Colours set explicitly for the view win; the rest come from the application's palette
        // for menus.
        row.palette = option.palette.resolve(QApplication::palette("QMenu"));
        row.state = combo->window()->isActiveWindow() ? QStyle::State_Active : QStyle::State_None;
        if ((option.state & QStyle::State_Enabled) && (index.flags() & Qt::ItemIsEnabled))
            row.state |= QStyle::State_Enabled;
        else
            row.palette.setCurrentColorGroup(QPalette::Disabled);
        if (option.state & QStyle::State_Selected)
            row.state |= QStyle::State_Selected;
        row.checkType = QStyleOptionMenuItem::NonExclusive;
        // The row currently chosen carries the check mark. With nothing chosen the current index
        // is -1, which matches no row.
        row.checked = combo->currentIndex() == index.row();
        row.menuItemType = QStyleOptionMenuItem::Normal;
        // Names from the rules data are shown as written, never as shortcuts.
        row.text = index.data(Qt::DisplayRole).toString().replace(QLatin1Char('&'), QLatin1String("&&"));
        row.reservedShortcutWidth = 0;
        row.maxIconWidth = option.decorationSize.width() + 4;
        row.menuRect = option.rect;
        row.rect = option.rect;
        row.font = combo->font();
        row.fontMetrics = QFontMetrics(row.font);
        return row;
    }

    QComboBox* combo;
};

}  // namespace

// Turns a control's mouse, pointer and contextual-menu events into calls of the window's
// handlers. It also serves the controls inside a container that has a contextual menu and
// none of their own: a contextual click on them opens the container's menu.
class EventRelay : public QObject {
public:
    // Set as the object name of each relay and searched for by relayOf.
    static constexpr const char* Name = "sheetEventRelay";

    // The relay is a child of its control and dies with it. A scroll area receives its mouse
    // events on the viewport, so that is watched as well, and eventFilter then has to tell which
    // of the two an event came to.
    EventRelay(FormWindow& w, QWidget* c, int i) : QObject(c), window(w), control(c), index(i)
    {
        setObjectName(QLatin1String(Name));
        control->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            area->viewport()->installEventFilter(this);
    }

    // Empty until connectEvent fills them, and called with the control's index first. Each holds
    // one handler, so a second row for the same control and event replaces the first.
    MouseHandler mouseDown;
    PlainHandler mouseEnter;
    PlainHandler mouseExit;
    MenuBuildHandler menuBuild;
    MenuActionHandler menuAction;
    EventRelay* menuOwner = nullptr;  // the container whose contextual menu this control shows

    // A menu exists only where something builds it: a ContextualMenuAction row alone does not
    // count.
    bool hasMenu() const { return static_cast<bool>(menuBuild); }

    // The widget whose press counts as the control's: the viewport of a scroll area, otherwise the
    // control itself.
    QObject* pressTarget() const
    {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            return area->viewport();
        return control;
    }

    // Keeps Qt from opening the widget's built-in menu, such as a text field's Cut and Paste, on a
    // contextual click. The viewport has a policy of its own and needs the same setting.
    void suppressOwnContextMenu()
    {
        control->setContextMenuPolicy(Qt::PreventContextMenu);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
            area->viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    }

    // Builds the menu, shows it and delivers the choice. Index and coordinates are those of this
    // relay's control, even when the click fell on a control inside it: the handler sees the
    // container and a point measured from its corner. The builder's answer is not used, so a
    // handler returning false still gets its menu shown. Closing the menu without a choice calls
    // nothing.
    void showMenu(const QPoint& globalPos)
    {
        platform::MenuItem base;
        const QPoint p = control->mapFromGlobal(globalPos);
        menuBuild(index, base, p.x(), p.y());
        const platform::MenuItem* chosen = platform::execContextMenu(base, globalPos, control);
        if (!chosen)
            return;
        // An item without an object in its tag gives a null pointer here and goes on to
        // menuAction.
        if (auto* command = qobject_cast<QAction*>(chosen->tag.value<QObject*>())) {
            // An item taken from the menu bar runs as the same menu command, never as a
            // choice of the control's own menu.
            command->trigger();
        } else if (menuAction) {
            menuAction(index, *chosen);
        }
    }

protected:
    // Returning true ends the event here, so the control never sees it. A press is withheld only
    // when the handler claims it, and crossings always travel on to the control.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            // A press the viewport of a scroll area leaves unclaimed travels on to the area
            // itself; it is one press, reported once.
            if (mouseDown && watched == pressTarget()) {
                auto* mouse = static_cast<QMouseEvent*>(event);
                const QPoint p = control->mapFromGlobal(mouse->globalPosition().toPoint());
                // The handler reads from the window whether the press was contextual, as its
                // arguments do not say. The flag holds just for the call and is cleared on the way
                // out, also when the handler throws, or a later ordinary action would look like a
                // contextual one.
                window.contextualClick = mouse->button() == Qt::RightButton;
                bool claimed = false;
                try {
                    claimed = mouseDown(index, p.x(), p.y());
                } catch (...) {
                    window.contextualClick = false;
                    throw;
                }
                window.contextualClick = false;
                return claimed;
            }
            break;
        // The viewport's crossings pass through this filter too; counting only the control's own
        // keeps one crossing from being reported twice.
        case QEvent::Enter:
            if (mouseEnter && watched == control)
                mouseEnter(index);
            break;
        case QEvent::Leave:
            if (mouseExit && watched == control)
                mouseExit(index);
            break;
        case QEvent::ContextMenu: {
            // The control's own menu goes before the container's. Returning true afterwards keeps
            // the widget from opening its built-in menu as well; with neither menu the event goes
            // its normal way.
            EventRelay* owner = hasMenu() ? this : menuOwner;
            if (owner) {
                owner->showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            }
            break;
        }
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    FormWindow& window;
    QWidget* control;
    int index;
};

namespace {

// Relays are found by name: the class carries no meta-object of its own to cast to.
EventRelay* relayOf(QWidget* control)
{
    // The cast is unchecked, so no other direct child of a control may carry this name. Looking at
    // direct children only keeps the relay of a nested widget from being taken for this one's.
    return static_cast<EventRelay*>(control->findChild<QObject*>(QLatin1String(EventRelay::Name), Qt::FindDirectChildrenOnly));
}

// Keeps to one relay per control, so that all its event rows share one filter. Window and index
// matter only when the relay is created.
EventRelay* relayFor(FormWindow& window, QWidget* control, int index)
{
    if (EventRelay* r = relayOf(control))
        return r;
    return new EventRelay(window, control, index);
}

}  // namespace

FormBuilder::FormBuilder(FormWindow& w, Anchors& a) : window(w), anchors(a) {}

QTextEdit* FormBuilder::createStyledField(QWidget* parent)
{
    return new EditStyledField(parent);
}

QImage FormBuilder::picture(const QString& name) { return Pictures::picture(name); }

// Containers have to stand before their contents in the table, because pages and radio groups look
// their container up by name while the control is being set up.
void FormBuilder::build(const ControlSpec* first, const ControlSpec* last, const std::vector<EventSpec>& events)
{
    // Groups the rows by control name, keeping their order. The pointers lead into events, which
    // outlives this call. Controls of an array share one name, so each of them gets all rows of
    // that name, told apart by its index.
    QHash<QString, QList<const EventSpec*>> eventsOf;
    for (const EventSpec& e : events)
        eventsOf[text(e.control)].append(&e);

    for (const ControlSpec* spec = first; spec != last; ++spec) {
        QWidget* control = create(*spec);
        // Registered before applySettings, which may look up containers through the registry.
        window.form.add(text(spec->name), spec->index, control, text(spec->parent));
        if (spec->kind == Kind::Canvas && spec->style.backdrop)
            static_cast<platform::Canvas*>(control)->setBackdrop(picture(text(spec->style.backdrop)));
        applySettings(control, *spec);
        // Connected after the settings, so the texts, rows and choices filled in there do not
        // reach the handlers as if the user had changed them.
        for (const EventSpec* e : eventsOf.value(text(spec->name)))
            connectEvent(control, spec->index, *e);
    }
    // A misspelt control name would otherwise leave its handler silently unconnected. An array is
    // accepted by its name, since find may not answer for it.
    for (auto it = eventsOf.cbegin(); it != eventsOf.cend(); ++it)
        if (!window.form.find(it.key()) && !window.form.isArray(it.key()))
            throw std::logic_error("form: events listed for a control the form does not create: " + it.key().toStdString());
    // Has to wait for the whole table, as a container's menu is known only once its own events are
    // connected.
    forwardContextMenus();
}

QWidget* FormBuilder::create(const ControlSpec& spec)
{
    // Widgets are children of the content area whatever their container is; the container is only
    // recorded by name in the registry. That is why geometry is given in the content area's
    // coordinates and pages and radio groups need extra work.
    QWidget* parent = window.content();
    switch (spec.kind) {
    case Kind::TabPanel: return new TabPanel(parent);
    case Kind::GroupBox: return new QGroupBox(parent);
    case Kind::StaticText: return new QLabel(parent);
    case Kind::Canvas: return new platform::Canvas(parent);
    case Kind::TextField: return platform::keepWholeText(new QLineEdit(parent));
    case Kind::StyledField: return createStyledField(parent);
    case Kind::TextArea: return new platform::PlainTextEdit(parent);
    case Kind::PopupMenu: return new PopupMenu(parent);
    case Kind::ComboBox: {
        auto* combo = new PopupMenu(parent);
        combo->setEditable(true);
        // Typed text is the value; it never becomes a row of the list.
        combo->setInsertPolicy(QComboBox::NoInsert);
        platform::keepWholeText(combo->lineEdit());
        return combo;
    }
    case Kind::Separator: return new QFrame(parent);
    case Kind::ListBox: return new ListBox(parent);
    case Kind::BevelButton: return new QPushButton(parent);
    case Kind::ImageWell: return new PictureWell(parent);
    case Kind::Placard: return new QFrame(parent);
    case Kind::CheckBox: return new QCheckBox(parent);
    case Kind::PagePanel: return new PagePanel(parent);
    case Kind::PushButton: return new QPushButton(parent);
    case Kind::RadioButton: return new QRadioButton(parent);
    }
    // Reached only by a value outside the cases above.
    formError(spec, "unknown kind");
}

// Gives a new control its place, font, colours and content, then its anchors, enabled state and
// page. The casts by kind are unchecked and rely on create() having made the matching widget for
// the same specification.
void FormBuilder::applySettings(QWidget* control, const ControlSpec& spec)
{
    const Style& st = spec.style;
    const QRect rect(spec.geom.left, spec.geom.top, spec.geom.width, spec.geom.height);
    control->setGeometry(rect);

    QFont font(QString::fromLatin1(st.font));
    font.setPixelSize(st.fontSize);
    font.setBold(st.bold);
    font.setItalic(st.italic);
    font.setUnderline(st.underline);
    if (spec.kind == Kind::StyledField) {
        // Style runs measure their size in points; the same size expressed in points keeps
        // the field's Bigger and Smaller steps working from the designed pixel size.
        font.setPointSizeF(st.fontSize * 72.0 / control->logicalDpiY());
    }
    control->setFont(font);

    // Starts from the control's own palette so that the roles not set below keep the style's
    // colours; it is applied once, after the switch.
    QPalette palette = control->palette();
    const QColor ink = QColor::fromRgb(st.color);
    // The designed ink and white ground hold while a control can be used; a disabled one keeps
    // the style's greyed look, or a disabled Next or field would look as live as an enabled one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, ink);
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::ButtonText, ink);
        palette.setColor(group, QPalette::Base, Qt::white);
    }

    switch (spec.kind) {
    case Kind::TabPanel:
        // Captions are separated by tabs: a text of two words with a tab between them makes two
        // captions.
        static_cast<TabPanel*>(control)->setCaptions(text(spec.text).split(QLatin1Char('\t')));
        break;
    case Kind::GroupBox:
        static_cast<QGroupBox*>(control)->setTitle(text(spec.text));
        break;
    case Kind::StaticText: {
        auto* label = static_cast<QLabel*>(control);
        // Hover texts come from the rules data: never interpret them as markup.
        label->setTextFormat(Qt::PlainText);
        label->setText(text(spec.text));
        // A vertical alignment given in the table is kept; without one the text is centred
        // vertically. AlignRight alone becomes AlignRight with AlignVCenter, while AlignLeft with
        // AlignTop stays as it is.
        label->setAlignment(st.align & Qt::AlignVertical_Mask ? st.align : st.align | Qt::AlignVCenter);
        label->setWordWrap(st.multiline);
        break;
    }
    case Kind::Canvas:
        control->setFocusPolicy(Qt::NoFocus);
        static_cast<platform::Canvas*>(control)->setReportsContextualPress(st.contextualPress);
        break;
    case Kind::TextField: {
        auto* field = static_cast<QLineEdit*>(control);
        field->setText(text(spec.text));
        field->setReadOnly(st.readOnly);
        field->setAlignment(st.align | Qt::AlignVCenter);
        break;
    }
    case Kind::StyledField: {
        auto* field = static_cast<QTextEdit*>(control);
        // Tab moves on to the next control unless the table says it is text to be typed.
        field->setTabChangesFocus(!st.tabIsText);
        field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        field->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        field->setReadOnly(st.readOnly);
        field->setPlainText(text(spec.text));
        break;
    }
    case Kind::TextArea: {
        auto* area = static_cast<QPlainTextEdit*>(control);
        area->setTabChangesFocus(!st.tabIsText);
        area->setVerticalScrollBarPolicy(st.noScrollBar ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setReadOnly(st.readOnly);
        area->setPlainText(text(spec.text));
        break;
    }
    case Kind::PopupMenu:
    case Kind::ComboBox: {
        auto* combo = static_cast<QComboBox*>(control);
        // Splitting an empty text would yield one empty string and so a blank row; the test leaves
        // the list empty instead.
        if (spec.text && *spec.text)
            combo->addItems(text(spec.text).split(QLatin1Char('\t')));
        // Qt chooses the first row when rows enter an empty combo box, so having none chosen has
        // to be asked for after they are added.
        if (st.noneChosen)
            combo->setCurrentIndex(-1);
        if (combo->isEditable()) {
            combo->setItemDelegate(new MenuRowDelegate(combo));
            // What is typed stays as typed: no completion from the rows, and nothing chosen yet.
            combo->setCompleter(nullptr);
            combo->setCurrentIndex(-1);
            combo->setEditText(QString());
        }
        break;
    }
    case Kind::Separator: {
        auto* line = static_cast<QFrame*>(control);
        // The longer side decides the direction; equal sides give a horizontal line.
        line->setFrameShape(spec.geom.height > spec.geom.width ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        break;
    }
    case Kind::ListBox: {
        auto* list = static_cast<ListBox*>(control);
        list->setHeadings(text(spec.text));
        list->setColumnWidths(text(st.columnWidths));
        list->setHorizontalScrollBarPolicy(st.hScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        list->setHeadingRowVisible(st.headingRow);
        list->setRowsDraggable(st.dragRows);
        list->setColumnsResizable(st.resizeColumns);
        break;
    }
    case Kind::BevelButton: {
        auto* button = static_cast<QPushButton*>(control);
        button->setText(text(spec.text));
        button->setCheckable(st.toggle);
        // In a dialog Qt would otherwise let Enter press the button while it has the focus or is
        // the next candidate for it.
        button->setAutoDefault(false);
        if (st.toggle) {
            // Clicking a toggle leaves the keyboard focus where it was, for instance in the text
            // being edited.
            button->setFocusPolicy(Qt::NoFocus);
            button->setStyleSheet(QLatin1String(downToggleLook));
        }
        break;
    }
    case Kind::ImageWell:
        break;
    case Kind::CheckBox:
        static_cast<QCheckBox*>(control)->setText(text(spec.text));
        break;
    case Kind::PagePanel: {
        // Text that is no number, and any count below 1, stops the build.
        bool ok = false;
        const int pages = text(spec.text).toInt(&ok);
        if (!ok || pages < 1)
            formError(spec, "a page panel's text is its number of pages");
        static_cast<PagePanel*>(control)->setCount(pages);
        break;
    }
    case Kind::PushButton: {
        auto* button = static_cast<QPushButton*>(control);
        button->setText(text(spec.text));
        button->setAutoDefault(false);
        break;
    }
    case Kind::RadioButton:
        static_cast<QRadioButton*>(control)->setText(text(spec.text));
        joinRadioGroup(control, spec);
        break;
    case Kind::Placard: {
        auto* panel = static_cast<QFrame*>(control);
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setFrameShadow(QFrame::Raised);
        break;
    }
    }
    control->setPalette(palette);

    // The anchors get the designed rectangle, before any resizing of the window has moved the
    // control.
    if (st.anchors != AnchorNone)
        anchors.add(control, st.anchors, rect);

    control->setEnabled(!st.disabled);
    placeOnPage(control, spec);
}

// Page 0 or less means the control belongs to no page and is hidden directly if the table says so.
// Any other control is handed to a panel, which is told separately that it is to stay hidden.
void FormBuilder::placeOnPage(QWidget* control, const ControlSpec& spec)
{
    if (spec.page <= 0) {
        if (spec.style.hidden)
            control->hide();
        return;
    }
    // The page belongs to the nearest page panel among the control's containers.
    PagedPanel* panel = nullptr;
    // Climbs from container to container until one is a paged panel. For a field in a group box on
    // a panel, the group box fails the cast, its own parent is tried next, and the panel ends the
    // search. An empty or unknown name ends it without a panel.
    for (QString p = text(spec.parent); !p.isEmpty() && !panel; ) {
        QWidget* container = window.form.find(p);
        if (!container)
            break;
        panel = qobject_cast<PagedPanel*>(container);
        p = window.form.parentOf(container);
    }
    if (!panel)
        formError(spec, "a page control needs a page panel among its containers");
    // Pages count from 1, so the panel's count is the last one allowed.
    if (spec.page > panel->count())
        formError(spec, "page beyond the panel's pages");
    panel->addControl(control, spec.page);
    if (spec.style.hidden)
        panel->setControlHidden(control, true);
}

// Gives each container its own exclusive choice. Without a group, Qt would treat radio buttons
// with the same parent widget as one choice, and here that would be all of them in the window.
void FormBuilder::joinRadioGroup(QWidget* control, const ControlSpec& spec)
{
    // The buttons are all children of the content area; their group is their container's.
    QObject* holder = window.form.find(text(spec.parent));
    if (!holder)
        holder = window.content();
    const QString groupName = QStringLiteral("radioGroup");
    // Only direct children are searched: the containers are themselves children of the content
    // area, so a deeper search from there could return the group of some other container.
    auto* group = holder->findChild<QButtonGroup*>(groupName, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(holder);
        group->setObjectName(groupName);
    }
    group->addButton(static_cast<QRadioButton*>(control));
}

// Connects one event row to one control, by signal where the widget has one and through a relay or
// a stored function elsewhere. The lambdas keep their own copy of the handler and pass the index
// first. The control is the context of the connections, so they end when it is destroyed. An event
// the widget cannot report throws.
void FormBuilder::connectEvent(QWidget* control, int index, const EventSpec& e)
{
    const auto unfit = [&] {
        throw std::logic_error(std::string("form: ") + e.control + " cannot report " + eventName(e.event));
    };
    switch (e.event) {
    case Event::TextChange: {
        const PlainHandler h = handlerAs<PlainHandler>(e);
        if (auto* line = qobject_cast<QLineEdit*>(control))
            QObject::connect(line, &QLineEdit::textChanged, control, [h, index] { h(index); });
        else if (auto* styled = qobject_cast<QTextEdit*>(control))
            QObject::connect(styled, &QTextEdit::textChanged, control, [h, index] { h(index); });
        else if (auto* area = qobject_cast<QPlainTextEdit*>(control))
            QObject::connect(area, &QPlainTextEdit::textChanged, control, [h, index] { h(index); });
        else
            unfit();
        break;
    }
    case Event::Change: {
        // Editable combo boxes are tested first, as they would also pass the plain combo box test.
        // For a popup only a different row counts as a change; choosing the current one again
        // reports nothing.
        const PlainHandler h = handlerAs<PlainHandler>(e);
        if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
            // A new choice and typed text alike change what the combo box holds.
            QObject::connect(combo, &QComboBox::currentTextChanged, control, [h, index] { h(index); });
        else if (auto* popup = qobject_cast<QComboBox*>(control))
            QObject::connect(popup, &QComboBox::currentIndexChanged, control, [h, index] { h(index); });
        else if (auto* panel = qobject_cast<PagedPanel*>(control))
            QObject::connect(panel, &PagedPanel::change, control, [h, index] { h(index); });
        else if (auto* list = qobject_cast<ListBox*>(control))
            QObject::connect(list, &ListBox::change, control, [h, index] { h(index); });
        else
            unfit();
        break;
    }
    case Event::MouseDown: {
        const MouseHandler h = handlerAs<MouseHandler>(e);
        if (auto* canvas = qobject_cast<platform::Canvas*>(control)) {
            FormWindow* w = &window;
            QObject::connect(canvas, &platform::Canvas::mouseDown, control, [h, index, canvas, w](int x, int y) {
                // Reported like the relay's presses: the handler tells a contextual one.
                w->contextualClick = canvas->isContextualPress();
                // The handler may close and destroy the window, so the flag is cleared only if the
                // window is still there.
                const QPointer<FormWindow> alive(w);
                h(index, x, y);
                if (alive)
                    w->contextualClick = false;
            });
        } else {
            EventRelay* relay = relayFor(window, control, index);
            relay->mouseDown = h;
            // The handler answers contextual clicks itself; the field's own menu would follow it.
            if (!relay->hasMenu())
                relay->suppressOwnContextMenu();
        }
        break;
    }
    case Event::MouseEnter: {
        const PlainHandler h = handlerAs<PlainHandler>(e);
        if (auto* canvas = qobject_cast<platform::Canvas*>(control))
            QObject::connect(canvas, &platform::Canvas::mouseEnter, control, [h, index] { h(index); });
        else
            relayFor(window, control, index)->mouseEnter = h;
        break;
    }
    case Event::MouseExit:
        relayFor(window, control, index)->mouseExit = handlerAs<PlainHandler>(e);
        break;
    case Event::ConstructContextualMenu:
        // An earlier MouseDown row has suppressed the control's contextual menu, and the next line
        // lifts that again. A later one finds hasMenu() true and leaves the policy alone.
        relayFor(window, control, index)->menuBuild = handlerAs<MenuBuildHandler>(e);
        control->setContextMenuPolicy(Qt::DefaultContextMenu);
        break;
    case Event::ContextualMenuAction:
        relayFor(window, control, index)->menuAction = handlerAs<MenuActionHandler>(e);
        break;
    case Event::Open:
        // Run while the sheet is built: an error goes back to whoever builds it.
        window.openHandlers.append(unguardedHandlerAs<PlainHandler>(e));
        // The two lists run in parallel: the handler and the index at the same position belong
        // together, so both are always appended as a pair. Their order is that of the form table,
        // then of the rows for each control.
        window.openIndices.append(index);
        break;
    case Event::Action: {
        const PlainHandler h = handlerAs<PlainHandler>(e);
        auto* button = qobject_cast<QAbstractButton*>(control);
        if (!button)
            unfit();
        // clicked reports use of the button; a toggle switched by code through setChecked does not
        // call the handler.
        QObject::connect(button, &QAbstractButton::clicked, control, [h, index] { h(index); });
        break;
    }
    case Event::CellClick:
    case Event::CellKeyDown:
    case Event::KeyDown: {
        auto* list = qobject_cast<ListBox*>(control);
        if (!list)
            unfit();
        // The list holds one function for each of these events, so a later row replaces an earlier
        // one. The handler's answer is returned to the list, unlike with the signals above.
        if (e.event == Event::CellClick) {
            const CellClickHandler h = handlerAs<CellClickHandler>(e);
            list->onCellClick = [h, index](int r, int c, int x, int y) { return h(index, r, c, x, y); };
        } else if (e.event == Event::CellKeyDown) {
            const CellKeyHandler h = handlerAs<CellKeyHandler>(e);
            list->onCellKeyDown = [h, index](int r, int c, const QString& k) { return h(index, r, c, k); };
        } else {
            const KeyHandler h = handlerAs<KeyHandler>(e);
            list->onKeyDown = [h, index](const QString& k) { return h(index, k); };
        }
        break;
    }
    case Event::DropObject: {
        const DropHandler h = handlerAs<DropHandler>(e);
        auto* well = qobject_cast<PictureWell*>(control);
        if (!well)
            unfit();
        QObject::connect(well, &PictureWell::dropObject, control,
                         [h, index](const DropItem& item, int action) { h(index, item, action); });
        break;
    }
    case Event::DoubleClick: {
        const PlainHandler h = handlerAs<PlainHandler>(e);
        auto* list = qobject_cast<ListBox*>(control);
        if (!list)
            unfit();
        QObject::connect(list, &ListBox::doubleClick, control, [h, index] { h(index); });
        break;
    }
    }
}

// Lends the menu of a container to the controls inside it. In a panel with a menu holding a group
// box without one, a label in the box passes the box by and takes the panel's menu.
void FormBuilder::forwardContextMenus()
{
    const ControlRegistry& form = window.form;
    for (QWidget* control : form.controls()) {
        EventRelay* own = relayOf(control);
        if (own && own->hasMenu())
            continue;
        // The nearest container with a contextual menu of its own serves this control.
        for (QString p = form.parentOf(control); !p.isEmpty(); ) {
            QWidget* container = form.find(p);
            if (!container)
                break;
            EventRelay* relay = relayOf(container);
            if (relay && relay->hasMenu()) {
                // A control without events gets its relay here. It has no menuBuild, so it is
                // never mistaken for a menu's owner when the controls after it are looked at.
                relayFor(window, control, form.indexOf(control))->menuOwner = relay;
                break;
            }
            p = form.parentOf(container);
        }
    }
}

}  // namespace sheets
