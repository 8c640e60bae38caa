// The report writer of the notch reinforcement module.
#include "modules/reinforcement/report/ak_report.h"

#include "app/report/pipe_data_container.h"
#include "app/report/report_picture_step.h"
#include "core/objectstore/store_locale.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/project/skarvel_project.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/graphics/ak_graphic.h"

#include <QString>

namespace modules::reinforcement {

namespace {

// Each of these formats has two %.2f slots, filled with the values of the two load cases in turn.
// The ones passed through Format or Values write a literal percent sign as %%.
const char* const cAKEta = "η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%";
const char* const cAKFt90 =
    "F_{t,90,d,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{t,90,d,2}\\;\\;=\\;\\;%.2f\\;kN";
const char* const cAKTau =
    "τ_{d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadτ_{d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}";
const char* const cAKFvd =
    "f_{vd,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{vd,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}";
const char* const cAKFvdFormula = "f_{vd}\\;\\;=\\;\\;k_{mod}*{f_{vk}/γ_M}";
const char* const cAKFaxFormula = "F_{ax,α,Rd}\\;\\;=\\;\\;k_{mod}*{F_{ax,α,Rk}/γ_M}";
const char* const cAKFax =
    "F_{ax,α,Rd,1}\\;\\;=\\;\\;%.2f\\;kN\\quad\\|\\quadF_{ax,α,Rd,2}\\;\\;=\\;\\;%.2f\\;kN";
// cAKEtaFax and the two formula strings above have no slots. They go straight through
// QString::fromUtf8 unformatted, so their percent sign stays single.
const char* const cAKEtaFax = "η\\;\\;=\\;\\;(F_{t,90,d}/F_{ax,α,Rd})*100\\;%";

} // namespace

// The drawing is built on the first draw parent only, and the report owns it for its whole life.
// Both parents and the print module are handed to the base report.
TAKReport::TAKReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TReinforcementReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<TAKGraphic>(aDrawParent1))
{}

// Defined here, where ak_graphic.h makes TAKGraphic complete, so the unique_ptr member can delete
// it.
TAKReport::~TAKReport() = default;

