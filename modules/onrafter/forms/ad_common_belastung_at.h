// The on-rafter loads page of the Austrian national annex: loads by place, by basic wind velocity, terrain
// and the Austrian snow zones, or direct.
#pragma once

#include "modules/onrafter/forms/ad_common_belastung.h"

namespace modules::onrafter {

class TfrmADCommonBelastungAT : public TfrmADCommonBelastung
{
public:
    explicit TfrmADCommonBelastungAT(QWidget* aParent = nullptr);

protected:
    void UpdateNational(const model::TISBelastung& aBelastung) override;
};

} // namespace modules::onrafter
