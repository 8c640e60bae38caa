// The on-rafter load step: loads, design values, k_mod, rafter lengths, roof areas, edge distances.
#include "modules/onrafter/calc/ad_common_calculation.h"

#include "cad/geometry/tolerance.h"
#include "calculation/catalogue_adapter.h"
#include "calculation/site_checks.h"
#include "engineering/loads/common_schneelasten.h"
#include "engineering/loads/common_windlasten.h"
#include "engineering/onrafter/on_rafter_dead_loads.h"
#include "model/positions/onrafter/ad_position.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace modules::onrafter {

using namespace engineering;

namespace {

// Converts degrees to radians, for example 30° to π/6 ≈ 0.5236, for the trigonometric functions
// below.
double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// A bracketed length of the roof-area formulas: never below 0.
double length(double value)
{
    return std::max(0.0, value);
}

bool same(double a, double b)
{
    // Tests equality within the tolerance of cad::SameValue. DesignValuesOf uses it to match a
    // governing value back to the combination that produced it.
    return cad::SameValue(a, b);
}

// A derived load goes back into the input record only when it is a number: a load the library
// could not determine (NaN, with its message) must not replace what the user entered.
void writeBack(double& aField, double aValue)
{
    // std::isfinite also rejects infinities, so an infinite result leaves the entered value in
    // place as well.
    if (std::isfinite(aValue))
        aField = aValue;
}

} // namespace

int CountingAreas(TGebaeude aGebaeude)
{
    switch (aGebaeude) {
    case gdSattel:
        return 4;
    case gdPult:
    case gdWalm:
        return 6;
    // A roof form that is not listed counts no areas. GetMaxDachbereich then returns 0, and
    // GetSumDachbereich adds nothing and returns 0.
    default:
        return 0;
    }
}

// Each combination is a weighted sum of the characteristic loads. For example, gamma_Ginf = 1.0,
// g_I90 = 0.5, gamma_Q = 1.5 and w_minus = -0.8 give U_I = 0.5 - 1.2 = -0.7, which is a net
// uplift.
LoadCombinations Combine(const AreaLoads& l, const CombinationFactors& f)
{
    LoadCombinations c;
    c.U_I = f.gamma_Ginf * l.g_I90 + f.gamma_Q * l.w_minus;
    c.U = f.gamma_Ginf * l.g_90 + f.gamma_Q * l.w_minus;
    c.S_I = f.gamma_G * l.g_I90 + f.gamma_Q * l.s_90;
    c.S = f.gamma_G * l.g_90 + f.gamma_Q * l.s_90;
    c.P_W = f.gamma_G * l.g_I90 + f.gamma_Q * l.w_plus;
    // P_WS has wind as the leading action with snow reduced by psi_0s. P_SW on the next line has
    // snow leading with wind reduced by psi_0w.
    c.P_WS = f.gamma_G * l.g_I90 + f.gamma_Q * l.w_plus + f.gamma_Q * f.psi_0s * l.s_90;
    c.P_SW = f.gamma_G * l.g_I90 + f.gamma_Q * l.s_90 + f.gamma_Q * f.psi_0w * l.w_plus;
    c.T_0 = f.gamma_G * l.g_I0;
    c.T_S = f.gamma_G * l.g_I0 + f.gamma_Q * l.s_0;
    c.T_Spsi = f.gamma_G * l.g_I0 + f.psi_0s * f.gamma_Q * l.s_0;
    c.T_inf = f.gamma_Ginf * l.g_I0;
    // In the accidental combinations the accidental snow enters without a factor. The wind is
    // scaled by gamma_A·psi_1w.
    c.A_UI = f.gamma_A * l.g_I90 + l.s_90Ad + f.gamma_A * f.psi_1w * l.w_minus;
    c.A_U = f.gamma_A * l.g_90 + l.s_90Ad + f.gamma_A * f.psi_1w * l.w_minus;
    c.A_P = f.gamma_A * l.g_I90 + l.s_90Ad + f.gamma_A * f.psi_1w * l.w_plus;
    c.A_T = f.gamma_A * l.g_I0 + l.s_0Ad;
    return c;
}

