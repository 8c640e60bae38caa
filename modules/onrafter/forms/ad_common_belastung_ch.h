// The on-rafter loads page of the Swiss national annex: loads by reference pressure zones, terrain and
// exposed location, altitude with correction and wind exposure, or direct.
#pragma once

#include "modules/onrafter/forms/ad_common_belastung.h"

namespace modules::onrafter {

class TfrmADCommonBelastungCH : public TfrmADCommonBelastung
{
public:
    explicit TfrmADCommonBelastungCH(QWidget* aParent = nullptr);

protected:
    void UpdateNational(const model::TISBelastung& aBelastung) override;
    void NotifyNational(int aLastChangedItem) override;
};

} // namespace modules::onrafter
