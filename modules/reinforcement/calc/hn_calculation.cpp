// The main and secondary beam joint calculation: the check chain, the count search and the choice.
#include "modules/reinforcement/calc/hn_calculation.h"

#include "calculation/calc_messages.h"
#include "calculation/count_walk.h"
#include "calculation/design_messages.h"
#include "engineering/timber/calculation_ausknicken.h"
#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/calculation_kopfdurchzug.h"
#include "engineering/timber/calculation_zugtragfaehigkeit.h"
#include "model/positions/reinforcement/hn_position.h"
#include "modules/reinforcement/calc/hn_geometry.h"
#include "modules/reinforcement/calc/reinforcement_inputs.h"
#include "modules/reinforcement/calc/reinforcement_messages.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace modules::reinforcement {

using engineering::TLC2Double;
using model::TMessageType;
using model::hn::THNResult;

namespace {

// The screws cross at 45 degrees; the installation dimension takes the cosine of the single-precision
// value of pi / 4, as the drawing does.
const double cCos45 = std::cos(double(float(std::numbers::pi / 4)));

} // namespace

struct THNCalculation::Inputs
{
    double H = 0;     // main beam height
    double B = 0;     // main beam width
    double h = 0;     // secondary beam height
    double b = 0;     // secondary beam width
    double alpha = 0; // connection angle
    std::optional<calculation::TimberValues> timberHT;
    std::optional<calculation::TimberValues> timberNT;
};

THNCalculation::THNCalculation(const calculation::Catalogue& aCatalogue, model::THNPosition& aPosition,
                               engineering::TTCD aDesign)
    : FCatalogue(aCatalogue), FPosition(aPosition), FDesign(aDesign)
{}

THNCalculation::Inputs THNCalculation::inputs() const
{
    const model::THNPosition& p = FPosition;
    Inputs in;
    in.H = p.Haupttraeger().FHoehe;
    in.B = p.Haupttraeger().FBreite;
    in.h = p.Nebentraeger().FHoehe;
    in.b = p.Nebentraeger().FBreite;
    in.alpha = p.Nebentraeger().FAnschlusswinkel;
    in.timberHT = calculation::CatalogueAdapter::timber(FCatalogue, p.Haupttraeger().FFestigkeitsklasse);
    in.timberNT = calculation::CatalogueAdapter::timber(FCatalogue, p.Nebentraeger().FFestigkeitsklasse);
    return in;
}

void THNCalculation::InitResults()
{
    InitScrewResults(FPosition, FCatalogue, [](const model::TScrew& s) { return s.SuitableHN(); });
}

void THNCalculation::Calc()
{
    const Inputs in = inputs();
    SearchEveryResult(FPosition, [&](THNResult& r, const ScrewInputs& s) { findScrewCount(r, in, s); });
}

void THNCalculation::SelectResult()
{
    SelectScrewResult(FPosition);
}

void THNCalculation::FindScrewCountHN(THNResult& aResult) const
{
    findScrewCount(aResult, inputs(), ScrewInputs::of(aResult.Screw, aResult.Article));
}

void THNCalculation::RunChecksHN(THNResult& aResult) const
{
    runChecks(aResult, inputs(), ScrewInputs::of(aResult.Screw, aResult.Article));
}

void THNCalculation::findScrewCount(THNResult& r, const Inputs& in, const ScrewInputs& s) const
{
    const std::int32_t n = calculation::WalkCountUp(2, cMaxAnzahlSchrauben, [&](std::int32_t k) {
        r.AnzahlSchrauben = k;
        runChecks(r, in, s);
        return ScrewResultTraits<THNResult>::check(r);
    });
    // An odd count carries as the pairs it holds, the even count below it; the walk ends on one
    // when it steps back from the even count above. The result shows the screws that carry.
    if (n % 2 != 0) {
        r.AnzahlSchrauben = n - 1;
        runChecks(r, in, s);
    }
}

