// The on-rafter modules in every language: every page, dialog, result panel and multiple design
// shows its whole text in the main window at its default size.
#include "app/frame/skarvel_main.h"
#include "app/tests/text_walk.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/onrafter/is_belastung.h"
#include "modules/onrafter/forms/ad_bauteile_form.h"
#include "modules/onrafter/forms/ad_common_belastung.h"
#include "modules/onrafter/register_module.h"

#include <memory>

namespace modules::onrafter::testing {
namespace {

using app::testing::TWalkModule;

// Registers the on-rafter modules after the base setup so that the walk can open them.
class OnRafterTextWalk : public app::testing::TextWalkTest
{
protected:
    void SetUp() override
    {
        TextWalkTest::SetUp();
        RegisterModule();
    }

    // Builds the part of the walk shared by both modules: six design codes, two dialogs and four
    // load states.
    static TWalkModule Walk(model::TSkarvelApplication aApplication)
    {
        TWalkModule walk;
        walk.Application = aApplication;
        walk.Designs = {engineering::tcdEC_DE, engineering::tcdEC_AT, engineering::tcdEC_CH,
                        engineering::tcdEC_FR, engineering::tcdEC_IT, engineering::tcdEC_UK};
        // Each dialog is reached by showing its page and clicking the button that opens it.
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
        // Each state sets the load record under one design code, so the load page is walked in
        // more than the default input mode.
        walk.States = {
            LoadState(QStringLiteral("postcode lookup"), engineering::tcdEC_DE,
                      [](model::TISBelastung& b) {
                          b.FLasteingabe = engineering::lePLZ;
                          // A site of the shipped German table (data/loadzones/eurocode_deu.csv).
                          b.FPlz = QStringLiteral("10178");
                          b.FOrt = QStringLiteral("Berlin");
                      }),
            LoadState(QStringLiteral("place lookup"), engineering::tcdEC_AT,
                      [](model::TISBelastung& b) {
                          b.FLasteingabe = engineering::leOrt;
                          b.FOrt = QStringLiteral("Innsbruck");
                      }),
            LoadState(QStringLiteral("direct loads"), engineering::tcdEC_UK,
                      [](model::TISBelastung& b) { b.FLasteingabe = engineering::leDirekt; }),
            LoadState(QStringLiteral("town and exceptional snow"), engineering::tcdEC_UK,
                      [](model::TISBelastung& b) {
                          // Terrain category 3 with exceptional snow, under the UK design code.
                          b.FGelaendekategorie = engineering::TGelaendekategorie::gk3;
                          b.FAussergewoehnlicheSchneelast = true;
                      }),
        };
        return walk;
    }

    // A state of the load record, and the record as it was again afterwards.
    static app::testing::TWalkState LoadState(const QString& aName, engineering::TTCD aDesign,
                                              std::function<void(model::TISBelastung&)> aSet)
    {
        // Shared so that the copy captured in the lambda keeps the saved record between calls; the
        // walk must call with true before false, or false writes back a default record.
        auto kept = std::make_shared<model::TISBelastung>();
        return {aName, aDesign, "actBelastung",
                [kept, aSet = std::move(aSet)](model::TSkarvelPosition& aPosition, bool aOn) {
                    // A reference dynamic_cast throws std::bad_cast if the walk hands over a
                    // position of another module.
                    model::TISBelastung& b = dynamic_cast<model::TADCommonPosition&>(aPosition).Belastung();
                    if (aOn) {
                        *kept = b;
                        aSet(b);
                    } else {
                        b = *kept;
                    }
                }};
    }
};

TEST_F(OnRafterTextWalk, ScrewModuleShowsEveryTextWhole)
{
    TWalkModule walk = Walk(model::TSkarvelApplication::AD);
    // Four-digit totals put the widest count texts into the result panel.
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
    // Runs before the walk, so the nail result shows values.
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
