#pragma once

// What every sheet window shares: a content area designed to the pixel, its controls found by
// name and index, and the construction order every sheet follows: Layout, CreateControls,
// AddMenuHandlers, the controls' open events, then the window's own Event_Open.

#include "app/MenuHandler.h"
#include "sheets/common/ControlRegistry.h"
#include "sheets/common/ControlSpec.h"
#include "sheets/common/core/CombatTraits.h"

#include <QList>
#include <QMainWindow>
#include <QSize>

#include <optional>
#include <vector>

namespace sheets {

class Anchors;

class SheetWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
public:
    ~SheetWindow() override;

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

    // A character's sheet says what the combat summary reads of it; other windows say nothing.
    virtual std::optional<CombatTraits> combatTraits() const { return std::nullopt; }

signals:
    // The sheet is going, said once: as soon as its close is accepted, while it is still
    // whole, or, for a sheet deleted without a close, as its destruction begins, when its
    // line's part is already gone. Windows it opened close on it and let go of the sheet
    // without touching it again.
    void goingAway();

protected:
    explicit SheetWindow(QSize designedContentSize, QWidget* parent = nullptr);

    // Runs the construction hooks in order; the most derived constructor calls it last.
    void construct();

    virtual void Layout() = 0;
    virtual void CreateControls() = 0;
    virtual void AddMenuHandlers() = 0;
    virtual void Event_Open() = 0;
    // Returns true to keep the window open.
    virtual bool Event_CancelClose(bool appQuitting) = 0;

    // Window settings every sheet shares: the shared menu bar, title, content size,
    // resizable within limits, staggered placement, deleted when closed.
    void applyWindowSettings(const QString& title, QSize minimum = {64, 64}, QSize maximum = {32000, 32000});

    // Builds the form: one row per control, in creation order, and the events to connect.
    void buildForm(const ControlSpec* first, const ControlSpec* last, const std::vector<EventSpec>& events);

    void closeEvent(QCloseEvent* event) override;

private:
    void announceGoing();

    friend class FormBuilder;
    friend class EventRelay;

    QSize design;
    QWidget* contentArea;
    Anchors* anchors;
    ControlRegistry form;
    QList<PlainHandler> openHandlers;
    QList<int> openIndices;
    bool contextualClick = false;
    bool going = false;
};

}  // namespace sheets
