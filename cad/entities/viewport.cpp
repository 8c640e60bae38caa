// The viewport: its view matrix, the stencil mask of its rectangle or clip outline, the model pass,
// extents, screen tests and storage.
#include "cad/entities/viewport.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_nodes.h"
#include "cad/entities/circle.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/face.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/round_outline.h"
#include "cad/entities/spline.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point3d_list.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/gl_state_cache.h"

#include <cmath>

namespace cad {

namespace {

// Each coordinate may differ by at most 1e-10, an absolute bound that does not scale with the
// vectors' length; GetViewMatrix uses it to treat a view direction within that bound of the Z axis
// as the plain top view.
bool ViewportSameWithin(const TPoint3D& a, const TPoint3D& b)
{
    return std::fabs(a.x - b.x) <= 1e-10 && std::fabs(a.y - b.y) <= 1e-10 && std::fabs(a.z - b.z) <= 1e-10;
}

// Copies the points in their list order, so an outline keeps its winding and its first point stays
// first.
TPointList Points(const TPoint3DList& aList)
{
    TPointList result;
    for (int i = 0; i < aList.Count(); ++i)
        result.push_back(aList[i]);
    return result;
}

} // namespace

// The base entity gets a line weight, a fixed 0 and the caller's values; every view, clip and size
// field keeps its default until set or loaded.
TViewport_::TViewport_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, const QString& Name_,
                       std::int16_t ColIndex_, std::int32_t LayerID_, std::int32_t LinetypeID_,
                       TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                       const QString& Entityhandle_)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex_, LayerID_, LinetypeID_, 0, ParentEntityList_, EntityKind_,
                  Entityhandle_),
      FName(Name_)
{}

// The rectangle is centred on the viewport's own origin, in the order top left, top right, bottom
// right, bottom left; for a width of 4 and a height of 2 that gives (-2, 1), (2, 1), (2, -1), (-2,
// -1). Extents, border drawing and the screen tests all read this loop.
TPointList TViewport_::Corners() const
{
    const double w = FWidth / 2, h = FHeight / 2;
    return {{-w, h, 0}, {w, h, 0}, {w, -h, 0}, {-w, -h, 0}};
}

Matrix TViewport_::GetViewMatrix() const
{
    Matrix R;
    // The rows of R are the view's basis: X is perpendicular to the Z axis and the view direction,
    // Y completes it, and Z is the direction itself. A zero-length direction leaves R as
    // constructed.
    if (!ViewportSameWithin(FViewDir, cZAxis) && FViewDir.VectorLength() > 0) {
        const TPoint3D X = cZAxis.Cross(FViewDir).Normalize();
        const TPoint3D Y = FViewDir.Cross(X).Normalize();
        const TPoint3D Z = FViewDir.Normalize();
        const TPoint3D rows[3] = {X, Y, Z};
        for (int i = 0; i < 3; ++i) {
            R.val[i][0] = rows[i].x;
            R.val[i][1] = rows[i].y;
            R.val[i][2] = rows[i].z;
        }
    }
    // A view height of 0 shows the model at its own size instead of dividing by it.
    const double scale = FViewHeight != 0 ? FHeight / FViewHeight : 1;
    // The twist turns the view about its centre, which the translation has brought to the origin
    // (the sheet's viewport centre is added by the entity's own matrix afterwards).
    return R.MatrixMultiply(TMatrixUtils::TranslateMatrix(FViewTarget))
        .MatrixMultiply(TMatrixUtils::TranslateMatrix({-FViewCenter.x, -FViewCenter.y, 0}))
        .MatrixMultiply(TMatrixUtils::RotateMatrix(-FViewTwist, cZAxis))
        .MatrixMultiply(TMatrixUtils::ScaleMatrix(scale));
}

// Looks in the floors first and then in the paper spaces. It gives nil without a document, without
// a handle, or when neither place holds the handle.
TCAD_Entity* TViewport_::ClipEntity() const
{
    const TCAD_Document* doc = Document();
    if (doc == nullptr || FClipboundobjecthandle.isEmpty())
        return nullptr;
    TCAD_Entity* e =
        doc->Floors() != nullptr ? doc->Floors()->GetEntityByHandle(FClipboundobjecthandle, false) : nullptr;
    if (e == nullptr && doc->PaperSpaces() != nullptr)
        e = doc->PaperSpaces()->GetEntityByHandle(FClipboundobjecthandle);
    return e;
}

