// The on-rafter nail calculation: candidates, the shear and suction nail chains and their
// recomputations.
#include "modules/onrafter/calc/ad_nail_calculation.h"

#include "calculation/candidates.h"
#include "engineering/onrafter/on_rafter_insulation_verifications.h"
#include "engineering/onrafter/on_rafter_verifications.h"
#include "model/catalogue/nail_list.h"
#include "model/positions/onrafter/ad_position.h"
#include "modules/onrafter/calc/onrafter_messages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::onrafter {

using namespace engineering;
using model::TMessageType;
using model::adnail::TADNailResultNails;
using model::adnail::TADNailResultSchubNails;
using model::adnail::TADNailResultSogNails;

namespace {

// The timber utilisation combines the insulation pressure and the counter-batten stress. For
// example, timber 80 and nails 95 give a total of 95, which passes. A NaN timber value is kept as
// the total, so every comparison with 100 fails.
void gesamtSchub(TADNailResultSchubNails& r)
{
    r.MaxAuslastungHolz = TimberUtilisation(r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl);
    r.MaxAuslastungHolzOK = r.MaxAuslastungHolz <= 100;
    r.MaxAuslastungNailsOK = r.MaxAuslastungNails <= 100;
    r.MaxAuslastung = std::isnan(r.MaxAuslastungHolz) ? r.MaxAuslastungHolz
                                                      : std::max(r.MaxAuslastungHolz, r.MaxAuslastungNails);
    r.MaxAuslastungOK = r.MaxAuslastung <= 100;
}

void gesamtSog(TADNailResultSogNails& r)
{
    // Suction nails have no timber verifications here, so their timber utilisation is fixed at 0
    // and counts as passed.
    r.MaxAuslastungHolz = 0;
    r.MaxAuslastungHolzOK = true;
    r.MaxAuslastungNailsOK = r.MaxAuslastungNails <= 100;
    // A negative nail utilisation is raised to 0. A NaN utilisation is kept so that the total
    // fails.
    r.MaxAuslastung =
        std::isnan(r.MaxAuslastungNails) ? r.MaxAuslastungNails : std::max(0.0, r.MaxAuslastungNails);
    r.MaxAuslastungOK = r.MaxAuslastung <= 100;
}

// The nail utilisation over the areas that count; no spacing in such an area is an error.
void auslastung(TADNailResultNails& r, TGebaeude aRoof)
{
    // FastenerUtilisation reports through this flag whether any counting area lacks a usable
    // spacing.
    bool notComputable = false;
    r.MaxAuslastungNails = FastenerUtilisation(aRoof, r.e_Calc, r.e, notComputable);
    if (notComputable)
        r.FMessageList.NewMessage(msgAbstandNichtBerechenbar, TMessageType::Error);
}

// The message numbers of one role's checks.
struct NailRole
{
    std::int32_t konterlatteHoehe;
    std::int32_t sparrenHoehe;
    std::int32_t einbindetiefeSparren;
    std::int32_t zuLang;
    std::int32_t konterlatteRand;
    std::int32_t sparrenRand;
};

// The checks of a nail at the angle (degrees) before its verifications: members thick enough to be nailed
// without pre-drilling, the lengths, the penetration into the rafter, the point inside the rafter, and
// the minimum spacings of nails that are not pre-drilled (EN 1995-1-1 Table 8.2). Clears the messages
// first.
void nailChecks(TADNailResultNails& r, const calculation::NailValues& n,
                const calculation::NailArticleValues& a, const ChainInputs& in, double aAngle,
                const NailRole& role)
{
    using Rules = calculation::TSkarvelCalculation;
    model::TMessageList& m = r.FMessageList;
    // Later steps append to this list: edgeChecks and, for shear, the design messages. Clearing it
    // here keeps a rerun from piling up duplicate messages.
    m.Clear();
    const double d = n.d;
    const double rho_S = in.rafter.rho_k;
    const double rho_Kl = in.counterBatten.rho_k;
    const double sinAngle = std::sin(aAngle * std::numbers::pi / 180.0);

    if (LessThan(in.h_S, MinNailMemberThickness(d, rho_S)))
        m.NewMessage(role.sparrenHoehe, TMessageType::Error);
    if (LessThan(in.h_Kl, MinNailMemberThickness(d, rho_Kl)))
        m.NewMessage(role.konterlatteHoehe, TMessageType::Error);

    // The length through the counter batten is measured along the nail. For example, h_Kl = 60 mm
    // at 60° gives 69.3 mm.
    r.l_ad_Kl = in.h_Kl / sinAngle;
    r.l_ef_Kl = r.l_ad_Kl;
    r.l_efC_Kl = r.l_ad_Kl;
    // Nail length less the sloped thicknesses of counter batten, insulation and t_b. For example,
    // 300 mm with 60 + 120 + 20 mm at 60° gives 300 - 230.9 = 69.1 mm, and with d = 6 mm the
    // effective length is 69.1 - 9 = 60.1 mm.
    r.l_ad_S = a.length - (in.h_Kl + in.t_HI + in.t_b) / sinAngle;
    // The point, 1.5 d long, does not count.
    r.l_ef_S = r.l_ad_S - 1.5 * d;
    // The length used for capacity is also capped at the article's threadTip value.
    r.l_efC_S = std::min(r.l_ef_S, a.threadTip);
    // The negated comparison also files the message when l_ef_S is NaN.
    if (!(Rules::GetMinPenetrationDepthNail(n) <= r.l_ef_S))
        m.NewMessage(role.einbindetiefeSparren, TMessageType::Error);
    // The point must stay at least 5 mm inside the rafter depth, measured along the nail axis.
    if ((in.h_S - 5) / sinAngle < r.l_ad_S)
        m.NewMessage(role.zuLang, TMessageType::Error);

    r.Abstand_min_a_S0_CB = Rules::GetMindestAbstaendeNaegel_a_1(false, d, rho_Kl, aAngle);
    r.Abstand_min_a_S0_R = Rules::GetMindestAbstaendeNaegel_a_1(false, d, rho_S, aAngle);
    r.Abstand_min_a_E90_CB = Rules::GetMindestAbstaendeNaegel_a_4c(false, d, rho_Kl);
    r.Abstand_min_a_E90_R = Rules::GetMindestAbstaendeNaegel_a_4c(false, d, rho_S);
}

// The edge distances the members offer against the nail's minimum edge distances.
void edgeChecks(TADNailResultNails& r, const model::ad::TADCommonResult& common, const NailRole& role)
{
    // The offered edge distances are the half member widths from CalcCommonAD. The minima come
    // from nailChecks, which must therefore run first.
    if (LessThan(common.Abstand_a_E90_Kl, r.Abstand_min_a_E90_CB))
        r.FMessageList.NewMessage(role.konterlatteRand, TMessageType::Error);
    if (LessThan(common.Abstand_a_E90_S, r.Abstand_min_a_E90_R))
        r.FMessageList.NewMessage(role.sparrenRand, TMessageType::Error);
}

} // namespace

