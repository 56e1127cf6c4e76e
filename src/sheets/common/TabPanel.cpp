/*
 * Centres a tab bar on the top edge of a frame and uses the bar's current index as the only record
 * of the selected page. A user's click or setValue moves that index, and the bar's signal then
 * shows the page and emits change.
 */
#include "sheets/common/TabPanel.h"

#include <QFrame>
#include <QTabBar>

namespace sheets {

TabPanel::TabPanel(QWidget* parent) : PagedPanel(parent), bar(new QTabBar(this)), frame(new QFrame(this))
{
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    bar->setExpanding(false);
    bar->setDrawBase(false);
    bar->raise();
    connect(bar, &QTabBar::currentChanged, this, [this] {
        showSelectedPage();
        emit change();
    });
}

void TabPanel::setCaptions(const QStringList& captions)
{
    // Removing and adding tabs moves the current index, and each move would emit change. With the
    // bar silenced, the page has to be shown by hand at the end.
    const QSignalBlocker quiet(bar);
    while (bar->count() > 0)
        bar->removeTab(0);
    for (const QString& c : captions)
        bar->addTab(c);
    bar->setCurrentIndex(captions.isEmpty() ? -1 : 0);
    placeBar();
    showSelectedPage();
}

QStringList TabPanel::captions() const
{
    QStringList all;
    for (int i = 0; i < bar->count(); ++i)
        all.append(bar->tabText(i));
    return all;
}

void TabPanel::setCaption(int tab, const QString& caption)
{
    if (tab < 0 || tab >= bar->count())
        return;
    bar->setTabText(tab, caption);
    placeBar();
}

int TabPanel::count() const { return bar->count(); }

int TabPanel::value() const { return bar->currentIndex(); }

void TabPanel::setValue(int tab)
{
    if (tab >= 0 && tab < bar->count())
        bar->setCurrentIndex(tab);
}

void TabPanel::placeBar()
{
    const QSize hint = bar->sizeHint();
    const int w = qMin(hint.width(), width());
    bar->setGeometry((width() - w) / 2, 0, w, hint.height());
    // The frame starts halfway down the bar: for a bar 24 high, at 12.
    const int top = hint.height() / 2;
    frame->setGeometry(0, top, width(), qMax(0, height() - top));
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBar();
}

}  // namespace sheets
