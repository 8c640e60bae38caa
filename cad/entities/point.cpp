// The point entity with its markers, and the quadric base.
#include "cad/entities/point.h"

#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace cad {

namespace {

// The base figure of a point display mode, in unit size; a dot is aPixel device pixels wide.
void DrawPointFigure(GLFunctions& gl, int aMode, float aPixel)
{
    if (aMode < 0)
        return;
    switch (aMode % 32) {
    case 0:
        gl.glPointSize(aPixel);
        gl.glBegin(GL_POINTS);
        gl.glVertex3d(0, 0, 0);
        gl.glEnd();
        break;
    case 2:
        gl.glBegin(GL_LINES);
        for (const TPoint3D& p :
             {TPoint3D{1, 0, 0}, TPoint3D{-1, 0, 0}, TPoint3D{0, 1, 0}, TPoint3D{0, -1, 0}}) {
            gl.glVertex3d(0, 0, 0);
            gl.glVertex3d(p.x, p.y, p.z);
        }
        gl.glEnd();
        break;
    case 3:
        for (const TPoint3D& p : {TPoint3D{0.707, 0.707, 0}, TPoint3D{-0.707, -0.707, 0},
                                  TPoint3D{-0.707, 0.707, 0}, TPoint3D{0.707, -0.707, 0}}) {
            gl.glBegin(GL_LINES);
            gl.glVertex3d(0, 0, 0);
            gl.glVertex3d(p.x, p.y, p.z);
            gl.glEnd();
        }
        break;
    case 4:
        gl.glBegin(GL_LINES);
        gl.glVertex3d(0, 0, 0);
        gl.glVertex3d(0, 0.5, 0);
        gl.glEnd();
        break;
    default:
        break;
    }
}

void DrawCircleFrame(GLFunctions& gl)
{
    gl.glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 64; ++i) {
        const double a = (i % 64) * std::numbers::pi / 32;
        gl.glVertex3d(0.5 * std::cos(a), 0.5 * std::sin(a), 0);
    }
    gl.glEnd();
}

void DrawSquareFrame(GLFunctions& gl)
{
    gl.glBegin(GL_LINE_STRIP);
    for (const auto& [x, y] : {std::pair{0.5, 0.5}, {0.5, -0.5}, {-0.5, -0.5}, {-0.5, 0.5}, {0.5, 0.5}})
        gl.glVertex3d(x, y, 0);
    gl.glEnd();
}

// The frame round the figure: none, a circle, a square or both.
void DrawPointFrame(GLFunctions& gl, int aMode)
{
    if (aMode < 32 || aMode >= 128)
        return;
    if (aMode >= 64)
        DrawSquareFrame(gl);
    if (aMode < 64 || aMode >= 96)
        DrawCircleFrame(gl);
}

} // namespace

TPoint_::TPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle_, const TPoint3D& p, std::int16_t ColIndex, std::int32_t LayerID,
                 std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                 const QString& Entityhandle)
    : TCAD_Entity(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, Thickness_, ParentEntityList_,
                  EntityKind_, Entityhandle),
      Fp1(p), FAngle(Angle_)
{}

void TPoint_::SetP1(const TPoint3D& Value)
{
    SetPointField(Fp1, Value);
}

