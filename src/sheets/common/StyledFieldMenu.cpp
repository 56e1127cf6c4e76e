/*
 * Builds the same Edit and Format entries in two forms. fillEditFormatMenu puts the menu bar's own
 * actions into a QMenu, where Qt runs them; appendEditFormatMenu writes their captions into
 * platform::MenuItem entries and keeps each action as the entry's tag, which runMenuBarEntry later
 * takes out and triggers. Both forms walk the same two name tables, so a change to a table reaches
 * both.
 */
#include "sheets/common/StyledFieldMenu.h"

#include "app/MenuBar1.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

namespace traits {

namespace {

// Item names in menu-bar order; "-" is a separator.
const char* const EditItems[] = {"EditUndo", "-", "EditCut", "EditCopy", "EditPaste", "-", "EditSelectAll",
                                 "EditClear", "-", "EditPreferences"};
// The closing "-" divides these items from the Fonts submenu, which both builders add right after
// the table.
const char* const FormatItems[] = {"FormatBold", "FormatItalic", "FormatUnderline", "-", "FormatBigger",
                                   "FormatSmaller", "-", "FormatShowColors", "-"};

template <std::size_t N> void addItems(QMenu* menu, const char* const (&names)[N])
{
    MenuBar1& bar = MenuBar1::instance();
    for (const char* name : names) {
        // Only the first character is tested, so no item name may begin with "-". A name the menu
        // bar does not know is left out.
        if (name[0] == '-')
            menu->addSeparator();
        else if (QAction* action = bar.item(QLatin1String(name)))
            menu->addAction(action);
    }
}

// A caption as shown: access-key marks dropped, a doubled "&" kept as one.
QString shownCaption(const QString& caption)
{
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skipping the mark and taking the next character as it is turns "Cu&t" into "Cut" and "A
        // && B" into "A & B". An "&" at the very end has nothing after it and is kept.
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        out += caption[i];
    }
    return out;
}

void appendAction(platform::MenuItem& base, QAction* action)
{
    // Tagged as a QObject pointer, the type runMenuBarEntry asks the tag for.
    if (action)
        base.append(shownCaption(MenuBar1::caption(action)), QVariant::fromValue<QObject*>(action));
}

void appendAction(platform::MenuItem& base, const char* name)
{
    appendAction(base, MenuBar1::instance().item(QLatin1String(name)));
}

template <std::size_t N> void appendItems(platform::MenuItem& base, const char* const (&names)[N])
{
    for (const char* name : names) {
        if (name[0] == '-')
            base.appendSeparator();
        else
            appendAction(base, name);
    }
}

QString submenuCaption(const char* name, const char* fallback)
{
    const QAction* item = MenuBar1::instance().item(QLatin1String(name));
    return item ? shownCaption(MenuBar1::caption(item)) : QLatin1String(fallback);
}

}  // namespace

void fillEditFormatMenu(QMenu* menu)
{
    MenuBar1& bar = MenuBar1::instance();
    addItems(menu, EditItems);
    QAction* formatMenu = bar.item(QStringLiteral("FormatMenu"));
    QMenu* format = menu->addMenu(formatMenu ? formatMenu->text() : QStringLiteral("Format"));
    addItems(format, FormatItems);
    QAction* fontsItem = bar.item(QStringLiteral("FormatFonts"));
    QMenu* fonts = format->addMenu(fontsItem ? fontsItem->text() : QStringLiteral("Fonts"));
    for (int i = 0; i < bar.fontNameCount(); ++i)
        fonts->addAction(bar.FontName(i));
}

void popUpEditFormatMenu(QWidget* field, QPoint local)
{
    if (!field)
        return;
    // The focus has to move before the menu opens, because the entries act on the focused field.
    field->setFocus(Qt::MouseFocusReason);
    MenuBar1::instance().refresh();
    QMenu menu(field);
    fillEditFormatMenu(&menu);
    menu.exec(field->mapToGlobal(local));
}

void appendEditFormatMenu(platform::MenuItem& base)
{
    appendItems(base, EditItems);
    platform::MenuItem format = platform::MenuItem::submenuNamed(submenuCaption("FormatMenu", "Format"));
    appendItems(format, FormatItems);
    platform::MenuItem fonts = platform::MenuItem::submenuNamed(submenuCaption("FormatFonts", "Fonts"));
    MenuBar1& bar = MenuBar1::instance();
    for (int i = 0; i < bar.fontNameCount(); ++i)
        appendAction(fonts, bar.FontName(i));
    format.append(fonts);
    base.append(format);
    base.appendSeparator();
}

bool runMenuBarEntry(const platform::MenuItem& chosen)
{
    // An empty tag, or an object that is not a QAction, gives null here, and the caller learns
    // that the entry is its own to answer.
    auto* action = qobject_cast<QAction*>(chosen.tag.value<QObject*>());
    if (!action)
        return false;
    action->trigger();
    return true;
}

void appendPasteSelectAllMenu(platform::MenuItem& base)
{
    appendAction(base, "EditPaste");
    appendAction(base, "EditSelectAll");
    base.appendSeparator();
}

}  // namespace traits
