/*
 * Each folder getter first consults a process-wide override string and computes a location only
 * when that string is empty. Program data is looked for near the executable, preferences in Qt's
 * per-user configuration location, and temporary files in one TempFolders object kept until the
 * program exits. Overrides are read on each call, so a change takes effect at the next request,
 * while paths already handed out stay as they were.
 */
#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace platform::paths {

namespace {

QString& dataOverride()
{
    static QString path;
    return path;
}

QString& stylesheetsOverride()
{
    static QString path;
    return path;
}

QString& preferencesOverride()
{
    static QString path;
    return path;
}

QString& tempOverride()
{
    static QString path;
    return path;
}

// For a program in /opt/bin, "ulmdata" is tried as /opt/bin/ulmdata, then as
// /opt/share/gloamhold/ulmdata. When neither exists the first is returned, so a result is no proof
// that the folder is there.
QString besideProgram(const QString& name)
{
    const QString appDir = QCoreApplication::applicationDirPath();
    const QString beside = QDir(appDir).filePath(name);
    if (QDir(beside).exists())
        return beside;
    const QString installed = QDir::cleanPath(QDir(appDir).filePath(QStringLiteral("../share/gloamhold/") + name));
    if (QDir(installed).exists())
        return installed;
    return beside;
}

}  // namespace

QString dataFolder() { return dataOverride().isEmpty() ? besideProgram(QStringLiteral("ulmdata")) : dataOverride(); }

QString stylesheetsFolder()
{
    return stylesheetsOverride().isEmpty() ? besideProgram(QStringLiteral("stylesheets")) : stylesheetsOverride();
}

QString preferencesFolder()
{
    if (!preferencesOverride().isEmpty())
        return preferencesOverride();
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(dir);
    return dir;
}

TempFolders::TempFolders(QString pattern, std::function<void(const QString&)> afterMaking)
    : pattern(std::move(pattern)), afterMaking(std::move(afterMaking))
{
}

TempFolders::~TempFolders()
{
    for (const Made& folder : made)
        if (stillOurs(folder))
            QDir(folder.path).removeRecursively();
}

std::optional<TempFolders::Identity> TempFolders::identityOf(const QString& path)
{
#ifdef Q_OS_UNIX
    // A link put in the folder's place is not the folder.
    std::optional<Identity> seen = platform::identityOf(path);
    if (!seen || !seen->folder)
        return std::nullopt;
    return seen;
#else
    // Here every real folder gets the same blank identity, so stillOurs can tell a missing folder
    // or a link, but not a replacement folder.
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return std::nullopt;
    return Identity{};
#endif
}

// An empty optional never equals an identity, so a folder that has gone counts as not ours.
bool TempFolders::stillOurs(const Made& folder) const { return identityOf(folder.path) == folder.identity; }

QString TempFolders::path()
{
    // A cleaner of the temporary area may take the folder away in the middle of a session:
    // a new one, with a new name and as private as the first, takes its place. Whatever
    // turns up under the old name is left alone.
    if (!made.empty() && stillOurs(made.back()))
        return made.back().path;
    QTemporaryDir dir(pattern);
    if (!dir.isValid())
        return {};
    // The local QTemporaryDir would otherwise delete the folder on return; removal is left to the
    // destructor of TempFolders.
    dir.setAutoRemove(false);
    if (afterMaking)
        afterMaking(dir.path());
    if (const std::optional<Identity> seen = identityOf(dir.path())) {
        made.push_back({dir.path(), *seen});
        return dir.path();
    }
    return {};
}

QString tempFolder()
{
    if (!tempOverride().isEmpty())
        return tempOverride();
    // Built at the first call without an override, so the temporary location is read once.
    static TempFolders folders(QDir::tempPath() + QStringLiteral("/gloamhold-XXXXXX"));
    return folders.path();
}

void setDataFolderOverride(const QString& path) { dataOverride() = path; }
void setStylesheetsFolderOverride(const QString& path) { stylesheetsOverride() = path; }
void setPreferencesFolderOverride(const QString& path) { preferencesOverride() = path; }
void setTempFolderOverride(const QString& path) { tempOverride() = path; }

}  // namespace platform::paths
