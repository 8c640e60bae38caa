// The CAD document's side of its view: binding the view's events, the two-pass render, limits,
// mouse routing and the off-screen pictures.
#include "cad/document/cad_choose.h"
#include "cad/document/cad_document.h"
#include "cad/document/cad_fang.h"
#include "cad/document/cad_spaces.h"
#include "cad/document/cad_zoom.h"
#include "cad/document/universal_cad_list.h"
#include "cad/document/view_info_adapter.h"
#include "cad/entities/cad_entity.h"
#include "cad/entities/light.h"
#include "cad/entities/text.h"
#include "cad/gl/gl_functions.h"
#include "cad/gl/glkrv_scene_object.h"
#include "cad/gl/light_source.h"
#include "cad/gl/offscreen_target.h"
#include "cad/gl/picture_target_scope.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_limits.h"
#include "cad/view/cad_view.h"

#include <QLayout>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace cad {

namespace {
constexpr long double cNoExtent = 2147483647.0L;
constexpr float cPictureDpi = 300;

// The bounds of the eight corners of the limit box, each through the matrix.
void TransformedLimits(const TCAD_ViewDimensions& aLimits, const Matrix& aMatrix,
                       TCAD_ViewDimensions& aResult)
{
    TPoint3D lo{double(cNoExtent), double(cNoExtent), double(cNoExtent)};
    TPoint3D hi{-double(cNoExtent), -double(cNoExtent), -double(cNoExtent)};
    for (int corner = 0; corner < 8; ++corner) {
        const TPoint3D p{double((corner & 1) ? aLimits.X().Max() : aLimits.X().Min()),
                         double((corner & 2) ? aLimits.Y().Max() : aLimits.Y().Min()),
                         double((corner & 4) ? aLimits.Z().Max() : aLimits.Z().Min())};
        const TPoint3D t = Point3DTransform(p, aMatrix);
        lo = {std::min(lo.x, t.x), std::min(lo.y, t.y), std::min(lo.z, t.z)};
        hi = {std::max(hi.x, t.x), std::max(hi.y, t.y), std::max(hi.z, t.z)};
    }
    aResult.Init(hi.x, hi.y, hi.z, lo.x, lo.y, lo.z);
}

constexpr double cPointsPerInch = 72;
// The most a picture enlarges a text: one that would need more is seen nearly edge-on, and no size
// makes it readable.
constexpr double cMaxTextEnlargement = 4;

// The texts of the visible constructions below aList.
void CollectTexts(const TUniversalCADList& aList, std::vector<TText_*>& aTexts)
{
    for (const auto& object : aList) {
        if (!object->Visible())
            continue;
        if (const TCAD_EntityList* entities = object->Entities())
            for (int i = 0; i < entities->Count(); ++i)
                if (auto* text = dynamic_cast<TText_*>(entities->GetItem(i)))
                    aTexts.push_back(text);
        if (const TUniversalCADList* children = object->ChildList())
            CollectTexts(*children, aTexts);
    }
}

// The height of the text's glyph box in pixels of the view's buffer, as its frame would draw it: from
// its lowest descender to its tallest character (of all its lines), for the figures and capitals of
// dimensions and labels their height. 0 when it cannot be measured (an empty text, a camera that
// cannot project it).
double ProjectedTextHeight(TText_& aText, TCAD_View& aView, const Matrix& aOCS)
{
    if (aText.TextStr().isEmpty() || aText.TextHeight() <= 0)
        return 0;
    TPoint3D top, bottom;
    if (auto* formatted = dynamic_cast<TMText_*>(&aText)) {
        // Its extents bound the box turned by its angle; the box itself stands upright in the
        // text's plane before the turn.
        const double height = std::fabs(formatted->TextAttributes().BlackBox.Height);
        const double angle = formatted->Angle() * cDegToRad;
        const Matrix& toWorld = formatted->GetOCS_WCS();
        bottom = Point3DTransform(cOrigin3D, toWorld);
        top = Point3DTransform(TPoint3D{-std::sin(angle) * height, std::cos(angle) * height, 0}, toWorld);
    } else {
        aText.ForceRebuildExtents();
        // The corners of the turned box: top left, bottom left, bottom right, top right.
        const TPointList& corners = aText.ExtentPoints();
        if (corners.size() != 4)
            return 0;
        top = corners[0];
        bottom = corners[1];
    }
    const TGLSceneBuffer& buffer = aView.ClientAreaGL()->Buffer();
    TAffineVector topPixel, bottomPixel;
    const auto project = [&](const TPoint3D& aPoint, TAffineVector& aScreen) {
        const TPoint3D p = Point3DTransform(aPoint, aOCS);
        return buffer.WorldToScreen(TAffineVector{float(p.x), float(p.y), float(p.z)}, aScreen);
    };
    if (!project(top, topPixel) || !project(bottom, bottomPixel))
        return 0;
    return std::hypot(double(topPixel.x - bottomPixel.x), double(topPixel.y - bottomPixel.y));
}

// Raises the texts of a picture that would print smaller than its least text height for the
// picture's frame, and gives them their heights back when it goes.
class TPictureTexts
{
public:
    TPictureTexts(const TUniversalCADList& aFloors, double aMinPixels) : FMinPixels(aMinPixels)
    {
        if (FMinPixels > 0)
            CollectTexts(aFloors, FTexts);
        FHeights.reserve(FTexts.size());
        for (TText_* text : FTexts)
            FHeights.push_back(text->TextHeight());
    }
    ~TPictureTexts()
    {
        for (std::size_t i = 0; i < FTexts.size(); ++i)
            FTexts[i]->SetTextHeight(FHeights[i]);
    }
    TPictureTexts(const TPictureTexts&) = delete;
    TPictureTexts& operator=(const TPictureTexts&) = delete;

