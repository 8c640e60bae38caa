// The beam strengthening module in every language: every page, dialog, result panel and multiple
// design shows its whole text in the main window at its default size.
#include "app/frame/skarvel_main.h"
#include "app/tests/text_walk.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/forms/ba_belastung_form.h"
#include "modules/strengthening/register_module.h"

#include <QPushButton>

namespace modules::strengthening::testing {
namespace {

using app::testing::TWalkModule;

class StrengtheningTextWalk : public app::testing::TextWalkTest
{
protected:
    void SetUp() override
    {
        TextWalkTest::SetUp();
        RegisterModule();
    }
};

TEST_F(StrengtheningTextWalk, EveryTextShowsWhole)
{
    TWalkModule walk;
    walk.Application = model::TSkarvelApplication::BA;
    walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
        dynamic_cast<model::TBAPosition&>(aPosition).CurrentResult()->AnzahlSchrauben = 1966;
    };
    walk.Dialogs = {
        {QStringLiteral("combination factor"), [](app::TfrmSkarvelMain& aWindow) {
             app::testing::ShowPage(aWindow, "actBelastung");
             app::testing::ShownChild<TfrmBABelastung>(aWindow)->btnKombinationsbeiwert()->click();
         }}};
    ExpectWholeTexts(walk);
}

} // namespace
} // namespace modules::strengthening::testing
