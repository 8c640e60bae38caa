// The picture step of every module report: a module drawing rendered off screen at print resolution
// into a picture component of the report template.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

namespace model {
class TPrintDLL;
}

namespace app {

class TCustomGraphic;

enum class TReportPictureResult : std::uint8_t
{
    rpAdded,
    // No binding, so no pipe data and no template to ask.
    rpNoBinding,
    // The pipe data has no current sub-report to take the picture.
    rpNoSubReport,
    // The template of the current module has no picture component of that name (or it is not an
    // image, or its size is not positive): the picture is left out, the report goes on.
    rpUnknownPicture,
    // The drawing could not be rendered (no off-screen context): the picture is left out.
    rpRenderFailed,
    // The user has stopped the preparation: no picture is made any more.
    rpCancelled
};

// Sets the static picture aPictureName of the current sub-report of the binding's pipe data: asks
// the template of the current module (the sub-report's, usually "Common") for the picture's size,
// calls aPrepare (the writer sets the drawing's input and view there; it is not called when the
// picture is left out), renders aGraphic with DrawToBitmap at aZoomFactor into a 32-bit bitmap at
// 300 dpi of that size (3.125 times its pixels of 96 dpi), its texts at least as high as the
// report's small text, and stores it so that it prints at the template's size.
// aCropWhiteBorder: the rendered bitmap is cut to its content that is not pure white first (the
// template scales it into the component). Nothing is stored unless the result is rpAdded.
TReportPictureResult AddReportPicture(model::TPrintDLL* aPrintDLL, TCustomGraphic& aGraphic,
                                      const QString& aPictureName, const std::function<void()>& aPrepare = {},
                                      double aZoomFactor = 1.0, bool aCropWhiteBorder = false);

// The picture the step draws of aGraphic for a picture component of aSize (pixels of 96 dpi): its
// break lines from the first seed, then aPrepare, then rendered at 300 dpi with its texts at least as
// high as the report's small text; a null image when it cannot render. aPictureName names it to the
// watch below.
QImage DrawReportPicture(TCustomGraphic& aGraphic, const QString& aPictureName, const QSize& aSize,
                         const std::function<void()>& aPrepare = {}, double aZoomFactor = 1.0);

// A look at every picture the step draws (a test checks their texts): called with the graphic, the
// picture's name and the drawing of the picture, which it calls once, as the drawing's texts are laid
// out for the picture only while it runs. None by default; an empty function ends the look.
using TReportPictureWatch = std::function<void(TCustomGraphic& aGraphic, const QString& aPictureName,
                                               const std::function<void()>& aDraw)>;
void SetReportPictureWatch(TReportPictureWatch aWatch);

// What the picture step has cost in this process so far (the benchmarks read it around a report):
// the pictures rendered and the wall time of every AddReportPicture call, in nanoseconds.
struct TReportPictureStats
{
    int Pictures = 0;
    std::int64_t Nanoseconds = 0;
};
const TReportPictureStats& ReportPictureStats();

} // namespace app
