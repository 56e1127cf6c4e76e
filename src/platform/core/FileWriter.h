#pragma once

#include <QByteArray>
#include <QString>

class QFileDevice;

// The one way the program writes a file: every byte is checked to have reached the disk
// before the file counts as written, and a write that fails leaves the old file whole.
namespace platform {

enum class WriteOutcome {
    Written,
    FailedUntouched,    // nothing was written over the old file (or there was none)
    FailedRestored,     // written in place, failed, and the whole old text was put back
    FailedNotRestored,  // written in place, failed, and the old text could not be put back whole
};

struct WriteResult {
    WriteOutcome outcome = WriteOutcome::FailedUntouched;
    QString error;  // why it failed, in the system's words; empty when written

    explicit operator bool() const { return outcome == WriteOutcome::Written; }
    // For a file written in place that failed: a sentence, leading space included, to add to
    // the command's message, saying whether the old file is whole again. Empty otherwise.
    QString restoreNote() const;
    // The message of a command whose write failed: its own text, then why, then the restore
    // note. An own text that ends in a colon introduces the cause.
    QString failureMessage(const QString& ownText) const;
};

// A failed command's own text followed by the cause in the system's words, made a sentence.
// Without a cause, the own text alone.
QString withCause(const QString& ownText, const QString& cause);

// Writes a whole file. The text goes to a new file beside the target that is renamed over
// it only once every byte is on disk. A file that did not exist gets the mode the system
// gives a new file (the umask, or the folder's default ACL). A replacement is private until
// its text is complete, then takes the old file's owner, group, access ACL and mode. A
// symbolic link is followed as the system follows it and stays a link; a chain of links that
// never ends, and a link the system would refuse to follow (fs.protected_symlinks), are
// refused. Only a regular file is replaced, and only one the process may write. Where the
// folder refuses the new file or its rename (a read-only or a sticky folder), or the new
// file cannot take the old one's owner, group or ACL, the existing file is written in place,
// so it keeps them (on that write the system itself drops set-id bits, as for any program
// but the superuser's): only when the new text fits, and only if it is still the file that
// was checked. A failure there puts the whole old text back, where any of it was
// overwritten. A file a shell's `>` would refuse (another user's in a shared sticky folder,
// fs.protected_regular) is neither replaced nor written, whoever saves.
WriteResult writeFile(const QString& path, const QByteArray& bytes);

// Writes bytes at an open file's position, then flushes and syncs it, and checks that the
// file now reaches the end of the bytes: a short write (a full disk, a size limit) is a
// failure even where Qt's own buffering would not report it. False with the reason in error.
bool writeAll(QFileDevice& file, const QByteArray& bytes, QString* error = nullptr);

}  // namespace platform
