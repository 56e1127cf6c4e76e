#include "sheets/common/TabPanel.h"

#include <QFrame>
#include <QTabBar>

namespace sheets {

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar(new QTabBar(this)), frame(new QFrame(this))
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

void TabPanel::addControl(QWidget* control, int page)
{
    pageControls.append({control, page, false});
    control->setVisible(page == value() + 1);
}

int TabPanel::pageOf(const QWidget* control) const
{
    for (const PageControl& c : pageControls)
        if (c.control == control)
            return c.page;
    return 0;
}

QList<QWidget*> TabPanel::controlsOf(int page) const
{
    QList<QWidget*> found;
    for (const PageControl& c : pageControls)
        if (c.control && c.page == page)
            found.append(c.control.data());
    return found;
}

void TabPanel::setControlHidden(QWidget* control, bool hidden)
{
    if (!control)
        return;
    for (PageControl& c : pageControls) {
        if (c.control != control)
            continue;
        c.hidden = hidden;
        control->setVisible(!hidden && c.page == value() + 1);
        return;
    }
    control->setVisible(!hidden);
}

bool TabPanel::isControlHidden(const QWidget* control) const
{
    for (const PageControl& c : pageControls)
        if (c.control == control)
            return c.hidden;
    return control && control->isHidden();
}

void TabPanel::showSelectedPage()
{
    const int shown = value() + 1;
    // Hide before showing, so focus never lands on a control of the page being left.
    for (const PageControl& c : pageControls)
        if (c.control && (c.page != shown || c.hidden))
            c.control->setVisible(false);
    for (const PageControl& c : pageControls)
        if (c.control && c.page == shown && !c.hidden)
            c.control->setVisible(true);
}

void TabPanel::placeBar()
{
    const QSize hint = bar->sizeHint();
    const int w = qMin(hint.width(), width());
    bar->setGeometry((width() - w) / 2, 0, w, hint.height());
    const int top = hint.height() / 2;
    frame->setGeometry(0, top, width(), qMax(0, height() - top));
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBar();
}

}  // namespace sheets
