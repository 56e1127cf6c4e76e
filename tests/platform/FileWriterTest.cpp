// The one writer every file of the program goes through.

#include "platform/core/FileWriter.h"
#include "platform/core/FileWriterSeams.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::WriteOutcome;
using testsupport::ChildResult;
using testsupport::kNobody;
using testsupport::readBytes;
using testsupport::writeBytes;

namespace {

QStringList entries(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name); }

// A text of that size that is no prefix of itself cut short.
QByteArray textOf(qsizetype size)
{
    QByteArray text;
    for (int i = 0; text.size() < size; ++i)
        text += QByteArray::number(i) + ' ';
    return text.left(size);
}

mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// Runs setfacl; false where the file system (or the machine) takes no ACL.
bool setfacl(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("setfacl"), arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A file's access ACL as the file system keeps it; empty when it has none.
QByteArray accessAcl(const QString& path)
{
    QByteArray acl(1024, '\0');
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), "system.posix_acl_access", acl.data(), size_t(acl.size()));
    return acl.left(size < 0 ? 0 : size);
}

// What is at path now, as stat(2) or lstat(2) sees it; nothing when there is nothing.
std::optional<struct stat> statusOf(const QString& path, int (*look)(const char*, struct stat*) = ::stat)
{
    struct stat status {};
    if (look(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return status;
}

// Gives a file or folder its owner, group and mode, the mode last: a change of owner clears
// set-id bits.
bool giveTo(const QString& path, uid_t owner, gid_t group, mode_t mode)
{
    const QByteArray native = QFile::encodeName(path);
    return ::chown(native.constData(), owner, group) == 0 && ::chmod(native.constData(), mode) == 0;
}

// Who has a file or folder, and its mode.
struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
};

// A new folder holding Ann.xml, "old character" in it, each given to its owner; the file's
// path, or nothing where that failed.
QString fileInNewFolder(const QString& folder, Owned folderIs, Owned fileIs)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Ann.xml"));
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        return {};
    writeBytes(path, "old character");
    const bool given = giveTo(folder, folderIs.uid, folderIs.gid, folderIs.mode) &&
                       giveTo(path, fileIs.uid, fileIs.gid, fileIs.mode);
    return given ? path : QString();
}

// Saves "new" at path as user 65534, who does not own the file, and checks the text arrived.
// The saved file's status; nothing where the save failed, or where no user can be written
// as (then skipped is set).
std::optional<struct stat> savedByAnotherUser(const QString& path, bool& skipped)
{
    const ChildResult child = testsupport::runInChild({.unprivileged = true}, [&] {
        const platform::WriteResult result = platform::writeFile(path, "new");
        EXPECT_TRUE(result) << qPrintable(result.error);
    });
    skipped = child == ChildResult::CannotDropPrivileges;
    EXPECT_TRUE(skipped || child == ChildResult::Passed);
    if (child != ChildResult::Passed)
        return std::nullopt;
    EXPECT_EQ(readBytes(path), "new");
    return statusOf(path);
}

// Seams in force for one scope.
struct WithSeams {
    explicit WithSeams(platform::WriterSeams seams) { platform::writerSeams() = std::move(seams); }
    ~WithSeams() { platform::writerSeams() = {}; }
};

}  // namespace

