// The result panel of the facade module: the higher utilisations of the members and of the screws
// of the current shear and suction pair with their verdict pictures, and the numbers of shear and
// suction screws with their articles, on the frame's panel of a shear and suction pair.
#pragma once

#include "modules/frame/schub_sog_result_form.h"

namespace modules::facade {

// Every value shows "-" unless the current shear result, the current suction result and the
// position's result are all plausible; a position without a current pair shows the same.
class TfrmFDResult : public frame::TfrmSchubSogResult
{
public:
    TfrmFDResult();

protected:
    bool CurrentPair(frame::TFastenerSummary& aSchub, frame::TFastenerSummary& aSog,
                     bool& aCommonPlausible) const override;
};

} // namespace modules::facade
