// The aligned dimension (kind 27): the true distance between two points, drawn parallel to them.
#pragma once

#include "cad/annotations/dimension.h"

namespace cad {

// The dimension line runs from FirstEnd = line definition point + (P2 - P3) to the line
// definition point; there is no horizontal or vertical case and no reversed order.
class TDimensionAligned_ : public TDimension_
{
public:
    TDimensionAligned_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                       std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                       std::uint8_t EntityKind_, const QString& Entityhandle, bool aMakeBlock);

    TPoint3D FirstEnd() const override;
    double GetActualMeasurement() const override;
    TPoint3D GetExtensionDirection() const override;
    TPoint3D GetDimensionDirection() const override;
    // Turned round when it would read from right to left.
    TPoint3D GetTextDirection(const TCAD_DimStyle& aStyle) const override;
    int SortOrder() const override { return 91; }

    TDimFit FitTextAndArrows(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                             double aArrows) const;
    double GetTextOffsetAlong(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                              const TDimArrowSpace& aArrows, TDimFit aFit) const;
    double GetTextOffsetAcross(const TCAD_DimStyle& aStyle, bool& aTextInLine) const;

protected:
    void PlaceText(const TCAD_DimStyle& style, TCAD_EntityList& list, TDimBuild& aBuild) override;
    bool IsAligned() const override { return true; }
};

} // namespace cad