// Every column holds seven values. Each one either takes a single combination or is clipped to 0,
// and each accompanying value is taken from the same combination as the value it accompanies.
std::array<DesignValues, 3> DesignValuesOf(const LoadCombinations& c, const AreaLoads& l,
                                           const CombinationFactors& f)
{
    std::array<DesignValues, 3> v{};
    const double G_I90 = f.gamma_G * l.g_I90;
    const double G_90 = f.gamma_G * l.g_90;

    // Column 0: the permanent actions alone.
    DesignValues& p = v[0];
    // The factored dead load uses gamma_G here. For example, g_I90 = 0.4 with gamma_G = 1.35 gives
    // G_I90 = 0.54 > 0, so this column has no uplift (0) and a pressure of 0.54.
    p.fz_Z_mD = G_I90 <= 0 ? G_I90 : 0.0;
    p.fz_Z_oD = G_90 <= 0 ? G_90 : 0.0;
    // Without uplift the parallel load that accompanies it is also 0.
    p.fz_S = same(p.fz_Z_mD, 0.0) ? 0.0 : c.T_0;
    p.fd_D = G_I90 > 0 ? G_I90 : 0.0;
    p.fs = c.T_0;
    p.fd_S = G_I90 > 0 ? c.T_0 : 0.0;
    p.fs_D = G_I90 > 0 ? G_I90 : 0.0;

    // Column 1: with wind and snow. The uplift is not limited to negative values.
    DesignValues& q = v[1];
    // The governing uplift is the smaller, more negative, of the wind case and the snow case.
    q.fz_Z_mD = std::min(c.U_I, c.S_I);
    q.fz_Z_oD = std::min(c.U, c.S);
    // If wind suction governs, the uplift is paired with the favourable parallel dead load T_inf.
    // Otherwise it is paired with the snow case T_S.
    q.fz_S = same(q.fz_Z_mD, c.U_I) ? c.T_inf : c.T_S;
    q.fd_D = std::max({c.P_W, c.S_I, c.P_WS, c.P_SW});
    q.fs = std::max({c.T_0, c.T_S, c.T_Spsi, c.T_S});
    // The tests run in order, so on a tie the earlier combination wins. For example, P_W = 1.2,
    // S_I = 1.8, P_WS = 1.5 and P_SW = 1.7 give fd_D = 1.8, which matches S_I, so fd_S = T_S.
    if (same(q.fd_D, c.P_W))
        q.fd_S = c.T_0;
    else if (same(q.fd_D, c.S_I))
        q.fd_S = c.T_S;
    else if (same(q.fd_D, c.P_WS))
        q.fd_S = c.T_Spsi;
    else
        q.fd_S = c.T_S;
    // This is the reverse pairing: the pressure taken is the one from the combination whose
    // parallel load governed. If T_0 governs, that pressure is P_W.
    if (same(q.fs, c.T_0))
        q.fs_D = c.P_W;
    else if (same(q.fs, c.T_S))
        q.fs_D = c.S_I;
    else if (same(q.fs, c.T_Spsi))
        q.fs_D = c.P_WS;
    else
        q.fs_D = c.P_SW;

    // Column 2: the accidental combination with exceptional snow.
    DesignValues& a = v[2];
    // The accidental column is clipped like column 0. Uplift is kept only when it is not positive,
    // and pressure only when it is positive.
    a.fz_Z_mD = c.A_UI <= 0 ? c.A_UI : 0.0;
    a.fz_Z_oD = c.A_U <= 0 ? c.A_U : 0.0;
    a.fz_S = same(a.fz_Z_mD, 0.0) ? 0.0 : c.A_T;
    a.fd_D = c.A_P > 0 ? c.A_P : 0.0;
    a.fs = c.A_T;
    // The parallel load that goes with the pressure applies only when there is pressure. fs_D on
    // the next line likewise applies only when there is a positive parallel load.
    a.fd_S = a.fd_D > 0 ? c.A_T : 0.0;
    a.fs_D = a.fs > 0 ? c.A_P : 0.0;
    return v;
}

