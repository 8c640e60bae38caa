// The main and secondary beam joint drawing: its views, the scale, the order of the scene build, the
// edges, faces and screws, and the hints.
#include "modules/reinforcement/graphics/hn_graphic.h"

#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/view/cad_view.h"
#include "model/positions/control_tags.h"
#include "model/positions/reinforcement/hn_position.h"

#include <algorithm>
#include <cmath>

namespace modules::reinforcement {

using cad::TPoint3D;
using cad::TPointList;

namespace {

// The drawing scale: drawing units per millimetre.
constexpr double cHNScale = 0.5;
// The amplitude of the break lines, drawing units.
constexpr double cHNBreakAmplitude = 10;

// Wood fill names: horizontal for side and end faces, vertical for the main beam's top and bottom.
const QString cHNHolzHorizontal = QStringLiteral("HolzHorizontal");
const QString cHNHolzVertikal = QStringLiteral("HolzVertikal");
// The faces of the secondary beam's top and bottom, whose grain follows the beam's axis.
const QString cHNHolzOben = QStringLiteral("HolzHorizontal2");
const QString cHNHolzUnten = QStringLiteral("HolzHorizontal3");

// An empty result: the members of the fallback length, no screws.
const model::hn::THNResult cHNNoResult{};

// True only when all three coordinates are finite. Screw pairs with any other head are skipped.
bool HNFinite(const TPoint3D& aPoint)
{
    return std::isfinite(aPoint.x) && std::isfinite(aPoint.y) && std::isfinite(aPoint.z);
}

// The corners followed by the break line in reverse, which closes the face's outline.
TPointList HNFace(std::initializer_list<TPoint3D> aCorners, const TPointList& aBreakLine)
{
    TPointList face(aCorners);
    face.insert(face.end(), aBreakLine.rbegin(), aBreakLine.rend());
    return face;
}

} // namespace

THNGraphic::THNGraphic(QWidget* aParent) : TReinforcementGraphic(aParent) {}

THNGraphic::~THNGraphic() = default;

// Stores the view before rebuilding, since SetupView and CalcScale read FHNView.
void THNGraphic::ChangeView(THNGraphicView aView)
{
    FHNView = aView;
    Rebuild_ResetView_ZoomAll();
}

// Returns null when the current position is not a THNPosition.
model::THNPosition* THNGraphic::GetPosition()
{
    return dynamic_cast<model::THNPosition*>(CurrentPosition());
}

void THNGraphic::SetupView()
{
    switch (FHNView) {
    case gv3D:
        SetUpView(cad::csPerspective, {{cad::rotX, 45}, {cad::rotZ, -30}});
        break;
    case gv2DSeite:
        SetUpView(cad::csOrthogonal, {{cad::rotX, 90}});
        break;
    case gv2DOben:
        // Looking down the z axis.
        SetUpView(cad::csOrthogonal, {});
        break;
    }
}

// Example: heights 400 and 300, a main beam of 1200, and a width of 200 plus a secondary length of
// 800 give 1200/650 in 3D, 400/650 in the side view and 1200/900 from above.
void THNGraphic::CalcScale(const model::THNPosition& aPosition)
{
    const double hmax = std::max(aPosition.Haupttraeger().FHoehe, aPosition.Nebentraeger().FHoehe);
    const double L = FGeometry.laengeHaupttraeger;
    const double across = aPosition.Haupttraeger().FBreite + FGeometry.laengeNebentraeger;
    switch (FHNView) {
    case gv3D:
        SetScaleDim(std::max({hmax, L, across}) / 650);
        break;
    case gv2DSeite:
        SetScaleDim(hmax / 650);
        break;
    case gv2DOben:
        SetScaleDim(std::max(L, across) / 900);
        break;
    }
    SetCameraDistance(1000);
}

// The main beam breaks at both ends (V and H). The secondary beam breaks at its free end, once
// across its top and bottom and once on its side face for the side view.
void THNGraphic::CalcBreakLines()
{
    const auto& HT = FGeometry.haupttraeger;
    const auto& NT = FGeometry.nebentraeger;
    FplHaupttraeger_VO.clear();
    FplHaupttraeger_VU.clear();
    FplHaupttraeger_HO.clear();
    FplHaupttraeger_HU.clear();
    FplNebentraeger_O.clear();
    FplNebentraeger_U.clear();
    FplNebentraeger_S.clear();
    GetBreakLinePoints(MakeQuad(HT[0], HT[4], HT[5], HT[1]), cMinusY, cHNBreakAmplitude, FplHaupttraeger_VO,
                       FplHaupttraeger_VU);
    GetBreakLinePoints(MakeQuad(HT[3], HT[7], HT[6], HT[2]), cPlusY, cHNBreakAmplitude, FplHaupttraeger_HO,
                       FplHaupttraeger_HU);
    GetBreakLinePoints(MakeQuad(NT[0], NT[4], NT[7], NT[3]), cMinusX, cHNBreakAmplitude, FplNebentraeger_O,
                       FplNebentraeger_U);
    TPointList dropped;
    // The secondary beam may meet the main beam at an angle, so its direction is taken from its
    // corners rather than from a fixed axis.
    GetBreakLinePoints(MakeQuad(NT[4], NT[5], NT[1], NT[0]), (NT[0] - NT[1]).NormalizeOrOrigin(),
                       cHNBreakAmplitude, FplNebentraeger_S, dropped);
}

void THNGraphic::BuildScene()
{
    // The geometry is reset first, so a missing position leaves nothing to draw.
    FGeometry = THNGeometry{};
    const model::THNPosition* position = GetPosition();
    if (position == nullptr)
        return;
    const model::hn::THNResult* result = position->CurrentResult();
    // Without an article the screws and their dimensions have nothing to stand for.
    const model::hn::THNResult* drawn = result != nullptr && result->Article != nullptr ? result : nullptr;
    SetScale(cHNScale);
    FGeometry =
        BuildHNGeometry(THNGeometryInput::of(*position, drawn != nullptr ? *drawn : cHNNoResult), cHNScale);
    CalcScale(*position);
    CalcBreakLines();
    AddLights(0, 0, 5000);
    DrawRaender();
    DrawSchrauben(drawn);
    DrawDimensions(*position, drawn);
    DrawLoads(*position);
    DrawHaupttraeger();
    DrawNebentraeger();
}

void THNGraphic::DrawRaender()
{
    BeginGroup(QStringLiteral("Raender"), false);
    const auto& HT = FGeometry.haupttraeger;
    const auto& NT = FGeometry.nebentraeger;
    // The main beam has only its long edges, because both ends are break lines. The secondary beam
    // omits the edges of its free end T0–T3–T7–T4.
    constexpr int cHTEdges[4][2] = {{0, 3}, {2, 1}, {4, 7}, {6, 5}};
    constexpr int cNTEdges[8][2] = {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 7}, {1, 5}, {2, 6}};
    for (const auto& edge : cHTEdges)
        AddEdgeLine(HT[edge[0]], HT[edge[1]], 1);
    AddOutlineLines(FplHaupttraeger_VO, FplHaupttraeger_VU);
    AddOutlineLines(FplHaupttraeger_HO, FplHaupttraeger_HU);
    for (const auto& edge : cNTEdges)
        AddEdgeLine(NT[edge[0]], NT[edge[1]], 1);
    if (FHNView == gv2DSeite)
        AddOutlineLines(FplNebentraeger_S, {});
    else
        AddOutlineLines(FplNebentraeger_O, FplNebentraeger_U);
}

