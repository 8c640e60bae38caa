// The report pictures the program has drawn, kept for the print preview's PDF.
#include "app/report/drawn_pictures.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace app {

namespace {

// At most this many bytes of pixels are kept; later pictures are read back from their files.
constexpr qsizetype cMaxKeptBytes = qsizetype(512) << 20;

struct TDrawnPictures
{
    QMutex lock;
    bool active = false;
    qsizetype bytes = 0;
    QHash<QByteArray, QImage> pictures;
};

TDrawnPictures& Drawn()
{
    static TDrawnPictures drawn;
    return drawn;
}

} // namespace

TDrawnPicturesScope::TDrawnPicturesScope()
{
    TDrawnPictures& drawn = Drawn();
    const QMutexLocker locked(&drawn.lock);
    drawn.active = true;
}

TDrawnPicturesScope::~TDrawnPicturesScope()
{
    TDrawnPictures& drawn = Drawn();
    QHash<QByteArray, QImage> gone;
    {
        const QMutexLocker locked(&drawn.lock);
        drawn.active = false;
        drawn.bytes = 0;
        gone.swap(drawn.pictures);
    }
}

void RememberDrawnPicture(const QByteArray& aPng, const QImage& aImage)
{
    if (aPng.isEmpty() || aImage.isNull() || aImage.format() != QImage::Format_RGB32)
        return;
    TDrawnPictures& drawn = Drawn();
    const QMutexLocker locked(&drawn.lock);
    if (!drawn.active || drawn.pictures.contains(aPng) || drawn.bytes + aImage.sizeInBytes() > cMaxKeptBytes)
        return;
    drawn.pictures.insert(aPng, aImage);
    drawn.bytes += aImage.sizeInBytes();
}

QImage DrawnPicture(const QByteArray& aPng)
{
    TDrawnPictures& drawn = Drawn();
    const QMutexLocker locked(&drawn.lock);
    return drawn.pictures.value(aPng);
}

} // namespace app
