// Display-list and texture names bound to the context they were made in.
#include "cad/gl/list_handle.h"

#include "cad/gl/gl_functions.h"

namespace cad {

GLuint TGLContextHandle::Handle(const GLFunctions& gl) const
{
    return FName != 0 && FContext.lock() == gl.resources() ? FName : 0;
}

GLuint TGLContextHandle::AllocateHandle(GLFunctions& gl)
{
    if (const GLuint name = Handle(gl))
        return name;
    DestroyHandle();
    if (FKind == List)
        FName = gl.glGenLists(1);
    else if (FKind == Texture)
        gl.glGenTextures(1, &FName);
    else
        gl.glGenQueries(1, &FName);
    FContext = gl.resources();
    return FName;
}

void TGLContextHandle::DestroyHandle()
{
    if (FName != 0)
        if (auto context = FContext.lock()) {
            if (FKind == List)
                context->queueListDeletion(FName);
            else if (FKind == Texture)
                context->queueTextureDeletion(FName);
            else
                context->queueQueryDeletion(FName);
        }
    FName = 0;
    FContext.reset();
}

GLuint TGLListHandle::Compile(GLFunctions& gl, bool stale, const std::function<void()>& build)
{
    GLuint name = Handle(gl);
    if (name != 0 && !stale)
        return name;
    if (name == 0)
        name = AllocateHandle(gl);
    if (name == 0)
        return 0;
    gl.glNewList(name, GL_COMPILE);
    try {
        build();
    } catch (...) {
        gl.glEndList();
        throw;
    }
    gl.glEndList();
    return name;
}

} // namespace cad
