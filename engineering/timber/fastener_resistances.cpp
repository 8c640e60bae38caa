// First-generation fastener resistances and screw verifications of EN 1995-1-1.
#include "engineering/timber/fastener_resistances.h"

#include "cad/geometry/tolerance.h"
#include "engineering/timber/design_factors.h"
#include "engineering/timber/screw_buckling.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <numbers>

namespace engineering {

namespace {

constexpr double degToRad = std::numbers::pi / 180.0;

// (rho_k / rho_a)^0.8 of EN 1995-1-1 (8.40a), (8.40b).
double densityFactor(double rho_k, double rho_a)
{
    return std::pow(rho_k / AssociatedDensity(rho_a), 0.8);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The rope effect F_ax/4, never more than the share of the Johansen part of its mode that
// the kind of fastener allows (EN 1995-1-1 8.2.2 (2)).
double rope(TFastenerKind kind, bool use, double F_ax, double johansen)
{
    return use ? std::min(F_ax / 4.0, RopeEffectShare(kind) * johansen) : 0.0;
}

// EN 1995-1-1 (8.41).
QString nEfVerweis()
{
    return VerweisEC<"8.7.2 (8) (8.41)">();
}

template <typename Record> void calcWithdrawal(Record& r)
{
    r.FMessages.clear();
    r.Fgamma_M =
        DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(r.FDesign, r.Fgamma_M_Norm, false, true);
    for (int lc = 0; lc < 2; ++lc) {
        r.FF_axalphaRd[lc] = r.Fk_mod[lc] * r.FF_axalphaRk / r.Fgamma_M;
        // A compressive action pushes the thread in; EN 1995-1-1 8.7.2 verifies pushing-in with
        // the same resistance, so the magnitude of the action counts.
        r.FAuslastung[lc] = Auslastung(std::fabs(r.FV_d[lc]), r.FF_axalphaRd[lc]);
    }
    ApplyVerdict(r);
}

} // namespace

namespace detail {

double NailRowEffectiveNumber(double n, double a_1, double d, bool spacingBelow7d)
{
    double k_ef = 0;
    if (a_1 >= 14.0 * d)
        k_ef = 1.0;
    else if (SameValueExtended(a_1, 10.0 * d))
        k_ef = 0.85;
    else if (a_1 > 10.0 * d)
        k_ef = 0.85 + (1.0 - 0.85) / (14.0 * d - 10.0 * d) * (a_1 - 10.0 * d);
    else if (SameValueExtended(a_1, 7.0 * d))
        k_ef = 0.7;
    else if (a_1 > 7.0 * d)
        k_ef = 0.7 + (0.85 - 0.7) / (10.0 * d - 7.0 * d) * (a_1 - 7.0 * d);
    else if (spacingBelow7d && SameValueExtended(a_1, 4.0 * d))
        k_ef = 0.5;
    else if (spacingBelow7d && a_1 > 4.0 * d)
        k_ef = 0.5 + (0.7 - 0.5) / (7.0 * d - 4.0 * d) * (a_1 - 4.0 * d);
    else
        return 0.0;
    return std::pow(n, k_ef);
}

} // namespace detail

double AxialActionMagnitude(double v_d, DesignMessages& messages)
{
    if (v_d < 0)
        messages.add(DesignMessageId::CompressionByMagnitude);
    return std::fabs(v_d);
}

double AssociatedDensity(double rho_a)
{
    return rho_a > 0 && std::isfinite(rho_a) ? rho_a : cRho_a_Default;
}

double FastenerResistances::GetHerausziehenSchraubenI_F_axalphaRk(double n_ef, double f_axk, double d,
                                                                  double l_ef, double alpha, double rho_k,
                                                                  double rho_a)
{
    const double c = std::cos(alpha * degToRad);
    const double s = std::sin(alpha * degToRad);
    return n_ef * f_axk * d * l_ef / (1.2 * c * c + s * s) * densityFactor(rho_k, rho_a);
}

double FastenerResistances::GetHerausziehenSchraubenI_F_axalphaRk(double n_ef, double f_axk, double d,
                                                                  double l_ef, double alpha, double rho_k,
                                                                  QString& aVerweis, double rho_a)
{
    aVerweis = VerweisEC<"8.7.2 (5) (8.40a)">();
    return GetHerausziehenSchraubenI_F_axalphaRk(n_ef, f_axk, d, l_ef, alpha, rho_k, rho_a);
}

double FastenerResistances::GetHerausziehenSchraubenIAufdach_F_axalphaRk(double n_ef, double f_axk, double d,
                                                                         double l_ef, double k_1, double k_2,
                                                                         double alpha, double rho_k,
                                                                         double rho_a)
{
    const double f =
        GetHerausziehenSchraubenI_F_axalphaRk(n_ef, f_axk, d, l_ef, alpha, rho_k, rho_a) * k_1 * k_2;
    return f > 0 ? f : 0.0;
}

double FastenerResistances::GetHerausziehenSchraubenII_F_axalphaRk(double n_ef, double k_ax, double f_axk,
                                                                   double d, double l_ef, double rho_k,
                                                                   double rho_a)
{
    return n_ef * k_ax * f_axk * d * l_ef * densityFactor(rho_k, rho_a);
}

double FastenerResistances::GetHerausziehenSchraubenIIAufdach_F_axalphaRk(double n_ef, double k_ax,
                                                                          double f_axk, double d, double l_ef,
                                                                          double k_1, double k_2,
                                                                          double rho_k, double rho_a)
{
    const double f =
        GetHerausziehenSchraubenII_F_axalphaRk(n_ef, k_ax, f_axk, d, l_ef, rho_k, rho_a) * k_1 * k_2;
    return f > 0 ? f : 0.0;
}

double FastenerResistances::GetAusziehparameter_k_ax(double alpha)
{
    return alpha >= 45.0 ? 1.0 : 0.3 + 0.7 * alpha / 45.0;
}

double FastenerResistances::GetEffektiveAnzahlSchrauben_n_ef(double n, QString& aVerweis)
{
    aVerweis = nEfVerweis();
    return std::pow(n, 0.9);
}

double FastenerResistances::GetKopfdurchzug_F_axalphaRk(double n_ef, double f_headk, double d_h, double rho_k,
                                                        double rho_a)
{
    return n_ef * f_headk * d_h * d_h * densityFactor(rho_k, rho_a);
}

double FastenerResistances::GetKopfdurchzug_F_axalphaRk(double n_ef, double f_headk, double d_h, double rho_k,
                                                        QString& aVerweis, double rho_a)
{
    aVerweis = VerweisEC<"8.7.2 (5) (8.40b)">();
    return GetKopfdurchzug_F_axalphaRk(n_ef, f_headk, d_h, rho_k, rho_a);
}

double FastenerResistances::GetZugfestigkeit_F_tRk(double n_ef, double f_tensk)
{
    return n_ef * f_tensk;
}

double FastenerResistances::GetLochleibung_f_hk_(TFastenerKind aKind, double d, double rho_k, double alpha,
                                                 bool vorgebohrt, QString& aNorm)
{
    if (aKind == fkNone)
        return kNaN;
    if (UsesBoltEmbedment(aKind, d)) {
        aNorm = VerweisEC<"8.5.1.1 (2) (8.31 / 8.32 / 8.33)">();
        const double f_h0k = 0.082 * (1.0 - 0.01 * d) * rho_k;
        const double k_90 = 1.35 + 0.015 * d; // softwood
        const double s = std::sin(alpha * degToRad);
        const double c = std::cos(alpha * degToRad);
        return f_h0k / (k_90 * s * s + c * c);
    }
    if (vorgebohrt) {
        aNorm = VerweisEC<"8.3.1.1 (5) (8.16)">();
        return 0.082 * (1.0 - 0.01 * d) * rho_k;
    }
    aNorm = VerweisEC<"8.3.1.1 (5) (8.15)">();
    return 0.082 * rho_k * std::pow(d, -0.3);
}

double FastenerResistances::GetAbscheren_n_ef(TFastenerKind aKind, double n, double a_1, double d,
                                              double alpha)
{
    QString scratch;
    return GetAbscheren_n_ef(aKind, n, a_1, d, alpha, scratch);
}

double FastenerResistances::GetAbscheren_n_ef(TFastenerKind aKind, double n, double a_1, double d,
                                              double alpha, QString& aNorm)
{
    if (aKind == fkNone)
        return kNaN;
    if (UsesBoltRowRule(aKind, d)) {
        aNorm = VerweisEC<"8.5.1.1 (4) (8.34)">();
        if (a_1 <= 0 || n <= 1)
            return n;
        const double n_ef0 = std::min(n, std::pow(n, 0.9) * std::pow(a_1 / (13.0 * d), 0.25));
        if (cad::SameValue(alpha, 0))
            return n_ef0;
        if (cad::SameValue(alpha, 90))
            return n;
        if (alpha > 0 && alpha < 90)
            return n_ef0 + (n - n_ef0) * alpha / 90.0;
        return 0.0;
    }
    aNorm = VerweisEC<"8.3.1.1 (8) (8.17)">();
    if (n <= 1)
        return n;
    return detail::NailRowEffectiveNumber(n, a_1, d, true);
}

TAbscherenStahlDuennLC2Double FastenerResistances::GetAbscherenStahlDuenn_F_vRd(
    TFastenerKind aKind, bool aZweiseitig, const TLC2Double& f_hd, const TLC2Double& F_axRd,
    const TLC2Double& M_yd, double l_ef, double d, const TLC2Boolean& aUseSeilwirkung)
{
    TAbscherenStahlDuennLC2Double r{};
    for (int i = 0; i < 2; ++i) {
        const double f = f_hd[i], M = M_yd[i], t = l_ef;
        const double j1 = 1.15 * std::sqrt(2.0 * M * f * d);
        // (8.9) a, b for one plate; (8.12) j, k for plates on both sides.
        r[0][i] = (aZweiseitig ? 0.5 : 0.4) * f * t * d;
        r[1][i] = j1 + rope(aKind, aUseSeilwirkung[i], F_axRd[i], j1);
    }
    return r;
}

TAbscherenStahlDickLC2Double FastenerResistances::GetAbscherenStahlDick_F_vRd(
    TFastenerKind aKind, bool aZweiseitig, const TLC2Double& f_hd, const TLC2Double& F_axRd,
    const TLC2Double& M_yd, double l_ef, double d, const TLC2Boolean& aUseSeilwirkung)
{
    TAbscherenStahlDickLC2Double r{};
    for (int i = 0; i < 2; ++i) {
        const double f = f_hd[i], M = M_yd[i], t = l_ef;
        const double j23 = 2.3 * std::sqrt(M * f * d);
        if (aZweiseitig) {
            // (8.13) l, m; the third mode does not exist.
            r[0][i] = 0.5 * f * t * d;
            r[1][i] = j23 + rope(aKind, aUseSeilwirkung[i], F_axRd[i], j23);
            r[2][i] = DBL_MAX;
        } else {
            // (8.10) c, d, e.
            const double j1 = f * t * d * (std::sqrt(2.0 + 4.0 * M / (f * d * t * t)) - 1.0);
            r[0][i] = f * t * d;
            r[1][i] = j1 + rope(aKind, aUseSeilwirkung[i], F_axRd[i], j1);
            r[2][i] = j23 + rope(aKind, aUseSeilwirkung[i], F_axRd[i], j23);
        }
    }
    return r;
}

TLC2Double FastenerResistances::GetAbscherenStahl_F_vRd(const TAbscherenStahlDuennLC2Double& F_vRd_duenn,
                                                        const TAbscherenStahlDickLC2Double& F_vRd_dick,
                                                        double b, double d)
{
    TLC2Double r{};
    for (int i = 0; i < 2; ++i) {
        const double thin = std::min(F_vRd_duenn[0][i], F_vRd_duenn[1][i]);
        const double thick = std::min({F_vRd_dick[0][i], F_vRd_dick[1][i], F_vRd_dick[2][i]});
        if (b <= 0.5 * d)
            r[i] = thin;
        else if (b >= d)
            r[i] = thick;
        else
            r[i] = thin + (thick - thin) * (b - 0.5 * d) / (0.5 * d);
    }
    return r;
}

TAbscherenHolzLC2Double
FastenerResistances::GetAbscherenHolz_F_vRd(TFastenerKind aKind, const TLC2Double& f_hd1,
                                            const TLC2Double& f_hd2, const TLC2Double& F_axRd,
                                            const TLC2Double& M_yd, double l_ef1, double l_ef2, double d,
                                            bool aUseFactors, const TLC2Boolean& aUseSeilwirkung)
{
    const double k_d = aUseFactors ? 1.05 : 1.0;
    const double k_f = aUseFactors ? 1.15 : 1.0;
    TAbscherenHolzLC2Double r{};
    for (int i = 0; i < 2; ++i) {
        const double f1 = f_hd1[i], f2 = f_hd2[i], M = M_yd[i];
        const double t1 = l_ef1, t2 = l_ef2;
        const double beta = f2 / f1;
        const double tau = t2 / t1;
        const bool useRope = aUseSeilwirkung[i];
        const double F = F_axRd[i];
        const double jc =
            f1 * t1 * d / (1.0 + beta) *
            (std::sqrt(beta + 2.0 * beta * beta * (1.0 + tau + tau * tau) + beta * beta * beta * tau * tau) -
             beta * (1.0 + tau));
        const double jd =
            k_d * f1 * t1 * d / (2.0 + beta) *
            (std::sqrt(2.0 * beta * (1.0 + beta) + 4.0 * beta * (2.0 + beta) * M / (f1 * d * t1 * t1)) -
             beta);
        const double je = k_d * f1 * t2 * d / (1.0 + 2.0 * beta) *
                          (std::sqrt(2.0 * beta * beta * (1.0 + beta) +
                                     4.0 * beta * (1.0 + 2.0 * beta) * M / (f1 * d * t2 * t2)) -
                           beta);
        const double jf = k_f * std::sqrt(2.0 * beta / (1.0 + beta)) * std::sqrt(2.0 * M * f1 * d);
        r[0][i] = f1 * t1 * d;
        r[1][i] = f2 * t2 * d;
        r[2][i] = jc + rope(aKind, useRope, F, jc);
        r[3][i] = jd + rope(aKind, useRope, F, jd);
        r[4][i] = je + rope(aKind, useRope, F, je);
        r[5][i] = jf + rope(aKind, useRope, F, jf);
    }
    return r;
}

double FastenerResistances::GetAusknickenSchrauben_F_kiRk(double n_ef, double f_yk, double d, double rho_k,
                                                          double alpha, double d_1, double E_s,
                                                          double F_tensk)
{
    const detail::ScrewBuckling b = detail::ComputeScrewBuckling(d_1, f_yk, d, rho_k, alpha, E_s, F_tensk);
    return n_ef * b.kappa_c * b.N_plk;
}

void FastenerResistances::CalcNachweisHerausziehen(TNachweisHerausziehen& aNachweis)
{
    calcWithdrawal(aNachweis);
}

void FastenerResistances::CalcNachweisHineindruecken(TNachweisHineindruecken& aNachweis)
{
    calcWithdrawal(aNachweis);
}

void FastenerResistances::CalcNachweisKopfdurchzug(TNachweisKopfdurchzug& aNachweis)
{
    TNachweisKopfdurchzug& r = aNachweis;
    r.FMessages.clear();
    r.Fn_ef = GetEffektiveAnzahlSchrauben_n_ef(r.Fn, r.Fn_ef_Norm);
    r.FF_axalphaRk = GetKopfdurchzug_F_axalphaRk(r.Fn_ef, r.Ff_headk, r.Fd_h, r.Frho_k, r.Frho_a) / 1000.0;
    r.Fgamma_M =
        DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(r.FDesign, r.Fgamma_M_Norm, false, true);
    for (int lc = 0; lc < 2; ++lc) {
        r.FF_axalphaRd[lc] = r.Fk_mod[lc] * r.FF_axalphaRk / r.Fgamma_M;
        r.FAuslastung[lc] = Auslastung(AxialActionMagnitude(r.FV_d[lc], r.FMessages), r.FF_axalphaRd[lc]);
    }
    ApplyVerdict(r);
}

void FastenerResistances::CalcNachweisZugfestigkeit(TNachweisZugfestigkeit& aNachweis)
{
    TNachweisZugfestigkeit& r = aNachweis;
    r.FMessages.clear();
    r.Fn_ef = GetEffektiveAnzahlSchrauben_n_ef(r.Fn, r.Fn_ef_Norm);
    r.Fgamma_M =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(r.FDesign, tcmStahl, r.Fgamma_M_Norm, false, true);
    r.FF_tRk = GetZugfestigkeit_F_tRk(r.Fn_ef, r.Ff_tensk);
    r.FF_tRk_Norm = VerweisEC<"8.7.2 (7) (8.40c)">();
    r.FF_tRd = r.FF_tRk / r.Fgamma_M; // no k_mod: a steel failure
    for (int lc = 0; lc < 2; ++lc)
        r.FAuslastung[lc] = Auslastung(AxialActionMagnitude(r.FV_d[lc], r.FMessages), r.FF_tRd);
    ApplyVerdict(r);
}

void FastenerResistances::CalcNachweisAusknicken(TNachweisAusknicken& aNachweis)
{
    TNachweisAusknicken& r = aNachweis;
    r.FMessages.clear();
    r.Fn_ef = GetEffektiveAnzahlSchrauben_n_ef(r.Fn, r.Fn_ef_Norm);
    if (!detail::IsUsableTensileCapacity(r.Ff_tensk))
        r.FMessages.add(DesignMessageId::NoResistance, QStringLiteral("F_{tens,k}"));
    const detail::ScrewBuckling b =
        detail::ComputeScrewBuckling(r.Fd_1, r.Ff_yk, r.Fd, r.Frho_k, r.Falpha, r.FE_S, r.Ff_tensk * 1000.0);
    r.Ff_yk = b.f_yk;
    r.FN_plk = b.N_plk;
    r.Fc_h = b.c_h;
    r.FI_S = b.I_S;
    r.FN_kik = b.N_kik;
    r.Flambda_k = b.lambda_k;
    r.Fuse_k = b.use_k;
    if (b.use_k)
        r.Fk = b.k;
    r.Fkappa_c.FWert = b.kappa_c;
    if (!b.valid) {
        r.FMessages.add(DesignMessageId::InvalidDivisor, QStringLiteral("N_{ki,k}"));
        r.Fkappa_c.FErgebnis = QStringLiteral(R"(κ_c\;\;=\;\;%.2f)");
    } else if (b.use_k) {
        r.Fkappa_c.FErgebnis = QStringLiteral(R"(κ_c\;\;=\;\;{1/k+\sqrt{k^2-λ_k^2}}\;\;=\;\;%.2f)");
    } else {
        r.Fkappa_c.FErgebnis = QStringLiteral(R"(κ_c\;\;=\;\;\1)");
    }
    r.FF_kiRk = r.Fn_ef * b.kappa_c * b.N_plk / 1000.0;
    r.Fgamma_M.FWert =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(r.FDesign, tcmStahl, r.Fgamma_M.FNorm, false, true);
    r.FF_kiRd = r.FF_kiRk / r.Fgamma_M.FWert; // no k_mod: a steel failure
    for (int lc = 0; lc < 2; ++lc)
        r.FAuslastung[lc] = Auslastung(r.FV_d[lc], r.FF_kiRd);
    ApplyVerdict(r);
}

} // namespace engineering
