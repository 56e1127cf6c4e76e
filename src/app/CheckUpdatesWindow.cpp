/*
 * Fetches a one-line version file over the network and compares it with the running version in a
 * small two-page window. instance() creates the window and starts the request through
 * Event_Open(); requestFinished() then sorts the outcome into HTTPSocket1_DownloadComplete() or
 * HTTPSocket1_Error(). A usable answer turns the panel from the waiting page to the result page
 * and sets whether Download can be pressed. The window pointer, the server address and the URL
 * opener are function-local statics, so an address or opener set beforehand applies to windows
 * opened later.
 */
#include "app/CheckUpdatesWindow.h"

#include "Version.h"
#include "app/DesignFont.h"
#include "app/MenuBar1.h"
#include "app/WaitWindow.h"
#include "platform/DesignPalette.h"
#include "platform/Dialogs.h"
#include "platform/core/Xml.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QStackedWidget>

namespace {

QPointer<CheckUpdatesWindow>& theWindow()
{
    static QPointer<CheckUpdatesWindow> window;
    return window;
}

QUrl& baseOverride()
{
    static QUrl base;
    return base;
}

std::function<bool(const QUrl&)>& urlOpener()
{
    static std::function<bool(const QUrl&)> opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

// The version file is one short line; a body this large is not it.
constexpr qint64 MaxBody = 64 * 1024;
// Counted in characters, dots included: "10.10.10" has eight and just fits, "10.10.100" has nine
// and is turned down.
constexpr int MaxVersionLength = 8;

QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(geometry);
    l->setTextFormat(Qt::PlainText);  // versions come from outside
    return l;
}

}  // namespace

CheckUpdatesWindow* CheckUpdatesWindow::instance()
{
    QPointer<CheckUpdatesWindow>& w = theWindow();
    if (!w) {
        w = new CheckUpdatesWindow;
        w->Event_Open();
    }
    return w;
}

CheckUpdatesWindow* CheckUpdatesWindow::existing() { return theWindow(); }

QUrl CheckUpdatesWindow::serverBaseUrl()
{
    return baseOverride().isEmpty() ? QUrl(QStringLiteral(GLOAMHOLD_UPDATE_BASE_URL)) : baseOverride();
}

void CheckUpdatesWindow::setServerBaseUrl(const QUrl& base) { baseOverride() = base; }

// The leading slash makes the path resolve from the root of the host, so a path in the base
// address is dropped and only its scheme, host and port count.
QUrl CheckUpdatesWindow::versionFileUrl() { return serverBaseUrl().resolved(QUrl(QStringLiteral("/Qel/qelversion.txt"))); }

QUrl CheckUpdatesWindow::downloadUrl() { return serverBaseUrl().resolved(QUrl(QStringLiteral("/Qel/Qel-Mac.zip"))); }

void CheckUpdatesWindow::setUrlOpener(std::function<bool(const QUrl&)> opener)
{
    // An empty function puts the desktop opener back, so DownloadButton_Action() has a callable
    // target either way.
    urlOpener() = opener ? std::move(opener) : [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

// The first differing part decides and the later ones are not looked at. "1.10" against 1.9.3 is
// equal at 1, then 10 > 9 gives true, where a text comparison would put "1.10" first. "2" against
// 2.0.0 is equal throughout and gives false.
bool CheckUpdatesWindow::isNewer(const QString& offered, int major, int minor, int bugFix)
{
    const QStringList parts = offered.split(QLatin1Char('.'));
    auto part = [&parts](int i) { return i < parts.size() ? xml::valInt(parts.at(i)) : 0; };
    const int running[3] = {major, minor, bugFix};
    for (int i = 0; i < 3; ++i) {
        if (part(i) != running[i])
            return part(i) > running[i];
    }
    return false;
}

CheckUpdatesWindow::CheckUpdatesWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("CheckUpdatesWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Available Updates"));
    setFixedSize(350, 116);
    // Its blue and red version texts are drawn for a light ground.
    platform::useDesignPalette(this);
    // This window has no menu bar of its own. The shared actions are added to it directly so that
    // shortcuts such as Ctrl+Q also work while it is in front.
    MenuBar1::instance().addShortcutsTo(this);

    PagePanel1 = new QStackedWidget(this);
    PagePanel1->setObjectName(QStringLiteral("PagePanel1"));
    PagePanel1->setGeometry(20, 8, 310, 94);
    auto* waiting = new QWidget;
    auto* result = new QWidget;
    PagePanel1->addWidget(waiting);
    PagePanel1->addWidget(result);
    // The form places the page controls in window coordinates.
    const QPoint page = PagePanel1->pos();

    HTTPSocket1 = new QNetworkAccessManager(this);

    // Subtracting the panel's position turns window coordinates into page coordinates: (87, 45) -
    // (20, 8) places the text at (67, 37) on the page.
    WaitText = label(waiting, "WaitText", QRect(QPoint(87, 45) - page, QSize(196, 20)),
                     QStringLiteral("Looking for server. Please wait..."));
    WaitText->setFont(designFont(12));
    ProgressWheel1 = new ChasingArrows(waiting);
    ProgressWheel1->setObjectName(QStringLiteral("ProgressWheel1"));
    ProgressWheel1->move(QPoint(67, 45) - page);

    CurrentVersionText = label(result, "CurrentVersionText", QRect(QPoint(30, 14) - page, QSize(290, 20)),
                               QStringLiteral("Untitled"));
    CurrentVersionText->setFont(designFont(12, true));
    CurrentVersionText->setAlignment(Qt::AlignCenter);
    CurrentVersionText->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    ServerVersionText = label(result, "ServerVersionText", QRect(QPoint(30, 46) - page, QSize(290, 20)),
                              QStringLiteral("Untitled"));
    ServerVersionText->setFont(designFont(12, true));
    ServerVersionText->setAlignment(Qt::AlignCenter);
    ServerVersionText->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));

    DownloadButton = new QPushButton(QStringLiteral("Download"), result);
    DownloadButton->setObjectName(QStringLiteral("DownloadButton"));
    DownloadButton->setGeometry(QRect(QPoint(247, 79) - page, QSize(80, 20)));
    DownloadButton->setFont(designFont(10));
    DownloadButton->setDefault(true);
    connect(DownloadButton, &QPushButton::clicked, this, &CheckUpdatesWindow::DownloadButton_Action);
}

