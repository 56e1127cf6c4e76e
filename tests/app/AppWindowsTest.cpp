/*
 * Drives the about, change log, starting points and wait windows, mostly through the application's
 * menu actions, and checks what they show, when they hide and when they are made anew. The windows
 * are shared instances that outlive a test unless it closes them. A test that needs a new window
 * therefore closes the old one and then calls flushDeletes, because closing alone leaves the
 * object alive. Change log tests also put a DataFolder in place before the window is made, since
 * the text is read at that moment.
 */
#include "TestSupport.h"

#include "Version.h"
#include "app/AboutWindow.h"
#include "app/App.h"
#include "app/ChangeLogWindow.h"
#include "app/MenuBar1.h"
#include "app/StartingPtsWindow.h"
#include "app/WaitWindow.h"
#include "platform/Canvas.h"
#include "platform/WindowRegistry.h"
#include "platform/core/Paths.h"
#include "sheets/common/CharacterSheet.h"

#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

// Points the data folder at a temporary one for the length of a test.
struct DataFolder {
    // The destructor's body runs before this member is destroyed, so the override is lifted while
    // the folder still exists.
    QTemporaryDir dir;
    DataFolder() { platform::paths::setDataFolderOverride(dir.path()); }
    ~DataFolder() { platform::paths::setDataFolderOverride({}); }
    // A failed ASSERT leaves this function alone and the test runs on. The file is closed, and so
    // flushed, when f goes out of scope, before a window reads it.
    void writeChangeLog(const QByteArray& text)
    {
        QFile f(dir.filePath("ChangeLog.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

// Qt destroys a widget given to deleteLater when its DeferredDelete event is delivered, and a
// plain processEvents call in a test does not deliver it. Sending those events here lets
// existing() return null and instance() build a new window.
void flushDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// How far each end of a vertical scroll bar's track, as drawn, lies from the colour of the
// field it scrolls (mean grey levels along its middle): the handle is the end that stands out.
struct TrackEnds {
    double top;
    double bottom;
};
TrackEnds trackEndsAgainst(QScrollBar& bar, const QColor& field)
{
    const QImage drawn = bar.grab().toImage();
    // One pixel column in the middle of the bar is sampled, clear of the borders at its sides.
    const int x = drawn.width() / 2;
    const int arrow = drawn.width() + 2;  // the arrow buttons are square
    const int track = drawn.height() - 2 * arrow;
    // A fifth of the track is compared at each end. A bar 16 pixels wide and 366 high has arrow =
    // 18, track = 330 and band = 66.
    const int band = track / 5;
    // Mean grey difference between the field's colour and the band of rows that starts at first; 0
    // means the band looks just like the field.
    const auto distance = [&](int first) {
        double sum = 0;
        for (int y = first; y < first + band; ++y)
            sum += std::abs(qGray(drawn.pixel(x, y)) - qGray(field.rgb()));
        return sum / band;
    };
    // The first band starts right below the upper arrow, the second ends right above the lower
    // one.
    return {distance(arrow), distance(arrow + track - band)};
}

}  // namespace

TEST(AboutWindow, showsTheLongVersionAndHidesOnAClickKeepingTheInstance)
{
    App::instance()->AppleAbout_Action();
    AboutWindow* about = AboutWindow::instance();
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->windowTitle().isEmpty());
    EXPECT_EQ(about->VersionText->text(), QString::fromUtf8(Version::LongText));
    EXPECT_TRUE(about->StaticText1->text().startsWith("Gloamhold\n"));
    EXPECT_EQ(about->size(), QSize(305, 298));

    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(about->isVisible());
    about->VersionText->setText("marker");  // a second showing builds nothing again
    App::instance()->AppleAbout_Action();
    EXPECT_EQ(AboutWindow::instance(), about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->VersionText->text(), "marker");
    // The banner is a child widget, so this click goes to it and not to the window's own
    // background.
    QTest::mouseClick(about->Canvas1, Qt::LeftButton);  // a click on the banner hides it too
    EXPECT_FALSE(about->isVisible());
    about->VersionText_Open();
}

TEST(ChangeLogWindow, showsTheFileAsUtf8ReadOnlyAndRereadsOnlyAfterClosing)
{
    DataFolder data;
    // The escapes are UTF-8 bytes: E2 80 A2 is the bullet, C3 BC the u with two dots. Read in a
    // one-byte encoding they would show as several characters.
    data.writeChangeLog("Gloamhold 1.0\n\xE2\x80\xA2 Erste Ausgabe f\xC3\xBCr alle\n");
    App::instance()->HelpViewChangeLog_Action();
    ChangeLogWindow* log = ChangeLogWindow::existing();
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->windowTitle(), "Change Log");
    EXPECT_EQ(log->EditField1->toPlainText(), QString::fromUtf8("Gloamhold 1.0\n• Erste Ausgabe für alle\n"));
    EXPECT_TRUE(log->EditField1->isReadOnly());

    // The file changes while the window is open, so the old text further down proves that the
    // second action did not read it again.
    data.writeChangeLog("changed");
    App::instance()->HelpViewChangeLog_Action();
    EXPECT_EQ(ChangeLogWindow::existing(), log);  // one window, not read again
    EXPECT_EQ(log->EditField1->toPlainText().left(9), "Gloamhold");

    // File > Close, answered by the window in front, closes it.
    EXPECT_TRUE(log->MenuAction("FileClose", 0));
    // Without this the closed window would still be found by existing().
    flushDeletes();
    EXPECT_EQ(ChangeLogWindow::existing(), nullptr);
    App::instance()->HelpViewChangeLog_Action();
    EXPECT_EQ(ChangeLogWindow::existing()->EditField1->toPlainText(), "changed");
    ChangeLogWindow::existing()->close();
    flushDeletes();
}

TEST(ChangeLogWindow, scrollBarHandleStandsOutAtTheEndOfTheTextShown)
{
    DataFolder data;
    QByteArray text;
    // Enough lines to overflow the text area; with no scroll range the handle could not move from
    // one end to the other.
    for (int line = 1; line <= 45; ++line)
        text += "- Change " + QByteArray::number(line) + "\n";
    data.writeChangeLog(text);
    App::instance()->HelpViewChangeLog_Action();
    ChangeLogWindow* log = ChangeLogWindow::existing();
    // The bar is drawn into an image below, so the window must be laid out and on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(log));
    QScrollBar& bar = *log->EditField1->verticalScrollBar();
    const QColor field = log->EditField1->palette().color(QPalette::Base);
    ASSERT_GT(bar.maximum(), 0);
    ASSERT_EQ(bar.value(), 0) << "the text shows from its top";

    const TrackEnds atTop = trackEndsAgainst(bar, field);
    // The handle's end must differ from the field by over 30 grey levels more than the free end,
    // which rules out a handle that is barely visible.
    EXPECT_GT(atTop.top, atTop.bottom + 30) << "at the top: handle end " << atTop.top << ", other " << atTop.bottom;
    bar.setValue(bar.maximum());
    const TrackEnds atEnd = trackEndsAgainst(bar, field);
    EXPECT_GT(atEnd.bottom, atEnd.top + 30) << "at the end: handle end " << atEnd.bottom << ", other " << atEnd.top;
    log->close();
    flushDeletes();
}

TEST(ChangeLogWindow, missingOrEmptyFile)
{
    DataFolder data;
    // The temporary folder is still empty here, so this window is made with no file to read.
    ChangeLogWindow* log = ChangeLogWindow::instance();
    EXPECT_EQ(log->EditField1->toPlainText(), "No Change Log found.");
    log->close();
    flushDeletes();
    // An empty file counts as found: the text stays empty and the message for a missing file does
    // not appear.
    data.writeChangeLog("");
    EXPECT_EQ(ChangeLogWindow::instance()->EditField1->toPlainText(), "");
    ChangeLogWindow::existing()->close();
    flushDeletes();
}

TEST(ChangeLogWindow, textAreaGrowsWithTheWindowKeepingItsMargins)
{
    DataFolder data;
    ChangeLogWindow* log = ChangeLogWindow::instance();
    log->show();
    const QRect before = log->EditField1->geometry();
    EXPECT_EQ(before.topLeft(), QPoint(20, 14));
    EXPECT_EQ(before.size(), QSize(560, 366));
    log->resize(log->width() + 100, log->height() + 50);
    // Lets pending layout work run before the geometry is read. The window grew by 100 by 50, so
    // the field goes from 560 by 366 to 660 by 416.
    QApplication::processEvents();
    EXPECT_EQ(log->EditField1->geometry().size(), QSize(660, 416));
    log->close();
    flushDeletes();
}

TEST(StartingPtsWindow, fileCloseHidesAndTheNextCallerRefillsTheSameWindow)
{
    StartingPtsWindow* w = StartingPtsWindow::instance();
    w->setWindowTitle("WoD Starting Points");
    w->StaticText1->setText(QString::fromUtf8("•Attributes 5/4/3\r•Skills 11/7/4"));
    w->show();
    EXPECT_EQ(w->StaticText1->text(), QString::fromUtf8("•Attributes 5/4/3\r•Skills 11/7/4"));
    // Carriage returns start new lines on screen.
    EXPECT_EQ(static_cast<QLabel*>(w->StaticText1)->text(), QString::fromUtf8("•Attributes 5/4/3\n•Skills 11/7/4"));

    MenuBar1::instance().refresh();
    EXPECT_TRUE(w->MenuAction("FileClose", 0));
    // Hidden but kept: the same instance with the same title is returned next, unlike after
    // close().
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(StartingPtsWindow::instance(), w);
    EXPECT_EQ(w->windowTitle(), "WoD Starting Points");

    w->close();  // the close button ends it; the next caller gets a new one
    flushDeletes();
    StartingPtsWindow* fresh = StartingPtsWindow::instance();
    // The title set above is gone, which shows that a new window was built.
    EXPECT_EQ(fresh->windowTitle(), "Vampire Starting Points");
    fresh->close();
    flushDeletes();
}

// Every line's summary shows whole in a window that has just been made, whether it is
// filled before it is first shown or while it shows.
TEST(StartingPtsWindow, everyLinesSummaryShowsWhole)
{
    // Both orders matter, as a window already on screen has to grow to fit text set later.
    for (const bool shownFirst : {false, true}) {
        for (const testsupport::LineSheet& c : testsupport::everyLine()) {
            SCOPED_TRACE(std::string(c.label) + (shownFirst ? ", window already shown" : ", new window"));
            const std::unique_ptr<sheets::CharacterSheet> sheet(c.make());
            if (sheet->line().startingPointsText.isEmpty())
                continue;  // the NPC sheet has no summary
            if (shownFirst)
                StartingPtsWindow::instance()->show();
            // This fills the shared window from the sheet's line; it must be closed at the end of
            // the pass so that the next sheet starts with a new one.
            sheet->HelpStartingPoints_Action();
            StartingPtsWindow* w = StartingPtsWindow::existing();
            ASSERT_NE(w, nullptr);
            ASSERT_EQ(w->StaticText1->text(), sheet->line().startingPointsText);
            QApplication::processEvents();
            const QLabel* label = w->StaticText1;
            // The height the wrapped text needs at the label's width must not exceed the height it
            // has, or the last lines would be cut off.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
            EXPECT_TRUE(w->centralWidget()->rect().contains(label->geometry()));
            w->close();
            flushDeletes();
        }
    }
}

TEST(FileOpen, cancelledDialogShowsNoWaitWindow)
{
    // An earlier test may have left a wait window, which would make the check below fail for no
    // reason.
    if (WaitWindow* old = WaitWindow::existing()) {
        old->close();
        flushDeletes();
    }
    // An empty name is what Qt's file dialog returns when the user cancels.
    testsupport::dialogs().answerOpen(QString());
    App::instance()->FileOpen_Action();
    EXPECT_EQ(WaitWindow::existing(), nullptr);
}

TEST(FileOpen, waitWindowSitsOnTheFirstVisibleSheetAndGoesAfterTheMessage)
{
    QWidget tool, back, front, hidden;
    tool.setWindowTitle("Combat Summary");  // a table tool is no anchor
    hidden.setWindowTitle("Mortal");
    back.setWindowTitle("Changeling: Bramble");
    front.setWindowTitle("Mortal: Anna");
    App::setWindowTopLeft(&back, QPoint(300, 200));
    App::setWindowTopLeft(&front, QPoint(120, 90));
    back.show();
    front.show();
    tool.show();
    hidden.hide();
    QApplication::processEvents();
    // Front-most first: the tool, then "Mortal: Anna", then the Changeling sheet.
    platform::WindowRegistry::instance().bringToFront(&back);
    platform::WindowRegistry::instance().bringToFront(&front);
    platform::WindowRegistry::instance().bringToFront(&tool);
    EXPECT_EQ(App::firstVisibleSheetWindow(), &front);

    // Opening fails on purpose: the message is shown, no sheet comes up, and the wait window can
    // be examined afterwards.
    testsupport::dialogs().answerOpen(testsupport::fixture("app/not_well_formed.xml"));
    App::instance()->FileOpen_Action();
    EXPECT_EQ(testsupport::dialogs().takeMessages().size(), 1);
    WaitWindow* wait = WaitWindow::existing();
    ASSERT_NE(wait, nullptr);
    // The window is hidden but still exists, so its position can be compared with that of the
    // anchor sheet.
    EXPECT_FALSE(wait->isVisible());
    EXPECT_EQ(App::windowTopLeft(wait), QPoint(120, 90));
    EXPECT_FALSE(App::instance()->loading);
}

TEST(App, unhandledErrorShowsItsMessageAndNumberAndIsNotHandled)
{
    // False means the error counts as not handled, even though its message has been shown.
    EXPECT_FALSE(App::instance()->Event_UnhandledException(std::runtime_error("Nil object"), 4));
    EXPECT_EQ(testsupport::dialogs().takeMessages(), QStringList{"Nil object Error No.: 4"});
}
