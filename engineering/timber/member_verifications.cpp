// First-generation member verifications of EN 1995-1-1.
#include "engineering/timber/member_verifications.h"

#include "engineering/timber/abminderungswert_k_cr.h"
#include "engineering/timber/design_factors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engineering {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();

double gammaM(TTCD tcd, TTCM tcm, QString& norm)
{
    return DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(tcd, tcm, norm, false, true);
}

double gammaM(TTCD tcd, TTCM tcm)
{
    return DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(tcd, tcm, false, true);
}

// Stress of a load case from an action over a cross-section value, or 0 when the
// section is unusable (the verification then fails through its message).
double stress(double action, double section, bool usable)
{
    return usable ? action / section : 0.0;
}

// Utilisation of a load case; an unusable section fails.
double eta(double stress, double strength, bool usable)
{
    return usable ? Auslastung(stress, strength) : inf;
}

} // namespace

double MemberVerifications::GetAusklinkungsbeiwert_k_n(TTCM aTCM)
{
    switch (aTCM) {
    case tcmNH:
    case tcmLH:
        return 5.0;
    case tcmBSH:
        return 6.5;
    case tcmPollmeierBaubuche:
        return 4.5;
    case tcmStahl:
        break;
    }
    return 0.0;
}

void MemberVerifications::CalcNachweisBiegung(TNachweisBiegung& aNachweis)
{
    TNachweisBiegung& r = aNachweis;
    r.FMessages.clear();
    // Section modulus reduced to 90 %.
    r.FW = 0.9 * r.Fb * r.Fh * r.Fh / 6.0;
    const bool usable = CheckDivisor(r.Fb, QStringLiteral("b"), r.FMessages) &
                        CheckDivisor(r.Fh, QStringLiteral("h"), r.FMessages);
    r.Fk_h = DesignFactors::GetBeiwert_k_h(r.FMaterial, r.Frho_k, r.Fh);
    r.Fk_h_Norm = VerweisEC<"3.2 (3) (3.1)">();
    r.Fk_h_f_mk = r.Fk_h * r.Ff_mk;
    r.Fgamma_M = gammaM(r.FDesign, r.FMaterial, r.Fgamma_M_Norm);
    for (int lc = 0; lc < 2; ++lc) {
        r.Fsigma_md[lc] = stress(1e6 * r.FM_d[lc], r.FW, usable);
        r.Ff_md[lc] = r.Fk_mod[lc] * r.Fk_h_f_mk / r.Fgamma_M;
        // A hogging moment stresses the section as much as a sagging one.
        r.FAuslastung[lc] = eta(std::fabs(r.Fsigma_md[lc]), r.Ff_md[lc], usable);
    }
    r.FNachweis_Norm = VerweisEC<"6.1.6 (1)P (6.11) / (6.12)">();
    ApplyVerdict(r);
}

void MemberVerifications::CalcNachweisSchubspannung(TNachweisSchubspannungOld& aNachweis)
{
    TNachweisSchubspannungOld& r = aNachweis;
    r.FMessages.clear();
    r.Fk_cr = TAbminderungswert_k_cr::GetAbminderungswert_k_cr(r.FDesign, r.FMaterial, r.Ff_vk, r.FNKL, r.Fh,
                                                               r.Fb, r.Fk_cr_Norm, true);
    r.Fb_ef = r.Fk_cr * r.Fb;
    r.Fb_ef_Norm = VerweisEC<"6.1.7 (2) (6.13a)">();
    const bool usable = CheckDivisor(r.Fb_ef, QStringLiteral("b_{ef}"), r.FMessages) &
                        CheckDivisor(r.Fh, QStringLiteral("h"), r.FMessages);
    r.Fgamma_M = gammaM(r.FDesign, r.FMaterial, r.Fgamma_M_Norm);
    for (int lc = 0; lc < 2; ++lc) {
        r.Ftau_d[lc] = stress(1.5 * r.FV_d[lc] * 1000.0, r.Fb_ef * r.Fh, usable);
        r.Ff_vd[lc] = r.Fk_mod[lc] * r.Ff_vk / r.Fgamma_M;
        r.FAuslastung[lc] = eta(std::fabs(r.Ftau_d[lc]), r.Ff_vd[lc], usable);
    }
    r.FNachweis_Norm = VerweisEC<"6.1.7 (1) (6.13)">();
    ApplyVerdict(r);
}

