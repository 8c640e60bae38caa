// A PNG writer for report pictures.
#include "app/report/report_png.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace app {

namespace {

constexpr std::uint8_t cColourTypeRgb = 2;
constexpr std::uint8_t cColourTypeRgba = 6;
constexpr std::uint8_t cFilterNone = 0;

// Deflate (RFC 1951) limits: a match is 3 to 258 bytes long and reaches at most 32,768 bytes back.
constexpr int cMinMatch = 3;
constexpr int cMaxMatch = 258;
constexpr qsizetype cMaxDistance = 32768;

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

// A code of the fixed Huffman codes with its extra bits, as it goes into the stream: the bits in the
// order they are written (a Huffman code's bits reversed, the extra bits after it) and their count.
struct TCode
{
    std::uint32_t bits = 0;
    int count = 0;
};

std::uint32_t Reversed(std::uint32_t aCode, int aLength)
{
    std::uint32_t r = 0;
    for (int i = 0; i < aLength; ++i)
        r |= ((aCode >> i) & 1u) << (aLength - 1 - i);
    return r;
}

// The fixed literal/length code of a symbol 0 to 287 (RFC 1951, 3.2.6).
TCode FixedSymbol(int aSymbol)
{
    if (aSymbol < 144)
        return {Reversed(0x30 + std::uint32_t(aSymbol), 8), 8};
    if (aSymbol < 256)
        return {Reversed(0x190 + std::uint32_t(aSymbol - 144), 9), 9};
    if (aSymbol < 280)
        return {Reversed(std::uint32_t(aSymbol - 256), 7), 7};
    return {Reversed(0xc0 + std::uint32_t(aSymbol - 280), 8), 8};
}

// The length codes of RFC 1951, 3.2.5: the first length of each code and its extra bits.
constexpr std::array<int, 29> cLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> cLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> cDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> cDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

struct TFixedCodes
{
    std::array<TCode, 256> literal;
    // By length 3 to 258, its code and extra bits.
    std::array<TCode, cMaxMatch + 1> length;
    TCode endOfBlock;
};

const TFixedCodes& FixedCodes()
{
    static const TFixedCodes codes = [] {
        TFixedCodes c;
        for (int v = 0; v < 256; ++v)
            c.literal[std::size_t(v)] = FixedSymbol(v);
        for (int s = 0; s < int(cLengthBase.size()); ++s) {
            const int next =
                s + 1 < int(cLengthBase.size()) ? cLengthBase[std::size_t(s) + 1] : cMaxMatch + 1;
            // 258 has a code of its own (285), not the last of code 284's range.
            for (int l = cLengthBase[std::size_t(s)]; l < next && l <= cMaxMatch; ++l) {
                const TCode symbol = FixedSymbol(257 + s);
                const auto extra = std::uint32_t(l - cLengthBase[std::size_t(s)]);
                c.length[std::size_t(l)] = {symbol.bits | (extra << symbol.count),
                                            symbol.count + cLengthExtra[std::size_t(s)]};
            }
        }
        c.endOfBlock = FixedSymbol(256);
        return c;
    }();
    return codes;
}

// The fixed distance code of a distance 1 to 32,768 with its extra bits.
TCode DistanceCode(qsizetype aDistance)
{
    int s = int(cDistanceBase.size()) - 1;
    while (cDistanceBase[std::size_t(s)] > aDistance)
        --s;
    const auto extra = std::uint32_t(aDistance - cDistanceBase[std::size_t(s)]);
    return {Reversed(std::uint32_t(s), 5) | (extra << 5), 5 + cDistanceExtra[std::size_t(s)]};
}

// Bits into a growing byte array, least significant first, as deflate packs them.
class TBitWriter
{
public:
    TBitWriter(QByteArray& aOut, qsizetype aRoom) : FOut(aOut)
    {
        FStart = FOut.size();
        FOut.resize(FStart + std::max<qsizetype>(aRoom, 64));
        FAt = FStart;
    }

    void Put(const TCode& aCode)
    {
        FBits |= std::uint64_t(aCode.bits) << FCount;
        FCount += aCode.count;
        if (FCount >= 32) {
            if (FAt + 8 > FOut.size())
                FOut.resize(FOut.size() * 2);
            const auto word = quint32(FBits);
            qToLittleEndian(word, FOut.data() + FAt);
            FAt += 4;
            FBits >>= 32;
            FCount -= 32;
        }
    }
    // The last bits, the last byte filled up with nought; the array cut to what was written.
    void Finish()
    {
        while (FCount > 0) {
            if (FAt + 1 > FOut.size())
                FOut.resize(FOut.size() + 64);
            FOut[FAt++] = char(FBits & 0xff);
            FBits >>= 8;
            FCount -= 8;
        }
        FOut.truncate(FAt);
    }

private:
    QByteArray& FOut;
    qsizetype FStart = 0, FAt = 0;
    std::uint64_t FBits = 0;
    int FCount = 0;
};

// How many bytes from a and from b on are the same, at most aMost: eight at a time.
qsizetype SameBytes(const unsigned char* a, const unsigned char* b, qsizetype aMost)
{
    qsizetype n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; n + 8 <= aMost; n += 8) {
            std::uint64_t x = 0, y = 0;
            std::memcpy(&x, a + n, 8);
            std::memcpy(&y, b + n, 8);
            if (x != y)
                return n + std::countr_zero(x ^ y) / 8;
        }
    }
    while (n < aMost && a[n] == b[n])
        ++n;
    return n;
}

