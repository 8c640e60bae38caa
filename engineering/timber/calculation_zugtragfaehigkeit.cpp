// Tensile capacity of screw groups with formula text.
#include "engineering/timber/calculation_zugtragfaehigkeit.h"

#include "engineering/timber/design_factors.h"
#include "engineering/timber/fastener_resistances.h"
#include "engineering/timber/verification_v2.h"

namespace engineering {

void TParameterZugtragfaehigkeit_F_tRd::Init()
{
    Fn_ef_V2 = false;
    FAussergewoehnlich = false;
}

TNachweisZugtragfaehigkeitLC2V2::TNachweisZugtragfaehigkeitLC2V2()
{
    FV_d.FFormelzeichen = detail::StemV_d();
}

TNachweisZugtragfaehigkeitV2::TNachweisZugtragfaehigkeitV2()
{
    FV_d.FFormelzeichen = detail::StemV_d();
}

void TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(TParameterZugtragfaehigkeit_F_tRd& aParameter)
{
    TParameterZugtragfaehigkeit_F_tRd& p = aParameter;
    p.FMessages.clear();
    detail::FillEffektiveAnzahl(p.Fn, p.Fn_ef, p.Fn_ef_Gleich_n, p.Fn_ef_V2, p.FETA);

    p.Ff_tensk.FErgebnis = QStringLiteral(R"(f_{tens,k}\;\;=\;\;%.2f\;{kN})");
    p.Ff_tensk.FNorm = p.FETA;

    // EN 1995-1-1 (8.40c).
    SetText(p.FF_tRk.FErgebnis,
            {uR"(F_{t,Rk)", p.FF_tRk.FIndex, uR"(}\;\;=\;\;n_{ef}*f_{tens,k}\;\;=\;\;%.2f\;{kN})"});
    p.FF_tRk.FWert = p.Fn_ef.FWert * p.Ff_tensk.FWert;

    QString norm;
    const double gamma = DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(p.FDesign, tcmStahl, norm,
                                                                          p.FAussergewoehnlich, true);
    detail::FillGammaM(p.Fgamma_M, gamma, norm);

    SetText(p.FF_tRd.FErgebnis,
            {uR"(F_{t,Rd}\;\;=\;\;{F_{t,Rk)", p.FF_tRk.FIndex, uR"(}/γ_M}\;\;=\;\;%.2f\;kN)"});
    p.FF_tRd.FWert = p.FF_tRk.FWert / gamma;
    p.FF_tRd.FNorm.clear();
}

void TCalculationZugtragfaehigkeitLC2::Calc_Auslastung(TNachweisZugtragfaehigkeitLC2V2& aNachweis)
{
    const double resistance = aNachweis.FF_tRd.FF_tRd.FWert;
    DesignMessages messages = aNachweis.FF_tRd.FMessages;
    const TLC2Double eta{Auslastung(AxialActionMagnitude(aNachweis.FV_d.FWert[0], messages), resistance),
                         Auslastung(AxialActionMagnitude(aNachweis.FV_d.FWert[1], messages), resistance)};
    detail::FinishAuslastungLC2(aNachweis, aNachweis.FV_d, messages, QStringLiteral(R"(}/F_{t,Rd})*100\;%)"),
                                eta);
}

void TCalculationZugtragfaehigkeit::Calc_F_tRd(TParameterZugtragfaehigkeit_F_tRd& aParameter)
{
    TCalculationZugtragfaehigkeitLC2::Calc_F_tRd(aParameter);
}

void TCalculationZugtragfaehigkeit::Calc_Auslastung(TNachweisZugtragfaehigkeitV2& aNachweis)
{
    TNachweisZugtragfaehigkeitV2& n = aNachweis;
    // One action value: the lines carry one placeholder each.
    SetText(n.FV_d.FErgebnis, {n.FV_d.FFormelzeichen, uR"(}\;\;=\;\;%.2f\;kN)"});
    SetText(n.FAuslastung.FFormel, {uR"(η\;\;=\;\;()", n.FV_d.FFormelzeichen, uR"(}/F_{t,Rd})*100\;%)"});
    n.FAuslastung.FErgebnis = QStringLiteral(R"(η\;\;=\;\;%.2f\;%%)");
    n.FMessages.clear();
    n.FMessages.append(n.FF_tRd.FMessages);
    n.FAuslastung.FWert = Auslastung(AxialActionMagnitude(n.FV_d.FWert, n.FMessages), n.FF_tRd.FF_tRd.FWert);
    ApplyVerdict(n);
}

} // namespace engineering
