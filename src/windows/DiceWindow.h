#pragma once

#include "app/MenuHandler.h"
#include "windows/FormKit.h"
#include "windows/core/DiceRoll.h"

#include <QMainWindow>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// "WoD Dice!": rolls pools of ten-sided dice and keeps a running log, newest roll first.
// All its state lives in its controls; any number may be open, each on its own.
class DiceWindow : public QMainWindow, public MenuHandler {
    Q_OBJECT
public:
    explicit DiceWindow(QWidget* parent = nullptr);

    QLabel* StaticText1 = nullptr;
    QLineEdit* DicetoRollField = nullptr;
    QWidget* LittleArrows1 = nullptr;  // holds the up and down arrow
    QToolButton* LittleArrows1Up = nullptr;
    QToolButton* LittleArrows1Down = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* TenAgainBox = nullptr;
    QCheckBox* NineAgainBox = nullptr;
    QCheckBox* EightAgainBox = nullptr;
    QCheckBox* OneSubtractBox = nullptr;
    QCheckBox* ChanceRollBox = nullptr;
    QCheckBox* UseWillpowerBox = nullptr;
    QPlainTextEdit* ResultsField = nullptr;
    QPushButton* RollButton = nullptr;
    QPushButton* PushButton1 = nullptr;

    // Where the dice come from; empty: a freshly seeded generator for every roll. Tests put
    // scripted dice here.
    dice::DieSource dieSource;

    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void RollButton_Action();
    void PushButton1_Action();
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;
    bool _FileClose_Action();
    int NumAgain() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    formkit::EdgeAnchors anchors{QSize(349, 220)};
};
