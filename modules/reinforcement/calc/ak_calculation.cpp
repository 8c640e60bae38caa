// The notch reinforcement calculation: the check chain, the count search and the choice.
#include "modules/reinforcement/calc/ak_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/count_walk.h"
#include "calculation/design_messages.h"
#include "engineering/timber/calculation_druck_rechtwinklig.h"
#include "model/positions/reinforcement/ak_position.h"
#include "modules/reinforcement/calc/reinforcement_inputs.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <algorithm>
#include <cmath>

namespace modules::reinforcement {

using engineering::TLC2Double;
using model::TMessageType;
using model::ak::TAKResult;

// A snapshot of the beam and support geometry, and of the timber values for the beam's strength
// class, taken by inputs().
struct TAKCalculation::Inputs
{
    double h = 0;       // beam height
    double h_ef = 0;    // residual height at the notch
    double b = 0;       // beam width
    double abstand = 0; // support to notch corner
    double b_A = 0;     // support width
    double l_A = 0;     // support length
    double a = 0;       // overhang beyond the support
    engineering::TAnordnung anordnung = engineering::antUnten;
    // Empty when the catalogue holds no values for the beam's strength class. runChecks then
    // reports the missing class and fails the result.
    std::optional<calculation::TimberValues> timber;
};

// Holds the catalogue and the position by reference, so both must outlive the calculation. The
// design code is kept as a copy.
TAKCalculation::TAKCalculation(const calculation::Catalogue& aCatalogue, model::TAKPosition& aPosition,
                               engineering::TTCD aDesign)
    : FCatalogue(aCatalogue), FPosition(aPosition), FDesign(aDesign)
{}

// Reads the position afresh on every call. FindScrewCountAK and RunChecksAK therefore see any
// edits made since Calc.
TAKCalculation::Inputs TAKCalculation::inputs() const
{
    const model::TAKPosition& p = FPosition;
    Inputs in;
    in.h = p.Traeger().FHoehe;
    in.h_ef = p.Traeger().FHoeheResttraeger;
    in.b = p.Traeger().FBreite;
    in.abstand = p.Auflager().FAbstand;
    in.b_A = p.Auflager().FBreite;
    in.l_A = p.Auflager().FLaenge;
    in.a = p.Auflager().FUeberstand;
    in.anordnung = p.Schrauben().FAnordnung;
    in.timber = calculation::CatalogueAdapter::timber(FCatalogue, p.Traeger().FFestigkeitsklasse);
    return in;
}

// Only screws whose SuitableAK is true become results. The filter is the only notch-specific part.
void TAKCalculation::InitResults()
{
    InitScrewResults(FPosition, FCatalogue, [](const model::TScrew& s) { return s.SuitableAK(); });
}

// The inputs are taken once before the search, so every screw result is checked against the same
// geometry and timber values.
void TAKCalculation::Calc()
{
    const Inputs in = inputs();
    SearchEveryResult(FPosition, [&](TAKResult& r, const ScrewInputs& s) { findScrewCount(r, in, s); });
}

void TAKCalculation::SelectResult()
{
    SelectScrewResult(FPosition);
}

// Reruns the count search for a single result, with that result's screw and article.
void TAKCalculation::FindScrewCountAK(TAKResult& aResult) const
{
    findScrewCount(aResult, inputs(), ScrewInputs::of(aResult.Screw, aResult.Article));
}

void TAKCalculation::RunChecksAK(TAKResult& aResult) const
{
    runChecks(aResult, inputs(), ScrewInputs::of(aResult.Screw, aResult.Article));
}

// Walks the count upward from 1 to cMaxAnzahlSchrauben, setting the count and running every check
// at each step. The walk rewrites r each time, so afterwards r holds the checks of the last count
// tried.
void TAKCalculation::findScrewCount(TAKResult& r, const Inputs& in, const ScrewInputs& s) const
{
    calculation::WalkCountUp(1, cMaxAnzahlSchrauben, [&](std::int32_t n) {
        r.AnzahlSchrauben = n;
        runChecks(r, in, s);
        return ScrewResultTraits<TAKResult>::check(r);
    });
}

namespace {

// Used when no timber values exist: every utilisation becomes 0 and is marked failed, so the
// result can never be chosen as passing.
void failAll(TAKResult& r)
{
    r.MaxAuslastungHolz = r.MaxAuslastungSchrauben = r.MaxAuslastung = 0;
    r.MaxAuslastungHolzOK = r.MaxAuslastungSchraubenOK = r.MaxAuslastungOK = false;
}

// Steps 4 to 9: anchoring lengths, minimum and actual spacings, with their messages.
void checkGeometry(TAKResult& r, double h, double h_ef, double b, engineering::TAnordnung anordnung,
                   const ScrewInputs& s, double rho_k)
{
    model::TMessageList& m = r.FMessageList;
    const double L = s.article.length;
    const double d = s.screw.d;
    const std::int32_t n = r.AnzahlSchrauben;

    // The crack plane runs through the notch corner at h_ef above the underside.
    switch (anordnung) {
    case engineering::antOben:
        // With the screw from above, the upper anchorage is the residual height h_ef and the lower
        // one is the rest of the length. Each effective length loses the head or tip allowance on
        // its side.
        r.Einbindetiefe_l_efo = h_ef - s.screw.l_head;
        r.Einbindetiefe_l_efu = L - h_ef - s.screw.l_tip;
        r.Verankerungslaenge_l_ado = h_ef;
        r.Verankerungslaenge_l_adu = L - h_ef;
        break;
    case engineering::antUnten: {
        // Worked example: h=400, h_ef=300, L=300, l_head=l_tip=10 gives c=100, l_efo=190,
        // l_efu=90, l_ado=200, l_adu=100.
        const double c = h - h_ef;
        r.Einbindetiefe_l_efo = L - c - s.screw.l_tip;
        r.Einbindetiefe_l_efu = c - s.screw.l_head;
        r.Verankerungslaenge_l_ado = L - c;
        r.Verankerungslaenge_l_adu = c;
        break;
    }
    // Any other arrangement gives zero lengths. These fail the penetration checks below unless the
    // minimum is zero.
    default:
        r.Einbindetiefe_l_efo = r.Einbindetiefe_l_efu = 0;
        r.Verankerungslaenge_l_ado = r.Verankerungslaenge_l_adu = 0;
        break;
    }

    const double minPenetration = calculation::TSkarvelCalculation::GetMinPenetrationDepth(s.screw, 90.0);
    // The negated comparison also raises the message when a length is NaN.
    if (!(minPenetration <= r.Verankerungslaenge_l_ado))
        m.NewMessage(msgEinbindetiefeOben, TMessageType::Error);
    if (!(minPenetration <= r.Verankerungslaenge_l_adu))
        m.NewMessage(msgEinbindetiefeUnten, TMessageType::Error);

    // The tip stays 5 mm inside the member.
    if ((anordnung == engineering::antUnten && !(h_ef - 5.0 >= r.Verankerungslaenge_l_ado)) ||
        (anordnung == engineering::antOben && !(h - h_ef - 5.0 >= r.Verankerungslaenge_l_adu)))
        m.NewMessage(msgZuLang, TMessageType::Error);

    // Below 12 d of beam height the rules of laterally loaded nails (EN 1995-1-1 Table 8.2), else
    // those of axially loaded screws (Table 8.6).
    double a_E0min, a_E90min, a_S90min;
    // For d=8: h=80 gives 96 > 80, so the nail rules apply; h=100 gives 96 <= 100, so the screw
    // rules apply.
    if (12.0 * d > h) {
        r.Abstaende = model::atNaegelEC5;
        a_E0min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_3c(false, d, rho_k);
        a_E90min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_4c(false, d, rho_k);
        a_S90min = calculation::TSkarvelCalculation::GetMindestAbstaendeNaegel_a_2(false, d, rho_k, 90.0);
    } else {
        r.Abstaende = model::atSchraubenEC5;
        a_E0min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1CG(d);
        a_E90min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2CG(d);
        a_S90min = calculation::TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2(d);
    }
    // Worked example: d=10 and h=40 gives 5d=50 > 40, so the end distance is raised to at least
    // 150.
    if (d >= 8.0 && 5.0 * d > h)
        a_E0min = std::max(a_E0min, 15.0 * d);
    // A single screw has no neighbour across the width, so there is no spacing minimum to meet.
    if (n == 1)
        a_S90min = 0;
    r.Abstand_min_a_E0 = a_E0min;
    r.Abstand_min_a_E90 = a_E90min;
    r.Abstand_min_a_S90 = a_S90min;

    // One row across the width: a single screw on the axis, else the outer ones at the least edge
    // distance and the rest evenly between.
    r.Abstand_a_E0 = a_E0min;
    // Worked example: b=120, n=3, a_E90min=30 gives a_S90=(120-60)/2=30. With n=1 the screw sits
    // at 60 from each edge. If b < 2·a_E90min, the spacing turns negative.
    if (n <= 1) {
        r.Abstand_a_E90 = b / 2.0;
        r.Abstand_a_S90 = 0;
    } else {
        r.Abstand_a_E90 = a_E90min;
        r.Abstand_a_S90 = (b - 2.0 * a_E90min) / double(n - 1);
    }
    // Either distance falling short of its minimum raises the single width message.
    if (calculation::TSkarvelCalculation::FallsShort(r.Abstand_a_E90, r.Abstand_min_a_E90) ||
        calculation::TSkarvelCalculation::FallsShort(r.Abstand_a_S90, r.Abstand_min_a_S90))
        m.NewMessage(msgBreiteTraeger, TMessageType::Error);
}

} // namespace

void TAKCalculation::runChecks(TAKResult& r, const Inputs& in, const ScrewInputs& s) const
{
    model::TMessageList& m = r.FMessageList;
    // The list is cleared first, so each count of the search starts from no messages. None of the
    // checks below stops at an error; all of them run and add their messages.
    m.Clear();
    const model::TAKBelastung& belastung = FPosition.Belastung();
    const double h = in.h, h_ef = in.h_ef, L = s.article.length;

    if (s.pilotHole)
        m.NewMessage(msgVorbohren, TMessageType::Hint);
    if (s.minThickness > h)
        m.NewMessage(msgHoeheTraeger, TMessageType::Error);
    // Worked example: h=400 needs L >= 280, h_ef >= 200 and abstand <= 160. The negated forms also
    // fire on NaN, for example when h and h_ef are both 0.
    if (0.7 * h > L)
        m.NewMessage(msgVerankerungslaenge, TMessageType::Error);
    if (!(h_ef / h >= 0.5))
        m.NewMessage(msgResthoehe, TMessageType::Error);
    if (!(0.4 * h >= in.abstand))
        m.NewMessage(msgAbstandAuflager, TMessageType::Error);

    if (!in.timber) {
        // Without the strength class nothing can be verified.
        m.NewMessage(calculation::msgFestigkeitsklasseFehlt, TMessageType::Error);
        failAll(r);
        r.IsPlausible = false;
        // Returns before any proof or geometry step. IsPlausible is set false directly, since the
        // later verdict line is never reached.
        return;
    }
    const calculation::TimberValues& t = *in.timber;
    checkGeometry(r, h, h_ef, in.b, in.anordnung, s, t.rho_k);

    model::ak::TNachweise& nw = r.FNachweise;
    engineering::TBemessungslastenLC2& loads = nw.FBemessungslasten;
    // Design loads for both load cases; the loop further down shows they are indexed 0 and 1.
    CalcDesignLoads(loads, FDesign, belastung);
    const TLC2Double& V_d = loads.FV_d;
    const TLC2Double& k_mod = loads.Fk_mod;

    // The support itself: shown in the report only, no message and no utilisation.
    engineering::TNachweisDruckRechtwinkligLC2& druck = nw.FAuflagerdruck;
    druck.FDesign = FDesign;
    druck.FMaterial = t.tcm;
    // The notch sits at the beam end: the contact length is extended towards the end by at most the
    // overhang.
    druck.FAuflager = engineering::aufEnd;
    druck.Fa_l.FWert = in.a;
    druck.Fl_A.FWert = in.l_A;
    druck.Fl_1.FWert = belastung.FAbstandEinwirkung;
    druck.FF_c90d.FWert = V_d;
    // Only the narrower of beam and support carries the pressure.
    druck.Fb.FWert = std::min(in.b, in.b_A);
    druck.Fh = h_ef;
    druck.Ff_c90k.FWert = t.f_c90k;
    druck.Fk_mod.FWert = k_mod;
    druck.Fk_mod.FNorm = loads.Fk_mod_Norm;
    druck.FMaxMoeglicheAuslastung = 100;
    engineering::TCalculationDruckRechtwinkligLC2::Calc_Auslastung(druck);

    // Computed once and shared by both shear checks.
    const double f_vk = GetSchubUndTorsion_fvk(FDesign, t.tcm, t.f_vk);
    // Shear in the residual beam (EN 1995-1-1 6.1.7).
    engineering::TNachweisSchubspannungOld& schub = nw.FSchubspannungResttraeger;
    schub.FDesign = FDesign;
    schub.FV_d = V_d;
    schub.FMaterial = t.tcm;
    schub.Ff_vk = f_vk;
    schub.FNKL = belastung.FNutzungsklasse;
    schub.Fh = h_ef;
    schub.Fb = in.b;
    schub.Fk_mod = k_mod;
    schub.Fk_mod_Norm = loads.Fk_mod_Norm;
    schub.FMaxMoeglicheAuslastung = 100;
    CalcNachweisSchubspannung(schub);
    calculation::AddDesignMessages(m, schub.FMessages);

    // The unreinforced notch (EN 1995-1-1 6.5.2), for the report only.
    engineering::TNachweisSchubspannungAusklinkungOld& kerbe = nw.FSchubspannungAusklinkung;
    kerbe.FDesign = FDesign;
    kerbe.FV_d = V_d;
    kerbe.FMaterial = t.tcm;
    kerbe.Ff_vk = f_vk;
    kerbe.FNKL = belastung.FNutzungsklasse;
    kerbe.Fh = h;
    kerbe.Fh_ef = h_ef;
    kerbe.Fb = in.b;
    kerbe.Fk_mod = k_mod;
    kerbe.Fk_mod_Norm = loads.Fk_mod_Norm;
    // Worked example: l_A=100 and abstand=60 give x=50+60=110, measured from the middle of the
    // support to the notch corner.
    kerbe.Fx = in.l_A / 2.0 + in.abstand;
    kerbe.FMaxMoeglicheAuslastung = 100;
    CalcNachweisSchubspannungAusklinkung(kerbe);

    // The screws carry the tension perpendicular to the grain at the notch corner.
    model::ak::TNachweisSchrauben& sn = nw.FSchrauben;
    sn.FBemessungslasten.FV_d = V_d;
    sn.FBemessungslasten.Fh = h;
    sn.FBemessungslasten.Fh_ef = h_ef;
    // Derives the tension perpendicular to the grain at the notch corner from V_d, h and h_ef. All
    // screw checks below use this tension as their action.
    CalcBemessungslastenAusklinkungOld(sn.FBemessungslasten);
    calculation::AddDesignMessages(m, sn.FBemessungslasten.FMessages);
    const TLC2Double& F_t90d = sn.FBemessungslasten.FF_t90d;
    // The screw count enters the resistance parameters below as a floating value.
    const double n = r.AnzahlSchrauben;

    engineering::TNachweisHerausziehenAusklinkung& hz = sn.FHerausziehen;
    hz.FAnordnung = in.anordnung;
    hz.FF_t90d = F_t90d;
    // One withdrawal check, run for each side of the crack plane. The two runs differ only in
    // their effective length.
    const auto withdrawal = [&](engineering::TNachweisGewindeV2& w, double l_ef) {
        w.FNachweisGefuehrt = true;
        w.FMaxMoeglicheAuslastung = 100;
        w.FV_d.FWert = F_t90d;
        engineering::TParameterGewinde_F_axalphaRd& p = w.FF_axalphaRd;
        p.FDesign = FDesign;
        p.FMaterial = t.tcm;
        p.Fmit_k_ax = false;
        p.Fmit_l_ef_LC2 = false;
        p.Fn_ef_Gleich_n = false;
        p.Fn_ef_V2 = false;
        p.Fn.FWert = n;
        calculation::CatalogueAdapter::fill(p, s.screw);
        p.Fl_ef.FWert = l_ef;
        p.Falpha.FWert = 90;
        p.Frho_k.FWert = t.rho_k;
        p.FNKL = belastung.FNutzungsklasse;
        p.FKLED = belastung.FKLED;
        // A thread that does not reach into the member (l_ef <= 0) has no resistance: the library
        // turns it into an infinite utilisation with a message, so the check fails.
        engineering::TCalculationGewinde::Calc_F_axalphaRd(p);
        w.FV_d.FFormelzeichen = QStringLiteral("F_{t,90,d");
        w.FV_d.FNorm = sn.FBemessungslasten.FF_t90d_Norm;
        engineering::TCalculationGewinde::Calc_Auslastung(w);
    };
    withdrawal(hz.FHerausziehenOben, r.Einbindetiefe_l_efo);
    withdrawal(hz.FHerausziehenUnten, r.Einbindetiefe_l_efu);
    // The combined check shows the upper side's resistance.
    hz.FF_axalphaRd = hz.FHerausziehenOben.FF_axalphaRd.FF_axalphaRd.FWert;

    engineering::TNachweisKopfdurchzugV2& kopf = hz.FKopfdurchzug;
    kopf.FMaxMoeglicheAuslastung = 100;
    kopf.FV_d.FWert = F_t90d;
    engineering::TParameterKopfdurchzug_F_axalphaRd& kp = kopf.FF_axalphaRd;
    kp.FDesign = FDesign;
    kp.FMaterial = t.tcm;
    kp.Fn_ef_Gleich_n = false;
    kp.Fn_ef_V2 = false;
    kp.Fn.FWert = n;
    calculation::CatalogueAdapter::fill(kp, s.screw);
    kp.Frho_k.FWert = t.rho_k;
    kp.FNKL = belastung.FNutzungsklasse;
    kp.FKLED = belastung.FKLED;
    engineering::TCalculationKopfdurchzug::Calc_F_axalphaRd(kp);
    kopf.FV_d.FFormelzeichen = QStringLiteral("F_{t,90,d");
    kopf.FV_d.FNorm = sn.FBemessungslasten.FF_t90d_Norm;
    engineering::TCalculationKopfdurchzug::Calc_Auslastung(kopf);
    // A head without resistance (no head parameter) or without action is not a check of its own:
    // the thread on the head's side then carries alone.
    const TLC2Double& rdKopf = kp.FF_axalphaRd.FWert;
    // The head counts only if both load cases have positive resistance and the head check produced
    // a positive utilisation.
    kopf.FNachweisGefuehrt = rdKopf[0] > 0 && rdKopf[1] > 0 && kopf.FMaxAuslastung > 0;

    // On the head's side of the crack plane the better of thread and head counts.
    const TLC2Double& eo = hz.FHerausziehenOben.FAuslastung.FWert;
    const TLC2Double& eu = hz.FHerausziehenUnten.FAuslastung.FWert;
    const TLC2Double& ek = kopf.FAuslastung.FWert;
    // Worked example, antUnten: eo=60, eu=120, ek=80 gives max(60, min(120, 80))=80. Without the
    // head check it would be max(60, 120)=120.
    for (int lc = 0; lc < 2; ++lc) {
        if (!kopf.FNachweisGefuehrt)
            hz.FAuslastung[lc] = MaxUtilisation(eo[lc], eu[lc]);
        else if (in.anordnung == engineering::antOben)
            hz.FAuslastung[lc] = MaxUtilisation(MinUtilisation(eo[lc], ek[lc]), eu[lc]);
        else
            hz.FAuslastung[lc] = MaxUtilisation(eo[lc], MinUtilisation(eu[lc], ek[lc]));
    }
    hz.FNachweisGefuehrt = true;
    hz.FMaxMoeglicheAuslastung = 100;
    // The messages are rebuilt from the parts. Head messages are added only when the head counts,
    // so a head without resistance adds no error of its own.
    hz.FMessages.clear();
    hz.FMessages.append(hz.FHerausziehenOben.FMessages);
    hz.FMessages.append(hz.FHerausziehenUnten.FMessages);
    if (kopf.FNachweisGefuehrt)
        hz.FMessages.append(kopf.FMessages);
    engineering::ApplyVerdict(hz);
    calculation::AddDesignMessages(m, hz.FMessages);

    engineering::TNachweisZugfestigkeit& zug = sn.FZugfestigkeit;
    zug.FDesign = FDesign;
    zug.FV_d = F_t90d;
    zug.Fn = n;
    calculation::CatalogueAdapter::fill(zug, s.screw);
    zug.FMaxMoeglicheAuslastung = 100;
    CalcNachweisZugfestigkeit(zug);
    calculation::AddDesignMessages(m, zug.FMessages);

    // The timber utilisation is the residual-beam shear alone. The support pressure and the
    // unreinforced notch are computed but feed neither utilisation nor verdict. The screw
    // utilisation is the larger of withdrawal and tensile strength.
    r.MaxAuslastungHolz = schub.FMaxAuslastung;
    r.MaxAuslastungHolzOK = r.MaxAuslastungHolz <= 100.0;
    r.MaxAuslastungSchrauben = MaxUtilisation(hz.FMaxAuslastung, zug.FMaxAuslastung);
    r.MaxAuslastungSchraubenOK = r.MaxAuslastungSchrauben <= 100.0;
    r.MaxAuslastung = MaxUtilisation(r.MaxAuslastungHolz, r.MaxAuslastungSchrauben);
    r.MaxAuslastungOK = r.MaxAuslastung <= 100.0;
    // Plausible only when no step added an error. This includes the geometry messages, which do
    // not enter any utilisation.
    r.IsPlausible = !m.HasErrors();
}

} // namespace modules::reinforcement
