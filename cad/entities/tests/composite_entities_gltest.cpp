// Pictures of the composite kinds through the offscreen target: a block reference drawn as an
// array, a hatch with an island, a spline with its control frame. The scene shows 100 units over
// 200 pixels: world (x, y) lies at pixel (100 + 2x, 100 - 2y).
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/hatch.h"
#include "cad/entities/insert.h"
#include "cad/entities/line.h"
#include "cad/entities/spline.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;
using test::PixelNear;
using test::Rgb;

// A pixel of the colour at (x, y) or next to it: lines on a pixel border may fall either side.
::testing::AssertionResult NearPixel(const QImage& image, int x, int y, unsigned rgb)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (test::CoveredBy(image, x + dx, y + dy, rgb))
                return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no pixel of " << std::hex << rgb << " round (" << std::dec << x << ", " << y << ")";
}

class CompositePictures : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
    }
    QImage picture()
    {
        EntityScene s;
        s.lists.push_back({&list, sdLayer});
        return render(s.buffer, 200, 200);
    }
    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(CompositePictures, ArrayOfInserts)
{
    // A board 8 x 4: the outline by block, the diagonal red whatever the reference's colour.
    auto board = [&](const QString& name, const TPoint3D& basePoint) {
        TCAD_Block* block = doc.Blockliste()->NewItem();
        block->SetBlockName(name);
        block->SetBasePoint(basePoint);
        TCAD_EntityList& b = *block->EntityList();
        const TPoint3D corners[] = {{0, 0, 0}, {8, 0, 0}, {8, 4, 0}, {0, 4, 0}};
        for (int i = 0; i < 4; ++i)
            b.AddLine(1, 1, 0, cZAxis, 0, corners[i], corners[(i + 1) % 4])->SetColIndex(0);
        b.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {8, 4, 0})->SetColIndex(1);
    };
    board("Board", {});
    board("Centred board", {4, 2, 0});
    // Scale 2, 3 columns 12 apart and 2 rows 10 apart in block units: boards 16 x 8 from
    // (-40, -30), the last one at (8, -10) .. (24, -2).
    list.AddInsert(1, 1, 0, cZAxis, 0, 0, "Board", {-40, -30, 0}, {2, 2, 2}, 12, 10, 0, 3, 2)
        ->SetColIndex(5); // blue
    // The board whose base point is its centre, turned a quarter at (30, 30): it stands upright,
    // 8 wide and 16 high, round that point.
    list.AddInsert(1, 1, 0, cZAxis, 0, std::numbers::pi / 2, "Centred board", {30, 30, 0}, {2, 2, 2}, 0, 0, 0,
                   1, 1)
        ->SetColIndex(3); // green
    const QImage image = picture();
    // The last board's diagonal at its middle (16, -6); its left edge x = 8 at y = -6.
    EXPECT_TRUE(NearPixel(image, 132, 112, 0xFF0000));
    EXPECT_TRUE(NearPixel(image, 116, 112, 0x0000FF));
    // Between the columns (x = -20) and between the rows (y = -16) nothing.
    EXPECT_EQ(Rgb(image, 60, 148), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 40, 132), 0xFFFFFFu);
    // The turned board: its diagonal runs from (34, 22) to (26, 38), through (28, 34); its right
    // edge x = 34 at y = 30.
    EXPECT_TRUE(NearPixel(image, 156, 32, 0xFF0000));
    EXPECT_TRUE(NearPixel(image, 168, 40, 0x00FF00));
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/insert_array.png"));
}

TEST_F(CompositePictures, HatchWithAnIsland)
{
    doc.SetCurrentColIndex(5); // blue
    THatch_* h = list.AddHatch(1, 1, 0, cZAxis, "ANSI31", 0, {}, 0);
    TCAD_EntityList& outer = h->AddPath(1 | 16);
    const TPoint3D corners[] = {{-40, -30, 0}, {40, -30, 0}, {40, 30, 0}, {-40, 30, 0}};
    for (int i = 0; i < 4; ++i)
        outer.AddLine(1, 1, 0, cZAxis, 0, corners[i], corners[(i + 1) % 4]);
    // A round island of radius 15 about (0, 0), two counter-clockwise half arcs.
    TCAD_EntityList& island = h->AddPath(0);
    for (const double start : {0.0, std::numbers::pi})
        island.AddArc(1, 1, 0, cZAxis, 0, start, start + std::numbers::pi, {}, 15)->SetMvxFlag(0x80);
    // Continuous lines at 45 degrees 4 apart, and dashed lines (3 drawn, 2 gap) at 135 degrees
    // 8 apart.
    const double r = std::sqrt(0.5);
    THatchpatterndata rising;
    rising.PatternLineAngle = std::numbers::pi / 4;
    rising.PatternLineOffset = {-4 * r, 4 * r};
    THatchpatterndata falling;
    falling.PatternLineAngle = 3 * std::numbers::pi / 4;
    falling.PatternLineOffset = {8 * r, 8 * r};
    falling.NumberOfDashLengthItems = 2;
    falling.DashLength = {3, -2};
    h->SetPatternLineData({rising, falling});
    const QImage image = picture();
    // The island is left white; the lines cross the area round it, not beyond the boundary.
    for (const auto& [x, y] : {std::pair{100, 100}, {110, 90}, {90, 112}})
        EXPECT_EQ(Rgb(image, x, y), 0xFFFFFFu) << x << ", " << y;
    EXPECT_EQ(Rgb(image, 10, 100), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 100, 20), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/hatch_island.png"));
}

TEST_F(CompositePictures, SplineWithItsControlFrame)
{
    doc.SetCurrentColIndex(1); // red
    doc.Globals()->SetSPLFrame(1);
    TSpline_* s = list.AddSpline(1, 1, 0, cZAxis, {}, {}, 0, 3);
    s->hardSetKnotValue({0, 0, 0, 0, 0.5, 1, 1, 1, 1});
    s->SetControlPoints({{-40, -20, 0, 1}, {-25, 30, 0, 1}, {0, -30, 0, 1}, {20, 35, 0, 1}, {40, -10, 0, 1}});
    const QImage image = picture();
    // The frame's first leg passes (-32.5, 5), far from the curve; the curve leaves the first
    // control point steeply: near (-39.4, -18).
    EXPECT_TRUE(NearPixel(image, 35, 90, 0xFF0000));
    EXPECT_TRUE(NearPixel(image, 21, 136, 0xFF0000));
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/spline_frame.png"));
}

} // namespace
} // namespace cad