// Writes 1 into the stencil buffer over the clip entity's outline. It gives false, having drawn
// nothing, when the entity is not one of the handled kinds or has fewer than three points, so the
// caller masks the plain rectangle instead.
bool TViewport_::StencilOutline(TRenderContextInfo& rci, TCAD_Entity& aClip)
{
    TPointList outline;
    bool placed = false; // circles and ellipses give their points as they are
    switch (aClip.EntityKind()) {
    case 3:
    case 8:
        if (auto* circle = dynamic_cast<TCircle_*>(&aClip)) {
            outline = Points(circle->VirtualPoints());
            placed = true;
        }
        break;
    case 12:
        if (auto* lw = dynamic_cast<TLWPolyline_*>(&aClip))
            for (int i = 0; i < lw->VertexList().Count(); ++i)
                outline.push_back(lw->VertexList().Items(i).FP);
        break;
    case 13:
        if (auto* face = dynamic_cast<T3DFace_*>(&aClip))
            outline = {face->GetP1(), face->GetP2(), face->GetP3(), face->GetP4()};
        break;
    case 19:
        if (auto* spline = dynamic_cast<TSpline_*>(&aClip))
            outline = spline->GetSplinePoints();
        break;
    default:
        break;
    }
    if (outline.size() < 3)
        return false;
    GLFunctions& gl = rci.gl();
    gl.glStencilFunc(GL_ALWAYS, 1, 1);
    gl.glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    // With depth testing off, the mask pass neither fails on nor writes the depth buffer, so the
    // model drawn later is not hidden by it.
    rci.GLStates->Disable(GL_DEPTH_TEST);
    gl.glColor4f(0, 0, 0, 1);
    const TPoint3D& p0 = outline[0];
    // The normal comes from the first two edges; for an outline starting (0,0,0), (1,0,0), (0,1,0)
    // it is (0,0,1).
    TPoint3D N = (outline[1] - p0).Normalize().Cross((outline[2] - p0).Normalize());
    // Collinear first points give no normal: the sheet's.
    N = N.VectorLength() > 1e-12 ? N.Normalize() : cZAxis;
    TGLPolyLineNodes nodes(this);
    const TPoint3D O = FCenter;
    for (const TPoint3D& p : outline) {
        // The modelview already holds the move to FCenter, so outline points other than the
        // circles' are shifted back by the centre to land in place.
        const TPoint3D q = placed ? p : p - O;
        nodes.AddNode(q.x, q.y, q.z);
    }
    const TPoint3D first = placed ? p0 : p0 - O;
    // The first point is added again to close the loop before tessellation.
    nodes.AddNode(first.x, first.y, first.z);
    nodes.RenderTesselatedPolygon(gl, false, N, false);
    // The polygon is drawn once with the normal and once with its opposite, so the mask is filled
    // whichever way the computed normal faces.
    nodes.RenderTesselatedPolygon(gl, false, N * -1.0, false);
    return true;
}

