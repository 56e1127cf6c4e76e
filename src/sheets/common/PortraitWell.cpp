#include "sheets/common/PortraitWell.h"

#include "app/core/FileTypes.h"
#include "sheets/common/PictureWell.h"
#include "sheets/common/core/TraitRules.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>

namespace traits {

namespace {

// No portrait needs more: a bigger picture is refused before it is decoded.
constexpr int MaxSide = 16384;

QImage readPictureFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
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
