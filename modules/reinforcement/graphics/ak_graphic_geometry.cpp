// The notch reinforcement drawing: the corners of the beam and the support, the break lines of the
// beam's cut end, the zone at risk of tension perpendicular to the grain, the edges, the faces and
// the screws of the current result.
#include "modules/reinforcement/graphics/ak_graphic.h"

#include "cad/geometry/plane_geometry.h"
#include "model/positions/reinforcement/ak_position.h"

#include <QString>

namespace modules::reinforcement {

using cad::TPoint3D;
using cad::TPointList;

namespace {

// The drawn length of the full-height beam behind the notch, mm.
constexpr double cAKBeamBehindNotch = 275;
// The zone band stops this far (mm) before the beam's cut end.
constexpr double cAKZoneShortOfCut = 20;
// The drawn support height in the 3D and the side view, and how far the support reaches below the
// beam's underside in the front view, mm.
constexpr double cAKSupportHeight = 80;
constexpr double cAKSupportBelowBeam = 25;
// The colour of the zone at risk.
constexpr int cAKZoneColor = 20;

const QString cAKHolzHorizontal = QStringLiteral("HolzHorizontal");
const QString cAKHolzVertikal = QStringLiteral("HolzVertikal");

// The beam's straight edges in the 3D and the front view; T2-T3 and T12-T13 are the jagged cut end.
constexpr int cAKBeamEdges[16][2] = {{0, 1},   {1, 2},   {3, 0}, {4, 5}, {5, 6},  {6, 9},  {9, 4},  {10, 11},
                                     {11, 12}, {13, 10}, {0, 4}, {1, 5}, {9, 10}, {6, 11}, {3, 13}, {2, 12}};
// The outline of the beam's side face in the side view, without its jagged cut end.
constexpr int cAKSideEdges[5][2] = {{3, 0}, {0, 4}, {4, 9}, {9, 10}, {10, 13}};

TPointList AKConcat(std::initializer_list<TPoint3D> aPoints, std::initializer_list<const TPointList*> aLists)
{
    TPointList result(aPoints);
    for (const TPointList* list : aLists)
        result.insert(result.end(), list->begin(), list->end());
    return result;
}

} // namespace

double TAKGraphic::AuflagerHoehe(const model::TAKPosition& aPosition) const
{
    const double u = Scale();
    if (FGraphicView == gv2DVorn)
        return (aPosition.Traeger().FHoehe - aPosition.Traeger().FHoeheResttraeger + cAKSupportBelowBeam) * u;
    return cAKSupportHeight * u;
}

void TAKGraphic::CalcTraeger(const model::TAKPosition& aPosition)
{
    const double u = Scale();
    const double h = aPosition.Traeger().FHoehe;
    const double hef = aPosition.Traeger().FHoeheResttraeger;
    const double x = aPosition.Traeger().FBreite * u / 2;
    const double E =
        (aPosition.Auflager().FAbstand + aPosition.Auflager().FLaenge + aPosition.Auflager().FUeberstand) * u;
    const double q = cAKBeamBehindNotch * u;
    const double d = (h - hef) * u;
    const double top = hef * u;
    FplTraeger.Clear();
    FplTraeger.Add(-x, E, top);  // T0
    FplTraeger.Add(x, E, top);   // T1
    FplTraeger.Add(x, -q, top);  // T2
    FplTraeger.Add(-x, -q, top); // T3
    FplTraeger.Add(-x, E, 0);    // T4
    FplTraeger.Add(x, E, 0);     // T5
    FplTraeger.Add(x, 0, 0);     // T6
    FplTraeger.Add(x, -q, 0);    // T7
    FplTraeger.Add(-x, -q, 0);   // T8
    FplTraeger.Add(-x, 0, 0);    // T9
    FplTraeger.Add(-x, 0, -d);   // T10
    FplTraeger.Add(x, 0, -d);    // T11
    FplTraeger.Add(x, -q, -d);   // T12
    FplTraeger.Add(-x, -q, -d);  // T13

    const auto& T = FplTraeger;
    FplTraeger_O.clear();
    FplTraeger_U.clear();
    FplTraeger_RO.clear();
    FplTraeger_RU.clear();
    if (FGraphicView == gv2DSeite) {
        TPointList dropped;
        GetBreakLinePoints(MakeQuad(T[8], T[4], T[0], T[3]), cMinusY, 10, FplTraeger_RO, dropped);
        GetBreakLinePoints(MakeQuad(T[13], T[10], T[9], T[8]), cMinusY, 10, FplTraeger_RU, dropped);
    } else {
        GetBreakLinePoints(MakeQuad(T[3], T[13], T[12], T[2]), cMinusY, 10, FplTraeger_O, FplTraeger_U);
    }
}

void TAKGraphic::CalcAuflager(const model::TAKPosition& aPosition)
{
    const double u = Scale();
    const double x = aPosition.Auflager().FBreite * u / 2;
    const double a = aPosition.Auflager().FAbstand * u;
    const double inner = a;
    const double outer = (aPosition.Auflager().FAbstand + aPosition.Auflager().FLaenge) * u;
    FAuflagerHoehe = AuflagerHoehe(aPosition);
    FplAuflager.Clear();
    for (const double z : {0.0, -FAuflagerHoehe}) {
        FplAuflager.Add(-x, outer, z);
        FplAuflager.Add(x, outer, z);
        FplAuflager.Add(x, inner, z);
        FplAuflager.Add(-x, inner, z);
    }
}

void TAKGraphic::DrawQuerzugbereich(const model::TAKPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Querzugbereich"), 0, true);
    AddConstruction(QStringLiteral("Querzugbereich"), idQuerzugbereich, true);
    const double u = Scale();
    const auto& T = FplTraeger;
    constexpr int cInnerPoints = 20;
    constexpr double cAmplitude = 2;
    constexpr int cJitterBoth = 2;
    if (FGraphicView == gv2DVorn) {
        // Just in front of the cut end, across the width at the notch level.
        const TPointList line =
            cad::GetJitterLinePoints(T[8] + TPoint3D{0, -0.1 * u, 0}, T[7] + TPoint3D{0, -0.1 * u, 0}, cPlusZ,
                                     cAmplitude, cInnerPoints, cJitterBoth, JitterGenerator());
        AddPolylineLines(line, cAKZoneColor);
        return;
    }
    // A band at the notch level from the notch face back into the full-height beam, a tenth of a
    // millimetre outside both side faces.
    const TPoint3D start = T[9] + TPoint3D{-0.1 * u, 0, 0};
    const TPoint3D end = start + TPoint3D{0, -(cAKBeamBehindNotch - cAKZoneShortOfCut) * u, 0};
    const TPointList near = cad::GetJitterLinePoints(start, end, cPlusZ, cAmplitude, cInnerPoints,
                                                     cJitterBoth, JitterGenerator());
    TPointList far = near;
    const double across = aPosition.Traeger().FBreite * u + 2 * 0.1 * u;
    for (TPoint3D& p : far)
        p.x += across;
    AddStripSolids(cAKZoneColor, near, far, cPlusX, QStringLiteral("Querzug"));
    AddOutlineLinesColored(near, far, cAKZoneColor);
}

void TAKGraphic::DrawRaender()
{
    BeginGroup(QStringLiteral("Raender"), false);
    const auto& A = FplAuflager;
    const auto& T = FplTraeger;
    AddBoxEdges(A);
    if (FGraphicView == gv2DSeite) {
        for (const auto& edge : cAKSideEdges)
            AddEdgeLine(T[edge[0]], T[edge[1]], 1);
        AddOutlineLines(FplTraeger_RU, {});
        AddOutlineLines(FplTraeger_RO, {});
        return;
    }
    for (const auto& edge : cAKBeamEdges)
        AddEdgeLine(T[edge[0]], T[edge[1]], 1);
    AddOutlineLines(FplTraeger_O, FplTraeger_U);
}

void TAKGraphic::DrawSchrauben(const model::TAKPosition& aPosition)
{
    BeginGroup(QStringLiteral("Schrauben"), false);
    const model::ak::TAKResult* result = CurrentResult(aPosition);
    const engineering::TAnordnung arrangement = aPosition.Schrauben().FAnordnung;
    if (result == nullptr || (arrangement != engineering::antOben && arrangement != engineering::antUnten))
        return;
    const bool oben = arrangement == engineering::antOben;
    const double u = Scale();
    const double d = (aPosition.Traeger().FHoehe - aPosition.Traeger().FHoeheResttraeger) * u;
    // In the 3D view the head stands half a millimetre off the face, outwards.
    const double lift = FGraphicView == gv3D ? 0.5 * u : 0;
    const double z = oben ? aPosition.Traeger().FHoeheResttraeger * u + lift : -d - lift;
    const TPoint3D direction = oben ? cMinusZ : cPlusZ;
    const double x0 = -aPosition.Traeger().FBreite * u / 2 + result->Abstand_a_E90 * u;
    for (int i = 0; i < result->AnzahlSchrauben; ++i)
        AddScrew(result->Screw, result->Article,
                 {x0 + i * result->Abstand_a_S90 * u, -result->Abstand_a_E0 * u, z}, direction);
}

void TAKGraphic::DrawTraeger()
{
    BeginGroup(QStringLiteral("Traeger"), false);
    const auto& T = FplTraeger;
    switch (FGraphicView) {
    case gv3D: {
        AddClosedPolyline(cPlusZ, AKConcat({T[1], T[0]}, {&FplTraeger_O}), 0, cAKHolzVertikal);
        AddClosedPolyline(cMinusZ, AKConcat({T[11], T[10]}, {&FplTraeger_U}), 0, cAKHolzVertikal);
        AddClosedPolyline(cPlusY, {T[0], T[1], T[5], T[4]}, 0, cAKHolzHorizontal);
        // The notch face faces the beam end: T11 - T6 turned a quarter about x.
        AddClosedPolyline(cPlusY, {T[9], T[6], T[11], T[10]}, 0, cAKHolzHorizontal);
        AddStripSolids(cColorEdge, FplTraeger_O, FplTraeger_U, cMinusY, cAKHolzHorizontal);
        AddClosedPolyline(cMinusX, {T[0], T[4], T[9], T[10], T[13], T[3]}, 0, cAKHolzHorizontal);
        AddClosedPolyline(cPlusX, {T[1], T[5], T[6], T[11], T[12], T[2]}, 0, cAKHolzHorizontal);
        AddClosedPolyline(cMinusZ, {T[4], T[5], T[6], T[9]}, 0, cAKHolzVertikal);
        break;
    }
    case gv2DVorn:
        AddClosedPolyline(cMinusY, {T[3], T[2], T[12], T[13]}, 0, cAKHolzHorizontal);
        break;
    case gv2DSeite:
        AddClosedPolyline(cMinusX, AKConcat({T[0], T[4], T[9], T[10]}, {&FplTraeger_RU, &FplTraeger_RO}), 0,
                          cAKHolzHorizontal);
        break;
    }
}

void TAKGraphic::DrawAuflager()
{
    BeginGroup(QStringLiteral("Auflager"), false);
    const auto& A = FplAuflager;
    AddClosedPolyline(cMinusZ, {A[0], A[1], A[2], A[3]}, FAuflagerHoehe, QStringLiteral("Auflager"));
}

} // namespace modules::reinforcement
