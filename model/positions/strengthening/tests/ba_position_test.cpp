// Beam strengthening position: the deflection limits that were never set, the precamber and the
// input ranges of values read from a file.
#include "model/positions/strengthening/ba_position.h"

#include "engineering/timber/member_verifications.h"
#include "model/positions/tests/position_json.h"

#include <gtest/gtest.h>

namespace model {
namespace {

using testing::readJson;

// The deflection check of a beam of the position's span with the position's limits.
engineering::TNachweisDurchbiegung deflection(const TBABelastung& loads, double span)
{
    engineering::TNachweisDurchbiegung check;
    check.FEI_ef = 1e12; // N·mm²
    check.Fl = span;
    check.Fg_k = 1; // N/mm
    check.FNutzungsklasse = engineering::nkl1;
    check.Fw_inst_user = loads.FDurchbiegung_winst;
    check.Fw_netfin_user = loads.FDurchbiegung_wnetfin;
    check.Fw_fin_user = loads.FDurchbiegung_wfin;
    check.FMaxMoeglicheAuslastung = 100;
    engineering::MemberVerifications::CalcNachweisDurchbiegung(check);
    return check;
}

TEST(BAPosition, LimitsThatWereNeverSetFailTheDeflectionCheck)
{
    TBAPosition position;
    position.InitDefaultValues();
    const TBABelastung& loads = position.Belastung();
    EXPECT_FALSE(loads.FIsUserDurchbiegung_winst || loads.FIsUserDurchbiegung_wnetfin ||
                 loads.FIsUserDurchbiegung_wfin);
    EXPECT_EQ(loads.FDurchbiegung_winst, 0);
    const double span = position.Auflager().FStuetzweite * 1000; // 3.75 m in mm

    // Span / 0 would be an infinite limit; a limit that is not set fails instead, with a message.
    const engineering::TNachweisDurchbiegung unset = deflection(loads, span);
    EXPECT_FALSE(unset.FIsAuslastungOK);
    EXPECT_TRUE(unset.FMessages.contains(engineering::DesignMessageId::InvalidDivisor));

    // A limit given as 300 means span / 300: 3750 / 300 = 12.5 mm.
    position.Belastung().FDurchbiegung_winst = 300;
    position.Belastung().FDurchbiegung_wnetfin = 300;
    position.Belastung().FDurchbiegung_wfin = 200;
    const engineering::TNachweisDurchbiegung set = deflection(position.Belastung(), span);
    EXPECT_DOUBLE_EQ(set.Fw_inst_max, 12.5);
    EXPECT_DOUBLE_EQ(set.Fw_fin_max, 18.75);
    EXPECT_TRUE(set.FMessages.isEmpty());
}

TEST(BAPosition, PrecamberAndUserLimitsReadFromAFile)
{
    TBAPosition position;
    QStringList notes;
    ASSERT_TRUE(readJson(position,
                         QStringLiteral(R"({"FBelastung":{"FUeberhoehung":12,"FIsUserDurchbiegung_winst":true,
        "FDurchbiegung_winst":400,"FIsUserDurchbiegung_wfin":true,"FDurchbiegung_wfin":0,
        "FIsUserDurchbiegung_wnetfin":true,"FDurchbiegung_wnetfin":-300,"FKombinationsbeiwert":-1,
        "FTSBWVeraenderlicheLast":0}})"),
                         &notes));
    const TBABelastung& loads = position.Belastung();
    EXPECT_EQ(loads.FUeberhoehung, 12);
    EXPECT_TRUE(loads.FIsUserDurchbiegung_winst);
    EXPECT_EQ(loads.FDurchbiegung_winst, 400);
    // A user limit that is not set goes back to the design code's limit; one below the page's
    // least divisor becomes that.
    EXPECT_FALSE(loads.FIsUserDurchbiegung_wfin);
    EXPECT_TRUE(loads.FIsUserDurchbiegung_wnetfin);
    EXPECT_EQ(loads.FDurchbiegung_wnetfin, 100);
    EXPECT_EQ(loads.FKombinationsbeiwert, 0);
    EXPECT_EQ(loads.FTSBWVeraenderlicheLast, 1);
    EXPECT_EQ(notes.size(), 4) << notes.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace model
