#include "sheets/common/PortraitWell.h"

#include "app/core/FileTypes.h"
#include "platform/core/UserFile.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/core/TraitRules.h"

#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace traits {

namespace {

// No portrait needs more: a bigger picture is refused before it is decoded.
constexpr int MaxSide = 16384;
// Nor a file this large: a portrait is a photograph or a drawing of a few megabytes, so a
// larger file is refused before anything of it is read into memory.
constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;

QImage readPicture(QFile& file, const QByteArray& format)
{
    if (!file.seek(0))
        return {};
    QImageReader reader(&file, format);
    if (!reader.canRead())
        return {};
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return {};
    return reader.read();
}

QImage readPictureFile(const QString& path)
{
    const platform::UserFile opened = platform::UserFile::open(path, MaxFileBytes);
    QFile file;
    if (opened.outcome() != platform::UserFile::Outcome::Opened ||
        !file.open(opened.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    // The extension names the format first, as it does for a reader of the file itself:
    // some formats cannot be told from their bytes. But a picture is often named for another
    // format than its own (a download saved as .jpg): where the extension's reader cannot
    // read it, the bytes decide.
    const QImage named = readPicture(file, QFileInfo(path).suffix().toLower().toLatin1());
    return named.isNull() ? readPicture(file, {}) : named;
}

}  // namespace

QStringList portraitFileExtensions()
{
    QStringList out;
    for (const FileType& type : ImageTypes::types()) {
        for (const QString& ext : type.extensionList())
            out << ext.mid(ext.startsWith(QLatin1Char('.')) ? 1 : 0);
    }
    return out;
}

QImage droppedPicture(const sheets::DropItem& item)
{
    if (!item.picture.isNull())
        return item.picture;
    if (!item.file.isEmpty())
        return readPictureFile(item.file);
    return {};
}

QImage fitToWell(const QImage& picture, QSize well)
{
    const QSize shown = fitInto(picture.size(), well);
    if (shown.isEmpty())
        return {};
    QImage fitted(well, QImage::Format_RGB32);
    if (fitted.isNull())
        return {};
    fitted.fill(Qt::white);
    QPainter painter(&fitted);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), shown), picture);
    return fitted;
}

void copyPicture(const QImage& picture)
{
    if (!picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
}

}  // namespace traits
