// Benchmarks of the report library: reports of about ten pages printed and written as PDF.
#include "reportlib/archive/archive_painter.h"
#include "reportlib/engine/report.h"
#include "reportlib/engine/report_component.h"
#include "reportlib/engine/report_printer.h"
#include "reportlib/engine/report_template.h"
#include "reportlib/tests/kw_print_library.h"
#include "reportlib/tests/sample_report.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

// The engine test template with its notes made long enough for ten pages.
std::unique_ptr<reportlib::TReport> tenPageEngineReport()
{
    reportlib::TTemplateContext context;
    context.BindEvent = [](const QString& handler, reportlib::TReportObject& object, const QString&) {
        if (handler == QLatin1String("PageText"))
            return dynamic_cast<reportlib::TTextComponent*>(&object) != nullptr;
        return handler == QLatin1String("CheckSpace");
    };
    QString error;
    std::unique_ptr<reportlib::TReport> report =
        reportlib::LoadReportTemplate(QStringLiteral(VYX_ENGINE_TEMPLATE), context, &error);
    if (!report)
        qFatal("%s", qPrintable(error));
    QStringList notes;
    for (int i = 1; i <= 100; ++i)
        notes
            << QStringLiteral("Note %1: breaks between lines, and this one wraps onto a second line.").arg(i);
    for (reportlib::TReportComponent* c : report->AllComponents())
        if (c->Name() == QLatin1String("NotesMemo"))
            static_cast<reportlib::TTextComponent*>(c)->Text = notes.join(QLatin1Char('\n'));
    return report;
}

// Writes the archive as PDF and reports its pages and size. With VYX_BENCH_PDF_DIR set, the PDF is
// also kept there under the benchmark's name, to be looked at page by page.
void writePdf(const reportlib::TReportArchive& archive, benchmark::State& state, const char* name)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    reportlib::WriteArchivePdf(archive, pdf);
    state.counters["pages"] = double(archive.Pages.size());
    state.counters["pdf_bytes"] = double(pdf.size());
    const QString folder = qEnvironmentVariable("VYX_BENCH_PDF_DIR");
    if (!folder.isEmpty()) {
        QFile file(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".pdf")));
        if (file.open(QIODevice::WriteOnly))
            file.write(pdf.data());
    }
}

void BM_EngineReportToPdf(benchmark::State& state)
{
    const std::unique_ptr<reportlib::TReport> report = tenPageEngineReport();
    for (auto _ : state) {
        const reportlib::TReportArchive archive = reportlib::TReportPrinter(*report).Print();
        writePdf(archive, state, "engine_report");
    }
}
BENCHMARK(BM_EngineReportToPdf)->Unit(benchmark::kMillisecond);

// The sample report of the tests (every sub-report of "Common", drawings and formulas) with its
// design content seven times: eleven pages, printed through the exports of kw.print.so and
// written as PDF. The data streams are made once, as the program makes them before it calls.
void BM_ExportsReportToPdf(benchmark::State& state)
{
    reportlib::testing::TSampleOptions options;
    options.Copies = 7;
    const reportlib::testing::TReportStreams streams = reportlib::testing::SampleReport(options);
    reportlib::testing::TKwPrintLibrary library;
    if (!library.IsLoaded())
        qFatal("kw.print.so cannot be loaded");
    for (auto _ : state) {
        int result = 0;
        const QByteArray archiveBytes = library.Report(streams.Statics, streams.Pipelines, &result);
        reportlib::TReportArchive archive;
        if (result != 0 || reportlib::ReadArchive(archiveBytes, archive) != reportlib::TArchiveStatus::Ok)
            qFatal("the report failed with %d", result);
        writePdf(archive, state, "exports_report");
    }
}
BENCHMARK(BM_ExportsReportToPdf)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
