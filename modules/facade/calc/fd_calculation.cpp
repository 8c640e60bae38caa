// The facade screw calculation: candidates, the shear and suction chains per wind area, and their
// recomputations.
#include "modules/facade/calc/fd_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/candidates.h"
#include "calculation/screw_checks.h"
#include "calculation/screw_withdrawal.h"
#include "engineering/facade/common_facade.h"
#include "model/catalogue/screw.h"
#include "model/catalogue/screw_list.h"
#include "model/positions/facade/fd_position.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace modules::facade {

using namespace engineering;
using namespace calculation;
using model::TMessageType;
using model::fd::TFDResultSchrauben;
using model::fd::TFDResultSchubSchrauben;
using model::fd::TFDResultSogSchrauben;

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

// The area (A, B or C of the wall's kind) whose spacing a detail zone takes.
int areaOfZone(int aWall, int aZone)
{
    const int first = aWall < 2 ? int(TFacadeWindbereich::lA) : int(TFacadeWindbereich::wA);
    switch (TFacadeWindbereichDetail(aZone)) {
    case TFacadeWindbereichDetail::A1:
    case TFacadeWindbereichDetail::A2:
        return first;
    case TFacadeWindbereichDetail::B1:
    case TFacadeWindbereichDetail::B2:
        return first + 1;
    case TFacadeWindbereichDetail::C:
        break;
    }
    return first + 2;
}

// The screws on the designed walls: ceil(A / (e e_P)) per detail zone. A zone without area adds none; a
// zone with area but no spacing above 0 makes the count not computable.
std::int32_t screwCount(const ChainInputs& in, const TFacadeWindbereichDouble& e)
{
    std::int32_t total = 0;
    for (int w = 0; w < 4; ++w) {
        if (!in.walls[w])
            continue;
        for (int z = 0; z < 5; ++z) {
            const double A = in.wallAreas[w][z];
            if (A <= 0)
                continue;
            const double perScrew = e[areaOfZone(w, z)] * in.e_P; // m² of wall per screw
            if (!(perScrew > 0) || !std::isfinite(perScrew) || !std::isfinite(A))
                return model::cAnzahlNichtBerechenbar;
            total += std::int32_t(std::ceil(A / perScrew));
        }
    }
    return total;
}

// The screw utilisation of a result over the areas that count. An area without an admissible spacing is
// an error of the result (unless it has one already: then its proofs did not run).
void auslastung(TFDResultSchrauben& r, const ChainInputs& in)
{
    bool notComputable = false;
    r.MaxAuslastungSchrauben = FastenerUtilisation(in.counts, r.e_Calc, r.e, notComputable);
    if (notComputable && !r.FMessageList.HasErrors())
        r.FMessageList.NewMessage(msgAbstandNichtBerechenbarWindbereich, TMessageType::Error);
}

// Timber utilisation of a shear result: insulation and counter batten over the areas that count.
double timberUtilisation(const model::fd::TNachweiseSchubSchrauben& n, const calculation::AreaMask& counts)
{
    const auto lc2 = [&counts](const TLC2FacadeWindbereichDouble& v) {
        return LargerUtilisation(MaxOverAreas(counts, v[0]), MaxOverAreas(counts, v[1]));
    };
    return LargerUtilisation(
        MaxOverAreas(counts, n.FPressungDaemmung.FAuslastung),
        LargerUtilisation(lc2(n.FSpannungKl.FAuslastung_Biegung), lc2(n.FSpannungKl.FAuslastung_Schub)));
}

// The proofs of the insulation and the counter batten that did not run: nothing of an earlier run
// remains, and no utilisation passes.
void notVerified(model::fd::TNachweiseSchubSchrauben& n)
{
    n.FPressungDaemmung = {};
    n.FSpannungKl = {};
    n.FPressungDaemmung.FAuslastung.fill(inf);
    n.FSpannungKl.FAuslastung.fill(inf);
    for (int lc = 0; lc < 2; ++lc) {
        n.FSpannungKl.FAuslastung_Biegung[lc].fill(inf);
        n.FSpannungKl.FAuslastung_Schub[lc].fill(inf);
    }
}

