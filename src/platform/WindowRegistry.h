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

    // The open window other than `except` bound to the file: a window names its file in
    // the property "saveaspath". Paths are compared as the file system resolves them, so
    // another spelling or a link to the same file counts. nullptr when none.
    QWidget* windowBoundTo(const QString& file, const QWidget* except = nullptr);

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
