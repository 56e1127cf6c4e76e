#pragma once

// Opening a file the user named (a character file, a picture). Such a name may stand for a
// FIFO, a device or a socket, where an open may wait for ever or act by itself (a tape
// rewinds), and what stands there can change between a look at the name and an open of it.
// So the name is looked at first and only a regular file is opened, without waiting; what
// was opened is judged again, and the caller reads that same descriptor as a stream, so no
// copy of a whole file is held.

#include <QString>
#include <QtGlobal>

#include <limits>

namespace platform {

class UserFile {
public:
    enum class Outcome {
        Opened,
        Missing,     // nothing at the name, or a link to nothing
        Folder,
        NotRegular,  // a FIFO, a device, a socket
        TooLarge,    // more bytes than the caller would read
        Unreadable,  // the system refused it (error says why)
    };

    // Follows links as open does. A file larger than largest is refused.
    static UserFile open(const QString& path, qint64 largest = std::numeric_limits<qint64>::max());

    UserFile(UserFile&& other) noexcept;
    UserFile& operator=(UserFile&& other) noexcept;
    ~UserFile();

    Outcome outcome() const { return result; }
    QString error() const { return reason; }  // the system's reason, when Unreadable
    // Open for reading at the file's start, blocking as usual, when Opened; -1 otherwise.
    // It closes with this object.
    int descriptor() const { return fd; }

private:
    UserFile(Outcome outcome, int error);
    explicit UserFile(int openFd) : result(Outcome::Opened), fd(openFd) {}

    Outcome result = Outcome::Unreadable;
    QString reason;
    int fd = -1;
};

}  // namespace platform
