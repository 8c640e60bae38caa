// The scene-level check of a drawing's texts on the screen of its view.
#include "app/tests/text_legibility.h"

#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/face.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "cad/geometry/matrix.h"
#include "cad/gl/scene_buffer.h"
#include "cad/gl/scene_viewer.h"
#include "cad/view/cad_view.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace app::testing {

namespace {

using cad::TPoint3D;

// The projection of the view as it stands: view pixels, y downwards, and the depth.
class ViewProjection
{
public:
    explicit ViewProjection(cad::TCAD_View* aView)
    {
        if (aView == nullptr || aView->ClientAreaGL() == nullptr)
            return;
        FBuffer = &aView->ClientAreaGL()->Buffer();
        FOcs = aView->GetCurrentOCS();
    }

    bool Project(const TPoint3D& aWorld, QPointF& aScreen, double& aDepth) const
    {
        if (FBuffer == nullptr)
            return false;
        const TPoint3D t = cad::Point3DTransform(aWorld, FOcs);
        cad::TAffineVector s;
        if (!FBuffer->WorldToScreen({float(t.x), float(t.y), float(t.z)}, s))
            return false;
        aScreen = QPointF(s.x, FBuffer->Height() - s.y);
        aDepth = s.z;
        return true;
    }

    // The box and the nearest depth of the points; false when one does not project.
    bool Box(const std::vector<TPoint3D>& aPoints, QRectF& aBox, double& aDepth) const
    {
        bool first = true;
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (const TPoint3D& p : aPoints) {
            QPointF s;
            double depth = 0;
            if (!Project(p, s, depth))
                return false;
            if (first) {
                x0 = x1 = s.x();
                y0 = y1 = s.y();
                aDepth = depth;
                first = false;
            }
            x0 = std::min(x0, s.x()), x1 = std::max(x1, s.x());
            y0 = std::min(y0, s.y()), y1 = std::max(y1, s.y());
            aDepth = std::min(aDepth, depth);
        }
        aBox = QRectF(QPointF(x0, y0), QPointF(x1, y1));
        return !first;
    }

private:
    const cad::TGLSceneBuffer* FBuffer = nullptr;
    cad::Matrix FOcs;
};

void ForEachVisibleEntity(TCustomGraphic& aGraphic, const std::function<void(cad::TCAD_Entity&)>& aVisit)
{
    aGraphic.Document()->Floors()->ForEachObject([&](cad::TUniversalCADObject& aObject) {
        if (!aObject.Visible() || aObject.Entities() == nullptr)
            return true;
        for (const auto& e : *aObject.Entities())
            if (e->Visibility() && e->IsLayerVisible())
                aVisit(*e);
        return true;
    });
}

bool HidesWhatLiesBehind(cad::TCAD_Entity& aEntity)
{
    if (dynamic_cast<cad::TSolid_*>(&aEntity) != nullptr || dynamic_cast<cad::TArrow_*>(&aEntity) != nullptr)
        return true;
    if (const auto* polyline = dynamic_cast<cad::TLWPolyline_*>(&aEntity))
        return polyline->MvxFlag() != 0 || polyline->Thickness() != 0;
    if (const auto* circle = dynamic_cast<cad::TCircle_*>(&aEntity))
        return circle->Thickness() != 0;
    return false;
}

} // namespace

std::vector<TShownText> ShownTexts(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    std::vector<TShownText> shown;
    const ViewProjection projection(aView != nullptr ? aView : aGraphic.View());
    ForEachVisibleEntity(aGraphic, [&](cad::TCAD_Entity& aEntity) {
        auto* text = dynamic_cast<cad::TMText_*>(&aEntity);
        if (text == nullptr)
            return;
        text->RefreshGeometryCaches();
        const cad::TPointList& corners = text->ExtentPoints();
        TShownText t;
        t.text = text->TextStr().section(QLatin1Char(';'), 1);
        t.inFront = text->InFront();
        if (corners.size() >= 4 && projection.Box({corners.begin(), corners.end()}, t.box, t.depth))
            shown.push_back(t);
    });
    return shown;
}

std::vector<TShownSolid> ShownSolids(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    std::vector<TShownSolid> shown;
    const ViewProjection projection(aView != nullptr ? aView : aGraphic.View());
    ForEachVisibleEntity(aGraphic, [&](cad::TCAD_Entity& aEntity) {
        if (!HidesWhatLiesBehind(aEntity))
            return;
        TPoint3D eMax = cad::cEmptyMaxExtent, eMin = cad::cEmptyMinExtent;
        if (!aEntity.Max_Min_Extents(eMax, eMin))
            return;
        std::vector<TPoint3D> corners;
        for (int i = 0; i < 8; ++i)
            corners.push_back(
                {(i & 1) ? eMax.x : eMin.x, (i & 2) ? eMax.y : eMin.y, (i & 4) ? eMax.z : eMin.z});
        TShownSolid s;
        if (projection.Box(corners, s.box, s.depth))
            shown.push_back(s);
    });
    return shown;
}

