#pragma once

// A shown mortal sheet with the ratings of a new character, and the doors a user takes:
// clicks on canvases at canvas coordinates, pages, the lock.

#include "TestSupport.h"

#include "app/App.h"
#include "app/Pictures.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mortal/WodSheetWindow.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace traitstest {

enum Page { Attributes = 0, OtherTraits = 1, ExpandedTraits = 2, ExpandedTraits2 = 3, Notes = 4, History = 5 };

class SheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(new WodSheetWindow);
        w->chMentalAttributes = {1, 1, 1, 0};
        w->chPhysicalAttributes = {1, 1, 1, 0};
        w->chSocialAttributes = {1, 1, 1, 0};
        w->chWillpower = 2;
        w->chHealth = 6;
        w->chHumanity = 7;
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        w->modified = false;
    }
    void TearDown() override
    {
        w.reset();
        testsupport::closeAllWindows();
    }

    platform::Canvas* canvas(const char* name, int index = sheets::NoIndex) const
    {
        auto* c = w->findControl<platform::Canvas>(QLatin1String(name), index);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit* field(const char* name, int index = sheets::NoIndex) const
    {
        auto* f = w->findControl<QLineEdit>(QLatin1String(name), index);
        EXPECT_NE(f, nullptr) << name;
        return f;
    }
    QString text(const char* name) const { return field(name)->text(); }

    void showPage(Page page) { w->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))->setValue(page); }
    void lockDots(bool down) { w->findControl<QAbstractButton>(QStringLiteral("LockButton"))->setChecked(down); }

    // A left click at (x, y) of the canvas, shown on its page first as a user would see it.
    void click(const char* name, int index, int x, int y = 5)
    {
        platform::Canvas* c = canvas(name, index);
        ASSERT_NE(c, nullptr);
        showPage(pageOf(c));
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, y));
    }
    void click(const char* name, int x) { click(name, sheets::NoIndex, x); }

    Page pageOf(QWidget* c) const
    {
        // Form pages count from 1, tabs from 0.
        return Page(w->findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"))->pageOf(c) - 1);
    }

    std::unique_ptr<WodSheetWindow> w;
};

// What one picture looks like alone on a transparent 12-pixel tile, as a row draws it.
inline QImage tile(const QString& picture)
{
    QImage t(12, 12, QImage::Format_ARGB32_Premultiplied);
    t.fill(Qt::transparent);
    QPainter p(&t);
    p.drawImage(0, 0, Pictures::picture(picture));
    return t;
}

// The picture a canvas shows at a position ("" for nothing drawn there).
inline QString pictureAt(const platform::Canvas* c, QPoint at)
{
    const QImage shown = c->backdrop().copy(QRect(at, QSize(12, 12)));
    for (const char* name : {"dot", "circle", "square", "markedsquare", "bash", "lethal", "agg"}) {
        if (shown == tile(QLatin1String(name)))
            return QLatin1String(name);
    }
    QImage empty(12, 12, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return shown == empty ? QString() : QStringLiteral("?");
}

}  // namespace traitstest
