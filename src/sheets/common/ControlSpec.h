#pragma once

// A sheet's form as data: one ControlSpec row per control, in creation order, and one
// EventSpec row per event a control reports to its window. FormBuilder turns both into
// widgets; every sheet writes only its own two tables.

#include "platform/core/MenuItem.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <Qt>

#include <functional>
#include <variant>

namespace sheets {

// Index of a control that belongs to no control array.
inline constexpr int NoIndex = -1;

enum class Kind {
    TabPanel,     // tab bar over a frame; text: the tab captions separated by '\t'
    GroupBox,     // framed box; text: its caption
    StaticText,   // QLabel
    Canvas,       // platform::Canvas (dot rows, tracks, backdrops)
    TextField,    // one-line QLineEdit
    StyledField,  // multi-line styled text field
    TextArea,     // multi-line plain text (QPlainTextEdit): keeps no styles, answers no Format menu
    PopupMenu,    // QComboBox; text: its first rows separated by '\t'
    ComboBox,     // editable QComboBox: picks a row or keeps any typed text, never completes it
    Separator,    // line: horizontal, or vertical when taller than wide
    ListBox,      // sheets::ListBox; text: headings separated by '\t'
    BevelButton,  // QPushButton (checkable when Style::toggle)
    ImageWell,    // sheets::PictureWell
    Placard,      // framed panel
    CheckBox,     // QCheckBox; text: its caption. Its Action runs on the user's click only,
                  // so code that sets the box (a reader) converts nothing.
    PagePanel,    // sheets::PagePanel, pages without a tab bar; text: the number of pages
    PushButton,   // QPushButton; text: its caption
    RadioButton,  // QRadioButton; text: its caption. The radio buttons of one container form
                  // one group: choosing one clears the others.
};

// Window edges a control keeps its distance to when the window is resized.
enum Anchor : unsigned { AnchorNone = 0, L = 1, T = 2, R = 4, B = 8 };

// Everything about a control's look and behaviour beyond its geometry. Built by chaining
// from S, so a row reads like the form design: S.right().bold().size(12).
struct Style {
    const char* font = "Arial";
    int fontSize = 10;  // pixels: the form was designed at 72 dpi
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft;
    unsigned anchors = AnchorNone;
    QRgb color = 0xff000000;  // text colour
    bool multiline = false;   // static text: wraps onto several lines
    bool readOnly = false;
    bool toggle = false;      // bevel button that stays down
    bool tabIsText = false;   // styled field, text area: Tab is typed into the text instead of moving focus
    bool hScroll = false;     // list box: horizontal scroll bar as well
    const char* columnWidths = nullptr;  // list box: "20%,*,10%"; none: equal columns
    bool headingRow = true;   // list box: shows its headings above the rows
    bool dragRows = true;     // list box: rows can be dragged to another place in the list
    bool resizeColumns = true;  // list box: column borders can be dragged
    const char* backdrop = nullptr;      // canvas: picture resource shown behind it
    bool contextualPress = false;  // canvas: a contextual press runs MouseDown too (isContextualClick())
    bool noScrollBar = false;  // text area: no scroll bar
    bool hidden = false;       // hidden on purpose from the start (its page panel keeps it so)
    bool disabled = false;
    bool noneChosen = false;   // popup menu: starts with none of its rows chosen

