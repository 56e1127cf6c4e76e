#pragma once

// Small helpers the windows of this folder share: their fonts and controls that keep
// their distance to chosen window edges when the user resizes the window.

#include <QFont>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace formkit {

// Arial at a design size; where Arial is missing Qt picks its nearest sans-serif.
QFont arial(int size, bool bold = false);

// A push button at its form position, wired to its owner's action. Return does not
// press it unless the window makes it the default button.
template <class Owner>
QPushButton* pushButton(Owner* owner, QWidget* parent, const char* name, const char* caption, QRect geometry,
                        const QFont& font, void (Owner::*action)())
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(geometry);
    button->setFont(font);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, owner, action);
    return button;
}

// Keeps each control's distance to the window edges it is fixed to. Edges not listed keep
// the control's place relative to the top left corner.
class EdgeAnchors {
public:
    // designSize: the window's content size the geometries below are given for.
    explicit EdgeAnchors(QSize designSize) : design(designSize) {}
    void add(QWidget* control, const QRect& geometry, Qt::Edges edges);
    void apply(QSize windowSize) const;

private:
    struct Anchored {
        QPointer<QWidget> control;
        QRect geometry;
        Qt::Edges edges;
    };
    QSize design;
    QList<Anchored> controls;
};

}  // namespace formkit
