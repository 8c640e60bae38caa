// The general connection with nails: results, model filter, count search, chain of checks and proofs,
// choice.
#include "modules/connection/calc/alnail_calculation.h"

#include "calculation/design_messages.h"
#include "calculation/result_candidates.h"
#include "calculation/result_choice.h"
#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/minimum_spacings.h"
#include "model/catalogue/nail_list.h"
#include "model/message_list.h"
#include "model/positions/connection/al_position.h"
#include "model/project/fastener_pair.h"
#include "modules/connection/calc/al_inputs.h"
#include "modules/connection/calc/al_layout.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_utilisation.h"

#include <cmath>
#include <numbers>

namespace modules::connection {

using engineering::MinimumSpacings;
using engineering::TLC2Double;
using model::TMessageType;
using model::TNailThreadType;
using model::alnail::TALNailResult;

// What the chain reads of one result's nail and article, and the lengths, which do not depend on the
// arrangement.
struct ALNailData
{
    calculation::NailValues v;
    calculation::NailArticleValues a;
    // Decides between withdrawal-plus-head and head-only resistance, the linear or squared
    // interaction, and whether long-term axial load is an error.
    bool smooth = false;
    double l_Sl = 0;   // the nail inside the side plate: anchorage and effective length there
    double l_T = 0;    // inside the beam
    double l_efT = 0;  // l_T without the tip, 1.5 d
    double l_efTC = 0; // the profiled part of that, for withdrawal
};

namespace {

// axisAngle() is given in degrees, so it is converted before std::sin.
constexpr double cAlnailCalculationDegToRad = std::numbers::pi / 180.0;
constexpr double cAlnailCalculationMaxAuslastung = 100.0;
// Subtracted from the beam's depth along the nail axis when the longest allowed length in the beam
// is found.
constexpr double cAlnailCalculationTipClearance = 5.0;
// EN 1995-1-1, 8.3.1.2 (2): timber denser than this, and nails thicker than this, need pre-drilling.
constexpr double cMaxDensityNotPredrilled = 500.0;
constexpr double cMaxDiameterNotPredrilled = 6.0;

// Gets the lengths from the plate thickness and the axis angle. For h_Sl 24 at 90° the nail spends
// 24 in the plate, and at 30° it spends 48. An article of length 60 at 90° leaves l_T 36. With d
// 4, l_efT is 36 − 6 = 30. A threadTip of 25 then limits l_efTC to 25, while a threadTip of 0 or
// less leaves it at 30.
ALNailData nailData(const ALInputs& in, const model::TNail& aNail, const model::TNailArticle& aArticle)
{
    ALNailData nd;
    nd.v = calculation::CatalogueAdapter::nail(aNail);
    nd.a = calculation::CatalogueAdapter::article(aArticle);
    nd.smooth = nd.v.thread == TNailThreadType::Smooth;
    nd.l_Sl = in.h_Sl / std::sin(in.axisAngle() * cAlnailCalculationDegToRad);
    nd.l_T = nd.a.length - nd.l_Sl;
    nd.l_efT = nd.l_T - 1.5 * nd.v.d;
    nd.l_efTC = nd.a.threadTip <= 0 ? nd.l_efT : std::min(nd.l_efT, nd.a.threadTip);
    return nd;
}

// Steps 1 to 7: the nail against the service class and the load, the members, the lengths.
void CheckNailAndMembersALNail(const ALInputs& in, const ALNailData& nd, TALNailResult& r)
{
    model::TMessageList& m = r.FMessageList;
    // Each check only adds messages; runChecks later treats any error as implausible. The error is
    // raised when the nail's service class is below the one required.
    if (nd.v.serviceClass < in.nkl)
        m.NewMessage(msgNutzungsklasse, TMessageType::Error);
    // EN 1995-1-1, 8.3.2 (4): smooth nails do not carry permanent or long-term axial loads.
    if ((in.kled == engineering::Staendig || in.kled == engineering::Lang) && (in.G[1] > 0 || in.Q[1] > 0) &&
        nd.smooth)
        m.NewMessage(msgGlattschaftAxial, TMessageType::Error);
    // The hint appears only for steel plates in a vertical arrangement with a nonzero load
    // component at index 2.
    if (in.steel && in.vertical() && (in.G[2] != 0 || in.Q[2] != 0))
        m.NewMessage(msgBlockScheren, TMessageType::Hint);

    // The nail's minimum timber thickness depends on the member's density and on whether it is
    // marked as prone to splitting. The same rule applies to timber plates below.
    if (in.h_T < calculation::TSkarvelCalculation::GetMinTimberThicknessNail(nd.v, in.beam.rho_k,
                                                                             in.beamSpaltgefaehrdet))
        m.NewMessage(msgTraegerHoehe, TMessageType::Error);
    // A steel plate gets only a hint to check its thickness; no minimum is computed for it.
    if (in.steel)
        m.NewMessage(msgStahlDicke, TMessageType::Hint);
    else if (in.h_Sl < calculation::TSkarvelCalculation::GetMinTimberThicknessNail(nd.v, in.plate.rho_k,
                                                                                   in.plateSpaltgefaehrdet))
        m.NewMessage(msgSeitenlaschenHoehe, TMessageType::Error);
    // The thicknesses above and the spacings below hold for members that are not pre-drilled.
    if (nd.v.d > cMaxDiameterNotPredrilled || in.beam.rho_k > cMaxDensityNotPredrilled ||
        (!in.steel && in.plate.rho_k > cMaxDensityNotPredrilled))
        m.NewMessage(msgVorbohrenErforderlich, TMessageType::Error);

    // The whole length inside the plate counts as anchorage, as effective length and as profiled
    // length. This is not shortened by a tip, because the tip lies in the beam.
    r.Verankerungslaenge_l_adSl = r.Einbindetiefe_l_efSl = r.Einbindetiefe_l_efSlC = nd.l_Sl;
    r.Verankerungslaenge_l_adT = nd.l_T;
    r.Einbindetiefe_l_efT = nd.l_efT;
    r.Einbindetiefe_l_efTC = nd.l_efTC;

    // The penetration check of the plate is skipped for steel, where the nail only passes through
    // a hole.
    const double l_min = calculation::TSkarvelCalculation::GetMinPenetrationDepthNail(nd.v);
    if (nd.l_T < l_min)
        m.NewMessage(msgEinbindetiefeTraeger, TMessageType::Error);
    if (!in.steel && nd.l_Sl < l_min)
        m.NewMessage(msgEinbindetiefeSeitenlaschen, TMessageType::Error);

    // The tip stays 5 mm inside the beam; nails from both sides share its depth.
    double l_max =
        in.h_T / std::sin(in.axisAngle() * cAlnailCalculationDegToRad) - cAlnailCalculationTipClearance;
    // For example, h_T 120 at 90° gives 115, and with two plates 57.5 for each nail.
    if (in.twoPlates)
        l_max /= 2;
    if (nd.l_T > l_max)
        m.NewMessage(msgZuLang, TMessageType::Error);
}

// Step 9: EN 1995-1-1 Table 8.2 (not pre-drilled) in timber, EN 1993-1-8 Table 3.3 (full resistance,
// the nail's diameter as hole) in steel plates; the loaded end or edge by the load's direction.
void CalcMinSpacingsALNail(const ALInputs& in, const ALNailData& nd, TALNailResult& r)
{
    // Every minimum is cleared first, so fields of the other arrangement and an alignment that is
    // not designed stay 0.
    for (const ALSpacingField& field : fields::kAll)
        r.*field.minimum = 0;
    if (!in.designedAlignment())
        return;
    const double d = nd.v.d;
    const bool loadedH = in.loadedX;
    const bool loadedV = in.loadedZ;

    const double rT = in.beam.rho_k, aT = in.designLoads.Falpha_T;
    // In the beam, the top end and the left edge always use the unloaded values. The bottom end
    // takes a_3t under a Z load, and the right edge takes a_4t under an X load.
    r.Abstand_min_a_E0To = MinimumSpacings::GetMindestAbstaendeNaegel_a_3c(false, d, rT);
    r.Abstand_min_a_S0T = MinimumSpacings::GetMindestAbstaendeNaegel_a_1(false, d, rT, aT);
    r.Abstand_min_a_E0Tu =
        loadedV ? MinimumSpacings::GetMindestAbstaendeNaegel_a_3t(false, d, rT, aT, true, in.alignment)
                : MinimumSpacings::GetMindestAbstaendeNaegel_a_3c(false, d, rT);
    r.Abstand_min_a_E90Tl = MinimumSpacings::GetMindestAbstaendeNaegel_a_4c(false, d, rT);
    r.Abstand_min_a_S90T = MinimumSpacings::GetMindestAbstaendeNaegel_a_2(false, d, rT, aT);
    r.Abstand_min_a_E90Tr = loadedH ? MinimumSpacings::GetMindestAbstaendeNaegel_a_4t(false, d, rT, aT)
                                    : MinimumSpacings::GetMindestAbstaendeNaegel_a_4c(false, d, rT);

    // Which result fields are the start, spacing and end of each direction depends on the
    // arrangement, so they are looked up rather than named.
    const ALDirectionFields along = AlongFields(in);
    const ALDirectionFields across = AcrossFields(in);
    const auto set = [&r](const ALSpacingField(&f)[3], double start, double spacing, double end) {
        r.*f[0].minimum = start;
        r.*f[1].minimum = spacing;
        r.*f[2].minimum = end;
    };
    // The loaded direction of a steel plate takes e_1 and p_1, and the other takes e_2 and p_2.
    // Both ends of a direction get the same end distance.
    if (in.steel) {
        const auto rule = engineering::asMinVolleTragkraft;
        const double e1 = MinimumSpacings::GetMindestAbstaendeStahl_e_1(d, rule);
        const double e2 = MinimumSpacings::GetMindestAbstaendeStahl_e_2(d, rule);
        const double p1 = MinimumSpacings::GetMindestAbstaendeStahl_p_1(d, rule);
        const double p2 = MinimumSpacings::GetMindestAbstaendeStahl_p_2(d, rule);
        // The group along X is loaded by the X load, the group along Z by the Z load.
        const bool alongLoaded = in.horizontal ? loadedH : loadedV;
        const bool acrossLoaded = in.horizontal ? loadedV : loadedH;
        set(along.plate, alongLoaded ? e1 : e2, alongLoaded ? p1 : p2, alongLoaded ? e1 : e2);
        set(across.plate, acrossLoaded ? e1 : e2, acrossLoaded ? p1 : p2, acrossLoaded ? e1 : e2);
    } else {
        // All plate ends and edges first take the unloaded a_3c and a_4c. Only the loaded start or
        // top is then overwritten with a_3t or a_4t.
        const double rS = in.plate.rho_k, aS = in.designLoads.Falpha_Sl;
        const double a3c = MinimumSpacings::GetMindestAbstaendeNaegel_a_3c(false, d, rS);
        const double a3t =
            MinimumSpacings::GetMindestAbstaendeNaegel_a_3t(false, d, rS, aS, true, in.alignment);
        const double a4c = MinimumSpacings::GetMindestAbstaendeNaegel_a_4c(false, d, rS);
        const double a4t = MinimumSpacings::GetMindestAbstaendeNaegel_a_4t(false, d, rS, aS);
        set(along.plate, a3c, MinimumSpacings::GetMindestAbstaendeNaegel_a_1(false, d, rS, aS), a3c);
        set(across.plate, a4c, MinimumSpacings::GetMindestAbstaendeNaegel_a_2(false, d, rS, aS), a4c);
        // The plates' loaded end or edge lies at their left (X load) or top (Z load).
        if (in.horizontal) {
            // For horizontal plates, the X load acts on the start along the grain (E0Sll) and the
            // Z load on the top edge (E90Slo).
            if (loadedH)
                r.Abstand_min_a_E0Sll = a3t;
            if (loadedV)
                r.Abstand_min_a_E90Slo = a4t;
        } else {
            // For vertical plates the grain runs along Z, so the Z load acts on the start along
            // the grain (E0Slo) and the X load on the left edge (E90Sll).
            if (loadedV)
                r.Abstand_min_a_E0Slo = a3t;
            if (loadedH)
                r.Abstand_min_a_E90Sll = a4t;
        }
    }

    // A single row has no spacing.
    if (r.NumberFasteners_n0Sl == 1) {
        // This has to follow the rules above, which wrote a spacing for every direction. Otherwise
        // the check would demand a spacing between fasteners that do not exist.
        r.*along.beam[1].minimum = 0;
        r.Abstand_min_a_S0Sl = 0;
    }
    if (r.NumberFasteners_n90Sl == 1) {
        r.*across.beam[1].minimum = 0;
        r.Abstand_min_a_S90Sl = 0;
    }
}

// Fills the inputs shared by the axial proofs and runs Calc. Callers set FNachweisGefuehrt
// afterwards, depending on the plate material and the nail.
void axialProof(model::alnail::TAxialNailProof& p, const TLC2Double& V, const ALInputs& in,
                engineering::TTCM aMaterial, double F_axalphaRk)
{
    p.FV_d = V;
    p.FF_axalphaRk = F_axalphaRk;
    p.Fk_mod = in.designLoads.Fk_mod;
    p.FDesign = in.design;
    p.FMaterial = aMaterial;
    p.FMaxMoeglicheAuslastung = cAlnailCalculationMaxAuslastung;
    p.Calc();
}

// Step 12: the proofs of the nails of one side plate against the whole design load.
void CalcProofsALNail(const ALInputs& in, const ALNailData& nd, TALNailResult& r)
{
    model::alnail::TProofsFastener& p = r.FProofs.FFastener;
    const model::al::TBemessungslasten& dl = r.FProofs.FBemessungslasten;
    const calculation::NailValues& v = nd.v;
    const double n = r.NumberFasteners;
    // Inclined nails carry the force along their axis, FF_d; the others carry the normal load,
    // FN_d.
    const TLC2Double& V_ax = in.inclined() ? dl.FF_d : dl.FN_d;

    // Withdrawal of one nail from the beam and from the plate, and its head pull-through (kN).
    const double threadT = v.f_axk * v.d * nd.l_efTC / 1000.0 *
                           calculation::TSkarvelCalculation::GetWithdrawalFactorNail(v, nd.l_efTC);
    const double threadSl = v.f_axk * v.d * nd.l_Sl / 1000.0 *
                            calculation::TSkarvelCalculation::GetWithdrawalFactorNailSmooth(v.d, nd.l_Sl);
    const double head = v.f_headk * v.d_h * v.d_h / 1000.0;

    // 1: withdrawal from the beam.
    model::alnail::TProofThread& t = p.FThreadTraeger;
    t.Fn = n;
    t.Ff_axk = v.f_axk;
    t.Fd = v.d;
    t.Fl_ef = nd.l_efTC;
    axialProof(t, V_ax, in, in.beam.tcm, n * threadT);
    // Withdrawal from the beam applies in every case. It is the only axial part of a result with a
    // steel plate.
    t.FNachweisGefuehrt = true;

    // 2: withdrawal from the plate, characteristic only; it adds to the head of smooth nails.
    model::alnail::TProofThread& ts = p.FThreadSeitenlaschen;
    // No Calc is run here, so this proof has no utilisation of its own. Its resistance only feeds
    // the combined head-and-thread proof and the lateral F_axRk1.
    ts.FV_d = V_ax;
    ts.Fn = n;
    ts.Ff_axk = v.f_axk;
    ts.Fd = v.d;
    ts.Fl_ef = nd.l_Sl;
    ts.FF_axalphaRk = n * threadSl;

    // 3: head pull-through; 4: head and thread in the plate together.
    model::alnail::TProofHeadPullThrough& h = p.FHeadPullThrough;
    h.Fn = n;
    h.Ff_headk = v.f_headk;
    h.Fd_h = v.d_h;
    axialProof(h, V_ax, in, in.plate.tcm, n * head);
    // At most one of h and hs applies: h for timber plates with profiled nails, hs for timber
    // plates with smooth nails, and neither for steel.
    h.FNachweisGefuehrt = !in.steel && !nd.smooth;
    model::alnail::TProofThreadHeadPullThrough& hs = p.FThreadSeitenlaschenHeadPullThrough;
    // hs reuses h's computed resistance, so h must run first.
    axialProof(hs, V_ax, in, in.plate.tcm, h.FF_axalphaRk + ts.FF_axalphaRk);
    hs.FNachweisGefuehrt = !in.steel && nd.smooth;

    // 5: tension: the beam's withdrawal, and the plate's side where it applies. A steel plate holds
    // the head: neither pull-through nor withdrawal from the plate is a proof there, and neither may
    // govern the tension nor add its messages.
    const model::alnail::TAxialNailProof& headSide =
        nd.smooth ? static_cast<const model::alnail::TAxialNailProof&>(hs)
                  : static_cast<const model::alnail::TAxialNailProof&>(h);
    engineering::TNachweis& tension = p.FTension;
    // Cleared because runChecks runs again for every count the search tries; appending alone would
    // pile up messages.
    tension.FMessages.clear();
    tension.FMessages.append(t.FMessages);
    TLC2Double tensionUtilisation = t.FAuslastung;
    if (headSide.FNachweisGefuehrt) {
        tension.FMessages.append(headSide.FMessages);
        for (size_t lc = 0; lc < 2; ++lc)
            tensionUtilisation[lc] = MaxUtilisation(t.FAuslastung[lc], headSide.FAuslastung[lc]);
    }
    SetUtilisation(tension, tensionUtilisation);

    // 6: lateral capacity, member 1 the side plate, member 2 the beam, whose rows run along its grain.
    model::alnail::TProofShear& s = p.FShear;
    // Member 1 is the side plate and member 2 is the beam.
    s.FV_d.FWert = dl.FV_d;
    s.FV_d.FFormelzeichen = QStringLiteral("F_{d");
    engineering::TParameterAbscheren_F_vRd& q = s.FF_vRd;
    calculation::CatalogueAdapter::fill(q, v);
    q.FIsVorgebohrt = false;
    q.Fn01 = r.NumberFasteners_n0Sl;
    q.Fn901 = r.NumberFasteners_n90Sl;
    q.FWinkelKraftFaser1 = ForceGrainAngle(dl.Falpha_Sl);
    q.Fa_S01 = r.Abstand_a_S0Sl;
    // The beam's rows run along its own grain. For horizontal plates that is the plates' across
    // direction, so the counts swap. For example, n0Sl 3 and n90Sl 2 give Fn02 2 and Fn902 3.
    q.Fn02 = in.horizontal ? r.NumberFasteners_n90Sl : r.NumberFasteners_n0Sl;
    q.Fn902 = in.horizontal ? r.NumberFasteners_n0Sl : r.NumberFasteners_n90Sl;
    q.FWinkelKraftFaser2 = ForceGrainAngle(dl.Falpha_T);
    q.Fa_S02 = r.Abstand_a_S0T;
    q.Frho_k1.FWert = in.plate.rho_k;
    q.Frho_k2.FWert = in.beam.rho_k;
    q.Ft_1.FWert = nd.l_Sl;
    q.Ft_2.FWert = nd.l_T;
    q.FIsSeilwirkung = true;
    q.FFaktorSeilwirkung = calculation::TSkarvelCalculation::GetRopeEffectFactorNail(v);
    // The rope effect uses the per-nail axial resistances. The beam side is withdrawal; the plate
    // side is the head, plus the plate's withdrawal for smooth nails, as in proof 4.
    q.FF_axRk2.FWert = threadT;
    q.FF_axRk1.FWert = nd.smooth ? head + threadSl : head;
    q.FIsLochleibungETA = false;
    q.FDesign = in.design;
    q.FNKL = in.nkl;
    q.FKLED = in.kled;
    q.FMaterial1 = calculation::TSkarvelCalculation::GetShearMaterial(
        in.steel ? engineering::Steel : engineering::Timber, in.plate.tcm);
    q.FMaterial2 = in.beam.tcm;
    s.FMaxMoeglicheAuslastung = cAlnailCalculationMaxAuslastung;
    engineering::TCalculationAbscheren::Calc_F_vRd(q);
    engineering::TCalculationAbscheren::Calc_Auslastung(s);

    // 7: interaction, where a load case has both; smooth nails by the linear sum of EN 1995-1-1 (8.27),
    // the others by (8.28).
    model::alnail::TProofInteraction& ia = p.FInteraction;
    ia.FMessages.clear();
    // A load case without both normal and lateral load gets 0. Otherwise, with t 40 and v 50, a
    // smooth nail gives 90, and any other nail gives 0.16 + 0.25 = 0.41, so 41.
    TLC2Double eta{};
    for (int lc = 0; lc < 2; ++lc) {
        const double t_lc = tension.FAuslastung[lc], v_lc = s.FAuslastung.FWert[lc];
        eta[lc] = IsZeroLoad(dl.FN_d[lc]) || IsZeroLoad(dl.FV_d[lc]) ? 0.0
                  : nd.smooth                                        ? LinearInteraction(t_lc, v_lc)
                                                                     : SquaredInteraction(t_lc, v_lc);
    }
    SetUtilisation(ia, eta);

    // 8: which proofs apply.
    if (in.inclined()) {
        tension.FNachweisGefuehrt = true;
        s.FNachweisGefuehrt = false;
        ia.FNachweisGefuehrt = false;
    } else {
        tension.FNachweisGefuehrt = dl.FN_d[0] > 0 || dl.FN_d[1] > 0;
        s.FNachweisGefuehrt = dl.FV_d[0] > 0 || dl.FV_d[1] > 0;
        // Interaction applies only when a single load case has both loads. Normal load in one case
        // and lateral load in the other does not count.
        ia.FNachweisGefuehrt = (dl.FN_d[0] > 0 && dl.FV_d[0] > 0) || (dl.FN_d[1] > 0 && dl.FV_d[1] > 0);
    }
    // Only proofs that apply pass their messages to the result, so a proof that is switched off
    // cannot make it implausible.
    if (tension.FNachweisGefuehrt)
        calculation::AddDesignMessages(r.FMessageList, tension.FMessages);
    if (s.FNachweisGefuehrt)
        calculation::AddDesignMessages(r.FMessageList, s.FMessages);
}

// Step 13.
void CalcUtilisationALNail(const ALInputs& in, TALNailResult& r)
{
    const model::alnail::TProofsFastener& p = r.FProofs.FFastener;
    // When no proof applies, GoverningUtilisation gives 0, which passes.
    r.MaxUtilizationFasteners =
        in.inclined() ? p.FTension.FMaxAuslastung
                      : GoverningUtilisation({ALProofShare::of(p.FTension), ALProofShare::of(p.FShear),
                                              ALProofShare::of(p.FInteraction)});
    // A utilisation that is not a number fails here, because any comparison with it is false.
    r.MaxUtilizationFastenersOK = r.MaxUtilizationFasteners <= cAlnailCalculationMaxAuslastung;
    // The nails are the only part of this connection, so their maximum is the connection's
    // maximum.
    r.MaxUtilization = r.MaxUtilizationFasteners;
    r.MaxUtilizationOK = r.MaxUtilization <= cAlnailCalculationMaxAuslastung;
}

// Tells the shared candidate and choice templates where a nail result keeps its nail, article,
// verdict, utilisation and count.
struct ALNailChoiceTraits
{
    static const model::TNail* fastener(const TALNailResult& r) { return r.Nail; }
    static const model::TNailArticle* article(const TALNailResult& r) { return r.Article; }
    static bool plausible(const TALNailResult& r) { return r.IsPlausible; }
    static bool utilisationOK(const TALNailResult& r) { return r.MaxUtilizationOK; }
    static double utilisation(const TALNailResult& r) { return r.MaxUtilization; }
    static std::int32_t count(const TALNailResult& r) { return r.NumberFasteners; }
    static bool allowed(const TALNailResult& r) { return r.Allowed; }
};

} // namespace

TALNailCalculation::TALNailCalculation(const calculation::Catalogue& aCatalogue,
                                       model::TALNailPosition& aPosition, engineering::TTCD aDesign)
    : FCatalogue(aCatalogue), FPosition(aPosition), FDesign(aDesign)
{}

void TALNailCalculation::InitResults()
{
    // Articles on request are never candidates: they name no nail type here.
    calculation::AddFastenerResults<ALNailChoiceTraits>(
        FPosition.ResultList(), FCatalogue.nails, FCatalogue.nailArticles,
        [](const model::TNail& s) { return s.SuitableALNail(); },
        [](const model::TNailArticle& a) { return a.OnRequest() ? QString() : a.GUIDNail(); });
}

// Inputs are read once for all results. Results whose nail is missing or whose model is filtered
// out are marked not allowed and skip the search. The pair list is shared across the results.
void TALNailCalculation::Calc()
{
    const ALInputs in = ALInputs::read(FPosition, FCatalogue, FDesign);
    const model::TALCommonFastener& f = FPosition.Fastener();
    model::TFastenerPairList pairs;
    for (TALNailResult* r : FPosition.ResultList()) {
        r->Allowed = r->Nail && ALNailModelAllowed(f, r->Nail->NailType());
        if (!r->Allowed)
            continue;
        // Set before the search so that the position's current result is the one being counted.
        FPosition.SetCurrentResult(r);
        findCount(in, *r, pairs);
    }
}

void TALNailCalculation::SelectResult()
{
    calculation::SelectResultOf<ALNailChoiceTraits>(FPosition, FPosition.Fastener());
}

// Searches again for the current result alone, with fresh inputs and an empty pair list.
void TALNailCalculation::FindScrewCountALNail()
{
    if (TALNailResult* r = FPosition.CurrentResult()) {
        model::TFastenerPairList pairs;
        findCount(ALInputs::read(FPosition, FCatalogue, FDesign), *r, pairs);
    }
}

// Runs the chain once with the current counts and no search. It does nothing without a nail and an
// article.
void TALNailCalculation::RunChecksALNail()
{
    TALNailResult* r = FPosition.CurrentResult();
    if (!r || !r->Nail || !r->Article)
        return;
    const ALInputs in = ALInputs::read(FPosition, FCatalogue, FDesign);
    runChecks(in, nailData(in, *r->Nail, *r->Article), *r);
}

void TALNailCalculation::findCount(const ALInputs& in, TALNailResult& r,
                                   model::TFastenerPairList& aPairs) const
{
    if (!r.Nail || !r.Article)
        return;
    const ALNailData nd = nailData(in, *r.Nail, *r.Article);
    // Each try writes the counts into the result and runs the whole chain. It reports plausibility
    // and utilisation to FindFastenerCountAL, which sets NumberFasteners.
    const auto check = [&](std::int32_t dir0, std::int32_t dir90) {
        r.NumberFasteners_n0Sl = dir0;
        r.NumberFasteners_n90Sl = dir90;
        runChecks(in, nd, r);
        return calculation::TArrangementCheck{r.IsPlausible, r.MaxUtilization, r.MaxUtilizationOK};
    };
    FindFastenerCountAL(in, aPairs, r.NumberFasteners, check);
}

// The order matters. The design loads are copied before CalcProofsALNail reads them. Minima come
// before the arrangement, which moves fasteners to meet them. The arrangement comes before the
// check and the proofs, which read its spacings. Utilisation follows the proofs. Plausibility
// comes last, so every step's errors count.
void TALNailCalculation::runChecks(const ALInputs& in, const ALNailData& nd, TALNailResult& r) const
{
    r.FMessageList.Clear();
    AddInputMessagesAL(in, r.FMessageList);
    CheckNailAndMembersALNail(in, nd, r);
    r.FProofs.FBemessungslasten = in.designLoads;
    CalcMinSpacingsALNail(in, nd, r);
    const ALFastenerGeometry geometry{r.NumberFasteners_n0Sl, r.NumberFasteners_n90Sl, nd.v.d, nd.l_T,
                                      nd.l_Sl};
    ArrangeFastenersAL(in, geometry, r);
    CheckSpacingsAL(in, geometry, r, r.FMessageList);
    CalcProofsALNail(in, nd, r);
    CalcUtilisationALNail(in, r);
    // For example, 3 by 2 nails on two plates give 12. A total of 1 gets only a hint, which does
    // not affect plausibility.
    r.NumberFastenersGesamt = r.NumberFasteners_n0Sl * r.NumberFasteners_n90Sl * (in.twoPlates ? 2 : 1);
    if (r.NumberFastenersGesamt == 1)
        r.FMessageList.NewMessage(msgEinzelnagel, TMessageType::Hint);
    r.IsPlausible = !r.FMessageList.HasErrors();
}

// Maps the nail type to the filter flag of its model. Any other value is not allowed.
bool ALNailModelAllowed(const model::TALCommonFastener& aFastener, model::TNailType aType)
{
    switch (aType) {
    case model::TNailType::NailModel_A:
        return aFastener.FFilterModelA;
    case model::TNailType::NailModel_B:
        return aFastener.FFilterModelB;
    case model::TNailType::NailModel_C:
        return aFastener.FFilterModelC;
    case model::TNailType::NailModel_D:
        return aFastener.FFilterModelD;
    }
    return false;
}

} // namespace modules::connection
