// Pictures of entities through the offscreen target: point markers, a thick dashed line, and one
// entity drawn plain, selected and highlighted.
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_globals.h"
#include "cad/document/cad_ltype.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/line.h"
#include "cad/entities/point.h"
#include "cad/entities/tests/entity_scene.h"
#include "cad/tests/gl_test_context.h"

#include <gtest/gtest.h>

#include <vector>

namespace cad {
namespace {

using test::EntityScene;
using test::GLTest;
using test::MatchesGolden;
using test::PixelNear;
using test::Rgb;

class EntityPictures : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        doc.New(true);
    }
    TCAD_Document doc;
};

TEST_F(EntityPictures, PointMarkers)
{
    TCAD_EntityList list(&doc, eltStandard);
    doc.Globals()->SetPDSize(8);
    // One point per mode, each drawn with its own mode: the marker is read while drawing.
    const int modes[] = {0, 2, 3, 4, 34, 66, 98, 35};
    std::vector<TPoint_*> points;
    for (int i = 0; i < 8; ++i)
        points.push_back(list.AddPoint(1, 0, cZAxis, 0, 0, {-42 + 12.0 * i, 0, 0}));
    EntityScene s;
    s.root->OnRender = [&](TRenderContextInfo& rci, bool, bool) {
        for (int i = 0; i < 8; ++i) {
            doc.Globals()->SetPDMode(std::int16_t(modes[i]));
            points[std::size_t(i)]->Render(rci, {});
        }
    };
    const QImage image = render(s.buffer, 200, 100);
    // Two pixels a unit; the plus of mode 2 at x = -30 reaches 8 units either side: column 40 +- 16.
    EXPECT_TRUE(test::CoveredBy(image, 40, 50, 0x000000, 0.6));
    EXPECT_EQ(Rgb(image, 40, 30), 0xFFFFFFu);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/point_markers.png"));
}

TEST_F(EntityPictures, ThickDashedLine)
{
    TCAD_EntityList list(&doc, eltStandard);
    doc.SetCurrentColIndex(5); // blue
    TLine_* l = list.AddLine(2, 2, 0, cZAxis, 30, {-40, -10, 0}, {40, -10, 0});
    l->SetLineTypeID(doc.LTypes()->GetLType_ByName("Dashed line")->ID());
    l->SetStacks(3);
    EntityScene s;
    s.lists.push_back({&list, sdLayer});
    s.root->Pitch(-60);
    s.root->Turn(20);
    const QImage image = render(s.buffer, 200, 200);
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/thick_dashed_line.png"));
}

TEST_F(EntityPictures, PlainSelectedAndHighlighted)
{
    doc.Fang()->SetFangStyle(fsRed_and_Bold);
    doc.SetCurrentColIndex(3); // green
    TCAD_EntityList plain(&doc, eltStandard), selected(&doc, eltStandard), highlighted(&doc, eltStandard);
    const double y[] = {20, 0, -20};
    TCAD_EntityList* lists[] = {&plain, &selected, &highlighted};
    for (int i = 0; i < 3; ++i) {
        lists[i]->AddLine(2, 1, 0, cZAxis, 0, {-40, y[i], 0}, {40, y[i] + 10, 0});
        lists[i]->AddPoint(1, 0, cZAxis, 0, 0, {0, y[i] - 5, 0});
    }
    doc.Globals()->SetPDMode(35);
    doc.Globals()->SetPDSize(6);
    EntityScene s;
    s.lists = {{&plain, sdLayer}, {&selected, sdSelected}, {&highlighted, sdHighlighted}};
    const QImage image = render(s.buffer, 200, 200);
    // The lines' middles, (0, y + 5): 2 pixels a unit from the centre (100, 100).
    EXPECT_TRUE(PixelNear(image, 100, 50, 0x00FF00, 80));  // plain: green
    EXPECT_TRUE(PixelNear(image, 100, 90, 0xFF0000, 80));  // selected: red
    EXPECT_TRUE(PixelNear(image, 100, 130, 0xFF8080, 80)); // highlighted: colour 11
    EXPECT_TRUE(MatchesGolden(image, "entities/tests/golden/selected_highlighted_plain.png"));
}

} // namespace
} // namespace cad
