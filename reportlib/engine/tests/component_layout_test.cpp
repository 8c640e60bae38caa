// Measuring components: line breaking, ellipsis and memo clipping of texts, the rich-text subset,
// and where pictures land in their boxes.
#include "reportlib/engine/component_layout.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/rich_text.h"
#include "reportlib/engine/text_layout.h"

#include <QImage>

#include <gtest/gtest.h>

namespace reportlib {
namespace {

// Liberation Sans: a line is 2355 / 2048 em high.
double lineHeight(double points)
{
    return 2355.0 / 2048 * points / 72 * 25.4;
}

QStringList lineTexts(const TTextBlock& block)
{
    QStringList lines;
    for (const TTextLine& line : block.Lines) {
        QString text;
        for (const TArchiveText& run : line.Runs)
            text += run.Text;
        lines << text;
    }
    return lines;
}

TEST(TextLayout, PlainTextBreaksAtLineBreaksAndWraps)
{
    TTextMeasurer measurer;
    const TArchiveFont font{QStringLiteral("Arial"), 8, false, false, false};
    // Paragraphs split at every kind of line break; without word wrap a paragraph is one line.
    const TTextBlock unwrapped = measurer.LayoutPlain(QStringLiteral("Holz\r\nSchraube\rNagel\n\nEnde"), font,
                                                      0xff000000, TArchiveAlign::Left, 10, false, false);
    EXPECT_EQ(lineTexts(unwrapped),
              (QStringList{QStringLiteral("Holz"), QStringLiteral("Schraube"), QStringLiteral("Nagel"),
                           QString(), QStringLiteral("Ende")}));
    EXPECT_NEAR(unwrapped.Height(), 5 * lineHeight(8), 0.01);

    // Word wrap: every line fits the width, no word is lost and no line ends in a blank.
    const QString text = QStringLiteral("Die Schrauben werden unter 45 Grad in die Sparren eingedreht");
    const TTextBlock wrapped =
        measurer.LayoutPlain(text, font, 0xff000000, TArchiveAlign::Center, 25, true, false);
    ASSERT_GT(wrapped.Lines.size(), 2u);
    for (const TTextLine& line : wrapped.Lines) {
        ASSERT_EQ(line.Runs.size(), 1u);
        EXPECT_LE(measurer.Width(line.Runs[0].Text, font), 25.0);
        EXPECT_FALSE(line.Runs[0].Text.endsWith(QLatin1Char(' ')));
        EXPECT_EQ(line.Runs[0].Align, TArchiveAlign::Center);
        EXPECT_EQ(line.Runs[0].Rect.width(), 25);
    }
    EXPECT_EQ(lineTexts(wrapped).join(QLatin1Char(' ')), text);
    EXPECT_TRUE(measurer.LayoutPlain(QString(), font, 0, TArchiveAlign::Left, 25, true, false).Lines.empty());
}

TEST(TextLayout, EllipsisCutsOnlyWhatIsTooWide)
{
    TTextMeasurer measurer;
    const TArchiveFont font{QStringLiteral("Arial"), 8, true, false, false};
    const QString longName = QStringLiteral("Aufsparrendämmung mit Schrauben, Bauvorhaben Einfamilienhaus");
    const TTextBlock cut = measurer.LayoutPlain(longName, font, 0, TArchiveAlign::Left, 30, false, true);
    ASSERT_EQ(cut.Lines.size(), 1u);
    const QString shown = cut.Lines[0].Runs[0].Text;
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longName.startsWith(shown.chopped(1)));
    EXPECT_LE(measurer.Width(shown, font), 30.0);
    const TTextBlock kept =
        measurer.LayoutPlain(QStringLiteral("Holz"), font, 0, TArchiveAlign::Left, 30, false, true);
    EXPECT_EQ(kept.Lines[0].Runs[0].Text, QStringLiteral("Holz"));
}

TEST(TextLayout, MemoThatDoesNotStretchShowsTheLinesThatFit)
{
    TTextMeasurer measurer;
    TTextComponent memo(TComponentKind::Memo);
    memo.Font = TArchiveFont{QStringLiteral("Arial"), 10, false, false, false};
    memo.Box = QRectF(0, 0, 50, 2.5 * lineHeight(10));
    memo.Text = QStringLiteral("eins\nzwei\ndrei\nvier");
    detail::TMeasured fixed = detail::Measure(memo, measurer);
    EXPECT_EQ(lineTexts(fixed.Text), (QStringList{QStringLiteral("eins"), QStringLiteral("zwei")}));
    EXPECT_EQ(fixed.Box, memo.Box);
    EXPECT_FALSE(fixed.Breakable());

    memo.Stretch = true;
    memo.BottomOffset = 1;
    detail::TMeasured grown = detail::Measure(memo, measurer);
    EXPECT_EQ(grown.Text.Lines.size(), 4u);
    EXPECT_NEAR(grown.Box.height(), 4 * lineHeight(10), 0.01);
    EXPECT_NEAR(grown.Extent(), 4 * lineHeight(10) + 1, 0.01);
    EXPECT_TRUE(grown.Breakable());
}

TEST(RichText, SubsetOfHtml)
{
    const std::vector<TRichParagraph> p = ParseRichText(
        QStringLiteral("<p>Nachweis   <b>erf&uuml;llt</b> &amp; <i><u>gut</u></i>&#33;</p>"
                       "<p>zweite<br/>Zeile &lt;x&gt; <span>frei</span> &#xfffffff; 1 &lt 2</p>"));
    ASSERT_EQ(p.size(), 3u);
    ASSERT_EQ(p[0].size(), 5u);
    EXPECT_EQ(p[0][0].Text, QStringLiteral("Nachweis "));
    EXPECT_FALSE(p[0][0].Bold);
    // An entity that is not of the subset stays as it was written.
    EXPECT_EQ(p[0][1].Text, QStringLiteral("erf&uuml;llt"));
    EXPECT_TRUE(p[0][1].Bold);
    EXPECT_EQ(p[0][2].Text, QStringLiteral(" & "));
    EXPECT_EQ(p[0][3].Text, QStringLiteral("gut"));
    EXPECT_TRUE(p[0][3].Italic && p[0][3].Underline);
    EXPECT_EQ(p[0][4].Text, QStringLiteral("!"));
    EXPECT_EQ(p[1][0].Text, QStringLiteral("zweite"));
    EXPECT_EQ(p[2][0].Text, QStringLiteral("Zeile <x> frei &#xfffffff; 1 &lt 2"));
}

TEST(RichText, RunsKeepTheirStyleAcrossWrappedLines)
{
    TTextMeasurer measurer;
    const TArchiveFont font{QStringLiteral("Arial"), 8, false, false, false};
    const TTextBlock block = measurer.LayoutRich(
        QStringLiteral("Die <b>Tragfähigkeit der Schraube</b> ist nachgewiesen."), font, 0xff000000, 30);
    ASSERT_GE(block.Lines.size(), 2u);
    QString all;
    for (const TTextLine& line : block.Lines) {
        double x = 0;
        for (const TArchiveText& run : line.Runs) {
            EXPECT_NEAR(run.Rect.left(), x, 1e-9);
            x = run.Rect.right();
            EXPECT_EQ(run.Font.Bold, run.Text.contains(QLatin1String("Trag")) ||
                                         run.Text.contains(QLatin1String("Schraube")) ||
                                         run.Text.trimmed() == QLatin1String("der"))
                << run.Text.toStdString();
            all += run.Text;
        }
        EXPECT_LE(x, 30.0 + 1e-9);
        all += QLatin1Char(' ');
    }
    EXPECT_EQ(all.simplified(), QStringLiteral("Die Tragfähigkeit der Schraube ist nachgewiesen."));
}

TEST(ImageLayout, PictureLandsWhereItsSettingsSay)
{
    // A picture of 40 x 20 pixels at 96 dpi: 10.583 x 5.292 mm.
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::gray);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    const double w = 40 * 1000.0 / 3780;
    const double h = 20 * 1000.0 / 3780;
    const QRectF box(5, 5, 20, 20);
    const struct
    {
        const char* name;
        bool stretch, aspect, center, right, bottom, autoSize;
        QRectF rect;
        QRectF clip;
    } cases[] = {
        {"as it is, at the top left, clipped to the box", false, false, false, false, false, false,
         QRectF(5, 5, w, h), box},
        {"stretched to the box", true, false, false, false, false, false, box, QRectF()},
        {"stretched keeping its aspect", true, true, false, false, false, false, QRectF(5, 5, 20, 10),
         QRectF()},
        {"kept in aspect and centred", true, true, true, false, false, false, QRectF(5, 10, 20, 10),
         QRectF()},
        {"kept in aspect, at the bottom", true, true, false, false, true, false, QRectF(5, 15, 20, 10),
         QRectF()},
        {"as it is, aligned right", false, false, false, true, false, false, QRectF(25 - w, 5, w, h), box},
        {"the box takes the picture's size", false, false, false, false, false, true, QRectF(5, 5, w, h),
         QRectF()},
    };
    TTextMeasurer measurer;
    for (const auto& c : cases) {
        TImageComponent component(TComponentKind::Image);
        component.Box = box;
        component.Picture = TReportPicture::FromImage(image);
        component.StretchPicture = c.stretch;
        component.MaintainAspectRatio = c.aspect;
        component.Center = c.center;
        component.AlignRight = c.right;
        component.AlignBottom = c.bottom;
        component.AutoSize = c.autoSize;
        const detail::TMeasured m = detail::Measure(component, measurer);
        EXPECT_NEAR(m.PictureRect.x(), c.rect.x(), 1e-9) << c.name;
        EXPECT_NEAR(m.PictureRect.y(), c.rect.y(), 1e-9) << c.name;
        EXPECT_NEAR(m.PictureRect.width(), c.rect.width(), 1e-9) << c.name;
        EXPECT_NEAR(m.PictureRect.height(), c.rect.height(), 1e-9) << c.name;
        EXPECT_EQ(m.Clip, c.clip) << c.name;
        if (c.autoSize) {
            EXPECT_EQ(m.Box, c.rect) << c.name;
        }
    }
}

TEST(ImageLayout, PictureDrawnAtADevicePixelRatioPrintsAtItsLogicalSize)
{
    // 100 x 50 logical pixels at 96 dpi are 26.458 x 13.229 mm, however many device pixels hold
    // them; the PNG form says the same.
    const double w = 100 * 25.4 / 96;
    const double h = 50 * 25.4 / 96;
    for (const double ratio : {1.0, 3.0, 1.5}) {
        QImage image(int(100 * ratio), int(50 * ratio), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setDevicePixelRatio(ratio);
        const TReportPicture picture = TReportPicture::FromImage(image);
        EXPECT_NEAR(picture.NaturalSizeMm().width(), w, 0.01) << ratio;
        EXPECT_NEAR(picture.NaturalSizeMm().height(), h, 0.01) << ratio;
        const TReportPicture stored = TReportPicture::FromData(picture.Png());
        EXPECT_EQ(stored.PixelSize(), image.size()) << ratio;
        EXPECT_NEAR(stored.NaturalSizeMm().width(), w, 0.01) << ratio;
        EXPECT_NEAR(stored.NaturalSizeMm().height(), h, 0.01) << ratio;
    }
}

} // namespace
} // namespace reportlib
