#include "sheets/common/PortraitWell.h"

#include "app/core/FileTypes.h"
#include "platform/core/UserFile.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/core/TraitRules.h"

#include <QBuffer>
#include <QClipboard>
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

QImage readPictureFile(const QString& path)
{
    const platform::UserFile file = platform::readUserFile(path, MaxFileBytes);
    if (file.outcome != platform::UserFile::Outcome::Read)
        return {};
    QBuffer bytes;
    bytes.setData(file.bytes);
    bytes.open(QIODevice::ReadOnly);
    // The extension names the format first, as it does for a reader of the file itself:
    // some formats cannot be told from their bytes.
    QImageReader reader(&bytes, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return {};
    return reader.read();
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
