#pragma once

#include "ScriptedDialogs.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

class ShowPreviewWindow;
namespace sheets {
class CharacterSheet;
}

namespace testsupport {

// A file or folder below tests/fixtures.
QString fixture(const QString& relativePath);

// A file's bytes (empty when it cannot be read), and a file made to hold bytes.
QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);
// A socket bound at path and closed again, so that only its name stays; false where none
// could be made there.
bool makeSocket(const QString& path);

// A drawing (SVG) that shows another file, named by its path.
QByteArray drawingShowing(const QString& file);

// Lets every reader that opens the FIFO go at once with nothing to read, and counts them:
// what should never open it does not hold the test for ever where it does.
class FifoWatch {
public:
    explicit FifoWatch(const QString& fifo);
    ~FifoWatch();
    FifoWatch(const FifoWatch&) = delete;
    FifoWatch& operator=(const FifoWatch&) = delete;
    int readers() const { return opened; }

private:
    std::atomic<bool> done{false};
    std::atomic<int> opened{0};
    std::thread writer;
};

// The words of the tip on screen as a user reads them; nothing when no tip shows. A tip that
// shows a picture (a red pixel in its grab) or takes more than one line fails the test.
QString shownTipWords();

// Closes and deletes every top-level window a test left behind.
void closeAllWindows();

// The preview windows on screen, and the one a single preview command has shown (nullptr
// when none shows).
QList<ShowPreviewWindow*> shownPreviews();
ShowPreviewWindow* shownPreview();

// Work a test runs in a forked child: permission bits do not stop the superuser, and a
// file-size limit must not outlast the work. The child's failed expectations are printed
// as usual and make the result Failed.
struct Child {
    bool unprivileged = false;  // becomes the user and group 65534 when run as the superuser
    long long fileSizeLimit = -1;  // bytes; SIGXFSZ is ignored, so a write past it fails
};
enum class ChildResult { Passed, Failed, CannotDropPrivileges };
ChildResult runInChild(const Child& child, const std::function<void()>& work);
constexpr unsigned kNobody = 65534;

// A line's sheet, for what every line does alike.
struct LineSheet {
    const char* label;                              // the title label: "Mortal", "Vampire"...
    std::function<sheets::CharacterSheet*()> make;  // a new blank sheet, not shown
};
// The eight lines, Mortal first.
const std::vector<LineSheet>& everyLine();

}  // namespace testsupport
