// The polygon mesh and the polyface mesh.
#include "cad/entities/mesh.h"

#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/round_outline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

namespace cad {

namespace {
void Vertex(GLFunctions& gl, const TPoint3D& p)
{
    gl.glVertex3d(p.x, p.y, p.z);
}

void Normal(GLFunctions& gl, const TPoint3D& n)
{
    gl.glNormal3d(n.x, n.y, n.z);
}

const QString cGridNames[5] = {QStringLiteral("FFlag71"), QStringLiteral("FFlag72"),
                               QStringLiteral("FFlag73"), QStringLiteral("FFlag74"),
                               QStringLiteral("FFlag75")};
} // namespace

// ---- polygon mesh

TPolygon_mesh_::TPolygon_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                               const TPoint3D& P1_, const TVertexList* VertexList_, std::uint8_t Flag70_,
                               std::uint8_t Flag71_, std::uint8_t Flag72_, std::uint8_t Flag73_,
                               std::uint8_t Flag74_, std::uint8_t Flag75_, std::int16_t ColIndex,
                               std::int32_t LayerID, std::int32_t LinetypeID,
                               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                               const QString& Entityhandle)
    : TPolyline_(LW, LTS, Visi, Extr, P1_, 0, VertexList_, 0, 0, Flag70_, ColIndex, LayerID, LinetypeID,
                 ParentEntityList_, EntityKind_, Entityhandle),
      FFlag71(Flag71_), FFlag72(Flag72_), FFlag73(Flag73_), FFlag74(Flag74_), FFlag75(Flag75_)
{}

// The base Assign runs first; the five grid flags are copied only when the source is also a
// polygon mesh and not this object, so any other source leaves them unchanged.
void TPolygon_mesh_::Assign(const TGLKRVSceneObject& Source)
{
    TPolyline_::Assign(Source);
    if (const auto* s = dynamic_cast<const TPolygon_mesh_*>(&Source); s != nullptr && s != this) {
        FFlag71 = s->FFlag71;
        FFlag72 = s->FFlag72;
        FFlag73 = s->FFlag73;
        FFlag74 = s->FFlag74;
        FFlag75 = s->FFlag75;
    }
}

// Point (r, c) of the M by N grid sits at index r*N + c of FVirtualPoints, so the strips need at
// least M*N points. Each pair of neighbouring rows becomes one triangle strip.
void TPolygon_mesh_::DrawFilled(TRenderContextInfo& rci, int M, int N)
{
    GLFunctions& gl = rci.gl();
    const TPoint3DList& P = FVirtualPoints;
    // Closed in the N direction: each strip repeats its row's first column so the band joins the
    // last column back to the first.
    const bool closedN = (FFlag70 & cPolygonMeshClosedN) != 0;
    // Texture coordinates are generated only while the mesh is drawn and are switched off again at
    // the end.
    gl.glEnable(GL_TEXTURE_GEN_S);
    gl.glEnable(GL_TEXTURE_GEN_T);
    // With M below 2 no strip is drawn here.
    for (int r = 0; r + 1 < M; ++r) {
        gl.glBegin(GL_TRIANGLE_STRIP);
        for (int c = 0; c < N; ++c) {
            const int k = r * N + c;
            // The last column sets no normal of its own, because k + 1 would step into the next
            // row; it keeps the normal of the column before it.
            if (c < N - 1) {
                TPoint3D n = (P[k + N] - P[k]).Cross(P[k + 1] - P[k]);
                // If the first cross product is zero, the same column edge is crossed with the
                // next row's edge instead; if that is also zero, the Z axis is used.
                if (n.Equals(cOrigin3D))
                    n = (P[k + N + 1] - P[k + N]).Cross(P[k + 1] - P[k]);
                if (n.Equals(cOrigin3D))
                    n = cZAxis;
                Normal(gl, n.Normalize());
            }
            // Zig-zag order: the point in this row, then the one below it in the next row.
            Vertex(gl, P[k]);
            Vertex(gl, P[k + N]);
        }
        if (closedN) {
            Vertex(gl, P[r * N]);
            Vertex(gl, P[r * N + N]);
        }
        gl.glEnd();
    }
    // When the mesh is closed across rows, one more strip joins the last row to the first. For N =
    // 4 and M = 3, k runs from 8 to 11, and k % N pairs each of those points with 0 to 3.
    if (IsClosed() && M > 0) {
        // The band from the last row back to the first.
        gl.glBegin(GL_TRIANGLE_STRIP);
        for (int k = N * (M - 1); k < N * M; ++k) {
            // The last k gets no new normal, since k + 1 would lie past the grid.
            if (k < N * M - 1)
                Normal(gl, (P[k % N] - P[k]).Cross(P[k + 1] - P[k]));
            Vertex(gl, P[k]);
            Vertex(gl, P[k % N]);
        }
        // Repeats the corner pair so that this closing band also wraps round in the N direction.
        if (closedN) {
            Vertex(gl, P[N * (M - 1)]);
            Vertex(gl, P[0]);
        }
        gl.glEnd();
    }
    gl.glDisable(GL_TEXTURE_GEN_S);
    gl.glDisable(GL_TEXTURE_GEN_T);
}