// A full disk and a file-size limit fail the same way: the write comes up short. Under Qt's
// 16 KiB write buffer that short write came only at the final flush, unreported.
TEST(FileWriter, AWriteThatDoesNotFitFailsAndLeavesTheOldFile)
{
    const struct {
        const char* what;
        qsizetype size;
        long long limit;
        bool written;
    } cases[] = {{"under 16 KiB", 8 * 1024, 4 * 1024, false},
                 {"over 16 KiB", 40 * 1024, 20 * 1024, false},
                 {"just fits", 8 * 1024, 8 * 1024, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        writeBytes(path, "old character");
        const QByteArray text = textOf(c.size);
        const ChildResult child = testsupport::runInChild({.fileSizeLimit = c.limit}, [&] {
            const platform::WriteResult result = platform::writeFile(path, text);
            EXPECT_EQ(result.outcome, c.written ? WriteOutcome::Written : WriteOutcome::FailedUntouched);
            EXPECT_EQ(result.error.isEmpty(), c.written) << qPrintable(result.error);
        });
        EXPECT_EQ(child, ChildResult::Passed);
        EXPECT_EQ(readBytes(path), c.written ? text : QByteArray("old character"));
        EXPECT_EQ(entries(dir.path()), QStringList{"Ann.xml"});  // no temporary file left
    }
}

// A folder that allows no new file can still hold a file its user may write: that file is
// written in place, and a write that then fails puts the old bytes back. Permission bits do
// not stop the superuser, so each write runs as an unprivileged user.
TEST(FileWriter, WritesAWritableFileInAFolderThatForbidsNewFiles)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto all = QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto enter = QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const auto write = QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QByteArray longText = textOf(8 * 1024);
    const struct {
        const char* file;
        QFileDevice::Permissions permissions;  // of an old file; none: no file yet
        QByteArray text;
        long long limit;
        qint64 free;  // bytes the disk has free; -1: as it has
        WriteOutcome outcome;
    } cases[] = {{"writable.xml", all | write, "new", -1, -1, WriteOutcome::Written},
                 {"shorter.xml", all | write, "n", -1, -1, WriteOutcome::Written},
                 {"readonly.xml", all, "new", -1, -1, WriteOutcome::FailedUntouched},
                 {"new.xml", {}, "new", -1, -1, WriteOutcome::FailedUntouched},
                 {"cut.xml", all | write, longText, 4 * 1024, -1, WriteOutcome::FailedRestored},
                 {"nospace.xml", all | write, longText, -1, 1024, WriteOutcome::FailedUntouched}};
    const QByteArray old = "old character";
    for (const auto& c : cases) {
        if (!c.permissions)
            continue;
        const QString path = QDir(folder).filePath(QLatin1String(c.file));
        writeBytes(path, old);
        ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
    }
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::WriteUser | all | enter));
    ASSERT_TRUE(QFile::setPermissions(folder, all | enter));

    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = QDir(folder).filePath(QLatin1String(c.file));
        const ChildResult result = testsupport::runInChild({.unprivileged = true, .fileSizeLimit = c.limit}, [&] {
            platform::writerSeams().bytesAvailable = c.free;
            EXPECT_EQ(platform::writeFile(path, c.text).outcome, c.outcome);
        });
        if (result == ChildResult::CannotDropPrivileges)
            GTEST_SKIP() << "no unprivileged user to write as";
        EXPECT_EQ(result, ChildResult::Passed);
        const QByteArray expected = c.outcome == WriteOutcome::Written ? c.text : !c.permissions ? QByteArray() : old;
        EXPECT_EQ(readBytes(path), expected);
    }
    EXPECT_EQ(entries(folder).size(), 5);  // nothing left beside them
    QFile::setPermissions(folder, all | enter | QFileDevice::WriteUser);
}

// A write in place that fails at its sync has already cut the file to the new text's length:
// the whole old text must go back, not just as much of it as the new text covered.
TEST(FileWriter, AFailedWriteInPlacePutsBackTheWholeOldText)
{
    const QByteArray old = textOf(50 * 1024);
    const struct {
        const char* what;
        QByteArray text;
    } cases[] = {{"a shorter text", QByteArray(25 * 1024, 'n')}, {"a longer text", QByteArray(60 * 1024, 'n')}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        writeBytes(path, old);
        const WithSeams seams({.creationError = EACCES, .inPlaceSyncError = EIO});
        const platform::WriteResult result = platform::writeFile(path, c.text);
        EXPECT_EQ(result.outcome, WriteOutcome::FailedRestored);
        EXPECT_EQ(result.error, QString::fromLocal8Bit(std::strerror(EIO)));
        EXPECT_TRUE(readBytes(path) == old) << "the file holds " << readBytes(path).size() << " bytes";
    }
}

