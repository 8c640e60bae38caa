// The picture step of every module report.
#include "app/report/report_picture_step.h"

#include "app/graphics/custom_graphic.h"
#include "app/graphics/skarvel_graphic.h"
#include "app/report/pipe_data_container.h"
#include "app/report/report_binding.h"
#include "app/report/report_progress.h"
#include "cad/document/cad_document.h"
#include "model/print_dll.h"

#include <QElapsedTimer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QScopeGuard>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace app {

namespace {

// The seed of the break lines that a graphic starts with.
constexpr quint32 cJitterSeed = 1;

// A picture prints at 300 dots per inch of its printed size, the template's size in pixels of
// 96 dpi: 3.125 of its pixels to a pixel of the template.
constexpr double cPictureScale = 300.0 / 96.0;
// The report's small text (the notes, the footer): 7 pt of Arial.
constexpr double cSmallTextPoints = 7;

TReportPictureStats gPictureStats;
TReportPictureWatch gPictureWatch;

// The least height of a text in a picture, in points: that of the capitals and figures of the
// report's small text, so that no dimension or label prints smaller than the notes.
double SmallTextCapHeight()
{
    static const double points = [] {
        constexpr int cPixels = 1000;
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(cPixels);
        const double cap = QFontMetricsF(font).capHeight();
        // Arial's capitals are 0.716 of its size.
        return cSmallTextPoints * (cap > 0 ? cap / cPixels : 0.716);
    }();
    return points;
}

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

// The bitmap (32 bits a pixel) cut to the smallest rectangle that holds every pixel that is not pure
// white, as a view of the same pixels that keeps the bitmap alive: a copy of a picture at print
// resolution into fresh memory costs more than drawing it. The bitmap itself when it is all white.
QImage CropWhiteBorder(const QImage& aBitmap)
{
    const auto white = [](QRgb aPixel) { return (aPixel & 0xffffff) == 0xffffff; };
    const int width = aBitmap.width(), height = aBitmap.height();
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(aBitmap.constScanLine(y));
        int first = 0;
        while (first < width && white(row[first]))
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
        while (white(row[last]))
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < left)
        return aBitmap;
    auto* kept = new QImage(aBitmap);
    // Only read through the view: the bitmap's pixels are shared, not detached.
    auto* first = const_cast<uchar*>(kept->constScanLine(top)) + std::size_t(left) * sizeof(QRgb);
    return QImage(
        first, right - left + 1, bottom - top + 1, kept->bytesPerLine(), QImage::Format_RGB32,
        [](void* aKept) { delete static_cast<QImage*>(aKept); }, kept);
}

} // namespace

QImage DrawReportPicture(TCustomGraphic& aGraphic, const QString& aPictureName, const QSize& aSize,
                         const std::function<void()>& aPrepare, double aZoomFactor)
{
    // The jagged break lines of a drawing come from a random source: every picture starts it from
    // the graphic's first seed, so that the same input gives the same picture in every report.
    if (auto* jagged = dynamic_cast<TSkarvelGraphic*>(&aGraphic))
        jagged->SetJitterSeed(cJitterSeed);
    if (aPrepare)
        aPrepare();
    // The drawing replaces the bitmap with its frame as rendered (32 bits a pixel): it is not filled,
    // nor converted, which would fault a fresh picture's memory in for nothing.
    QImage bitmap(qCeil(aSize.width() * cPictureScale), qCeil(aSize.height() * cPictureScale),
                  QImage::Format_RGB32);
    // The picture fits the drawing itself, starting from the camera of the graphic's view; its
    // texts print at least as high as the report's small text.
    cad::TCAD_Document& document = *aGraphic.Document();
    const double keptTextHeight = document.PictureMinTextHeight();
    document.SetPictureMinTextHeight(SmallTextCapHeight());
    const auto restore = qScopeGuard([&] { document.SetPictureMinTextHeight(keptTextHeight); });
    bool drawn = false;
    const std::function<void()> draw = [&] { drawn = aGraphic.DrawToBitmap(bitmap, aZoomFactor); };
    if (gPictureWatch)
        gPictureWatch(aGraphic, aPictureName, draw);
    else
        draw();
    return drawn ? bitmap : QImage();
}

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
    QImage bitmap = DrawReportPicture(aGraphic, aPictureName, QSize(width, height), aPrepare, aZoomFactor);
    if (bitmap.isNull())
        return TReportPictureResult::rpRenderFailed;
    if (aCropWhiteBorder)
        bitmap = CropWhiteBorder(bitmap);
    // The ratio makes the picture print at the template's size (ReportPicture).
    bitmap.setDevicePixelRatio(cPictureScale);
    pipe->SetStaticPicture(aPictureName, bitmap);
    ++gPictureStats.Pictures;
    return TReportPictureResult::rpAdded;
}

void SetReportPictureWatch(TReportPictureWatch aWatch)
{
    gPictureWatch = std::move(aWatch);
}

const TReportPictureStats& ReportPictureStats()
{
    return gPictureStats;
}

} // namespace app
