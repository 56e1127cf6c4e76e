/*
 * Works out which registered controls are visible by comparing their page with the selected one,
 * through the whole chain of enclosing panels. addControl links a nested panel to its encloser, so
 * showsItsPages can climb outward while showSelectedPage works inward. Visibility is computed
 * afresh from value(), so a subclass must store its new page before calling showSelectedPage.
 */
#include "sheets/common/PagedPanel.h"

namespace sheets {

PagedPanel::PagedPanel(QWidget* parent) : QWidget(parent) {}

void PagedPanel::addControl(QWidget* control, int page)
{
    pageControls.append({control, page, false});
    control->setVisible(shows(pageControls.last(), showsItsPages()));
    // Controls the inner panel already holds were settled as if it stood alone, so they are
    // settled again under its encloser.
    if (auto* inner = qobject_cast<PagedPanel*>(control)) {
        inner->enclosing = this;
        inner->enclosingPage = page;
        inner->showSelectedPage();
    }
}

int PagedPanel::pageOf(const QWidget* control) const
{
    for (const PageControl& c : pageControls)
        if (c.control == control)
            return c.page;
    return 0;
}

QList<QWidget*> PagedPanel::controlsOf(int page) const
{
    QList<QWidget*> found;
    for (const PageControl& c : pageControls)
        if (c.control && c.page == page)
            found.append(c.control.data());
    return found;
}

void PagedPanel::setControlHidden(QWidget* control, bool hidden)
{
    if (!control)
        return;
    for (PageControl& c : pageControls) {
        if (c.control != control)
            continue;
        c.hidden = hidden;
        control->setVisible(shows(c, showsItsPages()));
        // The inner panel's controls are not its children, so hiding the panel itself would leave
        // them on the window.
        if (auto* inner = qobject_cast<PagedPanel*>(control))
            inner->showSelectedPage();
        return;
    }
    control->setVisible(!hidden);
}

bool PagedPanel::isControlHidden(const QWidget* control) const
{
    for (const PageControl& c : pageControls)
        if (c.control == control)
            return c.hidden;
    return control && control->isHidden();
}

bool PagedPanel::showsItsPages() const
{
    if (!enclosing)
        return true;
    // value() counts from 0 and enclosingPage from 1: with value() at 1, a panel on page 2 passes.
    return enclosing->value() + 1 == enclosingPage && !enclosing->isControlHidden(this) && enclosing->showsItsPages();
}

bool PagedPanel::shows(const PageControl& c, bool pagesShown) const
{
    return pagesShown && c.page == value() + 1 && !c.hidden;
}

void PagedPanel::showSelectedPage()
{
    const bool pagesShown = showsItsPages();
    QList<PagedPanel*> inner;
    // Hide before showing, so focus never lands on a control of a page being left.
    for (const PageControl& c : pageControls) {
        if (!c.control)
            continue;
        if (auto* panel = qobject_cast<PagedPanel*>(c.control.data()))
            inner.append(panel);
        if (!shows(c, pagesShown))
            c.control->setVisible(false);
    }
    // Inner panels going out of view hide their controls before this call shows any; those in view
    // wait for the last loop.
    for (PagedPanel* panel : inner)
        if (!panel->showsItsPages())
            panel->showSelectedPage();
    for (const PageControl& c : pageControls)
        if (c.control && shows(c, pagesShown))
            c.control->setVisible(true);
    for (PagedPanel* panel : inner)
        if (panel->showsItsPages())
            panel->showSelectedPage();
}

}  // namespace sheets
