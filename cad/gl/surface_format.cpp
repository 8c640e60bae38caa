// The surface format of the engine's GL contexts.
#include "cad/gl/surface_format.h"

#include <QSurfaceFormat>

namespace cad {

QSurfaceFormat EngineSurfaceFormat(int samples)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(samples > 0 ? samples : 0);
    return format;
}

} // namespace cad
