// On-rafter fastener verifications: admissible spacings and utilisations per roof section.
#include "engineering/onrafter/on_rafter_verifications.h"

#include "engineering/onrafter/verification_rules.h"
#include "engineering/timber/design_factors.h"
#include "engineering/timber/fastener_resistances.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engineering {

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Spacing of a single-column proof in a section without force, m.
constexpr double cSpacingWithoutForce = 500.0;

// The helpers up to spacingsPerSection are marked inline so that -O2 inlines them as well.

// Partial factors of the three k_mod columns: normal, normal, accidental. The timber side
// of a fastener takes the factor of connections.
inline TLCCDouble connectionGammas(TTCD tcd)
{
    const double normal = DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(tcd, false, true);
    return {normal, normal, DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(tcd, true, true)};
}

inline TLCCDouble steelGammas(TTCD tcd)
{
    const double normal = DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(tcd, tcmStahl, false, true);
    return {normal, normal, DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(tcd, tcmStahl, true, true)};
}

inline TLCCDouble designResistances(const TLCCDouble& k_mod, double F_Rk, const TLCCDouble& gamma_M)
{
    TLCCDouble rd{};
    for (int c = 0; c < 3; ++c)
        rd[c] = k_mod[c] * F_Rk / gamma_M[c];
    return rd;
}

// Clears the messages of the last run and writes the partial factors and design
// resistances of the timber side from F_ax,α,Rk.
template <typename Record> inline const TLCCDouble& timberResistances(Record& r)
{
    r.FMessages.clear();
    r.Fgamma_M = connectionGammas(r.FDesign);
    r.FF_axalphaRd = designResistances(r.Fk_mod, r.FF_axalphaRk, r.Fgamma_M);
    return r.FF_axalphaRd;
}

// Column 3 counts only in the accidental situation.
inline int columnsInUse(bool accidental)
{
    return accidental ? 3 : 2;
}

// Whether a design resistance of every column in use can carry a load; adds a message
// when one cannot.
inline bool checkResistances(const TLCCDouble& rd, int columns, DesignMessages& messages)
{
    for (int c = 0; c < columns; ++c) {
        if (!IsUsableDivisor(rd[c])) {
            messages.add(DesignMessageId::NoResistance);
            return false;
        }
    }
    return true;
}

// Spacings per section of the records with three k_mod columns. The record is read into
// locals first and the message comes last, so that nothing in the loops can change what
// they read.
template <typename Record> void spacingsPerSection(Record& r, const TLCCDouble& rd, bool carriedOut)
{
    const bool accidental = r.FAussergewoehnlich;
    const int columns = columnsInUse(accidental);
    if (!carriedOut || !checkResistances(rd, columns, r.FMessages)) {
        r.Fe.fill(0.0);
        return;
    }
    const TGebaeude gebaeude = r.FGebaeude;
    const bool walm = gebaeude == gdWalm;
    TSection6Double e;
    // Outside the accidental situation column 3 stands at the largest finite double.
    e.fill(accidental ? inf : std::numeric_limits<double>::max());
    bool notANumber[6] = {};
    for (int c = 0; c < columns; ++c) {
        const double rd_c = rd[c];
        for (int s = 0; s < 6; ++s)
            e[s] = std::min(e[s], detail::spacingOf(rd_c, r.Fmax_f_z[c][s], notANumber[s]));
        // The hip area of a hipped roof after the normal area of the same column.
        if (walm)
            for (int s = 0; s < 6; ++s)
                e[s] = std::min(e[s], detail::spacingOf(rd_c, r.Fmax_f_zW[c][s], notANumber[s]));
    }
    bool message = false;
    for (int s = 0; s < 6; ++s) {
        if (notANumber[s]) {
            e[s] = 0.0;
            // Sections 5 and 6 of a duopitch roof carry no load and do not count.
            message = message || gebaeude != gdSattel || s < 4;
        }
    }
    r.Fe = e;
    if (message)
        r.FMessages.add(DesignMessageId::UtilisationNotANumber);
}

// Utilisations per section of the records with a shear timber block, and the verdict.
template <typename Record> void utilisationsPerSection(Record& r, const TLCCDouble& rd)
{
    const int columns = columnsInUse(r.FAussergewoehnlich);
    checkResistances(rd, columns, r.FMessages);
    const bool walm = r.FGebaeude == gdWalm;
    for (int s = 0; s < 6; ++s) {
        double u[6] = {};
        for (int c = 0; c < columns; ++c) {
            u[c] = Auslastung(r.Fmax_f_z[c][s], rd[c]);
            u[3 + c] = Auslastung(r.Fmax_f_zW[c][s], rd[c]);
        }
        r.FAuslastung[s] = MaxAuslastung(u, walm ? 6 : 3);
    }
    // Sections 5 and 6 of a duopitch roof carry no load.
    ApplyVerdict(r.FAuslastung.data(), r.FGebaeude == gdSattel ? 4 : 6, r.FMaxMoeglicheAuslastung,
                 r.FMessages, r.FMaxAuslastung, r.FIsAuslastungOK);
}