void CheckUpdatesWindow::Event_Open()
{
    QNetworkRequest request(versionFileUrl());
    // Redirects are followed only where they do not lower the connection's safety.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    reply = HTTPSocket1->get(request);
    // Nothing is read before the request finishes, so bytesAvailable() is the whole body received
    // so far. abort() makes the reply finish with OperationCanceledError, which requestFinished()
    // looks for.
    connect(reply, &QNetworkReply::readyRead, this, [this] {
        if (reply && reply->bytesAvailable() > MaxBody)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &CheckUpdatesWindow::requestFinished);
    CurrentVersionText->setText(QStringLiteral("Current Version is v") + QString::fromUtf8(Version::ShortText) +
                                QLatin1Char('.'));
}

void CheckUpdatesWindow::requestFinished()
{
    QNetworkReply* finished = reply;
    if (!finished)
        return;
    // This runs inside a signal of the reply, so the reply must not be deleted on the spot. It
    // stays readable for the rest of the function.
    finished->deleteLater();
    const int status = finished->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (finished->error() == QNetworkReply::OperationCanceledError) {
        // Aborted for an oversized body: not a version file.
        HTTPSocket1_DownloadComplete(QByteArray(MaxVersionLength + 1, 'x'));
        return;
    }
    // Status 0 means that no HTTP response came, as when the host is not found, so Qt's own error
    // number is shown. A 404 also sets an error but has a status, and falls through to be reported
    // as 404.
    if (finished->error() != QNetworkReply::NoError && status == 0) {
        HTTPSocket1_Error(static_cast<int>(finished->error()));
        return;
    }
    // An error page is not a version: a status outside 2xx is reported as the error it is.
    if (status < 200 || status > 299) {
        HTTPSocket1_Error(status);
        return;
    }
    HTTPSocket1_DownloadComplete(finished->readAll());
}

void CheckUpdatesWindow::HTTPSocket1_DownloadComplete(const QByteArray& body)
{
    // Only the first line counts, and a body without a newline is taken whole. "1.10.2\r\n" is cut
    // to "1.10.2\r" here and loses the carriage return below.
    QString line = QString::fromUtf8(body.left(body.indexOf('\n') < 0 ? body.size() : body.indexOf('\n')));
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    // An empty line passes this test; isNewer() then reads it as 0.0.0, which leaves Download
    // disabled.
    if (line.size() > MaxVersionLength) {
        platform::MsgBox(QStringLiteral("Unable to get version number information"), this);
        close();
        return;
    }
    ServerVersionText->setText(QStringLiteral("Version available for download is v") + line + QLatin1Char('.'));
    PagePanel1->setCurrentIndex(1);
    DownloadButton->setEnabled(isNewer(line, Version::Major, Version::Minor, Version::BugFix));
}

void CheckUpdatesWindow::HTTPSocket1_Error(int code)
{
    // The number is either an HTTP status or a QNetworkReply::NetworkError value, as
    // requestFinished() chose.
    platform::MsgBox(QStringLiteral("Error: \n\n") + QString::number(code), this);
}

void CheckUpdatesWindow::DownloadButton_Action() { urlOpener()(downloadUrl()); }

void CheckUpdatesWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    // The comparison with this keeps a closing window from clearing a pointer that already belongs
    // to a newer one.
    if (event->isAccepted() && theWindow() == this)
        theWindow() = nullptr;
}
