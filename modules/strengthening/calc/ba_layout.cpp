// Steps 1 to 10 of the beam strengthening check chain: the screw in both members, the least distances,
// the rows across the width and the screws along the beam.
#include "calculation/screw_inputs.h"
#include "calculation/skarvel_calculation.h"
#include "model/positions/strengthening/ba_position.h"
#include "modules/strengthening/calc/ba_chain.h"
#include "modules/strengthening/calc/ba_messages.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace modules::strengthening {

using calculation::TSkarvelCalculation;
using model::TMessageType;
using model::ba::TBAResult;

double Sin45()
{
    return std::sin(std::numbers::pi / 4.0);
}

BAInputs BAInputs::of(const model::TBAPosition& aPosition, const calculation::Catalogue& aCatalogue,
                      engineering::TTCD aDesign)
{
    BAInputs in;
    const model::TBABestandstraeger& bt = aPosition.Bestandstraeger();
    const model::TBAVerstaerkungstraeger& vt = aPosition.Verstaerkungstraeger();
    in.h_BT = bt.FHoehe;
    in.b_BT = bt.FBreite;
    in.h_VT = vt.FHoehe;
    in.b_VT = vt.FBreite;
    in.oben = vt.FAnordnung == engineering::antOben;
    in.l_A = aPosition.Auflager().FLaenge;
    in.span = aPosition.Auflager().FStuetzweite;
    in.l = 1000.0 * in.span;
    in.w_c = aPosition.Belastung().FUeberhoehung;
    in.timberBT = calculation::CatalogueAdapter::timber(aCatalogue, bt.FFestigkeitsklasse);
    in.timberVT = calculation::CatalogueAdapter::timber(aCatalogue, vt.FFestigkeitsklasse);
    in.belastung = &aPosition.Belastung();
    in.design = aDesign;
    return in;
}

