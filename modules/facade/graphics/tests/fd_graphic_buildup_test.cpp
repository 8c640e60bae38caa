// The wall build-up of the facade drawing: the boxes of posts, boarding, insulation and counter
// battens by hand, the break lines and their jags, the edges of the side view, the pieces of each
// layer per view and the grain of the textured side faces.
#include "app/graphics/tests/graphic_fixture.h"
#include "cad/entities/face.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/gl/material.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

#include <cmath>

namespace modules::facade::testing {
namespace {

using app::testing::EntitiesOf;
using cad::TPoint3D;
using cad::TPointList;

// Posts 60 x 120 mm at 625 mm, boarding 24 mm, insulation 100 mm, counter battens 40 x 50 mm;
// drawn at 0.4.
class FDBuildUpTest : public FDGraphicTest
{
protected:
    void SetUp() override
    {
        FDGraphicTest::SetUp();
        position->Pfosten().FBreite = 60;
        position->Pfosten().FHoehe = 120;
        position->Pfosten().FAbstand = 625;
        position->Schalung().FDicke = 24;
        position->Daemmstoff().FDicke = 100;
        position->Konterlattung().FHoehe = 40;
        position->Konterlattung().FBreite = 50;
    }
};

// The box's corners: 0-3 at z0 on (x0, y0), (x1, y0), (x1, y1), (x0, y1), 4-7 the same at z1.
::testing::AssertionResult IsBox(const TPointList& aBox, double x0, double x1, double y0, double y1,
                                 double z0, double z1)
{
    const TPoint3D expected[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                                  {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    if (aBox.size() != 8)
        return ::testing::AssertionFailure() << aBox.size() << " corners";
    for (std::size_t i = 0; i < 8; ++i)
        if (aBox[i].Distance(expected[i]) > 1e-9)
            return ::testing::AssertionFailure()
                   << "corner " << i << ": (" << aBox[i].x << ", " << aBox[i].y << ", " << aBox[i].z << ")";
    return ::testing::AssertionSuccess();
}

TEST_F(FDBuildUpTest, BoxesOfTheLayersByHand)
{
    // x: posts at -625, 0, 625 (x 0.4: -250, 0, 250) +-12; boarding and insulation to
    // X = 625 + 30 + 625 / 1.5 = 1071.67 mm (428.67); battens +-10.
    // y: posts 2900 mm (+-580) in 3D and the front view, 2750 (+-550) in the side view like the
    // other layers, so that in 3D they stand out 30 units at each end.
    // z: post 0-48, boarding 48-57.6, insulation 57.6-97.6, battens 97.6-113.6.
    const double X = (625 + 30 + 625 / 1.5) * 0.4;
    EXPECT_NEAR(X, 428.67, 5e-3);
    for (const TFDGraphicView view : {gv3D, gv2DVorn, gv2DSeite}) {
        show(giSystem, view);
        const double yP = view == gv2DSeite ? 550 : 580;
        EXPECT_TRUE(IsBox(graphic->FplPfostenLinks, -262, -238, -yP, yP, 0, 48)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplPfostenMitte, -12, 12, -yP, yP, 0, 48)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplPfostenRechts, 238, 262, -yP, yP, 0, 48)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplSchalung, -X, X, -550, 550, 48, 57.6)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplDaemmstoff, -X, X, -550, 550, 57.6, 97.6)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplKonterlatteLinks, -260, -240, -550, 550, 97.6, 113.6)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplKonterlatteMitte, -10, 10, -550, 550, 97.6, 113.6)) << int(view);
        EXPECT_TRUE(IsBox(graphic->FplKonterlatteRechts, 240, 260, -550, 550, 97.6, 113.6)) << int(view);
    }
}

