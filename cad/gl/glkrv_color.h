// The engine's colours: a colour value as the drawing stores it (red in the
// low byte), the colour object every drawing colour reaches GL through, and
// the front or back face properties of a material made of four such colours.
#pragma once

#include "cad/gl/gl_state_cache.h"
#include "cad/gl/update_able_object.h"
#include "cad/gl/vector_geometry.h"

#include <cstdint>
#include <memory>

namespace cad {

struct TRenderContextInfo;

// 0x00BBGGRR; a negative value names a system colour by its index in the low
// byte (0xFF0000nn).
using TColor = std::int32_t;

// "No colour".
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clSystemColor = TColor(0xFF000000u);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInfoBk = clSystemColor | 24;

// A system colour becomes its value from a fixed table (the usual light
// desktop scheme; an index outside it gives black); any other value stays.
TColor ColorToRGB(TColor color);
// Red, green and blue of the value's low three bytes, each / 255, alpha 1.
TVector4f ConvertWinColor(TColor color);

enum TPolygonMode : std::uint8_t
{
    pmFill,
    pmLines,
    pmPoints
};

class TGLKRVColor : public TGLUpdateAbleObject
{
public:
    // Opaque black.
    explicit TGLKRVColor(TGLNotifyAble* AOwner = nullptr);
    static std::unique_ptr<TGLKRVColor> CreateInitialized(TGLNotifyAble* AOwner, const TVector4f& color,
                                                          TNotifyEvent changeEvent = {});

    // Copies without notifying.
    void Initialize(const TVector4f& color) { FColor = color; }
    const TVector4f& Color() const { return FColor; }
    // Copies, then notifies.
    void SetColor(const TVector4f& color);
    TColor AsWinColor() const;
    // Converts (system colours resolved), then notifies.
    void SetAsWinColor(TColor color);
    TColor MvxColor() const { return AsWinColor(); }
    // Converts without notifying.
    void SetMvxColor(TColor color);
    const TVector4f& DefaultColor() const { return FColor; }
    const float* AsAddress() const { return &FColor.x; }

    float GetByIndex(int index) const;
    // Stores and notifies only when the value differs; index 0 ... 3.
    void SetByIndex(int index, float value);
    float Red() const { return FColor.x; }
    float Green() const { return FColor.y; }
    float Blue() const { return FColor.z; }
    float Alpha() const { return FColor.w; }
    void SetRed(float v) { SetByIndex(0, v); }
    void SetGreen(float v) { SetByIndex(1, v); }
    void SetBlue(float v) { SetByIndex(2, v); }
    void SetAlpha(float v) { SetByIndex(3, v); }

    // Copies the four floats and notifies.
    void Assign(const TGLKRVColor& Source);
    // Nothing without an owner. An owner that is a scene node marks its
    // structure changed; then the owner and the change event hear of it.
    void NotifyChange(TGLNotifyAble* Sender) override;

private:
    TVector4f FColor{0, 0, 0, 1};
};

class TGLKRVFaceProperties : public TGLUpdateAbleObject
{
public:
    // Ambient (0.2, 0.2, 0.2, 1), diffuse (0.8, 0.8, 0.8, 1), emission and
    // specular opaque black, shininess 0, polygons filled.
    explicit TGLKRVFaceProperties(TGLNotifyAble* AOwner = nullptr);
    ~TGLKRVFaceProperties() override;

    TGLKRVColor& Ambient() const { return *FAmbient; }
    TGLKRVColor& Diffuse() const { return *FDiffuse; }
    TGLKRVColor& Specular() const { return *FSpecular; }
    TGLKRVColor& Emission() const { return *FEmission; }
    TPolygonMode PolygonMode() const { return FPolygonMode; }
    // 0 ... 128.
    std::uint8_t Shininess() const { return FShininess; }

    // The setters copy the given colour's value and notify.
    void SetAmbient(const TGLKRVColor& value);
    void SetDiffuse(const TGLKRVColor& value);
    void SetSpecular(const TGLKRVColor& value);
    void SetEmission(const TGLKRVColor& value);
    void SetPolygonMode(TPolygonMode value);
    void SetShininess(std::uint8_t value);

    // One material call of the state cache for that face.
    void Apply(TRenderContextInfo& rci, TCullFaceMode AFace) const;
    // The same with the alphas of the four colours of aAlphaOf.
    void Apply(TRenderContextInfo& rci, TCullFaceMode AFace, const TGLKRVFaceProperties& aAlphaOf) const;
    // Copies ambient, diffuse, specular, shininess, polygon mode and emission, then notifies.
    void Assign(const TGLKRVFaceProperties& Source);
    // The emission from a colour value, without notification.
    void MvxSetColor(TColor Color);

private:
    std::unique_ptr<TGLKRVColor> FAmbient;
    std::unique_ptr<TGLKRVColor> FDiffuse;
    std::unique_ptr<TGLKRVColor> FSpecular;
    std::unique_ptr<TGLKRVColor> FEmission;
    TPolygonMode FPolygonMode = pmFill;
    std::uint8_t FShininess = 0;
};

} // namespace cad
