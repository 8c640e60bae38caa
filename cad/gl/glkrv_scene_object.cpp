// The engine's scene objects.
#include "cad/gl/glkrv_scene_object.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/light_source.h"

namespace cad {

TGLKRVSceneObject::TGLKRVSceneObject() = default;
TGLKRVSceneObject::~TGLKRVSceneObject() = default;

void TGLKRVSceneObject::Assign(const TGLKRVSceneObject&)
{
    DestroyListHandle();
    FChanges = TObjectChanges{ocStructure};
}

GLuint TGLKRVSceneObject::GetListHandle(TRenderContextInfo& rci)
{
    // Always compiled with the default draw states, never the caller's.
    const GLuint name = FListHandle.Compile(rci.gl(), FChanges.Contains(ocStructure),
                                            [&] { BuildList(rci, TParentDrawStates{}); });
    if (name != 0)
        FChanges.Exclude(ocStructure);
    return name;
}

void TGLKRVSceneObject::BeginUpdate()
{
    ++FUpdateCount;
}

void TGLKRVSceneObject::EndUpdate()
{
    --FUpdateCount;
}

void TGLKRVSceneObject::BuildList(TRenderContextInfo&, TParentDrawStates) {}

void TGLKRVSceneObject::DoRender(TRenderContextInfo& rci, bool renderSelf, bool,
                                 TParentDrawStates ParentDrawStates)
{
    if (!renderSelf)
        return;
    if (FObjectStyle.Contains(osDirectDraw))
        BuildList(rci, ParentDrawStates);
    else if (const GLuint list = GetListHandle(rci))
        rci.gl().glCallList(list);
}

void TGLKRVSceneObject::NotifyChange(TGLNotifyAble*) {}

void TGLKRVSceneObject::DestroyListHandle()
{
    FListHandle.DestroyHandle();
}

void TGLKRVSceneObject::StructureChanged()
{
    if (!FChanges.Contains(ocStructure)) {
        FChanges.Include(ocStructure);
        NotifyChange(this);
    }
}

void TGLKRVSceneObject::Render(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // The matrix is popped and the depth test restored also when drawing raises.
    struct Restore
    {
        GLFunctions& gl;
        TGLStateCache* states;
        bool depth;
        ~Restore()
        {
            if (depth)
                states->Enable(GL_DEPTH_TEST);
            gl.glPopMatrix();
        }
    } restore{gl, rci.GLStates, FObjectStyle.Contains(osIgnoreDepthBuffer)};
    if (restore.depth)
        rci.GLStates->Disable(GL_DEPTH_TEST);
    DoRender(rci, true, true, ParentDrawStates);
}

// ---- TGLKRVBaseRootClass

void TGLKRVBaseRootClass::BuildList(TRenderContextInfo&) {}

void TGLKRVBaseRootClass::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)
{
    GLFunctions& gl = rci.gl();
    if (renderSelf) {
        if (ObjectStyle().Contains(osDirectDraw))
            BuildList(rci);
        else if (const GLuint list = GetHandle(rci))
            gl.glCallList(list);
    }
    gl.glPushMatrix();
    struct PopMatrix
    {
        GLFunctions& gl;
        ~PopMatrix() { gl.glPopMatrix(); }
    } pop{gl};
    if (OnRender)
        OnRender(rci, renderSelf, renderChildren);
}

void TGLKRVBaseRootClass::Assign(const TGLBaseSceneObject& Source)
{
    TGLBaseSceneObject::Assign(Source);
    SetMatrix(Source.LocalMatrix());
    const auto* root = dynamic_cast<const TGLKRVBaseRootClass*>(&Source);
    if (root)
        OnRender = root->OnRender;
    for (int i = Source.Count() - 1; i >= 0; --i)
        if (const auto* light = dynamic_cast<const TGLLightSource*>(Source.Child(i))) {
            auto copy = std::make_unique<TGLLightSource>();
            copy->Assign(*light);
            AddChild(std::move(copy));
        }
}

} // namespace cad
