// The German annex's combined load-duration class "short / very short" in a position of every module
// with one result list, designed with the shipped catalogue under each design code: the German code
// keeps the class (k_mod 1.0), every other code designs it as "very short" (EN 1995-1-1 Table 3.1,
// instantaneous), so a file saved under the German code and opened under another code designs as it
// does after the loads page turned the class on a switch of the code.
#include "calculation/testsupport/shipped_catalogue_test.h"
#include "model/catalogue/screw.h"
#include "model/positions/connection/al_position.h"
#include "model/positions/reinforcement/ak_position.h"
#include "model/positions/reinforcement/av_position.h"
#include "model/positions/reinforcement/hn_position.h"
#include "model/positions/strengthening/ba_position.h"
#include "model/project/skarvel_position_list.h"
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"
#include "modules/reinforcement/calc/ak_calculation.h"
#include "modules/reinforcement/calc/av_calculation.h"
#include "modules/reinforcement/calc/hn_calculation.h"
#include "modules/strengthening/calc/ba_calculation.h"
#include "modules/strengthening/calc/ba_deflection_limits.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace modules::load_duration_testing {
namespace {

using engineering::KurzSehrKurz;
using engineering::SehrKurz;
using engineering::TKLED;
using engineering::TTCD;
using CombinedLoadDuration = calculation::testing::ShippedCatalogueTest;

// A design of the whole result list, as the multiple design shows it, and the result chosen.
struct Design
{
    engineering::TLC2Double k_mod{};  // of the chosen result's design loads
    std::string chosen;               // its article
    bool met = false;                 // the chosen result verified within 100 %
    std::vector<double> utilisations; // of every result of the list, in list order
};

template <class R> const engineering::TLC2Double& kModOf(const R& r)
{
    if constexpr (requires { r.FProofs; })
        return r.FProofs.FBemessungslasten.Fk_mod;
    else
        return r.FNachweise.FBemessungslasten.Fk_mod;
}

template <class R> double utilisationOf(const R& r)
{
    if constexpr (requires { r.MaxUtilization; })
        return r.MaxUtilization;
    else
        return r.MaxAuslastung;
}

template <class R> bool metOf(const R& r)
{
    if constexpr (requires { r.MaxUtilizationOK; })
        return r.Allowed && r.IsPlausible && r.MaxUtilizationOK && r.MaxUtilizationFastenersOK;
    else
        return r.IsPlausible && r.MaxAuslastungOK;
}

// The variable load as great as the permanent one (a new position has none), so that the load case
// of both governs: 1.35 G / 0.6 < (1.35 G + 1.5 Q) / 1.1 for Q > 0.75 G.
template <class Belastung> void addVariableLoad(Belastung& b)
{
    if constexpr (requires { b.FVeraenderlicheLastY; }) {
        b.FVeraenderlicheLastX = b.FStaendigeLastX;
        b.FVeraenderlicheLastY = b.FStaendigeLastY;
        b.FVeraenderlicheLastZ = b.FStaendigeLastZ;
    } else {
        b.FVeraenderlicheLast = b.FStaendigeLast;
    }
}

template <class Calculation, class Position>
Design design(Position& p, TKLED aKLED, TTCD aCode, const calculation::Catalogue& c)
{
    addVariableLoad(p.Belastung());
    p.Belastung().FKLED = aKLED;
    Calculation calculation(c, p, aCode);
    calculation.InitResults();
    calculation.Calc();
    calculation.SelectResult();
    Design d;
    for (const auto* r : p.ResultList())
        d.utilisations.push_back(utilisationOf(*r));
    if (const auto* r = p.CurrentResult()) {
        d.k_mod = kModOf(*r);
        d.chosen = r->Article->ArticleNumber().toStdString();
        d.met = metOf(*r) && utilisationOf(*r) <= 100;
    }
    return d;
}

using Designer = std::function<Design(TKLED, TTCD, const calculation::Catalogue&)>;

struct Module
{
    const char* name;
    Designer design;
};

// Each design on a new position of its own, with its default inputs.
const std::vector<Module>& modulesWithTheClass()
{
    using namespace model;
    static const std::vector<Module> modules{
        {"general connection, screws",
         [](TKLED k, TTCD d, const calculation::Catalogue& c) {
             TSkarvelPositionList l;
             return design<connection::TALCalculation>(*l.NewALPosition(), k, d, c);
         }},
        {"general connection, nails",
         [](TKLED k, TTCD d, const calculation::Catalogue& c) {
             TSkarvelPositionList l;
             return design<connection::TALNailCalculation>(*l.NewALNailPosition(), k, d, c);
         }},
        {"notch reinforcement",
         [](TKLED k, TTCD d, const calculation::Catalogue& c) {
             TSkarvelPositionList l;
             return design<reinforcement::TAKCalculation>(*l.NewAKPosition(), k, d, c);
         }},
        {"support reinforcement",
         [](TKLED k, TTCD d, const calculation::Catalogue& c) {
             TSkarvelPositionList l;
             return design<reinforcement::TAVCalculation>(*l.NewAVPosition(), k, d, c);
         }},
        {"main and secondary beam joint",
         [](TKLED k, TTCD d, const calculation::Catalogue& c) {
             TSkarvelPositionList l;
             return design<reinforcement::THNCalculation>(*l.NewHNPosition(), k, d, c);
         }},
        {"beam strengthening",
         [](TKLED k, TTCD d, const calculation::Catalogue& c) {
             TSkarvelPositionList l;
             // The loads page sets the deflection limits of the design code on a new position.
             TBAPosition& p = *l.NewBAPosition();
             using strengthening::TCommonDeflection;
             p.Belastung().FDurchbiegung_winst = TCommonDeflection::GetInitValue_winst(d);
             p.Belastung().FDurchbiegung_wnetfin = TCommonDeflection::GetInitValue_wnetfin(d);
             p.Belastung().FDurchbiegung_wfin = TCommonDeflection::GetInitValue_wfin(d);
             return design<strengthening::TBACalculation>(p, k, d, c);
         }},
    };
    return modules;
}

// k_mod of the variable load case, service class 1 (every default position's): DIN EN 1995-1-1/NA
// NCI 3.1.3 (NA.3) gives the combined class 1.0; EN 1995-1-1 Table 3.1 gives "instantaneous" 1.1,
// which the Italian annex caps at 1.0. k_mod of the permanent load case is 0.6 under every code.
struct Code
{
    TTCD code;
    const char* name;
    double kModCombined;
    double kModVeryShort;
};

const Code cCodes[] = {
    {engineering::tcdEC_DE, "DE", 1.0, 1.1}, {engineering::tcdEC_IT, "IT", 1.0, 1.0},
    {engineering::tcdEC_FR, "FR", 1.1, 1.1}, {engineering::tcdEC_UK, "UK", 1.1, 1.1},
    {engineering::tcdEC_CH, "CH", 1.1, 1.1}, {engineering::tcdEC_AT, "AT", 1.1, 1.1},
};

TEST_F(CombinedLoadDuration, DesignsAsVeryShortUnderEveryCodeButTheGermanOne)
{
    for (const Module& module : modulesWithTheClass()) {
        for (const Code& code : cCodes) {
            SCOPED_TRACE(std::string(module.name) + " under " + code.name);
            const Design combined = module.design(KurzSehrKurz, code.code, catalogue());
            const Design veryShort = module.design(SehrKurz, code.code, catalogue());
            EXPECT_EQ(combined.k_mod, (engineering::TLC2Double{0.6, code.kModCombined}));
            EXPECT_EQ(veryShort.k_mod, (engineering::TLC2Double{0.6, code.kModVeryShort}));
            EXPECT_TRUE(combined.met) << combined.chosen;
            ASSERT_FALSE(combined.utilisations.empty());
            if (code.code == engineering::tcdEC_DE) {
                // The German class keeps its own k_mod, which designs otherwise.
                EXPECT_NE(combined.utilisations, veryShort.utilisations);
            } else {
                EXPECT_EQ(combined.chosen, veryShort.chosen);
                EXPECT_EQ(combined.utilisations, veryShort.utilisations);
            }
        }
    }
}

} // namespace
} // namespace modules::load_duration_testing