void THNGraphic::DrawSchrauben(const model::hn::THNResult* aResult)
{
    // Into the edges' group: the screws have none of their own.
    if (aResult == nullptr)
        return;
    // Each pair places one screw from the secondary beam and one from the main beam, each in its
    // own direction.
    for (const THNScrewPair& pair : FGeometry.pairs) {
        if (!HNFinite(pair.headNT) || !HNFinite(pair.headHT))
            continue;
        AddScrew(aResult->Screw, aResult->Article, pair.headNT, FGeometry.dirNT);
        AddScrew(aResult->Screw, aResult->Article, pair.headHT, FGeometry.dirHT);
    }
}

void THNGraphic::DrawHaupttraeger()
{
    BeginGroup(QStringLiteral("Haupttraeger"), false);
    const auto& HT = FGeometry.haupttraeger;
    AddQuadPolyline(cMinusX, HT[0], HT[4], HT[7], HT[3], cHNHolzHorizontal);
    AddQuadPolyline(cPlusX, HT[1], HT[5], HT[6], HT[2], cHNHolzHorizontal);
    // The top and bottom faces run between the break lines of both ends, and the end faces lie
    // between the upper and lower lines of one break.
    AddStripSolids(cColorEdge, FplHaupttraeger_VO, FplHaupttraeger_HO, cPlusZ, cHNHolzVertikal);
    AddStripSolids(cColorEdge, FplHaupttraeger_VU, FplHaupttraeger_HU, cMinusZ, cHNHolzVertikal);
    AddStripSolids(cColorEdge, FplHaupttraeger_VO, FplHaupttraeger_VU, cMinusY, cHNHolzHorizontal);
    AddStripSolids(cColorEdge, FplHaupttraeger_HO, FplHaupttraeger_HU, cPlusY, cHNHolzHorizontal);
}

