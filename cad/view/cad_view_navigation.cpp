// The view's navigation: zoom by a factor, in and out, to the whole drawing
// and to a box, zoom previous, pan, rotation about an axis and the standard views.
#include "cad/view/cad_view.h"

#include "cad/geometry/point_utils.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/scene.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_limits.h"

#include <QScrollBar>

#include <algorithm>
#include <climits>
#include <cmath>

namespace cad {

namespace {

// Holds the scene buffer's updates for a scope, released also when it raises.
class BufferUpdate
{
public:
    explicit BufferUpdate(TGLSceneBuffer& buffer) : FBuffer(buffer) { FBuffer.BeginUpdate(); }
    ~BufferUpdate() { FBuffer.EndUpdate(); }
    BufferUpdate(const BufferUpdate&) = delete;
    BufferUpdate& operator=(const BufferUpdate&) = delete;

private:
    TGLSceneBuffer& FBuffer;
};

} // namespace

void TCAD_View::storeView()
{
    if (FCamera)
        FCamera->AddViewMemoryItem(*FRootGLObject);
}

void TCAD_View::cancelZoom()
{
    if (OnCancelZoom)
        OnCancelZoom(this);
}

void TCAD_View::Zoom(double Faktor)
{
    if (!FInitialized)
        return;
    storeView();
    FCamera->SetSceneScale(float(double(FCamera->SceneScale()) * Faktor));
    ReSet_ScrollParams();
}

void TCAD_View::Zoom_Groesser(TCADViewSpace*)
{
    cancelZoom();
    Zoom(FZoomSchrittweite);
}

void TCAD_View::Zoom_Kleiner(QObject*)
{
    cancelZoom();
    Zoom(1 / FZoomSchrittweite);
}

// Zoom all and the box zooms: the view stored, the bars centred without
// their handlers, the paint lock and the buffer's updates held around the body
// (released also when it raises).
void TCAD_View::zoomFrame(const std::function<void()>& body)
{
    if (!FInitialized)
        return;
    storeView();
    cancelZoom();
    const bool attached = FScrollHandlersAttached;
    BeginUpdate();
    FScrollHandlersAttached = false;
    struct End
    {
        TCAD_View* view;
        bool attached;
        ~End()
        {
            view->FScrollHandlersAttached = attached;
            view->EndUpdate();
        }
    } end{this, attached};
    for (QScrollBar* bar : {FScrollBar_rechts, FScrollBar_unten})
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) / 2);
    const BufferUpdate update(FViewer->Buffer());
    // A perspective fit measures the drawing through the buffer's matrices, which follow the camera.
    // Before the first frame they are not yet in use and every point would project to the origin:
    // the fit would read a one-pixel drawing and multiply the scale by the viewer's size on every
    // zoom of a view still hidden (a drawing built before its window shows, a report picture).
    FViewer->Buffer().PrepareMatrices();
    body();
}

void TCAD_View::Zoom_Alles(TCADViewSpace*)
{
    zoomFrame([this] {
        if (!UpdateLimit)
            return;
        TCAD_ViewDimensions transformed;
        FScene->Objects().TransformationChanged();
        FCurrentOCS = GetCurrentOCS();
        UpdateLimit(true, transformed);
        FCamera->CenterCameraWithLimits(transformed);
        const TGLSceneBuffer& buffer = FViewer->Buffer();
        if (FCamera->CameraStyle() != csOrthogonal && buffer.Width() >= 1 && buffer.Height() >= 1) {
            FCamera->SetFocalLength(FCameraFocallength);
            TCAD_ViewDimensions untransformed;
            UpdateLimit(false, untransformed);
            centreProjectedLimits(untransformed);
            const double e = untransformed.CalculateScaleFromLimitsPerspective(
                viewerWidth(), viewerHeight(),
                [this](const TPoint3D& p, pMatrix m) { return CAD_to_Screen(p, m); }, FCurrentOCS);
            // 0.95 enters twice: once inside e.
            FCamera->SetSceneScale(float(double(FCamera->SceneScale()) * e * 0.95));
        } else {
            FCamera->SetFocalLength(1);
            const double c = transformed.CalculateScaleFromLimits(viewerWidth(), viewerHeight());
            FCamera->SetSceneScale(float(c * double(FCamera->NearPlaneBias()) * 0.95));
        }
        FCurrentOCS = GetCurrentOCS();
    });
}

