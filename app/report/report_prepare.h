// What went wrong when a report was prepared: the step and the code, as the preview shows them.
#pragma once

#include <QString>

class QImage;
class QSize;

#include <cstdint>

namespace app {

enum class TReportStep : std::uint8_t
{
    None,
    Library,            // the report library is not loaded
    FillContent,        // the module's report writer failed
    AssignStaticValues, // the library refused the header
    CreatePipelines,    // the library refused the body
    GetReport,          // the library could not print
    Cancelled           // the user stopped the preparation (no message)
};

struct TReportFailure
{
    TReportStep Step = TReportStep::None;
    int Code = 0;
};

// The customer logo for the header: scaled proportionally into three times the template's size (in
// pixels), centred on white, for print.
QImage FitReportLogo(const QImage& aLogo, const QSize& aTemplateSize);

// The name of the step: the library's export, the library's file, or the writer's operation.
QString ReportStepName(TReportStep aStep);
// The message of a failed preparation in the user's language, naming step and code.
QString ReportFailureText(const TReportFailure& aFailure);

} // namespace app
