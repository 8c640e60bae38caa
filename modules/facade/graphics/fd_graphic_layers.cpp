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

// ---- faces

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
        face(cPlusX, 1, 5, 6, 2, wall(g.FLangeSeite1));
        face(cPlusY, 2, 3, 7, 6, wall(g.FBreiteSeite2));
        face(cMinusX, 0, 4, 7, 3, wall(g.FLangeSeite2));
        face(cMinusZ, 0, 3, 2, 1, building);
        face(cPlusZ, 4, 7, 6, 5, building);
        break;
    case gdSattel:
        // The gable triangles belong to their end walls.
        face(cMinusY, 0, 4, 5, 1, wall(g.FBreiteSeite1));
        face(cMinusY, 4, 4, 8, 5, wall(g.FBreiteSeite1));
        face(cPlusX, 1, 5, 6, 2, wall(g.FLangeSeite1));
        face(cPlusY, 2, 3, 7, 6, wall(g.FBreiteSeite2));
        face(cPlusY, 6, 6, 9, 7, wall(g.FBreiteSeite2));
        face(cMinusX, 0, 4, 7, 3, wall(g.FLangeSeite2));
        face(cMinusZ, 0, 3, 2, 1, building);
        face(cPlusZ, 5, 8, 9, 6, building);
        face(cPlusZ, 4, 7, 9, 8, building);
        break;
    case gdWalm:
        // The hip triangles are roof faces.
        face(cMinusY, 0, 4, 5, 1, wall(g.FBreiteSeite1));
        face(cPlusX, 1, 5, 6, 2, wall(g.FLangeSeite1));
        face(cPlusY, 2, 3, 7, 6, wall(g.FBreiteSeite2));
        face(cMinusX, 0, 4, 7, 3, wall(g.FLangeSeite2));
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
        AddSideSection(FplPfostenLinks, FPfostenLinksCut, QStringLiteral("HolzHorizontal2"));
        return;
    }
    // The jagged ends, the sides with the grain along the post, the back and the front face.
    for (const auto& [box, cut] :
         {std::pair{&FplPfostenLinks, &FPfostenLinksCut}, std::pair{&FplPfostenMitte, &FPfostenMitteCut},
          std::pair{&FplPfostenRechts, &FPfostenRechtsCut}})
        AddCutMember(*box, *cut, QStringLiteral("HolzHorizontal"), QStringLiteral("HolzVertikal"),
                     QStringLiteral("HolzHorizontal2"), QStringLiteral("HolzHorizontal3"));
}

void TFDGraphic::DrawSchalung()
{
    // The front face is not drawn: the insulation lies on it.
    BeginFaceLayer(QStringLiteral("Schalung"));
    if (GraphicView() == gv2DSeite)
        AddStripSolids(cColorEdge, FSchalungCut.R, FSchalungCut.L, cMinusX, QStringLiteral("Schalung"));
    else
        AddLayerBands(FplSchalung, FSchalungCut, QStringLiteral("Schalung"),
                      BoardingBandNormals(FplSchalung));
}

void TFDGraphic::DrawDaemmstoff()
{
    // Its O lines lie on the front face, which is drawn; the back face lies on the boarding.
    BeginFaceLayer(QStringLiteral("Daemmstoff"));
    if (GraphicView() == gv2DSeite)
        AddStripSolids(cColorEdge, FDaemmstoffCut.R, FDaemmstoffCut.L, cMinusX, QStringLiteral("Daemmstoff"));
    else
        AddLayerBands(FplDaemmstoff, FDaemmstoffCut, QStringLiteral("Daemmstoff"),
                      InsulationBandNormals(FplDaemmstoff));
}

void TFDGraphic::DrawKonterlattung()
{
    BeginFaceLayer(QStringLiteral("Konterlattung"));
    if (GraphicView() == gv2DSeite) {
        // The -x face of the left batten, its grain along the batten.
        AddSideSection(FplKonterlatteLinks, FKonterlatteLinksCut, QStringLiteral("LattungVertikal2"));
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
        AddMemberSides(K, QStringLiteral("LattungVertikal2"), QStringLiteral("LattungVertikal3"));
    }
}

} // namespace modules::facade
