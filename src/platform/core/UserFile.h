#pragma once

// Reading a file the user named (a character file, a picture). Such a name may stand for a
// FIFO or a device, where an open or a read would wait for ever, and what stands there can
// change between a look at the name and an open of it. So the file is opened without
// waiting, judged by what was opened, and read from that same descriptor only when it is a
// regular file.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <limits>

namespace platform {

struct UserFile {
    enum class Outcome {
        Read,
        Missing,     // nothing at the name, or a link to nothing
        Folder,
        NotRegular,  // a FIFO, a device, a socket
        TooLarge,    // more bytes than the caller would hold
        Unreadable,  // the system refused it (error says why)
    };
    Outcome outcome = Outcome::Unreadable;
    QByteArray bytes;  // the whole file, when Read
    QString error;     // the system's reason, when Unreadable
};

// Follows links as open does. A file larger than largest is not read at all, and one that
// grows past it while being read is TooLarge too.
UserFile readUserFile(const QString& path, qint64 largest = std::numeric_limits<qint64>::max());

}  // namespace platform