TADCommonCalculation::TADCommonCalculation(const calculation::Catalogue& aCatalogue, TTCD aDesign)
    : FCatalogue(aCatalogue), FDesign(aDesign)
{}

// The order of the steps matters. The hip overhang feeds the rafter lengths and roof areas. The
// snow step writes back h_0, which GetCombinationFactors and the snow k_mod read. The design
// values need the wind, snow and dead loads stored first.
void TADCommonCalculation::CalcCommonAD(model::TADCommonPosition& aPosition) const
{
    model::TADCommonGebaeude& gebaeude = aPosition.Gebaeude();
    model::TISBelastung& belastung = aPosition.Belastung();
    model::ad::TADCommonResult& result = aPosition.Result();
    // For hip roofs this overwrites the entered hip overhang before the rafter lengths and roof
    // areas read FUeberstandGiebelWalm.
    if (gebaeude.FGebaeude == gdWalm)
        CalcHipOverhang(gebaeude);
    CalcWindlastenAD(gebaeude, belastung, result.FWindLoads);
    CalcSchneelastenAD(gebaeude, belastung, result.FSnowLoads);
    CalcEigenlastenAD(aPosition, result.FDeadLoads);
    CalcBemessungswerte(aPosition, result);
    CalcModifikationsbeiwerte(belastung, result);
    CalcSparrenlaengen(gebaeude, result.l_S, result.lW_S);
    result.A = CalcDachbereiche(gebaeude);
    // The fasteners sit on the centre lines of the counter batten and the rafter.
    result.Abstand_a_E90_Kl = aPosition.Konterlattung().FBreite / 2;
    result.Abstand_a_E90_S = aPosition.Sparren().FBreite / 2;
}

// With equal eaves and hip pitches the hip overhang equals the eaves overhang. For example, u_T =
// 0.5 m at 45° on both sides gives 0.5 m.
void TADCommonCalculation::CalcHipOverhang(model::TADCommonGebaeude& g)
{
    // All eaves at one height: the hip overhang is u_T tan α_T / tan α_W.
    g.FUeberstandGiebelWalm =
        g.FUeberstandTraufe * std::tan(radians(g.FNeigungTraufe)) / std::tan(radians(g.FNeigungWalm));
}

void TADCommonCalculation::CalcWindlastenAD(const model::TADCommonGebaeude& g, model::TISBelastung& b,
                                            TWindlast& w) const
{
    // The wind record is started from the loading and the building height; the remaining inputs
    // are then copied over it.
    calculation::StartWindlast(w, b, g.FHoehe, FDesign);
    w.FGebaeude = g.FGebaeude;
    w.FNeigungTraufe = g.FNeigungTraufe;
    w.FNeigungWalm = g.FNeigungWalm;
    w.FGelaendeKategorie = b.FGelaendekategorie;
    w.FAbstandKueste = b.FAbstandKueste;
    w.Fv_b0 = b.FWindgeschwindigkeit;
    // Both the basic and the map wind velocity take the entered wind speed.
    w.Fv_b_map = b.FWindgeschwindigkeit;
    // FPlzOrt is true only when the loads are entered by location.
    w.FPlzOrt = b.FLasteingabe == leOrt;
    w.FMaxSeehoehe = b.FMaxSeehoehe;
    w.FStaudruck_q_p0 = b.FReferenzwertStaudruck;
    w.FExponierteLage = b.FExponierteLage;
    w.FAbstandStadtrand = b.FAbstandStadtrand;
    TCommonWindlasten::CalcWindlastenRoof(w);
    // The gust pressure and the reference velocity pressure go back to the loading record only
    // when they are finite.
    writeBack(b.FWindlast, w.FBoeengeschwindigkeitsdruck_q_p);
    writeBack(b.FReferenzwertStaudruck, w.FStaudruck_q_p0);
}

