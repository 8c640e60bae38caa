// The single-line text: its glyph set, placement, extents, picking, snapping and storage.
#include "cad/entities/text.h"

#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/cad_entity_utils.h"
#include "cad/entities/entity_xml.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/point_utils.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/font_manager.h"
#include "cad/gl/gl_functions.h"

#include <algorithm>
#include <cmath>

namespace cad {

// Returns null for an entity without a document; EnsureFontEntry then builds no glyph set.
TFontManager* GetDocumentFontManager(const TCAD_Entity& aEntity)
{
    const TCAD_Document* doc = aEntity.Document();
    return doc != nullptr ? doc->FontManager() : nullptr;
}

namespace {

// The corners may come in any order, and a point on an edge counts as outside. With x from 50 to
// 60, the point x = 50 fails.
bool StrictlyInside(const QPoint& p, const QPoint& r1, const QPoint& r2)
{
    return p.x() > std::min(r1.x(), r2.x()) && p.x() < std::max(r1.x(), r2.x()) &&
           p.y() > std::min(r1.y(), r2.y()) && p.y() < std::max(r1.y(), r2.y());
}

} // namespace

// An alignment point shorter than 1e-10 is replaced by the insertion point, so a text built with
// {} aligns at P1.
TText_::TText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
               double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
               const QString& TextString_, const QString& TextStyleName_, double TextHeight_, double XScale_,
               double ObliqueAngle_, std::uint8_t Flag71_, std::uint8_t HorAlign_, std::uint8_t Flag73_,
               std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
               TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_, const QString& Entityhandle)
    : TPoint_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, ColIndex, LayerID, LinetypeID, ParentEntityList_,
              EntityKind_, Entityhandle),
      FTextStr(TextString_), FTextStyleName(TextStyleName_),
      FAlign_pt(AlignmentPoint_.VectorLength() < 1e-10 ? P1_ : AlignmentPoint_), FTextHeight(TextHeight_),
      FXScale(XScale_), FObliqueAngle(ObliqueAngle_), FFlag71(Flag71_), FHor_Align(HorAlign_),
      FFlag73(Flag73_)
{}

TText_::~TText_() = default;

// QString equality compares the whole string, embedded NUL characters included. Only a real
// difference stores the value and notifies.
void TText_::SetTextStr(const QString& Value)
{
    if (Value == FTextStr)
        return;
    FTextStr = Value;
    NotifyChange(this);
}

void TText_::SetTextStyleName(const QString& Value)
{
    if (Value == FTextStyleName)
        return;
    FTextStyleName = Value;
    NotifyChange(this);
}

// Each coordinate gets a tolerance of 1e-10, so a shift smaller than that on every axis is dropped
// without notification.
void TText_::SetAlign_pt(const TPoint3D& Value)
{
    if (std::fabs(Value.x - FAlign_pt.x) <= 1e-10 && std::fabs(Value.y - FAlign_pt.y) <= 1e-10 &&
        std::fabs(Value.z - FAlign_pt.z) <= 1e-10)
        return;
    FAlign_pt = Value;
    NotifyChange(this);
}

namespace {
// Stores the value and reports whether it differed; doubles are compared with ==, so any
// difference counts.
template <class T> bool TextStoreChanged(T& aField, const T& aValue)
{
    if (aField == aValue)
        return false;
    aField = aValue;
    return true;
}
} // namespace

void TText_::SetTextHeight(double Value)
{
    if (TextStoreChanged(FTextHeight, Value))
        NotifyChange(this);
}

void TText_::SetXScale(double Value)
{
    if (TextStoreChanged(FXScale, Value))
        NotifyChange(this);
}

void TText_::SetObliqueAngle(double Value)
{
    if (TextStoreChanged(FObliqueAngle, Value))
        NotifyChange(this);
}

void TText_::SetFlag71(std::uint8_t Value)
{
    if (TextStoreChanged(FFlag71, Value))
        NotifyChange(this);
}

void TText_::SetHor_Align(std::uint8_t Value)
{
    if (TextStoreChanged(FHor_Align, Value))
        NotifyChange(this);
}

void TText_::SetFlag73(std::uint8_t Value)
{
    if (TextStoreChanged(FFlag73, Value))
        NotifyChange(this);
}

