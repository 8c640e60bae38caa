// The crack factor k_cr per design code.
#include "engineering/timber/abminderungswert_k_cr.h"

#include <algorithm>

namespace engineering {

namespace {

// c / f_v,k as the German and Swiss annexes give it; a shear strength that is not a
// positive number leaves the width unreduced (the shear check itself then fails).
double perShearStrength(double c, double f_vk)
{
    return IsUsableDivisor(f_vk) ? c / f_vk : 1.0;
}

// k_cr, and its reference text where aVerweis is given; without it nothing is allocated.
double crackFactor(TTCD aTCD, TTCM aTCM, double f_vk, TNKL nkl, double h, double b, QString* aVerweis,
                   bool aVerweisWithDate)
{
    double k_cr = 1.0;
    if (aVerweis)
        aVerweis->clear();
    const auto verweis = [&](const QString& aText) {
        if (aVerweis)
            *aVerweis = aText;
    };
    switch (aTCD) {
    case tcdEC:
    case tcdEC_IT:
    case tcdEC_CZ:
        verweis(VerweisOf<"EN 1995-1-1/A2 (2014-07)", "6.1.7 (2)">(aVerweisWithDate));
        k_cr = 0.67;
        break;
    case tcdEC_DE:
        verweis(Verweis<tcdEC_DE, "NDP 6.1.7 (2)">(aVerweisWithDate));
        if (aTCM == tcmNH)
            k_cr = perShearStrength(2.0, f_vk);
        else if (aTCM == tcmBSH)
            k_cr = perShearStrength(2.5, f_vk);
        break;
    case tcdEC_UK:
        verweis(Verweis<tcdEC_UK, "NA.2.5">(aVerweisWithDate));
        k_cr = 0.67;
        break;
    case tcdEC_FR:
        verweis(Verweis<tcdEC_FR, "6.1.7">(aVerweisWithDate));
        if (nkl == nkl3)
            k_cr = 0.67;
        else
            k_cr = aTCM == tcmNH && h > 150.0 && b > 150.0 ? 0.67 : 1.0;
        break;
    case tcdEC_CH:
        verweis(Verweis<tcdEC_CH, "NDP 6.1.7 (2)">(aVerweisWithDate));
        if (aTCM == tcmNH)
            k_cr = perShearStrength(2.5, f_vk);
        else if (aTCM == tcmBSH)
            k_cr = perShearStrength(2.8, f_vk);
        break;
    case tcdEC_AT:
        verweis(Verweis<tcdEC_AT, "4.2.1">(aVerweisWithDate));
        if (aTCM == tcmNH)
            k_cr = 0.67;
        else if (aTCM == tcmBSH)
            k_cr = 0.83;
        break;
    case tcdDIN:
        break;
    }
    // A reduction factor: a low shear strength must not widen the section.
    return std::min(k_cr, 1.0);
}

} // namespace

double TAbminderungswert_k_cr::GetAbminderungswert_k_cr(TTCD aTCD, TTCM aTCM, double f_vk, TNKL nkl, double h,
                                                        double b, QString& aVerweis, bool aVerweisWithDate)
{
    return crackFactor(aTCD, aTCM, f_vk, nkl, h, b, &aVerweis, aVerweisWithDate);
}

double TAbminderungswert_k_cr::GetAbminderungswert_k_cr(TTCD aTCD, TTCM aTCM, double f_vk, TNKL nkl, double h,
                                                        double b, bool aVerweisWithDate)
{
    return crackFactor(aTCD, aTCM, f_vk, nkl, h, b, nullptr, aVerweisWithDate);
}

} // namespace engineering
