// Tests of the texts with their fonts: glyph metrics and lists of the font manager, the layout and
// box of single-line and multi-line texts, and pictures of both. The expected measures come from
// the tables of Liberation Sans (2048 units per em, ascender 1854, descender 434: a cell of 2288
// units): "H" advance 1479, top 1409; "g" advance 1139, top 1099, bottom -425; "2" advance 1139,
// ink height 1430; "x" advance 1024 (1139 in the bold face); the space advance 569.
#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/entities/text.h"
#include "cad/gl/font_manager.h"
#include "cad/tests/gl_test_context.h"
#include "cad/tests/recorded_calls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace cad {
namespace {

using test::CallsMatch;
using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;
using test::Only;
using test::PixelNear;
using test::RecordingContext;

constexpr double cCell = 2288;
constexpr double cTolerance = 1e-4;

TEST(FontManager, FacesMetricsAndSharedEntries)
{
    TFontManager fm;
    const auto arial = fm.GetFontBase("Arial", "Hg", 0, 0, {});
    EXPECT_EQ(arial->Family(), "Liberation Sans");
    EXPECT_EQ(fm.GetFontBase("Times New Roman", "", 0, 0, {})->Family(), "Liberation Serif");
    EXPECT_EQ(fm.GetFontBase("Segoe UI", "", 0, 0, {})->Family(), "DejaVu Sans");

    EXPECT_NEAR(arial->FontAscent(), 1854 / cCell, cTolerance);
    EXPECT_NEAR(arial->FontDescent(), 434 / cCell, cTolerance);
    const TGlyphMetrics* h = arial->Metrics(u'H');
    ASSERT_NE(h, nullptr);
    EXPECT_NEAR(h->Ascent(), 1409 / cCell, cTolerance);
    EXPECT_NEAR(h->Descent(), 0, cTolerance);
    EXPECT_NEAR(h->Advance(), 1479 / cCell, cTolerance);
    const TGlyphMetrics* g = arial->Metrics(u'g');
    EXPECT_NEAR(g->Descent(), -425 / cCell, cTolerance);
    EXPECT_NEAR(g->BlackBoxY, (1099 + 425) / cCell, cTolerance);
    EXPECT_EQ(arial->Metrics(u'\u4E00'), nullptr); // not in the face

    // One entry per face, style and depth while someone holds it.
    EXPECT_EQ(fm.GetFontBase("Arial", "x", 0, 0, {}), arial);
    const auto bold = fm.GetFontBase("Arial", "x", 0, 0, {fsBold});
    EXPECT_NE(bold, arial);
    // Liberation Sans Bold: "x" advances 1139 units, the regular face 1024.
    EXPECT_NEAR(bold->Metrics(u'x')->Advance(), 1139 / cCell, cTolerance);
    EXPECT_NEAR(arial->Metrics(u'x')->Advance(), 1024 / cCell, cTolerance);
    EXPECT_EQ(fm.EntryCount(), 2);
}

TEST(FontManager, OneListPerCharacterAndContext)
{
    TFontManager fm;
    const auto entry = fm.GetFontBase("Arial", "HH", 0, 0, {});
    RecordingContext first, second;
    EXPECT_TRUE(entry->CallGlyph(first.gl, u'H'));
    EXPECT_TRUE(entry->CallGlyph(first.gl, u'H'));
    EXPECT_FALSE(entry->CallGlyph(first.gl, u'\u4E00'));
    EXPECT_EQ(first.gl.callsNamed("glNewList").size(), 1u);
    EXPECT_EQ(first.gl.callsNamed("glCallList").size(), 2u);
    EXPECT_EQ(entry->ListCount(first.gl), 1);
    // The list ends by moving to the next character's origin.
    const auto moves = first.gl.callsNamed("glTranslated");
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].args[0], 1479 / cCell, cTolerance);
    EXPECT_EQ(first.gl.firstError(), 0u);
    // Another context compiles its own.
    EXPECT_EQ(entry->ListCount(second.gl), 0);
    entry->CallGlyph(second.gl, u'H');
    EXPECT_EQ(entry->ListCount(second.gl), 1);
}

