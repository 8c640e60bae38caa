// The product logo that the ribbon draws at the right edge of its tab area.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace app {

// The size of the logo at 96 pixels per inch.
inline constexpr int kRibbonLogoWidth = 129;
inline constexpr int kRibbonLogoHeight = 55;

// Where the logo goes in the tab area aTabArea at aPixelsPerInch: width Ceil(ppi x 129 / 96),
// height Ceil(ppi x 55 / 96), Ceil(ppi x 10 / 96) pixels left of the area's right edge and
// Ceil(ppi x 11 / 96) below its top. The right edge is QRect's x() + width(), not right().
QRect RibbonLogoRect(const QRect& aTabArea, int aPixelsPerInch);

// The logo drawn at a size (transparent background).
QImage RibbonTabLogo(const QSize& aSize);

// Draws the logo into its rectangle in aTabArea; nothing when the rectangle is empty or does not
// fit into the area's width.
void DrawRibbonLogo(QPainter& aPainter, const QRect& aTabArea, int aPixelsPerInch);

} // namespace app
