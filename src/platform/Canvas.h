#pragma once

#include <QImage>
#include <QWidget>

namespace platform {

// A drawing surface: shows its backdrop picture and reports clicks in its own
// coordinates. Dot rows, tracks and ladders are canvases whose owners draw a new
// backdrop whenever the trait changes.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    void setBackdrop(const QImage& picture);
    const QImage& backdrop() const { return picture; }

    // A press of the left button is reported as mouseDown. A contextual press (the right
    // button) is reported too where the canvas is set to (a track whose boxes answer any
    // click); elsewhere it only raises the contextual menu of the canvas or its container.
    void setReportsContextualPress(bool reports) { contextualPresses = reports; }
    bool reportsContextualPress() const { return contextualPresses; }
    // True while mouseDown is emitted for a contextual press.
    bool isContextualPress() const { return contextualPress; }

signals:
    void mouseDown(int x, int y);
    void mouseEnter();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QImage picture;
    bool contextualPresses = false;
    bool contextualPress = false;
};

}  // namespace platform