namespace {

// Steps 3 to 6: anchorage, penetration, least and actual spacings; returns the number of pairs.
void layOut(THNResult& r, double H, double h, double b, double alpha, const ScrewInputs& s, double rho_HT,
            double rho_NT)
{
    using calculation::TSkarvelCalculation;
    model::TMessageList& m = r.FMessageList;
    const double d = s.screw.d;

    // Half of the thread lies in each member.
    r.Einbindetiefe_l_ef = (s.article.length - s.screw.l_head - s.screw.l_tip) / 2.0;
    r.Verankerungslaenge_l_adk = r.Einbindetiefe_l_ef + s.screw.l_head;
    r.Verankerungslaenge_l_ads = r.Einbindetiefe_l_ef + s.screw.l_tip;
    const double m90 = TSkarvelCalculation::GetMinPenetrationDepth(s.screw, 90.0);
    const double m45 = TSkarvelCalculation::GetMinPenetrationDepth(s.screw, 45.0);
    if (!(r.Verankerungslaenge_l_adk >= m90 && r.Verankerungslaenge_l_adk >= m45))
        m.NewMessage(msgEinbindetiefeKopf, TMessageType::Error);
    if (!(r.Verankerungslaenge_l_ads >= m90 && r.Verankerungslaenge_l_ads >= m45))
        m.NewMessage(msgEinbindetiefeSpitze, TMessageType::Error);

    // Members of at least 12 d take the rules of axially loaded screws (EN 1995-1-1 Table 8.6),
    // otherwise those of nails in holes that are not pre-drilled (Table 8.2).
    double a_E0NT, a_E90NT, a_S90NT, a_E90HT, a_S0HT;
    if (12.0 * d <= H && 12.0 * d <= h) {
        r.Abstaende = model::atSchraubenEC5;
        a_E0NT = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1CG(d);
        a_E90NT = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2CG(d);
        a_S90NT = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2(d);
        a_E90HT = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2CG(d);
        a_S0HT = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1(d);
    } else {
        r.Abstaende = model::atNaegelEC5;
        a_E0NT = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_3t(false, d, rho_NT, 45.0, false,
                                                                     engineering::saGerade);
        a_E90NT = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_4c(false, d, rho_NT);
        a_S90NT = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_2(false, d, rho_NT, 45.0);
        a_E90HT = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_4c(false, d, rho_HT);
        a_S0HT = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_1(false, d, rho_HT, 90.0);
    }
    if (d >= 8.0 && (5.0 * d > H || 5.0 * d > h))
        a_E0NT = std::max(a_E0NT, 15.0 * d);
    // Only whole pairs carry: an odd count has the pairs of the even count below it.
    const std::int32_t pairs = r.AnzahlSchrauben / 2;
    if (pairs <= 1)
        a_S90NT = a_S0HT = 0;
    const double a_SC = 1.5 * d;
    r.Abstand_min_a_E0_NT = a_E0NT;
    r.Abstand_min_a_E90_NT = a_E90NT;
    r.Abstand_min_a_S90_NT = a_S90NT;
    r.Abstand_min_a_E90_HT = a_E90HT;
    r.Abstand_min_a_S0_HT = a_S0HT;
    r.Abstand_min_a_SC = a_SC;

    // The heads stand at a_MD from the joint face; the pairs are spread evenly over the width of the
    // secondary beam, or, where that leaves an edge or spacing too small, from the least edge
    // distance on.
    const double sinAlpha = std::sin(alpha * std::numbers::pi / 180.0);
    r.Montagemass_a_MD = r.Verankerungslaenge_l_adk * cCos45 * sinAlpha;
    const double u = (b - a_SC) / double(pairs + 1);
    if (u >= a_S90NT && u >= a_E90NT && u / sinAlpha >= a_S0HT) {
        r.Abstand_a_E90_NT = u;
        r.Abstand_a_S90_NT = u;
    } else {
        r.Abstand_a_E90_NT = a_E90NT;
        // The width left between the outer edge distances. With one pair there is no spacing to
        // divide it into: what is left (negative when the pair does not fit) stands for it, so the
        // checks report the narrow beams instead of comparing an infinite or undefined spacing.
        const double rest = b - 2.0 * a_E90NT - a_SC;
        r.Abstand_a_S90_NT = pairs > 1 ? rest / double(pairs - 1) : rest;
    }
    r.Abstand_a_S0_HT = r.Abstand_a_S90_NT / sinAlpha;
    r.Abstand_a_SC = a_SC;
}

} // namespace

