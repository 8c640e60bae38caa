// Drawing of archive pages and their PDF output.
#include "reportlib/archive/archive_painter.h"

#include "core/fileio/atomic_file.h"
#include "reportlib/archive/archive_picture.h"
#include "reportlib/archive/report_archive.h"
#include "reportlib/archive/report_fonts.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace reportlib {

namespace {

constexpr double cMmPerInch = 25.4;
constexpr double cPdfResolution = 1200;

// Qt writes the moment of writing into the document information as /CreationDate, so two PDFs of
// the same report would differ. The entry is blanked with spaces of its own length: the offsets of
// the cross-reference table stay right, and the PDF of an archive is the same bytes every time.
// The entry stands in the information dictionary near the start, before any stream.
void blankCreationDate(QByteArray& pdf)
{
    constexpr qsizetype cInfoSearch = 4096;
    static const QByteArray key("/CreationDate (");
    const qsizetype start = pdf.indexOf(key);
    if (start < 0 || start > cInfoSearch)
        return;
    const qsizetype end = pdf.indexOf(')', start + key.size());
    if (end < 0 || end - start > 64)
        return;
    std::fill(pdf.begin() + start, pdf.begin() + end + 1, ' ');
}

bool noPages(QString* error)
{
    if (error)
        *error = QStringLiteral("the report has no pages");
    return false;
}

Qt::Alignment alignmentFlags(TArchiveAlign a)
{
    switch (a) {
    case TArchiveAlign::Center:
        return Qt::AlignHCenter;
    case TArchiveAlign::Right:
        return Qt::AlignRight;
    case TArchiveAlign::Left:
        break;
    }
    return Qt::AlignLeft;
}

} // namespace

TArchivePainter::TArchivePainter(const TReportArchive& archive, TKnownPictures aKnown)
    : FArchive(archive), FKnown(std::move(aKnown)), FPictures(archive.Pictures().size()),
      FDecoded(archive.Pictures().size(), false)
{}

int TArchivePainter::PageCount() const
{
    return int(FArchive.Pages.size());
}

const QImage& TArchivePainter::picture(int index)
{
    const size_t i = size_t(index);
    if (!FDecoded[i]) {
        QElapsedTimer zz;
        zz.start();
        if (FKnown)
            FPictures[i] = FKnown(FArchive.Pictures()[i]);
        if (FPictures[i].isNull())
            FPictures[i] = ReadArchivePicture(FArchive.Pictures()[i]);
        std::fprintf(stderr, "PHASE decode %d: %.1f ms (%lld bytes)\n", index, zz.nsecsElapsed() / 1e6,
                     (long long)FArchive.Pictures()[i].size());
        FDecoded[i] = true;
    }
    return FPictures[i];
}

void TArchivePainter::PaintPage(QPainter& painter, int pageIndex, const QRectF& target)
{
    if (pageIndex < 0 || pageIndex >= PageCount())
        return;
    const TArchivePage& page = FArchive.Pages[size_t(pageIndex)];
    if (page.Size.isEmpty() || target.isEmpty())
        return;
    // Drawing happens in units of the device's own pixels at true size, so that fonts given in
    // points come out at their size; the transform then scales the paper onto target.
    const double dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    const double unitsPerMm = dpi / cMmPerInch;
    const auto u = [unitsPerMm](const QRectF& mm) {
        return QRectF(mm.x() * unitsPerMm, mm.y() * unitsPerMm, mm.width() * unitsPerMm,
                      mm.height() * unitsPerMm);
    };

    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / (page.Size.width() * unitsPerMm),
                  target.height() / (page.Size.height() * unitsPerMm));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const TArchiveItem& item : page.Items) {
        if (const auto* t = std::get_if<TArchiveText>(&item)) {
            painter.setFont(MakeReportFont(t->Font));
            painter.setPen(QColor::fromRgba(t->Color));
            painter.drawText(
                u(t->Rect),
                int(alignmentFlags(t->Align) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip),
                t->Text);
        } else if (const auto* l = std::get_if<TArchiveLine>(&item)) {
            QPen pen(QColor::fromRgba(l->Color));
            pen.setWidthF(l->WeightPt / 72.0 * dpi);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(l->From.x() * unitsPerMm, l->From.y() * unitsPerMm),
                             QPointF(l->To.x() * unitsPerMm, l->To.y() * unitsPerMm));
        } else if (const auto* i = std::get_if<TArchiveImage>(&item)) {
            const QImage& image = picture(i->Picture);
            if (image.isNull())
                continue;
            painter.save();
            if (!i->Clip.isEmpty())
                painter.setClipRect(u(i->Clip), Qt::IntersectClip);
            painter.drawImage(u(i->Rect), image);
            painter.restore();
        }
    }
    painter.restore();
}

QImage TArchivePainter::RenderPage(int pageIndex, double dotsPerInch)
{
    if (pageIndex < 0 || pageIndex >= PageCount())
        return QImage();
    const QSizeF mm = FArchive.Pages[size_t(pageIndex)].Size;
    const QSize size(qRound(mm.width() / cMmPerInch * dotsPerInch),
                     qRound(mm.height() / cMmPerInch * dotsPerInch));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = qRound(dotsPerInch / cMmPerInch * 1000);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintPage(painter, pageIndex, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool WriteArchivePdf(const TReportArchive& archive, QIODevice& device, QString* error,
                     const TKnownPictures& aKnown)
{
    if (archive.Pages.empty())
        return noPages(error);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(int(cPdfResolution));
    writer.setCreator(QStringLiteral("VyxSkarvel"));
    const auto layoutFor = [](const TArchivePage& page) {
        return QPageLayout(QPageSize(page.Size, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF());
    };
    writer.setPageLayout(layoutFor(archive.Pages.front()));
    TArchivePainter pages(archive, aKnown);
    QPainter painter;
    if (!painter.begin(&writer)) {
        if (error)
            *error = QStringLiteral("the PDF could not be started");
        return false;
    }
    for (int i = 0; i < pages.PageCount(); ++i) {
        const TArchivePage& page = archive.Pages[size_t(i)];
        if (i > 0) {
            writer.setPageLayout(layoutFor(page));
            writer.newPage();
        }
        const double unitsPerMm = cPdfResolution / cMmPerInch;
        QElapsedTimer zz;
        zz.start();
        pages.PaintPage(painter, i,
                        QRectF(0, 0, page.Size.width() * unitsPerMm, page.Size.height() * unitsPerMm));
        std::fprintf(stderr, "PHASE page %d: %.1f ms\n", i, zz.nsecsElapsed() / 1e6);
    }
    QElapsedTimer zzEnd;
    zzEnd.start();
    if (!painter.end()) {
        if (error)
            *error = QStringLiteral("the PDF could not be written");
        return false;
    }
    std::fprintf(stderr, "PHASE end: %.1f ms\n", zzEnd.nsecsElapsed() / 1e6);
    blankCreationDate(pdf);
    if (device.write(pdf) != pdf.size()) {
        if (error)
            *error = QStringLiteral("the PDF could not be written");
        return false;
    }
    return true;
}

bool WriteArchivePdf(const TReportArchive& archive, const QString& fileName, QString* error)
{
    // A report without pages touches no file; any other failure is the save's, which names the
    // disk's own.
    if (archive.Pages.empty())
        return noPages(error);
    return fileio::SaveFileAtomically(
        fileName, [&](QIODevice& device) { return WriteArchivePdf(archive, device); }, error);
}

} // namespace reportlib