void TADCommonCalculation::CalcSchneelastenAD(const model::TADCommonGebaeude& g, model::TISBelastung& b,
                                              TSchneelast& s) const
{
    // The snow record is reset first, so no value from an earlier run can survive into this one.
    s = TSchneelast();
    s.FDesign = FDesign;
    s.FDirektEingabe = b.FLasteingabe == leDirekt;
    s.Fs_k = b.FSchneelastBoden;
    s.FSchneelastZone = b.FSchneelastzone;
    s.FHoeheUeberNN = b.FHoeheUeberNN;
    s.FSonderSchneelast = b.FSonderSchneelast;
    s.FAussergewoehnlich = b.FAussergewoehnlicheSchneelast;
    s.FNeigungTraufe = g.FNeigungTraufe;
    s.FNeigungWalm = g.FNeigungWalm;
    s.FSchneefanggitter = b.FSchneefanggitter;
    s.FC_esl = b.FSchneelastBeiwert;
    s.Fs_k_Ad = b.FAussergewoehnlicheSchneelastBoden;
    s.FUmgebung = b.FUmgebung;
    s.FKorrektur = b.FKorrektur;
    s.FWindExposition = b.FWindexposition;
    TCommonSchneelasten::CalcSchneelasten(s);
    writeBack(b.FBezugshoehe_h_0, s.FBezugshoehe_h_0);
    writeBack(b.FSchneelastBoden, s.Fs_k);
    // The accidental-snow flag is written back unconditionally. The numeric snow values pass
    // through writeBack's finiteness test.
    b.FAussergewoehnlicheSchneelast = s.FAussergewoehnlich;
    writeBack(b.FAussergewoehnlicheSchneelastBoden, s.Fs_k_Ad);
}

double TADCommonCalculation::DensityOf(const QString& aFestigkeitsklasse) const
{
    const auto timber = calculation::CatalogueAdapter::timber(FCatalogue, aFestigkeitsklasse);
    return timber ? timber->rho_k : std::numeric_limits<double>::quiet_NaN();
}

// This fills the dead-load parameters from the layer records. For example, a batten density of 350
// kg/m³ becomes 3.5 kN/m³, and a 30 mm batten height becomes 0.03 m.
void TADCommonCalculation::CalcEigenlastenAD(const model::TADCommonPosition& p,
                                             TParameterOnRafterDeadLoads& d) const
{
    // Densities in kg/m³ / 100 give unit weights in kN/m³; millimetres / 1000 give metres.
    d = TParameterOnRafterDeadLoads();
    const model::TADCommonDachlattung& dachlattung = p.Dachlattung();
    const model::TADCommonKonterlattung& konterlattung = p.Konterlattung();
    const model::TADCommonSparren& sparren = p.Sparren();
    d.FG_R = p.Belastung().FEigengewicht;
    // A strength class that the catalogue lacks gives a NaN density. The NaN then carries through
    // the dead loads rather than turning into 0.
    d.Frho_Rb = DensityOf(dachlattung.FFestigkeitsklasse) / 100;
    d.Fh_Rb = dachlattung.FHoehe / 1000;
    d.Fw_Rb = dachlattung.FBreite / 1000;
    d.Fd_Rb = dachlattung.FAbstand / 1000;
    d.Frho_Cb = DensityOf(konterlattung.FFestigkeitsklasse) / 100;
    d.Fh_Cb = konterlattung.FHoehe / 1000;
    d.Fw_Cb = konterlattung.FBreite / 1000;
    d.Fd_Cb = sparren.FAbstand / 1000; // the counter battens lie on the rafters
    d.FG_HI = p.Daemmstoff().FRohdichte / 100;
    d.Ft_HI = p.Daemmstoff().FDicke / 1000;
    d.Falpha_N = p.Gebaeude().FNeigungTraufe;
    d.Falpha_W = p.Gebaeude().FNeigungWalm;
    // The batten spacing e_b and the rafter spacing e_r repeat the spacings given for the battens
    // and counter battens above, as the dead-load routine expects them separately.
    d.Fe_b = dachlattung.FAbstand / 1000;
    d.Fe_r = sparren.FAbstand / 1000;
    TCalculationOnRafterDeadLoads::CalcDeadLoads(d);
}

