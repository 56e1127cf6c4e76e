/*
 * Builds the menus, hover lines, lists and styled descriptions for auspices, tribes, gifts and
 * rites. An auspice or a tribe holds a comma list of gift list names; fillNamedLists resolves each
 * name through giftsOf, and listMenu keeps the gifts that the renown allows. Rites are instead
 * grouped by their type and limited by the ritual rating. The descriptions gather labelled lines
 * in a Description, which closes with the book reference. Names go into the queries as the $name
 * variable and must match exactly, whereas text typed on the sheet is searched for names, ignoring
 * case.
 */
#include "sheets/common/core/GiftsRites.h"

#include "sheets/common/core/ClanRules.h"
#include "sheets/common/core/TraitRules.h"

#include <algorithm>

namespace sheets {

namespace {

const QString NameVar = QStringLiteral("name");

// The text of the first child node of the first element found; none when nothing is found
// or the element is empty.
std::optional<QString> entryText(const xml::XmlDocument& doc, const QString& query, const QString& name)
{
    const xml::XmlNode node = doc.first(query, {{NameVar, name}});
    // Telling a missing entry from a present one lets auspiceTribeHover leave out the label along
    // with the entry.
    if (!node || node.firstChild().isNull())
        return std::nullopt;
    return node.firstChildValue();
}

// Unlike entryText, this reads a missing element as an empty text, for callers that split the text
// or show its label in any case.
QString firstChildText(const xml::XmlDocument& doc, const QString& query, const QString& name)
{
    const xml::XmlNode node = doc.first(query, {{NameVar, name}});
    return node ? node.firstChildValue() : QString();
}

// The gifts of every list of that name, in document order.
QList<xml::XmlNode> giftsOf(const xml::XmlDocument& gifts, const QString& list)
{
    return gifts.xql(QStringLiteral("//giftlist[@name=$name]/gift"), {{NameVar, list}});
}

// A submenu of the list's gifts that the renown allows, empty or not.
platform::MenuItem listMenu(const QList<xml::XmlNode>& listGifts, const QString& title, int highestRenown)
{
    platform::MenuItem menu = platform::MenuItem::submenuNamed(title);
    for (const xml::XmlNode& gift : listGifts) {
        const QString cost = gift.attribute(QStringLiteral("cost"));
        // With a highest renown of 2, gifts costing 1 and 2 stay and one costing 3 is left out.
        if (xml::val(cost) <= highestRenown)
            menu.append(gift.attribute(QStringLiteral("name")) + u' ' + traits::dotText(cost));
    }
    return menu;
}

// An auspice's or a tribe's submenu: the lists its gifts text names that have gifts.
void fillNamedLists(platform::MenuItem& menu, const xml::XmlDocument& gifts, const QString& giftsText, int highestRenown)
{
    // The names are used as cut, without trimming: "A,B" finds the lists A and B, but "A, B" looks
    // for " B". A name that finds no gifts gets no submenu, while one whose gifts all lie above
    // the renown gets an empty one.
    for (const QString& list : listItems(giftsText)) {
        const QList<xml::XmlNode> listGifts = giftsOf(gifts, list);
        if (!listGifts.isEmpty())
            menu.append(listMenu(listGifts, list, highestRenown));
    }
}

// The sort is stable, so names that differ only in letter case keep the order they came in.
void sortNames(QStringList& names)
{
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
}

// The names the text contains, ignoring case, of the elements in document order. An element
// without a name names nothing (every text would contain it).
QStringList namesContained(const QList<xml::XmlNode>& elements, const QString& text)
{
    QStringList names;
    if (text.isEmpty())
        return names;
    for (const xml::XmlNode& element : elements) {
        const QString name = element.attribute(QStringLiteral("name"));
        if (!name.isEmpty() && text.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

// A level attribute shown as dots; any text but "1" to "5" is shown as it stands.
QString costShown(const QString& cost)
{
    const QString dots = traits::dotText(cost);
    return dots.isEmpty() ? cost : dots;
}

// Collects label and value pairs as a bold run followed by a plain one. line() adds no line end,
// so callers put it at the end of the value. finish() adds the book line, which has none because
// it is the last, and returns the text; it has to be called after the other lines.
class Description {
public:
    void line(const QString& label, const QString& value)
    {
        Data::StyleRun bold;
        bold.text = label;
        bold.bold = true;
        text.appendRun(bold);
        Data::StyleRun plain;
        plain.text = value;
        text.appendRun(plain);
    }

    Data::StyledText finish(const xml::XmlDocument& doc, const QString& element, const QString& name)
    {
        // The element is an XPath that already contains $name, so the path to the book can simply
        // be added and the same variable bound again.
        const xml::XmlNode book = doc.first(element + QStringLiteral("/book"), {{NameVar, name}});
        // The label appears even when no book is found; its value is then empty.
        line(QStringLiteral("Book: "), book ? book.attribute(QStringLiteral("name")) + QStringLiteral(" p. ") +
                                                  book.attribute(QStringLiteral("page"))
                                            : QString());
        return text;
    }

private:
    Data::StyledText text;
};

}  // namespace

// ===== auspice and tribe ===================================================================

std::optional<QString> auspiceAbility(const xml::XmlDocument& auspicesTribes, const QString& auspice)
{
    return entryText(auspicesTribes, QStringLiteral("//auspice[@name=$name]/ability"), auspice);
}

// With auspice gifts "A,B", auspice renown "R" and tribe gifts "C" the result is "Auspice List:
// A,B. Renown: R", a line end and "Tribe List: C". The text is empty when neither name is given or
// nothing is found for them.
QString auspiceTribeHover(const xml::XmlDocument& doc, const QString& auspice, const QString& tribe)
{
    QString text;
    // The separator goes in front of an entry, and only when some text is already there, so a
    // missing entry leaves no stray separator at the start, in the middle or at the end.
    const auto add = [&text](const QString& separator, const QString& label, const std::optional<QString>& entry) {
        if (!entry)
            return;
        if (!text.isEmpty())
            text += separator;
        text += label + *entry;
    };
    const QString dot = QStringLiteral(". ");
    if (!auspice.isEmpty()) {
        add(dot, QStringLiteral("Auspice List: "), entryText(doc, QStringLiteral("//auspice[@name=$name]/gifts"), auspice));
        add(dot, QStringLiteral("Choose specialty from: "),
            entryText(doc, QStringLiteral("//auspice[@name=$name]/specialties"), auspice));
        add(dot, QStringLiteral("Renown: "), entryText(doc, QStringLiteral("//auspice[@name=$name]/renown"), auspice));
    }
    if (!tribe.isEmpty()) {
        // The line end belongs to the tribe's gift list. If a tribe has only a renown entry, that
        // goes on in the auspice's line after ". ".
        add(QStringLiteral("\n"), QStringLiteral("Tribe List: "),
            entryText(doc, QStringLiteral("//tribe[@name=$name]/gifts"), tribe));
        add(dot, QStringLiteral("Renown: "), entryText(doc, QStringLiteral("//tribe[@name=$name]/renown"), tribe));
    }
    return text;
}

void appendTribeMenu(platform::MenuItem& base, const xml::XmlDocument& auspicesTribes)
{
    for (const xml::XmlNode& tribe : auspicesTribes.xql(QStringLiteral("//tribe")))
        base.append(tribe.attribute(QStringLiteral("name")));
}

// ===== gifts ===============================================================================

void appendGiftMenu(platform::MenuItem& base, const xml::XmlDocument& gifts, const xml::XmlDocument& auspicesTribes,
                    int highestRenown)
{
    platform::MenuItem complete = platform::MenuItem::submenuNamed(QStringLiteral("Complete List"));
    QStringList lists;
    for (const xml::XmlNode& list : gifts.xql(QStringLiteral("//giftlist")))
        lists.append(list.attribute(QStringLiteral("name")));
    sortNames(lists);
    // giftsOf collects by name, so a name carried by two lists gives two submenus, each with the
    // gifts of both. Lists without gifts are kept here, unlike in fillNamedLists.
    for (const QString& list : lists)
        complete.append(listMenu(giftsOf(gifts, list), list, highestRenown));
    base.append(complete);
    base.appendSeparator();

    for (const xml::XmlNode& auspice : auspicesTribes.xql(QStringLiteral("//auspice"))) {
        const QString name = auspice.attribute(QStringLiteral("name"));
        const QString giftsText = firstChildText(auspicesTribes, QStringLiteral("//auspice[@name=$name]/gifts"), name);
        // An auspice without a gifts text is passed over, whereas each tribe below gets its
        // submenu even if it stays empty.
        if (giftsText.isEmpty())
            continue;
        platform::MenuItem menu = platform::MenuItem::submenuNamed(name + QStringLiteral(" Auspice"));
        fillNamedLists(menu, gifts, giftsText, highestRenown);
        base.append(menu);
    }
    base.appendSeparator();

    for (const xml::XmlNode& tribe : auspicesTribes.xql(QStringLiteral("//tribe"))) {
        const QString name = tribe.attribute(QStringLiteral("name"));
        platform::MenuItem menu = platform::MenuItem::submenuNamed(name + QStringLiteral(" Tribe"));
        fillNamedLists(menu, gifts,
                       firstChildText(auspicesTribes, QStringLiteral("//tribe[@name=$name]/gifts"), name), highestRenown);
        base.append(menu);
    }
    base.appendSeparator();

    platform::MenuItem common = platform::MenuItem::submenuNamed(QStringLiteral("Common"));
    // The affinity only selects the names; the gifts then come from every list of that name.
    for (const xml::XmlNode& list : gifts.xql(QStringLiteral("//giftlist[@affinity=\"common\"]"))) {
        const QString name = list.attribute(QStringLiteral("name"));
        common.append(listMenu(giftsOf(gifts, name), name, highestRenown));
    }
    base.append(common);
}

std::optional<QString> giftHover(const xml::XmlDocument& gifts, const QString& rowText)
{
    if (rowText.isEmpty())
        return std::nullopt;
    for (const xml::XmlNode& gift : gifts.xql(QStringLiteral("//gift"))) {
        const QString name = gift.attribute(QStringLiteral("name"));
        if (name.isEmpty() || !rowText.contains(name, Qt::CaseInsensitive))
            continue;
        // The first gift in document order that the row names decides. If its parent is no element
        // there is no list to name, and the search ends without trying later gifts.
        const xml::XmlNode list = gift.parent();
        if (!list || !list.isElement())
            return std::nullopt;
        return QStringLiteral("Gift List: ") + list.attribute(QStringLiteral("name"));
    }
    return std::nullopt;
}

// ===== rites ===============================================================================

void appendRiteMenus(platform::MenuItem& base, const xml::XmlDocument& gifts, int ritual)
{
    // A rating below 1 reaches no rite, so nothing is added instead of a row of empty submenus.
    if (ritual < 1)
        return;
    QStringList types;
    for (const xml::XmlNode& type : gifts.xql(QStringLiteral("//rite/type"))) {
        const QString text = type.firstChildValue();
        // The first spelling met becomes the caption, and later ones that differ only in letter
        // case add no further submenu.
        if (!text.isEmpty() && !types.contains(text, Qt::CaseInsensitive))
            types.append(text);
    }
    sortNames(types);
    for (const QString& type : types) {
        platform::MenuItem menu = platform::MenuItem::submenuNamed(type);
        // One pass per cost puts the cheaper rites first, with the names sorted inside each cost.
        // The entries begin with the name, so sorting them all at once would mix the levels.
        for (int cost = 1; cost <= 5; ++cost) {
            QStringList entries;
            // The query returns the type elements, and the rite is the parent of each. A rite with
            // several types therefore shows up under each of them.
            const QList<xml::XmlNode> found =
                gifts.xql(QStringLiteral("//rite[@cost=$cost]/type[text()=$name]"),
                          {{QStringLiteral("cost"), QString::number(cost)}, {NameVar, type}});
            for (const xml::XmlNode& typeNode : found) {
                const xml::XmlNode rite = typeNode.parent();
                // With a ritual rating of 2 the passes for costs 1 and 2 add entries and those for
                // 3 to 5 add none. A type with no rite in reach keeps an empty submenu.
                if (rite && xml::val(rite.attribute(QStringLiteral("cost"))) <= ritual)
                    entries.append(rite.attribute(QStringLiteral("name")) + u' ' + traits::dotText(QString::number(cost)));
            }
            sortNames(entries);
            for (const QString& entry : entries)
                menu.append(entry);
        }
        base.append(menu);
    }
}

// The line end goes between entries and not after the last one, so the first entry makes no blank
// line.
QString withRite(const QString& ritesText, const QString& entry)
{
    return ritesText.isEmpty() ? entry : ritesText + u'\n' + entry;
}

// ===== Notes page lists ====================================================================

QStringList giftList(const xml::XmlDocument& gifts, const QStringList& texts)
{
    const QList<xml::XmlNode> all = gifts.xql(QStringLiteral("//gift"));
    QStringList names;
    // The texts are searched one by one: the names come grouped by text, in document order within
    // each, and a gift named in two texts is listed twice.
    for (const QString& text : texts)
        names += namesContained(all, text);
    return names;
}

QStringList riteList(const xml::XmlDocument& gifts, const QString& ritesText)
{
    return namesContained(gifts.xql(QStringLiteral("//rite")), ritesText);
}

// ===== descriptions ========================================================================

Data::StyledText giftInfo(const xml::XmlDocument& gifts, const QString& name)
{
    // Base path of the queries below, each of which takes its own first match. When gifts share a
    // name, a child element missing from the first can be supplied by a later one.
    const QString gift = QStringLiteral("//gift[@name=$name]");
    const xml::XmlNode found = gifts.first(gift, {{NameVar, name}});
    const xml::XmlNode list = found ? found.parent() : xml::XmlNode();
    Description d;
    // NameVar also serves as the attribute's name here, so its value is tied to the data as well
    // as to the queries.
    d.line(QStringLiteral("Gift List: "), (list && list.isElement() ? list.attribute(NameVar) : QString()) + u'\n');
    // This cost is the attribute, shown as dots beside the name; the "Cost: " line below reads the
    // cost child element. For an unknown name the labels still appear, with the values that were
    // looked up left empty.
    d.line(QStringLiteral("Gift: "), name + u' ' + costShown(found ? found.attribute(QStringLiteral("cost")) : QString()) + u'\n');
    d.line(QStringLiteral("Cost: "), firstChildText(gifts, gift + QStringLiteral("/cost"), name) + u'\n');
    d.line(QStringLiteral("Dice Pool: "), firstChildText(gifts, gift + QStringLiteral("/dice"), name) + u'\n');
    d.line(QStringLiteral("Action: "), firstChildText(gifts, gift + QStringLiteral("/action"), name) + u'\n');
    return d.finish(gifts, gift, name);
}

Data::StyledText riteInfo(const xml::XmlDocument& gifts, const QString& name)
{
    const QString rite = QStringLiteral("//rite[@name=$name]");
    const xml::XmlNode found = gifts.first(rite, {{NameVar, name}});
    Description d;
    d.line(QStringLiteral("Rite: "), name + u' ' + costShown(found ? found.attribute(QStringLiteral("cost")) : QString()) + u'\n');
    d.line(QStringLiteral("Type: "), firstChildText(gifts, rite + QStringLiteral("/type"), name) + u'\n');
    // The test is for the element and not for its text: an empty cost element still gives the
    // line, and a rite without one gets none. giftInfo writes its cost line in any case.
    if (gifts.first(rite + QStringLiteral("/cost"), {{NameVar, name}}))
        d.line(QStringLiteral("Cost: "), firstChildText(gifts, rite + QStringLiteral("/cost"), name) + u'\n');
    d.line(QStringLiteral("Dice: "), firstChildText(gifts, rite + QStringLiteral("/dice"), name) + u'\n');
    d.line(QStringLiteral("Action: "), firstChildText(gifts, rite + QStringLiteral("/action"), name) + u'\n');
    return d.finish(gifts, rite, name);
}

}  // namespace sheets
