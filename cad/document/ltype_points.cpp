// Splitting an entity into the dashes and dots of its line type.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_layer.h"
#include "cad/document/cad_ltype.h"
#include "cad/document/cad_style.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/tolerance.h"

#include <algorithm>
#include <cmath>

namespace cad {

namespace {

// A pattern element whose length is within this tolerance of zero is drawn as a dot, not a dash.
constexpr double cDotTolerance = 1e-8;

// Restores the document's current line type and layer, also when the splitting is interrupted.
class TCurrentValuesGuard
{
public:
    // The current line type and layer are captured here and put back by the destructor. Splitting
    // can change them freely, and they are restored even if it ends early.
    explicit TCurrentValuesGuard(TCAD_Document* aDoc)
        : FDoc(aDoc), FLType(aDoc != nullptr ? aDoc->GetCurrentLType() : nullptr),
          FLayer(aDoc != nullptr ? aDoc->CurrentLayer() : nullptr)
    {}
    ~TCurrentValuesGuard()
    {
        if (FDoc != nullptr) {
            FDoc->SetCurrentLType(FLType);
            FDoc->SetCurrentLayer(FLayer);
        }
    }
    TCurrentValuesGuard(const TCurrentValuesGuard&) = delete;
    TCurrentValuesGuard& operator=(const TCurrentValuesGuard&) = delete;

private:
    TCAD_Document* FDoc;
    TCAD_LType* FLType;
    TCAD_Layer* FLayer;
};

} // namespace

void TCAD_LType::GetLTypePoints(TCAD_Entity& Entity, TCAD_EntityList* Entitylist)
{
    if (Entitylist == nullptr)
        return;
    Entitylist->SetListType(eltLinetype);
    TCAD_Document* doc = Entitylist->Document();
    TCurrentValuesGuard guard(doc);
    // The effective scale is the entity's line-type scale times the global LTScale. For example, 2
    // × 0.5 = 1. Without a document, only the entity's scale applies.
    double scale = Entity.LineTypeScale();
    if (doc != nullptr) {
        // Colour and handle are set for the pieces but are not restored afterwards; the guard
        // covers only line type and layer.
        doc->SetCurrentColIndex(Entity.ColIndex());
        doc->SetCurrentEntityhandle(QString());
        if (FParentlist != nullptr && FParentlist->Count() > 0)
            doc->SetCurrentLType(FParentlist->GetItem(0));
        doc->SetCurrentLayer(doc->Layers()->GetLayer_ByID(Entity.LayerID()));
        scale *= doc->Globals()->LTScale();
    }
    Entitylist->Clear();
    TLTypeSplitter splitter(*this, Entity, *Entitylist, scale);
    Entity.SplitByLineType(splitter);
}

TLTypeSplitter::TLTypeSplitter(TCAD_LType& aLType, TCAD_Entity& aEntity, TCAD_EntityList& aList,
                               double aScale)
    : FLType(aLType), FEntity(aEntity), FList(aList), FScale(aScale)
{}

namespace {
int ElementCount(const TLinestyle& style)
{
    // Flag73 gives the declared element count. It is capped at the number of stored lengths, so a
    // larger flag cannot index past them.
    return std::min(int(style.Flag73()), int(style.dashlength().size()));
}
} // namespace

bool TLTypeSplitter::IsSolid(double L) const
{
    const TLinestyle& style = FLType.FLinestyle;
    const int n = ElementCount(style);
    if (n == 0)
        return true;
    // A pattern of dots only would never advance along the run.
    const auto& e = style.dashlength();
    if (std::all_of(e.begin(), e.begin() + n, [](double v) { return std::fabs(v) <= cDotTolerance; }))
        return true;
    // A pattern too fine to see is drawn as one line. Example: a run of 1000 with a scaled pattern
    // of 1 gives 2 > 1, so the run is solid.
    return L * 0.002 > style.PatternLength() * FScale;
}

double TLTypeSplitter::Element() const
{
    const TLinestyle& style = FLType.FLinestyle;
    const int n = ElementCount(style);
    const int i = FLType.FCurDashIndex;
    // An index outside the pattern gives 0, which AddPiece treats as a dot.
    return i >= 0 && i < n ? style.dashlength()[std::size_t(i)] : 0;
}

double TLTypeSplitter::NextDashLength()
{
    const int n = ElementCount(FLType.FLinestyle);
    // After the last element the index wraps to 0, so the pattern repeats.
    FLType.FCurDashIndex = FLType.FCurDashIndex + 1 < n ? FLType.FCurDashIndex + 1 : 0;
    return Element();
}

void TLTypeSplitter::AddPiece(double e, const TPoint3D& p, const TPoint3D& q, bool aTextFits)
{
    const std::uint8_t visibility = FEntity.Visibility() ? 0 : 1;
    // The sign of the element picks the piece: positive draws a dash line, about zero draws a dot,
    // and negative is a gap. A gap draws nothing unless its text fits.
    if (e > 0) {
        FList.AddLine(FEntity.LineWidth(), 1, visibility, cZAxis, 0, p, q);
        FPieceEnds.push_back(p);
        FPieceEnds.push_back(q);
    } else if (std::fabs(e) <= cDotTolerance) {
        FList.AddPoint(1, visibility, cZAxis, 0, 0, p);
        FPieceEnds.push_back(p);
    } else if (aTextFits)
        AddComplexTextElement(p, q);
}

void TLTypeSplitter::AddComplexTextElement(const TPoint3D& p, const TPoint3D& q)
{
    const TComplexLineTypeList& elements = FLType.FLinestyle.complexelement();
    const int i = FLType.FCurDashIndex;
    if (i < 0 || i >= elements.Count())
        return;
    const TComplexLineType& c = *elements.GetItem(i);
    // Only an element with bit value 2 set in Flag74 carries text.
    if ((c.Flag74 & 2) == 0)
        return;
    // Bit value 1: the rotation is absolute, else it follows the run.
    const double rotation = (c.Flag74 & 1) != 0 ? c.Flag50 : VectorAngleXY(q - p) + c.Flag50;
    const double lts = FEntity.LineTypeScale();
    const TCAD_Document* doc = FList.Document();
    const TCAD_Style* style = doc != nullptr ? doc->Styles()->GetStyle_ByHandle(c.Flag340) : nullptr;
    // The height is 1 without a style, the style height times Flag46 when that height is positive,
    // and otherwise Flag46 alone. The result is then scaled by the entity's line-type scale.
    // Example: lts 2, style height 2.5 and Flag46 0.5 give 2.5.
    const double height = lts * (style == nullptr      ? 1
                                 : style->Height() > 0 ? style->Height() * c.Flag46
                                                       : c.Flag46);
    // The Flag44/Flag45 offset is scaled, rotated with the text and added to the gap's end q.
    const TPoint3D position = q + Point3DRotateXY(cOrigin3D, {lts * c.Flag44, lts * c.Flag45, 0}, rotation);
    FList.AddText(FEntity.LineWidth(), 1, FEntity.Visibility() ? 0 : 1, cZAxis, 0, rotation, position,
                  position, c.Flag9, QString(), height, 1, 0, 0, 0, 0);
}

void TLTypeSplitter::AddSolid(const TPoint3D& A, const TPoint3D& B)
{
    FList.AddLine(FEntity.LineWidth(), 1, FEntity.Visibility() ? 0 : 1, cZAxis, 0, A, B);
    FPieceEnds.push_back(A);
    FPieceEnds.push_back(B);
}

void TLTypeSplitter::Run(const TPoint3D& A, const TPoint3D& B)
{
    // Each single run starts the pattern at its first element.
    FLType.FCurDashIndex = 0;
    const double L = A.Distance(B);
    if (IsSolid(L)) {
        AddSolid(A, B);
        return;
    }
    // d has unit length, so each piece is |e| times the scale long.
    const TPoint3D d = (B - A).Normalize();
    TPoint3D q = A;
    double a = 0;
    double e = Element();
    do {
        const TPoint3D p = q;
        q = p + d * (std::fabs(e) * FScale);
        a += p.Distance(q);
        // The piece that passes the run's end is cut at B, and the loop ends. Example: L = 10 with
        // dashes of 4 gives a = 4, 8, 12, and the third piece is cut to length 2.
        if (a > L)
            q = B;
        // Text fits when what is left of the run after this piece is longer than the element's
        // scaled length.
        AddPiece(e, p, q, L - a > std::fabs(e) * FScale);
        e = NextDashLength();
    } while (a <= L);
}

void TLTypeSplitter::Outline(const TPointList& P, bool aTextNeedsRoom)
{
    // The pattern starts once for the whole outline, not per segment, so it carries on around the
    // corners.
    FLType.FCurDashIndex = 0;
    double r = 0;
    for (std::size_t i = 0; i + 1 < P.size(); ++i) {
        const TPoint3D& A = P[i];
        const TPoint3D& B = P[i + 1];
        const double L = A.Distance(B);
        // A zero-length segment is skipped without advancing the pattern.
        if (IsZero(L))
            continue;
        if (IsSolid(L)) {
            AddSolid(A, B);
            continue;
        }
        const TPoint3D d = (B - A).Normalize();
        TPoint3D q = A;
        double a = 0;
        double e = Element();
        do {
            const TPoint3D p = q;
            // A positive r is the overshoot of the piece cut at the previous corner, and the same
            // element continues for that length. Example: a dash of 4 on two segments of 10 leaves
            // r = 2, so the next segment begins with a 2-long piece of that dash.
            q = r > 0 ? p + d * r : p + d * (std::fabs(e) * FScale);
            a += p.Distance(q);
            r = a > L ? a - L : 0;
            if (r > 0)
                q = B;
            // A gap text stands only where the gap ends inside this run.
            AddPiece(e, p, q,
                     std::fabs(r) <= cDotTolerance && (!aTextNeedsRoom || L - a > std::fabs(e) * FScale));
            // A piece that reaches past the corner continues in the next run.
            if (r == 0)
                e = NextDashLength();
        } while (a <= L);
    }
}

} // namespace cad
