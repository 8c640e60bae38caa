// The GL state cache.
#include "cad/gl/gl_state_cache.h"

#include "cad/gl/gl_functions.h"

namespace cad {

namespace {

// Maps cmFront to GL_FRONT and every other value to GL_BACK; GL_FRONT_AND_BACK is never produced.
GLenum faceEnum(TCullFaceMode face)
{
    return face == cmFront ? GL_FRONT : GL_BACK;
}

} // namespace

bool AttribGroupCovers(GLbitfield mask, GLenum cap)
{
    // GL_ENABLE_BIT saves every enable flag, so any capability is covered.
    if (mask & GL_ENABLE_BIT)
        return true;
    // Otherwise only the group that holds the capability's state covers it, e.g. GL_DEPTH_TEST
    // with GL_DEPTH_BUFFER_BIT.
    switch (cap) {
    case GL_LIGHTING:
    case GL_COLOR_MATERIAL:
        return mask & GL_LIGHTING_BIT;
    case GL_DEPTH_TEST:
        return mask & GL_DEPTH_BUFFER_BIT;
    case GL_BLEND:
    case GL_ALPHA_TEST:
    case GL_DITHER:
    case GL_COLOR_LOGIC_OP:
        return mask & GL_COLOR_BUFFER_BIT;
    case GL_CULL_FACE:
    case GL_POLYGON_SMOOTH:
    case GL_POLYGON_STIPPLE:
    case GL_POLYGON_OFFSET_FILL:
    case GL_POLYGON_OFFSET_LINE:
    case GL_POLYGON_OFFSET_POINT:
        return mask & GL_POLYGON_BIT;
    case GL_LINE_SMOOTH:
    case GL_LINE_STIPPLE:
        return mask & GL_LINE_BIT;
    case GL_POINT_SMOOTH:
        return mask & GL_POINT_BIT;
    case GL_STENCIL_TEST:
        return mask & GL_STENCIL_BUFFER_BIT;
    case GL_SCISSOR_TEST:
        return mask & GL_SCISSOR_BIT;
    case GL_TEXTURE_1D:
    case GL_TEXTURE_2D:
    case GL_TEXTURE_GEN_S:
    case GL_TEXTURE_GEN_T:
        return mask & GL_TEXTURE_BIT;
    case GL_NORMALIZE:
        return mask & GL_TRANSFORM_BIT;
    default:
        // GL_LIGHT0 to GL_LIGHT7 are consecutive values, so GL_LIGHT3 with GL_LIGHTING_BIT gives
        // true.
        if (cap >= GL_LIGHT0 && cap <= GL_LIGHT7)
            return mask & GL_LIGHTING_BIT;
        // Capabilities not listed stay cached across a pop unless the mask has GL_ENABLE_BIT.
        return false;
    }
}

void TGLStateCache::Enable(GLenum cap)
{
    auto it = FCaps.find(cap);
    // A capability the cache has never seen is always sent.
    if (it != FCaps.end() && it->second)
        return;
    FGL->glEnable(cap);
    FCaps[cap] = true;
}

void TGLStateCache::Disable(GLenum cap)
{
    auto it = FCaps.find(cap);
    if (it != FCaps.end() && !it->second)
        return;
    FGL->glDisable(cap);
    FCaps[cap] = false;
}

bool TGLStateCache::IsEnabled(GLenum cap)
{
    auto it = FCaps.find(cap);
    if (it != FCaps.end())
        return it->second;
    // A miss asks GL once; the answer is then served from the map until a pop or Invalidate
    // forgets it.
    const bool on = FGL->glIsEnabled(cap) != GL_FALSE;
    FCaps[cap] = on;
    return on;
}

void TGLStateCache::SetGLMaterialColors(TCullFaceMode face, const TVector4f& emission,
                                        const TVector4f& ambient, const TVector4f& diffuse,
                                        const TVector4f& specular, int shininess)
{
    FaceMaterial& m = FMaterial[face];
    const GLenum f = faceEnum(face);
    // After a forget, known is false and all five calls go out; later, changing only the diffuse
    // colour of a known face costs one glMaterialfv.
    if (!m.known || !(m.emission == emission))
        FGL->glMaterialfv(f, GL_EMISSION, &emission.x);
    if (!m.known || !(m.ambient == ambient))
        FGL->glMaterialfv(f, GL_AMBIENT, &ambient.x);
    if (!m.known || !(m.diffuse == diffuse))
        FGL->glMaterialfv(f, GL_DIFFUSE, &diffuse.x);
    if (!m.known || !(m.specular == specular))
        FGL->glMaterialfv(f, GL_SPECULAR, &specular.x);
    if (!m.known || m.shininess != shininess)
        FGL->glMaterialf(f, GL_SHININESS, float(shininess));
    m = FaceMaterial{true, emission, ambient, diffuse, specular, shininess};
}

void TGLStateCache::SetPolygonMode(GLenum face, GLenum mode)
{
    const bool front = face == GL_FRONT || face == GL_FRONT_AND_BACK;
    const bool back = face == GL_BACK || face == GL_FRONT_AND_BACK;
    // Slot 0 is the front face, slot 1 the back; GL_FRONT_AND_BACK addresses both, and 0 marks an
    // unknown slot, which no real mode matches.
    if ((!front || FPolygonMode[0] == mode) && (!back || FPolygonMode[1] == mode))
        return;
    FGL->glPolygonMode(face, mode);
    if (front)
        FPolygonMode[0] = mode;
    if (back)
        FPolygonMode[1] = mode;
}

void TGLStateCache::SetBlendFunc(GLenum sfactor, GLenum dfactor)
{
    // A separate known flag is needed because GL_ZERO is 0, so the {0, 0} start value is a real
    // factor pair.
    if (FBlendFuncKnown && FBlendFunc[0] == sfactor && FBlendFunc[1] == dfactor)
        return;
    FGL->glBlendFunc(sfactor, dfactor);
    FBlendFunc = {sfactor, dfactor};
    FBlendFuncKnown = true;
}

void TGLStateCache::SetAlphaFunc(GLenum func, float ref)
{
    // 0 and -1 mark the test as unknown, so the first request after a forget is sent.
    if (FAlphaFunc == func && FAlphaRef == ref)
        return;
    FGL->glAlphaFunc(func, ref);
    FAlphaFunc = func;
    FAlphaRef = ref;
}

void TGLStateCache::SetDepthMask(bool flag)
{
    // -1 is unknown; 0 and 1 are the known settings.
    if (FDepthMask == int(flag))
        return;
    FGL->glDepthMask(flag ? GL_TRUE : GL_FALSE);
    FDepthMask = int(flag);
}

void TGLStateCache::SetLineWidth(float width)
{
    if (FLineWidth == width)
        return;
    FGL->glLineWidth(width);
    FLineWidth = width;
}

void TGLStateCache::PushAttrib(GLbitfield mask)
{
    FGL->glPushAttrib(mask);
    // The mask is kept so the matching PopAttrib knows which groups GL restored.
    FAttribStack.push_back(mask);
}

void TGLStateCache::PopAttrib()
{
    FGL->glPopAttrib();
    // Without a matching push through the cache, anything may come back.
    const GLbitfield mask = FAttribStack.empty() ? GL_ALL_ATTRIB_BITS : FAttribStack.back();
    if (!FAttribStack.empty())
        FAttribStack.pop_back();
    // GL has restored values the cache never saw, so the covered entries are dropped and the next
    // request for them is sent.
    forgetGroups(mask);
}

void TGLStateCache::Invalidate()
{
    forgetGroups(GL_ALL_ATTRIB_BITS);
    // With everything forgotten the stack is no longer needed; a later pop without a push forgets
    // all groups.
    FAttribStack.clear();
}

void TGLStateCache::forgetGroups(GLbitfield mask)
{
    // erase returns the next iterator, so entries can be removed while walking the map.
    for (auto it = FCaps.begin(); it != FCaps.end();)
        it = AttribGroupCovers(mask, it->first) ? FCaps.erase(it) : std::next(it);
    // Resets both faces to known = false.
    if (mask & GL_LIGHTING_BIT)
        FMaterial = {};
    if (mask & GL_POLYGON_BIT)
        FPolygonMode = {0, 0};
    if (mask & GL_COLOR_BUFFER_BIT) {
        FBlendFuncKnown = false;
        FAlphaFunc = 0;
        FAlphaRef = -1;
    }
    if (mask & GL_DEPTH_BUFFER_BIT)
        FDepthMask = -1;
    if (mask & GL_LINE_BIT)
        FLineWidth = -1;
}

} // namespace cad
