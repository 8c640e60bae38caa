// The on-screen target.
#include "cad/gl/scene_viewer.h"

#include "cad/gl/opengl_functions.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/surface_format.h"

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

namespace cad {

namespace {
// How many THeldFrames live.
int gHeldFrames = 0;
} // namespace

TGLSceneViewer::THeldFrames::THeldFrames()
{
    ++gHeldFrames;
}

TGLSceneViewer::THeldFrames::~THeldFrames()
{
    if (--gHeldFrames > 0)
        return;
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* viewer = qobject_cast<TGLSceneViewer*>(widget); viewer != nullptr && viewer->FFrameHeld) {
            viewer->FFrameHeld = false;
            viewer->update();
        }
}

TGLSceneViewer::TGLSceneViewer(QWidget* parent)
    : QOpenGLWidget(parent), FBuffer(std::make_unique<TGLSceneBuffer>())
{
    setFormat(EngineSurfaceFormat(FBuffer->SampleCount()));
    setMouseTracking(true);
    FBuffer->OnUpdated = [this] { update(); };
}

TGLSceneViewer::~TGLSceneViewer()
{
    if (FGL) {
        makeCurrent();
        FGL.reset();
        doneCurrent();
    }
}

GLFunctions* TGLSceneViewer::GL() const
{
    return FGL.get();
}

TGLAntiAliasing TGLSceneViewer::AntiAliasing() const
{
    return FBuffer->AntiAliasing();
}

void TGLSceneViewer::SetAntiAliasing(TGLAntiAliasing aValue)
{
    FBuffer->SetAntiAliasing(aValue);
    if (context() == nullptr)
        setFormat(EngineSurfaceFormat(FBuffer->SampleCount()));
}

QImage TGLSceneViewer::ReadFrame()
{
    if (!FPainting || !FGL)
        return {};
    const int w = FBuffer->Width(), h = FBuffer->Height();
    if (w <= 0 || h <= 0)
        return {};
    if (FSamples > 0) {
        // A multisampled framebuffer is read through a single-sampled copy.
        QOpenGLFramebufferObject resolved(w, h);
        if (!resolved.isValid())
            return {};
        QOpenGLFramebufferObject::blitFramebuffer(&resolved, QRect(0, 0, w, h), nullptr, QRect(0, 0, w, h));
        return resolved.toImage(true).convertToFormat(QImage::Format_ARGB32);
    }
    QImage frame(w, h, QImage::Format_RGBA8888);
    FGL->glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, frame.bits());
    return frame.mirrored().convertToFormat(QImage::Format_ARGB32);
}

void TGLSceneViewer::initializeGL()
{
    FGL = OpenGLFunctions::create(context(), &FContextError);
    if (FGL) {
        FContextError.clear();
        connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                &TGLSceneViewer::contextAboutToBeDestroyed, Qt::UniqueConnection);
    }
}

void TGLSceneViewer::contextAboutToBeDestroyed()
{
    // The lists and textures of this context go with it: every handle made
    // in it compiles and uploads again in the next one.
    makeCurrent();
    FGL.reset();
    doneCurrent();
}

void TGLSceneViewer::paintGL()
{
    if (gHeldFrames > 0) {
        FFrameHeld = true;
        return;
    }
    if (!FGL || (PaintAllowed && !PaintAllowed()))
        return;
    const qreal ratio = devicePixelRatioF();
    FBuffer->SetViewport(int(width() * ratio + 0.5), int(height() * ratio + 0.5));
    GLint samples = 0;
    FGL->glGetIntegerv(GL_SAMPLES, &samples);
    FSamples = samples;
    FBuffer->Render(*FGL);
    FPainting = true;
    if (OnAfterFrame)
        OnAfterFrame();
    FPainting = false;
}

void TGLSceneViewer::mousePressEvent(QMouseEvent* event)
{
    if (OnMouseDown)
        OnMouseDown(event);
}

void TGLSceneViewer::mouseMoveEvent(QMouseEvent* event)
{
    if (OnMouseMove)
        OnMouseMove(event);
}

void TGLSceneViewer::mouseReleaseEvent(QMouseEvent* event)
{
    if (OnMouseUp)
        OnMouseUp(event);
}

void TGLSceneViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (OnDblClick)
        OnDblClick(event);
}

} // namespace cad
