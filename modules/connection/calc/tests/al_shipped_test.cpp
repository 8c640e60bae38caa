// The general connection over the shipped catalogue: the default positions choose the plausible result
// that meets its utilisation with the fewest fasteners; a shipped ring nail's withdrawal by hand.
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"

#include <gtest/gtest.h>

namespace modules::connection {
namespace {

using ALShipped = calculation::testing::ShippedCatalogueTest;

// The chosen result meets its utilisation, no plausible result that does has fewer fasteners, and
// none before it has as few.
template <class List, class R, class Count, class Met>
void expectFewest(const List& aList, const R* aChosen, Count aCount, Met aMet)
{
    ASSERT_NE(aChosen, nullptr);
    EXPECT_TRUE(aMet(*aChosen));
    bool before = true;
    for (const R* r : aList) {
        if (r == aChosen) {
            before = false;
            continue;
        }
        if (!aMet(*r))
            continue;
        const QString article = r->Article->ArticleNumber();
        EXPECT_GE(aCount(*r), aCount(*aChosen)) << article.toStdString();
        EXPECT_TRUE(!before || aCount(*r) > aCount(*aChosen)) << article.toStdString();
    }
}

TEST_F(ALShipped, TheDefaultScrewPositionTakesTheFewestScrews)
{
    model::TALPosition position;
    position.InitDefaultValues();
    TALCalculation calc(catalogue(), position, engineering::tcdEC_DE);
    calc.InitResults();
    ASSERT_GT(position.ResultList().Count(), 0);
    calc.Calc();
    calc.SelectResult();
    using R = model::al::TALResult;
    expectFewest(
        position.ResultList(), position.CurrentResult(), [](const R& r) { return r.AnzahlSchrauben; },
        [](const R& r) { return r.IsPlausible && r.MaxAuslastungOK && r.MaxAuslastung <= 100; });
    ASSERT_NE(position.CurrentResult(), nullptr);
    EXPECT_EQ(position.Fastener().FTyp, position.CurrentResult()->Screw->GUID());
    EXPECT_EQ(position.Fastener().FLaenge, position.CurrentResult()->Article->GUID());
}

TEST_F(ALShipped, TheDefaultNailPositionTakesTheFewestNails)
{
    // The default plates, 80 thick and prone to splitting, take nails of d <= 5.7 mm without
    // pre-drilling, EN 1995-1-1 (8.19): max(14 d, (13 d - 30) 350 / 200) <= 80. The 6 mm nails ask 84,
    // the 4 mm ones (at most 100 long) reach 20 < 6 d into the beam: the 5.5 mm nail is chosen.
    model::TALNailPosition position;
    position.InitDefaultValues();
    TALNailCalculation calc(catalogue(), position, engineering::tcdEC_DE);
    calc.InitResults();
    ASSERT_GT(position.ResultList().Count(), 0);
    calc.Calc();
    calc.SelectResult();
    using R = model::alnail::TALNailResult;
    expectFewest(
        position.ResultList(), position.CurrentResult(), [](const R& r) { return r.NumberFasteners; },
        [](const R& r) {
            return r.Allowed && r.IsPlausible && r.MaxUtilizationOK && r.MaxUtilization <= 100;
        });
    EXPECT_EQ(position.CurrentResult()->Nail->DiameterThread(), 5.5);
}

TEST_F(ALShipped, WithdrawalOfAShippedRingNail)
{
    // VYX-RN-4.0-100 (d 4, f_ax,k 1.68, profiled 65) through a plate 40 thick: 60 in the beam,
    // l_ef = min(60 − 1.5 · 4, 65) = 54 ≥ 8 d, F_ax,α,Rk = 1 · 1.68 · 4 · 54 = 362.88 N.
    model::TALNailPosition position;
    position.InitDefaultValues();
    position.Seitenlaschen().FHoehe = 40;
    TALNailCalculation calc(catalogue(), position, engineering::tcdEC_DE);
    calc.InitResults();
    model::alnail::TALNailResult* nail = nullptr;
    for (model::alnail::TALNailResult* r : position.ResultList())
        if (r->Article->ArticleNumber() == QStringLiteral("VYX-RN-4.0-100"))
            nail = r;
    ASSERT_NE(nail, nullptr);
    position.SetCurrentResult(nail);
    nail->NumberFasteners_n0Sl = nail->NumberFasteners_n90Sl = nail->NumberFasteners = 1;
    calc.RunChecksALNail();
    EXPECT_DOUBLE_EQ(nail->Einbindetiefe_l_efTC, 54);
    EXPECT_NEAR(nail->FProofs.FFastener.FThreadTraeger.FF_axalphaRk, 0.36288, 1e-9);
}

} // namespace
} // namespace modules::connection
