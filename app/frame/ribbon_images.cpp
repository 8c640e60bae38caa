// Vector drawings of the module ribbons' images on a 32 x 32 grid: the flags and the print preview
// are the main window's own.
#include "app/frame/ribbon_images.h"

#include "app/frame/main_icons.h"

#include <QPainter>
#include <QPainterPath>

namespace app {

namespace {

// Colours shared by all drawings below.
const QColor kInk(40, 52, 70);
const QColor kAccent(38, 125, 212);
const QColor kPaper(255, 255, 255);
const QColor kTimber(214, 168, 104);
const QColor kTimberDark(160, 112, 58);
const QColor kRed(200, 40, 40);

// A page with a folded corner: the top edge stops at x 19 and slopes down to (25, 9). aOffset
// shifts the whole page, and Documents draws it twice.
void Page(QPainter& p, const QPointF& aOffset)
{
    QPainterPath page;
    page.moveTo(aOffset + QPointF(7, 3));
    page.lineTo(aOffset + QPointF(19, 3));
    page.lineTo(aOffset + QPointF(25, 9));
    page.lineTo(aOffset + QPointF(25, 29));
    page.lineTo(aOffset + QPointF(7, 29));
    page.closeSubpath();
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawPath(page);
}

// The red band starts at x 4, left of the page's edge at x 7, so it sticks out over the border.
void PdfDocument(QPainter& p)
{
    Page(p, {});
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(4, 17, 18, 8));
    p.setPen(QPen(kPaper, 1.4));
    // "P", "D" and "F" as strokes, so the picture needs no font.
    p.drawPolyline(QPolygonF({{6.5, 23.5}, {6.5, 18.5}, {9, 18.5}, {9.5, 19.5}, {9, 21}, {6.5, 21}}));
    p.drawPolyline(QPolygonF(
        {{11.5, 18.5}, {11.5, 23.5}, {13.5, 23.5}, {15, 22}, {15, 20}, {13.5, 18.5}, {11.5, 18.5}}));
    p.drawPolyline(QPolygonF({{20, 18.5}, {17.5, 18.5}, {17.5, 23.5}}));
    p.drawLine(QPointF(17.5, 21), QPointF(19.5, 21));
}

// The wall comes first, then the roof triangle over its top edge, then a window and a door.
void Building(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(QColor(236, 236, 236));
    p.drawRect(QRectF(6, 15, 20, 13));
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({{3, 16}, {16, 5}, {29, 16}}));
    p.setBrush(kAccent);
    p.drawRect(QRectF(9, 18, 5, 5));
    p.setBrush(kTimberDark);
    p.drawRect(QRectF(18, 19, 5, 9));
}

void Beam(QPainter& p, const QRectF& aRect)
{
    p.setPen(QPen(kTimberDark, 1.2));
    p.setBrush(kTimber);
    p.drawRect(aRect);
}

void Members(QPainter& p)
{
    // Two crossing beams, the upright one drawn on top. Six slanted strokes run along it at y 6,
    // 10 and so on to 26.
    Beam(p, QRectF(3, 12, 26, 8));
    Beam(p, QRectF(12, 3, 8, 26));
    p.setPen(QPen(kTimberDark, 0.8));
    for (double y = 6; y < 28; y += 4)
        p.drawLine(QPointF(14, y), QPointF(18, y + 1));
}

void Battens(QPainter& p)
{
    // Two upright battens, then four green boards at y 6, 13, 20 and 27 laid across them.
    Beam(p, QRectF(7, 3, 5, 26));
    Beam(p, QRectF(20, 3, 5, 26));
    p.setPen(QPen(QColor(90, 120, 60), 1.2));
    p.setBrush(QColor(170, 190, 120));
    for (double y = 6; y < 28; y += 7)
        p.drawRect(QRectF(3, y, 26, 3.5));
}

