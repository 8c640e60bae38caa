// The on-rafter screw calculation: candidates, the shear and suction chains, and their recomputations.
#include "modules/onrafter/calc/ad_calculation.h"

#include "calculation/candidates.h"
#include "calculation/screw_checks.h"
#include "calculation/screw_withdrawal.h"
#include "engineering/onrafter/on_rafter_insulation_verifications.h"
#include "engineering/onrafter/on_rafter_verifications.h"
#include "engineering/timber/fastener_resistances.h"
#include "model/catalogue/screw_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::onrafter {

using namespace engineering;
using model::TMessageType;
using model::ad::TADResultSchrauben;
using model::ad::TADResultSchubSchrauben;
using model::ad::TADResultSogSchrauben;

namespace {

// The members a screw of the position crosses.
calculation::ScrewBuildUp buildUp(const ChainInputs& in, const model::ad::TADCommonResult& common)
{
    return calculation::ScrewBuildUp{
        in.h_Kl, in.b_Kl, in.t_HI + in.t_b, in.h_S, common.Abstand_a_E90_Kl, common.Abstand_a_E90_S};
}

// The checks of a screw at the angle before its verifications, with the minimum spacing along the grain
// and the edge distance of 3d.
void screwChecks(TADResultSchrauben& r, const calculation::ScrewValues& s,
                 const calculation::ScrewArticleValues& a, const ChainInputs& in, double aAngle,
                 const model::ad::TADCommonResult& common, const calculation::ScrewCheckMessages& role)
{
    // CheckScrew writes its findings into r.FMessageList under the message codes of the given role
    // and returns the anchorage and effective lengths in the counter batten and the member, which
    // are copied onto the result for the withdrawal verifications.
    const calculation::ScrewLengths l =
        calculation::CheckScrew(r.FMessageList, s, a, buildUp(in, common), aAngle, role);
    r.l_ad_Kl = l.l_ad_Kl;
    r.l_ef_Kl = l.l_ef_Kl;
    r.l_ad_S = l.l_ad_member;
    r.l_ef_S = l.l_ef_member;
    // Both minimums scale with the diameter, in the unit of s.d: with d = 8 the spacing along the
    // grain is 200 and the edge distance 24.
    r.Abstand_min_a_S0 = 25 * s.d;
    r.Abstand_min_a_E90 = 3 * s.d;
}

// The timber utilisation from insulation pressure and counter batten stress is handed to
// SetGesamtAuslastung; both records must be current before this runs.
void gesamtSchub(TADResultSchubSchrauben& r)
{
    calculation::SetGesamtAuslastung(
        r, TimberUtilisation(r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl));
}

// The suction chain has no timber verification, so its timber part is 0.0.
void gesamtSog(TADResultSogSchrauben& r)
{
    calculation::SetGesamtAuslastung(r, 0.0);
}

// Collects the messages of the four screw verification records; they are meaningful only after
// verify has filled them.
void addScrewRecordMessages(TADResultSchrauben& r, const model::ad::TNachweiseSchrauben& n)
{
    AddDesignMessages(r.FMessageList, n.FKopfdurchzugKl.FMessages);
    AddDesignMessages(r.FMessageList, n.FHerausziehenKl.FMessages);
    AddDesignMessages(r.FMessageList, n.FHerausziehenS.FMessages);
    AddDesignMessages(r.FMessageList, n.FZugfestigkeit.FMessages);
}

} // namespace

// Keeps a reference to the position, so the position must outlive the calculation.
TADCalculation::TADCalculation(const calculation::Catalogue& aCatalogue, model::TADPosition& aPosition,
                               TTCD aDesign)
    : TADCommonCalculation(aCatalogue, aDesign), FPosition(aPosition)
{}

ChainInputs TADCalculation::inputs() const
{
    // The inputs are built afresh on every call from the position's current values, with the shear
    // screw-in angle, so recomputations after a user edit see the edited position.
    return MakeChainInputs(FPosition, FPosition.Schrauben().FEinschraubwinkelSchub, Design(), Catalogue());
}

