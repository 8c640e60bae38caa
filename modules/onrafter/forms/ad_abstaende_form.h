// The spacing pages of the on-rafter modules on the frame's spacing page of a shear and suction
// pair: the screw module (TfrmADAbstaende) and the nail module (TfrmADNailAbstaende).
#pragma once

#include "modules/frame/schub_sog_abstaende_form.h"

#include <memory>

namespace modules::onrafter {

class TADCommonAbstaendeGraphic;

using frame::ValidateSpacing;

// The roof areas 1 to 6 of the current results; the areas 5 and 6 only for a mono-pitch and a hip
// roof. The page owns the module's spacing plan and redraws it with a reset view zoomed to fit.
class TfrmADCommonAbstaende : public frame::TfrmSchubSogAbstaende
{
public:
    ~TfrmADCommonAbstaende() override;

    TADCommonAbstaendeGraphic* AbstaendeGraphic() const { return FAbstaendeGraphic.get(); }

protected:
    using frame::TfrmSchubSogAbstaende::TfrmSchubSogAbstaende;

    QString AreaCaption(int aArea) const override;
    bool AreaVisible(int aArea) const override;
    void CreatePlan(QWidget* aParent) override;
    void RedrawPlan() override;
    virtual std::unique_ptr<TADCommonAbstaendeGraphic> NewAbstaendeGraphic(QWidget* aParent) const = 0;

private:
    std::unique_ptr<TADCommonAbstaendeGraphic> FAbstaendeGraphic;
};

class TfrmADAbstaende : public TfrmADCommonAbstaende
{
public:
    TfrmADAbstaende();

protected:
    bool CurrentResults(frame::TSpacingResults& aResults) const override;
    std::unique_ptr<TADCommonAbstaendeGraphic> NewAbstaendeGraphic(QWidget* aParent) const override;
};

class TfrmADNailAbstaende : public TfrmADCommonAbstaende
{
public:
    TfrmADNailAbstaende();

protected:
    bool CurrentResults(frame::TSpacingResults& aResults) const override;
    std::unique_ptr<TADCommonAbstaendeGraphic> NewAbstaendeGraphic(QWidget* aParent) const override;
};

} // namespace modules::onrafter
