// Rendering without a window: offscreen surface, context and framebuffer object.
#include "cad/gl/offscreen_target.h"

#include "cad/gl/opengl_functions.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/surface_format.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSysInfo>

#include <GL/gl.h>

#include <algorithm>

namespace cad {

namespace {

int gContextsMade = 0;

} // namespace

TGLOffscreenTarget::TGLOffscreenTarget() = default;

TGLOffscreenTarget::~TGLOffscreenTarget()
{
    destroy();
}

void TGLOffscreenTarget::destroy()
{
    if (FContext && FSurface && FContext->makeCurrent(FSurface.get())) {
        FResolveFbo.reset();
        FFbo.reset();
        FGL.reset();
        FContext->doneCurrent();
    }
    FResolveFbo.reset();
    FFbo.reset();
    FGL.reset();
    FContext.reset();
    FSurface.reset();
}

bool TGLOffscreenTarget::Create(int width, int height, QString* error, int samples)
{
    destroy();
    FRequestedSamples = std::max(samples, 0);
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        destroy();
        return false;
    };
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return fail(QStringLiteral("offscreen rendering needs a QGuiApplication"));
    const QSurfaceFormat format = EngineSurfaceFormat();
    FSurface = std::make_unique<QOffscreenSurface>();
    FSurface->setFormat(format);
    FSurface->create();
    if (!FSurface->isValid())
        return fail(QStringLiteral("cannot create an offscreen surface (platform %1)")
                        .arg(QGuiApplication::platformName()));
    FContext = std::make_unique<QOpenGLContext>();
    FContext->setFormat(format);
    if (!FContext->create())
        return fail(QStringLiteral("cannot create an OpenGL context (platform %1)")
                        .arg(QGuiApplication::platformName()));
    ++gContextsMade;
    if (!FContext->makeCurrent(FSurface.get()))
        return fail(QStringLiteral("cannot make the OpenGL context current"));
    QString reason;
    FGL = OpenGLFunctions::create(FContext.get(), &reason);
    if (!FGL)
        return fail(reason);
    FRenderer = QString::fromLatin1(reinterpret_cast<const char*>(FGL->glGetString(GL_RENDERER)));
    FVersion = QString::fromLatin1(reinterpret_cast<const char*>(FGL->glGetString(GL_VERSION)));
    if (!QOpenGLFramebufferObject::hasOpenGLFramebufferObjects())
        return fail(QStringLiteral("the OpenGL context (%1) has no framebuffer objects").arg(FRenderer));
    return Resize(width, height, error) || fail(error ? *error : QString());
}

bool TGLOffscreenTarget::Resize(int width, int height, QString* error)
{
    auto fail = [&](const QString& reason) {
        if (error)
            *error = reason;
        FResolveFbo.reset();
        FFbo.reset();
        FSamples = 0;
        FWidth = FHeight = 0;
        return false;
    };
    if (!FGL || !FContext->makeCurrent(FSurface.get()))
        return fail(QStringLiteral("the offscreen target has no OpenGL context"));
    GLint maxSize = 0, maxRenderbuffer = 0;
    FGL->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    FGL->glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxRenderbuffer);
    if (maxRenderbuffer > 0 && maxRenderbuffer < maxSize)
        maxSize = maxRenderbuffer;
    if (width <= 0 || height <= 0 || (maxSize > 0 && (width > maxSize || height > maxSize)))
        return fail(QStringLiteral("a framebuffer of %1 x %2 pixels is not possible (at most %3 x %3)")
                        .arg(width)
                        .arg(height)
                        .arg(maxSize));
    if (!makeFramebuffers(width, height, error))
        return fail(QStringLiteral("cannot create a framebuffer of %1 x %2 pixels").arg(width).arg(height));
    FWidth = width;
    FHeight = height;
    return true;
}

bool TGLOffscreenTarget::Fit(int width, int height, int samples, QString* error)
{
    if (!FGL)
        return Create(width, height, error, samples);
    const int wanted = std::max(samples, 0);
    const bool sameSamples = wanted == FRequestedSamples;
    if (FFbo && sameSamples && width > 0 && height > 0 && width <= FFbo->width() &&
        height <= FFbo->height()) {
        FWidth = width;
        FHeight = height;
        return true;
    }
    // The framebuffer grows to hold this frame and every earlier one, so that pictures of
    // alternating sizes do not make it anew each time.
    FRequestedSamples = wanted;
    const bool grow = FFbo && sameSamples;
    if (!Resize(grow ? std::max(width, FFbo->width()) : width,
                grow ? std::max(height, FFbo->height()) : height, error))
        return false;
    FWidth = width;
    FHeight = height;
    return true;
}

void TGLOffscreenTarget::ReleaseFramebuffers()
{
    if (FContext && FSurface && FContext->makeCurrent(FSurface.get())) {
        FResolveFbo.reset();
        FFbo.reset();
    }
    FWidth = FHeight = 0;
}

