// Colour values, the colour object and face properties of the engine.
#include "cad/gl/glkrv_color.h"

#include "cad/gl/render_context.h"
#include "cad/gl/scene_object.h"

#include <cmath>

namespace cad {

namespace {

// The system colours by index, as 0x00BBGGRR: scroll bar, desktop, active and
// inactive caption, menu, window, window frame, menu text, window text, caption
// text, active and inactive border, application workspace, highlight,
// highlight text, button face, button shadow, grey text, button text, inactive
// caption text, button highlight, 3D dark shadow, 3D light, tooltip text and
// background, (unused), hot light, gradient captions, menu highlight, menu bar.
constexpr std::uint32_t kSystemColors[] = {
    0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464, 0x000000,
    0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xD77800, 0xFFFFFF, 0xF0F0F0,
    0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF, 0x696969, 0xE3E3E3, 0x000000,
    0xE1FFFF, 0x000000, 0xCC6600, 0xEAD1B9, 0xF2E4D7, 0xFF9933, 0xF0F0F0,
};

} // namespace

// Non-negative values are plain colours; a negative one, such as clHighlight = 0xFF00000D, takes
// the table entry at its low byte, here 13, and a low byte of 31 or more gives 0.
TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    const std::uint32_t index = std::uint32_t(color) & 0xFF;
    return index < std::size(kSystemColors) ? TColor(kSystemColors[index]) : 0;
}

TVector4f ConvertWinColor(TColor color)
{
    const auto c = std::uint32_t(ColorToRGB(color));
    // Red sits in the low byte: clRed 0x0000FF gives (1, 0, 0, 1) and clBlue 0xFF0000 gives (0, 0,
    // 1, 1).
    return {float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f, float((c >> 16) & 0xFF) / 255.0f,
            1.0f};
}

// ---- TGLKRVColor

TGLKRVColor::TGLKRVColor(TGLNotifyAble* AOwner) : TGLUpdateAbleObject(AOwner) {}

std::unique_ptr<TGLKRVColor> TGLKRVColor::CreateInitialized(TGLNotifyAble* AOwner, const TVector4f& color,
                                                            TNotifyEvent changeEvent)
{
    auto result = std::make_unique<TGLKRVColor>(AOwner);
    // Initialize stores the colour without notifying, so creation fires no change event, before or
    // after the handler is set.
    result->Initialize(color);
    result->SetOnNotifyChange(std::move(changeEvent));
    return result;
}

void TGLKRVColor::SetColor(const TVector4f& color)
{
    FColor = color;
    // Notifies even when the value is unchanged, unlike SetByIndex.
    NotifyChange(this);
}

TColor TGLKRVColor::AsWinColor() const
{
    auto byte = [](float v) {
        // Nearest integer, ties to even, as the conversion of the colour values.
        const long r = std::lrint(double(v) * 255.0);
        // Out-of-range results are clamped: 1.2 gives 306, stored as 255; a negative value gives
        // 0.
        return std::uint32_t(r < 0 ? 0 : r > 255 ? 255 : r);
    };
    // Alpha is dropped; e.g. (1, 0.5, 0, x) packs 255, 128 (127.5 rounded to even) and 0 as
    // 0x0080FF.
    return TColor(byte(FColor.x) | (byte(FColor.y) << 8) | (byte(FColor.z) << 16));
}

void TGLKRVColor::SetAsWinColor(TColor color)
{
    FColor = ConvertWinColor(color);
    NotifyChange(this);
}

void TGLKRVColor::SetMvxColor(TColor color)
{
    // Unlike SetAsWinColor nothing is notified; alpha becomes 1 as with every converted colour.
    FColor = ConvertWinColor(color);
}

float TGLKRVColor::GetByIndex(int index) const
{
    // Any index other than 0, 1 or 2, negative ones included, reads alpha.
    switch (index) {
    case 0:
        return FColor.x;
    case 1:
        return FColor.y;
    case 2:
        return FColor.z;
    default:
        return FColor.w;
    }
}

void TGLKRVColor::SetByIndex(int index, float value)
{
    // The same mapping as GetByIndex: any other index writes alpha.
    float* c = index == 0 ? &FColor.x : index == 1 ? &FColor.y : index == 2 ? &FColor.z : &FColor.w;
    if (*c == value)
        return;
    *c = value;
    NotifyChange(this);
}

void TGLKRVColor::Assign(const TGLKRVColor& Source)
{
    FColor = Source.FColor;
    NotifyChange(this);
}

