#pragma once

// The window that loads the rules data: at start-up, and again each time the preferences
// are saved. It shows a status line, a progress bar and the banner, loads one second after
// it opens, then opens the documents handed over meanwhile or shows the start window, and
// closes itself. Every reload is a new window.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QProgressBar;
class QTimer;

namespace platform {
class Canvas;
}

class LoadingWindow : public QWidget {
    Q_OBJECT
public:
    // The open loading window, or a new one (shown, its timer started) when none is open.
    static LoadingWindow* instance();
    // The open loading window, or nullptr.
    static LoadingWindow* existing();

    ~LoadingWindow() override;

    // Documents named at start-up or handed over before the rules data were loaded, in the
    // order they came; all opened, in that order, once the load is done when filedrop is set.
    QStringList items;
    bool filedrop = false;

    QLabel* StaticText1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    platform::Canvas* Canvas1 = nullptr;

    void Timer1_Action();
    void LoadData();

    // Whether a visible window's label (its title before the first ":") names a sheet.
    static bool AnySheetWindowVisible();

private:
    LoadingWindow();
    void CreateControls();

    bool quitting = false;  // the data folder or the sourcebook list is missing

    static QPointer<LoadingWindow>& current();
};
