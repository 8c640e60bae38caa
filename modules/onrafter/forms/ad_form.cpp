// The main forms of the on-rafter modules: their parts, calculations and report writers.
#include "modules/onrafter/forms/ad_form.h"

#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/message_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/schub_sog_calculation.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/calc/ad_nail_calculation.h"
#include "modules/onrafter/forms/ad_abstaende_form.h"
#include "modules/onrafter/forms/ad_bauteile_form.h"
#include "modules/onrafter/forms/ad_common_belastung.h"
#include "modules/onrafter/forms/ad_fastener_form.h"
#include "modules/onrafter/forms/ad_gebaeude_form.h"
#include "modules/onrafter/forms/ad_lattung_form.h"
#include "modules/onrafter/forms/ad_page_parts.h"
#include "modules/onrafter/forms/ad_result_form.h"
#include "modules/onrafter/graphics/ad_graphic.h"
#include "modules/onrafter/graphics/ad_nail_graphic.h"
#include "modules/onrafter/report/ad_nail_report.h"
#include "modules/onrafter/report/ad_report.h"

namespace modules::onrafter {

namespace {

// This text id goes with the nail flag to TfrmSchubSogApp and is the same for the screw and the
// nail module.
constexpr std::int32_t kAdFormAppName = 20000011;

// Gives the design code used by the loads page and the calculations: the program's code, with
// tcdEC mapped to tcdEC_DE. Example: tcdEC gives tcdEC_DE, and tcdEC_UK stays tcdEC_UK.
engineering::TTCD AdFormDesign()
{
    const engineering::TTCD design = frame::ProgramDesignCode();
    // The code without national annex is never in effect while a module is open.
    return design == engineering::tcdEC ? engineering::tcdEC_DE : design;
}

// A page coupled to the module's drawing.
template <class TPage> std::unique_ptr<TPage> AdFormPage(app::TCustomGraphic& aGraphic)
{
    return frame::CreateDrawingPage<TPage, TADCommonGraphic>(aGraphic);
}

} // namespace

// The nail flag chooses the object name and is passed on to the frame. Everything else that
// differs between the modules comes from the derived classes' Create methods.
TfrmADCommon::TfrmADCommon(bool aNail) : TfrmSchubSogApp({kAdFormAppName, aNail})
{
    setObjectName(aNail ? QStringLiteral("frmADNail") : QStringLiteral("frmAD"));
}

TfrmADCommon::~TfrmADCommon() = default;

// This and the page getters below are unchecked downcasts. They rely on CreateGraphic and
// CreateParts having made the on-rafter types.
TADCommonGraphic* TfrmADCommon::Graphic() const
{
    return static_cast<TADCommonGraphic*>(GraphicBase());
}

TfrmADCommonGebaeude* TfrmADCommon::FormGebaeude() const
{
    return static_cast<TfrmADCommonGebaeude*>(Parts().Gebaeude.get());
}

TfrmADCommonBauteile* TfrmADCommon::FormBauteile() const
{
    return static_cast<TfrmADCommonBauteile*>(Parts().Bauteile.get());
}

TfrmADCommonLattung* TfrmADCommon::FormLattung() const
{
    return static_cast<TfrmADCommonLattung*>(Parts().Lattung.get());
}

TfrmADCommonBelastung* TfrmADCommon::FormBelastung() const
{
    return static_cast<TfrmADCommonBelastung*>(FormBelastungBase());
}

std::unique_ptr<app::TfrmCustom> TfrmADCommon::CreateBelastungPage() const
{
    // The loads page follows the program's design code as mapped by AdFormDesign, so it can never
    // be asked for tcdEC itself.
    return modules::onrafter::CreateBelastungForm(AdFormDesign());
}

void TfrmADCommon::ReleaseBelastungPage(app::TfrmCustom& aPage) const
{
    // The frame holds the page only as TfrmCustom, so this cast assumes the page came from
    // CreateBelastungPage.
    static_cast<TfrmADCommonBelastung&>(aPage).Release();
}

void TfrmADCommon::SetGraphicInput(int aInput)
{
    // The frame passes a plain int, which is converted to the module's enum without a range check;
    // ChangeGraphicView does the same for views.
    Graphic()->SetGraphicInput(TADGraphicInput(aInput));
}

void TfrmADCommon::ChangeGraphicView(int aView)
{
    Graphic()->ChangeView(TADGraphicView(aView));
}

// A CAD pick is handed to the four drawing-related pages in turn. The building page ignores
// objects whose sort order lies outside its value tags.
void TfrmADCommon::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    FormGebaeude()->CadSelected(aConstruction);
    FormBauteile()->CadSelected(aConstruction);
    FormLattung()->CadSelected(aConstruction);
    FormAbstaende()->CadSelected(aConstruction);
}

