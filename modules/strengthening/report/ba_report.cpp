// The report writer of the beam strengthening module.
#include "modules/strengthening/report/ba_report.h"

#include "app/report/pipe_data_container.h"
#include "model/catalogue/screw.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/frame/page_layout.h"
#include "modules/strengthening/calc/ba_chain.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"
#include "modules/strengthening/calc/ba_messages.h"
#include "modules/strengthening/graphics/ba_graphic.h"

#include <initializer_list>
#include <stdexcept>

namespace modules::strengthening {

namespace {

// The proof group of the anchorage in the strengthening beam by thread or head.
constexpr int cBAReportAnchorage = 56;
// Pattern for the two utilisations of a proof, one per load case, each with two decimals; the
// doubled %% prints a literal percent sign after each value.
const char* const cBAReportEta = "η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%";
// Single-value form of the utilisation pattern, used only by the deflection proof, where each
// limit prints one utilisation rather than one per load case.
const char* const cBAReportUtilisation = "η\\;\\;=\\;\\;%.2f\\;%%";

// A design value of a proof section: its caption, its formula, the pattern of its values of both load
// cases and those values.
struct TBAReportLine
{
    // Text id resolved through Text for the caption of this design value.
    std::int32_t text;
    const char* formula;
    // Printf pattern with two placeholders, filled from value[0] and value[1], the first and
    // second load case.
    const char* values;
    // A reference into the result's proof records, not a copy; a line is built and used within one
    // section call, so the referenced record must stay alive only for that call.
    const engineering::TLC2Double& value;
};

// The formulas and captions hold non-ASCII characters such as Greek letters and ∞, so they are
// decoded as UTF-8 rather than Latin-1.
QString baReportUtf(const char* aText)
{
    return QString::fromUtf8(aText);
}

} // namespace

// The graphic is created on the first draw parent and owned by the report; the second parent is
// passed only to the base class.
TBAReport::TBAReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : frame::TModuleReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<TBAGraphic>(aDrawParent1))
{}

// Defaulted here rather than in the header, because TBAGraphic is only forward-declared there and
// the unique_ptr needs the complete type to delete it.
TBAReport::~TBAReport() = default;

void TBAReport::ReportFillContent()
{
    // A missing position and a position without a current result both end in the throw below.
    const auto* position = frame::CurrentPositionAs<const model::TBAPosition>();
    const model::ba::TBAResult* r = position != nullptr ? position->CurrentResult() : nullptr;
    // The check comes before the pipe-data check, so a missing result is reported as an error even
    // when nothing could be written.
    if (r == nullptr)
        throw std::runtime_error("The beam strengthening position has no current result.");
    // Without pipe data the report quietly writes nothing.
    if (PipeData() == nullptr)
        return;

    // The calls append in this order, which is the order of the sections in the printed report.
    AddProjectInfo();
    AddH1(Text(20000134));
    // The product block needs both the screw and its article; if either is missing it is skipped
    // and the rest of the report is still written.
    if (r->Screw != nullptr && r->Article != nullptr)
        AddProductInfoScrew(*r->Screw, *r->Article, r->AnzahlSchrauben);
    AddEingabenBauteile(*position);
    AddGrafikBauteile();
    AddEingabenBelastung(*position);
    AddGrafikBelastung();
    AddSchrauben(*r);
    AddGrafikSchrauben();
    // The design loads are line loads.
    AddBemessungslasten(r->FNachweise.FBemessungslasten, "{kN/m}");
    AddNachweise(*r);
    AddErgebnis(*r);
    AddHinweise(*r);
}