void THNCalculation::runChecks(THNResult& r, const Inputs& in, const ScrewInputs& s) const
{
    using calculation::TSkarvelCalculation;
    model::TMessageList& m = r.FMessageList;
    m.Clear();
    if (s.pilotHole)
        m.NewMessage(msgVorbohren, TMessageType::Hint);
    if (s.minThickness > in.H)
        m.NewMessage(msgHoeheHaupttraeger, TMessageType::Error);
    if (s.minThickness > in.h)
        m.NewMessage(msgHoeheNebentraeger, TMessageType::Error);
    if (in.h > in.H)
        m.NewMessage(msgNebentraegerHoeher, TMessageType::Error);
    if (!in.timberHT || !in.timberNT) {
        // Without the strength classes nothing can be verified.
        m.NewMessage(calculation::msgFestigkeitsklasseFehlt, TMessageType::Error);
        r.MaxAuslastungSchrauben = r.MaxAuslastung = 0;
        r.MaxAuslastungSchraubenOK = r.MaxAuslastungOK = false;
        r.IsPlausible = false;
        return;
    }
    layOut(r, in.H, in.h, in.b, in.alpha, s, in.timberHT->rho_k, in.timberNT->rho_k);
    CalcSchwerpunkte(FPosition, r);

    if (TSkarvelCalculation::FallsShort(r.Abstand_a_S90_NT, r.Abstand_min_a_S90_NT) ||
        TSkarvelCalculation::FallsShort(r.Abstand_a_E90_NT, r.Abstand_min_a_E90_NT))
        m.NewMessage(msgBreiteNebentraeger, TMessageType::Error);
    if (TSkarvelCalculation::FallsShort(r.Abstand_a_S0_HT, r.Abstand_min_a_S0_HT) ||
        !(r.Montagemass_a_MD + 5.0 <= in.B))
        m.NewMessage(msgBreiteHaupttraeger, TMessageType::Error);
    if (TSkarvelCalculation::FallsShort(r.Abstand_a_E0_NT, r.Abstand_min_a_E0_NT))
        m.NewMessage(msgAbstandHirnholzNT, TMessageType::Error);
    if (TSkarvelCalculation::FallsShort(r.Abstand_a_E90_HT, r.Abstand_min_a_E90_HT))
        m.NewMessage(msgAbstandSeitenholzHT, TMessageType::Error);
    // The tip of the main-beam screw, lengthened by 5 mm, stays inside the secondary beam.
    if (!(r.Min_z >= 0))
        m.NewMessage(msgZuLang, TMessageType::Error);

    verifyScrews(r, in, s);
    r.IsPlausible = !m.HasErrors();
}

