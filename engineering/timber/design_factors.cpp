// Design factors per design code: k_mod, k_def, partial factors, psi, k_h, f_v,k.
#include "engineering/timber/design_factors.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engineering {

namespace {

// EN 1995-1-1 Table 3.1, solid timber and glulam; rows service classes 1/2 and 3,
// columns permanent, long, medium, short, instantaneous. Service classes 1 and 2 share
// their values.
constexpr double kModTable[2][5] = {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}};

struct GammaRow
{
    const char* clause;
    double values[5]; // tcmNH, tcmBSH, tcmLH, tcmStahl, tcmPollmeierBaubuche
    double connection;
};

// EN 1995-1-1 Table 2.3 as each national annex sets it. The connection value is the
// row "connections" of the table.
const GammaRow* gammaRow(TTCD tcd)
{
    static const GammaRow rows[] = {
        {"2.4.1 (1)", {1.3, 1.25, 1.3, 1.3, 1.2}, 1.3},           // tcdEC
        {"NDP 2.4.1(1)P", {1.3, 1.3, 1.3, 1.3, 1.3}, 1.3},        // tcdEC_DE
        {"2.4.1(1)P", {1.3, 1.25, 1.3, 1.3, 1.2}, 1.3},           // tcdEC_UK
        {"2.4.1 (1)", {1.3, 1.3, 1.3, 1.3, 1.3}, 1.3},            // tcdEC_FR
        {"2.4.1(1)P", {1.5, 1.45, 1.5, 1.5, 1.4}, 1.5},           // tcdEC_IT
        {"NA.2.3 / 2.4.1 (1)P", {1.3, 1.25, 1.3, 1.3, 1.2}, 1.3}, // tcdEC_CZ
        {"", {1.3, 1.3, 1.3, 1.3, 1.3}, 1.3},                     // tcdDIN
        {"2.4.1 (1)", {1.3, 1.25, 1.3, 1.3, 1.2}, 1.3},           // tcdEC_CH
        {"4.1.3 / 2.4.1(1) P", {1.3, 1.25, 1.3, 1.3, 1.2}, 1.3},  // tcdEC_AT
    };
    return tcd <= tcdEC_AT ? &rows[tcd] : &rows[tcdDIN];
}

QString buildGammaVerweis(TTCD tcd, bool withDate)
{
    const GammaRow* row = gammaRow(tcd);
    return BuildVerweis(StandardText(tcd), QString::fromUtf8(row->clause), withDate);
}

// Every verification asks for it: the texts of the design codes are built once.
QString gammaVerweis(TTCD tcd, bool withDate)
{
    constexpr int codes = int(tcdEC_AT) + 1;
    static const std::array<std::array<QString, 2>, codes> texts = [] {
        std::array<std::array<QString, 2>, codes> t;
        for (int c = 0; c < codes; ++c)
            for (int d = 0; d < 2; ++d)
                t[std::size_t(c)][std::size_t(d)] = buildGammaVerweis(TTCD(c), d == 1);
        return t;
    }();
    if (tcd > tcdEC_AT)
        return buildGammaVerweis(tcd, withDate);
    return texts[std::size_t(tcd)][withDate ? 1 : 0];
}

} // namespace

TKLED DesignFactors::GetKLEDOfDesign(TTCD aTCD, TKLED aKLED)
{
    return aKLED == KurzSehrKurz && aTCD != tcdEC_DE ? SehrKurz : aKLED;
}

std::vector<TKLED> DesignFactors::GetOfferedKLEDs(TTCD aTCD)
{
    std::vector<TKLED> offered;
    for (const TKLED kled : {Staendig, Lang, Mittel, Kurz, SehrKurz, KurzSehrKurz})
        if (GetKLEDOfDesign(aTCD, kled) == kled)
            offered.push_back(kled);
    return offered;
}