TEST_F(FDBuildUpTest, BreakLinesRunAlongTheCutEdgesWithJagsAcrossThem)
{
    show(giSystem, gv3D);
    struct Row
    {
        const char* what;
        const TPointList& line;
        TPoint3D from, to;
        std::size_t inner;
        TPoint3D jag; // the direction of the jags
        double amplitude;
    };
    const TFDCutLines& post = graphic->FPfostenLinksCut;
    const TFDCutLines& boarding = graphic->FSchalungCut;
    const double X = (625 + 30 + 625 / 1.5) * 0.4;
    // Inner points: ceil(length) div the segment length; the post end 24 units wide with segments
    // of 15: 1; the boarding's lower edge of 857.33 with 25: ceil 857.33 = 858 div 25 = 34; its
    // right edge of 1100: 44. The O lines lie on the back face, the U lines on the front face.
    const Row rows[] = {
        {"post, lower end, back", post.VO, {-262, -580, 0}, {-238, -580, 0}, 1, {0, 1, 0}, 20},
        {"post, lower end, front", post.VU, {-262, -580, 48}, {-238, -580, 48}, 1, {0, 1, 0}, 20},
        {"post, upper end, back", post.HO, {-262, 580, 0}, {-238, 580, 0}, 1, {0, 1, 0}, 20},
        {"boarding, lower edge, back", boarding.VO, {-X, -550, 48}, {X, -550, 48}, 34, {0, 1, 0}, 10},
        {"boarding, right edge, front", boarding.RU, {X, -550, 57.6}, {X, 550, 57.6}, 44, {1, 0, 0}, 10},
        {"boarding, upper edge, back", boarding.HO, {X, 550, 48}, {-X, 550, 48}, 34, {0, 1, 0}, 10},
        {"boarding, left edge, back", boarding.LO, {-X, 550, 48}, {-X, -550, 48}, 44, {1, 0, 0}, 10},
    };
    for (const Row& row : rows) {
        ASSERT_EQ(row.line.size(), row.inner + 2) << row.what;
        EXPECT_LT(row.line.front().Distance(row.from), 1e-9) << row.what;
        EXPECT_LT(row.line.back().Distance(row.to), 1e-9) << row.what;
        // Point i lies at its equal step along the edge, moved across it by at most the amplitude.
        for (std::size_t i = 1; i + 1 < row.line.size(); ++i) {
            const TPoint3D onEdge = row.from + (row.to - row.from) * (double(i) / double(row.inner + 1));
            const TPoint3D offset = row.line[i] - onEdge;
            const double across = offset.x * row.jag.x + offset.y * row.jag.y + offset.z * row.jag.z;
            EXPECT_LT((offset - row.jag * across).Norm(), 1e-9) << row.what << ", point " << i;
            EXPECT_LE(std::abs(across), row.amplitude) << row.what << ", point " << i;
        }
    }

    // The insulation's back lines are the boarding's front lines, so the jags run on across the
    // joint; its front lines are those 40 units further out.
    const TFDCutLines& insulation = graphic->FDaemmstoffCut;
    for (const auto& [back, boardingFront, front] :
         {std::tuple{&insulation.VU, &boarding.VU, &insulation.VO},
          std::tuple{&insulation.RU, &boarding.RU, &insulation.RO},
          std::tuple{&insulation.HU, &boarding.HU, &insulation.HO},
          std::tuple{&insulation.LU, &boarding.LU, &insulation.LO}}) {
        EXPECT_EQ(*back, *boardingFront);
        ASSERT_EQ(front->size(), back->size());
        for (std::size_t i = 0; i < back->size(); ++i)
            EXPECT_LT((*front)[i].Distance((*back)[i] + TPoint3D{0, 0, 40}), 1e-9);
    }
}

TEST_F(FDBuildUpTest, EveryBuildDrawsNewJagsUnlessSeeded)
{
    show(giSystem, gv3D);
    const TPointList box = graphic->FplSchalung;
    const TPointList jags = graphic->FSchalungCut.VO;
    graphic->Rebuild();
    EXPECT_EQ(graphic->FplSchalung, box);
    EXPECT_NE(graphic->FSchalungCut.VO, jags);
    graphic->SetJitterSeed(9);
    graphic->Rebuild();
    const TPointList seeded = graphic->FSchalungCut.VO;
    graphic->SetJitterSeed(9);
    graphic->Rebuild();
    EXPECT_EQ(graphic->FSchalungCut.VO, seeded);
}