// Writes the notch report in a fixed order: product, members, loads, spacings (each followed by
// its picture), design loads, proofs, summary and hints.
void TAKReport::ReportFillContent()
{
    app::TPipeDataContainer* pipe = PipeData();
    // The cast gives null when the current position is no notch position. That case, a missing
    // current result or a missing pipe all return before anything is added.
    auto* position = dynamic_cast<model::TAKPosition*>(CurrentPosition());
    const model::ak::TAKResult* r = position != nullptr ? position->CurrentResult() : nullptr;
    if (pipe == nullptr || r == nullptr)
        return;
    const model::TAKPosition& p = *position;
    const QString mm = QStringLiteral("mm ");
    const QString kN = QStringLiteral("kN ");
    // The product line comes from the result's screw, article and screw count, not from the
    // position's inputs.
    AddProduct(r->Screw, r->Article, r->AnzahlSchrauben);

    // Members.
    AddH1(Text(20000138));
    AddH2(Text(20000014));
    // Each row is a label and its text. Rows with an empty label carry on the group above, and the
    // pair of empty strings stands between the groups.
    Eingaben(
        {{Text(20000015), Format("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s", qUtf8Printable(Text(20000016)),
                                 p.Traeger().FHoehe, qUtf8Printable(mm), qUtf8Printable(Text(20000017)),
                                 p.Traeger().FHoeheResttraeger, qUtf8Printable(mm),
                                 qUtf8Printable(Text(20000018)), p.Traeger().FBreite, qUtf8Printable(mm))},
         {QString(), QStringLiteral("%1: %2").arg(Text(20000019), p.Traeger().FFestigkeitsklasse)},
         {QString(), QString()},
         {Text(20000020),
          Format("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s | %s: %.0f %s", qUtf8Printable(Text(20000021)),
                 p.Auflager().FAbstand, qUtf8Printable(mm), qUtf8Printable(Text(20000018)),
                 p.Auflager().FBreite, qUtf8Printable(mm), qUtf8Printable(Text(20000022)),
                 p.Auflager().FLaenge, qUtf8Printable(mm), qUtf8Printable(Text(20000023)),
                 p.Auflager().FUeberstand, qUtf8Printable(mm))}});
    Picture(*FGrafik, giBauteile);

    // Loads.
    const model::TAKBelastung& b = p.Belastung();
    AddH2(Text(20000024));
    // The service class is printed one higher than it is stored, so a stored 0 reads 1.
    Eingaben(
        {{QString(), Format("%s: %.0f %s | %s: %d", qUtf8Printable(Text(20000026)), b.FAbstandEinwirkung,
                            qUtf8Printable(mm), qUtf8Printable(Text(20000025)), int(b.FNutzungsklasse) + 1)},
         {QString(), QString()},
         {Text(20000027), Format("%.2f %s | %s: %.2f", b.FStaendigeLast, qUtf8Printable(kN),
                                 qUtf8Printable(Text(20000028)), b.FTSBWStaendigeLast)},
         {QString(), QString()},
         {Text(20000029), Format("%.2f %s | %s: %.2f | %s: %s", b.FVeraenderlicheLast, qUtf8Printable(kN),
                                 qUtf8Printable(Text(20000028)), b.FTSBWVeraenderlicheLast,
                                 qUtf8Printable(Text(20000030)), qUtf8Printable(KLEDText(b.FKLED)))}});
    Picture(*FGrafik, giBelastung);

    // Spacings.
    AddH2(Text(20000052));
    std::vector<QStringList> spacings = {
        {Text(20000062), Text(20000176), Format("%.0f %s", r->Abstand_a_E0, qUtf8Printable(mm))},
        {QString(), Text(20000179), Format("%.0f %s", r->Abstand_a_E90, qUtf8Printable(mm))}};
    // The spacing between screws is listed only for more than one screw. With one screw, only the
    // two edge distances appear.
    if (r->AnzahlSchrauben > 1)
        spacings.push_back(
            {QString(), Text(20000177), Format("%.0f %s", r->Abstand_a_S90, qUtf8Printable(mm))});
    Abstaende(spacings);
    AddSpacer_10();
    Picture(*FGrafik, giSchrauben);

    // Design loads.
    const model::ak::TNachweise& nw = r->FNachweise;
    // The design loads are written in kN from the proofs' own copy, not recomputed from the
    // position's loads.
    AddBemessungslasten(nw.FBemessungslasten, "kN");

    // Proofs; each section keeps its heading with its first row.
    AddH1(Text(20000285));

    const auto& druck = nw.FAuflagerdruck;
    // Each proof section takes a heading text, a second text and its formula. Values then prints
    // the pair of load-case values beside it.
    Section(20000344, 20000345, QString::fromUtf8("σ_{c,90,d}\\;\\;=\\;\\;{F_{c,90,d} / A_{ef}}"));
    Values("σ_{c,90,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadσ_{c,90,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
           druck.Fsigma_c90d.FWert);
    AddNachweis(Text(20000347), Format("k_{c,90}\\;\\;=\\;\\;%.2f", druck.Fk_c90.FWert));
    AddNachweis(Text(20000348), QString::fromUtf8("f_{c,90,d}\\;\\;=\\;\\;k_{mod}*{f_{c,90,k}/γ_M}"));
    Values("f_{c,90,d,1}\\;\\;=\\;\\;%.2f\\;{N/mm^2}\\quad\\|\\quadf_{c,90,d,2}\\;\\;=\\;\\;%.2f\\;{N/mm^2}",
           druck.Ff_c90d_.FWert);
    // The support itself is no part of the notch's reinforcement: it is compared, and its remark says
    // whether it needs a reinforcement of its own.
    engineering::TLC2Double supportResistance{};
    // The support's resistance per load case is k_c90 times that case's f_c90d. For example, k_c90
    // = 1.5 and f_c90d = 2.0 give 3.0 N/mm².
    for (size_t lc = 0; lc < 2; ++lc)
        supportResistance[lc] = druck.Fk_c90.FWert * druck.Ff_c90d_.FWert[lc];
    Comparison(QString::fromUtf8("σ_{c,90,d"), QString::fromUtf8("k_{c,90}*f_{c,90,d"), "{N/mm^2}",
               druck.Fsigma_c90d.FWert, supportResistance);
    AddSpacer_5();
    // The support remark is chosen by the support's own utilisation flag, separate from the
    // reinforcement's summary.
    AddH2Kursiv(Text(druck.FIsAuslastungOK ? 20000085 : 20000086));
    AddSpacer_5();

    const auto& rest = nw.FSchubspannungResttraeger;
    Section(20000351, 20000353, QString::fromUtf8("τ_d\\;\\;=\\;\\;{1.5 * V_d / b_{ef} * h_{ef}}"));
    Values(cAKTau, rest.Ftau_d);
    AddNachweis(Text(20000352), QString::fromUtf8(cAKFvdFormula));
    Values(cAKFvd, rest.Ff_vd);
    AddNachweis(Text(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(τ_d/f_{vd})*100\\;%"));
    Values(cAKEta, rest.FAuslastung);
    AddSpacer_5();

    const auto& kerbe = nw.FSchubspannungAusklinkung;
    Section(20000354, 20000353, QString::fromUtf8("τ_d\\;\\;=\\;\\;{1.5*V_d/b_{ef}*h_{ef}}"));
    Values(cAKTau, kerbe.Ftau_d);
    AddNachweis(Text(20000355), Format("k_v\\;\\;=\\;\\;%.2f", kerbe.Fk_v));
    AddNachweis(Text(20000352), QString::fromUtf8(cAKFvdFormula));
    Values(cAKFvd, kerbe.Ff_vd);
    // The notch without its reinforcement (EN 1995-1-1, 6.5.2 (6.60)) shows why it is reinforced; it
    // is compared, not verified.
    engineering::TLC2Double notchResistance{};
    // The unreinforced notch resistance per load case is k_v times f_vd. For example, k_v = 0.5
    // and f_vd = 2.4 give 1.2 N/mm².
    for (size_t lc = 0; lc < 2; ++lc)
        notchResistance[lc] = kerbe.Fk_v * kerbe.Ff_vd[lc];
    Comparison(QString::fromUtf8("τ_{d"), QString::fromUtf8("k_v*f_{vd"), "{N/mm^2}", kerbe.Ftau_d,
               notchResistance);
    AddSpacer_5();

    const auto& heraus = nw.FSchrauben.FHerausziehen;
    // Writes one plain withdrawal section: the tension forces of both load cases in the heading,
    // then the design resistance formula with its two values, then the utilisation formula with
    // its two values.
    const auto withdrawal = [&](std::int32_t aHeading, const auto& aProof, std::int32_t aResistanceText) {
        Section(aHeading, 20000358, Format(cAKFt90, aProof.FV_d.FWert[0], aProof.FV_d.FWert[1]));
        AddNachweis(Text(aResistanceText), QString::fromUtf8(cAKFaxFormula));
        Values(cAKFax, aProof.FF_axalphaRd.FF_axalphaRd.FWert);
        AddNachweis(Text(20000294), QString::fromUtf8(cAKEtaFax));
        Values(cAKEta, aProof.FAuslastung.FWert);
        AddSpacer_5();
    };
    // On the head's side of the crack plane thread and head each anchor the screw and the better
    // counts (a head pull-through that was not performed leaves the thread alone); the tip's side
    // holds by its thread.
    const auto& kopf = heraus.FKopfdurchzug;
    // The heading joins the thread's heading with the head pull-through text. AddHeadSideLines
    // gets the thread's and the head's resistances and utilisations side by side, with F_{t,90,d}
    // as the acting force.
    const auto headSide = [&](std::int32_t aThreadHeading, const auto& aThread) {
        AddSection(QStringLiteral("%1 / %2").arg(Text(aThreadHeading), Text(20000359)), Text(20000358),
                   Format(cAKFt90, aThread.FV_d.FWert[0], aThread.FV_d.FWert[1]));
        AddHeadSideLines({aThread.FF_axalphaRd.FF_axalphaRd.FWert, kopf.FF_axalphaRd.FF_axalphaRd.FWert,
                          aThread.FAuslastung.FWert, kopf.FAuslastung.FWert},
                         QStringLiteral("F_{t,90,d}"));
        AddSpacer_5();
    };
    // When the head pull-through was verified, exactly one side gets head lines. It is the upper
    // side when the arrangement is antOben and the lower side otherwise; the other side gets the
    // plain withdrawal section. When it was not verified, both sides do.
    const bool headAbove = heraus.FAnordnung == engineering::antOben;
    if (kopf.FNachweisGefuehrt && headAbove)
        headSide(20000356, heraus.FHerausziehenOben);
    else
        withdrawal(20000356, heraus.FHerausziehenOben, 20000293);
    if (kopf.FNachweisGefuehrt && !headAbove)
        headSide(20000357, heraus.FHerausziehenUnten);
    else
        withdrawal(20000357, heraus.FHerausziehenUnten, 20000293);

    // The tensile proof has one resistance F_tRd for both load cases. Only the forces and the
    // utilisations come as pairs.
    const auto& zug = nw.FSchrauben.FZugfestigkeit;
    Section(20000295, 20000358, Format(cAKFt90, zug.FV_d[0], zug.FV_d[1]));
    AddNachweis(Text(20000297),
                Format("F_{t,Rd}\\;\\;=\\;\\;{F_{t,Rk}/γ_M}\\;\\;=\\;\\;%.2f\\;kN", zug.FF_tRd));
    AddNachweis(Text(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(F_{t,90,d}/F_{t,Rd})*100\\;%"));
    Values(cAKEta, zug.FAuslastung);
    AddSpacer_5();

    // The summary reads "met" only for a plausible result whose proofs are met.
    AddZusammenfassung(r->IsPlausible && r->MaxAuslastungOK);
    AddSpacer_10();

    // Hints.
    std::vector<QString> further = {Text(20000307)};
    if (r->FMessageList.HasMessage(msgVorbohren))
        further.push_back(Text(20000068));
    Hinweise(r->Screw, further, r->FMessageList, r->IsPlausible);
}

} // namespace modules::reinforcement
