// The lightweight circle (kind 38) and the disc (kind 39), made only by their factories.
#pragma once

#include "cad/entities/point.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/point3d_list.h"

namespace cad {

// A circle of Radius in the XY plane of its frame (P1, extrusion, turned by Angle degrees about
// its Z axis), drawn as an outline or, with the filled flag (1), as a disk; a thickness extrudes
// it into a tube or a closed cylinder of Stacks levels. Unlike the circle it has no top radius.
class TLWCircle_ : public TQuadricPoint_
{
public:
    TLWCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
               const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, std::int32_t LayerID,
               std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
               const QString& Entityhandle);

    double Radius() const { return FRadius; }
    void SetRadius(double Value);
    std::uint8_t Segments() const { return FSegments; }
    // Values up to 2 become 3.
    void SetSegments(std::uint8_t Value);
    std::int32_t Loops() const { return FLoops; }
    // Values up to 0 become 1.
    void SetLoops(std::int32_t Value);
    // Segments + 1 points of the outline (the last repeats the first) in the entity's frame.
    const TPoint3DList& VirtualPoints() const { return FVirtualPoints; }

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void NotifyChange(TGLNotifyAble* Sender) override;
    GLenum GetPolygonMode() const override;
    void RebuildExtents() override;
    // The point's matrix after a turn about Z by Angle, so that the outline starts at the angle.
    void RebuildOCS_WCS() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 32; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

    virtual void RebuildVirtualPoints();

protected:
    // The hole of a disc: its outline and radius; none for the circle.
    virtual const TPoint3DList* HolePoints() const { return nullptr; }
    virtual double HoleRadius() const { return 0; }
    detail::TOutlineBody OutlineBody(const TFangContextInfo& FCI);
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    double FRadius;
    std::uint8_t FSegments = 32;
    std::int32_t FLoops = 1;
    TPoint3DList FVirtualPoints;

private:
    void DrawBody(TRenderContextInfo& rci);
};

// An annulus between InnerRadius and the outer Radius. Selection ignores the hole; a disc never
// reports intersections of its own.
class TDisc_ : public TLWCircle_
{
public:
    TDisc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
           const TPoint3D& P1_, double Radius_, double InnerRadius_, std::int16_t ColIndex,
           std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
           std::uint8_t EntityKind_, const QString& Entityhandle);

    // Read and written directly: the outline follows at the next change notification.
    double InnerRadius() const { return FInnerRadius; }
    void SetInnerRadius(double Value) { FInnerRadius = Value; }
    const TPoint3DList& InnerPoints() const { return FInnerPoints; }
    TPoint3DList& InnerPoints() { return FInnerPoints; }

    void Assign(const TGLKRVSceneObject& Source) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 31; }
    void RebuildVirtualPoints() override;

protected:
    const TPoint3DList* HolePoints() const override { return &FInnerPoints; }
    double HoleRadius() const override { return FInnerRadius; }
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    double FInnerRadius;
    TPoint3DList FInnerPoints;
};

} // namespace cad
