// The support reinforcement drawing: the dimensions of the members, of the load distance and of the
// screws, and the loads; each is a construction sorted by the tag of its editor or by its result id.
#include "modules/reinforcement/graphics/av_graphic.h"

#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/av_position.h"

#include <QString>

#include <algorithm>

namespace modules::reinforcement {

namespace av = model::av;

using cad::TPoint3D;

// Draws only the dimensions of the quantities belonging to the current input page. The views
// decide which ones are visible.
void TAVGraphic::DrawDimensions(const model::TAVPosition& aPosition)
{
    BeginGroup(QStringLiteral("Dimensions"), true);
    const auto& T = FplTraeger;
    const auto& P = FplDruckverteilungsplatte;
    const auto& A = FplAuflager;
    const double u = Scale();
    const bool view3D = FGraphicView == gv3D;
    const bool front = FGraphicView == gv2DVorn;
    const bool side = FGraphicView == gv2DSeite;
    const bool end = aPosition.Auflager().FAuflager == engineering::aufEnd;

    switch (FGraphicInput) {
    case giBauteile: {
        const QString h = Mm(aPosition.Traeger().FHoehe);
        const QString t = Mm(aPosition.Druckverteilungsplatte().FDicke);
        // The front view sets the heights off beyond the wider of beam and support.
        const double outside = std::max(T[1].x, A[1].x);
        if (front) {
            Dimension(av::tagTraegerHoehe, T[2], T[6], cPlusX, outside, 4, h);
        } else {
            // Clear of the break line of the far end.
            Dimension(av::tagTraegerHoehe, T[2], T[6], cMinusY, 0, 4, h, 1, 10);
        }
        // The side view looks along x, so widths have no length there.
        if (!side)
            Dimension(av::tagTraegerBreite, T[0], T[1], cPlusZ, 0, 8, Mm(aPosition.Traeger().FBreite));
        if (view3D)
            Dimension(av::tagPlatteDicke, P[0], P[4], cMinusX, 0, T[0].x > A[0].x ? 9 : 3, t);
        else if (front)
            Dimension(av::tagPlatteDicke, P[2], P[6], cPlusX, outside, 4, t);
        else
            Dimension(av::tagPlatteDicke, P[0], P[4], cPlusY, 0, 3, t);
        if (!side)
            Dimension(av::tagAuflagerBreite, A[7], A[6], cMinusZ, 0, 2, Mm(aPosition.Auflager().FBreite));
        // The front view looks along y, so lengths and the overhang are skipped.
        if (!front) {
            Dimension(av::tagAuflagerLaenge, A[4], A[7], cMinusZ, 0, 2, Mm(aPosition.Auflager().FLaenge));
            if (end)
                Dimension(av::tagAuflagerUeberstand, T[1], {T[1].x, A[1].y, T[1].z}, cPlusZ, 0, 8,
                          Mm(aPosition.Auflager().FUeberstand));
        }
        break;
    }
    case giBelastung:
        if (!front) {
            const double e = aPosition.Belastung().FAbstandEinwirkung;
            // C is the support edge at y = -lA/2 on the beam top. The distance runs from C toward
            // -y.
            const TPoint3D C{0, -aPosition.Auflager().FLaenge * u / 2, T[0].z};
            // The line is capped at cMaxLoadDistance, while its text still shows the full e.
            Dimension(av::tagAbstandEinwirkung, C, C + TPoint3D{0, -std::min(e, cMaxLoadDistance) * u, 0},
                      cPlusZ, 0, 8, Mm(e));
        }
        break;
    case giSchrauben:
        DrawScrewDimensions(aPosition);
        break;
    }
}

void TAVGraphic::DrawScrewDimensions(const model::TAVPosition& aPosition)
{
    // Without a current result there are no screws to dimension.
    const model::av::TAVResult* r = aPosition.CurrentResult();
    if (r == nullptr)
        return;
    const auto& T = FplTraeger;
    const auto& P = FplDruckverteilungsplatte;
    const double u = Scale();
    const bool end = aPosition.Auflager().FAuflager == engineering::aufEnd;
    if (FGraphicView != gv2DVorn) {
        const double aA = r->Abstand_a_A * u;
        const double aE0 = r->Abstand_a_E0 * u;
        // An end support measures from the beam end T1. An intermediate support measures from both
        // support edges inward, so each outer row is dimensioned.
        if (end) {
            Dimension(idAbstandE0, T[1], T[1] + TPoint3D{0, -aE0, 0}, cPlusZ, 0, 8, Mm(r->Abstand_a_E0));
        } else {
            // From both support edges, once for each outer row.
            const QString text = Mm(r->Abstand_a_A);
            Dimension(idAbstandAuflager, {T[1].x, P[1].y, T[1].z}, {T[1].x, P[1].y - aA, T[1].z}, cPlusZ, 0,
                      8, text);
            Dimension(idAbstandAuflager, {T[2].x, P[2].y, T[2].z}, {T[2].x, P[2].y + aA, T[2].z}, cPlusZ, 0,
                      8, text);
        }
        // The chain starts at the first row F and has AnzahlSchrauben_0 - 1 gaps. Example: 4 rows
        // at a_S0 60 give 3 gaps and a length of 180·u.
        if (r->AnzahlSchrauben_0 > 1) {
            const TPoint3D F =
                end ? TPoint3D{T[1].x, T[1].y - aE0, T[1].z} : TPoint3D{T[1].x, P[1].y - aA, T[1].z};
            Dimension(idSchraubenabstand0, F,
                      F + TPoint3D{0, -(r->AnzahlSchrauben_0 - 1) * r->Abstand_a_S0 * u, 0}, cPlusZ, 0, 8,
                      Mm(r->Abstand_a_S0), r->AnzahlSchrauben_0 - 1);
        }
    }
    // Edge distances are drawn from both beam sides. The spacing chain spans between the two
    // edge-distance ends.
    if (FGraphicView != gv2DSeite) {
        const double aE90 = r->Abstand_a_E90 * u;
        const QString edge = Mm(r->Abstand_a_E90);
        Dimension(idRandabstand90, T[0], T[0] + TPoint3D{aE90, 0, 0}, cPlusZ, 0, 8, edge);
        Dimension(idRandabstand90, T[1], T[1] + TPoint3D{-aE90, 0, 0}, cPlusZ, 0, 8, edge);
        if (r->AnzahlSchrauben_90 > 1)
            Dimension(idSchraubenabstand90, T[0] + TPoint3D{aE90, 0, 0}, T[1] + TPoint3D{-aE90, 0, 0}, cPlusZ,
                      0, 8, Mm(r->Abstand_a_S90), r->AnzahlSchrauben_90 - 1);
    }
}

void TAVGraphic::DrawLoads(const model::TAVPosition& aPosition)
{
    BeginGroup(QStringLiteral("Loads"), true);
    if (FGraphicInput != giBelastung)
        return;
    const auto& A = FplAuflager;
    const double u = Scale();
    const double e = std::min(aPosition.Belastung().FAbstandEinwirkung, cMaxLoadDistance);
    const double lA = aPosition.Auflager().FLaenge;
    // Passes the middle of the support top, a load point e beyond the support edge and 20 mm above
    // the beam top, and the middle of the support underside.
    DrawLoadScheme(A[0].Middle(A[2]), {0, (-lA / 2 - e) * u, FplTraeger[0].z + 20 * u}, A[4].Middle(A[6]),
                   av::tagStaendigeLast, aPosition.Belastung().FStaendigeLast, av::tagVeraenderlicheLast,
                   aPosition.Belastung().FVeraenderlicheLast);
}

} // namespace modules::reinforcement
