#pragma once

// A tab bar over a frame. The controls of a page are not children of the panel: they stand on
// the window at their own window coordinates and the panel shows only the selected page's.
// The panel alone shows and hides the controls of its pages: code that fills, reads or draws
// a control never changes its visibility. A control hidden on purpose (setControlHidden)
// stays hidden whichever page is chosen, until it is shown on purpose again.

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QFrame;
class QTabBar;

namespace sheets {

class TabPanel : public QWidget {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    void setCaptions(const QStringList& captions);
    QStringList captions() const;
    // Renames one tab (counted from 0); a tab that does not exist is left alone.
    void setCaption(int tab, const QString& caption);
    int count() const;

    // The selected tab, counted from 0; pages in the form tables are counted from 1.
    int value() const;
    void setValue(int tab);

    void addControl(QWidget* control, int page);
    int pageOf(const QWidget* control) const;  // 0 when not a page control
    QList<QWidget*> controlsOf(int page) const;

    // Hides a page control on purpose (the NPC sheet's unused rows, a Werewolf form's
    // traits, a wizard's steps), or ends that: the control then shows whenever its page is
    // the selected one, at once when it is. A control of no page is shown or hidden at once.
    void setControlHidden(QWidget* control, bool hidden);
    bool isControlHidden(const QWidget* control) const;

    QTabBar* tabBar() const { return bar; }

signals:
    // The selected tab changed; the new page is already shown.
    void change();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSelectedPage();
    void placeBar();

    QTabBar* bar;
    QFrame* frame;
    struct PageControl {
        QPointer<QWidget> control;
        int page = 0;
        bool hidden = false;  // hidden on purpose
    };
    QList<PageControl> pageControls;
};

}  // namespace sheets
