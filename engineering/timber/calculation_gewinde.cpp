// Thread withdrawal of screw groups with formula text.
#include "engineering/timber/calculation_gewinde.h"

#include "engineering/timber/design_factors.h"
#include "engineering/timber/fastener_resistances.h"
#include "engineering/timber/verification_v2.h"

#include <cmath>
#include <numbers>

namespace engineering {

namespace detail {

bool HasOwnAssociatedDensity(double rho_a)
{
    return AssociatedDensity(rho_a) != cRho_a_Default;
}

QString DensityTerm(double rho_a)
{
    return HasOwnAssociatedDensity(rho_a) ? QStringLiteral("(ρ_k/ρ_a)^{0,8}")
                                          : QStringLiteral("(ρ_k/350)^{0,8}");
}

void FillAssociatedDensity(TWert& rho_a, const QString& eta)
{
    if (!HasOwnAssociatedDensity(rho_a.FWert))
        return;
    rho_a.FErgebnis = QStringLiteral(R"(ρ_a\;\;=\;\;%.0f\;{kg/m^3})");
    rho_a.FNorm = eta;
}

QString DensityVerweis()
{
    return QStringLiteral("EN 338 (2016-07)\r\nDIN EN 14080 (2013-09)");
}

} // namespace detail

void TParameterGewinde_F_axalphaRd::Init()
{
    Fmit_l_ef_LC2 = false;
    Fn_ef_V2 = false;
}

TNachweisGewindeV2::TNachweisGewindeV2()
{
    FV_d.FFormelzeichen = QStringLiteral("V_{d,S");
}

void TCalculationGewinde::Calc_F_axalphaRd(TParameterGewinde_F_axalphaRd& aParameter)
{
    TParameterGewinde_F_axalphaRd& p = aParameter;
    p.FMessages.clear();
    const QString& index = p.FF_axalphaRk.FIndex;

    detail::FillEffektiveAnzahl(p.Fn, p.Fn_ef, p.Fn_ef_Gleich_n, p.Fn_ef_V2, p.FETA);
    detail::FillKMod(p.Fk_mod, p.FDesign, p.FNKL, p.FKLED);
    // Timber failure of a connection: gamma_M of connections (EN 1995-1-1 Table 2.3).
    QString norm;
    const double gamma =
        DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(p.FDesign, norm, false, true);
    detail::FillGammaM(p.Fgamma_M, gamma, norm);

    p.Ff_axk.FErgebnis = QStringLiteral(R"(f_{ax,k}\;\;=\;\;%.2f\;{N/mm^2})");
    p.Ff_axk.FNorm = p.FETA;
    p.Fd.FErgebnis = QStringLiteral(R"(d\;\;=\;\;%.1f\;{mm})");
    p.Fd.FNorm = p.FETA;
    p.Frho_k.FErgebnis = QStringLiteral(R"(ρ_k\;\;=\;\;%.0f\;{kg/m^3})");
    p.Frho_k.FNorm = detail::DensityVerweis();
    detail::FillAssociatedDensity(p.Frho_a, p.FETA);
    p.Falpha.FErgebnis = QStringLiteral(R"(α\;\;=\;\;%.0f\;\°)");
    p.Falpha.FNorm.clear();

    // n_ef f_ax,k d (rho_k/rho_a)^0.8 / 1000 (kN), times k_ax or over 1.2 cos² + sin².
    const double alpha = p.Falpha.FWert;
    double factor = p.Fn_ef.FWert * p.Ff_axk.FWert * p.Fd.FWert *
                    std::pow(p.Frho_k.FWert / AssociatedDensity(p.Frho_a.FWert), 0.8) / 1000.0;
    QString body;
    if (p.Fmit_k_ax) {
        if (alpha >= 45.0) {
            p.Fk_ax.FWert = 1.0;
            p.Fk_ax.FErgebnis = QStringLiteral(R"(k_{ax}\;\;=\;\;%.1f)");
        } else {
            p.Fk_ax.FWert = 0.3 + 0.7 * alpha / 45.0;
            p.Fk_ax.FErgebnis = QStringLiteral(R"(k_{ax}\;\;=\;\;0,3+{0,7*α/45\°}\;\;=\;\;%.2f)");
        }
        p.Fk_ax.FNorm = p.FETA;
        factor *= p.Fk_ax.FWert;
        body = QStringLiteral(R"({n_{ef}*k_{ax}*f_{ax,k}*d*l_{ef}*)");
    } else {
        const double c = std::cos(alpha * std::numbers::pi / 180.0);
        const double s = std::sin(alpha * std::numbers::pi / 180.0);
        factor /= 1.2 * c * c + s * s;
        body = QStringLiteral(R"({n_{ef}*f_{ax,k}*d*l_{ef}/1,2*\cos^2α+\sin^2α}*)");
    }
    // F_ax,α,Rk = ... without its value: the formula of the two load cases, the head of the result line.
    const QString densityTerm = detail::DensityTerm(p.Frho_a.FWert);
    const QStringView formulaHead = uR"(F_{ax,α,Rk)";
    const QStringView formulaEquals = uR"(}\;\;=\;\;)";

    TLC2Double rk{};
    p.Fl_ef.FNorm.clear();
    if (p.Fmit_l_ef_LC2) {
        p.Fl_ef_LC2.FErgebnis =
            QStringLiteral(R"(l_{ef,1}\;\;=\;\;%.0f\;mm\quad\|\quadl_{ef,2}\;\;=\;\;%.0f\;mm)");
        for (int lc = 0; lc < 2; ++lc)
            p.FF_axalphaRk_LC2.FWert[lc] = factor * p.Fl_ef_LC2.FWert[lc];
        SetText(p.FF_axalphaRk_LC2.FFormel, {formulaHead, index, formulaEquals, body, densityTerm});
        p.FF_axalphaRk_LC2.FErgebnis =
            QStringLiteral(R"(F_{ax,α,Rk,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{ax,α,Rk,2}\;\;=\;\;%.2f\;kN)");
        p.FF_axalphaRk_LC2.FNorm = p.FETA;
        rk = p.FF_axalphaRk_LC2.FWert;
    } else {
        p.Fl_ef.FErgebnis = QStringLiteral(R"(l_{ef}\;\;=\;\;%.0f\;{mm})");
        p.FF_axalphaRk.FWert = factor * p.Fl_ef.FWert;
        SetText(p.FF_axalphaRk.FErgebnis,
                {formulaHead, index, formulaEquals, body, densityTerm, uR"(\;\;=\;\;%.2f\;{kN})"});
        p.FF_axalphaRk.FNorm = p.FETA;
        rk = {p.FF_axalphaRk.FWert, p.FF_axalphaRk.FWert};
    }

    SetText(p.FF_axalphaRd.FFormel, {uR"(F_{ax,α,Rd}\;\;=\;\;k_{mod}*{F_{ax,α,Rk)", index, uR"(}/γ_M})"});
    p.FF_axalphaRd.FErgebnis =
        QStringLiteral(R"(F_{ax,α,Rd,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{ax,α,Rd,2}\;\;=\;\;%.2f\;kN)");
    for (int lc = 0; lc < 2; ++lc)
        p.FF_axalphaRd.FWert[lc] = p.Fk_mod.FWert[lc] * rk[lc] / gamma;
    p.FF_axalphaRd.FNorm.clear();
}

void TCalculationGewinde::Calc_Auslastung(TNachweisGewindeV2& aNachweis)
{
    const TLC2Double& rd = aNachweis.FF_axalphaRd.FF_axalphaRd.FWert;
    const TLC2Double eta{Auslastung(std::fabs(aNachweis.FV_d.FWert[0]), rd[0]),
                         Auslastung(std::fabs(aNachweis.FV_d.FWert[1]), rd[1])};
    detail::FinishAuslastungLC2(aNachweis, aNachweis.FV_d, aNachweis.FF_axalphaRd.FMessages,
                                QStringLiteral(R"(}/F_{ax,α,Rd})*100\;%)"), eta);
}

} // namespace engineering
