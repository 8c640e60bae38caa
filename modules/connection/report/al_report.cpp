// The report writer of the general connection with screws.
#include "modules/connection/report/al_report.h"

#include "app/report/pipe_data_container.h"
#include "app/report/report_picture_step.h"
#include "app/report/value_line_format.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/connection/al_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/graphics/al_graphic.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

namespace modules::connection {

namespace {

const QString cALReportCommon = QStringLiteral("Common");
const QString cALReportMm = QStringLiteral("mm ");
const QString cALReportKn = QStringLiteral("kN ");

QString ALReportText(std::int32_t aId)
{
    return model::GetLanguageText(aId);
}

// A pattern of the report (UTF-8, typeset markup or plain) filled with numbers in the program's
// number format.
QString ALReportFormat(const char* aPattern, const QList<double>& aValues)
{
    return app::FormatValueLine(QString::fromUtf8(aPattern), aValues);
}

// "label: value unit" parts of an input row, joined by " | ".
QString ALReportParts(const std::vector<std::pair<std::int32_t, QString>>& aParts)
{
    QStringList parts;
    for (const auto& [label, value] : aParts)
        parts << QStringLiteral("%1: %2").arg(ALReportText(label), value);
    return parts.join(QStringLiteral(" | "));
}

QString ALReportLength(double aValue)
{
    return ALReportFormat("%.0f ", {aValue}) + cALReportMm;
}

QString ALReportLoad(double aValue)
{
    return ALReportFormat("%.2f ", {aValue}) + cALReportKn;
}

bool ALReportHorizontal(const model::TALCommonSeitenlaschen& aPlates)
{
    return aPlates.FAnordnung == model::ans1Horizontal || aPlates.FAnordnung == model::ans2Horizontal;
}

const char* const cALReportFaxFormula = "F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}";
const char* const cALReportFax =
    "F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,α,Rd,2}\\;\\;=\\;\\;%.2f\\;kN";
const char* const cALReportFt = "F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;%.2f\\;kN";

// The axial utilisation: the axial force of straight screws, the screw force of inclined ones.
QString ALReportEtaAxial(bool aInclined, const char* aResistance)
{
    return QString::fromUtf8("η\\;\\;=\\;\\;(%1/%2)*100\\;%")
        .arg(QLatin1String(aInclined ? "F_{d}" : "N_{d}"), QString::fromUtf8(aResistance));
}

} // namespace

TALReport::TALReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : frame::TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<TALGraphic>(aDrawParent1))
{}

TALReport::~TALReport() = default;

void TALReport::Nachweis(const QString& aLabel, const QString& aFormula)
{
    AddNachweis(aLabel, aFormula);
}

void TALReport::ReportFillContent()
{
    model::TSkarvelProject* project = model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    const auto* position =
        project != nullptr ? dynamic_cast<model::TALPosition*>(project->CurrentPosition()) : nullptr;
    if (position == nullptr)
        throw std::runtime_error("The current position is not a general connection with screws.");
    const model::al::TALResult* result = position->CurrentResult();
    if (result == nullptr)
        throw std::runtime_error("The position has not been designed yet.");
    if (PipeData() == nullptr)
        return;

    AddProjectInfo();
    AddH1(ALReportText(20000134));
    if (result->Screw != nullptr && result->Article != nullptr)
        AddProductInfoScrew(*result->Screw, *result->Article, result->AnzahlSchraubenGesamt);
    AddBauteile(*position);
    AddGraphic(giBauteile);
    AddBelastung(*position);
    AddGraphic(giBelastung);
    AddSchrauben(*position, *result);
    AddGraphic(giSchrauben);
    AddBemessungslasten(*position, *result);
    AddNachweise(*position, *result);
    AddGesamtergebnis(*result);
    AddHinweise(*position, *result);
}

void TALReport::AddGraphic(TALGraphicInput aInput)
{
    PipeData()->AddSubReport(cALReportCommon, QStringLiteral("SubReport_GraphicH100"));
    app::AddReportPicture(PrintDLL(), *FGrafik, QStringLiteral("sr_GraphicH100_Graphic"), [this, aInput] {
        FGrafik->SetGraphicInput(aInput);
        FGrafik->ChangeView(gv3D);
    });
}