    constexpr Style right() const { Style s = *this; s.align = Qt::AlignRight; return s; }
    constexpr Style centre() const { Style s = *this; s.align = Qt::AlignHCenter; return s; }
    constexpr Style left() const { Style s = *this; s.align = Qt::AlignLeft; return s; }
    // Static text: the text starts at the top instead of the middle (wrapping captions
    // whose lower part something else covers).
    constexpr Style top() const { Style s = *this; s.align = (s.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop; return s; }
    constexpr Style withBold() const { Style s = *this; s.bold = true; return s; }
    constexpr Style withItalic() const { Style s = *this; s.italic = true; return s; }
    constexpr Style size(int pixels) const { Style s = *this; s.fontSize = pixels; return s; }
    constexpr Style anchored(unsigned edges) const { Style s = *this; s.anchors = edges; return s; }
    constexpr Style colour(QRgb rgb) const { Style s = *this; s.color = rgb; return s; }
    constexpr Style wrapping() const { Style s = *this; s.multiline = true; return s; }
    constexpr Style readOnlyText() const { Style s = *this; s.readOnly = true; return s; }
    constexpr Style toggleButton() const { Style s = *this; s.toggle = true; return s; }
    constexpr Style tabTyped() const { Style s = *this; s.tabIsText = true; return s; }
    constexpr Style horizontalScroll() const { Style s = *this; s.hScroll = true; return s; }
    constexpr Style widths(const char* spec) const { Style s = *this; s.columnWidths = spec; return s; }
    constexpr Style picture(const char* name) const { Style s = *this; s.backdrop = name; return s; }
    constexpr Style noHeadingRow() const { Style s = *this; s.headingRow = false; return s; }
    constexpr Style fixedRows() const { Style s = *this; s.dragRows = false; return s; }
    constexpr Style fixedColumns() const { Style s = *this; s.resizeColumns = false; return s; }
    constexpr Style contextualMouseDown() const { Style s = *this; s.contextualPress = true; return s; }
    constexpr Style withoutScrollBar() const { Style s = *this; s.noScrollBar = true; return s; }
    constexpr Style hide() const { Style s = *this; s.hidden = true; return s; }
    constexpr Style disable() const { Style s = *this; s.disabled = true; return s; }
    constexpr Style noRowChosen() const { Style s = *this; s.noneChosen = true; return s; }
};
inline constexpr Style S{};

// Left, top, width and height in pixels from the top-left corner of the window's content
// area, also for controls inside a group box, the tab panel or a placard.
struct Geom {
    int left, top, width, height;
};

struct ControlSpec {
    Kind kind;
    const char* name;
    int index;           // NoIndex, or the element's index in its control array
    int page;            // 0: on the window itself; 1..n: page of the nearest page panel among
                         // its containers (a tab panel or a page panel)
    const char* parent;  // form container: "" (the window), a page panel or a group box
    Geom geom;
    const char* text;    // caption, initial text, tab captions or list headings
    Style style;
};

// --- events --------------------------------------------------------------------------

enum class Event {
    TextChange,
    Change,
    MouseDown,
    MouseEnter,
    MouseExit,
    ConstructContextualMenu,
    ContextualMenuAction,
    Open,
    Action,
    CellClick,
    CellKeyDown,
    KeyDown,
    DropObject,
    DoubleClick,
};

struct DropItem;

// A window handler with the element's index first (ignored for a plain control). The shape
// of the member function decides which of these it becomes; the builder checks that the
// shape fits the event it is connected to.
using PlainHandler = std::function<void(int index)>;
using MouseHandler = std::function<bool(int index, int x, int y)>;
using MenuBuildHandler = std::function<bool(int index, platform::MenuItem& base, int x, int y)>;
using MenuActionHandler = std::function<bool(int index, const platform::MenuItem& chosen)>;
using CellClickHandler = std::function<bool(int index, int row, int column, int x, int y)>;
using CellKeyHandler = std::function<bool(int index, int row, int column, const QString& key)>;
using KeyHandler = std::function<bool(int index, const QString& key)>;
using DropHandler = std::function<void(int index, const DropItem& item, int action)>;

using Handler = std::variant<PlainHandler, MouseHandler, MenuBuildHandler, MenuActionHandler, CellClickHandler,
                             CellKeyHandler, KeyHandler, DropHandler>;

// on(window, &Window::Member) binds a window member as a handler; members of control arrays
// take the index first, members of plain controls do not. The member may be one the window
// inherits from a shared base (C), as the handlers every trait sheet shares are.
template <class W, class C> Handler on(W* w, void (C::*f)()) { return PlainHandler([w, f](int) { (w->*f)(); }); }
template <class W, class C> Handler on(W* w, void (C::*f)(int)) { return PlainHandler([w, f](int i) { (w->*f)(i); }); }
template <class W, class C> Handler on(W* w, bool (C::*f)(int, int))
{
    return MouseHandler([w, f](int, int x, int y) { return (w->*f)(x, y); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(int, int, int))
{
    return MouseHandler([w, f](int i, int x, int y) { return (w->*f)(i, x, y); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(platform::MenuItem&, int, int))
{
    return MenuBuildHandler([w, f](int, platform::MenuItem& m, int x, int y) { return (w->*f)(m, x, y); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(int, platform::MenuItem&, int, int))
{
    return MenuBuildHandler([w, f](int i, platform::MenuItem& m, int x, int y) { return (w->*f)(i, m, x, y); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(const platform::MenuItem&))
{
    return MenuActionHandler([w, f](int, const platform::MenuItem& m) { return (w->*f)(m); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(int, const platform::MenuItem&))
{
    return MenuActionHandler([w, f](int i, const platform::MenuItem& m) { return (w->*f)(i, m); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(int, int, int, int))
{
    return CellClickHandler([w, f](int, int r, int c, int x, int y) { return (w->*f)(r, c, x, y); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(int, int, const QString&))
{
    return CellKeyHandler([w, f](int, int r, int c, const QString& k) { return (w->*f)(r, c, k); });
}
template <class W, class C> Handler on(W* w, bool (C::*f)(const QString&))
{
    return KeyHandler([w, f](int, const QString& k) { return (w->*f)(k); });
}
template <class W, class C> Handler on(W* w, void (C::*f)(const DropItem&, int))
{
    return DropHandler([w, f](int, const DropItem& d, int a) { (w->*f)(d, a); });
}

// The event of every control registered under `control` (every element of an array) goes to
// `handler`; a control's events are connected in the order of the table.
struct EventSpec {
    const char* control;
    Event event;
    Handler handler;
};

}  // namespace sheets