// The base part is assigned first. The text fields then go through their setters, so only
// differing fields notify. A self-assignment or a source that is not a text assigns the base part
// alone.
void TText_::Assign(const TGLKRVSceneObject& Source)
{
    TPoint_::Assign(Source);
    if (const auto* s = dynamic_cast<const TText_*>(&Source); s != nullptr && s != this) {
        SetTextHeight(s->FTextHeight);
        SetTextStr(s->FTextStr);
        SetTextStyleName(s->FTextStyleName);
        SetAlign_pt(s->FAlign_pt);
        SetHor_Align(s->FHor_Align);
        SetFlag71(s->FFlag71);
        SetFlag73(s->FFlag73);
        SetXScale(s->FXScale);
        SetObliqueAngle(s->FObliqueAngle);
    }
}

// Both points shift by the same offset, so the alignment point keeps its place relative to P1. One
// more notification follows, even for a zero move.
void TText_::Move_(const TPoint3D& Relativ_dPoint)
{
    SetP1(Fp1 + Relativ_dPoint);
    SetAlign_pt(FAlign_pt + Relativ_dPoint);
    NotifyChange(this);
}

bool TText_::UsesTextStyle(const QString& aStyleName) const
{
    return FTextStyleName == aStyleName;
}

// The glyph set is built lazily and only once. This needs no entry held, a non-empty text and a
// document font manager; otherwise the result is null. DestroyListHandle and loading from XML
// reset it so it is built again.
TFontEntry* TText_::EnsureFontEntry()
{
    if (FTextFontEntry == nullptr && !FTextStr.isEmpty())
        if (TFontManager* fm = GetDocumentFontManager(*this))
            FTextFontEntry = fm->GetFontBase(FFontName, FTextStr, 0, FTextExtrusion, FFontStyles);
    return FTextFontEntry.get();
}

void TText_::DestroyListHandle()
{
    FTextFontEntry.reset();
    TPoint_::DestroyListHandle();
}

// Only entity kinds 5, 6 and 7 build their glyph set here, before the base render calls BuildList.
void TText_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                      TParentDrawStates ParentDrawStates)
{
    if (FEntityKind == 5 || FEntityKind == 6 || FEntityKind == 7)
        EnsureFontEntry();
    TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

// Characters without metrics are skipped. The width is the sum of advances, the ascent the largest
// ascent, and the descent the smallest descent, never above 0. Example: w=10, a=2, d=-0.5,
// FHor_Align 1 and FFlag73 2 give a shift of (-5, -0.75). Height 2.5 then scales by 2.5/2 = 1.25.
// The rotation in degrees and the X scale are composed after the scale.
Matrix TText_::GlyphMatrix(double& w, double& a, double& d)
{
    w = a = d = 0;
    TFontEntry* entry = EnsureFontEntry();
    if (entry != nullptr)
        for (QChar c : FTextStr)
            if (const TGlyphMetrics* m = entry->Metrics(c.unicode())) {
                w += m->Advance();
                a = std::max(a, m->Ascent());
                d = std::min(d, m->Descent());
            }
    TPoint3D shift;
    if (FHor_Align == 1)
        shift.x = -w / 2;
    else if (FHor_Align == 2)
        shift.x = -w;
    switch (FFlag73) {
    case 1:
        // Vertical mode 1 lifts the text by its descent. Mode 2 uses half the descent minus half
        // the ascent: with d=-0.5 and a=2 that is 0.25 - 1 = -0.75. Mode 3 lowers it by the full
        // ascent.
        shift.y = std::fabs(d);
        break;
    case 2:
        shift.y = std::fabs(d) / 2 - a / 2;
        break;
    case 3:
        shift.y = -a;
        break;
    default:
        break;
    }
    Matrix m = TMatrixUtils::TranslateMatrix(shift);
    if (FTextHeight != 0) {
        // A text of spaces has no ink: the face's ascent stands in for the tallest character.
        const double reference = a > 0 ? a : entry != nullptr ? entry->FontAscent() : 0;
        // With no reference height, FTextHeight itself becomes the scale factor.
        const double s = reference > 0 ? FTextHeight / reference : FTextHeight;
        m = m.MatrixMultiply(TMatrixUtils::ScaleMatrix(TPoint3D{s, s, 1}));
    }
    if (FAngle != 0)
        m = m.MatrixMultiply(TMatrixUtils::RotateMatrix(FAngle * cDegToRad, cZAxis));
    // An X scale of 0 is treated as no scaling rather than flattening the glyphs.
    if (FXScale != 0)
        m = m.MatrixMultiply(TMatrixUtils::ScaleMatrix(TPoint3D{FXScale, 1, 1}));
    return m;
}

// Nothing is drawn until DoRender has built the glyph set. The OCS matrix goes outside and the
// glyph matrix inside, and each push has its pop.
void TText_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    if (FTextFontEntry == nullptr)
        return;
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    if (!FTextStr.isEmpty()) {
        double w = 0, a = 0, d = 0;
        const Matrix glyphs = GlyphMatrix(w, a, d);
        gl.glPushMatrix();
        gl.glMultMatrixd(MatrixToGLDblMatrix(glyphs).data());
        DrawGlyphRun(rci, *FTextFontEntry, FTextStr, 0);
        gl.glPopMatrix();
    }
    gl.glPopMatrix();
}