    // Each text at its own height, or enlarged about its insertion point to the least height in
    // the view as it stands; true when a text is enlarged.
    bool Fit(TCAD_View& aView)
    {
        bool enlarged = false;
        const Matrix ocs = aView.GetCurrentOCS();
        for (std::size_t i = 0; i < FTexts.size(); ++i) {
            FTexts[i]->SetTextHeight(FHeights[i]);
            const double pixels = ProjectedTextHeight(*FTexts[i], aView, ocs);
            if (pixels > 0 && pixels < FMinPixels) {
                FTexts[i]->SetTextHeight(FHeights[i] * std::min(FMinPixels / pixels, cMaxTextEnlargement));
                enlarged = true;
            }
        }
        return enlarged;
    }

private:
    double FMinPixels;
    std::vector<TText_*> FTexts;
    std::vector<double> FHeights;
};

// The texts' layout of the document's owner through a picture: every text where the drawing put it
// from the start, laid out for the picture's view on LayOut, and back where it stood when the scope
// goes (after the heights of TPictureTexts, which is made later and goes first).
class TPictureTextLayout
{
public:
    TPictureTextLayout(const TPictureTextEvent& aEvent, TCAD_View& aView) : FEvent(aEvent), FView(aView)
    {
        if (FEvent)
            FEvent(TPictureTextStep::ptsHome, FView);
    }
    ~TPictureTextLayout()
    {
        if (FEvent)
            FEvent(TPictureTextStep::ptsRestore, FView);
    }
    TPictureTextLayout(const TPictureTextLayout&) = delete;
    TPictureTextLayout& operator=(const TPictureTextLayout&) = delete;

    void LayOut()
    {
        if (FEvent)
            FEvent(TPictureTextStep::ptsLayOut, FView);
    }

private:
    const TPictureTextEvent FEvent;
    TCAD_View& FView;
};

// The target of a picture: the one that the running picture scope lends (a report's pictures share
// its context), else aOwn; fitted to the picture's size and samples. Null with the reason in
// aError when no target can be made.
TGLOffscreenTarget* PictureTarget(TGLOffscreenTarget& aOwn, int aWidth, int aHeight, int aSamples,
                                  QString* aError)
{
    TGLOffscreenTarget* shared = TGLPictureTargetScope::Current();
    TGLOffscreenTarget& target = shared != nullptr ? *shared : aOwn;
    return target.Fit(aWidth, aHeight, aSamples, aError) ? &target : nullptr;
}
} // namespace