TEST_F(FDBuildUpTest, SideViewEdgesAreFourClosedBandsInTheLeftFaces)
{
    show(giSystem, gv2DSeite);
    // Each band: its jagged lower and upper edge (R from corner 0 to 4, L from 3 to 7), joined at
    // the back and the front; all in the -x face of its part.
    struct Band
    {
        const char* part;
        const TPointList& box;
        const TFDCutLines& cut;
    };
    const Band bands[] = {{"post", graphic->FplPfostenLinks, graphic->FPfostenLinksCut},
                          {"boarding", graphic->FplSchalung, graphic->FSchalungCut},
                          {"insulation", graphic->FplDaemmstoff, graphic->FDaemmstoffCut},
                          {"batten", graphic->FplKonterlatteLinks, graphic->FKonterlatteLinksCut}};
    std::vector<std::pair<TPoint3D, TPoint3D>> expected;
    for (const Band& b : bands) {
        ASSERT_GE(b.cut.R.size(), 2u) << b.part;
        ASSERT_EQ(b.cut.L.size(), b.cut.R.size()) << b.part;
        EXPECT_LT(b.cut.R.front().Distance(b.box[0]), 1e-9) << b.part;
        EXPECT_LT(b.cut.R.back().Distance(b.box[4]), 1e-9) << b.part;
        EXPECT_LT(b.cut.L.front().Distance(b.box[3]), 1e-9) << b.part;
        EXPECT_LT(b.cut.L.back().Distance(b.box[7]), 1e-9) << b.part;
        for (const TPointList* line : {&b.cut.R, &b.cut.L}) {
            for (std::size_t i = 1; i < line->size(); ++i)
                expected.emplace_back((*line)[i - 1], (*line)[i]);
            for (const TPoint3D& p : *line)
                EXPECT_NEAR(p.x, b.box[0].x, 1e-9) << b.part;
        }
        expected.emplace_back(b.cut.R.front(), b.cut.L.front());
        expected.emplace_back(b.cut.R.back(), b.cut.L.back());
    }
    const auto lines = EntitiesOf<cad::TLine_>(group("Raender"));
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i]->P1().Equals(expected[i].first, 1e-9f) &&
                    lines[i]->P2().Equals(expected[i].second, 1e-9f))
            << "line " << i;
}

TEST_F(FDBuildUpTest, FrontAnd3DEdgesBreakThePostEndsAndFrameTheBattens)
{
    const auto has = [](const std::vector<const cad::TLine_*>& aLines, const TPoint3D& a, const TPoint3D& b) {
        for (const cad::TLine_* line : aLines)
            if ((line->P1().Equals(a, 1e-9f) && line->P2().Equals(b, 1e-9f)) ||
                (line->P1().Equals(b, 1e-9f) && line->P2().Equals(a, 1e-9f)))
                return true;
        return false;
    };
    for (const TFDGraphicView view : {gv3D, gv2DVorn}) {
        show(giSystem, view);
        const auto lines = EntitiesOf<cad::TLine_>(group("Raender"));
        const std::string what = std::to_string(view);
        for (const TPointList* post :
             {&graphic->FplPfostenLinks, &graphic->FplPfostenMitte, &graphic->FplPfostenRechts}) {
            const TPointList& p = *post;
            // The long edges stay; the ends are jagged, so no straight edge runs across them.
            EXPECT_TRUE(has(lines, p[1], p[2]) && has(lines, p[7], p[4])) << what;
            EXPECT_FALSE(has(lines, p[0], p[1]) || has(lines, p[6], p[7])) << what;
        }
        for (const TPointList* batten :
             {&graphic->FplKonterlatteLinks, &graphic->FplKonterlatteMitte, &graphic->FplKonterlatteRechts}) {
            const TPointList& k = *batten;
            for (const auto& [a, b] : {std::pair{0, 1},
                                       {1, 2},
                                       {2, 3},
                                       {3, 0},
                                       {4, 5},
                                       {5, 6},
                                       {6, 7},
                                       {7, 4},
                                       {0, 4},
                                       {1, 5},
                                       {2, 6},
                                       {3, 7}})
                EXPECT_TRUE(has(lines, k[std::size_t(a)], k[std::size_t(b)]))
                    << what << " batten edge " << a << "-" << b;
        }
        // The boarding's and the insulation's jagged edges close at the corners.
        for (const TFDCutLines* cut : {&graphic->FSchalungCut, &graphic->FDaemmstoffCut})
            EXPECT_TRUE(has(lines, cut->VO.front(), cut->VU.front()) &&
                        has(lines, cut->LO.back(), cut->LU.back()))
                << what;
    }
    // giBelastung draws no edges.
    show(giBelastung, gv3D);
    EXPECT_TRUE(EntitiesOf(group("Raender")).empty());
}

