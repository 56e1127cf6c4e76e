#include "platform/core/UserFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Outcome = UserFile::Outcome;

// What a file's type says of it; Opened for a regular file.
Outcome judged(const struct stat& seen)
{
    if (S_ISDIR(seen.st_mode))
        return Outcome::Folder;
    return S_ISREG(seen.st_mode) ? Outcome::Opened : Outcome::NotRegular;
}

}  // namespace

UserFile::UserFile(Outcome outcome, int error) : result(outcome)
{
    if (error)
        reason = QString::fromLocal8Bit(std::strerror(error));
}

UserFile::UserFile(UserFile&& other) noexcept
    : result(other.result), reason(std::move(other.reason)), fd(std::exchange(other.fd, -1))
{
}

UserFile& UserFile::operator=(UserFile&& other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        result = other.result;
        reason = std::move(other.reason);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

UserFile::~UserFile()
{
    if (fd >= 0)
        ::close(fd);
}

UserFile UserFile::open(const QString& path, qint64 largest)
{
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened: an open alone acts on some devices, and a socket
    // cannot be opened at all.
    struct stat seen {};
    if (::stat(name.constData(), &seen) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Unreadable, errno};
    if (const Outcome type = judged(seen); type != Outcome::Opened)
        return {type, 0};
    if (seen.st_size > largest)
        return {Outcome::TooLarge, 0};

    // Something else may take the name between the look and the open. O_NONBLOCK: a FIFO
    // with no writer, or a device, would otherwise wait; O_NOCTTY: a terminal does not
    // become ours.
    int fd;
    do
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Unreadable, errno};
    UserFile opened(fd);
    if (::fstat(fd, &seen) != 0)
        return {Outcome::Unreadable, errno};
    if (const Outcome type = judged(seen); type != Outcome::Opened)
        return {type, 0};
    if (seen.st_size > largest)
        return {Outcome::TooLarge, 0};
    // A regular file never waits, but a read that is told it might (a lock on some file
    // systems) would fail with EAGAIN; reads wait as usual from here.
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return {Outcome::Unreadable, errno};
    return opened;
}

}  // namespace platform