// The screw proofs that did not run: spacings 0, records empty.
void notVerified(TFDResultSchrauben& r, model::fd::TNachweiseSchrauben& n)
{
    r.e_Calc = {};
    r.e_Max = {};
    r.e = {};
    n.FKopfdurchzugKl = {};
    n.FHerausziehenKl = {};
    n.FHerausziehenUk = {};
    n.FZugfestigkeit = {};
}

void addScrewRecordMessages(TFDResultSchrauben& r, const model::fd::TNachweiseSchrauben& n)
{
    AddDesignMessages(r.FMessageList, n.FKopfdurchzugKl.FMessages);
    AddDesignMessages(r.FMessageList, n.FHerausziehenKl.FMessages);
    AddDesignMessages(r.FMessageList, n.FHerausziehenUk.FMessages);
    AddDesignMessages(r.FMessageList, n.FZugfestigkeit.FMessages);
}

// The checks of a screw at the angle before its verifications, with the minimum spacing along the grain
// and the edge distance of 3d.
void screwChecks(TFDResultSchrauben& r, const ScrewValues& s, const ChainInputs& in, double aAngle,
                 const ScrewCheckMessages& aRole)
{
    const ScrewBuildUp b{in.h_Kl, in.b_Kl, in.t_D + in.t_S, in.h_P, in.a_E90_Kl, in.a_E90_Uk};
    const ScrewLengths l =
        CheckScrew(r.FMessageList, s, CatalogueAdapter::article(*r.Article), b, aAngle, aRole);
    r.l_ad_Kl = l.l_ad_Kl;
    r.l_ef_Kl = l.l_ef_Kl;
    r.l_ad_Uk = l.l_ad_member;
    r.l_ef_Uk = l.l_ef_member;
    r.Abstand_min_a_S0 = 25 * s.d;
    r.Abstand_min_a_E90 = 3 * s.d;
}

} // namespace

double FacadePairTraits::smallestSpacing(const model::TFDPosition&, const TFDResultSchrauben& r)
{
    double smallest = inf;
    for (const double e : r.e)
        smallest = std::isnan(e) ? e : std::min(smallest, e);
    return smallest;
}

TFacadeWindbereichDouble TFDCalculation::AuslastungBereiche(const TFDResultSchrauben& r)
{
    return FastenerUtilisations(r.e_Calc, r.e);
}

ChainInputs TFDCalculation::inputs() const
{
    const model::TFDPosition& p = FPosition;
    const model::fd::TFDResult& r = p.Result();
    ChainInputs in;
    in.design = FDesign;
    in.alpha = p.Schrauben().FEinschraubwinkelSchub;
    in.h_Kl = p.Konterlattung().FHoehe;
    in.b_Kl = p.Konterlattung().FBreite;
    in.h_P = p.Pfosten().FHoehe;
    in.b_P = p.Pfosten().FBreite;
    in.t_D = p.Daemmstoff().FDicke;
    in.t_S = p.Schalung().FDicke;
    in.f_D = p.Daemmstoff().FDruckfestigkeit;
    in.E_D = p.Daemmstoff().FEModul;
    in.e_P = p.Pfosten().FAbstand / 1000;
    in.e_b = p.Traglattung().FAbstand / 1000;
    in.a_E90_Kl = r.Abstand_a_E90_Kl;
    in.a_E90_Uk = r.Abstand_a_E90_Uk;
    in.post = TimberOrUnknown(FCatalogue, p.Pfosten().FFestigkeitsklasse);
    in.counterBatten = TimberOrUnknown(FCatalogue, p.Konterlattung().FFestigkeitsklasse);
    in.k_mod = r.k_mod;
    const model::fd::TFDBemessungswerte& v = r.FBemessungswerte;
    in.fShear = v.Ff_p_Schubschrauben;
    in.fSuction = v.Ff_s_Sogschrauben;
    // The insulation and batten records work in N/m².
    for (int i = 0; i < 6; ++i) {
        in.w_pDaemmung[i] = 1000 * v.Ff_s_Daemmung[i];
        in.w_pKonterlatte[i] = 1000 * v.Ff_s_Konterlatte[i];
        in.counts[i] = r.FWindbereiche.FLaenge[i] > 0;
    }
    in.dDaemmung = 1000 * v.Ff_p_Daemmung;
    in.dKonterlatte = 1000 * v.Ff_p_Konterlatte;
    const model::TFDGebaeude& g = p.Gebaeude();
    in.walls = {g.FLangeSeite1, g.FLangeSeite2, g.FBreiteSeite1, g.FBreiteSeite2};
    in.wallAreas = {r.FWindbereiche.FFlaeche_Al1, r.FWindbereiche.FFlaeche_Al2, r.FWindbereiche.FFlaeche_Aw1,
                    r.FWindbereiche.FFlaeche_Aw2};
    return in;
}

