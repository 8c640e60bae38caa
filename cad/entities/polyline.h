// The full polyline (kind 21): vertices with bulges and widths, drawn, measured and selected
// through its virtual points joined straight.
#pragma once

#include "cad/entities/cad_entity.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/vertex_list.h"

namespace cad {

// Bits of a polyline's Flag70 (DXF group 70).
constexpr std::int32_t cPolylineClosed = 1;
constexpr std::int32_t cPolylineCurveFit = 2;
constexpr std::int32_t cPolylineSplineFit = 4;
constexpr std::int32_t cPolyline3D = 8;
// A polygon mesh closed in its column direction.
constexpr std::int32_t cPolygonMeshClosedN = 32;

// Vertices in object coordinates. The virtual points leave out spline-frame control vertices of a
// curve- or spline-fitted polyline (except the ends of an open one); those go to the spline-frame
// points. Bulges and widths are carried and stored but do not shape the drawing.
class TPolyline_ : public TCAD_Entity
{
public:
    // Copies the vertices of VertexList_ (nil: none); the caller keeps its list.
    TPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
               double Thickness_, const TVertexList* VertexList_, double StartWidth_, double EndWidth_,
               std::uint8_t Flag70_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    std::int32_t Flag70() const { return FFlag70; }
    void SetFlag70(std::int32_t Value);
    double StartWidth() const { return FStartWidth; }
    void SetStartWidth(double Value);
    double EndWidth() const { return FEndWidth; }
    void SetEndWidth(double Value);
    const TPoint3D& P1() const { return FP1; }
    void SetP1(const TPoint3D& Value);
    bool IsClosed() const { return (FFlag70 & cPolylineClosed) != 0; }
    // The points of all vertices in order, control vertices included.
    TPointList GetPolyPoints() const { return FVertexList.ToPointList(); }
    // Edit the vertices directly only with NotifyChange afterwards.
    TVertexList& VertexList() { return FVertexList; }
    const TVertexList& VertexList() const { return FVertexList; }
    const TPoint3DList& VirtualPoints() const { return FVirtualPoints; }
    const TPoint3DList& SplineFramePoints() const { return Fsplfrm_pts; }

    // Appends a vertex at P and rebuilds the derived points.
    void AddPoint(const TPoint3D& P);
    virtual void UpdateVirtualPoints();

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // Rebuilds the derived points, then the entity's notification.
    void NotifyChange(TGLNotifyAble* Sender) override;
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // End points of every vertex, mid points of straight segments.
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    void Move_(const TPoint3D& Relativ_dPoint) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 62; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;
    // Widens the extents by every virtual point through the matrix, and by each raised by
    // aThickness when that is not 0.
    void WidenByVirtualPoints(double aThickness);

    TPoint3D FP1;
    std::int32_t FFlag70;
    double FStartWidth;
    double FEndWidth;
    TVertexList FVertexList;
    TPoint3DList FVirtualPoints;
    TPoint3DList Fsplfrm_pts;
};

namespace detail {
class TSnapOffer;
// The snap points of a vertex list: every vertex point an end point, the middle of every segment
// whose start vertex has a bulge of exactly 0 (the closing one of a closed list included) a mid
// point; with a thickness (not 0) each also raised by it, the raised end points after the base.
void OfferVertexSnaps(const TCAD_Entity& aEntity, const TVertexList& aVertices, bool aClosed,
                      double aThickness, TSnapOffer& aOffer);
} // namespace detail

} // namespace cad
