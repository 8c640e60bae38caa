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

constexpr TPoint3D cPlusX{1, 0, 0};
constexpr TPoint3D cMinusX{-1, 0, 0};
constexpr TPoint3D cPlusY{0, 1, 0};
constexpr TPoint3D cMinusY{0, -1, 0};
constexpr TPoint3D cPlusZ{0, 0, 1};
constexpr TPoint3D cMinusZ{0, 0, -1};

// Faces point along the difference of two corners; a degenerate part (a zero thickness) faces up.
TPoint3D Direction(const TPoint3D& aTo, const TPoint3D& aFrom)
{
    const TPoint3D d = (aTo - aFrom).NormalizeOrOrigin();
    return d.Norm() > 0 ? d : cPlusZ;
}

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

void TADCommonGraphic::BeginFaceLayer(const QString& aName)
{
    GetOrCreateGroup(aName, 0, false);
    // The colour of a face whose material the library lacks.
    Document()->SetCurrentColIndex(cColorGrey);
}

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
    const QString end = QStringLiteral("HolzHorizontal");
    const QString length = QStringLiteral("HolzVertikal");
    if (GraphicView() == gv2DSeite) {
        // The section of the left rafter, its grain along the rafter.
        const TPointList& X = FplSparrenLinks;
        const QString brush =
            AlignTexture(Direction(PointAt(X, 2), PointAt(X, 1)), cMinusX, QStringLiteral("HolzHorizontal2"));
        AddStripSolids(cColorEdge, FSparrenLinksCut.R, FSparrenLinksCut.L, cMinusX, brush);
        return;
    }
    for (const auto& [box, cut] :
         {std::pair{&FplSparrenLinks, &FSparrenLinksCut}, std::pair{&FplSparrenMitte, &FSparrenMitteCut},
          std::pair{&FplSparrenRechts, &FSparrenRechtsCut}}) {
        const TPointList& X = *box;
        const auto x = [&X](std::size_t i) { return PointAt(X, i); };
        // The jagged cut ends.
        AddStripSolids(cColorEdge, cut->VO, cut->VU, Direction(x(0), x(3)), end);
        AddStripSolids(cColorEdge, cut->HO, cut->HU, Direction(x(3), x(0)), end);
        // The sides, the grain along the rafter.
        QString brush = AlignTexture(Direction(x(2), x(1)), cPlusX, QStringLiteral("HolzHorizontal2"));
        FplTmp = {x(1), x(2), x(6), x(5)};
        AddClosedPolyline(cPlusX, FplTmp, 0, brush);
        brush = AlignTexture(Direction(x(3), x(0)), cMinusX, QStringLiteral("HolzHorizontal3"));
        FplTmp = {x(0), x(3), x(7), x(4)};
        AddClosedPolyline(cMinusX, FplTmp, 0, brush);
        // Underside and top, each between the jagged ends.
        const auto between = [this](const TPointList& aFront, const TPointList& aBack) {
            FplTmp = aFront;
            FplTmp.insert(FplTmp.end(), aBack.rbegin(), aBack.rend());
        };
        between(cut->VO, cut->HO);
        AddClosedPolyline(Direction(x(4), x(0)), FplTmp, 0, length);
        between(cut->VU, cut->HU);
        AddClosedPolyline(Direction(x(0), x(4)), FplTmp, 0, length);
    }
}

void TADCommonGraphic::DrawLayerSection(const TPointList& aBox, const TADCutLines& aCut,
                                        const QString& aBrush, const TPoint3D (&aStripNormals)[4])
{
    switch (GraphicView()) {
    case gv2DVorn:
        AddStripSolids(cColorEdge, aCut.R, aCut.L, cMinusY, aBrush);
        break;
    case gv2DSeite:
        AddStripSolids(cColorEdge, aCut.R, aCut.L, cMinusX, aBrush);
        break;
    case gv3D: {
        // The four jagged sides, then the top through their lower lines; no face underneath.
        const std::pair<const TPointList*, const TPointList*> sides[] = {
            {&aCut.VO, &aCut.VU}, {&aCut.RO, &aCut.RU}, {&aCut.HO, &aCut.HU}, {&aCut.LO, &aCut.LU}};
        for (std::size_t i = 0; i < 4; ++i)
            AddStripSolids(cColorEdge, *sides[i].first, *sides[i].second, aStripNormals[i], aBrush);
        FplTmp.clear();
        for (const TPointList* line : {&aCut.VO, &aCut.RO, &aCut.HO, &aCut.LO})
            FplTmp.insert(FplTmp.end(), line->begin(), line->end());
        AddClosedPolyline(Direction(PointAt(aBox, 4), PointAt(aBox, 0)), FplTmp, 0, aBrush);
        break;
    }
    }
}

void TADCommonGraphic::DrawSchalung()
{
    BeginFaceLayer(QStringLiteral("Schalung"));
    const TPointList& S = FplSchalung;
    const auto s = [&S](std::size_t i) { return PointAt(S, i); };
    const TPoint3D normals[4] = {Direction(s(0), s(3)), Direction(s(1), s(0)), Direction(s(3), s(0)),
                                 Direction(s(0), s(1))};
    DrawLayerSection(S, FSchalungCut, QStringLiteral("Schalung"), normals);
}

void TADCommonGraphic::DrawDaemmstoff()
{
    BeginFaceLayer(QStringLiteral("Daemmstoff"));
    const TPointList& D = FplDaemmstoff;
    const auto d = [&D](std::size_t i) { return PointAt(D, i); };
    const TPoint3D normals[4] = {Direction(d(0), d(3)), Direction(d(1), d(0)), Direction(d(2), d(1)),
                                 Direction(d(3), d(2))};
    DrawLayerSection(D, FDaemmstoffCut, QStringLiteral("Daemmstoff"), normals);
}

void TADCommonGraphic::DrawKonterlattung()
{
    BeginFaceLayer(QStringLiteral("Konterlattung"));
    if (GraphicView() == gv2DSeite) {
        // The section of the left batten, its grain along the batten.
        const TPointList& K = FplKonterlatteLinks;
        const QString brush = AlignTexture(Direction(PointAt(K, 2), PointAt(K, 1)), cMinusX,
                                           QStringLiteral("LattungVertikal2"));
        AddStripSolids(cColorEdge, FKonterlatteLinksCut.R, FKonterlatteLinksCut.L, cMinusX, brush);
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
        QString brush = AlignTexture(Direction(k(2), k(1)), cPlusX, QStringLiteral("LattungVertikal2"));
        FplTmp = {k(1), k(2), k(6), k(5)};
        AddClosedPolyline(cPlusX, FplTmp, 0, brush);
        brush = AlignTexture(Direction(k(3), k(0)), cMinusX, QStringLiteral("LattungVertikal3"));
        FplTmp = {k(0), k(3), k(7), k(4)};
        AddClosedPolyline(cMinusX, FplTmp, 0, brush);
    }
}

} // namespace modules::onrafter
