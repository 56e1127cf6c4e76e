#pragma once

// Checks every full sheet's form must pass, whatever its line: other code finds its controls
// by name, index, kind and page; a page shows exactly its own controls; no control lies
// outside the window or wholly under another; anchored controls follow the window's edges and
// the others stay; only the styled fields answer the Format menu. Each check reports through
// GoogleTest's EXPECT macros, naming the control that fails.

#include "sheets/common/ControlSpec.h"
#include "sheets/common/SheetWindow.h"

#include <QList>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace sheets {
class TabPanel;
}

namespace testsupport {

QList<int> range(int first, int last);

sheets::TabPanel* tabsOf(const sheets::SheetWindow& w);

// A control (every member of an array) that other code addresses.
struct Addressed {
    const char* name;
    QList<int> indices;  // empty: a plain control
    const char* kind;    // a Qt or our class the control must be
    int page;
};
void expectAddressed(const sheets::SheetWindow& w, const QList<Addressed>& addressed);

// The row of the form table that makes that control, nullptr when none does.
const sheets::ControlSpec* specOf(const std::vector<sheets::ControlSpec>& form, const char* name, int index);

// Shows the sheet, then visits every tab from the last to the first: each shows its own
// page's controls and those on no page (the hover line), and nothing else; a control hidden
// on purpose shows on no page.
void expectEachPageShowsExactlyItsOwnControls(sheets::SheetWindow& w);

void expectNoControlOutsideTheWindowOrWhollyUnderAnother(const sheets::SheetWindow& w);

// How a control's designed rectangle changes when the window grows: dx, dy, dwidth, dheight.
struct Resized {
    const char* name;
    int index;
    QRect moved;
};
// Shows the sheet, grows it by `grow` and checks the named controls; every control whose row
// has no anchor keeps its designed place and size.
void expectResizedAsAnchored(sheets::SheetWindow& w, const std::vector<sheets::ControlSpec>& form, QSize grow,
                             const QList<Resized>& cases);

// The morality ladder: every dot fits HMDotCanvas, and HMField(level) with its number
// Label(108 - level) stands on the canvas row a click sets that level with.
void expectLadderFieldsOnTheirLevels(const sheets::SheetWindow& w);

// Exactly the named controls answer the Format menu; Tab is typed into the text only in
// `tabTyped`, elsewhere it moves the focus.
void expectStyledFields(const sheets::SheetWindow& w, const QStringList& styled, const QStringList& tabTyped);

// A sheet built from a line's form with every handler replaced by one that notes its call
// as "<Control>_<Event>(<index>)": what the builder connects, and when, without the sheet's
// own handlers getting in the way.
class RecordingSheet : public sheets::SheetWindow {
public:
    RecordingSheet(const std::vector<sheets::ControlSpec>& form, const std::vector<sheets::EventSpec>& table);

    QStringList log;
    QStringList logWhenBuilt;  // what had run when the form was complete

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers() override;
    void Event_Open() override {}
    bool Event_CancelClose(bool) override { return false; }

private:
    const std::vector<sheets::ControlSpec>& form;
    std::vector<sheets::EventSpec> events;
};

}  // namespace testsupport