void TPoint_::SetAngle(double x)
{
    if (x == FAngle)
        return;
    FAngle = x;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TPoint_::Assign(const TGLKRVSceneObject& Source)
{
    TCAD_Entity::Assign(Source);
    if (const auto* s = dynamic_cast<const TPoint_*>(&Source); s != nullptr && s != this) {
        Fp1 = s->Fp1;
        FAngle = s->FAngle;
        FExtrusion = s->FExtrusion;
        NotifyChange(this);
    }
}

void TPoint_::Move_(const TPoint3D& Relativ_dPoint)
{
    SetP1(Fp1 + Relativ_dPoint);
    NotifyChange(this);
}

void TPoint_::RebuildOCS_WCS()
{
    TCAD_Entity::RebuildOCS_WCS();
    *FOCS_WCS = TMatrixUtils::TranslateMatrix(Fp1).MatrixMultiply(*FOCS_WCS);
}

void TPoint_::RebuildExtents()
{
    const Matrix& m = GetOCS_WCS();
    WidenExtents(Point3DTransform(cOrigin3D, m));
    if (FThickness != 0)
        WidenExtents(Point3DTransform(FExtrusion * FThickness, m));
    SetEntityOption(eoExtentsDirty, false);
}

void TPoint_::DisplayModeAndSize(std::int16_t& aMode, double& aSize) const
{
    const TCAD_Document* doc = Document();
    aMode = doc != nullptr ? doc->Globals()->PDMode() : 0;
    aSize = doc != nullptr ? doc->Globals()->PDSize() : 0;
    if (FParentEntityList != nullptr && FParentEntityList->ListType() == eltLinetype) {
        aMode = 0;
        aSize = 1;
    } else if (FParentEntityList != nullptr && FParentEntityList->ListType() == eltDimension) {
        aMode = 0;
    }
}

double TPoint_::MarkerSize(double aPDSize)
{
    if (aPDSize > 0)
        return aPDSize;
    const TCAD_Document* doc = Document();
    const TCAD_ViewInfo* view = doc != nullptr ? doc->ViewInfo() : nullptr;
    if (view == nullptr)
        return 0;
    const Matrix& m = GetOCS_WCS();
    const QPoint o = view->CAD_to_Screen(cOrigin3D, &m);
    const QPoint q = view->CAD_to_Screen({100, 100, 0}, &m);
    const double dx = std::abs(q.x() - o.x());
    const double dy = std::abs(q.y() - o.y());
    // Drawing units across and down the view. A view that shows the 100 units edge-on in one
    // direction (front and side views) is measured by the other.
    double extent = 0;
    if (dx > 0 && dy > 0) {
        const double w = view->ViewerWidth() * 100.0 / dx;
        const double h = view->ViewerHeight() * 100.0 / dy;
        extent = view->ViewerHeight() / dy >= view->ViewerWidth() / dx ? w : h;
    } else if (dx > 0) {
        extent = view->ViewerWidth() * 100.0 / dx;
    } else if (dy > 0) {
        extent = view->ViewerHeight() * 100.0 / dy;
    }
    return aPDSize == 0 ? 0.05 * extent : (std::fabs(aPDSize) / 100) * extent;
}

void TPoint_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    std::int16_t mode = 0;
    double size = 0;
    DisplayModeAndSize(mode, size);
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const double s = MarkerSize(size);
    gl.glRotated(FAngle, 0, 0, 1);
    gl.glScaled(s, s, 1);
    DrawPointFigure(gl, mode, rci.pixelScale);
    DrawPointFrame(gl, mode);
    gl.glPopMatrix();
}

bool TPoint_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    const Matrix m = MatrixCombine(&GetOCS_WCS(), FangContext.OCS).value();
    return TCADEntityUtils::IsTouchRect_Point(FangContext.map_fn(cOrigin3D, &m), RectP1, RectP2);
}

bool TPoint_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    std::int16_t mode = 0;
    double unused = 0;
    DisplayModeAndSize(mode, unused);
    const double s = Document() != nullptr ? Document()->Globals()->PDSize() : 0;
    const bool framed = mode >= 32 && mode < 128;
    const TPoint3D corners[4] = {
        {s / 2, s / 2, 0}, {-s / 2, s / 2, 0}, {-s / 2, -s / 2, 0}, {s / 2, -s / 2, 0}};
    TPoint3D test[4];
    auto setAll = [&](const TPoint3D(&pts)[4]) {
        for (int i = 0; i < 4; ++i)
            test[i] = pts[i];
    };
    if (mode < 0 || mode >= 128)
        return false;
    switch (mode % 32) {
    case 0:
        if (framed)
            setAll(corners);
        else if (s != 0)
            setAll({{0, 0, 0}, {0, 0.01 / s, 0}, {0, 0, 0}, {0, 0.01 / s, 0}});
        else
            setAll({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
        break;
    case 1:
        if (!framed)
            return false;
        setAll(corners);
        break;
    case 2:
    case 3: {
        const double c = 0.707 * s;
        setAll({{c, c, 0}, {-c, c, 0}, {-c, -c, 0}, {c, -c, 0}});
        break;
    }
    case 4:
        if (framed)
            setAll(corners);
        else
            setAll({{0, 0, 0}, {0, s / 2, 0}, {0, 0, 0}, {0, s / 2, 0}});
        break;
    default:
        return false;
    }
    const Matrix placement = TMatrixUtils::RotateMatrix(FAngle * cDegToRad, cZAxis)
                                 .MatrixMultiply(MatrixCombine(&GetOCS_WCS(), FangContext.OCS).value());
    const TDblRect rect = TCADEntityUtils::ScreenRect(RectP1, RectP2);
    for (const TPoint3D& p : test) {
        const QPoint sp = FangContext.map_fn(p, &placement);
        if (!TCADEntityUtils::IsPointInRect({double(sp.x()), double(sp.y())}, rect))
            return false;
    }
    return true;
}

void TPoint_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    if (!IsSnapModeOn(osNode))
        return;
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FCI.OCS).value();
    const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
    const Matrix world = inBlock ? screen : ocs;
    if (Check_closest_vertex(FCI.map_fn(cOrigin3D, &screen), P_, Fangresult, osNode,
                             Point3DTransformProjective(cOrigin3D, world)))
        Fangresult.Entity = this;
}

