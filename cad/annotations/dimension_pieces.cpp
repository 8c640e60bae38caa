// The entities a dimension puts into its block: text, definition points, extension lines,
// arrowheads or ticks, dimension line pieces and the text frame.
#include "cad/annotations/dimension.h"

#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/insert.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/point.h"
#include "cad/entities/text.h"
#include "cad/geometry/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cad {

namespace {

// Where the segments A-B and C-D meet in the XY plane (tolerance 1e-10 on the parameters);
// unbounded lines with aLines.
std::optional<TPoint3D> Meet(const TPoint3D& A, const TPoint3D& B, const TPoint3D& C, const TPoint3D& D,
                             bool aLines)
{
    // Meet solves A + t(B−A) = C + u(D−C) with Cramer's rule on the XY components, and den is the
    // 2D cross product of the two directions. Example: A=(0,0), B=(2,0), C=(1,−1) and D=(1,1) give
    // den=4, t=0.5, u=0.5 and the point (1,0).
    const double rx = B.x - A.x, ry = B.y - A.y, sx = D.x - C.x, sy = D.y - C.y;
    const double den = rx * sy - ry * sx;
    // Parallel lines or a zero-length segment give no point, even when collinear segments overlap.
    if (std::fabs(den) < 1e-20)
        return std::nullopt;
    const double t = ((C.x - A.x) * sy - (C.y - A.y) * sx) / den;
    const double u = ((C.x - A.x) * ry - (C.y - A.y) * rx) / den;
    // The small tolerance lets a crossing exactly at a segment end, such as a frame corner, still
    // count. With aLines both parameters may lie anywhere.
    if (!aLines && (t < -1e-10 || t > 1 + 1e-10 || u < -1e-10 || u > 1 + 1e-10))
        return std::nullopt;
    // The point is taken on A-B, so its z is interpolated between A and B and the z of C-D plays
    // no part.
    return A + (B - A) * t;
}

} // namespace

// Every entity added to the dimension block goes through here. It gets the caller's colour index
// and the dimension's own layer, with lighting switched off when the dimension carries
// eoNoLightning.
void TDimension_::TakeOver(TCAD_Entity& aEntity, std::int16_t aColor) const
{
    aEntity.SetColIndex(aColor);
    aEntity.SetLayerID(FLayerID);
    aEntity.EnableLightning((FEntityOptions & eoNoLightning) == 0);
}

// Does nothing when the dimension has no block, and a failed add is skipped quietly as well, so
// callers need no checks.
void TDimension_::AddBlockLine(const TPoint3D& A, const TPoint3D& B, std::int16_t aColor)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return;
    if (TLine_* l = block->EntityList()->AddLine(1, 1.0, 0, cZAxis, 0, A, B))
        TakeOver(*l, aColor);
}

// Reports how much of the dimension line the arrowheads occupy, with s = DIMASZ × DIMSCALE per
// arrow. With ticks (DIMTSZ nonzero) the space is 2s but both arrows count as absent. Example:
// DIMASZ 2.5, DIMSCALE 2 and DIMSAH 1 with only DIMBLK1 an arrow block give s=5, NoArrow2 true and
// Space 5.
TDimArrowSpace TDimension_::GetArrowSpace(const TCAD_DimStyle& aStyle) const
{
    TDimArrowSpace a;
    const double s = aStyle.DIMASZ() * aStyle.DIMSCALE();
    if (aStyle.DIMTSZ() != 0) {
        a.Space = 2 * s;
        a.NoArrow1 = a.NoArrow2 = true;
        return a;
    }
    if (aStyle.DIMSAH() == 1) {
        a.NoArrow1 = !IsArrowBlock(aStyle.DIMBLK1());
        a.NoArrow2 = !IsArrowBlock(aStyle.DIMBLK2());
        a.Space = (a.NoArrow1 ? 0 : s) + (a.NoArrow2 ? 0 : s);
    } else {
        a.NoArrow1 = a.NoArrow2 = !IsArrowBlock(aStyle.DIMBLK());
        a.Space = a.NoArrow1 ? 0 : 2 * s;
    }
    return a;
}

