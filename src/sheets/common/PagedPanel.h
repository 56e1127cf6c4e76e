#pragma once

// A panel of pages whose controls are not its children: they stand on the window at their
// own window coordinates and the panel shows only the selected page's. Panels nest: a panel
// placed on a page of another shows its own selected page only while that page is shown too.
// The panels alone show and hide the controls of their pages: code that fills, reads or
// draws a control never changes its visibility. A control hidden on purpose
// (setControlHidden) stays hidden whichever page is chosen, until it is shown on purpose again.

#include <QList>
#include <QPointer>
#include <QWidget>

namespace sheets {

class PagedPanel : public QWidget {
    Q_OBJECT
public:
    virtual int count() const = 0;
    // The selected page, counted from 0; pages in the form tables are counted from 1.
    virtual int value() const = 0;
    virtual void setValue(int page) = 0;

    void addControl(QWidget* control, int page);
    int pageOf(const QWidget* control) const;  // 0 when not a page control
    QList<QWidget*> controlsOf(int page) const;

    // Hides a page control on purpose (the NPC sheet's unused rows, a Werewolf form's
    // traits, a wizard's Back button on its first page), or ends that: the control then shows
    // whenever its page is the selected one, at once when it is. A control of no page is
    // shown or hidden at once.
    void setControlHidden(QWidget* control, bool hidden);
    bool isControlHidden(const QWidget* control) const;

signals:
    // The selected page changed; the new page is already shown.
    void change();

protected:
    explicit PagedPanel(QWidget* parent = nullptr);

    // Shows the selected page's controls, and nothing else, as far as the enclosing panels
    // show this one.
    void showSelectedPage();

private:
    struct PageControl {
        QPointer<QWidget> control;
        int page = 0;
        bool hidden = false;  // hidden on purpose
    };
    bool showsItsPages() const;
    bool shows(const PageControl& c, bool pagesShown) const;

    QPointer<PagedPanel> enclosing;  // the panel on whose page this one stands
    int enclosingPage = 0;
    QList<PageControl> pageControls;
};

}  // namespace sheets
