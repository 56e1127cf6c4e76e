/*
 * Keeps one handler per lower-cased item name and looks names up the same way, so binding a name
 * again, in whatever case, replaces its earlier handler.
 */
#include "app/MenuHandler.h"

bool MenuHandler::MenuAction(const QString& itemName, int index)
{
    const auto it = menuHandlers.constFind(itemName.toLower());
    if (it == menuHandlers.constEnd())
        return false;
    // Copied first: a handler may close the window that owns it.
    const std::function<void(int)> handler = it.value();
    handler(index);
    return true;
}

void MenuHandler::bindMenuHandler(const QString& itemName, std::function<void()> handler)
{
    // Wrapped to drop the index, so both overloads fill one table.
    menuHandlers.insert(itemName.toLower(), [handler = std::move(handler)](int) { handler(); });
}

void MenuHandler::bindMenuHandler(const QString& itemName, std::function<void(int)> handler)
{
    menuHandlers.insert(itemName.toLower(), std::move(handler));
}
