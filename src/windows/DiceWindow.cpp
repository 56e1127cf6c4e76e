/*
 * Turns the pool field and the option boxes into a dice roll and puts the result in front of the
 * log. The arrows only rewrite the field's text, so the arrows and the Roll button all start from
 * dice::PoolFromText on that text. RollButton_Action gathers the options, picks a die source,
 * calls dice::Roll and prepends the formatted block. Layout has to run before CreateControls,
 * which parents its controls to the central widget that Layout makes.
 */
#include "windows/DiceWindow.h"

#include "app/MenuBar1.h"
#include "platform/DesignPalette.h"
#include "platform/LineEdits.h"
#include "platform/TextEdits.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>

namespace {

const QString& welcome()
{
    // Used both for the first text and for clearing, so a cleared log looks like a new window's.
    // The line end separates nothing at first: rolls are put in front of it, and it stays the last
    // line.
    static const QString text = QStringLiteral("Welcome!\n");
    return text;
}

}  // namespace

DiceWindow::DiceWindow(QWidget* parent) : QMainWindow(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    platform::useDesignPalette(this);
    Layout();
    CreateControls();
    AddMenuHandlers();
}

void DiceWindow::Layout()
{
    setWindowTitle(QStringLiteral("WoD Dice!"));
    MenuBar1::instance().installOn(this);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    setCentralWidget(content);
    // The anchors follow the size of this content widget, not of the whole window, whose height
    // includes the menu bar.
    content->installEventFilter(this);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    // The menu bar's height is added so that the content area starts near its 349 by 220 design
    // size, for which the anchor geometries are given.
    resize(349, 220 + menuBar()->sizeHint().height());
}

void DiceWindow::CreateControls()
{
    using E = Qt::Edge;
    const Qt::Edges topLeft = E::LeftEdge | E::TopEdge;
    QWidget* content = centralWidget();
    const QFont ten = formkit::arial(10);
    const QFont twelve = formkit::arial(12);

    StaticText1 = new QLabel(QStringLiteral("Dice to Roll:"), content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(ten);
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    anchors.add(StaticText1, {20, 14, 70, 20}, topLeft);

    DicetoRollField = platform::keepWholeText(new QLineEdit(content));
    DicetoRollField->setObjectName(QStringLiteral("DicetoRollField"));
    DicetoRollField->setFont(ten);
    anchors.add(DicetoRollField, {98, 16, 39, 22}, topLeft);

    LittleArrows1 = new QWidget(content);
    LittleArrows1->setObjectName(QStringLiteral("LittleArrows1"));
    // Only the holder is anchored; the two arrows sit at fixed places inside it and move along
    // with it.
    anchors.add(LittleArrows1, {144, 16, 13, 23}, topLeft);
    LittleArrows1Up = new QToolButton(LittleArrows1);
    LittleArrows1Up->setArrowType(Qt::UpArrow);
    LittleArrows1Up->setGeometry(0, 0, 13, 11);
    LittleArrows1Down = new QToolButton(LittleArrows1);
    LittleArrows1Down->setArrowType(Qt::DownArrow);
    LittleArrows1Down->setGeometry(0, 12, 13, 11);
    for (QToolButton* arrow : {LittleArrows1Up, LittleArrows1Down}) {
        arrow->setAutoRaise(true);
        // Clicking an arrow leaves the keyboard focus where it was, so typing in the pool field
        // can go on.
        arrow->setFocusPolicy(Qt::NoFocus);
    }

    GroupBox1 = new QGroupBox(QStringLiteral("Options"), content);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setFont(twelve);
    anchors.add(GroupBox1, {20, 46, 137, 154}, topLeft);

    // Check boxes at their window positions, inside the group box.
    auto box = [&](QCheckBox*& control, const char* name, const char* caption, int top, int width) {
        control = new QCheckBox(QString::fromUtf8(caption), GroupBox1);
        control->setObjectName(QString::fromUtf8(name));
        control->setFont(twelve);
        // Child geometry counts from the group box's corner at 20, 46. "10 Again" with top 69
        // therefore lands at 9, 23 inside the box.
        control->setGeometry(29 - 20, top - 46, width, 20);
    };
    box(TenAgainBox, "TenAgainBox", "10 Again", 69, 80);
    box(NineAgainBox, "NineAgainBox", "9 Again", 90, 80);
    box(EightAgainBox, "EightAgainBox", "8 Again", 112, 80);
    box(OneSubtractBox, "OneSubtractBox", "1's Subtract", 134, 112);
    box(ChanceRollBox, "ChanceRollBox", "Chance Roll", 155, 112);
    box(UseWillpowerBox, "UseWillpowerBox", "Use Willpower", 176, 112);
    TenAgainBox->setChecked(true);

    ResultsField = new platform::PlainTextEdit(content);
    ResultsField->setPlainText(welcome());
    ResultsField->setObjectName(QStringLiteral("ResultsField"));
    ResultsField->setFont(ten);
    ResultsField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Fixed to all four edges, so this field takes up all the extra room: 100 pixels more width
    // makes it 260 wide.
    anchors.add(ResultsField, {169, 46, 160, 150}, E::LeftEdge | E::TopEdge | E::RightEdge | E::BottomEdge);

    // Neither button is added to the anchors; both keep this place whatever the window's size.
    RollButton = formkit::pushButton(this, content, "RollButton", "Roll!", {169, 15, 60, 20}, ten,
                                     &DiceWindow::RollButton_Action);
    // Return presses it (keyPressEvent): the window's default button.
    RollButton->setDefault(true);
    PushButton1 = formkit::pushButton(this, content, "PushButton1", "Clear!", {269, 15, 60, 20}, ten,
                                      &DiceWindow::PushButton1_Action);

    // The pool is what one types first.
    DicetoRollField->setFocus();
    connect(LittleArrows1Up, &QToolButton::clicked, this, &DiceWindow::LittleArrows1_Up);
    connect(LittleArrows1Down, &QToolButton::clicked, this, &DiceWindow::LittleArrows1_Down);
}

bool DiceWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only watches: the event still goes on to the base class, so the content widget handles its
    // own resize as usual.
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        anchors.apply(centralWidget()->size());
    return QMainWindow::eventFilter(watched, event);
}