double MinNailMemberThickness(double d, double rho_k)
{
    calculation::NailValues nail;
    nail.d = d;
    return calculation::TSkarvelCalculation::GetMinTimberThicknessNail(nail, rho_k, false);
}

double NailWithdrawalFactor(model::TNailThreadType aThread, double l_ef, double d)
{
    calculation::NailValues nail;
    nail.thread = aThread;
    nail.d = d;
    return calculation::TSkarvelCalculation::GetWithdrawalFactorNail(nail, l_ef);
}

TADNailCalculation::TADNailCalculation(const calculation::Catalogue& aCatalogue,
                                       model::TADNailPosition& aPosition, TTCD aDesign)
    : TADCommonCalculation(aCatalogue, aDesign), FPosition(aPosition)
{}

ChainInputs TADNailCalculation::inputs() const
{
    // Inputs are always built at the shear angle. The suction chain overrides the angle with 90°
    // where it needs it.
    return MakeChainInputs(FPosition, FPosition.Nails().FWinkelSchub, Design(), Catalogue());
}

void TADNailCalculation::InitResults()
{
    // Candidates are nails suited to on-rafter use whose article is not marked on request.
    // Articles are matched to nails by the nail GUID.
    calculation::AddCandidates<NailPairTraits>(
        FPosition, Catalogue().nails, Catalogue().nailArticles,
        [](const model::TNailArticle& a) { return a.GUIDNail(); },
        [](const model::TNail& n, const model::TNailArticle& a) {
            return n.SuitableADNail() && !a.OnRequest();
        });
    FChoice.Prepare(FPosition);
}

