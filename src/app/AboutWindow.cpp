/*
 * Builds a single modal box at first request and hands the same one out afterwards. The
 * constructor lays out two labels and two canvases at fixed places, then watches each child for
 * mouse presses. Presses on the box itself and on its children both end in Event_MouseDown, which
 * hides the box without destroying it.
 */
#include "app/AboutWindow.h"

#include "Version.h"
#include "app/DesignFont.h"
#include "app/Pictures.h"
#include "platform/Canvas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

namespace {

QPointer<AboutWindow>& theAboutWindow()
{
    static QPointer<AboutWindow> window;
    return window;
}

// The year the program was built, from the compiler's "Mmm dd yyyy".
QString buildYear() { return QString::fromLatin1(__DATE__).right(4); }

}  // namespace

AboutWindow* AboutWindow::instance()
{
    QPointer<AboutWindow>& w = theAboutWindow();
    // The guarded pointer turns null if the window is ever destroyed, so the next call builds a
    // new one instead of returning a dangling pointer.
    if (!w)
        w = new AboutWindow;
    return w;
}

AboutWindow::AboutWindow() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QString());
    setFixedSize(305, 298);
    setModal(true);

    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText1->setGeometry(21, 166, 264, 67);
    StaticText1->setFont(designFont(14, false, true));
    StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StaticText1->setText(QStringLiteral("Gloamhold\nDesigned by the Gloamhold team\n") + buildYear());
    StaticText1->setWordWrap(true);

    VersionText = new QLabel(QStringLiteral("Version"), this);
    VersionText->setObjectName(QStringLiteral("VersionText"));
    VersionText->setGeometry(21, 237, 264, 40);
    VersionText->setFont(designFont(14));
    VersionText->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Plain text keeps any angle brackets in the version text from being read as markup.
    VersionText->setTextFormat(Qt::PlainText);
    VersionText_Open();

    Canvas1 = new platform::Canvas(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(54, 22, 198, 100);
    Canvas1->setBackdrop(Pictures::QelBanner());

    Canvas2 = new platform::Canvas(this);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setGeometry(80, 134, 146, 20);
    Canvas2->setBackdrop(Pictures::BuildBadge());

    // A click on the pictures or texts hides the box as a click on its free area does.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void AboutWindow::VersionText_Open() { VersionText->setText(QString::fromUtf8(Version::LongText)); }

// The position is ignored, and both callers drop the result.
bool AboutWindow::Event_MouseDown(int, int)
{
    hide();
    return false;
}

void AboutWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Event_MouseDown(p.x(), p.y());
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* w = static_cast<QWidget*>(watched);
        // Child coordinates become the box's own: a press at (10, 5) on Canvas1, placed at (54,
        // 22), arrives as (64, 27).
        const QPoint p = w->mapTo(this, static_cast<QMouseEvent*>(event)->position().toPoint());
        Event_MouseDown(p.x(), p.y());
        // Consumes the press, so the child never handles it and it can't travel on to
        // mousePressEvent.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
