// The report writer of the beam strengthening module.
#include "modules/strengthening/report/ba_report.h"

#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/forms/ba_page_parts.h"

#include <stdexcept>

namespace modules::strengthening {

void TBAReport::ReportFillContent()
{
    const model::TBAPosition* position = CurrentBAPosition();
    if (position == nullptr || position->CurrentResult() == nullptr)
        throw std::runtime_error("The beam strengthening position has no current result.");
}

} // namespace modules::strengthening
