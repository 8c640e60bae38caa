// The lightweight polyline (kind 12): a planar outline with bulges, lifted by its elevation and
// extruded by its thickness into walls with a bottom and a top face.
#pragma once

#include "cad/entities/cad_entity.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/vertex_list.h"

namespace cad {

class TGLPolyLineNodes;

// Bits of MvxFlag that fill a lightweight polyline when the polygon mode is GL_FILL.
constexpr std::int32_t cLWFillTop = 1;
constexpr std::int32_t cLWFillBottom = 2;
constexpr std::int32_t cLWFillWalls = 4;

// Vertices in the XY plane of the object coordinates; Flag38 (elevation) lifts that plane in the
// matrix, not in the points. The virtual points replace each bulged segment by its arc points.
// Flag43 (constant width) is carried and stored only.
class TLWPolyline_ : public TCAD_Entity
{
public:
    // One vertex per point; Bulges[i] where given, else 0.
    TLWPolyline_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 const TPointList& Points, const TBulgeList& Bulges, double Flag38_, double Flag43_,
                 std::int16_t Flag70_, std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    // Bit 1: closed.
    std::int32_t Flag70() const { return FFlag70; }
    void SetFlag70(std::int32_t Value);
    double Flag38() const { return FFlag38; }
    void SetFlag38(double Value);
    double Flag43() const { return FFlag43; }
    void SetFlag43(double Value);
    // Points per arc segment; only the low byte reaches the arc evaluation.
    std::int32_t Segments() const { return FSegments; }
    void SetSegments(std::int32_t Value);
    bool IsClosed() const { return (FFlag70 & 1) != 0; }
    // Edit the vertices directly only with NotifyChange afterwards.
    TVertexList& VertexList() { return FVertexList; }
    const TVertexList& VertexList() const { return FVertexList; }
    const TPoint3DList& VirtualPoints() const { return FVirtualPoints; }

    // Append or insert a vertex without notification; the caller calls NotifyChange. An index
    // outside 0 ... Count throws std::out_of_range and leaves the list unchanged.
    void AddPoint(const TPoint3D& P, double B);
    void InsertPoint(std::int32_t Index, const TPoint3D& P, double B);
    // Removes the vertex and notifies; an index outside the list throws std::out_of_range.
    void DeletePoint(std::int32_t i);
    bool hasBulges() const;
    // Some vertex has a start or end width above 0 (Flag43 does not count).
    bool hasWidths() const;
    void UpdateVirtualPoints();

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void NotifyChange(TGLNotifyAble* Sender) override;
    void RebuildExtents() override;
    // The entity's matrix after a lift by the elevation.
    void RebuildOCS_WCS() override;
    // Segments stays the target's own.
    void Assign(const TGLKRVSceneObject& Source) override;
    void ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult) override;
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    // The plane moves by the world vector's x and y in object coordinates; its z lifts the
    // elevation.
    void Move_(const TPoint3D& Relativ_dPoint) override;
    bool IsIntersection(const QPoint& P, int inx, const TFangContextInfo& FCI,
                        TFangResult& Fangresult) override;
    int SortOrder() const override { return 63; }
    void SplitByLineType(TLTypeSplitter& aSplitter) override;

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    // A stored polyline without "FSegments" keeps its 32 points per arc.
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // The outline as nodes with normal, either tessellated (filled) or as a line strip.
    void RenderNodes(TRenderContextInfo& rci, const TGLPolyLineNodes& aNodes, const TPoint3D& aNormal,
                     bool aFilled, bool aInverted);
    void DrawWalls(TRenderContextInfo& rci, bool aFilled, const TGLPolyLineNodes& aNodes);

    std::int32_t FFlag70;
    double FFlag38 = 0;
    double FFlag43 = 0;
    std::int32_t FSegments = 32;
    TPoint3DList FVirtualPoints;
    TVertexList FVertexList;
};

} // namespace cad
