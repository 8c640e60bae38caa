// The multiple-design dialog of the facade module.
#include "modules/facade/forms/fd_multiple_result_form.h"

#include "app/frame/multiple_result_grid_view.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_page_parts.h"

namespace modules::facade {

TfrmFDMultipleResult::TfrmFDMultipleResult()
    : frame::TfrmSchubSogMultipleResult({20000381, 20000382, 20001053, 20001054, 20000366, 20000367})
{
    setObjectName(QStringLiteral("frmFDMultipleResult"));
}

void TfrmFDMultipleResult::FillResults(frame::TSchubSogGrid aGrid, app::TMultipleResultGrid& aTarget) const
{
    const model::TFDPosition* position = CurrentFDPosition();
    // With no position the grid is left empty.
    if (position == nullptr)
        return;
    // A count the calculation could not compute shows empty (GridCount), beside its error text.
    if (aGrid == frame::rgSchub) {
        // Shear results are added with false, suction results with true, one row per result, in
        // the list's own order.
        for (const auto* result : position->ResultListSchub())
            aTarget.AddResult(frame::ScrewResultRow(*result, false));
    } else {
        for (const auto* result : position->ResultListSog())
            aTarget.AddResult(frame::ScrewResultRow(*result, true));
    }
}

QVariant TfrmFDMultipleResult::CurrentResult(frame::TSchubSogGrid aGrid) const
{
    // The possibly null position is passed on as it stands, and the frame helper decides what to
    // return for it.
    return frame::CurrentPairResult(CurrentFDPosition(), aGrid);
}

QVariant TfrmFDMultipleResult::FirstResult(frame::TSchubSogGrid aGrid) const
{
    return frame::FirstPairResult(CurrentFDPosition(), aGrid);
}

bool TfrmFDMultipleResult::PickResult(frame::TSchubSogGrid aGrid, const QVariant& aResult)
{
    model::TFDPosition* position = CurrentFDPosition();
    // Null position gives false; the picker gets the fastener list and a lambda that reads each
    // result's screw, so it can match the chosen result.
    return position != nullptr &&
           frame::PickPairResult(*position, position->Schrauben(), aGrid, aResult,
                                 [](const model::fd::TFDResultSchrauben& r) { return r.Screw; });
}

} // namespace modules::facade
