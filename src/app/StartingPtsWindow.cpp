#include "app/StartingPtsWindow.h"

#include "app/DesignFont.h"
#include "app/MenuBar1.h"

#include <QMenuBar>
#include <QCloseEvent>
#include <QPointer>
#include <QVBoxLayout>

void StartingPtsText::setText(const QString& text)
{
    original = text;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QLabel::setText(shown);
    emit textReplaced();
}

namespace {

QPointer<StartingPtsWindow>& theStartingPtsWindow()
{
    static QPointer<StartingPtsWindow> window;
    return window;
}

// The text the window is laid out with; every sheet replaces it with its own.
const char16_t* const VampireStartingPoints =
    u"•Attributes 5/4/3\r•Skills 11/7/4 (+3 Specialties)\r•Clan (+1 bonus Attribute; see p. 92)\r•Covenant\r"
    u"•Blood Potency 1 (May be increased with Merit points)\r•Disciplines 3 (Two dots must be in-clan)\r"
    u"•Merits 7 (Buying the fifth dot in Attributes, Skills or Merits costs two points)\r•Health = Stamina + Size\r"
    u"•Willpower = Resolve + Composure\r•Size = 5 for adult human-sized Kindred\r"
    u"•Defense = Lowest of Dexterity or Wits\r•Initiative Mod = Dexterity + Composure\r"
    u"•Speed = Strength + Dexterity +5\r•Starting Humanity = 7\r•Vitae = d10 roll ";

}  // namespace

StartingPtsWindow* StartingPtsWindow::instance()
{
    QPointer<StartingPtsWindow>& w = theStartingPtsWindow();
    if (!w)
        w = new StartingPtsWindow;
    return w;
}

StartingPtsWindow* StartingPtsWindow::existing() { return theStartingPtsWindow(); }

StartingPtsWindow::StartingPtsWindow() : QMainWindow(nullptr)
{
    setObjectName(QStringLiteral("StartingPtsWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vampire Starting Points"));
    MenuBar1::instance().installOn(this);

    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(20, 14, 20, 20);
    StaticText1 = new StartingPtsText(content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setFont(designFont(12));
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setWordWrap(true);
    // The user may make the window smaller than its text; the text then is cut at the bottom.
    StaticText1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(StaticText1);
    setCentralWidget(content);
    content->setMinimumSize(64, 64);
    resize(481, 282 + menuBar()->sizeHint().height());
    connect(StaticText1, &StartingPtsText::textReplaced, this, &StartingPtsWindow::fitToText);
    StaticText1->setText(QString::fromUtf16(VampireStartingPoints));

    AddMenuHandlers();
}

// The longer summaries, with their wrapped lines, need more room than the laid-out label
// has: each new text makes the window tall enough for all of it at the label's present
// width. It never shrinks, so a window the user enlarged stays as it is.
void StartingPtsWindow::fitToText()
{
    layout()->activate();
    centralWidget()->layout()->activate();
    const int missing = StaticText1->heightForWidth(StaticText1->width()) - StaticText1->height();
    if (missing > 0)
        resize(width(), height() + missing);
}

void StartingPtsWindow::AddMenuHandlers()
{
    bindMenuHandler(QStringLiteral("FileClose"), [this] { FileClose_Action(); });
}

void StartingPtsWindow::Event_EnableMenuItems() { MenuBar1::enableItems({"FileClose"}); }

bool StartingPtsWindow::FileClose_Action()
{
    hide();
    return false;
}

void StartingPtsWindow::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && theStartingPtsWindow() == this)
        theStartingPtsWindow() = nullptr;
}
