// Tests of the reference-text rule and the utilisation rule shared by all verifications.
#include "engineering/timber/design_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engineering {
namespace {

constexpr double designTypesInf = std::numeric_limits<double>::infinity();
constexpr double designTypesNan = std::numeric_limits<double>::quiet_NaN();

// With the date the whole standard text is kept, and without it only the trailing parenthesised
// date is removed, so the amendment line keeps its date only when withDate is true.
TEST(TimberReference, DateRuleDropsOnlyTheLastDate)
{
    struct Case
    {
        TTCD tcd;
        bool withDate;
        QString expected;
    };
    const Case cases[] = {
        {tcdEC, true, QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\nc")},
        {tcdEC, false, QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2\r\nc")},
        {tcdEC_DE, false, QStringLiteral("DIN EN 1995-1-1/NA\r\nc")},
        {tcdEC_CZ, false, QStringLiteral("ČSN EN 1995-1-1 NA\r\nc")},
        {tcdEC_UK, false, QStringLiteral("NA to BS EN 1995-1-1:2004+A1:2008\r\nc")},
        {tcdEC_AT, false, QStringLiteral("ÖNORM B 1995-1-1\r\nc")},
        {tcdDIN, true, QString()}, // no standard: no line break either
        {TTCD(9), true, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildVerweis(StandardText(c.tcd), QStringLiteral("c"), c.withDate), c.expected)
            << int(c.tcd);
    // VerweisEC with a runtime clause produces the dated text, the same as BuildVerweis with
    // withDate true.
    EXPECT_EQ(VerweisEC(QStringLiteral("8.7.2 (5) (8.40a)")),
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n8.7.2 (5) (8.40a)"));
}

// The shared texts of a fixed clause are the texts the rule builds, with and without the date.
TEST(TimberReference, SharedTextsOfAClauseAreTheBuiltOnes)
{
    // These forms take the clause as a template argument, and each must equal what BuildVerweis
    // composes from the same standard and clause.
    EXPECT_EQ(VerweisEC<"6.1.7 (2) (6.13a)">(),
              QStringLiteral("EN 1995-1-1 (2010-12), EN 1995-1-1/A2 (2014-07)\r\n6.1.7 (2) (6.13a)"));
    EXPECT_EQ((Verweis<tcdEC_DE, "NCI 3.1.3 (NA.3)">(false)),
              QStringLiteral("DIN EN 1995-1-1/NA\r\nNCI 3.1.3 (NA.3)"));
    EXPECT_EQ((Verweis<tcdEC_DE, "NCI 3.1.3 (NA.3)">(true)),
              QStringLiteral("DIN EN 1995-1-1/NA (2013-08)\r\nNCI 3.1.3 (NA.3)"));
    // VerweisOf takes the standard text itself instead of a TTCD, and false strips only its
    // trailing date.
    EXPECT_EQ((VerweisOf<"EN 1995-1-1/A2 (2014-07)", "6.1.5 (1)">(false)),
              QStringLiteral("EN 1995-1-1/A2\r\n6.1.5 (1)"));
    EXPECT_EQ((VerweisOf<"EN 1995-1-1/A2 (2014-07)", "6.1.5 (1)">(true)),
              QStringLiteral("EN 1995-1-1/A2 (2014-07)\r\n6.1.5 (1)"));
}

// SetText shares texts it composed before: a text of the same length from other parts, or the same
// characters split otherwise, must not be taken for it.
TEST(TimberReference, SetTextComposesTheParts)
{
    struct Case
    {
        std::initializer_list<QStringView> parts;
        QString expected;
    };
    const Case cases[] = {
        {{u"F_{t,Rk", u",1", u"}"}, QStringLiteral("F_{t,Rk,1}")},
        {{u"F_{t,Rk", u",2", u"}"}, QStringLiteral("F_{t,Rk,2}")},
        {{u"F_{t,Rk,", u"1}"}, QStringLiteral("F_{t,Rk,1}")},
        {{u"", u"x", u""}, QStringLiteral("x")},
        {{}, QString()},
    };
    // The start value has the same length as the first expected text but different characters, so
    // SetText cannot keep it on a length match alone.
    QString text = QStringLiteral("F_{t,Rk,9}");
    for (const Case& c : cases) {
        SetText(text, c.parts);
        EXPECT_EQ(text, c.expected);
        // Each case also starts from an empty string, so the result must not depend on what text
        // held before.
        QString fresh;
        SetText(fresh, c.parts);
        EXPECT_EQ(fresh, c.expected);
    }
}

// Auslastung returns action over resistance in percent, so 5 over 10 gives 50, and a negative
// action gives a negative percentage.
TEST(TimberUtilisation, ResistanceThatCannotCarryGivesInfinity)
{
    EXPECT_DOUBLE_EQ(Auslastung(5, 10), 50);
    EXPECT_DOUBLE_EQ(Auslastung(-5, 10), -50);
    // A resistance that is zero, negative, NaN or infinite yields infinity, so the verdict cannot
    // pass.
    for (double r : {0.0, -0.0, -3.0, designTypesNan, designTypesInf})
        EXPECT_EQ(Auslastung(1, r), designTypesInf) << r;
    EXPECT_EQ(Auslastung(0, 0), designTypesInf); // zero over zero never passes
    // A NaN action is not turned into infinity; it passes through as NaN.
    EXPECT_TRUE(std::isnan(Auslastung(designTypesNan, 10)));
}

// The verdict takes the larger of the two load cases as FMaxAuslastung and passes when it is at
// most the limit, adding no message.
TEST(TimberUtilisation, VerdictOfFirstGenerationRecord)
{
    struct Case
    {
        TLC2Double eta;
        double limit;
        bool ok;
        double max;
    };
    const Case cases[] = {
        {{0, 0}, 0, true, 0},         // limit never set: only 0 passes
        {{0.1, 0}, 0, false, 0.1},    // ... any positive utilisation fails
        {{100, 100}, 100, true, 100}, // equality passes
        {{99, 100.01}, 100, false, 100.01},
        {{-20, -30}, 100, true, -20}, // a negative action passes
    };
    for (const Case& c : cases) {
        // A fresh record per case keeps messages and the earlier verdict out of the next case.
        TNachweis n;
        n.FAuslastung = c.eta;
        n.FMaxMoeglicheAuslastung = c.limit;
        ApplyVerdict(n);
        EXPECT_EQ(n.FIsAuslastungOK, c.ok) << c.eta[0] << " " << c.eta[1];
        EXPECT_DOUBLE_EQ(n.FMaxAuslastung, c.max);
        EXPECT_TRUE(n.FMessages.isEmpty());
    }
}

TEST(TimberUtilisation, NotANumberOrInfinityNeverPasses)
{
    // In either load case; a plain "eta1 >= eta2 ? eta1 : eta2" would let a NaN in load
    // case 1 hide behind load case 2.
    for (const TLC2Double& eta : {TLC2Double{designTypesNan, 5}, TLC2Double{5, designTypesNan}}) {
        TNachweisLC2V2 n;
        n.FAuslastung.FWert = eta;
        n.FMaxMoeglicheAuslastung = 100;
        ApplyVerdict(n);
        EXPECT_FALSE(n.FIsAuslastungOK);
        // The NaN becomes the maximum instead of being lost to the other load case, and a
        // UtilisationNotANumber message is recorded.
        EXPECT_TRUE(std::isnan(n.FMaxAuslastung));
        EXPECT_TRUE(n.FMessages.contains(DesignMessageId::UtilisationNotANumber));
    }
    TNachweisV2 single;
    // Auslastung(1, 0) is infinite, which the verdict reports as NoResistance rather than as NaN.
    single.FAuslastung.FWert = Auslastung(1, 0);
    single.FMaxMoeglicheAuslastung = 100;
    ApplyVerdict(single);
    EXPECT_FALSE(single.FIsAuslastungOK);
    EXPECT_TRUE(single.FMessages.contains(DesignMessageId::NoResistance));
}

TEST(TimberUtilisation, MessageMakesTheVerdictFail)
{
    TNachweis n;
    n.FMaxMoeglicheAuslastung = 100;
    // CheckDivisor returns false for zero and records the symbol. A nonzero divisor returns true
    // and adds nothing.
    EXPECT_FALSE(CheckDivisor(0, QStringLiteral("A_{ef}"), n.FMessages));
    EXPECT_TRUE(CheckDivisor(2, QStringLiteral("b"), n.FMessages));
    ApplyVerdict(n);
    EXPECT_FALSE(n.FIsAuslastungOK);
    // ASSERT stops the test before items()[0] is read if the count is wrong.
    ASSERT_EQ(n.FMessages.items().size(), 1);
    EXPECT_EQ(n.FMessages.items()[0].symbol, QStringLiteral("A_{ef}"));
    n.FMessages.add(DesignMessageId::InvalidDivisor, QStringLiteral("A_{ef}"));
    // A message with the same id and symbol as an existing one is not stored twice.
    EXPECT_EQ(n.FMessages.items().size(), 1); // added once
}

TEST(TimberRecords, StartZeroed)
{
    const TNachweisLC2V2 lc2;
    EXPECT_EQ(lc2.FAuslastung.FWert, (TLC2Double{0, 0}));
    EXPECT_EQ(lc2.FMaxMoeglicheAuslastung, 0);
    EXPECT_FALSE(lc2.FVerweisWithDate);
    EXPECT_TRUE(lc2.FAuslastung.FErgebnis.isEmpty());
    const TNachweisS6 s6;
    // Every entry of the S6 utilisation array starts at zero as well.
    for (double v : s6.FAuslastung)
        EXPECT_EQ(v, 0);
}

} // namespace
} // namespace engineering