// Spacings per section of a single-column proof.
template <typename Proof> void spacingsOfProof(Proof& p, double rd, bool usable = true)
{
    if (!p.FNachweisGefuehrt || !usable) {
        p.Fe.fill(0.0);
        return;
    }
    if (!IsUsableDivisor(rd)) {
        p.FMessages.add(DesignMessageId::NoResistance);
        p.Fe.fill(0.0);
        return;
    }
    for (int s = 0; s < 6; ++s) {
        const double f = p.FF_d[s];
        if (std::isnan(f)) {
            p.FMessages.add(DesignMessageId::UtilisationNotANumber);
            p.Fe[s] = 0.0;
        } else {
            p.Fe[s] = f == 0.0 ? cSpacingWithoutForce : rd / f;
        }
    }
}

// The roof section of a per-section call; s6_All and values outside the enumeration are
// refused with a message.
bool checkSection(TSection6 aSection6, DesignMessages& messages)
{
    if (aSection6 <= s6_6)
        return true;
    messages.add(DesignMessageId::InvalidArgument, QStringLiteral("aSection6"));
    return false;
}

// Utilisation of one section of a single-column proof for a shear timber block.
template <typename Proof> void utilisationOfProof(Proof& p, int s, double rd)
{
    double eta = 0.0;
    const double f = p.FF_d[s];
    if (p.FNachweisGefuehrt) {
        if (!IsUsableDivisor(rd)) {
            p.FMessages.add(DesignMessageId::NoResistance);
            eta = inf;
        } else if (std::isnan(f)) {
            p.FMessages.add(DesignMessageId::UtilisationNotANumber);
            eta = nan;
        } else if (f != 0.0) {
            eta = f / rd * 100.0;
        }
    }
    p.Feta[s] = eta;
}

// Withdrawal capacity of a single-column pull-out proof by its rule, kN; another rule
// leaves the value as it was.
template <typename Proof> void pulloutResistance(Proof& p)
{
    if (p.FPulloutType == ptOld)
        p.FF_axalphaRk = FastenerResistances::GetHerausziehenSchraubenI_F_axalphaRk(
                             p.Fn_ef, p.Ff_axk, p.Fd, p.Fl_ef, p.Falpha, p.Frho_k) /
                         1000.0;
    else if (p.FPulloutType == ptNew)
        p.FF_axalphaRk = FastenerResistances::GetHerausziehenSchraubenII_F_axalphaRk(
                             p.Fn_ef, p.Fk_ax, p.Ff_axk, p.Fd, p.Fl_ef, p.Frho_k) /
                         1000.0;
}

double connectionGamma(TTCD tcd, bool accidental)
{
    return DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(tcd, accidental, true);
}

// Effective number of axially loaded fasteners, n^0.9; the reference text is not kept.
double effectiveNumber(double n)
{
    QString verweis;
    return FastenerResistances::GetEffektiveAnzahlSchrauben_n_ef(n, verweis);
}

// Starts a per-section proof: clears its messages, refuses a section outside s6_1 .. s6_6
// and derives n_ef from the number of fasteners.
template <typename Proof> bool beginSectionProof(Proof& p, TSection6 aSection6)
{
    p.FMessages.clear();
    if (!checkSection(aSection6, p.FMessages))
        return false;
    p.Fn_ef = effectiveNumber(p.Fn);
    return true;
}

// The timber-side proofs with a shear timber block share everything after F_Rk.
template <typename Proof> void timberUtilisationOfProof(Proof& p, TSection6 aSection6)
{
    p.Fgamma_M = connectionGamma(p.FDesign, p.FAussergewoehnlich);
    p.FF_axalphaRd = p.Fk_mod * p.FF_axalphaRk / p.Fgamma_M;
    utilisationOfProof(p, aSection6, p.FF_axalphaRd);
}

} // namespace

void OnRafterVerifications::CalcNachweisKopfdurchzugAufdach(TNachweisKopfdurchzugAufdach& aNachweis)
{
    TNachweisKopfdurchzugAufdach& r = aNachweis;
    r.Fn_ef = 1.0;
    // EN 1995-1-1 (8.40b), N to kN.
    r.FF_axalphaRk =
        FastenerResistances::GetKopfdurchzug_F_axalphaRk(r.Fn_ef, r.Ff_headk, r.Fd_h, r.Frho_k) / 1000.0;
    spacingsPerSection(r, timberResistances(r), true);
}