// "Restored" is said only where something was overwritten and all of it went back. A write
// refused at once (a size limit the file already reaches) changed nothing. A write whose
// every call returned but whose file then came out shorter (cut behind its back) may have
// lost the old tail too, so the whole old text goes back, not just as much as the new text
// covered. The limit is the process's, so each save runs in a child.
TEST(FileWriter, AFailedWriteInPlaceSaysRestoredOnlyWhereItPutBackWhatItOverwrote)
{
    const QByteArray old = textOf(50 * 1024);
    const QByteArray text(25 * 1024, 'n');
    const struct {
        const char* what;
        long long limit;  // bytes; -1: none
        qint64 cutTo;     // the size the file is cut to before the size check; -1: not cut
        WriteOutcome outcome;
        QString error;
        QString note;
    } cases[] = {{"the first write refused", 0, -1, WriteOutcome::FailedUntouched,
                  QString::fromLocal8Bit(std::strerror(EFBIG)), QString()},
                 {"the file cut behind the write", -1, 10, WriteOutcome::FailedRestored,
                  QStringLiteral("Only 10 of 25600 bytes reached the file."), QStringLiteral(" The old file was restored.")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        writeBytes(path, old);
        const ChildResult child = testsupport::runInChild({.fileSizeLimit = c.limit}, [&] {
            bool cut = false;
            const WithSeams seams({.creationError = EACCES, .beforeSizeCheck = [&](int fd) {
                                       if (c.cutTo >= 0 && !std::exchange(cut, true)) {
                                           EXPECT_EQ(::ftruncate(fd, c.cutTo), 0);
                                       }
                                   }});
            const platform::WriteResult result = platform::writeFile(path, text);
            EXPECT_EQ(result.outcome, c.outcome);
            EXPECT_EQ(result.error, c.error);
            EXPECT_EQ(result.restoreNote(), c.note);
        });
        EXPECT_EQ(child, ChildResult::Passed);
        EXPECT_TRUE(readBytes(path) == old) << "the file holds " << readBytes(path).size() << " bytes";
    }
}

// Between the check and the open for a write in place something else may take the file's
// name: only the file that was checked is written. A FIFO there would hold the read for ever,
// so each save runs in a child an alarm ends.
TEST(FileWriter, AWriteInPlaceWritesOnlyTheFileItChecked)
{
    const struct {
        const char* what;
        void (*swap)(const QByteArray& name, const QByteArray& other);
        mode_t type;  // what is at the name after the save
        QString error;
    } cases[] = {{"a FIFO",
                  [](const QByteArray& name, const QByteArray&) {
                      EXPECT_EQ(::unlink(name.constData()), 0);
                      EXPECT_EQ(::mkfifo(name.constData(), 0666), 0);
                  },
                  S_IFIFO, QStringLiteral("Not a regular file")},
                 {"a link to another file",
                  [](const QByteArray& name, const QByteArray& other) {
                      EXPECT_EQ(::unlink(name.constData()), 0);
                      EXPECT_EQ(::symlink(other.constData(), name.constData()), 0);
                  },
                  S_IFLNK, QString::fromLocal8Bit(std::strerror(ELOOP))},
                 {"another file",
                  [](const QByteArray& name, const QByteArray& other) {
                      EXPECT_EQ(::unlink(name.constData()), 0);
                      EXPECT_EQ(::link(other.constData(), name.constData()), 0);
                  },
                  S_IFREG, QStringLiteral("Another file took its place while it was being saved.")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        const QString other = dir.filePath(QStringLiteral("other.xml"));
        writeBytes(path, "old character");
        writeBytes(other, "other character");
        const ChildResult child = testsupport::runInChild({}, [&] {
            ::alarm(10);
            const WithSeams seams({.creationError = EACCES, .beforeInPlaceOpen = [&](const QString&) {
                                       c.swap(QFile::encodeName(path), QFile::encodeName(other));
                                   }});
            const platform::WriteResult result = platform::writeFile(path, "new");
            EXPECT_EQ(result.outcome, WriteOutcome::FailedUntouched);
            EXPECT_EQ(result.error, c.error);
        });
        EXPECT_EQ(child, ChildResult::Passed);
        const std::optional<struct stat> after = statusOf(path, ::lstat);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->st_mode & S_IFMT, c.type);
        EXPECT_EQ(readBytes(other), "other character");
    }
}

// In a sticky folder only a file's owner or the folder's may replace the file, though others
// may be allowed to write it: such a user saves in place, and the file stays its owner's.
TEST(FileWriter, AnotherUsersFileInAStickyFolderIsWrittenInPlace)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make files of two users";
    const struct {
        const char* what;
        mode_t folderMode;
        gid_t group;  // of the folder and the file
        mode_t fileMode;
    } cases[] = {{"a folder anyone may write", 01777, 0, 0666}, {"a folder of the saver's group", 03775, kNobody, 0664}};
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QLatin1String(c.what));
        const QString path = fileInNewFolder(folder, {0, c.group, c.folderMode}, {0, c.group, c.fileMode});
        ASSERT_FALSE(path.isEmpty());
        bool skipped = false;
        const std::optional<struct stat> after = savedByAnotherUser(path, skipped);
        if (skipped)
            GTEST_SKIP() << "no unprivileged user to write as";
        ASSERT_TRUE(after);
        EXPECT_EQ(after->st_uid, 0u);
        EXPECT_EQ(after->st_gid, c.group);
        EXPECT_EQ(after->st_mode & 07777, c.fileMode);
        EXPECT_EQ(entries(folder), QStringList{"Ann.xml"});  // no temporary file left
    }
}