void MemberVerifications::CalcNachweisSchubspannungAusklinkung(
    TNachweisSchubspannungAusklinkungOld& aNachweis)
{
    TNachweisSchubspannungAusklinkungOld& r = aNachweis;
    r.FMessages.clear();
    r.Fk_cr = TAbminderungswert_k_cr::GetAbminderungswert_k_cr(r.FDesign, r.FMaterial, r.Ff_vk, r.FNKL,
                                                               r.Fh_ef, r.Fb, r.Fk_cr_Norm, true);
    r.Fb_ef = r.Fk_cr * r.Fb;
    r.Fb_ef_Norm = VerweisEC<"6.1.7 (2) (6.13a)">();
    const bool usable = CheckDivisor(r.Fb_ef, QStringLiteral("b_{ef}"), r.FMessages) &
                        CheckDivisor(r.Fh_ef, QStringLiteral("h_{ef}"), r.FMessages) &
                        CheckDivisor(r.Fh, QStringLiteral("h"), r.FMessages) &
                        CheckNotchDepth(r.Fh_ef, r.Fh, r.FMessages);

    r.Fk_n = GetAusklinkungsbeiwert_k_n(r.FMaterial);
    r.Fk_n_Norm = VerweisEC<"6.5.2 (2) (6.63)">();
    r.Fi = 0; // a notch without inclination
    r.Fi_Norm = VerweisEC<"6.5.2 (2) 6.11a">();
    r.Falpha = usable ? r.Fh_ef / r.Fh : 0.0;
    r.Falpha_Norm = VerweisEC<"6.5.2 (2)">();
    // EN 1995-1-1 (6.62); alpha = 1 (no notch) makes the denominator 0 and k_v = 1.
    r.Fk_v = 0;
    if (usable && r.Falpha == 1.0) {
        r.Fk_v = 1.0;
    } else if (usable) {
        const double a = r.Falpha, h = r.Fh;
        const double denominator =
            std::sqrt(h) * (std::sqrt(a * (1.0 - a)) + 0.8 * r.Fx / h * std::sqrt(1.0 / a - a * a));
        const double numerator = r.Fk_n * (1.0 + 1.1 * std::pow(r.Fi, 1.5) / std::sqrt(h));
        r.Fk_v = denominator > 0 ? std::min(1.0, numerator / denominator) : 1.0;
    }
    r.Fk_v_Norm = VerweisEC<"6.5.2 (2) (6.62)">();
    r.Fgamma_M = gammaM(r.FDesign, r.FMaterial, r.Fgamma_M_Norm);
    for (int lc = 0; lc < 2; ++lc) {
        r.Ftau_d[lc] = stress(1.5 * r.FV_d[lc] * 1000.0, r.Fb_ef * r.Fh_ef, usable);
        r.Ff_vd[lc] = r.Fk_mod[lc] * r.Ff_vk / r.Fgamma_M;
        r.Fk_v_f_vd[lc] = r.Fk_v * r.Ff_vd[lc];
        r.FAuslastung[lc] = eta(std::fabs(r.Ftau_d[lc]), r.Fk_v_f_vd[lc], usable);
    }
    r.FNachweis_Norm = VerweisEC<"6.5.2 (2) (6.60)">();
    ApplyVerdict(r);
}

void MemberVerifications::CalcNachweisSchubspannungBiegetraeger(TNachweisSchubspannungBiegetraeger& aNachweis)
{
    TNachweisSchubspannungBiegetraeger& r = aNachweis;
    r.FMessages.clear();
    r.Fgamma_M = gammaM(r.FDesign, r.FMaterial);
    for (int lc = 0; lc < 2; ++lc) {
        r.Ff_vd[lc] = r.Fk_mod[lc] * r.Ff_vk / r.Fgamma_M;
        r.FAuslastung[lc] = Auslastung(std::fabs(r.Ftau_2max[lc]), r.Ff_vd[lc]);
    }
    ApplyVerdict(r);
}

void MemberVerifications::CalcNachweisDruckParallel(TNachweisDruckParallel& aNachweis)
{
    TNachweisDruckParallel& r = aNachweis;
    r.FMessages.clear();
    r.FA = r.Fb * r.Fh; // not reduced; no buckling factor
    const bool usable = CheckDivisor(r.FA, QStringLiteral("A"), r.FMessages);
    r.Fgamma_M = gammaM(r.FDesign, r.FMaterial);
    for (int lc = 0; lc < 2; ++lc) {
        r.Fsigma_c0d[lc] = stress(1000.0 * r.FF_c0d[lc], r.FA, usable);
        r.Ff_c0d_[lc] = r.Fk_mod[lc] * r.Ff_c0k / r.Fgamma_M;
        r.FAuslastung[lc] = eta(r.Fsigma_c0d[lc], r.Ff_c0d_[lc], usable);
    }
    ApplyVerdict(r);
}

