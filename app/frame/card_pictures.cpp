// Card pictures: a beam with side plates for the connections, a roof build-up for the on-rafter
// insulation, and a plain timber member for the other modules; fasteners drawn as screws or nails.
#include "app/frame/card_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace app {

namespace {

using model::TSkarvelApplication;

const QColor kTimber(222, 184, 135);
const QColor kTimberDark(176, 132, 84);
const QColor kPlate(236, 206, 160);
const QColor kInsulation(244, 214, 92);
const QColor kBatten(168, 196, 140);
const QColor kSteel(96, 110, 128);
const QColor kOutline(92, 64, 36);

bool UsesNails(TSkarvelApplication aApplication)
{
    return aApplication == TSkarvelApplication::ADNail || aApplication == TSkarvelApplication::ALNail;
}

// A block with a visible top and end face: front rectangle, top and right faces shifted by depth.
void DrawBlock(QPainter& p, const QRectF& aFront, const QPointF& aDepth, const QColor& aColor)
{
    const QPointF tl = aFront.topLeft(), tr = aFront.topRight(), br = aFront.bottomRight();
    const QPointF top[] = {tl, tl + aDepth, tr + aDepth, tr};
    const QPointF side[] = {tr, tr + aDepth, br + aDepth, br};
    p.setPen(QPen(kOutline, 1.2));
    p.setBrush(aColor.lighter(112));
    p.drawPolygon(top, 4);
    p.setBrush(aColor.darker(112));
    p.drawPolygon(side, 4);
    QLinearGradient grain(aFront.topLeft(), aFront.bottomLeft());
    grain.setColorAt(0, aColor);
    grain.setColorAt(1, aColor.darker(106));
    p.setBrush(grain);
    p.drawRect(aFront);
}

// The head of a screw or nail seen from above.
void DrawHead(QPainter& p, const QPointF& aHead, bool aNail)
{
    const double r = aNail ? 4.5 : 6.0;
    p.setPen(QPen(kSteel.darker(130), 1));
    p.setBrush(kSteel);
    p.drawEllipse(aHead, r, r);
    if (!aNail) {
        p.setPen(QPen(QColor(220, 226, 232), 1.4));
        p.drawLine(aHead - QPointF(3, 0), aHead + QPointF(3, 0));
        p.drawLine(aHead - QPointF(0, 3), aHead + QPointF(0, 3));
    }
}

// A fastener from aHead along aDirection (unit vector) over aLength.
void DrawFastener(QPainter& p, const QPointF& aHead, const QPointF& aDirection, double aLength, bool aNail)
{
    const QPointF tip = aHead + aDirection * aLength;
    const QPointF normal(-aDirection.y(), aDirection.x());
    p.setPen(QPen(kSteel, aNail ? 2.2 : 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(aHead, tip);
    if (!aNail) {
        // The thread: short strokes along the front part.
        p.setPen(QPen(kSteel, 1.2));
        for (double s = aLength * 0.35; s < aLength - 6; s += 5) {
            const QPointF at = aHead + aDirection * s;
            p.drawLine(at - normal * 3.5, at + normal * 3.5 + aDirection * 2);
        }
    } else {
        // Ring shank: small rings.
        p.setPen(QPen(kSteel, 1));
        for (double s = aLength * 0.4; s < aLength - 4; s += 4) {
            const QPointF at = aHead + aDirection * s;
            p.drawLine(at - normal * 2.3, at + normal * 2.3);
        }
    }
    DrawHead(p, aHead, aNail);
}

void DrawConnection(QPainter& p, bool aNails)
{
    const QPointF depth(60, -40);
    // The middle member between two side plates, seen from the front.
    DrawBlock(p, QRectF(40, 150, 470, 90), depth, kTimber);
    DrawBlock(p, QRectF(150, 110, 200, 170), QPointF(22, -15), kPlate);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QPointF head(185 + column * 42, 145 + row * 50);
            DrawHead(p, head, aNails);
        }
    }
    // Two fasteners drawn beside the connection, full length.
    DrawFastener(p, QPointF(420, 270), QPointF(1, 0), 130, aNails);
    DrawFastener(p, QPointF(420, 300), QPointF(1, 0), 110, aNails);
}

void DrawOnRafter(QPainter& p, bool aNails)
{
    const QPointF depth(50, -34);
    // Rafter, boarding, insulation and counter-batten, bottom to top.
    DrawBlock(p, QRectF(120, 250, 110, 90), depth, kTimber);
    DrawBlock(p, QRectF(40, 228, 480, 22), depth, kPlate);
    DrawBlock(p, QRectF(40, 130, 480, 98), depth, kInsulation);
    p.setPen(QPen(kInsulation.darker(125), 1.4));
    for (double x = 52; x < 510; x += 18) {
        QPainterPath wave;
        wave.moveTo(x, 140);
        wave.cubicTo(x + 9, 165, x - 9, 195, x, 220);
        p.drawPath(wave);
    }
    DrawBlock(p, QRectF(120, 88, 110, 42), depth, kBatten);
    if (aNails) {
        for (double x : {150.0, 200.0})
            DrawFastener(p, QPointF(x, 92), QPointF(0, 1), 210, true);
    } else {
        // Shear screws inclined, a suction screw at 90 degrees.
        DrawFastener(p, QPointF(140, 92), QPointF(0.42, 0.91), 230, false);
        DrawFastener(p, QPointF(205, 92), QPointF(0, 1), 210, false);
    }
    DrawFastener(p, QPointF(380, 40), QPointF(1, 0), 170, aNails);
}

void DrawMember(QPainter& p)
{
    DrawBlock(p, QRectF(60, 150, 440, 110), QPointF(60, -40), kTimberDark.lighter(120));
    for (int i = 0; i < 5; ++i)
        DrawFastener(p, QPointF(140 + i * 60, 140), QPointF(0.34, 0.94), 130, false);
}

} // namespace

QImage ModuleCardPicture(TSkarvelApplication aApplication, const QSize& aSize)
{
    QImage picture(aSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 600 x 370 grid.
    p.scale(aSize.width() / 600.0, aSize.height() / 370.0);
    switch (aApplication) {
    case TSkarvelApplication::AL:
    case TSkarvelApplication::ALNail:
        DrawConnection(p, UsesNails(aApplication));
        break;
    case TSkarvelApplication::AD:
    case TSkarvelApplication::ADNail:
        DrawOnRafter(p, UsesNails(aApplication));
        break;
    default:
        DrawMember(p);
        break;
    }
    return picture;
}

} // namespace app