void TCAD_View::centreProjectedLimits(const TCAD_ViewDimensions& aLimits)
{
    const TCubePoints corners = aLimits.CubePoints();
    const TGLSceneBuffer& buffer = FViewer->Buffer();
    // The middle of the corners' screen box, in pixels (unrounded, y upwards).
    const auto middle = [&] {
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (int i = 0; i < 8; ++i) {
            const TPoint3D t = Point3DTransform(corners.GetItem(i), FCurrentOCS);
            TAffineVector s;
            if (!buffer.WorldToScreen({float(t.x), float(t.y), float(t.z)}, s))
                continue;
            x0 = std::min(x0, double(s.x)), x1 = std::max(x1, double(s.x));
            y0 = std::min(y0, double(s.y)), y1 = std::max(y1, double(s.y));
        }
        return QPointF((x0 + x1) / 2, (y0 + y1) / 2);
    };
    const double span = std::max({double(aLimits.X().Max() - aLimits.X().Min()),
                                  double(aLimits.Y().Max() - aLimits.Y().Min()),
                                  double(aLimits.Z().Max() - aLimits.Z().Min())});
    if (!(span > 0) || !std::isfinite(span))
        return;
    // The camera's move across that shifts the box by one pixel, measured (the corners' depths
    // differ), then the move that brings its middle onto the view's; twice, the second one small.
    const float probe = float(span / 100);
    const QPointF centre(viewerWidth() / 2.0, viewerHeight() / 2.0);
    for (int pass = 0; pass < 2; ++pass) {
        const QPointF m0 = middle();
        FCamera->Translate(probe, probe, 0);
        const QPointF m1 = middle();
        FCamera->Translate(-probe, -probe, 0);
        const double kx = (m1.x() - m0.x()) / probe, ky = (m1.y() - m0.y()) / probe;
        if (std::fabs(kx) < 1e-9 || std::fabs(ky) < 1e-9 || !std::isfinite(kx) || !std::isfinite(ky))
            return;
        FCamera->Translate(float((centre.x() - m0.x()) / kx), float((centre.y() - m0.y()) / ky), 0);
    }
}

void TCAD_View::Zoom_Alles(quint16, quint16) {}

void TCAD_View::Zoom_Selected(TCADViewSpace* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax)
{
    zoomFrame([&] {
        // The box's corners in the view's coordinates: a model space under the
        // current transformation, a paper space under its own matrix. Without
        // a space the box is taken as it is.
        const Matrix m = CurrentSpace
                             ? (CurrentSpace->SpaceMatrix() ? *CurrentSpace->SpaceMatrix() : GetCurrentOCS())
                             : Matrix();
        TCAD_ViewDimensions l;
        l.Init(-2147483647.0L, -2147483647.0L, -2147483647.0L, 2147483647.0L, 2147483647.0L, 2147483647.0L);
        for (const TPoint3D& corner : GetExtentsBoxPoints({Myemin, Myemax})) {
            const TPoint3D p = Point3DTransform(corner, m);
            l.X().SetMin(std::min<long double>(l.X().Min(), p.x));
            l.X().SetMax(std::max<long double>(l.X().Max(), p.x));
            l.Y().SetMin(std::min<long double>(l.Y().Min(), p.y));
            l.Y().SetMax(std::max<long double>(l.Y().Max(), p.y));
            l.Z().SetMin(std::min<long double>(l.Z().Min(), p.z));
            l.Z().SetMax(std::max<long double>(l.Z().Max(), p.z));
        }
        FScene->Objects().TransformationChanged();
        FCurrentOCS = GetCurrentOCS();
        FCamera->CenterCameraWithLimits(l);
        const TGLSceneBuffer& buffer = FViewer->Buffer();
        if (FCamera->CameraStyle() != csOrthogonal && buffer.Width() >= 1 && buffer.Height() >= 1) {
            FCamera->SetFocalLength(FCameraFocallength);
            TCAD_ViewDimensions box;
            box.Init(Myemax.x, Myemax.y, Myemax.z, Myemin.x, Myemin.y, Myemin.z);
            const double e = box.CalculateScaleFromLimitsPerspective(
                viewerWidth(), viewerHeight(),
                [this](const TPoint3D& p, pMatrix om) { return CAD_to_Screen(p, om); }, FCurrentOCS);
            FCamera->SetSceneScale(float(double(FCamera->SceneScale()) * e));
        } else {
            FCamera->SetFocalLength(1);
            FCamera->SetSceneScale(float(l.CalculateScaleFromLimits(viewerWidth(), viewerHeight())));
        }
        FCurrentOCS = GetCurrentOCS();
    });
}

