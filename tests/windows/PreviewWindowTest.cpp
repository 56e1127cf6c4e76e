/*
 * Checks that the preview window follows its HTML viewer: page titles become the window title,
 * load progress drives the bar, and a hovered link fills the status field. Some tests load fixture
 * pages, while others call the window's handlers or emit the viewer's signals directly to reach
 * states that a quick local load would pass through unseen. The remaining ones cover the opening
 * width, the layout on resizing, and closing one of two previews from the menu.
 */
#include "app/MenuBar1.h"
#include "platform/HtmlViewer.h"
#include "platform/core/Paths.h"
#include "windows/ShowPreviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class PreviewWindow : public ::testing::Test {
protected:
    // Several tests create a preview with new and never delete it, so it is left to this call to
    // end them.
    void TearDown() override { testsupport::closeAllWindows(); }
};

}  // namespace

TEST_F(PreviewWindow, LoadsAPageTakesItsTitleAndHidesTheBarOnCompletion)
{
    auto* preview = new ShowPreviewWindow;
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Preview");
    EXPECT_FALSE(preview->ProgressBar1->isVisible());
    EXPECT_TRUE(preview->EditField1->text().isEmpty());

    // The spies must be attached before the load. LoadPage reports begin and completion before it
    // returns, which is why the counts are checked without waiting.
    QSignalSpy begun(preview->HTMLViewer1, &platform::HtmlViewer::documentBegin);
    QSignalSpy completed(preview->HTMLViewer1, &platform::HtmlViewer::documentComplete);
    preview->Show();
    preview->HTMLViewer1->LoadPage(testsupport::fixture("windows/preview.html"));

    EXPECT_EQ(begun.size(), 1);
    EXPECT_EQ(completed.size(), 1);
    EXPECT_EQ(preview->windowTitle(), "Mortal: Ada Quill");
    EXPECT_FALSE(preview->ProgressBar1->isVisible());
    EXPECT_EQ(preview->ProgressBar1->value(), 100);
    EXPECT_TRUE(preview->HTMLViewer1->toPlainText().contains("Ada Quill"));

    // A later page in the same window: the title follows it.
    preview->HTMLViewer1->LoadPage(testsupport::fixture("windows/second.html"));
    EXPECT_EQ(begun.size(), 2);
    EXPECT_EQ(preview->windowTitle(), "Second Page");
}

