// Vector drawings of the main window's images: documents, folder, disk, flags and the like, all on a
// 32 x 32 grid.
#include "app/frame/main_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace app {

namespace {

const QColor kInk(40, 52, 70);
const QColor kAccent(38, 125, 212);
const QColor kGreen(46, 160, 67);
const QColor kPaper(255, 255, 255);

void Page(QPainter& p)
{
    QPainterPath page;
    page.moveTo(7, 3);
    page.lineTo(20, 3);
    page.lineTo(26, 9);
    page.lineTo(26, 29);
    page.lineTo(7, 29);
    page.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
}

void Lines(QPainter& p, double aFrom, double aTo)
{
    p.setPen(QPen(kInk.lighter(160), 1.5));
    for (double y = aFrom; y <= aTo; y += 4)
        p.drawLine(QPointF(11, y), QPointF(22, y));
}

void Disk(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(kInk);
    p.drawRect(QRectF(18, 6, 3, 5));
    p.setBrush(kPaper.darker(108));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void Folder(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(246, 196, 82));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(15, 11);
    back.lineTo(27, 11);
    back.lineTo(27, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(252, 216, 120));
    const QPointF front[] = {{3, 27}, {7, 15}, {31, 15}, {27, 27}};
    p.drawPolygon(front, 4);
}

void Plus(QPainter& p, const QPointF& aAt)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(aAt, 6.5, 6.5);
    p.setPen(QPen(kPaper, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(aAt - QPointF(3.5, 0), aAt + QPointF(3.5, 0));
    p.drawLine(aAt - QPointF(0, 3.5), aAt + QPointF(0, 3.5));
}

void InfoMark(QPainter& p, const QPointF& aAt, double aRadius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(aAt, aRadius, aRadius);
    p.setBrush(kPaper);
    const double u = aRadius / 10;
    p.drawEllipse(aAt + QPointF(0, -5.2 * u), 1.5 * u, 1.5 * u);
    p.drawRoundedRect(QRectF(aAt.x() - 1.4 * u, aAt.y() - 2 * u, 2.8 * u, 8.5 * u), u, u);
}

void Magnifier(QPainter& p, const QPointF& aAt)
{
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(aAt + QPointF(4, 4), aAt + QPointF(9, 9));
    p.setPen(QPen(kInk, 1.8));
    p.setBrush(QColor(210, 230, 250));
    p.drawEllipse(aAt, 6, 6);
}

void Gear(QPainter& p)
{
    QPainterPath gear;
    const QPointF c(16, 16);
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        const double r = (i % 2 == 0) ? 13 : 10;
        const QPointF at = c + QPointF(std::cos(a) * r, std::sin(a) * r);
        if (i == 0)
            gear.moveTo(at);
        else
            gear.lineTo(at);
    }
    gear.closeSubpath();
    gear.addEllipse(c, 4.5, 4.5);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(150, 160, 175));
    p.drawPath(gear);
}

void Update(QPainter& p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(6, 6, 20, 20), 30 * 16, 150 * 16);
    p.drawArc(QRectF(6, 6, 20, 20), 210 * 16, 150 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({{27, 9}, {28.5, 18}, {20, 15}}));
    p.drawPolygon(QPolygonF({{5, 23}, {3.5, 14}, {12, 17}}));
}

// Flags on a 32 x 21 area in the middle of the grid.
const QRectF kFlag(2, 6, 28, 20);

void Stripes(QPainter& p, const QList<QColor>& aColors, bool aVertical, const QList<double>& aWeights = {})
{
    double total = 0;
    for (int i = 0; i < aColors.size(); ++i)
        total += aWeights.isEmpty() ? 1 : aWeights[i];
    double at = 0;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < aColors.size(); ++i) {
        const double w = (aWeights.isEmpty() ? 1 : aWeights[i]) / total;
        p.setBrush(aColors[i]);
        if (aVertical)
            p.drawRect(QRectF(kFlag.left() + at * kFlag.width(), kFlag.top(), w * kFlag.width() + 0.3,
                              kFlag.height()));
        else
            p.drawRect(QRectF(kFlag.left(), kFlag.top() + at * kFlag.height(), kFlag.width(),
                              w * kFlag.height() + 0.3));
        at += w;
    }
}

void FlagFrame(QPainter& p)
{
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kFlag);
}

