/*
 * Gives the test programs their shared helpers: files and special files on disk, work run in a
 * forked child, and the windows now on screen. The window helpers walk
 * QApplication::topLevelWidgets() at the moment of the call, so they need a running application
 * and keep no state between calls. Failures come back either as a return value, as from the socket
 * and child helpers, or as GoogleTest failures recorded against the running test.
 */
#include "TestSupport.h"

#include "sheets/changeling/ChangelingSheetWindow.h"
#include "sheets/ghoul/GhoulSheetWindow.h"
#include "sheets/mage/MageSheetWindow.h"
#include "sheets/mortal/WodSheetWindow.h"
#include "sheets/npc/NPCSheetWindow.h"
#include "sheets/skinchanger/SkinchangerWindow.h"
#include "sheets/vampire/VampSheetWindow.h"
#include "sheets/werewolf/WolfSheetWindow.h"
#include "windows/ShowPreviewWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace testsupport {

QString fixture(const QString& relativePath) { return QDir(QStringLiteral(GLOAMHOLD_FIXTURES)).filePath(relativePath); }

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves only this function: the calling test is marked as failed but runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray drawingShowing(const QString& file)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'"
           " width='60' height='84'><image x='0' y='0' width='60' height='84' xlink:href='" +
           file.toHtmlEscaped().toUtf8() + "'/></svg>\n";
}

FifoWatch::FifoWatch(const QString& fifo)
    : writer([this, name = QFile::encodeName(fifo)] {
          // A non-blocking open for writing fails while nobody has the FIFO open for reading, so a
          // success means that a reader is there. Closing at once gives that reader its end of
          // file. The loop may use both atomics from its first step because they are declared, and
          // so initialised, before the thread.
          while (!done) {
              const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
              if (fd >= 0) {
                  ++opened;
                  ::close(fd);
              }
              std::this_thread::sleep_for(std::chrono::milliseconds(5));
          }
      })
{
}

FifoWatch::~FifoWatch()
{
    // Must come before the join, which would otherwise wait for ever; the thread sees the flag
    // after at most one pause.
    done = true;
    writer.join();
}

bool makeSocket(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // An equal length is refused too, which leaves room for the closing zero: with the 108 bytes
    // Linux has here, a path of 107 still fits.
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    // Closing the descriptor does not remove the name that bind made in the file system.
    return bound;
}

ChildResult runInChild(const Child& child, const std::function<void()>& work)
{
    constexpr int kFailed = 1;
    constexpr int kCannotDropPrivileges = 3;
    // The child ends without the program's cleanup at exit, so a private temporary folder it
    // made in the system's would stay behind: its temporary folder is one of the test's own,
    // belonging to the user the child becomes, and removed here once the child has ended.
    QTemporaryDir scratch;
    // Only the superuser has privileges to drop; run as anyone else, the child keeps its user and
    // the folder needs no new owner.
    const bool drops = child.unprivileged && geteuid() == 0;
    if (!scratch.isValid() || (drops && chown(QFile::encodeName(scratch.path()).constData(), kNobody, kNobody) != 0))
        return ChildResult::Failed;
    // Output still buffered here would be copied by the fork and printed twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == -1)
        return ChildResult::Failed;
    if (pid == 0) {
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        // The user goes last, because once it is given up the process may no longer change its
        // groups.
        if (drops &&
            (setgroups(0, nullptr) != 0 || setresgid(kNobody, kNobody, kNobody) != 0 ||
             setresuid(kNobody, kNobody, kNobody) != 0))
            _exit(kCannotDropPrivileges);
        if (child.fileSizeLimit >= 0) {
            // By default the signal would kill the child; ignored, it leaves the write to fail
            // with an error that the work can observe.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(child.fileSizeLimit), rlim_t(child.fileSizeLimit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(kFailed);
        }
        // The child inherits the failures recorded so far, so a failure counts against the work
        // only where there was none before.
        const bool failedBefore = ::testing::Test::HasFailure();
        work();
        // _exit does not flush the stdio buffers, and the messages of failed expectations would be
        // lost.
        std::fflush(nullptr);
        _exit(!failedBefore && ::testing::Test::HasFailure() ? kFailed : 0);
    }
    int status = 0;
    // A child ended by a signal has no exit status and counts as failed.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return ChildResult::Failed;
    switch (WEXITSTATUS(status)) {
    case 0:
        return ChildResult::Passed;
    case kCannotDropPrivileges:
        return ChildResult::CannotDropPrivileges;
    default:
        return ChildResult::Failed;
    }
}

QString shownTipWords()
{
    QString words;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Qt shows its tool tips in a top-level label of this object name.
        if (w->objectName() != QLatin1String("qtooltip_label") || !w->isVisible())
            continue;
        auto* tip = static_cast<QLabel*>(w);
        const QImage shown = tip->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int red = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                red += shown.pixel(x, y) == qRgb(255, 0, 0);
        EXPECT_EQ(red, 0) << "a picture shows in the tip";
        EXPECT_LT(tip->height(), 2 * tip->fontMetrics().lineSpacing()) << "the path is shown on one line";
        // Chooses between plain and rich text as QLabel does, so markup shown literally is
        // returned literally and markup that is rendered is not.
        QTextDocument read;
        if (tip->textFormat() == Qt::PlainText || !Qt::mightBeRichText(tip->text()))
            read.setPlainText(tip->text());
        else
            read.setHtml(tip->text());
        words = read.toPlainText();
    }
    return words;
}

void closeAllWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Hiding sends no close event, so no window can ask about unsaved changes.
        w->hide();
        w->deleteLater();
    }
    // deleteLater only posts an event, and processEvents alone does not deliver deferred
    // deletions.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

QList<ShowPreviewWindow*> shownPreviews()
{
    QList<ShowPreviewWindow*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<ShowPreviewWindow*>(w); p && p->isVisible())
            found << p;
    return found;
}

ShowPreviewWindow* shownPreview()
{
    const QList<ShowPreviewWindow*> found = shownPreviews();
    return found.isEmpty() ? nullptr : found.last();
}

const std::vector<LineSheet>& everyLine()
{
    // Built on the first call; a sheet is made only when its entry's function is called.
    static const std::vector<LineSheet> lines = {
        {"Mortal", [] { return new WodSheetWindow; }},
        {"Vampire", [] { return new VampSheetWindow; }},
        {"Ghoul", [] { return new GhoulSheetWindow; }},
        {"Werewolf", [] { return new WolfSheetWindow; }},
        {"Mage", [] { return new MageSheetWindow; }},
        {"Changeling", [] { return new ChangelingSheetWindow; }},
        {"Skinchanger", [] { return new SkinchangerWindow; }},
        {"NPC", [] { return new NPCSheetWindow; }},
    };
    return lines;
}

}  // namespace testsupport
