// The report writer of the beam strengthening module.
#include "modules/strengthening/report/ba_report.h"

#include "model/dm_skarvel.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_project.h"

#include <stdexcept>

namespace modules::strengthening {

void TBAReport::ReportFillContent()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    const auto* position =
        project != nullptr ? dynamic_cast<const model::TBAPosition*>(project->CurrentPosition()) : nullptr;
    if (position == nullptr || position->CurrentResult() == nullptr)
        throw std::runtime_error("The beam strengthening position has no current result.");
    // The writer's sections are still to come: the preview says so instead of printing a report
    // that holds nothing of the design.
    throw std::runtime_error("This version prints no report of a beam strengthening design.");
}

} // namespace modules::strengthening