// A shell's `>` is refused another user's file in a shared sticky folder where
// fs.protected_regular says so (at 1 a folder anyone may write, at 2 one its group may write
// too), unless the file is the folder owner's; the superuser is refused as well. A save of
// such a file is refused the same way before anything is made, though the superuser could
// rename over it. The file is user 1000's; the saver is user 65534, or the superuser.
TEST(FileWriter, AFileTheShellWouldNotWriteInAStickyFolderIsNotSaved)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make files of two users";
    constexpr uid_t kOwner = 1000;
    const struct {
        const char* what;
        mode_t folderMode;  // the folder is the superuser's, of group 65534
        int setting;
        bool bySuperuser;
        bool written;
    } cases[] = {{"a folder anyone may write", 01777, 1, false, false},
                 {"the setting off", 01777, 0, false, true},
                 {"a folder its group may write, at 2", 01775, 2, false, false},
                 {"a folder its group may write, at 1", 01775, 1, false, true},
                 {"the superuser saving", 01777, 1, true, false},
                 {"the superuser saving, the setting off", 01777, 0, true, true}};
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = dir.filePath(QLatin1String(c.what));
        const QString path = fileInNewFolder(folder, {0, kNobody, c.folderMode}, {kOwner, kNobody, 0666});
        ASSERT_FALSE(path.isEmpty());
        const std::optional<struct stat> before = statusOf(path);
        ASSERT_TRUE(before);
        const ChildResult child = testsupport::runInChild({.unprivileged = !c.bySuperuser}, [&] {
            bool created = false;
            const WithSeams seams({.protectedRegular = c.setting, .created = [&](const QString&) { created = true; }});
            const platform::WriteResult result = platform::writeFile(path, "new");
            EXPECT_EQ(result.outcome, c.written ? WriteOutcome::Written : WriteOutcome::FailedUntouched);
            EXPECT_EQ(result.error, c.written ? QString() : QString::fromLocal8Bit(std::strerror(EACCES)));
            if (!c.written) {
                EXPECT_FALSE(created);
            }
        });
        if (child == ChildResult::CannotDropPrivileges)
            GTEST_SKIP() << "no unprivileged user to write as";
        EXPECT_EQ(child, ChildResult::Passed);
        EXPECT_EQ(readBytes(path), c.written ? "new" : "old character");
        const std::optional<struct stat> after = statusOf(path);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->st_uid, kOwner);
        EXPECT_EQ(after->st_mode & 07777, 0666u);
        if (!c.written) {
            EXPECT_EQ(after->st_ino, before->st_ino);
        }
        EXPECT_EQ(entries(folder), QStringList{"Ann.xml"});  // no new file left
    }
}

