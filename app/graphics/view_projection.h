// A view's projection taken once: the drawing's points to the view's pixels and back, to the bit as the
// view's scene buffer computes them, without the buffer working its camera's matrices out anew for
// every point (a text layout projects tens of thousands of them).
#pragma once

#include "cad/geometry/matrix.h"
#include "cad/geometry/points.h"
#include "cad/gl/vector_geometry.h"

#include <QPointF>

namespace cad {
class TGLSceneBuffer;
}

namespace app {

class TViewProjection
{
public:
    // The buffer's projection as it stands, and aOcs, the view's transformation into the scene.
    TViewProjection(const cad::TGLSceneBuffer& aBuffer, const cad::Matrix& aOcs);

    // A point of the scene to window coordinates (x right, y up from the bottom row, z the depth 0 to
    // 1), as TGLSceneBuffer::WorldToScreen; false where it cannot be projected.
    bool SceneToWindow(const cad::TAffineVector& aScene, cad::TAffineVector& aWindow) const;
    // Window coordinates to the scene, as TGLSceneBuffer::ScreenToWorld.
    cad::TAffineVector WindowToScene(const cad::TAffineVector& aWindow) const;
    // A point of the drawing (world) to view pixels with y downwards; false where it cannot be
    // projected.
    bool ToPixels(const cad::TPoint3D& aWorld, QPointF& aPixels) const;

    const cad::Matrix& Ocs() const { return FOcs; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

private:
    cad::Matrix FOcs;
    cad::TMatrix4f FViewProjection;
    cad::TMatrix4f FInverse;
    bool FInvertible = false;
    int FWidth = 0;
    int FHeight = 0;
};

} // namespace app
