// A PNG writer for report pictures.
#include "app/report/report_png.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <cstring>

namespace app {

namespace {

constexpr std::uint8_t cColourTypeRgb = 2;
constexpr std::uint8_t cColourTypeRgba = 6;
constexpr std::uint8_t cFilterNone = 0;
// Stored, not packed: the picture only passes through memory (to the report library, into the
// report archive and to the PDF writer, which packs it itself), where packing cost more than its
// bytes; even zlib's fastest level took 50 ms for a picture of 1972 x 1182 pixels.
constexpr int cDeflateLevel = 0;

void appendUInt32(QByteArray& aOut, quint32 aValue)
{
    char bytes[4];
    qToBigEndian(aValue, bytes);
    aOut.append(bytes, 4);
}

// A chunk: length, type, data and the CRC of type and data.
void appendChunk(QByteArray& aOut, const char (&aType)[5], const QByteArray& aData)
{
    appendUInt32(aOut, quint32(aData.size()));
    const qsizetype start = aOut.size();
    aOut.append(aType, 4);
    aOut.append(aData);
    const auto* typed = reinterpret_cast<const Bytef*>(aOut.constData() + start);
    appendUInt32(aOut, quint32(crc32(crc32(0L, Z_NULL, 0), typed, uInt(aOut.size() - start))));
}

// The keyword of a text chunk for the image text key aKey. PNG allows 1 to 79 printable Latin-1
// characters without leading, trailing or consecutive spaces (PNG specification, 11.3.4.2), and a
// reader drops a chunk with any other keyword: characters outside Latin-1 become '?', control
// characters spaces. Empty for a key that leaves no character.
QByteArray textKeyword(const QString& aKey)
{
    constexpr qsizetype cMaxKeyword = 79;
    QByteArray keyword;
    for (const QChar c : aKey) {
        const char16_t u = c.unicode();
        const bool printable = (u > 0x20 && u < 0x7f) || (u > 0xa0 && u <= 0xff);
        if (printable || u > 0xff)
            keyword.append(printable ? char(u) : '?');
        else if (!keyword.isEmpty() && !keyword.endsWith(' '))
            keyword.append(' ');
    }
    return keyword.left(cMaxKeyword).trimmed();
}

} // namespace

QByteArray EncodeReportPng(const QImage& aImage)
{
    if (aImage.isNull())
        return QByteArray();
    const bool alpha = aImage.hasAlphaChannel();
    const QImage rows = aImage.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(rows.width()) * (alpha ? 4 : 3);

    // Every row starts with its filter type.
    QByteArray raw(rows.height() * (rowBytes + 1), Qt::Uninitialized);
    char* at = raw.data();
    for (int y = 0; y < rows.height(); ++y) {
        *at++ = char(cFilterNone);
        std::memcpy(at, rows.constScanLine(y), size_t(rowBytes));
        at += rowBytes;
    }
    uLongf packedSize = compressBound(uLong(raw.size()));
    QByteArray packed(qsizetype(packedSize), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(raw.constData()), uLong(raw.size()), cDeflateLevel) != Z_OK)
        return QByteArray();
    packed.truncate(qsizetype(packedSize));

    QByteArray header;
    appendUInt32(header, quint32(rows.width()));
    appendUInt32(header, quint32(rows.height()));
    header.append(char(8)); // bits per channel
    header.append(char(alpha ? cColourTypeRgba : cColourTypeRgb));
    header.append(3, char(0)); // deflate, adaptive filtering (each row names its filter), no interlace
    QByteArray resolution;
    appendUInt32(resolution, quint32(qMax(0, aImage.dotsPerMeterX())));
    appendUInt32(resolution, quint32(qMax(0, aImage.dotsPerMeterY())));
    resolution.append(char(1)); // unit: the metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(8 + 25 + 21 + packed.size() + 12 + 12);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "pHYs", resolution);
    // The image's texts (a formula picture carries its markup) as international text chunks:
    // keyword, no compression, no language, the text in UTF-8.
    for (const QString& key : aImage.textKeys()) {
        // A text without a key is left out, as Qt's own writer leaves it: QImage gives no such text
        // alone (text() of the empty key is every text of the image joined), and PNG has no chunk
        // without a keyword.
        QByteArray text = textKeyword(key);
        if (text.isEmpty())
            continue;
        text.append(5, char(0)); // ends the keyword; compression flag and method; empty language and
                                 // translated keyword, each ended
        text.append(aImage.text(key).toUtf8());
        appendChunk(png, "iTXt", text);
    }
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace app
