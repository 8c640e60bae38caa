// Materials of the scene layer: a texture from a QImage, a material (front and
// back face properties, blending, texture, lighting switch), the named library
// material with an optional multi-pass shader, and the material library a
// document keeps its brushes in.
#pragma once

#include "cad/gl/enum_set.h"
#include "cad/gl/glkrv_color.h"
#include "cad/gl/list_handle.h"
#include "cad/gl/update_able_object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QImage;

namespace cad {

struct TRenderContextInfo;
class TGLLibMaterial;

enum TBlendingMode : std::uint8_t
{
    bmOpaque,
    bmTransparency,
    bmAdditive,
    bmAlphaTest50,
    bmAlphaTest100,
    bmModulate
};

enum TTextureMode : std::uint8_t
{
    tmDecal,
    tmModulate,
    tmBlend,
    tmReplace
};

// Where a texture's coordinates come from: the geometry's own (tmmUser), or s and t generated from
// the object's x and y (tmmObjectLinear), so a face needs no coordinates of its own.
enum TTextureMappingMode : std::uint8_t
{
    tmmUser,
    tmmObjectLinear
};

enum TMaterialOption : std::uint8_t
{
    moIgnoreFog,
    moNoLighting
};
using TMaterialOptions = TEnumSet<TMaterialOption>;

class TGLTexture : public TGLUpdateAbleObject
{
public:
    explicit TGLTexture(TGLNotifyAble* AOwner = nullptr);
    ~TGLTexture() override;

    // A null image when none was set.
    const QImage& Image() const { return *FImage; }
    // Uploaded again to every context at its next use.
    void SetImage(const QImage& image);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    TTextureMode TextureMode() const { return FTextureMode; }
    void SetTextureMode(TTextureMode value);
    TTextureMappingMode MappingMode() const { return FMappingMode; }
    void SetMappingMode(TTextureMappingMode value);
    // The planes of the object-linear mapping: s and t are the dot products of the object's point
    // (x, y, z, 1) with them; s = x and t = y until set.
    const TVector4f& MappingSCoordinates() const { return FMappingS; }
    void SetMappingSCoordinates(const TVector4f& value);
    const TVector4f& MappingTCoordinates() const { return FMappingT; }
    void SetMappingTCoordinates(const TVector4f& value);
    // Enabled with an image.
    bool IsUsable() const;

    // Binds the texture (uploading it to this context when needed) and
    // enables texturing; nothing when not usable.
    void Apply(TRenderContextInfo& rci);
    void UnApply(TRenderContextInfo& rci);

private:
    std::unique_ptr<QImage> FImage;
    bool FEnabled = false;
    TTextureMode FTextureMode = tmModulate;
    TTextureMappingMode FMappingMode = tmmUser;
    TVector4f FMappingS{1, 0, 0, 0};
    TVector4f FMappingT{0, 1, 0, 0};
    TGLTextureHandle FHandle;
    std::uint64_t FImageVersion = 0;
    std::uint64_t FUploadedVersion = 0;
};

class TGLMaterial : public TGLUpdateAbleObject
{
public:
    explicit TGLMaterial(TGLNotifyAble* AOwner = nullptr);
    ~TGLMaterial() override;

    TGLKRVFaceProperties& FrontProperties() const { return *FFront; }
    TGLKRVFaceProperties& BackProperties() const { return *FBack; }
    TGLTexture& Texture() const { return *FTexture; }
    TBlendingMode BlendingMode() const { return FBlendingMode; }
    void SetBlendingMode(TBlendingMode value);
    TMaterialOptions MaterialOptions() const { return FOptions; }
    void SetMaterialOptions(TMaterialOptions value);
    // Drawn with blending: transparency, additive or modulate.
    bool Blended() const;

    // Front and back face properties, lighting switch, blending (unless rci
    // ignores blending requests) and texture.
    void Apply(TRenderContextInfo& rci);
    // Undoes texture and lighting switch; false: no further pass.
    bool UnApply(TRenderContextInfo& rci);
    void Assign(const TGLMaterial& Source);

private:
    std::unique_ptr<TGLKRVFaceProperties> FFront;
    std::unique_ptr<TGLKRVFaceProperties> FBack;
    std::unique_ptr<TGLTexture> FTexture;
    TBlendingMode FBlendingMode = bmOpaque;
    TMaterialOptions FOptions;
};

// Draws a library material in passes: Apply after the material's own,
// UnApply true asks for one more pass of the geometry.
class TGLShader
{
public:
    virtual ~TGLShader() = default;
    bool Enabled = true;
    virtual void DoApply(TRenderContextInfo& rci, TGLLibMaterial& material) = 0;
    virtual bool DoUnApply(TRenderContextInfo& rci, TGLLibMaterial& material) = 0;
};

class TGLLibMaterial : public TGLNotifyAble
{
public:
    explicit TGLLibMaterial(const QString& name);
    ~TGLLibMaterial() override;

    const QString& Name() const { return FName; }
    TGLMaterial& Material() const { return *FMaterial; }
    // Not owned; null for single-pass drawing.
    TGLShader* Shader() const { return FShader; }
    void SetShader(TGLShader* shader) { FShader = shader; }
    // Texture coordinates are scaled, then offset.
    TAffineVector TextureScale{1, 1, 1};
    TAffineVector TextureOffset{0, 0, 0};

    void Apply(TRenderContextInfo& rci);
    // True: render the geometry once more, then call UnApply again.
    bool UnApply(TRenderContextInfo& rci);

    // Objects drawn with this material hear of its changes, with the
    // material as sender. A user unregisters before it goes.
    void RegisterUser(TGLNotifyAble* user);
    void UnregisterUser(TGLNotifyAble* user);
    int UserCount() const { return int(FUsers.size()); }
    void NotifyChange(TGLNotifyAble* Sender) override;

private:
    bool hasTextureMatrix() const;

    QString FName;
    std::unique_ptr<TGLMaterial> FMaterial;
    TGLShader* FShader = nullptr;
    std::vector<TGLNotifyAble*> FUsers;
    bool FTextureMatrixPushed = false;
};

class TGLMaterialLibrary
{
public:
    TGLMaterialLibrary();
    ~TGLMaterialLibrary();

    int Count() const { return int(FMaterials.size()); }
    TGLLibMaterial* Item(int index) const { return FMaterials.at(std::size_t(index)).get(); }
    // Names compare without regard to case; null when there is none.
    TGLLibMaterial* LibMaterialByName(const QString& name) const;
    // A new material of that name; the existing one when the name is taken.
    TGLLibMaterial* Add(const QString& name);
    // A material showing the image as an enabled, modulated texture.
    TGLLibMaterial* AddTextureMaterial(const QString& name, const QImage& image);
    bool Delete(const QString& name);
    void Clear();
    // Counts the additions and removals: a user that keeps a material found by name looks it up
    // again when the count moved, so it never holds a material that was freed.
    std::uint64_t Generation() const { return FGeneration; }

private:
    std::vector<std::unique_ptr<TGLLibMaterial>> FMaterials;
    std::uint64_t FGeneration = 0;
};

} // namespace cad
