// Tests of the dimensions: measurement texts, the owned block, the geometry of the linear and the
// aligned dimension and what their builds put into the block. Without a GUI application texts
// have no glyph metrics here: their widths are tested with the pictures.
#include "cad/annotations/dimension_aligned.h"
#include "cad/annotations/dimension_linear.h"
#include "cad/document/cad_dimstyle.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/face.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/entities/text.h"
#include "cad/geometry/xml_values.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>

namespace cad {
namespace {

using test::Near;

// ---- measurement text

struct FormatCase
{
    // One row per case: name labels a failing row, dimdec and dimpost go into a fresh style, and
    // the other fields are passed straight to FormatDimMeasurement.
    const char* name;
    std::int16_t dimdec;
    double value;
    const char* dimpost;
    const char* overrideText;
    QLocale::Language language;
    const char* expected;
};

// The rows cover rounding half away from zero for both signs, the locale's decimal separator with
// no grouping, dropped trailing zeros, and how DIMPOST and an override combine: "<>" in DIMPOST
// takes the number with a blank each side, "<>" in the override takes the whole suffixed text with
// no blanks, and an override without "<>" replaces the text.
const FormatCase cFormats[] = {
    {"two decimals round half up", 2, 12.346, "", "", QLocale::C, "12.35"},
    {"the locale's separator", 2, 12.346, "", "", QLocale::German, "12,35"},
    {"no group separator", 1, 1234.5, "", "", QLocale::German, "1234,5"},
    {"no trailing zeros", 2, 100, "", "", QLocale::C, "100"},
    {"half away from zero", 0, 2.5, "", "", QLocale::C, "3"},
    {"negative half away from zero", 0, -2.5, "", "", QLocale::C, "-3"},
    {"suffix template: a blank each side", 0, 100, "a<>b", "", QLocale::C, "a 100 b"},
    {"plain suffix appended", 0, 100, "mm", "", QLocale::C, "100mm"},
    {"override template, nothing inserted", 0, 100, "", "L=<>mm", QLocale::C, "L=100mm"},
    {"override without placeholder stands alone", 0, 100, "", "e", QLocale::C, "e"},
    {"override around the suffixed text", 0, 100, "a<>b", "[<>]", QLocale::C, "[a 100 b]"},
};

TEST(DimensionText, FormatsTheMeasurement)
{
    // Each row builds its own style, so DIMDEC and DIMPOST from one row never reach the next.
    for (const FormatCase& c : cFormats) {
        TCAD_DimStyle style("S", nullptr);
        style.SetDIMDEC(c.dimdec);
        style.SetDIMPOST(c.dimpost);
        // The locale is passed in here, so these results do not depend on the one set by
        // SetDimensionLocale.
        EXPECT_EQ(FormatDimMeasurement(style, c.overrideText, c.value, QLocale(c.language)), c.expected)
            << c.name;
    }
}

TEST(DimensionText, AlternateUnitsNeedASuffix)
{
    TCAD_DimStyle style("S", nullptr);
    style.SetDIMDEC(0);
    style.SetDIMALT(1);
    style.SetDIMALTF(0.0394);
    // With DIMALT on but no DIMAPOST set, only the main value is shown.
    EXPECT_EQ(FormatDimMeasurement(style, "", 100, QLocale::c()), "100");
    style.SetDIMAPOST("[<>]");
    // The alternate value is not rounded: 100 x 0.0394.
    EXPECT_EQ(FormatDimMeasurement(style, "", 100, QLocale::c()), "100[3.94]");
    // A DIMAPOST without "<>" is a plain suffix: the alternate value 3.94 follows "100" with no
    // separator, and "in" comes after it.
    style.SetDIMAPOST("in");
    EXPECT_EQ(FormatDimMeasurement(style, "", 100, QLocale::c()), "1003.94in");
}

// Dimensions fixture: fixes the dimension locale to C, so built texts use '.' whatever the
// machine's locale is.
class Dimensions : public test::EntityTest
{
protected:
    void SetUp() override
    {
        EntityTest::SetUp();
        SetDimensionLocale(QLocale::c());
    }
    // Puts the default locale back, so the C locale set in SetUp does not carry into later tests.
    void TearDown() override { SetDimensionLocale(QLocale()); }

    // The document's current dimension style, which a dimension without a style handle uses (see
    // StyleByHandleElseTheCurrentOne).
    TCAD_DimStyle& style() { return doc.Globals()->Dimstyle(); }

