// Fitted folder pictures, decoded once per file and size.
#include "app/widgets/fitted_picture.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <map>
#include <tuple>

namespace app {

namespace {

int gFittedPictureDecodes = 0;

using TFittedKey = std::tuple<QString, QString, int, int, TPictureFit>;

// The fitted images by folder, name, size and fit; a null image for a name that gave none. Images,
// not pixmaps, so that the cache may outlive the application object.
std::map<TFittedKey, QImage>& FittedPictures()
{
    static std::map<TFittedKey, QImage> pictures;
    return pictures;
}

QImage SmoothFit(const QImage& aPicture, const QSize& aSize)
{
    QImage fitted(aSize, QImage::Format_ARGB32_Premultiplied);
    fitted.fill(Qt::transparent);
    const QImage scaled = aPicture.scaled(aSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&fitted);
    painter.drawImage((aSize.width() - scaled.width()) / 2, (aSize.height() - scaled.height()) / 2, scaled);
    painter.end();
    return fitted;
}

QImage ReadFitted(const QString& aFolder, const QString& aName, const QSize& aSize, TPictureFit aFit)
{
    // Only a plain base name of a PNG file: no folder part or drive, no hidden or relative name.
    if (aName.isEmpty() || aName.contains(QLatin1Char('/')) || aName.contains(QLatin1Char('\\')) ||
        aName.contains(QLatin1Char(':')) || aName.startsWith(QLatin1Char('.')) ||
        !aName.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) || QFileInfo(aName).fileName() != aName ||
        aSize.isEmpty())
        return {};
    const QDir folder(aFolder);
    const QFileInfo file(folder.filePath(aName));
    // A link that leads out of the folder is no picture of it.
    if (!file.isFile() || file.canonicalPath() != folder.canonicalPath())
        return {};
    ++gFittedPictureDecodes;
    const QImage picture(file.filePath());
    if (picture.isNull())
        return {};
    return (aFit != nullptr ? aFit : SmoothFit)(picture, aSize);
}

} // namespace

QPixmap FittedFolderPicture(const QString& aFolder, const QString& aName, const QSize& aSize,
                            TPictureFit aFit)
{
    auto& pictures = FittedPictures();
    const TFittedKey key{aFolder, aName, aSize.width(), aSize.height(), aFit};
    auto found = pictures.find(key);
    if (found == pictures.end())
        found = pictures.emplace(key, ReadFitted(aFolder, aName, aSize, aFit)).first;
    return found->second.isNull() ? QPixmap() : QPixmap::fromImage(found->second);
}

QPixmap FittedFolderPictureOrBlank(const QString& aFolder, const QString& aName, const QSize& aSize,
                                   TPictureFit aFit)
{
    QPixmap picture = FittedFolderPicture(aFolder, aName, aSize, aFit);
    if (picture.isNull()) {
        picture = QPixmap(aSize);
        picture.fill(Qt::transparent);
    }
    return picture;
}

int FittedPictureDecodes()
{
    return gFittedPictureDecodes;
}

} // namespace app
