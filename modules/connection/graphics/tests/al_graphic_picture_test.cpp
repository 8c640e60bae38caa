// Pictures of the general connection drawing against their goldens: the default position with a
// result of 3 x 2 straight screws and loads in X and Y, in every view for every page.
#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/connection/graphics/tests/al_graphic_fixture.h"

#include <QStringList>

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

// Every arrangement of the plates, of timber and of steel, each designed over the shipped catalogue for
// a load in one direction after the other (1 kN permanent, 0.5 kN variable): the members, loads and
// fastener pages read in every view on the screen and in the report's picture, the 3D view at full
// width. The members page, the same for every load, only with the first one and with screws.
template <class TBase, class TCalculation> class ALArrangementSweep : public TBase
{
protected:
    void Sweep()
    {
        using namespace model;
        const std::pair<TALGraphicView, const char*> views[] = {
            {gv3D, "3d"}, {gv2DVorn, "front"}, {gv2DSeite, "side"}};
        for (const TAnordnungSeitenlaschen arrangement :
             {ans1Horizontal, ans2Horizontal, ans1Vertikal, ans2Vertikal})
            for (const engineering::TBM material : {engineering::Timber, engineering::Steel})
                for (const char direction : {'X', 'Y', 'Z'}) {
                    this->position->Seitenlaschen().FAnordnung = arrangement;
                    this->position->Seitenlaschen().FMaterial = material;
                    TALCommonBelastung& loads = this->position->Belastung();
                    loads.FStaendigeLastX = direction == 'X' ? 1 : 0;
                    loads.FStaendigeLastY = direction == 'Y' ? 1 : 0;
                    loads.FStaendigeLastZ = direction == 'Z' ? 1 : 0;
                    loads.FVeraenderlicheLastX = direction == 'X' ? 0.5 : 0;
                    loads.FVeraenderlicheLastY = direction == 'Y' ? 0.5 : 0;
                    loads.FVeraenderlicheLastZ = direction == 'Z' ? 0.5 : 0;
                    TCalculation calculation(calculation::Catalogue::of(*dmSkarvel), *this->position,
                                             engineering::tcdEC_DE);
                    calculation.InitResults();
                    calculation.Calc();
                    calculation.SelectResult();
                    const QString what =
                        QStringLiteral("%1 plates of %2, load along %3%4")
                            .arg(QStringList{"1 horizontal", "1 vertical", "2 horizontal",
                                             "2 vertical"}[arrangement],
                                 material == engineering::Steel ? "steel" : "timber")
                            .arg(QLatin1Char(direction))
                            .arg(this->position->CurrentResult() == nullptr ? ", no result" : "");
                    std::vector<TALGraphicInput> inputs{giBelastung, giSchrauben};
                    if (direction == 'X' && !TBase::cNails)
                        inputs.insert(inputs.begin(), giBauteile);
                    for (const TALGraphicInput input : inputs)
                        for (const auto& [view, viewName] : views)
                            this->ExpectReadableOnScreenAndInReport(
                                input, view,
                                QStringLiteral("%1, page %2, %3")
                                    .arg(what)
                                    .arg(int(input))
                                    .arg(viewName)
                                    .toStdString(),
                                view == gv3D ? app::testing::cReportPictureH100 : QSize());
                }
    }
};

using ALScrewArrangements = ALArrangementSweep<ALGraphicTest, TALCalculation>;
using ALNailArrangements = ALArrangementSweep<ALNailGraphicTest, TALNailCalculation>;

TEST_F(ALScrewArrangements, EveryPlateArrangementReadsWithLoadsInEachDirection)
{
    Sweep();
}

TEST_F(ALNailArrangements, EveryPlateArrangementReadsWithLoadsInEachDirection)
{
    Sweep();
}

} // namespace
} // namespace modules::connection
