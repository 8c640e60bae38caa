// The linear dimension: orientation, measurement, fit of text and arrows, text offsets and the
// build of its block.
#include "cad/annotations/dimension_linear.h"

#include "cad/document/cad_dimstyle.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/entity_xml.h"
#include "cad/entities/text.h"
#include "cad/geometry/plane_geometry.h"
#include "cad/geometry/xml_values.h"

#include <cmath>

namespace cad {

namespace {

// Tolerance for the side tests, so a line definition point level with a measured point counts as
// neither above nor below it.
constexpr double cSide = 1e-8;

// A quarter turn counterclockwise in XY; z is kept.
TPoint3D TurnLeft(const TPoint3D& d)
{
    return {-d.y, d.x, d.z};
}

// A quarter turn clockwise in XY; z is kept.
TPoint3D TurnRight(const TPoint3D& d)
{
    return {d.y, -d.x, d.z};
}

// DIMTAD 1 and 2 both take the text off the line.
bool IsTad1or2(const TCAD_DimStyle& s)
{
    return s.DIMTAD() == 1 || s.DIMTAD() == 2;
}

// The text of a build in its one or two parts: "\X" puts the rest under the line.
struct TTextParts
{
    QString First;
    QString Second;
    bool Split = false;
};

// Splits at the first "\X" only; e.g. "10\X2" gives "10" and "2". A trailing "\X" still marks the
// text as split with an empty second part.
TTextParts SplitAtX(const QString& aText)
{
    TTextParts parts;
    const int k = aText.indexOf(QLatin1String("\\X"));
    if (k < 0) {
        parts.First = aText;
        return parts;
    }
    parts.First = aText.left(k);
    parts.Second = aText.mid(k + 2);
    parts.Split = true;
    return parts;
}

} // namespace

TDimensionLinear_::TDimensionLinear_(std::uint8_t LW, double LTS, bool Visi, const TPoint3D& Extr,
                                     std::int16_t ColIndex, std::int32_t LayerID, std::int32_t LinetypeID,
                                     TCAD_EntityList* ParentEntityList_, std::uint8_t EntityKind_,
                                     const QString& Entityhandle, bool aMakeBlock)
    : TDimension_(LW, LTS, Visi, Extr, ColIndex, LayerID, LinetypeID, ParentEntityList_, EntityKind_,
                  Entityhandle, aMakeBlock)
{}

// Strict on both points: the line definition point must lie more than cSide below each of them.
bool TDimensionLinear_::DefBelow() const
{
    return Fp3.y - cSide > Flinedefpt.y && Fp2.y - cSide > Flinedefpt.y;
}

bool TDimensionLinear_::DefAbove() const
{
    return Flinedefpt.y > Fp3.y + cSide && Flinedefpt.y > Fp2.y + cSide;
}

bool TDimensionLinear_::DefRight() const
{
    return Flinedefpt.x > Fp3.x + cSide && Flinedefpt.x > Fp2.x + cSide;
}

bool TDimensionLinear_::DefLeft() const
{
    return Fp3.x - cSide > Flinedefpt.x && Fp2.x - cSide > Flinedefpt.x;
}

// E.g. Fp2 (0,0), Fp3 (10,3) and line definition point (5,8) lie above both, so the dimension
// measures along X.
bool TDimensionLinear_::IsHorizontal() const
{
    return DefBelow() || DefAbove();
}

bool TDimensionLinear_::DirectionIsX() const
{
    // Coincident measured points are treated as horizontal, giving a measurement of 0 along X.
    return Point3DSameWithin(Fp2, Fp3, 1e-10f) || IsHorizontal();
}

TPoint3D TDimensionLinear_::FirstEnd() const
{
    // Only the measured coordinate moves by Fp2 - Fp3; e.g. horizontal with line definition point
    // (10,8), Fp3 (10,3), Fp2 (0,0) gives (0,8).
    TPoint3D p = Flinedefpt;
    if (IsHorizontal())
        p.x = Flinedefpt.x - Fp3.x + Fp2.x;
    else
        p.y = Flinedefpt.y - Fp3.y + Fp2.y;
    return p;
}

bool TDimensionLinear_::PointsReversed() const
{
    // Fp2 lies beyond Fp3 in the measured coordinate.
    return DirectionIsX() ? Fp2.x > Fp3.x : Fp2.y > Fp3.y;
}

double TDimensionLinear_::GetActualMeasurement() const
{
    // Along the dimension direction in the dimension's plane: the heights of the points (their
    // z in the object coordinate system) do not count.
    if (DirectionIsX())
        return std::fabs(Fp3.x - Fp2.x);
    return std::fabs(Fp3.y - Fp2.y);
}

TPoint3D TDimensionLinear_::GetDimensionDirection() const
{
    return DirectionIsX() ? cXAxis : cYAxis;
}

TPoint3D TDimensionLinear_::GetExtensionDirection() const
{
    // With the line definition point on Fp3 the extension direction is the dimension direction
    // turned left.
    if (Point3DSameWithin(Fp3, Flinedefpt, 1e-10f))
        return TurnLeft(GetDimensionDirection());
    return (Flinedefpt - Fp3).Normalize();
}

TPoint3D TDimensionLinear_::GetTextDirection(const TCAD_DimStyle& aStyle) const
{
    if (FTextAngle != 0)
        return {std::cos(FTextAngle), std::sin(FTextAngle), 0};
    if (aStyle.DIMJUST() == 3 || aStyle.DIMJUST() == 4)
        return GetExtensionDirection();
    return GetDimensionDirection();
}

// Same result flags as the aligned version, but for DIMTAD 1 and 2. With DIMTIX 1 the test uses
// the arrow length in place of the text length.
TDimFit TDimensionLinear_::FitTextAndArrows(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                            double aArrows) const
{
    const double M = GetActualMeasurement();
    const double G2 = 2 * std::fabs(aStyle.DIMGAP()) * aStyle.DIMSCALE();
    const double T = aText, A = aArrows;
    const TDimFit both = cArrowsOutside | cTextOutside;
    TDimFit fit = 0;
    if (aStyle.DIMTIX() == 1) {
        if (IsTad1or2(aStyle))
            return M < G2 + A ? cArrowsOutside : 0;
        aTextInLine = true;
        return M < G2 + 2 * A ? cArrowsOutside : 0;
    }
    if (IsTad1or2(aStyle)) {
        switch (aStyle.DIMATFIT()) {
        case 0:
            return M < G2 + std::max(T, A) ? both : 0;
        // A later test overwrites the earlier one, so both flags win over arrows alone.
        case 1:
            if (M < G2 + std::max(T, A))
                fit = cArrowsOutside;
            if (M < G2 + std::min(T, A))
                fit = both;
            return fit;
        // E.g. M 5, G2 1, T 6, A 3: 5 < 7 sends the text out, 5 < 4 fails, so only cTextOutside.
        case 2:
            if (M < G2 + T)
                fit = cTextOutside;
            if (M < G2 + A)
                fit = both;
            return fit;
        // Text and arrows are tested apart and each flag is added on its own.
        case 3:
            if (T == A)
                return M < G2 + T ? both : 0;
            if (M < G2 + T)
                fit |= cTextOutside;
            if (M < G2 + A)
                fit |= cArrowsOutside;
            return fit;
        default:
            return 0;
        }
    }
    return FitTextInLine(aStyle, aTextInLine, M, aText, aArrows);
}

double TDimensionLinear_::GetTextOffsetAlong(const TCAD_DimStyle& aStyle, bool& aTextInLine, double aText,
                                             const TDimArrowSpace& aArrows, TDimFit aFit) const
{
    const double M = GetActualMeasurement();
    const double S = aStyle.DIMSCALE();
    const double gap = aStyle.DIMGAP();
    const double q = gap > 0 ? gap : 2 * std::fabs(gap);
    const double T = aText;
    // K is the step in from an end for DIMJUST 1 and 2; a is the step for DIMJUST 3 and 4.
    const double K = (std::fabs(gap) + aStyle.DIMASZ()) * S + T / 2;
    const double a = S * (q + aStyle.DIMTXT() / 2);
    const bool rev = PointsReversed();
    const bool dirX = DirectionIsX();
    const int just = aStyle.DIMJUST();
    const bool outside = (aFit & cTextOutside) != 0;
    const bool arrowsOut = (aFit & cArrowsOutside) != 0;
    // Other vertical placements take the positions of the text above the line.
    const int tad = aStyle.DIMTAD() == 0 ? 0 : 1;

    if ((just == 3 || just == 4) && FTextAngle != 0) {
        aTextInLine = true;
        return 0;
    }
    if (just > 4 || just < 0)
        return 0;

    // The middle, corrected for a single missing arrowhead.
    auto middle = [&] {
        // The sign follows the axis: vertical dimensions run the other way along Y.
        double v = (dirX ? 1 : -1) * M / 2;
        if (aArrows.NoArrow1 != aArrows.NoArrow2)
            v += (aArrows.NoArrow1 ? 1 : -1) * aStyle.DIMASZ() * S / 2;
        return v;
    };
    auto insideAbove = [&]() -> double {
        switch (just) {
        case 0:
            return middle();
        case 1:
            // Each case picks its end by the axis and by PointsReversed, so the text stays at the
            // same visual end whichever measured point comes first.
            return dirX ? (rev ? K : M - K) : (rev ? K - M : -K);
        case 2:
            return dirX ? (rev ? M - K : K) : (rev ? -K : K - M);
        case 3:
            return dirX ? (rev ? a : M + a) : (rev ? a - M : a);
        default:
            return dirX ? (rev ? a : a - M) : (rev ? a + M : a);
        }
    };
    // Beyond the second end (first end for DIMJUST 1), clear of the arrowheads.
    auto beyond = [&]() -> double {
        double clear = std::fabs(gap + aStyle.DIMASZ());
        if (arrowsOut)
            clear =
                aArrows.NoArrow1 && aArrows.NoArrow2 ? std::fabs(gap) : std::fabs(gap + 2 * aStyle.DIMASZ());
        const double v = T / 2 + S * clear;
        const double sign = dirX ? 1 : -1;
        return just == 1 ? sign * (M + v) : -sign * v;
    };

    if (tad == 1) {
        if (!outside || just > 2)
            return insideAbove();
        // With DIMTMOVE set, text that does not fit stays at the middle instead of going past an
        // end.
        if (aStyle.DIMTMOVE() != 0)
            return middle();
        return beyond();
    }
    // Text in the line (DIMTAD 0).
    const double a0 =
        gap > 0 ? S * (aStyle.DIMTXT() / 2 - 2 * gap) : S * (2 * std::fabs(gap) + aStyle.DIMTXT() / 2);
    if (!outside || just > 2) {
        switch (just) {
        case 0:
            return middle();
        case 1:
        case 2:
            // Too tight for text, arrows and gaps: DIMJUST 1 and 2 fall back to the middle.
            if (M < T + aArrows.Space + 2 * std::fabs(gap) * S)
                return middle();
            return insideAbove();
        case 3:
            return dirX ? (rev ? a0 + gap : M + a0 + gap) : (rev ? a0 - M + gap : -a0 - gap);
        default:
            return dirX ? (rev ? M - a + 2 * gap : 2 * gap - a) : (rev ? 2 * gap - a : 2 * gap - a - M);
        }
    }
    if (aStyle.DIMTMOVE() != 0)
        return middle();
    return beyond();
}

double TDimensionLinear_::GetTextOffsetAcross(const TCAD_DimStyle& aStyle, bool& aTextInLine,
                                              double /*aText*/, const TDimArrowSpace& aArrows,
                                              TDimFit aFit) const
{
    const double S = aStyle.DIMSCALE();
    const double gap = aStyle.DIMGAP();
    const int just = aStyle.DIMJUST();
    const bool dirX = DirectionIsX();
    const bool outside = (aFit & cTextOutside) != 0;
    double across = 0;
    // DIMJUST 3 and 4 set the text beside the line by its height plus gaps, four gaps when in the
    // line on horizontal dimensions.
    if ((just == 3 || just == 4) && FTextAngle == 0) {
        if (dirX)
            across = S * (aStyle.DIMTXT() + (aStyle.DIMTAD() != 0 ? 1 : 4) * std::fabs(gap));
        else
            across = -S * (aStyle.DIMTXT() + std::fabs(gap));
    } else if (IsTad1or2(aStyle) && aStyle.DIMTMOVE() != 0 && outside) {
        // Text moved away with a leader: offset beside vertical dimensions by DIMEXO, then by the
        // arrow space toward the line definition point side.
        if (aStyle.DIMTIH() == 1 && aStyle.DIMTXT() == 0 && DefRight())
            across = 4 * aStyle.DIMEXO() * S;
        else if (aStyle.DIMTIH() == 1 && DefLeft())
            across = -4 * aStyle.DIMEXO() * S;
        if (DefAbove())
            across += aArrows.Space;
        else if (DefBelow())
            across -= aArrows.Space;
    } else if (IsTad1or2(aStyle)) {
        // DIMTAD 2 uses only the gap; DIMTAD 1 adds half the text height. The side flips for
        // dimension angles from pi/2 to 3pi/2, except with DIMTAD 2.
        if (gap > 0)
            across = aStyle.DIMTAD() == 2 ? S * gap : S * (aStyle.DIMTXT() / 2 + gap);
        else
            across = S * (2 * std::fabs(gap) + aStyle.DIMTXT() / 2);
        const double angle = GetDimensionAngle();
        if (angle >= M_PI / 2 && angle <= 3 * M_PI / 2 && aStyle.DIMTAD() != 2)
            across = -across;
    } else {
        across = S * aStyle.DIMTXT() * aStyle.DIMTVP();
        if (std::fabs(aStyle.DIMTVP()) < 0.7)
            aTextInLine = true;
    }
    // Horizontal text with justification 0 to 2 and no DIMTAD 2 keeps no across offset.
    if (aStyle.DIMTIH() == 1 && just >= 0 && just <= 2 && aStyle.DIMTAD() != 2) {
        across = 0;
        if (std::fabs(aStyle.DIMTVP()) < 0.7)
            aTextInLine = true;
    }
    if (FTextAngle != 0) {
        across = 0;
        aTextInLine = true;
    }
    // Vertical dimensions take the opposite sign.
    return dirX ? across : -across;
}

TDimTextOffsets TDimensionLinear_::GetTextOffsets(const TCAD_DimStyle& aStyle, bool& aTextInLine,
                                                  double aText, const TDimArrowSpace& aArrows,
                                                  TDimFit aFit) const
{
    TDimTextOffsets o;
    o.Along = GetTextOffsetAlong(aStyle, aTextInLine, aText, aArrows, aFit);
    o.Across = GetTextOffsetAcross(aStyle, aTextInLine, aText, aArrows, aFit);
    return o;
}

void TDimensionLinear_::PlaceText(const TCAD_DimStyle& style, TCAD_EntityList& list, TDimBuild& aBuild)
{
    bool textInLine = false;

    QString text;
    // DIMLFAC scales only the shown number; fit and offsets use the raw measurement.
    FormatMeasurement(style, text, GetActualMeasurement() * style.DIMLFAC());
    const TTextParts parts = SplitAtX(text);
    TPoint3D D = GetTextDirection(style);
    const TDimArrowSpace A = GetArrowSpace(style);
    const double M = GetActualMeasurement();
    const double G = std::fabs(style.DIMGAP()) * 2;
    const int just = style.DIMJUST();
    const bool horizontal = IsHorizontal();

    TMText_* first = nullptr;
    TMText_* second = nullptr;
    // Each call clears the list before adding, so only the texts of the last direction remain.
    auto add = [&] {
        list.Clear();
        first = AddDimText(style, parts.First, D);
        second = parts.Split ? AddDimText(style, parts.Second, D) : nullptr;
    };
    auto lastText = [&] { return second != nullptr ? second : first; };
    double T = 0;
    if (style.DIMTAD() == 0) {
        // Text in the line starts horizontal, vertical for DIMJUST 3 and 4 on horizontal
        // dimensions.
        D = cXAxis;
        if ((just == 3 || just == 4) && horizontal)
            D = cYAxis;
        add();
        // The text length is its height when the text runs across the measured axis, its width
        // otherwise.
        const bool byHeight = (horizontal && (just == 3 || just == 4)) || (!horizontal && just < 3);
        T = first != nullptr ? (byHeight ? FirstLineHeight(*lastText()) : FirstLineWidth(*lastText())) : 0;
        // A vertical dimension too short for the text turns the text to run along the line.
        if (!horizontal && M < G + T + A.Space && just != 3 && just != 4 &&
            ((style.DIMTMOVE() == 0 && style.DIMTIH() == 1) ||
             (style.DIMTMOVE() == 2 && style.DIMTIH() == 0))) {
            D = TurnLeft(D);
            add();
            T = FirstLineWidth(*lastText());
        }
        // With text aligned on both sides and room to spare, the text of a vertical dimension
        // turns to follow the line.
        if (style.DIMTIH() == 0 && style.DIMTOH() == 0 && M > G + T + A.Space && (DefRight() || DefLeft()) &&
            just < 3) {
            D = TurnLeft(D);
            add();
            T = FirstLineWidth(*lastText());
        }
    } else if (parts.Split) {
        add();
        T = FirstLineWidth(*lastText());
    } else {
        // Drops the signs so the text never reads backwards.
        D = {std::fabs(D.x), std::fabs(D.y), std::fabs(D.z)};
        add();
        T = FirstLineWidth(*first);
        if (style.DIMTIH() == 1 && style.DIMTOH() == 1 && M > G + T + A.Space && (DefRight() || DefLeft()) &&
            just < 3) {
            D = TurnRight(D);
            add();
            T = FirstLineHeight(*first);
        }
        if (style.DIMTAD() != 2 && style.DIMTMOVE() == 2 && style.DIMTIH() == 1 && just < 3 &&
            Point3DSameWithin(D, cYAxis, 1e-10f)) {
            D = TurnRight(D);
            add();
            T = FirstLineHeight(*first);
        }
    }
    BuildTextFrame(style, T);
    if (FTextAngle != 0)
        T = GetTextFrameLength() - 2 * std::fabs(style.DIMGAP() * style.DIMSCALE());
    // For DIMJUST 3 and 4 the fit uses the text's other extent; the kept length is restored for
    // the offsets.
    const double keptT = T;
    if (just > 2 && first != nullptr) {
        const double h = FirstLineHeight(*first);
        T = h == keptT ? FirstLineWidth(*first) : h;
    }
    TDimFit fit = FitTextAndArrows(style, textInLine, T, A.Space);
    T = keptT;
    const TDimTextOffsets offsets = GetTextOffsets(style, textInLine, T, A, fit);

    const TPoint3D dir = GetDimensionDirection();
    const TPoint3D E = GetExtensionDirection();
    const TPoint3D n = E.Cross(dir);
    TPoint3D acrossVector = E * offsets.Across;
    // When extension × dimension direction is +Z the across offset flips, except for DIMJUST 3 and
    // 4.
    if (Point3DSameWithin(n, cZAxis, 1e-10f) && just != 3 && just != 4)
        acrossVector = E * -offsets.Across;

    const bool rev = PointsReversed();
    // Outside text is measured from the first end when the points are reversed; inside text when
    // Fp2 lies on the far side in the measured coordinate.
    const bool fromFirst = (fit & cTextOutside) != 0
                               ? rev
                               : ((!DirectionIsX() && Fp3.y > Fp2.y) || (DirectionIsX() && Fp2.x > Fp3.x));
    TPoint3D P = (fromFirst ? FirstEnd() : Flinedefpt) - dir * offsets.Along + acrossVector;
    // With bit 128 set the stored text middle point wins and only the across offset is added.
    if ((FDimensionType & 128) != 0)
        P = Ftextmidpt.FromWcsToOcs(FExtrusion) + acrossVector;
    else
        Ftextmidpt = P.FromOcsToWcs(FExtrusion);
    FTextPosition = P;

    for (TPoint3D& p : FTextFramePoints)
        p = p + P;
    // Each text stands on its place with both points, so that a second build gives the same block.
    if (first != nullptr) {
        first->SetP1(P);
        first->SetAlign_pt(P);
        first->ForceRebuildExtents();
    }
    if (second != nullptr) {
        // The second part sits below the first at 5/3 of the scaled text height, a quarter turn
        // clockwise from the text direction.
        const double angle = VectorAngleXY(D) + 270;
        const TPoint3D below = P.NewPointPolar(style.DIMTXT() * style.DIMSCALE() * 5 / 3, angle);
        second->SetP1(below);
        second->SetAlign_pt(below);
        second->ForceRebuildExtents();
    }
    aBuild.TextInLine = textInLine;
    aBuild.TextLength = T;
    aBuild.Arrows = A;
    aBuild.Fit = fit;
    aBuild.Offsets = offsets;
}

void TDimensionLinear_::Assign(const TGLKRVSceneObject& Source)
{
    // FAngleLines is copied only from another linear dimension, never from itself; the base copies
    // the rest.
    if (const auto* s = dynamic_cast<const TDimensionLinear_*>(&Source); s != nullptr && s != this)
        FAngleLines = s->FAngleLines;
    TDimension_::Assign(Source);
}

void TDimensionLinear_::SaveKindValuesToXML(TXMLNode* aNode) const
{
    TDimension_::SaveKindValuesToXML(aNode);
    XMLWriteFloat(aNode, QStringLiteral("FAngleLines"), FAngleLines);
}

bool TDimensionLinear_::LoadKindValuesFromXML(const TXMLNode* aNode)
{
    const bool ok = TDimension_::LoadKindValuesFromXML(aNode);
    // A missing node keeps the current value; the result is the base result alone.
    if (const TXMLNode* c = XMLNamedChild(aNode, QStringLiteral("FAngleLines")))
        FAngleLines = XMLReadFloat(c, 0);
    return ok;
}

} // namespace cad