TEST(FontManager, GlyphTrianglesFillTheInk)
{
    TFontManager fm;
    const auto arial = fm.GetFontBase("Arial", "H", 0, 0, {});
    // "H": two stems and a bar, 1409 units high from the baseline; its triangles reach exactly
    // the ink box, upwards from the baseline, in glyph units.
    const auto& h = arial->GlyphTriangles(u'H');
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.size() % 3, 0u);
    double bottom = 1, top = -1, area = 0;
    for (std::size_t i = 0; i + 2 < h.size(); i += 3) {
        for (std::size_t k = i; k < i + 3; ++k) {
            bottom = std::min(bottom, h[k][1]);
            top = std::max(top, h[k][1]);
            EXPECT_EQ(h[k][2], 0);
        }
        area += std::abs((h[i + 1][0] - h[i][0]) * (h[i + 2][1] - h[i][1]) -
                         (h[i + 2][0] - h[i][0]) * (h[i + 1][1] - h[i][1])) /
                2;
    }
    EXPECT_NEAR(bottom, 0, cTolerance);
    EXPECT_NEAR(top, 1409 / cCell, cTolerance);
    // Stems of about 186 units and a bar of about 165 in a box of 1167 x 1409: some 40 % of the
    // box is ink; overlapping or missing triangles leave that band.
    const TGlyphMetrics* m = arial->Metrics(u'H');
    const double box = m->BlackBoxX * m->BlackBoxY;
    EXPECT_GT(area, 0.3 * box);
    EXPECT_LT(area, 0.5 * box);
    EXPECT_TRUE(arial->GlyphTriangles(u' ').empty());
    EXPECT_TRUE(arial->GlyphTriangles(u'\u4E00').empty());
}

class TextLayout : public ::testing::Test
{
protected:
    void SetUp() override { doc.New(true); }

    TText_* text(const QString& s, double height, std::uint8_t horz = 0, std::uint8_t vert = 0,
                 double angle = 0, double xScale = 0)
    {
        return list.AddText(1, 1, 0, cZAxis, 0, angle, {}, {}, s, "", height, xScale, 0, 0, horz, vert);
    }
    TMText_* mtext(const QString& s, std::uint8_t attachment, double angle = 0, double spacing = 1,
                   const TPoint3D& p1 = {100, 50, 0})
    {
        return list.AddMText(1, 1, 0, cZAxis, 0, angle, p1, {}, s, "", 10, 0, 0, 0, spacing, 0, attachment, 0,
                             2);
    }
    static void ExpectBox(TText_* e, const TPoint3D& min, const TPoint3D& max, const char* what)
    {
        e->ForceRebuildExtents();
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR((&e->MinExtent().x)[i], (&min.x)[i], 1e-3) << what << " min " << i;
            EXPECT_NEAR((&e->MaxExtent().x)[i], (&max.x)[i], 1e-3) << what << " max " << i;
        }
    }

    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(TextLayout, SingleLineTextBox)
{
    // "H" of height 10: the tallest character is exactly 10 high, 10 x 1479 / 1409 wide.
    const double w = 10 * 1479.0 / 1409;
    ExpectBox(text("H", 10), {0, 0, 0}, {w, 10, 0}, "left, baseline");
    ExpectBox(text("H", 10, 1, 3), {-w / 2, -10, 0}, {w / 2, 0, 0}, "centre, top");
    ExpectBox(text("H", 10, 2), {-w, 0, 0}, {0, 10, 0}, "right");
    // "Hg": 1409 up and 425 down, scaled so that 1409 is 10.
    const double depth = 10 * 425.0 / 1409, wg = 10 * (1479.0 + 1139) / 1409;
    ExpectBox(text("Hg", 10, 0, 2), {0, -(10 + depth) / 2, 0}, {wg, (10 + depth) / 2, 0}, "middle");
    ExpectBox(text("Hg", 10, 0, 1), {0, 0, 0}, {wg, 10 + depth, 0}, "bottom");
    // The width factor stretches along the object X axis after the rotation.
    ExpectBox(text("H", 10, 0, 0, 90, 2), {-20, 0, 0}, {0, w, 0}, "turned and widened");
    // A character the face lacks adds nothing.
    ExpectBox(text(QString("H") + QChar(0x4E00), 10), {0, 0, 0}, {w, 10, 0}, "missing character");
    // Spaces have no ink: the face's ascent stands in for the height, nothing divides by 0.
    const double spaces = 5 * 3 * 569.0 / 1854;
    ExpectBox(text("   ", 5), {0, 0, 0}, {spaces, 0, 0}, "spaces");
    TText_* h = text("H", 10);
    h->ForceRebuildExtents();
    EXPECT_EQ(h->ExtentPoints().size(), 4u);
}