void TADCalculation::InitResults()
{
    // Each screw article is matched to its screw by GUIDScrew, and only screws whose SuitableIS
    // holds become candidates; FChoice is prepared afterwards so it sees the filled lists.
    calculation::AddCandidates<ScrewPairTraits>(
        FPosition, Catalogue().screws, Catalogue().screwArticles,
        [](const model::TScrewArticle& a) { return a.GUIDScrew(); },
        [](const model::TScrew& s, const model::TScrewArticle&) { return s.SuitableIS(); });
    FChoice.Prepare(FPosition);
}

void TADCalculation::Calc()
{
    // The common step runs first because the inputs and both chains read the position's common
    // result (edge distances, A).
    CalcCommonAD(FPosition);
    // Computed once and shared by every result of both chains.
    const ChainInputs in = inputs();
    calculation::RunChains(
        FPosition, [&](TADResultSchubSchrauben& r) { calcSchub(r, in); },
        [&](TADResultSogSchrauben& r) { calcSog(r, in); });
}

void TADCalculation::calcSchub(TADResultSchubSchrauben& r, const ChainInputs& in)
{
    static constexpr calculation::ScrewCheckMessages role{msgPilotHoleSchub,
                                                          msgSparrenHoeheSchub,
                                                          msgKonterlatteHoeheSchub,
                                                          msgKonterlatteBreiteSchub,
                                                          msgEinbindetiefeKonterlatteSchub,
                                                          msgEinbindetiefeSparrenSchub,
                                                          msgZuLangSchub,
                                                          msgSparrenBreiteSchub};
    const calculation::ScrewValues s = calculation::CatalogueAdapter::screw(*r.Screw);
    screwChecks(r, s, calculation::CatalogueAdapter::article(*r.Article), in, in.alpha, FPosition.Result(),
                role);
    model::TMessageList& m = r.FMessageList;

    // Taken before the verifications, so messages they add later do not decide whether the record
    // messages are collected at the end.
    const bool verified = !m.HasErrors();
    if (verified) {
        verify(r, s, r.FNachweise, in, true);
    } else {
        // Nothing of an earlier run may remain: equal inputs give equal results.
        r.e_Calc = {};
        r.e_Max = {};
        r.e = {};
        r.FNachweise.FKopfdurchzugKl = {};
        r.FNachweise.FHerausziehenKl = {};
        r.FNachweise.FHerausziehenS = {};
        r.FNachweise.FZugfestigkeit = {};
        // Not verified: no utilisation of the screws can pass.
        r.MaxAuslastungSchrauben = std::numeric_limits<double>::infinity();
    }
    // Runs in both branches: with errors auslastungSchub returns early and the infinite
    // utilisation stays, while pressure, stress, counts and total are still computed.
    recomputeSchub(r, in);

    // Checked again because recomputeSchub may have added msgAbstandNichtBerechenbar.
    if (!m.HasErrors()) {
        // The lambda recomputes pressure and stress for whatever r.e currently holds; when the
        // spacings were reduced, the full recompute makes utilisation, counts and total follow
        // them.
        const bool reduced =
            ReduceSpacings(r.e, r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl, [&] {
                onrafter::CalcPressungDaemmung(FPosition, in, r.e, r.FNachweise.FPressungDaemmung);
                onrafter::CalcSpannungKl(FPosition, in, r.FNachweise.FPressungDaemmung,
                                         r.FNachweise.FSpannungKl);
            });
        if (reduced)
            recomputeSchub(r, in);
    }

    // Unverified results had their records cleared, so only verified ones contribute record
    // messages.
    if (verified)
        addScrewRecordMessages(r, r.FNachweise);
    AddDesignMessages(m, r.FNachweise.FPressungDaemmung.FMessages);
    AddDesignMessages(m, r.FNachweise.FSpannungKl.FMessages);
    // Plausibility is decided only after every message has been added.
    r.IsPlausible = !m.HasErrors();
}

