// Pictures of the round entities through the offscreen target: a lit screw of cylinders and a
// hanging cone, a sphere, a thick disc with its hole, a dashed circle.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/lw_circle.h"
#include "cad/entities/sphere.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <QColor>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;
using test::PixelNear;
using test::Rgb;

class RoundPictures : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
        doc.Globals()->SetFillmode(1);
    }
    TCAD_Document doc;
    TCAD_EntityList list{&doc, eltStandard};
};

TEST_F(RoundPictures, LitScrewWithConeTip)
{
    doc.SetCurrentColIndex(250); // dark grey: the light brightens it
    // Lying along X: shank, head and a tip that hangs against the extrusion.
    TCircle_* shank = list.AddCircle(1, 1, 0, cXAxis, 60, 0, {0, 0, -30}, 6);
    TCircle_* head = list.AddCircle(1, 1, 0, cXAxis, 6, 0, {0, 0, 30}, 12);
    TCircle_* tip = list.AddCircle(1, 1, 0, cXAxis, -12, 0, {0, 0, -30}, 6);
    tip->SetTopRadius(0);
    for (TCircle_* c : {shank, head, tip})
        c->SetMvxFlag(cMvxFlagFilled);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.addLight(-200, 300, 500);
    s.root->Turn(-30);
    const QImage image = render(s.buffer, 240, 120);
    // The middle of the shank is drawn, the corners are background.
    EXPECT_NE(Rgb(image, 120, 60), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/lit_screw.png"));
}

TEST_F(RoundPictures, LitSphere)
{
    doc.SetCurrentColIndex(5);
    list.AddSphere(0, cZAxis, {0, 0, 0}, 35);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.addLight(-300, 300, 500);
    const QImage image = render(s.buffer, 120, 120);
    // Lit from the upper left: brighter there than at the lower right.
    const QColor upperLeft(image.pixel(40, 40)), lowerRight(image.pixel(80, 80));
    EXPECT_GT(upperLeft.lightness(), lowerRight.lightness());
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/lit_sphere.png"));
}

TEST_F(RoundPictures, ThickDiscWithAHole)
{
    doc.SetCurrentColIndex(3);
    TDisc_* d = list.AddDisc(cZAxis, {0, 0, 0}, 40, 18);
    d->SetThickness(10);
    d->SetMvxFlag(cMvxFlagFilled);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.addLight(-200, 300, 500);
    s.root->Pitch(40);
    const QImage image = render(s.buffer, 200, 200);
    // The centre shows the background through the hole; the ring is drawn.
    EXPECT_EQ(Rgb(image, 100, 100), 0xFFFFFFu);
    EXPECT_NE(Rgb(image, 100 + 60, 100), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/thick_disc.png"));
}

TEST_F(RoundPictures, DashedCircle)
{
    doc.SetCurrentColIndex(1);
    TCircle_* c = list.AddCircle(2, 1, 0, cZAxis, 0, 0, {0, 0, 0}, 40);
    c->SetLineTypeID(doc.LTypes()->GetLType_ByName("Dashed line")->ID());
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    const QImage image = render(s.buffer, 200, 200);
    // Two pixels a unit: the first dash runs from angle 0 on the right (180, 100) upwards; the
    // gap after it, 5 to 10 units along, lies at about 7.5 / 40 rad = 10.7 degrees.
    EXPECT_TRUE(PixelNear(image, 180, 97, 0xFF0000, 80));
    EXPECT_EQ(Rgb(image, 179, 85), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/dashed_circle.png"));
}

} // namespace
} // namespace cad
