// The pictures of a report archive read into images.
#include "reportlib/archive/archive_picture.h"

#include <QtEndian>

#include <zlib.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace reportlib {

namespace {

// The most pixel bytes read at once, as Qt's image reader allows by default (256 MB).
constexpr quint64 cMaxPixelBytes = quint64(256) << 20;
constexpr int cRgbBytes = 3;
constexpr std::uint8_t cColourTypeRgb = 2;
constexpr std::uint8_t cFilterNone = 0;

bool IsType(const char* aType, const char (&aName)[5])
{
    return std::memcmp(aType, aName, 4) == 0;
}

// The inflater of one zlib stream, freed on every path.
class TInflater
{
public:
    TInflater() { FReady = inflateInit(&FStream) == Z_OK; }
    ~TInflater()
    {
        if (FReady)
            inflateEnd(&FStream);
    }
    TInflater(const TInflater&) = delete;
    TInflater& operator=(const TInflater&) = delete;

    bool Ready() const { return FReady; }
    z_stream& Stream() { return FStream; }

private:
    z_stream FStream{};
    bool FReady = false;
};

// A PNG file of 8-bit RGB rows, none of them filtered, not interlaced, its data in one zlib stream
// (in one IDAT chunk or several in a row) that holds exactly the rows: read row by row into an RGB32
// image. Null for any other file, which the caller leaves to Qt's reader; the chunks' CRCs are left
// to that reader too, the stream's own checksum is checked.
QImage ReadUnfilteredRgb(const QByteArray& aPng)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!aPng.startsWith(signature))
        return QImage();
    const char* const bytes = aPng.constData();
    quint32 width = 0, height = 0;
    int dotsPerMeterX = 0, dotsPerMeterY = 0;
    bool header = false, ended = false;
    // The data chunks, in order; they stand together.
    std::vector<std::pair<qsizetype, quint32>> data;
    for (qsizetype at = signature.size(); at + 12 <= aPng.size() && !ended;) {
        const quint32 length = qFromBigEndian<quint32>(bytes + at);
        if (length > quint64(aPng.size() - at - 12))
            return QImage();
        const char* type = bytes + at + 4;
        const auto* chunk = reinterpret_cast<const std::uint8_t*>(type + 4);
        if (IsType(type, "IHDR")) {
            if (header || length != 13)
                return QImage();
            width = qFromBigEndian<quint32>(chunk);
            height = qFromBigEndian<quint32>(chunk + 4);
            // 8 bits, RGB, deflate, adaptive filtering, no interlace.
            if (chunk[8] != 8 || chunk[9] != cColourTypeRgb || chunk[10] != 0 || chunk[11] != 0 ||
                chunk[12] != 0)
                return QImage();
            header = true;
        } else if (!header) {
            return QImage();
        } else if (IsType(type, "IDAT")) {
            // The chunk before ends where this one begins: its data, then its CRC.
            if (!data.empty() && data.back().first + qsizetype(data.back().second) + 4 != at)
                return QImage();
            data.emplace_back(at + 8, length);
        } else if (IsType(type, "pHYs")) {
            // Pixels per unit; unit 1 is the metre.
            if (length == 9 && chunk[8] == 1) {
                dotsPerMeterX = int(qMin<quint32>(qFromBigEndian<quint32>(chunk), INT_MAX));
                dotsPerMeterY = int(qMin<quint32>(qFromBigEndian<quint32>(chunk + 4), INT_MAX));
            }
        } else if (IsType(type, "IEND")) {
            ended = true;
        } else if ((type[0] & 0x20) == 0) {
            // Another critical chunk (a palette, say): Qt's reader knows what to do with it.
            return QImage();
        }
        at += 12 + qsizetype(length);
    }
    const quint64 rowBytes = quint64(width) * cRgbBytes;
    if (!ended || data.empty() || width == 0 || height == 0 || width > quint32(INT_MAX) ||
        height > quint32(INT_MAX) || quint64(height) * rowBytes > cMaxPixelBytes)
        return QImage();
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    TInflater inflater;
    if (!inflater.Ready())
        return QImage();
    z_stream& z = inflater.Stream();
    std::size_t next = 0;
    const auto feed = [&] {
        if (z.avail_in == 0 && next < data.size()) {
            // zlib reads its input only; its type predates const.
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes + data[next].first));
            z.avail_in = uInt(data[next].second);
            ++next;
        }
    };
    // Each row with its filter byte, unpacked into a buffer of one row, then set into the image.
    std::vector<std::uint8_t> row(std::size_t(rowBytes) + 1);
    for (int y = 0; y < int(height); ++y) {
        z.next_out = row.data();
        z.avail_out = uInt(row.size());
        while (z.avail_out > 0) {
            feed();
            const int result = inflate(&z, Z_NO_FLUSH);
            if (result == Z_STREAM_END && z.avail_out > 0)
                return QImage();
            if (result != Z_OK && result != Z_STREAM_END)
                return QImage();
            if (result == Z_OK && z.avail_in == 0 && next == data.size() && z.avail_out > 0)
                return QImage();
        }
        if (row[0] != cFilterNone)
            return QImage();
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* in = row.data() + 1;
        for (quint32 x = 0; x < width; ++x, in += cRgbBytes)
            out[x] = qRgb(in[0], in[1], in[2]);
    }
    // The stream ends right after the rows, with its checksum.
    std::uint8_t rest = 0;
    z.next_out = &rest;
    z.avail_out = 1;
    int result = Z_OK;
    do {
        feed();
        result = inflate(&z, Z_NO_FLUSH);
    } while (result == Z_OK && z.avail_out == 1 && (z.avail_in > 0 || next < data.size()));
    if (result != Z_STREAM_END || z.avail_out != 1)
        return QImage();
    if (dotsPerMeterX > 0 && dotsPerMeterY > 0) {
        image.setDotsPerMeterX(dotsPerMeterX);
        image.setDotsPerMeterY(dotsPerMeterY);
    }
    return image;
}

} // namespace

QImage ReadArchivePicture(const QByteArray& aPng)
{
    QImage image = ReadUnfilteredRgb(aPng);
    if (image.isNull())
        image = QImage::fromData(aPng, "PNG");
    return image;
}

} // namespace reportlib
