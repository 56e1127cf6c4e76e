/*
 * Runs the start window: a grid of eight pictures, one for each kind of sheet, and buttons for a
 * blank sheet, a saved file or the wizard. The canvas passes presses and pointer moves to the
 * window, which turns a position into a kind, composes a fresh offscreen picture and keeps it for
 * the next paint. A press on a cell stores the kind and enables "Choose"; that enabled state tells
 * the other methods that a choice is in force. "Choose" then builds the matching sheet under the
 * wait window, ends the choice and hides the start window.
 */
#include "windows/NewOpenWindow.h"

#include "app/App.h"
#include "app/MenuBar1.h"
#include "app/Pictures.h"
#include "app/WaitWindow.h"
#include "app/core/FileTypes.h"
#include "platform/DesignPalette.h"
#include "platform/Dialogs.h"
#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/npc/NPCSheetWindow.h"
#include "sheets/skinchanger/SkinchangerWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "wizard/WoDWizard.h"
#include "windows/FormKit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

// Side of a square cell in pixels. Four columns and two rows make 512 by 256, the size of the
// canvas and of the offscreen pictures, so these numbers must change together.
constexpr int Cell = 128;

struct Kind {
    int column, row;
    const QImage& (*picture)();
    const char* hoverCaption;
    const char* chosenCaption;
};

// The chooser grid, in drawing order; the kind's number is its position plus one.
const Kind kinds[] = {
    {0, 0, &Pictures::doc_icn_white, "New WoD Sheet", "New WoD Sheet"},
    {1, 0, &Pictures::skinchanger_3_white, "New Skinchanger Sheet", "New Skinchanger Sheet"},
    {2, 0, &Pictures::vampire_3_white, "New Vampire Sheet", "New Vampire Sheet"},
    {3, 0, &Pictures::ghoul_3_white, "New Ghoul Sheet", "New Ghoul Sheet"},
    {0, 1, &Pictures::werewolf_3_white, "New Werewolf Sheet", "New Werewolf Sheet"},
    {1, 1, &Pictures::mage_3_white, "New Mage Sheet", "New Mage Sheet"},
    {2, 1, &Pictures::changeling_2_white, "New Changeling Sheet", "New Changeling Sheet"},
    {3, 1, &Pictures::npc_3_white, "New NPC/Creature Sheet", "NPC/Creature"},
};

QPointer<NewOpenWindow>& theWindow()
{
    static QPointer<NewOpenWindow> one;
    return one;
}

// Hides the wait window when the work it covered ends, also when that work failed.
struct WaitWindowShown {
    explicit WaitWindowShown(const QWidget* over)
    {
        WaitWindow* wait = WaitWindow::instance();
        wait->move(over->pos());
        wait->showNow();
    }
    ~WaitWindowShown()
    {
        if (WaitWindow* wait = WaitWindow::existing())
            wait->hide();
    }
    WaitWindowShown(const WaitWindowShown&) = delete;
    WaitWindowShown& operator=(const WaitWindowShown&) = delete;
};

}  // namespace

// The chooser's drawing surface: reports presses and pointer moves in its own coordinates
// and shows the picture its window composed last, else the plain grid.
class ChooserCanvas : public QWidget {
public:
    ChooserCanvas(NewOpenWindow* owner, QWidget* parent) : QWidget(parent), window(owner)
    {
        // Without tracking, Qt sends move events while a button is held and not for plain
        // pointing, so the hover captions would not change.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter g(this);
        if (window->composed.isNull())
            window->DocumentCanvas_Paint(g);
        else
            g.drawImage(0, 0, window->composed);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton)
            return;
        const QPoint p = event->position().toPoint();
        window->DocumentCanvas_MouseDown(p.x(), p.y());
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const QPoint p = event->position().toPoint();
        window->DocumentCanvas_MouseMove(p.x(), p.y());
    }

private:
    NewOpenWindow* window;
};

NewOpenWindow* NewOpenWindow::instance()
{
    // Closing from the title bar destroys the window through WA_DeleteOnClose, and the QPointer
    // then turns null by itself. The next call builds a new window, with selection back at 0.
    if (!theWindow())
        theWindow() = new NewOpenWindow;
    return theWindow();
}

NewOpenWindow* NewOpenWindow::existing() { return theWindow(); }

std::function<QImage(int, int)>& NewOpenWindow::pictureMaker()
{
    // The pixels of a new QImage are not initialised, so whoever draws on it must fill it first,
    // as drawGrid does. A failed allocation gives a null image, which both mouse handlers test
    // for.
    static std::function<QImage(int, int)> make = [](int width, int height) {
        return QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    };
    return make;
}

NewOpenWindow::NewOpenWindow()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    Layout();
    CreateControls();
}

