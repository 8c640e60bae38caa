// The report writer of the support reinforcement module.
#include "modules/reinforcement/report/av_report.h"

#include "app/report/pipe_data_container.h"
#include "model/catalogue/screw.h"
#include "model/dm_skarvel.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/project/skarvel_project.h"
#include "model/skarvel_common_types_to_str.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"
#include "modules/reinforcement/graphics/av_graphic.h"

namespace modules::reinforcement {

namespace {

const char* const cAVMm = "mm ";
const char* const cAVKn = "kN ";

} // namespace

// FGrafik is created on aDrawParent1 only. The second draw parent is passed just to the base
// class.
TAVReport::TAVReport(QWidget* aDrawParent1, QWidget* aDrawParent2, model::TPrintDLL* aPrintDLL)
    : TReinforcementReport(aDrawParent1, aDrawParent2, aPrintDLL),
      FGrafik(std::make_unique<TAVGraphic>(aDrawParent1))
{}

TAVReport::~TAVReport() = default;

// Nothing is added when there is no pipe data, when the current position is not a support position
// (dynamic_cast gives null) or when it has no current result. All of these return before the first
// block.
void TAVReport::ReportFillContent()
{
    app::TPipeDataContainer* pipe = PipeData();
    auto* position = dynamic_cast<model::TAVPosition*>(CurrentPosition());
    // r is null both for a position of another type and for one without a current result, so the
    // one check below covers both.
    const model::av::TAVResult* r = position != nullptr ? position->CurrentResult() : nullptr;
    if (pipe == nullptr || r == nullptr)
        return;
    const model::TAVPosition& p = *position;
    // An end support prints its overhang in the support row and measures the first spacing from
    // the end (a_E0) instead of a_A.
    const bool end = p.Auflager().FAuflager == engineering::aufEnd;
    // t turns a text id into UTF-8 bytes for the %s fields of Format. Each temporary QByteArray
    // lives to the end of the full expression, so its constData() stays valid while Format reads
    // it.
    const auto t = [](std::int32_t aId) { return Text(aId).toUtf8(); };

    AddProduct(r->Screw, r->Article, r->AnzahlSchrauben);

    // Members.
    AddH1(Text(20000138));
    AddH2(Text(20000014));
    // The end support row carries three values (width, length, overhang); the others carry two.
    const QString auflager =
        end ? Format("%s: %.0f %s | %s: %.0f %s | %s: %.0f %s", t(20000018).constData(), p.Auflager().FBreite,
                     cAVMm, t(20000022).constData(), p.Auflager().FLaenge, cAVMm, t(20000023).constData(),
                     p.Auflager().FUeberstand, cAVMm)
            : Format("%s: %.0f %s | %s: %.0f %s", t(20000018).constData(), p.Auflager().FBreite, cAVMm,
                     t(20000022).constData(), p.Auflager().FLaenge, cAVMm);
    // The pairs of empty strings give blank rows between the member groups. The caption of the
    // last row switches with end.
    Eingaben(
        {{Text(20000015), Format("%s: %.0f %s | %s: %.0f %s", t(20000016).constData(), p.Traeger().FHoehe,
                                 cAVMm, t(20000018).constData(), p.Traeger().FBreite, cAVMm)},
         {QString(), QStringLiteral("%1: %2").arg(Text(20000019), p.Traeger().FFestigkeitsklasse)},
         {QString(), QString()},
         {Text(20000158),
          Format("%s: %.0f %s", t(20000159).constData(), p.Druckverteilungsplatte().FDicke, cAVMm)},
         {QString(), QString()},
         {Text(end ? 20000175 : 20000174), auflager}});
    // Picture switches FGrafik to the given input and the 3D view before drawing, so the one
    // drawing serves all three pictures.
    Picture(*FGrafik, giBauteile);

    // Loads; the k_c,90 in use is printed with the proofs.
    const model::TAVBelastung& b = p.Belastung();
    AddH2(Text(20000024));
    Eingaben({{QString(),
               Format("%s: %.0f %s | %s: %s", t(20000026).constData(), b.FAbstandEinwirkung, cAVMm,
                      t(20000025).constData(), model::NKLToStr(b.FNutzungsklasse).toUtf8().constData())},
              {QString(), QString()},
              {Text(20000027), Format("%.2f %s | %s: %.2f", b.FStaendigeLast, cAVKn, t(20000028).constData(),
                                      b.FTSBWStaendigeLast)},
              {QString(), QString()},
              {Text(20000029), Format("%.2f %s | %s: %.2f | %s: %s", b.FVeraenderlicheLast, cAVKn,
                                      t(20000028).constData(), b.FTSBWVeraenderlicheLast,
                                      t(20000030).constData(), KLEDText(b.FKLED).toUtf8().constData())}});
    Picture(*FGrafik, giBelastung);

    // Screws and spacings.
    const model::TAVSchrauben& s = p.Schrauben();
    AddH2(Text(20000052));
    Eingaben({{Text(20000183), Format("%s: %.0f %s | %s: %.0f %s", t(20000184).constData(), s.FMinAbstand0,
                                      cAVMm, t(20000185).constData(), s.FMinAbstand90, cAVMm)},
              {QString(), QString()}});
    // Each row has three columns: the section heading, then the label, then the value.
    std::vector<QStringList> spacings;
    // The heading (text 20000062) is set only while spacings is still empty, that is, only on the
    // first row added.
    const auto spacing = [&](std::int32_t aLabel, double aValue) {
        spacings.push_back(
            {spacings.empty() ? Text(20000062) : QString(), Text(aLabel), Format("%.0f %s", aValue, cAVMm)});
    };
    if (end)
        spacing(20000176, r->Abstand_a_E0);
    else
        spacing(20000048, r->Abstand_a_A);
    // A spacing between screws is added only with more than one screw in that direction. For
    // example, AnzahlSchrauben_0 = 1 and AnzahlSchrauben_90 = 3 give three rows: a_A (or a_E0),
    // a_E90 and a_S90.
    if (r->AnzahlSchrauben_0 > 1)
        spacing(20000178, r->Abstand_a_S0);
    spacing(20000179, r->Abstand_a_E90);
    if (r->AnzahlSchrauben_90 > 1)
        spacing(20000177, r->Abstand_a_S90);
    Abstaende(spacings);
    AddSpacer_10();
    Picture(*FGrafik, giSchrauben);

    // Design loads.
    const model::av::TNachweise& nw = r->FNachweise;
    AddBemessungslasten(nw.FBemessungslasten, "kN");

    // Proofs. Without the screws, with the k_c,90 that proof computed itself.
    AddH1(Text(20000285));
    const auto& druck = nw.FAuflagerdruck;
    AddH2(Text(20000344));
    AddNachweisLC2V2(Text(20000345), druck.Fsigma_c90d);
    AddNachweisV2(Text(20000347), druck.Fk_c90);
    AddNachweisLC2V2(Text(20000348), druck.Ff_c90d_);
    // The support without screws shows whether it needs them: compared, not verified.
    engineering::TLC2Double resistance{};
    // One k_c,90 is used for both load cases, times that case's f_c,90,d. For example, 1.25 * 2.00
    // gives 2.50 N/mm².
    for (size_t lc = 0; lc < 2; ++lc)
        resistance[lc] = druck.Fk_c90.FWert * druck.Ff_c90d_.FWert[lc];
    // The symbols stop before their load case index. Comparison appends ",1}" or ",2}", which
    // closes the brace left open here. aDetailed is true so these rows line up with the detailed
    // block below.
    Comparison(QString::fromUtf8("σ_{c,90,d"), QString::fromUtf8("k_{c,90}*f_{c,90,d"), "{N/mm^2}",
               druck.Fsigma_c90d.FWert, resistance, true);
    AddSpacer_5();
    // The italic verdict follows the unreinforced proof's own FIsAuslastungOK flag.
    AddH2Kursiv(Text(druck.FIsAuslastungOK ? 20000083 : 20000084));
    AddSpacer_5();

    // With the screws: the k_c,90 of the position (the user's or the computed one) with its reference.
    // Every line of the block is set as that reported value is (the reference column beside the
    // formula), so that its formulas stand in one column.
    const auto& verstaerkt = nw.FAuflagerdruckVerstaerkt;
    // An empty reference keeps each formula in the same column as the rows of AddNachweisV2.
    const auto line = [this](const QString& aText, const QString& aFormula) {
        AddNachweisDetailed(aText, aFormula, QString());
    };
    // values fills the two load-case values into a Format pattern. That is why its percent signs
    // are written as %%.
    const auto values = [&line](const char* aPattern, const engineering::TLC2Double& aPair) {
        line(QString(), Format(aPattern, aPair[0], aPair[1]));
    };
    AddH2(Text(20000349));
    line(Text(20000346), QStringLiteral("F_{c,90,d}\\;\\;=\\;\\;V_d"));
    values("F_{c,90,d,1}\\;\\;=\\;\\;%.2f\\;{kN}\\quad\\|\\quadF_{c,90,d,2}\\;\\;=\\;\\;%.2f\\;{kN}",
           verstaerkt.FF_c90d.FWert);
    AddNachweisV2(Text(20000347), verstaerkt.Fk_c90);
    line(Text(20000350),
         QStringLiteral("F_{90,Rd}\\;\\;=\\;\\;min[k_{c,90}*B*l_{ef,1}*f_{c,90,d}+n*min(F_{ax,Rd};F_{ki,Rd})"
                        "\\;\\;;\\;\\;B*l_{ef,2}*f_{c,90,d}]"));
    values("F_{90,Rd,1}\\;\\;=\\;\\;%.2f\\;{kN}\\quad\\|\\quadF_{90,Rd,2}\\;\\;=\\;\\;%.2f\\;{kN}",
           verstaerkt.FF_90Rd.FWert);
    // This formula text does not go through Format, so its % stays single. The values line below
    // doubles it.
    line(Text(20000294), QString::fromUtf8("η\\;\\;=\\;\\;(F_{c,90,d}/F_{90,Rd})*100\\;%"));
    values("η_1\\;\\;=\\;\\;%.2f\\;%%\\quad\\|\\quadη_2\\;\\;=\\;\\;%.2f\\;%%", verstaerkt.FNachweis.FWert);
    AddSpacer_5();

    // The summary reads "met" only for a plausible result whose proofs are met.
    AddZusammenfassung(r->IsPlausible && r->MaxAuslastungOK);
    AddSpacer_10();

    // Three fixed notes are always added. The pilot-hole note (text 20000068) is added only when
    // the message list holds msgVorbohren.
    std::vector<QString> further = {Text(20000307), Text(20000311), Text(20000312)};
    if (r->FMessageList.HasMessage(msgVorbohren))
        further.push_back(Text(20000068));
    // Hinweise skips msgVorbohren when it lists errors, so the pilot-hole text can appear only
    // once, through further.
    Hinweise(r->Screw, further, r->FMessageList, r->IsPlausible);
}

} // namespace modules::reinforcement
