// Lateral capacity of fastener groups with formula text.
#include "engineering/timber/calculation_abscheren.h"

#include "cad/geometry/tolerance.h"
#include "engineering/timber/design_factors.h"
#include "engineering/timber/fastener_resistances.h"
#include "engineering/timber/verification_v2.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <numbers>

namespace engineering {

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;

// The rope effect of a mode (kN): F_ax,Rk/4, at most the caller's share of the Johansen part,
// and never more than the share EN 1995-1-1 8.2.2 (2) allows for the kind of fastener. A share
// that is not a number adds nothing (std::min would pass it over and add the full F_ax,Rk/4),
// with a hint. An F_ax,Rk that is not a number makes the mode not a number.
double withRope(TParameterAbscheren_F_vRd& p, double johansen)
{
    if (!p.FIsSeilwirkung)
        return johansen;
    if (std::isnan(p.FFaktorSeilwirkung)) {
        p.FMessages.add(DesignMessageId::RopeEffectShareNotANumber);
        return johansen;
    }
    const double share = std::min(p.FFaktorSeilwirkung, RopeEffectShare(p.FFastenerKind));
    const double rope = p.FF_axRk.FWert / 4.0;
    return johansen + (std::isnan(rope) ? rope : std::min(rope, share * johansen));
}

// The smallest mode (kN). A mode that is not a number makes the capacity not computable: std::min
// would pass it over and leave a mode that need not govern. The message names the input behind it.
double smallestMode(TParameterAbscheren_F_vRd& p, std::initializer_list<double> modes)
{
    for (double mode : modes) {
        if (std::isnan(mode)) {
            const QString symbol = std::isnan(p.FM_yRk.FWert) ? QStringLiteral("M_{y,Rk}")
                                   : p.FIsSeilwirkung && std::isnan(p.FF_axRk.FWert)
                                       ? QStringLiteral("F_{ax,Rk}")
                                       : QStringLiteral("F_{v,Rk}");
            p.FMessages.add(DesignMessageId::NoResistance, symbol);
            return mode;
        }
    }
    return std::min(modes);
}

// Effective number of one member's row with its reference (empty where no clause applies).
void rowEffectiveNumber(const TParameterAbscheren_F_vRd& p, TWert& n_ef, std::int32_t n, double a_1,
                        double angle)
{
    QString norm;
    n_ef.FWert = TCalculationAbscheren::GetEffektiveAnzahlVerbindungsmittel_n_ef(
        p.FFastenerKind, n, a_1, p.Fd.FWert, angle, p.FIsVorgebohrt, norm);
    n_ef.FNorm = norm;
}

void embedding(const TParameterAbscheren_F_vRd& p, TWert& f_h, const TWert& rho_k, double angle,
               double axisAngle, const QString& line)
{
    QString norm;
    f_h.FWert =
        TCalculationAbscheren::GetLochleibung_f_hk(p.FFastenerKind, p.Fd.FWert, rho_k.FWert, angle, axisAngle,
                                                   p.FIsVorgebohrt, p.FIsLochleibungETA, norm);
    f_h.FErgebnis = line;
    f_h.FNorm = norm;
}

void density(TWert& rho_k, const QString& line)
{
    rho_k.FErgebnis = line;
    rho_k.FNorm = DesignFactors::GetMaterialienVerweis(true);
}

void yieldMoment(TParameterAbscheren_F_vRd& p)
{
    p.FM_yRk.FErgebnis = QStringLiteral(R"(M_{y,k}\;\;=\;\;%.0f\;{Nmm})");
    p.FM_yRk.FNorm = p.FETA;
}

void axialCapacity(TParameterAbscheren_F_vRd& p, double value)
{
    p.FF_axRk.FWert = value;
    p.FF_axRk.FErgebnis = QStringLiteral(R"(F_{ax,Rk}\;\;=\;\;%.2f\;{kN})");
}

// A row with more than one fastener needs a positive spacing.
void checkRow(std::int32_t n, double a_1, const QString& symbol, DesignMessages& messages)
{
    if (n > 1)
        CheckDivisor(a_1, symbol, messages);
}

// Steps shared by both joints: k_mod, gamma_M of connections, F_v,Rd.
void designCapacity(TParameterAbscheren_F_vRd& p)
{
    detail::FillKMod(p.Fk_mod, p.FDesign, p.FNKL, p.FKLED);
    // Timber failure of a connection: gamma_M of connections (EN 1995-1-1 Table 2.3),
    // whatever the two members are made of.
    QString norm;
    const double gamma =
        DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(p.FDesign, norm, false, true);
    detail::FillGammaM(p.Fgamma_M, gamma, norm);
    SetText(p.FF_vRd.FFormel, {uR"(F_{v,Rd}\;\;=\;\;k_{mod}*{F_{v,Rk)", p.FF_vRk.FIndex, uR"(}/γ_M})"});
    p.FF_vRd.FErgebnis =
        QStringLiteral(R"(F_{v,Rd,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{v,Rd,2}\;\;=\;\;%.2f\;kN)");
    for (int lc = 0; lc < 2; ++lc)
        p.FF_vRd.FWert[lc] = p.Fk_mod.FWert[lc] * p.FF_vRk.FWert / gamma;
    p.FF_vRd.FNorm.clear();
}

// Johansen modes of EN 1995-1-1 (8.6), single shear, timber to timber (kN).
void timberModes(TParameterAbscheren_F_vRd& p)
{
    const double d = p.Fd.FWert, M = p.FM_yRk.FWert;
    const double f1 = p.Ff_h1k.FWert, t1 = p.Ft_1.FWert, t2 = p.Ft_2.FWert;
    const double b = p.Fbeta.FWert, r = t2 / t1;
    p.FF_vRk_a.FWert = f1 * t1 * d / 1000.0;
    p.FF_vRk_b.FWert = p.Ff_h2k.FWert * t2 * d / 1000.0;
    const double jc = f1 * t1 * d / (1.0 + b) *
                      (std::sqrt(b + 2.0 * b * b * (1.0 + r + r * r) + b * b * b * r * r) - b * (1.0 + r)) /
                      1000.0;
    const double jd = 1.05 * f1 * t1 * d / (2.0 + b) *
                      (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * M / (f1 * d * t1 * t1)) - b) /
                      1000.0;
    const double je =
        1.05 * f1 * t2 * d / (1.0 + 2.0 * b) *
        (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * M / (f1 * d * t2 * t2)) - b) /
        1000.0;
    const double jf = 1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * M * f1 * d) / 1000.0;
    p.FF_vRk_c.FWert = withRope(p, jc);
    p.FF_vRk_d.FWert = withRope(p, jd);
    p.FF_vRk_e.FWert = withRope(p, je);
    p.FF_vRk_f.FWert = withRope(p, jf);
}

