// The choice of the shear/suction screw pair and the position-level checks of the chosen pair.
#include "modules/onrafter/calc/ad_calculation.h"

#include "model/catalogue/screw.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

namespace modules::onrafter {

void TADCalculation::BuildCalcResultList()
{
    // Builds the list of candidate screw pairs for the position at the shear screw's insertion
    // angle, using the design code and catalogue that this calculation holds.
    FChoice.Build(FPosition, FPosition.Schrauben(), FPosition.Schrauben().FEinschraubwinkelSchub, Design(),
                  Catalogue(), true);
}

void TADCalculation::SelectFinalResult()
{
    model::TADSchrauben& schrauben = FPosition.Schrauben();
    // Selects the final pair from the built list and honours the position's flag for using the
    // same screw for shear and suction. SelectResult then runs the checks on that pair.
    FChoice.Select(FPosition, schrauben, schrauben.FUseSameScrew, schrauben.FEinschraubwinkelSchub, Design(),
                   Catalogue());
    SelectResult();
}

void TADCalculation::SelectResult()
{
    // When FChoice refuses to begin the pair checks, this method returns at once and leaves
    // IsPlausible as it stands.
    if (!FChoice.BeginPairChecks(FPosition, Design(), Catalogue()))
        return;
    // The minimum pair spacings are computed first because the check on the next line compares
    // against them.
    CalcMindestSchraubenAbstaendeSchubSogSchrauben();
    CheckSchraubenAbstaendeSchubSogSchrauben();
    // Plausibility is read from the whole message list, so an error added by any earlier step also
    // makes it false.
    FPosition.Result().IsPlausible = !FPosition.Result().FMessageList.HasErrors();
}

void TADCalculation::CalcMindestSchraubenAbstaendeSchubSogSchrauben()
{
    FChoice.CalcMinimumPairSpacing(FPosition, FPosition.Schrauben().FEinschraubwinkelSchub);
}

void TADCalculation::CheckSchraubenAbstaendeSchubSogSchrauben()
{
    FChoice.CheckPairSpacings(FPosition, msgAbstandSchubSogSchrauben);
}

} // namespace modules::onrafter
