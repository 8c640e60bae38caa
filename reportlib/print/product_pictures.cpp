// Drawing of the built-in report pictures.
#include "reportlib/print/product_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace reportlib {

namespace {

// 600 dots per inch: sharp in print, small in the archive.
constexpr int cDotsPerMeter = 23622;
const QColor cAccent(38, 125, 212);

QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(cDotsPerMeter);
    image.setDotsPerMeterY(cDotsPerMeter);
    image.fill(Qt::transparent);
    return image;
}

// A blue tile with a white "V" whose right stroke is a screw driven into a beam below it.
QImage productLogo()
{
    QImage image = canvas(384, 354);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(cAccent);
    p.drawRoundedRect(QRectF(0, 0, 384, 354), 44, 44);

    // The beam.
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(58, 262, 268, 38), 8, 8);
    p.setBrush(cAccent);
    for (int x = 98; x < 320; x += 56)
        p.drawRect(QRectF(x, 262, 6, 38));

    // The left stroke of the V.
    QPen stroke(Qt::white, 40, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(stroke);
    p.drawLine(QPointF(96, 70), QPointF(176, 236));
    // The right stroke: a screw with its head at the top and threads down to the beam.
    p.drawLine(QPointF(288, 70), QPointF(208, 236));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(292, 62), 34, 22);
    QPen thread(cAccent, 7, Qt::SolidLine, Qt::FlatCap);
    p.setPen(thread);
    for (int i = 0; i < 4; ++i) {
        const double t = 0.38 + 0.15 * i;
        const QPointF c(288 + (208 - 288) * t, 70 + (236 - 70) * t);
        p.drawLine(c + QPointF(-20, -4), c + QPointF(20, 4));
    }
    p.end();
    return image;
}

// A green disc with a white tick.
QImage summaryStatus()
{
    QImage image = canvas(360, 310);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 160, 67));
    p.drawEllipse(QPointF(180, 155), 150, 150);
    QPainterPath tick;
    tick.moveTo(110, 160);
    tick.lineTo(160, 210);
    tick.lineTo(255, 105);
    p.setPen(QPen(Qt::white, 30, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
    p.end();
    return image;
}

} // namespace

TReportPicture BuiltinReportPicture(const QString& name)
{
    if (name == QLatin1String("ProductLogo"))
        return TReportPicture::FromImage(productLogo());
    if (name == QLatin1String("SummaryStatus"))
        return TReportPicture::FromImage(summaryStatus());
    return TReportPicture();
}

} // namespace reportlib
