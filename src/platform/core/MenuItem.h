#pragma once

// A menu as data: contextual menus are built as a tree of these by a window's
// ConstructContextualMenu handler, shown by the UI, and the chosen item is handed to its
// ContextualMenuAction handler. Tests call the two handlers directly.

#include <QList>
#include <QString>
#include <QVariant>

namespace platform {

struct MenuItem {
    QString text;
    QVariant tag;
    bool separator = false;
    bool submenu = false;  // a submenu even while it has no children
    QList<MenuItem> children;

    MenuItem() = default;
    explicit MenuItem(const QString& itemText, const QVariant& itemTag = {}) : text(itemText), tag(itemTag) {}

    // A submenu that shows as one, empty or not: choosing its title never counts as a choice.
    static MenuItem submenuNamed(const QString& title)
    {
        MenuItem menu(title);
        menu.submenu = true;
        return menu;
    }

    MenuItem& append(const QString& itemText, const QVariant& itemTag = {})
    {
        children.append(MenuItem(itemText, itemTag));
        return children.last();
    }
    MenuItem& append(const MenuItem& item)
    {
        children.append(item);
        return children.last();
    }
    void appendSeparator()
    {
        MenuItem sep;
        sep.separator = true;
        children.append(sep);
    }
    bool isSubmenu() const { return submenu || !children.isEmpty(); }
    // Depth-first search for the first leaf item with this text.
    const MenuItem* find(const QString& itemText) const
    {
        for (const MenuItem& c : children) {
            if (!c.separator && !c.isSubmenu() && c.text == itemText)
                return &c;
            if (const MenuItem* deeper = c.find(itemText))
                return deeper;
        }
        return nullptr;
    }
};

}  // namespace platform
