// The main and secondary beam joint drawing: the dimensions of the members with the connection
// angle, of the installation dimension and the screw spacings, and the loads; each is a construction
// sorted by the tag of its editor or by its result id.
#include "modules/reinforcement/graphics/hn_graphic.h"

#include "cad/entities/line.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/hn_position.h"

#include <QString>

#include <cmath>

namespace modules::reinforcement {

using cad::TPoint3D;

namespace {

bool HNFinitePoint(const TPoint3D& aPoint)
{
    return std::isfinite(aPoint.x) && std::isfinite(aPoint.y) && std::isfinite(aPoint.z);
}

// The line type of the auxiliary lines from the installation dimension to the screw heads.
constexpr std::int32_t cHNAuxiliaryLineType = 1;
// The load arrows, mm: tip and shaft 30 + 40 long, starting 25 above the top faces; the label
// stands two thirds of the arrow above its start.
constexpr double cHNArrowStart = 25 + 30 + 40;
constexpr double cHNLabelHeight = 25 + 2.0 / 3.0 * (30 + 40);

} // namespace

void THNGraphic::DrawDimensions(const model::THNPosition& aPosition, const model::hn::THNResult* aResult)
{
    BeginGroup(QStringLiteral("Dimensions"), true);
    const auto& HT = FGeometry.haupttraeger;
    const auto& NT = FGeometry.nebentraeger;
    const bool side = FHNView == gv2DSeite;
    const bool top = FHNView == gv2DOben;
    switch (FGraphicInput) {
    case giBauteile: {
        const TPoint3D out = (NT[0] - NT[1]).NormalizeOrOrigin();
        if (!top)
            AddDimensionConstruction(model::hn::tagHaupttraegerHoehe, HT[1], HT[5], cPlusX,
                                     Mm(aPosition.Haupttraeger().FHoehe), 4, 0, 0, 1, true);
        AddDimensionConstruction(model::hn::tagHaupttraegerBreite, HT[3], HT[2], side ? cPlusZ : cPlusY,
                                 Mm(aPosition.Haupttraeger().FBreite), 8, 0, side ? 0 : 10, 1, true);
        if (!top)
            AddDimensionConstruction(model::hn::tagNebentraegerHoehe, NT[0], NT[4], side ? cMinusX : out,
                                     Mm(aPosition.Nebentraeger().FHoehe), 6, 0, 10, 1, true);
        if (side)
            break;
        AddDimensionConstruction(model::hn::tagNebentraegerBreite, NT[0], NT[3], out,
                                 Mm(aPosition.Nebentraeger().FBreite), 6, 0, 10, 1, true);
        // The arc between the secondary beam's edge at +y and the joint face.
        const double sd = ScaleDim();
        const TPoint3D u23 = (NT[3] - NT[2]).NormalizeOrOrigin();
        const TPoint3D C = NT[2] + u23 * (20 * sd) + TPoint3D{0, 20 * sd, 0};
        AddArcDimensionConstruction(model::hn::tagAnschlusswinkel, C, C + u23 * (50 * sd),
                                    C + TPoint3D{0, 50 * sd, 0}, cPlusZ,
                                    Mm(aPosition.Nebentraeger().FAnschlusswinkel), 9);
        break;
    }
    case giBelastung:
        break;
    case giSchrauben:
        if (aResult != nullptr)
            DrawScrewDimensions(*aResult);
        break;
    }
}

void THNGraphic::DrawScrewDimensions(const model::hn::THNResult& aResult)
{
    const auto& HT = FGeometry.haupttraeger;
    const auto& NT = FGeometry.nebentraeger;
    const double s = Scale();
    // A value that is no number draws no dimension: nothing undefined reaches the document.
    const auto dimension = [this](int aId, const TPoint3D& aFrom, const TPoint3D& aTo,
                                  const TPoint3D& aDirection, double aValue, int aAttachment, double aLevel,
                                  double aExtra, int aCount) {
        if (!std::isfinite(aValue) || !HNFinitePoint(aFrom) || !HNFinitePoint(aTo))
            return;
        AddDimensionConstruction(aId, aFrom, aTo, aDirection, Mm(aValue), aAttachment, aLevel, aExtra, aCount,
                                 true);
    };
    const double aMD = aResult.Montagemass_a_MD;
    const double aE90 = aResult.Abstand_a_E90_NT;
    const double aSC = aResult.Abstand_a_SC;
    // Only whole pairs are laid out.
    const int pairs = aResult.AnzahlSchrauben / 2;

    if (FHNView != gv2DOben) {
        // The installation dimension on both sides of the joint face, each with an auxiliary line from
        // its outer end to the head of the first pair, both lifted by one unit above the top faces.
        const TPoint3D lift{0, 0, s};
        const TPoint3D outerNT{HT[3].x - aMD * s, HT[3].y, HT[3].z};
        const TPoint3D outerHT{HT[3].x + aMD * s, HT[3].y, HT[3].z};
        const auto auxiliary = [&](const TPoint3D& aOuter, const TPoint3D& aHead) {
            if (!HNFinitePoint(aOuter) || !HNFinitePoint(aHead))
                return;
            if (cad::TLine_* line = AddLineEntity(cColorGrey, aOuter + lift, aHead + lift, 1))
                line->SetLineTypeID(cHNAuxiliaryLineType);
        };
        dimension(idMontagemass, outerNT, HT[3], cPlusZ, aMD, 8, 0, 0, 1);
        auxiliary(outerNT, FGeometry.pntNTScrew);
        dimension(idMontagemass, HT[3], outerHT, cPlusZ, aMD, 8, 0, 0, 1);
        auxiliary(outerHT, FGeometry.pntHTScrew);
    }
    if (FHNView == gv2DSeite)
        return;
    const TPoint3D u03 = (NT[3] - NT[0]).NormalizeOrOrigin();
    const TPoint3D u30 = u03 * -1.0;
    const TPoint3D out = (NT[0] - NT[1]).NormalizeOrOrigin();
    dimension(idRandabstandNT, NT[3], NT[3] + u30 * (aE90 * s), (NT[3] - NT[2]).NormalizeOrOrigin(), aE90, 6,
              0, 10, 1);
    dimension(idRandabstandNT, NT[0], NT[0] + u03 * (aE90 * s), out, aE90, 6, 0, 10, 1);
    dimension(idSchraubenabstandSC, NT[0] + u03 * (aE90 * s), NT[0] + u03 * ((aE90 + aSC) * s), out, aSC, 6,
              0, 10, 1);
    if (pairs < 2)
        return;
    dimension(idSchraubenabstandNT, NT[3] + u30 * (aE90 * s), NT[0] + u03 * ((aE90 + aSC) * s), out,
              aResult.Abstand_a_S90_NT, 6, 0, 10, pairs - 1);
    const TPoint3D u21 = (HT[1] - HT[2]).NormalizeOrOrigin();
    dimension(idSchraubenabstandHT, FGeometry.pntHTScrew,
              FGeometry.pntHTScrew + u21 * ((pairs - 1) * aResult.Abstand_a_S0_HT * s), cPlusX,
              aResult.Abstand_a_S0_HT, 4, HT[2].x, 0, pairs - 1);
}

void THNGraphic::DrawLoads(const model::THNPosition& aPosition)
{
    BeginGroup(QStringLiteral("Loads"), true);
    if (FGraphicInput != giBelastung)
        return;
    const double s = Scale();
    AddConstruction(QStringLiteral("Last Achse Z"), 0, true);
    AddAxisLine(cad::cOrigin3D, cPlusZ);
    // From above the arrows would stand on end: the axis alone.
    if (FHNView == gv2DOben)
        return;
    // The permanent load on one side of the axis, the variable load on the other: along the main
    // beam in the 3D view, across it in the side view.
    const bool side = FHNView == gv2DSeite;
    const auto at = [&](double aOffset, double aUp) {
        return side ? TPoint3D{-aOffset * s, 0, aUp * s} : TPoint3D{0, aOffset * s, aUp * s};
    };
    AddConstruction(QStringLiteral("Staendige Last"), model::hn::tagStaendigeLast, true);
    AddLabel(cColorBlack, at(30, cHNLabelHeight), Kn(aPosition.Belastung().FStaendigeLast), 6);
    AddLoadArrow(cColorBlack, at(20, cHNArrowStart), cMinusZ, 1.0);
    AddConstruction(QStringLiteral("Veraenderliche Last"), model::hn::tagVeraenderlicheLast, true);
    AddLabel(cColorGrey, at(-30, cHNLabelHeight), Kn(aPosition.Belastung().FVeraenderlicheLast), 4);
    AddLoadArrow(cColorGrey, at(-20, cHNArrowStart), cMinusZ, 1.0);
}

} // namespace modules::reinforcement
