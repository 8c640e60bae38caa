// A picture of a report: its natural size in millimetres from its resolution, and its PNG form for
// the archive, made once and shared by every copy. A PNG file is taken as it is: its size and
// resolution come from its header and it is decoded only when its pixels are asked for.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QSizeF>

#include <memory>

namespace reportlib {

class TReportPicture
{
public:
    TReportPicture() = default;
    // Any picture file Qt reads (PNG, BMP, JPEG, icon; SVG with the image plugin); a null picture
    // for bytes that are none, and for pictures of more than 64 megapixels.
    static TReportPicture FromData(const QByteArray& bytes);
    // The image at its resolution, finer by its device pixel ratio (a picture drawn at three
    // times the pixels prints at the size of one).
    static TReportPicture FromImage(const QImage& image);

    bool IsNull() const { return !FData; }
    // The pixels, decoded on first use.
    QImage Image() const;
    QSize PixelSize() const { return FData ? FData->Pixels : QSize(); }
    // The size at the picture's own resolution; 96 pixels per inch when it states none.
    QSizeF NaturalSizeMm() const;
    QByteArray Png() const;

private:
    struct TData
    {
        QSize Pixels;
        // Dots per metre; 0 when the picture states none.
        int DotsPerMeterX = 0;
        int DotsPerMeterY = 0;
        mutable QImage Image;
        mutable QByteArray Png;
    };
    std::shared_ptr<const TData> FData;
};

} // namespace reportlib
