#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

// What the writer's tests put in place of conditions they cannot make on demand: a disk
// with little free space or one that fails a sync, a new file refused for a reason other
// than the folder's permissions, the system's settings for links and files in shared
// folders, the moment between making the new file and writing it, the moment between
// checking a file and opening it to write in place, and the moment between a write's last
// write call and its check of the file's size (where something else may cut the file). The
// program itself never sets them.
namespace platform {

struct WriterSeams {
    int creationError = 0;     // errno the new file's creation fails with; 0: it is really made
    qint64 bytesAvailable = -1;  // the free space an in-place write sees; -1: the disk's own
    int inPlaceSyncError = 0;  // errno the first sync of an in-place write fails with; 0: the disk's own
    int protectedSymlinks = -1;  // 0 or 1 for fs.protected_symlinks; -1: the system's setting
    int protectedRegular = -1;   // 0, 1 or 2 for fs.protected_regular; -1: the system's setting
    std::function<void(const QString& newFile)> created = {};  // the new file exists, nothing written yet
    std::function<void(const QString& file)> beforeInPlaceOpen = {};  // checked, about to be opened to write in place
    std::function<void(int fd)> beforeSizeCheck = {};  // every write call of a write returned, its size not yet checked
};

// The seams in force; a test sets them and puts back a default WriterSeams when done.
WriterSeams& writerSeams();

}  // namespace platform