// The steps must run in this order: mask with colour writes off, then the model limited to stencil
// value 1, then the border. FRendering stops a re-entry from the floors' render, and a viewport
// with FID 1 draws nothing, not even its border.
void TViewport_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                          TParentDrawStates ParentDrawStates)
{
    // A viewport in the model it shows would draw itself without end.
    if (FID == 1 || FRendering)
        return;
    TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
    GLFunctions& gl = rci.gl();
    TGLStateCache& states = *rci.GLStates;
    FRendering = true;
    gl.glPushMatrix();
    // From here on, the mask, the rectangle and the border are drawn in viewport-local
    // coordinates, centred on FCenter.
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    gl.glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    states.Enable(GL_STENCIL_TEST);
    // Clearing first drops any mask left by an earlier viewport; otherwise that region would also
    // pass the equality test below.
    gl.glClear(GL_STENCIL_BUFFER_BIT);
    TCAD_Entity* clip = ClipEntity();
    // A clip entity without an outline shows the model in the rectangle.
    if (clip == nullptr || !StencilOutline(rci, *clip)) {
        gl.glStencilFunc(GL_ALWAYS, 1, 1);
        gl.glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        states.Disable(GL_DEPTH_TEST);
        gl.glRectf(float(-FWidth / 2), float(-FHeight / 2), float(FWidth / 2), float(FHeight / 2));
    }
    states.Enable(GL_DEPTH_TEST);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Only pixels marked by the mask pass receive the model.
    gl.glStencilFunc(GL_EQUAL, 1, 1);
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (TCAD_Document* doc = Document(); doc != nullptr && doc->Floors() != nullptr) {
        gl.glPushMatrix();
        // The view matrix is nested inside the viewport's own matrix, so the model is framed,
        // scaled and turned about the viewport's centre.
        gl.glMultMatrixd(MatrixToGLDblMatrix(GetViewMatrix()).data());
        doc->Floors()->Render(rci, ParentDrawStates);
        gl.glPopMatrix();
    }
    states.Disable(GL_STENCIL_TEST);
    // A viewport with a clip entity gets no border; otherwise the four sides are drawn as separate
    // two-point strips.
    if (clip == nullptr) {
        const TPointList c = Corners();
        for (int i = 0; i < 4; ++i) {
            gl.glBegin(GL_LINE_STRIP);
            gl.glVertex3d(c[i].x, c[i].y, 0);
            gl.glVertex3d(c[(i + 1) % 4].x, c[(i + 1) % 4].y, 0);
            gl.glEnd();
        }
    }
    gl.glPopMatrix();
    // Cleared after the pop, so the next frame can render this viewport again.
    FRendering = false;
}

// The base matrix is built and then replaced: the viewport's local system is a pure move to its
// centre with no turn from the extrusion.
void TViewport_::RebuildOCS_WCS()
{
    TCAD_Entity::RebuildOCS_WCS();
    FOCS_WCS = TMatrixUtils::TranslateMatrix(FCenter);
}

void TViewport_::RebuildExtents()
{
    // A clip entity gives its own extents; the check against this keeps a viewport that names
    // itself from asking itself.
    if (TCAD_Entity* clip = ClipEntity(); clip != nullptr && clip != this) {
        clip->Max_Min_Extents(FMaxExtent, FMinExtent);
    } else {
        const Matrix& m = GetOCS_WCS();
        for (const TPoint3D& c : Corners())
            WidenExtents(Point3DTransformProjective(c, m));
    }
    SetEntityOption(eoExtentsDirty, false);
}

// A source that is not a viewport copies only the base entity's part.
void TViewport_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    const auto* v = dynamic_cast<const TViewport_*>(&Source);
    if (v == nullptr)
        return;
    FrozenLayers = v->FrozenLayers;
    FStackval = v->FStackval;
    FCenter = v->FCenter;
    FWidth = v->FWidth;
    FHeight = v->FHeight;
    FID = v->FID;
    FClipboundobjecthandle = v->FClipboundobjecthandle;
    FStatusflags = v->FStatusflags;
    FRendermode = v->FRendermode;
    FPlotstylesheetname = v->FPlotstylesheetname;
    FUCSVP = v->FUCSVP;
    FUCSIconAtUCSOrigin = v->FUCSIconAtUCSOrigin;
    FUCSOrg = v->FUCSOrg;
    FUCSXDir = v->FUCSXDir;
    FUCSYDir = v->FUCSYDir;
    FUCSOrthoViewType = v->FUCSOrthoViewType;
    FUCSElevation = v->FUCSElevation;
    FUCSObjectHandle = v->FUCSObjectHandle;
    FBaseUCSObjectHandle = v->FBaseUCSObjectHandle;
    FViewTarget = v->FViewTarget;
    FViewDir = v->FViewDir;
    FViewTwist = v->FViewTwist;
    FViewHeight = v->FViewHeight;
    FViewCenter = v->FViewCenter;
    FViewlenslength = v->FViewlenslength;
    FViewFrontClip = v->FViewFrontClip;
    FViewBackClip = v->FViewBackClip;
    FViewCircleZoom = v->FViewCircleZoom;
    FViewSnapDist = v->FViewSnapDist;
    FViewGridDist = v->FViewGridDist;
    FViewSnapAngle = v->FViewSnapAngle;
    FViewSnapBase = v->FViewSnapBase;
    FName = v->FName;
}

