/*
 * Shows a table of text rows whose columns share out the list's width, whose rows can be dragged
 * into a new order and whose cells can be edited in place. The width spec yields the designed
 * widths, measuring the texts yields the needs, and layoutColumns() merges the two into the widths
 * shown. Model changes pass through contentChanged() to change(), which the quiet flag holds back
 * while a row is added or moved, so that such a step is reported once. Keys go to the owner's
 * callbacks first, from the list itself or through the delegate from an open cell, and on to the
 * view only when not taken.
 */
#include "sheets/common/ListBox.h"

#include "platform/LineEdits.h"

#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>

namespace sheets {

// Draws each cell with its column's alignment and lets the window see the keys typed into
// an open cell before the view acts on them (Tab in particular).
class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), list(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            platform::keepWholeText(line);
            line->setAlignment(list->columnAlignment(index.column()));
            // The sheet learns of typing at once, not only when the cell is left.
            QObject::connect(line, &QLineEdit::textEdited, list,
                             [l = list, row = index.row(), column = index.column()](const QString& text) {
                                 // Goes through contentChanged() so that typing obeys the quiet
                                 // flag like a model change. The row and column are those the cell
                                 // had when its editor opened.
                                 l->contentChanged();
                                 emit l->cellTextChange(row, column, text);
                             });
        }
        // eventFilter() is handed only the editor widget; these two properties tell it which cell
        // the editor belongs to.
        editor->setProperty("cellRow", index.row());
        editor->setProperty("cellColumn", index.column());
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment = list->columnAlignment(index.column()) | Qt::AlignVCenter;
        // Rows 0, 2, 4 and so on take the fill; the odd ones keep the list's own background.
        if (list->fills && index.row() % 2 == 0)
            option->backgroundBrush = list->fills->evenRow;
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor && event->type() == QEvent::FocusIn && list->onCellGotFocus)
            list->onCellGotFocus(editor->property("cellRow").toInt(), editor->property("cellColumn").toInt());
        // The raw key event is offered first, then its text form to onCellKeyDown. Returning true
        // from either stops the key before the editor and before the base filter, which would
        // otherwise act on Tab, Enter and Escape by closing the cell.
        if (editor && event->type() == QEvent::KeyPress && list->onCellKeyEvent
            && list->onCellKeyEvent(editor->property("cellRow").toInt(), editor->property("cellColumn").toInt(),
                                    *static_cast<QKeyEvent*>(event)))
            return true;
        if (event->type() == QEvent::KeyPress && list->onCellKeyDown) {
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = ListBox::keyText(key);
            // A key without text, such as Shift alone, is not reported.
            if (editor && !text.isEmpty()
                && list->onCellKeyDown(editor->property("cellRow").toInt(), editor->property("cellColumn").toInt(), text))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ListBox* list;
};

ListBox::ListBox(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new ListBoxDelegate(this));
    // Neither a click nor typing opens a cell; editCell() does so explicitly.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list like any other control. Moving within it, the view would feed
    // itself a Tab key press, which the window would take for one typed: even a focused list
    // hidden with its page would report one.
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDropIndicatorShown(true);
    setDragDropOverwriteMode(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(false);
    setSortingEnabled(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    applyRowHeight();

    // These come before the measuring connections below, and slots run in the order they were
    // connected: a handler of change() still sees the column widths from before the new text was
    // measured.
    connect(model(), &QAbstractItemModel::dataChanged, this, &ListBox::contentChanged);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &ListBox::contentChanged);
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &ListBox::contentChanged);
    // Each change measures only the cells it touched, so filling a long list stays linear.
    connect(model(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        measureCells(from.row(), to.row(), from.column(), to.column());
    });
    // A new row is measured while its cells are still empty; the texts set afterwards arrive
    // through dataChanged.
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { measureCells(first, last, 0, columnCount() - 1); });
    // A long text removed gives its room back, once the rows have settled: a list rebuilt row
    // by row keeps its widths and its scroll position.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] {
        // Removing fifty rows in one go queues a single measurement, which runs when control
        // returns to the event loop.
        if (remeasurePending)
            return;
        remeasurePending = true;
        QTimer::singleShot(0, this, [this] {
            remeasurePending = false;
            // Empty needs make layoutColumns() measure every column afresh; measureCells() by
            // itself can only raise them.
            needs.clear();
            layoutColumns();
        });
    });
    // The header sends this signal for layoutColumns() too. The sizingColumns flag keeps those
    // widths out of designed; otherwise a column widened for a long text would stay wide after the
    // text is gone.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        // A column the user sized keeps that width, as long as its texts fit.
        if (!sizingColumns && column < designed.size())
            designed[column] = width;
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::selectionChange);
}