// The widest page a stylesheet makes, its body's margins included, fits the viewer's text
// width at the size the window opens with, beside the scroll bar a long page brings.
TEST_F(PreviewWindow, OpensWideEnoughForTheWidestPageOfTheStylesheets)
{
    // The part [^}]* keeps each match inside one rule's braces, so a width from a later rule is
    // not taken for that of the sheet.
    const QRegularExpression pageWidth(QStringLiteral(R"(\.sheet\s*\{[^}]*max-width:\s*(\d+)px)"));
    const QRegularExpression bodyMargin(QStringLiteral(R"(\bbody\s*\{[^}]*margin:\s*(\d+)px)"));
    int widest = 0;
    const QDir stylesheets(platform::paths::stylesheetsFolder());
    for (const QString& name : stylesheets.entryList({QStringLiteral("*.xsl")})) {
        QFile file(stylesheets.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        // The margin counts on both sides: a width of 700 with a margin of 20 would need 740.
        // Where no body margin is found, the captured text is empty, toInt gives 0, and the width
        // counts alone.
        if (const QRegularExpressionMatch page = pageWidth.match(text); page.hasMatch())
            widest = qMax(widest, page.captured(1).toInt() + 2 * bodyMargin.match(text).captured(1).toInt());
    }
    // Guards the test itself: if the patterns no longer matched the stylesheets, widest would stay
    // 0 and the last check would pass without testing anything.
    ASSERT_GT(widest, 700);

    auto* preview = new ShowPreviewWindow;
    // Enough paragraphs to overflow the window, so that the scroll bar takes its share of the
    // width before the text width is measured.
    preview->HTMLViewer1->setHtml(QStringLiteral("<p>A line</p>").repeated(300));
    QApplication::processEvents();
    ASSERT_TRUE(preview->HTMLViewer1->verticalScrollBar()->isVisible());
    const QTextDocument* page = preview->HTMLViewer1->document();
    // The text width includes the document's own margin on the left and right, so it is taken off
    // twice to get the room left for the page.
    EXPECT_GE(page->textWidth() - 2 * page->documentMargin(), widest);
}

TEST_F(PreviewWindow, APageWithoutTitleKeepsPreviewUntilATitleIsReported)
{
    auto* preview = new ShowPreviewWindow;
    preview->HTMLViewer1->LoadPage(testsupport::fixture("windows/untitled.html"));
    EXPECT_EQ(preview->windowTitle(), "Preview");
    // An empty title that is reported is taken over as it is; "Preview" stands only as long as no
    // title has been reported.
    preview->HTMLViewer1_TitleChanged(QString());
    EXPECT_EQ(preview->windowTitle(), QString());
}

TEST_F(PreviewWindow, ProgressReportsDriveTheBar)
{
    ShowPreviewWindow preview;
    preview.HTMLViewer1_DocumentBegin("file:///x.html");
    EXPECT_TRUE(preview.ProgressBar1->isVisible());
    EXPECT_EQ(preview.ProgressBar1->value(), 0);

    struct Step {
        int percent;
        int maximum;
        int value;
    };
    // A percent of -1 sets the maximum to 0, which Qt shows as a busy bar without a known length.
    // The step to 0 that follows proves that the maximum returns to 100 afterwards.
    const Step steps[] = {{40, 100, 40}, {-1, 0, -1}, {0, 100, 0}, {100, 100, 100}};
    for (const Step& s : steps) {
        preview.HTMLViewer1_DocumentProgressChanged("file:///x.html", s.percent);
        EXPECT_EQ(preview.ProgressBar1->maximum(), s.maximum) << s.percent;
        EXPECT_EQ(preview.ProgressBar1->value(), s.value) << s.percent;
        EXPECT_TRUE(preview.ProgressBar1->isVisible()) << s.percent;
    }
    preview.HTMLViewer1_DocumentProgressChanged("file:///x.html", -1);
    preview.HTMLViewer1_DocumentComplete("file:///x.html");
    EXPECT_FALSE(preview.ProgressBar1->isVisible());
    EXPECT_EQ(preview.ProgressBar1->maximum(), 0);  // value and maximum stay as they were

    // A new load shows the bar again from 0.
    preview.HTMLViewer1_DocumentBegin("file:///y.html");
    EXPECT_TRUE(preview.ProgressBar1->isVisible());
}

TEST_F(PreviewWindow, HoveredLinkBecomesTheStatusAndLeavingClearsIt)
{
    auto* preview = new ShowPreviewWindow;
    preview->HTMLViewer1->LoadPage(testsupport::fixture("windows/preview.html"));
    // Emitting the signal by hand spares the test from finding the link's place on the page. An
    // empty URL is the report that the pointer has left the link.
    emit preview->HTMLViewer1->highlighted(QUrl("second.html"));
    EXPECT_EQ(preview->EditField1->text(), "second.html");
    emit preview->HTMLViewer1->highlighted(QUrl());
    EXPECT_EQ(preview->EditField1->text(), QString());
}

TEST_F(PreviewWindow, ControlsFollowTheWindowEdgesOnResize)
{
    ShowPreviewWindow preview;
    preview.resize(700, preview.height());  // the laid-out size: the window opens wider, for the page
    QApplication::processEvents();
    ASSERT_EQ(preview.centralWidget()->size(), QSize(700, 520));
    preview.resize(preview.width() + 100, preview.height() + 80);
    QApplication::processEvents();
    ASSERT_EQ(preview.centralWidget()->size(), QSize(800, 600));
    // The central area grew from 700 by 520 to 800 by 600. The viewer fills the width and ends 29
    // above the bottom, and the status field ends at 540 + 240 = 780, which is 20 short of the
    // right edge.
    EXPECT_EQ(preview.HTMLViewer1->geometry(), QRect(0, 0, 800, 571));
    EXPECT_EQ(preview.ProgressBar1->geometry(), QRect(20, 583, 440, 10));
    EXPECT_EQ(preview.StaticText1->geometry(), QRect(466, 578, 62, 20));
    EXPECT_EQ(preview.EditField1->geometry(), QRect(540, 576, 240, 20));
}

TEST_F(PreviewWindow, TwoPreviewsAreIndependentAndFileCloseEndsTheFrontOne)
{
    // The QPointers turn null when a window is deleted, which shows below which of the two was
    // closed.
    QPointer<ShowPreviewWindow> first = new ShowPreviewWindow;
    QPointer<ShowPreviewWindow> second = new ShowPreviewWindow;
    first->HTMLViewer1->LoadPage(testsupport::fixture("windows/preview.html"));
    second->HTMLViewer1->LoadPage(testsupport::fixture("windows/second.html"));
    EXPECT_NE(first->pos(), second->pos());
    EXPECT_EQ(first->windowTitle(), "Mortal: Ada Quill");
    EXPECT_EQ(second->windowTitle(), "Second Page");

    // File > Close closes the preview in front, and only that one; the file stays.
    MenuBar1::instance().refresh();
    // The menu item's state is brought up to date by refresh, so that call has to come before this
    // check.
    EXPECT_TRUE(MenuBar1::instance().item("FileClose")->isEnabled());
    MenuBar1::instance().dispatch("FileClose");
    // Closing only schedules the deletion, so it is carried out here before the pointers are
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(second.isNull());
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->windowTitle(), "Mortal: Ada Quill");
    EXPECT_TRUE(QFile::exists(testsupport::fixture("windows/second.html")));
}
