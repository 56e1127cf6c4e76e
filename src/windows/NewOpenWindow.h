#pragma once

// The start window, "New/Open": a chooser of the eight kinds of character sheet, and the
// ways to open a blank sheet, an existing file or the creation wizard. One instance serves
// the whole run; its buttons only hide it, so the choice survives until it is shown again.

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QLabel;
class QPainter;
class QPushButton;
class QTimer;

class NewOpenWindow : public QMainWindow {
    Q_OBJECT
public:
    // The one start window, created (not shown) when none exists.
    static NewOpenWindow* instance();
    // The start window, or nullptr when none exists.
    static NewOpenWindow* existing();

    // The kind chosen by the last click on the chooser: 1 mortal, 2 Skinchanger, 3 Vampire,
    // 4 Ghoul, 5 Werewolf, 6 Mage, 7 Changeling, 8 NPC; 0 before the first click.
    int selection = 0;

    QWidget* DocumentCanvas = nullptr;
    QTimer* CheckForOpenTimer = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* WizardButton = nullptr;
    QPushButton* ClosePushButton = nullptr;
    QPushButton* NewBlankButton = nullptr;
    QLabel* ShowDocTypeText = nullptr;

    // The chooser. Coordinates are the canvas's own.
    bool DocumentCanvas_MouseDown(int x, int y);
    void DocumentCanvas_Paint(QPainter& g);
    void DocumentCanvas_MouseMove(int x, int y);

    void CheckForOpenTimer_Action();
    void LoadButton_Action();
    void WizardButton_Action();
    void ClosePushButton_Action();
    void NewBlankButton_Action();

    // Each opens a blank sheet of its line and shows it.
    void OpenNewVampire();
    void OpenNewWoD();
    void OpenNewGhoul();
    void OpenNewWolf();
    void OpenNewMage();
    void OpenNewCreature();
    void OpenNewSkinchanger();
    void OpenNewChangeling();

    // The chooser's cells: (column, row) -> kind 1..8, or 0 outside the grid.
    static int CellAt(int x, int y);
    static QString HoverCaption(int kind);
    static QString ChosenCaption(int kind);

    // Makes the offscreen pictures of the chooser; tests replace it to run out of memory.
    static std::function<QImage(int width, int height)>& pictureMaker();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    NewOpenWindow();
    void Layout();
    void CreateControls();
    void drawGrid(QPainter& g) const;
    // The chooser as shown after a press or pointer move; null: draw the plain grid.
    void showComposed(const QImage& picture);
    // Ends a choice in force: "Choose" disabled and the chosen cell no longer outlined.
    void endChoice();
    void openBlankSheet(QWidget* sheet);

    friend class ChooserCanvas;
    QImage composed;
};
