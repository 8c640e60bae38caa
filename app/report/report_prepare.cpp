// Report preparation of a module's main form: the header "Master", the module's body, the sends and
// the print.
#include "app/report/report_prepare.h"

#include "app/frame/app_form.h"
#include "app/frame/dm_branding.h"
#include "app/platform/program_version.h"
#include "app/report/report_binding.h"
#include "app/report/report_progress.h"
#include "app/report/static_data_container.h"
#include "cad/gl/offscreen_target.h"
#include "cad/gl/picture_target_scope.h"
#include "model/dm_skarvel.h"
#include "model/dx_gp_image.h"
#include "model/get_resources.h"
#include "model/print_dll.h"
#include "model/project/skarvel_project.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <QSize>

#include <cstring>

namespace app {

namespace {

constexpr std::int32_t cTextVersion = 20000272;
constexpr std::int32_t cTextPageOfPages = 20000273;
constexpr std::int32_t cTextReportFailed = 20001237;
const QString cMaster = QStringLiteral("Master");
const QString cLogo = QStringLiteral("imgCustomerLogo");
// The code of a report writer that failed with an exception.
constexpr int cWriterFailed = -1;

// Records the step and code only when the caller asked for them, and always returns false, so each
// failing path can end with return Failed(...).
bool Failed(TReportFailure* aFailure, TReportStep aStep, int aCode)
{
    if (aFailure != nullptr)
        *aFailure = TReportFailure{aStep, aCode};
    return false;
}

} // namespace

// The logo is copied row by row into a TdxGPImage, fitted there to three times the template's
// size, and copied back at the size the fitting produced. For example, a template of 200 x 80
// gives a target of 600 x 240.
QImage FitReportLogo(const QImage& aLogo, const QSize& aTemplateSize)
{
    const int width = aTemplateSize.width() * 3;
    const int height = aTemplateSize.height() * 3;
    const QImage source = aLogo.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The picture's rows are packed at the source's width: row y starts y * width pixels into
    // Bits().
    model::TdxGPImage picture(source.width(), source.height());
    for (int y = 0; y < source.height(); ++y)
        std::memcpy(picture.Bits() + qsizetype(y) * source.width(), source.constScanLine(y),
                    size_t(source.width()) * sizeof(std::uint32_t));
    // No border: the logo takes the whole length of its longer side.
    picture.SetHorizontalOffset(0);
    picture.SetVerticalOffset(0);
    model::FitImageToSize(picture, width, height, 0xFFFFFF);
    // Sized from the picture after fitting, since FitImageToSize works on the picture and may
    // change its dimensions.
    QImage fitted(picture.Width(), picture.Height(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < fitted.height(); ++y)
        std::memcpy(fitted.scanLine(y), picture.Bits() + qsizetype(y) * picture.Width(),
                    size_t(picture.Width()) * sizeof(std::uint32_t));
    return fitted;
}

QString ReportStepName(TReportStep aStep)
{
    // Cancelled and None name no failing part and give an empty name.
    switch (aStep) {
    case TReportStep::Library:
        return QString::fromLatin1(model::kReportLibraryFileName);
    case TReportStep::FillContent:
        return QStringLiteral("ReportFillContent");
    case TReportStep::AssignStaticValues:
        return QStringLiteral("AssignStaticValues");
    case TReportStep::CreatePipelines:
        return QStringLiteral("CreatePipelines");
    case TReportStep::GetReport:
        return QStringLiteral("GetReport");
    case TReportStep::Cancelled:
    case TReportStep::None:
        break;
    }
    return QString();
}

QString ReportFailureText(const TReportFailure& aFailure)
{
    // The step's name and the code fill the two arguments of the language text.
    return model::GetLanguageText(cTextReportFailed,
                                  {ReportStepName(aFailure.Step), QString::number(aFailure.Code)});
}

void TfrmApp::FillReportHeader()
{
    model::TPrintDLL* binding = ProgramPrintDLL();
    TStaticDataContainer* header = StaticData(binding);
    // Without a static data container for the binding, the header stays unfilled.
    if (header == nullptr)
        return;
    header->AddModule(cMaster);
    header->AddText(QStringLiteral("Header_Title"), GetAppName());

    int height = 0;
    int width = 0;
    // The logo is scaled only when the look-up in the Master template returns 0 and both sides are
    // positive; otherwise it is added at its own size.
    const bool sized =
        binding->GetPictureDimensions(cMaster, cLogo, height, width) == 0 && height > 0 && width > 0;
    const QString logoFile = TdmBranding::GetReportLogo();
    // The logo is added only when the branding names a regular file that loads as an image.
    if (!logoFile.isEmpty() && QFileInfo(logoFile).isFile()) {
        const QImage logo(logoFile);
        // At three times the template's size, for print; a template without the size takes the
        // picture as it is (the component keeps its aspect).
        if (!logo.isNull())
            header->AddPicture(cLogo, sized ? FitReportLogo(logo, QSize(width, height)) : logo);
    }

    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    // The project name is added only when a project exists and its FBauvorhaben is not empty;
    // every other header text is always set, some of them empty.
    if (project != nullptr && !project->ProjectInfo().FBauvorhaben.isEmpty())
        header->AddText(QStringLiteral("Header_Bauvorhaben"), project->ProjectInfo().FBauvorhaben);
    header->AddText(QStringLiteral("Header_Info"), QString());
    header->AddText(
        QStringLiteral("Header_Info2"),
        QStringLiteral("%1 - %2 %3")
            .arg(TdmBranding::GetProgramName(), model::GetLanguageText(cTextVersion), ProgramVersion()));
    // The library fills in page number and page count.
    header->AddText(QStringLiteral("Header_Seiten_Dummy"), model::GetLanguageText(cTextPageOfPages));
    const TMakerContact maker = TdmBranding::GetMakerContact();
    header->AddText(QStringLiteral("Footer_Info_1"), maker.CompanyName);
    header->AddText(QStringLiteral("Footer_Info_21"), maker.EMail);
    header->AddText(QStringLiteral("Footer_Info_22"), maker.Web);
    // Street and phone share one text, split by a CR LF line break; the same holds for the town
    // and the fax below.
    header->AddText(QStringLiteral("Footer_Info_3"),
                    QStringLiteral("%1\r\nTel.: %2").arg(maker.Street, maker.Phone));
    header->AddText(QStringLiteral("Footer_Info_4"),
                    QStringLiteral("%1\r\nFax: %2").arg(maker.PostcodeAndTown, maker.Fax));
    header->AddText(QStringLiteral("Footer_Info_5"), QString());
}

bool TfrmApp::ReportPrepare(QBuffer& aStream, TReportFailure* aFailure)
{
    model::TPrintDLL* binding = ProgramPrintDLL();
    // A missing or unready binding fails before any content is written, with the library as the
    // step.
    if (binding == nullptr || !binding->IsReady())
        return Failed(aFailure, TReportStep::Library, model::cPrintNotReady);
    // Made once and kept on the form, so later reports reuse the same offscreen target.
    if (FPictureTarget == nullptr)
        FPictureTarget = std::make_unique<cad::TGLOffscreenTarget>();
    try {
        // The pictures of the report share one offscreen context.
        const cad::TGLPictureTargetScope pictures(*FPictureTarget);
        // Declared after the scope, so the framebuffers are released before the scope ends,
        // whether filling finishes or throws.
        const auto release = qScopeGuard([this] { FPictureTarget->ReleaseFramebuffers(); });
        FillReportHeader();
        ReportFillContent();
    } catch (...) {
        // Nothing of a half-written report may reach the next one.
        binding->DiscardData();
        return Failed(aFailure, TReportStep::FillContent, cWriterFailed);
    }
    // The window of the progress takes its events between the library's steps; a stop leaves no
    // data behind for the next report.
    const auto cancelled = [&] {
        // A stop requested through the progress window discards the binding's data and ends the
        // preparation as Cancelled, with code 0.
        if (!ReportStep())
            return false;
        binding->DiscardData();
        return true;
    };
    if (cancelled())
        return Failed(aFailure, TReportStep::Cancelled, 0);
    // Each library step returns 0 on success. Any other code discards the data and is reported
    // with its step.
    if (const int code = binding->AssignStaticValues(); code != 0) {
        binding->DiscardData();
        return Failed(aFailure, TReportStep::AssignStaticValues, code);
    }
    if (cancelled())
        return Failed(aFailure, TReportStep::Cancelled, 0);
    if (const int code = binding->CreatePipelines(); code != 0) {
        binding->DiscardData();
        return Failed(aFailure, TReportStep::CreatePipelines, code);
    }
    if (cancelled())
        return Failed(aFailure, TReportStep::Cancelled, 0);
    if (const int code = binding->GetReport(aStream); code != 0)
        return Failed(aFailure, TReportStep::GetReport, code);
    // A stop after GetReport still reports Cancelled, even though the stream has already been
    // written.
    if (ReportStep())
        return Failed(aFailure, TReportStep::Cancelled, 0);
    // On success, any earlier failure in aFailure is cleared to the default.
    if (aFailure != nullptr)
        *aFailure = TReportFailure{};
    return true;
}

} // namespace app