void TPolygon_mesh_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    // The dashes leave out the thickness.
    if (RenderDashes(rci, ParentDrawStates, false)) {
        gl.glPopMatrix();
        return;
    }
    // The points are in object coordinates, so the object-to-world matrix is applied before any
    // vertex is drawn.
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const int M = GridM(), N = GridN();
    const TPoint3DList& P = FVirtualPoints;
    // The mesh is filled only when bit 1 of FMvxFlag is set and the polygon mode is not GL_LINE.
    // Otherwise it is drawn as a wire grid: one line strip per row, then one per column.
    if (GetPolygonMode() != GL_LINE && (FMvxFlag & 1) != 0) {
        DrawFilled(rci, M, N);
    } else {
        const bool closedN = (FFlag70 & cPolygonMeshClosedN) != 0;
        for (int r = 0; r < M; ++r) {
            gl.glBegin(GL_LINE_STRIP);
            for (int c = 0; c < N; ++c)
                Vertex(gl, P[r * N + c]);
            // Closing in the N direction repeats the row's first point.
            if (closedN)
                Vertex(gl, P[r * N]);
            gl.glEnd();
        }
        for (int c = 0; c < N; ++c) {
            gl.glBegin(GL_LINE_STRIP);
            for (int r = 0; r < M; ++r)
                Vertex(gl, P[c + r * N]);
            // Closing across rows returns the column to its point in the first row.
            if (IsClosed())
                Vertex(gl, P[c]);
            gl.glEnd();
        }
    }
    gl.glPopMatrix();
}

void TPolygon_mesh_::RebuildExtents()
{
    // Without points the extents stay out of date; the thickness takes no part.
    if (FVirtualPoints.Count() == 0)
        return;
    WidenByVirtualPoints(0);
    // The dirty flag is cleared only after the widening, so an empty mesh stays marked dirty.
    SetEntityOption(eoExtentsDirty, false);
}

bool TPolygon_mesh_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    // Calls the TCAD_Entity version directly, so any TPolyline_ version of this test is bypassed.
    return TCAD_Entity::Is_Point_Inside_Object3D(aPoint, FangContext);
}

bool TPolygon_mesh_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                   const QPoint& RectP2)
{
    // Without a map function no point can be projected to the screen.
    if (FVirtualPoints.Count() < 3 || !FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    // Every point is projected once. The grid edges below then index into this one screen list:
    // row edges first, then column edges, and the first hit returns true.
    const std::vector<QPoint> s = detail::ProjectAll(FVirtualPoints.ToPointList(), FangContext, m);
    const int M = GridM(), N = GridN(), count = int(s.size());
    // Grid positions past the last point have nothing to test.
    auto segment = [&](int a, int b) {
        // Since a is always below b, checking b is enough. For example, with M = 2, N = 3 and only
        // 5 points, edges ending at index 5 are skipped.
        return b < count &&
               TCADEntityUtils::IsTouchRect_Line(s[std::size_t(a)], s[std::size_t(b)], RectP1, RectP2);
    };
    for (int r = 0; r < M; ++r)
        for (int c = 0; c + 1 < N; ++c)
            if (segment(r * N + c, r * N + c + 1))
                return true;
    for (int c = 0; c < N; ++c)
        for (int r = 0; r + 1 < M; ++r)
            if (segment(r * N + c, (r + 1) * N + c))
                return true;
    return false;
}

void TPolygon_mesh_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPolyline_::SaveKindValuesToXML(aNode);
    // The flags are written in the same order as cGridNames, so index i of each array matches.
    const std::uint8_t flags[5] = {FFlag71, FFlag72, FFlag73, FFlag74, FFlag75};
    for (int i = 0; i < 5; ++i)
        XMLWriteInt(flags[i], aNode, cGridNames[i]);
}

bool TPolygon_mesh_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPolyline_::LoadKindValuesFromXML(aNode);
    std::uint8_t* flags[5] = {&FFlag71, &FFlag72, &FFlag73, &FFlag74, &FFlag75};
    for (int i = 0; i < 5; ++i)
        if (const TXMLNode* c = XMLNamedChild(aNode, cGridNames[i]))
            ok = XMLReadIntInRange(c, 0, 255, *flags[i]) && ok;
    return ok;
}

