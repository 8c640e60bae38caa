// The main form of the main and secondary beam joint module: the module frame with the joint's
// drawing, input pages, result panel, calculation and report writer; its view menu starts with the
// view from above.
#pragma once

#include "modules/frame/module_app_form.h"

namespace modules::reinforcement {

class THNGraphic;

class TfrmHN : public frame::TfrmModuleApp
{
public:
    // The title 20000009 "Haupt-/ Nebenträger", the top view first in the view menu and the result
    // panel without a members column.
    static frame::TModuleValues HNValues();

    TfrmHN();
    ~TfrmHN() override;

    // The module's drawing; null before PrepareForm.
    THNGraphic* HNGraphic() const { return FHNGraphic; }

protected:
    std::unique_ptr<frame::TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<frame::TfrmModulePage> CreatePage(frame::TInputPage aPage) override;
    // The calculation of the project's current position, which the module switch makes a joint
    // position before it creates this form. It takes the screw geometry from the joint's geometry,
    // not from the drawing.
    std::unique_ptr<frame::TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;
    std::unique_ptr<frame::TfrmModuleResult> CreateResultPanel() override;

private:
    THNGraphic* FHNGraphic = nullptr;
};

} // namespace modules::reinforcement