bool TViewport_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                               const QPoint& RectP2)
{
    // Some side of the closed corner loop touches the rectangle.
    return FangContext.map_fn && detail::TOutlineBody(Corners(), nullptr, true, FangContext,
                                                      detail::ScreenMatrix(*this, FangContext))
                                     .TouchRect(RectP1, RectP2);
}

bool TViewport_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1,
                                const QPoint& RectP2)
{
    // With a clip handle, only the floors are searched, unlike ClipEntity. A handle found nowhere,
    // or naming this viewport, gives false; it does not fall back to the rectangle.
    if (!FClipboundobjecthandle.isEmpty()) {
        const TCAD_Document* doc = Document();
        TCAD_Entity* clip = doc != nullptr && doc->Floors() != nullptr
                                ? doc->Floors()->GetEntityByHandle(FClipboundobjecthandle, false)
                                : nullptr;
        return clip != nullptr && clip != this && clip->IsInsideRect3D(FangContext, RectP1, RectP2);
    }
    return FangContext.map_fn && detail::OutlineInsideRect(*this, Corners(), FangContext, RectP1, RectP2);
}

// A point is never inside a viewport.
bool TViewport_::Is_Point_Inside_Object3D(const QPoint& /*aPoint*/, const TFangContextInfo& /*FangContext*/)
{
    return false;
}

// Gives no vertex: the viewport becomes a candidate when its border touches the pick square around
// P_.
void TViewport_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (IsTouchRect3D(FCI, r1, r2))
        AddAsCandidate(FCI, Fangresult);
}

void TViewport_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TCAD_Entity::SaveKindValuesToXML(aNode);
    XMLWriteStr(FName, aNode, QStringLiteral("FName"));
    XMLWritePoint3D(FCenter, aNode, QStringLiteral("FCenter"));
    XMLWriteFloat(aNode, QStringLiteral("FWidth"), FWidth);
    XMLWriteFloat(aNode, QStringLiteral("FHeight"), FHeight);
    XMLWriteInt(FID, aNode, QStringLiteral("FID"));
    XMLWriteStr(FClipboundobjecthandle, aNode, QStringLiteral("FClipboundobjecthandle"));
    XMLWritePoint3D(FViewTarget, aNode, QStringLiteral("FViewTarget"));
    XMLWritePoint3D(FViewDir, aNode, QStringLiteral("FViewDir"));
    XMLWriteFloat(aNode, QStringLiteral("FViewTwist"), FViewTwist);
    XMLWriteFloat(aNode, QStringLiteral("FViewHeight"), FViewHeight);
    // The view centre is two-dimensional and is written as a point with z 0.
    XMLWritePoint3D({FViewCenter.x, FViewCenter.y, 0}, aNode, QStringLiteral("FViewCenter"));
}

// Every child is optional; a missing one keeps the current value. The result turns false when the
// base load fails or when FID cannot be read within 0 .. 255.
bool TViewport_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TCAD_Entity::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FName")))
        FName = XMLReadStr(c, FName);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FCenter")))
        FCenter = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FWidth")))
        FWidth = XMLReadFloat(c, FWidth);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FHeight")))
        FHeight = XMLReadFloat(c, FHeight);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FID")))
        ok = XMLReadIntInRange(c, 0, 255, FID) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FClipboundobjecthandle")))
        FClipboundobjecthandle = XMLReadStr(c, FClipboundobjecthandle);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FViewTarget")))
        FViewTarget = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FViewDir")))
        FViewDir = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FViewTwist")))
        FViewTwist = XMLReadFloat(c, FViewTwist);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FViewHeight")))
        FViewHeight = XMLReadFloat(c, FViewHeight);
    // Only x and y of the stored point are kept.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FViewCenter"))) {
        const TPoint3D p = XMLReadPoint3D(c);
        FViewCenter = {p.x, p.y};
    }
    return ok;
}

TViewport_* TCAD_EntityList::AddViewport(double LineTypeScale_, std::uint8_t Visibility_,
                                         const TPoint3D& Extrusion_, const QString& Name_)
{
    // AddNew supplies the colour, layer, linetype and handle. The entity is kind 29 with line
    // weight 1.
    return AddNew<TViewport_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            // A visibility of 0 means visible.
            return std::make_unique<TViewport_>(1, LineTypeScale_, Visibility_ == 0, Extrusion_, Name_, col,
                                                layer, ltype, this, 29, handle);
        });
}

} // namespace cad
