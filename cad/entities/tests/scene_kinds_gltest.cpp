// Pictures of the scene kinds: arrows lit by a light entity, a shadow on a plane, a clipped
// viewport.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/light.h"
#include "cad/entities/round_outline.h"
#include "cad/entities/shadow_plane.h"
#include "cad/entities/sphere.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/entities/viewport.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cmath>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;
using test::Rgb;

// The entity scene as the document's view: lights join its root, so they turn with the drawing.
class SceneViewInfo : public TCAD_ViewInfo
{
public:
    explicit SceneViewInfo(EntityScene& aScene) : FScene(aScene) {}
    QPoint CAD_to_Screen(const TPoint3D&, pMatrix) const override { return {}; }
    int ViewerWidth() const override { return FScene.buffer.Width(); }
    int ViewerHeight() const override { return FScene.buffer.Height(); }
    TGLLightSource* AddLightSource(std::unique_ptr<TGLLightSource> aLight) override
    {
        return FScene.root->AddChild(std::move(aLight));
    }

private:
    EntityScene& FScene;
};

class ScenePictures : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
        doc.Globals()->SetFillmode(1);
        doc.SetViewInfo(&info);
        s.lists.push_back({&list, sdLayer});
    }
    void TearDown() override
    {
        list.Clear();
        doc.SetViewInfo(nullptr);
    }

    EntityScene s;
    SceneViewInfo info{s};
    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(ScenePictures, ArrowsLitByALightEntity)
{
    doc.SetCurrentColIndex(7);
    // A load arrow along -Y from (-35, 30, 0) to (-35, -10, 0): its frame takes (x, y, z) to world
    // (x, -z, y). Beside it a moment arrow about (20, 0, 0).
    list.AddArrow(1, 1, 0, {0, -1, 0}, 24, 2.5, 6, 12, 28, {-35, 0, -30});
    list.AddRoundArrow(1, 1, 0, cZAxis, 48, 200, 100, 22, 2.5, 6, 12, {20, 0, 0});
    // A warm light above and to the left, a little from the front.
    list.AddLight(1, 1, 0, {-150, 200, 250}, true, 0, 0, 180, 0, 1, clWhite, 0x0080C0FF, 0x00303030, lsOmni,
                  {0, 0, -1});
    s.root->Pitch(-30);
    const QImage image = render(s.buffer, 240, 160);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    // The shaft at y 16, 2.4 pixels a unit, tilted by 30 degrees: lit orange, more red than blue.
    const QColor c(image.pixel(120 - 84, 80 - 33));
    EXPECT_NE(c.rgb() & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_GT(c.red(), c.blue() + 40) << std::hex << Rgb(image, 36, 47);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/lit_arrows.png"));
}

// The shadow plane casts the document's drawing: here the drawing is the scene's list too.
TEST_F(ScenePictures, ShadowOfASphereAndAnArrowOnAPlane)
{
    TCAD_EntityList& drawing = *doc.CurrentConstruction()->Entities();
    s.lists = {{&drawing, sdLayer}};
    auto* floor = static_cast<TShadowPlane_*>(drawing.NewItem(35));
    floor->SetColIndex(250); // dark grey: the light brightens it
    floor->SetWidth(90);
    floor->SetHeight(60);
    floor->SetShadowColor({0, 0, 0.2f, 0.5f});
    doc.SetCurrentColIndex(5);
    drawing.AddSphere(0, cZAxis, {-10, 5, 18}, 9);
    doc.SetCurrentColIndex(1);
    drawing.AddArrow(1, 1, 0, cZAxis, 16, 2, 5, 10, 20, {20, -5, 0});
    TLight_* light = drawing.AddLight(1, 1, 0, {-40, 30, 80}, true, 0, 0, 180, 0, 1, clWhite, clWhite,
                                      0x00404040, lsOmni, {0, 0, -1});
    floor->SetShadowedLight(light);
    s.root->Pitch(55);
    s.root->Turn(20);
    const QImage image = render(s.buffer, 240, 160);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    // The sphere's shadow falls away from the light, onto the plane below it: bluish and darker
    // than the plane beside it.
    const QColor shadow(image.pixel(118, 83)), plane(image.pixel(118, 112));
    EXPECT_LT(shadow.lightness() + 30, plane.lightness());
    EXPECT_GT(shadow.blue(), shadow.red());
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/shadow_on_plane.png"));
    drawing.Clear();
}

// Two viewports on a sheet show the drawing: the left one in its framed rectangle at half size,
// the right one cut by a circle of the sheet and at full size.
TEST_F(ScenePictures, RectangularAndClippedViewports)
{
    TCAD_EntityList& model = *doc.CurrentConstruction()->Entities();
    doc.SetCurrentColIndex(1);
    TCircle_* disc = model.AddCircle(1, 1, 0, cZAxis, 0, 0, {0, 0, 0}, 15);
    disc->SetMvxFlag(cMvxFlagFilled);
    doc.SetCurrentColIndex(5);
    for (int i = -10; i <= 10; ++i)
        model.AddLine(1, 1, 0, cZAxis, 0, {i * 10.0 - 100, -100, 0}, {i * 10.0 + 100, 100, 0});

    TCAD_EntityList& sheet = *doc.PaperSpaces()->NewPaperSpace("Blatt")->EntityList();
    s.lists = {{&sheet, sdLayer}};
    doc.SetCurrentColIndex(7);
    TViewport_* framed = sheet.AddViewport(1, 0, cZAxis, "Links");
    framed->SetCenter({-25, 0, 0});
    framed->SetWidth(40);
    framed->SetHeight(40);
    framed->SetViewHeight(80);
    doc.SetCurrentColIndex(3);
    TCircle_* cut = sheet.AddCircle(1, 1, 0, cZAxis, 0, 0, {25, 0, 0}, 18);
    TViewport_* clipped = sheet.AddViewport(1, 0, cZAxis, "Rechts");
    clipped->SetCenter({25, 0, 0});
    clipped->SetWidth(40);
    clipped->SetHeight(40);
    clipped->SetViewHeight(40);
    clipped->SetClipboundobjecthandle(cut->Entityhandle());
    ASSERT_EQ(clipped->ClipEntity(), cut);

    const QImage image = render(s.buffer, 240, 120);
    // 2.4 pixels a unit. The left viewport's centre shows the disc, its corner the frame's
    // colour; outside both viewports the sheet is empty.
    EXPECT_TRUE(test::PixelNear(image, 60, 60, 0xFF0000, 40));
    EXPECT_EQ(Rgb(image, 120, 60), 0xFFFFFFu);
    // The right viewport shows its disc (twice as large) in the middle, nothing of the model at
    // the corners of its rectangle, which the circle cuts away.
    EXPECT_TRUE(test::PixelNear(image, 180, 60, 0xFF0000, 40));
    EXPECT_EQ(Rgb(image, 180 - 44, 60 - 44), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/clipped_viewports.png"));
    model.Clear();
    sheet.Clear();
}

} // namespace
} // namespace cad