// The snow psi_0 depends on the altitude and on h_0, so this must run after CalcSchneelastenAD has
// written h_0 back.
CombinationFactors TADCommonCalculation::GetCombinationFactors(const model::TISBelastung& b) const
{
    CombinationFactors f;
    f.psi_0s = GetKombinationsbeiwertSchnee_psi_0(FDesign, b.FHoeheUeberNN, b.FBezugshoehe_h_0);
    f.psi_0w = GetKombinationsbeiwertWind_psi_0(FDesign);
    f.psi_1w = GetKombinationsbeiwertWind_psi_1(FDesign);
    f.gamma_G = GetTeilsicherheitsbeiwert_gamma(FDesign, staendig);
    f.gamma_Ginf = GetTeilsicherheitsbeiwert_gamma(FDesign, staendig_gunstig);
    f.gamma_Q = GetTeilsicherheitsbeiwert_gamma(FDesign, veraenderlich);
    f.gamma_A = GetTeilsicherheitsbeiwert_gamma(FDesign, aussergewoehnlich);
    return f;
}

// Design values in kN/m² of roof are multiplied by the rafter spacing. For example, e_r = 800 mm
// gives 0.8 m, so -1.0 kN/m² becomes -0.8 kN per metre of rafter.
void TADCommonCalculation::CalcBemessungswerte(const model::TADCommonPosition& p,
                                               model::ad::TADCommonResult& r) const
{
    const CombinationFactors f = GetCombinationFactors(p.Belastung());
    const TSchneelast& snow = r.FSnowLoads;
    const TWindlast& wind = r.FWindLoads;
    // Loads per square metre of roof times the rafter spacing give loads per metre of rafter.
    const double e_r = p.Sparren().FAbstand / 1000;
    model::ad::TADCommonBemessungswerte& v = r.FBemessungswerte;
    // i runs over the six entries of the wind loads, and side 0 or 1 selects the normal or the hip
    // area. Both sides share the same wind values but use their own dead loads and snow.
    for (int i = 0; i < 6; ++i) {
        for (int side = 0; side < 2; ++side) {
            const bool walm = side == 1;
            const TParameterOnRafterDeadLoadsSection& dead =
                walm ? r.FDeadLoads.FWalmbereich : r.FDeadLoads.FNormalbereich;
            AreaLoads l;
            l.g_I90 = dead.Fg_kI90;
            l.g_I0 = dead.Fg_kI0;
            l.g_90 = dead.Fg_k90;
            // The hip side takes the hip-pitch snow values (the W fields). The normal side takes
            // those of the eaves pitch.
            l.s_90 = walm ? snow.FsW_s : snow.Fs_s;
            l.s_0 = walm ? snow.FsW_w : snow.Fs_w;
            l.s_90Ad = walm ? snow.FsW_s_Ad : snow.Fs_s_Ad;
            l.s_0Ad = walm ? snow.FsW_w_Ad : snow.Fs_w_Ad;
            l.w_minus = wind.Fmin_w_k[i];
            l.w_plus = wind.Fmax_w_k[i];
            const std::array<DesignValues, 3> columns = DesignValuesOf(Combine(l, f), l, f);
            // The result arrays are indexed [column][area]. Each value goes to the hip array when
            // side is 1 and to the normal array otherwise.
            for (int c = 0; c < 3; ++c) {
                const DesignValues& d = columns[c];
                (walm ? v.FfzW_Z_mD : v.Ffz_Z_mD)[c][i] = d.fz_Z_mD * e_r;
                (walm ? v.FfzW_Z_oD : v.Ffz_Z_oD)[c][i] = d.fz_Z_oD * e_r;
                (walm ? v.FfzW_S : v.Ffz_S)[c][i] = d.fz_S * e_r;
                (walm ? v.FfdW_D : v.Ffd_D)[c][i] = d.fd_D * e_r;
                (walm ? v.FfsW : v.Ffs)[c][i] = d.fs * e_r;
                (walm ? v.FfdW_S : v.Ffd_S)[c][i] = d.fd_S * e_r;
                (walm ? v.FfsW_D : v.Ffs_D)[c][i] = d.fs_D * e_r;
            }
        }
    }
}

