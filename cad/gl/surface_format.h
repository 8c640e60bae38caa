// The surface format of every GL context of the engine: OpenGL 2.1
// compatibility, RGBA 8 bits, depth 24, stencil 8, and the samples per pixel
// of the window's framebuffer (0: none).
#pragma once

class QSurfaceFormat;

namespace cad {

QSurfaceFormat EngineSurfaceFormat(int samples = 0);

} // namespace cad
