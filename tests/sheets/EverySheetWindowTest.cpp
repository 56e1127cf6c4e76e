// What every line's sheet window does alike as a window: it cannot be made smaller than its
// pages are drawn for, "Lock Dots" down looks plainly unlike "Lock Dots" up, and the attribute
// backdrop shows its panels on the page, with no band of its own around them.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "platform/Canvas.h"
#include "sheets/common/CharacterSheet.h"
#include "sheets/common/TabPanel.h"

#include <QAbstractButton>
#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using sheets::SheetWindow;

namespace {

using testsupport::LineSheet;

std::unique_ptr<SheetWindow> shown(const LineSheet& line)
{
    std::unique_ptr<SheetWindow> w(line.make());
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get())) << line.label;
    return w;
}

// Mean brightness of a picture, 0 (black) to 1 (white).
double brightness(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            sum += qGray(rgb.pixel(x, y));
    return sum / (255.0 * rgb.width() * rgb.height());
}

}  // namespace

TEST(EverySheetWindow, CannotBeMadeSmallerThanItsPagesButGrowsWithThem)
{
    for (const LineSheet& line : testsupport::everyLine()) {
        const std::unique_ptr<SheetWindow> w = shown(line);
        const QSize design = w->designSize();
        const QSize opened = w->size();
        EXPECT_EQ(w->content()->size(), design) << line.label;
        const QWidget* tabs = testsupport::tabsOf(*w);
        ASSERT_NE(tabs, nullptr) << line.label;
        const QSize tabsOpened = tabs->size();

        w->resize(200, 150);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->size(), opened) << line.label << ": shrunk below its designed size";
        EXPECT_EQ(w->content()->size(), design) << line.label;
        // A window system that ignores the least size forces the content smaller: the page
        // keeps its designed frame rather than squeezing it under its controls.
        w->content()->resize(design - QSize(300, 200));
        EXPECT_EQ(tabs->size(), tabsOpened) << line.label;

        const QSize grow(120, 90);
        w->resize(opened + grow);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->content()->size(), design + grow) << line.label;
        EXPECT_EQ(tabs->size(), tabsOpened + grow) << line.label;
    }
}

TEST(EverySheetWindow, LockDotsDownIsClearlyDarkerThanUp)
{
    int locks = 0;
    for (const LineSheet& line : testsupport::everyLine()) {
        const std::unique_ptr<SheetWindow> w = shown(line);
        auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
        if (!lock)
            continue;
        ++locks;
        ASSERT_TRUE(lock->isCheckable()) << line.label;
        lock->setChecked(false);
        const double up = brightness(lock->grab().toImage());
        lock->setChecked(true);
        const double down = brightness(lock->grab().toImage());
        EXPECT_GE(up - down, 0.12) << line.label << ": up " << up << ", down " << down;
    }
    EXPECT_EQ(locks, 7) << "every line but the NPC has the button";
}

TEST(EverySheetWindow, AttributeBackdropLeavesThePageShowingLeftOfItsPanels)
{
    // Short pictures (Mortal, Ghoul, Skinchanger) start their first panel at 114, long ones at 97.
    const int margin = 90;
    int backdrops = 0;
    for (const LineSheet& line : testsupport::everyLine()) {
        const std::unique_ptr<SheetWindow> w = shown(line);
        const auto* backdrop = w->findControl<platform::Canvas>(QStringLiteral("Canvas1"));
        if (!backdrop)
            continue;
        ++backdrops;
        const QRect area = backdrop->geometry();
        // The page a few pixels left of the picture, then the picture's margin.
        const int besideX = 4;
        const QImage page = backdrop->parentWidget()->grab(area.adjusted(-besideX, 0, 0, 0)).toImage();
        int differing = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = besideX; x < besideX + margin; ++x)
                differing += page.pixel(x, y) != page.pixel(0, y);
        EXPECT_EQ(differing, 0) << line.label << ": the page beside the picture is "
                                << qPrintable(QColor(page.pixel(0, area.height() / 2)).name()) << ", its margin "
                                << qPrintable(QColor(page.pixel(besideX + margin / 2, area.height() / 2)).name());
    }
    EXPECT_EQ(backdrops, 7) << "every line but the NPC has the backdrop";
}
