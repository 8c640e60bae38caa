// The calculation of the general connection with nails: one result per nail article offered for the
// module, the search of the number and arrangement of the nails through the chain of checks and proofs
// for the results whose nail model the user admits, and the choice of the final result.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"

namespace model {
class TALCommonFastener;
class TALNailPosition;
enum class TNailType : std::uint8_t;
class TFastenerPairList;
namespace alnail {
struct TALNailResult;
}
} // namespace model

namespace modules::connection {

struct ALInputs;
struct ALNailData;

// Whether the fastener record's model filters admit nails of the model aType.
bool ALNailModelAllowed(const model::TALCommonFastener& aFastener, model::TNailType aType);

// Works on one position, which the module form gives it (the project's current one). Lengths mm,
// forces kN, utilisations percent.
class TALNailCalculation : public calculation::TSkarvelCalculation
{
public:
    TALNailCalculation(const calculation::Catalogue& aCatalogue, model::TALNailPosition& aPosition,
                       engineering::TTCD aDesign);

    model::TALNailPosition& Position() const { return FPosition; }

    // Fills the result list: one result per article (not on request) of every nail suitable for this
    // module, in catalogue order. A result already in the list is kept and not added twice.
    void InitResults();
    // Designs every result whose nail model passes the model filters of the fastener record, in list
    // order; the others are marked not allowed and keep their values.
    void Calc();
    // Chooses the final result among the allowed ones, as the screw module does, and writes its nail
    // and article back into the fastener record.
    void SelectResult();

    // The count search and the chain on the current result, as Calc runs them.
    void FindScrewCountALNail();
    void RunChecksALNail();

private:
    void findCount(const ALInputs& aInputs, model::alnail::TALNailResult& aResult,
                   model::TFastenerPairList& aPairs) const;
    void runChecks(const ALInputs& aInputs, const ALNailData& aNail,
                   model::alnail::TALNailResult& aResult) const;

    calculation::Catalogue FCatalogue;
    model::TALNailPosition& FPosition;
    engineering::TTCD FDesign;
};

} // namespace modules::connection