double DesignFactors::GetModifikationsbeiwert_k_mod(TTCD tcd, TNKL nkl, TKLED kled)
{
    kled = GetKLEDOfDesign(tcd, kled);
    if (nkl > nkl3 || kled > KurzSehrKurz)
        return 0.0;
    const int row = nkl == nkl3 ? 1 : 0;
    double value = 0.0;
    if (kled == KurzSehrKurz)
        // DIN EN 1995-1-1/NA NCI 3.1.3 (NA.3), the German annex's combined class: the mean of
        // short-term and instantaneous.
        value = row == 0 ? 1.0 : 0.8;
    else
        value = kModTable[row][kled];
    // The Italian rule caps k_mod at 1.0 (NTC 2018 Tab. 4.4.IV would allow 1.10 for instantaneous
    // actions in service classes 1 and 2): on the safe side, and only that class is affected.
    if (tcd == tcdEC_IT)
        value = std::min(value, 1.0);
    return value;
}

double DesignFactors::GetModifikationsbeiwertWind_k_mod(TTCD aTCD, TNKL aNKL)
{
    return GetModifikationsbeiwert_k_mod(aTCD, aNKL, aTCD == tcdEC_DE ? KurzSehrKurz : Kurz);
}

double DesignFactors::GetModifikationsbeiwertSchnee_k_mod(TTCD aTCD, TNKL aNKL, double aHoeheUeberNN,
                                                          double aBezugshoehe)
{
    const double height = aTCD == tcdEC_CH ? aBezugshoehe : aHoeheUeberNN;
    return GetModifikationsbeiwert_k_mod(aTCD, aNKL, height > 1000.0 ? Mittel : Kurz);
}

QString DesignFactors::GetModifikationsbeiwert_k_mod_Norm(TTCD aTCD, bool aVerweisWithDate)
{
    if (aTCD > tcdEC_AT)
        return QString();
    if (aTCD == tcdEC_DE)
        return Verweis<tcdEC_DE, "NCI 3.1.3 (NA.3)">(aVerweisWithDate);
    if (aTCD == tcdEC_IT)
        return Verweis<tcdEC_IT, "4)">(aVerweisWithDate);
    return Verweis<tcdEC, "3.1.3 (1)">(aVerweisWithDate);
}

double DesignFactors::GetVerformungsbeiwert_k_def(TNKL nkl)
{
    switch (nkl) {
    case nkl1:
        return 0.6;
    case nkl2:
        return 0.8;
    case nkl3:
        return 2.0;
    }
    return 0.0;
}

double DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(TTCD tcd, TTCM tcm, QString& aVerweis,
                                                        bool aAussergewoehnlich, bool aVerweisWithDate)
{
    aVerweis = aAussergewoehnlich ? QString() : gammaVerweis(tcd, aVerweisWithDate);
    return GetTeilsicherheitsbeiwert_gamma_M(tcd, tcm, aAussergewoehnlich, aVerweisWithDate);
}

// The value alone builds no reference text, so the verifications that run for every
// article of the catalogue do not allocate.
double DesignFactors::GetTeilsicherheitsbeiwert_gamma_M(TTCD tcd, TTCM tcm, bool aAussergewoehnlich, bool)
{
    if (aAussergewoehnlich)
        return 1.0;
    if (tcm > tcmPollmeierBaubuche)
        return 1.3;
    return gammaRow(tcd)->values[tcm];
}

double DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(TTCD tcd, QString& aVerweis,
                                                                  bool aAussergewoehnlich,
                                                                  bool aVerweisWithDate)
{
    aVerweis = aAussergewoehnlich ? QString() : gammaVerweis(tcd, aVerweisWithDate);
    return GetTeilsicherheitsbeiwertVerbindung_gamma_M(tcd, aAussergewoehnlich, aVerweisWithDate);
}

double DesignFactors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(TTCD tcd, bool aAussergewoehnlich, bool)
{
    return aAussergewoehnlich ? 1.0 : gammaRow(tcd)->connection;
}

namespace {

// The German values of gamma_M0 and gamma_M1 (1.0 and 1.1) are those of the steel annex,
// DIN EN 1993-1-1/NA, NDP to EN 1993-1-1 6.1(1) Note 2B.
void steelVerweis(TTCD tcd, QString& aVerweis, bool aAussergewoehnlich)
{
    if (aAussergewoehnlich)
        aVerweis.clear();
    else if (tcd == tcdEC_DE)
        aVerweis = QStringLiteral("DIN EN 1993-1-1/NA (2010-12)\r\nNDP 6.1(1) 2B");
}

} // namespace