void TADNailCalculation::Calc()
{
    // The load step writes the position's result record before the chain inputs are built from the
    // position.
    CalcCommonAD(FPosition);
    const ChainInputs in = inputs();
    calculation::RunChains(
        FPosition, [&](TADNailResultSchubNails& r) { calcSchub(r, in); },
        [&](TADNailResultSogNails& r) { calcSog(r, in); });
}

void TADNailCalculation::calcSchub(TADNailResultSchubNails& r, const ChainInputs& in)
{
    static constexpr NailRole role{msgKonterlatteHoeheSchubNail,     msgSparrenHoeheSchubNail,
                                   msgEinbindetiefeSparrenSchubNail, msgZuLangSchubNail,
                                   msgKonterlatteRandSchubNail,      msgSparrenRandSchubNail};
    const calculation::NailValues n = calculation::CatalogueAdapter::nail(*r.Nail);
    nailChecks(r, n, calculation::CatalogueAdapter::article(*r.Article), in, in.alpha, role);

    // verify sets the spacings, and recomputeSchub evaluates them. When ReduceSpacings changes the
    // spacings, its callback refreshes the pressure and stress, and the chain is recomputed.
    verify(r, n, r.FNachweise, in, true);
    recomputeSchub(r, in);
    if (ReduceSpacings(r.e, r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl, [&] {
            onrafter::CalcPressungDaemmung(FPosition, in, r.e, r.FNachweise.FPressungDaemmung);
            onrafter::CalcSpannungKl(FPosition, in, r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl);
        }))
        recomputeSchub(r, in);

    // This runs after nailChecks has cleared the list and stored the minimum edge distances.
    edgeChecks(r, FPosition.Result(), role);
    AddDesignMessages(r.FMessageList, r.FNachweise.FPressungDaemmung.FMessages);
    AddDesignMessages(r.FMessageList, r.FNachweise.FSpannungKl.FMessages);
    r.IsPlausible = !r.FMessageList.HasErrors();
}

void TADNailCalculation::calcSog(TADNailResultSogNails& r, const ChainInputs& in)
{
    static constexpr NailRole role{msgKonterlatteHoeheSogNail,     msgSparrenHoeheSogNail,
                                   msgEinbindetiefeSparrenSogNail, msgZuLangSogNail,
                                   msgKonterlatteRandSogNail,      msgSparrenRandSogNail};
    const calculation::NailValues n = calculation::CatalogueAdapter::nail(*r.Nail);
    // The suction nail is checked straight, at 90° to the roof plane.
    nailChecks(r, n, calculation::CatalogueAdapter::article(*r.Article), in, 90, role);
    // The end distance of the straight suction nail, loaded at 90° to the grain.
    r.Abstand_min_a_E0 =
        GetMindestAbstaendeNaegel_a_3t(false, n.d, in.counterBatten.rho_k, 90, true, saGerade);

    verify(r, n, r.FNachweise, in, false);
    recomputeSog(r, in);
    edgeChecks(r, FPosition.Result(), role);
    r.IsPlausible = !r.FMessageList.HasErrors();
}

