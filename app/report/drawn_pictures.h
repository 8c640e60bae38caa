// The report pictures the program has drawn, by the PNG files that carry them through the report
// library: the print preview draws them into its PDF as they are, instead of reading their files
// back into fresh memory.
#pragma once

#include <QByteArray>
#include <QImage>

namespace app {

// While one lives, the opaque 32-bit pictures that ReportPicture writes are remembered with their
// files (up to a few hundred megabytes); they are forgotten when it goes. Scopes do not nest.
class TDrawnPicturesScope
{
public:
    TDrawnPicturesScope();
    ~TDrawnPicturesScope();
    TDrawnPicturesScope(const TDrawnPicturesScope&) = delete;
    TDrawnPicturesScope& operator=(const TDrawnPicturesScope&) = delete;
};

// Remembers the picture of a PNG file while a scope lives; nothing otherwise.
void RememberDrawnPicture(const QByteArray& aPng, const QImage& aImage);
// The picture remembered for the file; a null image for one that is not (from any thread).
QImage DrawnPicture(const QByteArray& aPng);

} // namespace app
