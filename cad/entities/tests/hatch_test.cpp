// Tests of the hatch: outlines of the paths, the generated pattern with islands and styles,
// dashes, refused records and the bound on the line count, solid fill, moves and copies.
#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/hatch.h"
#include "cad/entities/line.h"
#include "cad/tests/recorded_calls.h"
#include "core/objectstore/store_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace cad {
namespace {

using test::RecordingContext;

// Maps a point to screen pixels for the hit tests: through the OCS matrix when one is given, then
// rounded, with y negated so that screen y grows downward. For example, (2.6, 1.4) gives (3, -1).
QPoint HatchScreenXY(const TPoint3D& P, pMatrix OCS)
{
    const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
    return QPoint(int(std::lround(w.x)), int(std::lround(-w.y)));
}

// Horizontal lines 1 apart: line i through (0, i).
THatchpatterndata Horizontal(std::vector<double> aDashes = {})
{
    // The angle and base point keep their defaults. An offset of (0, 1) steps each following line
    // one unit in y, and the dash count is kept equal to the size of the vector.
    THatchpatterndata r;
    r.PatternLineOffset = {0, 1};
    r.NumberOfDashLengthItems = std::int16_t(aDashes.size());
    r.DashLength = std::move(aDashes);
    return r;
}

// SetUp replaces the global message callback so that refusal messages are collected in messages,
// and TearDown restores the previous callback for the tests that follow.
class Hatches : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.New(true);
        saved = objectstore::UniListMessageCallback;
        objectstore::UniListMessageCallback = [this](const QString& m, objectstore::TMsgDlgType, unsigned,
                                                     int) {
            messages << m;
            // Gives 0 as the answer to every message.
            return 0;
        };
    }
    void TearDown() override { objectstore::UniListMessageCallback = saved; }

    // Four lines that close a rectangle, running counterclockwise from (x0, y0).
    static void Square(TCAD_EntityList& path, double x0, double y0, double x1, double y1)
    {
        path.AddLine(1, 1, 0, cZAxis, 0, {x0, y0, 0}, {x1, y0, 0});
        path.AddLine(1, 1, 0, cZAxis, 0, {x1, y0, 0}, {x1, y1, 0});
        path.AddLine(1, 1, 0, cZAxis, 0, {x1, y1, 0}, {x0, y1, 0});
        path.AddLine(1, 1, 0, cZAxis, 0, {x0, y1, 0}, {x0, y0, 0});
    }
    // A 10 x 10 square, with an island (3 .. 7) when asked.
    THatch_* hatch(bool island, std::uint8_t style = 0)
    {
        THatch_* h = list.AddHatch(1, 1, 0, cZAxis, "ANSI31", 0, {}, 0);
        Square(h->AddPath(1 | 16), 0, 0, 10, 10);
        if (island)
            Square(h->AddPath(0), 3, 3, 7, 7);
        h->SetFlag75(style);
        h->SetPatternLineData({Horizontal()});
        return h;
    }
    // The total length of the generated lines on the line y.
    static double LengthAt(const THatch_& h, double y)
    {
        double sum = 0;
        // Adds up only the kind-2 entries, which are treated as lines, whose first point lies on y
        // within 1e-9. Dots and the lines at other heights do not count.
        for (const auto& e : h.HatchEntities())
            if (e->EntityKind() == 2) {
                const auto& l = static_cast<const TLine_&>(*e);
                if (std::fabs(l.P1().y - y) < 1e-9)
                    sum += l.P1().Distance(l.P2());
            }
        return sum;
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
    QStringList messages;
    objectstore::TUniListMessageCallback saved;
};

TEST_F(Hatches, EmptyHatchDrawsAndGeneratesNothing)
{
    THatch_* h = list.AddHatch(1, 1, 0, cZAxis, "SOLID", 0, {}, 1);
    EXPECT_EQ(h->EntityKind(), 20);
    EXPECT_TRUE(h->SolidFill());
    RecordingContext rc;
    h->Render(rc.rci, {});
    EXPECT_TRUE(rc.gl.callsNamed("glBegin").empty());
    TFangContextInfo fci;
    fci.map_fn = HatchScreenXY;
    EXPECT_FALSE(h->IsTouchRect3D(fci, {-100, -100}, {100, 100}));
    EXPECT_TRUE(h->IsInsideRect3D(fci, {0, 0}, {1, 1}));
    EXPECT_EQ(h->HatchEntities().Count(), 0);
}

