// The multiple-design dialogs of the on-rafter modules on the frame's dialog of a shear and suction
// pair: the screw module (TfrmADMultipleResult) and the nail module (TfrmADNailMultipleResult).
#pragma once

#include "modules/frame/schub_sog_multiple_result_form.h"

namespace modules::onrafter {

using frame::ResultValue;
using TADResultGrid = frame::TSchubSogGrid;
using frame::rgSchub;
using frame::rgSog;
using TfrmADCommonMultipleResult = frame::TfrmSchubSogMultipleResult;

class TfrmADMultipleResult : public TfrmADCommonMultipleResult
{
public:
    TfrmADMultipleResult();

protected:
    void FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const override;
    QVariant CurrentResult(TADResultGrid aGrid) const override;
    QVariant FirstResult(TADResultGrid aGrid) const override;
    bool PickResult(TADResultGrid aGrid, const QVariant& aResult) override;
};

class TfrmADNailMultipleResult : public TfrmADCommonMultipleResult
{
public:
    TfrmADNailMultipleResult();

protected:
    void FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const override;
    QVariant CurrentResult(TADResultGrid aGrid) const override;
    QVariant FirstResult(TADResultGrid aGrid) const override;
    bool PickResult(TADResultGrid aGrid, const QVariant& aResult) override;
};

} // namespace modules::onrafter
