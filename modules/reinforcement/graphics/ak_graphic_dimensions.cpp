// The notch reinforcement drawing: the dimensions of the members, of the load distance and of the
// screw row, and the loads; each is a construction sorted by the tag of its editor or by its result
// id.
#include "modules/reinforcement/graphics/ak_graphic.h"

#include "cad/document/universal_cad_list.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"

#include <QString>

#include <algorithm>

namespace modules::reinforcement {

using cad::TPoint3D;

// Adds the dimension lines for whichever input page is shown, choosing for each whether it appears
// in the current view. All points come from the corners of the last CalcTraeger and CalcAuflager,
// so both must run before this. Result distances are in millimetres and are multiplied by Scale().
// DrawLoads adds the load scheme only on the loads page.
void TAKGraphic::DrawDimensions(const model::TAKPosition& aPosition)
{
    using namespace model::ak;
    BeginGroup(QStringLiteral("Dimensions"), true);
    const auto& T = FplTraeger;
    const auto& A = FplAuflager;
    const double u = Scale();
    const bool front = FGraphicView == gv2DVorn;
    const bool side = FGraphicView == gv2DSeite;

    switch (FGraphicInput) {
    case giBauteile: {
        const QString h = Mm(aPosition.Traeger().FHoehe);
        const QString hef = Mm(aPosition.Traeger().FHoeheResttraeger);
        // The front view looks along y, so the heights are set off across x, clear of whichever of
        // beam and support sticks out further.
        if (front) {
            // The heights stand outside whichever of beam and support is wider.
            Dimension(tagTraegerHoehe, T[2], T[12], cPlusX, std::max(T[1].x, A[1].x), 4, h);
            Dimension(tagTraegerHoeheResttraeger, T[0], T[4], cMinusX, std::min(T[0].x, A[0].x), 6, hef);
        } else {
            // Clear of the break line of the cut end.
            Dimension(tagTraegerHoehe, T[2], T[12], cMinusY, T[3].y - 10, 4, h);
            // Seen from the side, the remaining-height dimension is set off along +y, in front of
            // the notch face; otherwise it is set off along -x.
            Dimension(tagTraegerHoeheResttraeger, T[0], T[4], side ? cPlusY : cMinusX, 0, 6, hef);
        }
        // Widths run across x and cannot show in the side view; the lengths along y below are
        // skipped in the front view.
        if (!side) {
            Dimension(tagTraegerBreite, T[0], T[1], cPlusZ, 0, 8, Mm(aPosition.Traeger().FBreite));
            Dimension(tagAuflagerBreite, A[7], A[6], cMinusZ, 0, 2, Mm(aPosition.Auflager().FBreite));
        }
        if (!front) {
            // This runs from the support's inner edge, y = A[2].y, to the notch face at y = 0. The
            // overhang below runs from the beam end to the support's outer edge.
            Dimension(tagAuflagerAbstand, {T[1].x, A[2].y, T[1].z}, {T[1].x, 0, T[1].z}, cPlusZ, 0, 8,
                      Mm(aPosition.Auflager().FAbstand));
            Dimension(tagAuflagerLaenge, A[4], A[7], cMinusZ, 0, 2, Mm(aPosition.Auflager().FLaenge));
            Dimension(tagAuflagerUeberstand, T[1], {T[1].x, A[1].y, T[1].z}, cPlusZ, 0, 8,
                      Mm(aPosition.Auflager().FUeberstand));
        }
        break;
    }
    case giBelastung:
        if (!front) {
            const double e = aPosition.Belastung().FAbstandEinwirkung;
            // When e exceeds cMaxLoadDistance, the drawn line stops at that cap but its text still
            // reads the full e.
            const TPoint3D C{0, aPosition.Auflager().FAbstand * u, T[0].z};
            Dimension(tagAbstandEinwirkung, C, C + TPoint3D{0, -std::min(e, cMaxLoadDistance) * u, 0}, cPlusZ,
                      0, 8, Mm(e));
        }
        break;
    case giSchrauben: {
        // Without a result there is no screw row to dimension.
        const model::ak::TAKResult* result = CurrentResult(aPosition);
        if (result == nullptr)
            break;
        const double aE0 = result->Abstand_a_E0 * u;
        const double aE90 = result->Abstand_a_E90 * u;
        // The screw row lies at y = -a_E0, behind the notch face, where DrawSchrauben places the
        // screws.
        if (!front)
            Dimension(idAbstandE0, T[10], T[10] + TPoint3D{0, -aE0, 0}, cMinusZ, 0, 2,
                      Mm(result->Abstand_a_E0));
        if (!side) {
            // Each edge distance is measured inward from a side face at the row's y.
            const TPoint3D RL{T[0].x, -aE0, T[0].z};
            const TPoint3D RR{T[1].x, -aE0, T[1].z};
            const QString edge = Mm(result->Abstand_a_E90);
            Dimension(idRandabstand, RL, RL + TPoint3D{aE90, 0, 0}, cPlusZ, 0, 8, edge);
            Dimension(idRandabstand, RR, RR + TPoint3D{-aE90, 0, 0}, cPlusZ, 0, 8, edge);
            // With a single screw there is no spacing. With three screws, the line spans from the
            // first screw to the last and is passed 2, the number of gaps.
            if (result->AnzahlSchrauben > 1)
                Dimension(idSchraubenabstand, RL + TPoint3D{aE90, 0, 0}, RR + TPoint3D{-aE90, 0, 0}, cPlusZ,
                          0, 8, Mm(result->Abstand_a_S90), result->AnzahlSchrauben - 1);
        }
        break;
    }
    }
}

void TAKGraphic::DrawLoads(const model::TAKPosition& aPosition)
{
    BeginGroup(QStringLiteral("Loads"), true);
    if (FGraphicInput != giBelastung)
        return;
    const auto& A = FplAuflager;
    const double u = Scale();
    // The load point lies e before the support's inner edge, towards the notch. For example,
    // distance 100 and e 60 put it at y = 40 mm, 20 mm above the beam top.
    const double e = std::min(aPosition.Belastung().FAbstandEinwirkung, cMaxLoadDistance);
    DrawLoadScheme(A[0].Middle(A[2]), {0, (aPosition.Auflager().FAbstand - e) * u, FplTraeger[0].z + 20 * u},
                   A[4].Middle(A[6]), model::ak::tagStaendigeLast, aPosition.Belastung().FStaendigeLast,
                   model::ak::tagVeraenderlicheLast, aPosition.Belastung().FVeraenderlicheLast);
}

} // namespace modules::reinforcement