void NewOpenWindow::Layout()
{
    setWindowTitle(QStringLiteral("New/Open"));
    MenuBar1::instance().installOn(this);
    auto* content = new QWidget(this);
    content->setFixedSize(549, 354);
    setCentralWidget(content);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void NewOpenWindow::CreateControls()
{
    QWidget* content = centralWidget();
    const QFont font = formkit::arial(10);

    DocumentCanvas = new ChooserCanvas(this, content);
    DocumentCanvas->setObjectName(QStringLiteral("DocumentCanvas"));
    DocumentCanvas->setGeometry(17, 14, 512, 256);

    CheckForOpenTimer = new QTimer(this);
    CheckForOpenTimer->setObjectName(QStringLiteral("CheckForOpenTimer"));
    CheckForOpenTimer->setInterval(1000);
    connect(CheckForOpenTimer, &QTimer::timeout, this, &NewOpenWindow::CheckForOpenTimer_Action);
    CheckForOpenTimer->start();

    auto button = [&](const char* name, const char* caption, QRect geometry, void (NewOpenWindow::*action)()) {
        return formkit::pushButton(this, content, name, caption, geometry, font, action);
    };
    LoadButton = button("LoadButton", "Open Existing File...", {17, 314, 130, 20}, &NewOpenWindow::LoadButton_Action);
    WizardButton = button("WizardButton", "Character Wizard...", {159, 314, 127, 20}, &NewOpenWindow::WizardButton_Action);
    ClosePushButton = button("ClosePushButton", "Close", {357, 314, 80, 20}, &NewOpenWindow::ClosePushButton_Action);
    NewBlankButton = button("NewBlankButton", "Choose", {449, 314, 80, 20}, &NewOpenWindow::NewBlankButton_Action);
    NewBlankButton->setDefault(true);
    NewBlankButton->setEnabled(false);

    ShowDocTypeText = new QLabel(content);
    ShowDocTypeText->setObjectName(QStringLiteral("ShowDocTypeText"));
    ShowDocTypeText->setGeometry(145, 282, 256, 20);
    ShowDocTypeText->setFont(font);
    ShowDocTypeText->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    ShowDocTypeText->setTextFormat(Qt::PlainText);
    QPalette colours = ShowDocTypeText->palette();
    colours.setColor(QPalette::WindowText, QColor(128, 0, 0));
    ShowDocTypeText->setPalette(colours);
}

// Return presses the default button "Choose", Escape the cancel button "Close".
void NewOpenWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a choice in force the key still counts as handled and does not go on to the base
        // class.
        if (NewBlankButton->isEnabled())
            NewBlankButton->click();
        return;
    case Qt::Key_Escape:
        ClosePushButton->click();
        return;
    default:
        QMainWindow::keyPressEvent(event);
    }
}

// Divides the position by the cell size and looks the result up in the table. Point (300, 130)
// gives column 2 and row 1, the seventh entry, so kind 7. floor() matters left of and above the
// grid: x = -1 gives column -1 and no match, where integer division would give column 0.
int NewOpenWindow::CellAt(int x, int y)
{
    const int column = static_cast<int>(std::floor(x / double(Cell)));
    const int row = static_cast<int>(std::floor(y / double(Cell)));
    for (int i = 0; i < 8; ++i)
        if (kinds[i].column == column && kinds[i].row == row)
            return i + 1;
    return 0;
}

// Kinds count from 1 and table positions from 0, hence the minus one. A number outside 1 to 8,
// such as the 0 from CellAt, gives a null string.
QString NewOpenWindow::HoverCaption(int kind)
{
    return kind >= 1 && kind <= 8 ? QString::fromUtf8(kinds[kind - 1].hoverCaption) : QString();
}

// Kind 8 is the one whose captions differ: "New NPC/Creature Sheet" while pointing, "NPC/Creature"
// once chosen.
QString NewOpenWindow::ChosenCaption(int kind)
{
    return kind >= 1 && kind <= 8 ? QString::fromUtf8(kinds[kind - 1].chosenCaption) : QString();
}

// Draws on the widget itself or on an offscreen picture. The white fill must come first, as it
// covers whatever the target held before; a null icon then leaves its cell white.
void NewOpenWindow::drawGrid(QPainter& g) const
{
    g.fillRect(QRect(0, 0, DocumentCanvas->width(), DocumentCanvas->height()), QColor(255, 255, 255));
    for (const Kind& k : kinds) {
        const QImage& icon = k.picture();
        if (!icon.isNull())
            g.drawImage(QRect(k.column * Cell, k.row * Cell, Cell, Cell), icon, QRect(0, 0, Cell, Cell));
    }
}

void NewOpenWindow::showComposed(const QImage& picture)
{
    composed = picture;
    DocumentCanvas->update();
}

void NewOpenWindow::DocumentCanvas_Paint(QPainter& g) { drawGrid(g); }

void NewOpenWindow::DocumentCanvas_MouseMove(int x, int y)
{
    QImage picture = pictureMaker()(512, 256);
    if (picture.isNull()) {
        platform::MsgBox(QStringLiteral("Insufficient memory."), this);
        return;
    }
    const int kind = CellAt(x, y);
    // While a choice is in force the chooser stands still.
    if (NewBlankButton->isEnabled())
        return;
    {
        // The inner block ends the painter before the picture is handed on: copying a QImage that
        // is still being painted on duplicates its pixels instead of sharing them.
        QPainter g(&picture);
        drawGrid(g);
    }
    showComposed(picture);
    if (kind)
        ShowDocTypeText->setText(HoverCaption(kind));
}