    // Collects, in list order, the entities of type E from the dimension's generated block; the
    // result is empty while the dimension has no block.
    template <class E> static std::vector<E*> entitiesOf(const TDimension_& d)
    {
        std::vector<E*> out;
        if (const TCAD_Block* b = d.Block())
            for (const auto& e : *b->EntityList())
                if (auto* x = dynamic_cast<E*>(e.get()))
                    out.push_back(x);
        return out;
    }
    static std::vector<TLine_*> lines(const TDimension_& d) { return entitiesOf<TLine_>(d); }
    // True when some line of the block joins a and b in either direction, within 1e-9.
    static bool hasLine(const TDimension_& d, const TPoint3D& a, const TPoint3D& b)
    {
        for (const TLine_* l : lines(d))
            if ((Near(l->P1(), a, 1e-9) && Near(l->P2(), b, 1e-9)) ||
                (Near(l->P1(), b, 1e-9) && Near(l->P2(), a, 1e-9)))
                return true;
        return false;
    }
    // The first MText of the block, or null when the build has produced none.
    static TMText_* text(const TDimension_& d)
    {
        const auto t = entitiesOf<TMText_>(d);
        return t.empty() ? nullptr : t.front();
    }
};

// ---- block and style

TEST_F(Dimensions, OwnsANamedBlockOfTheTable)
{
    // The block handles are numbered in order of creation: D1 for the first dimension, D2 for the
    // second.
    TDimensionLinear_* first = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    TDimensionAligned_* second = list.AddDimensionAligned({0, 0, 0}, {30, 40, 0}, {22, 46, 0});
    EXPECT_EQ(first->BlockHandle(), "D1");
    EXPECT_EQ(second->BlockHandle(), "D2");
    ASSERT_NE(first->Block(), nullptr);
    // The block keeps the handle the dimension had before: none.
    EXPECT_EQ(first->Block()->Handle(), "");
    EXPECT_EQ(first->EntityKind(), 27);
    EXPECT_EQ(list.NewItem(27), nullptr); // only the factories make kind 27
    // A new dimension starts dirty: its block is only filled by a build.
    EXPECT_TRUE(first->DimOptions() & TDimension_::doDimensionDirty);

    // The block carries the generated-block flag.
    EXPECT_EQ(first->Block()->BlockFlag(), TDimension_::cGeneratedBlock);

    // Removing the dimension with true also deletes its block from the table, while the other
    // dimension's block stays.
    list.RemoveEntity(first, true);
    EXPECT_EQ(doc.Blockliste()->GetBlockByName("D1"), nullptr);
    EXPECT_NE(doc.Blockliste()->GetBlockByName("D2"), nullptr);
}

TEST_F(Dimensions, StyleByHandleElseTheCurrentOne)
{
    // No style handle has been set yet, so the current style of the document is used.
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    EXPECT_EQ(d->GetDimStyle(), &style());
    TCAD_DimStyle* own = doc.DimStyles()->NewDimStyleEx("Holz");
    // Once a handle is set, the dimension resolves its style through it.
    d->SetStyleHandle(own->Handle());
    EXPECT_EQ(d->GetDimStyle(), own);
    EXPECT_TRUE(doc.Blockliste()->IsDimStyleUsed(own->Handle()) || d->UsesDimStyle(own->Handle()));
}

TEST_F(Dimensions, ArrowBlocks)
{
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    TCAD_Block* tick = doc.Blockliste()->NewItem();
    tick->SetBlockName("_Oblique");
    tick->SetHandle("2A");
    TCAD_Block* arrow = doc.Blockliste()->NewItem();
    arrow->SetBlockName("_ClosedBlank");
    arrow->SetHandle("2B");
    // Handle "00", the _ClosedBlank block and a handle with no block count as arrows, while the
    // _Oblique block does not.
    EXPECT_TRUE(d->IsArrowBlock("00"));
    EXPECT_FALSE(d->IsArrowBlock("2a")); // handles ignore case, names compare in upper case
    EXPECT_TRUE(d->IsArrowBlock("2B"));
    EXPECT_TRUE(d->IsArrowBlock("77")); // no such block
}

TEST_F(Dimensions, ColourZeroIsDrawnAndKeptAsSeven)
{
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    // Colour 0 is set before the first render.
    d->SetColIndex(0);
    test::RecordingContext rc;
    // Rendering also builds the dirty dimension (the flag is clear afterwards) and stores colour 0
    // as 7.
    d->Render(rc.rci, {});
    EXPECT_EQ(d->ColIndex(), 7);
    EXPECT_FALSE(d->DimOptions() & TDimension_::doDimensionDirty);
    // The recorded GL calls raised no error.
    EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR));
}

