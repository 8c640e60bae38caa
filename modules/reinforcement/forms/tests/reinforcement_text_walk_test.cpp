// The reinforcement modules in every language: every page, result panel and multiple design shows
// its whole text in the main window at its default size.
#include "app/tests/text_walk.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "modules/reinforcement/register_module.h"

namespace modules::reinforcement::testing {
namespace {

using app::testing::TWalkModule;

class ReinforcementTextWalk : public app::testing::TextWalkTest
{
protected:
    void SetUp() override
    {
        TextWalkTest::SetUp();
        RegisterModule();
    }

    template <class TPosition> static TWalkModule Walk(model::TSkarvelApplication aApplication)
    {
        TWalkModule walk;
        walk.Application = aApplication;
        walk.FourDigitCounts = [](model::TSkarvelPosition& aPosition) {
            dynamic_cast<TPosition&>(aPosition).CurrentResult()->AnzahlSchrauben = 1966;
        };
        return walk;
    }
};

TEST_F(ReinforcementTextWalk, NotchShowsEveryTextWhole)
{
    ExpectWholeTexts(Walk<model::TAKPosition>(model::TSkarvelApplication::AK));
}

TEST_F(ReinforcementTextWalk, SupportShowsEveryTextWhole)
{
    ExpectWholeTexts(Walk<model::TAVPosition>(model::TSkarvelApplication::AV));
}

TEST_F(ReinforcementTextWalk, BeamJointShowsEveryTextWhole)
{
    ExpectWholeTexts(Walk<model::THNPosition>(model::TSkarvelApplication::HN));
}

} // namespace
} // namespace modules::reinforcement::testing
