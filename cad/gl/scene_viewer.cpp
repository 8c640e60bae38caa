// The on-screen target.
#include "cad/gl/scene_viewer.h"

#include "cad/gl/opengl_functions.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/surface_format.h"

#include <QMouseEvent>
#include <QOpenGLContext>

namespace cad {

TGLSceneViewer::TGLSceneViewer(QWidget* parent)
    : QOpenGLWidget(parent), FBuffer(std::make_unique<TGLSceneBuffer>())
{
    setFormat(EngineSurfaceFormat());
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
    if (!FGL || (PaintAllowed && !PaintAllowed()))
        return;
    const qreal ratio = devicePixelRatioF();
    FBuffer->SetViewport(int(width() * ratio + 0.5), int(height() * ratio + 0.5));
    FBuffer->Render(*FGL);
    if (OnAfterFrame)
        OnAfterFrame();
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
