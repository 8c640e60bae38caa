// Vector drawings of the view menu's pictures: views of a small house, a circular arrow and
// magnifying glasses.
#include "app/frame/view_menu_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

const QColor kInk(32, 46, 66);
const QColor kAccent(38, 125, 212);

// All drawings are made on a 48 x 48 grid and scaled to the size asked for.
constexpr double kGrid = 48;

void DrawFront(QPainter& p)
{
    // A gable end: walls and a roof seen from the front.
    QPainterPath house;
    house.moveTo(10, 40);
    house.lineTo(10, 22);
    house.lineTo(24, 9);
    house.lineTo(38, 22);
    house.lineTo(38, 40);
    house.closeSubpath();
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(house);
    p.setBrush(kAccent);
    p.drawRect(QRectF(20, 29, 8, 11));
}

void DrawSide(QPainter& p)
{
    // The eaves side: a long wall under a sloped roof line.
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(6, 22, 36, 18));
    QPainterPath roof;
    roof.moveTo(3, 23);
    roof.lineTo(10, 12);
    roof.lineTo(38, 12);
    roof.lineTo(45, 23);
    roof.closeSubpath();
    p.setBrush(kAccent);
    p.drawPath(roof);
}

void DrawTop(QPainter& p)
{
    // The roof seen from above: two roof faces meeting at the ridge, the eaves all round.
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(6, 10, 36, 14));
    p.setBrush(kAccent);
    p.drawRect(QRectF(6, 24, 36, 14));
    p.drawLine(QPointF(6, 24), QPointF(42, 24));
}

void DrawCube(QPainter& p)
{
    const QPointF top[] = {{24, 6}, {41, 15}, {24, 24}, {7, 15}};
    const QPointF left[] = {{7, 15}, {24, 24}, {24, 43}, {7, 34}};
    const QPointF right[] = {{24, 24}, {41, 15}, {41, 34}, {24, 43}};
    p.setBrush(QColor(255, 255, 255));
    p.drawPolygon(top, 4);
    p.setBrush(kAccent.lighter(150));
    p.drawPolygon(left, 4);
    p.setBrush(kAccent);
    p.drawPolygon(right, 4);
}

void DrawRotate(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(10, 10, 28, 28), 100 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(21, 4);
    head.lineTo(29, 10);
    head.lineTo(21, 16);
    head.closeSubpath();
    p.setBrush(kInk);
    p.drawPath(head);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(24, 24), 3.5, 3.5);
}

void DrawMagnifier(QPainter& p, int aSign)
{
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(20, 20), 12, 12);
    QPen handle = p.pen();
    handle.setWidthF(5);
    handle.setCapStyle(Qt::RoundCap);
    p.save();
    p.setPen(handle);
    p.drawLine(QPointF(29, 29), QPointF(41, 41));
    p.restore();
    QPen mark(kAccent, 3.5, Qt::SolidLine, Qt::RoundCap);
    p.save();
    p.setPen(mark);
    if (aSign != 0)
        p.drawLine(QPointF(14, 20), QPointF(26, 20));
    if (aSign > 0)
        p.drawLine(QPointF(20, 14), QPointF(20, 26));
    if (aSign == 0) {
        // Zoom to everything: corner marks of a frame inside the glass.
        p.setPen(QPen(kAccent, 2.5, Qt::SolidLine, Qt::SquareCap));
        p.drawPolyline(QPolygonF({{14, 17}, {14, 14}, {17, 14}}));
        p.drawPolyline(QPolygonF({{23, 14}, {26, 14}, {26, 17}}));
        p.drawPolyline(QPolygonF({{26, 23}, {26, 26}, {23, 26}}));
        p.drawPolyline(QPolygonF({{17, 26}, {14, 26}, {14, 23}}));
    }
    p.restore();
}

} // namespace

QStringList ViewMenuItemNames()
{
    return {QStringLiteral("2DVorn.png"),     QStringLiteral("2DSeite.png"),
            QStringLiteral("3D.png"),         QStringLiteral("RotateOrigin.png"),
            QStringLiteral("ZoomOrigin.png"), QStringLiteral("ZoomOut.png"),
            QStringLiteral("ZoomIn.png")};
}

QPixmap ViewMenuPicture(const QString& aName, int aSize)
{
    const bool top = aName == QLatin1String("2DOben.png");
    const int index = top ? -1 : ViewMenuItemNames().indexOf(aName);
    if ((index < 0 && !top) || aSize <= 0)
        return {};
    QPixmap picture(aSize, aSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(aSize / kGrid, aSize / kGrid);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (index) {
    case -1:
        DrawTop(p);
        break;
    case 0:
        DrawFront(p);
        break;
    case 1:
        DrawSide(p);
        break;
    case 2:
        DrawCube(p);
        break;
    case 3:
        DrawRotate(p);
        break;
    case 4:
        DrawMagnifier(p, 0);
        break;
    case 5:
        DrawMagnifier(p, -1);
        break;
    default:
        DrawMagnifier(p, 1);
        break;
    }
    return picture;
}

QPixmap GraphicOptionsPicture(const QSize& aSize)
{
    QPixmap picture(aSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = aSize.width();
    const double h = aSize.height();
    // A tab hanging from the top edge, with a small cube and three dots that say "more".
    QPainterPath tab;
    tab.moveTo(0, 0);
    tab.lineTo(w, 0);
    tab.lineTo(w, h - w / 2);
    tab.arcTo(QRectF(0, h - w, w, w), 0, -180);
    tab.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawPath(tab);
    p.save();
    p.translate(w * 0.15, h * 0.12);
    p.scale(w * 0.7 / kGrid, w * 0.7 / kGrid);
    p.setPen(QPen(QColor(255, 255, 255), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    DrawCube(p);
    p.restore();
    p.setBrush(QColor(255, 255, 255));
    for (int i = -1; i <= 1; ++i)
        p.drawEllipse(QPointF(w / 2 + i * w * 0.2, h - w * 0.45), w * 0.06, w * 0.06);
    return picture;
}

} // namespace app
