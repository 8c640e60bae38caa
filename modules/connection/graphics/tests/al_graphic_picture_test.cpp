// Pictures of the general connection drawing against their goldens: the default position with a
// result of 3 x 2 straight screws and loads in X and Y, in every view for every page.
#include "modules/connection/graphics/tests/al_graphic_fixture.h"

namespace modules::connection {
namespace {

using namespace testing;

class ALGraphicPicture : public ALGraphicTest
{
};

TEST_F(ALGraphicPicture, DefaultPositionInEveryViewForEveryPage)
{
    position->Belastung().FStaendigeLastX = 2;
    position->Belastung().FVeraenderlicheLastY = 3;
    SetResult(3, 2);
    const std::pair<TALGraphicInput, const char*> inputs[] = {
        {giBauteile, "members"}, {giBelastung, "loads"}, {giSchrauben, "screws"}};
    const std::pair<TALGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}};
    for (const auto& [input, inputName] : inputs)
        for (const auto& [view, viewName] : views)
            ExpectPicture(input, view, QStringLiteral("default_%1_%2").arg(inputName, viewName));
}

TEST_F(ALGraphicPicture, LoadsInEveryDirectionKeepTheirValuesApartAndOffTheScrews)
{
    // 5 and 8 kN in every direction: the labels of the arrows stand on each other and on the screws
    // where the view looks along an arrow.
    model::TALCommonBelastung& loads = position->Belastung();
    loads.FStaendigeLastX = loads.FStaendigeLastY = loads.FStaendigeLastZ = 5;
    loads.FVeraenderlicheLastX = loads.FVeraenderlicheLastY = loads.FVeraenderlicheLastZ = 8;
    for (const model::TAnordnungSeitenlaschen arrangement :
         {model::ans1Horizontal, model::ans2Horizontal, model::ans1Vertikal, model::ans2Vertikal}) {
        position->Seitenlaschen().FAnordnung = arrangement;
        SetResult(3, 2);
        for (const auto& [view, viewName] :
             {std::pair{gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}}) {
            const std::string what = std::to_string(int(arrangement)) + " " + viewName;
            ExpectTextsReadable(giBelastung, view, what);
            EXPECT_TRUE(
                app::testing::TextsClearOfFasteners(*graphic, app::testing::FastenersOf(group("Schrauben"))))
                << what;
        }
    }
}

} // namespace
} // namespace modules::connection
