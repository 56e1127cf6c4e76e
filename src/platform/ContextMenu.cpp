/*
 * Mirrors a MenuItem tree in a QMenu, runs it modally and maps the chosen action back to its item.
 * Leaf actions carry their item's address, so the tree must stay alive and unmoved while the
 * result is used.
 */
#include "platform/ContextMenu.h"

#include <QAction>
#include <QMenu>

namespace platform {

namespace {

QString shownText(const QString& text)
{
    QString escaped = text;
    // "Fire & Ice" becomes "Fire && Ice", which the menu draws with one ampersand.
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

void fill(QMenu* menu, const MenuItem& item)
{
    // By reference: the address of a loop copy would dangle.
    for (const MenuItem& c : item.children) {
        if (c.separator) {
            menu->addSeparator();
        } else if (c.isSubmenu()) {
            QMenu* submenu = menu->addMenu(shownText(c.text));
            fill(submenu, c);
            // Shown, so the menu keeps its shape, but there is nothing in it to choose.
            submenu->setEnabled(!c.children.isEmpty());
        } else {
            QAction* a = menu->addAction(shownText(c.text));
            a->setData(QVariant::fromValue(reinterpret_cast<quintptr>(&c)));
        }
    }
}

}  // namespace

const MenuItem* execContextMenu(const MenuItem& base, const QPoint& globalPos, QWidget* parent)
{
    if (base.children.isEmpty())
        return nullptr;
    QMenu menu(parent);
    fill(&menu, base);
    QAction* chosen = menu.exec(globalPos);
    if (!chosen)
        return nullptr;
    return reinterpret_cast<const MenuItem*>(chosen->data().value<quintptr>());
}

}  // namespace platform
