// The screw inputs of a result.
#include "modules/calc/screw_inputs.h"

#include "model/catalogue/screw.h"
#include "modules/calc/skarvel_calculation.h"

namespace modules::calc {

ScrewInputs ScrewInputs::of(const model::TScrew* aScrew, const model::TScrewArticle* aArticle)
{
    ScrewInputs in;
    if (!aScrew || !aArticle)
        return in;
    in.screw = CatalogueAdapter::screw(*aScrew);
    in.article = CatalogueAdapter::article(*aArticle);
    in.pilotHole = TSkarvelCalculation::IsPilotHoleRequired(in.screw, in.article);
    in.minThickness = TSkarvelCalculation::GetMinTimberThickness(in.screw);
    return in;
}

} // namespace modules::calc