// The saved file replaces the old one as that one was: its owner, group and mode, the link
// that led to it, and a name as long as the file system allows.
TEST(FileWriter, ASavedFileStaysAsItWas)
{
    QTemporaryDir dir;
    const bool root = geteuid() == 0;
    const QString longName = QString(248, u'a') + QStringLiteral(".xml");
    const struct {
        const char* what;
        QString name;
        mode_t mode;
        bool otherOwner;  // uid and gid 65534; only the superuser can give a file away
    } cases[] = {{"private to another user", QStringLiteral("private.xml"), 0600, true},
                 {"read-only", QStringLiteral("readonly.xml"), 0444, false},
                 {"a 252-byte name", longName, 0640, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.mode == 0444 && !root)
            continue;  // only the superuser may write it
        const QString path = dir.filePath(c.name);
        writeBytes(path, "old");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        if (c.otherOwner && root) {
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), testsupport::kNobody, testsupport::kNobody), 0);
        }
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);

        const platform::WriteResult result = platform::writeFile(path, "new");
        EXPECT_TRUE(result) << qPrintable(result.error);
        EXPECT_EQ(readBytes(path), "new");
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_gid, before.st_gid);
    }

    // Through a symbolic link the file it points to is replaced; the link stays.
    const QString target = dir.filePath(QStringLiteral("target.xml"));
    const QString link = dir.filePath(QStringLiteral("link.xml"));
    writeBytes(target, "old");
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(platform::writeFile(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), "new");
}

// A replaced file keeps its access ACL as it was, and has none where it had none: an ACL
// file's group bits are its mask, so its mode alone would give the owning group what the
// named users had, and an ACL the new file took from the folder's default would let in
// users the old file kept out.
TEST(FileWriter, ASavedFileKeepsItsAccessAcl)
{
    const struct {
        const char* what;
        mode_t mode;
        const char* fileAcl;        // for setfacl -m; nullptr: none
        const char* folderDefault;  // for setfacl -d -m on its folder; nullptr: none
    } cases[] = {{"a private file shared with one user", 0600, "u:1000:rw", nullptr},
                 {"a file without one in a folder whose default names a user", 0640, nullptr, "u:1000:rwx"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        writeBytes(path, "old character");
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);
        if ((c.fileAcl && !setfacl({QStringLiteral("-m"), QLatin1String(c.fileAcl), path})) ||
            (c.folderDefault && !setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QLatin1String(c.folderDefault), dir.path()})))
            GTEST_SKIP() << "the file system takes no ACL";
        const QByteArray acl = accessAcl(path);
        ASSERT_EQ(acl.isEmpty(), !c.fileAcl);
        const mode_t mode = modeOf(path);

        const platform::WriteResult result = platform::writeFile(path, "new");
        EXPECT_TRUE(result) << qPrintable(result.error);
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_EQ(accessAcl(path), acl);
        EXPECT_EQ(modeOf(path), mode);
    }
}

