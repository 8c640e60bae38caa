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

} // namespace
} // namespace modules::connection
