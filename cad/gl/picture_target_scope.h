// Lends one offscreen target to every picture rendered on a thread while it lives, so that the
// pictures of a report share one OpenGL context: the context, the driver's compiled state for it,
// the textures and the display lists are made once instead of once a picture.
#pragma once

#include <memory>

namespace cad {

class TGLOffscreenTarget;

class TGLPictureTargetScope
{
public:
    // Inside another scope: that scope's target. Else a target of its own, whose context is made at
    // the first picture and freed with the scope.
    TGLPictureTargetScope();
    // A scope that lends aTarget (which must outlive it): its owner keeps the context for later
    // scopes.
    explicit TGLPictureTargetScope(TGLOffscreenTarget& aTarget);
    ~TGLPictureTargetScope();
    TGLPictureTargetScope(const TGLPictureTargetScope&) = delete;
    TGLPictureTargetScope& operator=(const TGLPictureTargetScope&) = delete;

    // The target of the innermost scope of the calling thread; null outside every scope (a
    // picture then renders through a target of its own).
    static TGLOffscreenTarget* Current();

private:
    std::unique_ptr<TGLOffscreenTarget> FOwned;
    TGLOffscreenTarget* FTarget;
    TGLPictureTargetScope* FOuter;
};

} // namespace cad
