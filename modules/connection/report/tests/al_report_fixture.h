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

#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <memory>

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

    QTemporaryDir dir;
    TPosition* position = nullptr;
    std::unique_ptr<model::TPrintDLL> binding;
    std::unique_ptr<QWidget> parent;
    std::unique_ptr<app::testing::TTextFormulaWriter<TWriter>> writer;
};

} // namespace modules::connection::testing
