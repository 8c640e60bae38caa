// Measuring band components for one print (their text lines, picture rectangles and grown
// heights) and writing them into archive pages.
#pragma once

#include "reportlib/engine/report_picture.h"
#include "reportlib/engine/text_layout.h"

#include <QRectF>

#include <limits>
#include <vector>

namespace reportlib {

class TReportArchive;
struct TArchivePage;
class TReportComponent;

namespace detail {

struct TMeasured
{
    TReportComponent* Component = nullptr;
    // Relative to the origin of the band or region, with the height the component prints at.
    QRectF Box;
    // Grew with its text: its lines may be split over pages and its bottom offset counts.
    bool Stretched = false;
    TTextBlock Text;
    TReportPicture Picture;
    QRectF PictureRect;
    QRectF Clip;
    std::vector<TMeasured> Children;

    bool Breakable() const { return Stretched && !Text.Lines.empty(); }
    // The bottom of the component with the room kept below a stretching one.
    double Extent() const;
};

// Measures a visible component other than a sub-report; takes its text and picture now. Text is
// laid out no further right than rightLimit (the page's right margin, in the coordinates of the
// band or region), however wide its box.
TMeasured Measure(TReportComponent& component, TTextMeasurer& measurer,
                  double rightLimit = std::numeric_limits<double>::infinity());

// Writes the component whole, its box placed relative to the origin (x, y) of its band.
void Emit(const TMeasured& m, TReportArchive& archive, TArchivePage& page, double x, double y);
// Writes text lines [from, to) of a component, the first of them at top y on the page.
void EmitLines(const TMeasured& m, TArchivePage& page, double x, double y, size_t from, size_t to);

} // namespace detail
} // namespace reportlib