// A user may save a file they may write but cannot give its owner or group (another user's,
// or their own of a group they are not in): the file is written in place, so its owner, group,
// mode and ACL stay, and nobody loses the file to the saver. Set-id bits the system itself
// drops on that write, as it does for any program.
TEST(FileWriter, ASaveKeepsTheOwnerAndGroupTheSaverCannotGive)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can give a file to another user";
    const struct {
        const char* what;
        uid_t uid;
        gid_t gid;
        mode_t mode;
        const char* acl;  // for setfacl -m; nullptr: none
        mode_t final;
    } cases[] = {{"another user's set-uid file", 0, 0, 04777, nullptr, 0777},
                 {"another user's set-id file of the saver's group", 0, kNobody, 06775, nullptr, 0775},
                 {"the saver's set-id file of another group", kNobody, 0, 06755, nullptr, 0755},
                 {"the saver's file of a group it is not in", kNobody, 0, 0640, nullptr, 0640},
                 {"another user's file shared with the saver by its ACL", 1000, 1000, 0600, "u:65534:rw", 0660}};
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("shared"));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0777), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = QDir(folder).filePath(QLatin1String(c.what) + QStringLiteral(".xml"));
        writeBytes(path, "old character");
        ASSERT_TRUE(giveTo(path, c.uid, c.gid, c.mode));
        if (c.acl && !setfacl({QStringLiteral("-m"), QLatin1String(c.acl), path}))
            GTEST_SKIP() << "the file system takes no ACL";
        const QByteArray acl = accessAcl(path);
        bool skipped = false;
        const std::optional<struct stat> after = savedByAnotherUser(path, skipped);
        if (skipped)
            GTEST_SKIP() << "no unprivileged user to write as";
        ASSERT_TRUE(after);
        EXPECT_EQ(after->st_uid, c.uid);
        EXPECT_EQ(after->st_gid, c.gid);
        EXPECT_EQ(after->st_mode & 07777, c.final);
        EXPECT_EQ(accessAcl(path), acl);
    }
    EXPECT_EQ(entries(folder).size(), std::size(cases));  // no new file left beside them
}

// Only a regular file is replaced. A FIFO or a device at the name, there or at the end of a
// link, is refused before anything is made or opened; the save runs in a child an alarm
// ends, since reading a FIFO would wait for ever.
TEST(FileWriter, OnlyARegularFileIsReplaced)
{
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const auto native = [&](const char* name) { return QFile::encodeName(folder.filePath(QLatin1String(name))); };
    ASSERT_EQ(::mkfifo(native("fifo").constData(), 0666), 0);
    ASSERT_EQ(::symlink("fifo", native("link.xml").constData()), 0);
    const bool device = ::mknod(native("null").constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;  // as /dev/null
    const struct {
        const char* name;
        mode_t type;  // what stays there
    } cases[] = {{"fifo", S_IFIFO}, {"link.xml", S_IFLNK}, {"null", S_IFCHR}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.type == S_IFCHR && !device)
            continue;  // only the superuser, where allowed, makes device nodes
        const ChildResult child = testsupport::runInChild({}, [&] {
            ::alarm(10);
            const platform::WriteResult result = platform::writeFile(folder.filePath(QLatin1String(c.name)), "new");
            EXPECT_EQ(result.outcome, WriteOutcome::FailedUntouched);
            EXPECT_EQ(result.error, QStringLiteral("Not a regular file"));
        });
        EXPECT_EQ(child, ChildResult::Passed);
        const std::optional<struct stat> after = statusOf(folder.filePath(QLatin1String(c.name)), ::lstat);
        ASSERT_TRUE(after);
        EXPECT_EQ(after->st_mode & S_IFMT, c.type);
    }
    QStringList expected{"fifo", "link.xml"};
    if (device)
        expected << "null";
    EXPECT_EQ(entries(dir.path()), expected);  // no temporary file
}

// Writing over the old file is for a folder that refuses new files. Any other reason a new
// file cannot be made (a full disk, a quota, too many open files) leaves the old one alone.
TEST(FileWriter, OnlyAFolderThatRefusesNewFilesIsWrittenInPlace)
{
    const struct {
        int error;
        bool inPlace;
    } cases[] = {{ENOSPC, false}, {EDQUOT, false}, {EMFILE, false}, {EROFS, false}, {EACCES, true}, {EPERM, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.error));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        writeBytes(path, "old character");
        const WithSeams seams({.creationError = c.error});
        const platform::WriteResult result = platform::writeFile(path, "new");
        EXPECT_EQ(result.outcome, c.inPlace ? WriteOutcome::Written : WriteOutcome::FailedUntouched);
        EXPECT_EQ(result.error, c.inPlace ? QString() : QString::fromLocal8Bit(std::strerror(c.error)));
        EXPECT_EQ(readBytes(path), c.inPlace ? QByteArray("new") : QByteArray("old character"));
    }
}