void TFDCalculation::InitResults()
{
    AddCandidates<FacadePairTraits>(
        FPosition, FCatalogue.screws, FCatalogue.screwArticles,
        [](const model::TScrewArticle& a) { return a.GUIDScrew(); },
        [](const model::TScrew& s, const model::TScrewArticle&) { return s.SuitableIS(); });
    FChoice.Prepare(FPosition);
}

void TFDCalculation::Calc()
{
    CalcCommonFD();
    const ChainInputs in = inputs();
    RunChains(
        FPosition, [&](TFDResultSchubSchrauben& r) { calcSchub(r, in); },
        [&](TFDResultSogSchrauben& r) { calcSog(r, in); });
}

void TFDCalculation::calcSchub(TFDResultSchubSchrauben& r, const ChainInputs& in)
{
    static constexpr ScrewCheckMessages role{msgPilotHoleSchub,
                                             msgPfostenHoeheSchub,
                                             msgKonterlatteHoeheSchub,
                                             msgKonterlatteBreiteSchub,
                                             msgEinbindetiefeKonterlatteSchub,
                                             msgEinbindetiefePfostenSchub,
                                             msgZuLangSchub,
                                             msgPfostenBreiteSchub};
    const ScrewValues s = CatalogueAdapter::screw(*r.Screw);
    screwChecks(r, s, in, in.alpha, role);
    model::TMessageList& m = r.FMessageList;

    const bool verified = !m.HasErrors();
    if (verified) {
        verify(r, s, r.FNachweise, in, true);
        // A proof without resistance or with a load that is not a number fails the result before its
        // spacings are used.
        addScrewRecordMessages(r, r.FNachweise);
    } else {
        // Nothing of an earlier run may remain: equal inputs give equal results.
        notVerified(r, r.FNachweise);
    }
    const auto timberMessages = [&] {
        AddDesignMessages(m, r.FNachweise.FPressungDaemmung.FMessages);
        AddDesignMessages(m, r.FNachweise.FSpannungKl.FMessages);
    };
    recomputeSchub(r, in);
    timberMessages();
    // Closer screws for the insulation and the counter batten, only where both proofs could be made.
    if (!m.HasErrors() && ReduceSpacings(r.e, r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl, [&] {
            pressung(r, in);
            spannung(r, in);
        })) {
        recomputeSchub(r, in);
        timberMessages();
    }
    r.IsPlausible = !m.HasErrors();
}

void TFDCalculation::calcSog(TFDResultSogSchrauben& r, const ChainInputs& in)
{
    static constexpr ScrewCheckMessages role{msgPilotHoleSog,
                                             msgPfostenHoeheSog,
                                             msgKonterlatteHoeheSog,
                                             msgKonterlatteBreiteSog,
                                             msgEinbindetiefeKonterlatteSog,
                                             msgEinbindetiefePfostenSog,
                                             msgZuLangSog,
                                             msgPfostenBreiteSog};
    const ScrewValues s = CatalogueAdapter::screw(*r.Screw);
    screwChecks(r, s, in, 90, role);
    r.Abstand_min_a_E0 = 25 * s.d;
    if (!r.FMessageList.HasErrors()) {
        verify(r, s, r.FNachweise, in, false);
        addScrewRecordMessages(r, r.FNachweise);
    } else {
        notVerified(r, r.FNachweise);
    }
    recomputeSog(r, in);
    r.IsPlausible = !r.FMessageList.HasErrors();
}

