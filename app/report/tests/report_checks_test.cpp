// The checks of a signed report on hand-made laid-out pages: each finds its fault and passes the page
// without it, so that a report test's silence means the report is sound.
#include "app/report/tests/report_checks.h"

#include "app/tests/gui_fixture.h"
#include "model/get_resources.h"

#include <QBuffer>

namespace app::testing {
namespace {

// A4 pages with the header's rule at 40 mm and the footer's at 260 mm; body texts from 45 mm.
class ReportChecks : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    }
    void TearDown() override
    {
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }

    reportlib::TArchivePage& page()
    {
        archive.Pages.emplace_back();
        reportlib::TArchivePage& p = archive.Pages.back();
        p.Size = QSizeF(210, 297);
        p.Items.push_back(reportlib::TArchiveLine{QPointF(21, 40), QPointF(198, 40)});
        p.Items.push_back(reportlib::TArchiveLine{QPointF(21, 260), QPointF(198, 260)});
        return p;
    }
    // A text at (x, y), 3 mm high; bold for a heading.
    static void text(reportlib::TArchivePage& aPage, double x, double y, const QString& aText,
                     bool aBold = false)
    {
        reportlib::TArchiveText t;
        t.Rect = QRectF(x, y, 60, 3);
        t.Font.Bold = aBold;
        t.Text = aText;
        aPage.Items.push_back(t);
    }
    // A formula picture at (x, y) that carries aMarkup.
    void formula(reportlib::TArchivePage& aPage, double x, double y, const QString& aMarkup)
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::white);
        image.setText(QLatin1String(cReportFormulaTextKey), aMarkup);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        aPage.Items.push_back(
            reportlib::TArchiveImage{QRectF(x, y, 40, 5), QRectF(), archive.AddPicture(png)});
    }

    reportlib::TReportArchive archive;
};

TEST_F(ReportChecks, ABlockThatFitsOnAPageMustNotBeginOnTheOneBefore)
{
    // A proof block of 25 mm: heading and first row at the foot of page 1, its utilisation line on
    // top of page 2.
    reportlib::TArchivePage& first = page();
    text(first, 21, 45, QStringLiteral("Members"), true);
    text(first, 21, 50, QStringLiteral("Beam"));
    text(first, 21, 245, QStringLiteral("Tensile strength"), true);
    text(first, 21, 250, QStringLiteral("Design value"));
    reportlib::TArchivePage& second = page();
    formula(second, 88, 45, QString::fromUtf8("η_1\\;\\;=\\;\\;12.49\\;%"));
    text(second, 21, 60, QStringLiteral("Combined stress"), true);
    EXPECT_EQ(SplitBlocks(ReportBody(archive)).size(), 1);

    // The same block whole on page 2 is sound, and so is a block longer than a page that runs on.
    archive.Pages[0].Items.resize(archive.Pages[0].Items.size() - 2);
    text(archive.Pages[1], 21, 40.5, QStringLiteral("Tensile strength"), true);
    EXPECT_EQ(SplitBlocks(ReportBody(archive)).join('\n').toStdString(), "");
    reportlib::TArchivePage& third = page();
    text(third, 21, 42, QStringLiteral("Long notes"), true);
    for (int row = 0; row < 43; ++row)
        text(third, 21, 45 + 5 * row, QStringLiteral("Row %1").arg(row));
    reportlib::TArchivePage& fourth = page();
    for (int row = 43; row < 50; ++row)
        text(fourth, 21, 45 + 5 * (row - 43), QStringLiteral("Row %1").arg(row));
    EXPECT_EQ(SplitBlocks(ReportBody(archive)).join('\n').toStdString(), "");
}

