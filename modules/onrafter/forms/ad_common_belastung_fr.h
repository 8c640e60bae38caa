// The on-rafter loads page of the French national annex: loads by postcode, by the French wind and snow
// regions with terrain, topography and exceptional snow, or direct.
#pragma once

#include "modules/onrafter/forms/ad_common_belastung.h"

namespace modules::onrafter {

class TfrmADCommonBelastungFR : public TfrmADCommonBelastung
{
public:
    explicit TfrmADCommonBelastungFR(QWidget* aParent = nullptr);

protected:
    void UpdateNational(const model::TISBelastung& aBelastung) override;
};

} // namespace modules::onrafter
