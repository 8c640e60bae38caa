// The status signs of the report summary, drawn by the program.
#include "app/report/report_images.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

// The tick and cross coordinates below are laid out on this 64-pixel grid, with the centre at (32,
// 32).
constexpr int cSize = 64;
const QColor cMetColour(46, 160, 67);
const QColor cNotMetColour(206, 44, 44);

} // namespace

QImage ReportStatusImage(bool aAllProofsMet)
{
    // The transparent fill leaves the corners outside the disc see-through.
    QImage image(cSize, cSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(aAllProofsMet ? cMetColour : cNotMetColour);
    // The disc is inset by 2 pixels on each side (60 x 60 from (2, 2)), so its antialiased edge is
    // not clipped.
    painter.drawEllipse(QRectF(2, 2, cSize - 4, cSize - 4));
    QPen pen(Qt::white, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (aAllProofsMet) {
        QPainterPath tick;
        // The tick is a short stroke down to (28, 43), then a long one up to (46, 22).
        tick.moveTo(18, 33);
        tick.lineTo(28, 43);
        tick.lineTo(46, 22);
        painter.drawPath(tick);
    } else {
        // The two diagonals span the 20 x 20 square around the disc's centre.
        painter.drawLine(QPointF(22, 22), QPointF(42, 42));
        painter.drawLine(QPointF(42, 22), QPointF(22, 42));
    }
    return image;
}

} // namespace app
