#include "sheets/common/PortraitWell.h"

#include "app/core/FileTypes.h"
#include "platform/core/UserFile.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/core/TraitRules.h"

#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace traits {

namespace {

// No portrait needs more: a bigger picture is refused before it is decoded.
constexpr int MaxSide = 16384;
// Nor this many bytes: a portrait is a photograph or a drawing of a few megabytes, so a
// larger file is refused before anything of it is read into memory, and dropped data as
// large is refused alike.
constexpr qint64 MaxBytes = 256 * 1024 * 1024;

// The four formats a portrait may be in, each known by its first bytes. Only their readers
// ever see a dropped file or dropped data: another reader (a drawing format, say) could reach
// for further files the drawing names, a FIFO among them, or inflate a few bytes into
// gigabytes.
QByteArray pictureFormatOf(QIODevice& device)
{
    const QByteArray head = device.peek(8);
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    if (head.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return "gif";
    if (head.startsWith("BM"))
        return "bmp";
    return {};
}

// A dropped file and dropped data are read alike, as a stream.
QImage readPicture(QIODevice& device)
{
    // The bytes decide, not the name or the offered type: a picture is often named for
    // another format than its own (a download saved as .jpg), and .pict names none the
    // program reads.
    const QByteArray format = pictureFormatOf(device);
    if (format.isEmpty())
        return {};
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > MaxSide || size.height() > MaxSide))
        return {};
    return reader.read();
}

QImage readPictureFile(const QString& path)
{
    const platform::UserFile opened = platform::UserFile::open(path, MaxBytes);
    QFile file;
    if (opened.outcome() != platform::UserFile::Outcome::Opened ||
        !file.open(opened.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    return readPicture(file);
}

QImage readPictureData(const QByteArray& bytes)
{
    if (bytes.size() > MaxBytes)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    return readPicture(buffer);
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
    // A drag may offer a picture's bytes and its file both: bytes that are no picture leave
    // the file to be read.
    const QImage fromData = readPictureData(item.pictureBytes);
    if (!fromData.isNull() || item.file.isEmpty())
        return fromData;
    return readPictureFile(item.file);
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
