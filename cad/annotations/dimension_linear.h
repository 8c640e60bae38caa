// The linear dimension (kind 27): the horizontal or vertical distance between two points.
#pragma once

#include "cad/annotations/dimension.h"

namespace cad {

// Horizontal when the line definition point lies below or above both measured points, vertical
// otherwise; the dimension line runs from FirstEnd to the line definition point.
class TDimensionLinear_ : public TDimension_
{
public:
    TDimensionLinear_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, std::int16_t ColIndex,
                      std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                      std::uint8_t EntityKind_, const QString& Entityhandle, bool aMakeBlock);

    // Stored only.
    double AngleLines() const { return FAngleLines; }
    void SetAngleLines(double Value) { FAngleLines = Value; }

    bool IsHorizontal() const;
    TPoint3D FirstEnd() const override;
    double GetActualMeasurement() const override;
    TPoint3D GetExtensionDirection() const override;
    TPoint3D GetDimensionDirection() const override;
    TPoint3D GetTextDirection(const TCAD_DimStyle& aStyle) const override;
    void Assign(const TGLKRVSceneObject& Source) override;
    int SortOrder() const override { return 92; }

    // What goes outside for a text of length aText and arrows of length aArrows; may put the text
    // into the line (aTextInLine).
    virtual TDimFit FitTextAndArrows(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                     double aArrows) const;
    virtual double GetTextOffsetAlong(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                      const TDimArrowSpace& aArrows, TDimFit aFit) const;
    virtual double GetTextOffsetAcross(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                       const TDimArrowSpace& aArrows, TDimFit aFit) const;
    TDimTextOffsets GetTextOffsets(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                   const TDimArrowSpace& aArrows, TDimFit aFit) const;

protected:
    void PlaceText(const TCAD_DimStyle& style, TCAD_EntityList& list, TDimBuild& aBuild) override;
    bool PointsReversed() const override;
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // The line definition point lies right of (left of, above, below) both measured points.
    bool DefRight() const;
    bool DefLeft() const;
    bool DefAbove() const;
    bool DefBelow() const;
    bool DirectionIsX() const;

    double FAngleLines = 0;
};

} // namespace cad
