// The surface kinds built on the polyline: the polygon mesh (kind 16), a grid of points, and the
// polyface mesh (kind 15), a point list with triangles that name their corners.
#pragma once

#include "cad/entities/polyline.h"
#include "cad/geometry/xml_values.h"

namespace cad {

// M x N points stored row after row in the virtual points: point (r, c) is r x N + c. Flag70 bit 1
// joins the last row to the first, bit 32 each row's last point to its first. The smoothed counts
// Flag73 and Flag74 replace Flag71 and Flag72 when Flag75 is not 0. MvxFlag bit 1 fills it.
class TPolygon_mesh_ : public TPolyline_
{
public:
    TPolygon_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const TPoint3D& P1_,
                   const TVertexList* VertexList_, std::uint8_t Flag70_, std::uint8_t Flag71_,
                   std::uint8_t Flag72_, std::uint8_t Flag73_, std::uint8_t Flag74_, std::uint8_t Flag75_,
                   std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                   TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle);

    std::uint8_t Flag71() const { return FFlag71; }
    std::uint8_t Flag72() const { return FFlag72; }
    std::uint8_t Flag73() const { return FFlag73; }
    std::uint8_t Flag74() const { return FFlag74; }
    std::uint8_t Flag75() const { return FFlag75; }
    // The grid size in use.
    int GridM() const { return FFlag75 != 0 ? FFlag73 : FFlag71; }
    int GridN() const { return FFlag75 != 0 ? FFlag74 : FFlag72; }

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    // Without points the extents stay out of date: the mesh adds none.
    void RebuildExtents() override;
    void Assign(const TGLKRVSceneObject& Source) override;
    // The convex hull of the projected extents box.
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    // The row and column segments between existing points.
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    int SortOrder() const override { return 65; }

protected:
    // The grid counts are stored too, so that a mesh read back keeps its shape.
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    void DrawFilled(TRenderContextInfo& rci, int M, int N);

    std::uint8_t FFlag71;
    std::uint8_t FFlag72;
    std::uint8_t FFlag73;
    std::uint8_t FFlag74;
    std::uint8_t FFlag75;
};

// The first FPointCount vertices are the mesh points, the next FFaceCount vertices face records
// whose flags 71 to 74 hold four 1-based point numbers. Each face is drawn and tested as the
// triangle of its first three; a number above the point count reads the origin, and a face with a
// number of 0 or below is left out.
class TPolyface_mesh_ : public TPolyline_
{
public:
    TPolyface_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                    const TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                    std::uint8_t Flag70_, std::int32_t PointCount_, std::int32_t FaceCount_,
                    std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                    TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                    const QString& Entityhandle);

    std::int32_t PointCount() const { return FPointCount; }
    std::int32_t FaceCount() const { return FFaceCount; }
    const TFaceList& FaceList() const { return FFaceList; }

    // Points and faces from the vertex list and the counts; only vertices that exist are read.
    void GetVirtualPoints();
    void UpdateVirtualPoints() override { GetVirtualPoints(); }

    void BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates) override;
    void RebuildExtents() override;
    // Takes the source's counts before the copied vertices are read.
    void Assign(const TGLKRVSceneObject& Source) override;
    // Some mesh point lies in the rectangle.
    bool IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                        const QPoint& RectP2) override;
    bool Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext) override;
    bool IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                       const QPoint& RectP2) override;
    int SortOrder() const override { return 64; }

protected:
    void SaveKindValuesToXML(TXMLNode* aNode) const override;
    // Counts that do not fit the stored vertex list are refused: they stay as they were.
    bool LoadKindValuesFromXML(const TXMLNode* aNode) override;

private:
    // The face's triangle; false for a face with a number of 0 or below.
    bool Triangle(const TPolyFace& aFace, TPoint3D& p, TPoint3D& q, TPoint3D& r) const;

    std::int32_t FPointCount = 0;
    std::int32_t FFaceCount = 0;
    TFaceList FFaceList;
};

} // namespace cad