void THNCalculation::verifyScrews(THNResult& r, const Inputs& in, const ScrewInputs& s) const
{
    model::TMessageList& m = r.FMessageList;
    const model::THNBelastung& belastung = FPosition.Belastung();
    const calculation::TimberValues& tHT = *in.timberHT;
    const calculation::TimberValues& tNT = *in.timberNT;
    model::hn::TNachweise& nw = r.FNachweise;
    CalcDesignLoads(nw.FBemessungslasten, FDesign, belastung);

    // One screw of each pair carries half the support force along its axis at 45 degrees.
    engineering::TBemessungslastenHauptNebentraeger& screwLoads = nw.FScrews.FBemessungslasten;
    screwLoads.FV_d = nw.FBemessungslasten.FV_d;
    screwLoads.Falpha = 45;
    CalcBemessungslastenHauptNebentraeger(screwLoads);
    calculation::AddDesignMessages(m, screwLoads.FMessages);
    const TLC2Double& V_dS = screwLoads.FV_dS;
    // Screws of each kind: whole pairs only.
    const double n = double(r.AnzahlSchrauben / 2);

    const auto thread = [&](engineering::TNachweisGewindeV2& w, const calculation::TimberValues& t,
                            double alpha) {
        w.FNachweisGefuehrt = true;
        w.FMaxMoeglicheAuslastung = 100;
        w.FV_d.FWert = V_dS;
        engineering::TParameterGewinde_F_axalphaRd& p = w.FF_axalphaRd;
        p.FDesign = FDesign;
        p.FMaterial = t.tcm;
        p.Fmit_k_ax = false;
        p.Fmit_l_ef_LC2 = false;
        p.Fn_ef_Gleich_n = false;
        p.Fn_ef_V2 = false;
        p.Fn.FWert = n;
        calculation::CatalogueAdapter::fill(p, s.screw);
        p.Fl_ef.FWert = r.Einbindetiefe_l_ef;
        p.Falpha.FWert = alpha;
        p.Frho_k.FWert = t.rho_k;
        p.FNKL = belastung.FNutzungsklasse;
        p.FKLED = belastung.FKLED;
        engineering::TCalculationGewinde::Calc_F_axalphaRd(p);
        engineering::TCalculationGewinde::Calc_Auslastung(w);
        calculation::AddDesignMessages(m, w.FMessages);
    };
    const auto buckling = [&](engineering::TNachweisAusknickenV2& w, const calculation::TimberValues& t,
                              double alpha) {
        w.FNachweisGefuehrt = true;
        w.FMaxMoeglicheAuslastung = 100;
        w.FV_d.FWert = V_dS;
        // The screw's own force, as the report's utilisation names it.
        w.FV_d.FFormelzeichen = QStringLiteral("V_{d,S");
        engineering::TParameterAusknicken_F_kiRd& p = w.FF_kiRd;
        p.FDesign = FDesign;
        calculation::CatalogueAdapter::fill(p, s.screw);
        p.Fn_ef_Gleich_n = false;
        p.Fn_ef_V2 = false;
        p.Fn.FWert = n;
        p.Falpha.FWert = alpha;
        p.Frho_k.FWert = t.rho_k;
        engineering::TCalculationAusknicken::Calc_F_kiRd(p);
        engineering::TCalculationAusknicken::Calc_Auslastung(w);
        calculation::AddDesignMessages(m, w.FMessages);
    };

    // Screw 1, in compression: thread and buckling in both members.
    model::hn::TProofsScrew1& s1 = nw.FScrews.FScrew1;
    thread(s1.FThreadNT, tNT, 45);
    thread(s1.FThreadHT, tHT, 90);
    buckling(s1.FBucklingNT, tNT, 45);
    buckling(s1.FBucklingHT, tHT, 90);

    // Screw 2, in tension: the head in the main beam (heads that bear on the timber only), the thread
    // in both members, the steel.
    model::hn::TProofsScrew2& s2 = nw.FScrews.FScrew2;
    const engineering::TFastenerHeadType head = s.screw.head;
    s2.FHeadHT.FNachweisGefuehrt = head == engineering::TFastenerHeadType::Countersunk ||
                                   head == engineering::TFastenerHeadType::Wafer ||
                                   head == engineering::TFastenerHeadType::Pan;
    if (s2.FHeadHT.FNachweisGefuehrt) {
        engineering::TNachweisKopfdurchzugV2& w = s2.FHeadHT;
        w.FMaxMoeglicheAuslastung = 100;
        w.FV_d.FWert = V_dS;
        engineering::TParameterKopfdurchzug_F_axalphaRd& p = w.FF_axalphaRd;
        p.FDesign = FDesign;
        p.FMaterial = tHT.tcm;
        p.Fn_ef_Gleich_n = false;
        p.Fn_ef_V2 = false;
        p.Fn.FWert = n;
        calculation::CatalogueAdapter::fill(p, s.screw);
        p.Frho_k.FWert = tHT.rho_k;
        p.FNKL = belastung.FNutzungsklasse;
        p.FKLED = belastung.FKLED;
        engineering::TCalculationKopfdurchzug::Calc_F_axalphaRd(p);
        engineering::TCalculationKopfdurchzug::Calc_Auslastung(w);
        calculation::AddDesignMessages(m, w.FMessages);
    } else {
        s2.FHeadHT.FMaxAuslastung = 0;
        s2.FHeadHT.FIsAuslastungOK = false;
    }
    thread(s2.FThreadHT, tHT, 90);
    thread(s2.FThreadNT, tNT, 45);
    engineering::TNachweisZugtragfaehigkeitLC2V2& zug = s2.FTensile;
    zug.FNachweisGefuehrt = true;
    zug.FMaxMoeglicheAuslastung = 100;
    zug.FV_d.FWert = V_dS;
    zug.FV_d.FFormelzeichen = QStringLiteral("V_{d,S");
    engineering::TParameterZugtragfaehigkeit_F_tRd& zp = zug.FF_tRd;
    zp.FDesign = FDesign;
    zp.Fn_ef_Gleich_n = false;
    zp.Fn_ef_V2 = true; // n_ef = max(n^0.9, 0.9 n)
    zp.Fn.FWert = n;
    calculation::CatalogueAdapter::fill(zp, s.screw);
    engineering::TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(zp);
    engineering::TCalculationZugtragfaehigkeitLC2::Calc_Auslastung(zug);
    calculation::AddDesignMessages(m, zug.FMessages);

    // On the head's side of screw 2 the better of head and thread counts.
    const double a =
        MaxUtilisation(MaxUtilisation(s1.FThreadNT.FMaxAuslastung, s1.FThreadHT.FMaxAuslastung),
                       MaxUtilisation(s1.FBucklingNT.FMaxAuslastung, s1.FBucklingHT.FMaxAuslastung));
    const double c = s2.FHeadHT.FNachweisGefuehrt
                         ? MinUtilisation(s2.FHeadHT.FMaxAuslastung, s2.FThreadHT.FMaxAuslastung)
                         : s2.FThreadHT.FMaxAuslastung;
    const double b = MaxUtilisation(c, MaxUtilisation(s2.FThreadNT.FMaxAuslastung, zug.FMaxAuslastung));
    r.MaxAuslastungSchrauben = MaxUtilisation(a, b);
    r.MaxAuslastungSchraubenOK = r.MaxAuslastungSchrauben <= 100.0;
    r.MaxAuslastung = r.MaxAuslastungSchrauben;
    r.MaxAuslastungOK = r.MaxAuslastungSchraubenOK;
}

} // namespace modules::reinforcement
