// The circle (kind 3) with its cylinders, cones and tubes, the arc (kind 4) and the ellipse
// (kind 8).
#pragma once

#include "cad/entities/point.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/point3d_list.h"

namespace cad {

// A circle of Radius round P1 (object coordinates). A thickness makes a body along the
// extrusion: a cylinder, a cone when TopRadius differs, a tube with the ring flag (inner radius
// Angle). Filled (flag 1) flat circles are disks and thick ones get end caps. Kind 0 marks the
// temporaries of the intersection code, which have no virtual points.
class TCircle_ : public TQuadricPoint_
{
public:
    TCircle_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
             const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, std::int32_t LayerID,
             std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
             const QString& Entityhandle);

    double Radius() const { return FRadius; }
    void SetRadius(double Value);
    double TopRadius() const { return FTopRadius; }
    void SetTopRadius(double Value);
    std::uint8_t Segments() const { return FSegments; }
    // Values below 3 become 3.
    void SetSegments(std::uint8_t Value);
    std::int32_t Loops() const { return FLoops; }
    // Values below 1 become 1.
    void SetLoops(std::int32_t Value);
    // The outline in the entity's own frame, round the origin.
    const TPoint3DList& VirtualPoints() const { return FVirtualPoints; }

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // Rebuilds the virtual points, then the entity's notification.
    void NotifyChange(TGLNotifyAble* Sender) override;
    // The document's rule when filled, else always lines.
    GLenum GetPolygonMode() const override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    // Moves the centre by a world vector.
    void Move_(const TPoint3D& Relativ_dPoint) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 32; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

    virtual void RebuildVirtualPoints();
    virtual bool IsClosed() const { return true; }

protected:
    // The outline above the base of a thick body, point for point: the circle of the top radius.
    virtual TPointList TopOutline() const;
    // The outline and, when thick, its top, projected with the entity's matrix and the context's.
    detail::TOutlineBody OutlineBody(const TFangContextInfo& FCI);
    // The candidate test of ClosestVertex: the snap square touches the body or the point lies in it.
    bool IsSnapCandidate(const QPoint& P_, const TFangContextInfo& FCI);
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    double FRadius;
    double FTopRadius;
    std::uint8_t FSegments = 32;
    std::int32_t FLoops = 1;
    TPoint3DList FVirtualPoints;

private:
    void DrawBody(TRenderContextInfo& rci);
};

// The circle swept counter-clockwise from the start angle (Angle) to EndAngle, both in radians
// and stored as given. A thick filled arc is a band, a thick outline arc a wireframe.
class TArc_ : public TCircle_
{
public:
    TArc_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
          double EndAngle_, const TPoint3D& P1_, double Radius_, std::int16_t ColIndex, std::int32_t LayerID,
          std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
          const QString& Entityhandle);

    double EndAngle() const { return FEndAngle; }
    void SetEndAngle(double Value);

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // Nothing without virtual points: the extents stay out of date.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 34; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;
    void RebuildVirtualPoints() override;
    // Start and end angle agree once brought into 0 .. 2 pi.
    bool IsClosed() const override;

protected:
    // The virtual points raised by the thickness.
    TPointList TopOutline() const override;
    // The swept angles of the tessellation: mirrored at the X axis in a hatch boundary list
    // unless the flag keeps them.
    void SweepAngles(double& aStart, double& aEnd) const;
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    double FEndAngle;
};

// An ellipse or elliptical arc round P1: P2 is the major axis from the centre (world
// coordinates), Radius the ratio of minor to major axis, Angle and EndAngle the start and end
// parameter in radians. Drawn, measured and tested as the arc.
class TEllipse_ : public TArc_
{
public:
    TEllipse_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_, double Angle_,
              double EndAngle_, const TPoint3D& P1_, const TPoint3D& P2_, double Radius_,
              std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
              TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    const TPoint3D& P2() const { return FP2; }
    // Nothing when every coordinate differs by at most 1e-10.
    void SetP2(const TPoint3D& Value);

    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 33; }
    void RebuildVirtualPoints() override;

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

    TPoint3D FP2;
};

} // namespace cad