// The corners are stored top-left, bottom-left, bottom-right, top-right so IsTouchRect3D can walk
// them as a closed outline. Each corner also widens the extents.
void TText_::SetExtentBox(double x0, double y0, double x1, double y1, double z, const Matrix& aToWorld)
{
    FExtentPoints.clear();
    for (const TPoint3D& corner :
         {TPoint3D{x0, y1, z}, TPoint3D{x0, y0, z}, TPoint3D{x1, y0, z}, TPoint3D{x1, y1, z}}) {
        const TPoint3D p = Point3DTransformProjective(corner, aToWorld);
        FExtentPoints.push_back(p);
        WidenExtents(p);
    }
}

// An empty text measures as its insertion point alone and leaves no extent points. Otherwise the
// box spans 0..w and d..a in glyph space. Without fonts w, a and d are 0, so the box collapses to
// P1.
void TText_::RebuildExtents()
{
    FExtentPoints.clear();
    const Matrix& ocs = GetOCS_WCS();
    if (FTextStr.isEmpty()) {
        WidenExtents(Point3DTransform(cOrigin3D, ocs));
    } else {
        double w = 0, a = 0, d = 0;
        const Matrix glyphs = GlyphMatrix(w, a, d);
        SetExtentBox(0, d, w, a, 0, glyphs.MatrixMultiply(ocs));
    }
    SetEntityOption(eoExtentsDirty, false);
}

// Rebuilds regardless of the dirty flag, for example after the text has been cleared.
void TText_::ForceRebuildExtents()
{
    ResetExtents();
    RebuildExtents();
    SetEntityOption(eoExtentsDirty, false);
}

// Rebuilds only when the dirty flag is set, so repeated screen tests reuse the box.
void TText_::UpdateExtents()
{
    if ((FEntityOptions & eoExtentsDirty) != 0) {
        ResetExtents();
        RebuildExtents();
    }
}

std::vector<QPoint> TText_::ScreenExtentPoints(const TFangContextInfo& FangContext) const
{
    // The extent points are world points already: only the context's matrix applies.
    const Matrix identity;
    const pMatrix m = FangContext.OCS != nullptr ? FangContext.OCS : &identity;
    std::vector<QPoint> result;
    for (const TPoint3D& p : FExtentPoints)
        result.push_back(FangContext.map_fn(p, m));
    return result;
}

// Returns false without four extent points, as for an empty text. The modulo adds the closing edge
// from corner 3 back to corner 0.
bool TText_::IsTouchRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    UpdateExtents();
    if (FExtentPoints.size() != 4)
        return false;
    const std::vector<QPoint> s = ScreenExtentPoints(FangContext);
    for (std::size_t i = 0; i < 4; ++i)
        if (TCADEntityUtils::IsTouchRect_Line(s[i], s[(i + 1) % 4], RectP1, RectP2))
            return true;
    return false;
}

// Every corner of the axis-aligned extents box must lie strictly inside, so a text touching the
// edge is not inside. Empty extents return false.
bool TText_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    if (!Max_Min_Extents(eMax, eMin))
        return false;
    const Matrix identity;
    const pMatrix m = FangContext.OCS != nullptr ? FangContext.OCS : &identity;
    for (const TPoint3D& corner : GetExtentsBoxPoints({eMin, eMax}))
        if (!StrictlyInside(FangContext.map_fn(corner, m), RectP1, RectP2))
            return false;
    return true;
}