void TCAD_View::Zoom_SelectedNew(TCADViewSpace* CurrentSpace, const TPoint3D& Myemin, const TPoint3D& Myemax)
{
    zoomFrame([&] {
        TCubePoints cube;
        cube.Initialize(Myemin, Myemax);
        FScene->Objects().TransformationChanged();
        FCurrentOCS = GetCurrentOCS();
        if (CurrentSpace)
            cube.Transform(CurrentSpace->SpaceMatrix() ? *CurrentSpace->SpaceMatrix() : GetCurrentOCS());
        FCamera->CenterCameraWithCubePoints(cube);
        const TGLSceneBuffer& buffer = FViewer->Buffer();
        if (FCamera->CameraStyle() != csOrthogonal && buffer.Width() >= 1 && buffer.Height() >= 1) {
            cube.Initialize(Myemin, Myemax);
            FCamera->SetFocalLength(FCameraFocallength);
            const Matrix ocs = FCurrentOCS;
            const double c = cube.CalculateScaleFromCubePointsPerspective(
                buffer.Width(), buffer.Height(),
                [this](const TPoint3D& p, pMatrix m) { return CAD_to_Screen(p, m); }, &ocs);
            FCamera->SetSceneScale(float(double(FCamera->SceneScale()) * c));
        } else {
            FCamera->SetFocalLength(1);
            FCamera->SetSceneScale(float(cube.CalculateScaleFromCubePoints(viewerWidth(), viewerHeight())));
        }
        FCurrentOCS = GetCurrentOCS();
    });
}

void TCAD_View::Zoom_Vorher()
{
    if (!FInitialized || FCamera->Viewmemory().Count() < 2)
        return; // the oldest stored view is never restored
    const std::unique_ptr<TViewMemoryItem> item = FCamera->Viewmemory().Pop();
    if (!item)
        return;
    FCamera->Arcball().LoadFromUniobject(&item->ArcballInfo());
    FCamera->SetPosition({item->PositionX, item->PositionY, item->PositionZ, item->PositionW});
    FCamera->SetUp({item->UpX, item->UpY, item->UpZ, item->UpW});
    FCamera->SetDirection({item->DirectionX, item->DirectionY, item->DirectionZ, item->DirectionW});
    FCamera->SetFocalLength(item->Focallength);
    FCamera->SetDepthOfView(item->DepthOfView);
    FCamera->SetSceneScale(item->Scenescale);
    FCamera->SetCameraStyle(item->CameraStyle);
    FRootGLObject->SetUp(
        {item->RootGLaobjectUpX, item->RootGLaobjectUpY, item->RootGLaobjectUpZ, item->RootGLaobjectUpW});
    FRootGLObject->SetDirection(
        {item->RootGLaobjectDirX, item->RootGLaobjectDirY, item->RootGLaobjectDirZ, item->RootGLaobjectDirW});
    ReSetCamera(false);
    ReSet_ScrollParams();
    Invalidate();
}

