// The on-rafter loads page of the German national annex: loads by postcode, by the German wind and snow zones
// with the North German lowland, or direct.
#pragma once

#include "modules/onrafter/forms/ad_common_belastung.h"

namespace modules::onrafter {

class TfrmADCommonBelastungDE : public TfrmADCommonBelastung
{
public:
    explicit TfrmADCommonBelastungDE(QWidget* aParent = nullptr);

protected:
    void UpdateNational(const model::TISBelastung& aBelastung) override;
};

} // namespace modules::onrafter
