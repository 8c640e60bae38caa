// Tests of the lens flare on the recording GL: the seeded rays and secondaries, the ray texture,
// the occlusion query and its absence, visibility and the GL state it leaves behind.
#include "cad/entities/lens_flare.h"
#include "cad/entities/tests/entity_test_fixture.h"
#include "cad/gl/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace cad {
namespace {

using test::RecordingContext;

// A 200 x 200 view seen from above, drawing origin at the centre, y up the screen.
class CentredView : public TCAD_ViewInfo
{
public:
    // Applies the OCS only when one is given, then puts world x at 100 + x and world y at 100 − y,
    // rounded to whole pixels; the point (30, 40) lands on pixel (130, 60).
    QPoint CAD_to_Screen(const TPoint3D& P, pMatrix OCS) const override
    {
        const TPoint3D w = OCS != nullptr ? Point3DTransform(P, *OCS) : P;
        return QPoint(int(std::lround(100 + w.x)), int(std::lround(100 - w.y)));
    }
    // Both sides are fixed at 200 so that they match the viewport the fixture sets in SetUp.
    int ViewerWidth() const override { return 200; }
    int ViewerHeight() const override { return 200; }
};

class LensFlare : public test::EntityTest
{
protected:
    // The document draws through the centred view, and the recording viewport gets the same 200 by
    // 200 size. TearDown detaches the view again, so the document keeps no pointer to the view
    // member once the fixture ends.
    void SetUp() override
    {
        EntityTest::SetUp();
        doc.SetViewInfo(&view);
        rc.rci.viewPortWidth = 200;
        rc.rci.viewPortHeight = 200;
    }
    void TearDown() override { doc.SetViewInfo(nullptr); }

    std::vector<GLCall> draw(TLensFlare_& f)
    {
        // The recording is cleared first, so the returned calls are exactly those of this one
        // BuildList.
        rc.gl.clear();
        f.BuildList(rc.rci, {});
        return rc.gl.calls();
    }

    CentredView view;
    RecordingContext rc;
};

// Returns false at the first NaN or infinite argument of any recorded call; the degenerate-value
// tests use it to show that no division produced such a value.
bool AllFinite(const std::vector<GLCall>& calls)
{
    for (const GLCall& c : calls)
        for (double a : c.args)
            if (!std::isfinite(a))
                return false;
    return true;
}

TEST_F(LensFlare, RayTextureSideFromSizeAndLimit)
{
    struct Case
    {
        int size, limit, side;
    };
    // 64 is below 1.5 x 50, so 128; 128 is not below 1.5 x 80 = 120; a limit of 0 sets none.
    const Case cases[] = {{50, 1024, 128}, {50, 64, 64}, {80, 1024, 128}, {100, 1024, 256},
                          {1, 1024, 2},    {0, 1024, 1}, {50, 0, 128}};
    // Row {50, 64, 64} shows the limit cutting 128 down to 64, and rows {1, 1024, 2} and {0, 1024,
    // 1} show the smallest sides.
    for (const Case& c : cases)
        EXPECT_EQ(TLensFlare_::RayTextureSize(c.size, c.limit), c.side) << c.size << " " << c.limit;
}

TEST_F(LensFlare, PreRenderCopiesTheRaysIntoATextureOnce)
{
    TLensFlare_* f = list.AddLensflare(0, {0, 0, 0});
    // No texture exists before the first pre-render, so the id is 0.
    EXPECT_EQ(f->RayTexture(rc.gl), 0u);
    f->PreRender(rc.rci);
    const auto copies = rc.gl.callsNamed("glCopyTexImage2D");
    ASSERT_EQ(copies.size(), 1u);
    // The arguments are target, level, format, x 2, y 2, width, height and border; the 128 side
    // matches the size-50 row of the table above.
    EXPECT_EQ(copies[0].args, (std::vector<double>{GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 128, 128, 0}));
    EXPECT_NE(f->RayTexture(rc.gl), 0u);
    // Each depth is back at its starting value, so the pre-render pops every matrix and attribute
    // set it pushes.
    EXPECT_EQ(rc.gl.matrixDepth(GL_MODELVIEW), 1);
    EXPECT_EQ(rc.gl.matrixDepth(GL_PROJECTION), 1);
    EXPECT_EQ(rc.gl.attribDepth(), 0);

    rc.gl.clear();
    // The texture already exists, so a second pre-render makes no GL call at all.
    f->PreRender(rc.rci);
    EXPECT_TRUE(rc.gl.calls().empty());

    // The rays now come from the texture: one quad of the flare's size, no ray lines.
    f->SetElements({feRays});
    const auto calls = draw(*f);
    EXPECT_EQ(rc.gl.count("glLineWidth"), 0);
    // Nine calls are one bind and four texture-coordinate/vertex pairs. Index 2 is the first
    // corner and index 6 the third, 50 units (the default size) either side of the anchor at the
    // origin.
    const auto tex = test::Only(calls, {"glBindTexture", "glTexCoord2f", "glVertex2f"});
    ASSERT_EQ(tex.size(), 9u);
    EXPECT_EQ(tex[0].args[1], f->RayTexture(rc.gl));
    EXPECT_EQ(tex[2].args, (std::vector<double>{-50, -50}));
    EXPECT_EQ(tex[6].args, (std::vector<double>{50, 50}));

    // The GL limit caps the side.
    TLensFlare_* g = list.AddLensflare(0, {0, 0, 0});
    rc.gl.setMaxTextureSize(64);
    rc.gl.clear();
    g->PreRender(rc.rci);
    // Flare g has no texture yet, so it copies one; args[5] is the copy's width.
    EXPECT_EQ(rc.gl.callsNamed("glCopyTexImage2D").at(0).args[5], 64);
}

TEST_F(LensFlare, DrawsAreSeededAndLeaveTheProgramsGeneratorAlone)
{
    TLensFlare_* f = list.AddLensflare(0, {0, 0, 0});
    f->SetAutoZTest(false);
    // Seeding 11 and taking one value records what the global generator gives next. After two
    // draws the same value must still come next, so the flare's own rays never consume std::rand.
    std::srand(11);
    const int next = std::rand();
    std::srand(11);
    const auto first = draw(*f);
    const auto second = draw(*f);
    EXPECT_EQ(std::rand(), next);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].text(), second[i].text()) << i;

    // The first ray: 1465 x 134775813 + 1 = 197446566046 = 45 x 2^32 + 4173037726, so its
    // length is 50 x 4173037726 / 2^32 along +x.
    const auto lines = test::Only(first, {"glLineWidth", "glVertex2f"});
    std::size_t i = 0;
    // The first glLineWidth of 1 starts the ray lines; the vertex two calls later is the first
    // ray's far end.
    while (i < lines.size() && !(lines[i].name == "glLineWidth" && lines[i].args[0] == 1))
        ++i;
    ASSERT_LT(i + 2, lines.size());
    EXPECT_NEAR(lines[i + 2].args[0], 50 * 4173037726.0 / 4294967296.0, 1e-4);
    EXPECT_EQ(lines[i + 2].args[1], 0);

    // Another seed gives other rays.
    f->SetSeed(1466);
    // With seed 1466 more than 100 of the vertices move, so the seed really drives the layout.
    const auto other = draw(*f);
    const auto a = test::Only(other, {"glVertex2f"});
    const auto b = test::Only(first, {"glVertex2f"});
    ASSERT_EQ(a.size(), b.size());
    int differ = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        differ += a[k].args != b[k].args;
    EXPECT_GT(differ, 100);
}