double DesignFactors::GetTeilsicherheitsbeiwert_gamma_M0(TTCD tcd, QString& aVerweis, bool aAussergewoehnlich)
{
    steelVerweis(tcd, aVerweis, aAussergewoehnlich);
    return 1.0;
}

double DesignFactors::GetTeilsicherheitsbeiwert_gamma_M1(TTCD tcd, QString& aVerweis, bool aAussergewoehnlich)
{
    steelVerweis(tcd, aVerweis, aAussergewoehnlich);
    return tcd == tcdEC_DE && !aAussergewoehnlich ? 1.1 : 1.0;
}

double DesignFactors::GetTeilsicherheitsbeiwert_gamma(TTCD aTCD, TTSBW aTSBW)
{
    switch (aTSBW) {
    case staendig:
        return 1.35;
    case staendig_gunstig:
        // SIA 260 takes 0.8 for a favourable permanent action.
        return aTCD == tcdEC_CH ? 0.8 : 1.0;
    case veraenderlich:
        return 1.5;
    case aussergewoehnlich:
        return 1.0;
    }
    return 1.0;
}

double DesignFactors::GetKombinationsbeiwertSchnee_psi_0(TTCD aTCD, double aHoeheUeberNN,
                                                         double aBezugshoehe_h_0)
{
    if (aTCD == tcdEC_CH)
        return aBezugshoehe_h_0 > 60.0 ? 1.0 - 60.0 / aBezugshoehe_h_0 : 0.0;
    return aHoeheUeberNN > 1000.0 ? 0.7 : 0.5;
}

double DesignFactors::GetKombinationsbeiwertSchnee_psi_2(TTCD aTCD, double aHoeheUeberNN,
                                                         double aBezugshoehe_h_0)
{
    if (aTCD == tcdEC_CH)
        return aBezugshoehe_h_0 > 1000.0 ? 1.0 - 1000.0 / aBezugshoehe_h_0 : 0.0;
    return aHoeheUeberNN > 1000.0 ? 0.2 : 0.0;
}

double DesignFactors::GetKombinationsbeiwertWind_psi_0(TTCD)
{
    return 0.6;
}

double DesignFactors::GetKombinationsbeiwertWind_psi_1(TTCD aTCD)
{
    return aTCD == tcdEC_CH ? 0.5 : 0.2;
}

double DesignFactors::GetKombinationsbeiwertWind_psi_2(TTCD)
{
    return 0.0;
}

double DesignFactors::GetBeiwert_k_h(TTCM aTCM, double rho_k, double h)
{
    // A depth that is not a positive number gives no increase.
    if (!IsUsableDivisor(h))
        return 1.0;
    switch (aTCM) {
    case tcmNH:
    case tcmLH:
        if (rho_k > 700.0 || h >= 150.0)
            return 1.0;
        return std::min(std::pow(150.0 / h, 0.2), 1.3); // EN 1995-1-1 (3.1)
    case tcmBSH:
        if (h >= 600.0)
            return 1.0;
        return std::min(std::pow(600.0 / h, 0.1), 1.1); // EN 1995-1-1 (3.2)
    case tcmStahl:
    case tcmPollmeierBaubuche:
        break;
    }
    return 1.0;
}

double DesignFactors::GetSchubUndTorsion_fvk(TTCD aTCD, TTCM aTCM, double afvk)
{
    if (aTCD == tcdEC_AT) {
        if (aTCM == tcmNH)
            return 3.1;
        if (aTCM == tcmBSH)
            return 3.0;
    }
    return afvk;
}

namespace {

QString buildMaterialienVerweis(bool aVerweisWithDate)
{
    QString en338 = QStringLiteral("EN 338 (2016-07)");
    QString en14080 = QStringLiteral("EN 14080 (2013-09)");
    if (!aVerweisWithDate) {
        en338.chop(10);
        en14080.chop(10);
    }
    return en338 + QStringLiteral(" 5\r\n") + en14080 + QStringLiteral(" F.9");
}

} // namespace

QString DesignFactors::GetMaterialienVerweis(bool aVerweisWithDate)
{
    // The verifications ask for it in every design: both texts are built once and shared.
    static const std::array<QString, 2> texts{buildMaterialienVerweis(false), buildMaterialienVerweis(true)};
    return texts[aVerweisWithDate ? 1 : 0];
}

} // namespace engineering
