/*
 * Compares a built sheet with what a test expects of it: names, indices and pages, visibility per
 * tab, geometry before and after a resize, and how text fields answer menu commands. The checks
 * look controls up through the sheet and find their pages through its tab panel; those that depend
 * on real visibility or resizing show the window first. RecordingSheet instead builds a sheet from
 * a given form and event table, with handlers that log their calls in place of the original ones.
 */
#include "SheetFormChecks.h"

#include "app/MenuHandler.h"
#include "sheets/common/TabPanel.h"
#include "sheets/common/core/TraitRules.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using sheets::NoIndex;

namespace testsupport {

// Both ends are included: range(3, 5) gives 3, 4, 5, and a first above last gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> r;
    for (int i = first; i <= last; ++i)
        r.append(i);
    return r;
}

sheets::TabPanel* tabsOf(const sheets::SheetWindow& w)
{
    return w.findControl<sheets::TabPanel>(QStringLiteral("TabPanel1"));
}

void expectAddressed(const sheets::SheetWindow& w, const QList<Addressed>& addressed)
{
    for (const Addressed& a : addressed) {
        const QString name = QString::fromLatin1(a.name);
        EXPECT_EQ(w.controls().indices(name), a.indices) << a.name;
        // An empty list stands for a control without an index. It is looked up once under NoIndex,
        // since the loop would otherwise check nothing.
        const QList<int> indices = a.indices.isEmpty() ? QList<int>{NoIndex} : a.indices;
        for (int i : indices) {
            QWidget* c = w.control(name, i);
            ASSERT_NE(c, nullptr) << a.name << "(" << i << ")";
            EXPECT_TRUE(c->inherits(a.kind)) << a.name << "(" << i << ") is " << c->metaObject()->className();
            EXPECT_EQ(tabsOf(w)->pageOf(c), a.page) << a.name << "(" << i << ")";
        }
    }
}

// Returns the first match as a pointer into form, so it holds only while that vector lives
// unchanged; null when nothing matches.
const sheets::ControlSpec* specOf(const std::vector<sheets::ControlSpec>& form, const char* name, int index)
{
    for (const sheets::ControlSpec& s : form)
        if (QLatin1String(s.name) == QLatin1String(name) && s.index == index)
            return &s;
    return nullptr;
}

void expectEachPageShowsExactlyItsOwnControls(sheets::SheetWindow& w)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    auto* tabs = tabsOf(w);
    const auto checkShown = [&](int tab) {
        int shown = 0;
        for (QWidget* c : w.controls().controls()) {
            // Tabs count from 0 but pages from 1, and page 0 belongs to no single tab: with tab 2
            // chosen, the controls of pages 0 and 3 show.
            const int page = tabs->pageOf(c);
            // A control hidden on purpose stays hidden on its own page too.
            EXPECT_EQ(c->isVisibleTo(w.content()), (page == 0 || page == tab + 1) && !tabs->isControlHidden(c))
                << qPrintable(c->objectName()) << " page " << page << " with tab " << tab;
            // Counts the controls assigned to this page, hidden or not, so a tab with none fails
            // instead of passing unnoticed.
            shown += page == tab + 1;
        }
        EXPECT_GT(shown, 0) << "tab " << tab;
        for (const char* always : {"Placard1", "InfoText"}) {
            if (const QWidget* c = w.control(QString::fromLatin1(always))) {  // a sheet without a hover line has none
                EXPECT_TRUE(c->isVisible()) << always << " with tab " << tab;
            }
        }
    };
    checkShown(0);  // as the sheet opens, before any page was chosen
    // Going backwards ends on tab 0, which is thereby checked again after the other pages have
    // been shown.
    for (int tab = tabs->count() - 1; tab >= 0; --tab) {
        tabs->setValue(tab);
        checkShown(tab);
    }
}

void expectNoControlOutsideTheWindowOrWhollyUnderAnother(const sheets::SheetWindow& w)
{
    auto* tabs = tabsOf(w);
    const QList<QWidget*> all = w.controls().controls();
    const QRect window(QPoint(0, 0), w.designSize());
    for (int i = 0; i < all.size(); ++i) {
        QWidget* c = all.at(i);
        EXPECT_TRUE(window.contains(c->geometry())) << qPrintable(c->objectName());
        EXPECT_FALSE(c->geometry().isEmpty()) << qPrintable(c->objectName());
        // A later control in the list counts as lying above an earlier one, so a pair is tested
        // one way only: a small field over a large frame passes, a frame covering the whole field
        // does not.
        for (int j = i + 1; j < all.size(); ++j) {
            QWidget* above = all.at(j);
            const int pc = tabs->pageOf(c), pa = tabs->pageOf(above);
            // Controls on two different tab pages never show together, but page 0 can overlap with
            // either.
            if (pc != pa && pc != 0 && pa != 0)
                continue;
            EXPECT_FALSE(above->geometry().contains(c->geometry()))
                << qPrintable(c->objectName()) << "(" << w.controls().indexOf(c) << ") lies under "
                << qPrintable(above->objectName()) << "(" << w.controls().indexOf(above) << ")";
        }
    }
}

