// The general connection modules in every language: every page, result panel and multiple design
// shows its whole text in the main window at its default size.
#include "app/tests/text_walk.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/register_module.h"

namespace modules::connection::testing {
namespace {

using app::testing::TWalkModule;

class ConnectionTextWalk : public app::testing::TextWalkTest
{
protected:
    void SetUp() override
    {
        TextWalkTest::SetUp();
        RegisterModule();
    }
};

TEST_F(ConnectionTextWalk, ScrewModuleShowsEveryTextWhole)
{
    TWalkModule walk;
    walk.Application = model::TSkarvelApplication::AL;
    walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
        dynamic_cast<model::TALPosition&>(aPosition).CurrentResult()->AnzahlSchraubenGesamt = 1966;
    };
    ExpectWholeTexts(walk);
}

TEST_F(ConnectionTextWalk, NailModuleShowsEveryTextWhole)
{
    TWalkModule walk;
    walk.Application = model::TSkarvelApplication::ALNail;
    walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
        dynamic_cast<model::TALNailPosition&>(aPosition).CurrentResult()->NumberFastenersGesamt = 1966;
    };
    ExpectWholeTexts(walk);
}

} // namespace
} // namespace modules::connection::testing
