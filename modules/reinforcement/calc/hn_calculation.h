// The calculation of the main and secondary beam joint module: one result per suitable screw
// article, the check chain of a secondary beam hung on a main beam by pairs of crossing screws, the
// search of the screw count and the choice of the result the module shows.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"

#include <cstdint>

namespace model {
class THNPosition;
namespace hn {
struct THNResult;
}
} // namespace model

namespace calculation {
struct ScrewInputs;
}

namespace modules::reinforcement {

// Works on one position, the project's current one, which the module form gives it. Lengths mm,
// forces kN, angles degrees, utilisations percent. The screw geometry comes from CalcSchwerpunkte
// (hn_geometry.h), the function the drawing of the joint uses as well.
class THNCalculation : public calculation::TSkarvelCalculation
{
public:
    // The search raises the count from 2 up to this number.
    static constexpr std::int32_t cMaxAnzahlSchrauben = 24;

    THNCalculation(const calculation::Catalogue& aCatalogue, model::THNPosition& aPosition,
                   engineering::TTCD aDesign);

    model::THNPosition& Position() const { return FPosition; }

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

    // From 2 screws upwards, one at a time, while the result stays plausible and its utilisation is
    // not met, at most cMaxAnzahlSchrauben; a count that raises an error is undone. Only whole pairs
    // carry, so the result ends on an even count: an odd count is designed as the pairs it holds.
    void FindScrewCountHN(model::hn::THNResult& aResult) const;
    // One run of the check chain at the result's AnzahlSchrauben, with floor(n / 2) screws of each
    // kind.
    void RunChecksHN(model::hn::THNResult& aResult) const;

private:
    struct Inputs;
    Inputs inputs() const;
    void runChecks(model::hn::THNResult& r, const Inputs& in, const calculation::ScrewInputs& s) const;
    void verifyScrews(model::hn::THNResult& r, const Inputs& in, const calculation::ScrewInputs& s) const;
    void findScrewCount(model::hn::THNResult& r, const Inputs& in, const calculation::ScrewInputs& s) const;

    calculation::Catalogue FCatalogue;
    model::THNPosition& FPosition;
    engineering::TTCD FDesign;
};

} // namespace modules::reinforcement
