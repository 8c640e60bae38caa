// Tests of the design factors against EN 1995-1-1, EN 1990 and the national annexes.
#include "engineering/timber/design_factors.h"

#include <gtest/gtest.h>

#include <vector>

namespace engineering {
namespace {

using Factors = DesignFactors;

TEST(TimberFactors, KmodTable31)
{
    // EN 1995-1-1 Table 3.1, solid timber and glulam.
    const double sc1[] = {0.6, 0.7, 0.8, 0.9, 1.1};
    const double sc3[] = {0.5, 0.55, 0.65, 0.7, 0.9};
    for (int k = Staendig; k <= SehrKurz; ++k) {
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC, nkl1, TKLED(k)), sc1[k]);
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC, nkl2, TKLED(k)), sc1[k]);
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC, nkl3, TKLED(k)), sc3[k]);
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_DE, nkl3, TKLED(k)), sc3[k]);
    }
}

TEST(TimberFactors, KmodNationalRules)
{
    // Italy: capped at 1.0. NTC 2018 Tab. 4.4.IV gives 1.10 for instantaneous actions on solid and
    // glued laminated timber in service classes 1 and 2, as EN 1995-1-1 Table 3.1 does; the cap is
    // kept on purpose: it lies on the safe side (a smaller resistance), touches only the
    // instantaneous class (wind and snow take short-term and medium-term values, 0.9 and 0.8), and
    // the reference cited for it is the Italian annex, not the NTC.
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_IT, nkl1, SehrKurz), 1.0);
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_IT, nkl2, SehrKurz), 1.0);
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_IT, nkl1, Kurz), 0.9);
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_IT, nkl3, SehrKurz), 0.9);
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC, nkl1, SehrKurz), 1.1);
    // German combined class: (0.9 + 1.1)/2 = 1.0 and (0.7 + 0.9)/2 = 0.8.
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_DE, nkl2, KurzSehrKurz), 1.0);
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_DE, nkl3, KurzSehrKurz), 0.8);
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC, TNKL(3), Staendig), 0.0);
    EXPECT_EQ(Factors::GetModifikationsbeiwertWind_k_mod(tcdEC, nkl1), 0.9);
    EXPECT_EQ(Factors::GetModifikationsbeiwertWind_k_mod(tcdEC_DE, nkl1), 1.0);
    EXPECT_EQ(Factors::GetModifikationsbeiwertWind_k_mod(tcdEC_DE, nkl3), 0.8);
}

TEST(TimberFactors, TheCombinedClassIsInstantaneousOutsideTheGermanAnnex)
{
    // DIN EN 1995-1-1/NA NCI 3.1.3 (NA.3): the combined class 1.0 in service classes 1 and 2, 0.8 in 3.
    // Under every other code it is EN 1995-1-1 Table 3.1's instantaneous class: 1.1 and 0.9; the
    // Italian annex caps 1.1 at 1.0.
    struct Case
    {
        TTCD tcd;
        TKLED offered;
        double sc12, sc3;
    };
    const Case cases[] = {
        {tcdEC_DE, KurzSehrKurz, 1.0, 0.8}, {tcdEC_IT, SehrKurz, 1.0, 0.9}, {tcdEC_FR, SehrKurz, 1.1, 0.9},
        {tcdEC_UK, SehrKurz, 1.1, 0.9},     {tcdEC_CH, SehrKurz, 1.1, 0.9}, {tcdEC_AT, SehrKurz, 1.1, 0.9},
        {tcdEC, SehrKurz, 1.1, 0.9},        {tcdEC_CZ, SehrKurz, 1.1, 0.9}, {tcdDIN, SehrKurz, 1.1, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tcd));
        EXPECT_EQ(Factors::GetKLEDOfDesign(c.tcd, KurzSehrKurz), c.offered);
        std::vector<TKLED> listed{Staendig, Lang, Mittel, Kurz, SehrKurz};
        if (c.offered == KurzSehrKurz)
            listed.push_back(KurzSehrKurz);
        EXPECT_EQ(Factors::GetOfferedKLEDs(c.tcd), listed);
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(c.tcd, nkl1, KurzSehrKurz), c.sc12);
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(c.tcd, nkl2, KurzSehrKurz), c.sc12);
        EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(c.tcd, nkl3, KurzSehrKurz), c.sc3);
        // The five classes of Table 3.1 are kept under every code.
        for (int k = Staendig; k <= SehrKurz; ++k)
            EXPECT_EQ(Factors::GetKLEDOfDesign(c.tcd, TKLED(k)), TKLED(k)) << k;
    }
    // A class beyond the enumeration (a damaged file) stays what it is and gives no k_mod.
    EXPECT_EQ(Factors::GetKLEDOfDesign(tcdEC_IT, TKLED(6)), TKLED(6));
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod(tcdEC_IT, nkl1, TKLED(6)), 0.0);
}