void timberModeTexts(TParameterAbscheren_F_vRd& p)
{
    p.FF_vRk_a.FErgebnis = QStringLiteral(R"((a)\;\;f_{h,1,k}t_1d\;\;=\;\;%.2f\;kN)");
    p.FF_vRk_a.FNorm = VerweisEC<"8.2.2 (1) (8.6)">();
    p.FF_vRk_b.FErgebnis = QStringLiteral(R"((b)\;\;f_{h,2,k}t_2d\;\;=\;\;%.2f\;kN)");
    p.FF_vRk_c.FErgebnis = QStringLiteral(
        R"((c)\;\;{f_{h,1,k}t_1d/1+β}\left [ \sqrt{β+2β^2\left [ 1+{t_2/t_1}+(t_2/t_1)^2 \right ]+β^3(t_2/t_1)^2}-β(1+{t_2/t_1}) \right ]+{F_{ax,Rk}/4}\;\;=\;\;%.2f\;kN)");
    p.FF_vRk_d.FErgebnis = QStringLiteral(
        R"((d)\;\;1,05{f_{h,1,k}t_1d/2+β}\left [ \sqrt{2β(1+β)+{4β(2+β)M_{y,Rk}/{f_{h,1,k}dt_1^2}}}-β\right]+{F_{ax,Rk}/4}\;\;=\;\;%.2f\;kN)");
    p.FF_vRk_e.FErgebnis = QStringLiteral(
        R"((e)\;\;1,05{f_{h,1,k}t_2d/1+2β}\left [ \sqrt{2β^2(1+β)+{4β(1+2β)M_{y,Rk}/{f_{h,1,k}dt_2^2}}}-β\right]+{F_{ax,Rk}/4}\;\;=\;\;%.2f\;kN)");
    p.FF_vRk_f.FErgebnis = QStringLiteral(
        R"((f)\;\;1,15\sqrt{2β/1+β}\sqrt{2M_{y,Rk}f_{h,1,k}d}+{F_{ax,Rk}/4}\;\;=\;\;%.2f\;kN)");
    p.FF_vRk.FErgebnis = QStringLiteral(
        R"(F_{v,Rk}\;\;=\;\;min(F_{v,Rk}(a); F_{v,Rk}(b); F_{v,Rk}(c); F_{v,Rk}(d); F_{v,Rk}(e); F_{v,Rk}(f))\;\;=\;\;%.2f\;{kN})");
}

