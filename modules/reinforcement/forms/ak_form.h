// The main form of the notch reinforcement module: the module frame with the notch's drawing, input
// pages, result panel, calculation and report writer.
#pragma once

#include "modules/frame/module_app_form.h"

namespace modules::reinforcement {

class TAKGraphic;

class TfrmAK : public frame::TfrmModuleApp
{
public:
    // The title 20000012 "Ausklinkung" and the result panel with its members column.
    static frame::TModuleValues AKValues();

    TfrmAK();
    ~TfrmAK() override;

    // The module's drawing; null before PrepareForm.
    TAKGraphic* AKGraphic() const { return FAKGraphic; }

protected:
    std::unique_ptr<frame::TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<frame::TfrmModulePage> CreatePage(frame::TInputPage aPage) override;
    // The calculation of the project's current position, which the module switch makes an AK
    // position before it creates this form.
    std::unique_ptr<frame::TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;
    std::unique_ptr<frame::TfrmModuleResult> CreateResultPanel() override;

private:
    TAKGraphic* FAKGraphic = nullptr;
};

} // namespace modules::reinforcement