// Nobody else may read a replacement while its text arrives, nor a copy a crash leaves: it
// is made 0600 and takes the old mode only when complete. A file that did not exist gets what
// the system gives a new file, the umask or the folder's default ACL, as a file the shell
// makes there would. The umask is the process's, so each save runs in a child.
TEST(FileWriter, AReplacementIsPrivateUntilCompleteAndANewFileGetsTheSystemsMode)
{
    const struct {
        const char* what;
        mode_t old;  // 0: no file yet
        mode_t umask;
        const char* defaultAcl;  // the folder's, for setfacl -d -m; nullptr: none
        mode_t final;
    } cases[] = {{"a private character", 0600, 022, nullptr, 0600},
                 {"a shared character", 0644, 077, nullptr, 0644},
                 {"a new file", 0, 027, nullptr, 0640},
                 {"a new file, no umask", 0, 0, nullptr, 0666},
                 {"a new file where the group may write", 0, 022, "g::rwx", 0664}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);  // setfacl fills the default in from it
        if (c.defaultAcl && !setfacl({QStringLiteral("-d"), QStringLiteral("-m"), QLatin1String(c.defaultAcl), dir.path()}))
            GTEST_SKIP() << "the file system takes no ACL";
        const QString path = dir.filePath(QStringLiteral("Ann.xml"));
        const QString touched = dir.filePath(QStringLiteral("touched"));  // made as the shell makes a file
        if (c.old) {
            writeBytes(path, "old character");
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.old), 0);
        }
        const ChildResult child = testsupport::runInChild({}, [&] {
            ::umask(c.umask);
            if (!c.old)
                ::close(::open(QFile::encodeName(touched).constData(), O_WRONLY | O_CREAT | O_EXCL, 0666));
            mode_t created = 0;
            const WithSeams seams({.created = [&](const QString& newFile) { created = modeOf(newFile); }});
            EXPECT_TRUE(platform::writeFile(path, "new"));
            EXPECT_EQ(created, c.old ? mode_t(0600) : c.final);
        });
        EXPECT_EQ(child, ChildResult::Passed);
        EXPECT_EQ(readBytes(path), "new");
        EXPECT_EQ(modeOf(path), c.final);
        if (!c.old) {
            EXPECT_EQ(modeOf(path), modeOf(touched));
            EXPECT_EQ(accessAcl(path), accessAcl(touched));
        }
    }
}