void FlagUK(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(1, 33, 105));
    p.drawRect(kFlag);
    p.save();
    p.setClipRect(kFlag);
    p.setPen(QPen(kPaper, 4.5));
    p.drawLine(kFlag.topLeft(), kFlag.bottomRight());
    p.drawLine(kFlag.bottomLeft(), kFlag.topRight());
    p.setPen(QPen(QColor(200, 16, 46), 1.5));
    p.drawLine(kFlag.topLeft(), kFlag.bottomRight());
    p.drawLine(kFlag.bottomLeft(), kFlag.topRight());
    p.setPen(QPen(kPaper, 6));
    p.drawLine(QPointF(kFlag.center().x(), kFlag.top()), QPointF(kFlag.center().x(), kFlag.bottom()));
    p.drawLine(QPointF(kFlag.left(), kFlag.center().y()), QPointF(kFlag.right(), kFlag.center().y()));
    p.setPen(QPen(QColor(200, 16, 46), 3.5));
    p.drawLine(QPointF(kFlag.center().x(), kFlag.top()), QPointF(kFlag.center().x(), kFlag.bottom()));
    p.drawLine(QPointF(kFlag.left(), kFlag.center().y()), QPointF(kFlag.right(), kFlag.center().y()));
    p.restore();
}

void FlagCH(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(218, 41, 28));
    p.drawRect(kFlag);
    p.setBrush(kPaper);
    const QPointF c = kFlag.center();
    p.drawRect(QRectF(c.x() - 2, c.y() - 7, 4, 14));
    p.drawRect(QRectF(c.x() - 7, c.y() - 2, 14, 4));
}

void FlagEU(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 51, 153));
    p.drawRect(kFlag);
    p.setBrush(QColor(255, 204, 0));
    const QPointF c = kFlag.center();
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        p.drawEllipse(c + QPointF(std::cos(a) * 6.5, std::sin(a) * 6.5), 1.2, 1.2);
    }
}

void Draw(QPainter& p, int aIndex)
{
    switch (aIndex) {
    case 0:
        Page(p);
        Plus(p, {23, 23});
        break;
    case 1:
        Folder(p);
        break;
    case 2:
        Disk(p);
        break;
    case 3:
        Disk(p);
        p.setPen(QPen(QColor(230, 120, 30), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17, 27), QPointF(29, 15));
        break;
    case 4:
        Page(p);
        Lines(p, 13, 25);
        InfoMark(p, {23, 23}, 7);
        break;
    case 5:
        Update(p);
        break;
    case 6:
        InfoMark(p, {16, 16}, 13);
        break;
    case 7:
    case 9:
        Stripes(p, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, false);
        break;
    case 8:
    case 17:
        FlagUK(p);
        break;
    case 10:
    case 11:
        Page(p);
        Lines(p, 10, 18);
        Magnifier(p, {17, 20});
        break;
    case 12:
    case 19:
        Stripes(p, {QColor(0, 35, 149), kPaper, QColor(237, 41, 57)}, true);
        break;
    case 13:
    case 20:
        Stripes(p, {QColor(0, 146, 70), kPaper, QColor(206, 43, 55)}, true);
        break;
    case 14:
        Stripes(p, {QColor(200, 16, 46), kPaper, QColor(200, 16, 46)}, false);
        break;
    case 15:
        FlagEU(p);
        break;
    case 16:
        FlagCH(p);
        break;
    case 18:
        Stripes(p, {QColor(170, 21, 27), QColor(241, 191, 0), QColor(170, 21, 27)}, false, {1, 2, 1});
        break;
    case 21:
        Gear(p);
        break;
    default:
        return;
    }
    if (aIndex >= 7 && aIndex <= 20 && aIndex != 10 && aIndex != 11)
        FlagFrame(p);
}

QPixmap Render(int aIndex, int aSize)
{
    QPixmap pixmap(aSize, aSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(aSize / 32.0, aSize / 32.0);
    Draw(p, aIndex);
    return pixmap;
}

} // namespace

QIcon MainWindowIcon(int aImageIndex)
{
    if (aImageIndex < 0 || aImageIndex > 21)
        return {};
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addPixmap(Render(aImageIndex, size));
    return icon;
}

QIcon ProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 32.0, size / 32.0);
        p.setPen(Qt::NoPen);
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
        p.translate(16, 16);
        p.rotate(-45);
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(-12, -4, 4, 8), 1, 1);
        p.drawRect(QRectF(-8, -1.6, 15, 3.2));
        p.drawPolygon(QPolygonF({{7, -1.6}, {12, 0}, {7, 1.6}}));
        p.setPen(QPen(kPaper, 1));
        for (double x = -4; x < 7; x += 2.2)
            p.drawLine(QPointF(x, -3), QPointF(x + 1.2, 3));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace app
