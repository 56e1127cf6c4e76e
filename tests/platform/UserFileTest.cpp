// Opening a file the user named: the name is looked at first, and only a regular file is
// opened at all.

#include "platform/core/UserFile.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

using Outcome = platform::UserFile::Outcome;

namespace {

// Tells whether what stands at a name was opened since the watch began, by anyone: opening
// some devices acts by itself, so a refusal must come before the open.
class OpenWatch {
public:
    explicit OpenWatch(const QString& path) : fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd >= 0)
            watch = ::inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool watching() const { return watch >= 0; }
    bool opened() const
    {
        char events[4096];
        return ::read(fd, events, sizeof events) > 0;
    }

private:
    int fd;
    int watch = -1;
};

}  // namespace

TEST(UserFile, OnlyARegularFileIsOpened)
{
    QTemporaryDir dir;
    const auto at = [&](const char* name) { return dir.filePath(QLatin1String(name)); };
    testsupport::writeBytes(at("ann.xml"), "<a/>");
    ASSERT_EQ(::mkfifo(QFile::encodeName(at("fifo.xml")).constData(), 0666), 0);
    ASSERT_EQ(::symlink("fifo.xml", QFile::encodeName(at("link.xml")).constData()), 0);
    ASSERT_TRUE(testsupport::makeSocket(at("socket.xml")));
    // The null device, made here so that nobody else opens it; only the superuser may.
    const bool device = ::mknod(QFile::encodeName(at("device.xml")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    ASSERT_TRUE(QDir().mkdir(at("folder.xml")));
    const struct {
        const char* name;
        Outcome outcome;
    } cases[] = {{"ann.xml", Outcome::Opened},        {"fifo.xml", Outcome::NotRegular},
                 {"link.xml", Outcome::NotRegular},   {"socket.xml", Outcome::NotRegular},
                 {"device.xml", Outcome::NotRegular}, {"folder.xml", Outcome::Folder},
                 {"gone.xml", Outcome::Missing}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!device && std::strcmp(c.name, "device.xml") == 0)
            continue;
        const OpenWatch watch(at(c.name));
        const platform::UserFile file = platform::UserFile::open(at(c.name));
        EXPECT_EQ(file.outcome(), c.outcome);
        EXPECT_EQ(file.descriptor() >= 0, c.outcome == Outcome::Opened);
        if (watch.watching()) {
            EXPECT_EQ(watch.opened(), c.outcome == Outcome::Opened);
        }
    }
    EXPECT_EQ(platform::UserFile::open(at("ann.xml"), 3).outcome(), Outcome::TooLarge);
}
