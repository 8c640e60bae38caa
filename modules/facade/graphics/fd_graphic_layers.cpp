// The layers of the facade drawing: the edges, and the faces of the building, the posts, boarding,
// insulation and counter battens with the materials of the drawings.
#include "modules/facade/graphics/fd_graphic.h"

#include "cad/document/cad_document.h"
#include "model/positions/facade/fd_position.h"

#include <QString>

#include <utility>
#include <vector>

namespace modules::facade {

using cad::TPoint3D;
using cad::TPointList;
using engineering::gdFlach;
using engineering::gdPult;
using engineering::gdSattel;
using engineering::gdWalm;

namespace {

constexpr TPoint3D cFdGraphicLayersPlusX{1, 0, 0};
constexpr TPoint3D cFdGraphicLayersMinusX{-1, 0, 0};
constexpr TPoint3D cPlusY{0, 1, 0};
constexpr TPoint3D cMinusY{0, -1, 0};
constexpr TPoint3D cPlusZ{0, 0, 1};
constexpr TPoint3D cMinusZ{0, 0, -1};

// Faces point along the difference of two corners; a degenerate part (a zero thickness) faces out
// of the wall, so that its object coordinates stay defined.
TPoint3D Direction(const TPoint3D& aTo, const TPoint3D& aFrom)
{
    const TPoint3D d = (aTo - aFrom).NormalizeOrOrigin();
    return d.Norm() > 0 ? d : cPlusZ;
}

using TEdges = std::vector<std::pair<int, int>>;

// Building outlines; the gable building with its gable triangles and ridge, the hip building with
// its hip lines and ridge.
const TEdges cEdgesBox = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                          {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
const TEdges cEdgesGable = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 8}, {8, 5}, {5, 6}, {6, 9},
                            {9, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {8, 9}};
const TEdges cEdgesHip = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 4}, {0, 4},
                          {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 9}};
// A post: its long edges and the edges across its depth at both ends (its cut ends are jagged).
const TEdges cEdgesPost = {{1, 2}, {3, 0}, {5, 6}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};

} // namespace

// ---- edges

void TFDGraphic::DrawRaender(const model::TFDPosition& aPosition)
{
    GetOrCreateGroup(QStringLiteral("Raender"), 0, false);
    const auto edges = [this](const TPointList& aPoints, const TEdges& aEdges) {
        for (const auto& [from, to] : aEdges)
            AddEdgeLine(PointAt(aPoints, std::size_t(from)), PointAt(aPoints, std::size_t(to)), 1);
    };
    switch (GraphicInput()) {
    case giGebaeude:
        switch (aPosition.Gebaeude().FGebaeude) {
        case gdFlach:
        case gdPult:
            edges(FplGebaeude, cEdgesBox);
            break;
        case gdSattel:
            edges(FplGebaeude, cEdgesGable);
            break;
        case gdWalm:
            edges(FplGebaeude, cEdgesHip);
            break;
        }
        break;
    case giSystem:
    case giSchrauben:
    case giAbstaende:
        if (GraphicView() == gv2DSeite) {
            for (const TFDCutLines* cut :
                 {&FPfostenLinksCut, &FSchalungCut, &FDaemmstoffCut, &FKonterlatteLinksCut})
                AddOutlineLines(cut->R, cut->L);
            break;
        }
        for (const auto& [box, cut] :
             {std::pair{&FplPfostenLinks, &FPfostenLinksCut}, std::pair{&FplPfostenMitte, &FPfostenMitteCut},
              std::pair{&FplPfostenRechts, &FPfostenRechtsCut}}) {
            edges(*box, cEdgesPost);
            AddOutlineLines(cut->VO, cut->VU);
            AddOutlineLines(cut->HO, cut->HU);
        }
        for (const TFDCutLines* cut : {&FSchalungCut, &FDaemmstoffCut}) {
            AddOutlineLines(cut->VO, cut->VU);
            AddOutlineLines(cut->RO, cut->RU);
            AddOutlineLines(cut->HO, cut->HU);
            AddOutlineLines(cut->LO, cut->LU);
        }
        for (const TPointList* box : {&FplKonterlatteLinks, &FplKonterlatteMitte, &FplKonterlatteRechts})
            edges(*box, cEdgesBox);
        break;
    case giBelastung:
        break;
    }
}

void TFDGraphic::DrawSchrauben(const model::TFDPosition& /*aPosition*/)
{
    GetOrCreateGroup(QStringLiteral("Schrauben"), 0, false);
}

void TFDGraphic::DrawDimensions(const model::TFDPosition& /*aPosition*/)
{
    // The dimension constructions of the page, one per input quantity, go into this group.
    GetOrCreateGroup(QStringLiteral("Dimensions"), 0, true);
}

// ---- faces

void TFDGraphic::BeginFaceLayer(const QString& aName)
{
    GetOrCreateGroup(aName, 0, false);
    // The colour of a face whose material the library lacks.
    Document()->SetCurrentColIndex(cColorGrey);
}

