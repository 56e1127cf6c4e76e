#pragma once

// A shown new Mage sheet on the small rules documents of tests/fixtures/mage, and the doors
// a user takes: clicks on canvases at canvas coordinates, pages, the lock, the hover line.

#include "app/App.h"
#include "data/core/Data.h"
#include "platform/Canvas.h"
#include "platform/core/MenuItem.h"
#include "sheets/common/ListBox.h"
#include "sheets/common/TabPanel.h"
#include "sheets/mage/MageSheetWindow.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << list.join('|').toStdString(); }

namespace magetest {

enum Page { Attributes = 0, OtherTraits = 1, ExpandedTraits = 2, Equip = 4, Notes = 5, SpellList = 6 };

inline xml::DocPtr rules(const char* name)
{
    return xml::XmlDocument::parseFile(testsupport::fixture(QStringLiteral("mage/") + QLatin1String(name)));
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

// The small rules documents in place of the loaded ones for one test.
class MageRules {
public:
    MageRules()
    {
        Data::mtameritdata = rules("merits.xml");
        Data::wodSAdata = rules("advantage.xml");
        Data::vicesvirtuesdata = rules("vicesvirtues.xml");
        Data::mtapathorderdata = rules("pathorder.xml");
        Data::mtaarcanarotesdata = rules("arcanarotes.xml");
    }
    ~MageRules()
    {
        Data::mtameritdata = saved[0];
        Data::wodSAdata = saved[1];
        Data::vicesvirtuesdata = saved[2];
        Data::mtapathorderdata = saved[3];
        Data::mtaarcanarotesdata = saved[4];
    }

private:
    std::array<xml::DocPtr, 5> saved{Data::mtameritdata, Data::wodSAdata, Data::vicesvirtuesdata,
                                     Data::mtapathorderdata, Data::mtaarcanarotesdata};
};

class MageSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.reset(new MageSheetWindow);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    void TearDown() override
    {
        w.reset();
        testsupport::closeAllWindows();
    }

    template <class T> T* control(const char* name, int index = sheets::NoIndex) const
    {
        auto* c = w->findControl<T>(QLatin1String(name), index);
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    platform::Canvas* canvas(const char* name, int index = sheets::NoIndex) const
    {
        return control<platform::Canvas>(name, index);
    }
    QLineEdit* field(const char* name, int index = sheets::NoIndex) const { return control<QLineEdit>(name, index); }
    QComboBox* popup(const char* name) const { return control<QComboBox>(name); }
    sheets::ListBox* list(const char* name) const { return control<sheets::ListBox>(name); }
    QString hover() const { return control<QLabel>("InfoText")->text(); }
    void setHover(const QString& text) const { control<QLabel>("InfoText")->setText(text); }
    QStringList rows(const char* name) const
    {
        QStringList out;
        for (int i = 0; i < popup(name)->count(); ++i)
            out << popup(name)->itemText(i);
        return out;
    }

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
    void enter(QWidget* control)
    {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(control, &e);
    }

    MageRules data;  // before the sheet: its open event fills the popups from these
    std::unique_ptr<MageSheetWindow> w;
};

}  // namespace magetest