void TCAD_View::Pan(int Ax, int Ay)
{
    if (FInitialized) {
        try {
            const TGLSceneBuffer& buffer = FViewer->Buffer();
            if (FCamera->CameraStyle() == csOrthogonal) {
                const TAffineVector p0 = buffer.ScreenToWorld(AktPanStartpunkt.x(), AktPanStartpunkt.y());
                const TAffineVector p1 = buffer.ScreenToWorld(Ax, Ay);
                const TAffineVector d = p0 - p1;
                FCamera->Translate(d.x, d.y, d.z);
            } else {
                const int h = viewerHeight();
                TAffineVector i0{0, 0, 0}, i1{0, 0, 0};
                buffer.ScreenVectorIntersectWithPlaneXY(
                    {float(AktPanStartpunkt.x()), float(h - AktPanStartpunkt.y()), 0}, 0, i0);
                buffer.ScreenVectorIntersectWithPlaneXY({float(Ax), float(h - Ay), 0}, 0, i1);
                const TAffineVector d = i0 - i1;
                FCamera->Translate(d.x, d.y, d.z);
            }
            ReSet_ScrollParams();
            Invalidate();
        } catch (...) {
            // A failed conversion moves nothing; the mouse point is still taken.
        }
    }
    AktPanStartpunkt = QPoint(Ax, Ay);
}

// The root object turned under held buffer updates; then the camera's depth,
// the current transformation and the scroll bars follow.
void TCAD_View::rotateRoot(const std::function<void()>& turn)
{
    if (!FInitialized)
        return;
    {
        const BufferUpdate update(FViewer->Buffer());
        turn();
        ReSetCamera(false);
        FCurrentOCS = GetCurrentOCS();
    }
    ReSet_ScrollParams();
}

void TCAD_View::RotateAxis(TArtRotation ArtRotation, double ArtAngle)
{
    const float angle = float(ArtAngle);
    rotateRoot([&] {
        switch (ArtRotation) {
        case rotX:
            FRootGLObject->Pitch(angle);
            break;
        case rotY:
            FRootGLObject->Turn(angle);
            break;
        case rotZ:
            FRootGLObject->Roll(angle);
            break;
        case rotO:
            break;
        }
    });
}

void TCAD_View::RotateAxis(const TPoint3D& Vector, double Angle)
{
    rotateRoot([&] {
        FRootGLObject->RotateAbsolute({float(Vector.x), float(Vector.y), float(Vector.z)}, float(Angle));
    });
}

void TCAD_View::Ansicht(TViewDirection ViewDirection)
{
    if (!FInitialized)
        return;
    storeView();
    {
        const BufferUpdate update(FViewer->Buffer());
        FCamera->Arcball().Init(1);
        FRootGLObject->ResetMatrix();
        switch (ViewDirection) {
        case vdFront:
            FRootGLObject->Pitch(90);
            break;
        case vdBack:
            FRootGLObject->Pitch(90);
            FRootGLObject->Roll(180);
            break;
        case vdLeft:
            FRootGLObject->Pitch(90);
            FRootGLObject->Roll(-90);
            break;
        case vdRight:
            FRootGLObject->Pitch(90);
            FRootGLObject->Roll(90);
            break;
        case vdTop:
            break;
        case vdBottom:
            FRootGLObject->Pitch(180);
            FRootGLObject->Roll(180);
            break;
        }
        ReSetCamera(false);
        FCurrentOCS = GetCurrentOCS();
    }
    // The owner zooms to the whole drawing in the new direction.
    if (OnZoomAllesBtnClick)
        OnZoomAllesBtnClick(nullptr);
}

} // namespace cad
