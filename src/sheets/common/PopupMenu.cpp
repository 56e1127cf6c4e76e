#include "sheets/common/PopupMenu.h"

#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyle>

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

}  // namespace sheets
