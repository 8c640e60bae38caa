// Tests of the formula tree's size and drawing rules with fixed metrics (a text is size/2 wide per
// character and size high).
#include "app/formula/formel_baum.h"
#include "app/formula/formel_utils.h"
#include "app/formula/tests/recording_device.h"

#include <gtest/gtest.h>

namespace app::formula {
namespace {

using testing::FixedFormelMetrics;
using testing::RecordingDevice;

FormelFont fontOf(int size)
{
    FormelFont font;
    font.size = size;
    return font;
}

struct Drawn
{
    QRect box;
    RecordingDevice device;
    QString error;
};

Drawn drawFormula(const QString& formel, int size, double subScriptSize = 0.6, TFormelBaum* keep = nullptr)
{
    TFormelBaum local;
    TFormelBaum& baum = keep ? *keep : local;
    FixedFormelMetrics metrics;
    Drawn drawn;
    baum.Init(formel, fontOf(size), QPoint(0, 0), false, subScriptSize, 0.6);
    FormelCanvas measuring(metrics);
    drawn.box = baum.GetGroesse(measuring);
    FormelCanvas canvas(metrics, &drawn.device);
    baum.DrawBaum(canvas, fontOf(size), false, true);
    drawn.error = baum.MarkupError();
    return drawn;
}

TEST(FormelBaum, WhatTheMarkupShows)
{
    const struct
    {
        const char* formel;
        QStringList texts;
    } cases[] = {
        {"x", {"x"}},
        {"{a}over{b}", {"a", "b"}},
        {"{{a}over{b}}={c}", {"a", "b", " = ", "c"}},
        {"SQRT{x}", {"SQRT"}},
        {"nroot{3}{x}", {}},
        {"over{a}", {}},
        {"foo{x}", {"foo{x}"}},
        {"{a}{b}", {"{a}{b}"}},
        {"{a} = {b}", {" = "}},
        {"-{x}", {"-", "x"}},
        {"+-{x}", {"\u00B1", "x"}},
        {"{a}slash{b}", {"a", " / ", "b"}},
        {"{a}<={b}", {"a", " \u2264 ", "b"}},
        {"Max({x}", {"Max(", "x", ")"}},
    };
    for (const auto& c : cases) {
        const Drawn drawn = drawFormula(QString::fromUtf8(c.formel), 12);
        EXPECT_EQ(drawn.device.textList(), c.texts) << c.formel;
        EXPECT_TRUE(drawn.error.isEmpty()) << c.formel;
    }
}

TEST(FormelBaum, TextAfterTheRightGroupIsShownPlainAndReported)
{
    const Drawn drawn = drawFormula(QStringLiteral("{a}+{b}-{c}"), 12);
    EXPECT_EQ(drawn.device.textList(), QStringList({QStringLiteral("{a}+{b}-{c}")}));
    EXPECT_FALSE(drawn.error.isEmpty());
    EXPECT_TRUE(drawn.error.contains(QStringLiteral("-{c}")));
    // An error deep in the tree shows the whole formula.
    const Drawn nested = drawFormula(QStringLiteral("{x}={{a}+{b}-{c}}"), 12);
    EXPECT_EQ(nested.device.textList(), QStringList({QStringLiteral("{x}={{a}+{b}-{c}}")}));
    EXPECT_FALSE(nested.error.isEmpty());
}

// Sizes by hand: a text is size/2 wide per character and size high.
TEST(FormelBaum, SizeRules)
{
    const struct
    {
        const char* formel;
        QSize size;
    } cases[] = {
        {"x", QSize(6, 12)},
        // i at trunc(12 * 0.6) = 7: 3 wide, 7 high; height 12 + trunc(7 * 0.4).
        {"{x}_{i}", QSize(9, 14)},
        // 2 at 7: width 6 + 3, height 12 + trunc(0.4 * 7).
        {"{x}^{2}", QSize(9, 14)},
        // The index (3 wide) is not wider than the exponent (3 wide): the power's box.
        {"{{x}^{2}}_{i}", QSize(9, 14)},
        {"{a}over{bb}", QSize(12, 24)},
        // Both entries at trunc(12 * 2/3) = 8: 4 wide, 8 high.
        {"{n}binom{k}", QSize(4, 16)},
        // " = " is 18 wide at 12.
        {"{a}={b}", QSize(30, 12)},
        // "(" and ")" at 12 before the argument.
        {"({x}", QSize(18, 12)},
        // (12 div 2) * 2 for the two brackets.
        {"[{x}", QSize(18, 12)},
        // sqrt: 6 div 3 + trunc(6 * 0.2) + 6 wide, 12 + round(1.2) high.
        {"sqrt{x}", QSize(9, 13)},
        // The sigma at 18: 9 wide and 18 high.
        {"sum{x}", QSize(15, 18)},
        // The index 3 at 8 (4 wide, 8 high) and x at 12 (6 wide); the strokes 2 * ((6 div 2) div 2),
        // the radicand 6 div 3 further in, one pixel for the end of the pen (width 12 div 20 = 0).
        {"{3}nroot{x}", QSize(4 + 2 + 2 + 6 + 1, 8 + 12)},
        {"", QSize(0, 0)},
    };
    for (const auto& c : cases) {
        const Drawn drawn = drawFormula(QString::fromUtf8(c.formel), 12);
        EXPECT_EQ(drawn.box.size(), c.size) << c.formel;
    }
}

// Found by fuzzing: roots nested a hundred deep grow by a fifth on every level, which overflowed the
// sizes; they stop growing at ten million pixels each way and are measured and drawn.
TEST(FormelBaum, DeeplyNestedRootsStayWithinTheirBound)
{
    QString formel = QStringLiteral("x");
    for (int i = 0; i < 150; ++i)
        formel = QStringLiteral("sqrt{%1}").arg(formel);
    const Drawn drawn = drawFormula(formel, 12);
    EXPECT_TRUE(drawn.error.isEmpty()) << drawn.error.toStdString();
    EXPECT_EQ(drawn.box.size(), QSize(10'000'000, 10'000'000));
}

TEST(FormelBaum, ChildFontSizes)
{
    FixedFormelMetrics metrics;
    TFormelBaum baum;
    FormelCanvas canvas(metrics);

    baum.Init(QStringLiteral("{x}_{i}"), fontOf(12), QPoint(0, 0), false, 0.6, 0.6);
    baum.GetGroesse(canvas);
    EXPECT_EQ(baum.Wurzel()->RechtesKind()->FontSize(), 7);

    baum.Init(QStringLiteral("{n}binom{k}"), fontOf(12), QPoint(0, 0), false, 0.6, 0.6);
    baum.GetGroesse(canvas);
    EXPECT_EQ(baum.Wurzel()->LinkesKind()->FontSize(), 8);
    EXPECT_EQ(baum.Wurzel()->RechtesKind()->FontSize(), 8);

    // The sigma leaves the canvas at one and a half times the node's size.
    baum.Init(QStringLiteral("sum{x}"), fontOf(12), QPoint(0, 0), false, 0.6, 0.6);
    baum.GetGroesse(canvas);
    EXPECT_EQ(canvas.Font().size, 18);

    // 5 * 0.6 is just below 3 in the factor's binary value.
    baum.Init(QStringLiteral("{x}_{i}"), fontOf(5), QPoint(0, 0), false, 0.6, 0.6);
    baum.GetGroesse(canvas);
    EXPECT_EQ(baum.Wurzel()->RechtesKind()->FontSize(), 2);
}

TEST(FormelBaum, SquareBracketsAtTwelve)
{
    const BracketMeasures b = bracketMeasures(12);
    EXPECT_EQ(b.thickness, 2);
    EXPECT_EQ(b.tick, 5);
    EXPECT_EQ(b.inset, 1);
    EXPECT_EQ(b.advance, 6);
    EXPECT_EQ(bracketMeasures(9).tick, 4);

    const Drawn drawn = drawFormula(QStringLiteral("[{x}"), 12);
    // The content starts one bracket advance to the right.
    ASSERT_EQ(drawn.device.texts.size(), 1u);
    EXPECT_EQ(drawn.device.texts[0].at, QPoint(6, 0));
    ASSERT_EQ(drawn.device.filled.size(), 6u);
    // Opening bracket: bar, top tick, bottom tick; x 6 wide and 12 high.
    EXPECT_EQ(drawn.device.filled[0], QRect(QPoint(0, 1), QPoint(1, 11)));
    EXPECT_EQ(drawn.device.filled[1], QRect(QPoint(0, 1), QPoint(4, 2)));
    EXPECT_EQ(drawn.device.filled[2], QRect(QPoint(0, 10), QPoint(4, 11)));
    // Closing bracket mirrored at 12 + 6.
    EXPECT_EQ(drawn.device.filled[3], QRect(QPoint(16, 1), QPoint(17, 11)));
}

TEST(FormelBaum, RootsUseAGeometricPenOfOneTwentiethOfTheSize)
{
    EXPECT_EQ(rootPenWidth(12), 0);
    EXPECT_EQ(rootPenWidth(40), 2);
    const Drawn drawn = drawFormula(QStringLiteral("sqrt{x}"), 12);
    ASSERT_EQ(drawn.device.polylineWidths.size(), 1u);
    EXPECT_EQ(drawn.device.polylineWidths[0], 0);
    // g = trunc(6 * 0.2) = 1, c = 6 div 3 = 2; the radicand at (g + c, trunc(12 * 0.1)).
    ASSERT_EQ(drawn.device.texts.size(), 1u);
    EXPECT_EQ(drawn.device.texts[0].at, QPoint(3, 1));
    EXPECT_EQ(drawn.device.polylines[0].back(), QPoint(1 + 6 + 2, 1));
}

TEST(FormelBaum, FractionBars)
{
    // Equal widths: the bar one pen width above the denominator.
    Drawn equal = drawFormula(QStringLiteral("{a}over{b}"), 12);
    ASSERT_EQ(equal.device.lines.size(), 1u);
    EXPECT_EQ(equal.device.lines[0], std::make_pair(QPoint(0, 12), QPoint(6, 12)));
    EXPECT_EQ(equal.device.texts[1].at, QPoint(0, 13));
    // A wider numerator: the denominator touches the bar and is centred.
    Drawn wide = drawFormula(QStringLiteral("{aa}over{b}"), 12);
    EXPECT_EQ(wide.device.lines[0], std::make_pair(QPoint(0, 12), QPoint(12, 12)));
    EXPECT_EQ(wide.device.texts[1].at, QPoint(3, 12));
    // A fraction of fractions with equal widths: the bar a fifth wider than the box.
    Drawn nested = drawFormula(QStringLiteral("{{aaaaa}over{b}}over{ccccc}"), 12);
    ASSERT_EQ(nested.device.lines.size(), 2u);
    EXPECT_EQ(nested.device.lines[1], std::make_pair(QPoint(0, 24), QPoint(36, 24)));
}

TEST(FormelBaum, SignAfterAPowerHasTheBaseSize)
{
    const Drawn drawn = drawFormula(QStringLiteral("{{x}^{2}}+{1}"), 12);
    ASSERT_EQ(drawn.device.texts.size(), 4u);
    EXPECT_EQ(drawn.device.texts[2].text, QStringLiteral(" + "));
    EXPECT_EQ(drawn.device.texts[2].size, 12);
    // After a binomial the sign takes the size its entries left.
    const Drawn binom = drawFormula(QStringLiteral("{{n}binom{k}}={x}"), 12);
    ASSERT_EQ(binom.device.texts.size(), 4u);
    EXPECT_EQ(binom.device.texts[2].size, 8);
}

TEST(FormelBaum, DisabledFormulaIsEmbossed)
{
    FixedFormelMetrics metrics;
    TFormelBaum baum;
    baum.Init(QStringLiteral("x"), fontOf(12), QPoint(10, 20), false, 0.6, 0.6);
    FormelCanvas measuring(metrics);
    baum.GetGroesse(measuring);
    RecordingDevice device;
    FormelCanvas canvas(metrics, &device);
    baum.DrawBaum(canvas, fontOf(12), true, false);
    ASSERT_EQ(device.texts.size(), 2u);
    EXPECT_EQ(device.texts[0].at, QPoint(11, 21));
    EXPECT_EQ(device.texts[1].at, QPoint(10, 20));
    // With size rectangles every node's box is outlined.
    EXPECT_EQ(device.outlined.size(), 2u);
    EXPECT_EQ(device.outlined[1], QRect(10, 20, 6, 12));
}

TEST(FormelBaum, NoFormulaMeasuresEmpty)
{
    FixedFormelMetrics metrics;
    TFormelBaum baum;
    FormelCanvas canvas(metrics);
    EXPECT_TRUE(baum.GetGroesse(canvas).isEmpty());
}

// Everything an n-th root draws lies inside the box that measuring gave it (the report's picture
// has exactly that size): the texts of the index and the radicand, and the polyline with the
// square end of its pen.
TEST(FormelBaum, NthRootDrawsInsideItsBox)
{
    const char* formulas[] = {
        "{3}nroot{x}",
        "{n}nroot{{a}over{b}}",
        "{{1}over{3}}nroot{{x}^{2}}",
        "{3}nroot{{a}+{bb}}",
    };
    for (const char* formula : formulas) {
        for (const int size : {12, 20, 40}) {
            const Drawn drawn = drawFormula(QString::fromUtf8(formula), size);
            const QRect box = drawn.box;
            ASSERT_FALSE(box.isEmpty()) << formula;
            for (const testing::TextRecord& t : drawn.device.texts) {
                const QRect cell(t.at, QSize(int(t.text.size()) * (t.size / 2), t.size));
                EXPECT_TRUE(box.contains(cell)) << formula << " at " << size << ": " << t.text.toStdString();
            }
            ASSERT_EQ(drawn.device.polylines.size(), 1u) << formula;
            const int cap = (std::max(1, drawn.device.polylineWidths[0]) + 1) / 2;
            for (const QPoint& p : drawn.device.polylines[0]) {
                EXPECT_LE(p.x() + cap, box.right() + 1) << formula << " at " << size;
                EXPECT_LE(p.y() + cap, box.bottom() + 1) << formula << " at " << size;
                EXPECT_GE(p.x() - cap, box.left() - 1) << formula << " at " << size;
                EXPECT_GE(p.y() - cap, box.top() - 1) << formula << " at " << size;
            }
        }
    }
}

} // namespace
} // namespace app::formula
