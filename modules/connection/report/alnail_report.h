// The report writer of the general connection with nails: product, inputs with three drawings,
// spacings, design loads, the proofs that apply, the summary and the notes, for the current result of
// the current position.
#pragma once

#include "modules/connection/report/al_report_base.h"

namespace model {
class TALNailPosition;
namespace alnail {
struct TALNailResult;
}
} // namespace model

namespace modules::connection {

class TALNailGraphic;

class TALNailReport : public TALReportBase
{
public:
    // The report's own drawing stands on the first draw parent.
    TALNailReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL = nullptr);
    ~TALNailReport() override;

    // Throws without a current general connection position with nails that has a current result.
    void ReportFillContent() override;

    TALNailGraphic& Grafik() const;

private:
    void AddNachweise(const model::TALNailPosition& aPosition, const model::alnail::TALNailResult& aResult);
    void AddNotes(const model::TALNailPosition& aPosition, const model::alnail::TALNailResult& aResult);
};

} // namespace modules::connection
