// Natural size and PNG form of report pictures.
#include "reportlib/engine/report_picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <cstring>

namespace reportlib {

namespace {

constexpr double cMmPerInch = 25.4;
constexpr double cDefaultDpi = 96;
// Larger pictures are refused rather than decoded: 64 megapixels is far beyond a printed page.
constexpr qint64 cMaxPixels = 64LL * 1024 * 1024;

struct TPngHeader
{
    QSize Pixels;
    int DotsPerMeterX = 0;
    int DotsPerMeterY = 0;
};

// The size (IHDR) and resolution (pHYs, when its unit is the metre) of a PNG file, from the
// chunks before the image data; false when the bytes are not a PNG file with a sound header.
bool readPngHeader(const QByteArray& bytes, TPngHeader& header)
{
    static const char signature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    if (bytes.size() < 8 || std::memcmp(bytes.constData(), signature, 8) != 0)
        return false;
    const char* data = bytes.constData();
    qsizetype pos = 8;
    bool haveSize = false;
    while (pos + 8 <= bytes.size()) {
        const quint32 length = qFromBigEndian<quint32>(data + pos);
        const char* type = data + pos + 4;
        const qsizetype body = pos + 8;
        if (length > quint32(bytes.size()) || body + qsizetype(length) + 4 > bytes.size())
            return false;
        if (std::memcmp(type, "IHDR", 4) == 0 && length >= 8) {
            const quint32 w = qFromBigEndian<quint32>(data + body);
            const quint32 h = qFromBigEndian<quint32>(data + body + 4);
            if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu)
                return false;
            header.Pixels = QSize(int(w), int(h));
            haveSize = true;
        } else if (std::memcmp(type, "pHYs", 4) == 0 && length >= 9 && data[body + 8] == 1) {
            header.DotsPerMeterX = int(qMin<quint32>(qFromBigEndian<quint32>(data + body), 0x7fffffffu));
            header.DotsPerMeterY = int(qMin<quint32>(qFromBigEndian<quint32>(data + body + 4), 0x7fffffffu));
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            break;
        }
        pos = body + qsizetype(length) + 4;
    }
    return haveSize;
}

} // namespace

TReportPicture TReportPicture::FromData(const QByteArray& bytes)
{
    TPngHeader header;
    if (readPngHeader(bytes, header)) {
        if (qint64(header.Pixels.width()) * header.Pixels.height() > cMaxPixels)
            return TReportPicture();
        auto data = std::make_shared<TData>();
        data->Pixels = header.Pixels;
        data->DotsPerMeterX = header.DotsPerMeterX;
        data->DotsPerMeterY = header.DotsPerMeterY;
        data->Png = bytes;
        TReportPicture picture;
        picture.FData = data;
        return picture;
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > cMaxPixels)
        return TReportPicture();
    return FromImage(reader.read());
}

TReportPicture TReportPicture::FromImage(const QImage& image)
{
    TReportPicture picture;
    if (!image.isNull()) {
        // An image drawn at a device pixel ratio holds that many pixels per logical pixel: its
        // resolution is that much finer, and its PNG form says so.
        const double ratio = image.devicePixelRatio() > 0 ? image.devicePixelRatio() : 1;
        const auto dotsPerMeter = [ratio](int stated) {
            return qRound((stated > 0 ? stated : cDefaultDpi / cMmPerInch * 1000) * ratio);
        };
        QImage kept = image;
        kept.setDevicePixelRatio(1);
        kept.setDotsPerMeterX(dotsPerMeter(image.dotsPerMeterX()));
        kept.setDotsPerMeterY(dotsPerMeter(image.dotsPerMeterY()));
        auto data = std::make_shared<TData>();
        data->Pixels = kept.size();
        data->DotsPerMeterX = kept.dotsPerMeterX();
        data->DotsPerMeterY = kept.dotsPerMeterY();
        data->Image = kept;
        picture.FData = data;
    }
    return picture;
}

QImage TReportPicture::Image() const
{
    if (!FData)
        return QImage();
    if (FData->Image.isNull() && !FData->Png.isEmpty())
        FData->Image = QImage::fromData(FData->Png, "PNG");
    return FData->Image;
}

QSizeF TReportPicture::NaturalSizeMm() const
{
    if (!FData)
        return QSizeF();
    const auto mm = [](int pixels, int dotsPerMeter) {
        return dotsPerMeter > 0 ? pixels * 1000.0 / dotsPerMeter : pixels * cMmPerInch / cDefaultDpi;
    };
    return QSizeF(mm(FData->Pixels.width(), FData->DotsPerMeterX),
                  mm(FData->Pixels.height(), FData->DotsPerMeterY));
}

QByteArray TReportPicture::Png() const
{
    if (!FData)
        return QByteArray();
    if (FData->Png.isEmpty()) {
        QBuffer buffer(&FData->Png);
        buffer.open(QIODevice::WriteOnly);
        FData->Image.save(&buffer, "PNG");
    }
    return FData->Png;
}

} // namespace reportlib