void Arrow(QPainter& p, double aX)
{
    // A round-capped shaft from y 3 to 14, then a filled head from y 13 to 19 that overlaps the
    // shaft's end.
    p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(aX, 3), QPointF(aX, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawPolygon(QPolygonF({{aX - 3.5, 13}, {aX + 3.5, 13}, {aX, 19}}));
}

void Loads(QPainter& p)
{
    // Three arrows at x 7, 16 and 25 point down onto a beam at y 20.
    for (double x : {7.0, 16.0, 25.0})
        Arrow(p, x);
    Beam(p, QRectF(2, 20, 28, 7));
}

void Screw(QPainter& p, const QColor& aColor)
{
    // save and restore undo the translate and rotate. The screw is drawn along the x axis about
    // the origin, head at -14 and tip at 14, then turned -45 degrees about the grid centre.
    p.save();
    p.translate(16, 16);
    p.rotate(-45);
    p.setPen(QPen(kInk, 1));
    p.setBrush(aColor);
    p.drawRoundedRect(QRectF(-14, -5, 4.5, 10), 1, 1);
    p.drawRect(QRectF(-9.5, -2, 18, 4));
    p.drawPolygon(QPolygonF({{8.5, -2}, {14, 0}, {8.5, 2}}));
    p.setPen(QPen(kInk, 1.2));
    // Six thread strokes at x -5, -2.5, 0, 2.5, 5 and 7.5.
    for (double x = -5; x < 8; x += 2.5)
        p.drawLine(QPointF(x, -3.5), QPointF(x + 1.4, 3.5));
    p.restore();
}

void Spacings(QPainter& p)
{
    // Three dots with a dimension line above them. Each of the three uprights gets a slanted tick
    // across the line.
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    for (double x : {6.0, 16.0, 26.0})
        p.drawEllipse(QPointF(x, 21), 2.5, 2.5);
    p.setPen(QPen(kAccent, 1.4));
    p.drawLine(QPointF(6, 10), QPointF(26, 10));
    for (double x : {6.0, 16.0, 26.0}) {
        p.drawLine(QPointF(x, 6), QPointF(x, 17));
        p.drawLine(QPointF(x - 2, 12), QPointF(x + 2, 8));
    }
}

void MultipleDesign(QPainter& p)
{
    // A table with a blue header row, two row lines, a column line at x 13 and a green check mark.
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setBrush(kAccent);
    p.drawRect(QRectF(3, 5, 26, 5));
    for (double y : {15.5, 21.0})
        p.drawLine(QPointF(3, y), QPointF(29, y));
    p.drawLine(QPointF(13, 5), QPointF(13, 27));
    p.setPen(QPen(QColor(46, 160, 67), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{17, 18}, {19.5, 20.5}, {25, 13}}));
}

void PriceInquiry(QPainter& p)
{
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    // An envelope: a rectangle with the flap as a V from both top corners to (16, 18).
    p.drawRect(QRectF(3, 8, 26, 18));
    p.drawPolyline(QPolygonF({{3, 8}, {16, 18}, {29, 8}}));
    // A euro sign of strokes.
    p.setPen(QPen(kAccent, 1.8));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree. The arc starts at 45 degrees and spans 270, leaving
    // the opening on the right.
    p.drawArc(QRectF(19, 17, 10, 10), 45 * 16, 270 * 16);
    p.drawLine(QPointF(18, 21), QPointF(24, 21));
    p.drawLine(QPointF(18, 23.5), QPointF(23, 23.5));
}

void Documents(QPainter& p)
{
    // The back page is shifted right and up, and the front page, drawn second, covers it. Text
    // lines sit at y 13, 17, 21 and 25.
    Page(p, {3, -1});
    Page(p, {-2, 2});
    p.setPen(QPen(kInk.lighter(160), 1.5));
    for (double y = 13; y <= 25; y += 4)
        p.drawLine(QPointF(9, y), QPointF(19, y));
}

} // namespace

QPixmap RibbonImage(int aIndex, int aSize)
{
    // An index outside 0 to kRibbonImageCount - 1 gives a null pixmap.
    if (aIndex < 0 || aIndex >= kRibbonImageCount)
        return {};
    // The flags and the print preview are the main window's images.
    const int mainWindowImage = aIndex == 0 ? 7 : aIndex == 1 ? 8 : aIndex == 10 ? 10 : -1;
    if (mainWindowImage >= 0)
        return MainWindowIcon(mainWindowImage).pixmap(aSize, aSize);
    QPixmap pixmap(aSize, aSize);
    // Filled transparent so that areas outside the drawing stay clear.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto aSize. For 16 pixels the scale is 0.5.
    p.scale(aSize / 32.0, aSize / 32.0);
    switch (aIndex) {
    case 2:
        PdfDocument(p);
        break;
    case 3:
        Building(p);
        break;
    case 4:
        Members(p);
        break;
    case 5:
        Battens(p);
        break;
    case 6:
        Loads(p);
        break;
    case 7:
        Screw(p, QColor(190, 196, 206));
        break;
    case 8:
        Spacings(p);
        break;
    case 9:
        MultipleDesign(p);
        break;
    case 11:
        PriceInquiry(p);
        break;
    case 12:
        Documents(p);
        break;
    // Indices 0, 1 and 10 returned above, so this case draws nothing and leaves the pixmap
    // transparent.
    default:
        break;
    }
    return pixmap;
}

} // namespace app
