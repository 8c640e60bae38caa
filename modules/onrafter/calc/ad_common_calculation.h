// The load step that the on-rafter calculations with screws and with nails share: wind, snow and
// dead loads, the design values per k_mod column and roof area, k_mod, the rafter lengths, the sizes
// of the six roof areas and the edge distances.
#pragma once

#include "calculation/catalogue.h"
#include "calculation/skarvel_calculation.h"
#include "engineering/timber/design_types.h"

#include <array>
#include <cstdint>

namespace engineering {
class TWindlast;
class TSchneelast;
struct TParameterOnRafterDeadLoads;
} // namespace engineering

namespace model {
class TADCommonPosition;
class TADCommonGebaeude;
class TISBelastung;
namespace ad {
struct TADCommonResult;
}
} // namespace model

namespace modules::onrafter {

// The number of roof areas that count in the sums and maxima of a roof form: 4 for a gable roof, 6
// for mono-pitch and hip roofs, 0 for any other form.
int CountingAreas(engineering::TGebaeude aGebaeude);

// The partial and combination factors of one design code.
struct CombinationFactors
{
    double gamma_G = 0;
    double gamma_Ginf = 0;
    double gamma_Q = 0;
    double gamma_A = 0;
    double psi_0s = 0; // snow
    double psi_0w = 0; // wind
    double psi_1w = 0; // wind, accidental situation
};

// The characteristic loads of one roof area on one side (normal or hip area), kN/m² of roof: dead
// load with (I) and without insulation, perpendicular (90) and parallel (0) to the roof plane; snow
// perpendicular and parallel, normal and accidental; wind suction (negative) and pressure.
struct AreaLoads
{
    double g_I90 = 0;
    double g_I0 = 0;
    double g_90 = 0;
    double s_90 = 0;
    double s_0 = 0;
    double s_90Ad = 0;
    double s_0Ad = 0;
    double w_minus = 0;
    double w_plus = 0;
};

// The fifteen load combinations of one area and side, kN/m²: uplift U, snow S, pressure P, loads
// parallel to the roof T and the accidental A ones; I with the insulation's weight.
struct LoadCombinations
{
    double U_I = 0;
    double U = 0;
    double S_I = 0;
    double S = 0;
    double P_W = 0;
    double P_WS = 0;
    double P_SW = 0;
    double T_0 = 0;
    double T_S = 0;
    double T_Spsi = 0;
    double T_inf = 0;
    double A_UI = 0;
    double A_U = 0;
    double A_P = 0;
    double A_T = 0;
};

LoadCombinations Combine(const AreaLoads& aLoads, const CombinationFactors& aFactors);

// The seven design values of one area and side in one k_mod column, kN/m² (before the rafter spacing).
struct DesignValues
{
    double fz_Z_mD = 0; // governing uplift, dead load with insulation
    double fz_Z_oD = 0; // governing uplift, dead load without insulation
    double fz_S = 0;    // parallel load with that uplift
    double fd_D = 0;    // governing pressure
    double fs = 0;      // governing parallel load
    double fd_S = 0;    // parallel load with that pressure
    double fs_D = 0;    // pressure with that parallel load
};

// The design values of the three columns (permanent, variable, accidental) from the combinations;
// where two candidates are equal within the tolerance of the geometry routines the earlier rule wins.
std::array<DesignValues, 3> DesignValuesOf(const LoadCombinations& aCombinations, const AreaLoads& aLoads,
                                           const CombinationFactors& aFactors);

// Every run recomputes everything from the position's inputs; nothing is kept between runs. The design
// code is the program's, the catalogue the data module's (or a test's).
class TADCommonCalculation : public calculation::TSkarvelCalculation
{
public:
    TADCommonCalculation(const calculation::Catalogue& aCatalogue, engineering::TTCD aDesign);

    engineering::TTCD Design() const { return FDesign; }
    void SetDesign(engineering::TTCD aDesign) { FDesign = aDesign; }
    const calculation::Catalogue& Catalogue() const { return FCatalogue; }

    // The whole load step on the position's shared records; writes its result record and writes back
    // the derived load values and, for hip roofs, the hip overhang.
    void CalcCommonAD(model::TADCommonPosition& aPosition) const;

    // The steps, in the order CalcCommonAD runs them.
    static void CalcHipOverhang(model::TADCommonGebaeude& aGebaeude);
    void CalcWindlastenAD(const model::TADCommonGebaeude& aGebaeude, model::TISBelastung& aBelastung,
                          engineering::TWindlast& aWind) const;
    void CalcSchneelastenAD(const model::TADCommonGebaeude& aGebaeude, model::TISBelastung& aBelastung,
                            engineering::TSchneelast& aSnow) const;
    void CalcEigenlastenAD(const model::TADCommonPosition& aPosition,
                           engineering::TParameterOnRafterDeadLoads& aDeadLoads) const;
    CombinationFactors GetCombinationFactors(const model::TISBelastung& aBelastung) const;
    void CalcBemessungswerte(const model::TADCommonPosition& aPosition,
                             model::ad::TADCommonResult& aResult) const;
    void CalcModifikationsbeiwerte(const model::TISBelastung& aBelastung,
                                   model::ad::TADCommonResult& aResult) const;
    // Rafter lengths of the normal and the hip area, m.
    static void CalcSparrenlaengen(const model::TADCommonGebaeude& aGebaeude, double& l_S, double& lW_S);
    // Sloped sizes of the six roof areas, m²; every bracketed length is taken at least 0, so no area
    // is negative. All 0 for a roof form without areas.
    static engineering::TSection6Double CalcDachbereiche(const model::TADCommonGebaeude& aGebaeude);

    // The largest of the values that count for the roof form; 0 when none counts.
    static double GetMaxDachbereich(engineering::TGebaeude aGebaeude,
                                    const engineering::TSection6Double& aValues);
    // The sum of the counts that count for the roof form; 0 when none counts; not computable
    // (model::cAnzahlNichtBerechenbar) when one of them is.
    static std::int32_t GetSumDachbereich(engineering::TGebaeude aGebaeude,
                                          const engineering::TSection6Integer& aCounts);

    // The density of a strength class for the dead loads, kg/m³; NaN when the catalogue lacks the
    // class, so that nothing computed from it passes.
    double DensityOf(const QString& aFestigkeitsklasse) const;

private:
    calculation::Catalogue FCatalogue;
    engineering::TTCD FDesign;
};

} // namespace modules::onrafter