void TPoint_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    XMLWritePoint3D(Fp1, aNode, QStringLiteral("Fp1"));
    XMLWriteFloat(aNode, QStringLiteral("FAngle"), FAngle);
}

bool TPoint_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("Fp1")))
        Fp1 = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAngle")))
        FAngle = XMLReadFloat(c, 0);
    return true;
}

// ---- quadric base

TQuadricPoint_::TQuadricPoint_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                               double Thickness_, double Angle_, const TPoint3D& p, std::int16_t ColIndex,
                               std::int32_t LayerID, std::int32_t LinetypeID,
                               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                               const QString& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle_, p, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, Entityhandle)
{}

void TQuadricPoint_::SetNormals(TNormalSmoothing Value)
{
    if (Value == FNormals)
        return;
    FNormals = Value;
    StructureChanged();
    NotifyEntityDataChange(this);
}

void TQuadricPoint_::SetNormalDirection(TNormalDirection Value)
{
    if (Value == FNormalDirection)
        return;
    FNormalDirection = Value;
    StructureChanged();
    NotifyEntityDataChange(this);
}

void TQuadricPoint_::SetupQuadric(TGLQuadricParams& aQuadric, bool aTexture) const
{
    aQuadric.drawStyle = GLU_FILL;
    aQuadric.normals = FNormals == nsFlat ? GLU_FLAT : FNormals == nsSmooth ? GLU_SMOOTH : GLU_NONE;
    SetNormalOrientation(aQuadric);
    aQuadric.texture = aTexture;
}

void TQuadricPoint_::SetNormalOrientation(TGLQuadricParams& aQuadric) const
{
    aQuadric.orientation = FNormalDirection == ndInside ? GLU_INSIDE : GLU_OUTSIDE;
}

void TQuadricPoint_::SetInvertedOrientation(TGLQuadricParams& aQuadric) const
{
    aQuadric.orientation = FNormalDirection == ndInside ? GLU_OUTSIDE : GLU_INSIDE;
}

void TQuadricPoint_::Assign(const TGLKRVSceneObject& Source)
{
    TPoint_::Assign(Source);
    if (const auto* s = dynamic_cast<const TQuadricPoint_*>(&Source); s != nullptr && s != this) {
        FNormals = s->FNormals;
        FNormalDirection = s->FNormalDirection;
    }
}

void TQuadricPoint_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteInt(FNormals, aNode, QStringLiteral("FNormals"));
    XMLWriteInt(FNormalDirection, aNode, QStringLiteral("FNormalDirection"));
}

bool TQuadricPoint_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FNormals")))
        ok = XMLReadIntInRange(c, nsFlat, nsNone, FNormals) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FNormalDirection")))
        ok = XMLReadIntInRange(c, ndInside, ndOutside, FNormalDirection) && ok;
    return ok;
}

// ---- factory

TPoint_* TCAD_EntityList::AddPoint(double LineTypeScale_, std::uint8_t Visibility_,
                                   const TPoint3D& Extrusion_, double Thickness_, double Angle_,
                                   const TPoint3D& P1_)
{
    return AddNew<TPoint_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TPoint_>(1, LineTypeScale_, Visibility_ == 0, Extrusion_, Thickness_,
                                             Angle_, P1_, col, layer, ltype, this, 1, handle);
        });
}

} // namespace cad
