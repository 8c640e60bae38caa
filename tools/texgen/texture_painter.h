// The painters of the texture kinds: seeded, tileable noise turned into wood, concrete, steel,
// fibres and tiles, with the grain, fibres or brushing along the picture's width.
#pragma once

#include "tools/texgen/texture_set.h"

#include <QImage>

namespace texgen {

// A picture of aKind at aSize; the same seed gives the same pixels.
QImage Paint(TTextureKind aKind, QSize aSize, std::uint32_t aSeed);

// Value noise in [0, 1] at (aX, aY), both in [0, 1), over a lattice of aCellsX by aCellsY cells that
// wraps at the edges, so the noise tiles.
double TileNoise(double aX, double aY, int aCellsX, int aCellsY, std::uint32_t aSeed);

} // namespace texgen
