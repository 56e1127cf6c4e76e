#pragma once

// What answers items of the shared menu bar: the application, a window or a focused control
// (the styled text field). Each time the menus are brought up to date every item starts
// disabled and the focused control, the front window and the application enable the items
// they answer; choosing an item runs the handler bound to its name on the first of the three
// that has one.

#include <QHash>
#include <QString>

#include <functional>

class MenuHandler {
public:
    virtual ~MenuHandler() = default;

    // Enables the items this object answers (MenuBar1::enableItems), without conditions.
    virtual void Event_EnableMenuItems() {}

    // Runs the handler bound to the item, item names compared ignoring case; index is the
    // member's index for an item array (FontName), else 0. False when nothing is bound here,
    // so the choice goes on to the next level.
    virtual bool MenuAction(const QString& itemName, int index);

protected:
    // The usual way to answer an item: bind a handler to its name once, when the window or
    // control is built ("AddMenuHandlers").
    void bindMenuHandler(const QString& itemName, std::function<void()> handler);
    void bindMenuHandler(const QString& itemName, std::function<void(int index)> handler);

private:
    QHash<QString, std::function<void(int)>> menuHandlers;  // keyed by the lower-case item name
};
