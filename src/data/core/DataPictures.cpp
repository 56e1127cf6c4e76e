// A portrait travels inside the character file as base64 of its PNG bytes.

#include "data/core/Data.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace Data {

namespace {

constexpr int kLineLength = 76;

}  // namespace

// The picture is written as PNG into memory, turned into base64 and cut into lines. If the writer
// produces no bytes, the result is an empty string.
QString EncodePicture(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.write(picture);
    const QByteArray base64 = png.toBase64();
    QString out;
    out.reserve(base64.size() + base64.size() / kLineLength + 1);
    for (qsizetype i = 0; i < base64.size(); i += kLineLength) {
        // The line end goes between lines, not after the last: 100 characters give 76, a line end,
        // then 24.
        if (i > 0)
            out += QLatin1Char('\n');
        out += QLatin1String(base64.mid(i, kLineLength));
    }
    return out;
}

QImage DecodePicture(const QByteArray& pngBytes)
{
    if (pngBytes.isEmpty() || pngBytes.size() > kMaxPictureBytes)
        return {};
    QBuffer buffer;
    buffer.setData(pngBytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    // The size is asked for before the pixels are read, so an oversized picture is refused before
    // decoding. Both limits count: 8192 x 8192 just passes, while 16384 x 16384 fails on its pixel
    // total.
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
        static_cast<qint64>(size.width()) * size.height() > kMaxPicturePixels)
        return {};
    QImage picture;
    if (!reader.read(&picture))
        return {};
    return picture;
}

}  // namespace Data