// Dimensions are printed with %.0f, so a height of 240.4 becomes "240"; the trailing space in "mm
// " is part of the text and shows up before the following separator.
void TBAReport::AddEingabenBauteile(const model::TBAPosition& aPosition)
{
    AddH1(Text(20000138));
    AddH2(Text(20000014));
    const auto sizes = [](double aHoehe, double aBreite) {
        return Format("%s: %.0f %s | %s: %.0f %s", qUtf8Printable(Text(20000016)), aHoehe, "mm ",
                      qUtf8Printable(Text(20000018)), aBreite, "mm ");
    };
    const auto klasse = [](const QString& aKlasse) {
        return QStringLiteral("%1: %2").arg(Text(20000019), aKlasse);
    };
    const model::TBABestandstraeger& bestand = aPosition.Bestandstraeger();
    const model::TBAVerstaerkungstraeger& verstaerkung = aPosition.Verstaerkungstraeger();
    const model::TBAAuflager& auflager = aPosition.Auflager();
    // Each row's strings fill the named columns from left to right; the rows holding a single
    // empty string are blank lines between the existing beam, the strengthening beam and the
    // support.
    AddRows(QStringLiteral("SubReport_Eingaben"),
            {QStringLiteral("sr_Eingaben_Links"), QStringLiteral("sr_Eingaben_Rechts")},
            {{Text(20000314), sizes(bestand.FHoehe, bestand.FBreite)},
             {QString(), klasse(bestand.FFestigkeitsklasse)},
             {QString()},
             {Text(20000315), sizes(verstaerkung.FHoehe, verstaerkung.FBreite)},
             {QString(), klasse(verstaerkung.FFestigkeitsklasse)},
             {QString()},
             {Text(20000020),
              Format("%s: %.0f %s | %s: %.2f %s", qUtf8Printable(Text(20000022)), auflager.FLaenge, "mm ",
                     qUtf8Printable(Text(20000316)), auflager.FStuetzweite, "m ")}});
}

// One graphic object serves every picture of the report, so each picture's lambda sets both the
// input and the view instead of relying on whatever the previous picture left behind.
void TBAReport::AddGrafikBauteile()
{
    AddPicture(QStringLiteral("SubReport_GraphicH100"), QStringLiteral("sr_GraphicH100_Graphic"), *FGrafik,
               [this] {
                   FGrafik->SetGraphicInput(giBauteile);
                   FGrafik->ChangeView(gv3D);
               });
}

// Loads are printed in kN/m with two decimals; the deflection limits are the l/x denominators with
// no decimals, so 300 prints as "l / 300".
void TBAReport::AddEingabenBelastung(const model::TBAPosition& aPosition)
{
    const model::TBABelastung& b = aPosition.Belastung();
    AddH2(Text(20000024));
    AddRows(QStringLiteral("SubReport_Eingaben"),
            {QStringLiteral("sr_Eingaben_Links"), QStringLiteral("sr_Eingaben_Rechts")},
            {{QString(), QStringLiteral("%1: %2").arg(Text(20000025), model::NKLToStr(b.FNutzungsklasse))},
             {Text(20000027), Format("%.2f %s | %s: %.2f", b.FStaendigeLast, "kN/m ",
                                     qUtf8Printable(Text(20000028)), b.FTSBWStaendigeLast)},
             {QString()},
             {Text(20000029), Format("%.2f %s | %s: %.2f | %s: %s", b.FVeraenderlicheLast, "kN/m ",
                                     qUtf8Printable(Text(20000028)), b.FTSBWVeraenderlicheLast,
                                     qUtf8Printable(Text(20000030)), qUtf8Printable(KLEDText(b.FKLED)))},
             {QString()},
             {Text(20000317), Format("%s: %.2f | %s: %d %s", qUtf8Printable(Text(20000318)),
                                     GetKombinationsbeiwert_psi_2(b.FKombinationsbeiwert),
                                     qUtf8Printable(Text(20000319)), int(b.FUeberhoehung), "mm ")},
             {QString(), Format("winst: l / %.0f | wnet,fin: l / %.0f | wfin: l / %.0f",
                                b.FDurchbiegung_winst, b.FDurchbiegung_wnetfin, b.FDurchbiegung_wfin)}});
}

void TBAReport::AddGrafikBelastung()
{
    AddPicture(QStringLiteral("SubReport_GraphicH100"), QStringLiteral("sr_GraphicH100_Graphic"), *FGrafik,
               [this] {
                   FGrafik->SetGraphicInput(giBelastung);
                   FGrafik->ChangeView(gv3D);
               });
}

// The screw-in angle is always printed as 45°. The row spacing appears only with more than one row
// of screws, and the second along-grain spacing only when the middle region holds screws. For
// example, two rows with {4, 2} screws give seven rows, while one row with {6, 0} gives five.
void TBAReport::AddSchrauben(const model::ba::TBAResult& aResult)
{
    AddH2(Text(20000052));
    const auto mm = [](double aValue) { return Format("%.0f %s", aValue, "mm "); };
    std::vector<QStringList> rows = {
        {Text(20000060), Format("%s: %d %s", qUtf8Printable(Text(20000055)), 45, "° ")},
        {QString()},
        {Text(20000062), Text(20000179), mm(aResult.Abstand_a_E90_VT)}};
    if (aResult.AnzahlSchraubenreihen > 1)
        rows.push_back({QString(), Text(20000177), mm(aResult.Abstand_a_S90_VT)});
    rows.push_back({QString(), Text(20000257), mm(aResult.Montagemass_a_MD)});
    rows.push_back({QString(), Text(20000178), mm(aResult.Abstand_a_S0[0])});
    // The middle region's spacing only when screws stand there.
    if (aResult.AnzahlSchraubenBereich[1] > 0)
        rows.push_back({QString(), Text(20000178), mm(aResult.Abstand_a_S0[1])});
    AddRows(QStringLiteral("SubReport_Abstaende"),
            {QStringLiteral("sr_Abstaende_1"), QStringLiteral("sr_Abstaende_2"),
             QStringLiteral("sr_Abstaende_3")},
            rows);
    AddSpacer_10();
}

