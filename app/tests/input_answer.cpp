// Frames of the drawings' viewers and the number fields of a page.
#include "app/tests/input_answer.h"

#include "app/editors/custom_editors.h"
#include "app/graphics/custom_graphic.h"
#include "app/widgets/number_edit.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/text.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

namespace app::testing {

// findChildren searches all descendants, so every viewer below the widget counts, at any depth.
std::uint64_t FramesDrawn(const QWidget& aWidget)
{
    std::uint64_t frames = 0;
    for (const cad::TGLSceneViewer* viewer : aWidget.findChildren<cad::TGLSceneViewer*>())
        frames += viewer->Buffer().FrameCount();
    return frames;
}

// Handles events in 5 ms slices. Each change in the frame count restarts the quiet timer. For
// example, with aQuietMs 400 and new frames seen at 100 and 250 ms, it stops at about 650 ms; the
// overall timer ends it at 10 s regardless.
std::uint64_t SettleFrames(const QWidget& aWidget, int aQuietMs)
{
    const std::uint64_t start = FramesDrawn(aWidget);
    std::uint64_t seen = start;
    QElapsedTimer quiet, overall;
    quiet.start();
    overall.start();
    while (quiet.elapsed() < aQuietMs && overall.elapsed() < 10000) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        if (const std::uint64_t now = FramesDrawn(aWidget); now != seen) {
            seen = now;
            quiet.restart();
        }
    }
    return seen - start;
}

TNumberEdit* FirstNumberField(const QWidget& aWidget)
{
    // Takes the first match in findChildren order. Fields with tag 0 and the graphic's own
    // "GraphicEdit" are skipped.
    for (TNumberEdit* edit : aWidget.findChildren<TNumberEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() && ControlTag(edit) != 0 &&
            edit->objectName() != QLatin1String("GraphicEdit"))
            return edit;
    return nullptr;
}

std::optional<QPoint> TextPixel(TCustomGraphic& aGraphic, int aSortOrder)
{
    cad::TCAD_View* view = aGraphic.View();
    const cad::TUniversalCADObject* construction =
        aGraphic.Document()->Floors()->SearchObjectBySortOrder(aSortOrder, false);
    if (view == nullptr || construction == nullptr || construction->Entities() == nullptr)
        return std::nullopt;
    for (const auto& e : *construction->Entities()) {
        auto* text = dynamic_cast<cad::TMText_*>(e.get());
        if (text == nullptr)
            continue;
        // Refreshed first so the extent points match the text's current geometry. Corners 0 and 2
        // are taken as opposite corners of the box, so their midpoint is the text's middle.
        text->RefreshGeometryCaches();
        const cad::TPointList& corners = text->ExtentPoints();
        if (corners.size() < 4)
            continue;
        const cad::TPoint3D middle = corners[0].Middle(corners[2]);
        const cad::Matrix ocs = view->GetCurrentOCS();
        return view->CAD_to_Screen(middle, &ocs);
    }
    return std::nullopt;
}

std::optional<QPoint> ArrowPixel(TCustomGraphic& aGraphic, int aSortOrder)
{
    cad::TCAD_View* view = aGraphic.View();
    const cad::TUniversalCADObject* construction =
        aGraphic.Document()->Floors()->SearchObjectBySortOrder(aSortOrder, false);
    if (view == nullptr || construction == nullptr || construction->Entities() == nullptr)
        return std::nullopt;
    for (const auto& e : *construction->Entities())
        if (const auto* arrow = dynamic_cast<const cad::TArrow_*>(e.get())) {
            // The tail moves from the arrow's OCS to world coordinates. The middle lies half the
            // total length along the extrusion; for example, a shaft of 30 and a tip of 10 puts it
            // 20 from the tail.
            const cad::TPoint3D tail = arrow->P1().FromOcsToWcs(arrow->Extrusion());
            const cad::TPoint3D middle =
                tail + arrow->Extrusion().Scale((arrow->LengthSchaft() + arrow->LengthSpitze()) / 2);
            const cad::Matrix ocs = view->GetCurrentOCS();
            return view->CAD_to_Screen(middle, &ocs);
        }
    return std::nullopt;
}

void ClickView(TCustomGraphic& aGraphic, const QPoint& aPixel)
{
    QWidget* viewer = aGraphic.View()->ClientAreaGL();
    // The move comes first so the viewer sees the pointer arrive before the press. processEvents
    // then delivers what the click posted.
    QTest::mouseMove(viewer, aPixel);
    QTest::mouseClick(viewer, Qt::LeftButton, {}, aPixel);
    QApplication::processEvents();
}

} // namespace app::testing