// Composes the grid with the pressed cell outlined, then records the choice. The two steps are
// independent: if no picture can be made, the choice still takes effect, without a new outline. A
// press that hits no cell disables "Choose" but leaves selection at its old number, so selection
// counts only while the button is enabled.
bool NewOpenWindow::DocumentCanvas_MouseDown(int x, int y)
{
    QImage picture = pictureMaker()(512, 256);
    const int kind = CellAt(x, y);
    if (!picture.isNull()) {
        const int column = static_cast<int>(std::floor(x / double(Cell)));
        const int row = static_cast<int>(std::floor(y / double(Cell)));
        {
            QPainter g(&picture);
            drawGrid(g);
            if (row == 0 || row == 1) {
                g.setPen(palette().color(QPalette::Highlight));
                g.setBrush(Qt::NoBrush);
                // A one pixel pen draws a rectangle one pixel wider and taller than its QRect.
                // Taking one off keeps the outline inside the cell: in column 1 it runs from pixel
                // 128 to 255 and stays clear of column 2, which starts at 256.
                g.drawRect(QRect(Cell * column, Cell * row, Cell, Cell).adjusted(0, 0, -1, -1));
            }
        }
        showComposed(picture);
    }
    NewBlankButton->setEnabled(false);
    if (kind) {
        selection = kind;
        NewBlankButton->setEnabled(true);
        ShowDocTypeText->setText(ChosenCaption(kind));
    }
    return false;
}

void NewOpenWindow::CheckForOpenTimer_Action() {}

// With an empty file name nothing is loaded and the window stays up, yet a choice in force ends
// either way. The guard covers the load alone, so the wait window goes before this window does.
void NewOpenWindow::LoadButton_Action()
{
    const QString file = platform::askOpenFile(QStringLiteral("Open"), FileTypes::QelXML().dialogFilter(), this);
    if (!file.isEmpty()) {
        WaitWindowShown wait(this);
        App::instance()->LoadXMLSheet(file);
    }
    endChoice();
    if (!file.isEmpty())
        hide();
}

// Unlike "Choose", this does not call endChoice(), so a choice in force is still there when the
// window is shown again.
void NewOpenWindow::WizardButton_Action()
{
    WoDWizard::Open();
    hide();
}

// Must not be close(): WA_DeleteOnClose would destroy the window, and the choice with it.
void NewOpenWindow::ClosePushButton_Action() { hide(); }

void NewOpenWindow::NewBlankButton_Action()
{
    {
        // The guard lives until the inner block ends, so the wait window goes before this window
        // hides. The case numbers follow the order of the kinds table: an entry inserted in its
        // middle would shift them.
        WaitWindowShown wait(this);
        switch (selection) {
        case 1: OpenNewWoD(); break;
        case 2: OpenNewSkinchanger(); break;
        case 3: OpenNewVampire(); break;
        case 4: OpenNewGhoul(); break;
        case 5: OpenNewWolf(); break;
        case 6: OpenNewMage(); break;
        case 7: OpenNewChangeling(); break;
        case 8: OpenNewCreature(); break;
        default: break;
        }
        endChoice();
    }
    hide();
}

// Leaves selection and the caption as they are. Disabling the button is what ends the choice, and
// it also lets pointer moves redraw the grid again.
void NewOpenWindow::endChoice()
{
    NewBlankButton->setEnabled(false);
    // The outline marks a choice in force: it goes with the choice.
    showComposed(QImage());
}

// Last step shared by the eight OpenNew methods, which differ in the sheet class alone. The
// sheet's constructor has finished before this runs, so the wait window stays at its first
// position while the sheet is built.
void NewOpenWindow::openBlankSheet(QWidget* sheet)
{
    // The wait window moves over the front-most visible sheet, if there is one.
    if (QWidget* front = App::firstVisibleSheetWindow())
        if (WaitWindow* wait = WaitWindow::existing())
            wait->move(front->pos());
    sheet->show();
}

void NewOpenWindow::OpenNewWoD() { openBlankSheet(new WodSheetWindow); }
void NewOpenWindow::OpenNewVampire() { openBlankSheet(new VampSheetWindow); }
void NewOpenWindow::OpenNewGhoul() { openBlankSheet(new GhoulSheetWindow); }
void NewOpenWindow::OpenNewWolf() { openBlankSheet(new WolfSheetWindow); }
void NewOpenWindow::OpenNewMage() { openBlankSheet(new MageSheetWindow); }
void NewOpenWindow::OpenNewCreature() { openBlankSheet(new NPCSheetWindow); }
void NewOpenWindow::OpenNewSkinchanger() { openBlankSheet(new SkinchangerWindow); }
void NewOpenWindow::OpenNewChangeling() { openBlankSheet(new ChangelingSheetWindow); }