void TBAReport::AddGrafikSchrauben()
{
    // Front view first, then side view; view is captured by value, so each lambda keeps its own
    // view.
    for (const TBAGraphicView view : {gv2DVorn, gv2DSeite})
        AddPicture(QStringLiteral("SubReport_GraphicH50"), QStringLiteral("sr_GraphicH50_Graphic"), *FGrafik,
                   [this, view] {
                       FGrafik->SetGraphicInput(giSchrauben);
                       FGrafik->ChangeView(view);
                   });
}

// Every group yields four sections in the order of the sections array: support and middle at t =
// 0, then support and middle at t = ∞. Six groups plus the deflection give 25 proof blocks.
void TBAReport::AddNachweise(const model::ba::TBAResult& aResult)
{
    AddH1(Text(20000285));
    const engineering::TNachweisSpannungenSchraubenBalkenaufdoppelung& s =
        aResult.FNachweise.FSpannungenSchrauben;
    const auto group = [&](int aGroup, const QString& aText) {
        // This array holds references into the result's stress records and exists only for one
        // call of group.
        const struct
        {
            const engineering::TBereichBalkenaufdoppelung& region;
            std::int32_t regionText;
            const char* time;
        } sections[] = {{s.FZeitpunkt_t0.FAuflagerbereich, 20000342, "0"},
                        {s.FZeitpunkt_t0.FMittelbereich, 20000343, "0"},
                        {s.FZeitpunkt_too.FAuflagerbereich, 20000342, "∞"},
                        {s.FZeitpunkt_too.FMittelbereich, 20000343, "∞"}};
        for (const auto& section : sections)
            AddNachweisBereich(aGroup,
                               QStringLiteral("%1 (%2 / t = %3)")
                                   .arg(aText, Text(section.regionText), baReportUtf(section.time)),
                               section.region);
    };
    group(1, Text(20000368));
    group(2, Text(20000369));
    group(3, Text(20000377));
    // The deflection proof sits between the three member groups and the screw groups.
    AddNachweisDurchbiegung(aResult.FNachweise.FDurchbiegung);
    // In the strengthening beam a bearing head anchors the screw as well as the thread does: the
    // better of both counts, in one block.
    if (aResult.Screw != nullptr && HeadBearsBA(aResult.Screw->HeadType()))
        group(cBAReportAnchorage, QStringLiteral("%1 / %2").arg(Text(20000379), Text(20000380)));
    else
        group(5, Text(20000379));
    group(7, Text(20000378));
    group(8, Text(20000295));
}

