// Tests of the equation parser: token trees, gap spaces, own parsing rules and syntax errors.
#include "app/equation/tests/describe_tree.h"

#include "app/equation/equation_settings.h"

#include <gtest/gtest.h>

namespace app::equation {
namespace {

using testing::describe;
using testing::describeChildren;

std::unique_ptr<TRootToken> parse(const QString& formula, bool strict = true)
{
    TEquationSettings settings;
    settings.SetStrictSyntax(strict);
    settings.SetFormula(formula);
    return TRootToken::CreateRootnode(settings);
}

struct TreeCase
{
    const char* formula;
    const char* tree;
};

// Gap spaces in eighteenths of an en quad; "−" is the minus sign the preprocessor makes of "-".
TEST(EquationParser, TreesWithTheirGapSpaces)
{
    const TreeCase cases[] = {
        {"2x", "2 3/18 x"},
        {"a+b", "a 4/18 + 4/18 b"},
        {"-b", "\u2212 b"},
        {"a=-b", "a 4/18 = 4/18 \u2212 b"},
        {"x3", "x 4/18 3"},
        {"\\frac{1}{2}", "frac({1} {2})"},
        {"\\FRAC{1}{2}", "frac({1} {2})"},
        {"\\frac 1 2", "frac(1 2)"},
        // A gap between two letters also lands between the arguments; the layout takes the
        // first and the last child as numerator and denominator.
        {"\\frac{a}{b}", "frac({a} 3/18 {b})"},
        {"\\binom{1}{2}", "binom({1} {2})"},
        {"x^23", "x^(23)"},
        {"x^ab", "x^(a) 3/18 b"},
        {"x_1^2", "x_(1)^(2)"},
        {"^2", "''^(2)"},
        {"\\sqrt[3]{x}", "sqrt(index([3]) {x})"},
        {"\\sqrt{x}", "sqrt({x})"},
        {"\\sqrt x", "sqrt(x)"},
        {"\\left( a \\right]", "left(a)"},
        {"(a)", "group(( a ))"},
        {"\\text{a b}", "text(a b)"},
        {"\\textx+y", "text(x) 4/18 + 4/18 y"},
        {"\\sin x", "math(sin) 4/18 x"},
        {"1\\over 2", "over({1} {2})"},
        {"1+2\\over 3", "over({1 4/18 + 4/18 2} {3})"},
        {"\\{a\\}", "{ 3/18 a 4/18 }"},
        {"\\bold{x}", "style({x})"},
        {"", ""},
    };
    for (const TreeCase& c : cases) {
        const auto root = parse(QString::fromUtf8(c.formula));
        EXPECT_FALSE(root->SyntaxError()) << c.formula;
        EXPECT_EQ(describeChildren(root.get()), QString::fromUtf8(c.tree)) << c.formula;
    }
}

TEST(EquationParser, ScriptsAndGroupsKeepTheirParts)
{
    const auto root = parse(QStringLiteral("\\sqrt[3]{x}"));
    ASSERT_EQ(root->ChildList().size(), 1u);
    EXPECT_EQ(root->ChildList()[0]->ChildList().size(), 2u);

    // A second superscript attaches to the first one.
    const auto power = parse(QStringLiteral("x^2^3"));
    const TCustomToken* x = power->ChildList()[0].get();
    ASSERT_TRUE(x->SuperScriptToken());
    ASSERT_TRUE(x->SuperScriptToken()->SuperScriptToken());
    EXPECT_EQ(describeChildren(x->SuperScriptToken()->SuperScriptToken()), QStringLiteral("3"));

    // The closing kind need not match the opening one.
    const auto left = parse(QStringLiteral("\\left( a \\right]"));
    auto* delimiter = dynamic_cast<TLeftOperationToken*>(left->ChildList()[0].get());
    ASSERT_TRUE(delimiter);
    EXPECT_EQ(delimiter->StartText(), QStringLiteral("("));
    EXPECT_EQ(delimiter->EndText(), QStringLiteral("]"));
}

TEST(EquationParser, RightEndsAGroupOnlyInLowerCase)
{
    const auto root = parse(QStringLiteral("\\left( a \\Right"));
    ASSERT_FALSE(root->SyntaxError());
    auto* delimiter = dynamic_cast<TLeftOperationToken*>(root->ChildList()[0].get());
    ASSERT_TRUE(delimiter);
    EXPECT_TRUE(delimiter->EndText().isEmpty());
    EXPECT_TRUE(delimiter->EndTokenText().isEmpty());
    // "\R" is an escaped letter inside the group, the rest of the word follows it.
    EXPECT_EQ(describe(delimiter), QStringLiteral("left(a 4/18 R 3/18 i 3/18 g 3/18 h 3/18 t)"));
}

TEST(EquationParser, SpacesHaveTheirWidthsInEighteenths)
{
    const struct
    {
        const char* formula;
        int numerator;
    } cases[] = {{"a\\quad b", 18}, {"a\\qquad b", 36}, {"a\\,b", 3},
                 {"a\\:b", 4},      {"a\\;b", 5},       {"a\\!b", -3}};
    for (const auto& c : cases) {
        const auto root = parse(QString::fromUtf8(c.formula));
        ASSERT_EQ(root->ChildList().size(), 3u) << c.formula;
        auto* space = dynamic_cast<TLatexSpaceLiteral*>(root->ChildList()[1].get());
        ASSERT_TRUE(space) << c.formula;
        EXPECT_EQ(space->GetWidthNumerator(), c.numerator) << c.formula;
        EXPECT_EQ(space->GetWidthDenominator(), 18);
    }
}

TEST(EquationParser, SyntaxErrorsAreRecordedAndShowThePlainText)
{
    const struct
    {
        const char* formula;
        int position;
        const char* parsed;
        const char* unparsed;
    } cases[] = {
        {"a!", 2, "a", "!"},
        {"a+b?", 4, "a+b", "?"},
        // Inside an argument the position counts from the text after its brace.
        {"\\frac{x°}{y}", 2, "x", "°}{y}"},
        {"a)", 2, "a", ")"},
    };
    for (const auto& c : cases) {
        const auto root = parse(QString::fromUtf8(c.formula));
        ASSERT_TRUE(root->SyntaxError()) << c.formula;
        EXPECT_EQ(root->SyntaxError()->Position(), c.position) << c.formula;
        EXPECT_EQ(root->SyntaxError()->ParsedText(), QString::fromUtf8(c.parsed)) << c.formula;
        EXPECT_EQ(root->SyntaxError()->UnparsedText(), QString::fromUtf8(c.unparsed)) << c.formula;
        // No partly built tree: one text literal with the formula as it was given.
        ASSERT_EQ(root->ChildList().size(), 1u);
        auto* text = dynamic_cast<TTextLiteral*>(root->ChildList()[0].get());
        ASSERT_TRUE(text);
        EXPECT_EQ(text->Caption(), QString::fromUtf8(c.formula));
    }
    const auto root = parse(QStringLiteral("a!"));
    EXPECT_EQ(root->SyntaxError()->Message(),
              QStringLiteral("Parsing: Error: Syntax Error at Position 2 (marked with \u21D2): a \u21D2!"));
}

// A formula that ends inside a group or a command is drawn as it was read, and the root says what
// was left open; a sound formula says nothing.
TEST(EquationParser, WhatEndsOpenIsReported)
{
    const struct
    {
        const char* formula;
        bool strict;
        const char* warning; // empty: none
        const char* tree;
    } cases[] = {
        {"\\frac{a}{b", true,
         "Parsing: Warning: \"{\" is not closed: the formula ends inside it (after \"b\")",
         "frac({a} 3/18 {b})"},
        {"\\frac{a}", true,
         "Parsing: Warning: \"\\frac\" needs 2 arguments but has 1: the formula ends inside it "
         "(after \"{a}\")",
         nullptr},
        {"x^", true,
         "Parsing: Warning: \"^\" needs 1 argument but has 0: the formula ends inside it (after \"\")",
         nullptr},
        {"\\left( a", true,
         "Parsing: Warning: \"\\left(\" is not closed: the formula ends inside it (after \"a\")", nullptr},
        {"{a \\over b", true,
         "Parsing: Warning: \"{\" is not closed: the formula ends inside it (after \"b\")", nullptr},
        {"\\sqrt[3]", true,
         "Parsing: Warning: \"\\sqrt\" needs 2 arguments but has 1: the formula ends inside it (after "
         "\"[3]\")",
         nullptr},
        {"\\frac{a}{b}", true, "", nullptr},
        {"\\sqrt[3]{x}+y^2", true, "", nullptr},
        {"(a+b)/c", false, "", nullptr},
        {"\\left(\\frac{a}{b}\\right)^2", false, "", nullptr},
    };
    for (const auto& c : cases) {
        const auto root = parse(QString::fromUtf8(c.formula), c.strict);
        EXPECT_FALSE(root->SyntaxError()) << c.formula;
        const QStringList expected =
            *c.warning == 0 ? QStringList() : QStringList{QString::fromUtf8(c.warning)};
        EXPECT_EQ(root->Warnings(), expected) << c.formula;
        if (c.tree) {
            EXPECT_EQ(describeChildren(root.get()), QString::fromUtf8(c.tree)) << c.formula;
        }
    }
    // A syntax error leaves no warning beside it; the next formula starts afresh.
    const auto broken = parse(QStringLiteral("\\frac{a°}{b"));
    EXPECT_TRUE(broken->SyntaxError());
    EXPECT_TRUE(broken->Warnings().isEmpty());
    broken->Settings()->SetFormula(QStringLiteral("\\frac{a}{b}"));
    EXPECT_FALSE(broken->SyntaxError());
    EXPECT_TRUE(broken->Warnings().isEmpty());
}

TEST(EquationParser, ASuccessfulParseClearsTheError)
{
    TEquationSettings settings;
    settings.SetFormula(QStringLiteral("a!"));
    const auto root = TRootToken::CreateRootnode(settings);
    ASSERT_TRUE(root->SyntaxError());
    root->Settings()->SetFormula(QStringLiteral("a+b"));
    EXPECT_FALSE(root->SyntaxError());
    EXPECT_EQ(describeChildren(root.get()), QStringLiteral("a 4/18 + 4/18 b"));
}

TEST(EquationParser, DeepNestingIsASyntaxErrorNotACrash)
{
    const QString deep =
        QString(5000, QLatin1Char('{')) + QStringLiteral("x") + QString(5000, QLatin1Char('}'));
    const auto root = parse(deep);
    EXPECT_TRUE(root->SyntaxError());
    const auto fine =
        parse(QString(50, QLatin1Char('{')) + QStringLiteral("x") + QString(50, QLatin1Char('}')));
    EXPECT_FALSE(fine->SyntaxError());
}

// Scripts inside scripts: twelve levels are read, a thirteenth is refused as any markup the parser
// cannot read, whether the levels nest in groups, start their groups or chain on one base.
TEST(EquationParser, ScriptsNestTwelveLevelsDeep)
{
    const auto nested = [](int aLevels) {
        QString formula = QStringLiteral("x");
        for (int i = 0; i < aLevels; ++i)
            formula = QStringLiteral("x^{%1}").arg(formula);
        return formula;
    };
    EXPECT_FALSE(parse(nested(12))->SyntaxError());
    EXPECT_TRUE(parse(nested(13))->SyntaxError());
    EXPECT_FALSE(
        parse(QStringLiteral("s") + QString(12, QLatin1Char('^')) + QStringLiteral("2"))->SyntaxError());
    EXPECT_TRUE(
        parse(QStringLiteral("s") + QString(13, QLatin1Char('^')) + QStringLiteral("2"))->SyntaxError());
    const QString chain = QStringLiteral("x") + QStringLiteral("^a").repeated(12);
    EXPECT_FALSE(parse(chain)->SyntaxError());
    EXPECT_TRUE(parse(chain + QStringLiteral("_b^c"))->SyntaxError());
    // Found by fuzzing: its layout ran for more than ten minutes.
    EXPECT_TRUE(parse(QStringLiteral("\\lff\\e(trac{(s") + QString(17, QLatin1Char('^')))->SyntaxError());
}

TEST(EquationParser, LooseSyntaxReadsSlashAsOverAndBracketsAsDelimiters)
{
    const TreeCase cases[] = {
        {"1/2", "over({1} {2})"},        {"1+2/3", "over({1 4/18 + 4/18 2} {3})"},
        {"a/b", "over({a} 3/18 {b})"},   {"(x)", "left(x)"},
        {"\\left(x\\right)", "left(x)"}, {"\\left ( x \\right )", "left(x)"},
        {"[x]", "group([ x ])"},         {"\\\\{x\\\\}", "{ 3/18 x 4/18 }"},
    };
    for (const TreeCase& c : cases) {
        const auto root = parse(QString::fromUtf8(c.formula), false);
        EXPECT_FALSE(root->SyntaxError()) << c.formula;
        EXPECT_EQ(describeChildren(root.get()), QString::fromUtf8(c.tree)) << c.formula;
    }
}

} // namespace
} // namespace app::equation
