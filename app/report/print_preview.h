// The print preview: the report archive turned into a PDF document and shown with page, zoom,
// print, save, report-type and customer-logo commands.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDialog>
#include <QPdfView>

#include <functional>
#include <memory>

class QAction;
class QActionGroup;
class QLabel;
class QPdfDocument;
class QPrinter;

namespace reportlib {
class TReportArchive;
}

namespace app {

class TRibbonBar;

class TfrmSkarvelPrintPreview : public QDialog
{
public:
    explicit TfrmSkarvelPrintPreview(QWidget* aParent = nullptr);
    ~TfrmSkarvelPrintPreview() override;

    // What prepares and displays the report again (the caller's); run once by the caller and again
    // by the preview when the report type or the customer logo changes.
    void SetRefreshReport(std::function<void()> aRefresh) { FRefreshReport = std::move(aRefresh); }
    void RefreshReport();

    // Shows the archive held in aStream (nothing for null). An archive that cannot be read is shown
    // as a failure.
    void DisplayReport(QBuffer* aStream);
    // Shows the message in place of a report: the viewer is empty, Print and Save PDF are off.
    void DisplayFailure(const QString& aMessage);
    // Converts the archive to PDF with the archive painter and loads the viewer from those bytes;
    // false (nothing shown) when the archive has no pages.
    bool ExportArchiveToPdf(const reportlib::TReportArchive& aArchive);

    // The PDF document shown, byte for byte what Save PDF writes.
    const QByteArray& PdfBytes() const { return FPDFBytes; }
    // The page the viewer stands on (0-based).
    int CurrentPage() const;
    // Paints the archive's pages of the printer's range onto it (from the current page unless the
    // printer names another range).
    void PrintArchive(QPrinter& aPrinter);
    void LoadResStrings();

    TRibbonBar* ribbonPreview() const { return FRibbon; }
    QPdfView* pdfViewer() const { return FViewer; }
    QPdfDocument* pdfDocument() const { return FDocument; }
    QLabel* lblMessage() const { return FMessage; }

    QAction* actFirstPage;
    QAction* actPreviousPage;
    QAction* actNextPage;
    QAction* actLastPage;
    QAction* actWholePage;
    QAction* actZoom100;
    QAction* actPageWidth;
    // The report type: two exclusive check buttons, shown only in the module with two printouts.
    QAction* actShortPrintout;
    QAction* actLongPrintout;
    QAction* actPrint;
    QAction* actSavePdf;
    QAction* actLogoInsert;
    QAction* actLogoRemove;

protected:
    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;
    void keyPressEvent(QKeyEvent* aEvent) override;

private:
    void CreateActions();
    void CreateRibbon();
    // Shows the top of the page (0-based), also of the page the viewer stands on.
    void GoToPage(int aPage);
    // Whole page, page width, or 100 % (Custom); the page in view stays in view.
    void SetZoom(QPdfView::ZoomMode aMode);
    void UpdatePageActions();
    void ScrollBy(int aDx, int aDy);
    // Keys of the page buttons and arrows; true when taken.
    bool HandleKey(int aKey);
    void SetReportType(int aReportType);
    void Print();
    void SavePdf();
    void InsertLogo();
    void RemoveLogo();
    void ClearDocument();

    TRibbonBar* FRibbon;
    QPdfView* FViewer;
    QPdfDocument* FDocument;
    QLabel* FMessage;
    QActionGroup* FZoomGroup;
    int FStartTab = -1;
    std::function<void()> FRefreshReport;
    std::unique_ptr<reportlib::TReportArchive> FArchive;
    QByteArray FPDFBytes;
    QBuffer FPDFBuffer;
};

} // namespace app
