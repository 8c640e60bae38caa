// The main form of the facade module: its parts, calculation and report writer.
#include "modules/facade/forms/fd_form.h"

#include "model/dm_skarvel.h"
#include "model/message_list.h"
#include "model/positions/facade/fd_position.h"
#include "model/project/skarvel_project.h"
#include "modules/facade/calc/fd_calculation.h"
#include "modules/facade/forms/fd_abstaende_form.h"
#include "modules/facade/forms/fd_bauteile_form.h"
#include "modules/facade/forms/fd_belastung_form.h"
#include "modules/facade/forms/fd_gebaeude_form.h"
#include "modules/facade/forms/fd_lattung_form.h"
#include "modules/facade/forms/fd_result_form.h"
#include "modules/facade/forms/fd_schrauben_form.h"
#include "modules/facade/graphics/fd_graphic.h"
#include "modules/facade/report/fd_report.h"
#include "modules/frame/schub_sog_calculation.h"

namespace modules::facade {

namespace {

// Resource id of the form's title text, handed to the frame's base form together with a flag that
// this file does not read.
constexpr std::int32_t kFdFormAppName = 20001009;

// A page coupled to the module's drawing.
template <class TPage> std::unique_ptr<TPage> FdFormPage(app::TCustomGraphic& aGraphic)
{
    // The page is built by the frame with TFDGraphic as its drawing type, over the drawing passed
    // in; only the building, components and battens pages go through here, while the other pages
    // are made without a drawing.
    return frame::CreateDrawingPage<TPage, TFDGraphic>(aGraphic);
}

} // namespace

TfrmFD::TfrmFD() : TfrmSchubSogApp({kFdFormAppName, false})
{
    setObjectName(QStringLiteral("frmFD"));
}

TfrmFD::~TfrmFD() = default;

TFDGraphic* TfrmFD::Graphic() const
{
    // GraphicBase() holds what CreateGraphic returned, which is always a TFDGraphic here, so this
    // unchecked downcast stays valid only while CreateGraphic keeps making that type.
    return static_cast<TFDGraphic*>(GraphicBase());
}

TfrmFDGebaeude* TfrmFD::FormGebaeude() const
{
    return static_cast<TfrmFDGebaeude*>(Parts().Gebaeude.get());
}

TfrmFDBauteile* TfrmFD::FormBauteile() const
{
    return static_cast<TfrmFDBauteile*>(Parts().Bauteile.get());
}

TfrmFDLattung* TfrmFD::FormLattung() const
{
    return static_cast<TfrmFDLattung*>(Parts().Lattung.get());
}

TfrmFDBelastung* TfrmFD::FormBelastung() const
{
    // CreateBelastungFormFD returns its page as TfrmFDBelastung, so the downcast matches whatever
    // the frame stored from CreateBelastungPage.
    return static_cast<TfrmFDBelastung*>(FormBelastungBase());
}

std::unique_ptr<app::TCustomGraphic> TfrmFD::CreateGraphic(QWidget* aParent) const
{
    return std::make_unique<TFDGraphic>(aParent);
}

frame::TSchubSogParts TfrmFD::CreateParts(app::TCustomGraphic& aGraphic) const
{
    frame::TSchubSogParts parts;
    // These three pages share the one drawing; fasteners, spacings and result are plain pages with
    // no drawing.
    parts.Gebaeude = FdFormPage<TfrmFDGebaeude>(aGraphic);
    parts.Bauteile = FdFormPage<TfrmFDBauteile>(aGraphic);
    parts.Lattung = FdFormPage<TfrmFDLattung>(aGraphic);
    parts.Fastener = app::TfrmCustom::Create<TfrmFDSchrauben>();
    parts.Abstaende = app::TfrmCustom::Create<TfrmFDAbstaende>();
    parts.Result = app::TfrmCustom::Create<TfrmFDResult>();
    return parts;
}

std::unique_ptr<app::TfrmCustom> TfrmFD::CreateBelastungPage() const
{
    // The design code is read at each call, so a recreated page follows the program's current
    // code.
    return facade::CreateBelastungFormFD(frame::ProgramDesignCode());
}

std::unique_ptr<frame::TSchubSogCalculation> TfrmFD::CreateCalculation() const
{
    // Without a pair the position's own messages say why there is none.
    return frame::NewSchubSogCalculation<TFDCalculation, model::TFDPosition>(frame::ProgramDesignCode, true);
}

std::unique_ptr<frame::TModuleReport> TfrmFD::CreateReport(QWidget* aDrawParent1, QWidget* aDrawParent2) const
{
    return std::make_unique<TFDReport>(aDrawParent1, aDrawParent2);
}

void TfrmFD::SetGraphicInput(int aInput)
{
    // The frame hands a plain int, which is cast straight to the facade enum, so callers must pass
    // one of TFDGraphicInput's values; ChangeGraphicView below works the same way with
    // TFDGraphicView.
    Graphic()->SetGraphicInput(TFDGraphicInput(aInput));
}

void TfrmFD::ChangeGraphicView(int aView)
{
    Graphic()->ChangeView(TFDGraphicView(aView));
}

void TfrmFD::CadSelected(cad::TUniversalCADObject* aConstruction)
{
    // Only the four pages that react to a CAD selection get it; the fasteners and result pages are
    // left out.
    FormGebaeude()->CadSelected(aConstruction);
    FormBauteile()->CadSelected(aConstruction);
    FormLattung()->CadSelected(aConstruction);
    FormAbstaende()->CadSelected(aConstruction);
}

} // namespace modules::facade