void TADNailCalculation::verify(TADNailResultNails& r, const calculation::NailValues& n,
                                model::adnail::TNachweiseNails& aNachweise, const ChainInputs& in,
                                bool aSchub) const
{
    // The shear chain uses the shear design values and the suction chain uses the suction values,
    // each for the normal and the hip area.
    const TLCCSection6Double& f = aSchub ? in.fShear : in.fSuction;
    const TLCCSection6Double& fW = aSchub ? in.fShearW : in.fSuctionW;
    const auto common = [&](auto& record) {
        record.FDesign = in.design;
        record.Fmax_f_z = f;
        record.Fmax_f_zW = fW;
        record.FAussergewoehnlich = in.accidental;
        record.FGebaeude = in.roof;
        record.Fk_mod = in.k_modc;
    };

    // The nail head in the counter batten: d_h² f_head,k, no density.
    TNachweisKopfdurchzugAufdach& kd = aNachweise.FKopfdurchzugKl;
    common(kd);
    calculation::CatalogueAdapter::fill(kd, n);
    kd.Frho_k = 0;
    kd.FMaterial = in.counterBatten.tcm;
    CalcNachweisKopfdurchzugAufdachNails(kd);

    // Withdrawal from the rafter, EN 1995-1-1 (8.23): f_ax,k d l_ef, reduced by thick or soft insulation
    // (k_1, k_2) and below the full point-side penetration.
    TNachweisHerausziehenSparrenAufdach& sp = aNachweise.FHerausziehenS;
    common(sp);
    calculation::CatalogueAdapter::fill(sp, n);
    sp.Fn_ef = 1;
    sp.Fl_ef = r.l_efC_S;
    sp.Falpha = aSchub ? in.alpha : 90.0;
    sp.Frho_k = in.rafter.rho_k;
    // k_1 = min(1, 200/t_HI), for example 0.833 for 240 mm of insulation. k_2 = min(1,
    // sigma_HI/0.12), for example 0.5 for 0.06.
    sp.Fk_1 = std::min(1.0, 200 / in.t_HI);
    sp.Fk_2 = std::min(1.0, in.sigma_HI / 0.12);
    // N/mm² times mm times mm gives N, and dividing by 1000 gives kN. For example, 4.5 · 6 · 60 =
    // 1620 N, which is 1.62 kN before k_1, k_2 and the withdrawal factor.
    sp.FF_axalphaRk =
        n.f_axk * n.d * r.l_efC_S * sp.Fk_1 * sp.Fk_2 / 1000 * NailWithdrawalFactor(n.thread, r.l_ef_S, n.d);
    sp.FMaterial = in.rafter.tcm;
    CalcNachweisHerausziehenSparrenAufdach(sp);

    // The spacing used in each area is the smaller of the spacings allowed by head pull-through
    // and by withdrawal.
    for (int i = 0; i < 6; ++i)
        r.e_Calc[i] = std::min(kd.Fe[i], sp.Fe[i]);
    SpacingsFromCalc(r.e_Calc, r.e_Max, r.e);
}

// The insulation pressure must precede the counter-batten stress, which reads it. The totals come
// last because they read the utilisations.
void TADNailCalculation::recomputeSchub(TADNailResultSchubNails& r, const ChainInputs& in)
{
    auslastung(r, in.roof);
    onrafter::CalcPressungDaemmung(FPosition, in, r.e, r.FNachweise.FPressungDaemmung);
    onrafter::CalcSpannungKl(FPosition, in, r.FNachweise.FPressungDaemmung, r.FNachweise.FSpannungKl);
    FastenerCounts(in.roof, FPosition.Result().A, r.e, in.e_r, r.AnzahlNails, r.AnzahlNailsGesamt);
    gesamtSchub(r);
}

void TADNailCalculation::recomputeSog(TADNailResultSogNails& r, const ChainInputs& in)
{
    auslastung(r, in.roof);
    FastenerCounts(in.roof, FPosition.Result().A, r.e, in.e_r, r.AnzahlNails, r.AnzahlNailsGesamt);
    gesamtSog(r);
}

// After the spacings are edited, only the currently selected results are recomputed. Each absent
// result is skipped.
void TADNailCalculation::CalcSpacingsChanged()
{
    const ChainInputs in = inputs();
    if (TADNailResultSchubNails* r = FPosition.CurrentResultSchub())
        recomputeSchub(*r, in);
    if (TADNailResultSogNails* r = FPosition.CurrentResultSog())
        recomputeSog(*r, in);
}

// Each of the following single steps acts on the selected result only and does nothing when none
// is selected.
void TADNailCalculation::CalcAuslastungSchubNails()
{
    if (TADNailResultSchubNails* r = FPosition.CurrentResultSchub())
        auslastung(*r, FPosition.Gebaeude().FGebaeude);
}

