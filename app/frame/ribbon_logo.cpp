// The ribbon logo: its place in the tab area and its drawing, a screw beside the product name.
#include "app/frame/ribbon_logo.h"

#include "app/frame/vyx_skin.h"
#include "app/platform/screen.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace app {

QRect RibbonLogoRect(const QRect& aTabArea, int aPixelsPerInch)
{
    // The 96-ppi logo size and margins are scaled to aPixelsPerInch.
    const int w = ScaleToPixelsPerInch(kRibbonLogoWidth, aPixelsPerInch);
    const int h = ScaleToPixelsPerInch(kRibbonLogoHeight, aPixelsPerInch);
    const int m = ScaleToPixelsPerInch(10, aPixelsPerInch);
    const int t = ScaleToPixelsPerInch(11, aPixelsPerInch);
    // The right edge is x() + width(), one pixel past right(), minus the margin. At 96 ppi with a
    // tab area at x 0 and width 500, the logo spans x 361 to 489.
    const int right = aTabArea.x() + aTabArea.width() - m;
    const int top = aTabArea.y() + t;
    return QRect(right - w, top, w, h);
}

QImage RibbonTabLogo(const QSize& aSize)
{
    QImage logo(aSize, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    // An empty size returns the transparent image without opening a painter on it.
    if (aSize.isEmpty())
        return logo;
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Drawn on a 129 x 55 grid.
    p.scale(aSize.width() / double(kRibbonLogoWidth), aSize.height() / double(kRibbonLogoHeight));

    // A self-tapping screw, tilted: head, shank with thread and tip.
    p.save();
    // The screw is drawn about (22, 28) and tilted 35 degrees.
    p.translate(22, 28);
    p.rotate(-35);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccentColor);
    p.drawRoundedRect(QRectF(-18, -6.5, 5, 13), 1.5, 1.5);
    p.drawRect(QRectF(-13, -2.5, 24, 5));
    QPainterPath tip;
    tip.moveTo(11, -2.5);
    tip.lineTo(19, 0);
    tip.lineTo(11, 2.5);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setPen(QPen(kAccentColor, 1.6));
    // The threads step by 3.4 from -6, giving six strokes up to about x 11.
    for (double x = -6; x <= 12; x += 3.4)
        p.drawLine(QPointF(x, -4.5), QPointF(x + 1.8, 4.5));
    p.restore();

    QFont name(QStringLiteral("DejaVu Sans"));
    // Font sizes are in grid units and scale with the painter. The two text lines start at x 42,
    // right of the screw.
    name.setPixelSize(20);
    name.setBold(true);
    p.setFont(name);
    p.setPen(kAccentColor);
    p.drawText(QRectF(42, 6, 87, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vyx"));
    QFont product(QStringLiteral("DejaVu Sans"));
    product.setPixelSize(14);
    p.setFont(product);
    p.setPen(QColor(32, 46, 66));
    p.drawText(QRectF(42, 28, 87, 20), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Skarvel"));
    return logo;
}

void DrawRibbonLogo(QPainter& aPainter, const QRect& aTabArea, int aPixelsPerInch)
{
    const QRect rect = RibbonLogoRect(aTabArea, aPixelsPerInch);
    // Nothing is drawn when the logo would reach past the area's left edge. At 96 ppi, an area at
    // x 0 that is 100 wide gives x -39, so the logo is skipped.
    if (rect.isEmpty() || rect.x() < aTabArea.x())
        return;
    // A fresh image at the rectangle's exact size is drawn on every call.
    aPainter.drawImage(rect, RibbonTabLogo(rect.size()));
}

} // namespace app
