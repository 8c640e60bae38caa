// Writes text runs, rules, bands and pictures onto the pages of a report archive, in millimetres, and
// measures text as the archive's PDF writer will draw it.
#pragma once

#include "reportlib/archive/report_archive.h"

#include <QByteArray>
#include <QRectF>
#include <QString>

#include <cstddef>

namespace docgen {

// The reports' page set-up: A4 portrait and the margins of the report templates, in mm.
struct TPageSetup
{
    static constexpr double Width = 210;
    static constexpr double Height = 297;
    static constexpr double Left = 21;
    static constexpr double Top = 16;
    static constexpr double Right = 12;
    static constexpr double Bottom = 20;
};

// A text's place on its page, to fill in once the page numbers are known.
struct TTextRef
{
    std::size_t Page = 0;
    std::size_t Item = 0;
};

// Markup of the texts: "_{...}" sets a subscript, as in "f_{ax,k}".
class TPageWriter
{
public:
    explicit TPageWriter(reportlib::TReportArchive& archive, double contentTop, double contentBottom);

    void NewPage();
    std::size_t PageCount() const { return FArchive.Pages.size(); }

    double Y() const { return FY; }
    void SetY(double y) { FY = y; }
    void Advance(double height) { FY += height; }
    double ContentTop() const { return FContentTop; }
    double SpaceLeft() const { return FContentBottom - FY; }
    // True when nothing has been written below the content top of the current page yet.
    bool AtPageTop() const { return FY <= FContentTop + 1e-9; }
    // Starts a new page unless height fits below the current position (or the page is still empty).
    void KeepTogether(double height);

    static double Left() { return TPageSetup::Left; }
    static double Right() { return TPageSetup::Width - TPageSetup::Right; }
    static double ContentWidth() { return Right() - Left(); }

    // A plain text on the current page, its top at y, aligned inside [x, x + width].
    TTextRef Text(double x, double y, double width, const QString& text, const reportlib::TArchiveFont& font,
                  QRgb colour = 0xff000000, reportlib::TArchiveAlign align = reportlib::TArchiveAlign::Left);
    // A text with markup, its top at y, starting at x (or ending at x + width for Right); its width.
    double Rich(double x, double y, double width, const QString& markup, const reportlib::TArchiveFont& font,
                QRgb colour = 0xff000000, reportlib::TArchiveAlign align = reportlib::TArchiveAlign::Left);
    // A paragraph with markup, broken into lines of the width; the height it takes.
    double Paragraph(double x, double y, double width, const QString& markup,
                     const reportlib::TArchiveFont& font, QRgb colour = 0xff000000);

    void Line(double x1, double y1, double x2, double y2, double weightPt, QRgb colour);
    // A filled rectangle (a line as wide as the rectangle is high).
    void Band(const QRectF& rect, QRgb colour);
    void Picture(const QRectF& rect, const QByteArray& png);

    reportlib::TArchiveText& TextAt(const TTextRef& ref);

    // Measures in mm.
    static double Width(const QString& markup, const reportlib::TArchiveFont& font);
    static double Ascent(const reportlib::TArchiveFont& font);
    static double LineHeight(const reportlib::TArchiveFont& font);
    // The top of a line of the font centred in a row from top with the given height.
    static double CentredTop(double top, double height, const reportlib::TArchiveFont& font);

private:
    reportlib::TArchivePage& page() { return FArchive.Pages.back(); }

    reportlib::TReportArchive& FArchive;
    double FContentTop;
    double FContentBottom;
    double FY;
};

} // namespace docgen
