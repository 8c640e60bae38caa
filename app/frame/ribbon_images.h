// The images of the module ribbons, drawn by the program at 16 and 32 pixels.
#pragma once

#include <QPixmap>

namespace app {

// The number of images of each ribbon image list.
inline constexpr int kRibbonImageCount = 13;

// The module ribbons' image by its index: 0 German flag, 1 British flag, 2 PDF document, 3 building,
// 4 members, 5 battens, 6 loads, 7 screws, 8 spacings, 9 multiple design, 10 print preview,
// 11 price inquiry, 12 documents. aSize is the side in pixels; an index outside 0 to 12 gives a null
// picture.
QPixmap RibbonImage(int aIndex, int aSize);

} // namespace app
