// The calculation of the notch reinforcement module: one result per suitable screw article, the
// check chain of a notched beam end reinforced by screws against tension perpendicular to the grain,
// the search of the screw count and the choice of the result the module shows.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"

#include <cstdint>
#include <optional>

namespace model {
class TAKPosition;
namespace ak {
struct TAKResult;
}
} // namespace model

namespace calculation {
struct ScrewInputs;
}

namespace modules::reinforcement {

// Works on one position, the project's current one, which the module form gives it. Lengths mm,
// forces kN, utilisations percent.
class TAKCalculation : public calculation::TSkarvelCalculation
{
public:
    // The search raises the count from 1 up to this number.
    static constexpr std::int32_t cMaxAnzahlSchrauben = 24;

    TAKCalculation(const calculation::Catalogue& aCatalogue, model::TAKPosition& aPosition,
                   engineering::TTCD aDesign);

    model::TAKPosition& Position() const { return FPosition; }

    // One result per article of every screw offered for this module, in catalogue order; results
    // already in the list are kept and not added twice.
    void InitResults();
    // The count search on every result, in list order; the last result is current afterwards.
    void Calc();
    // Chooses the current result under the user's fixes and writes its screw and article back into
    // the screw record (calculation::SelectResultOf). A fix that names no result any more, or a list without
    // a result, leaves its message in the position's choice messages; without a result the position
    // has no current one.
    void SelectResult();

    // From 1 screw upwards while the result stays plausible and its utilisation is not met, at most
    // cMaxAnzahlSchrauben; a count that raises an error is undone.
    void FindScrewCountAK(model::ak::TAKResult& aResult) const;
    // One run of the check chain at the result's AnzahlSchrauben.
    void RunChecksAK(model::ak::TAKResult& aResult) const;

private:
    // The position's values, read once per calculation.
    struct Inputs;
    Inputs inputs() const;
    void runChecks(model::ak::TAKResult& r, const Inputs& in, const calculation::ScrewInputs& s) const;
    void findScrewCount(model::ak::TAKResult& r, const Inputs& in, const calculation::ScrewInputs& s) const;

    calculation::Catalogue FCatalogue;
    model::TAKPosition& FPosition;
    engineering::TTCD FDesign;
};

} // namespace modules::reinforcement
