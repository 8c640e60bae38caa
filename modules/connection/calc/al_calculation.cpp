// The general connection with screws: results, count search, chain of checks and proofs, choice.
#include "modules/connection/calc/al_calculation.h"

#include "calculation/design_messages.h"
#include "calculation/result_candidates.h"
#include "calculation/result_choice.h"
#include "engineering/timber/calculation_abscheren.h"
#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/calculation_kopfdurchzug.h"
#include "model/catalogue/screw_list.h"
#include "model/message_list.h"
#include "model/positions/connection/al_position.h"
#include "model/project/fastener_pair.h"
#include "modules/connection/calc/al_inputs.h"
#include "modules/connection/calc/al_layout.h"
#include "modules/connection/calc/al_messages.h"
#include "modules/connection/calc/al_screw_spacings.h"
#include "modules/connection/calc/al_utilisation.h"

#include <cmath>
#include <numbers>

namespace modules::connection {

using engineering::TLC2Double;
using engineering::TScrewThreadType;
using model::TMessageType;
using model::al::TALResult;
using Head = engineering::TFastenerHeadType;

// What the chain reads of one result's screw and article, and what does not depend on the
// arrangement: the lengths in the members and the axial capacities of one screw for the rope effect.
struct ALScrewData
{
    calculation::ScrewValues s;
    calculation::ScrewArticleValues a;
    double l_adSl = 0;  // length of the screw inside the side plate
    double l_adT = 0;   // inside the beam
    double l_efSl = 0;  // effective thread length in the side plate
    double l_efT = 0;   // in the beam
    double F_axRk1 = 0; // one screw in the plate: the larger of thread withdrawal and head pull-through, kN
    double F_axRk2 = 0; // one screw in the beam: thread withdrawal, kN
};

namespace {

constexpr double cDegToRad = std::numbers::pi / 180.0;
constexpr double cMaxAuslastung = 100.0;
// The tip of a screw stays this far inside the beam (mm).
constexpr double cTipClearance = 5.0;

ALScrewData screwData(const ALInputs& in, const model::TScrew& aScrew, const model::TScrewArticle& aArticle)
{
    ALScrewData sd;
    sd.s = calculation::CatalogueAdapter::screw(aScrew);
    sd.a = calculation::CatalogueAdapter::article(aArticle);
    const calculation::ScrewValues& s = sd.s;

    // CalcScrewLengthsAL: the screw runs through the plate at its angle to the joint plane.
    const double inPlate = in.h_Sl / std::sin(in.axisAngle() * cDegToRad);
    sd.l_adSl = inPlate;
    sd.l_adT = sd.a.length - inPlate;
    switch (s.thread) {
    case TScrewThreadType::Full:
        sd.l_efSl = s.head == Head::Countersunk || s.head == Head::Cylinder ? inPlate - s.l_head
                    : s.head == Head::Wafer || s.head == Head::Pan          ? inPlate
                                                                            : 0.0;
        sd.l_efT = sd.l_adT - s.l_tip;
        break;
    case TScrewThreadType::Part:
        sd.l_efSl = s.head == Head::Countersunk                    ? inPlate - s.l_head
                    : s.head == Head::Wafer || s.head == Head::Pan ? inPlate
                                                                   : 0.0;
        sd.l_efT = std::min(sd.l_adT - s.l_tip, sd.a.threadTip);
        break;
    case TScrewThreadType::Double:
        break;
    }

    // The rope effect of the lateral capacity: F_ax,α,Rk of one screw in each member.
    const auto thread = [&](const calculation::TimberValues& t, double l_ef, double alpha) {
        engineering::TParameterGewinde_F_axalphaRd p;
        p.FDesign = in.design;
        p.FMaterial = t.tcm;
        p.Fmit_k_ax = false;
        p.Fn_ef_Gleich_n = true;
        p.Fn_ef_V2 = false;
        p.Fn.FWert = 1;
        calculation::CatalogueAdapter::fill(p, s);
        p.Fl_ef.FWert = l_ef;
        p.Falpha.FWert = alpha;
        p.Frho_k.FWert = t.rho_k;
        p.FNKL = in.nkl;
        p.FKLED = in.kled;
        engineering::TCalculationGewinde::Calc_F_axalphaRd(p);
        return p.FF_axalphaRk.FWert;
    };
    engineering::TParameterKopfdurchzug_F_axalphaRd head;
    head.FDesign = in.design;
    head.FMaterial = in.plate.tcm;
    head.Fn_ef_Gleich_n = true;
    head.Fn_ef_V2 = true;
    head.Fn.FWert = 1;
    calculation::CatalogueAdapter::fill(head, s);
    head.Frho_k.FWert = in.plate.rho_k;
    head.FNKL = in.nkl;
    head.FKLED = in.kled;
    engineering::TCalculationKopfdurchzug::Calc_F_axalphaRd(head);
    sd.F_axRk1 = std::max(thread(in.plate, sd.l_efSl, in.axisAnglePlates()), head.FF_axalphaRk.FWert);
    sd.F_axRk2 = thread(in.beam, sd.l_efT, in.axisAngleBeam());
    return sd;
}

void CheckPilotHoleAL(const ALScrewData& sd, TALResult& r)
{
    if (calculation::TSkarvelCalculation::IsPilotHoleRequired(sd.s, sd.a))
        r.FMessageList.NewMessage(msgPilotHole, TMessageType::Hint);
}

void CheckHeadOnSteelAL(const ALInputs& in, const ALScrewData& sd, TALResult& r)
{
    if (sd.s.head == Head::Cylinder && in.steel)
        r.FMessageList.NewMessage(msgZylinderkopfStahl, TMessageType::Error);
}

void CheckBlockShearAL(const ALInputs& in, TALResult& r)
{
    if (in.steel && in.vertical() && (in.G[2] != 0 || in.Q[2] != 0))
        r.FMessageList.NewMessage(msgBlockScheren, TMessageType::Hint);
}

void CheckMemberThicknessAL(const ALInputs& in, const ALScrewData& sd, TALResult& r)
{
    const double t_min = calculation::TSkarvelCalculation::GetMinTimberThickness(sd.s);
    if (t_min > in.h_T)
        r.FMessageList.NewMessage(msgTraegerHoehe, TMessageType::Error);
    if (in.steel)
        r.FMessageList.NewMessage(msgStahlDicke, TMessageType::Hint);
    else if (t_min > in.h_Sl)
        r.FMessageList.NewMessage(msgSeitenlaschenHoehe, TMessageType::Error);
}

void CalcScrewLengthsAL(const ALScrewData& sd, TALResult& r)
{
    r.Verankerungslaenge_l_adSl = sd.l_adSl;
    r.Verankerungslaenge_l_adT = sd.l_adT;
    r.Einbindetiefe_l_efSl = sd.l_efSl;
    r.Einbindetiefe_l_efT = sd.l_efT;
}

void CheckPenetrationAL(const ALInputs& in, const ALScrewData& sd, TALResult& r)
{
    if (calculation::TSkarvelCalculation::GetMinPenetrationDepth(sd.s, in.axisAngleBeam()) > sd.l_efT)
        r.FMessageList.NewMessage(msgEinbindetiefeTraeger, TMessageType::Error);
    if (!in.steel &&
        calculation::TSkarvelCalculation::GetMinPenetrationDepth(sd.s, in.axisAnglePlates()) > sd.l_efSl)
        r.FMessageList.NewMessage(msgEinbindetiefeSeitenlaschen, TMessageType::Error);
}

// The screw ends at least 5 mm inside the beam; screws from two sides share its depth.
void CheckScrewLengthAL(const ALInputs& in, const ALScrewData& sd, TALResult& r)
{
    double usable = in.h_T / std::sin(in.axisAngle() * cDegToRad) - cTipClearance;
    if (in.twoPlates)
        usable /= 2;
    if (sd.l_adT > usable)
        r.FMessageList.NewMessage(msgZuLang, TMessageType::Error);
}

void withdrawal(engineering::TNachweisHerausziehen& w, const TLC2Double& V_ax, const ALInputs& in,
                const calculation::TimberValues& t, const calculation::ScrewValues& s, double n, double n_ef,
                double l_ef, double alpha)
{
    w.FV_d = V_ax;
    w.Fk_mod = in.designLoads.Fk_mod;
    w.FDesign = in.design;
    w.FMaterial = t.tcm;
    w.Fn = n;
    w.Fn_ef = n_ef;
    calculation::CatalogueAdapter::fill(w, s);
    w.Fl_ef = l_ef;
    w.Falpha = alpha;
    w.Frho_k = t.rho_k;
    // EN 1995-1-1, 8.7.2 (8.40a), N → kN.
    w.FF_axalphaRk = engineering::FastenerResistances::GetHerausziehenSchraubenI_F_axalphaRk(
                         n_ef, s.f_axk, s.d, l_ef, alpha, t.rho_k, w.Frho_a) /
                     1000.0;
    w.FMaxMoeglicheAuslastung = cMaxAuslastung;
    engineering::FastenerResistances::CalcNachweisHerausziehen(w);
}

void tension(engineering::TNachweisZugfestigkeit& z, const TLC2Double& V, const ALInputs& in,
             const calculation::ScrewValues& s, double n)
{
    z.FV_d = V;
    z.FDesign = in.design;
    z.Fn = n;
    calculation::CatalogueAdapter::fill(z, s);
    z.FMaxMoeglicheAuslastung = cMaxAuslastung;
    engineering::FastenerResistances::CalcNachweisZugfestigkeit(z);
}

void CalcProofsAL(const ALInputs& in, const ALScrewData& sd, TALResult& r)
{
    model::al::TNachweisSchrauben& p = r.FNachweise.FSchrauben;
    const model::al::TBemessungslasten& dl = r.FNachweise.FBemessungslasten;
    const calculation::ScrewValues& s = sd.s;
    const double n = r.AnzahlSchrauben;
    const TLC2Double& V_ax = in.inclined() ? dl.FF_d : dl.FN_d;
    QString norm;
    const double n_ef = engineering::FastenerResistances::GetEffektiveAnzahlSchrauben_n_ef(n, norm);

    // 1, 2: withdrawal from the beam and from the side plate.
    withdrawal(p.FHerausziehenTraeger, V_ax, in, in.beam, s, n, n_ef, sd.l_efT, in.axisAngleBeam());
    p.FHerausziehenTraeger.Fn_ef_Norm = norm;
    p.FHerausziehenTraeger.FNachweisGefuehrt = true;
    withdrawal(p.FHerausziehenSeitenlaschen, V_ax, in, in.plate, s, n, n_ef, sd.l_efSl, in.axisAnglePlates());
    p.FHerausziehenSeitenlaschen.Fn_ef_Norm = norm;
    p.FHerausziehenSeitenlaschen.FNachweisGefuehrt =
        !in.steel && s.thread == TScrewThreadType::Full && s.withdrawalHead;

    // 3: head pull-through into the side plate.
    engineering::TNachweisKopfdurchzug& k = p.FKopfdurchzug;
    k.FV_d = V_ax;
    k.Fk_mod = dl.Fk_mod;
    k.FDesign = in.design;
    k.FMaterial = in.plate.tcm;
    k.Fn = n;
    calculation::CatalogueAdapter::fill(k, s);
    k.Frho_k = in.plate.rho_k;
    k.FMaxMoeglicheAuslastung = cMaxAuslastung;
    engineering::FastenerResistances::CalcNachweisKopfdurchzug(k);
    k.FNachweisGefuehrt =
        !in.steel && (s.head == Head::Countersunk || s.head == Head::Wafer || s.head == Head::Pan);

    // 4: the screw steel under the axial force.
    tension(p.FZugfestigkeitZug, V_ax, in, s, n);

    // 5: combined tension. The head side holds by the head or by the thread in the plate, whichever
    // applies (the weaker of both when both do).
    engineering::TNachweis& zug = p.FZug;
    const engineering::TNachweisHerausziehen& sl = p.FHerausziehenSeitenlaschen;
    double rz = p.FHerausziehenTraeger.FMaxAuslastung;
    zug.FMessages.clear();
    zug.FMessages.append(p.FHerausziehenTraeger.FMessages);
    if (k.FNachweisGefuehrt && sl.FNachweisGefuehrt) {
        rz = MaxUtilisation(rz, MinUtilisation(k.FMaxAuslastung, sl.FMaxAuslastung));
        zug.FMessages.append(k.FMessages);
        zug.FMessages.append(sl.FMessages);
    } else if (sl.FNachweisGefuehrt) {
        rz = MaxUtilisation(rz, sl.FMaxAuslastung);
        zug.FMessages.append(sl.FMessages);
    } else if (k.FNachweisGefuehrt) {
        rz = MaxUtilisation(rz, k.FMaxAuslastung);
        zug.FMessages.append(k.FMessages);
    }
    rz = MaxUtilisation(rz, p.FZugfestigkeitZug.FMaxAuslastung);
    zug.FMessages.append(p.FZugfestigkeitZug.FMessages);
    SetUtilisation(zug, {rz, rz});

    // 6: lateral load-carrying capacity, member 1 the side plate, member 2 the beam. A row of the beam
    // runs along its grain (Z): in horizontal plates it holds the n90Sl screws across the plates'
    // grain. Embedment strength and effective number take the angle between the load and the grain
    // of each member (EN 1995-1-1 8.5.1.1, (8.31) to (8.34)), the approval's embedment the screw
    // axis's angle to it.
    engineering::TNachweisAbscherenV2& ab = p.FAbscheren;
    ab.FV_d.FWert = dl.FV_d;
    engineering::TParameterAbscheren_F_vRd& q = ab.FF_vRd;
    calculation::CatalogueAdapter::fill(q, s);
    q.FIsVorgebohrt = false;
    q.Fn01 = r.AnzahlSchrauben_n0Sl;
    q.Fn901 = r.AnzahlSchrauben_n90Sl;
    q.Fn02 = in.horizontal ? r.AnzahlSchrauben_n90Sl : r.AnzahlSchrauben_n0Sl;
    q.Fn902 = in.horizontal ? r.AnzahlSchrauben_n0Sl : r.AnzahlSchrauben_n90Sl;
    q.FWinkelKraftFaser1 = ForceGrainAngle(dl.Falpha_Sl);
    q.FWinkelKraftFaser2 = ForceGrainAngle(dl.Falpha_T);
    q.FWinkelAchseFaser1 = in.axisAnglePlates();
    q.FWinkelAchseFaser2 = in.axisAngleBeam();
    q.Fa_S01 = r.Abstand_min_a_S0Sl;
    q.Fa_S02 = r.Abstand_min_a_S0T;
    q.Frho_k1.FWert = in.plate.rho_k;
    q.Frho_k2.FWert = in.beam.rho_k;
    q.Ft_1.FWert = sd.l_efSl;
    q.Ft_2.FWert = sd.l_efT;
    q.FIsSeilwirkung = true;
    q.FFaktorSeilwirkung = 1;
    q.FF_axRk1.FWert = sd.F_axRk1;
    q.FF_axRk2.FWert = sd.F_axRk2;
    q.FIsLochleibungETA = false;
    q.FDesign = in.design;
    q.FNKL = in.nkl;
    q.FKLED = in.kled;
    q.FMaterial1 = in.steel ? engineering::tcmStahl : in.plate.tcm;
    q.FMaterial2 = in.beam.tcm;
    ab.FMaxMoeglicheAuslastung = cMaxAuslastung;
    engineering::TCalculationAbscheren::Calc_F_vRd(q);
    engineering::TCalculationAbscheren::Calc_Auslastung(ab);

    // 7: the screw steel under the in-plane force; 8: combined lateral.
    tension(p.FZugfestigkeitQuer, dl.FV_d, in, s, n);
    engineering::TNachweis& quer = p.FQuer;
    quer.FMessages.clear();
    quer.FMessages.append(ab.FMessages);
    quer.FMessages.append(p.FZugfestigkeitQuer.FMessages);
    TLC2Double rq{};
    for (int lc = 0; lc < 2; ++lc)
        rq[lc] = MaxUtilisation(ab.FAuslastung.FWert[lc], p.FZugfestigkeitQuer.FMaxAuslastung);
    SetUtilisation(quer, rq);

    // 9: interaction of tension and lateral load, where a load case has both.
    model::al::TNachweisInteraktion& ia = p.FInteraktion;
    ia.FMessages.clear();
    TLC2Double ri{};
    for (int lc = 0; lc < 2; ++lc)
        ri[lc] = IsZeroLoad(dl.FN_d[lc]) || IsZeroLoad(dl.FV_d[lc])
                     ? 0.0
                     : SquaredInteraction(zug.FAuslastung[lc], ab.FAuslastung.FWert[lc]);
    SetUtilisation(ia, ri);

    // 10: which proofs apply.
    if (in.inclined()) {
        zug.FNachweisGefuehrt = true;
        quer.FNachweisGefuehrt = false;
        ia.FNachweisGefuehrt = false;
    } else {
        zug.FNachweisGefuehrt = dl.FN_d[0] > 0 || dl.FN_d[1] > 0;
        quer.FNachweisGefuehrt = dl.FV_d[0] > 0 || dl.FV_d[1] > 0;
        ia.FNachweisGefuehrt = (dl.FN_d[0] > 0 && dl.FV_d[0] > 0) || (dl.FN_d[1] > 0 && dl.FV_d[1] > 0);
    }
    for (const engineering::TNachweis* proof : {&zug, &quer, static_cast<engineering::TNachweis*>(&ia)})
        if (proof->FNachweisGefuehrt)
            calculation::AddDesignMessages(r.FMessageList, proof->FMessages);
}

void CalcUtilisationAL(TALResult& r)
{
    const model::al::TNachweisSchrauben& p = r.FNachweise.FSchrauben;
    r.MaxAuslastungSchrauben = GoverningUtilisation(
        {ALProofShare::of(p.FZug), ALProofShare::of(p.FQuer), ALProofShare::of(p.FInteraktion)});
    r.MaxAuslastungSchraubenOK = r.MaxAuslastungSchrauben <= cMaxAuslastung;
    r.MaxAuslastung = r.MaxAuslastungSchrauben;
    r.MaxAuslastungOK = r.MaxAuslastung <= cMaxAuslastung;
}

void CountScrewsAL(const ALInputs& in, TALResult& r)
{
    r.AnzahlSchraubenGesamt = r.AnzahlSchrauben_n0Sl * r.AnzahlSchrauben_n90Sl * (in.twoPlates ? 2 : 1);
}

void CheckSingleScrewAL(TALResult& r)
{
    if (r.AnzahlSchraubenGesamt == 1)
        r.FMessageList.NewMessage(msgEinzelschraube, TMessageType::Hint);
}

// What the choice reads of a screw result.
struct ALChoiceTraits
{
    static const model::TScrew* fastener(const TALResult& r) { return r.Screw; }
    static const model::TScrewArticle* article(const TALResult& r) { return r.Article; }
    static bool plausible(const TALResult& r) { return r.IsPlausible; }
    static bool utilisationOK(const TALResult& r) { return r.MaxAuslastungOK; }
    static double utilisation(const TALResult& r) { return r.MaxAuslastung; }
    static std::int32_t count(const TALResult& r) { return r.AnzahlSchrauben; }
    static bool allowed(const TALResult&) { return true; }
};

} // namespace

TALCalculation::TALCalculation(const calculation::Catalogue& aCatalogue, model::TALPosition& aPosition,
                               engineering::TTCD aDesign)
    : FCatalogue(aCatalogue), FPosition(aPosition), FDesign(aDesign)
{}

void TALCalculation::InitResults()
{
    calculation::AddFastenerResults<ALChoiceTraits>(
        FPosition.ResultList(), FCatalogue.screws, FCatalogue.screwArticles,
        [](const model::TScrew& s) { return s.SuitableAL(); },
        [](const model::TScrewArticle& a) { return a.GUIDScrew(); });
}

void TALCalculation::Calc()
{
    const ALInputs in = ALInputs::read(FPosition, FCatalogue, FDesign);
    model::TFastenerPairList pairs;
    for (TALResult* r : FPosition.ResultList()) {
        FPosition.SetCurrentResult(r);
        findScrewCount(in, *r, pairs);
    }
}

void TALCalculation::SelectResult()
{
    calculation::SelectResultOf<ALChoiceTraits>(FPosition, FPosition.Fastener());
}

void TALCalculation::FindScrewCountAL()
{
    if (TALResult* r = FPosition.CurrentResult()) {
        model::TFastenerPairList pairs;
        findScrewCount(ALInputs::read(FPosition, FCatalogue, FDesign), *r, pairs);
    }
}

void TALCalculation::RunChecksAL()
{
    TALResult* r = FPosition.CurrentResult();
    if (!r || !r->Screw || !r->Article)
        return;
    const ALInputs in = ALInputs::read(FPosition, FCatalogue, FDesign);
    runChecks(in, screwData(in, *r->Screw, *r->Article), *r);
}

void TALCalculation::findScrewCount(const ALInputs& in, TALResult& r, model::TFastenerPairList& aPairs) const
{
    if (!r.Screw || !r.Article)
        return;
    const ALScrewData sd = screwData(in, *r.Screw, *r.Article);
    const auto check = [&](std::int32_t dir0, std::int32_t dir90) {
        r.AnzahlSchrauben_n0Sl = dir0;
        r.AnzahlSchrauben_n90Sl = dir90;
        runChecks(in, sd, r);
        return calculation::TArrangementCheck{r.IsPlausible, r.MaxAuslastung, r.MaxAuslastungOK};
    };
    FindFastenerCountAL(in, aPairs, r.AnzahlSchrauben, check);
}

void TALCalculation::runChecks(const ALInputs& in, const ALScrewData& sd, TALResult& r) const
{
    r.FMessageList.Clear();
    AddInputMessagesAL(in, r.FMessageList);
    CheckPilotHoleAL(sd, r);
    CheckHeadOnSteelAL(in, sd, r);
    CheckBlockShearAL(in, r);
    CheckMemberThicknessAL(in, sd, r);
    CalcScrewLengthsAL(sd, r);
    CheckPenetrationAL(in, sd, r);
    CheckScrewLengthAL(in, sd, r);
    r.FNachweise.FBemessungslasten = in.designLoads; // CalcDesignLoadsAL
    CalcMinSpacingsAL(in, sd.s, r);
    const ALFastenerGeometry geometry{r.AnzahlSchrauben_n0Sl, r.AnzahlSchrauben_n90Sl, sd.s.d, sd.l_adT,
                                      sd.l_adSl};
    ArrangeFastenersAL(in, geometry, r);
    CheckSpacingsAL(in, geometry, r, r.FMessageList);
    CalcProofsAL(in, sd, r);
    CalcUtilisationAL(r);
    CountScrewsAL(in, r);
    CheckSingleScrewAL(r);
    r.IsPlausible = !r.FMessageList.HasErrors();
}

} // namespace modules::connection