TEST_F(Dimensions, PickedAndSnappedThroughTheBlock)
{
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    // The rectangles below are in screen coordinates of this context, where y grows downwards:
    // world y = -20 is screen y = 20.
    const TFangContextInfo fci = context();
    // Nothing generated yet: nothing to touch.
    EXPECT_FALSE(d->IsTouchRect3D(fci, {45, 18}, {55, 22}));
    d->BuildDimension();
    // The dimension line at y = -20 (screen y = 20), the extension line at x = 100.
    EXPECT_TRUE(d->IsTouchRect3D(fci, {45, 18}, {55, 22}));
    EXPECT_TRUE(d->IsTouchRect3D(fci, {98, 8}, {102, 12}));
    EXPECT_FALSE(d->IsTouchRect3D(fci, {40, 50}, {60, 60}));
    EXPECT_FALSE(d->IsInsideRect3D(fci, {-10, -10}, {110, 30}));
    // Snap mode 64 offers the definition points.
    const TFangResult r = snap(*d, osInsertion, {99, 21});
    EXPECT_EQ(r.Entity, d);
    EXPECT_TRUE(Near(r.closest_vertex, {100, -20, 0}));
}

// ---- linear dimension

struct LinearCase
{
    const char* name;
    TPoint3D p2, p3, def;
    bool horizontal;
    TPoint3D direction;
    double measurement;
    TPoint3D firstEnd;
};

// Each row gives the points, the expected orientation, the unit direction, the distance along it
// and FirstEnd, the first point moved onto the dimension line. In "vertical right" the line is x =
// 30, so (0,0,0) lands at (30,0,0) and the distance is |60 - 0| = 60. In "beside both points" both
// points share y = 0, so the vertical measurement is 0.
const LinearCase cLinear[] = {
    {"horizontal below", {0, 0, 0}, {100, 0, 0}, {100, -20, 0}, true, {1, 0, 0}, 100, {0, -20, 0}},
    {"horizontal reversed", {100, 0, 0}, {0, 0, 0}, {0, -20, 0}, true, {1, 0, 0}, 100, {100, -20, 0}},
    {"beside both points: vertical", {0, 0, 0}, {100, 0, 0}, {120, 0, 0}, false, {0, 1, 0}, 0, {120, 0, 0}},
    {"vertical right", {0, 0, 0}, {10, 60, 0}, {30, 60, 0}, false, {0, 1, 0}, 60, {30, 0, 0}},
};

TEST_F(Dimensions, LinearOrientation)
{
    for (const LinearCase& c : cLinear) {
        // Every row adds another dimension to the same list, but each assertion reads only that
        // row's dimension.
        TDimensionLinear_* d = list.AddDimensionLinear(c.p2, c.p3, c.def);
        EXPECT_EQ(d->IsHorizontal(), c.horizontal) << c.name;
        EXPECT_TRUE(Near(d->GetDimensionDirection(), c.direction)) << c.name;
        EXPECT_DOUBLE_EQ(d->ActualMeasurement(), c.measurement) << c.name;
        EXPECT_TRUE(Near(d->FirstEnd(), c.firstEnd)) << c.name;
    }
}

// Points off the drawing plane: the distance along the dimension direction, whatever the heights.
const LinearCase cLinearRaised[] = {
    {"all at z = 300.5",
     {0, 0, 300.5},
     {240, 0, 300.5},
     {240, -20, 300.5},
     true,
     {1, 0, 0},
     240,
     {0, -20, 300.5}},
    {"second point higher", {0, 0, 0}, {240, 0, 300.5}, {240, -20, 0}, true, {1, 0, 0}, 240, {0, -20, 0}},
    {"vertical, points at two heights",
     {0, 0, 50},
     {10, 60, -20},
     {30, 60, 0},
     false,
     {0, 1, 0},
     60,
     {30, 0, 0}},
};