// Keys the focused control leaves alone reach the window: Return and Enter roll. The results
// field takes its own Return as a line end.
void DiceWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Goes through the button rather than calling the action, so the key does what a mouse
        // click does.
        RollButton->click();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void DiceWindow::AddMenuHandlers()
{
    // The handler drops the returned bool.
    bindMenuHandler(QStringLiteral("FileClose"), [this] { _FileClose_Action(); });
}

void DiceWindow::Event_EnableMenuItems() { MenuBar1::enableItems({"FileClose"}); }

bool DiceWindow::_FileClose_Action()
{
    // Deletion on close is deferred to the event loop, so the object still exists when this method
    // returns.
    close();
    return false;
}

int DiceWindow::NumAgain() const
{
    // Passes on all three boxes, since nothing here stops several from being checked at once;
    // dice::NumAgain settles which threshold counts.
    return dice::NumAgain(TenAgainBox->isChecked(), NineAgainBox->isChecked(), EightAgainBox->isChecked());
}

void DiceWindow::LittleArrows1_Up()
{
    const int pool = dice::PoolFromText(DicetoRollField->text());
    // Clamped before adding, so the sum cannot pass kMaxPool or overflow: 5 becomes 6, while
    // kMaxPool and anything larger give kMaxPool.
    DicetoRollField->setText(QString::number(std::min(pool, dice::kMaxPool - 1) + 1));
    // Draws the new number at once instead of waiting for the event loop.
    DicetoRollField->repaint();
}

void DiceWindow::LittleArrows1_Down()
{
    const int pool = dice::PoolFromText(DicetoRollField->text());
    // Stops at 0. An entry above the limit is first cut to kMaxPool + 1, so one step down lands on
    // kMaxPool itself; 5 becomes 4.
    DicetoRollField->setText(QString::number(pool <= 0 ? 0 : std::min(pool, dice::kMaxPool + 1) - 1));
    DicetoRollField->repaint();
}

void DiceWindow::RollButton_Action()
{
    dice::Options options;
    options.againThreshold = NumAgain();
    options.oneSubtract = OneSubtractBox->isChecked();
    options.chanceRoll = ChanceRollBox->isChecked();
    options.useWillpower = UseWillpowerBox->isChecked();
    const int pool = dice::PoolFromText(DicetoRollField->text());
    // A larger entry rolls the most a pool may hold, and says so.
    if (pool > dice::kMaxPool)
        DicetoRollField->setText(QString::number(dice::kMaxPool));
    // A local copy: filling it below leaves dieSource empty, so the next roll seeds a generator
    // again.
    dice::DieSource die = dieSource;
    if (!die) {
        // Held by a shared pointer, so copies of die draw on one generator and continue its
        // sequence instead of each repeating it.
        auto generator = std::make_shared<QRandomGenerator>(QRandomGenerator::securelySeeded());
        // The upper bound is exclusive, which gives 1 to 10.
        die = [generator] { return static_cast<int>(generator->bounded(1, 11)); };
    }
    const dice::Result result = dice::Roll(std::min(pool, dice::kMaxPool), options, die);
    ResultsField->setPlainText(dice::ResultBlock(result) + ResultsField->toPlainText());
}

void DiceWindow::PushButton1_Action() { ResultsField->setPlainText(welcome()); }