// Fills FTextFramePoints with the four corners of a box around text of length aLength. The box is
// centred on the origin and turned to the text direction. The corner order is top-left,
// bottom-left, bottom-right, top-right in the text's own frame, and AddDimensionLines relies on
// that order when it picks the sides.
void TDimension_::BuildTextFrame(const TCAD_DimStyle& aStyle, double aLength)
{
    FTextFramePoints.clear();
    // DIMGAP may be negative (AddTextFrame draws the box only then), so its magnitude sets the
    // margin. Example: DIMTXT 2.5, DIMSCALE 1, DIMGAP −0.5 and length 10 give h=1.75 and half=5.5.
    const double g = std::fabs(aStyle.DIMGAP() * aStyle.DIMSCALE());
    const double h = aStyle.DIMTXT() * aStyle.DIMSCALE() / 2 + g;
    const double half = aLength / 2 + g;
    const double angle = VectorAngleXY(GetTextDirection(aStyle));
    for (const TPoint3D& p : {TPoint3D{-half, h, 0}, {-half, -h, 0}, {half, -h, 0}, {half, h, 0}})
        FTextFramePoints.push_back(Point3DRotateXY(cOrigin3D, p, angle));
}

// Places multiline text at Ftextmidpt, DIMTXT × DIMSCALE high, turned to the XY angle of aDir and
// coloured DIMCLRT. Returns null when there is no block or the add fails, so callers must check.
TMText_* TDimension_::AddDimText(const TCAD_DimStyle& aStyle, const QString& aText, const TPoint3D& aDir)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return nullptr;
    TMText_* t =
        block->EntityList()->AddMText(1, 1.0, 0, cZAxis, 0, 0, Ftextmidpt, Ftextmidpt, aText, QString(),
                                      aStyle.DIMTXT() * aStyle.DIMSCALE(), 1.0, 0, 0, 1.0, 0, 5, 0, 1);
    if (t != nullptr) {
        t->SetAngle(VectorAngleXY(aDir));
        TakeOver(*t, aStyle.DIMCLRT());
    }
    return t;
}

// Adds point entities at both definition points, Fp2 and Fp3, in the extension-line colour;
// skipped without a block.
void TDimension_::AddDefinitionPoints(const TCAD_DimStyle& aStyle)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return;
    for (const TPoint3D& p : {Fp2, Fp3})
        if (TPoint_* e = block->EntityList()->AddPoint(1.0, 0, cZAxis, 0, 0, p))
            TakeOver(*e, aStyle.DIMCLRE());
}

// Each extension line starts DIMEXO past its feature point and ends DIMEXE beyond the dimension
// line, both scaled and measured along the extension direction. The first runs Fp3 to Flinedefpt
// under DIMSE1, the second Fp2 to FirstEnd under DIMSE2. Example: DIMEXO 0.625 with DIMSCALE 2
// leaves a gap of 1.25.
void TDimension_::AddExtensionLines(const TCAD_DimStyle& aStyle)
{
    const TPoint3D E = GetExtensionDirection();
    const TPoint3D offset = E * (aStyle.DIMEXO() * aStyle.DIMSCALE());
    const TPoint3D extension = E * (aStyle.DIMEXE() * aStyle.DIMSCALE());
    if (aStyle.DIMSE1() != 1)
        AddBlockLine(Fp3 + offset, Flinedefpt + extension, aStyle.DIMCLRE());
    if (aStyle.DIMSE2() != 1)
        AddBlockLine(Fp2 + offset, FirstEnd() + extension, aStyle.DIMCLRE());
}