TEST(TimberFactors, KmodSnowStepsAt1000m)
{
    EXPECT_EQ(Factors::GetModifikationsbeiwertSchnee_k_mod(tcdEC, nkl1, 1000.0, 0), 0.9); // short-term
    EXPECT_EQ(Factors::GetModifikationsbeiwertSchnee_k_mod(tcdEC, nkl1, 1000.1, 0), 0.8); // medium-term
    EXPECT_EQ(Factors::GetModifikationsbeiwertSchnee_k_mod(tcdEC_DE, nkl3, 1200, 0), 0.65);
    // Switzerland decides by h_0 and ignores the altitude.
    EXPECT_EQ(Factors::GetModifikationsbeiwertSchnee_k_mod(tcdEC_CH, nkl1, 1500, 800), 0.9);
    EXPECT_EQ(Factors::GetModifikationsbeiwertSchnee_k_mod(tcdEC_CH, nkl1, 500, 1001), 0.8);
}

TEST(TimberFactors, KmodReference)
{
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod_Norm(tcdEC_DE, true),
              QStringLiteral("DIN EN 1995-1-1/NA (2013-08)\r\nNCI 3.1.3 (NA.3)"));
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod_Norm(tcdEC_IT, false),
              QStringLiteral("UNI EN1995-1-1 NA\r\n4)"));
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod_Norm(tcdDIN, true),
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n3.1.3 (1)"));
    EXPECT_EQ(Factors::GetModifikationsbeiwert_k_mod_Norm(TTCD(9), true), QString());
}

TEST(TimberFactors, Kdef)
{
    EXPECT_EQ(Factors::GetVerformungsbeiwert_k_def(nkl1), 0.6);
    EXPECT_EQ(Factors::GetVerformungsbeiwert_k_def(nkl2), 0.8);
    EXPECT_EQ(Factors::GetVerformungsbeiwert_k_def(nkl3), 2.0);
    EXPECT_EQ(Factors::GetVerformungsbeiwert_k_def(TNKL(7)), 0.0);
}

TEST(TimberFactors, GammaMOfMaterials)
{
    struct Case
    {
        TTCD tcd;
        TTCM tcm;
        double gamma;
    };
    const Case cases[] = {
        {tcdEC, tcmNH, 1.3},
        {tcdEC, tcmBSH, 1.25},
        {tcdEC, tcmPollmeierBaubuche, 1.2},
        {tcdEC_IT, tcmBSH, 1.45},
        {tcdEC_IT, tcmNH, 1.5},
        {tcdEC_IT, tcmPollmeierBaubuche, 1.4},
        {tcdEC_DE, tcmBSH, 1.3},
        {tcdEC_DE, tcmPollmeierBaubuche, 1.3},
        {tcdEC_FR, tcmBSH, 1.3},
        {tcdEC_AT, tcmBSH, 1.25},
        {tcdDIN, tcmBSH, 1.3},
        {TTCD(12), tcmBSH, 1.3},
        {tcdEC, TTCM(9), 1.3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M(c.tcd, c.tcm, false, true), c.gamma)
            << int(c.tcd) << "/" << int(c.tcm);

    QString verweis = QStringLiteral("old");
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M(tcdEC_AT, tcmNH, verweis, false, false), 1.3);
    EXPECT_EQ(verweis, QStringLiteral("ÖNORM B 1995-1-1\r\n4.1.3 / 2.4.1(1) P"));
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M(tcdDIN, tcmNH, verweis, false, true), 1.3);
    EXPECT_EQ(verweis, QString());
    for (int tcd = tcdEC; tcd <= tcdEC_AT; ++tcd) {
        verweis = QStringLiteral("old");
        EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M(TTCD(tcd), tcmBSH, verweis, true, true), 1.0);
        EXPECT_EQ(verweis, QString());
    }
}

TEST(TimberFactors, GammaMOfConnections)
{
    // EN 1995-1-1 Table 2.3 "connections": 1.3; the Italian annex 1.5. Never the lower
    // glulam (1.25, Italy 1.45) or LVL (1.2) values.
    QString verweis;
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(tcdEC_IT, verweis, false, true), 1.5);
    EXPECT_EQ(verweis, QStringLiteral("UNI EN1995-1-1 NA (2010-09)\r\n2.4.1(1)P"));
    for (int tcd = tcdEC; tcd <= tcdEC_AT; ++tcd) {
        const double expected = tcd == tcdEC_IT ? 1.5 : 1.3;
        EXPECT_EQ(Factors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(TTCD(tcd), false, true), expected)
            << tcd;
    }
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwertVerbindung_gamma_M(tcdEC_IT, verweis, true, true), 1.0);
    EXPECT_EQ(verweis, QString());
}

TEST(TimberFactors, GammaMOfSteel)
{
    QString verweis = QStringLiteral("caller");
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M1(tcdEC_FR, verweis, false), 1.0);
    EXPECT_EQ(verweis, QStringLiteral("caller"));
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M1(tcdEC_DE, verweis, false), 1.1);
    EXPECT_EQ(verweis, QStringLiteral("DIN EN 1993-1-1/NA (2010-12)\r\nNDP 6.1(1) 2B"));
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M1(tcdEC_DE, verweis, true), 1.0);
    EXPECT_EQ(verweis, QString());
    verweis = QStringLiteral("caller");
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma_M0(tcdEC_DE, verweis, false), 1.0);
    EXPECT_EQ(verweis, QStringLiteral("DIN EN 1993-1-1/NA (2010-12)\r\nNDP 6.1(1) 2B"));
}

