#pragma once

#include <QDialog>

class QLabel;
namespace platform {
class Canvas;
}

// The About box: banner, badge, name and credits, and the long version text. A click
// anywhere on it hides it; it lives for the rest of the run.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    static AboutWindow* instance();  // created on first use

    QLabel* StaticText1 = nullptr;
    QLabel* VersionText = nullptr;
    platform::Canvas* Canvas1 = nullptr;
    platform::Canvas* Canvas2 = nullptr;

    void VersionText_Open();
    bool Event_MouseDown(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AboutWindow();
};
