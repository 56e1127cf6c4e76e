#include "TestSupport.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <future>

namespace {
// Waits, running the event loop, until a hand-over running on another thread ends.
bool handOverEnded(const std::future<SingleInstance::Answer>& launched)
{
    return QTest::qWaitFor([&] { return launched.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000);
}
}  // namespace

TEST(SingleInstance, handsFilesToTheRunningInstance)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    // No character a file name may hold splits or ends a name.
    const QStringList files = {"/home/anna/Vampire Anna.xml", QString::fromUtf8("/tmp/Ünïcode.xml"), "/tmp/nl\nname.xml",
                               "/tmp/two\n\nbreaks\r\n.xml"};
    auto launched = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, files); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000));
    EXPECT_EQ(received.first().first().toStringList(), files);
    EXPECT_EQ(launched.get(), SingleInstance::Answer::Taken);

    // A launch with no file only brings the program forward.
    auto bare = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, {}); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    EXPECT_TRUE(received.at(1).first().toStringList().isEmpty());
    EXPECT_EQ(bare.get(), SingleInstance::Answer::Taken);
}

TEST(SingleInstance, noRunningInstanceMeansThisLaunchCarriesOnAndTakesOverAStaleSocket)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    EXPECT_EQ(SingleInstance::handOver(name, {"/tmp/a.xml"}), SingleInstance::Answer::Nobody);
    {
        // A socket file left by a program that ended without cleaning up.
        QFile stale(name);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }
    SingleInstance running(name);
    EXPECT_TRUE(running.listen());
    // Only the same user may connect.
    EXPECT_EQ(QFileInfo(name).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::Permissions());
}

TEST(SingleInstance, aRunningProgramSlowToAnswerStillTakesTheFiles)
{
    struct Case {
        const char* what;
        int answersAfterMs;  // once it accepted
        int stoppedMs;       // its thread does not run at all (SIGSTOP, swapped out)
        int queued;          // launches already waiting in the socket's queue
    };
    const Case cases[] = {
        {"accepts at once, answers late", 1300, 0, 0},
        {"stopped, the connection waits in the queue", 0, 1300, 0},
        {"stopped with its queue full", 0, 1300, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("gloamhold.socket");
        QLocalServer server;
        server.setListenBacklogSize(1);
        ASSERT_TRUE(server.listen(name));
        QObject::connect(&server, &QLocalServer::newConnection, &server, [&] {
            while (QLocalSocket* socket = server.nextPendingConnection())
                QTimer::singleShot(c.answersAfterMs, socket, [socket] { socket->write("ok\n"); });
        });
        std::vector<std::unique_ptr<QLocalSocket>> queue;
        for (int i = 0; i < c.queued; ++i) {
            queue.push_back(std::make_unique<QLocalSocket>());
            queue.back()->connectToServer(name);
        }
        if (c.queued) {
            ASSERT_EQ(queue.back()->state(), QLocalSocket::ConnectingState) << "the queue is not full";
        }

        auto launched = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, {"/tmp/a.xml"}); });
        QThread::msleep(c.stoppedMs);
        ASSERT_TRUE(handOverEnded(launched));
        EXPECT_EQ(launched.get(), SingleInstance::Answer::Taken);
    }
}

TEST(SingleInstance, aProgramThatClosesWithoutAnswerKeepsItsSocket)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    QLocalServer server;
    ASSERT_TRUE(server.listen(name));
    int accepted = 0;
    QObject::connect(&server, &QLocalServer::newConnection, &server, [&] {
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            ++accepted;
            socket->disconnectFromServer();
            socket->deleteLater();
        }
    });
    auto launched = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, {"/tmp/a.xml"}); });
    ASSERT_TRUE(handOverEnded(launched));
    EXPECT_EQ(launched.get(), SingleInstance::Answer::NotAnswered);

    // This launch runs on its own; the socket stays the running program's.
    SingleInstance second(name);
    EXPECT_FALSE(second.listen());
    QTest::qWait(100);
    const int before = accepted;
    QLocalSocket later;
    later.connectToServer(name);
    EXPECT_TRUE(QTest::qWaitFor([&] { return accepted == before + 1; }, 2000));
}

TEST(SingleInstance, aSecondLaunchOfTheProgramForwardsItsFileAndEnds)
{
    QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString name = QDir(runtime.path()).filePath("gloamhold.socket");
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    second.setProcessEnvironment(env);
    second.setWorkingDirectory(testsupport::fixture("app"));
    // Qt's own options before "--" are Qt's, after it they are files; only an option nobody
    // knows is reported.
    second.start(QDir(QCoreApplication::applicationDirPath()).filePath("gloamhold"),
                 {"-style", "Fusion", "--bogus", "unknown_type.xml", "--", "-dashed.xml", "-reverse"});
    ASSERT_TRUE(second.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 10000));
    // A relative name is made absolute against the second launch's folder.
    EXPECT_EQ(received.first().first().toStringList(),
              QStringList({testsupport::fixture("app/unknown_type.xml"), testsupport::fixture("app/-dashed.xml"),
                           testsupport::fixture("app/-reverse")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return second.state() == QProcess::NotRunning; }, 10000));
    EXPECT_EQ(second.exitCode(), 0);
    const QString errors = QString::fromUtf8(second.readAllStandardError());
    EXPECT_TRUE(errors.contains("unknown option \"--bogus\"")) << errors.toStdString();
    EXPECT_FALSE(errors.contains("-style")) << errors.toStdString();
}

TEST(SingleInstance, theSocketNameBelongsToTheDisplay)
{
    const QByteArray formerX = qgetenv("DISPLAY");
    const QByteArray formerWayland = qgetenv("WAYLAND_DISPLAY");
    struct Case {
        const char* wayland;
        const char* x11;
        const char* file;
    };
    const Case cases[] = {
        {"", ":0", "gloamhold-x11-%3A0.socket"},
        {"", ":1", "gloamhold-x11-%3A1.socket"},
        {"", "remote.host:10.0", "gloamhold-x11-remote.host%3A10.0.socket"},
        {"wayland-0", ":0", "gloamhold-wayland-wayland-0_x11-%3A0.socket"},
        {"/run/user/7/wayland 1", "", "gloamhold-wayland-%2Frun%2Fuser%2F7%2Fwayland%201.socket"},
        {"", "", "gloamhold.socket"},
    };
    QStringList names;
    for (const Case& c : cases) {
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("DISPLAY", c.x11);
        const QString name = SingleInstance::defaultServerName();
        EXPECT_EQ(QFileInfo(name).fileName(), QString::fromLatin1(c.file));
        names << name;
    }
    // A display name long enough to overflow a socket path still gives a short, distinct name.
    qputenv("WAYLAND_DISPLAY", "");
    qputenv("DISPLAY", QByteArray(200, 'd') + ":0");
    const QString longName = QFileInfo(SingleInstance::defaultServerName()).fileName();
    EXPECT_LE(longName.size(), 40);
    EXPECT_FALSE(names.contains(longName));
    qputenv("DISPLAY", formerX);
    qputenv("WAYLAND_DISPLAY", formerWayland);
}
