// The on-rafter loads page of the UK national annex: loads by basic wind velocity, terrain and distances and
// the UK snow zones with exceptional snow, or direct.
#pragma once

#include "modules/onrafter/forms/ad_common_belastung.h"

namespace modules::onrafter {

class TfrmADCommonBelastungUK : public TfrmADCommonBelastung
{
public:
    explicit TfrmADCommonBelastungUK(QWidget* aParent = nullptr);

protected:
    void UpdateNational(const model::TISBelastung& aBelastung) override;
};

} // namespace modules::onrafter
