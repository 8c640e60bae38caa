// The document's colour table: colour index to a shared drawing colour. The first 257 entries
// are the fixed colours of the AutoCAD Color Index and index 256; colours without an index are
// added on demand and may be freed when their last user lets go.
#pragma once

#include "cad/gl/glkrv_color.h"
#include "cad/gl/glkrv_scene_object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace cad {

class TKRVCADColors;

// The number of fixed colours (indexes 0 to 256).
constexpr int cStandardColorCount = 257;

// One drawing colour of the table: a scene object whose front and back face properties carry the
// colour in their emission.
class TKRVCADColor : public TGLKRVSceneObject
{
public:
    explicit TKRVCADColor(TKRVCADColors* aOwnerList = nullptr, bool aRefCountDeletion = false);
    ~TKRVCADColor() override;

    TGLKRVFaceProperties& FrontProperties() const { return *FFrontProperties; }
    TGLKRVFaceProperties& BackProperties() const { return *FBackProperties; }
    // The setters copy the given properties.
    void SetFrontProperties(const TGLKRVFaceProperties& Value) { FFrontProperties->Assign(Value); }
    void SetBackProperties(const TGLKRVFaceProperties& Value) { FBackProperties->Assign(Value); }
    // Both faces' emission from a colour value, alpha 1, without notification.
    void MvxSetColor(TColor aColor);
    // The front emission read back as a colour value.
    TColor AsWinColor() const { return FFrontProperties->Emission().AsWinColor(); }

    bool RefCountDeletion() const { return FRefCountDeletion; }
    std::int32_t RefCount() const { return FRefCount; }
    TKRVCADColors* OwnerList() const { return FOwnerList; }

private:
    friend class TKRVCADColors;

    bool FRefCountDeletion;
    std::int32_t FRefCount = 0;
    TKRVCADColors* FOwnerList;
    std::unique_ptr<TGLKRVFaceProperties> FFrontProperties;
    std::unique_ptr<TGLKRVFaceProperties> FBackProperties;
};

class TKRVCADColors
{
public:
    // The standard colour and the 257 fixed colours.
    TKRVCADColors();
    ~TKRVCADColors();
    TKRVCADColors(const TKRVCADColors&) = delete;
    TKRVCADColors& operator=(const TKRVCADColors&) = delete;

    // The fixed colour of a colour index 0 to 256, without a table; 0 (black) outside.
    static TColor StandardColor(int aColorIndex);

    // Appends the object; returns its index.
    int AddColor(std::unique_ptr<TKRVCADColor> aColor);
    // Appends a colour of that value; returns its index.
    int AddColor(TColor Color, bool RefCountDeletion);
    // The index of the first entry of that value, else of a new entry.
    int AddOrGetColor(TColor aColor, bool aRefCountDeletion);
    // The entry at ColorIndex, or the standard colour for -1 and indexes outside the table; its
    // use count is raised.
    TKRVCADColor* BeginUse(int ColorIndex);
    // Lowers the use count; an entry added with counted deletion is removed and freed when its
    // count is then 0. The standard colour is never freed.
    void EndUse(TKRVCADColor* aColor);
    // -1: the standard colour; an index in the table: that entry; other indexes are ignored.
    void EndUse(int ColorIndex);
    // Per channel round((c2 - c1) * aIntensity / 255 + c1); only the low byte of aIntensity counts.
    static TColor BlendColors(TColor aColor1, TColor aColor2, int aIntensity);

    int Count() const { return int(FList.size()); }
    // Nil outside the table.
    TKRVCADColor* Item(int Index) const;
    TKRVCADColor* StdColor() const { return FStdColor.get(); }

private:
    std::vector<std::unique_ptr<TKRVCADColor>> FList;
    std::unique_ptr<TKRVCADColor> FStdColor;
};

} // namespace cad
