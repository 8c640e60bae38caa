// The choice of the shear/suction screw pair of the facade and the position-level checks of the chosen
// pair.
#include "modules/facade/calc/fd_calculation.h"

#include "calculation/calc_messages.h"
#include "model/catalogue/screw.h"
#include "model/positions/facade/fd_position.h"

namespace modules::facade {

void TFDCalculation::BuildCalcResultList()
{
    const model::TFDSchrauben& schrauben = FPosition.Schrauben();
    FChoice.Build(FPosition, schrauben, schrauben.FEinschraubwinkelSchub, FDesign, FCatalogue, true);
}

void TFDCalculation::SelectFinalResult()
{
    model::TFDSchrauben& schrauben = FPosition.Schrauben();
    FChoice.Select(FPosition, schrauben, schrauben.FUseSameScrew, schrauben.FEinschraubwinkelSchub, FDesign,
                   FCatalogue);
    SelectResult();
}

void TFDCalculation::SelectResult()
{
    if (!FChoice.BeginPairChecks(FPosition, FDesign, FCatalogue))
        return;
    CalcMindestSchraubenAbstaendeSchubSogSchrauben();
    CheckSchraubenAbstaendeSchubSogSchrauben();
    FPosition.Result().IsPlausible = !FPosition.Result().FMessageList.HasErrors();
}

void TFDCalculation::CalcMindestSchraubenAbstaendeSchubSogSchrauben()
{
    // L sin(90° - α) is the projection of the shear screw along the counter batten.
    FChoice.CalcMinimumPairSpacing(FPosition, FPosition.Schrauben().FEinschraubwinkelSchub);
}

void TFDCalculation::CheckSchraubenAbstaendeSchubSogSchrauben()
{
    FChoice.CheckPairSpacings(FPosition, calculation::msgAbstandSchubSogSchrauben);
}

} // namespace modules::facade
