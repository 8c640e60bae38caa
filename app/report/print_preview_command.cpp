// The print-preview command and the refresh of the preview.
#include "app/report/print_preview_command.h"

#include "app/frame/app_form.h"
#include "app/report/drawn_pictures.h"
#include "app/report/print_preview.h"
#include "app/report/report_prepare.h"
#include "app/report/report_progress.h"
#include "app/report/skarvel_progress.h"
#include "model/get_resources.h"

#include <QBuffer>

#include <memory>

namespace app {

bool RefreshPrintPreview(TfrmApp& aForm, TfrmSkarvelPrintPreview& aPreview, QWidget* aParent,
                         bool* aCancelled)
{
    if (aCancelled != nullptr)
        *aCancelled = false;
    // Every run writes into a buffer of its own, so an earlier report can never be shown or saved
    // as this one.
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    // The pictures the report draws are drawn into the preview's PDF as they are.
    const TDrawnPicturesScope drawnPictures;
    TReportFailure failure;
    const auto stopped = [aCancelled] {
        if (aCancelled != nullptr)
            *aCancelled = true;
        return false;
    };
    // The progress window stands from the start until the preview has the report's PDF; the
    // preparation lets it take its events between its steps.
    const auto progress = std::make_unique<TfrmSkarvelProgress>(aParent);
    progress->SetCaption(model::GetLanguageText(20000313));
    progress->ShowNow();
    const TReportProgressScope steps(*progress);
    if (!aForm.ReportPrepare(stream, &failure)) {
        if (failure.Step == TReportStep::Cancelled)
            return stopped();
        aPreview.DisplayFailure(ReportFailureText(failure));
        return false;
    }
    aPreview.DisplayReport(&stream);
    if (progress->Cancelled())
        return stopped();
    return !aPreview.PdfBytes().isEmpty();
}

bool ShowPrintPreview(QWidget* aParent, TfrmApp& aForm)
{
    bool shownReport = false;
    try {
        const auto preview = std::make_unique<TfrmSkarvelPrintPreview>(aParent);
        TfrmSkarvelPrintPreview& shown = *preview;
        bool cancelled = false;
        shown.SetRefreshReport([&shownReport, &cancelled, &aForm, &shown, aParent] {
            shownReport = RefreshPrintPreview(aForm, shown, aParent, &cancelled);
            // A stopped report closes the preview: there is nothing to show.
            if (cancelled && shown.isVisible())
                shown.reject();
        });
        shown.RefreshReport();
        if (!cancelled)
            shown.exec();
    } catch (...) {
        shownReport = false;
    }
    return shownReport;
}

} // namespace app
