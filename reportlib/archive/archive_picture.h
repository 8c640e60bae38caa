// Reads the pictures of a report archive (PNG files) into images for drawing: those written as the
// program writes its report pictures straight, any other through Qt's reader.
#pragma once

#include <QByteArray>
#include <QImage>

namespace reportlib {

// The picture of a PNG file; a null image for a file that is not a readable PNG. A file of 8-bit RGB
// rows without filters (the program's report pictures) is unpacked at once into an RGB32 image, as
// Qt's reader would give it, without its reader's work row by row.
QImage ReadArchivePicture(const QByteArray& aPng);

} // namespace reportlib
