// The building overview of the facade drawing, read from the document: the outline points and
// edges of each roof form by hand, and the faces with the designed walls in the colour of the roof.
#include "cad/entities/face.h"
#include "cad/entities/line.h"
#include "modules/facade/graphics/tests/fd_graphic_fixture.h"

#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

namespace modules::facade::testing {
namespace {

using app::testing::EntitiesOf;
using cad::TPoint3D;
using namespace engineering;

std::string Text(const TPoint3D& p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

TEST_F(FDGraphicTest, OutlinePointsAndEdgesPerRoofForm)
{
    using Edges = std::set<std::pair<int, int>>;
    const Edges box = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 5}, {5, 6},
                       {6, 7}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    Edges gable = {{0, 1}, {1, 2}, {2, 3}, {0, 3}, {4, 8}, {5, 8}, {5, 6}, {6, 9},
                   {7, 9}, {4, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}, {8, 9}};
    Edges hip = box;
    hip.insert({{4, 8}, {5, 8}, {6, 9}, {7, 9}, {8, 9}});
    // Mono-pitch: a = 8 x tan 10° = 1.410616; gable: f = 4 x tan 45° = 4; hip: e = 4, w = e / tan 45° = 4.
    const double a = 8 * std::tan(10 * std::numbers::pi / 180);
    struct Row
    {
        const char* what;
        TGebaeude roof;
        double L, B, H, alpha, beta;
        std::vector<TPoint3D> upper; // points 4, 5, ...
        Edges edges;
    };
    const Row rows[] = {
        {"flat", gdFlach, 10, 8, 6, 0, 0, {{-4, -5, 6}, {4, -5, 6}, {4, 5, 6}, {-4, 5, 6}}, box},
        {"mono-pitch",
         gdPult,
         10,
         8,
         6,
         10,
         0,
         {{-4, -5, 6}, {4, -5, 6 - a}, {4, 5, 6 - a}, {-4, 5, 6}},
         box},
        {"gable",
         gdSattel,
         10,
         8,
         6,
         45,
         0,
         {{-4, -5, 2}, {4, -5, 2}, {4, 5, 2}, {-4, 5, 2}, {0, -5, 6}, {0, 5, 6}},
         gable},
        {"hip",
         gdWalm,
         12,
         8,
         6,
         45,
         45,
         {{-4, -6, 2}, {4, -6, 2}, {4, 6, 2}, {-4, 6, 2}, {0, -2, 6}, {0, 2, 6}},
         hip},
        // A gable at 0° has its eaves at the ridge height.
        {"gable 0°",
         gdSattel,
         10,
         8,
         6,
         0,
         0,
         {{-4, -5, 6}, {4, -5, 6}, {4, 5, 6}, {-4, 5, 6}, {0, -5, 6}, {0, 5, 6}},
         gable},
        // A roof form outside the four: the ground only, no edges.
        {"unknown", TGebaeude(7), 10, 8, 6, 0, 0, {}, {}},
    };
    EXPECT_NEAR(a, 1.4106, 5e-5);
    for (const Row& row : rows) {
        setBuilding(row.roof, row.L, row.B, row.H, row.alpha, row.beta);
        show(giGebaeude, gv3D);
        std::vector<TPoint3D> expected = {{-row.B / 2, -row.L / 2, 0},
                                          {row.B / 2, -row.L / 2, 0},
                                          {row.B / 2, row.L / 2, 0},
                                          {-row.B / 2, row.L / 2, 0}};
        expected.insert(expected.end(), row.upper.begin(), row.upper.end());
        const cad::TPointList& points = graphic->FplGebaeude;
        ASSERT_EQ(points.size(), expected.size()) << row.what;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_TRUE(points[i].Equals(expected[i], 1e-9f))
                << row.what << " point " << i << " " << Text(points[i]);

        // Every edge joins two outline points; together they are the edges of the roof form.
        const auto indexOf = [&](const TPoint3D& p) {
            for (std::size_t i = 0; i < expected.size(); ++i)
                if (p.Equals(expected[i], 1e-9f))
                    return int(i);
            return -1;
        };
        const auto lines = EntitiesOf<cad::TLine_>(group("Raender"));
        EXPECT_EQ(lines.size(), row.edges.size()) << row.what;
        Edges drawn;
        for (const cad::TLine_* line : lines) {
            EXPECT_EQ(line->ColIndex(), 253) << row.what;
            const int from = indexOf(line->P1());
            const int to = indexOf(line->P2());
            drawn.insert({std::min(from, to), std::max(from, to)});
        }
        EXPECT_EQ(drawn, row.edges) << row.what;
    }
}

TEST_F(FDGraphicTest, HipSlopeOfZeroKeepsTheOutlineFinite)
{
    // The hip run e / tan 0 has no finite value: the hip ends reach the middle of the length.
    setBuilding(gdWalm, 12, 8, 6, 45, 0);
    show(giGebaeude, gv3D);
    ASSERT_EQ(graphic->FplGebaeude.size(), 10u);
    EXPECT_TRUE(graphic->FplGebaeude[8].Equals({0, 0, 6}, 1e-9f)) << Text(graphic->FplGebaeude[8]);
    EXPECT_TRUE(graphic->FplGebaeude[9].Equals({0, 0, 6}, 1e-9f)) << Text(graphic->FplGebaeude[9]);
}

TEST_F(FDGraphicTest, DesignedWallsShowInTheColourOfTheRoof)
{
    const QString D = QStringLiteral("Dach");
    const QString G = QStringLiteral("Gebaeude");
    struct Row
    {
        const char* what;
        TGebaeude roof;
        // FBreiteSeite1 (front), FLangeSeite1 (right), FBreiteSeite2 (back), FLangeSeite2 (left).
        bool front, right, back, left;
        QStringList brushes;
    };
    // Faces: the walls front, right, back and left, the floor and the roof; a gable building adds
    // its gable triangles after the front and the back wall, and has two roof faces, a hip building
    // four.
    const Row rows[] = {
        {"flat, none designed", gdFlach, false, false, false, false, {G, G, G, G, G, G}},
        {"mono-pitch, all designed", gdPult, true, true, true, true, {D, D, D, D, G, G}},
        {"gable, none designed", gdSattel, false, false, false, false, {G, G, G, G, G, G, G, G, G}},
        {"gable, all designed", gdSattel, true, true, true, true, {D, D, D, D, D, D, G, G, G}},
        {"gable, front designed", gdSattel, true, false, false, false, {D, D, G, G, G, G, G, G, G}},
        {"gable, right designed", gdSattel, false, true, false, false, {G, G, D, G, G, G, G, G, G}},
        {"hip, front designed", gdWalm, true, false, false, false, {D, G, G, G, G, G, G, G, G}},
        {"hip, all designed", gdWalm, true, true, true, true, {D, D, D, D, G, G, G, G, G}},
    };
    for (const Row& row : rows) {
        setBuilding(row.roof, 12, 8, 6, 45, 45);
        model::TFDGebaeude& g = position->Gebaeude();
        g.FBreiteSeite1 = row.front;
        g.FLangeSeite1 = row.right;
        g.FBreiteSeite2 = row.back;
        g.FLangeSeite2 = row.left;
        show(giGebaeude, gv3D);
        const auto faces = EntitiesOf<cad::TSolid_>(group("Gebaeude"));
        EXPECT_EQ(EntitiesOf(group("Gebaeude")).size(), faces.size()) << row.what;
        QStringList brushes;
        for (const cad::TSolid_* face : faces)
            brushes << face->PrivateBrush();
        EXPECT_EQ(brushes, row.brushes) << row.what;
    }

    // The front wall and its gable triangle lie in the front end (y = -6); the front hip triangle
    // reaches in to the ridge end at y = -6 + 4.
    const auto corners = [](const cad::TSolid_& aFace) {
        std::vector<TPoint3D> result;
        for (const TPoint3D& p : {aFace.GetP1(), aFace.GetP2(), aFace.GetP3(), aFace.GetP4()})
            result.push_back(p.FromOcsToWcs(aFace.Extrusion()));
        return result;
    };
    setBuilding(gdSattel, 12, 8, 6, 45);
    show(giGebaeude, gv3D);
    auto faces = EntitiesOf<cad::TSolid_>(group("Gebaeude"));
    ASSERT_EQ(faces.size(), 9u);
    for (const std::size_t i : {0u, 1u})
        for (const TPoint3D& p : corners(*faces[i]))
            EXPECT_NEAR(p.y, -6, 1e-9) << "gable face " << i;
    bool ridge = false;
    for (const TPoint3D& p : corners(*faces[1]))
        ridge = ridge || p.Equals({0, -6, 6}, 1e-9f);
    EXPECT_TRUE(ridge);
    setBuilding(gdWalm, 12, 8, 6, 45, 45);
    show(giGebaeude, gv3D);
    faces = EntitiesOf<cad::TSolid_>(group("Gebaeude"));
    ASSERT_EQ(faces.size(), 9u);
    ridge = false;
    for (const TPoint3D& p : corners(*faces[5]))
        ridge = ridge || p.Equals({0, -2, 6}, 1e-9f);
    EXPECT_TRUE(ridge) << "the front hip triangle";
}

} // namespace
} // namespace modules::facade::testing