void TCAD_Document::BindView(TCAD_View& aView, bool aAll)
{
    TCAD_View* view = &aView;
    aView.UpdateLimit = [this, view](bool ATransformed, TCAD_ViewDimensions& ACADLimits) {
        UpdateLimitFor(view, ATransformed, ACADLimits);
    };
    aView.OnPaint = [this](QObject*) { Draw(); };
    aView.OnCancelZoom = [this](QObject*) { FZoom->Zoom_Cancel(); };
    aView.OnRender = [this](TRenderContextInfo& rci, bool s, bool c) { Render(rci, s, c); };
    if (!aAll)
        return;
    aView.OnZoomFensterClick = [this](QObject*) { FZoom->ZoomFenster_Start(); };
    aView.OnPanClick = [this](QObject*) { FZoom->Pan_Start(); };
    aView.OnMouseDown = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        DoCADViewMouseDown(s, b, m, x, y);
    };
    aView.OnMouseMove = [this](QObject* s, Qt::KeyboardModifiers m, int x, int y) {
        DoCADViewMouseMove(s, m, x, y);
    };
    aView.OnMouseUp = [this](QObject* s, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        DoCADViewMouseUp(s, b, m, x, y);
    };
    aView.OnAfterRender = [this](TRenderContextInfo& rci, bool s, bool c) { DoAfterRender(rci, s, c); };
    aView.OnBeforeRender = [this](TRenderContextInfo& rci, bool s, bool c) { DoBeforeRender(rci, s, c); };
    aView.OnRotateClick = [this, view](QObject*) {
        if (view->RotateSBtn != nullptr && view->RotateSBtn->isChecked()) {
            FZoom->Rotate_Start();
        } else {
            FZoom->Rotate_Stop();
            FZoom->Zoom_Cancel();
        }
    };
    aView.OnZoomAllesBtnClick = [this](QObject*) { FZoom->ZoomAllesBtnClick(); };
    aView.OnZoomVorherBtnClick = [this](QObject*) { FZoom->Zoom_Vorher(); };
    aView.OnZoomKleinerBtnClick = [this](QObject*) { FZoom->Zoom_Kleiner(); };
    aView.OnZoomGroesserBtnClick = [this](QObject*) { FZoom->Zoom_Groesser(); };
    aView.OnZoomOriginBtnClick = [this, view](QObject*) {
        view->Reset_Matrix();
        FZoom->Zoom_Alles();
    };
}

void TCAD_Document::Initialize(QWidget* Parent)
{
    if (FCADView == nullptr) {
        FCADView = new TCAD_View(Parent);
        FViewInfoAdapter = std::make_unique<ViewInfoAdapter>();
        FViewInfoAdapter->View = FCADView;
        FViewInfo = FViewInfoAdapter.get();
        // Lights made before the document had a view light it from now on.
        FFloors->ForEachObject([](TUniversalCADObject& aObject) {
            if (aObject.Entities() != nullptr)
                for (const auto& e : *aObject.Entities())
                    if (auto* light = dynamic_cast<TLight_*>(e.get()))
                        light->AttachToView();
            return true;
        });
    } else if (FCADView->parentWidget() != Parent) {
        FCADView->setParent(Parent);
    }
    TCAD_View& view = *FCADView;
    if (Parent != nullptr) {
        view.setGeometry(0, 0, Parent->width(), Parent->height());
        if (Parent->layout() == nullptr) {
            auto* layout = new QVBoxLayout(Parent);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        if (Parent->layout()->indexOf(&view) < 0)
            Parent->layout()->addWidget(&view);
        view.show();
    }
    view.Resize();
    view.SetScrollsVisible(false);
    BindView(view, true);
}

void TCAD_Document::Render(TRenderContextInfo& rci, bool /*renderSelf*/, bool /*renderChildren*/)
{
    // All opaque geometry first, so that blended geometry sees it through the depth buffer.
    FFloors->Render(rci, TParentDrawStates{false, rmSolidOnly});
    FFloors->Render(rci, TParentDrawStates{false, rmTransparentOnly});
    // Then the entities in front, over everything drawn so far: a fresh depth buffer, so that they
    // still hide each other.
    bool inFront = false;
    FFloors->ForEachObject([&inFront](TUniversalCADObject& aObject) {
        if (aObject.Entities() != nullptr)
            for (const auto& e : *aObject.Entities())
                if (e->InFront()) {
                    inFront = true;
                    return false;
                }
        return true;
    });
    if (inFront) {
        rci.gl().glClear(GL_DEPTH_BUFFER_BIT);
        FFloors->Render(rci, TParentDrawStates{false, rmInFrontOnly});
    }
}

void TCAD_Document::DoBeforeRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)
{
    if (OnBeforeRender)
        OnBeforeRender(rci, renderSelf, renderChildren);
}

