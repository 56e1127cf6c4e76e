#include "sheets/common/PopupMenu.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace sheets {

void PopupMenu::showPopup()
{
    // Rows change while the window lives (a clan or an auspice refills them), so the width is
    // measured each time the list opens.
    QAbstractItemView* list = view();
    int width = list->sizeHintForColumn(0) + 2 * list->frameWidth();
    if (count() > maxVisibleItems())
        width += list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list->verticalScrollBar());
    list->setMinimumWidth(width);
    // The open list is a window of its own, and Qt draws its rows in the application's menu
    // colours: under a dark desktop, dark rows in a light sheet. It takes its window's colours.
    list->setPalette(window()->palette());
    QComboBox::showPopup();
}

void PopupMenu::widenToRows()
{
    if (!designed.isEmpty())
        return;
    designed = geometry();
    // The model speaks even while the control's own signals are blocked, as they are while a
    // window refills its lists.
    const QAbstractItemModel* rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &PopupMenu::fitRows);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &PopupMenu::fitRows);
    connect(rows, &QAbstractItemModel::dataChanged, this, &PopupMenu::fitRows);
    connect(rows, &QAbstractItemModel::modelReset, this, &PopupMenu::fitRows);
    if (QWidget* area = parentWidget())
        area->installEventFilter(this);
    fitRows();
}

bool PopupMenu::eventFilter(QObject* watched, QEvent* event)
{
    // A control pushed left by the end of its window goes back to its own place when the
    // window grows.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitRows();
    return QComboBox::eventFilter(watched, event);
}

void PopupMenu::changeEvent(QEvent* event)
{
    QComboBox::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitRows();
}

int PopupMenu::widthForRows() const
{
    QStringList rows;
    for (int r = 0; r < count(); ++r)
        rows.append(itemText(r));
    return widthForRows(rows);
}

int PopupMenu::widthForRows(const QStringList& rows) const
{
    int widest = 0;
    for (const QString& row : rows)
        widest = std::max(widest, fontMetrics().horizontalAdvance(row));
    // The style takes the frame and the arrow from the control's width and draws the label a
    // pixel inside its field on either side.
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const int field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
    return std::max(designed.width(), widest + 2 + width() - field);
}

void PopupMenu::fitRows()
{
    if (designed.isEmpty())
        return;
    // The boxes of one control array drawn in one column keep one width, so the column stays
    // straight whichever box holds the longest rows.
    QList<PopupMenu*> column{this};
    if (const QWidget* area = parentWidget())
        for (PopupMenu* other : area->findChildren<PopupMenu*>(objectName(), Qt::FindDirectChildrenOnly))
            if (other != this && !other->designed.isEmpty() && other->designed.x() == designed.x() &&
                other->designed.width() == designed.width())
                column.append(other);
    int wanted = 0;
    for (const PopupMenu* box : column)
        wanted = std::max(wanted, box->widthForRows());
    for (PopupMenu* box : column)
        box->place(wanted);
}

void PopupMenu::place(int wanted)
{
    QRect place(designed.topLeft(), QSize(wanted, designed.height()));
    if (const QWidget* area = parentWidget(); area && place.right() > area->width() - 1)
        place.moveRight(std::max(area->width() - 1, place.width() - 1));
    setGeometry(place);
    if (wanted > designed.width())
        raise();
    emit fitted();
}

}  // namespace sheets
