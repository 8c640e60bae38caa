// The painters of the texture kinds.
#include "tools/texgen/texture_painter.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace texgen {

namespace {

// An integer hash (a variant of the lowbias32 finaliser) of a lattice point and a seed.
std::uint32_t Hash(std::uint32_t aX, std::uint32_t aY, std::uint32_t aSeed)
{
    std::uint32_t h = aSeed * 0x9E3779B9u ^ aX * 0x85EBCA6Bu ^ aY * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double Unit(std::uint32_t aHash)
{
    return double(aHash >> 8) / double(1u << 24);
}

double Smooth(double t)
{
    return t * t * (3 - 2 * t);
}

// Octaves of tile noise, each with twice the cells and half the weight; the sum lies in [0, 1].
double Fbm(double aX, double aY, int aCellsX, int aCellsY, int aOctaves, std::uint32_t aSeed)
{
    double sum = 0;
    double weight = 0.5;
    double total = 0;
    for (int octave = 0; octave < aOctaves; ++octave) {
        sum += weight *
               TileNoise(aX, aY, aCellsX << octave, aCellsY << octave, aSeed + std::uint32_t(octave) * 101u);
        total += weight;
        weight *= 0.5;
    }
    return sum / total;
}

QRgb Mix(const QColor& aFrom, const QColor& aTo, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgb(channel(aFrom.red(), aTo.red()), channel(aFrom.green(), aTo.green()),
                channel(aFrom.blue(), aTo.blue()));
}

QRgb Shade(QRgb aColor, double aFactor)
{
    const auto channel = [aFactor](int c) { return std::clamp(int(std::lround(c * aFactor)), 0, 255); };
    return qRgb(channel(qRed(aColor)), channel(qGreen(aColor)), channel(qBlue(aColor)));
}

// A picture whose every pixel aColor gives from its column, row and the centre's place in [0, 1).
template <class F> QImage PerPixel(QSize aSize, F aColor)
{
    QImage image(aSize, QImage::Format_RGB32);
    for (int y = 0; y < aSize.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const double v = (y + 0.5) / aSize.height();
        for (int x = 0; x < aSize.width(); ++x)
            line[x] = aColor(x, y, (x + 0.5) / aSize.width(), v);
    }
    return image;
}

struct TWoodLook
{
    QColor Earlywood;
    QColor Latewood;
    int Rings;       // annual rings across the height
    double Waviness; // how far the rings wander, in rings
};

// Annual rings that run along the width, wandering with low-frequency noise, with fine fibres on top.
QImage Wood(QSize aSize, std::uint32_t aSeed, const TWoodLook& aLook)
{
    return PerPixel(aSize, [&](int, int, double u, double v) {
        const double ring = v * aLook.Rings + aLook.Waviness * (Fbm(u, v, 2, 3, 3, aSeed) - 0.5) * 2;
        const double phase = ring - std::floor(ring);
        // Earlywood grows light and soft, the latewood band at the ring's end is dark.
        const double late = Smooth(std::clamp((phase - 0.62) / 0.2, 0.0, 1.0)) *
                            (1 - Smooth(std::clamp((phase - 0.9) / 0.1, 0.0, 1.0)));
        const double fibres = Fbm(u, v, 3, 90, 2, aSeed + 17) - 0.5;
        return Shade(Mix(aLook.Earlywood, aLook.Latewood, late), 1 + 0.12 * fibres);
    });
}

QImage Concrete(QSize aSize, std::uint32_t aSeed)
{
    const QColor light(176, 176, 172);
    const QColor dark(128, 128, 126);
    return PerPixel(aSize, [&](int x, int y, double u, double v) {
        const QRgb color = Mix(light, dark, Fbm(u, v, 5, 4, 5, aSeed));
        // Sand grains and the odd pore.
        const double grain = Unit(Hash(std::uint32_t(x), std::uint32_t(y), aSeed + 7));
        const QRgb grained = Shade(color, 0.94 + 0.12 * grain);
        return grain > 0.996 ? Shade(grained, 0.55) : grained;
    });
}

QImage Steel(QSize aSize, std::uint32_t aSeed)
{
    const QColor light(150, 164, 180);
    const QColor dark(104, 118, 136);
    return PerPixel(aSize, [&](int, int, double u, double v) {
        // Brushing marks: noise stretched along the width, over a slow cloud.
        const double brushed = Fbm(u, v, 2, 240, 2, aSeed);
        const double cloud = Fbm(u, v, 3, 3, 3, aSeed + 31);
        return Mix(light, dark, 0.55 * cloud + 0.45 * brushed);
    });
}

QImage PlainGrey(QSize aSize)
{
    QImage image(aSize, QImage::Format_RGB32);
    image.fill(QColor(214, 214, 214));
    return image;
}

// Two rows of tiles, the lower row shifted by half a tile, with shaded lower edges.
QImage RoofTiles(QSize aSize)
{
    QImage image(aSize, QImage::Format_RGB32);
    const QColor tile(62, 96, 168);
    const QColor joint(30, 48, 96);
    const int rowHeight = std::max(1, aSize.height() / 2);
    const int tileWidth = std::max(1, aSize.width() / 2);
    for (int y = 0; y < aSize.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int row = y / rowHeight;
        const int inRow = y % rowHeight;
        for (int x = 0; x < aSize.width(); ++x) {
            const int shifted = (x + (row % 2) * tileWidth / 2) % tileWidth;
            const bool jointLine = inRow >= rowHeight - 2 || shifted < 2;
            const double shade = 1.1 - 0.25 * double(inRow) / rowHeight;
            line[x] = jointLine ? joint.rgb() : Shade(tile.rgb(), shade);
        }
    }
    return image;
}

// Fine curved fibres over a yellow felt; each fibre is drawn at the eight neighbouring offsets as
// well, so fibres that cross an edge go on at the opposite one.
QImage MineralWool(QSize aSize, std::uint32_t aSeed)
{
    const QColor felt(224, 192, 96);
    const QColor deep(196, 156, 64);
    QImage image = PerPixel(
        aSize, [&](int, int, double u, double v) { return Mix(felt, deep, Fbm(u, v, 6, 5, 4, aSeed)); });
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const int fibres = aSize.width() * aSize.height() / 150;
    for (int i = 0; i < fibres; ++i) {
        const auto random = [&](int aPart) {
            return Unit(Hash(std::uint32_t(i), std::uint32_t(aPart), aSeed + 3));
        };
        const QPointF start(random(0) * aSize.width(), random(1) * aSize.height());
        // Mostly along the width, as the fibres lie in the felt.
        const double angle = (random(2) - 0.5) * std::numbers::pi * 0.6;
        const double length = 12 + 30 * random(3);
        const QPointF direction(std::cos(angle) * length, std::sin(angle) * length);
        const QPointF bend(-direction.y() * (random(4) - 0.5) * 0.6, direction.x() * (random(4) - 0.5) * 0.6);
        QPainterPath fibre(start);
        fibre.quadTo(start + direction / 2 + bend, start + direction);
        const bool light = random(5) > 0.35;
        QColor color = light ? QColor(250, 228, 150) : QColor(170, 130, 50);
        color.setAlpha(light ? 150 : 110);
        painter.setPen(QPen(color, 0.6 + 0.6 * random(6)));
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                painter.drawPath(fibre.translated(dx * aSize.width(), dy * aSize.height()));
    }
    painter.end();
    return image;
}

} // namespace

double TileNoise(double aX, double aY, int aCellsX, int aCellsY, std::uint32_t aSeed)
{
    const double fx = aX * aCellsX;
    const double fy = aY * aCellsY;
    const int x0 = int(std::floor(fx));
    const int y0 = int(std::floor(fy));
    const double tx = Smooth(fx - x0);
    const double ty = Smooth(fy - y0);
    const auto at = [&](int aCellX, int aCellY) {
        const int wx = ((aCellX % aCellsX) + aCellsX) % aCellsX;
        const int wy = ((aCellY % aCellsY) + aCellsY) % aCellsY;
        return Unit(Hash(std::uint32_t(wx), std::uint32_t(wy), aSeed));
    };
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
    return top + (bottom - top) * ty;
}

QImage Paint(TTextureKind aKind, QSize aSize, std::uint32_t aSeed)
{
    switch (aKind) {
    case TTextureKind::Softwood:
        return Wood(aSize, aSeed, {QColor(228, 200, 152), QColor(186, 140, 88), 9, 0.8});
    case TTextureKind::Plywood:
        return Wood(aSize, aSeed, {QColor(238, 218, 176), QColor(210, 176, 126), 5, 1.4});
    case TTextureKind::ImpregnatedWood:
        return Wood(aSize, aSeed, {QColor(198, 206, 150), QColor(138, 154, 94), 8, 0.8});
    case TTextureKind::Concrete:
        return Concrete(aSize, aSeed);
    case TTextureKind::Steel:
        return Steel(aSize, aSeed);
    case TTextureKind::PlainGrey:
        return PlainGrey(aSize);
    case TTextureKind::RoofPattern:
        return RoofTiles(aSize);
    case TTextureKind::MineralWool:
        return MineralWool(aSize, aSeed);
    }
    return QImage();
}

} // namespace texgen
