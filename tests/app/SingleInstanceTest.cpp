#include "TestSupport.h"

#include "app/SingleInstance.h"
#include "app/core/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <QtEndian>

#include <climits>
#include <cstring>
#include <future>
#include <map>
#include <optional>

#include <poll.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// Waits, running the event loop, until a hand-over running on another thread ends.
template <typename Outcome>
bool handOverEnded(const std::future<Outcome>& launched)
{
    return QTest::qWaitFor([&] { return launched.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }, 10000);
}
// A launch handing files to the program listening at name, as a separate launch would.
void expectHandedOver(const QString& name, SingleInstance& running, const QStringList& files)
{
    QSignalSpy received(&running, &SingleInstance::filesReceived);
    auto launched = std::async(std::launch::async, [&] { return SingleInstance::handOver(name, files); });
    ASSERT_TRUE(handOverEnded(launched));
    EXPECT_EQ(launched.get(), SingleInstance::Answer::Taken);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.first().first().toStringList(), files);
}

// Runs rescue on another thread unless met() comes first: whatever is stuck on a lock is set
// free, so the test fails instead of hanging.
class Deadline {
public:
    Deadline(std::chrono::milliseconds after, std::function<void()> rescue)
    {
        missed = std::async(std::launch::async, [after, rescue = std::move(rescue), ended = ended.get_future()] {
            if (ended.wait_for(after) == std::future_status::ready)
                return false;
            rescue();
            return true;
        });
    }
    ~Deadline()
    {
        if (missed.valid())
            met();
    }
    // Whether the work ended before the deadline.
    bool met()
    {
        ended.set_value();
        return !missed.get();
    }

private:
    std::promise<void> ended;
    std::future<bool> missed;
};

// A lock file as launches wrote it before the kernel kept the lock: it names this process.
QByteArray lockNamingThisProcess()
{
    QTemporaryDir dir;
    QLockFile lock(dir.filePath("written"));
    return lock.lock() ? testsupport::readBytes(dir.filePath("written")) : QByteArray();
}

// A program at the socket's path that accepts connections and never answers, as one stopped
// does; -1 when it cannot listen. It listens before the name appears, so a launch never finds
// the name refusing.
int listenAt(const QByteArray& path)
{
    const QByteArray made = path + ".new";
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, made.constData(), sizeof address.sun_path - 1);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 || ::rename(made.constData(), path.constData()) != 0) {
        ::close(listener);
        return -1;
    }
    return listener;
}

