#pragma once

// The controls of one window by name, and by array name and index. Every part of the system
// reaches a sheet's controls only through this, so a look-up that finds nothing yields
// nullptr and never a wrong control.

#include "sheets/common/ControlSpec.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace sheets {

class ControlRegistry {
public:
    // Registers a control under its name (an array element under the array's name and its
    // index). A name is either a plain control or an array, and each index is used once.
    void add(const QString& name, int index, QWidget* control, const QString& parent = {});

    // The plain control of that name, or the element of that index of the array of that
    // name; nullptr when there is none (an array asked without an index finds nothing).
    QWidget* find(const QString& name, int index = NoIndex) const;
    template <class T> T* find(const QString& name, int index = NoIndex) const
    {
        return qobject_cast<T*>(find(name, index));
    }

    bool isArray(const QString& name) const;
    QList<int> indices(const QString& name) const;  // ascending; empty for a plain control
    QList<QWidget*> controls() const;                // every control, in creation order
    int count() const { return static_cast<int>(order.size()); }

    QString nameOf(const QWidget* control) const;
    int indexOf(const QWidget* control) const;         // NoIndex for a plain control
    QString parentOf(const QWidget* control) const;    // the form container's name
    int creationOrder(const QWidget* control) const;   // 0-based; -1 when not registered

private:
    struct Entry {
        QString name;
        int index;
        QPointer<QWidget> control;
        QString parent;
    };
    const Entry* entryOf(const QWidget* control) const;

    QHash<QString, QMap<int, int>> byName;  // name -> index -> position in order
    QList<Entry> order;
};

}  // namespace sheets
