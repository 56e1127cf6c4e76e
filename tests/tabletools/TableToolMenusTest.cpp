/*
 * Sends menu commands by name through MenuBar1 and counts the visible windows that result. Combat
 * summaries and dice rollers open anew on each command, while the character menu stays a single
 * window.
 */
#include "TestSupport.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "sheets/common/ListBox.h"
#include "windows/CharManagerWindow.h"
#include "windows/CombatReferenceWindow.h"
#include "windows/DiceWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace {

// Finds the visible top-level windows of type W. Hidden ones are skipped, so a window that was
// closed but not yet deleted is not counted.
template <class W> QList<W*> open()
{
    QList<W*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible())
            found.append(typed);
    return found;
}

}  // namespace

TEST(TableToolMenus, EachItemOpensItsTool)
{
    MenuBar1::instance().dispatch(QStringLiteral("FileCombatReference"));
    MenuBar1::instance().dispatch(QStringLiteral("FileCombatReference"));
    const QList<CombatReferenceWindow*> summaries = open<CombatReferenceWindow>();
    ASSERT_EQ(summaries.size(), 2);  // a new, empty one each time
    for (CombatReferenceWindow* s : summaries) {
        EXPECT_EQ(s->windowTitle(), "Combat Summary");
        EXPECT_EQ(s->ListBox1->rowCount(), 0);
    }
    EXPECT_NE(summaries.at(0)->pos(), summaries.at(1)->pos());  // staggered

    MenuBar1::instance().dispatch(QStringLiteral("HelpDiceRoller"));
    MenuBar1::instance().dispatch(QStringLiteral("HelpDiceRoller"));
    EXPECT_EQ(open<DiceWindow>().size(), 2);

    MenuBar1::instance().dispatch(QStringLiteral("WindowsShowCharacterMenu"));
    MenuBar1::instance().dispatch(QStringLiteral("WindowsShowCharacterMenu"));
    // The second command must not add another window.
    EXPECT_EQ(open<CharManagerWindow>().size(), 1);
    // There is no fixture here to clean up, so the test closes what it opened.
    testsupport::closeAllWindows();
}
