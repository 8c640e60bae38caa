// Steps 11 to 15 of the beam strengthening check chain: the composite beam by the gamma method
// (EN 1995-1-1 Annex B) at the time of assembly and at the end of the service life, its stresses per
// region, its deflection, the screw proofs and the utilisations.
#include "calculation/design_messages.h"
#include "calculation/screw_inputs.h"
#include "calculation/skarvel_calculation.h"
#include "calculation/utilisation.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/calc/ba_chain.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"

#include <algorithm>
#include <array>
#include <limits>

namespace modules::strengthening {

using calculation::MaxUtilisation;
using calculation::MinUtilisation;
using calculation::TSkarvelCalculation;
using engineering::TLC2Double;
using model::ba::TBAResult;

namespace {

constexpr double cMaxAuslastung = 100.0;

// A member of the section: the timber with its size.
struct Member
{
    const calculation::TimberValues& t;
    double h;
    double b;
};

template <class Record> void prepare(Record& w, engineering::TTCD aDesign, const TLC2Double& k_mod)
{
    w.FNachweisGefuehrt = true;
    w.FMaxMoeglicheAuslastung = cMaxAuslastung;
    w.FDesign = aDesign;
    w.Fk_mod = k_mod;
}

// Step 11: design loads, shear forces (for the screws and for the shear stress) and moments of the
// support region and the middle region.
void CalcSchnittgroessen(model::ba::TNachweise& nw, const BAInputs& in)
{
    const model::TBABelastung& b = *in.belastung;
    engineering::TBemessungslastenLC2& loads = nw.FBemessungslasten;
    calculation::CalcDesignLoads(loads, in.design, b);
    nw.FQuerkraft.Fv_d = loads.FV_d;
    nw.FQuerkraft.Fs = in.span;
    TSkarvelCalculation::CalcQuerkraftLC2(nw.FQuerkraft);
    nw.FQuerkraftSchub.FDesign = in.design;
    nw.FQuerkraftSchub.Fv_d = loads.FV_d;
    nw.FQuerkraftSchub.Fs = in.span;
    nw.FQuerkraftSchub.Fl_A = in.l_A / 1000.0;
    nw.FQuerkraftSchub.Fh = in.h_BT / 1000.0;
    TSkarvelCalculation::CalcQuerkraftSchubLC2(nw.FQuerkraftSchub);
    nw.FMoment.Fv_d = loads.FV_d;
    nw.FMoment.Fs = in.span;
    TSkarvelCalculation::CalcMomentLC2(nw.FMoment);
}

// Bending with compression of the upper member, bending with tension of the lower member and the
// shear stress of the existing beam in one region at one time.
void verifyRegion(engineering::TBereichBalkenaufdoppelung& region, const Member& upper, const Member& lower,
                  const calculation::TimberValues& existing, const BAInputs& in, const TLC2Double& k_mod,
                  model::TMessageList& m)
{
    const auto bending = [&](engineering::TNachweisBiegung& w, const Member& p, const TLC2Double& M_d) {
        prepare(w, in.design, k_mod);
        w.FM_d = M_d;
        w.FMaterial = p.t.tcm;
        w.Frho_k = p.t.rho_k;
        w.Fh = p.h;
        w.Fb = p.b;
        w.Ff_mk = p.t.f_mk;
        TSkarvelCalculation::CalcNachweisBiegung(w);
    };
    engineering::TNachweisBiegungDruckParallel& bd = region.FBiegungDruck;
    bd.FNachweisGefuehrt = true;
    bd.FMaxMoeglicheAuslastung = cMaxAuslastung;
    bending(bd.FBiegung, upper, bd.FSchnittgroessen.FM_yd);
    prepare(bd.FDruck, in.design, k_mod);
    bd.FDruck.FF_c0d = bd.FSchnittgroessen.FN_d;
    bd.FDruck.FMaterial = upper.t.tcm;
    bd.FDruck.Ff_c0k = upper.t.f_c0k;
    bd.FDruck.Fh = upper.h;
    bd.FDruck.Fb = upper.b;
    TSkarvelCalculation::CalcNachweisDruckParallel(bd.FDruck);
    TSkarvelCalculation::CalcNachweisBiegungDruckParallel(bd);
    calculation::AddDesignMessages(m, bd.FMessages);

    engineering::TNachweisBiegungZugParallel& bz = region.FBiegungZug;
    bz.FNachweisGefuehrt = true;
    bz.FMaxMoeglicheAuslastung = cMaxAuslastung;
    bending(bz.FBiegung, lower, bz.FSchnittgroessen.FM_yd);
    prepare(bz.FZug, in.design, k_mod);
    bz.FZug.FF_t0d = bz.FSchnittgroessen.FN_d;
    bz.FZug.FMaterial = lower.t.tcm;
    bz.FZug.Frho_k = lower.t.rho_k;
    bz.FZug.Ff_t0k = lower.t.f_t0k;
    bz.FZug.Fh = lower.h;
    bz.FZug.Fb = lower.b;
    TSkarvelCalculation::CalcNachweisZugParallel(bz.FZug);
    TSkarvelCalculation::CalcNachweisBiegungZugParallel(bz);
    calculation::AddDesignMessages(m, bz.FMessages);

    // The existing beam carries the shear.
    engineering::TNachweisSchubspannungBiegetraeger& v = region.FSchub;
    prepare(v, in.design, k_mod);
    v.FMaterial = existing.tcm;
    v.Ff_vk = TSkarvelCalculation::GetSchubUndTorsion_fvk(in.design, existing.tcm, existing.f_vk);
    TSkarvelCalculation::CalcNachweisSchubspannungBiegetraeger(v);
    calculation::AddDesignMessages(m, v.FMessages);
}

// Step 12: the composite beam of the upper member, the lower member and, for the shear stress, the
// existing beam; its internal forces and the stress proofs at t0 and t-infinity.
void CalcSpannungen(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    model::ba::TNachweise& nw = r.FNachweise;
    model::TMessageList& m = r.FMessageList;
    const calculation::TimberValues& tBT = *in.timberBT;
    const calculation::TimberValues& tVT = *in.timberVT;
    const Member existing{tBT, in.h_BT, in.b_BT};
    const Member reinforcing{tVT, in.h_VT, in.b_VT};
    const Member& upper = in.oben ? reinforcing : existing;
    const Member& lower = in.oben ? existing : reinforcing;

    engineering::TNachweisSpannungenSchraubenBalkenaufdoppelung& sp = nw.FSpannungenSchrauben;
    engineering::TBiegestabBalkenaufdoppelung& b = sp.FBiegestab;
    b.FK_ser = TSkarvelCalculation::GetVerschiebungsmodul_K_ser(
        s.screw.d, std::min(r.Verankerungslaenge_l_adk, r.Verankerungslaenge_l_ads));
    b.FDesign = in.design;
    b.FMaterial1 = tVT.tcm;
    b.FMaterial2 = tBT.tcm;
    b.FNutzungsklasse = in.belastung->FNutzungsklasse;
    b.Fl = in.l;
    b.Fn = r.AnzahlSchraubenreihen;
    b.Fs_1 = r.Abstand_a_S0[0];
    b.Fs_2 = r.Abstand_a_S0[1];
    b.Falpha = 45;
    b.Fh = {upper.h, lower.h, existing.h};
    b.Fb = {upper.b, lower.b, existing.b};
    b.FEModul = {upper.t.E_0mean, lower.t.E_0mean, existing.t.E_0mean};
    TSkarvelCalculation::CalcBiegestab(b);
    TSkarvelCalculation::CalcSchnittgroessenBalkenaufdoppelungMN(nw.FQuerkraft, nw.FQuerkraftSchub,
                                                                 nw.FMoment, sp);
    calculation::AddDesignMessages(m, sp.FMessages);
    const TLC2Double& k_mod = nw.FBemessungslasten.Fk_mod;
    for (engineering::TZeitpunktBalkenaufdoppelung* t : {&sp.FZeitpunkt_t0, &sp.FZeitpunkt_too}) {
        verifyRegion(t->FAuflagerbereich, upper, lower, tBT, in, k_mod, m);
        verifyRegion(t->FMittelbereich, upper, lower, tBT, in, k_mod, m);
    }
}

// Step 13: the deflections of the composite beam in the service state at t-infinity against the span
// limits; the precamber counts against the net final deflection only.
void CalcDurchbiegung(TBAResult& r, const BAInputs& in)
{
    const model::TBABelastung& b = *in.belastung;
    engineering::TNachweisDurchbiegung& w = r.FNachweise.FDurchbiegung;
    w.Fg_k = r.FNachweise.FBemessungslasten.FG_k;
    w.Fq_k = r.FNachweise.FBemessungslasten.FQ_k;
    w.Fl = in.l;
    w.FEI_ef = r.FNachweise.FSpannungenSchrauben.FBiegestab.FGebrauchstauglichkeit_too.FEI_ef;
    w.FNutzungsklasse = b.FNutzungsklasse;
    w.Fpsi_2 = GetKombinationsbeiwert_psi_2(b.FKombinationsbeiwert);
    w.Fw_inst_user = b.FDurchbiegung_winst;
    w.Fw_netfin_user = b.FDurchbiegung_wnetfin;
    w.Fw_fin_user = b.FDurchbiegung_wfin;
    w.Fw_c = in.w_c;
    w.FMaxMoeglicheAuslastung = cMaxAuslastung;
    // A limit divisor of 0 leaves no limit: the library fails the proof with its message.
    TSkarvelCalculation::CalcNachweisDurchbiegung(w);
    calculation::AddDesignMessages(r.FMessageList, w.FMessages);
}

// The screw proofs of one region at one time, from the design force of one screw.
void verifyScrews(engineering::TNachweisSchraubenBalkenaufdoppelung& p, TBAResult& r, const BAInputs& in,
                  const calculation::ScrewInputs& s, const TLC2Double& k_mod)
{
    const auto withdrawal = [&](engineering::TNachweisHerausziehen& w, const calculation::TimberValues& t,
                                double l_ef) {
        prepare(w, in.design, k_mod);
        w.FV_d = p.FF_d;
        w.FMaterial = t.tcm;
        w.Fn = 1;
        w.Fn_ef = 1;
        calculation::CatalogueAdapter::fill(w, s.screw);
        w.Fl_ef = l_ef;
        w.Falpha = 45;
        w.Frho_k = t.rho_k;
        w.FF_axalphaRk = TSkarvelCalculation::GetHerausziehenSchraubenI_F_axalphaRk(
                             w.Fn_ef, w.Ff_axk, w.Fd, w.Fl_ef, w.Falpha, w.Frho_k, w.Frho_a) /
                         1000.0;
        TSkarvelCalculation::CalcNachweisHerausziehen(w);
    };
    withdrawal(p.FHerausziehenVerstaerkung, *in.timberVT, r.Einbindetiefe_l_efk);
    withdrawal(p.FHerausziehenBestand, *in.timberBT, r.Einbindetiefe_l_efs);

    engineering::TNachweisKopfdurchzug& k = p.FKopfdurchzugVerstaerkung;
    prepare(k, in.design, k_mod);
    k.FV_d = p.FF_d;
    k.FMaterial = in.timberVT->tcm;
    k.Fn = 1;
    k.Fn_ef = 1;
    calculation::CatalogueAdapter::fill(k, s.screw);
    k.Frho_k = in.timberVT->rho_k;
    TSkarvelCalculation::CalcNachweisKopfdurchzug(k);

    engineering::TNachweisZugfestigkeit& z = p.FZugfestigkeit;
    z.FNachweisGefuehrt = true;
    z.FMaxMoeglicheAuslastung = cMaxAuslastung;
    z.FDesign = in.design;
    z.FV_d = p.FF_d;
    z.Fn = 1;
    calculation::CatalogueAdapter::fill(z, s.screw);
    TSkarvelCalculation::CalcNachweisZugfestigkeit(z);
}

// Step 15 for the screws of one region at one time: the anchorage in the reinforcing beam (the
// better of thread and head where the head bears), the thread in the existing beam and the steel.
// The messages of the proofs that count become errors of the result.
double screwUtilisation(const engineering::TNachweisSchraubenBalkenaufdoppelung& p, bool aHeadBears,
                        model::TMessageList& m)
{
    const engineering::TNachweisHerausziehen& w = p.FHerausziehenVerstaerkung;
    const engineering::TNachweisKopfdurchzug& k = p.FKopfdurchzugVerstaerkung;
    double anchorage = w.FMaxAuslastung;
    if (aHeadBears) {
        anchorage = MinUtilisation(w.FMaxAuslastung, k.FMaxAuslastung);
        // Either carries the force alone: only the one that counts may fail the result.
        calculation::AddDesignMessages(m, k.FMaxAuslastung < w.FMaxAuslastung ? k.FMessages : w.FMessages);
    } else {
        calculation::AddDesignMessages(m, w.FMessages);
    }
    calculation::AddDesignMessages(m, p.FHerausziehenBestand.FMessages);
    calculation::AddDesignMessages(m, p.FZugfestigkeit.FMessages);
    calculation::AddDesignMessages(m, p.FMessages);
    return MaxUtilisation(
        anchorage, MaxUtilisation(p.FHerausziehenBestand.FMaxAuslastung, p.FZugfestigkeit.FMaxAuslastung));
}

double regionUtilisation(const engineering::TBereichBalkenaufdoppelung& b)
{
    return MaxUtilisation(MaxUtilisation(b.FBiegungDruck.FMaxAuslastung, b.FBiegungZug.FMaxAuslastung),
                          b.FSchub.FMaxAuslastung);
}

} // namespace

bool HeadBearsBA(engineering::TFastenerHeadType aHead)
{
    return aHead == engineering::TFastenerHeadType::Countersunk ||
           aHead == engineering::TFastenerHeadType::Wafer || aHead == engineering::TFastenerHeadType::Pan;
}

void VerifyBA(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    model::ba::TNachweise& nw = r.FNachweise;
    CalcSchnittgroessen(nw, in);
    CalcSpannungen(r, in, s);
    CalcDurchbiegung(r, in);

    // Step 14: withdrawal, head pull-through and tension of one screw in each region at each time.
    engineering::TNachweisSpannungenSchraubenBalkenaufdoppelung& sp = nw.FSpannungenSchrauben;
    const TLC2Double& k_mod = nw.FBemessungslasten.Fk_mod;
    const std::array<engineering::TBereichBalkenaufdoppelung*, 4> regions = {
        &sp.FZeitpunkt_t0.FAuflagerbereich, &sp.FZeitpunkt_t0.FMittelbereich,
        &sp.FZeitpunkt_too.FAuflagerbereich, &sp.FZeitpunkt_too.FMittelbereich};
    for (engineering::TBereichBalkenaufdoppelung* b : regions)
        verifyScrews(b->FSchrauben, r, in, s, k_mod);

    // Step 15: the timber (twelve stress proofs and the deflection), the screws and the whole, each
    // against the fixed 100 %; a utilisation that is not a number never passes.
    double holz = nw.FDurchbiegung.FMaxAuslastung;
    double schrauben = -std::numeric_limits<double>::infinity();
    const bool bears = HeadBearsBA(s.screw.head);
    for (const engineering::TBereichBalkenaufdoppelung* b : regions) {
        holz = MaxUtilisation(holz, regionUtilisation(*b));
        schrauben = MaxUtilisation(schrauben, screwUtilisation(b->FSchrauben, bears, r.FMessageList));
    }
    r.MaxAuslastungHolz = holz;
    r.MaxAuslastungHolzOK = holz <= cMaxAuslastung;
    r.MaxAuslastungSchrauben = schrauben;
    r.MaxAuslastungSchraubenOK = schrauben <= cMaxAuslastung;
    r.MaxAuslastung = MaxUtilisation(holz, schrauben);
    r.MaxAuslastungOK = r.MaxAuslastung <= cMaxAuslastung;
}

} // namespace modules::strengthening