void TADCommonCalculation::CalcModifikationsbeiwerte(const model::TISBelastung& b,
                                                     model::ad::TADCommonResult& r) const
{
    // Service class 2: the counter battens lie outside the insulated envelope.
    const double k_G = GetModifikationsbeiwert_k_mod(FDesign, nkl2, Staendig);
    const double k_W = GetModifikationsbeiwertWind_k_mod(FDesign, nkl2);
    const double k_S =
        GetModifikationsbeiwertSchnee_k_mod(FDesign, nkl2, b.FHoeheUeberNN, b.FBezugshoehe_h_0);
    // In a combination the shortest action governs.
    const double k_comb = std::max({k_G, k_W, k_S});
    // The first three entries hold the single actions: permanent, wind and snow. The last three
    // all hold the combination value.
    r.k_mod = {k_G, k_W, k_S, k_comb, k_comb, k_comb};
    // With the numbers above, k_modc = {0.6, min(1.1, 0.9, 1.1, 1.1) = 0.9, 1.1}. These are the
    // permanent, variable and accidental columns that the design values use.
    r.k_modc = {k_G, std::min({k_W, k_S, r.k_mod[3], r.k_mod[4]}), r.k_mod[5]};
}

void TADCommonCalculation::CalcSparrenlaengen(const model::TADCommonGebaeude& g, double& l_S, double& lW_S)
{
    const double a_T = radians(g.FNeigungTraufe);
    const double a_W = radians(g.FNeigungWalm);
    // Both lengths start at 0, so a roof form not listed below returns zeros, and lW_S stays 0 for
    // any form other than a hip roof.
    l_S = 0;
    lW_S = 0;
    switch (g.FGebaeude) {
    case gdPult:
        // A mono-pitch rafter spans the full width plus the eaves and ridge overhangs.
        l_S = (g.FUeberstandTraufe + g.FBreite + g.FUeberstandFirst) / std::cos(a_T);
        break;
    case gdSattel:
        l_S = (g.FBreite / 2 + g.FUeberstandTraufe) / std::cos(a_T);
        break;
    case gdWalm:
        l_S = (g.FBreite / 2 + g.FUeberstandTraufe) / std::cos(a_T);
        // The rise B/2·tan α_T divided by sin α_W gives the sloped hip length up to the wall line.
        // The hip overhang, sloped at the hip pitch, is added to it.
        lW_S = (g.FBreite / 2 * std::tan(a_T)) / std::sin(a_W) + g.FUeberstandGiebelWalm / std::cos(a_W);
        break;
    default:
        break;
    }
}