void TFDGraphic::DrawGebaeude(const model::TFDPosition& aPosition)
{
    BeginFaceLayer(QStringLiteral("Gebaeude"));
    const model::TFDGebaeude& g = aPosition.Gebaeude();
    const TPointList& P = FplGebaeude;
    const auto p = [&P](std::size_t i) { return PointAt(P, i); };
    const QString building = QStringLiteral("Gebaeude");
    // A wall of the facade design shows in the colour of the roof.
    const auto wall = [&building](bool aDesigned) { return aDesigned ? QStringLiteral("Dach") : building; };
    const auto face = [&](const TPoint3D& aExtrusion, std::size_t a, std::size_t b, std::size_t c,
                          std::size_t d, const QString& aBrush) {
        AddQuadSolid(aExtrusion, p(a), p(b), p(c), p(d), aBrush);
    };
    // Front, right, back and left wall, then the floor. Triangles repeat their first corner.
    switch (g.FGebaeude) {
    case gdFlach:
    case gdPult:
        face(cMinusY, 0, 4, 5, 1, wall(g.FBreiteSeite1));
        face(cFdGraphicLayersPlusX, 1, 5, 6, 2, wall(g.FLangeSeite1));
        face(cPlusY, 2, 3, 7, 6, wall(g.FBreiteSeite2));
        face(cFdGraphicLayersMinusX, 0, 4, 7, 3, wall(g.FLangeSeite2));
        face(cMinusZ, 0, 3, 2, 1, building);
        face(cPlusZ, 4, 7, 6, 5, building);
        break;
    case gdSattel:
        // The gable triangles belong to their end walls.
        face(cMinusY, 0, 4, 5, 1, wall(g.FBreiteSeite1));
        face(cMinusY, 4, 4, 8, 5, wall(g.FBreiteSeite1));
        face(cFdGraphicLayersPlusX, 1, 5, 6, 2, wall(g.FLangeSeite1));
        face(cPlusY, 2, 3, 7, 6, wall(g.FBreiteSeite2));
        face(cPlusY, 6, 6, 9, 7, wall(g.FBreiteSeite2));
        face(cFdGraphicLayersMinusX, 0, 4, 7, 3, wall(g.FLangeSeite2));
        face(cMinusZ, 0, 3, 2, 1, building);
        face(cPlusZ, 5, 8, 9, 6, building);
        face(cPlusZ, 4, 7, 9, 8, building);
        break;
    case gdWalm:
        // The hip triangles are roof faces.
        face(cMinusY, 0, 4, 5, 1, wall(g.FBreiteSeite1));
        face(cFdGraphicLayersPlusX, 1, 5, 6, 2, wall(g.FLangeSeite1));
        face(cPlusY, 2, 3, 7, 6, wall(g.FBreiteSeite2));
        face(cFdGraphicLayersMinusX, 0, 4, 7, 3, wall(g.FLangeSeite2));
        face(cMinusZ, 0, 3, 2, 1, building);
        face(cPlusZ, 4, 4, 8, 5, building);
        face(cPlusZ, 5, 8, 9, 6, building);
        face(cPlusZ, 6, 6, 7, 9, building);
        face(cPlusZ, 4, 7, 9, 8, building);
        break;
    }
}

void TFDGraphic::DrawPfosten()
{
    BeginFaceLayer(QStringLiteral("Pfosten"));
    if (GraphicView() == gv2DSeite) {
        // The -x face of the left post, its grain along the post.
        const TPointList& P = FplPfostenLinks;
        const QString brush = AlignTexture(Direction(PointAt(P, 2), PointAt(P, 1)), cFdGraphicLayersMinusX,
                                           QStringLiteral("HolzHorizontal2"));
        AddStripSolids(cColorEdge, FPfostenLinksCut.R, FPfostenLinksCut.L, cFdGraphicLayersMinusX, brush);
        return;
    }
    const QString end = QStringLiteral("HolzHorizontal");
    const QString face = QStringLiteral("HolzVertikal");
    for (const auto& [box, cut] :
         {std::pair{&FplPfostenLinks, &FPfostenLinksCut}, std::pair{&FplPfostenMitte, &FPfostenMitteCut},
          std::pair{&FplPfostenRechts, &FPfostenRechtsCut}}) {
        const TPointList& P = *box;
        const auto p = [&P](std::size_t i) { return PointAt(P, i); };
        // The jagged cut ends.
        AddStripSolids(cColorEdge, cut->VO, cut->VU, Direction(p(0), p(3)), end);
        AddStripSolids(cColorEdge, cut->HO, cut->HU, Direction(p(3), p(0)), end);
        // The sides, the grain along the post.
        QString brush =
            AlignTexture(Direction(p(2), p(1)), cFdGraphicLayersPlusX, QStringLiteral("HolzHorizontal2"));
        FplTmp = {p(1), p(2), p(6), p(5)};
        AddClosedPolyline(cFdGraphicLayersPlusX, FplTmp, 0, brush);
        brush =
            AlignTexture(Direction(p(3), p(0)), cFdGraphicLayersMinusX, QStringLiteral("HolzHorizontal3"));
        FplTmp = {p(0), p(3), p(7), p(4)};
        AddClosedPolyline(cFdGraphicLayersMinusX, FplTmp, 0, brush);
        // Back and front face, each between the jagged ends.
        const auto between = [this](const TPointList& aLower, const TPointList& aUpper) {
            FplTmp = aLower;
            FplTmp.insert(FplTmp.end(), aUpper.rbegin(), aUpper.rend());
        };
        between(cut->VO, cut->HO);
        AddClosedPolyline(Direction(p(4), p(0)), FplTmp, 0, face);
        between(cut->VU, cut->HU);
        AddClosedPolyline(Direction(p(0), p(4)), FplTmp, 0, face);
    }
}