// Styles 0 and 1 leave the island empty: on y = 5 the square 0..10 without the island 3..7 gives 3
// + 3 = 6. Style 2 gives the full 10. Line y = 1 misses the island, so it gives 10 for every
// style.
TEST_F(Hatches, IslandsByStyle)
{
    struct Case
    {
        std::uint8_t style;
        double throughIsland; // length on y = 5
    };
    const std::int16_t colour = doc.CurrentColIndex();
    for (const Case& c : {Case{0, 6}, Case{1, 6}, Case{2, 10}}) {
        THatch_* h = hatch(true, c.style);
        EXPECT_NEAR(LengthAt(*h, 5), c.throughIsland, 1e-9) << int(c.style);
        EXPECT_NEAR(LengthAt(*h, 1), 10, 1e-9) << int(c.style);
    }
    // Style 3 hatches nothing.
    EXPECT_EQ(hatch(true, 3)->HatchEntities().Count(), 0);
    // The document's colour index is back, and the pattern has colour 0.
    EXPECT_EQ(doc.CurrentColIndex(), colour);
    EXPECT_EQ(hatch(false)->HatchEntities().GetItem(0)->ColIndex(), 0);
}

// Two squares, 0..4 and 6..10, give 4 + 4 = 8 on y = 2, so no line bridges the gap between the
// regions.
TEST_F(Hatches, SeparateRegionsAndOnePointHits)
{
    THatch_* h = list.AddHatch(1, 1, 0, cZAxis, "", 0, {}, 0);
    Square(h->AddPath(1), 0, 0, 4, 4);
    Square(h->AddPath(1), 6, 0, 10, 4);
    h->SetPatternLineData({Horizontal()});
    EXPECT_NEAR(LengthAt(*h, 2), 8, 1e-9);

    // A triangle whose apex lies on line 10: that line meets it in one point.
    THatch_* t = list.AddHatch(1, 1, 0, cZAxis, "", 0, {}, 0);
    TCAD_EntityList& path = t->AddPath(1);
    path.AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {10, 0, 0});
    path.AddLine(1, 1, 0, cZAxis, 0, {10, 0, 0}, {5, 10, 0});
    path.AddLine(1, 1, 0, cZAxis, 0, {5, 10, 0}, {0, 0, 0});
    t->SetPatternLineData({Horizontal()});
    bool apex = false;
    for (const auto& e : t->HatchEntities()) {
        const auto& l = static_cast<const TLine_&>(*e);
        if (std::fabs(l.P1().y - 10) < 1e-9) {
            apex = true;
            EXPECT_NEAR(l.P1().Distance({5, 10, 0}), 0, 1e-9);
            // The hit at the apex is kept as a line of zero length.
            EXPECT_NEAR(l.P2().Distance(l.P1()), 0, 1e-12);
        }
    }
    EXPECT_TRUE(apex);
}

TEST_F(Hatches, DashesFollowTheLinesOrigin)
{
    THatch_* h = list.AddHatch(1, 1, 0, cZAxis, "", 0, {}, 0);
    Square(h->AddPath(1), 0.5, 0, 10, 10);
    // 2 drawn, 1 gap, a dot, 1 gap: period 4 from x = 0.
    h->SetPatternLineData({Horizontal({2, -1, 0, -1})});
    // Kind-1 entries are points, which come from the zero-length dash item. Every other entry is
    // treated as a line.
    std::vector<std::pair<double, double>> dashes;
    int dots = 0;
    for (const auto& e : h->HatchEntities()) {
        if (e->EntityKind() == 1) {
            if (std::fabs(static_cast<const TPoint_&>(*e).P1().y - 5) < 1e-9)
                ++dots;
            continue;
        }
        const auto& l = static_cast<const TLine_&>(*e);
        if (std::fabs(l.P1().y - 5) < 1e-9)
            dashes.push_back({l.P1().x, l.P2().x});
    }
    // On y = 5 from x = 0.5: dashes 0.5-2, 4-6, 8-10 (the last cut at the boundary).
    const std::vector<std::pair<double, double>> expected{{0.5, 2}, {4, 6}, {8, 10}};
    ASSERT_EQ(dashes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(dashes[i].first, expected[i].first, 1e-9);
        EXPECT_NEAR(dashes[i].second, expected[i].second, 1e-9);
    }
    // Dots at x = 3 and 7.
    EXPECT_EQ(dots, 2);
}

