// The multiple-design dialog of the facade module: every shear-screw result of the position in the
// base dialog's grid and every suction-screw result in a second grid, on the frame's dialog of a
// shear and suction pair. A picked row becomes the current result of its kind, its screw and
// article go into the screw record and the module shows the pair (change code 11).
#pragma once

#include "modules/frame/schub_sog_multiple_result_form.h"

namespace modules::facade {

class TfrmFDMultipleResult : public frame::TfrmSchubSogMultipleResult
{
public:
    TfrmFDMultipleResult();

protected:
    void FillResults(frame::TSchubSogGrid aGrid, app::TMultipleResultGrid& aTarget) const override;
    QVariant CurrentResult(frame::TSchubSogGrid aGrid) const override;
    QVariant FirstResult(frame::TSchubSogGrid aGrid) const override;
    bool PickResult(frame::TSchubSogGrid aGrid, const QVariant& aResult) override;
};

} // namespace modules::facade
