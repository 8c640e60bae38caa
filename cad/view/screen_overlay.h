// Drawing over the view in normalised device coordinates, as the arcball and
// the rubber band do: both matrices the identity, lighting, texture, blending
// and alpha test off, the opaque overlay colour (0.5, 0.5, 1.0), line width 3
// and point size 10 (screen pixels).
#pragma once

namespace cad {

struct TRenderContextInfo;

// Pushes both matrices and sets the overlay state.
void BeginScreenOverlay(TRenderContextInfo& rci);
// Lighting on, both matrices popped.
void EndScreenOverlay(TRenderContextInfo& rci);

} // namespace cad