void TBAReport::AddNachweisBereich(int aGroup, const QString& aTitle,
                                   const engineering::TBereichBalkenaufdoppelung& aRegion)
{
    // Each design value with its caption and formula, then its values of both load cases; the
    // heading stays with the first; then the utilisation.
    const auto section = [&](std::initializer_list<TBAReportLine> aLines, const char* aUtilisation,
                             const engineering::TLC2Double& aAuslastung) {
        // Only the first line opens the section with aTitle through AddSection; later lines use
        // Nachweis, so the heading is not repeated.
        bool first = true;
        for (const TBAReportLine& line : aLines) {
            if (first)
                AddSection(aTitle, Text(line.text), baReportUtf(line.formula));
            else
                Nachweis(Text(line.text), baReportUtf(line.formula));
            first = false;
            AddValueLine(line.values, line.value[0], line.value[1]);
        }
        // After the design values come the utilisation caption and formula, then the utilisations
        // of both load cases from aAuslastung.
        Nachweis(Text(20000294), baReportUtf(aUtilisation));
        AddValueLine(cBAReportEta, aAuslastung[0], aAuslastung[1]);
    };
    // Groups 1 and 2 both add a bending term, so the bending stress and bending strength lines are
    // shared through this lambda and f_md.
    const auto sigma_md = [](const engineering::TNachweisBiegung& aBiegung) {
        return TBAReportLine{
            20000372, "σ_{m,d}\\;\\;=\\;\\;{M_d/W}",
            "σ_{m,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadσ_{m,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
            aBiegung.Fsigma_md};
    };
    const auto f_md = [](const engineering::TNachweisBiegung& aBiegung) {
        return TBAReportLine{
            20000373, "f_{m,d}\\;\\;=\\;\\;k_{mod}*{k_h*f_{m,k}/γ_M}",
            "f_{m,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{m,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
            aBiegung.Ff_md};
    };
    // The withdrawal and the head pull-through have the same lines.
    const auto axial = [&](std::int32_t aResistanceText, const engineering::TLC2Double& aF_axalphaRd,
                           const engineering::TLC2Double& aAuslastung) {
        section({{aResistanceText, "F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}",
                  "F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,α,Rd,2}\\;\\;=\\;\\;%.2f\\;kN",
                  aF_axalphaRd}},
                "η\\;\\;=\\;\\;(V_{d,S}/F_{ax,α,Rd})*100\\;%", aAuslastung);
    };

    // Cases 1, 2, 3, 5, cBAReportAnchorage and 7 are handled by number; the default branch covers
    // group 8 and any other number.
    switch (aGroup) {
    case 1: {
        const engineering::TNachweisBiegungDruckParallel& p = aRegion.FBiegungDruck;
        // EN 1995-1-1, 6.2.4 (6.19): the compression ratio squared plus the bending ratio.
        section(
            {{20000370, "σ_{c,0,d}\\;\\;=\\;\\;{F_{c,0,d}/A}",
              "σ_{c,0,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadσ_{c,0,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
              p.FDruck.Fsigma_c0d},
             {20000371, "f_{c,0,d}\\;\\;=\\;\\;k_{mod}*{f_{c,0,k}/γ_M}",
              "f_{c,0,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{c,0,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
              p.FDruck.Ff_c0d_},
             sigma_md(p.FBiegung),
             f_md(p.FBiegung)},
            "η\\;\\;=\\;\\;((σ_{c,0,d}/f_{c,0,d})^2+{σ_{m,d}/f_{m,d}})*100\\;%", p.FAuslastung);
        break;
    }
    case 2: {
        const engineering::TNachweisBiegungZugParallel& p = aRegion.FBiegungZug;
        // EN 1995-1-1, 6.2.3 (6.17): tension and bending add linearly.
        section(
            {{20000374, "σ_{t,0,d}\\;\\;=\\;\\;{F_{t,0,d}/A}",
              "σ_{t,0,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadσ_{t,0,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
              p.FZug.Fsigma_t0d},
             {20000375, "f_{t,0,d}\\;\\;=\\;\\;k_{mod}*{k_h*f_{t,0,k}/γ_M}",
              "f_{t,0,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{t,0,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
              p.FZug.Ff_t0d_},
             sigma_md(p.FBiegung),
             f_md(p.FBiegung)},
            "η\\;\\;=\\;\\;({σ_{t,0,d}/f_{t,0,d}}+{σ_{m,d}/f_{m,d}})*100\\;%", p.FAuslastung);
        break;
    }
    case 3: {
        const engineering::TNachweisSchubspannungBiegetraeger& p = aRegion.FSchub;
        section(
            {{20000353, "τ_{2,max}\\;\\;=\\;\\;{0.5*E*b*h^2/b(EI)_{ef}}*V",
              "τ_{2,max,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadτ_{2,max,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
              p.Ftau_2max},
             {20000376, "f_{v,d}\\;\\;=\\;\\;k_{mod}*{f_{v,k}/γ_M}",
              "f_{v,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{v,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
              p.Ff_vd}},
            "η\\;\\;=\\;\\;(τ_{2,max}/f_{v,d})*100\\;%", p.FAuslastung);
        break;
    }
    case 5:
        axial(20000293, aRegion.FSchrauben.FHerausziehenVerstaerkung.FF_axalphaRd,
              aRegion.FSchrauben.FHerausziehenVerstaerkung.FAuslastung);
        break;
    // The thread's withdrawal and the head's pull-through in the strengthening beam are passed
    // together in the order thread resistance, head resistance, thread utilisation, head
    // utilisation, with V_{d,S} named as the acting force; this block prints no per-case formula
    // of its own.
    case cBAReportAnchorage: {
        const engineering::TNachweisHerausziehen& w = aRegion.FSchrauben.FHerausziehenVerstaerkung;
        const engineering::TNachweisKopfdurchzug& k = aRegion.FSchrauben.FKopfdurchzugVerstaerkung;
        AddH2(aTitle);
        AddHeadSideLines({w.FF_axalphaRd, k.FF_axalphaRd, w.FAuslastung, k.FAuslastung},
                         QStringLiteral("V_{d,S}"));
        break;
    }
    case 7:
        axial(20000293, aRegion.FSchrauben.FHerausziehenBestand.FF_axalphaRd,
              aRegion.FSchrauben.FHerausziehenBestand.FAuslastung);
        break;
    // The tensile resistance is a single value, not one per load case, so it is formatted straight
    // into its formula line; only the utilisation has two values.
    default: {
        const engineering::TNachweisZugfestigkeit& p = aRegion.FSchrauben.FZugfestigkeit;
        AddSection(aTitle, Text(20000297),
                   Format("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;%.2f\\;kN", p.FF_tRd));
        Nachweis(Text(20000294), baReportUtf("η\\;\\;=\\;\\;(V_{d,S}/F_{t,Rd})*100\\;%"));
        AddValueLine(cBAReportEta, p.FAuslastung[0], p.FAuslastung[1]);
        break;
    }
    }
    // Every group's section ends with this spacer, whichever branch was taken.
    AddSpacer_5();
}

