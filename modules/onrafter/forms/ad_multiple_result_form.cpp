// The multiple-design dialog of the on-rafter modules.
#include "modules/onrafter/forms/ad_multiple_result_form.h"

#include "app/frame/dm_branding.h"
#include "app/frame/multiple_result_grid.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/forms/ad_page_parts.h"

#include <type_traits>

namespace modules::onrafter {

namespace {

// The screw rows are built entirely by the frame. aSog marks a row of the suction grid.
app::TMultipleResultRow RowOf(const model::ad::TADResultSchrauben& aResult, bool aSog)
{
    return frame::ScrewResultRow(aResult, aSog);
}

// The name and the thread diameter are filled only when the result has a nail. The utilisation and
// the count are set after FillResultRow, so the row keeps the nail-specific values in those
// columns.
app::TMultipleResultRow RowOf(const model::adnail::TADNailResultNails& aResult, bool aSog)
{
    app::TMultipleResultRow row;
    if (aResult.Nail != nullptr) {
        row.Screw = app::TdmBranding::GetNailNameMultipleResult(*aResult.Nail);
        row.Diameter = QStringLiteral("Ø %1 mm ").arg(frame::GridNumber(aResult.Nail->DiameterThread(), 1));
    }
    frame::FillResultRow(aResult, row, aSog);
    row.ProofScrews = frame::GridUtilisation(aResult.IsPlausible, aResult.MaxAuslastungNails);
    row.Count = frame::GridCount(aResult.IsPlausible, aResult.AnzahlNailsGesamt);
    return row;
}

// The dynamic_cast yields null when the project's current position is not of the module's concrete
// type.
template <class TPosition> TPosition* Position()
{
    return dynamic_cast<TPosition*>(CurrentModulePosition<TPosition>());
}

// Without a matching position the grid is left empty. rgSchub takes the shear results; any other
// grid value takes the suction results.
template <class TPosition> void FillResultsOf(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget)
{
    const TPosition* position = Position<TPosition>();
    if (position == nullptr)
        return;
    if (aGrid == rgSchub) {
        for (const auto* result : position->ResultListSchub())
            aTarget.AddResult(RowOf(*result, false));
    } else {
        for (const auto* result : position->ResultListSog())
            aTarget.AddResult(RowOf(*result, true));
    }
}

// The fastener of a result of the module.
template <class TPosition> const auto* FastenerOf(const auto& aResult)
{
    // The choice is made at compile time: screw positions' results carry Screw and nail positions'
    // results carry Nail, and only the branch taken is instantiated for the result type.
    if constexpr (std::is_same_v<TPosition, model::TADPosition>)
        return aResult.Screw;
    else
        return aResult.Nail;
}

// The frame does the picking; this only supplies how to get the fastener out of a result.
template <class TPosition, class TRecord>
bool PickResultOf(TPosition& aPosition, TRecord& aRecord, TADResultGrid aGrid, const QVariant& aResult)
{
    return frame::PickPairResult(aPosition, aRecord, aGrid, aResult,
                                 [](const auto& r) { return FastenerOf<TPosition>(r); });
}

} // namespace

// ---- the two modules

TfrmADMultipleResult::TfrmADMultipleResult()
    : TfrmADCommonMultipleResult({20000381, 20000382, 20001053, 20001054, 20000366, 20000367})
{
    // Both dialogs set the same object name.
    setObjectName(QStringLiteral("frmADMultipleResult"));
}

void TfrmADMultipleResult::FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const
{
    FillResultsOf<model::TADPosition>(aGrid, aTarget);
}

QVariant TfrmADMultipleResult::CurrentResult(TADResultGrid aGrid) const
{
    return frame::CurrentPairResult(Position<model::TADPosition>(), aGrid);
}

QVariant TfrmADMultipleResult::FirstResult(TADResultGrid aGrid) const
{
    return frame::FirstPairResult(Position<model::TADPosition>(), aGrid);
}

bool TfrmADMultipleResult::PickResult(TADResultGrid aGrid, const QVariant& aResult)
{
    model::TADPosition* position = Position<model::TADPosition>();
    // When no screw position is current, the result is false and nothing is picked.
    return position != nullptr && PickResultOf(*position, position->Schrauben(), aGrid, aResult);
}

TfrmADNailMultipleResult::TfrmADNailMultipleResult()
    : TfrmADCommonMultipleResult({20000928, 20000929, 20000938, 20000939, 20000938, 20000939})
{
    setObjectName(QStringLiteral("frmADMultipleResult"));
}

void TfrmADNailMultipleResult::FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const
{
    FillResultsOf<model::TADNailPosition>(aGrid, aTarget);
}

QVariant TfrmADNailMultipleResult::CurrentResult(TADResultGrid aGrid) const
{
    return frame::CurrentPairResult(Position<model::TADNailPosition>(), aGrid);
}

QVariant TfrmADNailMultipleResult::FirstResult(TADResultGrid aGrid) const
{
    return frame::FirstPairResult(Position<model::TADNailPosition>(), aGrid);
}

bool TfrmADNailMultipleResult::PickResult(TADResultGrid aGrid, const QVariant& aResult)
{
    model::TADNailPosition* position = Position<model::TADNailPosition>();
    // When no nail position is current, the result is false and the nail record is left untouched.
    return position != nullptr && PickResultOf(*position, position->Nails(), aGrid, aResult);
}

} // namespace modules::onrafter
