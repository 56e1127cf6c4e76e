#pragma once

// A list with a heading row and columns: headings from tab-separated text, widths as
// "20%,*,10%" lists, an alignment per column, cells opened for editing only by code, one
// selected row at most (or several, where a window allows it) and rows reordered by dragging
// them within the list.

#include <QColor>
#include <QList>
#include <QTableWidget>

#include <functional>
#include <optional>

class QKeyEvent;
class QLineEdit;

namespace sheets {

class ListBox : public QTableWidget {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    void setHeadings(const QString& tabSeparated);
    QString heading(int column) const;

    // Each column's width: "20%" a share of the list's width, a plain number pixels, "*" an
    // equal share of what is left; columns beyond the list count as "*". Empty: all equal.
    // A column whose heading or cells need more takes it from the room the others have above
    // their own texts; a list with no room left scrolls sideways.
    void setColumnWidths(const QString& spec);
    QString columnWidths() const { return widthSpec; }
    static QList<int> computeWidths(const QString& spec, int columns, int available);
    // Each width raised to its minimum; what the narrow columns gain comes from the room the
    // others have above their own minimums, in proportion to it, so the total stays while
    // the room lasts.
    static QList<int> widenToMinimums(const QList<int>& widths, const QList<int>& minimums);

    // Lists that only show names go without a heading row and keep their rows in place.
    void setHeadingRowVisible(bool visible);
    bool isHeadingRowVisible() const;
    void setRowsDraggable(bool draggable);
    bool rowsDraggable() const { return dragDropMode() == QAbstractItemView::InternalMove; }
    // Whether the user may drag a column's border to widen it.
    void setColumnsResizable(bool resizable);
    bool columnsResizable() const { return resizableColumns; }
    // How wide the list must be to show every column whole, frame and scroll bar included.
    int widthShowingEveryColumn() const;

    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // Adds a row at the end with this text in its first cell; returns its row.
    int addRow(const QString& firstCell = {});
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    // The selected row (the top-most of several), -1 when none.
    int listIndex() const;
    void setListIndex(int row);

    // Several rows selected at once (Ctrl and Shift clicks), and none.
    void setMultipleSelection(bool multiple);
    bool isRowSelected(int row) const;
    void setRowSelected(int row, bool selected);

    // Fills drawn under the cells: every even row (the first, the third...) and the selected
    // rows, whose text takes the given colour. No fills by default.
    struct RowFills {
        QColor evenRow;
        QColor selectedRow;
        QColor selectedText;
    };
    void setRowFills(const std::optional<RowFills>& fills);
    std::optional<RowFills> rowFills() const { return fills; }

    // Opens a cell for editing, closing (and keeping) an edit under way first.
    void editCell(int row, int column);
    bool isEditing() const;
    // The open cell editor, nullptr when none.
    QLineEdit* cellEditor() const;
    // Keeps what an open cell editor holds in its cell and closes the editor. Whatever reads
    // the rows (save, export, the close prompt) calls it first, so it reads what is shown.
    void commitEdit();

    // Moves a row to a new place, keeping its cells; `to` counts rows before the move.
    void moveRow(int from, int to);

    // The key as a one-character text: Delete 127, Backspace 8, Tab 9, Return 13, Escape 27,
    // arrows 28 to 31 (left, right, up, down), otherwise the typed text.
    static QString keyText(const QKeyEvent* event);

    // Window handlers; a true result consumes the click or key.
    std::function<bool(int row, int column, int x, int y)> onCellClick;
    std::function<bool(int row, int column, const QString& key)> onCellKeyDown;
    std::function<bool(const QString& key)> onKeyDown;
    // Asked before onCellKeyDown with the whole key event (Shift-Tab and keypad Enter told
    // apart), before the view commits the editor and moves on; true consumes the key.
    std::function<bool(int row, int column, const QKeyEvent& key)> onCellKeyEvent;
    // An open cell editor got the keyboard focus.
    std::function<void(int row, int column)> onCellGotFocus;

signals:
    // The list's content changed: a cell's text, a row added, removed or moved, and every
    // keystroke that changes the text of an open cell editor.
    void change();
    // The list was double-clicked (on a row or not).
    void doubleClick();
    // Rows were selected or deselected.
    void selectionChange();
    // The text of an open cell editor changed by typing; text is what it holds now.
    void cellTextChange(int row, int column, const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend class ListBoxDelegate;
    void applyWidths();
    void layoutColumns();
    // Notes what these cells need; the columns follow when that grew.
    void measureCells(int top, int bottom, int first, int last);
    int contentWidth(int column) const;
    void applyRowHeight();
    void contentChanged();

    QString widthSpec;
    QList<Qt::Alignment> alignments;
    std::optional<RowFills> fills;
    bool quiet = false;
    bool resizableColumns = true;
    // Each column's designed width at the list's present size, or the width the user dragged
    // it to.
    QList<int> designed;
    // What each column's heading and widest cell need; empty: to be measured.
    QList<int> needs;
    bool sizingColumns = false;
    bool remeasurePending = false;
};

}  // namespace sheets