void TFDGraphic::DrawLayerSection(const TPointList& aBox, const TFDCutLines& aCut, const QString& aBrush,
                                  const TPoint3D (&aBandNormals)[4])
{
    if (GraphicView() == gv2DSeite) {
        AddStripSolids(cColorEdge, aCut.R, aCut.L, cFdGraphicLayersMinusX, aBrush);
        return;
    }
    // The four jagged edges, then the face through their O lines.
    const std::pair<const TPointList*, const TPointList*> bands[] = {
        {&aCut.VO, &aCut.VU}, {&aCut.RO, &aCut.RU}, {&aCut.HO, &aCut.HU}, {&aCut.LO, &aCut.LU}};
    for (std::size_t i = 0; i < 4; ++i)
        AddStripSolids(cColorEdge, *bands[i].first, *bands[i].second, aBandNormals[i], aBrush);
    FplTmp.clear();
    for (const TPointList* line : {&aCut.VO, &aCut.RO, &aCut.HO, &aCut.LO})
        FplTmp.insert(FplTmp.end(), line->begin(), line->end());
    AddClosedPolyline(Direction(PointAt(aBox, 4), PointAt(aBox, 0)), FplTmp, 0, aBrush);
}

void TFDGraphic::DrawSchalung()
{
    // The front face is not drawn: the insulation lies on it.
    BeginFaceLayer(QStringLiteral("Schalung"));
    const TPointList& S = FplSchalung;
    const auto s = [&S](std::size_t i) { return PointAt(S, i); };
    const TPoint3D normals[4] = {Direction(s(0), s(3)), Direction(s(1), s(0)), Direction(s(3), s(0)),
                                 Direction(s(0), s(1))};
    DrawLayerSection(S, FSchalungCut, QStringLiteral("Schalung"), normals);
}

void TFDGraphic::DrawDaemmstoff()
{
    // Its O lines lie on the front face, which is drawn; the back face lies on the boarding.
    BeginFaceLayer(QStringLiteral("Daemmstoff"));
    const TPointList& D = FplDaemmstoff;
    const auto d = [&D](std::size_t i) { return PointAt(D, i); };
    const TPoint3D normals[4] = {Direction(d(0), d(3)), Direction(d(1), d(0)), Direction(d(2), d(1)),
                                 Direction(d(3), d(2))};
    DrawLayerSection(D, FDaemmstoffCut, QStringLiteral("Daemmstoff"), normals);
}

void TFDGraphic::DrawKonterlattung()
{
    BeginFaceLayer(QStringLiteral("Konterlattung"));
    if (GraphicView() == gv2DSeite) {
        // The -x face of the left batten, its grain along the batten.
        const TPointList& K = FplKonterlatteLinks;
        const QString brush = AlignTexture(Direction(PointAt(K, 2), PointAt(K, 1)), cFdGraphicLayersMinusX,
                                           QStringLiteral("LattungVertikal2"));
        AddStripSolids(cColorEdge, FKonterlatteLinksCut.R, FKonterlatteLinksCut.L, cFdGraphicLayersMinusX,
                       brush);
        return;
    }
    const QString ends = QStringLiteral("LattungVertikal");
    const QString front = QStringLiteral("LattungHorizontal");
    for (const TPointList* box : {&FplKonterlatteLinks, &FplKonterlatteMitte, &FplKonterlatteRechts}) {
        const TPointList& K = *box;
        const auto k = [&K](std::size_t i) { return PointAt(K, i); };
        AddQuadSolid(cMinusY, k(0), k(4), k(5), k(1), ends);
        AddQuadSolid(cPlusY, k(3), k(7), k(6), k(2), ends);
        AddQuadSolid(cPlusZ, k(4), k(7), k(6), k(5), front);
        // The sides, the grain along the batten; no face on the insulation.
        QString brush =
            AlignTexture(Direction(k(2), k(1)), cFdGraphicLayersPlusX, QStringLiteral("LattungVertikal2"));
        FplTmp = {k(1), k(2), k(6), k(5)};
        AddClosedPolyline(cFdGraphicLayersPlusX, FplTmp, 0, brush);
        brush =
            AlignTexture(Direction(k(3), k(0)), cFdGraphicLayersMinusX, QStringLiteral("LattungVertikal3"));
        FplTmp = {k(0), k(3), k(7), k(4)};
        AddClosedPolyline(cFdGraphicLayersMinusX, FplTmp, 0, brush);
    }
}

} // namespace modules::facade
