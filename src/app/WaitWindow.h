#pragma once

#include <QWidget>

class QLabel;

// The small busy indicator beside the wait window's message.
class ChasingArrows : public QWidget {
    Q_OBJECT
public:
    explicit ChasingArrows(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int step = 0;
    int timerId = 0;
    void timerEvent(QTimerEvent* event) override;
};

// "Please Wait, window is loading...", shown while a sheet is read or built. Callers move,
// show and hide it around their work; closing it ends the instance, hiding keeps it. Every
// message box hides it first (platform::MsgBox), so a failed open never shows the two together.
class WaitWindow : public QWidget {
    Q_OBJECT
public:
    static WaitWindow* instance();  // creates it when none exists
    static WaitWindow* existing();  // nullptr when none exists

    // Shows it in front and paints it at once, since the work that follows holds the event loop.
    void showNow();

    QLabel* StaticText1 = nullptr;
    ChasingArrows* ChasingArrows1 = nullptr;

protected:
    // A closed window is gone for the accessor at once, before Qt deletes it.
    void closeEvent(QCloseEvent* event) override;

private:
    WaitWindow();
};