// How many pixels from a and from b on are the same, at most aMost.
int SamePixels(const QRgb* a, const QRgb* b, int aMost)
{
    return int(SameBytes(reinterpret_cast<const unsigned char*>(a), reinterpret_cast<const unsigned char*>(b),
                         qsizetype(aMost) * qsizetype(sizeof(QRgb))) /
               qsizetype(sizeof(QRgb)));
}

// A row of 32-bit pixels (aUnit: its bytes in the file, the filter byte first) matched whole pixels at
// a time: against the pixels above (none for the first row) and against the pixel before; a pixel
// that matches neither goes as three literals.
template <class Writer, class Match>
void MatchPixels(const QRgb* aPixels, const QRgb* aAbove, int aWidth, const unsigned char* aUnit,
                 Writer& aOut, const Match& aMatch, const TCode& aRowDistance, const TCode& aPixelDistance)
{
    const TFixedCodes& codes = FixedCodes();
    // The filter byte is that of the row above: it begins the match with the pixels above.
    int p = aAbove != nullptr ? SamePixels(aPixels, aAbove, aWidth) : 0;
    if (p > 0)
        aMatch(1 + 3 * qsizetype(p), aRowDistance);
    else
        aOut.Put(codes.literal[cFilterNone]);
    while (p < aWidth) {
        if (aAbove != nullptr && aPixels[p] == aAbove[p]) {
            const int same = SamePixels(aPixels + p, aAbove + p, aWidth - p);
            aMatch(3 * qsizetype(same), aRowDistance);
            p += same;
            continue;
        }
        if (p > 0 && aPixels[p] == aPixels[p - 1]) {
            const int same = SamePixels(aPixels + p, aPixels + p - 1, aWidth - p);
            aMatch(3 * qsizetype(same), aPixelDistance);
            p += same;
            continue;
        }
        const unsigned char* rgb = aUnit + 1 + 3 * qsizetype(p);
        aOut.Put(codes.literal[rgb[0]]);
        aOut.Put(codes.literal[rgb[1]]);
        aOut.Put(codes.literal[rgb[2]]);
        ++p;
    }
}

// The rows (each its filter byte first) as a zlib stream of one deflate block of the fixed codes,
// appended to aOut. A drawing is mostly white, in areas of one colour and in rows like the row above:
// each byte is matched against the row above it and against the pixel before it, as far as they go
// on, and what matches neither is a literal. Packing as zlib's fastest level does took longer than
// the copies it saved (50 ms for a picture of 1972 x 1182 pixels); this takes a few.
// The bytes of a row as the file holds them (RGB or RGBA, 8 bits each), behind its filter byte: an
// RGB32 row unpacked, the others as they are.
void CopyRow(const QImage& aRows, int y, qsizetype aRowBytes, unsigned char* aOut)
{
    if (aRows.format() != QImage::Format_RGB32) {
        std::memcpy(aOut, aRows.constScanLine(y), std::size_t(aRowBytes));
        return;
    }
    const auto* pixels = reinterpret_cast<const QRgb*>(aRows.constScanLine(y));
    const int width = aRows.width();
    for (int x = 0; x < width; ++x, aOut += 3) {
        aOut[0] = std::uint8_t(qRed(pixels[x]));
        aOut[1] = std::uint8_t(qGreen(pixels[x]));
        aOut[2] = std::uint8_t(qBlue(pixels[x]));
    }
}

