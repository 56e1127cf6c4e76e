#pragma once

// Every open window, visible or hidden, front-most first. Qt keeps no such order, so we
// track activation and showing.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

namespace platform {

class WindowRegistry : public QObject {
    Q_OBJECT
public:
    static WindowRegistry& instance();

    // Front-most first.
    QList<QWidget*> windows();
    int windowCount() { return static_cast<int>(windows().size()); }
    QWidget* window(int index);  // nullptr when out of range
    void bringToFront(QWidget* w);

    // Available size of the main screen.
    static QRect screenAvailable();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowRegistry();
    static bool isAppWindow(const QWidget* w);
    QList<QPointer<QWidget>> order;
};

}  // namespace platform
