// The report writer of the general connection with screws.
#include "modules/connection/report/al_report.h"

#include "model/catalogue/screw.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_plates.h"
#include "modules/connection/graphics/al_graphic.h"
#include "modules/frame/page_layout.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace modules::connection {

namespace {

// "Axial term: the greatest utilisation of the axial proofs above in both load case combinations"
constexpr std::int32_t cALReportAxialTermBothLoadCases = 20001560;

} // namespace

TALReport::TALReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TALReportBase(aDrawParent1, aDrawParent2, aPrintDLL, std::make_unique<TALGraphic>(aDrawParent1))
{}

TALReport::~TALReport() = default;

TALGraphic& TALReport::Grafik() const
{
    return static_cast<TALGraphic&>(GraphicBase());
}

void TALReport::ReportFillContent()
{
    const model::TALPosition* position = frame::CurrentPositionAs<model::TALPosition>();
    if (position == nullptr)
        throw std::runtime_error("The current position is not a general connection with screws.");
    const model::al::TALResult* result = position->CurrentResult();
    if (result == nullptr)
        throw std::runtime_error("The position has not been designed yet.");
    if (PipeData() == nullptr)
        return;

    const model::TALCommonFastener& f = position->Fastener();
    AddProjectInfo();
    AddH1(Text(20000134));
    if (result->Screw != nullptr && result->Article != nullptr)
        AddProductInfoScrew(*result->Screw, *result->Article, result->AnzahlSchraubenGesamt);
    AddBauteile(*position, false);
    AddGraphic(giBauteile);
    AddBelastung(*position);
    AddGraphic(giBelastung);
    AddH2(Text(20000052));
    if (f.FAnordnung != engineering::saGerade)
        AddWinkel(20000060, 20000055, f.FWinkel);
    AddAbstaende(*position, *result, result->AnzahlSchrauben_n0Sl, result->AnzahlSchrauben_n90Sl,
                 {20000178, 20000177}, true);
    AddGraphic(giSchrauben);
    AddDesignLoads(*position, result->FNachweise.FBemessungslasten, true);
    AddNachweise(*position, *result);
    AddGesamtergebnis(result->IsPlausible, result->MaxAuslastungOK);
    AddNotes(*position, *result);
}

void TALReport::AddNachweise(const model::TALPosition& aPosition, const model::al::TALResult& r)
{
    const model::al::TNachweisSchrauben& p = r.FNachweise.FSchrauben;
    // Inclined and crossed screws alike are measured by their screw force.
    const engineering::TFastenerAlignment alignment = aPosition.Fastener().FAnordnung == engineering::saGerade
                                                          ? engineering::saGerade
                                                          : engineering::saGeneigt;
    const QString eta = EtaAxial(alignment, "F_{ax,α,Rd}");
    // The axial resistances are those of the group of n screws, which count as n_ef.
    const TGroupCount group{p.FHerausziehenTraeger.Fn, p.FHerausziehenTraeger.Fn_ef};
    AddH1(Text(20000285));
    if (p.FZug.FNachweisGefuehrt) {
        AddAxialBlock(Text(20000780), 20000293, p.FHerausziehenTraeger.FF_axalphaRd,
                      p.FHerausziehenTraeger.FAuslastung, eta, group);
        // The plate's side of the screw holds by its thread in the plate or by its head, and where
        // both apply by the better of them.
        const engineering::TNachweisHerausziehen& plate = p.FHerausziehenSeitenlaschen;
        const engineering::TNachweisKopfdurchzug& head = p.FKopfdurchzug;
        if (plate.FNachweisGefuehrt && head.FNachweisGefuehrt) {
            AddH2(QStringLiteral("%1 / %2").arg(Text(20000781), Text(20000359)));
            AddGroupCount(group);
            AddHeadSideLines({plate.FF_axalphaRd, head.FF_axalphaRd, plate.FAuslastung, head.FAuslastung},
                             AxialAction(alignment));
            AddSpacer_5();
        } else if (plate.FNachweisGefuehrt) {
            AddAxialBlock(Text(20000781), 20000293, plate.FF_axalphaRd, plate.FAuslastung, eta, group);
        } else if (head.FNachweisGefuehrt) {
            AddAxialBlock(Text(20000359), 20000360, head.FF_axalphaRd, head.FAuslastung, eta, group);
        }
        AddNachweisZugfestigkeitZug(r, alignment);
    }
    if (p.FQuer.FNachweisGefuehrt) {
        AddNachweisAbscheren(r);
        AddNachweisZugfestigkeitQuer(r);
    }
    if (p.FInteraktion.FNachweisGefuehrt)
        AddNachweisInteraktion(r);
}

