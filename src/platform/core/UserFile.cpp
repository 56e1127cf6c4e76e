#include "platform/core/UserFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

UserFile failed(UserFile::Outcome outcome, int error = 0)
{
    UserFile result;
    result.outcome = outcome;
    if (error)
        result.error = QString::fromLocal8Bit(std::strerror(error));
    return result;
}

struct Descriptor {
    int fd;
    ~Descriptor() { ::close(fd); }
};

}  // namespace

UserFile readUserFile(const QString& path, qint64 largest)
{
    // O_NONBLOCK: opening a FIFO with no writer, or a device, would otherwise wait;
    // O_NOCTTY: a terminal named by mistake does not become ours.
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return failed(errno == ENOENT || errno == ENOTDIR ? UserFile::Outcome::Missing : UserFile::Outcome::Unreadable,
                      errno);
    const Descriptor open{fd};
    struct stat seen {};
    if (::fstat(fd, &seen) != 0)
        return failed(UserFile::Outcome::Unreadable, errno);
    if (S_ISDIR(seen.st_mode))
        return failed(UserFile::Outcome::Folder);
    if (!S_ISREG(seen.st_mode))
        return failed(UserFile::Outcome::NotRegular);
    if (seen.st_size > largest)
        return failed(UserFile::Outcome::TooLarge);
    // A regular file never waits, but a read that is told it might (a lock on some file
    // systems) would fail with EAGAIN; reads wait as usual from here.
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return failed(UserFile::Outcome::Unreadable, errno);

    UserFile result;
    result.outcome = UserFile::Outcome::Read;
    // The size seen is only a guess: the file may shrink or grow while it is read.
    qint64 held = 0;
    result.bytes.resize(qMax<qint64>(seen.st_size, 0) + 1);
    for (;;) {
        if (held == result.bytes.size())
            result.bytes.resize(held + qMax<qint64>(held, 64 * 1024));
        const ssize_t got = ::read(fd, result.bytes.data() + held, size_t(result.bytes.size() - held));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(UserFile::Outcome::Unreadable, errno);
        if (got == 0)
            break;
        held += got;
        if (held > largest)
            return failed(UserFile::Outcome::TooLarge);
    }
    result.bytes.truncate(held);
    return result;
}

}  // namespace platform
