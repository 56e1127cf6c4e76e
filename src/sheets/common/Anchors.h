#pragma once

// Keeps each anchored edge of a control at its designed distance from the same edge of the
// window's content area when the window is resized: anchored left and right, a control grows
// in width; anchored right only, it moves; a control without anchors keeps its place.

#include "sheets/common/ControlSpec.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace sheets {

class Anchors : public QObject {
public:
    Anchors(QWidget* content, QSize designSize);

    void add(QWidget* control, unsigned edges, const QRect& designRect);
    // Where a control anchored so sits in a content area of the given size.
    static QRect place(const QRect& designRect, unsigned edges, QSize designSize, QSize contentSize);
    void apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize laidOutSize() const;

    struct Entry {
        QPointer<QWidget> control;
        unsigned edges;
        QRect designRect;
    };
    QWidget* content;
    QSize designSize;
    QList<Entry> entries;
};

}  // namespace sheets