TEST_F(LensFlare, OcclusionQueryDecidesTheNextFrame)
{
    // Each case sets whether queries exist and how many samples a query reports. It also gives the
    // Z-test setting, the expected size after the third frame and the expected number of queries
    // begun.
    struct Case
    {
        bool queries;
        GLuint samples;
        bool autoZTest;
        float thirdSize;
        int queriesBegun;
    };
    // Without queries the flare is never hidden; a query that counts nothing hides it one frame
    // later (the first frame shows it).
    const Case cases[] = {
        {false, 0, true, 50, 0}, {true, 0, true, 0, 3}, {true, 12, true, 50, 3}, {true, 0, false, 50, 0}};
    for (const Case& c : cases) {
        RecordingContext r;
        r.rci.viewPortWidth = 200;
        r.rci.viewPortHeight = 200;
        r.gl.setOcclusionQueries(c.queries);
        r.gl.setQuerySamples(c.samples);
        TLensFlare_* f = list.AddLensflare(0, {10, 20, 0});
        f->SetAutoZTest(c.autoZTest);
        for (int frame = 0; frame < 3; ++frame) {
            f->BuildList(r.rci, {});
            if (frame < 2) {
                EXPECT_EQ(f->FlareInstantaneousSize(), 50) << c.queries << c.samples;
            }
        }
        EXPECT_EQ(f->FlareInstantaneousSize(), c.thirdSize) << c.queries << c.samples;
        EXPECT_EQ(r.gl.count("glBeginQuery"), c.queriesBegun);
        // Exactly one query object is generated, however many frames begin a query, so the object
        // is reused from frame to frame.
        EXPECT_EQ(r.gl.count("glGenQueries"), c.queriesBegun > 0 ? 1 : 0);
        EXPECT_EQ(r.gl.firstError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(LensFlare, OffScreenOrBehindTheCameraHasSizeZero)
{
    TLensFlare_* f = list.AddLensflare(0, {0, 0, 0});
    draw(*f);
    EXPECT_EQ(f->FlareInstantaneousSize(), 50);
    // World x 150 maps to pixel 250, beyond the 200-pixel width, so the size drops to 0 and the
    // draw still yields only finite arguments.
    f->SetP1({150, 0, 0});
    auto calls = draw(*f);
    EXPECT_EQ(f->FlareInstantaneousSize(), 0);
    EXPECT_TRUE(AllFinite(calls));

    // A camera at z 100 looking down sees z 50 but not z 200.
    TGLCamera camera;
    camera.SetPosition(0, 0, 100);
    camera.SetDirection({0, 0, -1, 0});
    camera.SetUp({0, 1, 0, 0});
    rc.rci.camera = &camera;
    f->SetP1({0, 0, 50});
    draw(*f);
    EXPECT_EQ(f->FlareInstantaneousSize(), 50);
    // z 200 lies behind the camera at z 100, which looks towards −z.
    f->SetP1({0, 0, 200});
    draw(*f);
    EXPECT_EQ(f->FlareInstantaneousSize(), 0);
}

TEST_F(LensFlare, LeavesTheGLStateAsItFoundIt)
{
    TLensFlare_* f = list.AddLensflare(0, {10, 20, 0});
    rc.gl.setOcclusionQueries(true);
    rc.gl.glEnable(GL_DEPTH_TEST);
    rc.gl.glEnable(GL_LIGHTING);
    // With queries on, the second frame also handles the first frame's query result, so both paths
    // are checked for leftover state.
    for (int frame = 0; frame < 2; ++frame)
        draw(*f);
    EXPECT_EQ(rc.gl.firstError(), GLenum(GL_NO_ERROR));
    EXPECT_EQ(rc.gl.matrixDepth(GL_MODELVIEW), 1);
    EXPECT_EQ(rc.gl.matrixDepth(GL_PROJECTION), 1);
    EXPECT_EQ(rc.gl.attribDepth(), 0);
    EXPECT_TRUE(rc.gl.enabled(GL_DEPTH_TEST));
    EXPECT_TRUE(rc.gl.enabled(GL_LIGHTING));
    EXPECT_FALSE(rc.gl.enabled(GL_BLEND));
    const auto masks = rc.gl.callsNamed("glDepthMask");
    ASSERT_FALSE(masks.empty());
    // The last depth-mask and colour-mask calls write everything again, whatever the flare changed
    // in between.
    EXPECT_EQ(masks.back().args[0], 1);
    EXPECT_EQ(rc.gl.callsNamed("glColorMask").back().args, (std::vector<double>{1, 1, 1, 1}));

    // Nothing while picking.
    rc.rci.drawState = dsPicking;
    EXPECT_TRUE(draw(*f).empty());
}

TEST_F(LensFlare, SecondariesAloneLieOnTheLineThroughTheCentre)
{
    // Screen point (130, 60): 30 pixels right of the centre and 40 up.
    TLensFlare_* f = list.AddLensflare(0, {30, 40, 0});
    f->SetAutoZTest(false);
    f->SetElements({feSecondaries});
    f->SetResolution(8);
    const auto calls = draw(*f);
    // Alone, the secondaries are placed without any glTranslated, by their vertex coordinates
    // only.
    EXPECT_EQ(rc.gl.count("glTranslated"), 0);
    EXPECT_EQ(rc.gl.count("glBegin"), 8);
    // Every fan's centre is a multiple of (30, 40).
    const auto fans = test::Only(calls, {"glBegin", "glVertex2f"});
    for (std::size_t i = 0; i + 1 < fans.size(); ++i)
        if (fans[i].name == "glBegin") {
            // Collinear with (30, 40) means x·40 = y·30 within rounding.
            EXPECT_NEAR(fans[i + 1].args[0] * 40, fans[i + 1].args[1] * 30, 1e-3);
        }
}

TEST_F(LensFlare, DegenerateValuesDivideByNothing)
{
    TLensFlare_* f = list.AddLensflare(0, {0, 0, 0});
    f->SetAutoZTest(false);
    // A resolution of 0 is raised to 3.
    f->SetResolution(0);
    EXPECT_EQ(f->Resolution(), 3);
    // Zero streaks, size and squeeze, and later negative counts, must not lead to a division that
    // yields NaN or infinity.
    f->SetNumStreaks(0);
    f->SetSize(0);
    f->SetSqueeze(0);
    EXPECT_TRUE(AllFinite(draw(*f)));
    f->SetNumStreaks(-2);
    f->SetNumSecs(-1);
    EXPECT_TRUE(AllFinite(draw(*f)));
    // With a viewport width of 0 the flare emits no GL call at all.
    rc.rci.viewPortWidth = 0;
    EXPECT_TRUE(draw(*f).empty());
}

TEST_F(LensFlare, MadeOnlyByItsFactory)
{
    // The generic factory refuses kind 33, so a lens flare comes only from AddLensflare.
    EXPECT_EQ(list.NewItem(33), nullptr);
    TLensFlare_* f = list.AddLensflare(1, {1, 2, 3});
    EXPECT_EQ(f->EntityKind(), 33);
    EXPECT_FALSE(f->Visibility());
    EXPECT_EQ(f->Size(), 50);
    EXPECT_EQ(f->Seed(), 1465);
    EXPECT_EQ(f->GlowGradient().FromColor(), (TVector4f{1, 1, 0.8f, 0.3f}));
    EXPECT_EQ(f->SecondariesGradient().ToColor(), (TVector4f{0, 0.8f, 0.2f, 0.15f}));
    TGLFlareGradient g;
    // Assigning a gradient gives one that compares equal to its source.
    g.Assign(f->RingGradient());
    EXPECT_EQ(g, f->RingGradient());
}

} // namespace
} // namespace cad
