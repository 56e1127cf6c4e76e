/*
 * Runs each test on a newly shown Vampire sheet that reads the small rules documents. SetUp keeps
 * the program-wide rules pointers, replaces them and only then builds the window; TearDown
 * destroys the window first and puts the pointers back. The helpers find controls by name and
 * index and report a missing one as a test failure. Clicks open the control's page before they are
 * sent, so a test can name a canvas without caring which page is showing.
 */
#pragma once

// A shown new Vampire sheet on the small rules documents of tests/fixtures/vampire, and the
// doors a user takes: clicks on canvases at canvas coordinates, pages, the lock.

#include "RulesFixtures.h"

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "sheets/common/TabPanel.h"
#include "sheets/vampire/VampSheetWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace vampiretest {

// Tab values counted from zero, as showPage takes them.
enum Page { Attributes = 0, OtherTraits = 1, Equip = 4, Notes = 5, Lineage = 7 };

class VampSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TearDown restores by position, so both lists must keep the same order.
        saved = {Data::clanbloodlinedata, Data::covenantsdata, Data::disciplinedata, Data::vtrmeritdata,
                 Data::wodSAdata, Data::vicesvirtuesdata};
        Data::clanbloodlinedata = rules("clans.xml");
        Data::covenantsdata = rules("covenants.xml");
        Data::disciplinedata = rules("disciplines.xml");
        Data::vtrmeritdata = rules("merits.xml");
        Data::wodSAdata = rules("advantage.xml");
        Data::vicesvirtuesdata = rules("vicesvirtues.xml");
        w.reset(new VampSheetWindow);
        w->show();
        // A failure here skips the test body, but TearDown still runs and restores the rules
        // pointers.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        // The sheet must be gone before the rules documents change under it.
        w.reset();
        testsupport::closeAllWindows();
        Data::clanbloodlinedata = saved[0];
        Data::covenantsdata = saved[1];
        Data::disciplinedata = saved[2];
        Data::vtrmeritdata = saved[3];
        Data::wodSAdata = saved[4];
        Data::vicesvirtuesdata = saved[5];
    }

    template <class T> T* control(const char* name, int index = sheets::NoIndex) const
    {
        auto* c = w->findControl<T>(QLatin1String(name), index);
        // EXPECT rather than ASSERT, because ASSERT cannot leave a function that returns a value;
        // the caller still receives the null pointer.
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    platform::Canvas* canvas(const char* name, int index = sheets::NoIndex) const
    {
        return control<platform::Canvas>(name, index);
    }
    QLineEdit* field(const char* name, int index = sheets::NoIndex) const { return control<QLineEdit>(name, index); }
    QTextEdit* area(const char* name) const { return control<QTextEdit>(name); }
    QString hover() const { return control<QLabel>("InfoText")->text(); }
    void setHover(const QString& text) const { control<QLabel>("InfoText")->setText(text); }

    sheets::TabPanel* tabs() const { return control<sheets::TabPanel>("TabPanel1"); }
    void showPage(int page) { tabs()->setValue(page); }
    void lockDots(bool down) { control<QAbstractButton>("LockButton")->setChecked(down); }

    // A left click at (x, y) of the canvas, shown on its page first as a user would see it.
    void click(const char* name, int index, int x, int y = 5)
    {
        platform::Canvas* c = canvas(name, index);
        ASSERT_NE(c, nullptr);
        // pageOf counts pages from one, setValue from zero.
        showPage(tabs()->pageOf(c) - 1);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, y));
    }
    void clickAt(const char* name, int x, int y = 5) { click(name, sheets::NoIndex, x, y); }

    std::unique_ptr<VampSheetWindow> w;

private:
    std::array<xml::DocPtr, 6> saved;
};

}  // namespace vampiretest
