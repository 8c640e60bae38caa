// Paints the side view of a screw or nail type from its catalogue geometry: head left, tip right,
// on a transparent ground, for the type lists of the design modules and the catalogue documents.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace docgen {

struct TScrewSource;
struct TNailSource;

// Three times as wide as high, as the 150 x 50 pictures of the type lists.
inline constexpr QSize cPictureSize{600, 200};

// The type is drawn at a scale of its own diameter, so that every type fills the picture alike:
// heads, core and thread stand in the proportions of the source; the length and the thread pitch
// are a drawing convention (about eleven diameters, a pitch of 0.6 d), since a type has no length
// of its own. A value the source lacks is drawn from the nearest plausible one.
QImage PaintScrew(const TScrewSource& screw);
QImage PaintNail(const TNailSource& nail);

// The PNG bytes of a picture: the same picture gives the same bytes.
QByteArray PngBytes(const QImage& picture);

} // namespace docgen
