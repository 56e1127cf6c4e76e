#pragma once

// A page panel without a tab bar: the window's own code turns its pages (a wizard's steps).

#include "sheets/common/PagedPanel.h"

namespace sheets {

class PagePanel : public PagedPanel {
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr) : PagedPanel(parent) {}

    void setCount(int pages)
    {
        pageCount = qMax(0, pages);
        setValue(qMin(selected, pageCount - 1));
    }
    int count() const override { return pageCount; }
    int value() const override { return selected; }
    // A page that does not exist is not chosen.
    void setValue(int page) override
    {
        if (page < 0 || page >= pageCount || page == selected)
            return;
        selected = page;
        showSelectedPage();
        emit change();
    }

private:
    int pageCount = 0;
    int selected = 0;
};

}  // namespace sheets