TEST_F(ReportChecks, UtilisationsEmptyRowsAndDecimalSeparators)
{
    reportlib::TArchivePage& p = page();
    text(p, 21, 45, model::GetLanguageText(20000302));
    formula(p, 88, 50,
            QString::fromUtf8("η_1\\;\\;=\\;\\;99.95\\;%\\quad\\|\\quadη_2\\;\\;=\\;\\;529.21\\;%"));
    formula(p, 88, 56, QString::fromUtf8("η\\;\\;=\\;\\;NaN\\;%"));
    formula(p, 88, 62, QString::fromUtf8("η\\;\\;=\\;\\;(F_{t,90,d}/F_{ax,Rd})*100\\;%"));
    formula(p, 88, 68, QString::fromUtf8("τ\\;\\;=\\;\\;{0,5*V}\\quad F_{ax,α,Rd,2,3,4,5}"));
    text(p, 21, 80, QStringLiteral("-"));
    text(p, 21, 85, QStringLiteral("-"));
    text(p, 23, 85, QStringLiteral("EN 338 (2016-07), version 0.1.0"));
    text(p, 21, 90, model::GetLanguageText(20000210));
    text(p, 21, 95, model::GetLanguageText(20000278));
    text(p, 72, 95, QStringLiteral("VYX FT"));
    text(p, 21, 100, model::GetLanguageText(20000280));
    text(p, 72, 100, QStringLiteral("VYX-RN-6.0-200"));
    text(p, 150, 105, QStringLiteral("EN 1995-1-1/A2 6.1.5 (1) (6.4)"));
    const TReportBody body = ReportBody(archive);
    // 529.21 and NaN under the met verdict; 99.95 and the formula are no failure.
    EXPECT_EQ(FailingUtilisationsUnderAMetVerdict(body).size(), 2);
    // The bullet without text and the description without value.
    EXPECT_EQ(EmptyRows(body).size(), 2);
    // "0,5" in an English report; the list of indices, the version, the article number and the
    // equation number are no numbers.
    const QStringList separators = ForeignDecimalSeparators(body);
    ASSERT_EQ(separators.size(), 1);
    EXPECT_TRUE(separators[0].contains(QStringLiteral("\"0,5\"")));
    // In a German report the article number and the equation number stay as written, and a point
    // between digits is foreign.
    const QLocale saved = objectstore::StoreLocale();
    objectstore::SetStoreLocale(QLocale(QLocale::German, QLocale::Germany));
    const QStringList german = ForeignDecimalSeparators(body);
    objectstore::SetStoreLocale(saved);
    ASSERT_EQ(german.size(), 2) << german.join('\n').toStdString();
    EXPECT_TRUE(german[0].contains(QStringLiteral("\"99.95\"")));
    EXPECT_TRUE(german[1].contains(QStringLiteral("\"529.21\"")));

    // Under a verdict that is not met a failing utilisation is what it should be.
    archive.Pages[0].Items.erase(archive.Pages[0].Items.begin() + 2);
    EXPECT_TRUE(FailingUtilisationsUnderAMetVerdict(ReportBody(archive)).isEmpty());
}

TEST_F(ReportChecks, TheFormulasOfABlockStandInOneColumn)
{
    // A proof block whose second formula line is set in another sub-report's column.
    reportlib::TArchivePage& p = page();
    text(p, 21, 45, QStringLiteral("Reinforcement"), true);
    text(p, 21, 50, QStringLiteral("Design value"));
    formula(p, 100, 50, QString::fromUtf8("F_{c,90,d}\\;\\;=\\;\\;V_d"));
    text(p, 21, 56, QStringLiteral("Coefficient"));
    formula(p, 88, 56, QString::fromUtf8("k_{c,90}\\;\\;=\\;\\;1.00"));
    formula(p, 100, 62, QString::fromUtf8("η_1\\;\\;=\\;\\;99.51\\;%"));
    // The next block may have its own column.
    text(p, 21, 70, QStringLiteral("Design loads"), true);
    formula(p, 60, 75, QString::fromUtf8("V_{d,1}\\;\\;=\\;\\;6.75\\;kN"));
    formula(p, 60, 81, QString::fromUtf8("V_{d,2}\\;\\;=\\;\\;6.75\\;kN"));
    const QStringList faults = FormulaColumns(ReportBody(archive));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].contains(QStringLiteral("k_{c,90}"))) << faults[0].toStdString();

    // The row in the block's column is sound.
    archive.Pages[0].Items.erase(archive.Pages[0].Items.begin() + 6);
    formula(archive.Pages[0], 100, 56, QString::fromUtf8("k_{c,90}\\;\\;=\\;\\;1.00"));
    EXPECT_EQ(FormulaColumns(ReportBody(archive)).join('\n').toStdString(), "");
}

} // namespace
} // namespace app::testing
