// The axis cross: its content, its place on screen and the balanced matrix stacks of its frame.
#include "app/graphics/coordinate_axes.h"

#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/text.h"
#include "cad/gl/gl_state_cache.h"
#include "cad/gl/recording_gl.h"
#include "cad/gl/render_context.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using cad::TPoint3D;

// Tally of what the axes' document holds, filled by ContentOf in the order the floors hand out
// their objects and entities.
struct Content
{
    // Extrusion of each arrow found, compared below with the negated axis directions.
    std::vector<TPoint3D> arrows;
    // The part of each multiline text after its first ';'.
    QStringList letters;
    // Number of circles; the expectations below count one per shown axis.
    int caps = 0;
};

Content ContentOf(const TCoordinateAxes& aAxes)
{
    Content content;
    aAxes.CadDocument().Floors()->ForEachObject([&](cad::TUniversalCADObject& o) {
        // Objects without an entity list add nothing to the tally.
        if (o.Entities() == nullptr)
            return true;
        for (const auto& e : *o.Entities()) {
            // An entity that is none of the three types fails all three casts and is not counted.
            if (auto* arrow = dynamic_cast<cad::TArrow_*>(e.get()))
                content.arrows.push_back(arrow->Extrusion());
            else if (auto* text = dynamic_cast<cad::TMText_*>(e.get()))
                content.letters << text->TextStr().section(QLatin1Char(';'), 1);
            else if (dynamic_cast<cad::TCircle_*>(e.get()) != nullptr)
                ++content.caps;
        }
        return true;
    });
    return content;
}

TEST(CoordinateAxes, BuildsThreeArrowsWithCapsAndLettersAndRebuildsWithoutHiddenAxes)
{
    // A null parent is enough, and the constructor already builds the cross: the first ContentOf
    // finds three arrows without any other call.
    TCoordinateAxes axes(nullptr);
    Content content = ContentOf(axes);
    // Stored opposite to the given directions.
    ASSERT_EQ(content.arrows.size(), 3u);
    EXPECT_TRUE(content.arrows[0].Equals({-1, 0, 0}));
    EXPECT_TRUE(content.arrows[1].Equals({0, -1, 0}));
    EXPECT_TRUE(content.arrows[2].Equals({0, 0, -1}));
    EXPECT_EQ(content.caps, 3);
    EXPECT_EQ(content.letters, (QStringList{"x", "y", "z"}));

    // The third flag false drops the z arrow, its cap and its letter, as the counts below show.
    axes.SetVisibility(true, true, false, true);
    content = ContentOf(axes);
    EXPECT_EQ(content.arrows.size(), 2u);
    EXPECT_EQ(content.caps, 2);
    EXPECT_EQ(content.letters, (QStringList{"x", "y"}));
    // One group of that name, rebuilt in place.
    const cad::TUniversalCADList& groups = *axes.CadDocument().CurrentFloor()->ChildList();
    int named = 0;
    for (const auto& g : groups)
        named += g->Name() == QStringLiteral("CoordinateAxes_");
    EXPECT_EQ(named, 1);
}

TEST(CoordinateAxes, PlacedByPositionInNormalisedCoordinates)
{
    TCoordinateAxes axes(nullptr);
    struct Case
    {
        TCoordinateAxes::TDrawPosition position;
        double scale;
        double x, y;
    };
    // 80 px of 800 x 600: 0.1 and 0.13333 of the half-widths' range.
    const Case cases[] = {
        {TCoordinateAxes::dpBottomLeft, 1, -0.9, -0.866667},
        {TCoordinateAxes::dpTopRight, 1, 0.9, 0.866667},
        {TCoordinateAxes::dpCenter, 1, -0.05, -0.066667},
        {TCoordinateAxes::dpTopCenter, 2, -0.1, 0.733333},
    };
    // Worked case: TopCenter at scale 2 doubles the 0.1 by 0.13333 box, so x is half of -0.2,
    // -0.1, and y is 1 - 2 x 0.13333 = 0.733333.
    for (const Case& c : cases) {
        axes.SetPosition(c.position);
        axes.SetScale(c.scale);
        const QPointF p = axes.NormalisedOffset(800, 600);
        EXPECT_NEAR(p.x(), c.x, 1e-5) << c.position;
        EXPECT_NEAR(p.y(), c.y, 1e-5) << c.position;
    }
}

TEST(CoordinateAxes, RendersInItsOwnFrameAndRestoresBothMatrices)
{
    TCoordinateAxes axes(nullptr);
    cad::RecordingGL gl;
    cad::TGLStateCache states{gl};
    cad::TRenderContextInfo rci;
    rci.GL = &gl;
    rci.GLStates = &states;
    rci.viewPortWidth = 800;
    rci.viewPortHeight = 600;
    axes.Render(rci, true, true);
    EXPECT_EQ(gl.firstError(), 0u);
    // Depth 1 on both stacks means every push made in Render was matched by a pop, so the caller's
    // matrices are left as they were.
    EXPECT_EQ(gl.matrixDepth(GL_MODELVIEW), 1);
    EXPECT_EQ(gl.matrixDepth(GL_PROJECTION), 1);
    const auto translate = gl.callsNamed("glTranslatef");
    ASSERT_FALSE(translate.empty());
    // The first translate is the bottom-left offset at scale 1, the same -0.9 and -0.866667 as in
    // the placement test.
    EXPECT_NEAR(translate[0].args[0], -0.9, 1e-6);
    EXPECT_NEAR(translate[0].args[1], -0.866667, 1e-6);
    const auto scale = gl.callsNamed("glScalef");
    ASSERT_FALSE(scale.empty());
    // The scale gives 80 px per axis: 80/800 on x, 80/600 on y, and on z 160 over 1400, the width
    // plus the height.
    EXPECT_NEAR(scale[0].args[0], 0.1, 1e-6);
    EXPECT_NEAR(scale[0].args[1], 80.0 / 600, 1e-6);
    EXPECT_NEAR(scale[0].args[2], 160.0 / 1400, 1e-6);
    // Any one of the three drawing paths counts as drawing the cross.
    EXPECT_GT(gl.count("glBegin") + gl.count("gluCylinder") + gl.count("glCallList"), 0);

    // Hidden: nothing drawn, nothing rebuilt.
    gl.clear();
    axes.SetVisible(false);
    axes.Render(rci, true, true);
    // Hidden, Render makes no GL call at all, and the document still holds the three arrows built
    // before.
    EXPECT_TRUE(gl.calls().empty());
    EXPECT_EQ(ContentOf(axes).arrows.size(), 3u);
}

} // namespace
} // namespace app
