// The PNG form of report pictures, written for speed: rows without prediction filters in stored
// (unpacked) deflate blocks. Qt's PNG writer tries every filter on every row and packs at the
// default level, which took a third of a report's preparation for pictures of print resolution.
#pragma once

#include <QByteArray>
#include <QSize>

class QImage;

namespace app {

// The image as a PNG file of 8-bit RGB (an image without an alpha channel) or RGBA (colours not
// premultiplied, as Qt's reader gives them back), with its resolution (aDotsPerMeter when given,
// else the image's own) in a pHYs chunk and its texts in iTXt chunks, each under its key as far as
// PNG allows it as keyword (a text without a key, or with none of the characters a keyword may
// hold, is left out). The same image always gives the same bytes. Empty for a null image.
QByteArray EncodeReportPng(const QImage& aImage, QSize aDotsPerMeter = QSize());

} // namespace app