void TALReport::AddNachweisZugfestigkeitZug(const model::al::TALResult& r,
                                            engineering::TFastenerAlignment aAlignment)
{
    // The screw steel carries the axial force: it is measured against F_t,Rd.
    const engineering::TNachweisZugfestigkeit& z = r.FNachweise.FSchrauben.FZugfestigkeitZug;
    AddSection(Text(20000295), Text(20000297),
               Line("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;%.2f\\;kN", {z.FF_tRd}));
    AddGroupCount({z.Fn, z.Fn_ef});
    Nachweis(Text(20000294), EtaAxial(aAlignment, "F_{t,Rd}"));
    AddUtilisation(z.FAuslastung[0], z.FAuslastung[1]);
    AddSpacer_5();
}

void TALReport::AddNachweisAbscheren(const model::al::TALResult& r)
{
    // The lateral force is shared by the effective number of screws of the group.
    AddShearBlock(20000790, r.FNachweise.FSchrauben.FAbscheren);
}

void TALReport::AddNachweisZugfestigkeitQuer(const model::al::TALResult& r)
{
    const engineering::TNachweisZugfestigkeit& z = r.FNachweise.FSchrauben.FZugfestigkeitQuer;
    AddSection(Text(20000295), Text(20000297),
               Line("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;%.2f\\;kN", {z.FF_tRd}));
    AddGroupCount({z.Fn, z.Fn_ef});
    Nachweis(Text(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/F_{t,Rd})*100\\;%"));
    AddUtilisation(z.FAuslastung[0], z.FAuslastung[1]);
    AddSpacer_5();
}

void TALReport::AddNachweisInteraktion(const model::al::TALResult& r)
{
    // The axial term is the combined tension's, the greatest of its proofs over both load cases, in
    // both lines; the lateral term is the shearing's of the load case.
    const model::al::TNachweisSchrauben& p = r.FNachweise.FSchrauben;
    AddInteractionBlock(cALReportAxialTermBothLoadCases, {p.FZug.FAuslastung, p.FAbscheren.FAuslastung.FWert,
                                                          p.FInteraktion.FAuslastung, false, true});
}

void TALReport::AddNotes(const model::TALPosition& aPosition, const model::al::TALResult& r)
{
    const model::TALCommonBelastung& b = aPosition.Belastung();
    std::vector<QString> rows = {Text(20000307)};
    if (r.FMessageList.HasMessage(msgPilotHole))
        rows.push_back(Text(20000068));
    if (ALHorizontal(aPosition.Seitenlaschen()) && (b.FStaendigeLastX > 0 || b.FVeraenderlicheLastX > 0))
        rows.push_back(Text(20000783));
    if (r.FMessageList.HasMessage(msgBlockScheren))
        rows.push_back(Text(20000793));
    if (r.FMessageList.HasMessage(msgEinzelschraube))
        rows.push_back(Text(20000899));
    // A load component the arrangement does not carry, and the errors of an implausible result.
    for (const model::TScrewMessage& message : r.FMessageList) {
        const bool notCarried = message.MessageID() == msgLastXNichtAufgenommen ||
                                message.MessageID() == msgLastZNichtAufgenommen;
        const bool error = !r.IsPlausible && message.MessageType() == model::TMessageType::Error;
        if (notCarried || error)
            rows.push_back(model::TMessageList::GetMessageText(&message));
    }
    rows.push_back(Text(20000800));
    AddHinweise(r.Screw != nullptr ? r.Screw->GUID() : QString(), rows);
}

} // namespace modules::connection
