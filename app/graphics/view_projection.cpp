// A view's projection taken once.
#include "app/graphics/view_projection.h"

#include "cad/gl/scene_buffer.h"

#include <cmath>

namespace app {

// The view and projection matrices are multiplied once here, so SceneToWindow and WindowToScene
// reuse the product instead of building it again for every point.
TViewProjection::TViewProjection(const cad::TGLSceneBuffer& aBuffer, const cad::Matrix& aOcs)
    : FOcs(aOcs), FViewProjection(cad::MatrixMultiply(aBuffer.ViewMatrix(), aBuffer.ProjectionMatrix())),
      FWidth(aBuffer.Width()), FHeight(aBuffer.Height())
{
    // An empty viewport or a singular matrix leaves FInvertible false, and WindowToScene then
    // answers the origin.
    FInvertible = FWidth > 0 && FHeight > 0 && cad::MatrixInvert(FViewProjection, FInverse);
}

bool TViewProjection::SceneToWindow(const cad::TAffineVector& aScene, cad::TAffineVector& aWindow) const
{
    // The buffer's arithmetic, step by step, in its single precision.
    const cad::TVector4f clip = cad::VectorTransform({aScene.x, aScene.y, aScene.z, 1}, FViewProjection);
    // A zero or non-finite w would make the divisions below infinite or undefined, so the point
    // counts as not projectable.
    if (clip.w == 0 || !std::isfinite(clip.w))
        return false;
    const float ndcX = clip.x / clip.w, ndcY = clip.y / clip.w, ndcZ = clip.z / clip.w;
    // Normalised coordinates of -1 to 1 map to 0 to the size, so ndcX 0 with a width of 800 gives
    // 400; depth maps from -1 to 1 onto 0 to 1.
    const cad::TAffineVector r{(ndcX + 1) * 0.5f * float(FWidth), (ndcY + 1) * 0.5f * float(FHeight),
                               (ndcZ + 1) * 0.5f};
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.z))
        return false;
    aWindow = r;
    return true;
}

cad::TAffineVector TViewProjection::WindowToScene(const cad::TAffineVector& aWindow) const
{
    if (!FInvertible)
        return {0, 0, 0};
    // This reverses the mapping in SceneToWindow.
    const cad::TVector4f ndc{2 * aWindow.x / float(FWidth) - 1, 2 * aWindow.y / float(FHeight) - 1,
                             2 * aWindow.z - 1, 1};
    const cad::TVector4f w = cad::VectorTransform(ndc, FInverse);
    if (w.w == 0)
        return {0, 0, 0};
    return {w.x / w.w, w.y / w.w, w.z / w.w};
}

bool TViewProjection::ToPixels(const cad::TPoint3D& aWorld, QPointF& aPixels) const
{
    const cad::TPoint3D t = cad::Point3DTransform(aWorld, FOcs);
    cad::TAffineVector s;
    if (!SceneToWindow({float(t.x), float(t.y), float(t.z)}, s))
        return false;
    // Window y counts up from the bottom row and pixels count down, so with a height of 600,
    // window y 100 becomes pixel y 500.
    aPixels = QPointF(s.x, FHeight - s.y);
    return true;
}

} // namespace app
