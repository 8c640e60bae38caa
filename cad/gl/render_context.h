// What every render call carries: the GL to draw with, its state cache, the
// kind of pass (screen, picking, print) and the material switches; and the two
// draw states a parent passes to the objects it renders.
#pragma once

#include <cstdint>

namespace cad {

class GLFunctions;
class TGLCamera;
class TGLSceneBuffer;
class TGLStateCache;

enum TDrawState : std::uint8_t
{
    dsRendering,
    dsPicking,
    dsPrinting
};

enum TRenderMode : std::uint8_t
{
    rmAll,
    rmSolidOnly,
    rmTransparentOnly,
    // The entities drawn in front of all others (TCAD_Entity::InFront); the two passes before leave
    // them out.
    rmInFrontOnly
};

// Passed down every render call. ParentChoosed: an enclosing object (a block
// reference, the entity owning a dash list) is chosen.
struct TParentDrawStates
{
    bool ParentChoosed = false;
    TRenderMode ParentRenderMode = rmAll;
};
static_assert(sizeof(TParentDrawStates) == 2);

struct TRenderContextInfo
{
    GLFunctions* GL = nullptr;
    TGLStateCache* GLStates = nullptr;
    TDrawState drawState = dsRendering;
    bool ignoreMaterials = false;
    bool ignoreBlendingRequests = false;
    // The buffer and camera of the frame; null when an object is drawn on its own.
    TGLSceneBuffer* buffer = nullptr;
    TGLCamera* camera = nullptr;
    int viewPortWidth = 0;
    int viewPortHeight = 0;
    float renderDPI = 96;
    // Device pixels per screen pixel (renderDPI / 96): line widths, point sizes and pick squares,
    // which are given in screen pixels, are multiplied by it, so that a picture at print
    // resolution shows the weights of the screen.
    float pixelScale = 1;

    GLFunctions& gl() const { return *GL; }
};

} // namespace cad
