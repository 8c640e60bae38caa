// The one-time probe for an OpenGL context.
#include "cad/gl/gl_availability.h"

#include "cad/gl/opengl_functions.h"
#include "cad/gl/surface_format.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QString>

namespace cad {

namespace {

QString probe()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QStringLiteral("OpenGL needs a QGuiApplication");
    QOffscreenSurface surface;
    surface.setFormat(EngineSurfaceFormat());
    surface.create();
    if (!surface.isValid())
        return QStringLiteral("cannot create an offscreen surface (platform %1)")
            .arg(QGuiApplication::platformName());
    QOpenGLContext context;
    context.setFormat(EngineSurfaceFormat());
    if (!context.create())
        return QStringLiteral("cannot create an OpenGL context (platform %1)")
            .arg(QGuiApplication::platformName());
    if (!context.makeCurrent(&surface))
        return QStringLiteral("cannot make an OpenGL context current");
    QString reason;
    const bool functions = OpenGLFunctions::create(&context, &reason) != nullptr;
    context.doneCurrent();
    return functions ? QString() : reason;
}

} // namespace

bool OpenGLAvailable(QString* reason)
{
    static const QString failure = probe();
    if (reason)
        *reason = failure;
    return failure.isEmpty();
}

} // namespace cad