// A link's relative target counts from the folder the system reaches, not from the text of
// the path: with home/sub a link to ../real/sub, "../backup" from home/sub is real/backup.
// A chain that never ends fails as the system fails it, and changes nothing.
TEST(FileWriter, ASaveThroughLinksWritesTheFileTheSystemReads)
{
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("home/backup")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("real/sub")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("real/backup")));
    const auto link = [&](const char* name, const char* target) {
        ASSERT_EQ(::symlink(target, QFile::encodeName(root.filePath(QLatin1String(name))).constData()), 0);
    };
    link("home/sub", "../real/sub");
    link("real/sub/ann.xml", "../backup/ann.xml");
    link("real/sub/bea.xml", "../backup/bea.xml");  // nothing there yet: Save As through it
    link("home/self.xml", "self.xml");
    const QStringList links{"home/sub", "real/sub/ann.xml", "real/sub/bea.xml", "home/self.xml"};
    const QStringList decoys{"home/backup/ann.xml", "home/backup/bea.xml"};  // where joined texts lead
    writeBytes(root.filePath(QStringLiteral("real/backup/ann.xml")), "old character");
    for (const QString& decoy : decoys)
        writeBytes(root.filePath(decoy), "decoy");

    const struct {
        const char* opened;
        const char* written;  // nullptr: the save fails
    } cases[] = {{"home/sub/ann.xml", "real/backup/ann.xml"},
                 {"home/sub/bea.xml", "real/backup/bea.xml"},
                 {"home/self.xml", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        const platform::WriteResult result = platform::writeFile(root.filePath(QLatin1String(c.opened)), "new");
        if (c.written) {
            EXPECT_TRUE(result) << qPrintable(result.error);
            EXPECT_EQ(readBytes(root.filePath(QLatin1String(c.written))), "new");
        } else {
            EXPECT_EQ(result.outcome, WriteOutcome::FailedUntouched);
            EXPECT_EQ(result.error, QString::fromLocal8Bit(std::strerror(ELOOP)));
        }
        for (const QString& decoy : decoys)
            EXPECT_EQ(readBytes(root.filePath(decoy)), "decoy") << qPrintable(decoy);
        for (const QString& name : links)
            EXPECT_TRUE(QFileInfo(root.filePath(name)).isSymLink()) << qPrintable(name);
    }
    EXPECT_EQ(entries(root.filePath(QStringLiteral("real/backup"))), (QStringList{"ann.xml", "bea.xml"}));
    EXPECT_EQ(entries(root.filePath(QStringLiteral("home"))), QStringList{"self.xml"});
}

// With fs.protected_symlinks set, the system follows a link, as the last name of a path, in
// a sticky folder anyone may write only when the link is the follower's or the folder
// owner's, the superuser's lookups included: a link another user planted there must not lead
// a save elsewhere. Each case is a save as the superuser, through a link of user 65534.
TEST(FileWriter, ALinkTheSystemWouldNotFollowIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only the superuser can make another user's link";
    const struct {
        const char* what;
        mode_t folderMode;
        uid_t folderOwner;
        const char* opened;  // shared/ann.xml is the link; chain.xml the saver's own link to it
        int setting;
        bool followed;
    } cases[] = {{"in a sticky folder anyone may write", 01777, 0, "shared/ann.xml", 1, false},
                 {"reached through the saver's own link", 01777, 0, "chain.xml", 1, false},
                 {"with the setting off", 01777, 0, "shared/ann.xml", 0, true},
                 {"of the folder's owner", 01777, kNobody, "shared/ann.xml", 1, true},
                 {"in a sticky folder only its group may write", 01775, 0, "shared/ann.xml", 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QDir root(dir.path());
        const auto native = [&](const char* name) { return QFile::encodeName(root.filePath(QLatin1String(name))); };
        ASSERT_EQ(::mkdir(native("shared").constData(), 0700), 0);
        ASSERT_TRUE(giveTo(root.filePath(QStringLiteral("shared")), c.folderOwner, c.folderOwner, c.folderMode));
        writeBytes(root.filePath(QStringLiteral("target.xml")), "old character");
        ASSERT_EQ(::symlink("../target.xml", native("shared/ann.xml").constData()), 0);
        ASSERT_EQ(::lchown(native("shared/ann.xml").constData(), kNobody, kNobody), 0);
        ASSERT_EQ(::symlink("shared/ann.xml", native("chain.xml").constData()), 0);

        const WithSeams seams({.protectedSymlinks = c.setting});
        const platform::WriteResult result = platform::writeFile(root.filePath(QLatin1String(c.opened)), "new");
        EXPECT_EQ(result.outcome, c.followed ? WriteOutcome::Written : WriteOutcome::FailedUntouched);
        EXPECT_EQ(result.error, c.followed ? QString() : QString::fromLocal8Bit(std::strerror(EACCES)));
        EXPECT_EQ(readBytes(root.filePath(QStringLiteral("target.xml"))), c.followed ? "new" : "old character");
        EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("shared/ann.xml"))).isSymLink());
        EXPECT_EQ(entries(root.filePath(QStringLiteral("shared"))), QStringList{"ann.xml"});
    }
}
