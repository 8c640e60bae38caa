// The print preview window: ribbon, PDF viewer, keys and the print, save, report-type and logo
// commands.
#include "app/report/print_preview.h"

#include "app/frame/dm_branding.h"
#include "app/frame/vyx_skin.h"
#include "app/platform/desktop.h"
#include "app/platform/folders.h"
#include "app/platform/message_box.h"
#include "app/report/drawn_pictures.h"
#include "app/report/report_prepare.h"
#include "app/report/report_progress.h"
#include "app/widgets/ribbon_bar.h"
#include "core/fileio/atomic_file.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_position.h"
#include "model/project/skarvel_project.h"
#include "reportlib/archive/archive_painter.h"
#include "reportlib/archive/report_archive.h"
#include "reportlib/kw_print.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <chrono>
#include <future>

namespace app {

namespace {

using model::GetLanguageText;

// What one arrow key or one wheel step scrolls, in pixels.
constexpr int cScrollStep = 50;
// How long the window waits for the PDF writer between two rounds of the progress window's events.
constexpr int cPdfWaitMs = 10;

// The action belongs to aParent, which deletes it. Its text is left empty here and filled by
// LoadResStrings, so a change of language only has to reset the texts.
QAction* MakeAction(QObject* aParent, const char* aName, QStyle::StandardPixmap aIcon)
{
    auto* action = new QAction(aParent);
    action->setObjectName(QString::fromLatin1(aName));
    action->setIcon(QApplication::style()->standardIcon(aIcon));
    return action;
}

// Any missing link in the chain, whether no data module, no project or no current position, counts
// as false. Without a project, the short and long printout buttons therefore stay hidden.
bool IsReportTypeModule()
{
    const model::TSkarvelProject* project =
        model::dmSkarvel != nullptr ? model::dmSkarvel->Project() : nullptr;
    const model::TSkarvelPosition* position = project != nullptr ? project->CurrentPosition() : nullptr;
    return position != nullptr && position->Application() == model::TSkarvelApplication::ALNail;
}

} // namespace

TfrmSkarvelPrintPreview::TfrmSkarvelPrintPreview(QWidget* aParent)
    : QDialog(aParent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      FRibbon(new TRibbonBar(this)), FViewer(new QPdfView(this)), FDocument(new QPdfDocument(this)),
      FMessage(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSkarvelPrintPreview"));
    setMinimumSize(1024, 768);
    resize(1024, 768);
    FViewer->setObjectName(QStringLiteral("pdfViewer"));
    FViewer->setDocument(FDocument);
    FViewer->setPageMode(QPdfView::PageMode::MultiPage);
    FViewer->setZoomMode(QPdfView::ZoomMode::FitInView);
    // Both the viewer and its viewport are filtered, because events can reach either of them
    // depending on where the focus and the pointer are.
    FViewer->installEventFilter(this);
    FViewer->viewport()->installEventFilter(this);
    FMessage->setObjectName(QStringLiteral("lblMessage"));
    FMessage->setWordWrap(true);
    FMessage->setAlignment(Qt::AlignCenter);
    FMessage->setMargin(12);
    FMessage->setAutoFillBackground(true);
    QPalette messagePalette = FMessage->palette();
    messagePalette.setColor(QPalette::Window, kLightBlueColor);
    FMessage->setPalette(messagePalette);
    FMessage->hide();

    // Actions are made before the ribbon because the ribbon's groups hold the action pointers.
    // LoadResStrings must follow CreateRibbon, since it captions the four groups by their index.
    CreateActions();
    CreateRibbon();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FRibbon);
    layout->addWidget(FMessage);
    layout->addWidget(FViewer, 1);

    // Scrolling through the pages in the viewer changes the navigator's page, and the page buttons
    // follow it here.
    connect(FViewer->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            [this] { UpdatePageActions(); });
    (TdmBranding::GetReportType() == 0 ? actShortPrintout : actLongPrintout)->setChecked(true);
    // Outside that module the two buttons are still created and checked, only not shown.
    const bool withReportType = IsReportTypeModule();
    actShortPrintout->setVisible(withReportType);
    actLongPrintout->setVisible(withReportType);
    LoadResStrings();
    // ClearDocument runs last, so print, save and the page buttons start disabled until a report
    // has been loaded.
    ClearDocument();
}

TfrmSkarvelPrintPreview::~TfrmSkarvelPrintPreview()
{
    // The document reads from the buffer: it goes first.
    FViewer->setDocument(nullptr);
    FDocument->close();
}

void TfrmSkarvelPrintPreview::CreateActions()
{
    actFirstPage = MakeAction(this, "actFirstPage", QStyle::SP_MediaSkipBackward);
    actPreviousPage = MakeAction(this, "actPreviousPage", QStyle::SP_ArrowUp);
    actNextPage = MakeAction(this, "actNextPage", QStyle::SP_ArrowDown);
    actLastPage = MakeAction(this, "actLastPage", QStyle::SP_MediaSkipForward);
    connect(actFirstPage, &QAction::triggered, this, [this] { GoToPage(0); });
    // Stepping past either end does no harm: GoToPage clamps the page, and with no pages it only
    // updates the buttons.
    connect(actPreviousPage, &QAction::triggered, this, [this] { GoToPage(CurrentPage() - 1); });
    connect(actNextPage, &QAction::triggered, this, [this] { GoToPage(CurrentPage() + 1); });
    connect(actLastPage, &QAction::triggered, this, [this] { GoToPage(FDocument->pageCount() - 1); });

    actWholePage = MakeAction(this, "actWholePage", QStyle::SP_FileDialogContentsView);
    actZoom100 = MakeAction(this, "actZoom100", QStyle::SP_FileDialogDetailedView);
    actPageWidth = MakeAction(this, "actPageWidth", QStyle::SP_FileDialogListView);
    FZoomGroup = new QActionGroup(this);
    // In the exclusive group exactly one zoom button is checked. Whole page is checked first,
    // matching the fit-in-view zoom the constructor gives the viewer.
    FZoomGroup->setExclusive(true);
    for (QAction* zoom : {actWholePage, actZoom100, actPageWidth}) {
        zoom->setCheckable(true);
        FZoomGroup->addAction(zoom);
    }
    actWholePage->setChecked(true);
    connect(actWholePage, &QAction::triggered, this, [this] { SetZoom(QPdfView::ZoomMode::FitInView); });
    connect(actZoom100, &QAction::triggered, this, [this] { SetZoom(QPdfView::ZoomMode::Custom); });
    connect(actPageWidth, &QAction::triggered, this, [this] { SetZoom(QPdfView::ZoomMode::FitToWidth); });

    actShortPrintout = MakeAction(this, "actShortPrintout", QStyle::SP_FileIcon);
    actLongPrintout = MakeAction(this, "actLongPrintout", QStyle::SP_FileDialogDetailedView);
    auto* reportTypes = new QActionGroup(this);
    reportTypes->setExclusive(true);
    for (QAction* type : {actShortPrintout, actLongPrintout}) {
        type->setCheckable(true);
        reportTypes->addAction(type);
    }
    // 0 is the short and 1 the long printout; the choice is stored in the branding and the report
    // is built again.
    connect(actShortPrintout, &QAction::triggered, this, [this] { SetReportType(0); });
    connect(actLongPrintout, &QAction::triggered, this, [this] { SetReportType(1); });

    actPrint = MakeAction(this, "actPrint", QStyle::SP_DialogApplyButton);
    actSavePdf = MakeAction(this, "actSavePdf", QStyle::SP_DialogSaveButton);
    connect(actPrint, &QAction::triggered, this, [this] { Print(); });
    connect(actSavePdf, &QAction::triggered, this, [this] { SavePdf(); });

    actLogoInsert = MakeAction(this, "actLogoInsert", QStyle::SP_DialogOpenButton);
    actLogoRemove = MakeAction(this, "actLogoRemove", QStyle::SP_DialogDiscardButton);
    connect(actLogoInsert, &QAction::triggered, this, [this] { InsertLogo(); });
    connect(actLogoRemove, &QAction::triggered, this, [this] { RemoveLogo(); });
}

void TfrmSkarvelPrintPreview::CreateRibbon()
{
    FRibbon->ApplicationButton()->hide();
    FStartTab = FRibbon->AddTab(QStringLiteral("rtStart"), QString());
    TRibbonTab& start = FRibbon->Tab(FStartTab);
    // The order of the groups matters, because LoadResStrings captions them as groups 0 to 3.
    start.Groups.push_back(
        {QStringLiteral("rbPages"), QString(), 0, {actFirstPage, actPreviousPage, actNextPage, actLastPage}});
    start.Groups.push_back(
        {QStringLiteral("rbView"), QString(), 0, {actWholePage, actZoom100, actPageWidth}});
    start.Groups.push_back({QStringLiteral("rbPrintOut"),
                            QString(),
                            0,
                            {actShortPrintout, actLongPrintout, actPrint, actSavePdf}});
    start.Groups.push_back({QStringLiteral("rbCompanyLogo"), QString(), 0, {actLogoInsert, actLogoRemove}});
    FRibbon->RebuildTab(FStartTab);
    FRibbon->SetCurrentTab(FStartTab);
}

void TfrmSkarvelPrintPreview::LoadResStrings()
{
    // All texts come from the language tables by their ids. Calling this again after a language
    // change retitles the window, the tab, the groups and every action.
    setWindowTitle(GetLanguageText(20000182));
    FRibbon->SetTabCaption(FStartTab, GetLanguageText(20000155));
    TRibbonTab& start = FRibbon->Tab(FStartTab);
    start.Groups[0].Caption = GetLanguageText(20000142);
    start.Groups[1].Caption = GetLanguageText(20000147);
    start.Groups[2].Caption = GetLanguageText(20000151);
    start.Groups[3].Caption = GetLanguageText(20000799);
    const std::pair<QAction*, int> texts[] = {
        {actFirstPage, 20000143},  {actPreviousPage, 20000144},  {actNextPage, 20000145},
        {actLastPage, 20000146},   {actWholePage, 20000148},     {actZoom100, 20000149},
        {actPageWidth, 20000150},  {actShortPrintout, 20001185}, {actLongPrintout, 20001186},
        {actPrint, 20000152},      {actSavePdf, 20000153},       {actLogoInsert, 20000797},
        {actLogoRemove, 20000798},
    };
    for (const auto& [action, id] : texts)
        action->setText(GetLanguageText(id));
    // The ribbon shows the new captions only after its tab has been rebuilt.
    FRibbon->RebuildTab(FStartTab);
}

void TfrmSkarvelPrintPreview::RefreshReport()
{
    // Without a refresh callback set, the report type and logo commands only change the stored
    // settings.
    if (FRefreshReport)
        FRefreshReport();
}

void TfrmSkarvelPrintPreview::ClearDocument()
{
    // The order matters: the navigator and the document let go of the PDF before the buffer is
    // closed and its bytes dropped. Resetting the archive leaves Print and PrintArchive with
    // nothing to print.
    FViewer->pageNavigator()->clear();
    FDocument->close();
    FPDFBuffer.close();
    FPDFBytes.clear();
    FArchive.reset();
    FMessage->hide();
    actPrint->setEnabled(false);
    actSavePdf->setEnabled(false);
    UpdatePageActions();
}

void TfrmSkarvelPrintPreview::DisplayFailure(const QString& aMessage)
{
    ClearDocument();
    FMessage->setText(aMessage);
    FMessage->show();
}

void TfrmSkarvelPrintPreview::DisplayReport(QBuffer* aStream)
{
    // A null stream is ignored without clearing the view, while an empty one ends with an empty
    // view and no message. Only an archive that was both read and converted is kept, so printing
    // uses the same pages as the screen.
    if (aStream == nullptr)
        return;
    ClearDocument();
    // The viewer shows the empty page before the conversion starts; a preparation that was
    // stopped meanwhile ends here.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (ReportStep())
        return;
    auto archive = std::make_unique<reportlib::TReportArchive>();
    if (aStream->data().isEmpty())
        return;
    if (reportlib::ReadArchive(aStream->data(), *archive) != reportlib::TArchiveStatus::Ok ||
        !ExportArchiveToPdf(*archive)) {
        // A bad archive and a failed conversion show the same engine failure text in the message
        // bar above the viewer.
        DisplayFailure(ReportFailureText({TReportStep::GetReport, KWP_ENGINE_FAILURE}));
        return;
    }
    FArchive = std::move(archive);
}

bool TfrmSkarvelPrintPreview::ExportArchiveToPdf(const reportlib::TReportArchive& aArchive)
{
    // The PDF is written on a thread of its own (the archive painter needs no widget), so that a
    // running progress window keeps taking its events meanwhile; the archive stays untouched until
    // the thread has ended.
    std::future<QByteArray> written = std::async(std::launch::async, [&aArchive] {
        QBuffer scratch;
        scratch.open(QIODevice::WriteOnly);
        // DrawnPicture lets the writer take the pictures remembered when they were drawn, instead
        // of decoding their PNG files again. An empty result marks a failed write.
        return reportlib::WriteArchivePdf(aArchive, scratch, nullptr, DrawnPicture) ? scratch.data()
                                                                                    : QByteArray();
    });
    // For every 10 milliseconds without a result, the progress window gets a round of events.
    // ReportStep's answer is not used here, so a stop does not end the wait early.
    while (written.wait_for(std::chrono::milliseconds(cPdfWaitMs)) != std::future_status::ready)
        ReportStep();
    const QByteArray pdf = written.get();
    if (pdf.isEmpty())
        return false;
    // FPDFBytes keeps the PDF for SavePdf, and the buffer holding the same bytes is what the
    // document reads from until ClearDocument.
    FPDFBytes = pdf;
    FPDFBuffer.setData(FPDFBytes);
    FPDFBuffer.open(QIODevice::ReadOnly);
    FDocument->load(&FPDFBuffer);
    // A document that fails to load leaves print and save disabled and makes DisplayReport show
    // the failure text.
    const bool shown = FDocument->status() != QPdfDocument::Status::Error;
    actPrint->setEnabled(shown);
    actSavePdf->setEnabled(shown);
    GoToPage(0);
    return shown;
}

int TfrmSkarvelPrintPreview::CurrentPage() const
{
    return FViewer->pageNavigator()->currentPage();
}

void TfrmSkarvelPrintPreview::GoToPage(int aPage)
{
    const int count = FDocument->pageCount();
    if (count > 0) {
        // The page is clamped into range: with 5 pages, 7 becomes 4 and -1 becomes 0. Without
        // pages nothing moves and only the buttons are updated.
        const int page = std::clamp(aPage, 0, count - 1);
        QPdfPageNavigator* navigator = FViewer->pageNavigator();
        // The viewer scrolls to a page only when the navigator's page changes: to show the top of
        // the page it already stands on, it first steps to a neighbour.
        if (navigator->currentPage() == page) {
            // A single page has no neighbour to step to, so the scroll bar is set to its top
            // instead.
            if (count == 1)
                FViewer->verticalScrollBar()->setValue(0);
            else
                navigator->jump(page > 0 ? page - 1 : page + 1, QPointF(), navigator->currentZoom());
        }
        navigator->jump(page, QPointF(), navigator->currentZoom());
    }
    UpdatePageActions();
}

void TfrmSkarvelPrintPreview::SetZoom(QPdfView::ZoomMode aMode)
{
    // The viewer keeps its scroll position in pixels, which at another zoom shows another page:
    // the page in view is brought back, from its top.
    const int page = CurrentPage();
    FViewer->setZoomMode(aMode);
    // Only the 100 % button uses the custom mode, so its factor is fixed at 1.0 here.
    if (aMode == QPdfView::ZoomMode::Custom)
        FViewer->setZoomFactor(1.0);
    GoToPage(page);
}

void TfrmSkarvelPrintPreview::UpdatePageActions()
{
    const int count = FDocument->pageCount();
    const int page = CurrentPage();
    // With 3 pages and page 2 shown, first and previous are enabled while next and last are not;
    // with no pages, next and last are disabled too.
    actFirstPage->setEnabled(count > 0 && page > 0);
    actPreviousPage->setEnabled(count > 0 && page > 0);
    actNextPage->setEnabled(page + 1 < count);
    actLastPage->setEnabled(page + 1 < count);
}

void TfrmSkarvelPrintPreview::ScrollBy(int aDx, int aDy)
{
    if (aDx != 0)
        FViewer->horizontalScrollBar()->setValue(FViewer->horizontalScrollBar()->value() + aDx);
    if (aDy != 0)
        FViewer->verticalScrollBar()->setValue(FViewer->verticalScrollBar()->value() + aDy);
}

// Returns true when the key was used. The page keys go through the actions, so they act exactly as
// the ribbon buttons do, and any other key is left to the caller.
bool TfrmSkarvelPrintPreview::HandleKey(int aKey)
{
    switch (aKey) {
    case Qt::Key_PageUp:
        actPreviousPage->trigger();
        return true;
    case Qt::Key_PageDown:
        actNextPage->trigger();
        return true;
    case Qt::Key_Home:
        actFirstPage->trigger();
        return true;
    case Qt::Key_End:
        actLastPage->trigger();
        return true;
    case Qt::Key_Left:
        ScrollBy(-cScrollStep, 0);
        return true;
    case Qt::Key_Right:
        ScrollBy(cScrollStep, 0);
        return true;
    case Qt::Key_Up:
        ScrollBy(0, -cScrollStep);
        return true;
    case Qt::Key_Down:
        ScrollBy(0, cScrollStep);
        return true;
    default:
        return false;
    }
}

bool TfrmSkarvelPrintPreview::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    if (aWatched == FViewer || aWatched == FViewer->viewport()) {
        // The page buttons' keys and the arrows act the same wherever the focus is in the viewer.
        if (aEvent->type() == QEvent::KeyPress && HandleKey(static_cast<QKeyEvent*>(aEvent)->key()))
            return true;
        // The wheel scrolls, also with Ctrl held: it never zooms.
        if (aEvent->type() == QEvent::Wheel) {
            const QPoint steps = static_cast<QWheelEvent*>(aEvent)->angleDelta();
            // Only the direction counts: each wheel event scrolls one step, vertical before
            // horizontal. The event is swallowed even when it moves nothing, so the viewer never
            // handles it.
            if (steps.y() != 0)
                ScrollBy(0, steps.y() > 0 ? -cScrollStep : cScrollStep);
            else if (steps.x() != 0)
                ScrollBy(steps.x() > 0 ? -cScrollStep : cScrollStep, 0);
            return true;
        }
    }
    // All other events, and the events of other objects, keep their normal handling.
    return QDialog::eventFilter(aWatched, aEvent);
}

