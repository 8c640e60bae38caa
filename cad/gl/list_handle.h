// The name of a display list, texture or occlusion query in the context it was made in. A
// handle used with another context, or after its context was lost, has no
// name there; releasing queues the name for deletion in its own context while
// that context lives.
#pragma once

#include "cad/gl/gl_types.h"

#include <functional>
#include <memory>

namespace cad {

class GLContextResources;
class GLFunctions;

class TGLContextHandle
{
public:
    enum Kind
    {
        List,
        Texture,
        Query
    };

    explicit TGLContextHandle(Kind kind) : FKind(kind) {}
    ~TGLContextHandle() { DestroyHandle(); }
    TGLContextHandle(const TGLContextHandle&) = delete;
    TGLContextHandle& operator=(const TGLContextHandle&) = delete;

    // The name in gl's context; 0 when it has none there.
    GLuint Handle(const GLFunctions& gl) const;
    // A name in gl's context, allocated when there is none; 0 when GL gives none.
    GLuint AllocateHandle(GLFunctions& gl);
    // Gives the name back (deleted at its context's next frame); the handle stays.
    void DestroyHandle();

private:
    Kind FKind;
    GLuint FName = 0;
    std::weak_ptr<GLContextResources> FContext;
};

class TGLListHandle : public TGLContextHandle
{
public:
    TGLListHandle() : TGLContextHandle(List) {}
    // The list's name, compiled by build first when it has no name in gl's
    // context or stale is set; the list is closed also when build raises
    // (the exception passes on). 0 when GL gives no name.
    GLuint Compile(GLFunctions& gl, bool stale, const std::function<void()>& build);
};

class TGLTextureHandle : public TGLContextHandle
{
public:
    TGLTextureHandle() : TGLContextHandle(Texture) {}
};

// Allocate only where the context offers occlusion queries.
class TGLOcclusionQueryHandle : public TGLContextHandle
{
public:
    TGLOcclusionQueryHandle() : TGLContextHandle(Query) {}
};

} // namespace cad