void TDimension_::AddArrowHeads(const TCAD_DimStyle& aStyle, bool aArrowsOutside)
{
    TCAD_Block* block = Block();
    if (block == nullptr)
        return;
    const TPoint3D dir = GetDimensionDirection();
    const TPoint3D ext = GetExtensionDirection();
    const double S = aStyle.DIMSCALE();
    // tips[0] is FirstEnd, paired with DIMSD1, and tips[1] is Flinedefpt, paired with DIMSD2.
    // AddDimensionLines keeps the same pairing.
    const TPoint3D tips[2] = {FirstEnd(), Flinedefpt};
    const bool suppressed[2] = {aStyle.DIMSD1() == 1, aStyle.DIMSD2() == 1};
    // Ticks replace arrows with a slash through each tip along ext + dir, reaching DIMTSZ × S / 2
    // times the length of that sum on each side. For unit perpendicular directions that is a
    // 45-degree stroke.
    if (aStyle.DIMTSZ() != 0) {
        const TPoint3D k = (ext + dir) * (aStyle.DIMTSZ() * S / 2);
        for (int i = 0; i < 2; ++i)
            if (!suppressed[i])
                AddBlockLine(tips[i] - k, tips[i] + k, aStyle.DIMCLRD());
        return;
    }
    // U is one arrow length along the line and w a sixth of it across, so a built-in arrow is s
    // long and s/3 wide; for example, s=5 gives a half-width of about 0.83.
    const double s = aStyle.DIMASZ() * S;
    const TPoint3D U = dir * s;
    const TPoint3D w = ext * (s / 6);
    // With DIMSAH 1 each end takes its own block, otherwise both use DIMBLK, matching
    // GetArrowSpace.
    const QString handles[2] = {aStyle.DIMSAH() == 1 ? aStyle.DIMBLK1() : aStyle.DIMBLK(),
                                aStyle.DIMSAH() == 1 ? aStyle.DIMBLK2() : aStyle.DIMBLK()};
    const double angle = GetDimensionAngle();
    // The body of the first arrow lies on +U (inside), of the second on -U; outside arrows swap.
    const double side[2] = {aArrowsOutside ? -1.0 : 1.0, aArrowsOutside ? 1.0 : -1.0};
    // Outside arrows keep the dimension angle at the first end and add a half turn at the second;
    // inside arrows do the reverse.
    const double rotation[2] = {aArrowsOutside ? angle : angle + M_PI, aArrowsOutside ? angle + M_PI : angle};
    TCAD_EntityList& list = *block->EntityList();
    for (int i = 0; i < 2; ++i) {
        if (suppressed[i])
            continue;
        const TPoint3D tip = tips[i];
        TCAD_Entity* e = nullptr;
        // Any handle other than "00" inserts the block it names, scaled by s. The name is empty
        // when no document is reachable, and the z scale is s only for aligned dimensions.
        if (handles[i] != QLatin1String("00")) {
            const TCAD_Document* doc = Document();
            const QString name =
                doc != nullptr ? doc->Blockliste()->GetBlockNameByHandle(handles[i]) : QString();
            const TPoint3D scale{s, s, IsAligned() ? s : 0.0};
            e = list.AddInsert(1, 1.0, 0, cZAxis, 0, rotation[i], name, tip, scale, 0, 0, 0, 1, 1);
        } else {
            // The built-in arrow is a solid with the tip repeated, which makes a triangle from the
            // tip to a base one arrow length along side[i].
            const TPoint3D base = tip + U * side[i];
            e = list.AddSolid(1, 1.0, 0, tip, tip, base + w, base - w, cZAxis, 0);
        }
        if (e != nullptr)
            TakeOver(*e, aStyle.DIMCLRD());
    }
}

