#include "platform/core/UserRuntime.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
QString lastError() { return QString::fromLocal8Bit(std::strerror(errno)); }
}  // namespace

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat seen {};
    if (::lstat(QFile::encodeName(path).constData(), &seen) != 0)
        return std::nullopt;
    return FileIdentity{static_cast<unsigned long long>(seen.st_dev), static_cast<unsigned long long>(seen.st_ino),
                        static_cast<unsigned>(seen.st_uid), static_cast<unsigned>(seen.st_mode & 07777),
                        S_ISDIR(seen.st_mode)};
}

QString privateFolderIn(const QString& tempFolder, QString* whyNone)
{
    const QString path = QDir(tempFolder).filePath(QStringLiteral("gloamhold-runtime-%1").arg(::geteuid()));
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0 && errno != EEXIST) {
        if (whyNone)
            *whyNone = QStringLiteral("the folder %1 cannot be made: %2").arg(path, lastError());
        return {};
    }
    const std::optional<FileIdentity> seen = identityOf(path);
    if (!seen || !seen->folder || seen->owner != ::geteuid() || seen->permissions != 0700) {
        if (whyNone)
            *whyNone = QStringLiteral("%1 is not a folder of this user's alone").arg(path);
        return {};
    }
    return path;
}

bool moveOver(const QString& from, const QString& to, QString* why)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (why)
        *why = lastError();
    return false;
}

qint64 longestCommandLine()
{
    // The system's limit is a quarter of the stack limit, which each launch sets for itself
    // (ulimit -s), so another launch may pass more than this program could. Linux takes no more
    // than three quarters of its 8 MiB default stack limit, however high the limit is set.
    constexpr qint64 LinuxMost = 6 * 1024 * 1024;
    return std::max<qint64>(::sysconf(_SC_ARG_MAX), LinuxMost);
}

bool peerIsThisUser(qintptr socketDescriptor)
{
    // A name in a shared folder can be taken by anyone, so only what the kernel says of the
    // peer counts.
    ucred peer{};
    socklen_t size = sizeof peer;
    return socketDescriptor >= 0 &&
           ::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof peer &&
           peer.uid == ::geteuid();
}

ExclusiveLock::ExclusiveLock(const QString& path, Wait wait)
{
    // No link: whoever put one in the folder would choose the file this locks.
    const int file = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) {
        error = QStringLiteral("%1 cannot be opened: %2").arg(path, lastError());
        return;
    }
    int locked;
    do
        locked = ::flock(file, LOCK_EX | (wait == Wait::NotAtAll ? LOCK_NB : 0));
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        error = errno == EWOULDBLOCK ? QStringLiteral("%1 is locked by another").arg(path)
                                     : QStringLiteral("%1 cannot be locked: %2").arg(path, lastError());
        ::close(file);
        return;
    }
    descriptor = file;
}

ExclusiveLock::~ExclusiveLock()
{
    if (descriptor >= 0)
        ::close(descriptor);
}

}  // namespace platform
