/*
 * Checks the update window against a small HTTP server running inside the test process. A test
 * sets the server's status and body, opens the window through the application's own action, then
 * waits for the page change or the message the answer leads to. Server and window share one
 * thread, so nothing is answered until the event loop runs, as it does inside qWaitFor. The
 * version comparison and the default addresses are checked without a server.
 */
#include "TestSupport.h"

#include "Version.h"
#include "app/App.h"
#include "app/CheckUpdatesWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A one-answer-fits-all HTTP server on the loopback interface.
class VersionServer {
public:
    // Listening without a port number lets the system pick a free one, which is then built into
    // the base address given to the window. Status and body are read only when a request is
    // answered, so a test may set them after construction.
    VersionServer()
    {
        server.listen(QHostAddress::LocalHost);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                request += socket->readAll();
                // A request may arrive in several pieces; they collect in the shared buffer until
                // the blank line that ends the headers.
                if (!request.contains("\r\n\r\n"))
                    return;
                ++requests;
                // The second word of the request line: "GET /Qel/qelversion.txt HTTP/1.1" gives
                // "/Qel/qelversion.txt".
                path = request.split(' ').value(1);
                request.clear();
                socket->write("HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                // Qt sends what is still waiting to be written before it closes the connection.
                socket->disconnectFromHost();
            });
        });
        CheckUpdatesWindow::setServerBaseUrl(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())));
    }
    // The base address is static and outlives the server, so it is reset here; the address test
    // expects https, not this server's http.
    ~VersionServer() { CheckUpdatesWindow::setServerBaseUrl({}); }

    QTcpServer server;
    QByteArray status = "200 OK";
    QByteArray body;
    QByteArray request;
    QByteArray path;
    int requests = 0;
};

CheckUpdatesWindow* runCheck()
{
    App::instance()->CheckUpdates_Action();
    return CheckUpdatesWindow::existing();
}

}  // namespace

TEST(UpdateCheck, versionComparisonTable)
{
    struct Case {
        const char* offered;
        int major, minor, bugFix;
        bool newer;
    };
    // Parts compare as numbers: 1.10 beats 1.9.5 because 10 > 9, though as text it would sort
    // lower. Missing parts count as 0, a fourth is ignored, and "1.x.2" beats 1.0.1 as 1.0.2
    // would.
    const Case cases[] = {
        {"1.10", 1, 9, 5, true},   {"2", 1, 9, 9, true},      {"1.5.0", 2, 0, 0, false},
        {"1.6.0", 1, 5, 3, true},  {"1.5.3", 1, 6, 0, false}, {"1.5.3", 1, 5, 3, false},
        {"", 1, 0, 0, false},      {"0.0.1", 0, 0, 0, true},  {"1.2.3.9", 1, 2, 3, false},
        {"1.x.2", 1, 0, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckUpdatesWindow::isNewer(c.offered, c.major, c.minor, c.bugFix), c.newer) << c.offered;
}

TEST(UpdateCheck, addressesComeFromTheBuildSettingOverHttps)
{
    EXPECT_EQ(CheckUpdatesWindow::serverBaseUrl().scheme(), "https");
    EXPECT_EQ(CheckUpdatesWindow::versionFileUrl().path(), "/Qel/qelversion.txt");
    EXPECT_EQ(CheckUpdatesWindow::downloadUrl().path(), "/Qel/Qel-Mac.zip");
}

TEST(UpdateCheck, showsBothVersionsAndEnablesDownloadOnlyForANewerOne)
{
    struct Case {
        QByteArray body;
        QString shown;
        bool enabled;
    };
    const QString running = QString::fromUtf8(Version::ShortText);
    const Case cases[] = {
        {"10.10.10\n", "10.10.10", true},  // eight characters are still a version
        {running.toUtf8() + "\r\nnotes", running, false},
        {"", "", false},
        {"0.9", "0.9", false},
    };
    for (const Case& c : cases) {
        VersionServer server;
        server.body = c.body;
        CheckUpdatesWindow* w = runCheck();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->CurrentVersionText->text(), "Current Version is v" + running + ".");
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->PagePanel1->currentIndex() == 1; }, 5000)) << c.body.constData();
        EXPECT_EQ(server.path, "/Qel/qelversion.txt");
        EXPECT_EQ(w->ServerVersionText->text(), "Version available for download is v" + c.shown + ".");
        EXPECT_EQ(w->DownloadButton->isEnabled(), c.enabled) << c.body.constData();
        w->close();
        // Carries out pending deletions now, so that the next round does not get the closed window
        // back from existing().
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(UpdateCheck, tooLongALineIsRefusedAndClosesTheWindow)
{
    VersionServer server;
    // Nine characters, one more than the longest version accepted above.
    server.body = "10.10.100\n";
    QPointer<CheckUpdatesWindow> w = runCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !testsupport::dialogs().takeMessages().isEmpty() || !w; }, 5000));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
}

TEST(UpdateCheck, anErrorStatusIsAnErrorNotAVersion)
{
    VersionServer server;
    server.status = "404 Not Found";
    server.body = "1.9";  // an error page with a short first line
    QPointer<CheckUpdatesWindow> w = runCheck();
    QStringList messages;
    // Taking the messages empties the list, so the condition keeps what it took for the comparison
    // below.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(messages = testsupport::dialogs().takeMessages()).isEmpty(); }, 5000));
    EXPECT_EQ(messages, QStringList{"Error: \n\n404"});
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->PagePanel1->currentIndex(), 0);  // still waiting, until the user closes it
    w->close();
}

TEST(UpdateCheck, aSecondChoiceWhileOpenMakesNoSecondRequestAndDownloadOpensTheBrowser)
{
    VersionServer server;
    server.body = "99.0.0";
    CheckUpdatesWindow* w = runCheck();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->PagePanel1->currentIndex() == 1; }, 5000));
    EXPECT_EQ(runCheck(), w);
    // Gives a second request time to reach the server; without the wait the count could be 1
    // merely because nothing had arrived yet.
    QTest::qWait(50);
    EXPECT_EQ(server.requests, 1);

    QList<QUrl> opened;
    CheckUpdatesWindow::setUrlOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    ASSERT_TRUE(w->DownloadButton->isEnabled());
    QTest::mouseClick(w->DownloadButton, Qt::LeftButton);
    // The opener holds a reference to the local list, so it must be removed before the test
    // returns.
    CheckUpdatesWindow::setUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), CheckUpdatesWindow::downloadUrl());
    w->close();
}
