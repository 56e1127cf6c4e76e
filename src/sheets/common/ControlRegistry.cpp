/*
 * Keeps a window's controls in one list in creation order, with a hash from name and index to a
 * position in that list. Look-ups by name go through the hash, while those by widget scan the
 * list. Entries are never removed, so stored positions stay valid; a destroyed widget just leaves
 * a null pointer in its entry.
 */
#include "sheets/common/ControlRegistry.h"

#include <stdexcept>

namespace sheets {

void ControlRegistry::add(const QString& name, int index, QWidget* control, const QString& parent)
{
    auto it = byName.find(name);
    if (it != byName.end()) {
        // A plain control is stored under NoIndex, so a name without that key is an array. Once
        // "ContractField" has element 3, adding 3 again or adding it without an index throws,
        // while 4 is accepted.
        const bool wasArray = !it->contains(NoIndex);
        if (index == NoIndex || !wasArray || it->contains(index))
            throw std::logic_error("control registered twice: " + name.toStdString() + "(" + std::to_string(index) + ")");
    }
    // The size before the append is the position the new entry will take, so this line has to come
    // first.
    byName[name].insert(index, static_cast<int>(order.size()));
    order.append({name, index, control, parent});
    control->setObjectName(name);
    if (index != NoIndex)
        control->setProperty("controlIndex", index);
}

QWidget* ControlRegistry::find(const QString& name, int index) const
{
    auto it = byName.constFind(name);
    if (it == byName.cend())
        return nullptr;
    auto element = it->constFind(index);
    if (element == it->cend())
        return nullptr;
    // Null as well when the control was registered but has since been destroyed.
    return order.at(*element).control.data();
}

bool ControlRegistry::isArray(const QString& name) const
{
    auto it = byName.constFind(name);
    return it != byName.cend() && !it->contains(NoIndex);
}

QList<int> ControlRegistry::indices(const QString& name) const
{
    return isArray(name) ? byName.value(name).keys() : QList<int>{};
}

QList<QWidget*> ControlRegistry::controls() const
{
    QList<QWidget*> all;
    all.reserve(order.size());
    // Destroyed controls are skipped, so the result can be shorter than count().
    for (const Entry& e : order)
        if (e.control)
            all.append(e.control.data());
    return all;
}

const ControlRegistry::Entry* ControlRegistry::entryOf(const QWidget* control) const
{
    for (const Entry& e : order)
        if (e.control == control)
            return &e;
    return nullptr;
}

QString ControlRegistry::nameOf(const QWidget* control) const
{
    const Entry* e = entryOf(control);
    return e ? e->name : QString();
}

int ControlRegistry::indexOf(const QWidget* control) const
{
    const Entry* e = entryOf(control);
    return e ? e->index : NoIndex;
}

QString ControlRegistry::parentOf(const QWidget* control) const
{
    const Entry* e = entryOf(control);
    return e ? e->parent : QString();
}

// Destroyed controls still hold their positions here, so a control's number never shifts, though
// it may differ from its place in controls().
int ControlRegistry::creationOrder(const QWidget* control) const
{
    for (int i = 0; i < order.size(); ++i)
        if (order.at(i).control == control)
            return i;
    return -1;
}

}  // namespace sheets
