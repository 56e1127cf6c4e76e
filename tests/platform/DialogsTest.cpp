/*
 * Drives dialogs and windows without a person at the screen. Answers are queued on the shared test
 * dialogs before a click, and what was asked or shown is taken from them afterwards. The caution
 * box is also built for real to inspect its labels and buttons, and the window registry is checked
 * for its front-to-back order.
 */
#include "app/App.h"
#include "platform/Application.h"
#include "platform/Dialogs.h"
#include "platform/WindowRegistry.h"

#include "TestSupport.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

using testsupport::dialogs;

// A button whose handler asks a question: with real dialogs this test would block.
TEST(Dialogs, ScriptedAnswersReachAClickedHandler)
{
    QPushButton button("Close");
    // Starts at a value other than the scripted one, so Alternate can only have come from the
    // dialog.
    platform::CautionAnswer seen = platform::CautionAnswer::Action;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        seen = platform::Dialogs::instance().caution({"Do you want to save?", "If you don't save, your changes will be lost.", "Save", "Don't Save", "Cancel"});
        platform::MsgBox("done");
    });
    button.show();
    // The answer must be queued first, because the click runs the handler before mouseClick
    // returns.
    dialogs().answerCaution(platform::CautionAnswer::Alternate);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(seen, platform::CautionAnswer::Alternate);
    const auto cautions = dialogs().takeCautions();
    ASSERT_EQ(cautions.size(), 1);
    EXPECT_EQ(cautions[0].dialog.message, "Do you want to save?");
    EXPECT_EQ(dialogs().takeMessages(), QStringList{"done"});
}

// Only fixed text reaches the explanation today; the box makes it plain text anyway, so no
// later caller can pass a name or a path into markup that loads pictures or follows links.
TEST(Dialogs, TheCautionExplanationIsPlainText)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // One arg call fills both %1 markers, so the picture and the link point at the same FIFO.
    // Loading either as markup would open it for reading, which the watch can count.
    const QString explanation =
        QStringLiteral("<img src=\"%1\"> <a href=\"file://%1\">Read on</a>").arg(fifo);
    const testsupport::FifoWatch watch(fifo);
    const auto box = platform::makeCautionBox(
        {.message = QStringLiteral("Do you want to save?"), .explanation = explanation, .actionCaption = QStringLiteral("Save"),
         .alternateCaption = QStringLiteral("Don't Save"), .cancelCaption = QStringLiteral("Cancel")});
    // This is the object name Qt gives the label that holds a message box's informative text.
    auto* shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(), explanation);
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        EXPECT_FALSE(label->openExternalLinks());
    }
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Save"));
    ASSERT_NE(box->escapeButton(), nullptr);
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Cancel"));
    // Laying out and painting the box gives a picture in the text its chance to load, so the
    // reader count is taken only after this.
    box->adjustSize();
    EXPECT_FALSE(box->grab().isNull());
    EXPECT_EQ(watch.readers(), 0);
}

// The handler's exception must not travel up through Qt's event delivery. The guarded wrapper
// stops it, and its text arrives as a message with the error number appended, here 0.
TEST(Dialogs, ExceptionInHandlerReachesUnhandledHandlerNotTheEventLoop)
{
    QPushButton button("Boom");
    // Connected the way the form builder and the menu bar connect our handlers.
    QObject::connect(&button, &QPushButton::clicked, platform::guarded(std::function<void()>([] { throw std::runtime_error("kaput"); })));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(dialogs().takeMessages(), QStringList{"kaput Error No.: 0"});
    // Drops the events still pending for all receivers, so none is delivered during a later test.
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
    // At least two, not exactly two, since windows from elsewhere may still be registered. Those
    // shown last come first, so b has index 0 and a has index 1.
    ASSERT_GE(reg.windowCount(), 2);
    EXPECT_EQ(reg.window(0), &b);
    EXPECT_EQ(reg.window(1), &a);
    a.activateWindow();
    // The order is changed by a direct call, so the check need not wait for the window system to
    // report the activation.
    reg.bringToFront(&a);
    EXPECT_EQ(reg.window(0), &a);
    // An index past the end gives nullptr.
    EXPECT_EQ(reg.window(99), nullptr);
}