void zeroModes(TParameterAbscheren_F_vRd& p)
{
    for (TWert* mode : {&p.FF_vRk_a, &p.FF_vRk_b, &p.FF_vRk_c, &p.FF_vRk_d, &p.FF_vRk_e, &p.FF_vRk_f})
        mode->FWert = 0;
}

void timberJoint(TParameterAbscheren_F_vRd& p)
{
    rowEffectiveNumber(p, p.Fn_ef1, p.Fn01, p.Fa_S01, p.FWinkelKraftFaser1);
    rowEffectiveNumber(p, p.Fn_ef2, p.Fn02, p.Fa_S02, p.FWinkelKraftFaser2);
    p.Fn_ef.FWert = std::min(p.Fn901 * p.Fn_ef1.FWert, p.Fn902 * p.Fn_ef2.FWert);
    p.Fn_ef.FErgebnis = QStringLiteral(R"(n\;\;=\;\;n_0*n_{90}\;\;=\;\;%.0f)");

    density(p.Frho_k1, QStringLiteral(R"(ρ_{k,1}\;\;=\;\;%.0f\;{kg/m^3})"));
    density(p.Frho_k2, QStringLiteral(R"(ρ_{k,2}\;\;=\;\;%.0f\;{kg/m^3})"));
    embedding(p, p.Ff_h1k, p.Frho_k1, p.FWinkelKraftFaser1, p.FWinkelAchseFaser1,
              QStringLiteral(R"(f_{h,1,k}\;\;=\;\;%.2f\;{N/mm^2})"));
    embedding(p, p.Ff_h2k, p.Frho_k2, p.FWinkelKraftFaser2, p.FWinkelAchseFaser2,
              QStringLiteral(R"(f_{h,2,k}\;\;=\;\;%.2f\;{N/mm^2})"));
    p.Ft_1.FErgebnis = QStringLiteral(R"(t_{1}\;\;=\;\;%.0f\;mm)");
    p.Ft_2.FErgebnis = QStringLiteral(R"(t_{2}\;\;=\;\;%.0f\;mm)");

    const bool usable = CheckDivisor(p.Ff_h1k.FWert, QStringLiteral("f_{h,1,k}"), p.FMessages) &
                        CheckDivisor(p.Ft_1.FWert, QStringLiteral("t_1"), p.FMessages) &
                        CheckDivisor(p.Ft_2.FWert, QStringLiteral("t_2"), p.FMessages);
    p.Fbeta.FWert = usable ? p.Ff_h2k.FWert / p.Ff_h1k.FWert : 0.0;
    p.Fbeta.FErgebnis = QStringLiteral(R"(β\;\;=\;\;{f_{h,2,k}/f_{h,1,k}}\;\;=\;\;%.2f)");
    p.Fbeta.FNorm = VerweisEC<"8.2.2 (1) (8.8)">();
    yieldMoment(p);
    // The weaker member holds the rope; std::min would pass over a value that is not a number.
    const double F_ax1 = p.FF_axRk1.FWert, F_ax2 = p.FF_axRk2.FWert;
    axialCapacity(p, std::isnan(F_ax1) ? F_ax1 : std::isnan(F_ax2) ? F_ax2 : std::min(F_ax1, F_ax2));

    timberModeTexts(p);
    if (usable)
        timberModes(p);
    else
        zeroModes(p);
    p.FF_vRk.FWert = smallestMode(p, {p.FF_vRk_a.FWert, p.FF_vRk_b.FWert, p.FF_vRk_c.FWert, p.FF_vRk_d.FWert,
                                      p.FF_vRk_e.FWert, p.FF_vRk_f.FWert});
}

