#include "app/SingleInstance.h"

#include "platform/core/UserRuntime.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <QtEndian>

#include <atomic>
#include <climits>
#include <memory>
#include <optional>

namespace {
// No path is longer than a few KiB, and no word of a command line longer than 128 KiB (Linux),
// a little more once made absolute: a count past this is not a name, and the connection ends
// without waiting for its bytes.
constexpr quint32 MaxName = 256 * 1024;
constexpr qint64 CountSize = sizeof(quint32);

// A hand-over carries each name's UTF-8 bytes after their count (four bytes, most significant
// first), so a name may hold any character, a line break too; a count of zero ends the list
// (no name is empty).
QByteArray encode(const QStringList& files)
{
    QByteArray message;
    auto appendCount = [&message](quint32 count) {
        const quint32 bigEndian = qToBigEndian(count);
        message.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
    };
    for (const QString& file : files) {
        const QByteArray bytes = file.toUtf8();
        if (bytes.isEmpty())
            continue;
        appendCount(quint32(bytes.size()));
        message += bytes;
    }
    appendCount(0);
    return message;
}

// Takes in a launch's list as it arrives, each name once it is whole: only the name still
// coming waits in the socket, however long the list. A list is at most what a command line
// can name, made absolute.
class ListReader {
public:
    enum class Read { More, Whole, Broken };
    Read readFrom(QIODevice& connection)
    {
        for (;;) {
            if (!coming) {
                if (connection.bytesAvailable() < CountSize)
                    return Read::More;
                char bigEndian[CountSize];
                connection.read(bigEndian, CountSize);
                const quint32 count = qFromBigEndian<quint32>(bigEndian);
                if (count == 0)
                    return Read::Whole;
                ++names;
                nameBytes += count;
                if (count > MaxName || !fitsACommandLine())
                    return Read::Broken;
                coming = count;
            }
            if (connection.bytesAvailable() < qint64(*coming))
                return Read::More;
            files.append(QString::fromUtf8(connection.read(*coming)));
            coming.reset();
        }
    }
    QStringList files;

private:
    // A launch's list is its command line made absolute. The kernel takes a command line only
    // while its words, each with its NUL and its pointer, fit the limit, and no file is named by
    // an empty word: so at most limit / (2 + pointer size) names. Made absolute, a name grows by
    // the launch's working folder and a slash, and Qt reads that folder with getcwd into a buffer
    // of PATH_MAX bytes. The names so far are a command line too, so a list past this is refused
    // before the rest comes.
    bool fitsACommandLine() const
    {
        return names <= longest / qint64(2 + sizeof(char*)) && nameBytes <= longest + names * PATH_MAX;
    }

