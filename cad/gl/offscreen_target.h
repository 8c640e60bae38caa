// Renders scene buffers without a window: an OpenGL compatibility context on
// an offscreen surface, drawing into a framebuffer object (colour, depth 24,
// stencil 8) that is read back as an image. The framebuffer takes the samples
// that the buffer's anti-aliasing asks for, as far as the driver offers them,
// and is resolved into a single-sampled one for the image. Report pictures and
// the picture tests render this way.
#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;

namespace cad {

class GLFunctions;
class OpenGLFunctions;
class TGLSceneBuffer;

class TGLOffscreenTarget
{
public:
    TGLOffscreenTarget();
    ~TGLOffscreenTarget();
    TGLOffscreenTarget(const TGLOffscreenTarget&) = delete;
    TGLOffscreenTarget& operator=(const TGLOffscreenTarget&) = delete;

    // The context, the surface and a framebuffer of that size with the samples
    // asked for (4, the engine's standard, unless told); false with the reason
    // in error when any of them cannot be made (then nothing renders).
    bool Create(int width, int height, QString* error, int samples = 4);
    bool IsValid() const { return FGL != nullptr && FFbo != nullptr; }
    // Makes the target ready for a frame of that size with that many samples, keeping what fits:
    // the context is made only when there is none yet (so its compiled state, display lists and
    // textures serve the next frames as well), the framebuffers only when the samples differ or
    // the frame does not fit into them (they then grow to hold it); a smaller frame is drawn into
    // their bottom left corner.
    bool Fit(int width, int height, int samples, QString* error);
    // Frees the framebuffers and keeps the context: the next Fit makes new ones.
    void ReleaseFramebuffers();
    // The contexts that targets have made in this process so far.
    static int ContextsMade();
    // A new framebuffer of that size in the same context, with the samples of
    // the last request; the frame takes its whole size.
    bool Resize(int width, int height, QString* error);
    // A new framebuffer of the same size with that many samples per pixel.
    bool SetSamples(int samples, QString* error);
    // The size of the frame that Render draws (of the framebuffer, unless Fit chose a smaller one).
    int Width() const;
    int Height() const;
    // The samples per pixel asked for, and those the framebuffer has: fewer, or
    // none, when the driver offers fewer (or SampleLimit caps them).
    int RequestedSamples() const { return FRequestedSamples; }
    int Samples() const { return FSamples; }
    // The most samples the target takes, below the driver's own limit; -1 (the
    // default) leaves only the driver's. 0 renders as a driver without
    // multisampling would. Applies from the next framebuffer.
    void SetSampleLimit(int limit) { FSampleLimit = limit; }
    // GL_RENDERER and GL_VERSION of the context, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)".
    QString Renderer() const { return FRenderer; }
    QString Version() const { return FVersion; }

    // Makes the context current with the framebuffer bound; false when invalid.
    bool MakeCurrent();
    // The GL of the context (current after MakeCurrent); null when invalid.
    GLFunctions* GL() const;
    // One frame of the buffer at the frame's size, read back (32-bit RGB,
    // opaque, top row first); a null image when the target is invalid. The
    // framebuffer is made anew first when the buffer asks for other samples.
    QImage Render(TGLSceneBuffer& buffer);
    // The frame as it is now (resolved when it is multisampled), opaque.
    QImage Grab();

private:
    void destroy();
    bool makeFramebuffers(int width, int height, QString* error);

    std::unique_ptr<QOffscreenSurface> FSurface;
    std::unique_ptr<QOpenGLContext> FContext;
    std::unique_ptr<OpenGLFunctions> FGL;
    // The framebuffer drawn into, and, when it is multisampled, the one it is
    // resolved into for reading.
    std::unique_ptr<QOpenGLFramebufferObject> FFbo;
    std::unique_ptr<QOpenGLFramebufferObject> FResolveFbo;
    int FRequestedSamples = 4;
    int FSamples = 0;
    int FWidth = 0;
    int FHeight = 0;
    int FSampleLimit = -1;
    QString FRenderer;
    QString FVersion;
};

} // namespace cad
