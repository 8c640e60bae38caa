// The calculations of the five modules on the frame, through the frame's adapter over the shipped
// catalogue: each opens, designs and chooses a result the panel shows, and opening the module again
// on the same position leaves as many results as the first opening.
#include "modules/frame/module_calculation.h"

#include "calculation/catalogue.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/frame/tests/module_form_fixture.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/calc/hn_calculation.h"

namespace modules::frame {
namespace {

using testing::FakeModule;
using testing::ModuleForm;
using testing::TFakeModuleForm;

class ModuleCalculations : public ModuleForm
{
protected:
    // Opens the module twice on a new current position of the project, with the calculation C.
    template <class C, class P> void openTwice(P* aPosition, const TModuleValues& aValues)
    {
        project()->SetCurrentPosition(aPosition);
        FakeModule().CreateCalculation = [aPosition](engineering::TTCD aDesign) {
            return MakeCalculation(
                std::make_unique<C>(calculation::Catalogue::of(*model::dmSkarvel), *aPosition, aDesign));
        };
        open(aValues);
        const int results = aPosition->ResultList().Count();
        EXPECT_GT(results, 0);
        // Init chose a result; the panel shows its count.
        const std::optional<TResultView> current = form->Calculation()->CurrentResult();
        ASSERT_TRUE(current.has_value());
        EXPECT_EQ(current->Messages, &aPosition->CurrentResult()->FMessageList);
        EXPECT_TRUE(panelText("lblResultTyp").startsWith(QStringLiteral("%1 x ").arg(current->Anzahl)));
        form.reset();

        open(aValues);
        EXPECT_EQ(aPosition->ResultList().Count(), results);
        form.reset();
    }
};

TEST_F(ModuleCalculations, EachModuleOpensAgainWithAsManyResults)
{
    model::TSkarvelPositionList& positions = project()->Positions();
    {
        SCOPED_TRACE("AK");
        openTwice<reinforcement::TAKCalculation>(positions.NewAKPosition(), TFakeModuleForm::AKValues());
    }
    {
        SCOPED_TRACE("AV");
        openTwice<reinforcement::TAVCalculation>(positions.NewAVPosition(),
                                                 TModuleValues{.AppNameTextId = 20000010, .ResultPanel = {}});
    }
    {
        SCOPED_TRACE("HN");
        openTwice<reinforcement::THNCalculation>(positions.NewHNPosition(), TFakeModuleForm::HNValues());
    }
    {
        SCOPED_TRACE("AL");
        openTwice<connection::TALCalculation>(positions.NewALPosition(),
                                              TModuleValues{.AppNameTextId = 20000730, .ResultPanel = {}});
    }
    {
        SCOPED_TRACE("ALNail");
        openTwice<connection::TALNailCalculation>(positions.NewALNailPosition(),
                                                  TFakeModuleForm::ALNailValues());
    }
}

} // namespace
} // namespace modules::frame