void OnRafterVerifications::CalcNachweisKopfdurchzugAufdachNails(TNachweisKopfdurchzugAufdach& aNachweis)
{
    TNachweisKopfdurchzugAufdach& r = aNachweis;
    r.Fn_ef = 1.0;
    // Nail head: d_h² f_head,k without a density term, N to kN.
    r.FF_axalphaRk = r.Fd_h * r.Fd_h * r.Ff_headk / 1000.0;
    spacingsPerSection(r, timberResistances(r), true);
}

void OnRafterVerifications::CalcNachweisHerausziehenKlAufdach(TNachweisHerausziehenKlAufdach& aNachweis)
{
    TNachweisHerausziehenKlAufdach& r = aNachweis;
    // Without a thread on the head side the spacing 0 lets head pull-through govern.
    spacingsPerSection(r, timberResistances(r), r.FNachweisGefuehrt);
}

void OnRafterVerifications::CalcNachweisHerausziehenSparrenAufdach(
    TNachweisHerausziehenSparrenAufdach& aNachweis)
{
    TNachweisHerausziehenSparrenAufdach& r = aNachweis;
    spacingsPerSection(r, timberResistances(r), true);
}

void OnRafterVerifications::CalcNachweisZugfestigkeitAufdach(TNachweisZugfestigkeitAufdach& aNachweis)
{
    TNachweisZugfestigkeitAufdach& r = aNachweis;
    r.FMessages.clear();
    r.Fn_ef = 1.0;
    r.FF_tRk = FastenerResistances::GetZugfestigkeit_F_tRk(r.Fn_ef, r.Ff_tensk);
    r.Fgamma_M = steelGammas(r.FDesign);
    r.FF_tRd = designResistances({1.0, 1.0, 1.0}, r.FF_tRk, r.Fgamma_M);
    spacingsPerSection(r, r.FF_tRd, true);
}

void OnRafterVerifications::CalcNachweisKopfdurchzugShAufdach(TNachweisKopfdurchzugShAufdach& aNachweis)
{
    TNachweisKopfdurchzugShAufdach& r = aNachweis;
    utilisationsPerSection(r, timberResistances(r));
}

void OnRafterVerifications::CalcNachweisHerausziehenShAufdach(TNachweisHerausziehenShAufdach& aNachweis)
{
    TNachweisHerausziehenShAufdach& r = aNachweis;
    utilisationsPerSection(r, timberResistances(r));
}

void OnRafterVerifications::CalcNachweisHerausziehenSparrenShAufdach(
    TNachweisHerausziehenSparrenShAufdach& aNachweis)
{
    TNachweisHerausziehenSparrenShAufdach& r = aNachweis;
    utilisationsPerSection(r, timberResistances(r));
}

void OnRafterVerifications::CalcNachweisZugfestigkeitShAufdach(TNachweisZugfestigkeitShAufdach& aNachweis)
{
    TNachweisZugfestigkeitShAufdach& r = aNachweis;
    r.FMessages.clear();
    r.Fgamma_M = steelGammas(r.FDesign);
    r.FF_tRk = FastenerResistances::GetZugfestigkeit_F_tRk(r.Fn_ef, r.Ff_tensk);
    r.FF_tRd = designResistances({1.0, 1.0, 1.0}, r.FF_tRk, r.Fgamma_M);
    utilisationsPerSection(r, r.FF_tRd);
}

void OnRafterVerifications::CalcOnRafterHeadPullThrough(TOnRafterHeadPullThroughDruckfest& aProof)
{
    TOnRafterHeadPullThroughDruckfest& p = aProof;
    p.FMessages.clear();
    p.Fn_ef = 1.0;
    p.FF_axalphaRk =
        FastenerResistances::GetKopfdurchzug_F_axalphaRk(p.Fn_ef, p.Ff_headk, p.Fd_h, p.Frho_k) / 1000.0;
    p.Fgamma_M = connectionGamma(p.FDesign, p.FAussergewoehnlich);
    p.FF_axalphaRd = p.Fk_mod * p.FF_axalphaRk / p.Fgamma_M;
    spacingsOfProof(p, p.FF_axalphaRd);
}

void OnRafterVerifications::CalcOnRafterPulloutCounterbatten(TOnRafterPulloutCounterbattenDruckfest& aProof)
{
    TOnRafterPulloutCounterbattenDruckfest& p = aProof;
    p.FMessages.clear();
    p.Fn_ef = 1.0;
    pulloutResistance(p);
    p.Fgamma_M = connectionGamma(p.FDesign, p.FAussergewoehnlich);
    p.FF_axalphaRd = p.Fk_mod * p.FF_axalphaRk / p.Fgamma_M;
    spacingsOfProof(p, p.FF_axalphaRd);
}

