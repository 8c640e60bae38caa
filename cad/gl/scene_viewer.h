// The on-screen target: a QOpenGLWidget that renders its scene buffer with
// the same code as the offscreen target, and forwards its mouse input.
#pragma once

#include <QOpenGLWidget>
#include <QString>

#include <functional>
#include <memory>

namespace cad {

class GLFunctions;
class OpenGLFunctions;
class TGLSceneBuffer;

class TGLSceneViewer : public QOpenGLWidget
{
    Q_OBJECT

public:
    using TMouseEvent = std::function<void(QMouseEvent* event)>;

    explicit TGLSceneViewer(QWidget* parent = nullptr);
    ~TGLSceneViewer() override;

    TGLSceneBuffer& Buffer() const { return *FBuffer; }
    // The widget's GL, while its context exists.
    GLFunctions* GL() const;
    // Why no frame can be drawn (no context, no 2.1 functions); empty when it can.
    QString ContextError() const { return FContextError; }

    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TMouseEvent OnDblClick;
    // After every frame, while the context is current.
    std::function<void()> OnAfterFrame;
    // Asked before every frame: false keeps the last frame (a paint lock).
    std::function<bool()> PaintAllowed;

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void contextAboutToBeDestroyed();

    std::unique_ptr<TGLSceneBuffer> FBuffer;
    std::unique_ptr<OpenGLFunctions> FGL;
    QString FContextError;
};

} // namespace cad
