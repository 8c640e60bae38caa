// A cache of the GL state the engine changes most (capabilities, material
// colours, polygon mode, blending, depth writes, line width), so repeated
// requests cost no GL call. Change cached state only through the cache, and
// push and pop attributes through it when cached state changes in between:
// a pop forgets what the popped groups cover, and the next request is sent.
#pragma once

#include "cad/gl/gl_types.h"
#include "cad/gl/vector_geometry.h"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace cad {

class GLFunctions;

// Whether glPopAttrib with that mask restores the capability.
bool AttribGroupCovers(GLbitfield mask, GLenum cap);

enum TCullFaceMode : std::uint8_t
{
    cmFront,
    cmBack
};

class TGLStateCache
{
public:
    explicit TGLStateCache(GLFunctions& gl) : FGL(&gl) {}

    GLFunctions& GL() const { return *FGL; }

    void Enable(GLenum cap);
    void Disable(GLenum cap);
    void SetEnabled(GLenum cap, bool on) { on ? Enable(cap) : Disable(cap); }
    // The cached value; asks GL when the cache does not know it.
    bool IsEnabled(GLenum cap);

    // One face's material, in GL's order of the calls: emission, ambient,
    // diffuse, specular (four floats each), then the shininess 0 ... 128.
    void SetGLMaterialColors(TCullFaceMode face, const TVector4f& emission, const TVector4f& ambient,
                             const TVector4f& diffuse, const TVector4f& specular, int shininess);
    void SetPolygonMode(GLenum face, GLenum mode);
    void SetBlendFunc(GLenum sfactor, GLenum dfactor);
    void SetAlphaFunc(GLenum func, float ref);
    void SetDepthMask(bool flag);
    void SetLineWidth(float width);

    void PushAttrib(GLbitfield mask);
    void PopAttrib();
    // Forgets everything, e.g. after GL was changed behind the cache.
    void Invalidate();

private:
    struct FaceMaterial
    {
        bool known = false;
        TVector4f emission, ambient, diffuse, specular;
        int shininess = 0;
    };

    void forgetGroups(GLbitfield mask);

    GLFunctions* FGL;
    std::unordered_map<GLenum, bool> FCaps;
    std::array<FaceMaterial, 2> FMaterial{};
    std::array<GLenum, 2> FPolygonMode{0, 0};
    std::array<GLenum, 2> FBlendFunc{0, 0};
    bool FBlendFuncKnown = false;
    GLenum FAlphaFunc = 0;
    float FAlphaRef = -1;
    int FDepthMask = -1;
    float FLineWidth = -1;
    std::vector<GLbitfield> FAttribStack;
};

} // namespace cad