void TfrmSkarvelPrintPreview::keyPressEvent(QKeyEvent* aEvent)
{
    // Keys that reach the dialog itself, outside the viewer, get the same handling.
    if (!HandleKey(aEvent->key()))
        QDialog::keyPressEvent(aEvent);
}

void TfrmSkarvelPrintPreview::SetReportType(int aReportType)
{
    TdmBranding::SetReportType(aReportType);
    RefreshReport();
}

void TfrmSkarvelPrintPreview::PrintArchive(QPrinter& aPrinter)
{
    if (FArchive == nullptr || FArchive->Pages.empty())
        return;
    const int count = int(FArchive->Pages.size());
    int first = 0;
    int last = count - 1;
    // The printer's range is one-based and the archive's pages are zero-based: with 10 pages, from
    // 3 to 20 prints indexes 2 to 9. The last page is never below the first.
    if (aPrinter.printRange() == QPrinter::PageRange) {
        first = std::clamp(aPrinter.fromPage() - 1, 0, count - 1);
        last = std::clamp(aPrinter.toPage() - 1, first, count - 1);
    } else if (aPrinter.printRange() == QPrinter::CurrentPage) {
        first = last = std::clamp(CurrentPage(), 0, count - 1);
    }
    // In full page mode the whole paper rectangle is the target. Paper size and orientation come
    // from the first printed page and are used for every page; a page of 297 by 210 mm, for
    // example, prints landscape.
    aPrinter.setFullPage(true);
    const QSizeF paper = FArchive->Pages[size_t(first)].Size;
    aPrinter.setPageSize(QPageSize(paper, QPageSize::Millimeter));
    aPrinter.setPageOrientation(paper.width() > paper.height() ? QPageLayout::Landscape
                                                               : QPageLayout::Portrait);
    QPainter painter;
    // If the printer cannot be opened, nothing is printed and no message is shown.
    if (!painter.begin(&aPrinter))
        return;
    reportlib::TArchivePainter pages(*FArchive);
    for (int page = first; page <= last; ++page) {
        // A new sheet is started before every page but the first, so no blank sheet ends the
        // print.
        if (page > first)
            aPrinter.newPage();
        pages.PaintPage(painter, page, aPrinter.paperRect(QPrinter::DevicePixel));
    }
    painter.end();
}