namespace {

// A sub-report of the template module with its text fields and rows.
void ALReportRows(app::TPipeDataContainer& aPipe, const QString& aSubReport, const QStringList& aFields,
                  const std::vector<QStringList>& aRows)
{
    aPipe.AddSubReport(cALReportCommon, aSubReport);
    for (const QString& field : aFields)
        aPipe.AddField(field, app::TFieldDataType::dtText);
    for (const QStringList& row : aRows)
        aPipe.AddValues(row);
}

const QStringList cALReportEingaben = {QStringLiteral("sr_Eingaben_Links"),
                                       QStringLiteral("sr_Eingaben_Rechts")};

} // namespace

void TALReport::AddBauteile(const model::TALPosition& aPosition)
{
    const model::TALCommonTraeger& tr = aPosition.Traeger();
    const model::TALCommonSeitenlaschen& sl = aPosition.Seitenlaschen();
    AddH1(ALReportText(20000138));
    AddH2(ALReportText(20000014));
    std::vector<QStringList> rows = {
        {ALReportText(20000015), ALReportParts({{20000016, ALReportLength(tr.FHoehe)},
                                                {20000018, ALReportLength(tr.FBreite)},
                                                {20000731, ALReportLength(tr.FAbstandOben)},
                                                {20000732, ALReportLength(tr.FAbstandUnten)}})},
        {QString(), ALReportParts({{20000019, tr.FFestigkeitsklasse}})},
        {QString()},
    };
    if (ALReportHorizontal(sl))
        rows.push_back(
            {ALReportText(20000733), ALReportParts({{20000016, ALReportLength(sl.FHoehe)},
                                                    {20000018, ALReportLength(sl.FBreite)},
                                                    {20000734, ALReportLength(sl.FAbstandLinks)},
                                                    {20000735, ALReportLength(sl.FAbstandRechts)}})});
    else
        rows.push_back(
            {ALReportText(20000733), ALReportParts({{20000016, ALReportLength(sl.FHoehe)},
                                                    {20000018, ALReportLength(sl.FBreite)},
                                                    {20000731, ALReportLength(sl.FAbstandOben)},
                                                    {20000732, ALReportLength(sl.FAbstandUnten)}})});
    if (sl.FMaterial == engineering::Steel)
        rows.push_back({QString(), ALReportParts({{20000736, model::TimberOrSteelToStr(sl.FMaterial)}})});
    else
        rows.push_back({QString(), ALReportParts({{20000019, sl.FFestigkeitsklasse}})});
    ALReportRows(*PipeData(), QStringLiteral("SubReport_Eingaben"), cALReportEingaben, rows);
}

void TALReport::AddBelastung(const model::TALPosition& aPosition)
{
    const model::TALCommonBelastung& b = aPosition.Belastung();
    const bool horizontal = ALReportHorizontal(aPosition.Seitenlaschen());
    // The two components the arrangement carries: X and Y on horizontal, Y and Z on vertical plates.
    const auto loads = [horizontal](double x, double y, double z) {
        return horizontal ? ALReportParts({{20001040, ALReportLoad(x)}, {20001041, ALReportLoad(y)}})
                          : ALReportParts({{20001041, ALReportLoad(y)}, {20001042, ALReportLoad(z)}});
    };
    AddH2(ALReportText(20000024));
    ALReportRows(*PipeData(), QStringLiteral("SubReport_Eingaben"), cALReportEingaben,
                 {{QString(), ALReportParts({{20000025, model::NKLToStr(b.FNutzungsklasse)}})},
                  {QString()},
                  {ALReportText(20000027), loads(b.FStaendigeLastX, b.FStaendigeLastY, b.FStaendigeLastZ)},
                  {QString(), ALReportParts({{20000028, ALReportFormat("%.2f", {b.FTSBWStaendigeLast})}})},
                  {QString()},
                  {ALReportText(20000029),
                   loads(b.FVeraenderlicheLastX, b.FVeraenderlicheLastY, b.FVeraenderlicheLastZ)},
                  {QString(), ALReportParts({{20000028, ALReportFormat("%.2f", {b.FTSBWVeraenderlicheLast})},
                                             {20000030, model::KLEDToStr(b.FKLED)}})}});
}

