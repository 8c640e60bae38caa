// k_c,90 per design code.
#include "engineering/timber/querdruckbeiwert_k_c90.h"

namespace engineering {

namespace {

// l_1 >= 2h, written so that a value that is not a number does not raise the factor.
bool farFromNext(double l_1, double h)
{
    return !(2.0 * h > l_1);
}

// EN 1995-1-1 6.1.5 (4) and (5): continuous supports 1.25 (solid softwood) and 1.5
// (glulam); discrete supports 1.5 and 1.75, glulam only for l <= 400 mm.
double standardRule(double l_1, double h, double l, TTCM tcm, TAbstuetzung support)
{
    if (!farFromNext(l_1, h))
        return 1.0;
    const bool continuous = support == atKontinuierlich;
    if (tcm == tcmNH)
        return continuous ? 1.25 : 1.5;
    if (tcm == tcmBSH) {
        if (continuous)
            return 1.5;
        return l <= 400.0 ? 1.75 : 1.0;
    }
    return 1.0;
}

} // namespace

double TQuerdruckbeiwert_k_c90::GetQuerdruckbeiwert_k_c90(TTCD tcd, double l_1, double h, double l, TTCM tcm,
                                                          TAbstuetzung aAbstuetzung, bool aVerweisWithDate,
                                                          QString& aVerweis)
{
    aVerweis.clear();
    switch (tcd) {
    case tcdEC:
    case tcdEC_UK:
    case tcdEC_IT:
    case tcdEC_CZ:
    case tcdEC_AT:
        aVerweis = VerweisOf<"EN 1995-1-1/A2 (2014-07)", "6.1.5 (2 & 4)">(aVerweisWithDate);
        return standardRule(l_1, h, l, tcm, aAbstuetzung);
    case tcdEC_DE: {
        aVerweis = Verweis<tcdEC_DE, "NCI 6.1.5 (NA.5)">(aVerweisWithDate);
        if (!farFromNext(l_1, h))
            return 1.0;
        const bool single = aAbstuetzung == atEinzel;
        if (tcm == tcmNH)
            return single ? 1.5 : 1.25;
        if (tcm == tcmBSH)
            return single ? 1.75 : 1.5;
        return 1.0;
    }
    case tcdEC_FR:
        aVerweis = Verweis<tcdEC_FR, "6.1.5 (4)">(aVerweisWithDate);
        if (h > 300.0) {
            if (tcm == tcmNH)
                return 1.5;
            if (tcm == tcmBSH)
                return 1.75;
            return 1.0;
        }
        return standardRule(l_1, h, l, tcm, aAbstuetzung);
    case tcdDIN:
    case tcdEC_CH:
        break;
    }
    return 1.0;
}

double TQuerdruckbeiwert_k_c90::GetQuerdruckbeiwert_k_c90(TTCD tcd, double l_1, double h, double l, TTCM tcm,
                                                          TAbstuetzung aAbstuetzung, bool aVerweisWithDate)
{
    QString scratch;
    return GetQuerdruckbeiwert_k_c90(tcd, l_1, h, l, tcm, aAbstuetzung, aVerweisWithDate, scratch);
}

} // namespace engineering