void TFDCalculation::verify(TFDResultSchrauben& r, const ScrewValues& s, model::fd::TNachweiseSchrauben& n,
                            const ChainInputs& in, bool aSchub) const
{
    // Shear screws: the dead load alone (load case 1) at the angle α; suction screws: the wind suction
    // (load case 2) at 90°.
    const double angle = aSchub ? in.alpha : 90.0;
    const double k_mod = in.k_mod[aSchub ? 0 : 1];
    const TFacadeWindbereichDouble& f = aSchub ? in.fShear : in.fSuction;
    const TimberValues& kl = in.counterBatten;

    // The counter batten holds the screw by its head ...
    TNachweisKopfdurchzugFassade& kd = n.FKopfdurchzugKl;
    kd.FDesign = in.design;
    kd.FMaterial = kl.tcm;
    kd.Fk_mod = k_mod;
    CatalogueAdapter::fill(kd, s);
    kd.Frho_k = kl.rho_k;
    kd.Fmax_f_z = f;
    TCalculationCommonFacade::CalcNachweisKopfdurchzug(kd);

    // ... or by the thread below the head.
    TNachweisHerausziehenKlFassade& hk = n.FHerausziehenKl;
    SetBattenWithdrawal(hk, s, r.l_ef_Kl, angle, kl.rho_k);
    hk.FDesign = in.design;
    hk.FMaterial = kl.tcm;
    hk.Fk_mod = k_mod;
    hk.Fmax_f_z = f;
    TCalculationCommonFacade::CalcNachweisHerausziehenKl(hk);

    // Withdrawal from the post, reduced by thick (k_1) or soft (k_2) insulation.
    TNachweisHerausziehenUkFassade& hu = n.FHerausziehenUk;
    SetMemberWithdrawal(hu, s, r.l_ef_Uk, angle, in.post.rho_k, in.t_D, in.f_D);
    hu.FDesign = in.design;
    hu.FMaterial = in.post.tcm;
    hu.Fk_mod = k_mod;
    hu.Fmax_f_z = f;
    TCalculationCommonFacade::CalcNachweisHerausziehenUk(hu);

    TNachweisZugfestigkeitFassade& zf = n.FZugfestigkeit;
    zf.FDesign = in.design;
    CatalogueAdapter::fill(zf, s);
    zf.Fmax_f_z = f;
    TCalculationCommonFacade::CalcNachweisZugfestigkeit(zf);

    // Head pull-through and withdrawal in the batten are alternatives: the larger spacing counts.
    for (int i = 0; i < 6; ++i)
        r.e_Calc[i] = std::min({std::max(kd.Fe[i], hk.Fe[i]), hu.Fe[i], zf.Fe[i]});
    SpacingsFromCalc(r.e_Calc, r.e_Max, r.e);
}

void TFDCalculation::recomputeSchub(TFDResultSchubSchrauben& r, const ChainInputs& in)
{
    // Nothing of the screws or of the timber is verified for a result with errors.
    if (r.FMessageList.HasErrors())
        r.MaxAuslastungSchrauben = inf;
    else
        auslastung(r, in);
    if (r.FMessageList.HasErrors()) {
        notVerified(r.FNachweise);
    } else {
        pressung(r, in);
        spannung(r, in);
    }
    r.AnzahlSchraubenGesamt = screwCount(in, r.e);
    SetGesamtAuslastung(r, timberUtilisation(r.FNachweise, in.counts));
}

void TFDCalculation::recomputeSog(TFDResultSogSchrauben& r, const ChainInputs& in)
{
    auslastung(r, in);
    r.AnzahlSchraubenGesamt = screwCount(in, r.e);
    SetGesamtAuslastung(r, 0.0);
}

void TFDCalculation::CalcSpacingsChanged()
{
    const ChainInputs in = inputs();
    if (TFDResultSchubSchrauben* r = FPosition.CurrentResultSchub()) {
        recomputeSchub(*r, in);
        r->IsPlausible = !r->FMessageList.HasErrors();
    }
    if (TFDResultSogSchrauben* r = FPosition.CurrentResultSog()) {
        recomputeSog(*r, in);
        r->IsPlausible = !r->FMessageList.HasErrors();
    }
}

