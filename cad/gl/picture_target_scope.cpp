// The offscreen target that the pictures of one report share.
#include "cad/gl/picture_target_scope.h"

#include "cad/gl/offscreen_target.h"

namespace cad {

namespace {

// Head of this thread's stack of live scopes, which are linked through FOuter; thread_local keeps
// scopes on other threads apart.
thread_local TGLPictureTargetScope* gInnermostScope = nullptr;

} // namespace

// FTarget reads Current() before this scope becomes the innermost one, so it picks up the
// enclosing scope's target.
TGLPictureTargetScope::TGLPictureTargetScope() : FTarget(Current()), FOuter(gInnermostScope)
{
    if (FTarget == nullptr) {
        FOwned = std::make_unique<TGLOffscreenTarget>();
        FTarget = FOwned.get();
    }
    gInnermostScope = this;
}

TGLPictureTargetScope::TGLPictureTargetScope(TGLOffscreenTarget& aTarget)
    : FTarget(&aTarget), FOuter(gInnermostScope)
{
    gInnermostScope = this;
}

TGLPictureTargetScope::~TGLPictureTargetScope()
{
    // Restores the enclosing scope. FOwned's target is freed after this body runs.
    gInnermostScope = FOuter;
}

TGLOffscreenTarget* TGLPictureTargetScope::Current()
{
    return gInnermostScope != nullptr ? gInnermostScope->FTarget : nullptr;
}

} // namespace cad