TEST_F(FDBuildUpTest, PiecesOfEachLayerPerView)
{
    // Segments of a band: one solid between each pair of neighbouring jag points.
    const auto segments = [](const TPointList& aLine) { return aLine.size() - 1; };
    for (const TFDGraphicView view : {gv3D, gv2DVorn}) {
        show(giSystem, view);
        const std::string what = std::to_string(view);
        // Posts: two cut bands, two side faces, back and front face each.
        std::size_t postBands = 0;
        for (const TFDCutLines* cut :
             {&graphic->FPfostenLinksCut, &graphic->FPfostenMitteCut, &graphic->FPfostenRechtsCut})
            postBands += segments(cut->VO) + segments(cut->HO);
        EXPECT_EQ(EntitiesOf<cad::TSolid_>(group("Pfosten")).size(), postBands) << what;
        EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Pfosten")).size(), 3u * 4) << what;
        // Boarding and insulation: four cut bands and one face.
        for (const auto& [name, cut] : {std::pair{"Schalung", &graphic->FSchalungCut},
                                        std::pair{"Daemmstoff", &graphic->FDaemmstoffCut}}) {
            const std::size_t bands =
                segments(cut->VO) + segments(cut->RO) + segments(cut->HO) + segments(cut->LO);
            EXPECT_EQ(EntitiesOf<cad::TSolid_>(group(name)).size(), bands) << name << " " << what;
            EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group(name)).size(), 1u) << name << " " << what;
        }
        // Battens: both ends and the front as quads, the two sides as outlines.
        EXPECT_EQ(EntitiesOf<cad::TSolid_>(group("Konterlattung")).size(), 3u * 3) << what;
        EXPECT_EQ(EntitiesOf<cad::TLWPolyline_>(group("Konterlattung")).size(), 3u * 2) << what;
    }

    // The side view: one band per layer, facing -x.
    show(giSystem, gv2DSeite);
    for (const char* name : {"Pfosten", "Schalung", "Daemmstoff", "Konterlattung"}) {
        const auto all = EntitiesOf(group(name));
        const auto solids = EntitiesOf<cad::TSolid_>(group(name));
        EXPECT_FALSE(solids.empty()) << name;
        EXPECT_EQ(all.size(), solids.size()) << name;
        for (const cad::TSolid_* solid : solids)
            EXPECT_TRUE(solid->Extrusion().Equals({-1, 0, 0})) << name;
    }
}

TEST_F(FDBuildUpTest, GrainOfTheSideFacesRunsAlongThePostsForAnyPostSize)
{
    // After a build the last alignment holds: in 3D and the front view the right side faces (+X,
    // object axes x' = y, y' = z), in the side view the left ones (-X, x' = -y, y' = z). The grain
    // along y gives s = (1, 0, 0) or (-1, 0, 0) and t a quarter turn from it, (s.y, -s.x, s.z).
    struct Size
    {
        double width, depth, spacing;
    };
    const Size sizes[] = {{60, 120, 625}, {100, 200, 650}, {160, 280, 1000}};
    for (const Size& size : sizes) {
        position->Pfosten().FBreite = size.width;
        position->Pfosten().FHoehe = size.depth;
        position->Pfosten().FAbstand = size.spacing;
        for (const auto& [view, sx] :
             {std::pair{gv3D, 1.0f}, std::pair{gv2DVorn, 1.0f}, std::pair{gv2DSeite, -1.0f}}) {
            show(giSystem, view);
            for (const char* name : {"HolzHorizontal2", "LattungVertikal2"}) {
                const cad::TGLLibMaterial* material =
                    graphic->Document()->MaterialLibrary()->LibMaterialByName(QLatin1String(name));
                ASSERT_NE(material, nullptr) << name;
                const cad::TVector4f& s = material->Material().Texture().MappingSCoordinates();
                const cad::TVector4f& t = material->Material().Texture().MappingTCoordinates();
                const std::string what =
                    std::string(name) + " " + std::to_string(size.width) + " view " + std::to_string(view);
                EXPECT_FLOAT_EQ(s.x, sx) << what;
                EXPECT_NEAR(s.y, 0, 1e-6) << what;
                EXPECT_NEAR(s.z, 0, 1e-6) << what;
                EXPECT_NEAR(t.x, 0, 1e-6) << what;
                EXPECT_FLOAT_EQ(t.y, -sx) << what;
                EXPECT_NEAR(t.z, 0, 1e-6) << what;
            }
        }
    }
}

TEST_F(FDBuildUpTest, MaterialsMissingFromTheLibraryDrawPlainFaces)
{
    graphic->Document()->MaterialLibrary()->Clear();
    for (const TFDGraphicInput input : {giGebaeude, giSystem}) {
        show(input, gv3D);
        EXPECT_FALSE(EntitiesOf(group(input == giGebaeude ? "Gebaeude" : "Pfosten")).empty());
        EXPECT_GT(app::testing::PaintedPixels(*graphic, 300, 200), 300 * 200 / 50) << int(input);
    }
}

} // namespace
} // namespace modules::facade::testing
