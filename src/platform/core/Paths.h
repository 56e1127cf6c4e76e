#pragma once

#include "platform/core/UserRuntime.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Where the program finds its rules data, stylesheets, preferences and temporary files.
namespace platform::paths {

// "ulmdata" beside the program, else ../share/gloamhold/ulmdata of an installed build.
QString dataFolder();
QString stylesheetsFolder();
// The per-user preferences folder (created on demand); test mode in tests.
QString preferencesFolder();
// A private per-user folder for temporary files, made on first use and made anew when it has gone.
QString tempFolder();

// The private temporary folders of one run, which tempFolder() hands out. Each is known by
// what we saw right after making it (device, inode, owner, mode), not by what we asked for:
// some file systems report another owner or mode (NFS with root squashed, FAT or NTFS
// mounted with uid= or umask=), and a folder there must still count as ours.
// In the header so tests can stand in for such a file system: afterMaking changes a new folder
// before what we see of it is taken.
class TempFolders {
public:
    // pattern: a QTemporaryDir template, "/tmp/gloamhold-XXXXXX".
    explicit TempFolders(QString pattern, std::function<void(const QString&)> afterMaking = {});
    // Removes every folder made that is still the one we made; a name something else has
    // taken since is left alone.
    ~TempFolders();
    TempFolders(const TempFolders&) = delete;
    TempFolders& operator=(const TempFolders&) = delete;

    // The current folder; a new one when it has gone or its name holds something else.
    QString path();

private:
    using Identity = platform::FileIdentity;
    struct Made {
        QString path;
        Identity identity;
    };
    static std::optional<Identity> identityOf(const QString& path);
    bool stillOurs(const Made& folder) const;

    QString pattern;
    std::function<void(const QString&)> afterMaking;
    std::vector<Made> made;  // the last is the current one
};

// Tests point the program at fixture folders; an empty path restores the default.
void setDataFolderOverride(const QString& path);
void setStylesheetsFolderOverride(const QString& path);
// Tests that write the preferences file give each run a folder of its own.
void setPreferencesFolderOverride(const QString& path);
// Tests of a failed write point the temporary folder at a place that cannot hold files.
void setTempFolderOverride(const QString& path);

}  // namespace platform::paths
