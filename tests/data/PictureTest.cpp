/*
 * Checks that pictures survive being turned into base64 text and back, and that bytes which are no
 * usable picture give a null image instead of a wrong one.
 */
#include "data/core/Data.h"

#include <QBuffer>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

// Colours and transparency change from pixel to pixel, with alpha falling from 255 to 159 across
// the width, so a lossy format or a lost alpha channel would break the exact comparison.
QImage sample()
{
    QImage img(97, 61, QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 2, y * 4, (x * y) % 256, 255 - x));
    return img;
}

TEST(Picture, RoundTripsInLinesOf76)
{
    const QImage original = sample();
    const QString text = Data::EncodePicture(original);
    const QStringList lines = text.split('\n');
    ASSERT_GT(lines.size(), 2);
    // Stops before the last line, which holds the remainder and may be shorter.
    for (int i = 0; i + 1 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76);
    EXPECT_LE(lines.last().size(), 76);

    // Readers undo the base64 themselves; line breaks of any kind are ignored.
    for (const QString& form : {text, QString(text).remove('\n'), QString(text).replace('\n', "\r\n")}) {
        const QImage back = Data::DecodePicture(QByteArray::fromBase64(form.toLatin1()));
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32), original);
    }
}

TEST(Picture, CorruptOrHugeBytesGiveNoPicture)
{
    EXPECT_TRUE(Data::DecodePicture("not a picture at all").isNull());
    EXPECT_TRUE(Data::DecodePicture({}).isNull());
    QByteArray png = QByteArray::fromBase64(Data::EncodePicture(sample()).toLatin1());
    EXPECT_TRUE(Data::DecodePicture(png.left(png.size() / 2)).isNull());

    // A header claiming 60000 x 60000 pixels is refused before anything is allocated.
    QByteArray big = png;
    const QByteArray ihdr = "IHDR";
    // In a PNG header the width follows directly after the four letters of the tag, then the
    // height, each in four bytes with the highest first: 0xEA60 is 234 * 256 + 96 = 60000.
    const qsizetype at = big.indexOf(ihdr) + 4;
    const char side[4] = {0, 0, char(0xEA), 0x60};
    big.replace(at, 4, QByteArray(side, 4));
    big.replace(at + 4, 4, QByteArray(side, 4));
    EXPECT_TRUE(Data::DecodePicture(big).isNull());
}

}  // namespace
