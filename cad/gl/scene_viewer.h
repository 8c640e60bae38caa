// The on-screen target: a QOpenGLWidget that renders its scene buffer with
// the same code as the offscreen target, and forwards its mouse input. Its
// framebuffer takes the samples of the buffer's anti-aliasing (Qt resolves it
// for the screen, or makes it single-sampled when the driver offers none).
#pragma once

#include "cad/gl/scene_buffer.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QString>

#include <functional>
#include <memory>

namespace cad {

class GLFunctions;
class OpenGLFunctions;

class TGLSceneViewer : public QOpenGLWidget
{
    Q_OBJECT

public:
    using TMouseEvent = std::function<void(QMouseEvent* event)>;

    explicit TGLSceneViewer(QWidget* parent = nullptr);
    ~TGLSceneViewer() override;

    // While one lives, no viewer draws a frame: each keeps showing its last one. When the last one
    // goes, every viewer that was to draw a frame meanwhile draws it. For the events handled inside a
    // change (a perspective zoom between its two fits), so that a drawing changing within it is drawn
    // once, when the change is done.
    class THeldFrames
    {
    public:
        THeldFrames();
        ~THeldFrames();
        THeldFrames(const THeldFrames&) = delete;
        THeldFrames& operator=(const THeldFrames&) = delete;
    };

    TGLSceneBuffer& Buffer() const { return *FBuffer; }
    // The widget's GL, while its context exists.
    GLFunctions* GL() const;
    // Why no frame can be drawn (no context, no 2.1 functions); empty when it can.
    QString ContextError() const { return FContextError; }
    // Stored in the buffer; the framebuffer follows it until the widget's context is made (when
    // it is first shown), later changes reach only the buffer.
    TGLAntiAliasing AntiAliasing() const;
    void SetAntiAliasing(TGLAntiAliasing aValue);
    // The samples per pixel of the framebuffer of the last frame; -1 before the first.
    int Samples() const { return FSamples; }
    // The frame just drawn, resolved when multisampled (32-bit ARGB, top row first); only while
    // the context is current, in OnAfterFrame. A null image otherwise.
    QImage ReadFrame();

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
    int FSamples = -1;
    bool FPainting = false;
    // A frame was asked for while frames were held.
    bool FFrameHeld = false;
};

} // namespace cad