// Only the in-plane distance counts: 240 and 60 come out although the z values of the points
// differ.
TEST_F(Dimensions, LinearMeasuresInItsPlaneWhateverTheHeightOfThePoints)
{
    for (const LinearCase& c : cLinearRaised) {
        TDimensionLinear_* d = list.AddDimensionLinear(c.p2, c.p3, c.def);
        EXPECT_EQ(d->IsHorizontal(), c.horizontal) << c.name;
        EXPECT_DOUBLE_EQ(d->ActualMeasurement(), c.measurement) << c.name;
        d->BuildDimension();
        ASSERT_NE(text(*d), nullptr) << c.name;
        // With the default DIMDEC the text is the plain number, e.g. "240".
        EXPECT_EQ(text(*d)->TextStr(), QString::number(c.measurement)) << c.name;
    }
}

TEST_F(Dimensions, ExtentsFrameTheBuiltDimensionNotTheOrigin)
{
    // Far from the origin; not built yet. The box is that of the drawn block: the definition
    // points on top, the extension lines from there to DIMEXE 1.25 beyond the dimension line.
    TDimensionLinear_* d = list.AddDimensionLinear({1000, 1000, 0}, {1100, 1000, 0}, {1100, 980, 0});
    TPoint3D eMax = cEmptyMaxExtent, eMin = cEmptyMinExtent;
    // Asking for the extents builds the dimension first (the dirty flag is clear afterwards), so
    // the box is that of the generated block.
    ASSERT_TRUE(d->Max_Min_Extents(eMax, eMin));
    EXPECT_NEAR(eMin.x, 1000, 1e-6);
    EXPECT_NEAR(eMax.x, 1100, 1e-6);
    // 980 - DIMEXE 1.25 = 978.75, the extension lines' lower end.
    EXPECT_NEAR(eMin.y, 978.75, 1e-6);
    EXPECT_NEAR(eMax.y, 1000, 1e-6);
    EXPECT_FALSE(d->DimOptions() & TDimension_::doDimensionDirty);

    // A style change reaches the block only through a new build, which the extents follow.
    style().SetDIMEXE(10);
    // The style change alone does not mark the dimension, so without this the build would keep the
    // old block.
    d->SetDimensionDirty();
    d->BuildDimension();
    eMax = cEmptyMaxExtent;
    eMin = cEmptyMinExtent;
    ASSERT_TRUE(d->Max_Min_Extents(eMax, eMin));
    // 980 - DIMEXE 10 = 970.
    EXPECT_NEAR(eMin.y, 970, 1e-6);
}

TEST_F(Dimensions, LinearBuildWithTheDefaultStyle)
{
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    d->BuildDimension();
    // Extension lines from DIMEXO 0.625 off the points to DIMEXE 1.25 beyond the line.
    EXPECT_TRUE(hasLine(*d, {0, -0.625, 0}, {0, -21.25, 0}));
    EXPECT_TRUE(hasLine(*d, {100, -0.625, 0}, {100, -21.25, 0}));
    // The dimension line between the arrowheads of 2.5.
    EXPECT_TRUE(hasLine(*d, {2.5, -20, 0}, {97.5, -20, 0}));
    // "100" fits inside: centred, above the line by (DIMTXT / 2 + DIMGAP) x DIMSCALE = 1.875.
    TMText_* t = text(*d);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->TextStr(), "100");
    // -20 + 1.875 = -18.125.
    EXPECT_TRUE(Near(t->P1(), {50, -18.125, 0}));
    EXPECT_TRUE(Near(d->TextMidPoint(), {50, -18.125, 0}));
    // Two solid arrowheads pointing at the extension lines, base 2 x 2.5 / 6 wide.
    const auto solids = entitiesOf<TSolid_>(*d);
    ASSERT_EQ(solids.size(), 2u);
    // Corner 0 is the tip, on the extension line at x = 0.
    EXPECT_TRUE(Near(solids[0]->Corners()[0], {0, -20, 0}));
    EXPECT_NEAR(solids[0]->Corners()[2].x, 2.5, 1e-9);
    // The base is 2 x 2.5 / 6 = 0.833 wide, across the line.
    EXPECT_NEAR(std::fabs(solids[0]->Corners()[2].y - solids[0]->Corners()[3].y), 2.5 / 3, 1e-9);
    EXPECT_NEAR(solids[1]->Corners()[2].x, 97.5, 1e-9);
    EXPECT_TRUE(entitiesOf<TLWPolyline_>(*d).empty()); // no frame for a positive gap
}

