/*
 * Builds lists of titled windows, hands them to App::cascadeWindows and checks where each one
 * lands. The list runs from front to back while placing starts at the back, so expected positions
 * count from the list's end. Windows that are hidden, or whose titles do not qualify, must stay
 * where they were.
 */
#include "TestSupport.h"

#include "app/App.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct Windows {
    std::vector<std::unique_ptr<QWidget>> owned;
    QList<QWidget*> frontMostFirst;

    QWidget* add(const QString& title, bool visible = true, QRect geometry = QRect(400, 300, 200, 100))
    {
        auto w = std::make_unique<QWidget>();
        w->setWindowTitle(title);
        w->setGeometry(geometry);
        if (visible)
            w->show();
        frontMostFirst.append(w.get());
        // Moving the unique_ptr leaves the widget at its address, so the raw pointer just listed
        // stays valid for as long as this struct lives.
        owned.push_back(std::move(w));
        return frontMostFirst.last();
    }
};

}  // namespace

TEST(Cascade, placesSheetsBackMostFirstRightOfThePinnedCharacterManager)
{
    const QRect screen(0, 0, 1280, 800);
    struct Case {
        bool managerVisible;
        bool moveFlag;
        int x0;
    };
    // A visible manager ends at x = 10 + 200 = 210 and the cascade starts there; with the flag
    // set, or the manager hidden, it starts at 0.
    for (const Case c : {Case{true, false, 210}, Case{true, true, 0}, Case{false, false, 0}}) {
        Windows w;
        QWidget* front = w.add("Vampire: Anna");
        QWidget* manager = w.add("Characters", c.managerVisible, QRect(10, 10, 200, 500));
        QWidget* hidden = w.add("Mortal", false);
        QWidget* middle = w.add("mage");  // a blank sheet counts; labels ignore case
        QWidget* other = w.add("Notes: Mortal");
        QWidget* back = w.add("Combat Summary");
        App::cascadeWindows(w.frontMostFirst, screen, c.moveFlag);
        EXPECT_EQ(back->geometry().topLeft(), QPoint(c.x0, 50));
        EXPECT_EQ(middle->geometry().topLeft(), QPoint(c.x0 + 25, 75));
        EXPECT_EQ(front->geometry().topLeft(), QPoint(c.x0 + 50, 100));
        EXPECT_EQ(hidden->geometry().topLeft(), QPoint(400, 300));
        EXPECT_EQ(other->geometry().topLeft(), QPoint(400, 300));
        EXPECT_EQ(manager->geometry().topLeft(), QPoint(10, 10));
    }
}

TEST(Cascade, wrapsAtTheScreenEdges)
{
    Windows w;
    for (int i = 0; i < 52; ++i)
        w.add(i % 2 ? "WoD Dice!" : "NPC: Guard");
    App::cascadeWindows(w.frontMostFirst, QRect(0, 0, 1280, 800), false);
    // The k-th window placed, counted from 0 at the back.
    auto placed = [&](int k) { return w.frontMostFirst.at(w.frontMostFirst.size() - 1 - k)->geometry().topLeft(); };
    // 50 + 29 * 25 = 775 is still used as it is; the next step wraps.
    EXPECT_EQ(placed(29).y(), 775);
    EXPECT_EQ(placed(30).y(), 50);  // 800 mod 775 = 25, raised to 50
    EXPECT_EQ(placed(32).y(), 75);  // 850 mod 775
    EXPECT_EQ(placed(51).x(), 20);  // 1275 mod 1255
    EXPECT_EQ(placed(50).x(), 1250);
}
