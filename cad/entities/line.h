// The straight entities: the line segment (kind 2), the ray (kind 18) and the construction line
// (kind 37).
#pragma once

#include "cad/entities/cad_entity.h"

namespace cad {

// The segment from P1 to P2 in world coordinates: its matrix is always the identity, whatever its
// extrusion. Kind 0 marks the temporary lines of the intersection code.
class TLine_ : public TCAD_Entity
{
public:
    TLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
           const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, std::int32_t LayerID,
           std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
           const QString& Entityhandle);

    const TPoint3D& P1() const { return FP1; }
    const TPoint3D& P2() const { return FP2; }
    // Nothing when the point equals the stored one within 1e-10 in each coordinate.
    void SetP1(const TPoint3D& Value);
    void SetP2(const TPoint3D& Value);

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // End points, mid point and perpendicular foot, each also on the top edge of a thick line.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    // Picked through its touch test only.
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    // Intersections with the candidates from index inx on, the line itself included.
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 20; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

protected:
    // The drawn ends, in object coordinates.
    virtual void DrawnEnds(TPoint3D& S, TPoint3D& E);
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    TPoint3D FP1;
    TPoint3D FP2;
};

// Starts at P1 and runs along the unit direction P2; drawn over Length, not clipped to the view.
// It takes no part in selection or snapping and widens the extents by its base point only.
class TRay_ : public TLine_
{
public:
    // p_2 is normalised (a zero vector stays zero).
    TRay_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
          const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, std::int32_t LayerID,
          std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
          const QString& Entityhandle);

    const TPoint3D& CalculatedP2() const { return FCalculatedP2; }
    double Length() const { return FLength; }
    // Without notification: the creator sets it before the first drawing.
    void SetLength(double Value) { FLength = Value; }

    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 22; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

protected:
    void DrawnEnds(TPoint3D& S, TPoint3D& E) override;
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    TPoint3D FCalculatedP2;
    double FLength = 0;
};

// Runs through P1 along P2, drawn over Length centred on P1. It adds nothing to the extents and
// does not move.
class TXLine_ : public TRay_
{
public:
    TXLine_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
            const TPoint3D& p_1, const TPoint3D& p_2, std::int16_t ColIndex, std::int32_t LayerID,
            std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
            const QString& Entityhandle);

    const TPoint3D& CalculatedP1() const { return FCalculatedP1; }

    void RebuildExtents() override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    int SortOrder() const override { return 21; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

protected:
    void DrawnEnds(TPoint3D& S, TPoint3D& E) override;

    TPoint3D FCalculatedP1;
};

} // namespace cad