TEST(TimberFactors, ActionsAndCombination)
{
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma(tcdEC, staendig), 1.35);
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma(tcdEC, staendig_gunstig), 1.0);
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma(tcdEC_CH, staendig_gunstig), 0.8);
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma(tcdEC_DE, veraenderlich), 1.5);
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma(tcdEC, aussergewoehnlich), 1.0);
    EXPECT_EQ(Factors::GetTeilsicherheitsbeiwert_gamma(tcdEC, TTSBW(8)), 1.0);

    // EN 1990 Table A1.1: snow above 1000 m 0.7/0.2, else 0.5/0.
    EXPECT_EQ(Factors::GetKombinationsbeiwertSchnee_psi_0(tcdEC, 1000, 0), 0.5);
    EXPECT_EQ(Factors::GetKombinationsbeiwertSchnee_psi_0(tcdEC_DE, 1001, 0), 0.7);
    EXPECT_EQ(Factors::GetKombinationsbeiwertSchnee_psi_2(tcdEC, 1000, 0), 0.0);
    EXPECT_EQ(Factors::GetKombinationsbeiwertSchnee_psi_2(tcdEC, 1001, 0), 0.2);
    EXPECT_EQ(Factors::GetKombinationsbeiwertSchnee_psi_0(tcdEC_CH, 3000, 60), 0.0);
    EXPECT_DOUBLE_EQ(Factors::GetKombinationsbeiwertSchnee_psi_0(tcdEC_CH, 0, 120), 0.5);  // 1 - 60/120
    EXPECT_DOUBLE_EQ(Factors::GetKombinationsbeiwertSchnee_psi_2(tcdEC_CH, 0, 2000), 0.5); // 1 - 1000/2000
    EXPECT_EQ(Factors::GetKombinationsbeiwertSchnee_psi_2(tcdEC_CH, 0, 1000), 0.0);
    EXPECT_EQ(Factors::GetKombinationsbeiwertWind_psi_0(tcdEC_CH), 0.6);
    EXPECT_EQ(Factors::GetKombinationsbeiwertWind_psi_1(tcdEC_CH), 0.5);
    EXPECT_EQ(Factors::GetKombinationsbeiwertWind_psi_1(tcdEC), 0.2);
    EXPECT_EQ(Factors::GetKombinationsbeiwertWind_psi_2(tcdEC), 0.0);
}

TEST(TimberFactors, DepthFactor)
{
    struct Case
    {
        TTCM tcm;
        double rho, h, k_h;
    };
    const Case cases[] = {
        {tcmNH, 350, 100, 1.084472}, // (150/100)^0.2 = exp(0.2 ln 1.5) = exp(0.0810930)
        {tcmNH, 350, 120, 1.045640}, // 1.25^0.2
        {tcmLH, 350, 100, 1.084472},  {tcmNH, 710, 100, 1.0}, // rho_k above 700
        {tcmNH, 350, 150, 1.0},       {tcmNH, 350, 10, 1.3},  // 15^0.2 = 1.72, capped
        {tcmBSH, 450, 300, 1.071773},                         // 2^0.1
        {tcmBSH, 450, 20, 1.1},                               // 30^0.1 = 1.41, capped
        {tcmBSH, 450, 700, 1.0},      {tcmPollmeierBaubuche, 730, 40, 1.0},
        {tcmNH, 350, 0, 1.0}, // no usable depth: no increase
        {tcmNH, 350, -5, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Factors::GetBeiwert_k_h(c.tcm, c.rho, c.h), c.k_h, 5e-7) << int(c.tcm) << " h " << c.h;
}

TEST(TimberFactors, ShearStrengthAndMaterialReference)
{
    EXPECT_EQ(Factors::GetSchubUndTorsion_fvk(tcdEC_AT, tcmNH, 4.0), 3.1);
    EXPECT_EQ(Factors::GetSchubUndTorsion_fvk(tcdEC_AT, tcmBSH, 3.5), 3.0);
    EXPECT_EQ(Factors::GetSchubUndTorsion_fvk(tcdEC_AT, tcmLH, 4.5), 4.5);
    EXPECT_EQ(Factors::GetSchubUndTorsion_fvk(tcdEC_DE, tcmNH, 4.0), 4.0);
    EXPECT_EQ(Factors::GetMaterialienVerweis(true),
              QStringLiteral("EN 338 (2016-07) 5\r\nEN 14080 (2013-09) F.9"));
    EXPECT_EQ(Factors::GetMaterialienVerweis(false), QStringLiteral("EN 338 5\r\nEN 14080 F.9"));
}

} // namespace
} // namespace engineering