void AppendRowsDeflated(QByteArray& aOut, const QImage& aRows, qsizetype aRowBytes, int aPixelBytes)
{
    const TFixedCodes& codes = FixedCodes();
    const qsizetype unit = aRowBytes + 1;
    const bool rowAbove = unit <= cMaxDistance;
    const TCode rowDistance = rowAbove ? DistanceCode(unit) : TCode{};
    const TCode pixelDistance = DistanceCode(aPixelBytes);
    // zlib's header: deflate with a window of 32 KB, no dictionary, the fastest level (RFC 1950).
    aOut.append(char(0x78));
    aOut.append(char(0x01));
    TBitWriter out(aOut, unit * aRows.height() / 16 + 1024);
    // The last block, of the fixed codes.
    out.Put({1u | (1u << 1), 3});
    const auto match = [&](qsizetype aLength, const TCode& aDistance) {
        while (aLength > 0) {
            // A rest of one or two bytes cannot be a match: the one before leaves three.
            qsizetype length = std::min<qsizetype>(aLength, cMaxMatch);
            if (aLength - length > 0 && aLength - length < cMinMatch)
                length = aLength - cMinMatch;
            out.Put(codes.length[std::size_t(length)]);
            out.Put(aDistance);
            aLength -= length;
        }
    };
    std::vector<unsigned char> current(std::size_t(unit), 0), previous(std::size_t(unit), 0);
    const uLong adlerStart = adler32(0L, Z_NULL, 0);
    uLong adler = adlerStart;
    // A row that is the row above again (most of a drawing's white) is one match of its whole length;
    // its checksum is that of the row above, combined on.
    const qsizetype sourceBytes =
        aRows.format() == QImage::Format_RGB32 ? qsizetype(aRows.width()) * 4 : aRowBytes;
    const unsigned char* sourceAbove = nullptr;
    uLong adlerAbove = adlerStart;
    for (int y = 0; y < aRows.height(); ++y) {
        const unsigned char* const source = aRows.constScanLine(y);
        if (rowAbove && sourceAbove != nullptr &&
            std::memcmp(source, sourceAbove, std::size_t(sourceBytes)) == 0) {
            match(unit, rowDistance);
            adler = adler32_combine(adler, adlerAbove, z_off_t(unit));
            sourceAbove = source;
            continue;
        }
        unsigned char* const cur = current.data();
        const unsigned char* const prev = previous.data();
        cur[0] = cFilterNone;
        CopyRow(aRows, y, aRowBytes, cur + 1);
        adlerAbove = adler32(adlerStart, cur, uInt(unit));
        adler = adler32_combine(adler, adlerAbove, z_off_t(unit));
        const unsigned char* const pixelsAbove = sourceAbove;
        sourceAbove = source;
        const bool above = rowAbove && y > 0;
        if (aRows.format() == QImage::Format_RGB32) {
            MatchPixels(reinterpret_cast<const QRgb*>(source),
                        above ? reinterpret_cast<const QRgb*>(pixelsAbove) : nullptr, aRows.width(), cur, out,
                        match, rowDistance, pixelDistance);
            current.swap(previous);
            continue;
        }
        for (qsizetype i = 0; i < unit;) {
            const bool three = i + cMinMatch <= unit;
            if (above && three && cur[i] == prev[i] && cur[i + 1] == prev[i + 1] &&
                cur[i + 2] == prev[i + 2]) {
                const qsizetype length = SameBytes(cur + i, prev + i, unit - i);
                match(length, rowDistance);
                i += length;
                continue;
            }
            if (i > aPixelBytes && three && cur[i] == cur[i - aPixelBytes] &&
                cur[i + 1] == cur[i + 1 - aPixelBytes] && cur[i + 2] == cur[i + 2 - aPixelBytes]) {
                const qsizetype length = SameBytes(cur + i, cur + i - aPixelBytes, unit - i);
                match(length, pixelDistance);
                i += length;
                continue;
            }
            out.Put(codes.literal[cur[i]]);
            ++i;
        }
        current.swap(previous);
    }
    out.Put(codes.endOfBlock);
    out.Finish();
    appendUInt32(aOut, quint32(adler));
}

} // namespace

QByteArray EncodeReportPng(const QImage& aImage, QSize aDotsPerMeter)
{
    if (aImage.isNull())
        return QByteArray();
    const bool alpha = aImage.hasAlphaChannel();
    // An opaque picture of 32 bits (as a drawing is rendered) is read as it is, without a copy.
    const QImage rows = !alpha && aImage.format() == QImage::Format_RGB32
                            ? aImage
                            : aImage.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    const int pixelBytes = alpha ? 4 : 3;
    const qsizetype rowBytes = qsizetype(rows.width()) * pixelBytes;

    QByteArray header;
    appendUInt32(header, quint32(rows.width()));
    appendUInt32(header, quint32(rows.height()));
    header.append(char(8)); // bits per channel
    header.append(char(alpha ? cColourTypeRgba : cColourTypeRgb));
    header.append(3, char(0)); // deflate, adaptive filtering (each row names its filter), no interlace
    QByteArray resolution;
    const QSize dotsPerMeter =
        aDotsPerMeter.isValid() ? aDotsPerMeter : QSize(aImage.dotsPerMeterX(), aImage.dotsPerMeterY());
    appendUInt32(resolution, quint32(qMax(0, dotsPerMeter.width())));
    appendUInt32(resolution, quint32(qMax(0, dotsPerMeter.height())));
    resolution.append(char(1)); // unit: the metre

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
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
    // The image data is written in place: its length is known once it is written.
    const qsizetype lengthAt = png.size();
    appendUInt32(png, 0);
    png.append("IDAT", 4);
    AppendRowsDeflated(png, rows, rowBytes, pixelBytes);
    const qsizetype dataLength = png.size() - lengthAt - 8;
    qToBigEndian(quint32(dataLength), png.data() + lengthAt);
    const auto* typed = reinterpret_cast<const Bytef*>(png.constData() + lengthAt + 4);
    appendUInt32(png, quint32(crc32(crc32(0L, Z_NULL, 0), typed, uInt(dataLength + 4))));
    appendChunk(png, "IEND", QByteArray());
    return png;
}

} // namespace app
