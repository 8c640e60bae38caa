// The screw inputs of a result.
#include "calculation/screw_inputs.h"

#include "calculation/skarvel_calculation.h"
#include "model/catalogue/screw.h"

namespace calculation {

// Returns every field at its default, with zeros and no pilot hole, when either pointer is null;
// otherwise converts both records once and derives the two rules from the converted values.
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

} // namespace calculation
