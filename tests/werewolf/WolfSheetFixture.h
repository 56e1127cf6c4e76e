/*
 * Runs each test against a real Werewolf sheet on screen and reaches it the way a user does. A
 * fresh sheet is built and shown before a test and deleted after it, while the rules documents in
 * the static Data members are swapped for small fixtures. Helpers look controls up by name and
 * index; a click first brings the control's page forward, then sends a mouse event, and its effect
 * is read from the sheet's members or the hover line.
 */
#pragma once

// A shown new Werewolf sheet on the small rules documents of tests/fixtures/werewolf, and
// the doors a user takes: clicks on canvases at canvas coordinates, pages, the lock.

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/core/MenuItem.h"
#include "sheets/common/TabPanel.h"
#include "sheets/werewolf/WolfSheetWindow.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

namespace werewolftest {

// These count from 0, as the tab panel's value does; pageOf() counts from 1, hence the subtraction
// in click().
enum Page { Attributes = 0, OtherTraits = 1, Forms = 2, Expanded = 3, Expanded2 = 4, Equip = 5, Notes = 6, History = 7 };

inline xml::DocPtr rules(const char* name)
{
    return xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("werewolf/") + QLatin1String(name)));
}

// "Title[child,child[...]]"; "-" for a separator; an empty submenu shows "Title[]".
inline QString dump(const platform::MenuItem& item)
{
    if (item.separator)
        return QStringLiteral("-");
    if (!item.isSubmenu())
        return item.text;
    QStringList children;
    for (const platform::MenuItem& c : item.children)
        children.append(dump(c));
    return item.text + u'[' + children.join(u',') + u']';
}

// The documents a Werewolf sheet reads, swapped for the fixtures while a test runs.
class WolfRules {
public:
    // The saved array is initialized before this body runs, so it holds the earlier documents by
    // the time they are replaced; the destructor puts them back by the same indices.
    WolfRules()
    {
        Data::wtfauspicetribedata = rules("auspicestribes.xml");
        Data::wtfgiftdata = rules("gifts.xml");
        Data::wtfmeritdata = rules("merits.xml");
        Data::wodSAdata = rules("advantage.xml");
        Data::vicesvirtuesdata = rules("vicesvirtues.xml");
    }
    ~WolfRules()
    {
        Data::wtfauspicetribedata = saved[0];
        Data::wtfgiftdata = saved[1];
        Data::wtfmeritdata = saved[2];
        Data::wodSAdata = saved[3];
        Data::vicesvirtuesdata = saved[4];
    }

private:
    std::array<xml::DocPtr, 5> saved{Data::wtfauspicetribedata, Data::wtfgiftdata, Data::wtfmeritdata, Data::wodSAdata,
                                     Data::vicesvirtuesdata};
};

class WolfSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(new WolfSheetWindow);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        // The sheet goes before the other windows are closed: it deletes itself on close, and w
        // would then delete it a second time.
        w.reset();
        testsupport::closeAllWindows();
    }

    template <class T> T* control(const char* name, int index = sheets::NoIndex) const
    {
        // A control that is not found records a failure but does not stop the test, and the null
        // pointer goes back to the caller.
        auto* c = w->findControl<T>(QLatin1String(name), index);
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
        showPage(tabs()->pageOf(c) - 1);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(x, y));
    }
    void clickAt(const char* name, int x, int y = 5) { click(name, sheets::NoIndex, x, y); }

    // Declared before w so that the fixtures are in place before SetUp builds a sheet and outlast
    // it on destruction.
    WolfRules rulesData;
    std::unique_ptr<WolfSheetWindow> w;
};

}  // namespace werewolftest

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join('|').toStdString(); }
