#pragma once

// What every sheet window shares beyond its form (FormWindow): it says when it goes, and it
// may refuse to close (the close prompt).

#include "sheets/common/FormWindow.h"
#include "sheets/common/core/CombatTraits.h"

#include <optional>

namespace sheets {

class SheetWindow : public FormWindow {
    Q_OBJECT
public:
    ~SheetWindow() override;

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

    // Returns true to keep the window open.
    virtual bool Event_CancelClose(bool appQuitting) = 0;

    void closeEvent(QCloseEvent* event) override;

private:
    void announceGoing();

    bool going = false;
};

}  // namespace sheets
