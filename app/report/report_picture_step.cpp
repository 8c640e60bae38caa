// The picture step of every module report.
#include "app/report/report_picture_step.h"

#include "app/graphics/custom_graphic.h"
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/report_progress.h"
#include "model/common_utils.h"
#include "model/print_dll.h"

#include <QElapsedTimer>
#include <QImage>
#include <QtMath>

#include <cstring>

namespace app {

namespace {

TReportPictureStats gPictureStats;

// Adds the time from its making to its end to the statistics.
class TPictureStepClock
{
public:
    TPictureStepClock() { FClock.start(); }
    ~TPictureStepClock() { gPictureStats.Nanoseconds += FClock.nsecsElapsed(); }
    TPictureStepClock(const TPictureStepClock&) = delete;
    TPictureStepClock& operator=(const TPictureStepClock&) = delete;

private:
    QElapsedTimer FClock;
};

// The bitmap cut to the smallest rectangle that holds every pixel that is not pure white (the
// model's crop of 24-bit bitmaps, whose rows it takes without QImage's padding).
QImage CropWhiteBorder(const QImage& aBitmap)
{
    model::TBitmap24 bits;
    bits.width = aBitmap.width();
    bits.height = aBitmap.height();
    const std::size_t row = std::size_t(bits.width) * 3;
    bits.bits.resize(row * std::size_t(bits.height));
    for (int y = 0; y < bits.height; ++y)
        std::memcpy(bits.bits.data() + row * std::size_t(y), aBitmap.constScanLine(y), row);
    model::CropBitmapWhiteBorder(bits);
    QImage cropped(bits.width, bits.height, QImage::Format_RGB888);
    const std::size_t croppedRow = std::size_t(bits.width) * 3;
    for (int y = 0; y < bits.height; ++y)
        std::memcpy(cropped.scanLine(y), bits.bits.data() + croppedRow * std::size_t(y), croppedRow);
    return cropped;
}

} // namespace

TReportPictureResult AddReportPicture(model::TPrintDLL* aPrintDLL, TCustomGraphic& aGraphic,
                                      const QString& aPictureName, const std::function<void()>& aPrepare,
                                      double aZoomFactor, bool aCropWhiteBorder)
{
    // Each picture is a step of the preparation: the progress window takes its events before it.
    if (ReportStep())
        return TReportPictureResult::rpCancelled;
    const TPictureStepClock clock;
    TPipeDataContainer* pipe = PipeData(aPrintDLL);
    if (pipe == nullptr)
        return TReportPictureResult::rpNoBinding;
    if (pipe->CurrentSubReport() == nullptr)
        return TReportPictureResult::rpNoSubReport;
    // The sizes stay untouched on a failed look-up; they start at zero so that such a size never
    // reaches the bitmap.
    int height = 0;
    int width = 0;
    if (aPrintDLL->GetPictureDimensions(pipe->CurrentModuleName(), aPictureName, height, width) != 0 ||
        height <= 0 || width <= 0)
        return TReportPictureResult::rpUnknownPicture;
    if (aPrepare)
        aPrepare();
    QImage bitmap(qCeil(width * cReportPictureScale), qCeil(height * cReportPictureScale),
                  QImage::Format_RGB888);
    bitmap.fill(Qt::white);
    // The picture fits the drawing itself, starting from the camera of the graphic's view.
    const bool drawn = aGraphic.DrawToBitmap(bitmap, aZoomFactor);
    if (!drawn || bitmap.isNull())
        return TReportPictureResult::rpRenderFailed;
    if (aCropWhiteBorder)
        bitmap = CropWhiteBorder(bitmap);
    // The ratio makes the picture print at the template's size (ReportPicture).
    bitmap.setDevicePixelRatio(cReportPictureScale);
    pipe->SetStaticPicture(aPictureName, bitmap);
    ++gPictureStats.Pictures;
    return TReportPictureResult::rpAdded;
}

const TReportPictureStats& ReportPictureStats()
{
    return gPictureStats;
}

} // namespace app
