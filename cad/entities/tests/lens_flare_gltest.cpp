// A lens flare rendered over a dark scene: drawn at its anchor's screen point, bright at the
// centre, additive over the model, and the same picture from the ray texture as from ray lines.
#include "cad/document/cad_document.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/lens_flare.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstdlib>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::Rgb;

class LensFlarePicture : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
        s.lists.push_back({&list, sdLayer});
        s.buffer.SetBackgroundColor(clBlack);
    }
    void TearDown() override { list.Clear(); }

    EntityScene s;
    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(LensFlarePicture, GlowsAtItsAnchorWithRaysFromLinesOrTexture)
{
    // 2.4 pixels a unit from the centre (120, 80): the anchor (20, 10) lies at pixel (168, 56).
    TLensFlare_* f = list.AddLensflare(0, {20, 10, 0});
    const QImage lines = render(s.buffer, 240, 160);
    if (const char* dir = std::getenv("VYX_PICTURE_DIR"))
        lines.save(QString::fromLocal8Bit(dir) + QStringLiteral("/lens_flare.png"));
    const QColor centre(lines.pixel(168, 56));
    EXPECT_GT(centre.red(), 200);
    EXPECT_GT(centre.green(), 150);
    EXPECT_GE(centre.red(), centre.blue());
    // Far from the flare and off its line through the centre the picture stays dark.
    EXPECT_EQ(Rgb(lines, 2, 158), 0u);
    EXPECT_EQ(Rgb(lines, 238, 158), 0u);

    // On a multisampled frame the pre-render leaves the rays as lines: the same picture.
    s.buffer.BeforeRender = [f](TRenderContextInfo& rci) { f->PreRender(rci); };
    const QColor again(render(s.buffer, 240, 160).pixel(168, 56));
    EXPECT_NEAR(again.red(), centre.red(), 24);
    EXPECT_NEAR(again.green(), centre.green(), 24);

    // Single-sampled, pre-rendered once before the model (the rays copied from the frame), then
    // drawn from the texture.
    s.buffer.SetAntiAliasing(aaNone);
    render(s.buffer, 240, 160);
    s.buffer.BeforeRender = nullptr;
    const QImage textured = render(s.buffer, 240, 160);
    if (const char* dir = std::getenv("VYX_PICTURE_DIR"))
        textured.save(QString::fromLocal8Bit(dir) + QStringLiteral("/lens_flare_textured.png"));
    s.buffer.SetAntiAliasing(aaDefault);
    const QColor c(textured.pixel(168, 56));
    EXPECT_NEAR(c.red(), centre.red(), 24);
    EXPECT_NEAR(c.green(), centre.green(), 24);
    EXPECT_EQ(Rgb(textured, 2, 158), 0u);
}

} // namespace
} // namespace cad
