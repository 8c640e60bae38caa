// The main form of the general connection with nails: the module frame's main form with the
// module's drawing, its members, loads and fastener pages and its calculation.
#pragma once

#include "modules/frame/module_app_form.h"

#include <memory>

namespace app {
class TSkarvelGraphic;
}

namespace model {
class TALNailPosition;
}

namespace modules::connection {

class TfrmALNailBauteile;
class TfrmALNailBelastung;
class TfrmALNailFastener;

// The title is text 20000730 "Allgemeine Verbindung", as with screws; the result panel (the frame's
// TfrmModuleResult) heads its fastener column 20001047 "Verbindungsmittel", has no members column
// and shows the nails of the whole connection in the branding's result font styles.
frame::TModuleValues ALNailModuleValues();

class TfrmALNail : public frame::TfrmModuleApp
{
public:
    TfrmALNail();
    ~TfrmALNail() override;

    // The drawing the pages highlight and edit in; null before PrepareForm.
    app::TSkarvelGraphic* Drawing() const { return FDrawing; }
    TfrmALNailBauteile* FormBauteile() const;
    TfrmALNailBelastung* FormBelastung() const;
    TfrmALNailFastener* FormFastener() const;

protected:
    std::unique_ptr<frame::TModuleGraphic> CreateGraphic(QWidget* aParent) override;
    std::unique_ptr<frame::TfrmModulePage> CreatePage(frame::TInputPage aPage) override;
    std::unique_ptr<frame::TModuleCalculation> CreateCalculation(engineering::TTCD aDesign) override;
    std::unique_ptr<frame::TModuleReport> CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) override;

private:
    app::TSkarvelGraphic* FDrawing = nullptr;
    std::unique_ptr<model::TALNailPosition> FStandInPosition;
};

} // namespace modules::connection
