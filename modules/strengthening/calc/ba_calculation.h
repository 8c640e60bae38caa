// The calculation of the beam strengthening module: an existing beam strengthened by a second beam
// screwed on above or below it with self-tapping screws at 45 degrees. One result per suitable screw
// article, the check chain of the composite beam (EN 1995-1-1 Annex B) and its screws, the search of
// rows and spacing, and the choice of the result the module shows.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"

namespace model {
class TBAPosition;
namespace ba {
struct TBAResult;
}
} // namespace model

namespace modules::strengthening {

struct BAInputs;

// Works on one position, the project's current one, which the module form gives it. Lengths mm,
// the span m, forces kN, line loads kN/m, utilisations percent.
class TBACalculation : public calculation::TSkarvelCalculation
{
public:
    // The count search starts every row count at these spacings along the beam: s_1 in the support
    // region, s_2 the largest spacing allowed in the middle region; it narrows s_1 by cSpacingStep.
    static constexpr double cStartSpacing_s1 = 250;
    static constexpr double cStartSpacing_s2 = 500;
    static constexpr double cSpacingStep = 5;

    TBACalculation(const calculation::Catalogue& aCatalogue, model::TBAPosition& aPosition,
                   engineering::TTCD aDesign);

    model::TBAPosition& Position() const { return FPosition; }

    // One result per article of every screw offered for beam strengthening, in catalogue order;
    // results already in the list are kept and not added twice.
    void InitResults();
    // The count search on every result, in list order; the last result is current afterwards.
    void Calc();
    // Chooses the current result under the user's fixes and writes its screw and article back into
    // the screw record. A fix that names no result any more, or a list without a result, leaves its
    // message in the position's choice messages; without a result the position has no current one.
    void SelectResult();

    // Rows and spacing of one result: from one row at s_1 = 250 the spacing narrows by 5 mm while it
    // stays above the larger least spacing along the grain, then a row is added and the spacing starts
    // again, until the utilisation is met (SearchRowsAndSpacing). A step that makes the result
    // implausible is undone: the result keeps the last plausible rows and spacings.
    void FindScrewCountBA(model::ba::TBAResult& aResult) const;
    // One run of the check chain at the result's rows and spacings (AnzahlSchraubenreihen,
    // Abstand_a_S0).
    void RunChecksBA(model::ba::TBAResult& aResult) const;

private:
    BAInputs inputs() const;

    calculation::Catalogue FCatalogue;
    model::TBAPosition& FPosition;
    engineering::TTCD FDesign;
};

} // namespace modules::strengthening
