// The support reinforcement calculation: k_c,90, the check chain, the count search over the
// arrangements and the choice.
#include "modules/reinforcement/calc/av_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/design_messages.h"
#include "calculation/fastener_count_search.h"
#include "engineering/timber/querdruckbeiwert_k_c90.h"
#include "model/common_utils.h"
#include "model/get_resources.h"
#include "model/positions/reinforcement/av_position.h"
#include "modules/reinforcement/calc/reinforcement_inputs.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <algorithm>
#include <cfloat>
#include <optional>

namespace modules::reinforcement {

using engineering::TLC2Double;
using model::TMessageType;
using model::av::TAVResult;

namespace {

// "Nutzereingabe": the reference of a k_c,90 that the user gave.
constexpr std::int32_t cTextNutzereingabe = 20000893;

} // namespace

struct TAVCalculation::Inputs
{
    double h = 0;   // beam height
    double b_T = 0; // beam width
    double b_A = 0; // support width
    double l_A = 0; // support length along the beam
    double ue = 0;  // overhang beyond an end support
    engineering::TAuflager auflager = engineering::aufEnd;
    double minAbstand0 = 0; // the user's least distances of the screws from the support edges
    double minAbstand90 = 0;
    std::optional<calculation::TimberValues> timber;
};

TAVCalculation::TAVCalculation(const calculation::Catalogue& aCatalogue, model::TAVPosition& aPosition,
                               engineering::TTCD aDesign)
    : FCatalogue(aCatalogue), FPosition(aPosition), FDesign(aDesign)
{}

TAVCalculation::Inputs TAVCalculation::inputs() const
{
    const model::TAVPosition& p = FPosition;
    Inputs in;
    in.h = p.Traeger().FHoehe;
    in.b_T = p.Traeger().FBreite;
    in.b_A = p.Auflager().FBreite;
    in.l_A = p.Auflager().FLaenge;
    in.ue = p.Auflager().FUeberstand;
    in.auflager = p.Auflager().FAuflager;
    in.minAbstand0 = p.Schrauben().FMinAbstand0;
    in.minAbstand90 = p.Schrauben().FMinAbstand90;
    in.timber = calculation::CatalogueAdapter::timber(FCatalogue, p.Traeger().FFestigkeitsklasse);
    return in;
}

void TAVCalculation::InitResults()
{
    InitScrewResults(FPosition, FCatalogue, [](const model::TScrew& s) { return s.SuitableAV(); });
}

void TAVCalculation::setKc90()
{
    model::TAVBelastung& b = FPosition.Belastung();
    if (b.FUserBeiwertKc90) {
        b.FBeiwertKc90Norm = model::GetLanguageText(cTextNutzereingabe);
        return;
    }
    const auto timber =
        calculation::CatalogueAdapter::timber(FCatalogue, FPosition.Traeger().FFestigkeitsklasse);
    b.FBeiwertKc90 = engineering::TQuerdruckbeiwert_k_c90::GetQuerdruckbeiwert_k_c90(
        FDesign, b.FAbstandEinwirkung, FPosition.Traeger().FHoehe, FPosition.Auflager().FLaenge,
        timber ? timber->tcm : engineering::tcmNH, engineering::atEinzel, true, b.FBeiwertKc90Norm);
}

void TAVCalculation::Calc()
{
    setKc90();
    const Inputs in = inputs();
    SearchEveryResult(FPosition, [&](TAVResult& r, const ScrewInputs& s) { findScrewCount(r, in, s); });
}

void TAVCalculation::SelectResult()
{
    SelectScrewResult(FPosition);
}

void TAVCalculation::FindScrewCountAV(TAVResult& aResult)
{
    findScrewCount(aResult, inputs(), ScrewInputs::of(aResult.Screw, aResult.Article));
}

void TAVCalculation::RunChecksAV(TAVResult& aResult) const
{
    runChecks(aResult, inputs(), ScrewInputs::of(aResult.Screw, aResult.Article));
}

namespace {

// The errors of the chain that do not depend on the count and arrangement of the screws: the strength
// class, the beam height, the screw's penetration and length, the user's least distances, a screw
// without resistance.
bool hasCountIndependentError(const TAVResult& r)
{
    for (const std::int32_t id :
         {std::int32_t(calculation::msgFestigkeitsklasseFehlt), std::int32_t(msgHoeheTraeger),
          std::int32_t(msgEinbindetiefe), std::int32_t(msgZuLang), std::int32_t(msgMindestabstand0),
          std::int32_t(msgMindestabstand90)})
        if (r.FMessageList.HasMessage(id))
            return true;
    return false;
}

} // namespace

void TAVCalculation::findScrewCount(TAVResult& r, const Inputs& in, const ScrewInputs& s)
{
    const auto run = [&](std::int32_t n0, std::int32_t n90) {
        r.AnzahlSchrauben_0 = n0;
        r.AnzahlSchrauben_90 = n90;
        runChecks(r, in, s);
        return ScrewResultTraits<TAVResult>::check(r);
    };
    // An error that no count can mend makes every arrangement implausible: the search would miss
    // calculation::cMaxCountMisses times and fall back to two screws in one row, which the chain then holds.
    // That run is the whole search.
    run(2, 1);
    if (hasCountIndependentError(r)) {
        r.AnzahlSchrauben = 2;
        return;
    }
    // From two screws, at least two of them along the grain; back to two when no count had a
    // plausible arrangement.
    calculation::FindFastenerCount(calculation::TCountSearchRule{2, 2, 0}, [&](std::int32_t n) {
        r.AnzahlSchrauben = n;
        return calculation::TryFastenerPairs(FPairs, n, 2, run);
    });
    FPairs.Clear();
}

namespace {

// Steps 10 to 12: least and actual spacings of the screws in the support area, with their messages.
// b_T beam width, b_A support width, l_A support length, ue overhang.
void checkSpacings(TAVResult& r, double h, double b_T, double b_A, double l_A, double ue,
                   engineering::TAuflager auflager, double minAbstand0, double minAbstand90,
                   const ScrewInputs& s, double rho_k)
{
    const double d = s.screw.d;
    const std::int32_t n0 = r.AnzahlSchrauben_0;
    const std::int32_t n90 = r.AnzahlSchrauben_90;

    // Below 12 d of beam height the rules of laterally loaded nails (EN 1995-1-1 Table 8.2), else
    // those of axially loaded screws (Table 8.6).
    double a_E0min, a_S0min, a_E90min, a_S90min;
    if (12.0 * d > h) {
        r.Abstaende = model::atNaegelEC5;
        a_E0min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_3c(false, d, rho_k);
        a_S0min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_1(false, d, rho_k, 90.0);
        a_E90min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_4c(false, d, rho_k);
        a_S90min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_2(false, d, rho_k, 90.0);
    } else {
        r.Abstaende = model::atSchraubenEC5;
        a_E0min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1CG(d);
        a_S0min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1(d);
        a_E90min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2CG(d);
        a_S90min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2(d);
    }
    if (d >= 8.0 && 5.0 * d > h)
        a_E0min = std::max(a_E0min, 15.0 * d);
    if (n0 == 1)
        a_S0min = 0;
    if (n90 == 1)
        a_S90min = 0;
    r.Abstand_min_a_E0 = a_E0min;
    r.Abstand_min_a_S0 = a_S0min;
    r.Abstand_min_a_E90 = a_E90min;
    r.Abstand_min_a_S90 = a_S90min;

    // Along the grain the screws stand within the support length, from a_A (or a_E0 from the beam
    // end) to a_A before the far support edge; across it symmetric about the beam axis.
    const double d_k = s.screw.d_h;
    const double a_A = model::RoundUpToMultiple(1, std::max(d_k / 2.0, minAbstand0));
    double a_E0 = 0, a_S0 = 0;
    if (auflager == engineering::aufEnd) {
        a_E0 = model::RoundUpToMultiple(1, std::max({d_k / 2.0 + ue, ue + minAbstand0, a_E0min}));
        if (n0 > 1)
            a_S0 = (l_A + ue - a_E0 - a_A) / double(n0 - 1);
    } else if (n0 > 1) {
        a_S0 = (l_A - a_A - a_A) / double(n0 - 1);
    }
    double a_E90, a_S90;
    if (n90 <= 1) {
        a_E90 = b_T / 2.0;
        a_S90 = 0;
    } else {
        const double overhang = (b_T - b_A) / 2.0; // of the beam beyond the support on each side
        a_E90 = std::max({overhang + d_k / 2.0, overhang + minAbstand90, a_E90min});
        a_S90 = (b_T - 2.0 * a_E90) / double(n90 - 1);
    }
    r.Abstand_a_A = a_A;
    r.Abstand_a_E0 = a_E0;
    r.Abstand_a_S0 = a_S0;
    r.Abstand_a_E90 = a_E90;
    r.Abstand_a_S90 = a_S90;

    model::TMessageList& m = r.FMessageList;
    if (calculation::TSkarvelCalculation::FallsShort(a_S0, a_S0min))
        m.NewMessage(msgAuflagerLaenge, TMessageType::Error);
    // Across the grain the narrower of support and beam is too narrow.
    const std::int32_t tooNarrow = b_T >= b_A ? msgAuflagerBreite : msgBreiteTraeger;
    if (calculation::TSkarvelCalculation::FallsShort(a_S90, a_S90min) ||
        calculation::TSkarvelCalculation::FallsShort(a_E90, a_E90min))
        m.NewMessage(tooNarrow, TMessageType::Error);
}

} // namespace

void TAVCalculation::runChecks(TAVResult& r, const Inputs& in, const ScrewInputs& s) const
{
    model::TMessageList& m = r.FMessageList;
    m.Clear();
    r.AnzahlSchrauben = r.AnzahlSchrauben_0 * r.AnzahlSchrauben_90;
    if (!in.timber) {
        // Without the strength class nothing can be verified.
        m.NewMessage(calculation::msgFestigkeitsklasseFehlt, TMessageType::Error);
        r.MaxAuslastungSchrauben = r.MaxAuslastung = 0;
        r.MaxAuslastungSchraubenOK = r.MaxAuslastungOK = false;
        r.IsPlausible = false;
        return;
    }
    const calculation::TimberValues& t = *in.timber;
    const model::TAVBelastung& belastung = FPosition.Belastung();
    const double b = std::min(in.b_T, in.b_A);
    // The overhang counts at an end support only.
    const double a_l = in.auflager == engineering::aufEnd ? in.ue : DBL_MAX;

    model::av::TNachweise& nw = r.FNachweise;
    CalcDesignLoads(nw.FBemessungslasten, FDesign, belastung);
    const TLC2Double& V_d = nw.FBemessungslasten.FV_d;
    const TLC2Double& k_mod = nw.FBemessungslasten.Fk_mod;

    // The support without screws, with its own k_c,90 (EN 1995-1-1 6.1.5).
    engineering::TNachweisDruckRechtwinkligLC2& druck = nw.FAuflagerdruck;
    druck.FF_c90d.FWert = V_d;
    druck.Fa_l.FWert = a_l;
    druck.FAuflager = in.auflager;
    druck.Fl_A.FWert = in.l_A;
    druck.Fl_1.FWert = belastung.FAbstandEinwirkung;
    druck.FDesign = FDesign;
    druck.FMaterial = t.tcm;
    druck.Fb.FWert = b;
    druck.Fh = in.h;
    druck.Ff_c90k.FWert = t.f_c90k;
    druck.Fk_mod.FWert = k_mod;
    druck.Fk_mod.FNorm = nw.FBemessungslasten.Fk_mod_Norm;
    druck.FMaxMoeglicheAuslastung = 100;
    engineering::TCalculationDruckRechtwinkligLC2::Calc_Auslastung(druck);
    if (druck.FIsAuslastungOK)
        m.NewMessage(msgKeineVerstaerkung, TMessageType::Hint);

    if (s.pilotHole)
        m.NewMessage(msgVorbohren, TMessageType::Hint);
    if (s.minThickness > in.h)
        m.NewMessage(msgHoeheTraeger, TMessageType::Error);
    const double L = s.article.length;
    r.Einbindetiefe_l_ef = L - s.screw.l_head - s.screw.l_tip;
    r.Verankerungslaenge_l_ad = L;
    if (!(GetMinPenetrationDepth(s.screw, 90.0) <= r.Einbindetiefe_l_ef))
        m.NewMessage(msgEinbindetiefe, TMessageType::Error);
    if (!(in.h - 5.0 >= L))
        m.NewMessage(msgZuLang, TMessageType::Error);
    if (2.0 * in.minAbstand0 > in.l_A)
        m.NewMessage(msgMindestabstand0, TMessageType::Error);
    if (2.0 * in.minAbstand90 > b)
        m.NewMessage(msgMindestabstand90, TMessageType::Error);
    checkSpacings(r, in.h, in.b_T, in.b_A, in.l_A, in.ue, in.auflager, in.minAbstand0, in.minAbstand90, s,
                  t.rho_k);

    // The support with screws: always with the position's k_c,90, the user's or the computed one.
    engineering::TNachweisDruckRechtwinkligVerstaerktLC2& v = nw.FAuflagerdruckVerstaerkt;
    v.FF_c90d.FWert = V_d;
    v.FDesign = FDesign;
    v.FOwn_k_c90 = true;
    v.Fk_c90.FWert = belastung.FBeiwertKc90;
    v.Fk_c90.FNorm = belastung.FBeiwertKc90Norm;
    v.Fl_1.FWert = belastung.FAbstandEinwirkung;
    v.Fh = in.h;
    v.Fl_A.FWert = in.l_A;
    v.FMaterial = t.tcm;
    v.FB.FWert = b;
    v.Fa_l.FWert = a_l;
    v.Fk_mod.FWert = k_mod;
    v.Fk_mod.FNorm = nw.FBemessungslasten.Fk_mod_Norm;
    v.Ff_c90k.FWert = t.f_c90k;

    // One screw: its withdrawal and its buckling resistance.
    engineering::TParameterGewinde_F_axalphaRd& ax = v.FF_axalphaRd;
    ax.FDesign = FDesign;
    ax.FMaterial = t.tcm;
    ax.Fmit_k_ax = false;
    ax.Fmit_l_ef_LC2 = false;
    ax.Fn_ef_Gleich_n = false;
    ax.Fn_ef_V2 = false;
    ax.Fn.FWert = 1;
    calculation::CatalogueAdapter::fill(ax, s.screw);
    ax.Fl_ef.FWert = r.Einbindetiefe_l_ef;
    ax.Falpha.FWert = 90;
    ax.Frho_k.FWert = t.rho_k;
    ax.FNKL = belastung.FNutzungsklasse;
    ax.FKLED = belastung.FKLED;
    engineering::TParameterAusknicken_F_kiRd& ki = v.FF_kiRd;
    ki.FDesign = FDesign;
    calculation::CatalogueAdapter::fill(ki, s.screw);
    ki.Frho_k.FWert = t.rho_k;
    ki.Falpha.FWert = 90;
    ki.Fn_ef_Gleich_n = false;
    ki.Fn_ef_V2 = false;
    ki.Fn.FWert = 1;

    v.Fn.FWert = r.AnzahlSchrauben;
    v.FAuflager = in.auflager;
    v.Fl_ef.FWert = r.Verankerungslaenge_l_ad;
    v.Fn_0.FWert = r.AnzahlSchrauben_0;
    v.Fa_1.FWert = r.Abstand_a_S0;
    v.Fa_1c.FWert = r.Abstand_a_E0;
    v.FMaxMoeglicheAuslastung = 100;
    engineering::TCalculationDruckRechtwinkligVerstaerkt::CalcNachweis(v);
    // A screw whose withdrawal or buckling resistance is 0 or less (a thread that does not reach into
    // the beam, a catalogue value missing) would lower the resistance of the support instead of
    // failing: the proof fails.
    for (int lc = 0; lc < 2; ++lc) {
        if (!(ax.FF_axalphaRd.FWert[lc] > 0))
            v.FMessages.add(engineering::DesignMessageId::NoResistance, QStringLiteral("F_{ax,α,Rd}"));
    }
    if (!(ki.FF_kiRd.FWert > 0))
        v.FMessages.add(engineering::DesignMessageId::NoResistance, QStringLiteral("F_{ki,Rd}"));
    if (!v.FMessages.isEmpty())
        v.FIsAuslastungOK = false;
    calculation::AddDesignMessages(m, v.FMessages);

    r.MaxAuslastungSchrauben = v.FMaxAuslastung;
    r.MaxAuslastungSchraubenOK = v.FIsAuslastungOK && r.MaxAuslastungSchrauben <= 100.0;
    r.MaxAuslastung = r.MaxAuslastungSchrauben;
    r.MaxAuslastungOK = r.MaxAuslastungSchraubenOK;
    r.IsPlausible = !m.HasErrors();
}

} // namespace modules::reinforcement
