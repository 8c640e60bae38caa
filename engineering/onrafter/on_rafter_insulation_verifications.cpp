// On-rafter insulation compression and counter-batten stresses on an elastic foundation.
#include "engineering/onrafter/on_rafter_insulation_verifications.h"

#include "engineering/onrafter/elastic_foundation.h"
#include "engineering/onrafter/verification_rules.h"
#include "engineering/timber/abminderungswert_k_cr.h"
#include "engineering/timber/design_factors.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <type_traits>

namespace engineering {

namespace {

using namespace detail;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double degToRad = std::numbers::pi / 180.0;

// Sections 5 and 6 of a duopitch roof carry no load.
bool sectionCounts(TGebaeude gebaeude, int s)
{
    return gebaeude != gdSattel || s < 4;
}

// Partial factors of actions and combination factors of the counter-batten combinations.
struct CombinationFactors
{
    double gamma_G, gamma_Q, gamma_A, psi_0s, psi_0w, psi_1w;
};

// The six combinations of one action component: c · (permanent and snow) + wind, with
// c = cos β for the load perpendicular to the roof. With c = sin β and no wind the same
// sums give the down-slope loads at the screws, since wind adds no down-slope load.
// Inline, also where the compiler would not inline it by itself (-O2): a stress
// verification calls it 14 times.
inline TLC6Double combine(const CombinationFactors& f, double c, double D, double S, double S_Ad, double W)
{
    return {
        c * f.gamma_G * D,                                                 // LC1 permanent
        c * f.gamma_G * D + f.gamma_Q * W,                                 // LC2 + wind
        c * (f.gamma_G * D + f.gamma_Q * S),                               // LC3 + snow
        c * (f.gamma_G * D + f.psi_0s * f.gamma_Q * S) + f.gamma_Q * W,    // LC4 wind leading
        c * (f.gamma_G * D + f.gamma_Q * S) + f.psi_0w * f.gamma_Q * W,    // LC5 snow leading
        c * (f.gamma_A * D + f.gamma_A * S_Ad) + f.psi_1w * f.gamma_A * W, // LC6 accidental snow
    };
}

// σ / f, or infinity for a strength that cannot carry (usable: IsUsableDivisor(f)). The
// division comes first, so that a loop over it needs no branch; the quotient of an unusable
// strength is never used.
double ratio(double sigma, double f, bool usable)
{
    const double q = sigma / f;
    return usable ? q : inf;
}

// (σ_c,0,d / f_c,0,d)² as compressionTerm gives it, without branch; 0 without axial force.
double squaredRatio(double sigma_c0d, double f_c0d, bool usable)
{
    const double q = ratio(sigma_c0d, f_c0d, usable);
    const double q2 = q * q;
    return sigma_c0d == 0.0 ? 0.0 : q2;
}

// k_mod column of the shear flow of a combination: permanent, variable, accidental.
int shearFlowColumn(int lc)
{
    return lc == 0 ? 0 : (lc == 5 ? 2 : 1);
}

// The beam on the elastic foundation of a load-section proof, written into the proof.
template <typename Proof> ElasticFoundation foundationOf(Proof& p, DesignMessages& m)
{
    const ElasticFoundation ef =
        ElasticFoundation::Calc(p.Fb_Kl, p.Fh_Kl, p.Fb_S, QStringLiteral("b_S"), p.Ft_HI, p.FE_HI, p.FE, m);
    p.FI = ef.I;
    p.FEI = p.FE * ef.I;
    p.Fw = ef.b;
    p.Fw_ef = ef.b_ef;
    p.FK = ef.K;
    p.Fl_char = ef.l_char;
    return ef;
}

} // namespace

void OnRafterInsulationVerifications::CalcNachweisPressungDaemmungAufdachOld(
    TNachweisPressungDaemmungAufdach& aNachweis)
{
    TNachweisPressungDaemmungAufdach& r = aNachweis;
    DesignMessages& m = r.FMessages;
    m.clear();
    const bool walm = r.FGebaeude == gdWalm;
    const bool accidental = r.FAussergewoehnlich;
    checkLoad(r.Fd, QStringLiteral("d"), m);
    checkLoad(r.Fs, QStringLiteral("s"), m);
    checkLoad(r.Fw_p, QStringLiteral("w_p"), m);
    if (accidental)
        checkLoad(r.Fs_Ad, QStringLiteral("s_{Ad}"), m);
    if (walm)
        checkLoad(r.FsW, QStringLiteral("s_W"), m);
    if (walm && accidental)
        checkLoad(r.FsW_Ad, QStringLiteral("s_{W,Ad}"), m);
    const bool spacings =
        CheckDivisor(r.Fe_b, QStringLiteral("e_b"), m) & CheckDivisor(r.Fe_r, QStringLiteral("e_r"), m);

    // Loads at a batten crossing: loads per m² times e_b e_r in m² give N; snow per plan
    // area times cos β per roof area.
    const double cb = std::cos(r.Fbeta * degToRad);
    const double cbW = std::cos(r.FbetaW * degToRad);
    const double sb = std::sin(r.Fbeta * degToRad);
    const double sbW = std::sin(r.FbetaW * degToRad);
    const double A_b = spacings ? r.Fe_b * r.Fe_r : nan;
    r.FD_b = r.Fd * A_b;
    r.FS_b = cb * r.Fs * A_b;
    r.FS_bAd = cb * r.Fs_Ad * A_b;
    r.FSW_b = cbW * r.FsW * A_b;
    r.FSW_bAd = cbW * r.FsW_Ad * A_b;
    r.FW_b_ = r.Fw_p * A_b;
    r.FF_b = cb * (r.FD_b + r.FS_b) + r.FW_b_;
    r.FF_bAd = cb * (r.FD_b + r.FS_bAd) + r.FW_b_;
    r.FFW_b = cbW * (r.FD_b + r.FSW_b) + r.FW_b_;
    r.FFW_bAd = cbW * (r.FD_b + r.FSW_bAd) + r.FW_b_;

    // Loads at a screw: the down-slope load R pressed into the insulation as R / tan α; a
    // shear timber block takes the down-slope load instead.
    const double tanAlpha = std::tan(r.Falpha * degToRad);
    const bool screwsLoaded = !r.FSchubholz;
    const bool tanUsable = !screwsLoaded || CheckDivisor(tanAlpha, QStringLiteral("tan α"), m);
    // The screw spacings first: a refused one adds a message, and nothing in the loop below
    // then calls out.
    bool spacing[6];
    for (int s = 0; s < 6; ++s)
        spacing[s] = !(screwsLoaded && sectionCounts(r.FGebaeude, s)) ||
                     CheckDivisor(r.Fe_s[s], QStringLiteral("e_s"), m);
    TSection6Double F_sAd{};
    TSection6Double FW_sAd{};
    for (int s = 0; s < 6; ++s) {
        const double A_s = spacing[s] && spacings ? r.Fe_s[s] * r.Fe_r : nan;
        r.FD_s[s] = r.Fd * A_s;
        r.FS_s[s] = cb * r.Fs * A_s;
        r.FS_sAd[s] = cb * r.Fs_Ad * A_s;
        r.FSW_s[s] = cbW * r.FsW * A_s;
        r.FSW_sAd[s] = cbW * r.FsW_Ad * A_s;
        r.FR_s[s] = sb * (r.FD_s[s] + r.FS_s[s]);
        const double R_sAd = sb * (r.FD_s[s] + r.FS_sAd[s]);
        r.FRW_s[s] = sbW * (r.FD_s[s] + r.FSW_s[s]);
        const double RW_sAd = sbW * (r.FD_s[s] + r.FSW_sAd[s]);
        if (screwsLoaded) {
            r.FF_s[s] = quotient(r.FR_s[s], tanAlpha, tanUsable);
            F_sAd[s] = quotient(R_sAd, tanAlpha, tanUsable);
            r.FFW_s[s] = quotient(r.FRW_s[s], tanAlpha, tanUsable);
            FW_sAd[s] = quotient(RW_sAd, tanAlpha, tanUsable);
        } else {
            r.FF_s[s] = r.FFW_s[s] = F_sAd[s] = FW_sAd[s] = 0.0;
        }
        r.FF_sAd[s] = F_sAd[s];
    }

    const ElasticFoundation ef =
        ElasticFoundation::Calc(r.Fb_Kl, r.Fh_Kl, r.Fb_S, QStringLiteral("b_S"), r.Ft_HI, r.FE_HI, r.FE, m);
    r.Fl_char = ef.l_char;
    r.Fsigma_zul = 1.1 * r.Fsigma_d;
    if (!IsUsableDivisor(r.Fsigma_zul))
        m.add(DesignMessageId::NoResistance);

    // Half the contact length l_char on either side of the load carries it; the crossing
    // load takes the factor 1.5.
    const double area = 2.0 * ef.l_char * ef.b;
    for (int s = 0; s < 6; ++s) {
        const double sigma = (1.5 * r.FF_b + r.FF_s[s]) / area;
        const double sigmaAd = (1.5 * r.FF_bAd + F_sAd[s]) / area;
        const double sigmaW = (1.5 * r.FFW_b + r.FFW_s[s]) / area;
        const double sigmaWAd = (1.5 * r.FFW_bAd + FW_sAd[s]) / area;
        r.Fsigma[s] = sigma;
        r.FsigmaW[s] = sigmaW;
        double u = 0.0;
        if (sectionCounts(r.FGebaeude, s)) {
            u = Auslastung(sigma, r.Fsigma_zul);
            if (accidental)
                u = maxOf(u, Auslastung(sigmaAd, r.Fsigma_zul));
            if (walm)
                u = maxOf(u, Auslastung(sigmaW, r.Fsigma_zul));
            if (walm && accidental)
                u = maxOf(u, Auslastung(sigmaWAd, r.Fsigma_zul));
        }
        r.FAuslastung[s] = u;
    }
    failOnMessage(r.FAuslastung, m);
    r.FMaxAuslastung = MaxAuslastung(r.FAuslastung.data(), 6);
}

void OnRafterInsulationVerifications::CalcNachweisSpannungKlAufdach(TNachweisSpannungKlAufdach& aNachweis)
{
    TNachweisSpannungKlAufdach& r = aNachweis;
    DesignMessages& m = r.FMessages;
    m.clear();
    const TTCD tcd = r.FDesign;
    const bool walm = r.FGebaeude == gdWalm;
    const bool accidental = r.FAussergewoehnlich;

    // ψ_0 of snow by the site altitude, or for the Swiss annex by the reference height h_0.
    const CombinationFactors f{
        DesignFactors::GetTeilsicherheitsbeiwert_gamma(tcd, staendig),
        DesignFactors::GetTeilsicherheitsbeiwert_gamma(tcd, veraenderlich),
        DesignFactors::GetTeilsicherheitsbeiwert_gamma(tcd, aussergewoehnlich),
        DesignFactors::GetKombinationsbeiwertSchnee_psi_0(tcd, r.FHoeheUeberNN, r.FBezugshoehe_h_0),
        DesignFactors::GetKombinationsbeiwertWind_psi_0(tcd),
        DesignFactors::GetKombinationsbeiwertWind_psi_1(tcd),
    };
    const double cb = std::cos(r.Fbeta * degToRad);
    const double cbW = std::cos(r.FbetaW * degToRad);
    const double sb = std::sin(r.Fbeta * degToRad);
    const double sbW = std::sin(r.FbetaW * degToRad);
    const TLC6Double F_b = combine(f, cb, r.FD_b, r.FS_b, r.FS_bAd, r.FW_b_);
    const TLC6Double FW_b = combine(f, cbW, r.FD_b, r.FSW_b, r.FSW_bAd, r.FW_b_);

    const double tanAlpha = std::tan(r.Falpha * degToRad);
    const bool tanUsable = r.FSchubholz || CheckDivisor(tanAlpha, QStringLiteral("tan α"), m);
    const bool lUsable = CheckDivisor(r.Fl_char, QStringLiteral("l_{char}"), m);
    const bool section = CheckDivisor(r.Fb_Kl, QStringLiteral("b_{Kl}"), m) &
                         CheckDivisor(r.Fh_Kl, QStringLiteral("h_{Kl}"), m);
    const double l_char = lUsable ? r.Fl_char : nan;
    // Net section: 90 % of the gross for the fastener holes.
    const double W_net = section ? 0.9 * r.Fh_Kl * r.Fh_Kl * r.Fb_Kl / 6.0 : nan;
    const double A_net = section ? 0.9 * r.Fh_Kl * r.Fb_Kl : nan;

    const double gammaNormal =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(tcd, r.FMaterial, false, true);
    const double gammaAccidental =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(tcd, r.FMaterial, true, true);
    const double k_h = DesignFactors::GetBeiwert_k_h(r.FMaterial, r.Frho_k, r.Fh_Kl);
    const double k_cr = TAbminderungswert_k_cr::GetAbminderungswert_k_cr(tcd, r.FMaterial, r.Ff_vk, r.FNKL,
                                                                         r.Fh_Kl, r.Fb_Kl, true);
    const double b_ef = k_cr * r.Fb_Kl;
    const bool shearArea = section && CheckDivisor(b_ef, QStringLiteral("b_{ef}"), m);
    // Shear on the effective width without the 0.9 of the holes.
    const double A_v = shearArea ? b_ef * r.Fh_Kl : nan;

    for (int lc = 0; lc < 6; ++lc) {
        const double gamma_M = lc == 5 ? gammaAccidental : gammaNormal;
        r.Ff_md[lc] = r.Fk_mod[lc] * k_h * r.Ff_mk / gamma_M;
        r.Ff_vd[lc] = r.Fk_mod[lc] * r.Ff_vk / gamma_M;
        r.Ff_c0d[lc] = r.Fk_mod[lc] * r.Ff_c0k / gamma_M;
    }
    // Point load per combination and section: the load at the batten crossing plus, without
    // a shear timber block, the down-slope load at the screw pressed in as R / tan α.
    TLC6Section6Double F;
    TLC6Section6Double FW;
    if (r.FSchubholz) {
        // + 0.0 keeps what the sum with the screw term always gave: +0 for a load of -0.
        for (int lc = 0; lc < 6; ++lc) {
            for (int s = 0; s < 6; ++s) {
                F[lc][s] = F_b[lc] + 0.0;
                FW[lc][s] = FW_b[lc] + 0.0;
            }
        }
    } else {
        for (int s = 0; s < 6; ++s) {
            const TLC6Double R = combine(f, sb, r.FD_s[s], r.FS_s[s], r.FS_sAd[s], 0.0);
            const TLC6Double RW = combine(f, sbW, r.FD_s[s], r.FSW_s[s], r.FSW_sAd[s], 0.0);
            for (int lc = 0; lc < 6; ++lc) {
                F[lc][s] = F_b[lc] + quotient(R[lc], tanAlpha, tanUsable);
                FW[lc][s] = FW_b[lc] + quotient(RW[lc], tanAlpha, tanUsable);
            }
        }
    }

    // One combination at a time over the sections; the loop over the sections calls
    // nothing, and the message of a strength that cannot carry is found afterwards.
    bool noResistance = false;
    for (int lc = 0; lc < 6; ++lc) {
        const double f_md = r.Ff_md[lc];
        const double f_vd = r.Ff_vd[lc];
        const double f_c0d = r.Ff_c0d[lc];
        const bool mdUsable = IsUsableDivisor(f_md);
        const bool vdUsable = IsUsableDivisor(f_vd);
        const bool c0dUsable = IsUsableDivisor(f_c0d);
        // With a shear timber block the shear flow (kN/m) accumulates over the rafter
        // length (m) into the axial force of the counter batten (N). Without one the
        // axial force is 0 in every section, so its stress and compression term are the
        // same in every section and computed once.
        TSection6Double N{};
        TSection6Double sigma_c0d;
        TSection6Double sigmaW_c0d;
        TSection6Double c;
        TSection6Double cW;
        if (r.FSchubholz) {
            const int column = shearFlowColumn(lc);
            for (int s = 0; s < 6; ++s) {
                N[s] = r.Ffs[column][s] * r.Fl_S * 1000.0;
                sigma_c0d[s] = N[s] / A_net;
                sigmaW_c0d[s] = r.FfsW[column][s] * r.FlW_S * 1000.0 / A_net;
                c[s] = squaredRatio(sigma_c0d[s], f_c0d, c0dUsable);
                cW[s] = squaredRatio(sigmaW_c0d[s], f_c0d, c0dUsable);
            }
        } else {
            const double sigma0 = 0.0 / A_net;
            sigma_c0d.fill(sigma0);
            sigmaW_c0d.fill(sigma0);
            c.fill(squaredRatio(sigma0, f_c0d, c0dUsable));
            cW = c;
        }
        // Written once for both cases: where both strengths can carry (as good as always)
        // the compiler drops the test of every ratio.
        const auto sections = [&](auto strengthsUsable) {
            const bool md = strengthsUsable || mdUsable;
            const bool vd = strengthsUsable || vdUsable;
            for (int s = 0; s < 6; ++s) {
                const double M = F[lc][s] * l_char / 4.0;
                const double MW = FW[lc][s] * l_char / 4.0;
                const double V = F[lc][s] / 2.0;
                const double VW = FW[lc][s] / 2.0;
                const double sigma_md = M / W_net;
                const double sigmaW_md = MW / W_net;
                const double tau_d = 1.5 * V / A_v;
                const double tauW_d = 1.5 * VW / A_v;
                r.FM_d[lc][s] = M;
                r.FV_d[lc][s] = V;
                r.FVW_d[lc][s] = VW;
                r.FN_d[lc][s] = N[s];
                r.Fsigma_md[lc][s] = sigma_md;
                r.FsigmaW_md[lc][s] = sigmaW_md;
                r.Fsigma_c0d[lc][s] = sigma_c0d[s];
                r.FsigmaW_c0d[lc][s] = sigmaW_c0d[s];
                r.Ftau_d[lc][s] = tau_d;
                r.FtauW_d[lc][s] = tauW_d;
                r.FBiegespannung_eta[lc][s] = (c[s] + ratio(sigma_md, f_md, md)) * 100.0;
                r.FBiegespannung_etaW[lc][s] = (cW[s] + ratio(sigmaW_md, f_md, md)) * 100.0;
                r.FSchubspannung_eta[lc][s] = ratio(tau_d, f_vd, vd) * 100.0;
                r.FSchubspannung_etaW[lc][s] = ratio(tauW_d, f_vd, vd) * 100.0;
            }
        };
        if (mdUsable && vdUsable)
            sections(std::true_type());
        else
            sections(std::false_type());
        // A strength that cannot carry counts in the sections and combinations in use
        // (the hip values only on a hipped roof); the compression term needs no strength
        // without axial force.
        if (mdUsable && vdUsable && c0dUsable)
            continue;
        for (int s = 0; s < 6; ++s) {
            const bool used = (lc < 5 || accidental) && sectionCounts(r.FGebaeude, s);
            if (used && (!mdUsable || !vdUsable || (!c0dUsable && r.Fsigma_c0d[lc][s] != 0.0) ||
                         (walm && !c0dUsable && r.FsigmaW_c0d[lc][s] != 0.0)))
                noResistance = true;
        }
    }
    if (noResistance)
        m.add(DesignMessageId::NoResistance);

    // The governing combination per section; the stored arrays keep the values of the
    // sections a duopitch roof does not use.
    for (int s = 0; s < 6; ++s) {
        double u = 0.0;
        for (int lc = 0; lc < 6 && sectionCounts(r.FGebaeude, s); ++lc) {
            if (lc == 5 && !accidental)
                break;
            u = maxOf(u, maxOf(r.FBiegespannung_eta[lc][s], r.FSchubspannung_eta[lc][s]));
            if (walm)
                u = maxOf(u, maxOf(r.FBiegespannung_etaW[lc][s], r.FSchubspannung_etaW[lc][s]));
        }
        r.FAuslastung[s] = u;
    }
    failOnMessage(r.FAuslastung, m);
}

void OnRafterInsulationVerifications::CalcNachweisPressungSchubholzAufdach(
    TNachweisPressungSchubholzAufdach& aNachweis)
{
    TNachweisPressungSchubholzAufdach& r = aNachweis;
    DesignMessages& m = r.FMessages;
    m.clear();
    const bool walm = r.FGebaeude == gdWalm;
    const int columns = r.FAussergewoehnlich ? 3 : 2;
    const double gammaNormal =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(r.FDesign, r.FMaterial, false, true);
    const double gamma_M[3] = {
        gammaNormal, gammaNormal,
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(r.FDesign, r.FMaterial, true, true)};
    const bool section = CheckDivisor(r.Fh_Kl, QStringLiteral("h_{Kl}"), m) &
                         CheckDivisor(r.Fb_Kl, QStringLiteral("b_{Kl}"), m);
    const double A = section ? r.Fh_Kl * r.Fb_Kl : nan; // gross section
    for (int c = 0; c < 3; ++c) {
        r.Ff_c0d[c] = r.Fk_mod[c] * r.Ff_c0k / gamma_M[c];
        if (c < columns && !IsUsableDivisor(r.Ff_c0d[c]))
            m.add(DesignMessageId::NoResistance);
        for (int s = 0; s < 6; ++s) {
            r.Fsigma_c0d[c][s] = r.Fmax_f_z[c][s] / A;
            r.FsigmaW_c0d[c][s] = r.Fmax_f_zW[c][s] / A;
            const bool used = sectionCounts(r.FGebaeude, s);
            r.Feta[c][s] = used ? Auslastung(r.Fsigma_c0d[c][s], r.Ff_c0d[c]) : 0.0;
            r.FetaW[c][s] = used ? Auslastung(r.FsigmaW_c0d[c][s], r.Ff_c0d[c]) : 0.0;
        }
    }
    for (int s = 0; s < 6; ++s) {
        double u[6];
        int n = 0;
        for (int c = 0; c < columns; ++c) {
            u[n++] = r.Feta[c][s];
            if (walm)
                u[n++] = r.FetaW[c][s];
        }
        r.FAuslastung[s] = MaxAuslastung(u, n);
    }
    failOnMessage(r.FAuslastung, m);
}

void OnRafterInsulationVerifications::CalcProofHeatInsulation(TOnRafterLCSection& aLCSection)
{
    TOnRafterProofHeatInsulation& p = aLCSection.FHeatInsulation;
    const TOnRafterPointLoad& loads = aLCSection.FPointLoads.FCharacteristic;
    DesignMessages& m = p.FMessages;
    m.clear();
    const ElasticFoundation ef = foundationOf(p, m);
    const double sigma_zul = 1.1 * p.Fsigma_10;
    if (!IsUsableDivisor(sigma_zul))
        m.add(DesignMessageId::NoResistance);
    for (int s = 0; s < 6; ++s) {
        // kN to N.
        p.Fsigma_k[s] = (1.5 * loads.FF_b[s] * 1000.0 + loads.FF_s[s] * 1000.0) / (2.0 * ef.l_char * ef.b);
        p.Feta[s] = Auslastung(p.Fsigma_k[s], sigma_zul);
    }
    failOnMessage(p.Feta, m);
}

void OnRafterInsulationVerifications::CalcProofCounterbattens(TOnRafterLCSection& aLCSection)
{
    TOnRafterProofCounterBattens& p = aLCSection.FCounterBattens;
    const TOnRafterPointLoad& loads = aLCSection.FPointLoads.FDesign;
    DesignMessages& m = p.FMessages;
    m.clear();
    const ElasticFoundation ef = foundationOf(p, m);
    p.Fgamma_M =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(p.FDesign, p.FMaterial, p.FAussergewoehnlich, true);

    TOnRafterProofCounterBattensBiegungDruck& bd = p.FBiegungDruck;
    const bool section = IsUsableDivisor(p.Fb_Kl) && IsUsableDivisor(p.Fh_Kl);
    bd.FW = section ? 0.9 * p.Fh_Kl * p.Fh_Kl * p.Fb_Kl / 6.0 : nan;
    bd.Fk_h = DesignFactors::GetBeiwert_k_h(p.FMaterial, p.Frho_k, p.Fh_Kl);
    bd.Fk_h_f_mk = bd.Fk_h * p.Ff_mk;
    bd.Ff_md = p.Fk_mod * bd.Fk_h_f_mk / p.Fgamma_M;
    bd.FA = section ? 0.9 * p.Fh_Kl * p.Fb_Kl : nan;
    bd.Ff_c0d = p.Fk_mod * p.Ff_c0k / p.Fgamma_M;

    TOnRafterProofCounterBattensSchub& sh = p.FSchub;
    sh.Fk_cr = TAbminderungswert_k_cr::GetAbminderungswert_k_cr(p.FDesign, p.FMaterial, p.Ff_vk, p.FNKL,
                                                                p.Fh_Kl, p.Fb_Kl, true);
    sh.Fb_ef = sh.Fk_cr * p.Fb_Kl;
    const bool shearArea = section && CheckDivisor(sh.Fb_ef, QStringLiteral("b_{ef}"), m);
    sh.FA = shearArea ? 0.9 * sh.Fb_ef * p.Fh_Kl : nan;
    sh.Ff_vd = p.Fk_mod * p.Ff_vk / p.Fgamma_M;

    for (int s = 0; s < 6; ++s) {
        // Point loads in kN, moments in Nmm.
        const double F = loads.FF_b[s] * 1000.0 + loads.FF_s[s] * 1000.0;
        bd.FM_d[s] = F * ef.l_char / 4.0;
        bd.Fsigma_md[s] = bd.FM_d[s] / bd.FW;
        bd.Fsigma_c0d[s] = aLCSection.FN_d[s] / bd.FA;
        bd.Feta[s] = (compressionTerm(bd.Fsigma_c0d[s], bd.Ff_c0d, true, m) +
                      stressRatio(bd.Fsigma_md[s], bd.Ff_md, true, m)) *
                     100.0;
        sh.FV_d[s] = F / 2.0;
        sh.Ftau_d[s] = 1.5 * sh.FV_d[s] / sh.FA;
        sh.Feta[s] = stressRatio(sh.Ftau_d[s], sh.Ff_vd, true, m) * 100.0;
    }
    // Both parts fail together: a message makes every utilisation infinite.
    noteNotANumber(sh.Feta, m);
    failOnMessage(bd.Feta, m);
    if (!m.isEmpty())
        sh.Feta.fill(inf);
}

} // namespace engineering