void ListBox::contentChanged()
{
    if (!quiet)
        emit change();
}

void ListBox::setHeadings(const QString& tabSeparated)
{
    // Empty parts are kept, so two tabs in a row make a column with an empty heading, and an empty
    // string makes one column.
    const QStringList headings = tabSeparated.split(QLatin1Char('\t'));
    setColumnCount(static_cast<int>(headings.size()));
    setHorizontalHeaderLabels(headings);
    // The new headings may be wider or narrower than the old ones, and setting them reaches none
    // of the measuring connections.
    needs.clear();
    while (alignments.size() < headings.size())
        alignments.append(Qt::AlignLeft);
    applyWidths();
}

QString ListBox::heading(int column) const
{
    const QTableWidgetItem* h = horizontalHeaderItem(column);
    return h ? h->text() : QString();
}

// Turns a spec such as "40,25%,*" into pixel widths. For 4 columns and 300 pixels, the first gets
// 40 and the second 75. The third is a star and so is the fourth, which the spec doesn't mention;
// they share the remaining 185 as 92 and 93.
QList<int> ListBox::computeWidths(const QString& spec, int columns, int available)
{
    // A negative width marks a column as not yet decided. A part that is no number, or a negative
    // one, leaves it so, and the column is then treated as a star.
    QList<int> widths(columns, -1);
    // Empty parts are skipped, so in "10,,20" the 20 belongs to the second column.
    const QStringList parts = spec.split(QLatin1Char(','), Qt::SkipEmptyParts);
    int used = 0;
    int stars = 0;
    for (int c = 0; c < columns; ++c) {
        const QString part = c < parts.size() ? parts.at(c).trimmed() : QStringLiteral("*");
        bool ok = false;
        if (part.endsWith(QLatin1Char('%'))) {
            const double share = part.chopped(1).toDouble(&ok);
            if (ok)
                widths[c] = static_cast<int>(available * share / 100.0);
        } else if (part != QLatin1String("*")) {
            const int pixels = part.toInt(&ok);
            if (ok)
                widths[c] = pixels;
        }
        if (widths[c] < 0)
            ++stars;
        else
            used += widths[c];
    }
    if (stars > 0) {
        // When the fixed and percentage columns already overfill the list, the stars get 0 rather
        // than a negative width.
        const int rest = qMax(0, available - used);
        int given = 0;
        int left = stars;
        for (int c = 0; c < columns; ++c) {
            if (widths[c] >= 0)
                continue;
            // Hand the rounding remainder to the last star column, so the columns fill the list.
            widths[c] = --left == 0 ? rest - given : rest / stars;
            given += widths[c];
        }
    }
    return widths;
}

// Raises each column to its minimum and takes the pixels from the others in proportion to their
// spare room. Widths 100, 100, 50 with minimums 60, 20, 90 lack 40 and have 120 to spare: the
// first gives 13 and the second 26, then the first gives the one pixel lost to rounding, for 86,
// 74, 90. The total stays 250.
QList<int> ListBox::widenToMinimums(const QList<int>& widths, const QList<int>& minimums)
{
    QList<int> result = widths;
    // 64 bits wide, since a share multiplies two pixel counts before dividing.
    qint64 missing = 0, room = 0;
    for (int c = 0; c < widths.size(); ++c) {
        const int minimum = minimums.value(c);
        missing += qMax(0, minimum - widths[c]);
        room += qMax(0, widths[c] - minimum);
    }
    if (missing == 0)
        return result;
    // If more is missing than the others can spare, they shrink exactly to their minimums and the
    // total grows beyond the designed one.
    const qint64 taken = qMin(missing, room);
    qint64 given = 0;
    for (int c = 0; c < widths.size(); ++c) {
        const int minimum = minimums.value(c);
        if (widths[c] < minimum) {
            result[c] = minimum;
        } else if (room > 0) {
            const qint64 share = (widths[c] - minimum) * taken / room;
            result[c] -= static_cast<int>(share);
            given += share;
        }
    }
    // The shares are rounded down: the pixels still missing come one each from the columns
    // with room left, first to last.
    for (int c = 0; c < widths.size() && given < taken; ++c)
        if (result[c] > minimums.value(c)) {
            // One pass is enough: each rounded share lost less than a pixel, and a column whose
            // share was rounded still has room above its minimum.
            --result[c];
            ++given;
        }
    return result;
}

void ListBox::setColumnWidths(const QString& spec)
{
    widthSpec = spec;
    applyWidths();
}