void OnRafterVerifications::CalcOnRafterPulloutRafter(TOnRafterPulloutRafterDruckfest& aProof)
{
    TOnRafterPulloutRafterDruckfest& p = aProof;
    p.FMessages.clear();
    p.Fn_ef = 1.0;
    if (!p.FFixedF_axalphaRk)
        pulloutResistance(p);
    p.Fgamma_M = connectionGamma(p.FDesign, p.FAussergewoehnlich);
    bool usable = true;
    if (p.Fk_12) {
        // No reduction up to 200 mm of insulation and from 0.12 N/mm² of compressive
        // stress at 10 % deformation.
        if (p.FNachweisGefuehrt) {
            usable = CheckDivisor(p.Ft_HI, QStringLiteral("t_{HI}"), p.FMessages);
            usable = CheckDivisor(p.Fsigma_10, QStringLiteral("σ_{10}"), p.FMessages) && usable;
        }
        p.Fk_1 = IsUsableDivisor(p.Ft_HI) ? std::min(1.0, 200.0 / p.Ft_HI) : nan;
        p.Fk_2 = std::min(1.0, p.Fsigma_10 / 0.12);
        p.FF_axalphaRkk12 = p.FF_axalphaRk * p.Fk_1 * p.Fk_2;
        p.FF_axalphaRd = p.Fk_mod * p.FF_axalphaRkk12 / p.Fgamma_M;
    } else {
        p.FF_axalphaRd = p.Fk_mod * p.FF_axalphaRk / p.Fgamma_M;
    }
    spacingsOfProof(p, p.FF_axalphaRd, usable);
}

void OnRafterVerifications::CalcOnRafterTensileStrength(TOnRafterTensileStrengthDruckfest& aProof)
{
    TOnRafterTensileStrengthDruckfest& p = aProof;
    p.FMessages.clear();
    p.Fn_ef = 1.0;
    p.FF_tRk = FastenerResistances::GetZugfestigkeit_F_tRk(p.Fn_ef, p.Ff_tensk);
    p.Fgamma_M =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(p.FDesign, p.FMaterial, p.FAussergewoehnlich, true);
    p.FF_tRd = p.FF_tRk / p.Fgamma_M;
    spacingsOfProof(p, p.FF_tRd);
}

void OnRafterVerifications::CalcOnRafterHeadPullThroughSchubholz(TOnRafterHeadPullThroughSchubholz& aProof,
                                                                 TSection6 aSection6)
{
    TOnRafterHeadPullThroughSchubholz& p = aProof;
    if (!beginSectionProof(p, aSection6))
        return;
    p.FF_axalphaRk =
        FastenerResistances::GetKopfdurchzug_F_axalphaRk(p.Fn_ef, p.Ff_headk, p.Fd_h, p.Frho_k) / 1000.0;
    timberUtilisationOfProof(p, aSection6);
}

void OnRafterVerifications::CalcOnRafterPulloutCounterbattenSchubholz(
    TOnRafterPulloutCounterbattenSchubholz& aProof, TSection6 aSection6)
{
    TOnRafterPulloutCounterbattenSchubholz& p = aProof;
    if (!beginSectionProof(p, aSection6))
        return;
    pulloutResistance(p);
    timberUtilisationOfProof(p, aSection6);
}

void OnRafterVerifications::CalcOnRafterPulloutRafterSchubholz(TOnRafterPulloutRafterSchubholz& aProof,
                                                               TSection6 aSection6)
{
    TOnRafterPulloutRafterSchubholz& p = aProof;
    if (!beginSectionProof(p, aSection6))
        return;
    pulloutResistance(p);
    timberUtilisationOfProof(p, aSection6);
}

void OnRafterVerifications::CalcOnRafterTensileStrengthSchubholz(TOnRafterTensileStrengthSchubholz& aProof,
                                                                 TSection6 aSection6)
{
    TOnRafterTensileStrengthSchubholz& p = aProof;
    if (!beginSectionProof(p, aSection6))
        return;
    p.FF_tRk = FastenerResistances::GetZugfestigkeit_F_tRk(p.Fn_ef, p.Ff_tensk);
    p.Fgamma_M =
        DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(p.FDesign, p.FMaterial, p.FAussergewoehnlich, true);
    p.FF_tRd = p.FF_tRk / p.Fgamma_M;
    utilisationOfProof(p, aSection6, p.FF_tRd);
}

} // namespace engineering
