// The main form of the beam strengthening module, TfrmBA, on the module frame: the drawing, the
// members, loads and screws pages, the result panel, the calculation and the report writer. The
// frame's result panel and multiple-design dialog serve the module as they are.
#pragma once

#include "modules/frame/module_app_form.h"
#include "modules/frame/module_multiple_result_form.h"
#include "modules/frame/module_result_form.h"

namespace modules::strengthening {

class TBAGraphic;

using TfrmBAResult = frame::TfrmModuleResult;
using TfrmBAMultipleResult = frame::TfrmModuleMultipleResult;

// The module's values: the title "Balkenaufdoppelung" (20000013) and the result panel with the
// members column.
frame::TModuleValues BAModuleValues();

class TfrmBA : public frame::TfrmModuleApp
{
public:
    TfrmBA();
    ~TfrmBA() override;

    // The module's own drawing; null before PrepareForm.
    TBAGraphic* BAGraphic() const { return FBAGraphic; }

protected:
    std::unique_ptr<frame::TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<frame::TfrmModulePage> CreatePage(frame::TInputPage aPage) override;
    // The calculation of the current position; one that does nothing when it is not a beam
    // strengthening position.
    std::unique_ptr<frame::TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;

private:
    TBAGraphic* FBAGraphic = nullptr;
};

} // namespace modules::strengthening
