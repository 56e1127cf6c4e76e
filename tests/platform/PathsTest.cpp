#include "platform/core/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::paths::TempFolders;

namespace {

// What a file system that ignores what we ask reports for a new folder: another owner (NFS
// with root squashed, FAT mounted with uid=) or another mode (mounted with umask=).
void reportAs(const QString& folder, int owner, mode_t mode)
{
    const QByteArray path = QFile::encodeName(folder);
    if (owner >= 0) {
        ASSERT_EQ(::chown(path.constData(), owner, owner), 0);
    }
    ASSERT_EQ(::chmod(path.constData(), mode), 0);
}

QStringList leftIn(const QTemporaryDir& parent) { return QDir(parent.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot); }

}  // namespace

TEST(TempFolders, TheOwnerAndModeSeenAtCreationKeepTheFolderOurs)
{
    const struct {
        const char* what;
        int owner;  // -1: as made
        mode_t mode;
    } cases[] = {
        {"as asked", -1, 0700},
        {"another owner", 65534, 0700},
        {"another mode", -1, 0755},
        {"another owner and mode", 65534, 0777},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.owner >= 0 && ::geteuid() != 0)
            continue;  // only root can give a folder away
        QTemporaryDir parent;
        {
            TempFolders folders(parent.filePath(QStringLiteral("gloamhold-XXXXXX")),
                                [&](const QString& made) { reportAs(made, c.owner, c.mode); });
            const QString first = folders.path();
            ASSERT_TRUE(QFileInfo(first).isDir());
            EXPECT_EQ(folders.path(), first);
            EXPECT_EQ(folders.path(), first);
            EXPECT_EQ(leftIn(parent).size(), 1);
        }
        EXPECT_EQ(leftIn(parent), QStringList()) << "removed when the run ends";
    }
}

// A folder replaced under its name (a cleaner took ours, someone made another) is not ours:
// it is neither used nor removed. Every folder that still is the one we made is removed at the
// end, an earlier one that was away for a while included.
TEST(TempFolders, AFolderReplacedUnderItsNameIsLeftAloneAndEveryOneOfOursRemoved)
{
    QTemporaryDir parent;
    const auto asSquashed = [](const QString& made) { reportAs(made, -1, 0755); };
    QString replaced;
    {
        TempFolders folders(parent.filePath(QStringLiteral("gloamhold-XXXXXX")), asSquashed);
        replaced = folders.path();
        // Made while ours still exists, the stand-in cannot reuse its inode.
        const QString standIn = parent.filePath(QStringLiteral("stand-in"));
        ASSERT_TRUE(QDir().mkdir(standIn));
        asSquashed(standIn);
        ASSERT_TRUE(QDir(replaced).removeRecursively());
        ASSERT_TRUE(QDir().rename(standIn, replaced));
        const QString second = folders.path();
        EXPECT_NE(second, replaced);
        EXPECT_EQ(folders.path(), second);

        const QString aside = parent.filePath(QStringLiteral("aside"));
        ASSERT_TRUE(QDir().rename(second, aside));
        const QString third = folders.path();
        EXPECT_NE(third, second);
        ASSERT_TRUE(QDir().rename(aside, second));
        EXPECT_EQ(leftIn(parent).size(), 3);
    }
    EXPECT_EQ(leftIn(parent), QStringList{QFileInfo(replaced).fileName()});
}