// EN 1995-1-1 8.2.3: member 1 a steel plate of thickness t_1, member 2 timber.
void steelJoint(TParameterAbscheren_F_vRd& p)
{
    rowEffectiveNumber(p, p.Fn_ef2, p.Fn02, p.Fa_S02, p.FWinkelKraftFaser2);
    p.Fn_ef.FWert = p.Fn902 * p.Fn_ef2.FWert;
    p.Fn_ef.FErgebnis = QStringLiteral(R"(n\;\;=\;\;n_0*n_{90}\;\;=\;\;%.0f)");
    density(p.Frho_k2, QStringLiteral(R"(ρ_{k,2}\;\;=\;\;%.0f\;{kg/m^3})"));
    embedding(p, p.Ff_h2k, p.Frho_k2, p.FWinkelKraftFaser2, p.FWinkelAchseFaser2,
              QStringLiteral(R"(f_{h,2,k}\;\;=\;\;%.2f\;{N/mm^2})"));
    yieldMoment(p);
    axialCapacity(p, p.FF_axRk2.FWert);

    const QString& thinNorm = VerweisEC<"8.2.3 (3) (8.9)">();
    const QString& thickNorm = VerweisEC<"8.2.3 (3) (8.10)">();
    TWert* modes[] = {&p.FF_vRk_a, &p.FF_vRk_b, &p.FF_vRk_c, &p.FF_vRk_d, &p.FF_vRk_e};
    for (int i = 0; i < 5; ++i) {
        modes[i]->FErgebnis.clear(); // reported through their references only
        modes[i]->FNorm = i < 2 ? thinNorm : thickNorm;
    }

    const double d = p.Fd.FWert, M = p.FM_yRk.FWert, f = p.Ff_h2k.FWert, t = p.Ft_2.FWert;
    const bool usable = CheckDivisor(f, QStringLiteral("f_{h,2,k}"), p.FMessages) &
                        CheckDivisor(t, QStringLiteral("t_2"), p.FMessages) &
                        CheckDivisor(d, QStringLiteral("d"), p.FMessages);
    if (!usable) {
        zeroModes(p);
        p.FF_vRk.FWert = 0;
        return;
    }
    p.FF_vRk_a.FWert = 0.4 * f * t * d / 1000.0;
    p.FF_vRk_b.FWert = withRope(p, 1.15 * std::sqrt(2.0 * M * f * d) / 1000.0);
    p.FF_vRk_c.FWert = f * t * d / 1000.0;
    p.FF_vRk_d.FWert = withRope(p, f * t * d * (std::sqrt(2.0 + 4.0 * M / (f * d * t * t)) - 1.0) / 1000.0);
    p.FF_vRk_e.FWert = withRope(p, 2.3 * std::sqrt(M * f * d) / 1000.0);

    // Thin plates (t_1 <= 0.5 d) and thick plates (t_1 >= d), linear between.
    const double thin = smallestMode(p, {p.FF_vRk_a.FWert, p.FF_vRk_b.FWert});
    const double thick = smallestMode(p, {p.FF_vRk_c.FWert, p.FF_vRk_d.FWert, p.FF_vRk_e.FWert});
    const double t1 = p.Ft_1.FWert;
    if (t1 <= 0.5 * d)
        p.FF_vRk.FWert = thin;
    else if (t1 >= d)
        p.FF_vRk.FWert = thick;
    else
        p.FF_vRk.FWert = thin + (thick - thin) / (d - 0.5 * d) * (t1 - 0.5 * d);
}

} // namespace

void TParameterAbscheren_F_vRd::Init()
{
    FIsLochleibungETA = false;
}

TNachweisAbscherenV2::TNachweisAbscherenV2()
{
    FV_d.FFormelzeichen = detail::StemV_d();
}