void THNGraphic::DrawNebentraeger()
{
    BeginGroup(QStringLiteral("Nebentraeger"), false);
    const auto& NT = FGeometry.nebentraeger;
    const TPoint3D axis = (NT[1] - NT[0]).NormalizeOrOrigin();
    // The side face is the side break line closed through NT1 and NT5.
    if (FHNView == gv2DSeite) {
        TPointList side = FplNebentraeger_S;
        side.push_back(NT[1]);
        side.push_back(NT[5]);
        AddClosedPolyline((NT[0] - NT[3]).NormalizeOrOrigin(), side, 0, cHNHolzHorizontal);
        return;
    }
    // The grain of the top and the bottom face runs along the beam, whatever its angle.
    const auto top = [&] {
        AddClosedPolyline(cPlusZ, HNFace({NT[0], NT[1], NT[2]}, FplNebentraeger_O), 0,
                          AlignTexture(axis, cPlusZ, cHNHolzOben));
    };
    // From above, only the top face shows.
    if (FHNView == gv2DOben) {
        top();
        return;
    }
    // The two side faces and the free-end break face come before the top and bottom.
    AddQuadPolyline((NT[0] - NT[3]).NormalizeOrOrigin(), NT[0], NT[4], NT[5], NT[1], cHNHolzHorizontal);
    AddQuadPolyline((NT[3] - NT[0]).NormalizeOrOrigin(), NT[3], NT[7], NT[6], NT[2], cHNHolzHorizontal);
    AddStripSolids(cColorEdge, FplNebentraeger_O, FplNebentraeger_U, (NT[0] - NT[1]).NormalizeOrOrigin(),
                   cHNHolzHorizontal);
    top();
    AddClosedPolyline(cMinusZ, HNFace({NT[4], NT[5], NT[6]}, FplNebentraeger_U), 0,
                      AlignTexture(axis, cMinusZ, cHNHolzUnten));
}

QString THNGraphic::GetHintText(cad::TUniversalCADObject* aConstruction)
{
    // The spacings share one text number, as do the edge distance and the support module's end
    // distance.
    static constexpr THint cHNHints[] = {
        {model::hn::tagHaupttraegerHoehe, 20000252},
        {model::hn::tagHaupttraegerBreite, 20000253},
        {model::hn::tagNebentraegerHoehe, 20000254},
        {model::hn::tagNebentraegerBreite, 20000255},
        {model::hn::tagAnschlusswinkel, 20000256},
        {model::hn::tagStaendigeLast, 20000027},
        {model::hn::tagVeraenderlicheLast, 20000029},
        {idMontagemass, 20000257},
        {idRandabstandNT, 20000066},
        {idSchraubenabstandSC, 20000067},
        {idSchraubenabstandNT, 20000067},
        {idSchraubenabstandHT, 20000067},
    };
    return HintText(aConstruction, cHNHints);
}

} // namespace modules::reinforcement
