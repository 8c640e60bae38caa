// The main form of the general connection with screws: the module frame's main form with the
// module's drawing, its members, loads and fastener pages and its calculation.
#pragma once

#include "modules/frame/module_app_form.h"

#include <memory>

namespace app {
class TSkarvelGraphic;
}

namespace model {
class TALPosition;
}

namespace modules::connection {

class TfrmALBauteile;
class TfrmALBelastung;
class TfrmALFastener;

// The title is text 20000730 "Allgemeine Verbindung"; the result panel (the frame's
// TfrmModuleResult) has no members column and shows its results in the branding's result font
// styles, with the number of screws of the whole connection.
frame::TModuleValues ALModuleValues();

// The pages reach the drawing only through app::TSkarvelGraphic (highlight, in-place editor); the
// view codes 18, 19 and 20 give the 3D, side and front views.
class TfrmAL : public frame::TfrmModuleApp
{
public:
    TfrmAL();
    ~TfrmAL() override;

    // The drawing the pages highlight and edit in; null before PrepareForm.
    app::TSkarvelGraphic* Drawing() const { return FDrawing; }
    TfrmALBauteile* FormBauteile() const;
    TfrmALBelastung* FormBelastung() const;
    TfrmALFastener* FormFastener() const;

protected:
    std::unique_ptr<frame::TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<frame::TfrmModulePage> CreatePage(frame::TInputPage aPage) override;
    std::unique_ptr<frame::TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;

private:
    app::TSkarvelGraphic* FDrawing = nullptr;
    // Designed in place of the project's position when that is no general connection with screws
    // (the registry opens this form only for one), so that the form never works on nothing.
    std::unique_ptr<model::TALPosition> FStandInPosition;
};

} // namespace modules::connection
