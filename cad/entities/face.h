// The 3D face (kind 13), a flat or warped quadrilateral, and the solid (kind 14), the same
// quadrilateral extruded into a closed prism.
#pragma once

#include "cad/entities/cad_entity.h"

#include <array>

namespace cad {

// Bits of MvxFlag: filled facing along the face normal, and also facing the other way. A new face
// has both.
constexpr std::int32_t cFaceFillFront = 1;
constexpr std::int32_t cFaceFillBack = 2;

// Corners P1 ... P4 in object coordinates, following the outline; a triangle repeats a corner.
class T3DFace_ : public TCAD_Entity
{
public:
    T3DFace_(std::uint8_t LW, double LTS, const TPoint3D& Extr_, bool Visi, const TPoint3D& p1_,
             const TPoint3D& p2_, const TPoint3D& p3_, const TPoint3D& p4_, std::int16_t Flag70_,
             std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
             TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    TPoint3D GetP1() const { return FPolyPoints[0]; }
    TPoint3D GetP2() const { return FPolyPoints[1]; }
    TPoint3D GetP3() const { return FPolyPoints[2]; }
    TPoint3D GetP4() const { return FPolyPoints[3]; }
    // Nothing when the corner equals the stored one within 1e-10 per coordinate.
    void SetP1(const TPoint3D& Value) { SetPointField(FPolyPoints[0], Value); }
    void SetP2(const TPoint3D& Value) { SetPointField(FPolyPoints[1], Value); }
    void SetP3(const TPoint3D& Value) { SetPointField(FPolyPoints[2], Value); }
    void SetP4(const TPoint3D& Value) { SetPointField(FPolyPoints[3], Value); }
    const std::array<TPoint3D, 4>& Corners() const { return FPolyPoints; }
    std::uint8_t Flag70() const { return FFlag70; }
    void SetFlag70(std::uint8_t Value);
    // (P2, or P3 when P2 is P1) - P1 across (P4, or P3 when P4 is P1) - P1, normalised; (0, 0, 1)
    // when the two directions agree.
    TPoint3D FaceNormal() const;

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // End points, mid points of the edges and perpendicular feet on them.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    // In the convex hull of the projected corners (and of the raised corners with a thickness).
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 50; }

    // One flat quadrilateral as a triangle strip P1_, P2_, P3_, P4_ with the normal of its first two
    // edge directions; nothing when they agree. A textured one gets planes along its first edge.
    void RenderTopQuad(TRenderContextInfo& rci, const TPoint3D& P1_, const TPoint3D& P2_, const TPoint3D& P3_,
                       const TPoint3D& P4_);

protected:
    // The corners stay in the XML element, so that a stored face keeps its shape.
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;
    // The corners raised by the thickness, when it is not 0.
    std::array<TPoint3D, 4> Raised() const;

    std::array<TPoint3D, 4> FPolyPoints;
    std::uint8_t FFlag70;
};

// The face extruded by Thickness along the object Z axis: bottom, top and four walls. It snaps
// as the face (its top corners are not offered).
class TSolid_ : public T3DFace_
{
public:
    TSolid_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& p1_, const TPoint3D& p2_,
            const TPoint3D& p3_, const TPoint3D& p4_, const TPoint3D& Extrusion_, double Thickness_,
            std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
            TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    int SortOrder() const override { return 51; }
};

} // namespace cad
