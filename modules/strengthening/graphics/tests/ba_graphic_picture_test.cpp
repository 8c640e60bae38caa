// Pictures of the beam strengthening drawing against their goldens: the default position in every view
// for every input, and a reinforcing beam under a wider existing beam.
#include "modules/strengthening/graphics/tests/ba_graphic_fixture.h"

namespace modules::strengthening {
namespace {

using namespace testing;

class BAGraphicPicture : public BAGraphicTest
{
protected:
    void SetUp() override
    {
        BAGraphicTest::SetUp();
        // A cylinder-head screw 10 x 500 as the calculation chooses it for the default position.
        screw.record.SetHeadType(engineering::TFastenerHeadType::Cylinder);
        screw.record.SetDiameterOuterThread(10);
        screw.record.SetDiameterHead(13);
        article.record.SetLength(500);
    }
};

TEST_F(BAGraphicPicture, DefaultPositionInEveryViewForEveryInput)
{
    // The defaults: existing beam 220 x 120, reinforcing beam 160 x 120 on top, supports 120 long,
    // span 3.75 m, dead load 5 kN/m. One row on the axis, four screws in the support region, two in
    // the middle.
    SetResult(4, 2, 1, 60, 0, 205, 370, 100);
    const std::pair<TBAGraphicInput, const char*> inputs[] = {
        {giBauteile, "members"}, {giBelastung, "loads"}, {giSchrauben, "screws"}};
    const std::pair<TBAGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DSeite, "side"}, {gv2DVorn, "front"}};
    for (const auto& [input, inputName] : inputs)
        for (const auto& [view, viewName] : views)
            ExpectPicture(input, view, QStringLiteral("default_%1_%2").arg(inputName, viewName));
}

TEST_F(BAGraphicPicture, NearlyEqualLoadsKeepBothValuesReadableInEveryView)
{
    // 2.20 and 2.00 kN/m: the labels' own places, 150 either side along the beam and 20 apart across
    // it, fall together where the view looks along the beam or turns it.
    SetResult(4, 2, 1, 60, 0, 205, 370, 100);
    position->Belastung().FStaendigeLast = 2.2;
    position->Belastung().FVeraenderlicheLast = 2.0;
    for (const auto& [view, viewName] : {std::pair{gv3D, "3d"}, {gv2DSeite, "side"}, {gv2DVorn, "front"}})
        ExpectTextsReadable(giBelastung, view, viewName);
}

TEST_F(BAGraphicPicture, EveryPageReadsInEveryViewOnBothSidesOfTheExistingBeam)
{
    // The reinforcing beam on top of the existing beam and under it, each page in each view, on the
    // screen and, where the report draws it, in the report's picture: the members and loads in 3D at
    // full width, the screws from the front and the side at half height. The loads as the defaults
    // give them (5.00 and no variable load) and two nearly equal ones.
    SetResult(4, 2, 1, 60, 0, 205, 370, 100);
    const std::pair<TBAGraphicInput, const char*> inputs[] = {
        {giBauteile, "members"}, {giBelastung, "loads"}, {giSchrauben, "screws"}};
    const std::pair<TBAGraphicView, const char*> views[] = {
        {gv3D, "3d"}, {gv2DSeite, "side"}, {gv2DVorn, "front"}};
    for (const auto& [permanent, variable] : {std::pair{5.0, 0.0}, {1.2, 1.6}})
        for (const engineering::TAnordnung arrangement : {engineering::antOben, engineering::antUnten}) {
            position->Belastung().FStaendigeLast = permanent;
            position->Belastung().FVeraenderlicheLast = variable;
            position->Verstaerkungstraeger().FAnordnung = arrangement;
            for (const auto& [input, inputName] : inputs)
                for (const auto& [view, viewName] : views) {
                    const QSize report = input == giSchrauben ? (view != gv3D ? cReportPictureH50 : QSize())
                                         : view == gv3D       ? cReportPictureH100
                                                              : QSize();
                    ExpectReadableOnScreenAndInReport(
                        input, view,
                        QStringLiteral("%1 %2 %3, loads %4 %5")
                            .arg(inputName, viewName,
                                 arrangement == engineering::antOben ? "on top" : "below")
                            .arg(permanent)
                            .arg(variable)
                            .toStdString(),
                        report);
                }
        }
}

TEST_F(BAGraphicPicture, ReinforcingBeamUnderAWiderExistingBeam)
{
    // Existing beam 240 x 200, reinforcing beam 160 x 140 under it, two rows 60 apart, 40 from the
    // sides, the first screw 300 from the end so that the screws, rising towards the end, stay in the
    // existing beam: the widths and the dimensions across stand on the narrower beam.
    SetMembers(240, 200, 160, 140, 150, 4.5, engineering::antUnten);
    SetResult(3, 2, 2, 40, 60, 150, 300, 300);
    ExpectPicture(giBauteile, gv3D, QStringLiteral("below_narrow_members_3d"));
    ExpectPicture(giSchrauben, gv3D, QStringLiteral("below_narrow_screws_3d"));
    ExpectPicture(giSchrauben, gv2DVorn, QStringLiteral("below_narrow_screws_front"));
}

} // namespace
} // namespace modules::strengthening
