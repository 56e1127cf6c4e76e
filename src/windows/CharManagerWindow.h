#pragma once

#include "windows/FormKit.h"

#include <QWidget>

class QCheckBox;
class QTimer;
class QToolButton;
class CombatReferenceWindow;
namespace sheets {
class ListBox;
}

// "Characters": a narrow floating window listing the open sheets by their titles, rebuilt
// every second. While "Move this window" is off it stays pinned at the left edge and pushes
// the other windows to its right edge. There is at most one; once closed (by the user, or
// by itself when no sheet is left to list) the next one is made anew.
class CharManagerWindow : public QWidget {
    Q_OBJECT
public:
    // The open window, made (and pinned) when there is none.
    static CharManagerWindow* instance();
    static CharManagerWindow* existing();

    int winTop = 0;  // the top the window had when it opened; the pin snaps back to it

    sheets::ListBox* ListBox1 = nullptr;
    QTimer* Timer1 = nullptr;
    QToolButton* BevelButton1 = nullptr;
    QCheckBox* EnableDragCheckbox = nullptr;

    void ListBox1_DoubleClick();
    void Timer1_Action();
    // "Make CS": a new combat summary with a row per sheet window, front-most first; returns it.
    CombatReferenceWindow* BevelButton1_Action();
    void EnableDragCheckbox_Action();
    void ListCharacters();

protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CharManagerWindow();
    void Layout();
    void CreateControls();
    void Event_Open();
    void pin();

    bool pinning = false;
    formkit::EdgeAnchors anchors{QSize(150, 323)};
};
