// The multiple-design dialog of the modules on the module frame: one row per result of the current
// position, the current result focused, and each focused row made current at once, so that the main
// window behind the dialog follows it.
#pragma once

#include "app/frame/multiple_result_form.h"

namespace modules::frame {

class TModuleChoice;

class TfrmModuleMultipleResult : public app::TfrmAppMultipleResult
{
public:
    // aShowTimber shows the members' utilisation (notch reinforcement); the other modules write 0
    // into the hidden column.
    TfrmModuleMultipleResult(TModuleChoice& aChoice, bool aShowTimber);
    ~TfrmModuleMultipleResult() override;

    void InitGridView() override;
    // One row per result that may be chosen (TResultView::Allowed), in list order: the fastener's name,
    // diameter and length, the text of its hardest message, and, for a plausible result only, the
    // utilisations and the count.
    void FillGrid() override;
    // Focuses the current result's row (the first result's when none is current). When the result's
    // index in the list is above half the rows the grid shows, the top row moves down by that half,
    // so the focused row does not stay at the bottom edge.
    void FocusCurrentResult() override;

    // How many rows the grid shows at its present height.
    int VisibleRowCount() const;

private:
    // A result row got the focus: its result becomes current, its GUIDs go to FTyp and FLaenge, and
    // code 11 is queued.
    void FocusedRowChanged();

    TModuleChoice& FChoice;
    bool FShowTimber;
};

} // namespace modules::frame
