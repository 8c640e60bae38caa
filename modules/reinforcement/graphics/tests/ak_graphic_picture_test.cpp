// Pictures of the notch drawing against their goldens: the default position with a two-screw result
// in every view for every input, the jitter seeded.
#include "cad/view/cad_view.h"
#include "modules/reinforcement/graphics/tests/ak_graphic_fixture.h"

namespace modules::reinforcement {
namespace {

using namespace testing;

using AKGraphicPicture = AKGraphicTest;

TEST_F(AKGraphicPicture, DefaultPositionInEveryViewForEveryInput)
{
    // Two screws from below, 30 from the sides and 80 apart, 60 behind the notch face; a variable
    // load of 3 kN 150 before the support.
    position->Belastung().FVeraenderlicheLast = 3;
    position->Belastung().FAbstandEinwirkung = 150;
    SetResult(2, 60, 30, 80);
    const std::pair<TAKGraphicInput, const char*> inputs[] = {
        {giBauteile, "members"}, {giBelastung, "loads"}, {giSchrauben, "screws"}};
    const std::pair<TAKGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}};
    for (const auto& [input, inputName] : inputs)
        for (const auto& [view, viewName] : views)
            ExpectPicture(input, view, QStringLiteral("default_%1_%2").arg(inputName, viewName));
}

TEST_F(AKGraphicPicture, DrawingThatNeverShowedAFrameFitsAsTheShownOne)
{
    // The report draws its pictures from a drawing whose panel never shows, and the program builds
    // and fits the drawing before its window shows: each zoom all then ran before any frame. The
    // picture must be the same as that of a drawing on screen, not a close-up of the wood.
    position->Belastung().FVeraenderlicheLast = 3;
    position->Belastung().FAbstandEinwirkung = 150;
    SetResult(2, 60, 30, 80);
    graphic->SetJitterSeed(17);
    // The viewer laid out at a size in a window not shown.
    Panel()->hide();
    cad::TCAD_View& view = *graphic->View();
    view.resize(600, 400);
    view.Resize();
    graphic->SetGraphicInput(giSchrauben);
    graphic->ChangeView(gv3D);
    graphic->ZoomAll();
    QImage picture(600, 400, QImage::Format_RGB32);
    ASSERT_TRUE(graphic->DrawToBitmap(picture, 1.0));
    const std::string mismatch = testsupport::compareWithGolden(
        picture,
        testsupport::TestDataPath("modules/reinforcement/graphics/tests/golden/default_screws_3d.png"));
    EXPECT_TRUE(mismatch.empty()) << mismatch;
}

} // namespace
} // namespace modules::reinforcement
