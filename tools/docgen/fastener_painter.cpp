// Side views of screws and nails: shaded like a metal cylinder, with the thread or the rings drawn
// turn by turn and the head in the outline of its type.
#include "tools/docgen/fastener_painter.h"

#include "tools/docgen/catalogue_source.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace docgen {

namespace {

using engineering::TFastenerHeadType;
using engineering::TFastenerMaterialSurfaceType;

// Free space around the drawing, in pixels.
constexpr double cMarginX = 10;
constexpr double cMarginY = 12;
// The outer diameter is drawn this many pixels wide, unless the head would not fit.
constexpr double cDiameterPx = 54;
// Drawing conventions in diameters: thread pitch, length of a nail's point, pitch of its rings.
constexpr double cScrewPitch = 0.6;
constexpr double cNailPoint = 1.6;
constexpr double cRingPitch = 0.42;

// The tones of a surface: highlight, body, shade and the outline.
struct TTones
{
    QColor Light;
    QColor Base;
    QColor Dark;
    QColor Edge;
};

TTones tonesOf(TFastenerMaterialSurfaceType surface)
{
    switch (surface) {
    case TFastenerMaterialSurfaceType::StainlessSteel:
        return {QColor(250, 250, 248), QColor(196, 197, 195), QColor(118, 119, 117), QColor(58, 58, 56)};
    case TFastenerMaterialSurfaceType::SteelBlank:
        return {QColor(214, 214, 218), QColor(138, 139, 144), QColor(72, 73, 78), QColor(36, 36, 40)};
    case TFastenerMaterialSurfaceType::SteelZincPlatedYellow:
        return {QColor(252, 240, 186), QColor(214, 182, 92), QColor(146, 112, 40), QColor(82, 60, 18)};
    case TFastenerMaterialSurfaceType::SteelZincPlatedBlue:
        return {QColor(240, 245, 252), QColor(172, 188, 212), QColor(94, 110, 138), QColor(44, 54, 72)};
    case TFastenerMaterialSurfaceType::SteelHotDipGalvanized:
        return {QColor(226, 228, 224), QColor(162, 166, 162), QColor(100, 104, 100), QColor(52, 54, 52)};
    case TFastenerMaterialSurfaceType::EFP:
        return {QColor(150, 150, 154), QColor(72, 72, 76), QColor(36, 36, 38), QColor(16, 16, 18)};
    case TFastenerMaterialSurfaceType::SteelZincPlated:
        break;
    }
    return {QColor(246, 248, 251), QColor(186, 193, 202), QColor(104, 112, 124), QColor(48, 54, 62)};
}

// Shading across a round part of the given radius about the axis (y = 0): light from above.
QLinearGradient metal(const TTones& tones, double radius, int darker = 100)
{
    QLinearGradient g(0, -radius, 0, radius);
    g.setColorAt(0.0, tones.Base.darker(darker + 8));
    g.setColorAt(0.2, tones.Light.darker(darker));
    g.setColorAt(0.45, tones.Base.darker(darker));
    g.setColorAt(0.82, tones.Dark.darker(darker));
    g.setColorAt(1.0, tones.Dark.darker(darker + 25));
    return g;
}

QPen edgePen(const TTones& tones, double widthPx = 1.2)
{
    QPen pen(tones.Edge, widthPx);
    pen.setCosmetic(true);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A value of the source, or the fallback where the source has none or a useless one.
double valueOr(double value, double fallback)
{
    return std::isfinite(value) && value > 0 ? value : fallback;
}

// A round part given by its outline above the axis, from left to right; drawn mirrored below it.
QPainterPath solidOfRevolution(const QList<QPointF>& upper)
{
    QPainterPath path;
    if (upper.isEmpty())
        return path;
    path.moveTo(upper.front().x(), -upper.front().y());
    for (const QPointF& p : upper)
        path.lineTo(p.x(), -p.y());
    for (auto it = upper.crbegin(); it != upper.crend(); ++it)
        path.lineTo(it->x(), it->y());
    path.closeSubpath();
    return path;
}

void fillPart(QPainter& painter, const QPainterPath& path, const TTones& tones, double radius,
              int darker = 100)
{
    painter.setPen(edgePen(tones));
    painter.setBrush(metal(tones, radius, darker));
    painter.drawPath(path);
}

// The picture, with the painter set up so that the axis is y = 0, the head's top face at x = 0
// and one unit is one millimetre; scale is pixels per millimetre.
class TCanvas
{
public:
    TCanvas(double scale) : FImage(cPictureSize, QImage::Format_ARGB32_Premultiplied), FScale(scale)
    {
        FImage.fill(Qt::transparent);
        FPainter.begin(&FImage);
        FPainter.setRenderHint(QPainter::Antialiasing);
        FPainter.translate(cMarginX, cPictureSize.height() / 2.0);
        FPainter.scale(scale, scale);
    }

    QPainter& painter() { return FPainter; }
    // The drawn length in millimetres, from the head's top face to the tip.
    double length() const { return (cPictureSize.width() - 2 * cMarginX) / FScale; }

    QImage finish()
    {
        FPainter.end();
        return FImage;
    }

private:
    QImage FImage;
    QPainter FPainter;
    double FScale;
};

// The scale: the outer diameter at its width in pixels, unless the head then passes the height.
double scaleFor(double diameter, double headDiameter)
{
    const double byDiameter = cDiameterPx / diameter;
    const double byHead = (cPictureSize.height() - 2 * cMarginY) / std::max(headDiameter, diameter);
    return std::min(byDiameter, byHead);
}

// ---- heads ------------------------------------------------------------------------------------

// The head from x = 0 (top face) to x = length, where it meets a shank of radius neck.
void paintHead(QPainter& painter, TFastenerHeadType type, double diameter, double length, double neck,
               const TTones& tones)
{
    const double r = diameter / 2;
    QList<QPointF> upper;
    switch (type) {
    case TFastenerHeadType::Countersunk: {
        // A short cylindrical rim, then the 90° countersink down to the shank; a steeper cone where
        // the head is too short for 90°.
        const double rim = std::max(length - (r - neck), 0.12 * length);
        upper = {{0, r * 0.97}, {0.03 * length, r}, {rim, r}, {length, neck}};
        break;
    }
    case TFastenerHeadType::Wafer: {
        const double disc = 0.4 * length;
        upper = {{0, r * 0.9}, {0.06 * length, r * 0.97}, {0.14 * length, r}, {disc, r}, {length, neck}};
        break;
    }
    case TFastenerHeadType::Pan:
    case TFastenerHeadType::Round:
    case TFastenerHeadType::D: {
        // A domed face on a cylindrical rim with a flat bearing face.
        const double dome = (type == TFastenerHeadType::Pan ? 0.65 : 0.35) * length;
        const int steps = 12;
        for (int i = 0; i <= steps; ++i) {
            const double t = M_PI / 2 * i / steps;
            upper.append({dome * (1 - std::cos(t)), r * std::sin(t)});
        }
        upper.append({length, r});
        upper.append({length, neck});
        break;
    }
    case TFastenerHeadType::Hexalobular: {
        // A lobed drive head above a washer face.
        const double washer = 0.3 * length;
        upper = {{0, r * 0.78},        {0.08 * length, r * 0.82},   {length - washer, r * 0.82},
                 {length - washer, r}, {length - 0.05 * length, r}, {length, neck}};
        break;
    }
    case TFastenerHeadType::Cylinder:
        upper = {{0, r * 0.82}, {0.16 * length, r}, {0.9 * length, r}, {length, r * 0.94}, {length, neck}};
        break;
    }
    QPainterPath path = solidOfRevolution(upper);
    if (type == TFastenerHeadType::D) {
        // A D-head nail's head is cut off on one side, just beyond the shank.
        QPainterPath keep;
        keep.addRect(QRectF(-1, -r - 1, length + 2, r + 1 + neck + 0.3 * (r - neck)));
        path = path.intersected(keep);
    }
    fillPart(painter, path, tones, r);
    painter.setPen(edgePen(tones, 0.8));
    if (type == TFastenerHeadType::Hexalobular) {
        // The lobes, seen from the side.
        for (double y : {-0.45, 0.0, 0.45})
            painter.drawLine(QPointF(0.1 * length, y * r), QPointF(0.66 * length, y * r));
    } else if (type == TFastenerHeadType::Countersunk) {
        // The edge between rim and cone.
        const double rim = std::max(length - (r - neck), 0.12 * length);
        painter.drawLine(QPointF(rim, -r), QPointF(rim, r));
    } else if (type == TFastenerHeadType::Cylinder) {
        painter.drawLine(QPointF(0.16 * length, -r), QPointF(0.16 * length, r));
    }
}

// ---- thread and rings -------------------------------------------------------------------------

// The radius of a threaded part at x: full up to the start of the point, then falling to nothing
// at the tip.
struct TTaper
{
    double PointStart;
    double Tip;

    double factor(double x) const
    {
        if (x <= PointStart)
            return 1;
        if (x >= Tip)
            return 0;
        return (Tip - x) / (Tip - PointStart);
    }
};

// Which ends of a thread run out: the thread rises from the core over part of a turn where it
// begins on a smooth shank, instead of starting at full depth.
enum class TRunout : std::uint8_t
{
    None,
    Start,
    End,
};

// A screw thread between from and to: the core, then one slanted ridge per turn, clipped to the
// threaded length.
void paintThread(QPainter& painter, double from, double to, double outer, double core, double pitch,
                 const TTaper& taper, TRunout runout, const TTones& tones)
{
    const double R = outer / 2;
    const double r = core / 2;
    QList<QPointF> coreOutline{{from, r}};
    if (taper.PointStart < to) {
        coreOutline.append(
            {std::max(from, taper.PointStart), r * taper.factor(std::max(from, taper.PointStart))});
        coreOutline.append({to, r * taper.factor(to)});
    } else {
        coreOutline.append({to, r});
    }
    fillPart(painter, solidOfRevolution(coreOutline), tones, r, 135);

    // The depth of the thread at x, from none to full over 0.8 of a turn at a running-out end.
    const double runLength = 0.8 * pitch;
    const auto depth = [&](double x) {
        double f = 1;
        if (runout == TRunout::Start)
            f = std::clamp((x - from) / runLength, 0.0, 1.0);
        else if (runout == TRunout::End)
            f = std::clamp((to - x) / runLength, 0.0, 1.0);
        return f;
    };
    const auto radius = [&](double x, bool crest) {
        return (crest ? r + (R - r) * depth(x) : r) * taper.factor(x);
    };
    const auto up = [&](double x, bool crest) { return QPointF(x, -radius(x, crest)); };
    const auto down = [&](double x, bool crest) { return QPointF(x, radius(x, crest)); };

    painter.save();
    painter.setClipRect(QRectF(from, -R - 1, to - from, 2 * R + 2));
    const double a = 0.3 * pitch; // half the width of a ridge at the core
    for (double c = from - pitch; c < to + pitch; c += pitch) {
        const double b = c + pitch / 2; // the same turn's crest on the far side
        QPainterPath ridge;
        ridge.moveTo(up(c - a, false));
        ridge.lineTo(up(c, true));
        ridge.lineTo(up(c + a, false));
        ridge.lineTo(down(b + a, false));
        ridge.lineTo(down(b, true));
        ridge.lineTo(down(b - a, false));
        ridge.closeSubpath();
        painter.setPen(edgePen(tones, 0.9));
        painter.setBrush(metal(tones, R, 92));
        painter.drawPath(ridge);
        // The crest catches the light.
        QPen crest(tones.Light, 1.1);
        crest.setCosmetic(true);
        painter.setPen(crest);
        const QPointF top = up(c + 0.1 * a, true);
        const QPointF bottom = down(b + 0.1 * a, true);
        painter.drawLine(QPointF(top.x(), top.y() * 0.9), QPointF(bottom.x(), bottom.y() * 0.9));
    }
    painter.restore();
}

// The rings of a ring-shank nail between from and to: each ring rises steeply on its head side and
// runs out towards the point, so that it holds against withdrawal.
void paintRings(QPainter& painter, double from, double to, double outer, double root, double pitch,
                const TTones& tones)
{
    const double R = outer / 2;
    const double r = root / 2;
    fillPart(painter, solidOfRevolution({{from, r}, {to, r}}), tones, r, 120);
    for (double x = from; x + pitch <= to + 1e-9; x += pitch) {
        const QList<QPointF> ring{{x, r}, {x + 0.12 * pitch, R}, {x + pitch, r}};
        fillPart(painter, solidOfRevolution(ring), tones, R);
        QPen crest(tones.Light, 1.0);
        crest.setCosmetic(true);
        painter.setPen(crest);
        painter.drawLine(QPointF(x + 0.16 * pitch, -R * 0.8), QPointF(x + 0.16 * pitch, R * 0.35));
    }
}

// The helical grooves of a screw-shank nail: a steep multi-start twist.
void paintTwist(QPainter& painter, double from, double to, double outer, const TTones& tones)
{
    const double R = outer / 2;
    fillPart(painter, solidOfRevolution({{from, R}, {to, R}}), tones, R);
    painter.save();
    painter.setClipRect(QRectF(from, -R, to - from, 2 * R));
    const double lead = 1.1 * outer;
    QPen groove(tones.Dark, 1.1);
    groove.setCosmetic(true);
    QPen light(tones.Light, 1.0);
    light.setCosmetic(true);
    for (double x = from - lead; x < to + lead; x += lead / 3) {
        painter.setPen(groove);
        painter.drawLine(QPointF(x, -R), QPointF(x + lead / 2, R));
        painter.setPen(light);
        painter.drawLine(QPointF(x + 0.08 * lead, -R), QPointF(x + 0.08 * lead + lead / 2, R));
    }
    painter.restore();
    painter.setPen(edgePen(tones));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(solidOfRevolution({{from, R}, {to, R}}));
}

// A plain round shank between from and to.
void paintShank(QPainter& painter, double from, double to, double diameter, const TTones& tones)
{
    if (to > from)
        fillPart(painter, solidOfRevolution({{from, diameter / 2}, {to, diameter / 2}}), tones, diameter / 2);
}

} // namespace

QImage PaintScrew(const TScrewSource& screw)
{
    using engineering::TScrewThreadType;
    const double d = valueOr(screw.DiameterOuterThread, 8);
    const double d1 = std::min(valueOr(screw.DiameterInnerThread, 0.65 * d), d);
    const double dh = valueOr(screw.DiameterHead, 2 * d);
    const double head = valueOr(screw.LengthHead, 0.6 * d);
    const double tip = valueOr(screw.LengthTip, d);
    const TTones tones = tonesOf(screw.MaterialSurfaceType);

    TCanvas canvas(scaleFor(d, dh));
    QPainter& painter = canvas.painter();
    const double end = canvas.length();
    const double shank = end - head;
    // The unthreaded shank of a screw with a partial or double thread: between core and thread.
    const double ds = (d + d1) / 2;
    const double pitch = cScrewPitch * d;
    const TTaper taper{end - std::min(tip, 0.5 * shank), end};
    double neck = ds;
    switch (screw.ThreadType) {
    case TScrewThreadType::Full:
        // Threaded up to a short neck below the head.
        neck = d1;
        paintShank(painter, head - 0.1, head + 0.25 * pitch, d1 + 0.3 * (d - d1), tones);
        paintThread(painter, head + 0.25 * pitch, end, d, d1, pitch, taper, TRunout::None, tones);
        break;
    case TScrewThreadType::Part: {
        const double threadStart = end - 0.58 * shank;
        paintShank(painter, head - 0.1, threadStart, ds, tones);
        paintThread(painter, threadStart, end, d, d1, pitch, taper, TRunout::Start, tones);
        break;
    }
    case TScrewThreadType::Double: {
        const double headThreadEnd = head + 0.27 * shank;
        const double tipThreadStart = end - 0.45 * shank;
        neck = d1;
        paintShank(painter, headThreadEnd, tipThreadStart, ds, tones);
        paintThread(painter, head + 0.25 * pitch, headThreadEnd, d, d1, pitch, TTaper{end, end}, TRunout::End,
                    tones);
        paintShank(painter, head - 0.1, head + 0.25 * pitch, d1 + 0.3 * (d - d1), tones);
        paintThread(painter, tipThreadStart, end, d, d1, pitch, taper, TRunout::Start, tones);
        break;
    }
    }
    paintHead(painter, screw.HeadType, dh, head, neck / 2, tones);
    return canvas.finish();
}

QImage PaintNail(const TNailSource& nail)
{
    const double d = valueOr(nail.DiameterThread, 4);
    const double dh = valueOr(nail.DiameterHead, 2.2 * d);
    const double head = 0.35 * d;
    const TTones tones = tonesOf(nail.MaterialSurfaceType);

    TCanvas canvas(scaleFor(d, dh));
    QPainter& painter = canvas.painter();
    const double end = canvas.length();
    const double point = end - cNailPoint * d;
    const double profileStart = end - 2.0 / 3.0 * (end - head);

    paintShank(painter, head - 0.05, profileStart, d, tones);
    const double pitch = cRingPitch * d;
    double profileEnd = point;
    switch (nail.ThreadType) {
    case model::TNailThreadType::Ring:
        // Whole rings only; the rest of the profiled length stays smooth before the point.
        profileEnd = profileStart + std::floor((point - 0.3 * d - profileStart) / pitch) * pitch;
        paintRings(painter, profileStart, profileEnd, d, 0.86 * d, pitch, tones);
        break;
    case model::TNailThreadType::Screw:
        profileEnd = point - 0.3 * d;
        paintTwist(painter, profileStart, profileEnd, d, tones);
        break;
    case model::TNailThreadType::Smooth:
        profileEnd = profileStart;
        break;
    }
    paintShank(painter, profileEnd, point, d, tones);
    // A four-sided (diamond) point: its near facet edges meet at the tip.
    fillPart(painter, solidOfRevolution({{point, d / 2}, {end, 0.02 * d}}), tones, d / 2);
    painter.setPen(edgePen(tones, 0.8));
    painter.drawLine(QPointF(point, 0), QPointF(end, 0));
    paintHead(painter, nail.HeadType, dh, head, d / 2, tones);
    return canvas.finish();
}

QByteArray PngBytes(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace docgen