TEST_F(Dimensions, ReversedPointsKeepTheArrowsPointingOut)
{
    TDimensionLinear_* d = list.AddDimensionLinear({100, 0, 0}, {0, 0, 0}, {0, -20, 0});
    d->BuildDimension();
    const auto solids = entitiesOf<TSolid_>(*d);
    ASSERT_EQ(solids.size(), 2u);
    // First end at x = 100: its body lies inside, towards x = 97.5; the second at x = 0 towards 2.5.
    EXPECT_TRUE(Near(solids[0]->Corners()[0], {100, -20, 0}));
    EXPECT_NEAR(solids[0]->Corners()[2].x, 97.5, 1e-9);
    EXPECT_TRUE(Near(solids[1]->Corners()[0], {0, -20, 0}));
    EXPECT_NEAR(solids[1]->Corners()[2].x, 2.5, 1e-9);
    EXPECT_TRUE(Near(text(*d)->P1(), {50, -18.125, 0}));
}

TEST_F(Dimensions, ExtensionLinesCanBeSuppressed)
{
    struct Case
    {
        std::int16_t se1, se2;
        bool atP3, atP2;
    };
    // Per the table, DIMSE1 suppresses the extension line at x = 100 (the second point) and DIMSE2
    // the one at x = 0 (the first point).
    for (const Case& c : {Case{1, 0, false, true}, Case{0, 1, true, false}, Case{1, 1, false, false}}) {
        style().SetDIMSE1(c.se1);
        style().SetDIMSE2(c.se2);
        // The style is set before the dimension is added, so its build uses that iteration's
        // flags.
        TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
        d->BuildDimension();
        EXPECT_EQ(hasLine(*d, {100, -0.625, 0}, {100, -21.25, 0}), c.atP3) << c.se1 << c.se2;
        EXPECT_EQ(hasLine(*d, {0, -0.625, 0}, {0, -21.25, 0}), c.atP2) << c.se1 << c.se2;
    }
}

TEST_F(Dimensions, NegativeGapFramesTheText)
{
    style().SetDIMGAP(-0.625);
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    d->BuildDimension();
    const auto frames = entitiesOf<TLWPolyline_>(*d);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]->Flag70(), 1); // closed
    // Above the line by (2 x 0.625 + 2.5 / 2) x DIMSCALE.
    EXPECT_TRUE(Near(text(*d)->P1(), {50, -17.5, 0}));
    // The frame: 0.625 round the text, 2.5 / 2 + 0.625 above and below its centre.
    ASSERT_EQ(d->TextFramePoints().size(), 4u);
    // 2.5 / 2 + 0.625 = 1.875 above the text centre, and the same below it.
    EXPECT_NEAR(d->TextFramePoints()[0].y, -17.5 + 1.875, 1e-9);
    EXPECT_NEAR(d->TextFramePoints()[1].y, -17.5 - 1.875, 1e-9);
}

TEST_F(Dimensions, LengthFactor)
{
    // DIMLFAC 2 doubles the linear text from 100 to 200.
    style().SetDIMLFAC(2);
    TDimensionLinear_* linear = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    TDimensionAligned_* aligned = list.AddDimensionAligned({0, 0, 0}, {30, 40, 0}, {22, 46, 0});
    linear->BuildDimension();
    aligned->BuildDimension();
    EXPECT_EQ(text(*linear)->TextStr(), "200");
    EXPECT_EQ(text(*aligned)->TextStr(), "50"); // the aligned text shows the distance itself
}

// ---- aligned dimension

TEST_F(Dimensions, AlignedGeometry)
{
    // (0,0) to (30,40) is a 3-4-5 triangle: distance 50, direction (0.6, 0.8). FirstEnd adds the
    // offset of the definition point from the second point, (22,46) - (30,40) = (-8,6), to the
    // first point (0,0).
    TDimensionAligned_* d = list.AddDimensionAligned({0, 0, 0}, {30, 40, 0}, {22, 46, 0});
    EXPECT_DOUBLE_EQ(d->ActualMeasurement(), 50);
    EXPECT_TRUE(Near(d->GetDimensionDirection(), {0.6, 0.8, 0}));
    EXPECT_TRUE(Near(d->FirstEnd(), {-8, 6, 0}));
    d->BuildDimension();
    // Extension direction (-0.8, 0.6); the text at the middle of the line, 1.875 further out.
    EXPECT_TRUE(hasLine(*d, TPoint3D{30, 40, 0} + TPoint3D{-0.8, 0.6, 0} * 0.625,
                        TPoint3D{22, 46, 0} + TPoint3D{-0.8, 0.6, 0} * 1.25));
    // The middle of the dimension line from (-8,6) to (22,46) is (7,26).
    EXPECT_TRUE(Near(text(*d)->P1(), TPoint3D{7, 26, 0} + TPoint3D{-0.8, 0.6, 0} * 1.875));
    // The text angle is that of the direction (0.6, 0.8), about 53.13 degrees.
    EXPECT_NEAR(text(*d)->Angle(), std::atan2(0.8, 0.6) * 180 / M_PI, 1e-9);
}