// Draws the dimension line between FirstEnd (F) and Flinedefpt (E), shortened for inside arrows
// and split around text standing in the line. It also adds tails for outside arrows, a leg out to
// text placed beyond an end, and the DIMDLE extensions. FTextFramePoints must already be built for
// aTextInLine to use the frame.
void TDimension_::AddDimensionLines(const TCAD_DimStyle& aStyle, const TDimTextOffsets& aOffsets,
                                    double aTextLength, bool aTextInLine, const TDimArrowSpace& aArrows,
                                    TDimFit aFit)
{
    const double S = aStyle.DIMSCALE();
    const TPoint3D F = FirstEnd();
    const TPoint3D E = Flinedefpt;
    const std::int16_t color = aStyle.DIMCLRD();
    const bool sd1 = aStyle.DIMSD1() == 1, sd2 = aStyle.DIMSD2() == 1;
    const bool textOutside = (aFit & cTextOutside) != 0;
    // The arrows physically outside the extension lines (the flag of the fit before any reversal).
    const bool arrowsOut = (aFit & cArrowsOutside) != 0;
    const bool has1 = !aArrows.NoArrow1, has2 = !aArrows.NoArrow2;
    // M is the length between the ends. When it is near zero, the style's dimension direction
    // gives a instead, avoiding a division by zero.
    const double M = F.Distance(E);
    // Unit vector from the first end to the second.
    const TPoint3D a = M > 1e-10 ? (E - F) / M : GetDimensionDirection();
    const TPoint3D ua = a * (aStyle.DIMASZ() * S);

    // DIMJUST 3 and 4 put the text along the first or second extension line, so the dimension line
    // is never split for text.
    if (aStyle.DIMJUST() == 3 || aStyle.DIMJUST() == 4) {
        // The text stands along an extension line: the whole line, short of the arrowheads.
        const TPoint3D f = has1 ? (arrowsOut ? F : F + ua) : F;
        const TPoint3D e = has2 ? (arrowsOut ? E : E - ua) : E;
        AddBlockLine(f, e, color);
        // Short tails of one arrow length go beyond each outside arrow, only with both arrows
        // present and DIMTAD 0 to 2.
        if (arrowsOut && has1 && has2 && aStyle.DIMTAD() >= 0 && aStyle.DIMTAD() <= 2) {
            AddBlockLine(F - ua, F - ua * 2, color);
            AddBlockLine(E + ua, E + ua * 2, color);
        }
        const TPoint3D x = GetExtensionDirection();
        const TPoint3D foot = aStyle.DIMJUST() == 3 ? F : E;
        // With DIMTAD 0 the leg ends at the foot itself. Otherwise it reaches half the text length
        // plus the across offset up the extension line.
        const TPoint3D to = aStyle.DIMTAD() == 0 ? foot : foot + x * (aTextLength / 2 + aOffsets.Across);
        AddBlockLine(foot + x * aStyle.DIMEXE(), to, aStyle.DIMCLRE());
        return;
    }

    // The text centre on the line: the foot of the text position.
    const TPoint3D C = F + a * (FTextPosition - F).Dot(a);
    // Example: F=(0,0), E=(10,0) and text at (3,4) give C=(3,0) and c=3. A c below 0 or above M
    // puts the text foot beyond an end.
    const double c = (C - F).Dot(a);
    // Edges of the text on the line, PE1 nearer to the first end.
    TPoint3D PE1 = C - a * (aTextLength / 2), PE2 = C + a * (aTextLength / 2);
    // With the text in the line, the gap edges become the points where the line meets the frame;
    // for outside text the line is first extended by 2(M + text length) past both ends. The pairs
    // name the top, bottom, left and right sides. Hits are sorted by distance from F, so PE1 stays
    // nearer the first end; fewer than two hits keep the half-length estimate.
    if (aTextInLine && FTextFramePoints.size() == 4) {
        const TPoint3D L1 = textOutside ? F - a * (2 * (M + aTextLength)) : F;
        const TPoint3D L2 = textOutside ? E + a * (2 * (M + aTextLength)) : E;
        std::vector<TPoint3D> hits;
        const int sides[4][2] = {{0, 3}, {2, 1}, {1, 0}, {3, 2}};
        for (const auto& sd : sides)
            if (auto p = Meet(L1, L2, FTextFramePoints[std::size_t(sd[0])],
                              FTextFramePoints[std::size_t(sd[1])], false))
                hits.push_back(*p);
        if (hits.size() >= 2) {
            std::sort(hits.begin(), hits.end(),
                      [&](const TPoint3D& p, const TPoint3D& q) { return (p - F).Dot(a) < (q - F).Dot(a); });
            PE1 = hits.front();
            PE2 = hits.back();
        }
    }
    // The inner line between the arrowheads (or ends), with the text gap when the text is in it.
    const TPoint3D f = has1 && !arrowsOut ? F + ua : F;
    // The ends move in by one arrow length only for arrows drawn inside.
    const TPoint3D e = has2 && !arrowsOut ? E - ua : E;
    // With arrows outside, the inner line is kept only when DIMTOFL is 1 or exactly one half is
    // suppressed.
    const bool drawInner = !arrowsOut || aStyle.DIMTOFL() == 1 || sd1 != sd2;
    if (drawInner) {
        if (textOutside) {
            if (!(sd1 && sd2))
                AddBlockLine(f, e, color);
        } else if (!aTextInLine) {
            if (!sd1 && !sd2)
                AddBlockLine(f, e, color);
            else if (sd1 != sd2)
                AddBlockLine(sd1 ? PE1 : f, sd1 ? e : PE2, color);
        } else {
            // Text in the line: two pieces leave the gap PE1–PE2, each skipped when its half is
            // suppressed.
            if (!sd1)
                AddBlockLine(f, PE1, color);
            if (!sd2)
                AddBlockLine(PE2, e, color);
        }
    }
    // Tails beyond the ends for arrows outside.
    const bool textBeyondFirst = textOutside && c < M / 2;
    // Outside text counts as beyond the first end when its foot lies in the first half. For
    // example, with M=10, c=−4 picks the first end and c=14 the second.
    const bool textBeyondSecond = textOutside && !textBeyondFirst;
    // Each tail continues one arrow length past an outside arrow, or from the bare end. The side
    // holding outside text gets no tail because the leg below covers it.
    if (arrowsOut) {
        if (!sd1 && !textBeyondFirst)
            AddBlockLine(has1 ? F - ua : F, F - ua * (has1 ? 2 : 1), color);
        if (!sd2 && !textBeyondSecond)
            AddBlockLine(has2 ? E + ua : E, E + ua * (has2 ? 2 : 1), color);
    }
    // The line out to a text beyond an end, under it or up to its frame.
    if (textOutside) {
        // The leg starts behind an outside arrowhead at that end. It stops at the text's near edge
        // when the text is in the line, or otherwise runs under the text to the far edge. Example:
        // beyond E=(10,0), with PE1=(13,0) and PE2=(17,0), it ends at 13 in line and at 17 above.
        const TPoint3D end = textBeyondFirst ? F : E;
        const bool hasHead = textBeyondFirst ? has1 : has2;
        const TPoint3D out = textBeyondFirst ? a * -1.0 : a;
        const TPoint3D from = arrowsOut && hasHead ? end + out * (aStyle.DIMASZ() * S) : end;
        const TPoint3D nearEdge = textBeyondFirst ? PE2 : PE1;
        const TPoint3D farEdge = textBeyondFirst ? PE1 : PE2;
        AddBlockLine(from, aTextInLine ? nearEdge : farEdge, color);
    }
    // DIMDLE extends the line past both ends by DIMDLE × DIMSCALE, regardless of DIMSD1 and
    // DIMSD2.
    if (aStyle.DIMDLE() != 0) {
        const TPoint3D v = a * (aStyle.DIMDLE() * S);
        AddBlockLine(F, F - v, color);
        AddBlockLine(E, E + v, color);
    }
}

// Draws the box only for a negative DIMGAP and a four-corner frame from BuildTextFrame. The
// corners lose their z for the 2D polyline.
void TDimension_::AddTextFrame(const TCAD_DimStyle& aStyle)
{
    TCAD_Block* block = Block();
    if (block == nullptr || aStyle.DIMGAP() >= 0 || FTextFramePoints.size() != 4)
        return;
    TPointList2D corners;
    for (const TPoint3D& p : FTextFramePoints)
        corners.push_back({p.x, p.y});
    if (TLWPolyline_* p = block->EntityList()->AddLWPolyLine(1, 1.0, 0, cZAxis, 0, corners, {}, 1, 0, 0))
        TakeOver(*p, aStyle.DIMCLRE());
}

} // namespace cad