void TADNailCalculation::CalcPressungDaemmung()
{
    if (TADNailResultSchubNails* r = FPosition.CurrentResultSchub())
        onrafter::CalcPressungDaemmung(FPosition, inputs(), r->e, r->FNachweise.FPressungDaemmung);
}

void TADNailCalculation::CalcSpannungKl()
{
    if (TADNailResultSchubNails* r = FPosition.CurrentResultSchub())
        onrafter::CalcSpannungKl(FPosition, inputs(), r->FNachweise.FPressungDaemmung,
                                 r->FNachweise.FSpannungKl);
}

void TADNailCalculation::CalcAnzahlSchubNails()
{
    if (TADNailResultSchubNails* r = FPosition.CurrentResultSchub()) {
        const ChainInputs in = inputs();
        FastenerCounts(in.roof, FPosition.Result().A, r->e, in.e_r, r->AnzahlNails, r->AnzahlNailsGesamt);
    }
}

void TADNailCalculation::CalcAuslastungGesamtSchubNails()
{
    if (TADNailResultSchubNails* r = FPosition.CurrentResultSchub())
        gesamtSchub(*r);
}

void TADNailCalculation::CalcAuslastungSogNails()
{
    if (TADNailResultSogNails* r = FPosition.CurrentResultSog())
        auslastung(*r, FPosition.Gebaeude().FGebaeude);
}

void TADNailCalculation::CalcAnzahlSogNails()
{
    if (TADNailResultSogNails* r = FPosition.CurrentResultSog()) {
        const ChainInputs in = inputs();
        FastenerCounts(in.roof, FPosition.Result().A, r->e, in.e_r, r->AnzahlNails, r->AnzahlNailsGesamt);
    }
}

void TADNailCalculation::CalcAuslastungGesamtSogNails()
{
    if (TADNailResultSogNails* r = FPosition.CurrentResultSog())
        gesamtSog(*r);
}

// ---- choice ---------------------------------------------------------------------------------

void TADNailCalculation::BuildCalcResultList()
{
    FChoice.Build(FPosition, FPosition.Nails(), FPosition.Nails().FWinkelSchub, Design(), Catalogue(), true);
}

void TADNailCalculation::SelectFinalResult()
{
    model::TADNails& nails = FPosition.Nails();
    FChoice.Select(FPosition, nails, nails.FUseSameNail, nails.FWinkelSchub, Design(), Catalogue());
    SelectResult();
}

void TADNailCalculation::SelectResult()
{
    if (!FChoice.BeginPairChecks(FPosition, Design(), Catalogue()))
        return;
    CalcMindestSchraubenAbstaendeSchubSogNails();
    CheckSchraubenAbstaendeSchubSogNails();
    // This check runs after the pair spacings, so its hint joins the position's message list
    // before plausibility is read.
    CheckDaemmstoffdicke();
    FPosition.Result().IsPlausible = !FPosition.Result().FMessageList.HasErrors();
}

void TADNailCalculation::CalcMindestSchraubenAbstaendeSchubSogNails()
{
    FChoice.CalcMinimumPairSpacing(FPosition, FPosition.Nails().FWinkelSchub);
}

void TADNailCalculation::CheckSchraubenAbstaendeSchubSogNails()
{
    FChoice.CheckPairSpacings(FPosition, msgAbstandSchubSogNails);
}

// When both the shear and the suction nail fail the rafter penetration check, the insulation is
// reported as too thick. The report is a hint rather than an error.
void TADNailCalculation::CheckDaemmstoffdicke()
{
    const TADNailResultSchubNails* schub = FPosition.CurrentResultSchub();
    const TADNailResultSogNails* sog = FPosition.CurrentResultSog();
    if (schub && sog && schub->FMessageList.HasMessage(msgEinbindetiefeSparrenSchubNail) &&
        sog->FMessageList.HasMessage(msgEinbindetiefeSparrenSogNail))
        FPosition.Result().FMessageList.NewMessage(msgDaemmstoffZuDick, TMessageType::Hint);
}

} // namespace modules::onrafter
