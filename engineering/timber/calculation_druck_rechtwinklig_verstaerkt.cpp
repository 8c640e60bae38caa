// Compression perpendicular to the grain reinforced by screws, with formula text.
#include "engineering/timber/calculation_druck_rechtwinklig_verstaerkt.h"

#include "engineering/timber/calculation_druck_rechtwinklig.h"
#include "engineering/timber/design_factors.h"
#include "engineering/timber/querdruckbeiwert_k_c90.h"

#include <algorithm>

namespace engineering {

namespace {

void inputLine(TWert& w, const QString& line, const QString& norm)
{
    w.FErgebnis = line;
    w.FNorm = norm;
}

} // namespace

void TNachweisDruckRechtwinkligVerstaerktLC2::InitValues()
{
    FOwn_k_c90 = false;
}

void TCalculationDruckRechtwinkligVerstaerkt::CalcNachweis(TNachweisDruckRechtwinkligVerstaerktLC2& aNachweis)
{
    TNachweisDruckRechtwinkligVerstaerktLC2& r = aNachweis;
    const QString R = QStringLiteral("EN 1995-1-1/A2 (2014-07)\r\n6.1.5 (1)");

    r.FF_c90d.FErgebnis =
        QStringLiteral(R"(F_{c,90,d,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{c,90,d,2}\;\;=\;\;%.2f\;kN)");
    r.FF_c90d.FNorm.clear();
    r.Fk_c90.FErgebnis = QStringLiteral(R"(k_{c,90}\;\;=\;\;%.2f)");
    if (!r.FOwn_k_c90)
        r.Fk_c90.FWert = TQuerdruckbeiwert_k_c90::GetQuerdruckbeiwert_k_c90(
            r.FDesign, r.Fl_1.FWert, r.Fh, r.Fl_A.FWert, r.FMaterial, atEinzel, true, r.Fk_c90.FNorm);
    r.FB.FErgebnis = QStringLiteral(R"(B\;\;=\;\;%.0f\;mm)");
    inputLine(r.Fa_l, QStringLiteral(R"(a\;\;=\;\;%.0f\;mm)"), R);
    inputLine(r.Fl_A, QStringLiteral(R"(l\;\;=\;\;%.0f\;mm)"), R);
    inputLine(r.Fl_1, QStringLiteral(R"(l_1\;\;=\;\;%.0f\;mm)"), R);
    detail::FillExtensions(r.Fl_l, r.Fl_r, r.Fa_l.FWert, r.Fl_A.FWert, r.Fl_1.FWert, r.FAuflager, R);
    r.Fl_ef1.FWert = r.Fl_l.FWert + r.Fl_A.FWert + r.Fl_r.FWert;
    inputLine(r.Fl_ef1, QStringLiteral(R"(l_{ef,1}\;\;=\;\;l_l+l+l_r\;\;=\;\;%.0f\;mm)"), R);

    r.Fk_mod.FErgebnis = QStringLiteral(R"(k_{mod,1}\;\;=\;\;%.2f\quad\|\quadk_{mod,2}\;\;=\;\;%.2f)");
    inputLine(r.Ff_c90k, QStringLiteral(R"(f_{c,90,k}\;\;=\;\;%.2f\;{N/mm^2})"),
              DesignFactors::GetMaterialienVerweis(true));
    r.Fgamma_M_Holz.FWert = DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(
        r.FDesign, r.FMaterial, r.Fgamma_M_Holz.FNorm, false, true);
    r.Fgamma_M_Holz.FErgebnis = QStringLiteral(R"(γ_M\;\;=\;\;%.2f)");
    detail::FillDesignStrength(r.Ff_c90d_, r.Fk_mod, r.Ff_c90k.FWert, r.Fgamma_M_Holz.FWert,
                               QStringLiteral("EN 1995-1-1/A2 (2014-07)\r\n2.4.1 (2.14)"));
    r.Fn.FErgebnis = QStringLiteral(R"(n\;\;=\;\;%.0f)");

    TCalculationGewinde::Calc_F_axalphaRd(r.FF_axalphaRd);
    TCalculationAusknicken::Calc_F_kiRd(r.FF_kiRd);

    r.Fl_ef.FErgebnis = QStringLiteral(R"(l_{ef}\;\;=\;\;%.0f\;mm)");
    r.Fn_0.FErgebnis = QStringLiteral(R"(n_0\;\;=\;\;%.0f)");
    r.Fa_1.FErgebnis = QStringLiteral(R"(a_1\;\;=\;\;%.0f\;mm)");
    r.Fa_1c.FErgebnis = QStringLiteral(R"(a_{1,c}\;\;=\;\;%.0f\;mm)");
    const double l_ef = r.Fl_ef.FWert, spread = (r.Fn_0.FWert - 1.0) * r.Fa_1.FWert;
    if (r.FAuflager == aufEnd) {
        r.Fl_ef2.FWert = l_ef + spread + std::min(l_ef, r.Fa_1c.FWert);
        r.Fl_ef2.FErgebnis = QStringLiteral(
            R"(l_{ef,2}\;\;=\;\;l_{ef}+(n_0-1)*a_1+min(l_{ef}\;\;;\;\;a_{1c})\;\;=\;\;%.0fmm)");
    } else {
        r.Fl_ef2.FWert = 2.0 * l_ef + spread;
        r.Fl_ef2.FErgebnis = QStringLiteral(R"(l_{ef,2}\;\;=\;\;2*l_{ef}+(n_0-1)*a_1\;\;=\;\;%.0fmm)");
    }

    // F_90,Rd = min(k_c,90 B l_ef,1 f_c,90,d + n min(F_ax,Rd; F_ki,Rd); B l_ef,2 f_c,90,d) (kN).
    const double B = r.FB.FWert;
    for (int lc = 0; lc < 2; ++lc) {
        const double f = r.Ff_c90d_.FWert[lc];
        const double screw = std::min(r.FF_axalphaRd.FF_axalphaRd.FWert[lc], r.FF_kiRd.FF_kiRd.FWert);
        const double contact = r.Fk_c90.FWert * B * r.Fl_ef1.FWert * f / 1000.0 + r.Fn.FWert * screw;
        const double tips = B * r.Fl_ef2.FWert * f / 1000.0;
        r.FF_90Rd.FWert[lc] = std::min(contact, tips);
        r.FNachweis.FWert[lc] = Auslastung(r.FF_c90d.FWert[lc], r.FF_90Rd.FWert[lc]);
    }
    r.FF_90Rd.FFormel = QStringLiteral(
        R"(F_{90,Rd}\;\;=\;\;min\{ \binom{ k_{c,90}*B*l_{ef,1}*f_{c,90,d}+n*min(F_{ax,Rd}\;\;;\;\;F_{ki,Rd}) } { B*l_{ef,2}*f_{c,90,d}} \})");
    r.FF_90Rd.FErgebnis =
        QStringLiteral(R"(F_{90,Rd,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{90,Rd,2}\;\;=\;\;%.2f\;kN)");
    r.FNachweis.FFormel = QStringLiteral(R"(η\;\;=\;\;(F_{c,90,d}/F_{90,Rd})*100\;%)");
    r.FNachweis.FErgebnis = QStringLiteral(R"(η_1\;\;=\;\;%.2f\;%%\quad\|\quadη_2\;\;=\;\;%.2f\;%%)");
    r.FNachweis.FNorm.clear();

    r.FMessages.clear();
    r.FMessages.append(r.FF_axalphaRd.FMessages);
    r.FMessages.append(r.FF_kiRd.FMessages);
    ApplyVerdict(r.FNachweis.FWert.data(), int(r.FNachweis.FWert.size()), r.FMaxMoeglicheAuslastung,
                 r.FMessages, r.FMaxAuslastung, r.FIsAuslastungOK);
}

} // namespace engineering
