// The result panels of the on-rafter modules on the frame's panel of a shear and suction pair: the
// screw module (TfrmADResult) and the nail module (TfrmADNailResult).
#pragma once

#include "modules/frame/schub_sog_result_form.h"

namespace modules::onrafter {

using frame::FastenerLine;
using TADFastenerSummary = frame::TFastenerSummary;
using TfrmADCommonResult = frame::TfrmSchubSogResult;

class TfrmADResult : public TfrmADCommonResult
{
public:
    TfrmADResult();

protected:
    bool CurrentPair(TADFastenerSummary& aSchub, TADFastenerSummary& aSog,
                     bool& aCommonPlausible) const override;
};

class TfrmADNailResult : public TfrmADCommonResult
{
public:
    TfrmADNailResult();

protected:
    bool CurrentPair(TADFastenerSummary& aSchub, TADFastenerSummary& aSog,
                     bool& aCommonPlausible) const override;
};

} // namespace modules::onrafter
