// Benchmark of a whole on-rafter report: the default screw position designed once, then per iteration
// its report with the five pictures prepared through the real report library and written as PDF by
// the archive painter. Run under xvfb-run -a with the other frame benchmarks.
#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/platform/fonts.h"
#include "calculation/catalogue.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/positions/onrafter/ad_position.h"
#include "model/positions/position_classes.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/calc/ad_calculation.h"
#include "modules/onrafter/report/ad_report.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"

#include <QBuffer>

#include <benchmark/benchmark.h>

namespace {

// A frame form whose report fill goes to an on-rafter report writer, created on the first fill and
// kept for the form's life, so later iterations reuse it; the mouse wheel does nothing.
class TOnRafterBenchForm : public app::TfrmApp
{
public:
    void ReportFillContent() override
    {
        if (!FWriter)
            FWriter = std::make_unique<modules::onrafter::TADReport>(FDrawParent1, FDrawParent2);
        FWriter->ReportFillContent();
    }
    QString GetAppName() const override { return QStringLiteral("On-rafter insulation"); }
    void DoFormMouseWheel(Qt::KeyboardModifiers, int, const QPoint&, bool&) override {}

private:
    std::unique_ptr<modules::onrafter::TADReport> FWriter;
};

void BM_OnRafterReportToPdf(benchmark::State& state)
{
    // Global setup in order: font substitutions, position classes, the data module and branding,
    // then the English resources; the same globals are reset after the loop.
    app::InstallFontSubstitutions();
    model::RegisterPositionClasses();
    model::dmSkarvel = std::make_unique<model::TdmSkarvel>();
    app::dmBranding = std::make_unique<app::TdmBranding>();
    model::TGetResources::CreateResClass(model::kLanguageEnglishUK);
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    project.ProgramOptions().SetDesign(engineering::tcdEC_DE);
    model::TADPosition* position = project.Positions().NewADPosition();
    position->InitDefaultValues();
    project.SetCurrentPosition(position);
    // The default position is designed once here, so the timed loop covers only the report and its
    // PDF.
    modules::onrafter::TADCalculation calculation(calculation::Catalogue::of(*model::dmSkarvel), *position,
                                                  engineering::tcdEC_DE);
    calculation.InitResults();
    calculation.Calc();
    calculation.SelectFinalResult();
    calculation.SelectResult();
    {
        // The form lives in its own block so it is destroyed before the globals it used are reset.
        const auto form = app::TfrmCustom::Create<TOnRafterBenchForm>();
        for (auto _ : state) {
            // The report is prepared into an in-memory buffer, read back as an archive and written
            // as PDF into a second buffer; a failure in either step marks the run with an error
            // and stops it.
            QBuffer stream;
            stream.open(QIODevice::ReadWrite);
            if (!form->ReportPrepare(stream)) {
                state.SkipWithError("the report could not be prepared");
                break;
            }
            reportlib::TReportArchive archive;
            QBuffer pdf;
            pdf.open(QIODevice::WriteOnly);
            if (reportlib::ReadArchive(stream.data(), archive) != reportlib::TArchiveStatus::Ok ||
                !reportlib::WriteArchivePdf(archive, pdf)) {
                state.SkipWithError("the report could not be written as PDF");
                break;
            }
            // Set in every iteration, so the last one's page count and PDF size are reported.
            state.counters["pages"] = double(archive.Pages.size());
            state.counters["pdf_kB"] = double(pdf.data().size()) / 1024;
        }
    }
    app::dmBranding.reset();
    model::dmSkarvel.reset();
    model::GlobalResources.reset();
}
// Five fixed iterations, reported in milliseconds.
BENCHMARK(BM_OnRafterReportToPdf)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