void TALReport::AddSchrauben(const model::TALPosition& aPosition, const model::al::TALResult& r)
{
    const model::TALCommonFastener& f = aPosition.Fastener();
    AddH2(ALReportText(20000052));
    if (f.FAnordnung != engineering::saGerade)
        ALReportRows(
            *PipeData(), QStringLiteral("SubReport_Eingaben"), cALReportEingaben,
            {{ALReportText(20000060), ALReportParts({{20000055, QStringLiteral("%1 ° ").arg(f.FWinkel)}})},
             {QString()}});

    const bool horizontal = ALReportHorizontal(aPosition.Seitenlaschen());
    const bool steel = aPosition.Seitenlaschen().FMaterial == engineering::Steel;
    const bool inclined = f.FAnordnung == engineering::saGeneigt;
    // Along the plates first (end distance, spacing, other end), then across them. Steel plates
    // have no grain: their labels say horizontal and vertical, which swap with the plates' direction.
    const std::int32_t along = steel ? (horizontal ? 20001035 : 20001036) : 20000176;
    const std::int32_t alongSpacing = steel ? (horizontal ? 20001037 : 20001038) : 20000178;
    const std::int32_t across = steel ? (horizontal ? 20001036 : 20001035) : 20000179;
    const std::int32_t acrossSpacing = steel ? (horizontal ? 20001038 : 20001037) : 20000177;
    // Inclined screws are set out by their installation dimensions from the plates' ends.
    const double start = inclined ? (horizontal ? r.Montagemass_ml : r.Montagemass_mo)
                                  : (horizontal ? r.Abstand_a_E0Sll : r.Abstand_a_E0Slo);
    const double end = inclined ? (horizontal ? r.Montagemass_mr : r.Montagemass_mu)
                                : (horizontal ? r.Abstand_a_E0Slr : r.Abstand_a_E0Slu);
    const double edge1 = horizontal ? r.Abstand_a_E90Slo : r.Abstand_a_E90Sll;
    const double edge2 = horizontal ? r.Abstand_a_E90Slu : r.Abstand_a_E90Slr;

    std::vector<QStringList> rows;
    const auto row = [&rows](std::int32_t aLabel, double aValue) {
        rows.push_back({rows.empty() ? ALReportText(20000062) : QString(), ALReportText(aLabel),
                        ALReportLength(aValue)});
    };
    row(along, start);
    if (r.AnzahlSchrauben_n0Sl > 1)
        row(alongSpacing, r.Abstand_a_S0Sl);
    if (end != start)
        row(along, end);
    row(across, edge1);
    if (r.AnzahlSchrauben_n90Sl > 1)
        row(acrossSpacing, r.Abstand_a_S90Sl);
    if (edge2 != edge1)
        row(across, edge2);
    ALReportRows(*PipeData(), QStringLiteral("SubReport_Abstaende"),
                 {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
                  QStringLiteral("sr_Abstaende_3")},
                 rows);
    AddSpacer_10();
}