void TFDCalculation::CalcAuslastungSchubSchrauben()
{
    TFDResultSchubSchrauben* r = FPosition.CurrentResultSchub();
    if (r && !r->FMessageList.HasErrors())
        auslastung(*r, inputs());
}

void TFDCalculation::pressung(TFDResultSchubSchrauben& r, const ChainInputs& in) const
{
    TNachweisPressungDaemmungFassade& n = r.FNachweise.FPressungDaemmung;
    n.Fw_p = in.w_pDaemmung;
    n.Fe_b = in.e_b;
    n.Fe_r = in.e_P;
    n.Fd = in.dDaemmung;
    n.Fe_s = r.e;
    n.Falpha = 90 - in.alpha;
    n.Fh_Kl = in.h_Kl;
    n.Fb_Kl = in.b_Kl;
    n.Fb_P = in.b_P;
    n.Ft_HI = in.t_D;
    n.FE_HI = in.E_D;
    n.Fsigma_d = in.f_D;
    n.FE = in.counterBatten.E_0mean;
    TCalculationCommonFacade::CalcNachweisPressungDaemmung(n);
}

void TFDCalculation::spannung(TFDResultSchubSchrauben& r, const ChainInputs& in) const
{
    const TimberValues& kl = in.counterBatten;
    TNachweisSpannungKlFassade& n = r.FNachweise.FSpannungKl;
    n.Fw_p = in.w_pKonterlatte;
    n.Fe_b = in.e_b;
    n.Fe_r = in.e_P;
    n.Fd = in.dKonterlatte;
    n.Fe_s = r.e;
    n.Falpha = 90 - in.alpha;
    n.Fh_Kl = in.h_Kl;
    n.Fb_Kl = in.b_Kl;
    n.Fb_P = in.b_P;
    n.FE_HI = in.E_D;
    n.Ft_HI = in.t_D;
    n.FE = kl.E_0mean;
    n.Frho_k = kl.rho_k;
    n.FMaterial = kl.tcm;
    n.Ff_mk = kl.f_mk;
    n.Fk_mod = in.k_mod;
    n.Ff_vk = GetSchubUndTorsion_fvk(in.design, kl.tcm, kl.f_vk);
    n.FDesign = in.design;
    n.FNKL = nkl2;
    TCalculationCommonFacade::CalcNachweisSpannungKl(n);
}

void TFDCalculation::CalcPressungDaemmung()
{
    TFDResultSchubSchrauben* r = FPosition.CurrentResultSchub();
    if (r && !r->FMessageList.HasErrors())
        pressung(*r, inputs());
}

void TFDCalculation::CalcSpannungKl()
{
    TFDResultSchubSchrauben* r = FPosition.CurrentResultSchub();
    if (r && !r->FMessageList.HasErrors())
        spannung(*r, inputs());
}

void TFDCalculation::CalcAnzahlSchubSchrauben()
{
    if (TFDResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        r->AnzahlSchraubenGesamt = screwCount(inputs(), r->e);
}

void TFDCalculation::CalcAuslastungGesamtSchubSchrauben()
{
    if (TFDResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        SetGesamtAuslastung(*r, timberUtilisation(r->FNachweise, inputs().counts));
}

void TFDCalculation::CalcAuslastungSogSchrauben()
{
    if (TFDResultSogSchrauben* r = FPosition.CurrentResultSog())
        auslastung(*r, inputs());
}

void TFDCalculation::CalcAnzahlSogSchrauben()
{
    if (TFDResultSogSchrauben* r = FPosition.CurrentResultSog())
        r->AnzahlSchraubenGesamt = screwCount(inputs(), r->e);
}

void TFDCalculation::CalcAuslastungGesamtSogSchrauben()
{
    if (TFDResultSogSchrauben* r = FPosition.CurrentResultSog())
        SetGesamtAuslastung(*r, 0.0);
}

} // namespace modules::facade
