// The on-rafter loads page of the Italian national annex: loads by postcode, by the Italian wind and snow
// zones with terrain class, coast distance and topography, or direct.
#pragma once

#include "modules/onrafter/forms/ad_common_belastung.h"

namespace modules::onrafter {

class TfrmADCommonBelastungIT : public TfrmADCommonBelastung
{
public:
    explicit TfrmADCommonBelastungIT(QWidget* aParent = nullptr);

protected:
    void UpdateNational(const model::TISBelastung& aBelastung) override;
};

} // namespace modules::onrafter
