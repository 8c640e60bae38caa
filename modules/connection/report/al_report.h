// The report writer of the general connection with screws: product, inputs with three drawings,
// spacings, design loads, the proofs that apply, the summary and the notes, for the current result of
// the current position.
#pragma once

#include "engineering/timber/design_types.h"
#include "modules/connection/report/al_report_base.h"

namespace model {
class TALPosition;
namespace al {
struct TALResult;
}
} // namespace model

namespace modules::connection {

class TALGraphic;

class TALReport : public TALReportBase
{
public:
    // The report's own drawing stands on the first draw parent.
    TALReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TALReport() override;

    // Throws without a current general connection position with screws that has a current result.
    void ReportFillContent() override;

    TALGraphic& Grafik() const;

private:
    void AddNachweise(const model::TALPosition& aPosition, const model::al::TALResult& aResult);
    void AddNotes(const model::TALPosition& aPosition, const model::al::TALResult& aResult);

    // The proof blocks; the alignment picks F_d for N_d in the axial utilisation of inclined screws.
    void AddNachweisZugfestigkeitZug(const model::al::TALResult& aResult,
                                     engineering::TFastenerAlignment aAlignment);
    void AddNachweisAbscheren(const model::al::TALResult& aResult);
    void AddNachweisZugfestigkeitQuer(const model::al::TALResult& aResult);
    void AddNachweisInteraktion(const model::al::TALResult& aResult);
};

} // namespace modules::connection
