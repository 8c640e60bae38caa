// The report writer of the general connection with nails.
#include "modules/connection/report/alnail_report.h"

#include "model/catalogue/nail.h"
#include "model/positions/connection/al_position.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_plates.h"
#include "modules/connection/graphics/alnail_graphic.h"
#include "modules/frame/page_layout.h"

#include <QString>

#include <stdexcept>
#include <vector>

namespace modules::connection {

namespace {

// "Axial term: the greater utilisation of the axial proofs above in each load case combination"
constexpr std::int32_t cALNailReportAxialTermEachLoadCase = 20001561;

} // namespace

TALNailReport::TALNailReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TALReportBase(aDrawParent1, aDrawParent2, aPrintDLL, std::make_unique<TALNailGraphic>(aDrawParent1))
{}

TALNailReport::~TALNailReport() = default;

TALNailGraphic& TALNailReport::Grafik() const
{
    return static_cast<TALNailGraphic&>(GraphicBase());
}

void TALNailReport::ReportFillContent()
{
    const model::TALNailPosition* position = frame::CurrentPositionAs<model::TALNailPosition>();
    if (position == nullptr)
        throw std::runtime_error("The current position is not a general connection with nails.");
    const model::alnail::TALNailResult* result = position->CurrentResult();
    if (result == nullptr)
        throw std::runtime_error("The position has not been designed yet.");
    if (PipeData() == nullptr)
        return;

    const model::TALCommonFastener& f = position->Fastener();
    // Crossed nails have no spacing rows nor design loads of their own.
    const bool listed = f.FAnordnung != engineering::saGekreuzt;
    AddProjectInfo();
    AddH1(Text(20000134));
    if (result->Nail != nullptr && result->Article != nullptr)
        AddProductInfoNail(*result->Nail, *result->Article, result->NumberFastenersGesamt);
    AddBauteile(*position, true);
    AddGraphic(giBauteile);
    AddBelastung(*position);
    AddGraphic(giBelastung);
    AddH2(Text(20001047));
    if (f.FAnordnung != engineering::saGerade)
        AddWinkel(20001047, 20001007, f.FWinkel);
    AddAbstaende(*position, *result, result->NumberFasteners_n0Sl, result->NumberFasteners_n90Sl,
                 {20001049, 20001050}, listed);
    AddGraphic(giFastener);
    AddDesignLoads(*position, result->FProofs.FBemessungslasten, listed);
    AddNachweise(*position, *result);
    AddGesamtergebnis(result->IsPlausible, result->MaxUtilizationOK);
    AddNotes(*position, *result);
}

void TALNailReport::AddNachweise(const model::TALNailPosition& aPosition,
                                 const model::alnail::TALNailResult& r)
{
    const model::alnail::TProofsFastener& p = r.FProofs.FFastener;
    const QString eta = EtaAxial(aPosition.Fastener().FAnordnung, "F_{ax,α,Rd}");
    // The axial resistances are those of the group: n nails, each counting fully.
    const TGroupCount group{p.FThreadTraeger.Fn, 0};
    AddH1(Text(20000285));
    if (p.FTension.FNachweisGefuehrt) {
        AddAxialBlock(Text(20000780), 20000293, p.FThreadTraeger.FF_axalphaRd, p.FThreadTraeger.FAuslastung,
                      eta, group);
        if (p.FHeadPullThrough.FNachweisGefuehrt)
            AddAxialBlock(Text(20000359), 20000360, p.FHeadPullThrough.FF_axalphaRd,
                          p.FHeadPullThrough.FAuslastung, eta, group);
        const model::alnail::TProofThreadHeadPullThrough& hs = p.FThreadSeitenlaschenHeadPullThrough;
        if (hs.FNachweisGefuehrt)
            AddAxialBlock(QStringLiteral("%1 + %2").arg(Text(20000780), Text(20000359)), 20001061,
                          hs.FF_axalphaRd, hs.FAuslastung, eta, group);
    }
    if (p.FShear.FNachweisGefuehrt) {
        // The lateral force is shared by the effective number of nails of the group.
        AddShearBlock(20001051, p.FShear);
    }
    if (p.FInteraction.FNachweisGefuehrt) {
        // Smooth nails add both utilisations (EN 1995-1-1 (8.27)), the others their squares (8.28).
        // The axial term of a load case is the tension's, the greater of its proofs in that load case.
        const bool smooth = r.Nail != nullptr && r.Nail->ThreadType() == model::TNailThreadType::Smooth;
        AddInteractionBlock(
            cALNailReportAxialTermEachLoadCase,
            {p.FTension.FAuslastung, p.FShear.FAuslastung.FWert, p.FInteraction.FAuslastung, smooth, false});
    }
}

void TALNailReport::AddNotes(const model::TALNailPosition& aPosition, const model::alnail::TALNailResult& r)
{
    const model::TALCommonBelastung& b = aPosition.Belastung();
    std::vector<QString> rows = {Text(20001048)};
    if (ALHorizontal(aPosition.Seitenlaschen()) && (b.FStaendigeLastX > 0 || b.FVeraenderlicheLastX > 0))
        rows.push_back(Text(20000783));
    if (r.FMessageList.HasMessage(msgBlockScheren))
        rows.push_back(Text(20000793));
    if (r.FMessageList.HasMessage(msgEinzelnagel))
        rows.push_back(Text(20001046));
    // The errors of an implausible result.
    if (!r.IsPlausible)
        for (const model::TScrewMessage& message : r.FMessageList)
            if (message.MessageType() == model::TMessageType::Error)
                rows.push_back(model::TMessageList::GetMessageText(&message));
    rows.push_back(Text(20000800));
    AddHinweiseWith(GetStandardsProduct(r.Nail), rows);
}

} // namespace modules::connection