void TADCalculation::calcSog(TADResultSogSchrauben& r, const ChainInputs& in)
{
    static constexpr calculation::ScrewCheckMessages role{msgPilotHoleSog,
                                                          msgSparrenHoeheSog,
                                                          msgKonterlatteHoeheSog,
                                                          msgKonterlatteBreiteSog,
                                                          msgEinbindetiefeKonterlatteSog,
                                                          msgEinbindetiefeSparrenSog,
                                                          msgZuLangSog,
                                                          msgSparrenBreiteSog};
    const calculation::ScrewValues s = calculation::CatalogueAdapter::screw(*r.Screw);
    // Suction screws are checked at a fixed 90 degrees, the same angle verify uses for suction.
    screwChecks(r, s, calculation::CatalogueAdapter::article(*r.Article), in, 90, FPosition.Result(), role);
    r.Abstand_min_a_E0 = 25 * s.d;

    // Suction screws are verified and counted whatever the checks found.
    verify(r, s, r.FNachweise, in, false);
    // Unlike the shear chain, the utilisation is computed even when the checks found errors.
    auslastungSog(r, in);
    FastenerCounts(in.roof, FPosition.Result().A, r.e, in.e_r, r.AnzahlSchrauben, r.AnzahlSchraubenGesamt);
    gesamtSog(r);
    addScrewRecordMessages(r, r.FNachweise);
    r.IsPlausible = !r.FMessageList.HasErrors();
}

void TADCalculation::verify(TADResultSchrauben& r, const calculation::ScrewValues& s,
                            model::ad::TNachweiseSchrauben& n, const ChainInputs& in, bool aSchub) const
{
    // The shear chain uses the shear forces and angle alpha, the suction chain the suction forces
    // and 90 degrees.
    const TLCCSection6Double& f = aSchub ? in.fShear : in.fSuction;
    const TLCCSection6Double& fW = aSchub ? in.fShearW : in.fSuctionW;
    const double angle = aSchub ? in.alpha : 90.0;
    // Generic so one lambda sets the shared fields on all four record types.
    const auto common = [&](auto& record) {
        record.FDesign = in.design;
        record.Fmax_f_z = f;
        record.Fmax_f_zW = fW;
        record.FAussergewoehnlich = in.accidental;
        record.FGebaeude = in.roof;
    };

    // The counter batten holds the screw by its head ...
    TNachweisKopfdurchzugAufdach& kd = n.FKopfdurchzugKl;
    common(kd);
    calculation::CatalogueAdapter::fill(kd, s);
    kd.Frho_k = in.counterBatten.rho_k;
    kd.Fk_mod = in.k_modc;
    kd.FMaterial = in.counterBatten.tcm;
    CalcNachweisKopfdurchzugAufdach(kd);

    // ... or by the thread below the head.
    TNachweisHerausziehenKlAufdach& kl = n.FHerausziehenKl;
    common(kl);
    calculation::SetBattenWithdrawal(kl, s, r.l_ef_Kl, angle, in.counterBatten.rho_k);
    kl.Fk_mod = in.k_modc;
    kl.FMaterial = in.counterBatten.tcm;
    CalcNachweisHerausziehenKlAufdach(kl);

    // Withdrawal from the rafter, reduced by thick (k_1) or soft (k_2) insulation.
    TNachweisHerausziehenSparrenAufdach& sp = n.FHerausziehenS;
    common(sp);
    calculation::SetMemberWithdrawal(sp, s, r.l_ef_S, angle, in.rafter.rho_k, in.t_HI, in.sigma_HI);
    sp.Fk_mod = in.k_modc;
    sp.FMaterial = in.rafter.tcm;
    CalcNachweisHerausziehenSparrenAufdach(sp);

    TNachweisZugfestigkeitAufdach& zf = n.FZugfestigkeit;
    common(zf);
    calculation::CatalogueAdapter::fill(zf, s);
    CalcNachweisZugfestigkeitAufdach(zf);

    // Head pull-through and batten withdrawal are alternatives, so the larger spacing of the two
    // counts; rafter withdrawal and tensile strength both limit it. Example: kd 0.6, kl 0.4, sp
    // 0.5, zf 0.8 gives min(0.6, 0.5, 0.8) = 0.5.
    for (int i = 0; i < 6; ++i)
        r.e_Calc[i] = std::min({std::max(kd.Fe[i], kl.Fe[i]), sp.Fe[i], zf.Fe[i]});
    // e_Max and e are both derived from e_Calc, so they must not be set before this point.
    SpacingsFromCalc(r.e_Calc, r.e_Max, r.e);
}

