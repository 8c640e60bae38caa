// Test support of the answer to an input: the frames the drawings' viewers draw, counted while the
// events are handled until they have settled, and the number fields of a page as a user finds them.
#pragma once

#include <QPoint>
#include <QWidget>

#include <cstdint>
#include <optional>

namespace app {
class TCustomGraphic;
class TNumberEdit;
} // namespace app

namespace app::testing {

// The frames every drawing viewer below aWidget has drawn so far.
std::uint64_t FramesDrawn(const QWidget& aWidget);

// Handles the events until no viewer below aWidget has drawn a frame for aQuietMs milliseconds (at
// most 10 s); the frames drawn meanwhile.
std::uint64_t SettleFrames(const QWidget& aWidget, int aQuietMs = 400);

// The first number field below aWidget that a user edits: visible, enabled, bound to an editor's tag,
// not a drawing's own in-place editor; null when there is none.
TNumberEdit* FirstNumberField(const QWidget& aWidget);

// Where the view shows the middle of the first text of the first construction sorted by aSortOrder,
// in the viewer's pixels; none when there is no such text.
std::optional<QPoint> TextPixel(TCustomGraphic& aGraphic, int aSortOrder);

// Where the view shows the middle of the first arrow of that construction (a load arrow); none when
// there is no such arrow.
std::optional<QPoint> ArrowPixel(TCustomGraphic& aGraphic, int aSortOrder);

// A user's click with the left button into the graphic's viewer at aPixel: press, release, and the
// events that follow.
void ClickView(TCustomGraphic& aGraphic, const QPoint& aPixel);

} // namespace app::testing
