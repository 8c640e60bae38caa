// The spacing page of the facade module.
#include "modules/facade/forms/fd_abstaende_form.h"

#include "model/positions/facade/fd_position.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/facade/forms/fd_page_parts.h"
#include "modules/facade/graphics/fd_abstaende_graphic.h"

#include <array>

namespace modules::facade {

namespace {

// The wind area and caption of each area column, left to right.
struct TFDSpacingColumn
{
    TFacadeWindbereich area;
    const char* caption;
};
// The position in this array is the column number that the frame passes as aArea and the column of
// aResults.e and e_Max, while the area member picks the slot in the result's per-area arrays. The
// displayed order WA, WB, WC, LA, LB, LC can therefore differ from the enum order.
constexpr std::array<TFDSpacingColumn, 6> cFDSpacingColumns = {{
    {TFacadeWindbereich::wA, "WA"},
    {TFacadeWindbereich::wB, "WB"},
    {TFacadeWindbereich::wC, "WC"},
    {TFacadeWindbereich::lA, "LA"},
    {TFacadeWindbereich::lB, "LB"},
    {TFacadeWindbereich::lC, "LC"},
}};

} // namespace

TfrmFDAbstaende::TfrmFDAbstaende() : frame::TfrmSchubSogAbstaende(20000694, 20000697, 20000698) {}

// The plan draws on pnlAbstaende: it goes before the page's widgets.
TfrmFDAbstaende::~TfrmFDAbstaende() = default;

// Returns false and leaves aResults untouched unless a position with both a current shear and a
// current suction result exists. Row 0 is filled from the shear result and row 1 from the suction
// result.
bool TfrmFDAbstaende::CurrentResults(frame::TSpacingResults& aResults) const
{
    model::TFDPosition* position = CurrentFDPosition();
    if (position == nullptr || position->CurrentResultSchub() == nullptr ||
        position->CurrentResultSog() == nullptr)
        return false;
    model::fd::TFDResultSchrauben* rows[2] = {position->CurrentResultSchub(), position->CurrentResultSog()};
    for (std::size_t row = 0; row < 2; ++row)
        for (std::size_t column = 0; column < cFDSpacingColumns.size(); ++column) {
            const auto area = std::size_t(cFDSpacingColumns[column].area);
            // e is handed over as the address of the result's own spacing, while e_Max is copied
            // as a value, so these pointers stay valid only as long as the current results do.
            aResults.e[row][column] = &rows[row]->e[area];
            aResults.e_Max[row][column] = rows[row]->e_Max[area];
        }
    aResults.e_Min = position->Result().e_Min;
    // The minimum edge distance a_E0 comes from the suction result, the other two values from the
    // position's overall result.
    aResults.Abstand_min_a_E0 = position->CurrentResultSog()->Abstand_min_a_E0;
    aResults.Abstand_a_E90_Kl = position->Result().Abstand_a_E90_Kl;
    return true;
}

QString TfrmFDAbstaende::AreaCaption(int aArea) const
{
    // at() throws std::out_of_range for any aArea outside 0 to 5, and a negative aArea wraps to a
    // huge size_t, so it throws as well.
    return QString::fromLatin1(cFDSpacingColumns.at(std::size_t(aArea)).caption);
}

bool TfrmFDAbstaende::AreaVisible(int aArea) const
{
    const model::TFDPosition* position = CurrentFDPosition();
    return position != nullptr &&
           TFDCalculation::AreaExist(*position, cFDSpacingColumns.at(std::size_t(aArea)).area);
}

void TfrmFDAbstaende::CreatePlan(QWidget* aParent)
{
    FAbstaendeGraphic = std::make_unique<TFDAbstaendeGraphic>(aParent);
}

void TfrmFDAbstaende::RedrawPlan()
{
    // Before CreatePlan has run there is no graphic, and redrawing does nothing.
    if (FAbstaendeGraphic == nullptr)
        return;
    FAbstaendeGraphic->SetGraphicViews({});
    FAbstaendeGraphic->ChangeView();
}

} // namespace modules::facade
