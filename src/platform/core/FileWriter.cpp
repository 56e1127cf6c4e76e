#include "platform/core/FileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Why not QSaveFile: Qt 6.4's commit() does not report a short final write, so a text under
// its 16 KiB write buffer that did not fit on the disk left the file cut while the save
// "succeeded"; and its temporary file's name is the target's plus 7 bytes, so a file whose
// name is 249 bytes or longer could never be saved in place. Here every byte is checked
// before the rename, and the temporary file has a short name of its own.

namespace platform {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

struct Progress {
    qint64 bytes = 0;  // how many reached the file, from where the write started
    QString error;     // empty when all of them did and they are on disk
};

// Writes every byte at the descriptor's offset and syncs it. The file's size is checked
// against the end of the text as well: the write calls are not taken at their word.
Progress writeAtOffset(int fd, const QByteArray& bytes)
{
    Progress out;
    const off_t start = ::lseek(fd, 0, SEEK_CUR);
    if (start < 0) {
        out.error = systemError(errno);
        return out;
    }
    while (out.bytes < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + out.bytes, size_t(bytes.size() - out.bytes));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            out.error = n < 0 ? systemError(errno) : QStringLiteral("The file took no more bytes.");
            return out;
        }
        out.bytes += n;
    }
    struct stat written {};
    if (::fstat(fd, &written) != 0) {
        out.error = systemError(errno);
        return out;
    }
    if (written.st_size < start + bytes.size()) {
        out.error = QStringLiteral("Only %1 of %2 bytes reached the file.").arg(written.st_size - start).arg(bytes.size());
        return out;
    }
    if (::fsync(fd) != 0)
        out.error = systemError(errno);
    return out;
}

bool readAll(int fd, QByteArray& bytes)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        bytes.append(buffer, n);
    }
}

// The file a path ends at: saving through a symbolic link replaces what the link points
// to, and the link stays. As QSaveFile did, a chain that never ends is left as given.
QString finalPath(const QString& path)
{
    QFileInfo info(path);
    int depth = 128;
    while (--depth > 0 && info.isSymLink())
        info.setFile(info.symLinkTarget());
    return depth > 0 ? info.filePath() : path;
}

// A new file in the folder with a short name of its own, whatever the target's length, made
// with 0666 less the umask as any new file is. -1 with errno set when none can be made.
int createSibling(const QString& folder, QString& name)
{
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = QStringLiteral(".gloamhold-");
        for (int i = 0; i < 6; ++i)
            candidate += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        name = QDir(folder).filePath(candidate);
        const int fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Only the superuser may give a file away, and a refusal is no error: the file is then the
// writer's, with the old mode. The mode comes last, as a change of owner clears set-id bits.
bool keepOwnerAndMode(int fd, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), old.st_gid);
    return ::fchmod(fd, old.st_mode & 07777) == 0;
}

void syncFolder(const QString& folder)
{
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

qint64 blocksOf(qint64 size, qint64 blockSize) { return blockSize > 0 ? (size + blockSize - 1) / blockSize : size; }

// For a file in a folder that allows no new file. The old bytes are read first, so that a
// failed write can put back what it overwrote; a text that cannot fit is refused before
// anything is written. A file that may be written but not read is refused for that reason.
WriteResult writeInPlace(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(native(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return {WriteOutcome::FailedUntouched, systemError(errno)};
    QByteArray old;
    if (!readAll(fd, old)) {
        const int error = errno;
        ::close(fd);
        return {WriteOutcome::FailedUntouched, systemError(error)};
    }
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    const qint64 blockSize = storage.blockSize();
    const qint64 moreBlocks = blocksOf(bytes.size(), blockSize) - blocksOf(old.size(), blockSize);
    if (storage.isValid() && moreBlocks > 0 && moreBlocks * std::max<qint64>(blockSize, 1) > storage.bytesAvailable()) {
        ::close(fd);
        return {WriteOutcome::FailedUntouched, systemError(ENOSPC)};
    }
    Progress written;
    if (::lseek(fd, 0, SEEK_SET) != 0)
        written.error = systemError(errno);
    else
        written = writeAtOffset(fd, bytes);
    if (written.error.isEmpty() && ::ftruncate(fd, bytes.size()) != 0)
        written.error = systemError(errno);
    if (written.error.isEmpty()) {
        ::close(fd);
        return {WriteOutcome::Written, {}};
    }
    // Past what the failed write reached, the old bytes are still there.
    const QByteArray overwritten = old.left(written.bytes);
    const bool restored = ::lseek(fd, 0, SEEK_SET) == 0 && writeAtOffset(fd, overwritten).error.isEmpty() &&
                          ::ftruncate(fd, old.size()) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return {restored ? WriteOutcome::FailedRestored : WriteOutcome::FailedNotRestored, written.error};
}

}  // namespace

QString WriteResult::restoreNote() const
{
    switch (outcome) {
    case WriteOutcome::FailedRestored:
        return QStringLiteral(" The old file was restored.");
    case WriteOutcome::FailedNotRestored:
        return QStringLiteral(" The old file could not be restored and may be incomplete.");
    case WriteOutcome::Written:
    case WriteOutcome::FailedUntouched:
        break;
    }
    return {};
}

WriteResult writeFile(const QString& path, const QByteArray& bytes)
{
    const QString target = finalPath(path);
    struct stat old {};
    const bool exists = ::stat(native(target).constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return {WriteOutcome::FailedUntouched, systemError(EISDIR)};
    // The permission bits are honoured as QSaveFile honoured them (a read-only character
    // stays unsaved), though replacing the file would only need the folder's; the superuser
    // may write anything.
    if (exists && ::access(native(target).constData(), W_OK) != 0)
        return {WriteOutcome::FailedUntouched, systemError(errno)};

    const QString folder = QFileInfo(target).absolutePath();
    QString sibling;
    const int fd = createSibling(folder, sibling);
    if (fd < 0) {
        const int error = errno;
        if (exists && S_ISREG(old.st_mode))
            return writeInPlace(target, bytes);
        return {WriteOutcome::FailedUntouched, systemError(error)};
    }
    QString error = writeAtOffset(fd, bytes).error;
    if (error.isEmpty() && exists && !keepOwnerAndMode(fd, old))
        error = systemError(errno);
    if (::close(fd) != 0 && error.isEmpty())
        error = systemError(errno);
    if (error.isEmpty() && ::rename(native(sibling).constData(), native(target).constData()) != 0)
        error = systemError(errno);
    if (!error.isEmpty()) {
        ::unlink(native(sibling).constData());
        return {WriteOutcome::FailedUntouched, error};
    }
    syncFolder(folder);
    return {WriteOutcome::Written, {}};
}

bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error)
{
    // Whatever Qt still buffers goes first, so the bytes land where the file stands.
    if (!file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const qint64 start = file.pos();
    Progress written;
    if (::lseek(file.handle(), start, SEEK_SET) != start)
        written.error = systemError(errno);
    else
        written = writeAtOffset(file.handle(), bytes);
    file.seek(start + written.bytes);
    if (error)
        *error = written.error;
    return written.error.isEmpty();
}

}  // namespace platform
