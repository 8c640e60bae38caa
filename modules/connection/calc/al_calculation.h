// The calculation of the general connection with screws: one result per suitable screw article, the
// search of the number and arrangement of the screws through the chain of checks and proofs, and the
// choice of the final result.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"

namespace model {
class TALPosition;
class TFastenerPairList;
namespace al {
struct TALResult;
}
} // namespace model

namespace modules::connection {

struct ALInputs;
struct ALScrewData;

// Works on one position, which the module form gives it (the project's current one). Lengths mm,
// forces kN, utilisations percent.
class TALCalculation : public calculation::TSkarvelCalculation
{
public:
    TALCalculation(const calculation::Catalogue& aCatalogue, model::TALPosition& aPosition,
                   engineering::TTCD aDesign);

    model::TALPosition& Position() const { return FPosition; }

    // Fills the result list: one result per article of every screw suitable for this module, in
    // catalogue order (screws, then their articles). A result already in the list is kept and not
    // added twice.
    void InitResults();
    // Designs every result in list order; the last one is current afterwards.
    void Calc();
    // Chooses the final result (the user's fixed screw and length, else the plausible result that
    // meets its utilisation with the fewest screws) and writes its screw and article back into the
    // fastener record. A fixing that names no result of the list is dropped with a hint; an empty list
    // leaves no current result, with an error in the position's choice messages.
    void SelectResult();

    // The count search on the current result: counts from 1 (2 with the minimum of two screws), the
    // arrangements of each count, until one is plausible and meets its utilisation.
    void FindScrewCountAL();
    // The chain of checks and proofs on the current result for the arrangement set on it
    // (AnzahlSchrauben_n0Sl, AnzahlSchrauben_n90Sl, AnzahlSchrauben).
    void RunChecksAL();

private:
    void findScrewCount(const ALInputs& aInputs, model::al::TALResult& aResult,
                        model::TFastenerPairList& aPairs) const;
    void runChecks(const ALInputs& aInputs, const ALScrewData& aScrew, model::al::TALResult& aResult) const;

    calculation::Catalogue FCatalogue;
    model::TALPosition& FPosition;
    engineering::TTCD FDesign;
};

} // namespace modules::connection
