// Head pull-through of screw groups with formula text.
#include "engineering/timber/calculation_kopfdurchzug.h"

#include "engineering/timber/calculation_gewinde.h"
#include "engineering/timber/design_factors.h"
#include "engineering/timber/fastener_resistances.h"
#include "engineering/timber/verification_v2.h"

#include <cmath>

namespace engineering {

void TParameterKopfdurchzug_F_axalphaRd::Init()
{
    Fn_ef_V2 = false;
}

TNachweisKopfdurchzugV2::TNachweisKopfdurchzugV2()
{
    FV_d.FFormelzeichen = detail::StemV_d();
}

void TCalculationKopfdurchzug::Calc_F_axalphaRd(TParameterKopfdurchzug_F_axalphaRd& aParameter)
{
    TParameterKopfdurchzug_F_axalphaRd& p = aParameter;
    p.FMessages.clear();
    const QString& index = p.FF_axalphaRk.FIndex;

    detail::FillEffektiveAnzahl(p.Fn, p.Fn_ef, p.Fn_ef_Gleich_n, p.Fn_ef_V2, p.FETA);
    p.Ff_headk.FErgebnis = QStringLiteral(R"(f_{head,k}\;\;=\;\;%.2f\;{N/mm^2})");
    p.Ff_headk.FNorm = p.FETA;
    p.Fd_h.FErgebnis = QStringLiteral(R"(d_h\;\;=\;\;%.1f\;{mm})");
    p.Fd_h.FNorm = p.FETA;
    p.Frho_k.FErgebnis = QStringLiteral(R"(ρ_k\;\;=\;\;%.0f\;{kg/m^3})");
    p.Frho_k.FNorm = detail::DensityVerweis();
    detail::FillAssociatedDensity(p.Frho_a, p.FETA);

    p.FF_axalphaRk.FWert =
        FastenerResistances::GetKopfdurchzug_F_axalphaRk(p.Fn_ef.FWert, p.Ff_headk.FWert, p.Fd_h.FWert,
                                                         p.Frho_k.FWert, p.Frho_a.FWert) /
        1000.0;
    SetText(p.FF_axalphaRk.FErgebnis, {uR"(F_{ax,α,Rk)", index, uR"(}\;\;=\;\;n_{ef}*f_{head,k}*d_h^2*)",
                                       detail::DensityTerm(p.Frho_a.FWert), uR"(\;\;=\;\;%.2f\;{kN})"});

    detail::FillKMod(p.Fk_mod, p.FDesign, p.FNKL, p.FKLED);
    // Timber failure of a connection: gamma_M of connections (EN 1995-1-1 Table 2.3).
    QString norm;
    const double gamma =
        DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(p.FDesign, norm, false, true);
    detail::FillGammaM(p.Fgamma_M, gamma, norm);

    SetText(p.FF_axalphaRd.FFormel, {uR"(F_{ax,α,Rd}\;\;=\;\;k_{mod}*{F_{ax,α,Rk)", index, uR"(}/γ_M})"});
    p.FF_axalphaRd.FErgebnis =
        QStringLiteral(R"(F_{ax,α,Rd,1}\;\;=\;\;%.2f\;kN\quad\|\quadF_{ax,α,Rd,2}\;\;=\;\;%.2f\;kN)");
    for (int lc = 0; lc < 2; ++lc)
        p.FF_axalphaRd.FWert[lc] = p.Fk_mod.FWert[lc] * p.FF_axalphaRk.FWert / gamma;
    p.FF_axalphaRd.FNorm.clear();
}

void TCalculationKopfdurchzug::Calc_Auslastung(TNachweisKopfdurchzugV2& aNachweis)
{
    const TLC2Double& rd = aNachweis.FF_axalphaRd.FF_axalphaRd.FWert;
    DesignMessages messages = aNachweis.FF_axalphaRd.FMessages;
    const TLC2Double eta{Auslastung(AxialActionMagnitude(aNachweis.FV_d.FWert[0], messages), rd[0]),
                         Auslastung(AxialActionMagnitude(aNachweis.FV_d.FWert[1], messages), rd[1])};
    detail::FinishAuslastungLC2(aNachweis, aNachweis.FV_d, messages,
                                QStringLiteral(R"(}/F_{ax,α,Rd})*100\;%)"), eta);
}

} // namespace engineering
