// The aligned dimension: measurement along the measured points, fit, text offsets and build.
#include "cad/annotations/dimension_aligned.h"

#include "cad/document/cad_dimstyle.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/text.h"
#include "cad/geometry/plane_geometry.h"

#include <cmath>

namespace cad {

TDimensionAligned_::TDimensionAligned_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                       std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                                       TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                                       const QString& Entityhandle, bool aMakeBlock)
    : TDimension_(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
                  Entityhandle, aMakeBlock)
{}

// Shifts Fp2 by the offset from Fp3 to the line definition point, so the dimension line is
// parallel to Fp2→Fp3 and just as long; e.g. Fp2 (0,0), Fp3 (10,0), line definition point (10,5)
// gives (0,5).
TPoint3D TDimensionAligned_::FirstEnd() const
{
    return (Flinedefpt - Fp3) + Fp2;
}

double TDimensionAligned_::GetActualMeasurement() const
{
    // The straight distance between the measured points; e.g. Fp2 (0,0) and Fp3 (3,4) give 5.
    return (Fp3 - Fp2).VectorLength();
}

TPoint3D TDimensionAligned_::GetDimensionDirection() const
{
    // Coincident measured points would give a zero vector to normalize, so the X axis is used
    // instead.
    if (Point3DSameWithin(Fp2, Fp3, 1e-10f))
        return cXAxis;
    return (Fp3 - Fp2).Normalize();
}

TPoint3D TDimensionAligned_::GetExtensionDirection() const
{
    // With the line definition point on Fp3 there is no offset to take a direction from, so the
    // dimension direction turned a quarter turn counterclockwise in XY is used.
    if (Point3DSameWithin(Fp3, Flinedefpt, 1e-10f)) {
        const TPoint3D d = GetDimensionDirection();
        return {-d.y, d.x, d.z};
    }
    return (Flinedefpt - Fp3).Normalize();
}

TPoint3D TDimensionAligned_::GetTextDirection(const TCAD_DimStyle& aStyle) const
{
    // A set text angle overrides everything else.
    if (FTextAngle != 0)
        return {std::cos(FTextAngle), std::sin(FTextAngle), 0};
    // DIMJUST 3 and 4 run the text along the extension lines; every other value runs it along the
    // dimension line.
    const TPoint3D d =
        aStyle.DIMJUST() == 3 || aStyle.DIMJUST() == 4 ? GetExtensionDirection() : GetDimensionDirection();
    // VectorAngleXY is compared in degrees here; directions from 90 to 270 are flipped so the text
    // reads left to right, e.g. (-1,0) at 180 becomes (1,0).
    const double angle = VectorAngleXY(d);
    return angle >= 90 && angle <= 270 ? d * -1.0 : d;
}

// Returns the flags of what must go outside the extension lines. G2 is the gap on both sides of
// the text, scaled.
TDimFit TDimensionAligned_::FitTextAndArrows(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                             double aArrows) const
{
    const double M = GetActualMeasurement();
    const double G2 = 2 * std::fabs(aStyle.DIMGAP()) * aStyle.DIMSCALE();
    const double T = aText, A = aArrows;
    const TDimFit both = cArrowsOutside | cTextOutside;
    // With DIMTIX 1 the text always stays inside; only the arrows can be put out.
    if (aStyle.DIMTIX() == 1) {
        if (aStyle.DIMTAD() == 1)
            return M < G2 + T ? cArrowsOutside : 0;
        aTextInLine = true;
        return M < G2 + T + A ? cArrowsOutside : 0;
    }
    // Text in the line is handled by the shared FitTextInLine.
    if (aStyle.DIMTAD() != 1)
        return FitTextInLine(aStyle, aTextInLine, M, T, A);
    // Text above the line: DIMATFIT picks what leaves first. E.g. case 1 with M 10, G2 1, T 6, A
    // 12: the shorter part fits (10 ≥ 7), the longer does not (10 < 13), so only the arrows go
    // outside.
    switch (aStyle.DIMATFIT()) {
    case 0:
        return M < G2 + std::max(T, A) ? both : 0;
    case 1:
        if (M < G2 + std::min(T, A))
            return both;
        return M < G2 + std::max(T, A) ? cArrowsOutside : 0;
    case 2:
        if (M < G2 + std::min(T, A))
            return both;
        return M < G2 + std::max(T, A) ? cTextOutside : 0;
    // When only one of text or arrows fits, the longer one goes outside; equal lengths move
    // together.
    case 3:
        if (T == A)
            return M < G2 + T ? both : 0;
        if (M < G2 + std::min(T, A))
            return both;
        if (M < G2 + std::max(T, A))
            return T < A ? cArrowsOutside : cTextOutside;
        return 0;
    default:
        return 0;
    }
}