namespace {

// The least distances of one member.
struct MinDistances
{
    double e90 = 0; // edge distance of the outer rows
    double s90 = 0; // spacing of the rows
    double e0 = 0;  // end distance
    double s0 = 0;  // spacing along the grain
};

// Step 1: a precamber of up to a hundredth of the span.
void CheckUeberhoehung(TBAResult& r, const BAInputs& in)
{
    if (!(in.l / 100.0 >= in.w_c))
        r.FMessageList.NewMessage(msgUeberhoehung, TMessageType::Error);
}

// Step 3: both members are thick enough for the screw.
void CheckMindestholzdicke(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    if (s.minThickness > in.h_BT)
        r.FMessageList.NewMessage(msgHoeheBestand, TMessageType::Error);
    if (s.minThickness > in.h_VT)
        r.FMessageList.NewMessage(msgHoeheVerstaerkung, TMessageType::Error);
}

// Step 4: the screw crosses the reinforcing beam over h_VT / sin 45; the rest lies in the existing
// beam. The thread counts without the head in the one and without the tip in the other.
void CalcEinbindetiefen(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    const double t_VT = in.h_VT / Sin45();
    r.Verankerungslaenge_l_adk = t_VT;
    r.Einbindetiefe_l_efk = t_VT - s.screw.l_head;
    r.Verankerungslaenge_l_ads = s.article.length - t_VT;
    r.Einbindetiefe_l_efs = s.article.length - t_VT - s.screw.l_tip;
}

// Steps 5 and 6: penetration in both members, and the tip at least 5 mm (along the axis) before the
// far face of the existing beam.
void CheckEinbindetiefeUndLaenge(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    const double p_min = TSkarvelCalculation::GetMinPenetrationDepth(s.screw, 45.0);
    if (!(r.Verankerungslaenge_l_adk >= p_min))
        r.FMessageList.NewMessage(msgEinbindetiefeVerstaerkung, TMessageType::Error);
    if (!(r.Verankerungslaenge_l_ads >= p_min))
        r.FMessageList.NewMessage(msgEinbindetiefeBestand, TMessageType::Error);
    if (!(in.h_BT / Sin45() - 5.0 >= r.Verankerungslaenge_l_ads))
        r.FMessageList.NewMessage(msgZuLang, TMessageType::Error);
}

// Step 7: axially loaded screws (EN 1995-1-1 Table 8.6) in members of at least 12 d, otherwise the
// nail distances of Table 8.2 without pre-drilling at 45 degrees.
void CalcMindestabstaende(TBAResult& r, const BAInputs& in, double d, MinDistances& bt, MinDistances& vt)
{
    if (12.0 * d <= in.h_BT && 12.0 * d <= in.h_VT) {
        r.Abstaende = model::atSchraubenEC5;
        MinDistances m;
        m.e90 = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2CG(d);
        m.s90 = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_2(d);
        m.e0 = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1CG(d);
        m.s0 = TSkarvelCalculation::GetMindestAbstaendeSchrauben_a_1(d);
        bt = vt = m;
    } else {
        r.Abstaende = model::atNaegelEC5;
        const auto nails = [d](double rho) {
            MinDistances m;
            m.e90 = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_4c(false, d, rho);
            m.s90 = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_2(false, d, rho, 45.0);
            m.e0 = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_3c(false, d, rho);
            m.s0 = TSkarvelCalculation::GetMindestAbstaendeNaegel_a_1(false, d, rho, 45.0);
            return m;
        };
        bt = nails(in.timberBT->rho_k);
        vt = nails(in.timberVT->rho_k);
    }
    if (d >= 8.0 && (5.0 * d > in.h_BT || 5.0 * d > in.h_VT)) {
        bt.e0 = std::max(bt.e0, 15.0 * d);
        vt.e0 = std::max(vt.e0, 15.0 * d);
    }
    if (r.AnzahlSchraubenreihen <= 1)
        bt.s90 = vt.s90 = 0;
    r.Abstand_min_a_E90_BT = bt.e90;
    r.Abstand_min_a_E90_VT = vt.e90;
    r.Abstand_min_a_S90_BT = bt.s90;
    r.Abstand_min_a_S90_VT = vt.s90;
    r.Abstand_min_a_E0_BT = bt.e0;
    r.Abstand_min_a_E0_VT = vt.e0;
    r.Abstand_min_a_S0_BT = bt.s0;
    r.Abstand_min_a_S0_VT = vt.s0;
}

// Step 8: the rows divide the narrower member evenly and stand centred in the wider one; where that
// leaves a distance below its minimum they start from the narrower member's least edge distance.
// Then the mounting dimension, the position of the first screw along the beam.
void CalcAbstaende(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s,
                   const MinDistances& bt, const MinDistances& vt)
{
    const std::int32_t n = r.AnzahlSchraubenreihen;
    if (n <= 1) {
        r.Abstand_a_S90_BT = r.Abstand_a_S90_VT = 0;
        r.Abstand_a_E90_BT = in.b_BT / 2.0;
        r.Abstand_a_E90_VT = in.b_VT / 2.0;
    } else {
        // Equal widths: the reinforcing beam counts as the narrower one.
        const bool narrowBT = in.b_VT > in.b_BT;
        const double b_n = narrowBT ? in.b_BT : in.b_VT;
        const double b_w = narrowBT ? in.b_VT : in.b_BT;
        const MinDistances& mn = narrowBT ? bt : vt;
        const MinDistances& mw = narrowBT ? vt : bt;
        double s90 = b_n / double(n + 1);
        double e_n = s90;
        double e_w = (b_w - double(n - 1) * s90) / 2.0;
        if (e_n < mn.e90 || s90 < mn.s90 || s90 < mw.s90 || e_w < mw.e90) {
            e_n = mn.e90;
            s90 = (b_n - 2.0 * e_n) / double(n - 1);
            e_w = (b_w - double(n - 1) * s90) / 2.0;
        }
        r.Abstand_a_S90_BT = r.Abstand_a_S90_VT = s90;
        r.Abstand_a_E90_BT = narrowBT ? e_n : e_w;
        r.Abstand_a_E90_VT = narrowBT ? e_w : e_n;
    }
    const double c = (s.screw.d / 2.0 + 5.0) / Sin45();
    const double reach = Sin45() * (r.Verankerungslaenge_l_adk + r.Verankerungslaenge_l_ads / 2.0);
    if (in.oben)
        r.Montagemass_a_MD = std::max({c, vt.e0, bt.e0 - in.l_A - reach});
    else
        r.Montagemass_a_MD = std::max({vt.e0 + in.h_VT / 2.0, c + in.h_VT, reach + bt.e0 - in.l_A,
                                       c + s.article.length * Sin45() - in.l_A});
}

// Step 9: per row and half beam n_1 screws at s_1 in the support region from a_MD on, then after a
// gap n_2 screws in the middle region at the largest multiple of 5 mm up to s_2 that spreads them
// evenly up to mid-span. The first screw stands at a_MD, which keeps it inside both members at the
// beam end. Where a_MD lies beyond the support region (a quarter of the clear span) the span is too
// short for this screw and reinforcing beam: the region of the greatest shear holds no screw, the
// count of the rule drops to 0 or below once a_MD passes q + s_1, and a screw beyond mid-span leaves
// the beam past the other end. Such a result is reported and keeps the first screw alone, so that its
// count stays positive.
void CalcAnzahlSchrauben(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    const double s_1 = r.Abstand_a_S0[0];
    const double q = (in.l - in.l_A) / 4.0;
    if (!(r.Montagemass_a_MD <= q)) {
        r.FMessageList.NewMessage(msgStuetzweiteZuKurz, TMessageType::Error);
        r.Abstand_a_S0[1] = 0;
        r.AnzahlSchraubenBereich = {1, 0};
        r.AnzahlSchrauben = 2 * r.AnzahlSchraubenreihen;
        return;
    }
    // A spacing that is no positive number (a result the search has not set) places one screw; step 10
    // reports it.
    const double steps = s_1 > 0 ? std::trunc((q - r.Montagemass_a_MD) / s_1) : 0.0;
    const std::int32_t n_1 = std::int32_t(steps) + 1;
    const double g =
        in.oben ? s.article.length * Sin45() + 5.0 : std::max(r.Abstand_min_a_S0_BT, r.Abstand_min_a_S0_VT);
    const double p = r.Montagemass_a_MD + double(n_1 - 1) * s_1 + g;
    const double rest = (in.l - in.l_A) / 2.0 - p;
    const double s_2 = r.Abstand_a_S0[1];
    // A middle region that starts at or beyond mid-span gets no screw (and no spacing, which step 10
    // reports), however far beyond: a negative count would lower the total.
    std::int32_t n_2 = 0;
    if (s_2 > 0 && rest > 0)
        n_2 = std::int32_t(std::ceil(rest / s_2));
    r.Abstand_a_S0[1] = n_2 == 0 ? 0.0 : 5.0 * std::trunc(rest / double(n_2) / 5.0);
    r.AnzahlSchraubenBereich = {n_1, n_2};
    r.AnzahlSchrauben = 2 * (n_1 + n_2) * r.AnzahlSchraubenreihen;
}

// Step 10: the distances against their minima, within the tolerance of the geometry.
void CheckAbstaende(TBAResult& r)
{
    model::TMessageList& m = r.FMessageList;
    if (TSkarvelCalculation::FallsShort(r.Abstand_a_E90_BT, r.Abstand_min_a_E90_BT) ||
        TSkarvelCalculation::FallsShort(r.Abstand_a_S90_BT, r.Abstand_min_a_S90_BT))
        m.NewMessage(msgBestandZuSchmal, TMessageType::Error);
    if (TSkarvelCalculation::FallsShort(r.Abstand_a_E90_VT, r.Abstand_min_a_E90_VT) ||
        TSkarvelCalculation::FallsShort(r.Abstand_a_S90_VT, r.Abstand_min_a_S90_VT))
        m.NewMessage(msgVerstaerkungZuSchmal, TMessageType::Error);
    // The search keeps s_1 above the limit itself; a run without a positive s_1 is reported as well. A
    // span too short for the first screw has no middle region: its own message names the cause.
    const bool middleShort = !m.HasMessage(msgStuetzweiteZuKurz) &&
                             TSkarvelCalculation::FallsShort(
                                 r.Abstand_a_S0[1], std::max(r.Abstand_min_a_S0_BT, r.Abstand_min_a_S0_VT));
    if (middleShort || !(r.Abstand_a_S0[0] > 0))
        m.NewMessage(msgSchraubenabstand, TMessageType::Error);
}

} // namespace

void LayOutBA(TBAResult& r, const BAInputs& in, const calculation::ScrewInputs& s)
{
    CheckUeberhoehung(r, in);
    if (s.pilotHole)
        r.FMessageList.NewMessage(msgVorbohren, TMessageType::Hint);
    CheckMindestholzdicke(r, in, s);
    CalcEinbindetiefen(r, in, s);
    CheckEinbindetiefeUndLaenge(r, in, s);
    MinDistances bt, vt;
    CalcMindestabstaende(r, in, s.screw.d, bt, vt);
    CalcAbstaende(r, in, s, bt, vt);
    CalcAnzahlSchrauben(r, in, s);
    CheckAbstaende(r);
}

} // namespace modules::strengthening
