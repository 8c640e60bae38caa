// Compression perpendicular to the grain with formula text.
#include "engineering/timber/calculation_druck_rechtwinklig.h"

#include "engineering/timber/design_factors.h"
#include "engineering/timber/querdruckbeiwert_k_c90.h"

#include <algorithm>
#include <cfloat>
#include <limits>

namespace engineering {

namespace detail {

void FillExtensions(TWert& l_l, TWert& l_r, double a, double l, double l_1, TAuflager auflager,
                    const QString& verweis)
{
    if (auflager == aufEnd) {
        l_l.FWert = std::min({30.0, a, l, l_1 / 2.0});
        l_l.FErgebnis = QStringLiteral(
            R"(l_l\;\;=\;\;Min(30\;\;mm\;\;;\;\;a\;\;;\;\;l\;\;;\;\;l_1\/2)\;\;=\;\;%.0f\;mm)");
    } else {
        l_l.FWert = std::min({30.0, l, l_1 / 2.0});
        l_l.FErgebnis =
            QStringLiteral(R"(l_l\;\;=\;\;Min(30\;\;mm\;\;;\;\;l\;\;;\;\;l_1\/2)\;\;=\;\;%.0f\;mm)");
    }
    l_l.FNorm = verweis;
    l_r.FWert = std::min({30.0, l, l_1 / 2.0});
    l_r.FErgebnis = QStringLiteral(R"(l_r\;\;=\;\;Min(30\;\;mm\;\;;\;\;l\;\;;\;\;l_1\/2)\;\;=\;\;%.0f\;mm)");
    l_r.FNorm = verweis;
}

void FillDesignStrength(TWertLC2& f_c90d, const TWertLC2& k_mod, double f_c90k, double gamma_M,
                        const QString& verweis)
{
    f_c90d.FFormel = QStringLiteral(R"(f_{c,90,d}\;\;=\;\;k_{mod}*{f_{c,90,k}/γ_M})");
    f_c90d.FErgebnis = QStringLiteral(
        R"(f_{c,90,d,1}\;\;=\;\;%.2f\;{N/mm^2}\quad\|\quadf_{c,90,d,2}\;\;=\;\;%.2f\;{N/mm^2})");
    for (int lc = 0; lc < 2; ++lc)
        f_c90d.FWert[lc] = k_mod.FWert[lc] * f_c90k / gamma_M;
    f_c90d.FNorm = verweis;
}

} // namespace detail

void TCalculationDruckRechtwinkligLC2::Calc_Auslastung(TNachweisDruckRechtwinkligLC2& aNachweis)
{
    TNachweisDruckRechtwinkligLC2& r = aNachweis;
    r.FMessages.clear();
    const bool withDate = r.FVerweisWithDate;
    constexpr detail::TextLiteral a2 = "EN 1995-1-1/A2 (2014-07)";
    const QString& R = VerweisOf<a2, "6.1.5 (1)">(withDate);

    r.FF_c90d.FErgebnis =
        QStringLiteral(R"(F_{c,90,d,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{c,90,d,2}\;\;=\;\;%.2f\;kN)");
    r.FF_c90d.FNorm.clear();
    r.Fa_l.FErgebnis = QStringLiteral(R"(a\;\;=\;\;%.0f\;mm)");
    r.Fa_l.FNorm = R;
    r.Fl_A.FErgebnis = QStringLiteral(R"(l\;\;=\;\;%.0f\;mm)");
    r.Fl_A.FNorm = R;
    const double l_1 = r.Fl_1.FWert;
    r.Fl_1.FErgebnis = SameValueExtended(l_1, DBL_MAX) ? QStringLiteral(R"(l_1\;\;=\;\;-\;mm)")
                                                       : QStringLiteral(R"(l_1\;\;=\;\;%.0f\;mm)");
    r.Fl_1.FNorm = R;
    detail::FillExtensions(r.Fl_l, r.Fl_r, r.Fa_l.FWert, r.Fl_A.FWert, l_1, r.FAuflager, R);
    r.Fl.FWert = r.Fl_l.FWert + r.Fl_A.FWert + r.Fl_r.FWert;
    r.Fl.FErgebnis = QStringLiteral(R"(l\;\;=\;\;l_l+l+l_r\;\;=\;\;%.0f\;mm)");
    r.Fl.FNorm = R;
    r.Fb.FErgebnis = QStringLiteral(R"(b\;\;=\;\;%.0f\;mm)");
    r.Fb.FNorm.clear();
    r.FA_ef.FWert = r.Fl.FWert * r.Fb.FWert;
    r.FA_ef.FErgebnis = QStringLiteral(R"(A_{ef}\;\;=\;\;l * b \;\;=\;\;%.0f\;mm^2)");
    r.FA_ef.FNorm = R;

    // EN 1995-1-1 (6.4): sigma = F / A_ef.
    const bool usable = CheckDivisor(r.FA_ef.FWert, QStringLiteral("A_{ef}"), r.FMessages);
    r.Fsigma_c90d.FFormel = QStringLiteral(R"(σ_{c,90,d}\;\;=\;\;{F_{c,90,d} / A_{ef}})");
    r.Fsigma_c90d.FErgebnis = QStringLiteral(
        R"(σ_{c,90,d,1}\;\;=\;\;%.2f\;{N/mm^2}\quad\|\quadσ_{c,90,d,2}\;\;=\;\;%.2f\;{N/mm^2})");
    for (int lc = 0; lc < 2; ++lc)
        r.Fsigma_c90d.FWert[lc] = usable ? r.FF_c90d.FWert[lc] * 1000.0 / r.FA_ef.FWert : 0.0;
    r.Fsigma_c90d.FNorm = VerweisOf<a2, "6.1.5 (1) (6.4)">(withDate);

    r.Fk_c90.FWert = TQuerdruckbeiwert_k_c90::GetQuerdruckbeiwert_k_c90(
        r.FDesign, l_1, r.Fh, r.Fl_A.FWert, r.FMaterial, atEinzel, withDate, r.Fk_c90.FNorm);
    r.Fk_c90.FErgebnis = QStringLiteral(R"(k_{c,90}\;\;=\;\;%.2f)");
    r.Fk_mod.FErgebnis = QStringLiteral(R"(k_{mod,1}\;\;=\;\;%.2f\quad\|\quadk_{mod,2}\;\;=\;\;%.2f)");
    r.Ff_c90k.FErgebnis = QStringLiteral(R"(f_{c,90,k}\;\;=\;\;%.2f\;{N/mm^2})");
    r.Ff_c90k.FNorm = DesignFactors::GetMaterialienVerweis(withDate);
    r.Fgamma_M.FWert = DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(r.FDesign, r.FMaterial,
                                                                        r.Fgamma_M.FNorm, false, withDate);
    r.Fgamma_M.FErgebnis = QStringLiteral(R"(γ_M\;\;=\;\;%.2f)");
    detail::FillDesignStrength(r.Ff_c90d_, r.Fk_mod, r.Ff_c90k.FWert, r.Fgamma_M.FWert,
                               VerweisOf<a2, "2.4.1 (2.14)">(withDate));

    // EN 1995-1-1 (6.3): sigma_c,90,d <= k_c,90 f_c,90,d.
    for (int lc = 0; lc < 2; ++lc) {
        r.Fk_c90_f_c90d_.FWert[lc] = r.Fk_c90.FWert * r.Ff_c90d_.FWert[lc];
        r.FAuslastung.FWert[lc] = usable ? Auslastung(r.Fsigma_c90d.FWert[lc], r.Fk_c90_f_c90d_.FWert[lc])
                                         : std::numeric_limits<double>::infinity();
    }
    r.FAuslastung.FFormel = QStringLiteral(R"(η\;\;=\;\;(σ_{c,90,d}/k_{c,90}*f_{c,90,d})*100\;%)");
    r.FAuslastung.FErgebnis = QStringLiteral(R"(η_1\;\;=\;\;%.2f\;%%\quad\|\quadη_2\;\;=\;\;%.2f\;%%)");
    r.FAuslastung.FNorm = VerweisOf<a2, "6.1.5 (1) (6.3)">(withDate);
    ApplyVerdict(r);
}

} // namespace engineering
