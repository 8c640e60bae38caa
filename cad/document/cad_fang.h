// The document's snap and construction-selection object: the selection look that entities are
// drawn with, and the ids of the selected and highlighted constructions.
#pragma once

#include "cad/geometry/points.h"

#include <cstdint>
#include <memory>

namespace objectstore {
class TIntegerList;
} // namespace objectstore

namespace cad {

class TCAD_Document;

// How selected and highlighted constructions are drawn.
enum TCADFang_Style : std::uint8_t
{
    fsFangBold,
    fsRedAndGrey,
    fsBlinking,
    fsRed_and_Bold,
    fsBlendedAndBold,
    fsBlendedAndBold_OnlyBlendTextures
};

class TCAD_Fang
{
public:
    explicit TCAD_Fang(TCAD_Document* aDocument);
    ~TCAD_Fang();
    TCAD_Fang(const TCAD_Fang&) = delete;
    TCAD_Fang& operator=(const TCAD_Fang&) = delete;

    TCAD_Document* Document() const { return FDocument; }
    TCADFang_Style FangStyle() const { return FFangStyle; }
    void SetFangStyle(TCADFang_Style Value) { FFangStyle = Value; }
    // Side of the pick and snap square in pixels.
    std::uint8_t FangRectWidth() const { return FFangRectWidth; }
    void SetFangRectWidth(std::uint8_t Value) { FFangRectWidth = Value; }
    // The last clicked drawing point (perpendicular snaps start from it).
    const TPoint3D& LastPoint() const { return FLastPoint; }
    void SetLastPoint(const TPoint3D& Value) { FLastPoint = Value; }

    // Ids of the selected and of the highlighted constructions.
    objectstore::TIntegerList& SelectedConstr() const { return *FSelectedConstr; }
    objectstore::TIntegerList& HighlightedConstr() const { return *FHighlightedConstr; }

    // The selection look: blend intensity of the selection colour, and the colour indexes of
    // selected, highlighted and other constructions.
    std::uint8_t SelectionColorBlendIntensity = 128;
    std::int32_t SelectionColor = 1;
    std::int32_t HighlightColor = 11;
    std::int32_t NotSelectionColor = 9;

private:
    TCAD_Document* FDocument;
    TCADFang_Style FFangStyle = fsRedAndGrey;
    std::uint8_t FFangRectWidth = 10;
    TPoint3D FLastPoint;
    std::unique_ptr<objectstore::TIntegerList> FSelectedConstr;
    std::unique_ptr<objectstore::TIntegerList> FHighlightedConstr;
};

} // namespace cad