// The result is a distance back from the line definition point along the dimension direction,
// since PlaceText subtracts dir * Along. A positive gap is used as is; a negative one counts
// double its size.
double TDimensionAligned_::GetTextOffsetAlong(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                              const TDimArrowSpace& aArrows, TDimFit aFit) const
{
    const double M = GetActualMeasurement();
    const double S = aStyle.DIMSCALE();
    const double gap = aStyle.DIMGAP();
    const double q = gap > 0 ? gap : 2 * std::fabs(gap);
    const double T = aText;
    const int just = aStyle.DIMJUST();
    // Rotated text with DIMJUST 3 or 4 stays at the line definition point and counts as in line.
    if ((just == 3 || just == 4) && FTextAngle != 0) {
        aTextInLine = true;
        return 0;
    }
    // DIMJUST 3 puts the text just past the first end; DIMJUST 4 puts it the same distance in from
    // the line definition point.
    if (just == 3)
        return M + S * (q + aStyle.DIMTXT() / 2);
    if (just == 4)
        return S * (q + aStyle.DIMTXT() / 2);
    if (just < 0 || just > 4)
        return 0;
    // Text outside: half the text plus a clearance, past the first end for DIMJUST 1, otherwise
    // past the line definition point (negative). The clearance grows to two arrowheads when the
    // arrows are outside too, unless both arrowheads are absent.
    if ((aFit & cTextOutside) != 0) {
        double clear = std::fabs(gap + aStyle.DIMASZ());
        if ((aFit & cArrowsOutside) != 0)
            clear =
                aArrows.NoArrow1 && aArrows.NoArrow2 ? std::fabs(gap) : std::fabs(gap + 2 * aStyle.DIMASZ());
        const double v = T / 2 + S * clear;
        return just == 1 ? M + v : -v;
    }
    // When text, arrows and gaps do not fit in M, DIMJUST 1 and 2 fall back to the middle.
    const bool tight = M < T + aArrows.Space + 2 * std::fabs(gap) * S;
    switch (just) {
    case 0: {
        // Middle of the line, moved half an arrowhead toward the side with no arrow; e.g. M 10,
        // DIMASZ 0.2, scale 1 and only arrow 1 missing give 5.1.
        double v = (Fp3 - Fp2).VectorLength() / 2;
        if (aArrows.NoArrow1 != aArrows.NoArrow2)
            v += (aArrows.NoArrow1 ? 1 : -1) * aStyle.DIMASZ() * S / 2;
        return v;
    }
    case 1:
        // DIMJUST 1 sits near the first end, DIMJUST 2 near the line definition point, each an
        // arrowhead plus gap plus half the text away.
        return tight ? M / 2 : M - (T / 2 + (std::fabs(gap) + aStyle.DIMASZ()) * S);
    default:
        return tight ? M / 2 : S * (aStyle.DIMASZ() + std::fabs(gap)) + T / 2;
    }
}

// Distance off the dimension line along the extension direction.
double TDimensionAligned_::GetTextOffsetAcross(const TCAD_DimStyle& aStyle, bool& aTextInLine) const
{
    const double S = aStyle.DIMSCALE();
    const double gap = aStyle.DIMGAP();
    const double q = gap > 0 ? gap : 2 * std::fabs(gap);
    if (FTextAngle != 0) {
        aTextInLine = true;
        return 0;
    }
    if (aStyle.DIMJUST() == 3 || aStyle.DIMJUST() == 4)
        return 0;
    // Text above the line: gap plus half the text height, on the other side when the dimension
    // direction lies between 90 and 270 degrees.
    if (aStyle.DIMTAD() == 1) {
        const double angle = VectorAngleXY(GetDimensionDirection());
        const double across = S * (q + aStyle.DIMTXT() / 2);
        return angle >= 90 && angle <= 270 ? -across : across;
    }
    // Otherwise DIMTVP shifts the text in multiples of its height; less than 0.7 still counts as
    // in line.
    if (std::fabs(aStyle.DIMTVP()) < 0.7)
        aTextInLine = true;
    return aStyle.DIMTVP() * aStyle.DIMTXT() * S;
}

// The width measured here feeds the fit, the fit feeds the along offset, and both offsets place
// the text, its frame and the text middle point.
void TDimensionAligned_::PlaceText(const TCAD_DimStyle& style, TCAD_EntityList& /*list*/, TDimBuild& aBuild)
{
    bool textInLine = false;
    const TPoint3D D = GetTextDirection(style);
    QString text;
    // The aligned text shows the distance itself; DIMLFAC is not applied.
    FormatMeasurement(style, text, GetActualMeasurement());
    TMText_* t = AddDimText(style, text, D);
    double T = t != nullptr ? FirstLineWidth(*t) : 0;
    BuildTextFrame(style, T);
    // With a text angle, the frame length without its two gaps stands for the text length.
    if (FTextAngle != 0)
        T = GetTextFrameLength() - 2 * std::fabs(style.DIMGAP() * style.DIMSCALE());
    const TDimArrowSpace A = GetArrowSpace(style);
    const TDimFit fit = FitTextAndArrows(style, textInLine, T, A.Space);
    TDimTextOffsets offsets;
    offsets.Along = GetTextOffsetAlong(style, textInLine, T, A, fit);
    offsets.Across = GetTextOffsetAcross(style, textInLine);
    const TPoint3D E = GetExtensionDirection();
    // The sign is chosen so that a positive across offset never points to negative y.
    const TPoint3D acrossVector = E.y <= 0 ? E * -offsets.Across : E * offsets.Across;
    const TPoint3D P = Flinedefpt - GetDimensionDirection() * offsets.Along + acrossVector;
    // Ftextmidpt is kept in world coordinates, FTextPosition in the object coordinate system.
    Ftextmidpt = P.FromOcsToWcs(FExtrusion);
    FTextPosition = P;
    if (t != nullptr) {
        // On its place with both points, so that a second build gives the same block.
        t->SetP1(P);
        t->SetAlign_pt(P);
        t->ForceRebuildExtents();
    }
    // The frame is moved by the text place P.
    for (TPoint3D& p : FTextFramePoints)
        p = p + P;
    aBuild.TextInLine = textInLine;
    aBuild.TextLength = T;
    aBuild.Arrows = A;
    aBuild.Fit = fit;
    aBuild.Offsets = offsets;
}

} // namespace cad
