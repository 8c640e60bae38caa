// Drawing-to-screen mappings of the entity tests: one drawing unit per pixel, y up the screen.
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"

#include <QPoint>

#include <cmath>

namespace cad::test {

// Seen from above: x to the right, y upwards.
inline QPoint ScreenXY(const TPoint3D& P, pMatrix OCS)
{
    const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
    return QPoint(int(std::lround(w.x)), int(std::lround(-w.y)));
}

// Height goes up the screen too, so the top of a thick entity lies above its base.
inline QPoint ScreenXYZ(const TPoint3D& P, pMatrix OCS)
{
    const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
    return QPoint(int(std::lround(w.x)), int(std::lround(-(w.y + w.z))));
}

} // namespace cad::test
