// The hatch's drawing (boundaries, solid fill, pattern), extents and screen tests.
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/hatch.h"
#include "cad/entities/line.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/polygon.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/tessellator.h"

namespace cad {

// Draws in object coordinates. The OCS-to-WCS matrix is pushed first and the boundary path
// entities are drawn. Then either the solid fill of the chosen outlines or the generated pattern
// entities are drawn, and the matrix is popped at the end.
void THatch_::BuildList(TRenderContextInfo& rci, TParentDrawStates ParentDrawStates)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    for (const auto& path : FPathlistarray)
        for (const auto& e : *path)
            e->BuildList(rci, ParentDrawStates);
    // Contours are chosen by hatch style. Style 0 takes every path, style 1 takes paths whose flag
    // has bit 1 or bit 16, and style 2 takes only those with bit 1; any larger style value takes
    // none. For example, a path with flag 16 is filled under style 1 but left out under style 2.
    if (FSolidFill) {
        std::vector<const TPointList*> contours;
        for (std::size_t i = 0; i < FPathlistarray.size(); ++i) {
            const std::int32_t flag = FPathlistarray[i]->ListFlag();
            const bool take =
                FFlag75 == 0 || (FFlag75 == 1 && (flag & (1 | 16)) != 0) || (FFlag75 == 2 && (flag & 1) != 0);
            if (take && FFlag75 <= 2)
                contours.push_back(&FPointListarray[i]);
        }
        if (!contours.empty()) {
            TessellateSolidFill(rci, contours);
            // With a thickness, the same fill is drawn a second time, shifted along the OCS Z
            // axis, as the top face; no side faces are filled here.
            if (FThickness != 0) {
                gl.glPushMatrix();
                gl.glTranslated(0, 0, FThickness);
                TessellateSolidFill(rci, contours);
                gl.glPopMatrix();
            }
        }
    } else {
        // Only kinds 1 (a point at z 0, sized by the context's pixel scale) and 2 (a line) are
        // drawn; entities of any other kind are skipped.
        for (const auto& e : *FHatchentities) {
            if (e->EntityKind() == 1) {
                const TPoint3D& p = static_cast<const TPoint_&>(*e).P1();
                gl.glPointSize(rci.pixelScale);
                gl.glBegin(GL_POINTS);
                gl.glVertex3d(p.x, p.y, 0);
                gl.glEnd();
            } else if (e->EntityKind() == 2) {
                const auto& line = static_cast<const TLine_&>(*e);
                gl.glBegin(GL_LINE_STRIP);
                gl.glVertex3d(line.P1().x, line.P1().y, line.P1().z);
                gl.glVertex3d(line.P2().x, line.P2().y, line.P2().z);
                gl.glEnd();
            }
        }
    }
    gl.glPopMatrix();
}

// Tessellates the contours twice, once with normal +Z and once with -Z, so each face gets its own
// normal. Each pass uses a fresh tessellator and skips empty contours.
void THatch_::TessellateSolidFill(TRenderContextInfo& rci,
                                  const std::vector<const TPointList*>& aContours) const
{
    GLFunctions& gl = rci.gl();
    for (const double nz : {1.0, -1.0}) {
        TGLTessellator tess;
        tess.SetNormal(0, 0, nz);
        tess.BeginPolygon();
        for (const TPointList* contour : aContours) {
            if (contour->empty())
                continue;
            tess.BeginContour();
            for (const TPoint3D& p : *contour)
                tess.AddVertex(p.x, p.y, p.z);
            tess.EndContour();
        }
        // A pass whose polygon fails to tessellate draws nothing; the other pass still runs.
        if (!tess.EndPolygon())
            continue;
        gl.glNormal3d(0, 0, nz);
        for (const TGLTessellator::Primitive& prim : tess.Primitives()) {
            gl.glBegin(prim.mode);
            for (const TGLTessellator::Vertex& v : prim.vertices) {
                // With a private brush set, the OCS x and y of each vertex serve directly as
                // texture coordinates, so one texture unit spans one drawing unit.
                if (!FPrivateBrush.isEmpty())
                    gl.glTexCoord2d(v[0], v[1]);
                gl.glVertex3d(v[0], v[1], v[2]);
            }
            gl.glEnd();
        }
    }
}

// Widens the extents by every outline point in world coordinates and, with a thickness, by its
// copy raised along OCS Z. The dirty flag is cleared only when at least one point was seen; a
// hatch without outline points leaves it as it was.
void THatch_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    bool any = false;
    for (const TPointList& outline : FPointListarray)
        for (const TPoint3D& p : outline) {
            WidenExtents(Point3DTransform(p, m));
            if (FThickness != 0)
                WidenExtents(Point3DTransform(p + TPoint3D{0, 0, FThickness}, m));
            any = true;
        }
    if (any)
        SetEntityOption(eoExtentsDirty, false);
}