void TCAD_Document::DoAfterRender(TRenderContextInfo& rci, bool renderSelf, bool renderChildren)
{
    if (FZoom->ZoomStatus() == zsWindow_TO)
        FZoom->RenderZoomrect(rci);
    if (FChoose->ChooseStatus() == csWindow_TO)
        FChoose->RenderZoomrect(rci);
    if (FFang->Fangstatus() == fsWindow_TO)
        FFang->RenderZoomrect(rci);
    if (FFang->PunktGefangen())
        FFang->RenderFangPoint(rci);
    if (OnAfterRender)
        OnAfterRender(rci, renderSelf, renderChildren);
}

void TCAD_Document::Draw()
{
    if (TCAD_View* view = CurrentView())
        view->Invalidate();
}

void TCAD_Document::DrawAndReNewOldZoom()
{
    Draw();
    FZoom->Zoom_Alles();
}

void TCAD_Document::UpdateTLimit(bool ATransformed, TCAD_ViewDimensions& ACADLimits)
{
    UpdateLimitFor(CurrentView(), ATransformed, ACADLimits);
}

void TCAD_Document::UpdateLimitFor(TCAD_View* aView, bool ATransformed, TCAD_ViewDimensions& ACADLimits)
{
    if (aView == nullptr || FCurrentSpace == nullptr)
        return;
    TPoint3D emin{double(cNoExtent), double(cNoExtent), double(cNoExtent)};
    TPoint3D emax{-double(cNoExtent), -double(cNoExtent), -double(cNoExtent)};
    const Matrix* spaceMatrix = nullptr;
    if (dynamic_cast<TCAD_ModelSpace*>(FCurrentSpace) != nullptr) {
        FFloors->UpdateLimits(emax, emin, true);
    } else if (auto* paper = dynamic_cast<TCAD_PaperSpace*>(FCurrentSpace)) {
        if (!paper->max_min_extents(emax, emin))
            return;
        spaceMatrix = &paper->OCS();
    } else {
        return;
    }
    if (emin.x == double(cNoExtent) || emax.y == -double(cNoExtent))
        FDrawingLimits->Init(200, 200, 200, -200, -200, -200);
    else
        FDrawingLimits->Init(emax.x, emax.y, emax.z, emin.x, emin.y, emin.z);
    if (ATransformed) {
        const Matrix ocs = spaceMatrix != nullptr ? *spaceMatrix : aView->GetCurrentOCS();
        TransformedLimits(*FDrawingLimits, ocs, ACADLimits);
    } else {
        ACADLimits.Assign(*FDrawingLimits);
    }
}

TFangContextInfo TCAD_Document::FangContext(std::uint8_t aFangRectWidth)
{
    TFangContextInfo context;
    context.Fangrectwidth = aFangRectWidth;
    TCAD_View* view = CurrentView();
    if (view != nullptr && view->ClientAreaGL() != nullptr) {
        // Screen pixels, as wide as on the screen when the view draws at another resolution.
        const float scaled = float(aFangRectWidth) * view->ClientAreaGL()->Buffer().PixelScale();
        context.Fangrectwidth = std::uint8_t(std::clamp(std::lround(scaled), 0L, 255L));
    }
    if (view != nullptr) {
        FFangOCS = view->GetCurrentOCS();
        context.OCS = &FFangOCS;
        context.map_fn = [view](const TPoint3D& P, pMatrix OCS) { return view->CAD_to_Screen(P, OCS); };
    } else {
        context.map_fn = [](const TPoint3D&, pMatrix) { return QPoint(); };
    }
    context.P = &FFang->LastPoint();
    return context;
}

