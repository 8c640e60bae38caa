// The notch reinforcement drawing: the dimensions of the members, of the load distance and of the
// screw row, and the loads; each is a construction sorted by the tag of its editor or by its result
// id.
#include "modules/reinforcement/graphics/ak_graphic.h"

#include "cad/document/universal_cad_list.h"
#include "core/objectstore/store_locale.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/ak_position.h"

#include <QString>

#include <algorithm>

namespace modules::reinforcement {

using cad::TPoint3D;

namespace {

// Whole millimetres.
QString AKMm(double aValue)
{
    return QString::asprintf("%.0f", aValue);
}

// The load distance is drawn at most this long (mm); its text always shows the value.
constexpr double cAKMaxLoadDistance = 200;
// A load arrow of factor 1 is this long (mm), its label stands 2/3 of it above the arrow's start.
constexpr double cAKArrowLength = 70;
constexpr double cAKArrowBelowSupport = 25;

// A load with two decimals in the program's number format.
QString AKKn(double aValue)
{
    return objectstore::StoreLocale().toString(aValue, 'f', 2);
}

} // namespace

void TAKGraphic::DrawDimensions(const model::TAKPosition& aPosition)
{
    using namespace model::ak;
    BeginGroup(QStringLiteral("Dimensions"), true);
    const auto& T = FplTraeger;
    const auto& A = FplAuflager;
    const double u = Scale();
    const bool front = FGraphicView == gv2DVorn;
    const bool side = FGraphicView == gv2DSeite;
    const auto dimension = [this](int aId, const TPoint3D& aFrom, const TPoint3D& aTo,
                                  const TPoint3D& aDirection, double aLevel, int aAttachment,
                                  const QString& aText, int aCount = 1) {
        AddDimensionConstruction(aId, aFrom, aTo, aDirection, aText, aAttachment, aLevel, 0, aCount, true);
    };

    switch (FGraphicInput) {
    case giBauteile: {
        const QString h = AKMm(aPosition.Traeger().FHoehe);
        const QString hef = AKMm(aPosition.Traeger().FHoeheResttraeger);
        if (front) {
            // The heights stand outside whichever of beam and support is wider.
            dimension(tagTraegerHoehe, T[2], T[12], cPlusX, std::max(T[1].x, A[1].x), 4, h);
            dimension(tagTraegerHoeheResttraeger, T[0], T[4], cMinusX, std::min(T[0].x, A[0].x), 6, hef);
        } else {
            // Clear of the break line of the cut end.
            dimension(tagTraegerHoehe, T[2], T[12], cMinusY, T[3].y - 10, 4, h);
            dimension(tagTraegerHoeheResttraeger, T[0], T[4], side ? cPlusY : cMinusX, 0, 6, hef);
        }
        if (!side) {
            dimension(tagTraegerBreite, T[0], T[1], cPlusZ, 0, 8, AKMm(aPosition.Traeger().FBreite));
            dimension(tagAuflagerBreite, A[7], A[6], cMinusZ, 0, 2, AKMm(aPosition.Auflager().FBreite));
        }
        if (!front) {
            dimension(tagAuflagerAbstand, {T[1].x, A[2].y, T[1].z}, {T[1].x, 0, T[1].z}, cPlusZ, 0, 8,
                      AKMm(aPosition.Auflager().FAbstand));
            dimension(tagAuflagerLaenge, A[4], A[7], cMinusZ, 0, 2, AKMm(aPosition.Auflager().FLaenge));
            dimension(tagAuflagerUeberstand, T[1], {T[1].x, A[1].y, T[1].z}, cPlusZ, 0, 8,
                      AKMm(aPosition.Auflager().FUeberstand));
        }
        break;
    }
    case giBelastung:
        if (!front) {
            const double e = aPosition.Belastung().FAbstandEinwirkung;
            const TPoint3D C{0, aPosition.Auflager().FAbstand * u, T[0].z};
            dimension(tagAbstandEinwirkung, C, C + TPoint3D{0, -std::min(e, cAKMaxLoadDistance) * u, 0},
                      cPlusZ, 0, 8, AKMm(e));
        }
        break;
    case giSchrauben: {
        // Without a result there is no screw row to dimension.
        const model::ak::TAKResult* result = CurrentResult(aPosition);
        if (result == nullptr)
            break;
        const double aE0 = result->Abstand_a_E0 * u;
        const double aE90 = result->Abstand_a_E90 * u;
        if (!front)
            dimension(idAbstandE0, T[10], T[10] + TPoint3D{0, -aE0, 0}, cMinusZ, 0, 2,
                      AKMm(result->Abstand_a_E0));
        if (!side) {
            const TPoint3D RL{T[0].x, -aE0, T[0].z};
            const TPoint3D RR{T[1].x, -aE0, T[1].z};
            const QString edge = AKMm(result->Abstand_a_E90);
            dimension(idRandabstand, RL, RL + TPoint3D{aE90, 0, 0}, cPlusZ, 0, 8, edge);
            dimension(idRandabstand, RR, RR + TPoint3D{-aE90, 0, 0}, cPlusZ, 0, 8, edge);
            if (result->AnzahlSchrauben > 1)
                dimension(idSchraubenabstand, RL + TPoint3D{aE90, 0, 0}, RR + TPoint3D{-aE90, 0, 0}, cPlusZ,
                          0, 8, AKMm(result->Abstand_a_S90), result->AnzahlSchrauben - 1);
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
    // The offsets along the beam from the support's centre; the front view sets them off across it,
    // the other way round.
    const bool front = FGraphicView == gv2DVorn;
    const TPoint3D M = A[4].Middle(A[6]);
    const auto at = [&](double aAlong, double aUp) {
        return front ? M + TPoint3D{-aAlong * u, 0, aUp * u} : M + TPoint3D{0, aAlong * u, aUp * u};
    };

    AddConstruction(QStringLiteral("Last Achse Z"), 0, true);
    AddAxisLine(A[0].Middle(A[2]), cPlusZ);

    AddConstruction(QStringLiteral("Abstand Einwirkung"), 0, true);
    const double e = std::min(aPosition.Belastung().FAbstandEinwirkung, cAKMaxLoadDistance);
    // An arrow 20 long that ends on the top face where the load acts.
    AddLoadArrow(cColorBlack, {0, (aPosition.Auflager().FAbstand - e) * u, FplTraeger[0].z + 20 * u}, cMinusZ,
                 20 / cAKArrowLength);

    const double labelUp = -(2.0 / 3.0 * cAKArrowLength + cAKArrowBelowSupport);
    const double arrowUp = -(cAKArrowBelowSupport + cAKArrowLength);
    AddConstruction(QStringLiteral("Staendige Last"), model::ak::tagStaendigeLast, true);
    AddLabel(cColorBlack, at(30, labelUp), AKKn(aPosition.Belastung().FStaendigeLast), 6);
    AddLoadArrow(cColorBlack, at(20, arrowUp), cPlusZ, 1.0);

    AddConstruction(QStringLiteral("Veraenderliche Last"), model::ak::tagVeraenderlicheLast, true);
    AddLabel(cColorGrey, at(-30, labelUp), AKKn(aPosition.Belastung().FVeraenderlicheLast), 4);
    AddLoadArrow(cColorGrey, at(-20, arrowUp), cPlusZ, 1.0);
}

} // namespace modules::reinforcement
