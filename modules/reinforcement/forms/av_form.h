// The main form of the support reinforcement module: the module frame with the support's drawing,
// input pages, result panel, calculation and report writer.
#pragma once

#include "modules/frame/module_app_form.h"

namespace modules::reinforcement {

class TAVGraphic;

class TfrmAV : public frame::TfrmModuleApp
{
public:
    // The title 20000010 "Auflagerverstärkung" and the result panel without a members column.
    static frame::TModuleValues AVValues();

    TfrmAV();
    ~TfrmAV() override;

    // The module's drawing; null before PrepareForm.
    TAVGraphic* AVGraphic() const { return FAVGraphic; }

protected:
    std::unique_ptr<frame::TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<frame::TfrmModulePage> CreatePage(frame::TInputPage aPage) override;
    // The calculation of the project's current position, which the module switch makes an AV
    // position before it creates this form.
    std::unique_ptr<frame::TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;
    std::unique_ptr<frame::TfrmModuleResult> CreateResultPanel() override;

private:
    TAVGraphic* FAVGraphic = nullptr;
};

} // namespace modules::reinforcement