void ListBox::applyWidths()
{
    // Computed from the spec anew, which replaces the widths the user dragged since the last time.
    designed = computeWidths(widthSpec, columnCount(), viewport()->width());
    const QStringList parts = widthSpec.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (int c = 0; c < designed.size(); ++c) {
        // A column designed 0 wide holds what the user never sees: hidden, it cannot be
        // dragged open either.
        const bool unseen = c < parts.size() && parts.at(c).trimmed() == QLatin1String("0");
        // Only a part written as 0 hides its column. A star column left with no pixels stays
        // visible, so layoutColumns() can still widen it for its texts.
        setColumnHidden(c, unseen);
        horizontalHeader()->setSectionResizeMode(c, unseen || !resizableColumns ? QHeaderView::Fixed
                                                                                : QHeaderView::Interactive);
    }
    layoutColumns();
}

// Texts are shown whole: a column whose heading or cells need more than its designed width
// gets it from the others' room above their own texts; once no room is left the list scrolls
// sideways.
void ListBox::layoutColumns()
{
    // The column count has changed since the widths were last computed.
    if (designed.size() != columnCount())
        designed = computeWidths(widthSpec, columnCount(), viewport()->width());
    // Clearing needs elsewhere is how a full measurement is requested; otherwise the stored values
    // are reused and only the sharing is done again.
    if (needs.size() != columnCount()) {
        needs.clear();
        for (int c = 0; c < columnCount(); ++c)
            needs.append(contentWidth(c));
    }
    // A hidden column's texts must not claim room from the visible ones, so its need counts as 0
    // here while needs keeps the measured value.
    QList<int> shown = needs;
    for (int c = 0; c < shown.size(); ++c)
        if (isColumnHidden(c))
            shown[c] = 0;
    const QList<int> widths = widenToMinimums(designed, shown);
    sizingColumns = true;
    for (int c = 0; c < widths.size(); ++c)
        if (!isColumnHidden(c))
            setColumnWidth(c, widths.at(c));
    sizingColumns = false;
    // The bar stays off until the columns first outgrow the viewport. From then on the view shows
    // or hides it as needed.
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff && horizontalHeader()->length() > viewport()->width())
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// Raises needs for the given block of cells, and lays out again only if one of them outgrew its
// column. A text that becomes shorter changes nothing here.
void ListBox::measureCells(int top, int bottom, int first, int last)
{
    // With no complete set of needs to compare against, layoutColumns() measures all columns,
    // these cells included.
    if (needs.size() != columnCount()) {
        layoutColumns();
        return;
    }
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // The grid line takes one pixel of the cell. sizeHintForColumn() counts it as well, so both
    // ways of measuring agree.
    const int grid = showGrid() ? 1 : 0;
    bool grew = false;
    for (int c = qMax(0, first); c <= last && c < needs.size(); ++c)
        for (int r = top; r <= bottom; ++r) {
            const int width = itemDelegate()->sizeHint(option, model()->index(r, c)).width() + grid;
            if (width > needs.at(c)) {
                needs[c] = width;
                grew = true;
            }
        }
    if (grew)
        layoutColumns();
}

// The width that shows the column's heading and its widest cell without cutting either.
int ListBox::contentWidth(int column) const
{
    // The view's hint covers the cells alone; the heading is added only while its row is shown,
    // since a hidden heading needs no room.
    const int cells = sizeHintForColumn(column);
    return isHeadingRowVisible() ? qMax(cells, horizontalHeader()->sectionSizeHint(column)) : cells;
}

// Tells how wide the list would have to be for its columns to show without sideways scrolling. It
// changes nothing itself, and returns the present width when they already fit.
int ListBox::widthShowingEveryColumn() const
{
    if (horizontalHeader()->length() <= viewport()->width())
        return width();
    // Every column as wide as its texts need, and none narrower than its designed width at
    // the list's present size.
    const QList<int> least = computeWidths(widthSpec, columnCount(), viewport()->width());
    int columns = 0;
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            columns += qMax(least.value(c), needs.value(c));
    const int frame = 2 * frameWidth();
    // A shown heading row takes height from the rows, which can decide whether the vertical scroll
    // bar appears and so whether its width counts.
    const int heading = isHeadingRowVisible() ? horizontalHeader()->sizeHint().height() : 0;
    const Qt::ScrollBarPolicy policy = verticalScrollBarPolicy();
    const bool rowsOverflow = verticalHeader()->length() > height() - frame - heading;
    const bool scrollBar = policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && rowsOverflow);
    return frame + columns + (scrollBar ? verticalScrollBar()->sizeHint().width() : 0);
}

