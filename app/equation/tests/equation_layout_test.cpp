// Tests of the layout rules with fixed metrics: literals, gap spaces, scripts, fractions and script sizes.
#include "app/equation/equation_metrics.h"
#include "app/equation/equation_renderer.h"
#include "testsupport/test_data.h"

#include <QPainterPath>

#include <gtest/gtest.h>

namespace app::equation {
namespace {

// Every measure derives from the pixel size p of the font (10 pt: 13 px, 8 pt: 11 px, 6 pt: 8 px):
// letters p/2 wide, ink p/2 high above the baseline, line gap 2; the minus sign 1 pixel thick at p/3.
class FixedMetrics : public EquationMetrics
{
public:
    EquationFontMetrics fontMetrics(const EquationFont& font) override
    {
        const int p = pixelSizeOf(font.size);
        EquationFontMetrics m;
        m.tmAscent = p;
        m.tmDescent = p / 4;
        m.tmAveCharWidth = p / 2;
        m.otmAscent = p;
        m.otmDescent = -(p / 4);
        m.otmLineGap = 2;
        m.otmsXHeight = p / 2;
        m.otmsCapEmHeight = p * 3 / 4;
        m.otmEMSquare = 1000;
        m.otmptSubscriptOffset = QPoint(0, 2);
        m.otmptSuperscriptOffset = QPoint(0, p / 2);
        return m;
    }
    EquationGlyphMetrics glyphMetrics(const EquationFont& font, QChar c) override
    {
        const int p = pixelSizeOf(font.size);
        EquationGlyphMetrics g;
        if (c == QChar(0x2212)) {
            g.gmBlackBoxX = p / 2;
            g.gmBlackBoxY = 1;
            g.gmptGlyphOrigin = QPoint(0, p / 3);
        } else if (c == QLatin1Char('-')) {
            g.gmBlackBoxX = p / 4;
            g.gmBlackBoxY = 1;
            g.gmptGlyphOrigin = QPoint(0, p / 3);
        } else {
            g.gmBlackBoxX = p / 2;
            g.gmBlackBoxY = p / 2;
            g.gmptGlyphOrigin = QPoint(0, p / 2);
        }
        return g;
    }
    int textWidth(const EquationFont& font, const QString& text) override
    {
        return static_cast<int>(text.size()) * (pixelSizeOf(font.size) / 2);
    }
    int textHeight(const EquationFont& font, const QString&) override
    {
        const EquationFontMetrics m = fontMetrics(font);
        return m.tmAscent + m.tmDescent;
    }
    QPainterPath glyphOutline(const EquationFont&, QChar, EquationGlyphMetrics& emMetrics) override
    {
        emMetrics = EquationGlyphMetrics();
        return QPainterPath();
    }
};

// Counts how often the layout asks for font metrics: a measure of the work of one layout.
class CountingMetrics : public FixedMetrics
{
public:
    EquationFontMetrics fontMetrics(const EquationFont& font) override
    {
        ++calls;
        return FixedMetrics::fontMetrics(font);
    }
    int calls = 0;
};

struct LayoutCase
{
    const char* formula;
    QSize size;
    int anchorY;
};

// Hand calculations at 10 pt (p 13, script 8 pt: p 11):
// "x": ink 6 high + gap 2 = 8 high, 6 wide, baseline 6 + 1 below the top.
// "x\quad y": the en quad is 6 wide, the quad 18/18 of it.
// "x^2": super dy = min(e - A, -(h - A + round(xh*r) + 1)) with A 7, r 7/13,
//   e = min(round(7*7/13) = 4, 0 + 6) = 4: dy = min(-3, -(7 - 7 + 3 + 1)) = -4;
//   width 6 + 5, ascent max(7, 4 + 6) = 10, descent 1.
// "x_i": sub dy = max(2, 2*6 - 7 - 6 + 1) = 2; width 6 + 5, descent max(1, 7 - 6 + 2) = 3.
// "\frac{a}{b}": rule 1, axis 4, extra width 3: width 6 + 3, height 1 + 8 + 0 + 8, anchor 8 + 4.
TEST(EquationLayout, FixedMetricsTable)
{
    const LayoutCase cases[] = {
        {"x", QSize(6, 8), 7},     {"x\\quad y", QSize(18, 8), 7},     {"x^2", QSize(11, 11), 10},
        {"x_i", QSize(11, 10), 7}, {"\\frac{1}{2}", QSize(9, 17), 12}, {"", QSize(0, 0), 0},
    };
    for (const LayoutCase& c : cases) {
        EquationRenderer renderer(std::make_unique<FixedMetrics>());
        renderer.Settings().SetStrictSyntax(true);
        renderer.Settings().SetFormula(QString::fromUtf8(c.formula));
        EXPECT_EQ(renderer.GetSize(), c.size) << c.formula;
        FixedMetrics metrics;
        EquationCanvas canvas{metrics, nullptr};
        EXPECT_EQ(renderer.RootNode()->GetAnchorPoint(canvas).y(), c.anchorY) << c.formula;
    }
}

TEST(EquationLayout, ScriptSizesFollowTheSymbolFont)
{
    const struct
    {
        int symbolSize;
        int scriptSize;
        int scriptScriptSize;
    } cases[] = {{12, 10, 8}, {10, 8, 6}, {8, 6, 5}, {1, 1, 1}};
    for (const auto& c : cases) {
        EquationRenderer renderer(std::make_unique<FixedMetrics>());
        EquationFont font = renderer.Settings().SymbolFont();
        font.size = c.symbolSize;
        renderer.Settings().SetSymbolFont(font);
        EXPECT_EQ(renderer.RootSettings().ScriptSize(), c.scriptSize) << c.symbolSize;
        EXPECT_EQ(renderer.RootSettings().ScriptScriptSize(), c.scriptScriptSize) << c.symbolSize;
    }
    // Given sizes stand; the scale applies to all sizes, ties to the even number.
    EquationRenderer renderer(std::make_unique<FixedMetrics>());
    renderer.Settings().SetScriptScriptSize(5);
    renderer.Settings().SetScaleFactor(2.5);
    EXPECT_EQ(renderer.RootSettings().ScriptSize(), 20);
    EXPECT_EQ(renderer.RootSettings().ScriptScriptSize(), 12);
    EXPECT_EQ(renderer.RootSettings().SymbolFont().size, 25);
}

TEST(EquationLayout, FontsOfTheTokens)
{
    EquationRenderer renderer(std::make_unique<FixedMetrics>());
    renderer.Settings().SetStrictSyntax(true);
    renderer.Settings().SetFormula(QStringLiteral("x^2+\\text{ab}_{\\sqrt[3]{y}}"));
    const auto& children = renderer.RootNode()->ChildList();
    // Letters are italic, numbers and operators upright.
    const TCustomToken* x = children[0].get();
    EXPECT_TRUE(x->Font().italic);
    const TCustomToken* two = x->SuperScriptToken()->ChildList()[0]->ChildList()[0].get();
    EXPECT_FALSE(two->Font().italic);
    EXPECT_EQ(two->Font().size, 8);
    // Children: x, a gap, +, \text (no gap before \text).
    ASSERT_EQ(children.size(), 4u);
    const TCustomToken* plus = children[2].get();
    EXPECT_FALSE(plus->Font().italic);
    EXPECT_EQ(plus->Font().size, 10);
    // \text at level 0 keeps the symbol font's size; the root index is at script-script size.
    const TCustomToken* text = children[3].get();
    EXPECT_EQ(text->ChildList()[0]->Font().size, 10);
    const TCustomToken* root = text->SubScriptToken()->ChildList()[0]->ChildList()[0]->ChildList()[0].get();
    const TCustomToken* index = root->ChildList()[0]->ChildList()[0]->ChildList()[0].get();
    EXPECT_EQ(index->Font().size, 6);
}

// Italic letters whose ink leans past their boxes: an italic "E" 2 pixels left of its origin, an
// italic "I" 3 pixels right of its advance.
class LeaningMetrics : public FixedMetrics
{
public:
    EquationGlyphMetrics glyphMetrics(const EquationFont& font, QChar c) override
    {
        EquationGlyphMetrics g = FixedMetrics::glyphMetrics(font, c);
        if (font.italic && c == QLatin1Char('E'))
            g.gmptGlyphOrigin.setX(-2);
        if (font.italic && c == QLatin1Char('I'))
            g.gmBlackBoxX += 3;
        return g;
    }
};

// Brackets keep clear of the italic letters they enclose (the beam strengthening's "(EI)_ef"): at 10 pt
// letters and the en quad are 6 wide, a delimiter 6 + 1 and the row 1 more; the gap between letters
// is 3/18 of the en quad, 1. "(EI)": 6 + 1 + 6 in the row, 7 + 7 + 1 around it, and the overhangs 2
// at the left and 3 at the right. Upright content and a fraction end take none.
TEST(EquationLayout, BracketsKeepClearOfItalicOverhangs)
{
    const struct
    {
        const char* formula;
        int width;
    } cases[] = {
        {"(EI)", 13 + 15 + 2 + 3}, {"(EI)_{ef}", 13 + 15 + 2 + 3 + 2 * 5},  {"(IE)", 13 + 15},
        {"(12)", 12 + 15},         {"\\left(\\frac{E}{I}\\right)", 9 + 15},
    };
    for (const auto& c : cases) {
        EquationRenderer renderer(std::make_unique<LeaningMetrics>());
        renderer.Settings().SetFormula(QString::fromUtf8(c.formula));
        EXPECT_EQ(renderer.GetSize().width(), c.width) << c.formula;
    }
}

TEST(EquationLayout, AlignedAnchor)
{
    const QSize formula(40, 20);
    const QPoint anchor(0, 15);
    const QRect area(0, 0, 50, 30);
    EXPECT_EQ(EquationRenderer::alignedAnchor(formula, anchor, area, taLeftJustify, taAlignTop),
              QPoint(0, 15));
    EXPECT_EQ(EquationRenderer::alignedAnchor(formula, anchor, area, taCenter, taVerticalCenter),
              QPoint(5, 20));
    EXPECT_EQ(EquationRenderer::alignedAnchor(formula, anchor, area, taRightJustify, taAlignBottom),
              QPoint(10, 25));
    // A formula wider than its area is moved left by half the excess, rounded toward zero.
    EXPECT_EQ(EquationRenderer::alignedAnchor(QSize(53, 20), anchor, area, taCenter, taAlignTop),
              QPoint(-1, 15));
}

// Every token is measured once: empty scripts (of no size) nested twelve deep take twice the work of
// six levels, not the 3^6 times of a layout that measures a token of no size anew each time it is
// asked; and the formula's height stays finite and positive.
TEST(EquationLayout, WorkGrowsLinearlyWithNestedScripts)
{
    const auto layoutCalls = [](int aLevels) {
        auto metrics = std::make_unique<CountingMetrics>();
        CountingMetrics* counting = metrics.get();
        EquationRenderer renderer(std::move(metrics));
        renderer.Settings().SetStrictSyntax(true);
        renderer.Settings().SetFormula(QStringLiteral("s") + QString(aLevels, QLatin1Char('^')));
        EXPECT_FALSE(renderer.SyntaxError()) << aLevels;
        counting->calls = 0;
        const QSize size = renderer.GetSize();
        EXPECT_GT(size.height(), 0) << aLevels;
        EXPECT_LT(size.height(), 100000) << aLevels;
        return counting->calls;
    };
    const int six = layoutCalls(6);
    const int twelve = layoutCalls(12);
    EXPECT_GT(six, 0);
    EXPECT_LE(twelve, 3 * six);
}

// Each token's font is set once per pass over the tree: the fonts of nested scripts and of nested
// "\left" groups, which a script size or an upright style of their own changes for their content, take
// work that grows with the number of tokens, not twice the work for each further level.
TEST(EquationLayout, FontWorkGrowsLinearlyWithNesting)
{
    // The font settings of one pass over the tree of the markup.
    const auto fontsSet = [](const QString& aMarkup) {
        EquationRenderer renderer(std::make_unique<FixedMetrics>());
        renderer.Settings().SetFormula(aMarkup);
        const std::int64_t before = renderer.RootSettings().FontsSet();
        renderer.UpdateRootSettings();
        return renderer.RootSettings().FontsSet() - before;
    };
    const auto nested = [](const QString& aOpen, const QString& aClose, int aLevels) {
        return aOpen.repeated(aLevels) + QStringLiteral("x") + aClose.repeated(aLevels);
    };
    const struct
    {
        const char* what;
        QString open;
        QString close;
    } cases[] = {
        {"groups", QStringLiteral("\\left("), QStringLiteral("\\right)")},
        {"scripts", QStringLiteral("x^{"), QStringLiteral("}")},
        {"groups in scripts", QStringLiteral("x^{\\left("), QStringLiteral("\\right)}")},
    };
    for (const auto& c : cases) {
        const std::int64_t six = fontsSet(nested(c.open, c.close, 6));
        const std::int64_t twelve = fontsSet(nested(c.open, c.close, 12));
        EXPECT_GT(six, 6) << c.what;
        EXPECT_LE(twelve, 3 * six) << c.what;
    }
    // Markup that a fuzz target found to take 97 s where its first half took 0.8 s.
    const QString found = QString::fromLatin1(
        testsupport::TestData("app/equation/fuzz/seeds/app_equation_markup_fuzz/nested-left-groups"));
    ASSERT_EQ(found.size(), 65);
    EXPECT_LE(fontsSet(found), 3 * fontsSet(found.left(32)));
}

} // namespace
} // namespace app::equation
