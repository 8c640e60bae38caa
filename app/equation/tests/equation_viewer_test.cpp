// Tests of the equation viewer and renderer with the platform's fonts: sizes, alignment, errors, pictures.
#include "app/equation/equation_viewer.h"

#include "app/equation/command_tokens.h"
#include "testsupport/gui_test_application.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

namespace app::equation {
namespace {

class EquationViewerTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::guiTestApplication(); }
};

// The report's settings: symbol font Times New Roman 8 pt italic, text font 10 pt.
void useReportFonts(TEquationSettings& settings)
{
    EquationFont symbol = Defaults::GetDefaultSymbolFont();
    symbol.size = 8;
    symbol.italic = true;
    settings.SetSymbolFont(symbol);
    settings.SetTextFont(Defaults::GetDefaultSymbolFont());
}

TEST_F(EquationViewerTest, EmptyFormulaHasNoSize)
{
    EquationRenderer renderer;
    EXPECT_EQ(renderer.GetSize(), QSize(0, 0));
    EXPECT_TRUE(renderer.CreateBitmapPicture().isNull());
    EXPECT_TRUE(renderer.CreateMetafilePicture().isNull());
    EXPECT_EQ(EquationRenderer::GetSize(QString(), nullptr, nullptr), QSize(0, 0));
    TEquationViewer viewer;
    EXPECT_EQ(viewer.sizeHint(), QSize(0, 0));
}

TEST_F(EquationViewerTest, ReportFontsGiveScriptSizesSixAndFive)
{
    EquationRenderer renderer;
    useReportFonts(renderer.Settings());
    EXPECT_EQ(renderer.RootSettings().ScriptSize(), 6);
    EXPECT_EQ(renderer.RootSettings().ScriptScriptSize(), 5);
}

TEST_F(EquationViewerTest, CentringMovesTheFormulaByHalfTheSlack)
{
    EquationRenderer renderer;
    renderer.Settings().SetFormula(QStringLiteral("\\frac{a+b}{c}"));
    const QSize size = renderer.GetSize();
    ASSERT_GT(size.width(), 0);
    auto paint = [&](int width, TAlignment alignment) {
        renderer.Settings().SetAlignmentHorizontal(alignment);
        QImage image(width, size.height(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        renderer.PaintTo(painter, image.rect());
        return image;
    };
    const QImage left = paint(size.width(), taLeftJustify);
    const QImage centred = paint(size.width() + 10, taCenter);
    // The centred picture is the left one moved 5 pixels right, with 5 white columns before it.
    EXPECT_EQ(centred.copy(5, 0, size.width(), size.height()), left);
    EXPECT_EQ(centred.copy(0, 0, 5, size.height()).pixel(0, 0), QColor(Qt::white).rgb());
}

TEST_F(EquationViewerTest, BrokenFormulaGivesAPictureAndAnError)
{
    EquationRenderer renderer;
    renderer.Settings().SetFormula(QStringLiteral("F_{v,Rd} = a!"));
    ASSERT_TRUE(renderer.SyntaxError());
    EXPECT_EQ(renderer.SyntaxError()->UnparsedText(), QStringLiteral("!"));
    const QImage picture = renderer.CreateMetafilePicture();
    EXPECT_FALSE(picture.isNull());
    // The plain text is as wide as the text itself in the text font.
    EXPECT_GT(renderer.GetSize().width(), 0);
    renderer.Settings().SetFormula(QStringLiteral("F_{v,Rd}"));
    EXPECT_FALSE(renderer.SyntaxError());
}

TEST_F(EquationViewerTest, MetafilePictureIsDrawnAtPrintScale)
{
    EquationRenderer renderer;
    useReportFonts(renderer.Settings());
    renderer.Settings().SetFormula(QStringLiteral("\\frac{a}{b}"));
    const QSize size = renderer.GetSize();
    // The fraction's rule spans the box's whole width, so the picture keeps a clear pixel on
    // either side of it.
    const QSize held = size + QSize(2, 0);
    const QImage picture = renderer.CreateMetafilePicture();
    EXPECT_EQ(picture.size(), held * 3);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), held);
    // Aligned at the top left of a larger target: the rule reaches its left edge only.
    const QImage target = renderer.CreateMetafilePicture(QSize(100, 40), 2.0);
    EXPECT_EQ(target.size(), QSize(202, 80));
}

// Whether any pixel of the picture's outermost rows and columns carries ink.
bool inkOnTheEdge(const QImage& picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int x = 0; x < argb.width(); ++x)
        if (qAlpha(argb.pixel(x, 0)) != 0 || qAlpha(argb.pixel(x, argb.height() - 1)) != 0)
            return true;
    for (int y = 0; y < argb.height(); ++y)
        if (qAlpha(argb.pixel(0, y)) != 0 || qAlpha(argb.pixel(argb.width() - 1, y)) != 0)
            return true;
    return false;
}

