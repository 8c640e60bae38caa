// Textures, materials, library materials and the material library.
#include "cad/gl/material.h"

#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/render_context.h"

#include <QImage>

#include <algorithm>

namespace cad {

// ---- TGLTexture

TGLTexture::TGLTexture(TGLNotifyAble* AOwner)
    : TGLUpdateAbleObject(AOwner), FImage(std::make_unique<QImage>())
{}

TGLTexture::~TGLTexture() = default;

void TGLTexture::SetImage(const QImage& image)
{
    *FImage = image;
    ++FImageVersion;
    NotifyChange(this);
}

void TGLTexture::SetEnabled(bool value)
{
    if (FEnabled == value)
        return;
    FEnabled = value;
    NotifyChange(this);
}

void TGLTexture::SetTextureMode(TTextureMode value)
{
    if (FTextureMode == value)
        return;
    FTextureMode = value;
    NotifyChange(this);
}

void TGLTexture::SetMappingMode(TTextureMappingMode value)
{
    if (FMappingMode == value)
        return;
    FMappingMode = value;
    NotifyChange(this);
}

void TGLTexture::SetMappingSCoordinates(const TVector4f& value)
{
    if (FMappingS == value)
        return;
    FMappingS = value;
    NotifyChange(this);
}

void TGLTexture::SetMappingTCoordinates(const TVector4f& value)
{
    if (FMappingT == value)
        return;
    FMappingT = value;
    NotifyChange(this);
}

bool TGLTexture::IsUsable() const
{
    return FEnabled && !FImage->isNull();
}

void TGLTexture::Apply(TRenderContextInfo& rci)
{
    if (!IsUsable())
        return;
    GLFunctions& gl = rci.gl();
    GLuint name = FHandle.Handle(gl);
    const bool upload = name == 0 || FUploadedVersion != FImageVersion;
    if (name == 0)
        name = FHandle.AllocateHandle(gl);
    gl.glBindTexture(GL_TEXTURE_2D, name);
    if (upload) {
        // GL's first row is the image's bottom row.
        const QImage rgba = FImage->convertToFormat(QImage::Format_RGBA8888).mirrored();
        gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.constBits());
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        FUploadedVersion = FImageVersion;
    }
    static const GLint modes[] = {GL_DECAL, GL_MODULATE, GL_BLEND, GL_REPLACE};
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, modes[FTextureMode]);
    rci.GLStates->Enable(GL_TEXTURE_2D);
    if (FMappingMode == tmmObjectLinear) {
        const GLfloat sPlane[4] = {FMappingS.x, FMappingS.y, FMappingS.z, FMappingS.w};
        const GLfloat tPlane[4] = {FMappingT.x, FMappingT.y, FMappingT.z, FMappingT.w};
        gl.glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        gl.glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
        gl.glTexGenfv(GL_S, GL_OBJECT_PLANE, sPlane);
        gl.glTexGenfv(GL_T, GL_OBJECT_PLANE, tPlane);
        rci.GLStates->Enable(GL_TEXTURE_GEN_S);
        rci.GLStates->Enable(GL_TEXTURE_GEN_T);
    }
}

void TGLTexture::UnApply(TRenderContextInfo& rci)
{
    if (!IsUsable())
        return;
    rci.GLStates->Disable(GL_TEXTURE_2D);
    if (FMappingMode == tmmObjectLinear) {
        rci.GLStates->Disable(GL_TEXTURE_GEN_S);
        rci.GLStates->Disable(GL_TEXTURE_GEN_T);
        // Back to GL's initial mode, which faces that generate their own coordinates rely on.
        GLFunctions& gl = rci.gl();
        gl.glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        gl.glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
    }
}

// ---- TGLMaterial

TGLMaterial::TGLMaterial(TGLNotifyAble* AOwner)
    : TGLUpdateAbleObject(AOwner), FFront(std::make_unique<TGLKRVFaceProperties>(this)),
      FBack(std::make_unique<TGLKRVFaceProperties>(this)), FTexture(std::make_unique<TGLTexture>(this))
{}

TGLMaterial::~TGLMaterial() = default;

void TGLMaterial::SetBlendingMode(TBlendingMode value)
{
    if (FBlendingMode == value)
        return;
    FBlendingMode = value;
    NotifyChange(this);
}

void TGLMaterial::SetMaterialOptions(TMaterialOptions value)
{
    if (FOptions == value)
        return;
    FOptions = value;
    NotifyChange(this);
}

bool TGLMaterial::Blended() const
{
    return FBlendingMode == bmTransparency || FBlendingMode == bmAdditive || FBlendingMode == bmModulate;
}

void TGLMaterial::Apply(TRenderContextInfo& rci)
{
    TGLStateCache& states = *rci.GLStates;
    if (FOptions.Contains(moNoLighting))
        states.Disable(GL_LIGHTING);
    // Two-sided lighting shows the back face of every face turned away from the viewer (and of the
    // second copy of a face drawn both ways): the back keeps its colours but takes the front's
    // alphas, so a translucent material is as translucent from behind.
    FFront->Apply(rci, cmFront);
    FBack->Apply(rci, cmBack, *FFront);
    if (!rci.ignoreBlendingRequests) {
        switch (FBlendingMode) {
        case bmOpaque:
            states.Disable(GL_BLEND);
            states.Disable(GL_ALPHA_TEST);
            break;
        case bmTransparency:
            states.Enable(GL_BLEND);
            states.Enable(GL_ALPHA_TEST);
            states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            states.SetAlphaFunc(GL_GREATER, 0);
            break;
        case bmAdditive:
            states.Enable(GL_BLEND);
            states.Enable(GL_ALPHA_TEST);
            states.SetBlendFunc(GL_SRC_ALPHA, GL_ONE);
            states.SetAlphaFunc(GL_GREATER, 0);
            break;
        case bmAlphaTest50:
        case bmAlphaTest100:
            states.Disable(GL_BLEND);
            states.Enable(GL_ALPHA_TEST);
            states.SetAlphaFunc(GL_GEQUAL, FBlendingMode == bmAlphaTest50 ? 0.5f : 1.0f);
            break;
        case bmModulate:
            states.Enable(GL_BLEND);
            states.Enable(GL_ALPHA_TEST);
            states.SetBlendFunc(GL_DST_COLOR, GL_ZERO);
            states.SetAlphaFunc(GL_GREATER, 0);
            break;
        }
    }
    FTexture->Apply(rci);
}

