// Test helpers of the on-rafter reports: a writer whose proof formulas stay text, and the pipe data
// read back by the object store and written out as text, one line per sub-report, static value and
// row.
#pragma once

#include "app/report/pipe_data_container.h"
#include "app/report/tests/report_dump.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"

#include <QStringList>

namespace modules::onrafter::testing {

// A proof row as two text cells: the caption and the formula's markup.
template <class TWriter> class TTextFormulaWriter : public TWriter
{
public:
    using TWriter::TWriter;

protected:
    void Nachweis(const QString& aLabel, const QString& aFormula) override
    {
        app::TPipeDataContainer* pipe = this->PipeData();
        pipe->AddSubReport(QStringLiteral("Common"), QStringLiteral("SubReport_Nachweise"));
        pipe->AddField(QStringLiteral("sr_Nachweise_Bezeichnung"), app::TFieldDataType::dtText);
        pipe->AddField(QStringLiteral("sr_Nachweise_Formel"), app::TFieldDataType::dtText);
        pipe->AddValues({aLabel, aFormula});
    }
};

using app::testing::CellText;
using app::testing::Dump;
using app::testing::DumpModules;

} // namespace modules::onrafter::testing
