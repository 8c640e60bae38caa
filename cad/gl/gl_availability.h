// Whether this process can make the engine's OpenGL contexts at all, asked
// once: views that cannot draw say so instead of half-building themselves.
#pragma once

class QString;

namespace cad {

// True when a context of the engine's format can be made current and offers
// the OpenGL 2.1 functions; otherwise false with the reason.
bool OpenGLAvailable(QString* reason);

} // namespace cad
