// The pictures of a folder fitted into the size of a list entry (fastener types in the image combo
// boxes): each file and size is read, decoded and scaled once per run, however often a page fills its
// lists again.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace app {

// How a decoded picture is fitted into a size.
using TPictureFit = QImage (*)(const QImage& aPicture, const QSize& aSize);

// The PNG picture aName of aFolder fitted into aSize: by aFit, or without one scaled smoothly with its
// aspect kept, centred, transparent around. Null for a name that is not the plain base name of a PNG
// file in the folder (a folder part, a drive, a hidden or relative name, a link that leads out of it),
// a missing file or one that does not decode.
QPixmap FittedFolderPicture(const QString& aFolder, const QString& aName, const QSize& aSize,
                            TPictureFit aFit = nullptr);
// The same, or a transparent picture of aSize where that gives none, so that a list keeps its
// entries' size.
QPixmap FittedFolderPictureOrBlank(const QString& aFolder, const QString& aName, const QSize& aSize,
                                   TPictureFit aFit = nullptr);

// How many picture files FittedFolderPicture has read and decoded in this run.
int FittedPictureDecodes();

} // namespace app