TEST_F(Hatches, ArcsRunByTheirDirectionBit)
{
    THatch_* h = list.AddHatch(1, 1, 0, cZAxis, "", 0, {}, 0);
    TCAD_EntityList& path = h->AddPath(1);
    // An arc of radius 1 around the origin with the angles 0 and pi / 2.
    TArc_* arc = path.AddArc(1, 1, 0, cZAxis, 0, 0, std::numbers::pi / 2, {}, 1);
    // Rebuilds the point lists of the paths. It must be called after the path content changes and
    // again after the flag is changed below.
    h->PathsChanged();
    // Clockwise (bit 0x80 clear): the range 3 pi / 2 .. 2 pi, from 2 pi back.
    const TPointList& cw = h->PointListArray()[0];
    ASSERT_GE(cw.size(), 4u);
    EXPECT_NEAR(cw.front().Distance({1, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(cw.back().Distance({0, -1, 0}), 0, 1e-9);
    // Setting bit 0x80 makes the same angles run counterclockwise, from (1, 0) to (0, 1).
    arc->SetMvxFlag(0x80);
    h->PathsChanged();
    const TPointList& ccw = h->PointListArray()[0];
    EXPECT_NEAR(ccw.front().Distance({1, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(ccw.back().Distance({0, 1, 0}), 0, 1e-9);
}

// Two records are refused, each with a message: one whose offset (1, 0) runs along the horizontal
// lines and so never steps them apart, and one with a negative dash count.
TEST_F(Hatches, FaultyRecordsAndTooManyLinesAreRefusedWithAMessage)
{
    THatch_* h = hatch(false);
    THatchpatterndata parallel = Horizontal();
    parallel.PatternLineOffset = {1, 0};
    THatchpatterndata negative = Horizontal();
    negative.NumberOfDashLengthItems = -1;
    h->SetPatternLineData({parallel, negative, Horizontal()});
    EXPECT_EQ(messages.size(), 2);
    EXPECT_NEAR(LengthAt(*h, 5), 10, 1e-9); // the good record still hatches

    messages.clear();
    THatchpatterndata dense = Horizontal();
    dense.PatternLineOffset = {0, 1e-4}; // 100,001 lines over a height of 10
    h->SetPatternLineData({dense});
    // Over the bound on the line count no pattern is made at all, one message is shown, and
    // rendering draws only the outline.
    EXPECT_EQ(h->HatchEntities().Count(), 0);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("outline only"));
    RecordingContext rc;
    h->Render(rc.rci, {});
    EXPECT_EQ(rc.gl.callsNamed("glBegin").size(), 4u); // the four boundary lines
}

// The solid fill is drawn with the normal +z first and -z last, so both sides of the region are
// lit.
TEST_F(Hatches, SolidFillTessellatesBothSides)
{
    THatch_* h = hatch(true);
    h->SetSolidFill(true);
    RecordingContext rc;
    h->Render(rc.rci, {});
    const auto normals = rc.gl.callsNamed("glNormal3d");
    ASSERT_GE(normals.size(), 2u);
    EXPECT_EQ(normals.front().args[2], 1);
    EXPECT_EQ(normals.back().args[2], -1);
    EXPECT_EQ(rc.gl.firstError(), 0u);
}

// Moving shifts the boundaries, and the pattern is generated again from the moved base point, so
// the lines stay at whole-number offsets from it.
TEST_F(Hatches, MoveTakesBoundariesAndPatternAlongAndCopiesAreDeep)
{
    THatch_* h = hatch(false);
    h->Move_({2, 0.5, 0});
    EXPECT_NEAR(h->PointListArray()[0].front().x, 2, 1e-12);
    // The lines moved with the base point: y = 0.5 .. 10.5.
    EXPECT_NEAR(LengthAt(*h, 5.5), 10, 1e-9);
    EXPECT_NEAR(LengthAt(*h, 5), 0, 1e-9);

    // The copy owns its own path list. It keeps its boundary after the original is removed and
    // freed.
    auto* copy = static_cast<THatch_*>(list.CopyItem(h));
    ASSERT_EQ(copy->PathCount(), 1);
    EXPECT_NE(copy->Path(0), h->Path(0));
    EXPECT_NEAR(LengthAt(*copy, 5.5), 10, 1e-9);
    list.RemoveEntity(h, true);
    EXPECT_NEAR(copy->PointListArray()[0].front().x, 2, 1e-12);
}

} // namespace
} // namespace cad