void TADCalculation::auslastungSchub(TADResultSchubSchrauben& r, const ChainInputs& in)
{
    // A shear result with errors keeps its utilisation, which calcSchub set to infinity when it
    // could not verify.
    if (r.FMessageList.HasErrors())
        return;
    bool notComputable = false;
    // notComputable reports spacings from which no utilisation can be formed; it becomes an error,
    // which also stops the reduction loop in calcSchub.
    r.MaxAuslastungSchrauben = FastenerUtilisation(in.roof, r.e_Calc, r.e, notComputable);
    if (notComputable)
        r.FMessageList.NewMessage(msgAbstandNichtBerechenbar, TMessageType::Error);
}

void TADCalculation::auslastungSog(TADResultSogSchrauben& r, const ChainInputs& in)
{
    bool notComputable = false;
    r.MaxAuslastungSchrauben = FastenerUtilisation(in.roof, r.e_Calc, r.e, notComputable);
    if (notComputable)
        r.FMessageList.NewMessage(msgAbstandNichtBerechenbar, TMessageType::Error);
}

void TADCalculation::recomputeSchub(TADResultSchubSchrauben& r, const ChainInputs& in)
{
    auslastungSchub(r, in);
    // The order matters: the stress takes the pressure record, and gesamtSchub reads both, so it
    // comes last.
    onrafter::CalcPressungDaemmung(FPosition, in, r.e, r.FNachweise.FPressungDaemmung);
    onrafter::CalcSpannungKl(FPosition, in, r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl);
    FastenerCounts(in.roof, FPosition.Result().A, r.e, in.e_r, r.AnzahlSchrauben, r.AnzahlSchraubenGesamt);
    gesamtSchub(r);
}

void TADCalculation::CalcSpacingsChanged()
{
    // One set of inputs serves both current results; a list without a current result is skipped.
    const ChainInputs in = inputs();
    if (TADResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        recomputeSchub(*r, in);
    if (TADResultSogSchrauben* r = FPosition.CurrentResultSog()) {
        // The suction result has no pressure or stress step, only utilisation, counts and total.
        auslastungSog(*r, in);
        FastenerCounts(in.roof, FPosition.Result().A, r->e, in.e_r, r->AnzahlSchrauben,
                       r->AnzahlSchraubenGesamt);
        gesamtSog(*r);
    }
}

void TADCalculation::CalcAuslastungSchubSchrauben()
{
    // Each single recomputation below does nothing when the position has no current result of that
    // kind.
    if (TADResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        auslastungSchub(*r, inputs());
}

void TADCalculation::CalcPressungDaemmung()
{
    if (TADResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        onrafter::CalcPressungDaemmung(FPosition, inputs(), r->e, r->FNachweise.FPressungDaemmung);
}

void TADCalculation::CalcSpannungKl()
{
    if (TADResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        onrafter::CalcSpannungKl(FPosition, inputs(), r->FNachweise.FPressungDaemmung,
                                 r->FNachweise.FSpannungKl);
}

void TADCalculation::CalcAnzahlSchubSchrauben()
{
    if (TADResultSchubSchrauben* r = FPosition.CurrentResultSchub()) {
        // The counts depend on the roof, the area A of the common result, the spacings and e_r.
        const ChainInputs in = inputs();
        FastenerCounts(in.roof, FPosition.Result().A, r->e, in.e_r, r->AnzahlSchrauben,
                       r->AnzahlSchraubenGesamt);
    }
}

void TADCalculation::CalcAuslastungGesamtSchubSchrauben()
{
    // Reads the stored pressure and stress records, so call it after their recomputations.
    if (TADResultSchubSchrauben* r = FPosition.CurrentResultSchub())
        gesamtSchub(*r);
}

void TADCalculation::CalcAuslastungSogSchrauben()
{
    if (TADResultSogSchrauben* r = FPosition.CurrentResultSog())
        auslastungSog(*r, inputs());
}

void TADCalculation::CalcAnzahlSogSchrauben()
{
    if (TADResultSogSchrauben* r = FPosition.CurrentResultSog()) {
        const ChainInputs in = inputs();
        FastenerCounts(in.roof, FPosition.Result().A, r->e, in.e_r, r->AnzahlSchrauben,
                       r->AnzahlSchraubenGesamt);
    }
}

void TADCalculation::CalcAuslastungGesamtSogSchrauben()
{
    // The suction total always takes 0.0 as its timber part, so it follows only the screw
    // utilisation.
    if (TADResultSogSchrauben* r = FPosition.CurrentResultSog())
        gesamtSog(*r);
}

} // namespace modules::onrafter
