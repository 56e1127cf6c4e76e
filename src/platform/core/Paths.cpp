#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

// The folder we made is still there as we made it: a real folder (no link), ours, that only
// we may enter. Anything else under its name, after a cleaner took it, is not used.
bool stillOurFolder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
#ifdef Q_OS_UNIX
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return info.ownerId() == ::getuid() && !(info.permissions() & others);
#else
    return true;
#endif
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

QString tempFolder()
{
    if (!tempOverride().isEmpty())
        return tempOverride();
    static std::unique_ptr<QTemporaryDir> dir;
    // A cleaner of the temporary area may take the folder away in the middle of a session:
    // a new one, with a new name and as private as the first, takes its place. Whatever
    // turns up under the old name is left alone.
    if (dir && dir->isValid() && !stillOurFolder(dir->path())) {
        dir->setAutoRemove(false);
        dir.reset();
    }
    if (!dir || !dir->isValid())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/gloamhold-XXXXXX"));
    return dir->path();
}

void setDataFolderOverride(const QString& path) { dataOverride() = path; }
void setStylesheetsFolderOverride(const QString& path) { stylesheetsOverride() = path; }
void setPreferencesFolderOverride(const QString& path) { preferencesOverride() = path; }
void setTempFolderOverride(const QString& path) { tempOverride() = path; }

}  // namespace platform::paths