    std::optional<quint32> coming;  // the count of a name not yet whole
    qint64 names = 0;
    qint64 nameBytes = 0;
    const qint64 longest = platform::longestCommandLine();
};

enum class Reach { Connected, Nobody, Busy, Failed };

// Connecting tells a socket left behind (refused, or gone) from a running program. A connect
// that is neither taken nor refused means the program's queue of waiting launches is full:
// it is alive, only slow.
Reach reach(QLocalSocket& socket, const QString& name)
{
    socket.connectToServer(name);
    if (socket.waitForConnected(0))
        return Reach::Connected;
    if (socket.state() != QLocalSocket::UnconnectedState) {
        socket.abort();
        return Reach::Busy;
    }
    switch (socket.error()) {
    case QLocalSocket::ConnectionRefusedError:
    case QLocalSocket::ServerNotFoundError:
        return Reach::Nobody;
    case QLocalSocket::SocketTimeoutError:
        return Reach::Busy;
    default:
        return Reach::Failed;
    }
}

// Connects to the running program, waiting as long as it is too busy to take the connection.
bool connectToRunning(QLocalSocket& socket, const QString& name)
{
    for (;;) {
        switch (reach(socket, name)) {
        case Reach::Connected:
            return true;
        case Reach::Nobody:
        case Reach::Failed:
            return false;
        case Reach::Busy:
            QThread::msleep(100);
            break;
        }
    }
}

// An X display named with one of its screens ("host:0.1") is still the display "host:0", and
// one display has one program, whichever of its screens a launch names.
QString withoutScreen(const QString& display)
{
    const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
    const qsizetype dot = colon < 0 ? -1 : display.indexOf(QLatin1Char('.'), colon);
    return dot < 0 ? display : display.left(dot);
}

// The displays this launch shows its windows on, as one piece of a file name: percent-encoded
// so that no two displays share a name, and hashed when long, since a socket path is short.
QString displayTag()
{
    QStringList parts;
    const std::pair<const char*, QString> displays[] = {
        {"wayland-", qEnvironmentVariable("WAYLAND_DISPLAY")},
        {"x11-", withoutScreen(qEnvironmentVariable("DISPLAY"))},
    };
    for (const auto& [prefix, value] : displays) {
        if (!value.isEmpty())
            parts << QLatin1String(prefix) + QString::fromLatin1(QUrl::toPercentEncoding(value, "-._~"));
    }
    QString tag = parts.join(QLatin1Char('_'));
    if (tag.size() > 40)
        tag = QString::fromLatin1(QCryptographicHash::hash(tag.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return tag;
}
}  // namespace

QString SingleInstance::defaultServerName(QString* whyNone)
{
    // The runtime folder is private to the user (mode 0700); the temporary folder of the
    // program is not shared between launches, so without a runtime folder the socket lives
    // in a folder of the user's own in the system's temporary folder.
    const QString tag = displayTag();
    const QString suffix = tag.isEmpty() ? QString() : QLatin1Char('-') + tag;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = platform::privateFolderIn(QDir::tempPath(), whyNone);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("gloamhold") + suffix + QStringLiteral(".socket"));
}

QString SingleInstance::lockName() const { return name + QStringLiteral(".lock"); }

SingleInstance::SingleInstance(const QString& serverName, QObject* parent) : QObject(parent), name(serverName) {}

SingleInstance::~SingleInstance()
{
    if (!server)
        return;
    // Another program may have the name by now (its socket was removed while this one ran);
    // that socket is its own. Unlocked, nothing tells, and a socket left behind does no harm:
    // it refuses, and the next launch takes it over. The lock is taken only when free at once,
    // since its holder may be a launch stopped for good, and a program asked to quit must end.
    platform::ExclusiveLock lock(lockName(), platform::ExclusiveLock::Wait::NotAtAll);
    if (lock.isLocked() && platform::identityOf(name) == ownSocket)
        QFile::remove(name);
    delete server;
    server = nullptr;
}

SingleInstance::Answer SingleInstance::handOver(const QString& serverName, const QStringList& files)
{
    QLocalSocket socket;
    if (!connectToRunning(socket, serverName))
        return Answer::Nobody;
    if (!platform::peerIsThisUser(socket.socketDescriptor())) {
        socket.abort();
        return Answer::OtherUser;
    }
    socket.write(encode(files));
    // A stopped program reads nothing until it runs again; only a closed connection ends the wait.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(-1))
            return Answer::NotAnswered;
    // The running program answers once it has the list.
    QByteArray answer;
    while (answer.size() < 2 && socket.waitForReadyRead(-1))
        answer += socket.readAll();
    return answer.startsWith("ok") ? Answer::Taken : Answer::NotAnswered;
}

SingleInstance::Start SingleInstance::start(const QStringList& files)
{
    // A hand-over breaks when the program dies while launches wait on it (killed while
    // stopped, or crashed): each of them claims the name again, one becomes the program and
    // the others hand their files to it. A live program that closes hand-overs unanswered
    // looks the same, so a launch gives up after a few rounds and runs on its own.
    constexpr int Rounds = 5;
    for (int round = 0; round < Rounds; ++round) {
        switch (handOver(name, files)) {
        case Answer::Taken:
            return Start::HandedOver;
        case Answer::OtherUser:
            error = QStringLiteral("%1 belongs to another user").arg(name);
            return Start::OnItsOwn;
        case Answer::Nobody:
        case Answer::NotAnswered:
            break;
        }
        switch (claim()) {
        case Claim::Listening:
            return Start::Listening;
        case Claim::Failed:
            return Start::OnItsOwn;
        case Claim::Live:
            // Another launch became the program since the hand-over, or the program there
            // lives on: the next round hands the files to it.
            break;
        }
    }
    error = QStringLiteral("%1 belongs to a running Gloamhold, which took no files in %2 hand-overs")
                .arg(name)
                .arg(Rounds);
    return Start::OnItsOwn;
}

bool SingleInstance::listen() { return claim() == Claim::Listening; }

SingleInstance::Claim SingleInstance::claim()
{
    // Every launch looks for a running program, removes a socket left behind and listens under
    // this lock, so no two launches both find nobody and both listen. It is never held while a
    // running program is asked to take files: that wait has no end.
    platform::ExclusiveLock lock(lockName(), platform::ExclusiveLock::Wait::UntilFree);
    if (!lock.isLocked()) {
        error = lock.errorString();
        return Claim::Failed;
    }
    // Listening replaces a file of the socket's name, so first ask who is there: only a
    // socket that refuses connections was left behind by a program that ended; one that
    // accepts (or is too busy to) belongs to a running program, which must keep it.
    QLocalSocket probe;
    switch (reach(probe, name)) {
    case Reach::Nobody:
        break;
    case Reach::Connected:
    case Reach::Busy:
        error = QStringLiteral("%1 belongs to a running Gloamhold").arg(name);
        return Claim::Live;
    case Reach::Failed:
        error = QStringLiteral("%1 cannot be reached: %2").arg(name, probe.errorString());
        return Claim::Failed;
    }
    probe.abort();
    if (beforeListen)
        beforeListen();

    // QLocalServer removes the file it listened on when it closes, whoever's that file is by
    // then. So it listens under a name of its own, and the socket is renamed into place
    // (replacing one left behind at once); at exit the name is removed only while it still is
    // this socket.
    static std::atomic<int> made{0};
    const QString own = QFileInfo(name).dir().filePath(
        QStringLiteral(".gloamhold-%1-%2").arg(QCoreApplication::applicationPid()).arg(made++));
    QLocalServer::removeServer(own);
    auto* listening = new QLocalServer(this);
    listening->setSocketOptions(QLocalServer::UserAccessOption);
    if (!listening->listen(own)) {
        error = listening->errorString();
        delete listening;
        return Claim::Failed;
    }
    QString why;
    if (!platform::moveOver(own, name, &why)) {
        error = QStringLiteral("%1 cannot be made: %2").arg(name, why);
        delete listening;
        return Claim::Failed;
    }
    ownSocket = platform::identityOf(name);
    server = listening;
    answerLaunches();
    return Claim::Listening;
}

void SingleInstance::answerLaunches()
{
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Only the superuser reaches another user's socket; its files are not ours to open.
            if (!platform::peerIsThisUser(socket->socketDescriptor())) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, this, [this, socket, reader = std::make_shared<ListReader>()] {
                switch (reader->readFrom(*socket)) {
                case ListReader::Read::More:
                    return;
                case ListReader::Read::Broken:
                    socket->abort();
                    return;
                case ListReader::Read::Whole:
                    break;
                }
                // Whatever follows the list's end is not read.
                disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
                emit filesReceived(reader->files);
            });
        }
    });
}

QString SingleInstance::errorString() const { return error; }

void SingleInstance::setBeforeListen(std::function<void()> pause) { beforeListen = std::move(pause); }
