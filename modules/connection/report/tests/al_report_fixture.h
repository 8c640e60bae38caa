// What the content tests of the general connection report writers share: a fresh position of the
// module (German design code, English texts) made current, the writer on a binding whose library
// does not exist (the tree is built, never sent, and the pictures are left out), the position
// designed as the module does, and the report data read back as text with the formulas as markup.
#pragma once

#include "app/report/tests/report_dump.h"
#include "app/tests/gui_fixture.h"
#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/connection/al_position.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"
#include "modules/connection/forms/tests/al_new_position.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace modules::connection::testing {

template <class TPosition, class TWriter, class TCalculation>
class ALReportContentOf : public app::testing::FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
        position = NewCurrentALPosition<TPosition>();
        binding = std::make_unique<model::TPrintDLL>(dir.path() + "/kw.print.so");
        parent = std::make_unique<QWidget>();
        writer = std::make_unique<app::testing::TTextFormulaWriter<TWriter>>(parent.get(), parent.get(),
                                                                             binding.get());
    }
    void TearDown() override
    {
        writer.reset();
        binding.reset();
        parent.reset();
        position->ClearResults();
        model::GlobalResources.reset();
        FrameTest::TearDown();
    }

    // Designs the position over aCatalogue (the shipped one by default) as the module does and
    // returns its current result.
    auto& design(const calculation::Catalogue& aCatalogue)
    {
        TCalculation calculation(aCatalogue, *position, engineering::tcdEC_DE);
        calculation.InitResults();
        calculation.Calc();
        calculation.SelectResult();
        EXPECT_NE(position->CurrentResult(), nullptr);
        return *position->CurrentResult();
    }
    auto& design() { return design(calculation::Catalogue::of(*model::dmSkarvel)); }

    QStringList content()
    {
        writer->ReportFillContent();
        const QStringList lines = app::testing::Dump(*binding->PipeDataList());
        binding->DiscardData();
        return lines;
    }

    static bool has(const QStringList& aLines, const QString& aText)
    {
        return std::any_of(aLines.begin(), aLines.end(), [&](const QString& l) { return l.contains(aText); });
    }
    static bool hasText(const QStringList& aLines, std::int32_t aId)
    {
        return has(aLines, model::GetLanguageText(aId));
    }

    // The rows of every sub-report aSubReport, in order, without their "  | " (trailing blanks kept).
    static QStringList rowsOf(const QStringList& aLines, const QString& aSubReport)
    {
        QStringList rows;
        for (qsizetype i = 0; i < aLines.size(); ++i) {
            if (aLines[i].trimmed() != aSubReport)
                continue;
            while (i + 1 < aLines.size() && aLines[i + 1].trimmed().startsWith(QLatin1Char('|'))) {
                const QString& row = aLines[++i];
                rows << row.mid(row.indexOf(QLatin1Char('|')) + 2);
            }
        }
        return rows;
    }
    // The rows of the spacing table.
    static QStringList spacingRows(const QStringList& aLines)
    {
        return rowsOf(aLines, QStringLiteral("SubReport_Abstaende"));
    }

    // The index of the first heading (H1 or H2) aHeading from aFrom on; -1 when there is none.
    static qsizetype headingAt(const QStringList& aLines, const QString& aHeading, qsizetype aFrom = 0)
    {
        for (qsizetype i = std::max<qsizetype>(aFrom, 0); i < aLines.size(); ++i) {
            const QString line = aLines[i].trimmed();
            if (line == QStringLiteral("H1_Text = ") + aHeading ||
                line == QStringLiteral("H2_Text = ") + aHeading)
                return i;
        }
        return -1;
    }
    // The lines of the block under the heading at aAt, up to the next heading.
    static QStringList blockAt(const QStringList& aLines, qsizetype aAt)
    {
        QStringList block;
        for (qsizetype i = aAt + 1; aAt >= 0 && i < aLines.size(); ++i) {
            if (aLines[i].contains(QLatin1String("H1_Text = ")) ||
                aLines[i].contains(QLatin1String("H2_Text = ")))
                break;
            block << aLines[i];
        }
        return block;
    }
    // Every utilisation line "η_1 = a % | η_2 = b %" of aLines, as (a, b) in percent.
    static std::vector<std::pair<double, double>> utilisationPairs(const QStringList& aLines)
    {
        static const QRegularExpression eta(QString::fromUtf8(
            R"(η_1\\;\\;=\\;\\;([0-9.]+)\\;%\\quad\\\|\\quadη_2\\;\\;=\\;\\;([0-9.]+)\\;%)"));
        std::vector<std::pair<double, double>> pairs;
        for (const QString& line : aLines)
            if (const QRegularExpressionMatch m = eta.match(line); m.hasMatch())
                pairs.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
        return pairs;
    }

    // The block of the combined stress as printed: the axial terms N_d/F_ax,Rd (one for both load
    // cases or one each), and per load case the line of its utilisation, written out as its axial and
    // lateral term and the result, or the result alone (no terms: NaN).
    struct PrintedInteraction
    {
        double axial[2] = {NAN, NAN};
        double axialTerm[2] = {NAN, NAN};
        double lateralTerm[2] = {NAN, NAN};
        double eta[2] = {NAN, NAN};
        bool squared[2] = {false, false};
    };
    static PrintedInteraction printedInteraction(const QStringList& aBlock)
    {
        static const QRegularExpression one(
            QStringLiteral(R"(\{N_\{d\}/\{F_\{ax,Rd\}\}\}\\;\\;=\\;\\;([0-9.]+))"));
        static const QRegularExpression each(QStringLiteral(
            R"(\{N_\{d,1\}/\{F_\{ax,Rd,1\}\}\}\\;\\;=\\;\\;([0-9.]+).*\{N_\{d,2\}/\{F_\{ax,Rd,2\}\}\}\\;\\;=\\;\\;([0-9.]+))"));
        static const QRegularExpression written(QString::fromUtf8(
            R"(η_([12])\\;\\;=\\;\\;\(([0-9.]+)(\^2)?\+([0-9.]+)(\^2)?\)\*100\\;%\\;\\;=\\;\\;([0-9.]+)\\;%)"));
        static const QRegularExpression alone(QString::fromUtf8(R"(η_([12])\\;\\;=\\;\\;([0-9.]+)\\;%$)"));
        PrintedInteraction p;
        for (const QString& line : aBlock) {
            if (const QRegularExpressionMatch m = one.match(line); m.hasMatch())
                p.axial[0] = p.axial[1] = m.captured(1).toDouble();
            if (const QRegularExpressionMatch m = each.match(line); m.hasMatch()) {
                p.axial[0] = m.captured(1).toDouble();
                p.axial[1] = m.captured(2).toDouble();
            }
            if (const QRegularExpressionMatch m = written.match(line); m.hasMatch()) {
                const size_t lc = m.captured(1).toUInt() - 1;
                p.axialTerm[lc] = m.captured(2).toDouble();
                p.lateralTerm[lc] = m.captured(4).toDouble();
                p.squared[lc] = !m.captured(3).isEmpty() && !m.captured(5).isEmpty();
                p.eta[lc] = m.captured(6).toDouble();
            }
            if (const QRegularExpressionMatch m = alone.match(line.trimmed()); m.hasMatch())
                p.eta[m.captured(1).toUInt() - 1] = m.captured(2).toDouble();
        }
        return p;
    }

    QTemporaryDir dir;
    TPosition* position = nullptr;
    std::unique_ptr<model::TPrintDLL> binding;
    std::unique_ptr<QWidget> parent;
    std::unique_ptr<app::testing::TTextFormulaWriter<TWriter>> writer;
};

} // namespace modules::connection::testing
