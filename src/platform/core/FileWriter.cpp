#include "platform/core/FileWriter.h"
#include "platform/core/FileWriterSeams.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

// Why not QSaveFile: Qt 6.4's commit() does not report a short final write, so a text under
// its 16 KiB write buffer that did not fit on the disk left the file cut while the save
// "succeeded"; and its temporary file's name is the target's plus 7 bytes, so a file whose
// name is 249 bytes or longer could never be saved in place. Here every byte is checked
// before the rename, and the temporary file has a short name of its own.

namespace platform {

namespace {

QString systemError(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// In the system's manner, as it has no word of its own for this.
QString notARegularFile() { return QStringLiteral("Not a regular file"); }

QByteArray native(const QString& path) { return QFile::encodeName(path); }

struct Progress {
    qint64 bytes = 0;  // how many reached the file, from where the write started
    QString error;     // empty when all of them did
};

// Writes every byte at the descriptor's offset; the caller syncs once the file is as it
// should stay. The file's size is checked against the end of the text as well: the write
// calls are not taken at their word.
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
    if (writerSeams().beforeSizeCheck)
        writerSeams().beforeSizeCheck(fd);
    struct stat written {};
    if (::fstat(fd, &written) != 0) {
        out.error = systemError(errno);
        return out;
    }
    if (written.st_size < start + bytes.size())
        out.error = QStringLiteral("Only %1 of %2 bytes reached the file.").arg(written.st_size - start).arg(bytes.size());
    return out;
}

QString syncError(int fd) { return ::fsync(fd) == 0 ? QString() : systemError(errno); }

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

// realpath(3) of a folder; empty with errno set when it has none.
QByteArray realFolder(const QByteArray& folder)
{
    char* resolved = ::realpath(folder.constData(), nullptr);
    if (!resolved)
        return {};
    QByteArray out(resolved);
    std::free(resolved);
    return out;
}

// A link's text as stored; empty with errno set when it cannot be read.
QByteArray linkText(const QByteArray& link)
{
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(link.constData(), buffer.data(), size_t(buffer.size()));
        if (n < 0)
            return {};
        if (n == 0) {
            errno = ENOENT;
            return {};
        }
        if (n < buffer.size())
            return buffer.left(n);
        buffer.resize(buffer.size() * 2);
    }
}

// One of the system's protections for shared folders (fs.protected_symlinks, 0 or 1;
// fs.protected_regular, 0, 1 or 2), read at each save as the system applies it at each
// lookup; the test's seam where one is set. Where it cannot be read it counts as 1: wrongly
// refusing a file planted in a shared folder costs less than wrongly taking it.
int protection(const char* setting, int seam)
{
    if (seam >= 0)
        return seam;
    const int fd = ::open(setting, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 1;
    char value = 0;
    const ssize_t n = ::read(fd, &value, 1);
    ::close(fd);
    return n == 1 && value >= '0' && value <= '2' ? value - '0' : 1;
}

// What both protections ask: is the file (or link) another user's, neither the caller's nor
// the folder owner's, in a sticky folder that others may write (the writable bits that count
// as shared)? The caller is the filesystem uid, which in this program is always the
// effective one; the superuser is asked too, as the system asks it.
bool strangersInStickyFolder(const QByteArray& folder, uid_t owner, mode_t shared)
{
    if (owner == ::geteuid() || shared == 0)
        return false;
    struct stat dir {};
    return ::stat(folder.constData(), &dir) == 0 && (dir.st_mode & S_ISVTX) && (dir.st_mode & shared) &&
           dir.st_uid != owner;
}

// The system's rule for a link it is to follow as the last name of a path: in a folder that
// is sticky and that anyone may write, only a link of the follower or of the folder's owner
// is followed. A link on the way to a folder is not judged (the system does not judge those
// either), so realpath may resolve those.
bool followRefused(const QByteArray& folder, const struct stat& link)
{
    const bool protectedSymlinks = protection("/proc/sys/fs/protected_symlinks", writerSeams().protectedSymlinks) != 0;
    return strangersInStickyFolder(folder, link.st_uid, protectedSymlinks ? S_IWOTH : 0);
}

// The system's rule for a shell's `>` on a file that exists (an open with O_CREAT): with
// fs.protected_regular at 1, another user's file in a sticky folder anyone may write is
// refused; at 2, in a sticky folder its group may write as well. A write in place follows
// it, though its own open (without O_CREAT) would pass: a file planted in /tmp is not
// written into.
bool writeRefused(const QByteArray& folder, const struct stat& file)
{
    static constexpr mode_t kShared[] = {0, S_IWOTH, S_IWOTH | S_IWGRP};
    const int setting = protection("/proc/sys/fs/protected_regular", writerSeams().protectedRegular);
    return strangersInStickyFolder(folder, file.st_uid, kShared[std::clamp(setting, 0, 2)]);
}

// The file a path ends at: saving through a symbolic link replaces what the link points
// to, and the link stays. A relative target counts from the link's folder as the system
// reaches it, so each folder is resolved by realpath before the target is joined to it;
// joining texts would take ".." back up a folder link the way it came. A name that does
// not exist yet (Save As through a dangling link) ends the chain in its folder's real path.
// A chain that never ends fails as the system's own lookup does, with ELOOP, and a link the
// system would not follow with EACCES.
bool finalPath(const QString& path, QString& target, int& error)
{
    static constexpr int kMaxLinks = 40;  // the kernel's limit for one lookup
    QByteArray current = native(path);
    for (int links = 0;; ++links) {
        const qsizetype slash = current.lastIndexOf('/');
        const QByteArray folder = realFolder(slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : current.left(slash));
        if (folder.isEmpty()) {
            error = errno;
            return false;
        }
        current = folder + (folder.endsWith('/') ? "" : "/") + current.mid(slash + 1);
        struct stat entry {};
        if (::lstat(current.constData(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
            target = QFile::decodeName(current);
            return true;
        }
        if (links == kMaxLinks) {
            error = ELOOP;
            return false;
        }
        if (followRefused(folder, entry)) {
            error = EACCES;
            return false;
        }
        const QByteArray next = linkText(current);
        if (next.isEmpty()) {
            error = errno;
            return false;
        }
        current = next.startsWith('/') ? next : folder + (folder.endsWith('/') ? "" : "/") + next;
    }
}

// A new file in the folder with a short name of its own, whatever the target's length. -1
// with errno set when none can be made.
int createSibling(const QString& folder, QString& name, mode_t mode)
{
    if (const int error = writerSeams().creationError) {
        errno = error;
        return -1;
    }
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString candidate = QStringLiteral(".gloamhold-");
        for (int i = 0; i < 6; ++i)
            candidate += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        name = QDir(folder).filePath(candidate);
        const int fd = ::open(native(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

constexpr char kAccessAcl[] = "system.posix_acl_access";

// A file's access ACL as its extended attribute holds it: empty when it has none or the file
// system keeps none. False with errno set when it cannot be read.
bool accessAclOf(const QByteArray& path, QByteArray& acl)
{
    for (;;) {
        const ssize_t size = ::getxattr(path.constData(), kAccessAcl, nullptr, 0);
        if (size < 0) {
            acl.clear();
            return errno == ENODATA || errno == ENOTSUP;
        }
        acl.resize(size);
        const ssize_t read = ::getxattr(path.constData(), kAccessAcl, acl.data(), size_t(acl.size()));
        if (read >= 0) {
            acl.resize(read);
            return true;
        }
        if (errno != ERANGE)  // ERANGE: it grew in between
            return false;
    }
}

enum class Kept { All, NotAsItWas, Failed };

// The new file takes the old one's owner, group, access ACL and mode. Only the superuser may
// give a file away, or a group its owner is not in: where the owner or the group cannot be
// kept, the new file is not the old one as it was. The ACL is the old one as it is, none
// included (the new file may have one from the folder's default): an ACL file's group bits
// are its mask, so its mode alone would give the owning group what the named users had. The
// mode comes last, as a change of owner clears set-id bits. Failed with errno set.
Kept keepOwnerAclAndMode(int fd, const QByteArray& oldPath, const struct stat& old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        return Kept::NotAsItWas;
    QByteArray acl;
    if (!accessAclOf(oldPath, acl))
        return Kept::NotAsItWas;
    if (acl.isEmpty() ? ::fremovexattr(fd, kAccessAcl) != 0 && errno != ENODATA && errno != ENOTSUP
                      : ::fsetxattr(fd, kAccessAcl, acl.constData(), size_t(acl.size()), 0) != 0)
        return Kept::NotAsItWas;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? Kept::All : Kept::Failed;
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

// For a file that is not replaced: its folder allows no new file, or no rename over it, or
// a new file cannot take its owner, group or ACL. The old bytes are read first, so that a failed write can
// put back what it overwrote; a text that cannot fit is refused before anything is written.
// A file that may be written but not read is refused for that reason. Only the file that
// was checked is written: whatever took its name since (a link, a FIFO whose read would
// wait for ever, another file) is left untouched.
WriteResult writeInPlace(const QString& path, const QByteArray& bytes, const struct stat& checked)
{
    if (writerSeams().beforeInPlaceOpen)
        writerSeams().beforeInPlaceOpen(path);
    const int fd = ::open(native(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {WriteOutcome::FailedUntouched, systemError(errno)};
    struct stat opened {};
    QString refusal;
    if (::fstat(fd, &opened) != 0)
        refusal = systemError(errno);
    else if (!S_ISREG(opened.st_mode))
        refusal = notARegularFile();
    else if (opened.st_dev != checked.st_dev || opened.st_ino != checked.st_ino)
        refusal = QStringLiteral("Another file took its place while it was being saved.");
    else if (writeRefused(native(QFileInfo(path).absolutePath()), opened))
        refusal = systemError(EACCES);
    else if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        refusal = systemError(errno);
    if (!refusal.isEmpty()) {
        ::close(fd);
        return {WriteOutcome::FailedUntouched, refusal};
    }
    QByteArray old;
    if (!readAll(fd, old)) {
        const int error = errno;
        ::close(fd);
        return {WriteOutcome::FailedUntouched, systemError(error)};
    }
    const QStorageInfo storage(QFileInfo(path).absolutePath());
    const qint64 blockSize = storage.blockSize();
    const qint64 moreBlocks = blocksOf(bytes.size(), blockSize) - blocksOf(old.size(), blockSize);
    const qint64 available = writerSeams().bytesAvailable >= 0 ? writerSeams().bytesAvailable : storage.bytesAvailable();
    if ((storage.isValid() || writerSeams().bytesAvailable >= 0) && moreBlocks > 0 &&
        moreBlocks * std::max<qint64>(blockSize, 1) > available) {
        ::close(fd);
        return {WriteOutcome::FailedUntouched, systemError(ENOSPC)};
    }
    Progress written;
    if (::lseek(fd, 0, SEEK_SET) != 0)
        written.error = systemError(errno);
    else
        written = writeAtOffset(fd, bytes);
    // Cut before the sync: synced first, a power loss could leave the old tail behind the
    // shorter text.
    const bool cut = written.error.isEmpty();
    if (cut && ::ftruncate(fd, bytes.size()) != 0)
        written.error = systemError(errno);
    if (written.error.isEmpty())
        written.error = writerSeams().inPlaceSyncError ? systemError(writerSeams().inPlaceSyncError) : syncError(fd);
    if (written.error.isEmpty()) {
        ::close(fd);
        return {WriteOutcome::Written, {}};
    }
    // A write refused at once reached nothing: the file is as it was.
    if (!cut && written.bytes == 0) {
        ::close(fd);
        return {WriteOutcome::FailedUntouched, written.error};
    }
    // The old text goes back wherever it may have changed. Once the file was cut that is all
    // of it: the cut took the tail, and after a failed sync nobody knows what is on the disk.
    // So too where every write call returned but the file came out shorter: something else
    // cut it, and the old tail may be gone. A write that failed part way reached only so
    // far; past that the old bytes were never touched, and a size limit that stopped the
    // write would stop rewriting them too.
    const QByteArray overwritten = written.bytes == bytes.size() ? old : old.left(written.bytes);
    const bool restored = ::lseek(fd, 0, SEEK_SET) == 0 && writeAtOffset(fd, overwritten).error.isEmpty() &&
                          ::ftruncate(fd, old.size()) == 0 && ::fsync(fd) == 0;
    ::close(fd);
    return {restored ? WriteOutcome::FailedRestored : WriteOutcome::FailedNotRestored, written.error};
}

}  // namespace

WriterSeams& writerSeams()
{
    static WriterSeams seams;
    return seams;
}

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
    QString target;
    if (int error = 0; !finalPath(path, target, error))
        return {WriteOutcome::FailedUntouched, systemError(error)};
    struct stat old {};
    const bool exists = ::stat(native(target).constData(), &old) == 0;
    // Only a regular file is replaced: a FIFO or a device would become a file that stands for
    // nothing, and reading one for the in-place path could wait for ever.
    if (exists && S_ISDIR(old.st_mode))
        return {WriteOutcome::FailedUntouched, systemError(EISDIR)};
    if (exists && !S_ISREG(old.st_mode))
        return {WriteOutcome::FailedUntouched, notARegularFile()};
    // The permission bits are honoured as QSaveFile honoured them (a read-only character
    // stays unsaved), though replacing the file would only need the folder's; the superuser
    // may write anything.
    if (exists && ::access(native(target).constData(), W_OK) != 0)
        return {WriteOutcome::FailedUntouched, systemError(errno)};

    const QString folder = QFileInfo(target).absolutePath();
    // A file planted in a shared sticky folder is refused before anything is made, whoever
    // saves: the superuser may rename over it, but the replacement would take the planter's
    // owner and mode, and the planter could then change what the saver wrote.
    if (exists && writeRefused(native(folder), old))
        return {WriteOutcome::FailedUntouched, systemError(EACCES)};
    // A replacement is private until it has the old file's mode: nobody else may open it and
    // watch the text arrive, and a copy a crash leaves behind shows nothing. A file that did
    // not exist is made with the mode the system gives a new file (the umask, or the
    // folder's default ACL, which the umask cannot express), and that is never more open
    // than the file will be.
    QString sibling;
    const int fd = createSibling(folder, sibling, exists ? 0600 : 0666);
    if (fd < 0) {
        const int error = errno;
        // Writing over the old file is for a folder that refuses new files only. A full
        // disk, a quota or too many open files would strike the old file too, so it is
        // left alone.
        if (exists && S_ISREG(old.st_mode) && (error == EACCES || error == EPERM))
            return writeInPlace(target, bytes, old);
        return {WriteOutcome::FailedUntouched, systemError(error)};
    }
    if (writerSeams().created)
        writerSeams().created(sibling);
    // Where the new file cannot become the old one as it was, the old file is written in
    // place instead, which keeps everything it has.
    const auto inPlaceInstead = [&] {
        ::unlink(native(sibling).constData());
        return writeInPlace(target, bytes, old);
    };
    // A replacement opens up to its final mode only once its text is complete, and is synced
    // with that mode before the rename makes it the file.
    QString error = writeAtOffset(fd, bytes).error;
    if (error.isEmpty() && exists) {
        switch (keepOwnerAclAndMode(fd, native(target), old)) {
        case Kept::All:
            break;
        case Kept::NotAsItWas:
            ::close(fd);
            return inPlaceInstead();
        case Kept::Failed:
            error = systemError(errno);
            break;
        }
    }
    if (error.isEmpty())
        error = syncError(fd);
    if (::close(fd) != 0 && error.isEmpty())
        error = systemError(errno);
    if (error.isEmpty() && ::rename(native(sibling).constData(), native(target).constData()) != 0) {
        // A sticky folder lets only a file's owner (or the folder's) replace it, though
        // others may be allowed to write it.
        if (exists && (errno == EPERM || errno == EACCES))
            return inPlaceInstead();
        error = systemError(errno);
    }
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
    if (written.error.isEmpty())
        written.error = syncError(file.handle());
    file.seek(start + written.bytes);
    if (error)
        *error = written.error;
    return written.error.isEmpty();
}

QString withCause(const QString& ownText, const QString& cause)
{
    if (cause.isEmpty())
        return ownText;
    // The system's words come without a full stop, the writer's own with one.
    return ownText + QLatin1Char(' ') + cause + (cause.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
}

QString WriteResult::failureMessage(const QString& ownText) const { return withCause(ownText, error) + restoreNote(); }

}  // namespace platform