void TALReport::AddBemessungslasten(const model::TALPosition& aPosition, const model::al::TALResult& r)
{
    const model::al::TBemessungslasten& d = r.FNachweise.FBemessungslasten;
    const QString lc1 = ALReportText(20000282);
    const QString lc2 = ALReportText(20000283);
    AddH1(ALReportText(20000167));
    AddH2(ALReportText(20000281));
    Nachweis(lc1, ALReportFormat("N_{d,1}\\;\\;=\\;\\;γ_G*G_{k,y}\\;\\;=\\;\\;%.2f\\;kN", {d.FN_d[0]}));
    Nachweis(lc2, ALReportFormat("N_{d,2}\\;\\;=\\;\\;γ_G*G_{k,y}+γ_Q*Q_{k,y}\\;\\;=\\;\\;%.2f\\;kN",
                                 {d.FN_d[1]}));
    if (aPosition.Fastener().FAnordnung == engineering::saGerade) {
        Nachweis(lc1,
                 ALReportFormat("V_{d,x,1}\\;\\;=\\;\\;γ_G*G_{k,x}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_dx[0]}));
        Nachweis(lc2, ALReportFormat("V_{d,x,2}\\;\\;=\\;\\;γ_G*G_{k,x}+γ_Q*Q_{k,x}\\;\\;=\\;\\;%.2f\\;kN",
                                     {d.FV_dx[1]}));
        Nachweis(lc1,
                 ALReportFormat("V_{d,z,1}\\;\\;=\\;\\;γ_G*G_{k,z}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_dz[0]}));
        Nachweis(lc2, ALReportFormat("V_{d,z,2}\\;\\;=\\;\\;γ_G*G_{k,z}+γ_Q*Q_{k,z}\\;\\;=\\;\\;%.2f\\;kN",
                                     {d.FV_dz[1]}));
        Nachweis(lc1, ALReportFormat("V_{d,1}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[0]}));
        Nachweis(lc2, ALReportFormat("V_{d,2}\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[1]}));
    } else {
        const double w = aPosition.Fastener().FWinkel;
        Nachweis(lc1, ALReportFormat("V_{d,1}\\;\\;=\\;\\;γ_G*G_k\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[0]}));
        Nachweis(lc2,
                 ALReportFormat("V_{d,2}\\;\\;=\\;\\;γ_G*G_k+γ_Q*Q_k\\;\\;=\\;\\;%.2f\\;kN", {d.FV_d[1]}));
        Nachweis(lc1,
                 ALReportFormat("F_{d,1}\\;\\;=\\;\\;{N_{d,1}/\\sin(%d\\°)}+{V_{d,1}/\\cos(%d\\°)}\\;\\;="
                                "\\;\\;%.2f\\;kN",
                                {w, w, d.FF_d[0]}));
        Nachweis(lc2,
                 ALReportFormat("F_{d,2}\\;\\;=\\;\\;{N_{d,2}/\\sin(%d\\°)}+{V_{d,2}/\\cos(%d\\°)}\\;\\;="
                                "\\;\\;%.2f\\;kN",
                                {w, w, d.FF_d[1]}));
    }
    AddSpacer_10();
}

void TALReport::OpenBlock(std::int32_t aHeading, std::int32_t aLabel, const QString& aFormula)
{
    PipeData()->OpenContainer();
    AddH2(ALReportText(aHeading));
    Nachweis(aLabel != 0 ? ALReportText(aLabel) : QString(), aFormula);
    PipeData()->CloseContainer();
}

void TALReport::AddUtilisation(double aLoadCase1, double aLoadCase2)
{
    Nachweis(QString(), ALReportFormat("η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%",
                                       {aLoadCase1, aLoadCase2}));
}

void TALReport::AddNachweise(const model::TALPosition& aPosition, const model::al::TALResult& r)
{
    const model::al::TNachweisSchrauben& p = r.FNachweise.FSchrauben;
    const bool inclined = aPosition.Fastener().FAnordnung != engineering::saGerade;
    AddH1(ALReportText(20000285));
    if (p.FZug.FNachweisGefuehrt) {
        AddNachweisHerausziehen(20000780, p.FHerausziehenTraeger, inclined);
        if (p.FHerausziehenSeitenlaschen.FNachweisGefuehrt)
            AddNachweisHerausziehen(20000781, p.FHerausziehenSeitenlaschen, inclined);
        if (p.FKopfdurchzug.FNachweisGefuehrt)
            AddNachweisKopfdurchzug(r, inclined);
        AddNachweisZugfestigkeitZug(r, inclined);
    }
    if (p.FQuer.FNachweisGefuehrt) {
        AddNachweisAbscheren(r);
        AddNachweisZugfestigkeitQuer(r);
    }
    if (p.FInteraktion.FNachweisGefuehrt)
        AddNachweisInteraktion(r);
}

void TALReport::AddNachweisHerausziehen(std::int32_t aHeading,
                                        const engineering::TNachweisHerausziehen& aProof, bool aInclined)
{
    AddAxialBlock(aHeading, 20000293, aProof.FF_axalphaRd, aProof.FAuslastung, aInclined);
}

void TALReport::AddNachweisKopfdurchzug(const model::al::TALResult& r, bool aInclined)
{
    const engineering::TNachweisKopfdurchzug& k = r.FNachweise.FSchrauben.FKopfdurchzug;
    AddAxialBlock(20000359, 20000360, k.FF_axalphaRd, k.FAuslastung, aInclined);
}

void TALReport::AddAxialBlock(std::int32_t aHeading, std::int32_t aLabel,
                              const engineering::TLC2Double& aResistance,
                              const engineering::TLC2Double& aUtilisation, bool aInclined)
{
    OpenBlock(aHeading, aLabel, QString::fromUtf8(cALReportFaxFormula));
    Nachweis(QString(), ALReportFormat(cALReportFax, {aResistance[0], aResistance[1]}));
    Nachweis(ALReportText(20000294), ALReportEtaAxial(aInclined, "F_{ax,α,Rd}"));
    AddUtilisation(aUtilisation[0], aUtilisation[1]);
    AddSpacer_5();
}

void TALReport::AddNachweisZugfestigkeitZug(const model::al::TALResult& r, bool aInclined)
{
    // The screw steel carries the axial force: it is measured against F_t,Rd.
    const engineering::TNachweisZugfestigkeit& z = r.FNachweise.FSchrauben.FZugfestigkeitZug;
    OpenBlock(20000295, 20000297, ALReportFormat(cALReportFt, {z.FF_tRd}));
    Nachweis(ALReportText(20000294), ALReportEtaAxial(aInclined, "F_{t,Rd}"));
    AddUtilisation(z.FAuslastung[0], z.FAuslastung[1]);
    AddSpacer_5();
}

void TALReport::AddNachweisAbscheren(const model::al::TALResult& r)
{
    // The lateral force is shared by the effective number of screws of the group.
    const engineering::TNachweisAbscherenV2& a = r.FNachweise.FSchrauben.FAbscheren;
    OpenBlock(20000790, 20000791, QString::fromUtf8("F_{v,Rd}\\;\\;=\\;\\;k_{mod}*{F_{v,Rk}/γ_M}"));
    Nachweis(ALReportText(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/{n_{ef}*F_{v,Rd}})*100\\;%"));
    AddUtilisation(a.FAuslastung.FWert[0], a.FAuslastung.FWert[1]);
    AddSpacer_5();
}

void TALReport::AddNachweisZugfestigkeitQuer(const model::al::TALResult& r)
{
    const engineering::TNachweisZugfestigkeit& z = r.FNachweise.FSchrauben.FZugfestigkeitQuer;
    OpenBlock(20000295, 20000297, ALReportFormat(cALReportFt, {z.FF_tRd}));
    Nachweis(ALReportText(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(V_{d}/F_{t,Rd})*100\\;%"));
    AddUtilisation(z.FAuslastung[0], z.FAuslastung[1]);
    AddSpacer_5();
}

void TALReport::AddNachweisInteraktion(const model::al::TALResult& r)
{
    const model::al::TNachweisInteraktion& i = r.FNachweise.FSchrauben.FInteraktion;
    OpenBlock(20000792, 20000294,
              QString::fromUtf8("η\\;\\;=\\;\\;((N_{d}/{F_{ax,Rd}})^2+(V_{d}/{F_{v,Rd}})^2)*100\\;%"));
    AddUtilisation(i.FAuslastung[0], i.FAuslastung[1]);
    AddSpacer_5();
}

void TALReport::AddGesamtergebnis(const model::al::TALResult& r)
{
    // An implausible result is not met, whatever its utilisation.
    AddZusammenfassung(r.IsPlausible && r.MaxAuslastungOK);
    AddSpacer_10();
}

void TALReport::AddHinweise(const model::TALPosition& aPosition, const model::al::TALResult& r)
{
    const QStringList fields = {QStringLiteral("sr_Hinweise_Aufzaehlungszeichen"),
                                QStringLiteral("sr_Hinweise_Text")};
    const QString bullet = QStringLiteral("-");
    app::TPipeDataContainer& pipe = *PipeData();
    pipe.OpenContainer();
    AddH1(ALReportText(20000304));
    ALReportRows(pipe, QStringLiteral("SubReport_Hinweise"), fields,
                 {{bullet, ALReportText(20001197)},
                  {bullet, GetAssessmentText(r.Screw != nullptr ? r.Screw->GUID() : QString())},
                  {bullet, GetStandardsMaterials()},
                  {bullet, GetStandardsBasis()},
                  {bullet, GetStandardsTimber()}});
    pipe.CloseContainer();

    const model::TALCommonBelastung& b = aPosition.Belastung();
    std::vector<QStringList> rows = {{bullet, ALReportText(20000307)}};
    if (r.FMessageList.HasMessage(msgPilotHole))
        rows.push_back({bullet, ALReportText(20000068)});
    if (ALReportHorizontal(aPosition.Seitenlaschen()) &&
        (b.FStaendigeLastX > 0 || b.FVeraenderlicheLastX > 0))
        rows.push_back({bullet, ALReportText(20000783)});
    if (r.FMessageList.HasMessage(msgBlockScheren))
        rows.push_back({bullet, ALReportText(20000793)});
    if (r.FMessageList.HasMessage(msgEinzelschraube))
        rows.push_back({bullet, ALReportText(20000899)});
    // A load component the arrangement does not carry, and the errors of an implausible result.
    for (const model::TScrewMessage& message : r.FMessageList) {
        const bool notCarried = message.MessageID() == msgLastXNichtAufgenommen ||
                                message.MessageID() == msgLastZNichtAufgenommen;
        const bool error = !r.IsPlausible && message.MessageType() == model::TMessageType::Error;
        if (notCarried || error)
            rows.push_back({bullet, model::TMessageList::GetMessageText(&message)});
    }
    rows.push_back({bullet, ALReportText(20000800)});
    ALReportRows(pipe, QStringLiteral("SubReport_Hinweise"), fields, rows);
}

} // namespace modules::connection
