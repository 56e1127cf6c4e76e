#pragma once

// What every window built from a form table shares: a content area designed to the pixel,
// its controls found by name and index, and the construction order they all follow: Layout,
// CreateControls, AddMenuHandlers, the controls' open events, then the window's own
// Event_Open. The sheets add their close prompt on top (SheetWindow); the creation wizard
// uses this as it is.

#include "app/MenuHandler.h"
#include "sheets/common/ControlRegistry.h"
#include "sheets/common/ControlSpec.h"

#include <QList>
#include <QMainWindow>
#include <QSize>

#include <vector>

namespace sheets {

class Anchors;

class FormWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
public:
    // The control of that name (an array's element of that index), nullptr when none.
    QWidget* control(const QString& name, int index = NoIndex) const { return form.find(name, index); }
    template <class T> T* findControl(const QString& name, int index = NoIndex) const
    {
        return form.find<T>(name, index);
    }
    const ControlRegistry& controls() const { return form; }

    // The area the form is laid out in; control coordinates are measured from its corner.
    QWidget* content() const { return contentArea; }
    QSize designSize() const { return design; }

    // True while a MouseDown handler runs for a click that asks for a contextual menu.
    bool isContextualClick() const { return contextualClick; }

protected:
    explicit FormWindow(QSize designedContentSize, QWidget* parent = nullptr);

    // Runs the construction hooks in order; the most derived constructor calls it last.
    void construct();

    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void AddMenuHandlers() = 0;
    virtual void Event_Open() = 0;

    // Window settings every form window shares: the shared menu bar, title, content size,
    // resizable from the designed size up (smaller, the controls would spill over their
    // frames), staggered placement, deleted when closed.
    void applyWindowSettings(const QString& title);
    // After applyWindowSettings: the window keeps its designed size and offers no maximise.
    void keepDesignedSize();

    // Builds the form: one row per control, in creation order, and the events to connect.
    void buildForm(const ControlSpec* first, const ControlSpec* last, const std::vector<EventSpec>& events);

private:
    friend class FormBuilder;
    friend class EventRelay;

    QSize design;
    QWidget* contentArea;
    Anchors* anchors;
    ControlRegistry form;
    QList<PlainHandler> openHandlers;
    QList<int> openIndices;
    bool contextualClick = false;
};

}  // namespace sheets
