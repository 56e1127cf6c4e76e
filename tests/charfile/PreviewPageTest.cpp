// The preview of a complete character of every line, as the program shows it: the whole width
// of the page in the window it opens with.

#include "SheetFileSupport.h"

#include "data/core/RulesLoad.h"
#include "platform/HtmlViewer.h"
#include "sheets/common/CharacterSheet.h"
#include "windows/ShowPreviewWindow.h"

#include "TestSupport.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

TEST(PreviewPage, ACompleteCharacterOfEveryLineNeedsNoSidewaysScrolling)
{
    Data::LoadObserver quiet;
    // A failed load ends the test here, before any character file is opened.
    ASSERT_EQ(Data::LoadRulesData(quiet), Data::LoadResult::Completed);
    const char* const files[] = {
        "charfile/margit.xml",
        "charfile/vampire-complete.xml",
        "charfile/ghoul-complete.xml",
        "charfile/skinchanger-complete.xml",
        "charfile/werewolf-complete.xml",
        "charfile/mage-complete.xml",
        "charfile/changeling-complete.xml",
        "npc/npc-nine.xml",
    };
    for (const char* file : files) {
        SCOPED_TRACE(file);
        auto* sheet = static_cast<sheets::CharacterSheet*>(
            filetest::openFile(testsupport::fixture(QLatin1String(file)), sheets::CharacterSheet::staticMetaObject));
        ASSERT_NE(sheet, nullptr);
        sheet->HTMLExportPreview_Action();
        ShowPreviewWindow* preview = testsupport::shownPreview();
        ASSERT_NE(preview, nullptr);
        // Pending layout and resize events have to run first, or the scroll bar's range could
        // still be that of an unfinished layout.
        QApplication::processEvents();
        const platform::HtmlViewer* page = preview->HTMLViewer1;
        // An empty page would need no scrolling either, so without this check the next one could
        // pass on nothing.
        EXPECT_FALSE(page->toPlainText().isEmpty());
        // The maximum is how far the page can move sideways: 0 when it fits, above 0 when, say, a
        // page 700 wide sits in a viewport of 640.
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0)
            << "the page needs " << page->document()->idealWidth() << " of " << page->viewport()->width();
        // shownPreview is not told which sheet is meant, so a preview left open could be taken for
        // the next file's.
        testsupport::closeAllWindows();
    }
}
