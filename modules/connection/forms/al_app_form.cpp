// The main form of the general connection with screws.
#include "modules/connection/forms/al_app_form.h"

#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/forms/al_bauteile_form.h"
#include "modules/connection/forms/al_belastung_form.h"
#include "modules/connection/forms/al_fastener_form.h"
#include "modules/connection/forms/al_form_support.h"
#include "modules/connection/graphics/al_graphic.h"
#include "modules/connection/report/al_report.h"
#include "modules/frame/module_calculation.h"
#include "modules/frame/module_report.h"

namespace modules::connection {

// Builds the module's main form on the frame's TfrmModuleApp. ALModuleValues supplies the title
// text and the result panel options that go to the base constructor. The Create overrides supply
// the drawing, the members, loads and fastener pages, the calculation and the report. FDrawing is
// handed to MakeALGraphic and to every page MakeALPage builds, which is how the pages reach the
// drawing. The three page getters read the base's page slots back as this module's page types.
frame::TModuleValues ALModuleValues()
{
    frame::TModuleValues values;
    values.AppNameTextId = 20000730;
    values.TopViewFirst = false;
    values.ResultPanel.MembersColumn = false;
    values.ResultPanel.BoldResults = true;
    values.ResultPanel.SchraubenHeaderTextId = 20000052;
    return values;
}

TfrmAL::TfrmAL() : frame::TfrmModuleApp(ALModuleValues())
{
    setObjectName(QStringLiteral("frmAL"));
}

TfrmAL::~TfrmAL() = default;

// The cast is unchecked. It holds because CreatePage builds each slot with MakeALPage from exactly
// these three page types.
TfrmALBauteile* TfrmAL::FormBauteile() const
{
    return static_cast<TfrmALBauteile*>(Page(frame::ipBauteile));
}

TfrmALBelastung* TfrmAL::FormBelastung() const
{
    return static_cast<TfrmALBelastung*>(Page(frame::ipBelastung));
}

TfrmALFastener* TfrmAL::FormFastener() const
{
    return static_cast<TfrmALFastener*>(Page(frame::ipSchrauben));
}

std::unique_ptr<frame::TModuleGraphic> TfrmAL::CreateGraphic(QWidget* aParent)
{
    return MakeALGraphic(std::make_unique<TALGraphic>(aParent), FDrawing);
}

std::unique_ptr<frame::TfrmModulePage> TfrmAL::CreatePage(frame::TInputPage aPage)
{
    return MakeALPage<TfrmALBauteile, TfrmALBelastung, TfrmALFastener>(aPage, FDrawing);
}

std::unique_ptr<frame::TModuleCalculation> TfrmAL::CreateCalculation(engineering::TTCD aDesign)
{
    return frame::MakeCalculation(
        std::make_unique<TALCalculation>(ALCatalogue(), ALPositionOrStandIn(FStandInPosition), aDesign));
}

std::unique_ptr<frame::TModuleReport> TfrmAL::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2)
{
    return std::make_unique<TALReport>(aDrawParent1, aDrawParent2);
}

} // namespace modules::connection