// The entity is a candidate once its outline touches the snap square, even with snapping off. With
// osInsertion it offers P1 at the local origin and, except for kind 17, the alignment offset.
// Inside a block the world point also uses the context's matrix.
void TText_::ClosestVertex(const QPoint& P_, const TFangContextInfo& FCI, TFangResult& Fangresult)
{
    QPoint r1, r2;
    FangSquare(P_, FCI, r1, r2);
    if (!IsTouchRect3D(FCI, r1, r2))
        return;
    AddAsCandidate(FCI, Fangresult);
    if (!IsSnapModeOn(osInsertion))
        return;
    // The matrix places the insertion point at the local origin; the alignment point lies at
    // its offset from the insertion point.
    const Matrix& ocs = GetOCS_WCS();
    const Matrix screen = MatrixCombine(&ocs, FCI.OCS).value();
    const bool inBlock = FParentEntityList != nullptr && FParentEntityList->ListType() == eltBlock;
    const Matrix world = inBlock ? screen : ocs;
    auto offer = [&](const TPoint3D& local) {
        if (Check_closest_vertex(FCI.map_fn(local, &screen), P_, Fangresult, osInsertion,
                                 Point3DTransformProjective(local, world)))
            Fangresult.Entity = this;
    };
    offer(cOrigin3D);
    if (FEntityKind != 17)
        offer(FAlign_pt - Fp1);
}

void TText_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    // The names written here are the same ones LoadKindValuesFromXML looks for.
    TPoint_::SaveKindValuesToXML(aNode);
    XMLWriteStr(FTextStr, aNode, QStringLiteral("FTextStr"));
    XMLWriteStr(FTextStyleName, aNode, QStringLiteral("FTextStyleName"));
    XMLWritePoint3D(FAlign_pt, aNode, QStringLiteral("FAlign_pt"));
    XMLWriteFloat(aNode, QStringLiteral("FTextHeight"), FTextHeight);
    XMLWriteFloat(aNode, QStringLiteral("FXScale"), FXScale);
    XMLWriteFloat(aNode, QStringLiteral("FObliqueAngle"), FObliqueAngle);
    XMLWriteInt(FFlag71, aNode, QStringLiteral("FFlag71"));
    XMLWriteInt(FHor_Align, aNode, QStringLiteral("FHor_Align"));
    XMLWriteInt(FFlag73, aNode, QStringLiteral("FFlag73"));
}

bool TText_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    // Missing children leave their fields unchanged. A flag outside 0..255 makes the result false
    // while the remaining fields are still read.
    bool ok = TPoint_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FTextStr")))
        FTextStr = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FTextStyleName")))
        FTextStyleName = XMLReadStr(c, QString());
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAlign_pt")))
        FAlign_pt = XMLReadPoint3D(c);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FTextHeight")))
        FTextHeight = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FXScale")))
        FXScale = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FObliqueAngle")))
        FObliqueAngle = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag71")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag71) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FHor_Align")))
        ok = XMLReadIntInRange(c, 0, 255, FHor_Align) && ok;
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag73")))
        ok = XMLReadIntInRange(c, 0, 255, FFlag73) && ok;
    // The glyph set follows the text read.
    FTextFontEntry.reset();
    return ok;
}

// ---- factory

TText_* TCAD_EntityList::AddText(std::uint8_t LW, double LTS, std::uint8_t Visibility_, const TPoint3D& Extr,
                                 double Thickness_, double Rotation_, const TPoint3D& StartPoint_,
                                 const TPoint3D& AlignmentPoint_, const QString& TextString_,
                                 const QString& TextStyle_, double TextHeight_, double XScale_,
                                 double ObliqueAngle_, std::uint8_t Flag71_, std::uint8_t Hor_Align,
                                 std::uint8_t Flag73_)
{
    // An empty text creates no entity and returns null, so the list stays unchanged. Visibility 0
    // means visible, and the entity is created as kind 5.
    if (TextString_.isEmpty())
        return nullptr;
    return AddNew<TText_>(
        [&](std::int16_t col, std::int32_t layer, std::int32_t ltype, const QString& handle) {
            return std::make_unique<TText_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Rotation_,
                                            StartPoint_, AlignmentPoint_, TextString_, TextStyle_,
                                            TextHeight_, XScale_, ObliqueAngle_, Flag71_, Hor_Align, Flag73_,
                                            col, layer, ltype, this, 5, handle);
        });
}

} // namespace cad
