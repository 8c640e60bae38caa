// Pictures of the beam joint drawing against their goldens: the default position with a four-screw
// result in every view for every input, and a secondary beam at 60 degrees, the jitter seeded.
#include "app/graphics/tests/graphic_fixture.h"
#include "modules/reinforcement/graphics/tests/hn_graphic_fixture.h"
#include "testsupport/golden_image.h"
#include "testsupport/test_data.h"

#include <QImage>

namespace modules::reinforcement {
namespace {

using namespace testing;
using G = THNGraphic;

class HNGraphicPicture : public HNGraphicTest
{
protected:
    // The picture of the input in the view, as the report draws it, against golden/hn_<name>.png.
    void ExpectPicture(G::THNGraphicInput aInput, G::THNGraphicView aView, const QString& aName)
    {
        graphic->SetJitterSeed(17);
        Show(aInput, aView);
        app::testing::SettleView(*graphic);
        QImage picture(600, 400, QImage::Format_RGB32);
        ASSERT_TRUE(graphic->DrawToBitmap(picture, 1.0)) << aName.toStdString();
        const std::string mismatch = testsupport::compareWithGolden(
            picture, testsupport::TestDataPath("modules/reinforcement/graphics/tests/golden/hn_") + aName +
                         QStringLiteral(".png"));
        EXPECT_TRUE(mismatch.empty()) << aName.toStdString() << ": " << mismatch;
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
