// The main form of the general connection with nails.
#include "modules/connection/forms/alnail_app_form.h"

#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/connection/forms/al_form_support.h"
#include "modules/connection/forms/alnail_bauteile_form.h"
#include "modules/connection/forms/alnail_belastung_form.h"
#include "modules/connection/forms/alnail_fastener_form.h"
#include "modules/connection/graphics/alnail_graphic.h"
#include "modules/connection/report/alnail_report.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_report.h"

namespace modules::connection {

// TopViewFirst is false, so the side view leads; the remaining values feed the result panel.
frame::TModuleValues ALNailModuleValues()
{
    frame::TModuleValues values;
    values.AppNameTextId = 20000730;
    values.TopViewFirst = false;
    values.ResultPanel.MembersColumn = false;
    values.ResultPanel.BoldResults = true;
    values.ResultPanel.SchraubenHeaderTextId = 20001047;
    return values;
}

TfrmALNail::TfrmALNail() : frame::TfrmModuleApp(ALNailModuleValues())
{
    setObjectName(QStringLiteral("frmALNail"));
}

TfrmALNail::~TfrmALNail() = default;

// The cast holds because CreatePage builds a TfrmALNailBauteile for ipBauteile.
TfrmALNailBauteile* TfrmALNail::FormBauteile() const
{
    return static_cast<TfrmALNailBauteile*>(Page(frame::ipBauteile));
}

TfrmALNailBelastung* TfrmALNail::FormBelastung() const
{
    return static_cast<TfrmALNailBelastung*>(Page(frame::ipBelastung));
}

TfrmALNailFastener* TfrmALNail::FormFastener() const
{
    // CreatePage's default branch builds a TfrmALNailFastener for every page other than the
    // members and loads pages, so the cast holds for ipSchrauben.
    return static_cast<TfrmALNailFastener*>(Page(frame::ipSchrauben));
}

std::unique_ptr<frame::TModuleGraphic> TfrmALNail::CreateGraphic(QWidget* aParent)
{
    // MakeALGraphic stores the drawing in FDrawing, and CreatePage hands it to each page; a page
    // created before this call gets a null drawing.
    return MakeALGraphic(std::make_unique<TALNailGraphic>(aParent), FDrawing);
}

std::unique_ptr<frame::TfrmModulePage> TfrmALNail::CreatePage(frame::TInputPage aPage)
{
    return MakeALPage<TfrmALNailBauteile, TfrmALNailBelastung, TfrmALNailFastener>(aPage, FDrawing);
}

std::unique_ptr<frame::TModuleCalculation> TfrmALNail::CreateCalculation(engineering::TTCD aDesign)
{
    return frame::MakeCalculation(
        std::make_unique<TALNailCalculation>(ALCatalogue(), ALPositionOrStandIn(FStandInPosition), aDesign));
}

std::unique_ptr<frame::TModuleReport> TfrmALNail::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TALNailReport>(aDrawParent1, aDrawParent2);
}

} // namespace modules::connection
