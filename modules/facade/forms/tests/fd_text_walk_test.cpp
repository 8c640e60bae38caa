// The facade module in every language: every page, dialog, result panel and multiple design shows
// its whole text in the main window at its default size.
#include "app/frame/skarvel_main.h"
#include "app/tests/text_walk.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_belastung_form.h"
#include "modules/facade/register_module.h"

#include <QPushButton>

namespace modules::facade::testing {
namespace {

using app::testing::TWalkModule;

class FacadeTextWalk : public app::testing::TextWalkTest
{
protected:
    void SetUp() override
    {
        TextWalkTest::SetUp();
        RegisterModule();
    }
};

TEST_F(FacadeTextWalk, EveryTextShowsWhole)
{
    TWalkModule walk;
    walk.Application = model::TSkarvelApplication::FD;
    walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
        auto& position = dynamic_cast<model::TFDPosition&>(aPosition);
        position.CurrentResultSchub()->AnzahlSchraubenGesamt = 1966;
        position.CurrentResultSog()->AnzahlSchraubenGesamt = 2219;
    };
    walk.PriceInquiryDialog = false;
    walk.Dialogs = {{QStringLiteral("postcode search"), [](app::TfrmSkarvelMain& aWindow) {
                         app::testing::ShowPage(aWindow, "actBelastung");
                         app::testing::ShownChild<TfrmFDBelastungDE>(aWindow)->btnPLZ()->click();
                     }}};
    ExpectWholeTexts(walk);
}

} // namespace
} // namespace modules::facade::testing
