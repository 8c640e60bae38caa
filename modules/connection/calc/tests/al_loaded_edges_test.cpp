// The loaded edges and ends of the general connection with screws and with nails: the minimum
// distances of the four side-plate arrangements under a load along X and along Z, by hand from
// EN 1995-1-1, and designed joints with two horizontal plates whose screws and nails keep the loaded
// edge distance.
#include "modules/connection/calc/al_calculation.h"
#include "modules/connection/calc/alnail_calculation.h"

#include "calculation/testsupport/fixture_catalogue.h"
#include "model/catalogue/nail.h"
#include "model/catalogue/screw.h"
#include "model/positions/connection/al_position.h"

#include <gtest/gtest.h>

#include <array>

namespace modules::connection {
namespace {

using model::al::TALAbstaende;

// The six beam fields, then the six plate fields of the arrangement's direction (horizontal plates:
// E0Sll, S0Sl, E0Slr, E90Slo, S90Sl, E90Slu; vertical plates: E0Slo, S0Sl, E0Slu, E90Sll, S90Sl,
// E90Slr), mm.
using Minima = std::array<double, 12>;

constexpr std::array<double TALAbstaende::*, 6> cBeam = {
    &TALAbstaende::Abstand_min_a_E0To, &TALAbstaende::Abstand_min_a_S0T,
    &TALAbstaende::Abstand_min_a_E0Tu, &TALAbstaende::Abstand_min_a_E90Tl,
    &TALAbstaende::Abstand_min_a_S90T, &TALAbstaende::Abstand_min_a_E90Tr};
constexpr std::array<double TALAbstaende::*, 6> cHorizontalPlate = {
    &TALAbstaende::Abstand_min_a_E0Sll, &TALAbstaende::Abstand_min_a_S0Sl,
    &TALAbstaende::Abstand_min_a_E0Slr, &TALAbstaende::Abstand_min_a_E90Slo,
    &TALAbstaende::Abstand_min_a_S90Sl, &TALAbstaende::Abstand_min_a_E90Slu};
constexpr std::array<double TALAbstaende::*, 6> cVerticalPlate = {
    &TALAbstaende::Abstand_min_a_E0Slo, &TALAbstaende::Abstand_min_a_S0Sl,
    &TALAbstaende::Abstand_min_a_E0Slu, &TALAbstaende::Abstand_min_a_E90Sll,
    &TALAbstaende::Abstand_min_a_S90Sl, &TALAbstaende::Abstand_min_a_E90Slr};

struct LoadedEdgeCase
{
    model::TAnordnungSeitenlaschen arrangement;
    bool steel;
    char load; // 'X' or 'Z': a permanent load of 2 kN in that direction alone
    Minima minima;
};

const char* name(model::TAnordnungSeitenlaschen a)
{
    switch (a) {
    case model::ans1Horizontal:
        return "one horizontal";
    case model::ans2Horizontal:
        return "two horizontal";
    case model::ans1Vertikal:
        return "one vertical";
    case model::ans2Vertikal:
        return "two vertical";
    }
    return "?";
}

// Sets the case's arrangement, plate material and load on the default position (beam C24 100 deep,
// plates C24 80 thick or steel).
void setUp(model::TALCommonPosition& aPosition, const LoadedEdgeCase& c)
{
    aPosition.Seitenlaschen().FAnordnung = c.arrangement;
    aPosition.Seitenlaschen().FMaterial = c.steel ? engineering::Steel : engineering::Timber;
    aPosition.Seitenlaschen().FAbstandOben = 300;
    aPosition.Seitenlaschen().FAbstandUnten = 300;
    model::TALCommonBelastung& b = aPosition.Belastung();
    b.FStaendigeLastY = 0;
    b.FStaendigeLastX = c.load == 'X' ? 2 : 0;
    b.FStaendigeLastZ = c.load == 'Z' ? 2 : 0;
}

void expectMinima(const TALAbstaende& r, const LoadedEdgeCase& c)
{
    const bool horizontal = c.arrangement == model::ans1Horizontal || c.arrangement == model::ans2Horizontal;
    const auto& plate = horizontal ? cHorizontalPlate : cVerticalPlate;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(r.*cBeam[i], c.minima[i])
            << name(c.arrangement) << (c.steel ? ", steel" : ", timber") << ", " << c.load << ", beam " << i;
        EXPECT_DOUBLE_EQ(r.*plate[i], c.minima[6 + i])
            << name(c.arrangement) << (c.steel ? ", steel" : ", timber") << ", " << c.load << ", plate " << i;
    }
}

// Straight screws d = 8 in C24 (ρ_k 350 ≤ 420, not pre-drilled, d ≥ 5), laterally loaded by EN
// 1995-1-1 Table 8.2: a_1 = (5 + 7 |cos α|) d, a_2 = 5 d = 40, a_3,t = (10 + 5 |cos α|) d, a_3,c =
// 10 d = 80, a_4,t = (5 + 5 |sin α|) d, a_4,c = 5 d = 40; axially loaded (8.7.2, Table 8.6): a_1 = 7 d =
// 56, a_2 = 5 d = 40, a_1,CG = 10 d = 80, a_2,CG = 4 d = 32. Holes in steel plates (full resistance):
// e_1 = 3 d = 24, p_1 = 3.75 d = 30, e_2 = 1.5 d = 12, p_2 = 3 d = 24.
// - X load on horizontal plates, one or two: α = 90° in the beam, 0° in the plates. The beam's right
//   edge is loaded: a_4,t = 10 d = 80, S0T a_1 = 5 d = 40; the plates' left end a_3,t = 15 d = 120, their
//   spacing along the grain a_1 = 12 d = 96. Steel plates: e_1, p_1, e_1 along X, e_2, p_2, e_2 across.
// - Z load on vertical plates, one or two: α = 0° in beam and plates. The beam's lower end a_3,t =
//   120, S0T a_1 = 96; the plates' upper end a_3,t = 120, S0Sl = 96. Steel plates: e_1, p_1, e_1 along Z.
// - A load the arrangement does not carry (Z on horizontal, X on vertical plates) loads nothing, α =
//   90°: the beam, 100 ≥ 12 d, takes the axially loaded rules; the timber plates, 80 < 12 d, the
//   unloaded laterally loaded ones with a_1 = 5 d = 40.
const LoadedEdgeCase cScrewCases[] = {
    {model::ans1Horizontal, false, 'X', {80, 40, 80, 40, 40, 80, 120, 96, 80, 40, 40, 40}},
    {model::ans2Horizontal, false, 'X', {80, 40, 80, 40, 40, 80, 120, 96, 80, 40, 40, 40}},
    {model::ans1Horizontal, true, 'X', {80, 40, 80, 40, 40, 80, 24, 30, 24, 12, 24, 12}},
    {model::ans2Horizontal, true, 'X', {80, 40, 80, 40, 40, 80, 24, 30, 24, 12, 24, 12}},
    {model::ans1Horizontal, false, 'Z', {80, 56, 80, 32, 40, 32, 80, 40, 80, 40, 40, 40}},
    {model::ans2Horizontal, false, 'Z', {80, 56, 80, 32, 40, 32, 80, 40, 80, 40, 40, 40}},
    {model::ans1Vertikal, false, 'Z', {80, 96, 120, 40, 40, 40, 120, 96, 80, 40, 40, 40}},
    {model::ans2Vertikal, false, 'Z', {80, 96, 120, 40, 40, 40, 120, 96, 80, 40, 40, 40}},
    {model::ans1Vertikal, true, 'Z', {80, 96, 120, 40, 40, 40, 24, 30, 24, 12, 24, 12}},
    {model::ans2Vertikal, true, 'Z', {80, 96, 120, 40, 40, 40, 24, 30, 24, 12, 24, 12}},
    {model::ans1Vertikal, false, 'X', {80, 56, 80, 32, 40, 32, 80, 40, 80, 40, 40, 40}},
    {model::ans2Vertikal, false, 'X', {80, 56, 80, 32, 40, 32, 80, 40, 80, 40, 40, 40}},
};

// Nails d = 6 in C24, not pre-drilled, by the same rules of Table 8.2: a_2 = a_4,c = 5 d = 30, a_3,c =
// 10 d = 60; steel plates e_1 = 18, p_1 = 22.5, e_2 = 9, p_2 = 18. Nails take the laterally loaded
// rules whatever the member's thickness.
// - X load on horizontal plates: the beam's right edge a_4,t = 10 d = 60, S0T a_1 = 5 d = 30; the
//   plates' left end a_3,t = 15 d = 90, S0Sl a_1 = 12 d = 72.
// - Z load on vertical plates: the beam's lower end a_3,t = 90, S0T = 72; the plates' upper end 90,
//   S0Sl = 72.
// - A load the arrangement does not carry: α = 90°, a_1 = 5 d = 30 everywhere, no loaded edge.
const LoadedEdgeCase cNailCases[] = {
    {model::ans1Horizontal, false, 'X', {60, 30, 60, 30, 30, 60, 90, 72, 60, 30, 30, 30}},
    {model::ans2Horizontal, false, 'X', {60, 30, 60, 30, 30, 60, 90, 72, 60, 30, 30, 30}},
    {model::ans1Horizontal, true, 'X', {60, 30, 60, 30, 30, 60, 18, 22.5, 18, 9, 18, 9}},
    {model::ans2Horizontal, true, 'X', {60, 30, 60, 30, 30, 60, 18, 22.5, 18, 9, 18, 9}},
    {model::ans1Horizontal, false, 'Z', {60, 30, 60, 30, 30, 30, 60, 30, 60, 30, 30, 30}},
    {model::ans2Horizontal, false, 'Z', {60, 30, 60, 30, 30, 30, 60, 30, 60, 30, 30, 30}},
    {model::ans1Vertikal, false, 'Z', {60, 72, 90, 30, 30, 30, 90, 72, 60, 30, 30, 30}},
    {model::ans2Vertikal, false, 'Z', {60, 72, 90, 30, 30, 30, 90, 72, 60, 30, 30, 30}},
    {model::ans1Vertikal, true, 'Z', {60, 72, 90, 30, 30, 30, 18, 22.5, 18, 9, 18, 9}},
    {model::ans2Vertikal, true, 'Z', {60, 72, 90, 30, 30, 30, 18, 22.5, 18, 9, 18, 9}},
    {model::ans1Vertikal, false, 'X', {60, 30, 60, 30, 30, 30, 60, 30, 60, 30, 30, 30}},
    {model::ans2Vertikal, false, 'X', {60, 30, 60, 30, 30, 30, 60, 30, 60, 30, 30, 30}},
};

class ALLoadedEdgesTest : public ::testing::Test
{
protected:
    ALLoadedEdgesTest()
    {
        screwPosition.InitDefaultValues();
        nailPosition.InitDefaultValues();
        nailPosition.Seitenlaschen().FSpaltgefaehrdet = false;
    }

