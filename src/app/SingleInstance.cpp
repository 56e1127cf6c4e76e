#include "app/SingleInstance.h"

#include "platform/core/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

namespace {
// A hand-over is a handful of paths; anything larger is not from us.
constexpr qint64 MaxMessage = 256 * 1024;

// The displays this launch shows its windows on, as one piece of a file name: percent-encoded
// so that no two displays share a name, and hashed when long, since a socket path is short.
QString displayTag()
{
    QStringList parts;
    const std::pair<const char*, const char*> variables[] = {{"WAYLAND_DISPLAY", "wayland-"}, {"DISPLAY", "x11-"}};
    for (const auto& [variable, prefix] : variables) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            parts << QLatin1String(prefix) + QString::fromLatin1(QUrl::toPercentEncoding(value, "-._~"));
    }
    QString tag = parts.join(QLatin1Char('_'));
    if (tag.size() > 40)
        tag = QString::fromLatin1(QCryptographicHash::hash(tag.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
    return tag;
}
}  // namespace

QString SingleInstance::defaultServerName()
{
    // The runtime folder is private to the user (mode 0700); the temporary folder of the
    // program is not shared between launches, so fall back to a per-user name in the
    // system's temporary folder, which the socket options still restrict to the user.
    const QString tag = displayTag();
    const QString suffix = tag.isEmpty() ? QString() : QLatin1Char('-') + tag;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QStringLiteral("gloamhold-") + qEnvironmentVariable("USER", QStringLiteral("user")) + suffix;
    return QDir(folder).filePath(QStringLiteral("gloamhold") + suffix + QStringLiteral(".socket"));
}

SingleInstance::SingleInstance(const QString& serverName, QObject* parent) : QObject(parent), name(serverName) {}

bool SingleInstance::handOver(const QString& serverName, const QStringList& files, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    QByteArray message;
    for (const QString& f : files)
        message += f.toUtf8() + '\n';
    message += '\n';  // an empty line ends the list
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The running program answers once it has the list.
    if (!socket.waitForReadyRead(timeoutMs))
        return false;
    return socket.readAll().startsWith("ok");
}

bool SingleInstance::listen()
{
    server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A socket left behind by a program that ended without cleaning up: nobody answers
        // it (handOver failed before we got here), so it can go.
        QLocalServer::removeServer(name);
        if (!server->listen(name))
            return false;
    }
    connect(server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->bytesAvailable() > MaxMessage) {
                    socket->abort();
                    return;
                }
                const QByteArray data = socket->peek(MaxMessage);
                if (!data.contains("\n\n") && data != "\n")
                    return;  // wait for the rest
                socket->readAll();
                QStringList files;
                for (const QByteArray& line : data.split('\n'))
                    if (!line.isEmpty())
                        files.append(QString::fromUtf8(line));
                socket->write("ok\n");
                socket->flush();
                socket->disconnectFromServer();
                emit filesReceived(files);
            });
        }
    });
    return true;
}
