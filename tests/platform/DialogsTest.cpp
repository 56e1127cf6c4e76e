#include "app/App.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::dialogs;

// A button whose handler asks a question: with real dialogs this test would block.
TEST(Dialogs, ScriptedAnswersReachAClickedHandler)
{
    QPushButton button("Close");
    platform::CautionAnswer seen = platform::CautionAnswer::Action;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        seen = platform::Dialogs::instance().caution({"Do you want to save?", "If you don't save, your changes will be lost.", "Save", "Don't Save", "Cancel"});
        platform::MsgBox("done");
    });
    button.show();
    dialogs().answerCaution(platform::CautionAnswer::Alternate);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(seen, platform::CautionAnswer::Alternate);
    const auto cautions = dialogs().takeCautions();
    ASSERT_EQ(cautions.size(), 1);
    EXPECT_EQ(cautions[0].dialog.message, "Do you want to save?");
    EXPECT_EQ(dialogs().takeMessages(), QStringList{"done"});
}

TEST(Dialogs, ExceptionInHandlerReachesUnhandledHandlerNotTheEventLoop)
{
    QPushButton button("Boom");
    // Connected the way the form builder and the menu bar connect our handlers.
    QObject::connect(&button, &QPushButton::clicked, platform::guarded(std::function<void()>([] { throw std::runtime_error("kaput"); })));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(dialogs().takeMessages(), QStringList{"kaput Error No.: 0"});
    QCoreApplication::removePostedEvents(nullptr);
}

TEST(WindowRegistry, FrontMostFirst)
{
    QWidget a, b;
    a.setWindowTitle("A");
    b.setWindowTitle("B");
    a.show();
    b.show();
    auto& reg = platform::WindowRegistry::instance();
    ASSERT_GE(reg.windowCount(), 2);
    EXPECT_EQ(reg.window(0), &b);
    EXPECT_EQ(reg.window(1), &a);
    a.activateWindow();
    reg.bringToFront(&a);
    EXPECT_EQ(reg.window(0), &a);
    EXPECT_EQ(reg.window(99), nullptr);
}