void TCAD_Document::DoCADViewMouseDown(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                       int X, int Y)
{
    if (OnMouseDown)
        OnMouseDown(Sender, Button, Shift, X, Y);
    if (!FChoose->HandleMouseDown(Button, Shift, X, Y) && !FFang->HandleMouseDown(Button, Shift, X, Y))
        FZoom->HandleMouseDown(Button, Shift, X, Y);
}

void TCAD_Document::DoCADViewMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y)
{
    const TCAD_View* view = CurrentView();
    if (view == nullptr || !view->initialized())
        return;
    if (!FChoose->HandleMouseMove(Shift, X, Y) && !FFang->HandleMouseMove(Shift, X, Y))
        FZoom->HandleMouseMove(Shift, X, Y);
    if (OnMouseMoving)
        OnMouseMoving(Sender, Shift, X, Y);
}

void TCAD_Document::DoCADViewMouseUp(QObject* Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift,
                                     int X, int Y)
{
    FZoom->HandleMouseUp(Button, Shift, X, Y);
    FChoose->HandleMouseUp(Button, Shift, X, Y);
    FFang->HandleMouseUp(Button, Shift, X, Y);
    if (OnMouseUp)
        OnMouseUp(Sender, Button, Shift, X, Y);
}

// ---- pictures

void TCAD_Document::DrawBitmap(QImage& ABitmap, int dpi)
{
    TCAD_View* view = CurrentView();
    if (ABitmap.isNull() || view == nullptr || view->ClientAreaGL() == nullptr)
        return;
    TGLSceneBuffer& buffer = view->ClientAreaGL()->Buffer();
    const int oldWidth = buffer.Width(), oldHeight = buffer.Height();
    const float oldDpi = buffer.RenderDPI();
    TGLOffscreenTarget own;
    QString error;
    if (TGLOffscreenTarget* target =
            PictureTarget(own, ABitmap.width(), ABitmap.height(), buffer.SampleCount(), &error)) {
        buffer.SetViewport(ABitmap.width(), ABitmap.height());
        buffer.SetRenderDPI(float(dpi));
        const QImage picture = target->Render(buffer);
        if (!picture.isNull())
            ABitmap = picture.convertToFormat(ABitmap.format());
    }
    buffer.SetViewport(oldWidth, oldHeight);
    buffer.SetRenderDPI(oldDpi);
}

std::unique_ptr<TCAD_View> TCAD_Document::MakePictureView(const QImage& aImage)
{
    auto view = std::make_unique<TCAD_View>(nullptr);
    if (view->ClientAreaGL() == nullptr)
        return nullptr;
    view->SetScrollsVisible(false);
    view->SetVisibleZoomButtons(0);
    view->resize(aImage.width(), aImage.height());
    view->Resize();
    BindView(*view, false);
    view->ClientAreaGL()->Buffer().SetViewport(aImage.width(), aImage.height());
    if (const TCAD_View* source = CurrentView(); source != nullptr && source->ClientAreaCamera() != nullptr) {
        view->ClientAreaCamera()->Assign(*source->ClientAreaCamera());
        // The copied root keeps the temporary view's own render handler.
        TGLKRVBaseRootClass& root = *view->RootGLObject();
        const auto ownRender = root.OnRender;
        root.Assign(*source->RootGLObject());
        root.OnRender = ownRender;
        const TGLSceneBuffer& sourceBuffer = source->ClientAreaGL()->Buffer();
        view->ClientAreaGL()->Buffer().SetBackgroundColor(sourceBuffer.BackgroundColor());
    }
    // A picture is drawn at print resolution, where a pixel is finer than the edge of a printed line:
    // multisampling there costs the software rasteriser three quarters of a report's picture time and
    // shows on paper as nothing.
    view->ClientAreaGL()->Buffer().SetAntiAliasing(aaNone);
    return view;
}