// ---- the two modules

TfrmAD::TfrmAD() : TfrmADCommon(false) {}

std::unique_ptr<app::TCustomGraphic> TfrmAD::CreateGraphic(QWidget* aParent) const
{
    return std::make_unique<TADGraphic>(aParent);
}

// The building, components and battens pages are coupled to the drawing, while the fastener,
// distances and result pages are created on their own. TfrmADNail builds the same set from the
// nail types.
frame::TSchubSogParts TfrmAD::CreateParts(app::TCustomGraphic& aGraphic) const
{
    frame::TSchubSogParts parts;
    parts.Gebaeude = AdFormPage<TfrmADGebaeude>(aGraphic);
    parts.Bauteile = AdFormPage<TfrmADBauteile>(aGraphic);
    parts.Lattung = AdFormPage<TfrmADLattung>(aGraphic);
    parts.Fastener = app::TfrmCustom::Create<TfrmADFastener>();
    parts.Abstaende = app::TfrmCustom::Create<TfrmADAbstaende>();
    parts.Result = app::TfrmCustom::Create<TfrmADResult>();
    return parts;
}

std::unique_ptr<TADFormCalculation> TfrmAD::CreateCalculation() const
{
    // AdFormDesign is handed over as a function, not as a value, so the calculation obtains the
    // code itself. The nail module passes the same arguments.
    return frame::NewSchubSogCalculation<TADCalculation, model::TADPosition>(AdFormDesign, false);
}

// The two widgets are handed on unchanged to the module's report writer.
std::unique_ptr<frame::TModuleReport> TfrmAD::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) const
{
    return std::make_unique<TADReport>(aDrawParent1, aDrawParent2);
}

TfrmADNail::TfrmADNail() : TfrmADCommon(true) {}

std::unique_ptr<app::TCustomGraphic> TfrmADNail::CreateGraphic(QWidget* aParent) const
{
    return std::make_unique<TADNailGraphic>(aParent);
}

frame::TSchubSogParts TfrmADNail::CreateParts(app::TCustomGraphic& aGraphic) const
{
    frame::TSchubSogParts parts;
    parts.Gebaeude = AdFormPage<TfrmADNailGebaeude>(aGraphic);
    parts.Bauteile = AdFormPage<TfrmADNailBauteile>(aGraphic);
    parts.Lattung = AdFormPage<TfrmADNailLattung>(aGraphic);
    parts.Fastener = app::TfrmCustom::Create<TfrmADNailFastener>();
    parts.Abstaende = app::TfrmCustom::Create<TfrmADNailAbstaende>();
    parts.Result = app::TfrmCustom::Create<TfrmADNailResult>();
    return parts;
}

std::unique_ptr<TADFormCalculation> TfrmADNail::CreateCalculation() const
{
    return frame::NewSchubSogCalculation<TADNailCalculation, model::TADNailPosition>(AdFormDesign, false);
}

std::unique_ptr<frame::TModuleReport> TfrmADNail::CreateReport(QWidget* aDrawParent1,
                                                               QWidget* aDrawParent2) const
{
    return std::make_unique<TADNailReport>(aDrawParent1, aDrawParent2);
}

} // namespace modules::onrafter