void TGLKRVColor::NotifyChange(TGLNotifyAble* Sender)
{
    if (!Owner())
        return;
    // Owners that are not scene nodes skip this step and only get the base class's notification.
    if (auto* node = dynamic_cast<TGLBaseSceneObject*>(Owner()))
        node->StructureChanged();
    TGLUpdateAbleObject::NotifyChange(Sender);
}

// ---- TGLKRVFaceProperties

TGLKRVFaceProperties::TGLKRVFaceProperties(TGLNotifyAble* AOwner)
    : TGLUpdateAbleObject(AOwner), FAmbient(TGLKRVColor::CreateInitialized(this, {0.2f, 0.2f, 0.2f, 1})),
      FDiffuse(TGLKRVColor::CreateInitialized(this, {0.8f, 0.8f, 0.8f, 1})),
      FSpecular(TGLKRVColor::CreateInitialized(this, {0, 0, 0, 1})),
      FEmission(TGLKRVColor::CreateInitialized(this, {0, 0, 0, 1}))
{}

TGLKRVFaceProperties::~TGLKRVFaceProperties() = default;

void TGLKRVFaceProperties::SetAmbient(const TGLKRVColor& value)
{
    // Initialize skips the colour's own notification; the one change reported is this object's.
    FAmbient->Initialize(value.Color());
    NotifyChange(this);
}

void TGLKRVFaceProperties::SetDiffuse(const TGLKRVColor& value)
{
    FDiffuse->Initialize(value.Color());
    NotifyChange(this);
}

void TGLKRVFaceProperties::SetSpecular(const TGLKRVColor& value)
{
    FSpecular->Initialize(value.Color());
    NotifyChange(this);
}

void TGLKRVFaceProperties::SetEmission(const TGLKRVColor& value)
{
    FEmission->Initialize(value.Color());
    NotifyChange(this);
}

void TGLKRVFaceProperties::SetPolygonMode(TPolygonMode value)
{
    // An unchanged mode notifies nothing.
    if (FPolygonMode == value)
        return;
    FPolygonMode = value;
    NotifyChange(this);
}

void TGLKRVFaceProperties::SetShininess(std::uint8_t value)
{
    // Values above 128 are clamped: 200 is stored as 128.
    if (value > 128)
        value = 128;
    if (FShininess == value)
        return;
    FShininess = value;
    NotifyChange(this);
}

void TGLKRVFaceProperties::Apply(TRenderContextInfo& rci, TCullFaceMode AFace) const
{
    // The cache sends only the components that differ from what it last sent for this face.
    rci.GLStates->SetGLMaterialColors(AFace, FEmission->Color(), FAmbient->Color(), FDiffuse->Color(),
                                      FSpecular->Color(), FShininess);
}

void TGLKRVFaceProperties::Apply(TRenderContextInfo& rci, TCullFaceMode AFace,
                                 const TGLKRVFaceProperties& aAlphaOf) const
{
    const auto with = [](TVector4f c, float alpha) {
        c.w = alpha;
        return c;
    };
    // Only alpha is taken from aAlphaOf: a diffuse of (0.8, 0.8, 0.8, 1) with aAlphaOf's diffuse
    // alpha 0.5 is sent as (0.8, 0.8, 0.8, 0.5); the shininess stays this object's.
    rci.GLStates->SetGLMaterialColors(AFace, with(FEmission->Color(), aAlphaOf.FEmission->Alpha()),
                                      with(FAmbient->Color(), aAlphaOf.FAmbient->Alpha()),
                                      with(FDiffuse->Color(), aAlphaOf.FDiffuse->Alpha()),
                                      with(FSpecular->Color(), aAlphaOf.FSpecular->Alpha()), FShininess);
}

void TGLKRVFaceProperties::Assign(const TGLKRVFaceProperties& Source)
{
    // Each colour is copied with Initialize, so only the single notification at the end is
    // reported.
    FAmbient->Initialize(Source.FAmbient->Color());
    FDiffuse->Initialize(Source.FDiffuse->Color());
    FSpecular->Initialize(Source.FSpecular->Color());
    FShininess = Source.FShininess;
    FPolygonMode = Source.FPolygonMode;
    FEmission->Initialize(Source.FEmission->Color());
    NotifyChange(this);
}

void TGLKRVFaceProperties::MvxSetColor(TColor Color)
{
    // Only the emission changes, with alpha 1; the other colours, shininess and polygon mode stay.
    FEmission->SetMvxColor(Color);
}

} // namespace cad
