// The shared protocol of the second-generation verifications.
#include "engineering/timber/verification_v2.h"

#include "engineering/timber/design_factors.h"

#include <algorithm>
#include <cmath>

namespace engineering::detail {

void FillEffektiveAnzahl(TWert& n, TWert& n_ef, bool n_ef_Gleich_n, bool n_ef_V2, const QString& eta)
{
    n.FErgebnis = QStringLiteral(R"(n\;\;=\;\;%.0f)");
    n.FNorm.clear();
    if (n_ef_Gleich_n) {
        n_ef.FWert = n.FWert;
        n_ef.FErgebnis = QStringLiteral(R"(n_{ef}\;\;=\;\;n\;\;=\;\;%.2f)");
        n_ef.FNorm = VerweisEC<"8.7.2 (8) (8.41)">();
    } else if (n_ef_V2) {
        n_ef.FWert = std::max(std::pow(n.FWert, 0.9), 0.9 * n.FWert);
        n_ef.FErgebnis = QStringLiteral(R"(n_{ef}\;\;=\;\;max\{n^{0.9}\;;\;0,9*n\}\;\;=\;\;%.2f)");
        n_ef.FNorm = eta;
    } else {
        n_ef.FWert = std::pow(n.FWert, 0.9);
        n_ef.FErgebnis = QStringLiteral(R"(n_{ef}\;\;=\;\n^{0.9}\;\;=\;\;%.2f)");
        n_ef.FNorm = VerweisEC<"8.7.2 (8) (8.41)">();
    }
}

void FillKMod(TWertLC2& k_mod, TTCD tcd, TNKL nkl, TKLED kled)
{
    k_mod.FWert[0] = DesignFactors::GetModifikationsbeiwert_k_mod(tcd, nkl, Staendig);
    k_mod.FWert[1] = DesignFactors::GetModifikationsbeiwert_k_mod(tcd, nkl, kled);
    k_mod.FErgebnis = QStringLiteral(R"(k_{mod,1}\;\;=\;\;%.2f\quad\|\quadk_{mod,2}\;\;=\;\;%.2f)");
    k_mod.FNorm = DesignFactors::GetModifikationsbeiwert_k_mod_Norm(tcd, true);
}

void FillGammaM(TWert& gamma_M, double value, const QString& norm)
{
    gamma_M.FErgebnis = QStringLiteral(R"(γ_M\;\;=\;\;%.2f)");
    gamma_M.FWert = value;
    gamma_M.FNorm = norm;
}

void FinishAuslastungLC2(TNachweisLC2V2& nachweis, TWertLC2& v_d, const DesignMessages& parameterMessages,
                         const QString& tail, const TLC2Double& eta)
{
    const QString& stem = v_d.FFormelzeichen;
    SetText(v_d.FErgebnis, {stem, uR"(,1}\;\;=\;\;%.2f\;kN\quad\|\quad)", stem, uR"(,2}\;\;=\;\;%.2f\;kN)"});
    SetText(nachweis.FAuslastung.FFormel, {uR"(η\;\;=\;\;()", stem, tail});
    nachweis.FAuslastung.FErgebnis =
        QStringLiteral(R"(η_1\;\;=\;\;%.2f\;%%\quad\|\quadη_2\;\;=\;\;%.2f\;%%)");
    nachweis.FAuslastung.FWert = eta;
    nachweis.FMessages.clear();
    nachweis.FMessages.append(parameterMessages);
    ApplyVerdict(nachweis);
}

QString StemV_d()
{
    return QStringLiteral("V_{d");
}

} // namespace engineering::detail