void ListBox::setHeadingRowVisible(bool visible) { horizontalHeader()->setVisible(visible); }

bool ListBox::isHeadingRowVisible() const { return !horizontalHeader()->isHidden(); }

void ListBox::setColumnsResizable(bool resizable)
{
    resizableColumns = resizable;
    // The header's resize modes are set in applyWidths(), so the new flag takes effect only
    // through it.
    applyWidths();
}

void ListBox::setRowsDraggable(bool draggable)
{
    setDragEnabled(draggable);
    setAcceptDrops(draggable);
    setDragDropMode(draggable ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    // Columns exist once setHeadings() has run; an alignment set before that for a column not yet
    // there is dropped.
    if (column < 0 || column >= columnCount())
        return;
    while (alignments.size() <= column)
        alignments.append(Qt::AlignLeft);
    // Only the horizontal part is kept, because the delegate adds vertical centring itself.
    alignments[column] = alignment & Qt::AlignHorizontal_Mask;
    // No model data changed, so the view has to be told to repaint.
    viewport()->update();
}

Qt::Alignment ListBox::columnAlignment(int column) const
{
    return column >= 0 && column < alignments.size() ? alignments.at(column) : Qt::Alignment(Qt::AlignLeft);
}

int ListBox::addRow(const QString& firstCell)
{
    const int row = rowCount();
    {
        // Inserting the row and filling each cell would otherwise send change() once per step. The
        // flag holds back that signal only; the cells are still measured.
        quiet = true;
        insertRow(row);
        for (int c = 0; c < columnCount(); ++c)
            setItem(row, c, new QTableWidgetItem(c == 0 ? firstCell : QString()));
        quiet = false;
    }
    // Sent once the row is complete, so a handler can read all its cells.
    emit change();
    return row;
}

QString ListBox::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    // Positions outside the table are ignored; rows are added with addRow() only, not by writing
    // past the end.
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // Either branch makes the model report dataChanged, which leads to change() and to measuring
    // this cell.
    if (QTableWidgetItem* it = item(row, column))
        it->setText(text);
    else
        setItem(row, column, new QTableWidgetItem(text));
}

// The topmost selected row, or -1 when none is. With rows 5 and 2 to 3 selected it is 2, in
// whatever order the ranges come.
int ListBox::listIndex() const
{
    int top = -1;
    for (const QTableWidgetSelectionRange& range : selectedRanges())
        if (top < 0 || range.topRow() < top)
            top = range.topRow();
    return top;
}

void ListBox::setMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

bool ListBox::isRowSelected(int row) const
{
    return row >= 0 && row < rowCount() && selectionModel()->isRowSelected(row, QModelIndex());
}

void ListBox::setRowSelected(int row, bool selected)
{
    if (row < 0 || row >= rowCount())
        return;
    // The index names column 0 alone; the Rows flag extends it to the whole row. Without a
    // clearing flag, the other selected rows stay as they are.
    selectionModel()->select(model()->index(row, 0), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect)
                                                         | QItemSelectionModel::Rows);
}

void ListBox::setRowFills(const std::optional<RowFills>& rowFills)
{
    // The delegate reads the even-row fill from here, while the selection colours go through the
    // palette.
    fills = rowFills;
    QPalette p = palette();
    if (fills) {
        // Selected rows keep their colours when the window is not the active one.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            p.setColor(group, QPalette::Highlight, fills->selectedRow);
            p.setColor(group, QPalette::HighlightedText, fills->selectedText);
        }
    } else {
        // A default palette sets no colour of its own, so the list goes back to inheriting them.
        p = QPalette();
    }
    setPalette(p);
    viewport()->update();
}

void ListBox::setListIndex(int row)
{
    // A row out of range, such as the -1 that listIndex() returns for none, clears the selection.
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        return;
    }
    selectRow(row);
}

bool ListBox::isEditing() const { return state() == QAbstractItemView::EditingState; }

QLineEdit* ListBox::cellEditor() const
{
    // The editor is looked up by the current cell, which holds because editCell() makes its cell
    // current before opening it. The result is null when no cell is open or its editor is not a
    // line edit.
    return isEditing() ? qobject_cast<QLineEdit*>(indexWidget(currentIndex())) : nullptr;
}

void ListBox::commitEdit()
{
    if (!isEditing())
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Writes the text to the model before the editor goes; closing alone would discard it.
        // NoHint keeps the view from opening a neighbouring cell.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ListBox::editCell(int row, int column)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    // Must precede setCurrentCell(): commitEdit() finds the open editor through the current cell
    // and would miss it once that has moved.
    commitEdit();
    // editItem() works on an item, so a cell without one gets an empty item first.
    if (!item(row, column))
        setItem(row, column, new QTableWidgetItem);
    setCurrentCell(row, column);
    editItem(item(row, column));
}

