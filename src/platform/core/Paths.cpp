#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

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
    if (!dir || !dir->isValid())
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/gloamhold-XXXXXX"));
    return dir->path();
}

void setDataFolderOverride(const QString& path) { dataOverride() = path; }
void setStylesheetsFolderOverride(const QString& path) { stylesheetsOverride() = path; }
void setPreferencesFolderOverride(const QString& path) { preferencesOverride() = path; }
void setTempFolderOverride(const QString& path) { tempOverride() = path; }

}  // namespace platform::paths