int TGLOffscreenTarget::ContextsMade()
{
    return gContextsMade;
}

bool TGLOffscreenTarget::SetSamples(int samples, QString* error)
{
    FRequestedSamples = std::max(samples, 0);
    if (!FFbo)
        return true;
    const int width = FWidth, height = FHeight;
    if (!Resize(FFbo->width(), FFbo->height(), error))
        return false;
    FWidth = width;
    FHeight = height;
    return true;
}

bool TGLOffscreenTarget::makeFramebuffers(int width, int height, QString* /*error*/)
{
    FResolveFbo.reset();
    FFbo.reset();
    FSamples = 0;
    const auto make = [&](int samples) {
        QOpenGLFramebufferObjectFormat format;
        format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
        format.setSamples(samples);
        format.setInternalTextureFormat(GL_RGBA8);
        auto fbo = std::make_unique<QOpenGLFramebufferObject>(width, height, format);
        return fbo->isValid() ? std::move(fbo) : nullptr;
    };
    int samples = FRequestedSamples;
    if (FSampleLimit >= 0)
        samples = std::min(samples, FSampleLimit);
    // A multisampled framebuffer can only be read through a blit into a single-sampled one.
    if (samples > 0 && QOpenGLFramebufferObject::hasOpenGLFramebufferBlit()) {
        FFbo = make(samples);
        if (FFbo)
            FResolveFbo = make(0);
        if (!FResolveFbo)
            FFbo.reset();
    }
    // Without multisampling, or when the driver refused it: one plain framebuffer.
    if (!FFbo) {
        FResolveFbo.reset();
        FFbo = make(0);
    }
    if (!FFbo || !FFbo->bind())
        return false;
    // What the driver made of the request (it may give fewer samples, or more).
    GLint actual = 0;
    FGL->glGetIntegerv(GL_SAMPLES, &actual);
    FSamples = actual;
    if (FSamples == 0)
        FResolveFbo.reset();
    return true;
}

int TGLOffscreenTarget::Width() const
{
    return FFbo ? FWidth : 0;
}

int TGLOffscreenTarget::Height() const
{
    return FFbo ? FHeight : 0;
}

bool TGLOffscreenTarget::MakeCurrent()
{
    if (!IsValid() || !FContext->makeCurrent(FSurface.get()))
        return false;
    return FFbo->bind();
}

GLFunctions* TGLOffscreenTarget::GL() const
{
    return FGL.get();
}

QImage TGLOffscreenTarget::Render(TGLSceneBuffer& buffer)
{
    if (IsValid() && buffer.SampleCount() != FRequestedSamples && !SetSamples(buffer.SampleCount(), nullptr))
        return {};
    if (!MakeCurrent())
        return {};
    buffer.SetViewport(FWidth, FHeight);
    buffer.Render(*FGL);
    FGL->glFinish();
    return Grab();
}

QImage TGLOffscreenTarget::Grab()
{
    if (!MakeCurrent())
        return {};
    // The frame stands in the framebuffer's bottom left corner (GL counts rows from the bottom).
    const QRect frame(0, 0, FWidth, FHeight);
    QOpenGLFramebufferObject* read = FFbo.get();
    if (FResolveFbo) {
        QOpenGLFramebufferObject::blitFramebuffer(FResolveFbo.get(), frame, FFbo.get(), frame);
        read = FResolveFbo.get();
    }
    if (!read->bind())
        return {};
    // BGRA bytes are the 32-bit pixels of QImage on a little-endian machine; RGBA bytes are
    // swizzled below on a big-endian one.
    QImage image(FWidth, FHeight, QImage::Format_RGB32);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    FGL->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    FGL->glReadPixels(0, 0, FWidth, FHeight, littleEndian ? GL_BGRA : GL_RGBA, GL_UNSIGNED_BYTE,
                      image.bits());
    FFbo->bind();
    // GL's rows run from the bottom: the rows swap ends. The frame is opaque, as the screen shows it:
    // its colours are what the blending of the translucent faces left over the background, and its
    // alpha channel holds products of the faces' alphas, no coverage; read as one, it would brighten
    // every translucent face towards white.
    const auto opaque = [littleEndian](QRgb* aRow, int aWidth) {
        for (int x = 0; x < aWidth; ++x) {
            const QRgb p = aRow[x];
            aRow[x] = littleEndian ? (p | 0xff000000u)
                                   : qRgb(int(p >> 24), int((p >> 16) & 0xff), int((p >> 8) & 0xff));
        }
    };
    for (int top = 0, bottom = FHeight - 1; top <= bottom; ++top, --bottom) {
        auto* upper = reinterpret_cast<QRgb*>(image.scanLine(top));
        auto* lower = reinterpret_cast<QRgb*>(image.scanLine(bottom));
        if (top != bottom)
            std::swap_ranges(upper, upper + FWidth, lower);
        opaque(upper, FWidth);
        if (top != bottom)
            opaque(lower, FWidth);
    }
    return image;
}

} // namespace cad