TEST_F(TextLayout, MultiLineTextBlockAndBox)
{
    const double a0 = 10 * 1409 / cCell, wH = 10 * 1479 / cCell;
    TMText_* three = mtext("H\\PH\\PHg", 1);
    const TGLTextBlackBox box = three->TextAttributes().BlackBox;
    // a0 + 2 a0 5/3 - d(last), the last line reaching 425 units down.
    const double height = a0 + 2 * a0 * 5 / 3 + 10 * 425 / cCell;
    EXPECT_NEAR(box.Height, height, 1e-6);
    EXPECT_NEAR(box.Width, 10 * (1479 + 1139) / cCell, 1e-6);

    ExpectBox(mtext("H", 1), {100, 50 - a0, 0}, {100 + wH, 50, 0}, "top left");
    ExpectBox(mtext("H", 0), {100, 50 - a0, 0}, {100 + wH, 50, 0}, "no attachment: as top left");
    ExpectBox(mtext("H", 5), {100 - wH / 2, 50 - a0 / 2, 0}, {100 + wH / 2, 50 + a0 / 2, 0}, "middle centre");
    ExpectBox(mtext("H", 9), {100 - wH, 50, 0}, {100, 50 + a0, 0}, "bottom right");
    // Turned by 90 degrees about P1, as drawn.
    ExpectBox(mtext("H", 1, 90), {100, 50, 0}, {100 + a0, 50 + wH, 0}, "turned");
    // The box follows the spacing the drawing uses.
    ExpectBox(mtext("H\\PH", 1, 0, 2), {100, 50 - (a0 + a0 * 5 / 3 * 2), 0}, {100 + wH, 50, 0},
              "double spacing");

    // The box's corners are the extent points, in the order top left, bottom left, bottom right,
    // top right; a window round them selects the text.
    TMText_* m = mtext("H", 1);
    m->ForceRebuildExtents();
    ASSERT_EQ(m->ExtentPoints().size(), 4u);
    EXPECT_NEAR(m->ExtentPoints()[1].y, 50 - a0, 1e-6);
    EXPECT_NEAR(m->ExtentPoints()[3].x, 100 + wH, 1e-6);
}

TEST_F(TextLayout, MultiLineDrawing)
{
    const double a0 = 10 * 1409 / cCell, wH = 10 * 1479 / cCell;
    RecordingContext rc;
    // Attachment 3 (top right): the shorter first line moves right by the width difference;
    // every line advances by the first line's pitch times the spacing.
    TMText_* m = mtext("H\\PHH", 3, 0, 1.5, {});
    m->Render(rc.rci, {});
    rc.gl.clear(); // the first frame compiled the glyph lists
    m->Render(rc.rci, {});
    const double pitch = a0 * 5 / 3 * 1.5;
    EXPECT_TRUE(CallsMatch(Only(rc.gl.calls(), {"glRotated", "glTranslated", "glScaled", "glCallList"}),
                           {{"glRotated", {0, 0, 0, 1}},
                            {"glTranslated", {-2 * wH, 0, 0}},
                            {"glTranslated", {0, -a0, 0}},
                            {"glTranslated", {wH, 0, 0}},
                            {"glScaled", {10, 10, 1}},
                            {"glCallList", {1}},
                            {"glTranslated", {wH, 0, 0}},
                            {"glTranslated", {0, -pitch, 0}},
                            {"glScaled", {10, 10, 1}},
                            {"glCallList", {1}},
                            {"glCallList", {1}},
                            {"glTranslated", {2 * wH, 0, 0}},
                            {"glTranslated", {0, -pitch, 0}}},
                           1e-6));
    EXPECT_EQ(rc.gl.firstError(), 0u);

    // A subscript is lowered by 0.6 of its ink height.
    RecordingContext sub;
    TMText_* s = mtext("{\\S^ 2;}", 1, 0, 1, {});
    s->Render(sub.rci, {});
    const auto moves = sub.gl.callsNamed("glTranslated");
    const double drop = -0.6 * 1430 / cCell;
    EXPECT_TRUE(std::any_of(moves.begin(), moves.end(),
                            [&](const GLCall& c) { return std::abs(c.args[1] - drop) < cTolerance; }));
}

TEST_F(TextLayout, SingleLineDrawing)
{
    RecordingContext rc;
    TText_* t = text("HH", 10, 1, 0, 30);
    t->Render(rc.rci, {});
    EXPECT_EQ(rc.gl.callsNamed("glNewList").size(), 1u);
    EXPECT_EQ(rc.gl.callsNamed("glCallList").size(), 2u);
    EXPECT_EQ(rc.gl.callsNamed("glPushAttrib").size(), 2u); // the line and the polygon groups
    EXPECT_EQ(rc.gl.firstError(), 0u);
}

class TextPictures : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
        doc.SetCurrentColIndex(5); // blue
    }
    TCAD_Document doc;
};

TEST_F(TextPictures, TwoLinesWithAStackedFraction)
{
    TCAD_EntityList list(&doc, eltStandard);
    list.AddMText(1, 1, 0, cZAxis, 0, 0, {0, 0, 0}, {},
                  "Abstand a{\\S^ 1;} = 120 mm\\Pn = {\\S3;}/{\\S^ 4;} x 2", "", 9, 0, 0, 0, 1, 0, 5, 0, 2);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    const QImage image = render(s.buffer, 200, 100);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/mtext_two_lines_stacked.png"));
}

TEST_F(TextPictures, RotatedSingleLineText)
{
    TCAD_EntityList list(&doc, eltStandard);
    list.AddText(1, 1, 0, cZAxis, 0, 30, {0, 0, 0}, {}, "Timber GL24h", "", 8, 0, 0, 0, 1, 2);
    list.AddPoint(1, 0, cZAxis, 0, 0, {0, 0, 0});
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    const QImage image = render(s.buffer, 200, 200);
    // Centred both ways on the origin: the picture's centre lies in the text's band.
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/text_rotated.png"));
}

} // namespace
} // namespace cad
