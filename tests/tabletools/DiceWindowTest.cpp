/*
 * Operates a DiceWindow through its fields, check boxes, buttons and keys and compares the text
 * that ends up in ResultsField. The window asks its dieSource for dice, which the fixture
 * replaces, so a test sets script before it triggers a roll. RollButton_Action reads the pool and
 * the boxes, rolls, and puts the new block above the text already there.
 */
#include "TestSupport.h"

#include "windows/DiceWindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Holds one shown window per test, along with the dice it will roll.
class DiceWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new DiceWindow;
        window->show();
        // Dice from a script, 5 (nothing) once the script runs out.
        window->dieSource = [this] { return script.isEmpty() ? 5 : script.takeFirst(); };
    }
    void TearDown() override { testsupport::closeAllWindows(); }

    QString results() const { return window->ResultsField->toPlainText(); }

    QPointer<DiceWindow> window;
    // Consumed from the front by dieSource. The fallback 5 neither succeeds nor re-rolls, so a
    // roll ends even when a script is too short.
    QList<int> script;
};

}  // namespace

TEST_F(DiceWindowTest, OpensWithWelcomeAndOnlyTenAgain)
{
    EXPECT_EQ(window->windowTitle(), "WoD Dice!");
    EXPECT_EQ(window->centralWidget()->size(), QSize(349, 220));
    EXPECT_EQ(results(), "Welcome!\n");
    EXPECT_EQ(window->DicetoRollField->text(), "");
    EXPECT_TRUE(window->TenAgainBox->isChecked());
    for (QCheckBox* off : {window->NineAgainBox, window->EightAgainBox, window->OneSubtractBox, window->ChanceRollBox,
                           window->UseWillpowerBox})
        EXPECT_FALSE(off->isChecked()) << off->objectName().toStdString();
    EXPECT_EQ(window->NumAgain(), 10);
    window->TenAgainBox->setChecked(false);
    // With no again box checked the threshold is 11, which no die reaches.
    EXPECT_EQ(window->NumAgain(), 11);
}

TEST_F(DiceWindowTest, EachRollGoesOnTopOfWhatTheFieldHeld)
{
    window->DicetoRollField->setText("3");
    // The first three are the pool; the fourth answers the re-roll of the 10.
    script = {4, 10, 7, 2};
    QTest::mouseClick(window->RollButton, Qt::LeftButton);
    EXPECT_EQ(results(), "4\n10\n7\n2\nNumber of Successes = 1\n\nWelcome!\n");

    // Typed text stays below the next block; a pool that is no number rolls nothing.
    window->ResultsField->setPlainText("my note");
    window->DicetoRollField->setText("abc");
    QTest::mouseClick(window->RollButton, Qt::LeftButton);
    EXPECT_EQ(results(), "Number of Successes = 0\n\nmy note");

    // PushButton1 discards the results and brings back the welcome text.
    QTest::mouseClick(window->PushButton1, Qt::LeftButton);
    EXPECT_EQ(results(), "Welcome!\n");
}

TEST_F(DiceWindowTest, OptionsReachTheRoll)
{
    window->DicetoRollField->setText("-2");
    window->UseWillpowerBox->setChecked(true);
    window->OneSubtractBox->setChecked(true);
    // Willpower lifts the pool from -2 to 1, so one die is rolled, and its 1 subtracts.
    script = {1};
    window->RollButton_Action();
    EXPECT_TRUE(results().startsWith("1\nNumber of Successes = -1\n\n"));

    window->UseWillpowerBox->setChecked(false);
    window->OneSubtractBox->setChecked(false);
    window->ChanceRollBox->setChecked(true);
    window->EightAgainBox->setChecked(true);
    window->DicetoRollField->setText("9");
    // The pool of 9 is ignored. The 8 and the 10 both re-roll under 8 again, only the 10 counts,
    // and the final 1 cancels it.
    script = {8, 10, 1};  // a chance die of 8 re-rolls without succeeding; a 1 subtracts
    window->RollButton_Action();
    EXPECT_TRUE(results().startsWith("8\n10\n1\nNumber of Successes = 0\n\n"));
}

TEST_F(DiceWindowTest, ALargerPoolRollsAHundredAndSaysSo)
{
    window->DicetoRollField->setText("5000");
    int rolled = 0;
    // A 5 never re-rolls, so the counter equals the size of the first pass.
    window->dieSource = [&rolled] {
        ++rolled;
        return 5;
    };
    window->UseWillpowerBox->setChecked(true);
    window->RollButton_Action();
    EXPECT_EQ(rolled, 100);
    // The field is rewritten to the number actually rolled, and willpower adds nothing beyond the
    // limit.
    EXPECT_EQ(window->DicetoRollField->text(), "100");
}

TEST_F(DiceWindowTest, ArrowsStepThePool)
{
    struct Case {
        const char* before;
        bool up;
        const char* after;
    };
    // Text that is no number counts as 0, and the result is held between 0 and 100 after the step.
    // So "-5" down gives 0, and "1e30" down gives 100 rather than 99.
    const Case cases[] = {{"", true, "1"},    {"7", true, "8"},    {"99", true, "100"}, {"100", true, "100"},
                          {"0", false, "0"},  {"", false, "0"},    {"-5", false, "0"},  {"abc", false, "0"},
                          {"3", false, "2"},  {"1e30", false, "100"}};
    for (const Case& c : cases) {
        window->DicetoRollField->setText(c.before);
        QTest::mouseClick(c.up ? window->LittleArrows1Up : window->LittleArrows1Down, Qt::LeftButton);
        EXPECT_EQ(window->DicetoRollField->text(), c.after) << c.before << (c.up ? " up" : " down");
    }
}

TEST_F(DiceWindowTest, ReturnRollsExceptInTheResults)
{
    window->DicetoRollField->setText("1");
    window->activateWindow();
    window->DicetoRollField->setFocus();
    script = {9};
    QTest::keyClick(window->DicetoRollField, Qt::Key_Return);
    EXPECT_TRUE(results().startsWith("9\nNumber of Successes = 1\n\n"));

    const QString before = results();
    window->ResultsField->setFocus();
    // At the end of the text, the new line shows up as one "\n" after the old content.
    window->ResultsField->moveCursor(QTextCursor::End);
    QTest::keyClick(window->ResultsField, Qt::Key_Return);
    EXPECT_EQ(results(), before + "\n");
}

TEST_F(DiceWindowTest, TwoWindowsKeepTheirOwnState)
{
    // Changes made in this second window must not show up in the fixture's window.
    auto* other = new DiceWindow;
    other->NineAgainBox->setChecked(true);
    other->DicetoRollField->setText("4");
    EXPECT_FALSE(window->NineAgainBox->isChecked());
    EXPECT_EQ(window->DicetoRollField->text(), "");
    other->close();
}