TSection6Double TADCommonCalculation::CalcDachbereiche(const model::TADCommonGebaeude& g)
{
    TSection6Double A{};
    const double h = g.FHoehe;
    // The roof length includes the overhang at both ends. It must be read after CalcHipOverhang
    // for hip roofs.
    const double L_g = g.FLaenge + 2 * g.FUeberstandGiebelWalm;
    const double c_T = std::cos(radians(g.FNeigungTraufe));
    const double c_W = std::cos(radians(g.FNeigungWalm));
    switch (g.FGebaeude) {
    case gdPult: {
        const double B_m = g.FUeberstandTraufe + g.FBreite + g.FUeberstandFirst;
        // e_L and e_B are the usual edge widths e = min(2h, dimension) across and along the roof.
        // The areas below are fractions e/10 and e/4 of them.
        const double e_L = std::min(2 * h, L_g);
        const double e_B = std::min(2 * h, B_m);
        A[0] = length(B_m - 2 * e_L / 10) / c_T * length(L_g - 2 * e_B / 10);
        A[1] = length(L_g - 2 * e_L / 4) * (e_L / 10) / c_T;
        A[2] = 2 * ((e_L / 4 * e_L / 10) / c_T + (length(e_L / 4 - e_L / 10) / c_T) * e_B / 10);
        A[3] = length(B_m - 2 * e_B / 4) * 2 / c_T * e_B / 10;
        // For a mono-pitch roof the last two areas repeat the second and third.
        A[4] = A[2];
        A[5] = A[1];
        break;
    }
    case gdSattel: {
        const double B_g = g.FBreite + 2 * g.FUeberstandTraufe;
        const double e_L = std::min(2 * h, L_g);
        const double e_B = std::min(2 * h, B_g);
        // For example, h = 5, L_g = 12, B_g = 11 and a 30° pitch give e_L = e_B = 10. A[0] is then
        // (11 - 2)(12 - 2) / 0.866 ≈ 103.9 m².
        A[0] = length(B_g - 2 * e_L / 10) * length(L_g - 2 * e_L / 10) / c_T;
        A[1] = 2 * length(L_g - 2 * e_L / 4) * (e_L / 10) / c_T;
        A[2] = 4 * (e_L / 4 * e_L / 10 + length(e_B / 4 - e_L / 10) * e_B / 10) / c_T;
        A[3] = 2 * length(B_g - 2 * e_B / 4) * (e_B / 10) / c_T;
        A[4] = 2 * ((e_L / 4 * e_L / 10) / c_T + (length(e_L / 4 - e_L / 10) / c_T) * e_B / 10);
        A[5] = length(L_g - 2 * e_L / 4) * (e_L / 10) / c_T;
        break;
    }
    case gdWalm: {
        const double B_g = g.FBreite + 2 * g.FUeberstandTraufe;
        const double e_L = std::min(2 * h, L_g);
        const double e_B = std::min(2 * h, B_g);
        // r is half the width less 0.15·e_L, clipped at 0. It is the depth used for A[0] and for
        // the hip-end term Y.
        const double r = length(B_g / 2 - 0.15 * e_L);
        const double c_1 = length(e_B / 4 - e_L / 10);
        // The length along the roof that one hip end takes; L_g - 2x is the ridge.
        const double x = g.FNeigungWalm > g.FNeigungTraufe ? std::max(e_L / 4, e_B / 2)
                                                           : (B_g / 2) * std::tan(radians(g.FNeigungTraufe)) /
                                                                 std::tan(radians(g.FNeigungWalm));
        const double X = (e_B / 10) * c_1 + (e_L / 10) * x;
        const double Y = r * length(x - e_B / 10);
        // A hip-end area lies one quarter at the hip pitch and three quarters at the eaves pitch.
        A[0] = 2 * r * length(L_g - 2 * x) / c_T;
        A[1] = 2 * length(L_g - 2 * x) * (e_L / 10) / c_T;
        A[2] = 4 * (0.25 * X / c_W + 0.75 * X / c_T);
        A[3] = 2 * length(B_g - e_B / 2) * (e_B / 10) / c_W;
        A[4] = 4 * (0.25 * Y / c_W + 0.75 * Y / c_T);
        A[5] = length(L_g - e_B / 5) * (e_L / 10) / c_T;
        break;
    }
    default:
        break;
    }
    return A;
}

// Only the first CountingAreas values are looked at. For example, a gable roof with values {1, 3,
// 2, 5, 9, 9} gives 5, because the last two are ignored.
double TADCommonCalculation::GetMaxDachbereich(TGebaeude aGebaeude, const TSection6Double& aValues)
{
    const int n = CountingAreas(aGebaeude);
    if (n == 0)
        return 0.0;
    // A value that is not a number wins, so that it cannot pass unseen.
    double result = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < n; ++i) {
        if (std::isnan(aValues[i]))
            return aValues[i];
        result = std::max(result, aValues[i]);
    }
    return result;
}

// A negative count marks an area whose count could not be computed. For example, {3, -1, …}
// returns cAnzahlNichtBerechenbar instead of a sum.
std::int32_t TADCommonCalculation::GetSumDachbereich(TGebaeude aGebaeude, const TSection6Integer& aCounts)
{
    std::int32_t sum = 0;
    for (int i = 0; i < CountingAreas(aGebaeude); ++i) {
        if (aCounts[i] < 0)
            return model::cAnzahlNichtBerechenbar;
        sum += aCounts[i];
    }
    return sum;
}

} // namespace modules::onrafter
