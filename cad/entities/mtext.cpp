// The multi-line formatted text: parsing on change, block measures, the drawing of its lines,
// its box and storage.
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/gl_text_ac_text_parser.h"
#include "cad/entities/text.h"
#include "cad/geometry/matrix_utils.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/xml_values.h"
#include "cad/gl/gl_functions.h"

#include <cmath>

namespace cad {

// The base is built with an empty string; the real text is stored and parsed at the end of this
// body.
TMText_::TMText_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr, double Thickness_,
                 double Angle1_, const TPoint3D& P1_, const TPoint3D& AlignmentPoint_,
                 const QString& TextString_, const QString& TextStyleName_, double TextHeight_,
                 double XScale_, double Flag42_, double Flag43_, double Flag44_, double ObliqueAngle_,
                 std::uint8_t Flag71_, std::uint8_t HorAlign_, std::uint8_t Flag73_, std::int16_t ColIndex,
                 std::int32_t LayerID, std::int32_t LinetypeID, TCAD_EntityList* ParentEntityList_,
                 std::uint8_t EntityKind_, const QString& Entityhandle)
    : TText_(LW, LTS, Visi, Extr, Thickness_, Angle1_, P1_, AlignmentPoint_, QString(), TextStyleName_,
             TextHeight_, XScale_, ObliqueAngle_, Flag71_, HorAlign_, Flag73_, ColIndex, LayerID, LinetypeID,
             ParentEntityList_, EntityKind_, Entityhandle),
      FFlag_42(Flag42_), FFlag_43(Flag43_), FFlag_44(Flag44_)
{
    // Changes made while DecodeText runs only mark the measures dirty; any other change to the
    // decoded text also raises an entity data change.
    FDecodedText.OnChange = [this] {
        FTextAttribsDirty = true;
        if (!FDecoding)
            NotifyEntityDataChange(this);
    };
    // When the alignment point differs from P1 by more than 1e-10 in any coordinate, the angle is
    // taken from the alignment point's direction in the XY plane; otherwise the angle passed in
    // stays.
    if (std::fabs(FAlign_pt.x - Fp1.x) > 1e-10 || std::fabs(FAlign_pt.y - Fp1.y) > 1e-10 ||
        std::fabs(FAlign_pt.z - Fp1.z) > 1e-10)
        FAngle = VectorAngleXY(FAlign_pt);
    // Stored directly rather than through SetTextStr, so building the entity raises no change
    // notification.
    FTextStr = TextString_;
    // Also an empty text parses, to one empty line.
    DecodeText();
}

TMText_::~TMText_() = default;