double TCalculationAbscheren::GetEffektiveAnzahlVerbindungsmittel_n_ef(TFastenerKind aKind, double n,
                                                                       double a_1, double d,
                                                                       double aWinkelKraftFaser,
                                                                       bool aIsVorgebohrt, QString& aNorm)
{
    const double angle = aWinkelKraftFaser;
    if (aKind == fkNone)
        return std::numeric_limits<double>::quiet_NaN();
    if (UsesBoltRowRule(aKind, d)) {
        aNorm = VerweisEC<"8.5.1.1 (4) (8.34)">();
        if (n <= 1)
            return n;
        if (!(a_1 >= 0))
            return 0.0; // a negative spacing is no layout
        const double n_ef0 = std::min(n, std::pow(n, 0.9) * std::pow(a_1 / (13.0 * d), 0.25));
        if (cad::SameValue(angle, 0))
            return n_ef0;
        if (cad::SameValue(angle, 90))
            return n;
        if (angle > 0 && angle < 90)
            return n_ef0 + (n - n_ef0) / 90.0 * angle;
        return 0.0;
    }
    if (!cad::SameValue(angle, 0))
        return n;
    aNorm = VerweisEC<"8.3.1.1 (8) (8.17)">();
    if (n <= 1)
        return n;
    return detail::NailRowEffectiveNumber(n, a_1, d, aIsVorgebohrt);
}

double TCalculationAbscheren::GetLochleibung_f_hk(TFastenerKind aKind, double d, double rho_k,
                                                  double aWinkelKraftFaser, double aWinkelAchseFaser,
                                                  bool aIsVorgebohrt, bool aIsLochleibungETA, QString& aNorm)
{
    if (aKind == fkNone)
        return std::numeric_limits<double>::quiet_NaN();
    if (!(d > 0))
        return 0.0;
    if (aIsLochleibungETA) {
        // The approvals of self-tapping screws give f_h,k / (2.5 cos²ε + sin²ε) with ε the angle
        // between the screw axis and the grain, whatever the direction of the force.
        const double c = std::cos(aWinkelAchseFaser * degToRad);
        const double s = std::sin(aWinkelAchseFaser * degToRad);
        const double f0 =
            aIsVorgebohrt ? 0.082 * (1.0 - 0.01 * d) * rho_k : 0.082 * rho_k * std::pow(d, -0.3);
        return f0 / (2.5 * c * c + s * s);
    }
    return FastenerResistances::GetLochleibung_f_hk_(aKind, d, rho_k, aWinkelKraftFaser, aIsVorgebohrt,
                                                     aNorm);
}

void TCalculationAbscheren::Calc_F_vRd(TParameterAbscheren_F_vRd& aParameter)
{
    TParameterAbscheren_F_vRd& p = aParameter;
    p.FMessages.clear();
    if (p.FFastenerKind == fkNone)
        p.FMessages.add(DesignMessageId::FastenerKindMissing);
    CheckDivisor(p.Fd.FWert, QStringLiteral("d"), p.FMessages);
    if (p.FMaterial1 == tcmStahl) {
        checkRow(p.Fn02, p.Fa_S02, QStringLiteral("a_{1,2}"), p.FMessages);
        steelJoint(p);
    } else {
        checkRow(p.Fn01, p.Fa_S01, QStringLiteral("a_{1,1}"), p.FMessages);
        checkRow(p.Fn02, p.Fa_S02, QStringLiteral("a_{1,2}"), p.FMessages);
        timberJoint(p);
    }
    designCapacity(p);
}

void TCalculationAbscheren::Calc_Auslastung(TNachweisAbscherenV2& aNachweis)
{
    const TParameterAbscheren_F_vRd& p = aNachweis.FF_vRd;
    TLC2Double eta{};
    for (int lc = 0; lc < 2; ++lc)
        eta[lc] = Auslastung(std::fabs(aNachweis.FV_d.FWert[lc]), p.Fn_ef.FWert * p.FF_vRd.FWert[lc]);
    detail::FinishAuslastungLC2(aNachweis, aNachweis.FV_d, p.FMessages,
                                QStringLiteral(R"(}/n*F_{v,Rd})*100\;%)"), eta);
}

} // namespace engineering