// The limits are printed in the order instantaneous, net final, final, but FAuslastung holds them
// as instantaneous, final, net final, so the net final utilisation reads index 2 and the final one
// index 1.
void TBAReport::AddNachweisDurchbiegung(const engineering::TNachweisDurchbiegung& aProof)
{
    // Each limit with the deflection it bounds (mm), so that each utilisation is checked by hand.
    AddSection(Text(20000317), QString(), baReportUtf("η\\;\\;=\\;\\;(w_{inst}/w_{inst,max})*100\\;%"));
    Nachweis(QString(),
             Format("w_{inst}\\;\\;=\\;\\;%.2f\\;mm\\quad\\|\\quadw_{inst,max}\\;\\;=\\;\\;%.2f\\;mm",
                    aProof.Fw_inst, aProof.Fw_inst_max));
    Nachweis(QString(), Format(cBAReportUtilisation, aProof.FAuslastung[0]));
    // The net final deflection is the final one less the precamber.
    Nachweis(QString(), baReportUtf("η\\;\\;=\\;\\;((w_{fin}-w_c)/w_{net,fin,max})*100\\;%"));
    // The net value is computed here: with w_fin = 9 and w_c = 2 it prints 7.00 mm, measured
    // against w_net,fin,max.
    Nachweis(QString(),
             Format("w_{fin}-w_c\\;\\;=\\;\\;%.2f\\;mm\\quad\\|\\quadw_{net,fin,max}\\;\\;=\\;\\;%.2f\\;mm",
                    aProof.Fw_fin - aProof.Fw_c, aProof.Fw_netfin_max));
    Nachweis(QString(), Format(cBAReportUtilisation, aProof.FAuslastung[2]));
    Nachweis(QString(), baReportUtf("η\\;\\;=\\;\\;(w_{fin}/w_{fin,max})*100\\;%"));
    Nachweis(QString(),
             Format("w_{fin}\\;\\;=\\;\\;%.2f\\;mm\\quad\\|\\quadw_{fin,max}\\;\\;=\\;\\;%.2f\\;mm",
                    aProof.Fw_fin, aProof.Fw_fin_max));
    Nachweis(QString(), Format(cBAReportUtilisation, aProof.FAuslastung[1]));
    AddSpacer_5();
}

// Both flags must hold; an implausible result is reported as not met even when every utilisation
// is within its limit.
void TBAReport::AddErgebnis(const model::ba::TBAResult& aResult)
{
    // "Met" only for a plausible result whose proofs are met.
    AddZusammenfassung(aResult.IsPlausible && aResult.MaxAuslastungOK);
    AddSpacer_10();
}

void TBAReport::AddHinweise(const model::ba::TBAResult& aResult)
{
    // Two fixed notes come first. The pilot-hole note is added only when the result carries
    // msgVorbohren, and the note pushed last always stays last, giving three notes without the
    // message and four with it.
    std::vector<QString> further = {Text(20000307), Text(20000310)};
    if (aResult.FMessageList.HasMessage(msgVorbohren))
        further.push_back(Text(20000068));
    further.push_back(Text(20000800));
    // The screw's GUID is passed when a screw is present and an empty string otherwise.
    frame::TModuleReport::AddHinweise(aResult.Screw != nullptr ? aResult.Screw->GUID() : QString(), further);
}

} // namespace modules::strengthening