    calculation::testing::FixtureCatalogue fx;
    model::TALPosition screwPosition;
    model::TALNailPosition nailPosition;
};

TEST_F(ALLoadedEdgesTest, MinimumDistancesOfTheFourArrangementsWithScrews)
{
    TALCalculation calc(fx.catalogue(), screwPosition, engineering::tcdEC);
    calc.InitResults();
    model::al::TALResult* r = nullptr;
    for (model::al::TALResult* candidate : screwPosition.ResultList())
        if (candidate->Screw == fx.partThread && candidate->Article->Length() == 160)
            r = candidate;
    ASSERT_NE(r, nullptr);
    screwPosition.SetCurrentResult(r);
    for (const LoadedEdgeCase& c : cScrewCases) {
        setUp(screwPosition, c);
        r->AnzahlSchrauben_n0Sl = r->AnzahlSchrauben_n90Sl = 2;
        r->AnzahlSchrauben = 4;
        calc.RunChecksAL();
        expectMinima(*r, c);
    }
}

TEST_F(ALLoadedEdgesTest, MinimumDistancesOfTheFourArrangementsWithNails)
{
    TALNailCalculation calc(fx.catalogue(), nailPosition, engineering::tcdEC);
    calc.InitResults();
    model::alnail::TALNailResult* r = nullptr;
    for (model::alnail::TALNailResult* candidate : nailPosition.ResultList())
        if (candidate->Nail == fx.ringNail && candidate->Article->Length() == 120)
            r = candidate;
    ASSERT_NE(r, nullptr);
    nailPosition.SetCurrentResult(r);
    for (const LoadedEdgeCase& c : cNailCases) {
        setUp(nailPosition, c);
        r->NumberFasteners_n0Sl = r->NumberFasteners_n90Sl = 2;
        r->NumberFasteners = 4;
        calc.RunChecksALNail();
        expectMinima(*r, c);
    }
}

// A joint with two horizontal steel plates and X loads 4 + 3 kN on a beam 120 wide, designed over the
// fixture catalogue: the overlap across the beam is its width. Its right edge is loaded and keeps
// a_4,t = (5 + 5 sin 90°) d (EN 1995-1-1 Table 8.2), the left edge a_4,c = 5 d; the plates' loaded
// left end keeps e_1 = 3 d. The design finds fasteners that fit and carry the load.
TEST_F(ALLoadedEdgesTest, DesignedJointsWithTwoHorizontalPlatesKeepTheLoadedEdgeDistance)
{
    for (model::TALCommonPosition* p : {static_cast<model::TALCommonPosition*>(&screwPosition),
                                        static_cast<model::TALCommonPosition*>(&nailPosition)}) {
        p->Seitenlaschen().FAnordnung = model::ans2Horizontal;
        p->Seitenlaschen().FMaterial = engineering::Steel;
        p->Traeger().FBreite = 120;
        model::TALCommonBelastung& b = p->Belastung();
        b.FStaendigeLastY = 0;
        b.FStaendigeLastX = 4;
        b.FVeraenderlicheLastX = 3;
    }

    // Nails d = 6 through plates 4 thick into a beam 240 deep: the 120 nail reaches 116 of the
    // (240 − 5) / 2 = 117.5 that each side may take. a_4,t = 60, a_4,c = 30, e_1 = 18.
    nailPosition.Seitenlaschen().FHoehe = 4;
    nailPosition.Traeger().FHoehe = 240;
    TALNailCalculation nails(fx.catalogue(), nailPosition, engineering::tcdEC);
    nails.InitResults();
    nails.Calc();
    nails.SelectResult();
    const model::alnail::TALNailResult* nail = nailPosition.CurrentResult();
    ASSERT_NE(nail, nullptr);
    EXPECT_TRUE(nail->IsPlausible);
    EXPECT_TRUE(nail->MaxUtilizationOK);
    EXPECT_DOUBLE_EQ(nail->Abstand_min_a_E90Tr, 60);
    EXPECT_GE(nail->Abstand_a_E90Tr, 60);
    EXPECT_GE(nail->Abstand_a_E90Tl, 30);
    EXPECT_GE(nail->Abstand_a_E0Sll, 18);

    // Screws d = 8 through plates 10 thick into a beam 320 deep: the 160 screw reaches 150 of the
    // (320 − 5) / 2 = 157.5 that each side may take. a_4,t = 80, a_4,c = 40, e_1 = 24.
    screwPosition.Seitenlaschen().FHoehe = 10;
    screwPosition.Traeger().FHoehe = 320;
    TALCalculation screws(fx.catalogue(), screwPosition, engineering::tcdEC);
    screws.InitResults();
    screws.Calc();
    screws.SelectResult();
    const model::al::TALResult* screw = screwPosition.CurrentResult();
    ASSERT_NE(screw, nullptr);
    EXPECT_TRUE(screw->IsPlausible);
    EXPECT_TRUE(screw->MaxAuslastungOK);
    EXPECT_DOUBLE_EQ(screw->Abstand_min_a_E90Tr, 80);
    EXPECT_GE(screw->Abstand_a_E90Tr, 80);
    EXPECT_GE(screw->Abstand_a_E90Tl, 40);
    EXPECT_GE(screw->Abstand_a_E0Sll, 24);
}

} // namespace
} // namespace modules::connection