void THatch_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    // The search square is centred on the pick point: a rect width of 8 gives h = 4 and corners P
    // - 4 and P + 4.
    const int h = FCI.Fangrectwidth / 2;
    const QPoint r1(P_.x() - h, P_.y() - h), r2(P_.x() + h, P_.y() + h);
    if (IsTouchRect3D(FCI, r1, r2) && FCI.ExcludeEntity != this)
        Fangresult.EntityList.push_back(this);
}

// Tests in screen space. Each path entity is tested with the hatch matrix combined into its
// context; with a thickness it is also tested as a raised copy and along the vertical edge at
// every outline point of that path. Without paths or a mapping function, nothing is touched.
bool THatch_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (FPathlistarray.empty() || !FangContext.map_fn)
        return false;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FangContext.OCS).value();
    // The thickness shift comes before the hatch matrix, so it runs along the OCS Z axis.
    const Matrix raised = TMatrixUtils::TranslateMatrix({0, 0, FThickness}).MatrixMultiply(screen);
    // The path entities are in the hatch's object coordinates.
    TFangContextInfo inner = FangContext;
    inner.OCS = &screen;
    TFangContextInfo up = FangContext;
    up.OCS = &raised;
    for (std::size_t i = 0; i < FPathlistarray.size(); ++i)
        for (const auto& e : *FPathlistarray[i]) {
            if (e->IsTouchRect3D(inner, RectP1, RectP2))
                return true;
            if (FThickness == 0)
                continue;
            if (e->IsTouchRect3D(up, RectP1, RectP2))
                return true;
            for (const TPoint3D& p : FPointListarray[i])
                if (TCADEntityUtils::IsTouchRect_Line(
                        FangContext.map_fn(p, &screen),
                        FangContext.map_fn(p + TPoint3D{0, 0, FThickness}, &screen), RectP1, RectP2))
                    return true;
        }
    return false;
}

// A hatch without paths counts as inside; otherwise every path entity, and its raised copy when
// there is a thickness, must lie inside the rectangle.
bool THatch_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (FPathlistarray.empty())
        return true;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FangContext.OCS).value();
    const Matrix raised = TMatrixUtils::TranslateMatrix({0, 0, FThickness}).MatrixMultiply(screen);
    TFangContextInfo inner = FangContext;
    inner.OCS = &screen;
    TFangContextInfo up = FangContext;
    up.OCS = &raised;
    for (const auto& path : FPathlistarray)
        for (const auto& e : *path) {
            if (!e->IsInsideRect3D(inner, RectP1, RectP2))
                return false;
            if (FThickness != 0 && !e->IsInsideRect3D(up, RectP1, RectP2))
                return false;
        }
    return true;
}

// Projects each outline to the screen and tests the pick point against it. With a thickness it
// also tests the raised outline and one quad per side. A point on a projected edge counts as a
// hit, since only piOutside is rejected.
bool THatch_::Is_Point_Inside_Object3D(const QPoint& aPoint, const TFangContextInfo& FangContext)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FangContext.OCS).value();
    const TPoint2D s{double(aPoint.x()), double(aPoint.y())};
    auto hit = [&](const std::vector<TPoint3D>& aPolygon) {
        if (aPolygon.size() < 3)
            return false;
        TPolygon polygon;
        for (const TPoint3D& p : aPolygon) {
            const QPoint q = FangContext.map_fn(p, &screen);
            polygon.Add({double(q.x()), double(q.y())});
        }
        return polygon.IsPointInPolygon(s) != piOutside;
    };
    const TPoint3D up{0, 0, FThickness};
    for (const TPointList& outline : FPointListarray) {
        if (hit(outline))
            return true;
        if (FThickness == 0 || outline.empty())
            continue;
        TPointList raised;
        for (const TPoint3D& p : outline)
            raised.push_back(p + up);
        if (hit(raised))
            return true;
        // Sides between consecutive points: an outline of four distinct points gives three quads
        // here plus the closing quad below, four sides in all.
        for (std::size_t k = 0; k + 1 < outline.size(); ++k)
            if (hit({outline[k], outline[k + 1], outline[k + 1] + up, outline[k] + up}))
                return true;
        // The closing side is added only when the outline does not already end on its first point,
        // so a closed outline is not tested twice there.
        if (!Point3DSameWithin(outline.front(), outline.back(), 1e-10f) &&
            hit({outline.back(), outline.front(), outline.front() + up, outline.back() + up}))
            return true;
    }
    return false;
}

} // namespace cad
