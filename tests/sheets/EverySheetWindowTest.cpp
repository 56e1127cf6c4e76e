// What every line's sheet window does alike as a window: it cannot be made smaller than its
// pages are drawn for, and "Lock Dots" down looks plainly unlike "Lock Dots" up.

#include "SheetFormChecks.h"
#include "TestSupport.h"

#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/common/TabPanel.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/npc/NPCSheetWindow.h"
#include "sheets/skinchanger/SkinchangerWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using sheets::SheetWindow;

namespace {

struct Line {
    const char* name;
    std::function<SheetWindow*()> make;
};

const Line lines[] = {
    {"Mortal", [] { return new WodSheetWindow; }},
    {"Vampire", [] { return new VampSheetWindow; }},
    {"Ghoul", [] { return new GhoulSheetWindow; }},
    {"Werewolf", [] { return new WolfSheetWindow; }},
    {"Mage", [] { return new MageSheetWindow; }},
    {"Changeling", [] { return new ChangelingSheetWindow; }},
    {"Skinchanger", [] { return new SkinchangerWindow; }},
    {"NPC", [] { return new NPCSheetWindow; }},
};

std::unique_ptr<SheetWindow> shown(const Line& line)
{
    std::unique_ptr<SheetWindow> w(line.make());
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get())) << line.name;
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
    for (const Line& line : lines) {
        const std::unique_ptr<SheetWindow> w = shown(line);
        const QSize design = w->designSize();
        const QSize opened = w->size();
        EXPECT_EQ(w->content()->size(), design) << line.name;
        const QWidget* tabs = testsupport::tabsOf(*w);
        ASSERT_NE(tabs, nullptr) << line.name;
        const QSize tabsOpened = tabs->size();

        w->resize(200, 150);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->size(), opened) << line.name << ": shrunk below its designed size";
        EXPECT_EQ(w->content()->size(), design) << line.name;
        // A window system that ignores the least size forces the content smaller: the page
        // keeps its designed frame rather than squeezing it under its controls.
        w->content()->resize(design - QSize(300, 200));
        EXPECT_EQ(tabs->size(), tabsOpened) << line.name;

        const QSize grow(120, 90);
        w->resize(opened + grow);
        QCoreApplication::processEvents();
        EXPECT_EQ(w->content()->size(), design + grow) << line.name;
        EXPECT_EQ(tabs->size(), tabsOpened + grow) << line.name;
    }
}

TEST(EverySheetWindow, LockDotsDownIsClearlyDarkerThanUp)
{
    int locks = 0;
    for (const Line& line : lines) {
        const std::unique_ptr<SheetWindow> w = shown(line);
        auto* lock = w->findControl<QAbstractButton>(QStringLiteral("LockButton"));
        if (!lock)
            continue;
        ++locks;
        ASSERT_TRUE(lock->isCheckable()) << line.name;
        lock->setChecked(false);
        const double up = brightness(lock->grab().toImage());
        lock->setChecked(true);
        const double down = brightness(lock->grab().toImage());
        EXPECT_GE(up - down, 0.12) << line.name << ": up " << up << ", down " << down;
    }
    EXPECT_EQ(locks, 7) << "every line but the NPC has the button";
}