QRectF ShownLimits(TCustomGraphic& aGraphic)
{
    TPoint3D eMax{-1e300, -1e300, -1e300}, eMin{1e300, 1e300, 1e300};
    aGraphic.Document()->Floors()->UpdateLimits(eMax, eMin, true);
    std::vector<TPoint3D> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({(i & 1) ? eMax.x : eMin.x, (i & 2) ? eMax.y : eMin.y, (i & 4) ? eMax.z : eMin.z});
    QRectF box;
    double depth = 0;
    return ViewProjection(aGraphic.View()).Box(corners, box, depth) ? box : QRectF();
}

::testing::AssertionResult TextsClearOfFasteners(TCustomGraphic& aGraphic,
                                                 const std::vector<TDrawnFastener>& aFasteners)
{
    const ViewProjection projection(aGraphic.View());
    QStringList faults;
    for (const TShownText& t : ShownTexts(aGraphic))
        for (const TDrawnFastener& f : aFasteners) {
            // The head's disc: its middle and a point on its rim across the fastener's axis.
            const TPoint3D across = std::fabs(f.direction.z) < 0.9 ? f.direction.Cross({0, 0, 1}).Normalize()
                                                                   : f.direction.Cross({1, 0, 0}).Normalize();
            QPointF middle, rim;
            double depth = 0;
            if (!projection.Project(f.at, middle, depth) ||
                !projection.Project(f.at + across.Scale(f.headRadius), rim, depth))
                continue;
            const double r = std::hypot(rim.x() - middle.x(), rim.y() - middle.y());
            const double dx = std::max({t.box.left() - middle.x(), 0.0, middle.x() - t.box.right()});
            const double dy = std::max({t.box.top() - middle.y(), 0.0, middle.y() - t.box.bottom()});
            if (dx * dx + dy * dy < r * r) {
                faults << QStringLiteral("\"%1\" lies on a fastener").arg(t.text);
                break;
            }
        }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QStringLiteral("; ")).toStdString();
}

::testing::AssertionResult TextsReadable(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    const std::vector<TShownText> texts = ShownTexts(aGraphic, aView);
    QStringList faults;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRectF common = texts[i].box.intersected(texts[j].box);
            if (!common.isEmpty())
                faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(texts[i].text, texts[j].text);
        }
    const std::vector<TShownSolid> solids = ShownSolids(aGraphic, aView);
    for (const TShownText& t : texts) {
        if (t.inFront)
            continue;
        for (const TShownSolid& s : solids)
            if (s.depth < t.depth && !s.box.intersected(t.box).isEmpty()) {
                faults << QStringLiteral("\"%1\" lies behind a solid").arg(t.text);
                break;
            }
    }
    if (faults.isEmpty())
        return ::testing::AssertionSuccess() << texts.size() << " texts";
    return ::testing::AssertionFailure() << faults.join(QStringLiteral("; ")).toStdString();
}

TPictureTextsCheck::TPictureTextsCheck(TCustomGraphic& aGraphic)
    : FDocument(*aGraphic.Document()), FLayOut(FDocument.OnPictureTexts)
{
    FDocument.OnPictureTexts = [this, &aGraphic](cad::TPictureTextStep aStep, cad::TCAD_View& aView) {
        if (FLayOut)
            FLayOut(aStep, aView);
        if (aStep != cad::TPictureTextStep::ptsLayOut)
            return;
        ++FPictures;
        if (const ::testing::AssertionResult readable = TextsReadable(aGraphic, &aView); !readable)
            FFaults << QString::fromStdString(readable.message());
    };
}

TPictureTextsCheck::~TPictureTextsCheck()
{
    FDocument.OnPictureTexts = FLayOut;
}

::testing::AssertionResult TPictureTextsCheck::Readable() const
{
    if (FPictures == 0)
        return ::testing::AssertionFailure() << "no picture laid out its texts";
    if (FFaults.isEmpty())
        return ::testing::AssertionSuccess() << FPictures << " pictures";
    return ::testing::AssertionFailure() << FFaults.join(QStringLiteral(" | ")).toStdString();
}

} // namespace app::testing
