// The PNG writer of report pictures: a file that a PNG reader takes without a complaint, with the
// image's pixels, resolution and texts, and chunks that are whole and name keywords PNG allows; a
// text without a key, which no keyword can carry, is left out; pictures of every kind read back to
// the pixel, and a drawing takes a small part of its pixels' bytes.
#include "app/report/report_png.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>
#include <vector>

namespace app {
namespace {

struct Chunk
{
    QByteArray type;
    QByteArray data;
    bool crcMatches = false;
};

// The chunks of a PNG file in their order; a wrong signature or a cut chunk is a failure of the test.
std::vector<Chunk> Chunks(const QByteArray& aPng)
{
    std::vector<Chunk> chunks;
    EXPECT_TRUE(aPng.startsWith(QByteArray("\x89PNG\r\n\x1a\n", 8)));
    for (qsizetype at = 8; at < aPng.size();) {
        if (at + 12 > aPng.size()) {
            ADD_FAILURE() << "a chunk cut at byte " << at;
            break;
        }
        const auto length = qsizetype(qFromBigEndian<quint32>(aPng.constData() + at));
        if (at + 12 + length > aPng.size()) {
            ADD_FAILURE() << "a chunk cut at byte " << at;
            break;
        }
        const QByteArray typeAndData = aPng.mid(at + 4, 4 + length);
        const quint32 crc = qFromBigEndian<quint32>(aPng.constData() + at + 8 + length);
        chunks.push_back(
            {typeAndData.left(4), typeAndData.mid(4),
             crc == crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(typeAndData.constData()),
                          uInt(typeAndData.size()))});
        at += 12 + length;
    }
    return chunks;
}

QStringList gReaderMessages;

void RecordReaderMessage(QtMsgType, const QMessageLogContext&, const QString& aMessage)
{
    gReaderMessages << aMessage;
}

// The file read back by Qt's PNG reader, with every message it gave (libpng's warnings among them).
QImage ReadBack(QByteArray aPng, QStringList& aMessages)
{
    gReaderMessages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(RecordReaderMessage);
    QBuffer buffer(&aPng);
    QImageReader reader(&buffer, "png");
    const QImage image = reader.read();
    qInstallMessageHandler(previous);
    aMessages = gReaderMessages;
    return image;
}

TEST(ReportPng, AReaderTakesTheFileWithThePixelsResolutionAndTextsOfTheImage)
{
    // An opaque picture and one with transparent and half-transparent pixels (RGBA).
    QImage opaque(7, 5, QImage::Format_RGB32);
    opaque.fill(QColor(38, 125, 212));
    opaque.setPixel(3, 2, qRgb(255, 255, 255));
    QImage transparent(5, 3, QImage::Format_ARGB32);
    transparent.fill(Qt::transparent);
    transparent.setPixel(1, 1, qRgba(200, 10, 20, 128));
    for (QImage* image : {&opaque, &transparent}) {
        SCOPED_TRACE(image->hasAlphaChannel() ? "RGBA" : "RGB");
        image->setDotsPerMeterX(11811); // 300 dpi
        image->setDotsPerMeterY(11811);
        image->setText(QStringLiteral("Formula"), QString::fromUtf8("F_{v,Ed} ≤ F_{v,Rd} · α"));
        // Left out: a text chunk without a keyword is one a reader drops with a warning.
        image->setText(QString(), QStringLiteral("A text without a key"));
        QStringList messages;
        const QImage read = ReadBack(EncodeReportPng(*image), messages);
        ASSERT_FALSE(read.isNull());
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        const QImage::Format format = image->hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(read.convertToFormat(format), image->convertToFormat(format));
        EXPECT_EQ(read.dotsPerMeterX(), 11811);
        EXPECT_EQ(read.dotsPerMeterY(), 11811);
        EXPECT_EQ(read.textKeys(), QStringList{QStringLiteral("Formula")});
        EXPECT_EQ(read.text(QStringLiteral("Formula")), QString::fromUtf8("F_{v,Ed} ≤ F_{v,Rd} · α"));
    }
}

TEST(ReportPng, EveryPictureReadsBackToThePixel)
{
    // The rows are packed by matches with the row above and the pixel before; these pictures take
    // every way through it: rows like the one above, runs of one colour, noise that matches nothing,
    // matches of 259 and 260 bytes (more than one match can hold, with a rest of one or two bytes),
    // rows too far apart for a match, one pixel, and transparent pixels.
    std::mt19937 random(3);
    const auto noise = [&random](QImage aImage) {
        for (int y = 0; y < aImage.height(); ++y)
            for (int x = 0; x < aImage.width(); ++x)
                aImage.setPixel(x, y,
                                qRgba(int(random() % 256), int(random() % 256), int(random() % 256),
                                      aImage.hasAlphaChannel() ? int(random() % 256) : 255));
        return aImage;
    };
    const auto drawing = [](int aWidth, int aHeight) {
        QImage image(aWidth, aHeight, QImage::Format_RGB888);
        image.fill(Qt::white);
        for (int y = aHeight / 4; y < aHeight / 2; ++y)
            for (int x = aWidth / 3; x < aWidth / 2; ++x)
                image.setPixel(x, y, qRgb(80, 60, 40));
        for (int x = 0; x < aWidth; ++x)
            image.setPixel(x, (x * 7) % aHeight, qRgb(0, 0, 0));
        return image;
    };
    struct Case
    {
        const char* what;
        QImage image;
    };
    QImage uniformRgba(66, 3, QImage::Format_ARGB32);
    uniformRgba.fill(qRgba(10, 200, 30, 90));
    QImage rowOf259(86, 4, QImage::Format_RGB32); // 1 + 3 x 86 bytes a row
    rowOf259.fill(QColor(7, 8, 9));
    QImage wide(11000, 3, QImage::Format_RGB888); // rows 33,001 bytes apart
    wide.fill(Qt::white);
    wide.setPixel(5000, 1, qRgb(1, 2, 3));
    QImage wide32 = wide.convertToFormat(QImage::Format_RGB32);
    QImage one(1, 1, QImage::Format_RGB32);
    one.fill(QColor(200, 100, 50));
    const Case cases[] = {
        {"a drawing", drawing(301, 97)},
        {"noise", noise(QImage(53, 29, QImage::Format_RGB32))},
        {"noise with transparency", noise(QImage(31, 17, QImage::Format_ARGB32))},
        {"runs of 260 bytes, transparent", uniformRgba},
        {"rows of 259 bytes", rowOf259},
        {"rows too far apart", wide},
        {"rows too far apart, 32 bits a pixel", wide32},
        {"one pixel", one},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList messages;
        const QImage read = ReadBack(EncodeReportPng(c.image), messages);
        ASSERT_FALSE(read.isNull());
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        const QImage::Format format =
            c.image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        EXPECT_EQ(read.convertToFormat(format), c.image.convertToFormat(format));
    }
    // A drawing of a picture's size at print resolution: white, an area and lines, in less than a
    // twentieth of its 7 MB.
    const QImage picture = drawing(1972, 1182);
    EXPECT_LT(EncodeReportPng(picture).size(), qsizetype(1972) * 1182 * 3 / 20);
}

TEST(ReportPng, EveryChunkIsWholeAndEveryTextHasAKeywordPngAllows)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Keys in the order QImage lists them (sorted), each with the keyword PNG allows for it: 1 to 79
    // printable Latin-1 characters, no space at either end and none twice. The text without a key,
    // and one whose key is blanks only, have no chunk.
    const QString longKey(100, QLatin1Char('K'));
    image.setText(QString(), QStringLiteral("without a key"));
    image.setText(QStringLiteral(" \t "), QStringLiteral("blanks"));
    const std::pair<QString, QByteArray> keys[] = {
        {QStringLiteral("  two  spaces "), "two spaces"},
        {QStringLiteral("Formula"), "Formula"},
        {longKey, QByteArray(79, 'K')},
        {QString::fromUtf8("Maß\tα"), "Ma\xdf ?"},
    };
    for (const auto& [key, keyword] : keys)
        image.setText(key, QStringLiteral("text of ") + key);
    const std::vector<Chunk> chunks = Chunks(EncodeReportPng(image));
    ASSERT_GE(chunks.size(), 4u);
    EXPECT_EQ(chunks.front().type, "IHDR");
    EXPECT_EQ(chunks.back().type, "IEND");
    std::vector<QByteArray> keywords;
    for (const Chunk& chunk : chunks) {
        EXPECT_TRUE(chunk.crcMatches) << chunk.type.toStdString();
        if (chunk.type != "iTXt")
            continue;
        // Keyword, its end, no compression (flag and method 0), an empty language and translated
        // keyword, each ended, then the text in UTF-8.
        const qsizetype end = chunk.data.indexOf('\0');
        ASSERT_GT(end, 0) << "a text chunk without a keyword";
        keywords.push_back(chunk.data.left(end));
        EXPECT_EQ(chunk.data.mid(end, 5), QByteArray(5, '\0'));
    }
    ASSERT_EQ(keywords.size(), std::size(keys));
    for (std::size_t i = 0; i < keywords.size(); ++i) {
        SCOPED_TRACE(keys[i].first.toStdString());
        EXPECT_EQ(keywords[i], keys[i].second);
    }
}

} // namespace
} // namespace app