TEST_F(EquationViewerTest, PicturesHoldAllTheirInk)
{
    // Proof formulas of EN 1995-1-1 in the report's fonts: italic overhangs, the tops of
    // superscripts, the feet of radicals and fraction rules that fill their box.
    const char* formulas[] = {
        "y_j f",
        "d^{2,6}",
        "\\sqrt[3]{x}",
        "F_{v,Rk}=f_{h,1,k}*t_1*d",
        "f_{h,0,k}=0,082*(1-0,01*d)*\\rho_k",
        "f_{ax,k}=0,52*d^{-0,5}*l_{ef}^{-0,1}*\\rho_k^{0,8}",
        "F_{ax,\\alpha,Rk}=\\frac{n_{ef}*f_{ax,k}*d*l_{ef}*k_d}{1,2*cos^2\\alpha+sin^2\\alpha}",
        "n_{ef}=n^{0,9}*\\sqrt[4]{\\frac{a_1}{13*d}}",
        "k_d=min\\left(\\frac{d}{8};1\\right)",
        "\\left(\\frac{F_{ax,Ed}}{F_{ax,Rd}}\\right)^2+\\left(\\frac{F_{v,Ed}}{F_{v,Rd}}\\right)^2 \u2264 1",
        "k_{mod}*\\frac{F_{v,Rk}}{\\gamma_M}",
        "\\sqrt{x^2+y^2}",
    };
    EquationRenderer renderer;
    useReportFonts(renderer.Settings());
    for (const char* formula : formulas) {
        renderer.Settings().SetFormula(QString::fromUtf8(formula));
        ASSERT_FALSE(renderer.SyntaxError()) << formula;
        const QImage picture = renderer.CreateMetafilePicture();
        ASSERT_FALSE(picture.isNull()) << formula;
        EXPECT_FALSE(inkOnTheEdge(picture)) << formula;
        // The picture holds at least the formula's box.
        EXPECT_GE(picture.deviceIndependentSize().width(), renderer.GetSize().width()) << formula;
        EXPECT_GE(picture.deviceIndependentSize().height(), renderer.GetSize().height()) << formula;
        EXPECT_FALSE(inkOnTheEdge(renderer.CreateBitmapPicture())) << formula;
    }
}

TEST_F(EquationViewerTest, ViewerFollowsItsSettings)
{
    TEquationViewer viewer;
    viewer.SetAutoSize(true);
    viewer.Settings().SetFormula(QStringLiteral("x^2"));
    const QSize small = viewer.size();
    EXPECT_EQ(small, viewer.Renderer().GetSize());
    EquationFont big = viewer.Settings().SymbolFont();
    big.size = 20;
    viewer.Settings().SetSymbolFont(big);
    EXPECT_GT(viewer.width(), small.width());
    EXPECT_GT(viewer.height(), small.height());
}

// Whether the picture has a pixel of the red that the viewer writes problems in.
bool hasRed(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 80 && c.blue() < 80)
                return true;
        }
    return false;
}

TEST_F(EquationViewerTest, ViewerShowsWhatIsWrongWithTheFormula)
{
    TEquationViewer viewer;
    viewer.SetTransparent(false);
    viewer.SetAutoSize(true);
    for (const char* formula : {"F_{v,Rd} = 45°", "\\frac{F_{v,Rk}}{\\gamma_M"}) {
        viewer.Settings().SetFormula(QString::fromUtf8(formula));
        const QStringList problems = viewer.Renderer().Problems();
        ASSERT_EQ(problems.size(), 1) << formula;
        EXPECT_EQ(viewer.ProblemText(), problems[0]);
        EXPECT_EQ(viewer.toolTip(), problems[0]);
        // Written in red below the formula.
        EXPECT_GT(viewer.height(), viewer.Renderer().GetSize().height()) << formula;
        EXPECT_GE(viewer.width(), viewer.fontMetrics().horizontalAdvance(problems[0])) << formula;
        EXPECT_TRUE(hasRed(viewer.grab().toImage())) << formula;
    }
    viewer.Settings().SetFormula(QStringLiteral("\\frac{F_{v,Rk}}{\\gamma_M}"));
    EXPECT_TRUE(viewer.ProblemText().isEmpty());
    EXPECT_TRUE(viewer.toolTip().isEmpty());
    EXPECT_EQ(viewer.size(), viewer.Renderer().GetSize());
    EXPECT_FALSE(hasRed(viewer.grab().toImage()));
}

TEST_F(EquationViewerTest, EditorDescriptions)
{
    const TTokenClassDescriptions all = AllTokenClassDescriptions();
    const QStringList groups = all.GetGroupNames();
    EXPECT_TRUE(groups.contains(QStringLiteral("Format")));
    EXPECT_TRUE(groups.contains(QStringLiteral("Operationen")));
    EXPECT_TRUE(groups.contains(QStringLiteral("Gro\u00DFe Klammern")));
    EXPECT_EQ(all.GetGroups().at(QStringLiteral("Mathematische Funktionen")).size(), 8u);

    TTokenClassDescriptions some;
    some.AddDescriptions(TFracOperationToken::GetTokenClassDescriptions());
    some.AddDescriptions(TSqrtOperationToken::GetTokenClassDescriptions());
    some.AddDescriptions(TBoldCommandToken::GetTokenClassDescriptions());
    EXPECT_EQ(some.GetGroupNames(), QStringList({QStringLiteral("Format"), QStringLiteral("Operationen")}));
    const auto items = some.GetItems();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Template, QStringLiteral("\\bold{Fett}"));
    EXPECT_EQ(items[1].Hint, QStringLiteral("Bruch"));
    EXPECT_EQ(items[3].Caption, QStringLiteral("\u207F\u221A"));
    // A class's list starts with its base's entries.
    const auto binom = TBinomOperationToken::GetTokenClassDescriptions().GetItems();
    ASSERT_EQ(binom.size(), 2u);
    EXPECT_EQ(binom[1].Template, QStringLiteral("\\binom{n}{k}"));
}

} // namespace
} // namespace app::equation
