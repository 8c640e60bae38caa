// The screw inputs of a reinforcement result and the utilisation helpers.
#include "modules/reinforcement/calc/reinforcement_inputs.h"

#include "model/catalogue/screw.h"
#include "modules/calc/skarvel_calculation.h"

#include <algorithm>
#include <cmath>

namespace modules::reinforcement {

// Either pointer null gives the default inputs; pilotHole and minThickness read the adapted screw
// and article, so they must follow those two lines.
ScrewInputs ScrewInputs::of(const model::TScrew* aScrew, const model::TScrewArticle* aArticle)
{
    ScrewInputs in;
    if (!aScrew || !aArticle)
        return in;
    in.screw = calc::CatalogueAdapter::screw(*aScrew);
    in.article = calc::CatalogueAdapter::article(*aArticle);
    in.pilotHole = calc::TSkarvelCalculation::IsPilotHoleRequired(in.screw, in.article);
    in.minThickness = calc::TSkarvelCalculation::GetMinTimberThickness(in.screw);
    return in;
}

// A NaN on either side is returned as it is: std::max alone would return a for a NaN b, hiding a
// utilisation that is not a number.
double MaxUtilisation(double a, double b)
{
    if (std::isnan(a))
        return a;
    if (std::isnan(b))
        return b;
    return std::max(a, b);
}

// Same NaN rule as MaxUtilisation, for the smaller value.
double MinUtilisation(double a, double b)
{
    if (std::isnan(a))
        return a;
    if (std::isnan(b))
        return b;
    return std::min(a, b);
}

} // namespace modules::reinforcement
