#pragma once

// What a program needs from the system to meet other copies of itself run by the same user:
// files known by what they are rather than by their names, a folder no other user can enter,
// a lock the kernel ends with its holder, and the user on the other end of a local socket.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace platform {

// What a name stands for right now. A name can be given to another file at any moment (a
// cleaner removes it, someone makes a new one), so a file is recognised by its device and
// inode, never by its name.
struct FileIdentity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    unsigned owner = 0;
    unsigned permissions = 0;  // mode bits, type excluded
    bool folder = false;
    bool operator==(const FileIdentity&) const = default;
};
// Nothing when the name stands for nothing. A link is itself, not what it points to.
std::optional<FileIdentity> identityOf(const QString& path);

// A folder in tempFolder that only this user can enter (made when missing). Anyone may make
// that name first, so it is used only while it is a folder, not a link, of this user with
// mode 0700. Empty when it cannot be had (whyNone says why).
QString privateFolderIn(const QString& tempFolder, QString* whyNone);

// Gives the file at from the name to, replacing whatever had it in one step: nobody sees the
// name missing. False with why when it cannot.
bool moveOver(const QString& from, const QString& to, QString* why);

// The most bytes a command line of any launch of this user can hold, whatever its stack limit.
qint64 longestCommandLine();

// Whether the other end of a connected local socket runs as this user.
bool peerIsThisUser(qintptr socketDescriptor);

// An exclusive lock on the file at path (made when missing, never removed: a launch that
// removed it while another waited on it would let two launches lock two different files).
// The kernel holds it for this object, excluding other objects in this process too, and ends
// it when the holder ends however it ends, so a lock is never left behind.
class ExclusiveLock {
public:
    enum class Wait { UntilFree, NotAtAll };
    ExclusiveLock(const QString& path, Wait wait);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool isLocked() const { return descriptor >= 0; }
    // Why it is not locked (held by another when not waited for, or the file cannot be had).
    QString errorString() const { return error; }

private:
    int descriptor = -1;
    QString error;
};

}  // namespace platform
