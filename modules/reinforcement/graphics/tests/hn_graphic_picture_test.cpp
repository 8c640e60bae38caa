// Pictures of the beam joint drawing against their goldens: the default position with a four-screw
// result in every view for every input, and a secondary beam at 60 degrees, the jitter seeded.
#include "modules/reinforcement/graphics/tests/hn_graphic_fixture.h"

namespace modules::reinforcement {
namespace {

using namespace testing;
using G = THNGraphic;

// The pictures as the report draws them against golden/hn_<name>.png, every text readable.
class HNGraphicPicture : public HNGraphicTest
{
protected:
    void ExpectPicture(G::THNGraphicInput aInput, G::THNGraphicView aView, const QString& aName)
    {
        HNGraphicTest::ExpectPicture(aInput, aView, QStringLiteral("hn_") + aName);
    }
};

TEST_F(HNGraphicPicture, DefaultPositionInEveryViewForEveryInput)
{
    // Two pairs; a variable load of 3 kN beside the permanent 1 kN.
    position->Belastung().FVeraenderlicheLast = 3;
    SetResult(4);
    const std::pair<G::THNGraphicInput, const char*> inputs[] = {
        {G::giBauteile, "members"}, {G::giBelastung, "loads"}, {G::giSchrauben, "screws"}};
    const std::pair<G::THNGraphicView, const char*> views[] = {
        {G::gv3D, "3d"}, {G::gv2DSeite, "side"}, {G::gv2DOben, "top"}};
    for (const auto& [input, inputName] : inputs)
        for (const auto& [view, viewName] : views)
            ExpectPicture(input, view, QStringLiteral("default_%1_%2").arg(inputName, viewName));
}

TEST_F(HNGraphicPicture, SecondaryBeamAt60Degrees)
{
    position->Nebentraeger().FAnschlusswinkel = 60;
    SetResult(4);
    ExpectPicture(G::giBauteile, G::gv3D, QStringLiteral("angle60_members_3d"));
    ExpectPicture(G::giSchrauben, G::gv2DOben, QStringLiteral("angle60_screws_top"));
}

} // namespace
} // namespace modules::reinforcement
