// The shadow plane (kind 35): a plane that also shows the shadow that one light casts of an object
// of the drawing (or of the whole drawing) onto it.
#pragma once

#include "cad/entities/plane.h"
#include "cad/gl/vector_geometry.h"

#include <functional>

namespace cad {

class TLight_;
class TUniversalCADObject;

// The plane marks its pixels in the stencil buffer, then the shadowing geometry is drawn
// flattened onto the plane from the light, in the shadow colour, only where the plane is. The
// light and the shadowing object are referenced, not owned: whoever frees them clears them here
// first.
class TShadowPlane_ : public TPlane_
{
public:
    enum TShadowPlaneOption : std::uint8_t
    {
        spoUseStencil = 1,
        spoScissor = 2,
        spoTransparent = 4,
        spoIgnoreZ = 8
    };
    using TShadowPlaneOptions = std::uint8_t;
    using TShadowEvent = std::function<void(TShadowPlane_& Sender)>;

    using TPlane_::TPlane_;

    // Nil: the whole drawing casts the shadow.
    TUniversalCADObject* ShadowingObject() const { return FShadowingObject; }
    void SetShadowingObject(TUniversalCADObject* Value);
    // Nil: no shadow.
    TLight_* ShadowedLight() const { return FShadowedLight; }
    void SetShadowedLight(TLight_* Value);
    TShadowPlaneOptions ShadowOptions() const { return FShadowOptions; }
    void SetShadowOptions(TShadowPlaneOptions Value);
    // Red, green, blue, alpha.
    const TVector4f& ShadowColor() const { return FShadowColor; }
    void SetShadowColor(const TVector4f& Value) { FShadowColor = Value; }
    TShadowEvent OnBeginRenderingShadows;
    TShadowEvent OnEndRenderingShadows;

    // Plane and shadow, only when the eye is in front of the plane; nothing when reached again
    // while drawing its own shadow.
    void DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                  TParentDrawStates ParentDrawStates) override;
    void Assign(const TGLKRVSceneObject& Source) override;
    int SortOrder() const override { return 71; }

private:
    // The eye (the origin of the model-view's space) lies on the side the normal points to.
    bool EyeInFront(TRenderContextInfo& rci);
    void DrawShadow(TRenderContextInfo& rci);

    bool FRendering = false;
    TUniversalCADObject* FShadowingObject = nullptr;
    TLight_* FShadowedLight = nullptr;
    TVector4f FShadowColor{0.8f, 0.8f, 0.8f, 0.3f};
    TShadowPlaneOptions FShadowOptions = spoUseStencil | spoScissor;
};

} // namespace cad
