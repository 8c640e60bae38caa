// Draws the pages of a report archive onto any QPainter, and writes an archive as PDF; the print
// preview and the tests draw the same pages through it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class QIODevice;
class QPainter;
class QRectF;

namespace reportlib {

class TReportArchive;

// The picture of a PNG file of the archive as its writer still holds it, or a null image: the
// program's own report pictures need not be read back from their files.
using TKnownPictures = std::function<QImage(const QByteArray& aPng)>;

class TArchivePainter
{
public:
    // Keeps a reference to the archive, which must outlive the painter. A picture that aKnown does
    // not give is read from its file.
    explicit TArchivePainter(const TReportArchive& archive, TKnownPictures aKnown = {});

    int PageCount() const;
    // Draws page pageIndex so that its paper fills target (in the painter's coordinates); an index
    // out of range draws nothing. Pictures are decoded once per painter.
    void PaintPage(QPainter& painter, int pageIndex, const QRectF& target);
    // The page at the given resolution on white paper.
    QImage RenderPage(int pageIndex, double dotsPerInch);

private:
    const QImage& picture(int index);

    const TReportArchive& FArchive;
    TKnownPictures FKnown;
    std::vector<QImage> FPictures;
    std::vector<bool> FDecoded;
};

// One PDF page per archive page, each of its own size. False (with error, when given) for an
// archive without pages or a device that cannot be written. aKnown as for TArchivePainter.
bool WriteArchivePdf(const TReportArchive& archive, QIODevice& device, QString* error = nullptr,
                     const TKnownPictures& aKnown = {});
// The same into a file, replaced only when the whole PDF has been written.
bool WriteArchivePdf(const TReportArchive& archive, const QString& fileName, QString* error = nullptr);

} // namespace reportlib
