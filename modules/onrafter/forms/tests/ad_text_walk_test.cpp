// The on-rafter modules in every language: every page, dialog, result panel and multiple design
// shows its whole text in the main window at its default size.
#include "app/frame/skarvel_main.h"
#include "app/tests/text_walk.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/forms/ad_bauteile_form.h"
#include "modules/onrafter/forms/ad_common_belastung.h"
#include "modules/onrafter/register_module.h"

namespace modules::onrafter::testing {
namespace {

using app::testing::TWalkModule;

class OnRafterTextWalk : public app::testing::TextWalkTest
{
protected:
    void SetUp() override
    {
        TextWalkTest::SetUp();
        RegisterModule();
    }

    static TWalkModule Walk(model::TSkarvelApplication aApplication)
    {
        TWalkModule walk;
        walk.Application = aApplication;
        walk.Designs = {engineering::tcdEC_DE, engineering::tcdEC_AT, engineering::tcdEC_CH,
                        engineering::tcdEC_FR, engineering::tcdEC_IT, engineering::tcdEC_UK};
        walk.Dialogs = {
            {QStringLiteral("insulation"),
             [](app::TfrmSkarvelMain& aWindow) {
                 app::testing::ShowPage(aWindow, "actBauteile");
                 app::testing::ShownChild<TfrmADCommonBauteile>(aWindow)->btnSelectInsulationClick();
             }},
            {QStringLiteral("postcode search"),
             [](app::TfrmSkarvelMain& aWindow) {
                 app::testing::ShowPage(aWindow, "actBelastung");
                 app::testing::ShownChild<TfrmADCommonBelastung>(aWindow)->LookupClick();
             }},
        };
        return walk;
    }
};

TEST_F(OnRafterTextWalk, ScrewModuleShowsEveryTextWhole)
{
    TWalkModule walk = Walk(model::TSkarvelApplication::AD);
    walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
        auto& position = dynamic_cast<model::TADPosition&>(aPosition);
        position.CurrentResultSchub()->AnzahlSchraubenGesamt = 1966;
        position.CurrentResultSog()->AnzahlSchraubenGesamt = 2219;
    };
    ExpectWholeTexts(walk);
}

TEST_F(OnRafterTextWalk, NailModuleShowsEveryTextWhole)
{
    TWalkModule walk = Walk(model::TSkarvelApplication::ADNail);
    walk.Prepare = [](model::TSkarvelPosition& aPosition) {
        // A build-up the shipped 6 mm nail can carry (EN 1995-1-1 (8.18): 42 mm counter battens).
        auto& position = dynamic_cast<model::TADNailPosition&>(aPosition);
        position.Konterlattung().FHoehe = 60;
        position.Daemmstoff().FDruckfestigkeit = 0.12;
    };
    walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
        auto& position = dynamic_cast<model::TADNailPosition&>(aPosition);
        position.CurrentResultSchub()->AnzahlNailsGesamt = 1966;
        position.CurrentResultSog()->AnzahlNailsGesamt = 2219;
    };
    ExpectWholeTexts(walk);
}

} // namespace
} // namespace modules::onrafter::testing
