// The factors of EN 1995-1-1 and EN 1990 that every verification needs, per design
// code: k_mod, k_def, the partial factors of materials, connections, steel and actions,
// the combination factors of snow and wind, k_h, the Austrian shear strength and the
// reference text of the material standards.
#pragma once

#include "engineering/timber/design_types.h"

#include <QString>

#include <vector>

namespace engineering {

// Class-level operations of the timber calculation: pure functions of their arguments.
class DesignFactors
{
public:
    // The load-duration class a design code offers for a stored one: the German annex's combined
    // class is instantaneous under every other code (as its loads page turns it on a switch of the
    // code), so a position saved under the German code designs, shows and prints alike whether it was
    // opened under another code or switched to it. Every other class is its own.
    static TKLED GetKLEDOfDesign(TTCD aTCD, TKLED aKLED);
    // The classes the loads pages list under the design code, in the order of the enumeration.
    static std::vector<TKLED> GetOfferedKLEDs(TTCD aTCD);

    // EN 1995-1-1 Table 3.1 (solid timber and glulam), with the national rules; the class as the
    // design code offers it (GetKLEDOfDesign).
    static double GetModifikationsbeiwert_k_mod(TTCD tcd, TNKL nkl, TKLED kled);
    // k_mod for wind actions: short-term, the combined class for the German annex.
    static double GetModifikationsbeiwertWind_k_mod(TTCD aTCD, TNKL aNKL);
    // k_mod for snow: medium-term above 1000 m, short-term otherwise. The deciding
    // height is the reference height h_0 for the Swiss annex, the altitude otherwise (m).
    static double GetModifikationsbeiwertSchnee_k_mod(TTCD aTCD, TNKL aNKL, double aHoeheUeberNN,
                                                      double aBezugshoehe);
    static QString GetModifikationsbeiwert_k_mod_Norm(TTCD aTCD, bool aVerweisWithDate);

    static double GetVerformungsbeiwert_k_def(TNKL nkl);

    // Partial factor gamma_M of a member material (EN 1995-1-1 Table 2.3 in the national
    // annex); the reference text goes into aVerweis.
    static double GetTeilsicherheitsbeiwert_gamma_M(TTCD tcd, TTCM tcm, QString& aVerweis,
                                                    bool aAussergewoehnlich, bool aVerweisWithDate);
    static double GetTeilsicherheitsbeiwert_gamma_M(TTCD tcd, TTCM tcm, bool aAussergewoehnlich,
                                                    bool aVerweisWithDate);

    // Partial factor gamma_M of connections (EN 1995-1-1 Table 2.3, "connections", in the
    // national annex): the timber side of every fastener resistance uses it, whatever
    // the member material, since the material values of glulam and LVL are lower.
    static double GetTeilsicherheitsbeiwertVerbindung_gamma_M(TTCD tcd, QString& aVerweis,
                                                              bool aAussergewoehnlich, bool aVerweisWithDate);
    static double GetTeilsicherheitsbeiwertVerbindung_gamma_M(TTCD tcd, bool aAussergewoehnlich,
                                                              bool aVerweisWithDate);

    // gamma_M0 and gamma_M1 of steel (EN 1993-1-1 6.1). aVerweis is in/out: set for the
    // German annex, cleared in the accidental situation, else left as passed.
    static double GetTeilsicherheitsbeiwert_gamma_M0(TTCD tcd, QString& aVerweis, bool aAussergewoehnlich);
    static double GetTeilsicherheitsbeiwert_gamma_M1(TTCD tcd, QString& aVerweis, bool aAussergewoehnlich);

    // Partial factor of an action (EN 1990 Table A1.2(B)).
    static double GetTeilsicherheitsbeiwert_gamma(TTCD aTCD, TTSBW aTSBW);

    // Combination factors of snow (EN 1990 Table A1.1; Swiss rules by h_0), heights in m.
    static double GetKombinationsbeiwertSchnee_psi_0(TTCD aTCD, double aHoeheUeberNN,
                                                     double aBezugshoehe_h_0);
    static double GetKombinationsbeiwertSchnee_psi_2(TTCD aTCD, double aHoeheUeberNN,
                                                     double aBezugshoehe_h_0);
    static double GetKombinationsbeiwertWind_psi_0(TTCD aTCD);
    static double GetKombinationsbeiwertWind_psi_1(TTCD aTCD);
    static double GetKombinationsbeiwertWind_psi_2(TTCD aTCD);

    // Depth factor k_h (EN 1995-1-1 3.2 (3), 3.3 (3)); rho_k in kg/m³, h in mm (the
    // width for tension).
    static double GetBeiwert_k_h(TTCM aTCM, double rho_k, double h);

    // Characteristic shear strength (N/mm²): the Austrian values, else afvk unchanged.
    static double GetSchubUndTorsion_fvk(TTCD aTCD, TTCM aTCM, double afvk);

    // Reference text of the material standards EN 338 and EN 14080.
    static QString GetMaterialienVerweis(bool aVerweisWithDate);
};

} // namespace engineering