void TfrmSkarvelPrintPreview::Print()
{
    if (FArchive == nullptr || FArchive->Pages.empty())
        return;
    QPrinter printer(QPrinter::HighResolution);
    const int count = int(FArchive->Pages.size());
    // The current page onwards, unless the user chooses otherwise.
    printer.setPrintRange(QPrinter::PageRange);
    // The dialog suggests the page in view up to the last page: with page index 3 of 8, that is 4
    // to 8.
    printer.setFromTo(CurrentPage() + 1, count);
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
    if (dialog.exec() == QDialog::Accepted)
        PrintArchive(printer);
}

void TfrmSkarvelPrintPreview::SavePdf()
{
    if (FPDFBytes.isEmpty())
        return;
    QString fileName = QFileDialog::getSaveFileName(this, GetLanguageText(20000153), FileDialogFolder(),
                                                    QStringLiteral("PDF (*.pdf)"));
    if (fileName.isEmpty())
        return;
    // A name without a suffix gets ".pdf", so "report" becomes "report.pdf"; a name with any other
    // suffix is kept as it is.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".pdf");
    // The folder is remembered before the save, so it is kept even when writing fails.
    SetFileDialogFolderOf(fileName);
    // The old file stays as it was unless the whole document is on the disk.
    QString error;
    if (!fileio::SaveFileAtomically(fileName, FPDFBytes, &error)) {
        ShowMessage(this, QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(fileName), error),
                    objectstore::TMsgDlgType::mtError);
        return;
    }
    // After a successful save, the new file is opened.
    OpenDocument(fileName);
}

void TfrmSkarvelPrintPreview::InsertLogo()
{
    const QString fileName =
        QFileDialog::getOpenFileName(this, GetLanguageText(20000799), FileDialogFolder(),
                                     QStringLiteral("Pictures (*.bmp *.png *.jpg *.jpeg)"));
    // A cancelled dialog, a folder, or a path that is no longer on the disk is ignored.
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return;
    SetFileDialogFolderOf(fileName);
    // The logo's path is stored, and the report is built again to show it.
    TdmBranding::SetReportLogo(fileName);
    RefreshReport();
}

void TfrmSkarvelPrintPreview::RemoveLogo()
{
    // An empty path takes the logo out of the report.
    TdmBranding::SetReportLogo(QString());
    RefreshReport();
}

} // namespace app
