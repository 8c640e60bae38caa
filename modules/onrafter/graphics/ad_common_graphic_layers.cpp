// The layers of the on-rafter build-up drawing: the edges, and the faces of building, roof, rafters,
// boarding, insulation and counter battens with the materials of the drawings.
#include "modules/onrafter/graphics/ad_common_graphic.h"

#include "cad/document/cad_document.h"
#include "model/positions/onrafter/ad_position.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace modules::onrafter {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;

namespace {

using TEdges = std::vector<std::pair<int, int>>;

// The ground outline, wall tops and corners of a building with four walls of their own height.
const TEdges cEdgesBuilding = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                               {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
// The gable building: its wall tops run over the gable tops 8 and 9.
const TEdges cEdgesBuildingGable = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 8}, {8, 5}, {5, 6},
                                    {6, 9}, {9, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
// The roofs: the underside's eaves outline, the top side with hips and ridge, the thickness at the
// four eaves corners.
const TEdges cEdgesRoofMonoPitch = cEdgesBuilding;
const TEdges cEdgesRoofGable = {{0, 4},  {4, 1},  {1, 2}, {2, 5}, {5, 3}, {3, 0}, {6, 10}, {10, 7}, {7, 8},
                                {8, 11}, {11, 9}, {9, 6}, {0, 6}, {1, 7}, {2, 8}, {3, 9},  {10, 11}};
const TEdges cEdgesRoofHip = {{0, 1},  {1, 2}, {2, 3}, {3, 0}, {6, 10}, {10, 7}, {6, 7}, {7, 8},  {8, 11},
                              {11, 9}, {8, 9}, {9, 6}, {0, 6}, {1, 7},  {2, 8},  {3, 9}, {10, 11}};
// A rafter of the 3D view: its long edges and its vertical end edges (its cut ends are jagged).
const TEdges cEdgesRafter = {{1, 2}, {3, 0}, {5, 6}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
// Every edge of a box.
const TEdges cEdgesBox = cEdgesBuilding;
// The front end face of a box.
const TEdges cEdgesFront = {{0, 1}, {1, 5}, {5, 4}, {4, 0}};

} // namespace

// ---- edges

void TADCommonGraphic::DrawRaender(const model::TADCommonPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Raender"), 0, false);
    const auto edges = [this](const TPointList& aPoints, const TEdges& aEdges) {
        for (const auto& [from, to] : aEdges)
            AddEdgeLine(PointAt(aPoints, std::size_t(from)), PointAt(aPoints, std::size_t(to)), 1);
    };
    const auto outline = [this](const TPointList& aA, const TPointList& aB) { AddOutlineLines(aA, aB); };
    switch (GraphicInput()) {
    case giGebaeude:
        switch (aPosition.Gebaeude().FGebaeude) {
        case gdPult:
            edges(FplGebaeude, cEdgesBuilding);
            edges(FplDachAussen, cEdgesRoofMonoPitch);
            break;
        case gdSattel:
            edges(FplGebaeude, cEdgesBuildingGable);
            edges(FplDachAussen, cEdgesRoofGable);
            break;
        case gdWalm:
            edges(FplGebaeude, cEdgesBuilding);
            edges(FplDachAussen, cEdgesRoofHip);
            break;
        default:
            break;
        }
        break;
    case giSystem:
    case giSchrauben:
    case giAbstaende:
        switch (GraphicView()) {
        case gv3D:
            for (const auto& [box, cut] : {std::pair{&FplSparrenLinks, &FSparrenLinksCut},
                                           std::pair{&FplSparrenMitte, &FSparrenMitteCut},
                                           std::pair{&FplSparrenRechts, &FSparrenRechtsCut}}) {
                edges(*box, cEdgesRafter);
                outline(cut->VO, cut->VU);
                outline(cut->HO, cut->HU);
            }
            for (const TADCutLines* cut : {&FSchalungCut, &FDaemmstoffCut}) {
                outline(cut->VO, cut->VU);
                outline(cut->RO, cut->RU);
                outline(cut->HO, cut->HU);
                outline(cut->LO, cut->LU);
            }
            for (const TPointList* box : {&FplKonterlatteLinks, &FplKonterlatteMitte, &FplKonterlatteRechts})
                edges(*box, cEdgesBox);
            break;
        case gv2DVorn:
            for (const TPointList* box : {&FplSparrenLinks, &FplSparrenMitte, &FplSparrenRechts})
                edges(*box, cEdgesFront);
            outline(FSchalungCut.R, FSchalungCut.L);
            outline(FDaemmstoffCut.R, FDaemmstoffCut.L);
            for (const TPointList* box : {&FplKonterlatteLinks, &FplKonterlatteMitte, &FplKonterlatteRechts})
                edges(*box, cEdgesFront);
            break;
        case gv2DSeite:
            for (const TADCutLines* cut :
                 {&FSparrenLinksCut, &FSchalungCut, &FDaemmstoffCut, &FKonterlatteLinksCut})
                outline(cut->R, cut->L);
            break;
        }
        break;
    case giBelastung:
        break;
    }
}

// ---- faces

// ---- overview

void TADCommonGraphic::DrawGebaeude(const model::TADCommonPosition& aPosition)
{
    BeginFaceLayer(QStringLiteral("Gebaeude"));
    const TPointList& P = FplGebaeude;
    const auto p = [&P](std::size_t i) { return PointAt(P, i); };
    const QString brush = QStringLiteral("Gebaeude");
    const auto face = [&](const TPoint3D& aNormal, std::size_t a, std::size_t b, std::size_t c,
                          std::size_t d) { AddQuadPolyline(aNormal, p(a), p(b), p(c), p(d), brush); };
    // The walls and the ground; no face over the wall tops, which the roof covers.
    switch (aPosition.Gebaeude().FGebaeude) {
    case gdPult:
    case gdWalm:
        face(cMinusY, 0, 1, 5, 4);
        face(cPlusX, 1, 2, 6, 5);
        face(cPlusY, 2, 6, 7, 3);
        face(cMinusX, 0, 3, 7, 4);
        face(cMinusZ, 0, 1, 2, 3);
        break;
    case gdSattel:
        face(cMinusY, 0, 1, 5, 4);
        // The gable triangles, their first corner repeated.
        face(cMinusY, 4, 5, 8, 4);
        face(cPlusX, 1, 2, 6, 5);
        face(cPlusY, 2, 6, 7, 3);
        face(cPlusY, 6, 7, 9, 6);
        face(cMinusX, 0, 3, 7, 4);
        face(cMinusZ, 0, 1, 2, 3);
        break;
    default:
        break;
    }
}

void TADCommonGraphic::DrawDach(const model::TADCommonPosition& aPosition)
{
    BeginFaceLayer(QStringLiteral("Dach"));
    const TPointList& R = FplDachAussen;
    const auto r = [&R](std::size_t i) { return PointAt(R, i); };
    const QString brush = QStringLiteral("Dach");
    const auto face = [&](const TPoint3D& aNormal, std::size_t a, std::size_t b, std::size_t c,
                          std::size_t d) { AddQuadSolid(aNormal, r(a), r(b), r(c), r(d), brush); };
    switch (aPosition.Gebaeude().FGebaeude) {
    case gdPult:
        face(cPlusX, 1, 2, 6, 5);
        face(cMinusY, 0, 1, 5, 4);
        face(cMinusX, 0, 3, 7, 4);
        face(cPlusY, 2, 3, 7, 6);
        face(cMinusZ, 0, 1, 2, 3);
        face(cPlusZ, 4, 5, 6, 7);
        break;
    case gdSattel:
        face(cPlusX, 1, 2, 8, 7);
        face(cMinusY, 0, 4, 10, 6);
        face(cMinusY, 4, 1, 7, 10);
        face(cMinusX, 0, 3, 9, 6);
        face(cPlusY, 3, 5, 11, 9);
        face(cPlusY, 2, 8, 11, 5);
        face(cMinusZ, 0, 4, 5, 3);
        face(cMinusZ, 1, 2, 5, 4);
        face(cPlusZ, 6, 10, 11, 9);
        face(cPlusZ, 7, 8, 11, 10);
        break;
    case gdWalm:
        face(cPlusX, 1, 2, 8, 7);
        face(cMinusY, 0, 1, 7, 6);
        face(cMinusX, 0, 3, 9, 6);
        face(cPlusY, 2, 8, 9, 3);
        face(cMinusZ, 0, 1, 2, 3);
        face(cPlusZ, 6, 10, 11, 9);
        face(cPlusZ, 7, 8, 11, 10);
        // The hip ends: triangles, their first corner repeated.
        face(cPlusZ, 6, 7, 10, 6);
        face(cPlusZ, 8, 11, 9, 8);
        break;
    default:
        break;
    }
}

// ---- detail

void TADCommonGraphic::DrawSparren()
{
    BeginFaceLayer(QStringLiteral("Sparren"));
    if (GraphicView() == gv2DSeite) {
        // The section of the left rafter, its grain along the rafter.
        AddSideSection(FplSparrenLinks, FSparrenLinksCut, QStringLiteral("HolzHorizontal2"));
        return;
    }
    for (const auto& [box, cut] :
         {std::pair{&FplSparrenLinks, &FSparrenLinksCut}, std::pair{&FplSparrenMitte, &FSparrenMitteCut},
          std::pair{&FplSparrenRechts, &FSparrenRechtsCut}})
        AddCutMember(*box, *cut, QStringLiteral("HolzHorizontal"), QStringLiteral("HolzVertikal"),
                     QStringLiteral("HolzHorizontal2"), QStringLiteral("HolzHorizontal3"));
}

void TADCommonGraphic::DrawLayerSection(const TPointList& aBox, const TADCutLines& aCut,
                                        const QString& aBrush, const std::array<TPoint3D, 4>& aStripNormals)
{
    switch (GraphicView()) {
    case gv2DVorn:
        AddStripSolids(cColorEdge, aCut.R, aCut.L, cMinusY, aBrush);
        break;
    case gv2DSeite:
        AddStripSolids(cColorEdge, aCut.R, aCut.L, cMinusX, aBrush);
        break;
    case gv3D:
        // The four jagged sides, then the top through their lower lines; no face underneath.
        AddLayerBands(aBox, aCut, aBrush, aStripNormals);
        break;
    }
}

void TADCommonGraphic::DrawSchalung()
{
    BeginFaceLayer(QStringLiteral("Schalung"));
    DrawLayerSection(FplSchalung, FSchalungCut, QStringLiteral("Schalung"), BoardingBandNormals(FplSchalung));
}

void TADCommonGraphic::DrawDaemmstoff()
{
    BeginFaceLayer(QStringLiteral("Daemmstoff"));
    DrawLayerSection(FplDaemmstoff, FDaemmstoffCut, QStringLiteral("Daemmstoff"),
                     InsulationBandNormals(FplDaemmstoff));
}

void TADCommonGraphic::DrawKonterlattung()
{
    BeginFaceLayer(QStringLiteral("Konterlattung"));
    if (GraphicView() == gv2DSeite) {
        // The section of the left batten, its grain along the batten.
        AddSideSection(FplKonterlatteLinks, FKonterlatteLinksCut, QStringLiteral("LattungVertikal2"));
        return;
    }
    const QString ends = QStringLiteral("LattungVertikal");
    const QString top = QStringLiteral("LattungHorizontal");
    for (const TPointList* box : {&FplKonterlatteLinks, &FplKonterlatteMitte, &FplKonterlatteRechts}) {
        const TPointList& K = *box;
        const auto k = [&K](std::size_t i) { return PointAt(K, i); };
        AddQuadSolid(cMinusY, k(0), k(1), k(5), k(4), ends);
        AddQuadSolid(cPlusY, k(3), k(2), k(6), k(7), ends);
        AddQuadSolid(cPlusZ, k(4), k(5), k(6), k(7), top);
        // The sides, the grain along the batten; no face underneath, on the insulation.
        AddMemberSides(K, QStringLiteral("LattungVertikal2"), QStringLiteral("LattungVertikal3"));
    }
}

} // namespace modules::onrafter