bool TCAD_Document::RenderPicture(QImage& aImage, double aZoomFactor, bool aScale)
{
    if (aImage.isNull())
        return false;
    std::unique_ptr<TCAD_View> view = MakePictureView(aImage);
    if (view == nullptr)
        return false;
    TGLOffscreenTarget own;
    QString error;
    TGLOffscreenTarget* const target = PictureTarget(own, aImage.width(), aImage.height(),
                                                     view->ClientAreaGL()->Buffer().SampleCount(), &error);
    if (target == nullptr) {
        qWarning("CAD picture: %s", qPrintable(error));
        return false;
    }
    // The entities measure themselves against the view that draws.
    ViewInfoAdapter pictureInfo;
    pictureInfo.View = view.get();
    TCAD_ViewInfo* const oldInfo = FViewInfo;
    FViewInfo = &pictureInfo;
    TGLSceneBuffer& buffer = view->ClientAreaGL()->Buffer();
    buffer.SetRenderDPI(cPictureDpi);
    const auto render = [&] {
        ++FPictureRenderCount;
        return target->Render(buffer);
    };
    const auto fit = [&] {
        // A perspective camera measures the drawing on the screen through the matrices of camera
        // and viewport (computed, not read back from a frame) and scales its scene scale by that
        // measure, in whole pixels: a first fit measures, the second refines. Started from the
        // graphic's view, whose scale earlier fits leave a little different each time, the
        // rounding would move the picture by a fraction of a pixel from one report to the next;
        // the picture starts from the scene scale 1 instead, so the same drawing gives the same
        // picture.
        if (view->ClientAreaCamera()->CameraStyle() == csPerspective && !buffer.HasMatrices()) {
            view->ClientAreaCamera()->SetSceneScale(1);
            buffer.PrepareMatrices();
            view->CenterPicture();
            view->Zoom_Alles(FCurrentSpace);
        }
        view->CenterPicture();
        view->Zoom_Alles(FCurrentSpace);
        view->Zoom(aZoomFactor);
    };
    // The texts stand where the drawing put them while the picture is fitted, whatever layout the
    // screen's view made of them, so that the same drawing gives the same picture; they are laid out
    // anew for the picture's own frame and texts.
    TPictureTextLayout layout(OnPictureTexts, *view);
    if (aScale)
        fit();
    else
        buffer.PrepareMatrices();
    // Texts below the least height are enlarged for the frame; the drawing is fitted again with
    // them, and their size taken again from that fit.
    TPictureTexts texts(*FFloors, FPictureMinTextHeight / cPointsPerInch * cPictureDpi);
    if (texts.Fit(*view) && aScale) {
        fit();
        texts.Fit(*view);
    }
    layout.LayOut();
    const QImage picture = render();
    view->RemoveAllLightSources();
    FViewInfo = oldInfo;
    if (picture.isNull())
        return false;
    aImage = picture.convertToFormat(aImage.format());
    return true;
}

bool TCAD_Document::DrawBitmap2(QImage& aBitmap, double aZoomFactor, bool aScale)
{
    return RenderPicture(aBitmap, aZoomFactor, aScale);
}

bool TCAD_Document::DrawMetafile(QImage& AMetafile, double Korrekturfaktor)
{
    return RenderPicture(AMetafile, Korrekturfaktor, true);
}

bool TCAD_Document::DrawMetafile(TMetafilePrint& metaarray, double Korrekturfaktor)
{
    if (metaarray.mfiles.empty() || metaarray.mcols == 0 || metaarray.mrows == 0 ||
        metaarray.mfiles[0].isNull())
        return false;
    const QImage& first = metaarray.mfiles[0];
    QImage poster(first.width() * metaarray.mcols, first.height() * metaarray.mrows, QImage::Format_ARGB32);
    if (poster.isNull() || !RenderPicture(poster, Korrekturfaktor, true))
        return false;
    const int tileWidth = poster.width() / metaarray.mcols, tileHeight = poster.height() / metaarray.mrows;
    int column = 0, row = 0;
    for (QImage& tile : metaarray.mfiles) {
        if (row >= metaarray.mrows)
            break;
        const QImage part = poster.copy(column * tileWidth, row * tileHeight, tileWidth, tileHeight);
        if (!tile.isNull()) {
            QPainter painter(&tile);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(tile.rect(), part);
        }
        if (++column == metaarray.mcols) {
            column = 0;
            ++row;
        }
    }
    return true;
}

} // namespace cad