// ---- polyface mesh

TPolyface_mesh_::TPolyface_mesh_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                 const TVertexList* VertexList_, double StartWidth_, double EndWidth_,
                                 std::uint8_t Flag70_, std::int32_t PointCount_, std::int32_t FaceCount_,
                                 std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                                 TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                                 const QString& Entityhandle)
    : TPolyline_(LW, LTS, Visi, Extr, cOrigin3D, 0, VertexList_, StartWidth_, EndWidth_, Flag70_, ColIndex,
                 LayerID, LinetypeID, ParentEntityList_, EntityKind_, Entityhandle),
      FPointCount(PointCount_), FFaceCount(FaceCount_)
{
    // Points and faces are derived from the vertex list as soon as the mesh is built.
    GetVirtualPoints();
}

// The vertex list holds FPointCount positions first, then FFaceCount face records, each carrying
// its vertex indices in FFlag71 to FFlag74. All three derived lists are emptied before they are
// refilled.
void TPolyface_mesh_::GetVirtualPoints()
{
    FVirtualPoints.Clear();
    Fsplfrm_pts.Clear();
    FFaceList.clear();
    const int n = FVertexList.Count();
    // Both counts are clamped to what the list holds. For example, n = 10, FPointCount = 6 and
    // FFaceCount = 7 give 6 points and 4 faces.
    const int points = std::clamp(FPointCount, 0, n);
    for (int i = 0; i < points; ++i)
        FVirtualPoints.Add(FVertexList.Items(i).FP);
    // A face record past the end of the vertex list does not exist: it is left out.
    const int faces = std::clamp(FFaceCount, 0, n - points);
    for (int i = 0; i < faces; ++i) {
        const TMvxVertex& v = FVertexList.Items(points + i);
        FFaceList.push_back({{v.FFlag71, v.FFlag72, v.FFlag73, v.FFlag74}});
    }
}

void TPolyface_mesh_::Assign(const TGLKRVSceneObject& Source)
{
    // The counts are copied only from another polyface mesh, and before the base Assign runs.
    if (const auto* s = dynamic_cast<const TPolyface_mesh_*>(&Source); s != nullptr && s != this) {
        FPointCount = s->FPointCount;
        FFaceCount = s->FFaceCount;
    }
    TPolyline_::Assign(Source);
}

// Face indices count from 1. A face whose first three indices include 0 or a negative value gives
// no triangle, and the fourth index is never read: {2, 3, 5, 0} uses points 1, 2 and 4.
bool TPolyface_mesh_::Triangle(const TPolyFace& aFace, TPoint3D& p, TPoint3D& q, TPoint3D& r) const
{
    for (int i = 0; i < 3; ++i)
        if (aFace.nf[i] <= 0)
            return false;
    p = FVirtualPoints[aFace.nf[0] - 1];
    q = FVirtualPoints[aFace.nf[1] - 1];
    r = FVirtualPoints[aFace.nf[2] - 1];
    return true;
}

void TPolyface_mesh_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    // Texturing needs a non-empty private brush and GL_FILL mode. The parent draw states are not
    // used, so no dashes are drawn here.
    const bool textured = !FPrivateBrush.isEmpty() && GetPolygonMode() == GL_FILL;
    if (textured) {
        gl.glEnable(GL_TEXTURE_GEN_S);
        gl.glEnable(GL_TEXTURE_GEN_T);
    }
    for (const TPolyFace& f : FFaceList) {
        TPoint3D p, q, r;
        if (!Triangle(f, p, q, r))
            continue;
        const TPoint3D n = (q - p).Cross(r - p).Normalize();
        if (textured) {
            // The texture planes come from the X and Y axes carried into each face's own plane by
            // its normal, so the texture follows every face's orientation.
            const TPoint3D s = cXAxis.FromOcsToWcs(n), t = cYAxis.FromOcsToWcs(n);
            const GLfloat sPlane[4] = {GLfloat(s.x), GLfloat(s.y), GLfloat(s.z), 0};
            const GLfloat tPlane[4] = {GLfloat(t.x), GLfloat(t.y), GLfloat(t.z), 0};
            gl.glTexGenfv(GL_S, GL_EYE_PLANE, sPlane);
            gl.glTexGenfv(GL_T, GL_EYE_PLANE, tPlane);
        }
        Normal(gl, n);
        gl.glBegin(GL_TRIANGLES);
        Vertex(gl, p);
        Vertex(gl, q);
        Vertex(gl, r);
        gl.glEnd();
    }
    if (textured) {
        gl.glDisable(GL_TEXTURE_GEN_S);
        gl.glDisable(GL_TEXTURE_GEN_T);
    }
    gl.glPopMatrix();
}

