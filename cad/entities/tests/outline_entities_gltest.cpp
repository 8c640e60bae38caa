// Pictures of the outline and surface kinds through the offscreen target: a filled thick
// lightweight polyline with a bulge, a solid, a polyface mesh.
#include "cad/document/cad_document.h"
#include "cad/document/cad_globals.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/face.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/mesh.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;
using test::Rgb;

class OutlinePictures : public GLTest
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

TEST_F(OutlinePictures, FilledThickLightweightPolylineWithABulge)
{
    doc.SetCurrentColIndex(30); // orange, as a timber member
    // A beam section 60 long and 20 high whose right end is a half round (bulge 1).
    TLWPolyline_* p = list.AddLWPolyLine(1, 1, 0, cZAxis, 15, {{-40, -10}, {20, -10}, {20, 10}, {-40, 10}},
                                         {0, 1, 0, 0}, 1, 0, 0);
    p->SetMvxFlag(cLWFillTop | cLWFillBottom | cLWFillWalls);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.addLight(-200, 300, 500);
    s.root->Pitch(-50);
    s.root->Turn(20);
    const QImage image = render(s.buffer, 200, 140);
    EXPECT_NE(Rgb(image, 100, 70), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/thick_lw_polyline.png"));
}

TEST_F(OutlinePictures, Solid)
{
    doc.SetCurrentColIndex(5);
    list.AddSolid(1, 1, 0, {-30, -20, 0}, {30, -20, 0}, {30, 20, 0}, {-30, 20, 0}, cZAxis, 20);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.addLight(-200, 300, 500);
    s.root->Pitch(-60);
    s.root->Turn(30);
    const QImage image = render(s.buffer, 160, 160);
    EXPECT_NE(Rgb(image, 80, 80), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/solid.png"));
}

TEST_F(OutlinePictures, PolyfaceMesh)
{
    doc.SetCurrentColIndex(3);
    // A pyramid of four triangles over a square of 60 with its apex at height 40.
    TVertexList v;
    for (const TPoint3D& p : {TPoint3D{-30, -30, 0}, {30, -30, 0}, {30, 30, 0}, {-30, 30, 0}, {0, 0, 40}})
        v.NewItem().FP = p;
    for (const auto& f : {std::array<int, 3>{1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}}) {
        TMvxVertex& record = v.NewItem();
        record.FFlag71 = f[0];
        record.FFlag72 = f[1];
        record.FFlag73 = f[2];
    }
    list.AddPolyFace_mesh(1, 1, 0, cZAxis, &v, 0, 0, 0, 5, 4);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.addLight(-200, 300, 500);
    s.root->Pitch(-55);
    s.root->Turn(25);
    const QImage image = render(s.buffer, 160, 160);
    EXPECT_NE(Rgb(image, 80, 80), 0xFFFFFFu);
    EXPECT_EQ(Rgb(image, 2, 2), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/polyface_mesh.png"));
}

} // namespace
} // namespace cad
