#pragma once

// A tab bar over a frame: a page panel (PagedPanel) whose pages the user chooses.

#include "sheets/common/PagedPanel.h"

#include <QStringList>

class QFrame;
class QTabBar;

namespace sheets {

class TabPanel : public PagedPanel {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    void setCaptions(const QStringList& captions);
    QStringList captions() const;
    // Renames one tab (counted from 0); a tab that does not exist is left alone.
    void setCaption(int tab, const QString& caption);
    int count() const override;

    // The selected tab, counted from 0; pages in the form tables are counted from 1.
    int value() const override;
    void setValue(int tab) override;

    QTabBar* tabBar() const { return bar; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeBar();

    QTabBar* bar;
    QFrame* frame;
};

}  // namespace sheets
