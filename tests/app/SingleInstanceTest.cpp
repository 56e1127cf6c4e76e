#include "TestSupport.h"

#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <future>

TEST(SingleInstance, handsFilesToTheRunningInstance)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    const QStringList files = {"/home/anna/Vampire Anna.xml", QString::fromUtf8("/tmp/Ünïcode.xml")};
    auto launched = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, files, 3000); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000));
    EXPECT_EQ(received.first().first().toStringList(), files);
    EXPECT_TRUE(launched.get());

    // A launch with no file only brings the program forward.
    auto bare = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, {}, 3000); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 2; }, 5000));
    EXPECT_TRUE(received.at(1).first().toStringList().isEmpty());
    EXPECT_TRUE(bare.get());
}

TEST(SingleInstance, noRunningInstanceMeansThisLaunchCarriesOnAndTakesOverAStaleSocket)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    EXPECT_FALSE(SingleInstance::handOver(name, {"/tmp/a.xml"}, 200));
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
