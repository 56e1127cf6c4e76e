// The one writer every file of the program goes through.

#include "platform/core/FileWriter.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using platform::WriteOutcome;
using testsupport::ChildResult;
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
        WriteOutcome outcome;
    } cases[] = {{"writable.xml", all | write, "new", -1, WriteOutcome::Written},
                 {"shorter.xml", all | write, "n", -1, WriteOutcome::Written},
                 {"readonly.xml", all, "new", -1, WriteOutcome::FailedUntouched},
                 {"new.xml", {}, "new", -1, WriteOutcome::FailedUntouched},
                 {"cut.xml", all | write, longText, 4 * 1024, WriteOutcome::FailedRestored}};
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
            EXPECT_EQ(platform::writeFile(path, c.text).outcome, c.outcome);
        });
        if (result == ChildResult::CannotDropPrivileges)
            GTEST_SKIP() << "no unprivileged user to write as";
        EXPECT_EQ(result, ChildResult::Passed);
        const QByteArray expected = c.outcome == WriteOutcome::Written ? c.text : !c.permissions ? QByteArray() : old;
        EXPECT_EQ(readBytes(path), expected);
    }
    EXPECT_EQ(entries(folder).size(), 4);  // nothing left beside them
    QFile::setPermissions(folder, all | enter | QFileDevice::WriteUser);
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
