/*
 * Checks the small text windows that hold one instance per class. A table drives the first test:
 * each getter opens its window, the test fills it, asks for it again, closes it, and then looks
 * for fresh state in its successor. The second test writes through one pointer and reads through
 * another to show that repeated calls reach the same window. TearDown closes what is left, since
 * an open window would carry its text into the next test.
 */
#include "windows/DescriptionWindows.h"

#include "TestSupport.h"

#include <QApplication>
#include <QPointer>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class DescriptionWindows : public ::testing::Test {
protected:
    void TearDown() override { testsupport::closeAllWindows(); }
};

struct Kind {
    const char* name;
    // Captureless lambdas convert to this plain function pointer, and each returns its own class
    // as the common base, so one loop can drive them.
    DescriptionWindow* (*get)();
    const char* firstTitle;
    bool editable;
};

const Kind kinds[] = {
    {"SpellInfoWindow", []() -> DescriptionWindow* { return SpellInfoWindow::instance(); }, "Spell Information", false},
    {"GiftsRitesInfoWindow", []() -> DescriptionWindow* { return GiftsRitesInfoWindow::instance(); }, "Untitled", true},
    {"VampirePowerInfoWindow", []() -> DescriptionWindow* { return VampirePowerInfoWindow::instance(); }, "Power Information", false},
};

// close() only queues the deletion; sending the DeferredDelete events destroys the window at once,
// without an event loop.
void closeAndFlush(QWidget* w)
{
    w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

TEST_F(DescriptionWindows, OneInstancePerClassUntilClosedThenAFreshOne)
{
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        QPointer<DescriptionWindow> w = k.get();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), k.firstTitle);
        EXPECT_EQ(w->size(), QSize(300, 265));
        EXPECT_EQ(w->EditField1->geometry(), QRect(0, 0, 300, 252));
        EXPECT_EQ(w->EditField1->isReadOnly(), !k.editable);
        EXPECT_TRUE(w->isWindow() && (w->windowFlags() & Qt::Tool) == Qt::Tool);

        // A sheet fills it, titles it and shows it; the next call finds the same window.
        w->EditField1->setHtml("<b>Name:</b> Claws of the Wild");
        w->setWindowTitle("Gift Information");
        w->Show();
        EXPECT_EQ(k.get(), w.data());
        EXPECT_EQ(k.get()->EditField1->toPlainText(), "Name: Claws of the Wild");

        closeAndFlush(w);
        EXPECT_TRUE(w.isNull());
        DescriptionWindow* fresh = k.get();
        // The address would prove nothing, as a new window may get the old one's memory, so the
        // starting title and the empty text are compared instead.
        EXPECT_EQ(fresh->windowTitle(), k.firstTitle);
        EXPECT_TRUE(fresh->EditField1->toPlainText().isEmpty());
    }
}

TEST_F(DescriptionWindows, ClassesAreIndependentAndTheFieldGrowsWithTheWindow)
{
    DescriptionWindow* spell = SpellInfoWindow::instance();
    DescriptionWindow* power = VampirePowerInfoWindow::instance();
    EXPECT_NE(spell, power);
    power->setWindowTitle("Discipline Information");
    power->EditField1->setPlainText("Auspex");
    // A contract shown after a discipline lands in the same window under its own title.
    VampirePowerInfoWindow::instance()->EditField1->setPlainText("Contract of the Hearth");
    VampirePowerInfoWindow::instance()->setWindowTitle("Contract Information");
    EXPECT_EQ(power->windowTitle(), "Contract Information");
    EXPECT_EQ(power->EditField1->toPlainText(), "Contract of the Hearth");

    spell->resize(400, 300);
    QApplication::processEvents();
    // The field takes the full width and leaves 13 pixels below: 265 - 252 when opened, 300 - 287
    // now.
    EXPECT_EQ(spell->EditField1->geometry(), QRect(0, 0, 400, 287));
}