void expectResizedAsAnchored(sheets::SheetWindow& w, const std::vector<sheets::ControlSpec>& form, QSize grow,
                             const QList<Resized>& cases)
{
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.resize(w.size() + grow);
    QCoreApplication::processEvents();
    // The content has to take up the whole growth, or the expected positions below would be wrong
    // for another reason.
    ASSERT_EQ(w.content()->size(), w.designSize() + grow);

    const auto designed = [](const sheets::ControlSpec& s) {
        return QRect(s.geom.left, s.geom.top, s.geom.width, s.geom.height);
    };
    for (const Resized& c : cases) {
        QWidget* control = w.control(QString::fromLatin1(c.name), c.index);
        ASSERT_NE(control, nullptr) << c.name;
        const sheets::ControlSpec* spec = specOf(form, c.name, c.index);
        ASSERT_NE(spec, nullptr) << c.name;
        const QRect d = designed(*spec);
        // moved holds changes, not a position: (10, 0, 20, 0) turns a design of 5, 5, 100 by 20
        // into 15, 5, 120 by 20.
        const QRect expected(d.left() + c.moved.x(), d.top() + c.moved.y(), d.width() + c.moved.width(),
                             d.height() + c.moved.height());
        EXPECT_EQ(control->geometry(), expected) << c.name << "(" << c.index << ")";
    }
    // Goes through the whole form, so a control without anchors is checked even when cases does
    // not list it.
    for (const sheets::ControlSpec& s : form) {
        if (s.style.anchors == sheets::AnchorNone) {
            EXPECT_EQ(w.control(QString::fromLatin1(s.name), s.index)->geometry(), designed(s))
                << s.name << "(" << s.index << ") has no anchor";
        }
    }
}

void expectLadderFieldsOnTheirLevels(const sheets::SheetWindow& w)
{
    QWidget* ladder = w.control(QStringLiteral("HMDotCanvas"));
    ASSERT_NE(ladder, nullptr);
    const traits::LadderSpec& morality = traits::MoralityLadder;
    // A dot is taken as 12 by 12 pixels and must fit inside the canvas entirely.
    for (const traits::Placement& dot : traits::ladderPlacements(morality, 0))
        EXPECT_TRUE(QRect(QPoint(0, 0), ladder->size()).contains(QRect(dot.at, QSize(12, 12)))) << dot.at.y();
    for (int level = 1; level <= 10; ++level) {
        const QRect field = w.control(QStringLiteral("HMField"), level)->geometry();
        // Probes near the top, in the middle and near the bottom, so a level boundary cutting
        // through the field shows up. levelAt() counts from the canvas top: a window y of 102 with
        // the ladder at 90 is passed as 12.
        for (int y : {field.top() + 2, field.center().y(), field.bottom() - 2})
            EXPECT_EQ(morality.levelAt(y - ladder->y()), level) << "HMField(" << level << ") at window y " << y;
        // The labels run against the levels: level 1 is Label(107), level 10 is Label(98).
        auto* number = w.findControl<QLabel>(QStringLiteral("Label"), 108 - level);
        ASSERT_NE(number, nullptr) << level;
        EXPECT_EQ(number->text(), QString::number(level));
        EXPECT_EQ(number->font().pixelSize(), 12);
        EXPECT_LT(qAbs(number->geometry().center().y() - field.center().y()), 4) << level;
    }
}

void expectStyledFields(const sheets::SheetWindow& w, const QStringList& styled, const QStringList& tabTyped)
{
    int answering = 0;
    for (QWidget* c : w.controls().controls()) {
        auto* handler = dynamic_cast<MenuHandler*>(c);
        if (!styled.contains(c->objectName())) {
            EXPECT_EQ(handler, nullptr) << qPrintable(c->objectName());
            continue;
        }
        ASSERT_NE(handler, nullptr) << qPrintable(c->objectName());
        EXPECT_TRUE(handler->MenuAction(QStringLiteral("FormatBold"), 0)) << qPrintable(c->objectName());
        EXPECT_FALSE(handler->MenuAction(QStringLiteral("FileSave"), 0)) << "the window answers that";
        ++answering;
    }
    // Catches a styled name that matches no control, which the loop above would never meet.
    EXPECT_EQ(answering, styled.size());
    for (const QString& name : styled)
        EXPECT_EQ(w.findControl<QTextEdit>(name)->tabChangesFocus(), !tabTyped.contains(name)) << qPrintable(name);
}

namespace {

// Indexed by the numeric value of an EventSpec's event, so the order here must match that enum.
const char* const eventNames[] = {"TextChange", "Change", "MouseDown", "MouseEnter", "MouseExit", "ConstructContextualMenu",
                                  "ContextualMenuAction", "Open", "Action", "CellClick", "CellKeyDown",
                                  "KeyDown", "DropObject", "DoubleClick"};

}  // namespace

RecordingSheet::RecordingSheet(const std::vector<sheets::ControlSpec>& form,
                               const std::vector<sheets::EventSpec>& table)
    : sheets::SheetWindow(QSize(885, 585)), form(form)
{
    for (const sheets::EventSpec& e : table) {
        // The two arguments fill %1 and %2 and leave %3 for the handler: a control Name with event
        // Change logs index 2 as "Name_Change(2)".
        const QString tag =
            QStringLiteral("%1_%2(%3)").arg(QLatin1String(e.control), QString::fromLatin1(eventNames[int(e.event)]));
        QStringList* calls = &log;
        // The visit rebuilds the same handler type the table held, so the event keeps its
        // signature; arguments after the index are ignored and the original is never called.
        events.push_back({e.control, e.event, std::visit(
            [calls, tag](const auto& original) -> sheets::Handler {
                using H = std::decay_t<decltype(original)>;
                return H([calls, tag](int index, auto&&...) {
                    calls->append(tag.arg(index));
                    return false;
                });
            },
            e.handler)});
    }
    // Comes after the loop because CreateControls() hands events to buildForm(), and in this body
    // because a base constructor would not reach these overrides.
    construct();
}

void RecordingSheet::Layout() { applyWindowSettings(QStringLiteral("Recording")); }

void RecordingSheet::CreateControls() { buildForm(form.data(), form.data() + form.size(), events); }

// A copy of the calls logged up to this point, which later events leave unchanged.
void RecordingSheet::AddMenuHandlers() { logWhenBuilt = log; }

}  // namespace testsupport