void MemberVerifications::CalcNachweisZugParallel(TNachweisZugParallel& aNachweis)
{
    TNachweisZugParallel& r = aNachweis;
    r.FMessages.clear();
    r.FA = r.Fb * r.Fh;
    const bool usable = CheckDivisor(r.FA, QStringLiteral("A"), r.FMessages);
    // EN 1995-1-1 3.2 (3): in tension the reference is the largest cross-sectional
    // dimension.
    r.Fk_h = DesignFactors::GetBeiwert_k_h(r.FMaterial, r.Frho_k, std::max(r.Fb, r.Fh));
    r.Fk_h_f_t0k = r.Fk_h * r.Ff_t0k;
    r.Fgamma_M = gammaM(r.FDesign, r.FMaterial);
    for (int lc = 0; lc < 2; ++lc) {
        r.Fsigma_t0d[lc] = stress(1000.0 * r.FF_t0d[lc], r.FA, usable);
        r.Ff_t0d_[lc] = r.Fk_mod[lc] * r.Fk_h_f_t0k / r.Fgamma_M;
        r.FAuslastung[lc] = eta(r.Fsigma_t0d[lc], r.Ff_t0d_[lc], usable);
    }
    ApplyVerdict(r);
}

// EN 1995-1-1 (6.19): (sigma_c/f_c)² + sigma_m/f_m, from the sub-records' utilisations.
void MemberVerifications::CalcNachweisBiegungDruckParallel(TNachweisBiegungDruckParallel& aNachweis)
{
    TNachweisBiegungDruckParallel& r = aNachweis;
    r.FMessages.clear();
    r.FMessages.append(r.FSchnittgroessen.FMessages);
    r.FMessages.append(r.FBiegung.FMessages);
    r.FMessages.append(r.FDruck.FMessages);
    for (int lc = 0; lc < 2; ++lc) {
        const double c = r.FDruck.FAuslastung[lc] / 100.0;
        r.FAuslastung[lc] = (c * c + r.FBiegung.FAuslastung[lc] / 100.0) * 100.0;
    }
    ApplyVerdict(r);
}

// EN 1995-1-1 (6.17): sigma_t/f_t + sigma_m/f_m.
void MemberVerifications::CalcNachweisBiegungZugParallel(TNachweisBiegungZugParallel& aNachweis)
{
    TNachweisBiegungZugParallel& r = aNachweis;
    r.FMessages.clear();
    r.FMessages.append(r.FSchnittgroessen.FMessages);
    r.FMessages.append(r.FBiegung.FMessages);
    r.FMessages.append(r.FZug.FMessages);
    for (int lc = 0; lc < 2; ++lc)
        r.FAuslastung[lc] = r.FZug.FAuslastung[lc] + r.FBiegung.FAuslastung[lc];
    ApplyVerdict(r);
}

void MemberVerifications::CalcNachweisDurchbiegung(TNachweisDurchbiegung& aNachweis)
{
    TNachweisDurchbiegung& r = aNachweis;
    r.FMessages.clear();
    const bool usable = CheckDivisor(r.FEI_ef, QStringLiteral("EI_{ef}"), r.FMessages) &
                        CheckDivisor(r.Fl, QStringLiteral("l"), r.FMessages);
    // w = 5 q l^4 / (384 EI) = q l^4 / (76.8 EI).
    const double l4 = std::pow(r.Fl, 4);
    r.Fw_inst_g = usable ? l4 * r.Fg_k / (76.8 * r.FEI_ef) : 0.0;
    r.Fw_inst_q = usable ? l4 * r.Fq_k / (76.8 * r.FEI_ef) : 0.0;
    r.Fw_inst = r.Fw_inst_g + r.Fw_inst_q;
    r.Fk_def = DesignFactors::GetVerformungsbeiwert_k_def(r.FNutzungsklasse);
    r.Fw_fin_g = (1.0 + r.Fk_def) * r.Fw_inst_g;
    r.Fw_fin_q = (1.0 + r.Fpsi_2 * r.Fk_def) * r.Fw_inst_q;
    r.Fw_fin = r.Fw_fin_g + r.Fw_fin_q;

    // Span limits l/300 etc.; an unusable divisor leaves the limit at 0 and fails.
    const auto limit = [&](double divisor, const QString& symbol) {
        const bool ok = CheckDivisor(divisor, symbol, r.FMessages);
        return usable && ok ? r.Fl / divisor : 0.0;
    };
    r.Fw_inst_max = limit(r.Fw_inst_user, QStringLiteral("w_{inst}"));
    r.Fw_netfin_max = limit(r.Fw_netfin_user, QStringLiteral("w_{net,fin}"));
    r.Fw_fin_max = limit(r.Fw_fin_user, QStringLiteral("w_{fin}"));
    r.FAuslastung[0] = Auslastung(r.Fw_inst, r.Fw_inst_max);
    r.FAuslastung[1] = Auslastung(r.Fw_fin, r.Fw_fin_max);
    r.FAuslastung[2] = Auslastung(r.Fw_fin - r.Fw_c, r.Fw_netfin_max);
    ApplyVerdict(r.FAuslastung.data(), int(r.FAuslastung.size()), r.FMaxMoeglicheAuslastung, r.FMessages,
                 r.FMaxAuslastung, r.FIsAuslastungOK);
}

} // namespace engineering