QByteArray count(quint32 value)
{
    const quint32 bigEndian = qToBigEndian(value);
    return QByteArray(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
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

    // Hundreds of long names, far more than the program holds of a list at any one time, and
    // one as long as a word of a command line can be.
    QStringList many;
    for (int i = 0; i < 300; ++i)
        many << QStringLiteral("/tmp/%1/").arg(i).leftJustified(995, QLatin1Char('n'));
    many << QStringLiteral("/tmp/") + QString(128 * 1024, QLatin1Char('w'));
    expectHandedOver(name, running, many);
}

TEST(SingleInstance, aCommandLineTheSystemTakesHandsOverWholeOnceMadeAbsolute)
{
    struct Case {
        const char* what;
        int depth;      // of the folder the names are typed in, about
        int nameBytes;  // of each name as typed
        int names;
    };
    const Case cases[] = {
        // A command line of a few KiB, but each name made absolute carries the whole folder:
        // the list is longer than the program's own command line may be (2 MiB under the
        // default 8 MiB stack limit).
        {"short names typed in a folder nearly as deep as a path may be", 3800, 9, 600},
        // A launch given a higher stack limit (ulimit -s 16384) than the program's passes a
        // longer command line (here 2.5 MB) than the program itself could.
        {"long names from a launch with a higher stack limit", 0, 100000, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        QString folder = dir.path();
        while (folder.size() + 100 < c.depth)
            folder += QLatin1Char('/') + QString(99, QLatin1Char('d'));
        ASSERT_TRUE(QDir().mkpath(folder));
        QStringList typed = {"gloamhold"};
        for (int i = 0; i < c.names; ++i)
            typed << QStringLiteral("%1.xml").arg(i, c.nameBytes - 4, 10, QLatin1Char('0'));
        const QStringList files = commandline::parse(typed, folder).files;
        ASSERT_EQ(files.size(), c.names);

        const QString name = dir.filePath("gloamhold.socket");
        SingleInstance running(name);
        ASSERT_TRUE(running.listen());
        expectHandedOver(name, running, files);
    }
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

TEST(SingleInstance, aLockFileLeftBesideTheSocketStopsNoLaunch)
{
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty: its launch died before writing it", ""},
        {"naming a process that runs (this one)", lockNamingThisProcess()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("gloamhold.socket");
        const QString lockFile = name + ".lock";
        testsupport::writeBytes(lockFile, c.bytes);
        SingleInstance launch(name);
        Deadline deadline(std::chrono::seconds(3), [&] { QFile::remove(lockFile); });
        EXPECT_EQ(launch.start({"/tmp/a.xml"}), SingleInstance::Start::Listening) << launch.errorString().toStdString();
        EXPECT_TRUE(deadline.met()) << "the launch waited for the lock";
    }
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
        // A screen of a display is that display.
        {"", ":0.0", "gloamhold-x11-%3A0.socket"},
        {"", ":1", "gloamhold-x11-%3A1.socket"},
        {"", "remote.host:10.0", "gloamhold-x11-remote.host%3A10.socket"},
        {"wayland-0", ":0", "gloamhold-wayland-wayland-0_x11-%3A0.socket"},
        {"/run/user/7/wayland 1", "", "gloamhold-wayland-%2Frun%2Fuser%2F7%2Fwayland%201.socket"},
        {"", "", "gloamhold.socket"},
    };
    QStringList names;
    for (const Case& c : cases) {
        qputenv("WAYLAND_DISPLAY", c.wayland);
        qputenv("DISPLAY", c.x11);
        const QString name = SingleInstance::defaultServerName();
        EXPECT_EQ(QFileInfo(name).fileName().toStdString(), c.file);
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

TEST(SingleInstance, aSocketOfAnotherUserIsSentNothingAndTheLaunchRunsOnItsOwn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "no other user to listen as";
    // A shared folder, where another user took the socket's name first.
    QTemporaryDir shared;
    ASSERT_EQ(::chown(QFile::encodeName(shared.path()).constData(), testsupport::kNobody, testsupport::kNobody), 0);
    const QString name = shared.filePath("gloamhold.socket");
    const QByteArray native = QFile::encodeName(name);

    auto launched = std::async(std::launch::async, [&] {
        struct stat status {};
        for (int i = 0; i < 500 && ::stat(native.constData(), &status) != 0; ++i)
            ::usleep(10000);
        SingleInstance launch(name);
        const SingleInstance::Start outcome = launch.start({"/home/anna/Vampire Anna.xml"});
        return std::pair(outcome, launch.errorString());
    });
    const testsupport::ChildResult listened = testsupport::runInChild({.unprivileged = true}, [&] {
        const int listener = listenAt(native);
        ASSERT_GE(listener, 0);
        pollfd waiting{listener, POLLIN, 0};
        ASSERT_EQ(::poll(&waiting, 1, 10000), 1) << "no launch came";
        const int connection = ::accept(listener, nullptr, nullptr);
        // The launch hangs up at once, without a byte.
        pollfd reading{connection, POLLIN, 0};
        ASSERT_EQ(::poll(&reading, 1, 3000), 1) << "the launch waits for an answer";
        char received[256];
        EXPECT_EQ(::read(connection, received, sizeof received), 0) << "the launch sent its files";
    });
    EXPECT_EQ(listened, testsupport::ChildResult::Passed);
    ASSERT_TRUE(handOverEnded(launched));
    const auto [outcome, why] = launched.get();
    EXPECT_EQ(outcome, SingleInstance::Start::OnItsOwn);
    EXPECT_TRUE(why.contains("another user")) << why.toStdString();
    // The other user's socket is neither removed nor taken over.
    struct stat status {};
    ASSERT_EQ(::lstat(native.constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    EXPECT_EQ(status.st_uid, testsupport::kNobody);
}

TEST(SingleInstance, aProgramTakesNoFilesFromAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "no other user to connect as";
    QTemporaryDir shared;
    // Only the superuser reaches another user's socket; here the other user stands in for it.
    ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QString name = shared.filePath("gloamhold.socket");
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    ASSERT_EQ(::chmod(QFile::encodeName(name).constData(), 0666), 0);
    QSignalSpy received(&running, &SingleInstance::filesReceived);

    const testsupport::ChildResult sent = testsupport::runInChild({.unprivileged = true}, [&] {
        const int client = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, QFile::encodeName(name).constData(), sizeof address.sun_path - 1);
        ASSERT_EQ(::connect(client, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        const QByteArray file = "/tmp/theirs.xml";
        const QByteArray frame = count(quint32(file.size())) + file + count(0);
        EXPECT_EQ(::write(client, frame.constData(), size_t(frame.size())), frame.size());
    });
    ASSERT_EQ(sent, testsupport::ChildResult::Passed);
    QTest::qWait(300);
    EXPECT_EQ(received.count(), 0);
    expectHandedOver(name, running, {"/tmp/ours.xml"});
}

TEST(SingleInstance, theSocketLivesInAFolderOfTheUsersOwnWhenQtGivesNone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "no other user to own the folders";
    const std::optional<QByteArray> formerRuntime =
        qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? std::optional(qgetenv("XDG_RUNTIME_DIR")) : std::nullopt;
    const std::optional<QByteArray> formerTemp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    const QString user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
    const QString own = QStringLiteral("gloamhold-runtime-%1").arg(::geteuid());
    auto made = [](const QString& path, unsigned owner, mode_t mode) {
        const QByteArray native = QFile::encodeName(path);
        return ::mkdir(native.constData(), mode) == 0 && ::chmod(native.constData(), mode) == 0 &&
               ::chown(native.constData(), owner, owner) == 0;
    };
    auto modeOf = [](const QString& path) {
        struct stat status {};
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
    };
    struct Case {
        const char* what;
        std::function<bool(const QString& temp)> before;  // what is in the temporary folder already
        bool used;
    };
    const Case cases[] = {
        {"nothing yet: it is made", [](const QString&) { return true; }, true},
        {"a private folder of the user's", [&](const QString& temp) { return made(temp + "/" + own, ::geteuid(), 0700); },
         true},
        {"another user's folder",
         [&](const QString& temp) { return made(temp + "/" + own, testsupport::kNobody, 0700); }, false},
        {"a folder others may enter",
         [&](const QString& temp) {
             return made(temp + "/" + own, ::geteuid(), 0705);
         },
         false},
        {"a link to a private folder of the user's",
         [&](const QString& temp) {
             return made(temp + "/elsewhere", ::geteuid(), 0700) &&
                    QFile::link(temp + "/elsewhere", temp + "/" + own);
         },
         false},
        {"a file of the user's with mode 0700", [&](const QString& temp) {
             testsupport::writeBytes(temp + "/" + own, "");
             return ::chmod(QFile::encodeName(temp + "/" + own).constData(), 0700) == 0;
         },
         false},
    };
    qunsetenv("XDG_RUNTIME_DIR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir temp;
        // Qt's own choice, runtime-<user> in the temporary folder, was taken by another user.
        ASSERT_TRUE(made(temp.filePath("runtime-" + user), testsupport::kNobody, 0700));
        ASSERT_TRUE(c.before(temp.path()));
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        QString whyNone;
        const QString name = SingleInstance::defaultServerName(&whyNone);
        if (c.used) {
            EXPECT_EQ(QFileInfo(name).dir().path(), temp.filePath(own));
            EXPECT_EQ(modeOf(temp.filePath(own)), 0700u);
            SingleInstance running(name);
            EXPECT_TRUE(running.listen()) << running.errorString().toStdString();
        } else {
            EXPECT_TRUE(name.isEmpty()) << name.toStdString();
            EXPECT_TRUE(whyNone.contains(temp.filePath(own))) << whyNone.toStdString();
        }
        formerTemp ? qputenv("TMPDIR", *formerTemp) : qunsetenv("TMPDIR");
    }
    formerRuntime ? qputenv("XDG_RUNTIME_DIR", *formerRuntime) : qunsetenv("XDG_RUNTIME_DIR");
}

TEST(SingleInstance, twoLaunchesAtOnceMakeOneProgram)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    SingleInstance first(name);
    QSignalSpy received(&first, &SingleInstance::filesReceived);
    // The first launch found nobody listening and stops before it listens; the second comes meanwhile.
    std::future<SingleInstance::Start> second;
    first.setBeforeListen([&] {
        second = std::async(std::launch::async, [&] {
            SingleInstance launch(name);
            return launch.start({"/tmp/second.xml"});
        });
        second.wait_for(std::chrono::milliseconds(500));
    });
    EXPECT_EQ(first.start({"/tmp/first.xml"}), SingleInstance::Start::Listening);
    ASSERT_TRUE(handOverEnded(second));
    EXPECT_EQ(second.get(), SingleInstance::Start::HandedOver);
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.first().first().toStringList(), QStringList("/tmp/second.xml"));
}

TEST(SingleInstance, launchesWaitingOnAProgramThatDiesMakeOneProgram)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    const int program = listenAt(QFile::encodeName(name));
    ASSERT_GE(program, 0);
    struct Launched {
        SingleInstance::Start start;
        QStringList opened;  // by the one that became the program: its own file and those handed to it
    };
    const QStringList files = {"/tmp/0.xml", "/tmp/1.xml", "/tmp/2.xml"};
    std::vector<std::future<Launched>> launches;
    for (const QString& file : files) {
        launches.push_back(std::async(std::launch::async, [&name, &files, file] {
            QEventLoop events;  // the one that becomes the program answers the others from here
            SingleInstance launch(name);
            Launched launched{launch.start({file}), {}};
            if (launched.start == SingleInstance::Start::Listening) {
                launched.opened << file;
                QObject::connect(&launch, &SingleInstance::filesReceived,
                                 [&](const QStringList& handed) { launched.opened += handed; });
                static_cast<void>(QTest::qWaitFor([&] { return launched.opened.size() == files.size(); }, 5000));
            }
            return launched;
        }));
    }
    // Every launch waits on the program; then it dies, its socket left behind.
    std::vector<int> waiting;
    for (pollfd coming{program, POLLIN, 0}; waiting.size() < launches.size() && ::poll(&coming, 1, 5000) == 1;)
        waiting.push_back(::accept(program, nullptr, nullptr));
    for (const int connection : waiting)
        ::close(connection);
    ::close(program);
    EXPECT_EQ(waiting.size(), launches.size());

    std::map<SingleInstance::Start, int> starts;
    QStringList opened;
    for (auto& launched : launches) {
        ASSERT_EQ(launched.wait_for(std::chrono::seconds(15)), std::future_status::ready);
        const Launched outcome = launched.get();
        ++starts[outcome.start];
        opened += outcome.opened;
    }
    EXPECT_EQ(starts[SingleInstance::Start::Listening], 1);
    EXPECT_EQ(starts[SingleInstance::Start::HandedOver], 2);
    opened.sort();
    EXPECT_EQ(opened.join(", ").toStdString(), files.join(", ").toStdString());
}

TEST(SingleInstance, aProgramEndingRemovesOnlyItsOwnSocket)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    auto first = std::make_unique<SingleInstance>(name);
    ASSERT_TRUE(first->listen());
    // Its socket went (a cleaner of the folder) and a later launch listens under the name.
    ASSERT_TRUE(QFile::remove(name));
    {
        SingleInstance later(name);
        ASSERT_TRUE(later.listen());
        first.reset();
        expectHandedOver(name, later, {"/tmp/a.xml"});
    }
    EXPECT_FALSE(QFileInfo::exists(name));
}

TEST(SingleInstance, aProgramEndingWhileALaunchHoldsTheLockEndsAtOnceAndLeavesItsSocket)
{
    QTemporaryDir dir;
    const QString name = dir.filePath("gloamhold.socket");
    auto running = std::make_unique<SingleInstance>(name);
    ASSERT_TRUE(running->listen());
    // A launch stopped while it holds the lock.
    auto held = std::make_unique<platform::ExclusiveLock>(name + ".lock", platform::ExclusiveLock::Wait::NotAtAll);
    ASSERT_TRUE(held->isLocked());
    {
        Deadline deadline(std::chrono::seconds(3), [&] { held.reset(); });
        running.reset();
        ASSERT_TRUE(deadline.met()) << "the program waited for the lock";
    }
    EXPECT_TRUE(QFileInfo::exists(name));
    // The socket it left refuses, and a later launch takes it over.
    held.reset();
    SingleInstance later(name);
    EXPECT_EQ(later.start({}), SingleInstance::Start::Listening) << later.errorString().toStdString();
}

TEST(SingleInstance, aMisbehavingClientLeavesTheProgramAnsweringLaterLaunches)
{
    const QByteArray name8 = "/tmp/\xff\xfe.xml";  // not UTF-8
    // Long names, more bytes than any command line holds even once each name carried the
    // longest working folder; and more names than any command line holds, however short.
    const qint64 longest = platform::longestCommandLine();
    QByteArray overLong;
    const QByteArray longName(250000, 'a');
    for (qint64 names = 0; names * longName.size() <= longest + names * PATH_MAX; ++names)
        overLong += count(quint32(longName.size())) + longName;
    overLong += count(0);
    const QByteArray oneByte = count(1) + "a";
    const QByteArray overMany = oneByte.repeated(longest / qint64(2 + sizeof(char*)) + 1) + count(0);
    const QByteArray twoNames = count(10) + "/tmp/a.xml" + count(10) + "/tmp/b.xml" + count(0);
    struct Case {
        const char* what;
        QByteArray sent;
        bool hangsUp;                            // else it stays connected
        std::optional<QStringList> delivered;  // what the program hands on, if anything
        int piece = 0;                           // bytes sent at a time, 0: all at once
    };
    const Case cases[] = {
        {"a length past the size guard", count(0x7fffffff) + "/tmp/a.xml", false, std::nullopt},
        {"more bytes than the size guard", count(300 * 1024) + QByteArray(300 * 1024, 'a'), false, std::nullopt},
        {"more bytes than a command line holds, made absolute", overLong, false, std::nullopt},
        {"more names than a command line holds", overMany, false, std::nullopt},
        {"a cut frame, then hangs up", count(10) + "/tmp/a", true, std::nullopt},
        {"a cut count, then hangs up", QByteArray("\0\0", 2), true, std::nullopt},
        {"connects, says nothing and hangs up", "", true, std::nullopt},
        {"bytes that are not UTF-8", count(quint32(name8.size())) + name8 + count(0), false,
         QStringList(QString::fromUtf8(name8))},
        {"an empty list", count(0), false, QStringList()},
        {"a list three bytes at a time", twoNames, false, QStringList({"/tmp/a.xml", "/tmp/b.xml"}), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString name = dir.filePath("gloamhold.socket");
        SingleInstance running(name);
        ASSERT_TRUE(running.listen());
        QSignalSpy received(&running, &SingleInstance::filesReceived);
        QLocalSocket client;
        client.connectToServer(name);
        ASSERT_TRUE(client.waitForConnected(1000));
        for (qsizetype at = 0; at < c.sent.size(); at += c.piece ? c.piece : c.sent.size()) {
            client.write(c.sent.mid(at, c.piece ? c.piece : -1));
            EXPECT_TRUE(QTest::qWaitFor([&] { return client.bytesToWrite() == 0; }, 5000));
            QTest::qWait(c.piece ? 5 : 0);
        }
        if (c.hangsUp)
            client.disconnectFromServer();
        else  // done with or refused at once, without waiting for bytes it will not take
            EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; }, 5000));
        if (c.delivered) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return received.count() == 1; }, 5000));
            EXPECT_EQ(received.first().first().toStringList(), *c.delivered);
        } else {
            QTest::qWait(200);
            EXPECT_EQ(received.count(), 0);
        }
        expectHandedOver(name, running, {"/tmp/later.xml"});
    }
}