void TPolyface_mesh_::RebuildExtents()
{
    // Without points the extents stay out of date; the thickness takes no part.
    if (FVirtualPoints.Count() == 0)
        return;
    WidenByVirtualPoints(0);
    SetEntityOption(eoExtentsDirty, false);
}

// A face touches the rectangle when any of its three projected edges does. Faces that give no
// triangle are skipped.
bool TPolyface_mesh_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                    const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    for (const TPolyFace& f : FFaceList) {
        TPoint3D p, q, r;
        if (!Triangle(f, p, q, r))
            continue;
        const std::vector<QPoint> s = detail::ProjectAll({p, q, r}, FangContext, m);
        if (TCADEntityUtils::IsTouchRect_Line(s[0], s[1], RectP1, RectP2) ||
            TCADEntityUtils::IsTouchRect_Line(s[1], s[2], RectP1, RectP2) ||
            TCADEntityUtils::IsTouchRect_Line(s[0], s[2], RectP1, RectP2))
            return true;
    }
    return false;
}

bool TPolyface_mesh_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                     const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    // True as soon as a single projected point lies in the rectangle.
    for (const QPoint& s : detail::ProjectAll(FVirtualPoints.ToPointList(), FangContext, m))
        if (detail::AllInRect({s}, RectP1, RectP2))
            return true;
    return false;
}

bool TPolyface_mesh_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = detail::ScreenMatrix(*this, FangContext);
    for (const TPolyFace& f : FFaceList) {
        TPoint3D p, q, r;
        // True when the screen point falls inside the projected triangle of any valid face.
        if (Triangle(f, p, q, r) &&
            detail::PolygonHolds(detail::ProjectAll({p, q, r}, FangContext, m), aPoint))
            return true;
    }
    return false;
}

void TPolyface_mesh_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPolyline_::SaveKindValuesToXML(aNode);
    // The counts are saved as given, not clamped; loading checks them against the vertex list.
    XMLWriteInt(FPointCount, aNode, QStringLiteral("FPointCount"));
    XMLWriteInt(FFaceCount, aNode, QStringLiteral("FFaceCount"));
}

bool TPolyface_mesh_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPolyline_::LoadKindValuesFromXML(aNode);
    // A missing child keeps the current count. Both counts are accepted only together, when
    // neither is negative and their sum fits the vertex count; the sum is taken in long long so it
    // cannot overflow. For example, with n = 10, 6 points and 5 faces give 11 and are rejected, so
    // both counts stay as they were.
    std::int32_t points = FPointCount, faces = FFaceCount;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FPointCount")))
        points = XMLReadInt(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFaceCount")))
        faces = XMLReadInt(c, 0);
    const long long n = FVertexList.Count();
    if (points >= 0 && faces >= 0 && (long long)points + faces <= n) {
        FPointCount = points;
        FFaceCount = faces;
    } else {
        ok = false;
    }
    // The derived lists are rebuilt whether or not the counts were accepted, so they match the
    // vertex list loaded by the base class.
    GetVirtualPoints();
    return ok;
}

// ---- factories

TPolyface_mesh_* TCAD_EntityList::AddPolyFace_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                                   const TPoint3D& Extr, const TVertexList* VertexList_,
                                                   double StartWidth_, double EndWidth_, std::uint8_t Flag70_,
                                                   std::int32_t PointCount, std::int32_t FaceCount)
{
    // AddNew hands the lambda the colour index, layer, line type and handle. Visibility_ 0 means
    // visible, and 15 is the kind given to a polyface mesh.
    return AddNew<TPolyface_mesh_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TPolyface_mesh_>(LW, LTS, Visibility_ == 0, Extr, VertexList_,
                                                     StartWidth_, EndWidth_, Flag70_, PointCount, FaceCount,
                                                     col, layer, ltype, this, 15, handle);
        });
}

TPolygon_mesh_* TCAD_EntityList::AddPolygon_mesh(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                                 const TPoint3D& Extr, const TPoint3D& P1_,
                                                 const TVertexList* VertexList_, std::uint8_t Flag70_,
                                                 std::uint8_t Flag71_, std::uint8_t Flag72_,
                                                 std::uint8_t Flag73_, std::uint8_t Flag74_,
                                                 std::uint8_t Flag75_)
{
    return AddNew<TPolygon_mesh_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // Same pattern as the polyface factory, with kind 16 for the polygon mesh.
            return std::make_unique<TPolygon_mesh_>(LW, LTS, Visibility_ == 0, Extr, P1_, VertexList_,
                                                    Flag70_, Flag71_, Flag72_, Flag73_, Flag74_, Flag75_, col,
                                                    layer, ltype, this, 16, handle);
        });
}

} // namespace cad
