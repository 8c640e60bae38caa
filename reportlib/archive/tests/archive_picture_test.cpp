// The archive's picture reader: the PNG files the program writes (8-bit RGB rows without filters)
// read straight and to the pixel as Qt's reader reads them, any other PNG through Qt's reader, and a
// damaged file refused whole, not read in part; the painter takes a picture its writer still holds as
// it is.
#include "reportlib/archive/archive_picture.h"

#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <vector>

namespace reportlib {
namespace {

void AppendUInt32(QByteArray& aOut, quint32 aValue)
{
    char bytes[4];
    qToBigEndian(aValue, bytes);
    aOut.append(bytes, 4);
}

void AppendChunk(QByteArray& aOut, const char (&aType)[5], const QByteArray& aData)
{
    AppendUInt32(aOut, quint32(aData.size()));
    const QByteArray typed = QByteArray(aType, 4) + aData;
    aOut.append(typed);
    AppendUInt32(aOut,
                 quint32(crc32(0L, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()))));
}

// A PNG of the image's pixels as RGB rows, each with the filter byte aFilter (0: none, 1: the byte
// three before subtracted), their zlib stream cut into data chunks of aChunk bytes.
QByteArray Png(const QImage& aImage, char aFilter, qsizetype aChunk)
{
    const QImage rgb = aImage.convertToFormat(QImage::Format_RGB888);
    QByteArray rows;
    for (int y = 0; y < rgb.height(); ++y) {
        rows.append(aFilter);
        const auto* line = reinterpret_cast<const char*>(rgb.constScanLine(y));
        for (int i = 0; i < rgb.width() * 3; ++i)
            rows.append(aFilter == 1 && i >= 3 ? char(line[i] - line[i - 3]) : line[i]);
    }
    uLongf size = compressBound(uLong(rows.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(stream.data()), &size,
              reinterpret_cast<const Bytef*>(rows.constData()), uLong(rows.size()), 6);
    stream.truncate(qsizetype(size));
    QByteArray header;
    AppendUInt32(header, quint32(rgb.width()));
    AppendUInt32(header, quint32(rgb.height()));
    header.append("\x08\x02\x00\x00\x00", 5);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    QByteArray resolution;
    AppendUInt32(resolution, 11811);
    AppendUInt32(resolution, 11811);
    resolution.append('\x01');
    AppendChunk(png, "pHYs", resolution);
    for (qsizetype at = 0; at < stream.size(); at += aChunk)
        AppendChunk(png, "IDAT", stream.mid(at, aChunk));
    AppendChunk(png, "IEND", QByteArray());
    return png;
}

QImage Noise(int aWidth, int aHeight)
{
    std::mt19937 random(5);
    QImage image(aWidth, aHeight, QImage::Format_RGB32);
    for (int y = 0; y < aHeight; ++y)
        for (int x = 0; x < aWidth; ++x)
            image.setPixel(x, y, qRgb(int(random() % 256), int(random() % 256), int(random() % 256)));
    return image;
}

TEST(ArchivePicture, ReadsEveryPngToThePixelAsQtsReaderDoes)
{
    const QImage noise = Noise(37, 23);
    QImage withAlpha(9, 7, QImage::Format_ARGB32);
    withAlpha.fill(qRgba(200, 10, 20, 128));
    QByteArray qtPng;
    QBuffer buffer(&qtPng);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(withAlpha.save(&buffer, "PNG"));
    struct Case
    {
        const char* what;
        QByteArray png;
        QImage expected;
    };
    const Case cases[] = {
        {"unfiltered rows in one data chunk", Png(noise, 0, 1 << 20), noise},
        {"unfiltered rows in chunks of 100 bytes", Png(noise, 0, 100), noise},
        {"filtered rows (Qt's reader)", Png(noise, 1, 1 << 20), noise},
        {"with transparency (Qt's reader)", qtPng, withAlpha},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage read = ReadArchivePicture(c.png);
        const QImage qt = QImage::fromData(c.png, "PNG");
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read, qt);
        EXPECT_EQ(read.convertToFormat(c.expected.format()), c.expected);
        EXPECT_EQ(read.dotsPerMeterX(), qt.dotsPerMeterX());
    }
}

TEST(ArchivePicture, ADamagedFileIsNoPicture)
{
    const QByteArray png = Png(Noise(17, 11), 0, 1 << 20);
    // The data chunk's zlib stream begins after the signature (8), IHDR (25), pHYs (21) and the data
    // chunk's length and type (8).
    constexpr qsizetype cStream = 8 + 25 + 21 + 8;
    QByteArray flipped = png;
    flipped[cStream + 40] = char(flipped[cStream + 40] ^ 0x55);
    const QByteArray cut = png.left(png.size() - 40);
    QByteArray tooHigh = png;
    qToBigEndian(quint32(12), tooHigh.data() + 8 + 8 + 4); // IHDR's height: one row more than the data
    QByteArray huge = png;
    qToBigEndian(quint32(1) << 20, huge.data() + 8 + 8);     // a width of a million
    qToBigEndian(quint32(1) << 20, huge.data() + 8 + 8 + 4); // and a height of a million
    for (const auto& [what, bytes] : {std::pair{"a byte of the stream changed", flipped},
                                      {"cut before its end", cut},
                                      {"fewer rows than the header says", tooHigh},
                                      {"more pixels than a picture may have", huge},
                                      {"no PNG", QByteArray("not a picture")}})
        EXPECT_TRUE(ReadArchivePicture(bytes).isNull()) << what;
}

TEST(ArchivePicture, ThePainterTakesAPictureItsWriterStillHoldsAsItIs)
{
    QImage blue(8, 8, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QImage red = blue;
    red.fill(Qt::red);
    TReportArchive archive;
    const QByteArray png = Png(blue, 0, 1 << 20);
    TArchivePage page;
    page.Size = QSizeF(20, 20);
    page.Items.emplace_back(TArchiveImage{QRectF(0, 0, 20, 20), QRectF(), archive.AddPicture(png)});
    archive.Pages.push_back(page);
    // The held picture stands for the file (here another colour, to tell them apart); without one,
    // or for another file, the file is read.
    const TKnownPictures held = [&](const QByteArray& aPng) { return aPng == png ? red : QImage(); };
    const TKnownPictures other = [&](const QByteArray&) { return QImage(); };
    EXPECT_EQ(TArchivePainter(archive, held).RenderPage(0, 25.4).pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(TArchivePainter(archive, other).RenderPage(0, 25.4).pixel(10, 10), qRgb(0, 0, 255));
    EXPECT_EQ(TArchivePainter(archive).RenderPage(0, 25.4).pixel(10, 10), qRgb(0, 0, 255));
}

} // namespace
} // namespace reportlib