// NotifyChange re-parses the new text through the override below.
void TMText_::SetTextStr(const QString& Value)
{
    if (Value == FTextStr)
        return;
    FTextStr = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TMText_::Setflag_42(double Value)
{
    if (Value == FFlag_42)
        return;
    FFlag_42 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

void TMText_::Setflag_43(double Value)
{
    if (Value == FFlag_43)
        return;
    FFlag_43 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

// This value is both the line-space value and the spacing passed to the block measure, so a change
// must re-parse and re-measure.
void TMText_::Setflag_44(double Value)
{
    if (Value == FFlag_44)
        return;
    FFlag_44 = Value;
    NotifyChange(this);
    NotifyEntityDataChange(this);
}

// FDecoding stays true across the clear and the parse, so the parser's edits do not notify
// listeners. The dirty mark set at the end makes the next UpdateTextAttributes measure again.
void TMText_::DecodeText()
{
    FDecoding = true;
    FDecodedText.Clear();
    {
        TGLTextACTextParser parser;
        parser.Parse(FTextStr, FTextHeight, &FDecodedText);
    }
    FDecoding = false;
    FTextAttribsDirty = true;
}

// Every change the base reports re-parses the text, after the base has handled it.
void TMText_::NotifyChange(TGLNotifyAble* Sender)
{
    TText_::NotifyChange(Sender);
    DecodeText();
}

// Lazy: glyph sets are prepared and the block box is measured only after a parse or a change to
// the decoded text.
void TMText_::UpdateTextAttributes()
{
    if (!FTextAttribsDirty)
        return;
    FDecodedText.PrepareAll(GetDocumentFontManager(*this));
    FTextAttributes.BlackBox = MeasureTextBlock(FDecodedText, FFlag_44);
    FTextAttribsDirty = false;
}

const TGLTextAttributes& TMText_::TextAttributes()
{
    UpdateTextAttributes();
    return FTextAttributes;
}

// Flag71 1 to 9 reads as row-major cells: 1 gives left/top, 5 gives (4 % 3, 4 / 3) =
// center/center, 9 gives right/bottom. Any other value returns aDefault.
TGLTextAdjust TMText_::Adjust(TGLTextAdjust aDefault) const
{
    if (FFlag71 < 1 || FFlag71 > 9)
        return aDefault;
    static constexpr TGLTextHorzAdjust cHorz[3] = {haLeft, haCenter, haRight};
    static constexpr TGLTextVertAdjust cVert[3] = {vaTop, vaCenter, vaBottom};
    return TGLTextAdjust(cHorz[(FFlag71 - 1) % 3], cVert[(FFlag71 - 1) / 3]);
}

// Flag73 1 is minimum and 2 is exact; other values leave the space type as it was. The value is
// always FFlag_44.
void TMText_::UpdateLineSpace()
{
    FLineSpace.SetSpaceStyle(lssAsDefinied);
    if (FFlag73 == 1)
        FLineSpace.SetSpaceType(lstMinimum);
    else if (FFlag73 == 2)
        FLineSpace.SetSpaceType(lstExact);
    FLineSpace.SetSpaceValue(FFlag_44);
}

// Glyphs and block measures must be ready before the base render draws.
void TMText_::DoRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren,
                       TParentDrawStates ParentDrawStates)
{
    // The items keep their glyph sets from frame to frame; only new items fetch one.
    FDecodedText.PrepareAll(GetDocumentFontManager(*this));
    UpdateTextAttributes();
    TCAD_Entity::DoRender(rci, renderSelf, renderChildren, ParentDrawStates);
}

// Without a valid Flag71 the block is placed left/baseline.
void TMText_::BuildList(TRenderContextInfo& rci, TParentDrawStates /*ParentDrawStates*/)
{
    GLFunctions& gl = rci.gl();
    gl.glPushMatrix();
    gl.glMultMatrixd(MatrixToGLDblMatrix(GetOCS_WCS()).data());
    const TGLTextAdjust adjust = Adjust(TGLTextAdjust(haLeft, vaBaseLine));
    UpdateLineSpace();
    if (FDecodedText.Count() > 0) {
        UpdateTextAttributes();
        const double W = FTextAttributes.BlackBox.Width, H = FTextAttributes.BlackBox.Height;
        gl.glRotated(FAngle, 0, 0, 1);
        // The whole block is moved left by its width W, or by W/2, so that P1 sits at its right
        // edge or its middle.
        if (adjust.Horz() == haCenter)
            gl.glTranslated(-W / 2, 0, 0);
        else if (adjust.Horz() == haRight)
            gl.glTranslated(-W, 0, 0);
        // Bottom raises the block by |H| and center by H/2; top and baseline move nothing here.
        if (adjust.Vert() == vaBottom)
            gl.glTranslated(0, std::fabs(H), 0);
        else if (adjust.Vert() == vaCenter)
            gl.glTranslated(0, H / 2, 0);
        // Every line advances by the first line's pitch, whatever its own height.
        const double a0 = MeasureTextLine(*FDecodedText.GetItem(0)).Ascent;
        // Drops to the first baseline, which lies a0 below the block's top.
        gl.glTranslated(0, -a0, 0);
        gl.glPushMatrix();
        for (const auto& line : FDecodedText) {
            gl.glPushMatrix();
            const double r = W - MeasureTextLine(*line).Width;
            const double shift = adjust.Horz() == haCenter ? r / 2 : adjust.Horz() == haRight ? r : 0;
            if (r > 0 && shift != 0)
                gl.glTranslated(shift, 0, 0);
            gl.glPushMatrix();
            for (const auto& item : *line) {
                const double h = item->TextDescription().TextHeight();
                gl.glPushMatrix();
                // Glyphs are built at unit height: each item is scaled by its own height, and the
                // pen moves on by that height times its advance.
                gl.glScaled(h, h, 1);
                item->BuildList(rci);
                gl.glPopMatrix();
                gl.glTranslated(h * item->Advance(), 0, 0);
            }
            gl.glPopMatrix();
            gl.glPopMatrix();
            // The pitch is a0 × cLinePitchFactor × the line-space value.
            gl.glTranslated(0, -a0 * cLinePitchFactor * FLineSpace.SpaceValue(), 0);
        }
        gl.glPopMatrix();
    }
    gl.glPopMatrix();
}

// The box is measured from the raw text string with a left/top default, not from the decoded
// lines. Text with no lines gives P1 in world coordinates as its only extent point.
void TMText_::RebuildExtents()
{
    FExtentPoints.clear();
    if (FDecodedText.Count() > 0) {
        const TGLTextAdjust adjust = Adjust(TGLTextAdjust(haLeft, vaTop));
        TPoint3D boxMin = cEmptyMinExtent, boxMax = cEmptyMaxExtent;
        MeasureFormattedText(boxMin, boxMax, &adjust, GetDocumentFontManager(*this), FTextStr, FFlag_44, 1,
                             FAngle * cDegToRad, FTextHeight);
        // The matrix carries P1 and the object coordinate system.
        SetExtentBox(boxMin.x, boxMin.y, boxMax.x, boxMax.y, boxMax.z, GetOCS_WCS());
    } else {
        WidenExtents(Point3DTransform(cOrigin3D, GetOCS_WCS()));
    }
    SetEntityOption(eoExtentsDirty, false);
}

void TMText_::Assign(const TGLKRVSceneObject& Source)
{
    // Only another MText copies the three values; assigning from itself skips the copy. The
    // re-parse after the base Assign picks up the copied text.
    if (const auto* s = dynamic_cast<const TMText_*>(&Source); s != nullptr && s != this) {
        FFlag_42 = s->FFlag_42;
        FFlag_43 = s->FFlag_43;
        FFlag_44 = s->FFlag_44;
    }
    TText_::Assign(Source);
    NotifyChange(this);
}

// The rectangle's corners may come in any order. Each screen extent point must lie strictly inside
// it, so a point on an edge fails the test.
bool TMText_::IsInsideRect3D(const TFangContextInfo& FangContext, const QPoint& RectP1, const QPoint& RectP2)
{
    if (!FangContext.map_fn)
        return false;
    UpdateExtents();
    if (FExtentPoints.empty())
        return false;
    const int left = std::min(RectP1.x(), RectP2.x()), right = std::max(RectP1.x(), RectP2.x());
    const int top = std::min(RectP1.y(), RectP2.y()), bottom = std::max(RectP1.y(), RectP2.y());
    for (const QPoint& s : ScreenExtentPoints(FangContext))
        if (s.x() <= left || s.x() >= right || s.y() <= top || s.y() >= bottom)
            return false;
    return true;
}

void TMText_::Move_(const TPoint3D& Relativ_dPoint)
{
    // P1 is held in object coordinates: it is taken to world coordinates, offset, and taken back.
    Fp1 = (Fp1.FromOcsToWcs(FExtrusion) + Relativ_dPoint).FromWcsToOcs(FExtrusion);
    NotifyChange(this);
}

void TMText_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TText_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FFlag_42"), FFlag_42);
    XMLWriteFloat(aNode, QStringLiteral("FFlag_43"), FFlag_43);
    XMLWriteFloat(aNode, QStringLiteral("FFlag_44"), FFlag_44);
}

// A missing child leaves its value unchanged. These reads do not affect the result; only the base
// load decides it.
bool TMText_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    const bool ok = TText_::LoadKindValuesFromXML(aNode);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag_42")))
        FFlag_42 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag_43")))
        FFlag_43 = XMLReadFloat(c, 0);
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FFlag_44")))
        FFlag_44 = XMLReadFloat(c, 0);
    // The base may have loaded a new text string.
    DecodeText();
    return ok;
}

// ---- factory

TMText_* TCAD_EntityList::AddMText(std::uint8_t LW, double LTS, std::uint8_t Visibility_,
                                   const TPoint3D& Extr, double Thickness_, double Rotation_,
                                   const TPoint3D& StartPoint_, const TPoint3D& AlignmentPoint_,
                                   const QString& TextString_, const QString& TextStyle_, double TextHeight_,
                                   double XScale_, double Flag42_, double Flag43_, double Flag44_,
                                   double ObliqueAngle_, std::uint8_t Flag71_, std::uint8_t Hor_Align,
                                   std::uint8_t Flag73_)
{
    return AddNew<TMText_>([&](std::int16_t col, std::int32_t layer, std::int32_t ltype,
                               const QString& handle) {
        // A Visibility_ of 0 means visible; the kind number is 17.
        return std::make_unique<TMText_>(LW, LTS, Visibility_ == 0, Extr, Thickness_, Rotation_, StartPoint_,
                                         AlignmentPoint_, TextString_, TextStyle_, TextHeight_, XScale_,
                                         Flag42_, Flag43_, Flag44_, ObliqueAngle_, Flag71_, Hor_Align,
                                         Flag73_, col, layer, ltype, this, 17, handle);
    });
}

} // namespace cad