TEST_F(Dimensions, AlignedFromRightToLeftReadsForwards)
{
    // Swapped points: the dimension runs along (-0.6, -0.8), yet the text direction is turned to
    // (0.6, 0.8), and the offset across it is -1.875 rather than +1.875, with the text not in
    // line.
    TDimensionAligned_* d = list.AddDimensionAligned({30, 40, 0}, {0, 0, 0}, {-8, 6, 0});
    EXPECT_TRUE(Near(d->GetTextDirection(style()), {0.6, 0.8, 0}));
    bool inLine = false;
    EXPECT_DOUBLE_EQ(d->GetTextOffsetAcross(style(), inLine), -1.875);
    EXPECT_FALSE(inLine);
}

// ---- copies and storage

TEST_F(Dimensions, CopiesAndStoredDimensionsKeepTheirClass)
{
    TDimensionAligned_* d = list.AddDimensionAligned({0, 0, 0}, {30, 40, 0}, {22, 46, 0});
    // "<>" in the text takes the measured value when the dimension is built.
    d->SetText("a = <>");
    // The copy keeps its class and gets a block with a new handle.
    auto* copy = dynamic_cast<TDimensionAligned_*>(list.CopyItem(d));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->BlockHandle(), d->BlockHandle()); // a block of its own
    copy->BuildDimension();
    d->BuildDimension();
    EXPECT_EQ(text(*copy)->TextStr(), "a = 50");
    EXPECT_GT(d->Block()->EntityList()->Count(), 0);

    // The entities and the block table are saved under one root and loaded into a fresh document:
    // the entity list from child 0, the blocks from child 1.
    TXMLNode root("root");
    ASSERT_TRUE(list.SaveToXML(&root, "l"));
    ASSERT_TRUE(doc.Blockliste()->SaveToXML(&root, "b"));
    TCAD_Document other;
    other.New(true);
    TCAD_EntityList loaded(&other, eltStandard);
    ASSERT_TRUE(loaded.LoadFromXML(root.Child(0)));
    ASSERT_TRUE(other.Blockliste()->LoadFromXML(root.Child(1)));
    // Both the original and its copy come back.
    ASSERT_EQ(loaded.Count(), 2);
    auto* back = dynamic_cast<TDimensionAligned_*>(loaded.GetItem(0));
    ASSERT_NE(back, nullptr);
    // The loaded dimension keeps the stored block handle.
    EXPECT_EQ(back->BlockHandle(), d->BlockHandle());
    EXPECT_TRUE(Near(back->LineDefPoint(), {22, 46, 0}));
    EXPECT_EQ(back->Text(), "a = <>");
    back->BuildDimension();
    EXPECT_EQ(text(*back)->TextStr(), "a = 50");
    EXPECT_EQ(other.Blockliste()->Count(), doc.Blockliste()->Count()); // no second block under the name
}

TEST_F(Dimensions, AStoredNameNeverTakesABlockOfTheDrawing)
{
    // A block of the drawing whose name is then given to the dimension as its block handle.
    TCAD_Block* frame = doc.Blockliste()->NewItem();
    frame->SetBlockName("FRAME");
    frame->EntityList()->AddLine(1, 1, 0, cZAxis, 0, {0, 0, 0}, {1, 1, 0});
    TDimensionLinear_* d = list.AddDimensionLinear({0, 0, 0}, {100, 0, 0}, {100, -20, 0});
    d->SetBlockHandle("FRAME");
    // Only a generated block is taken as the dimension's block, so FRAME is not.
    EXPECT_EQ(d->Block(), nullptr);
    // The build makes the dimension a new block of its own and leaves FRAME with its single line.
    d->BuildDimension();
    ASSERT_NE(d->Block(), nullptr);
    EXPECT_NE(d->Block(), frame);
    EXPECT_EQ(frame->EntityList()->Count(), 1);
    // Removing the dimension deletes only its own block, so FRAME stays in the table.
    list.RemoveEntity(d, true);
    EXPECT_EQ(doc.Blockliste()->GetBlockByName("FRAME"), frame);
}

} // namespace
} // namespace cad