// Here to is a gap between rows, counted before the move: 0 is above the first row and rowCount()
// below the last. Moving row 1 to gap 4 of five rows puts it at row 3, between the old rows 3 and
// 4. The gaps just above and just below the row itself would leave it in place, so they do
// nothing.
void ListBox::moveRow(int from, int to)
{
    if (from < 0 || from >= rowCount() || to < 0 || to > rowCount() || to == from || to == from + 1)
        return;
    quiet = true;
    QList<QTableWidgetItem*> cells;
    // takeItem() hands the items over to us; left in the table, they would be deleted with the
    // row. setItem() below gives them back.
    for (int c = 0; c < columnCount(); ++c)
        cells.append(takeItem(from, c));
    removeRow(from);
    // Removing the row shifts the gaps below it up by one.
    const int target = to > from ? to - 1 : to;
    insertRow(target);
    for (int c = 0; c < cells.size(); ++c)
        setItem(target, c, cells.at(c) ? cells.at(c) : new QTableWidgetItem);
    quiet = false;
    // The selection follows the row before change() is sent, so a handler reading listIndex() gets
    // the new place. The quiet flag does not cover selectionChange().
    selectRow(target);
    emit change();
}

// Gives each key as text, for the list's own keys and for those of an open cell alike. The arrow
// keys carry no text in Qt, so without a code of their own, such as 28 for Left, callers would
// never hear of them. Tab and Backtab share one code, as do Return and Enter; a caller that must
// tell them apart needs the event itself.
QString ListBox::keyText(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Delete: return QString(QChar(127));
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return:
    case Qt::Key_Enter: return QString(QChar(13));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    default: return event->text();
    }
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    // The view goes first, so the clicked row is already selected when onCellClick runs.
    QTableWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton || !onCellClick)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // A click beside or below the cells is not reported.
    if (!index.isValid())
        return;
    const QRect r = visualRect(index);
    const QPoint p = event->position().toPoint();
    // The position is measured from the cell's corner: a click at x 130 in a cell starting at 120
    // gives 10.
    onCellClick(index.row(), index.column(), p.x() - r.x(), p.y() - r.y());
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    // Sent wherever in the list the double click falls, even below the last row.
    if (event->button() == Qt::LeftButton)
        emit doubleClick();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (onKeyDown) {
        const QString text = keyText(event);
        // A key the callback takes goes no further: the view does not move the selection with it,
        // and accepting it keeps it from the parent widget.
        if (!text.isEmpty() && onKeyDown(text)) {
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    // Percentages and stars depend on the viewport's width.
    applyWidths();
}

void ListBox::changeEvent(QEvent* event)
{
    QTableWidget::changeEvent(event);
    // Another font changes both the height of a row and the width of every text, so all the needs
    // are measured again.
    if (event->type() == QEvent::FontChange) {
        applyRowHeight();
        needs.clear();
        layoutColumns();
    }
}

// Rows as tall as a line of the list's font, as in the equipment picker, so the designed
// height shows its rows.
void ListBox::applyRowHeight()
{
    // A font whose lines are 16 pixels high gives rows of 20.
    const int height = fontMetrics().height() + 4;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void ListBox::dragEnterEvent(QDragEnterEvent* event)
{
    // Rows move within the list only; nothing is taken from elsewhere.
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTableWidget::dragEnterEvent(event);
}

void ListBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    QTableWidget::dragMoveEvent(event);
}

void ListBox::dropEvent(QDropEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    // The press that began the drag made its row the current one. Only that row moves, even if
    // several are selected.
    const int from = currentRow();
    const QPoint p = event->position().toPoint();
    // Turns the drop point into a gap for moveRow(). With rows 20 pixels high, y 25 lies in the
    // upper half of row 1 and gives gap 1; y 35 lies in its lower half and gives gap 2. Below the
    // last row, rowAt() returns -1 and the gap is the end.
    int to = rowAt(p.y());
    if (to < 0)
        to = rowCount();
    else if (p.y() > visualRect(model()->index(to, 0)).center().y())
        ++to;
    // We move the row ourselves: the table's own move would overwrite the target row.
    event->setDropAction(Qt::IgnoreAction);
    // The drag ends with the action set above. With MoveAction, the view that started it would go
    // on to remove the selected rows as moved away.
    event->accept();
    moveRow(from, to);
}

}  // namespace sheets