bool TGLMaterial::UnApply(TRenderContextInfo& rci)
{
    FTexture->UnApply(rci);
    if (FOptions.Contains(moNoLighting))
        rci.GLStates->Enable(GL_LIGHTING);
    return false;
}

void TGLMaterial::Assign(const TGLMaterial& Source)
{
    BeginUpdate();
    FFront->Assign(*Source.FFront);
    FBack->Assign(*Source.FBack);
    FTexture->SetImage(Source.FTexture->Image());
    FTexture->SetEnabled(Source.FTexture->Enabled());
    FTexture->SetTextureMode(Source.FTexture->TextureMode());
    FTexture->SetMappingMode(Source.FTexture->MappingMode());
    FTexture->SetMappingSCoordinates(Source.FTexture->MappingSCoordinates());
    FTexture->SetMappingTCoordinates(Source.FTexture->MappingTCoordinates());
    FBlendingMode = Source.FBlendingMode;
    FOptions = Source.FOptions;
    EndUpdate();
}

// ---- TGLLibMaterial

TGLLibMaterial::TGLLibMaterial(const QString& name)
    : FName(name), FMaterial(std::make_unique<TGLMaterial>(this))
{}

TGLLibMaterial::~TGLLibMaterial() = default;

bool TGLLibMaterial::hasTextureMatrix() const
{
    return !(TextureScale == TAffineVector{1, 1, 1}) || !(TextureOffset == TAffineVector{0, 0, 0});
}

void TGLLibMaterial::Apply(TRenderContextInfo& rci)
{
    FMaterial->Apply(rci);
    if (FMaterial->Texture().IsUsable() && hasTextureMatrix()) {
        GLFunctions& gl = rci.gl();
        gl.glMatrixMode(GL_TEXTURE);
        gl.glPushMatrix();
        gl.glLoadIdentity();
        gl.glTranslatef(TextureOffset.x, TextureOffset.y, TextureOffset.z);
        gl.glScalef(TextureScale.x, TextureScale.y, TextureScale.z);
        gl.glMatrixMode(GL_MODELVIEW);
        FTextureMatrixPushed = true;
    }
    if (FShader && FShader->Enabled)
        FShader->DoApply(rci, *this);
}

bool TGLLibMaterial::UnApply(TRenderContextInfo& rci)
{
    if (FShader && FShader->Enabled && FShader->DoUnApply(rci, *this))
        return true;
    // The last pass: the material itself is undone.
    if (FTextureMatrixPushed) {
        GLFunctions& gl = rci.gl();
        gl.glMatrixMode(GL_TEXTURE);
        gl.glPopMatrix();
        gl.glMatrixMode(GL_MODELVIEW);
        FTextureMatrixPushed = false;
    }
    return FMaterial->UnApply(rci);
}

void TGLLibMaterial::RegisterUser(TGLNotifyAble* user)
{
    if (user && std::find(FUsers.begin(), FUsers.end(), user) == FUsers.end())
        FUsers.push_back(user);
}

void TGLLibMaterial::UnregisterUser(TGLNotifyAble* user)
{
    std::erase(FUsers, user);
}

void TGLLibMaterial::NotifyChange(TGLNotifyAble*)
{
    const auto users = FUsers; // a user may unregister while it hears of the change
    for (TGLNotifyAble* user : users)
        user->NotifyChange(this);
}

// ---- TGLMaterialLibrary

TGLMaterialLibrary::TGLMaterialLibrary() = default;
TGLMaterialLibrary::~TGLMaterialLibrary() = default;

TGLLibMaterial* TGLMaterialLibrary::LibMaterialByName(const QString& name) const
{
    for (const auto& m : FMaterials)
        if (m->Name().compare(name, Qt::CaseInsensitive) == 0)
            return m.get();
    return nullptr;
}

TGLLibMaterial* TGLMaterialLibrary::Add(const QString& name)
{
    if (TGLLibMaterial* existing = LibMaterialByName(name))
        return existing;
    FMaterials.push_back(std::make_unique<TGLLibMaterial>(name));
    ++FGeneration;
    return FMaterials.back().get();
}

TGLLibMaterial* TGLMaterialLibrary::AddTextureMaterial(const QString& name, const QImage& image)
{
    TGLLibMaterial* m = Add(name);
    m->Material().Texture().SetImage(image);
    m->Material().Texture().SetTextureMode(tmModulate);
    m->Material().Texture().SetEnabled(true);
    return m;
}

bool TGLMaterialLibrary::Delete(const QString& name)
{
    TGLLibMaterial* m = LibMaterialByName(name);
    if (!m)
        return false;
    std::erase_if(FMaterials, [m](const auto& p) { return p.get() == m; });
    ++FGeneration;
    return true;
}

void TGLMaterialLibrary::Clear()
{
    FMaterials.clear();
    ++FGeneration;
}

} // namespace cad
