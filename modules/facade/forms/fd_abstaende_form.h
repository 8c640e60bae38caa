// The spacing page of the facade module: the edge distances of the screws in the counter battens,
// the spacings e1 of the shear screws and e2 of the suction screws per wind area of the walls,
// which the user may change, and the spacing plan of the walls without dimensions, on the frame's
// spacing page of a shear and suction pair.
#pragma once

#include "modules/frame/schub_sog_abstaende_form.h"

#include <memory>

namespace modules::facade {

class TFDAbstaendeGraphic;

// The area columns WA, WB, WC (wide walls) and LA, LB, LC (long walls), each shown while its wind
// area exists (TFDCalculation::AreaExist).
class TfrmFDAbstaende : public frame::TfrmSchubSogAbstaende
{
public:
    TfrmFDAbstaende();
    ~TfrmFDAbstaende() override;

    TFDAbstaendeGraphic* AbstaendeGraphic() const { return FAbstaendeGraphic.get(); }

protected:
    bool CurrentResults(frame::TSpacingResults& aResults) const override;
    QString AreaCaption(int aArea) const override;
    bool AreaVisible(int aArea) const override;
    void CreatePlan(QWidget* aParent) override;
    // Without dimensions on this page.
    void RedrawPlan() override;
    // The header of the facade pages.
    frame::THeaderLook HeaderLook() const override { return {}; }

private:
    std::unique_ptr<TFDAbstaendeGraphic> FAbstaendeGraphic;
};

} // namespace modules::facade
