// The scene-level check of a drawing's texts on the screen of its view.
#include "app/tests/text_legibility.h"

#include "app/graphics/text_layout.h"
#include "app/graphics/text_placer.h"
#include "app/report/report_picture_step.h"
#include "cad/document/cad_document.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/arrow.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/circle.h"
#include "cad/entities/face.h"
#include "cad/entities/line.h"
#include "cad/entities/lw_polyline.h"
#include "cad/entities/text.h"
#include "cad/geometry/matrix.h"
#include "cad/gl/offscreen_target.h"
#include "cad/gl/picture_target_scope.h"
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
    // A null view, or one without a GL client area, leaves FBuffer null, so every later Project
    // returns false. The view's current OCS is copied here, so a change to the view's OCS after
    // construction is not seen.
    explicit ViewProjection(cad::TCAD_View* aView)
    {
        if (aView == nullptr || aView->ClientAreaGL() == nullptr)
            return;
        FBuffer = &aView->ClientAreaGL()->Buffer();
        FOcs = aView->GetCurrentOCS();
    }

    // The world point is first taken through the copied OCS, then through the scene buffer to
    // screen coordinates. The buffer's y is flipped against its height so that y runs downwards,
    // as in widget pixels. It returns false when there is no buffer or the buffer cannot place the
    // point.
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
        // The first point that projects seeds both corners and the depth; each later point widens
        // the box and keeps the smaller depth. An empty list leaves first true, so it returns
        // false. Example: points at (10,40) and (30,20) give the box from (10,20) to (30,40).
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
    // Borrowed from the view's client area, not owned; the view must outlive this projection.
    const cad::TGLSceneBuffer* FBuffer = nullptr;
    cad::Matrix FOcs;
};

// Every visible entity of the floors with the construction that holds it.
void ForEachVisibleEntity(
    TCustomGraphic& aGraphic,
    const std::function<void(cad::TCAD_Entity&, const cad::TUniversalCADObject&)>& aVisit)
{
    // A hidden construction, or one with no entity list, is passed over whole. Inside a shown
    // construction, an entity needs both its own visibility and its layer's.
    aGraphic.Document()->Floors()->ForEachObject([&](cad::TUniversalCADObject& aObject) {
        if (!aObject.Visible() || aObject.Entities() == nullptr)
            return true;
        for (const auto& e : *aObject.Entities())
            if (e->Visibility() && e->IsLayerVisible())
                aVisit(*e, aObject);
        return true;
    });
}

// The world points a straight entity is drawn between, in order.
std::vector<TPoint3D> DrawnPoints(cad::TCAD_Entity& aEntity)
{
    std::vector<TPoint3D> points;
    // The casts are tried in this order, so an entity matching more than one takes the first
    // branch. An xline runs half its Length either side of P1, along P2. A ray runs from P1 along
    // P2 for its Length. Any other entity gives an empty list, which callers read as "not a
    // straight entity".
    if (auto* arc = dynamic_cast<cad::TArc_*>(&aEntity)) {
        for (int i = 0; i < arc->VirtualPoints().Count(); ++i)
            points.push_back(arc->VirtualPoints()[i]);
    } else if (auto* xline = dynamic_cast<cad::TXLine_*>(&aEntity)) {
        points = {xline->P1() - xline->P2() * (xline->Length() / 2),
                  xline->P1() + xline->P2() * (xline->Length() / 2)};
    } else if (auto* ray = dynamic_cast<cad::TRay_*>(&aEntity)) {
        points = {ray->P1(), ray->P1() + ray->P2() * ray->Length()};
    } else if (auto* line = dynamic_cast<cad::TLine_*>(&aEntity)) {
        points = {line->P1(), line->P2()};
    }
    // The points are in the entity's own frame; this matrix takes them to world coordinates.
    const cad::Matrix& m = aEntity.GetOCS_WCS();
    for (TPoint3D& p : points)
        p = cad::Point3DTransformProjective(p, m);
    return points;
}

// The relative luminance of a colour (WCAG 2.1): the sRGB channels made linear, weighted.
double RelativeLuminance(const QColor& aColor)
{
    // Example: channel 10 is 0.039, under 0.04045, so it maps to 0.039 / 12.92 ≈ 0.003. Channel
    // 255 maps to 1. The weighted sum runs from 0 for black to 1 for white.
    const auto linear = [](int aChannel) {
        const double c = aChannel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(aColor.red()) + 0.7152 * linear(aColor.green()) + 0.0722 * linear(aColor.blue());
}

// The mean colour of the image over the box (clipped to the image); invalid for a box outside it.
QColor MeanColor(const QImage& aImage, const QRectF& aBox)
{
    // The box is rounded outwards to whole pixels and clipped to the image. An empty result gives
    // an invalid colour, which callers skip.
    const QRect box = aBox.toAlignedRect().intersected(aImage.rect());
    if (box.isEmpty())
        return QColor();
    double r = 0, g = 0, b = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = aImage.pixel(x, y);
            r += qRed(p), g += qGreen(p), b += qBlue(p);
        }
    // n is never zero here, since the box is not empty. Example: a 2×2 box whose reds are 0, 0,
    // 255 and 255 sums to 510, and 510 / 4 = 127.5 rounds to 128.
    const double n = double(box.width()) * box.height();
    return QColor(qRound(r / n), qRound(g / n), qRound(b / n));
}

// The view as it stands rendered without the visible entities that aLeaveOut names, at the size of
// its frame; a null image when it cannot render.
QImage RenderedWithout(TCustomGraphic& aGraphic, cad::TCAD_View* aView,
                       const std::function<bool(cad::TCAD_Entity&)>& aLeaveOut)
{
    // With no view given, the graphic's own view is rendered.
    cad::TCAD_View* view = aView != nullptr ? aView : aGraphic.View();
    if (view == nullptr || view->ClientAreaGL() == nullptr)
        return QImage();
    // The entities are collected first and hidden afterwards, so the walk over visible entities
    // does not see visibilities change part-way through.
    std::vector<cad::TCAD_Entity*> hidden;
    ForEachVisibleEntity(aGraphic, [&](cad::TCAD_Entity& aEntity, const cad::TUniversalCADObject&) {
        if (aLeaveOut(aEntity))
            hidden.push_back(&aEntity);
    });
    for (cad::TCAD_Entity* e : hidden)
        e->SetVisibility(false);
    cad::TGLSceneBuffer& buffer = view->ClientAreaGL()->Buffer();
    // The scope provides the offscreen target for as long as it lives. Fit sizes the target to the
    // buffer's pixels and samples; when there is no target or Fit fails, the image stays null and
    // the error text is dropped.
    const cad::TGLPictureTargetScope scope;
    cad::TGLOffscreenTarget* target = cad::TGLPictureTargetScope::Current();
    QString error;
    QImage image;
    if (target != nullptr && target->Fit(buffer.Width(), buffer.Height(), buffer.SampleCount(), &error))
        image = target->Render(buffer);
    // Each entity was visible when collected, so setting it visible again restores the scene. This
    // runs whether or not the render succeeded.
    for (cad::TCAD_Entity* e : hidden)
        e->SetVisibility(true);
    return image;
}

// Whether the piece of a line inside the box shows in the view: a pixel along it (or beside it, where
// anti-aliasing spreads a line over two) differs between the view with its lines and without them. A
// line behind a solid (the hidden edges of a member, an axis behind the beam) shows nowhere. Without
// both pictures every line shows.
bool LineShowsIn(const TShownLine& aLine, const QRectF& aBox, const QImage& aWith, const QImage& aWithout)
{
    // The difference of a channel (of 255) that the eye tells from noise of the anti-aliasing.
    constexpr int cShows = 24;
    // With a picture missing or sizes that differ there is nothing to compare, so the line is
    // taken as shown.
    if (aWith.isNull() || aWithout.isNull() || aWith.size() != aWithout.size())
        return true;
    // The part of the piece inside the box (Liang-Barsky).
    const double dx = aLine.b.x() - aLine.a.x(), dy = aLine.b.y() - aLine.a.y();
    // t runs from 0 at a to 1 at b. A p of zero means the line is parallel to that edge; a
    // negative q then puts it wholly outside. Example: a line from (0,5) to (20,5) against the box
    // x 5..15, y 0..10 gives t0 = -5 / -20 = 0.25 and t1 = 15 / 20 = 0.75. That is the piece from
    // x = 5 to x = 15.
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {aLine.a.x() - aBox.left(), aBox.right() - aLine.a.x(), aLine.a.y() - aBox.top(),
                         aBox.bottom() - aLine.a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    // An empty parameter range means no part of the line lies inside the box.
    if (t0 > t1)
        return false;
    // The clipped piece's length in pixels sets about one sample per pixel, with at least one
    // step. Example: a 10 px piece gives 10 steps and 11 samples.
    const double length = std::hypot(dx, dy) * (t1 - t0);
    const int steps = std::max(1, int(std::ceil(length)));
    for (int k = 0; k <= steps; ++k) {
        const double t = t0 + (t1 - t0) * k / steps;
        const int x0 = int(std::floor(aLine.a.x() + dx * t)), y0 = int(std::floor(aLine.a.y() + dy * t));
        // Each sample looks at its 3×3 neighbourhood, because anti-aliasing can put a line's ink
        // in the pixel beside its exact position.
        for (int y = y0 - 1; y <= y0 + 1; ++y)
            for (int x = x0 - 1; x <= x0 + 1; ++x) {
                if (!aWith.rect().contains(x, y))
                    continue;
                const QRgb a = aWith.pixel(x, y), b = aWithout.pixel(x, y);
                // A line shows as soon as any one channel of any one sampled pixel differs by more
                // than cShows. It returns false only after every sample has been checked.
                if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))}) > cShows)
                    return true;
            }
    }
    return false;
}

// The entities counted as solids that can cover a text behind them: every solid and arrow, a
// lightweight polyline with a nonzero MvxFlag or thickness, and a circle with thickness. Anything
// else lets what lies behind show.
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

// Only TMText_ entities count. Their geometry caches are refreshed before their extent corners are
// read. The shown text is the part of the text string after the first ';'.
std::vector<TShownText> ShownTexts(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    std::vector<TShownText> shown;
    const ViewProjection projection(aView != nullptr ? aView : aGraphic.View());
    ForEachVisibleEntity(
        aGraphic, [&](cad::TCAD_Entity& aEntity, const cad::TUniversalCADObject& aConstruction) {
            auto* text = dynamic_cast<cad::TMText_*>(&aEntity);
            if (text == nullptr)
                return;
            text->RefreshGeometryCaches();
            const cad::TPointList& corners = text->ExtentPoints();
            TShownText t;
            t.text = text->TextStr().section(QLatin1Char(';'), 1);
            t.inFront = text->InFront();
            t.construction = &aConstruction;
            t.ink = DrawnColor(*text);
            // A text with fewer than four corners, or with any corner that does not project, is
            // left out of the result entirely.
            if (corners.size() < 4 || !projection.Box({corners.begin(), corners.end()}, t.box, t.depth))
                return;
            // Its line on the screen: from the box's top left corner to its top right one.
            QPointF left, right;
            double depth = 0;
            // Corners 0 and 3 are the top left and top right. A text whose line is at least as
            // wide as it is tall counts as across; a tie counts as across. Example: a line (30,10)
            // on the screen is across and 31.6 px long, so its space is SpaceShare × 31.6. When
            // either end fails to project, across and space keep their defaults.
            if (projection.Project(corners[0], left, depth) && projection.Project(corners[3], right, depth)) {
                const QPointF along = right - left;
                t.across = std::fabs(along.x()) >= std::fabs(along.y());
                t.space = SpaceShare(*text) * std::hypot(along.x(), along.y());
            }
            // A dimension counts only when both ends of its line project; lineA and lineB then
            // hold those ends on the screen.
            if (const auto line = aGraphic.DimensionLine(*text))
                t.dimension = projection.Project(line->first, t.lineA, depth) &&
                              projection.Project(line->second, t.lineB, depth);
            shown.push_back(t);
        });
    return shown;
}

// Only entities that HidesWhatLiesBehind accepts are listed. Each is reduced to the screen box of
// its axis-aligned extents. An entity whose extents cannot be had, or whose box does not fully
// project, is skipped.
std::vector<TShownSolid> ShownSolids(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    std::vector<TShownSolid> shown;
    const ViewProjection projection(aView != nullptr ? aView : aGraphic.View());
    ForEachVisibleEntity(aGraphic, [&](cad::TCAD_Entity& aEntity, const cad::TUniversalCADObject&) {
        if (!HidesWhatLiesBehind(aEntity))
            return;
        TPoint3D eMax = cad::cEmptyMaxExtent, eMin = cad::cEmptyMinExtent;
        if (!aEntity.Max_Min_Extents(eMax, eMin))
            return;
        std::vector<TPoint3D> corners;
        // The bits of i choose max or min per axis. Example: i = 5 (binary 101) gives (max x, min
        // y, max z).
        for (int i = 0; i < 8; ++i)
            corners.push_back(
                {(i & 1) ? eMax.x : eMin.x, (i & 2) ? eMax.y : eMin.y, (i & 4) ? eMax.z : eMin.z});
        TShownSolid s;
        if (projection.Box(corners, s.box, s.depth))
            shown.push_back(s);
    });
    return shown;
}

// Every straight piece is split into 16 sub-pieces, and one is kept only when both of its ends
// project. Example: a segment whose points 0 to 9 project and 10 to 16 do not keeps its first 9
// sub-pieces.
std::vector<TShownLine> ShownLines(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    // Pieces of a sixteenth: a long axis may reach behind the eye, where its points do not project.
    constexpr int cPieces = 16;
    std::vector<TShownLine> shown;
    const ViewProjection projection(aView != nullptr ? aView : aGraphic.View());
    const auto add = [&](const TPoint3D& aFrom, const TPoint3D& aTo, double aHalfWidth, bool aArrow,
                         const cad::TUniversalCADObject& aConstruction) {
        QPointF previous;
        bool hasPrevious = false;
        for (int i = 0; i <= cPieces; ++i) {
            QPointF s;
            double depth = 0;
            const bool projects = projection.Project(aFrom + (aTo - aFrom) * (double(i) / cPieces), s, depth);
            if (projects && hasPrevious)
                shown.push_back({previous, s, aHalfWidth, aArrow, &aConstruction});
            previous = s;
            hasPrevious = projects;
        }
    };
    ForEachVisibleEntity(
        aGraphic, [&](cad::TCAD_Entity& aEntity, const cad::TUniversalCADObject& aConstruction) {
            // An arrow becomes one thick piece from tail to tip, marked as an arrow. Its
            // half-width is the larger screen distance from the tail to a point at the radius
            // along the frame's x and y axes. An arrow whose tail or either radius point does not
            // project is left out.
            if (auto* arrow = dynamic_cast<cad::TArrow_*>(&aEntity)) {
                // Along +z of its own frame from its tail at the origin.
                const cad::Matrix& m = arrow->GetOCS_WCS();
                const double length = arrow->LengthSchaft() + arrow->LengthSpitze();
                const TPoint3D tail = cad::Point3DTransformProjective({0, 0, 0}, m);
                const TPoint3D tip = cad::Point3DTransformProjective({0, 0, length}, m);
                // The tip's radius across the axis, the longer of two directions on the screen.
                const double radius = std::max(arrow->RadiusSchaft(), arrow->RadiusSpitze());
                QPointF a, r1, r2;
                double depth = 0;
                if (!projection.Project(tail, a, depth) ||
                    !projection.Project(cad::Point3DTransformProjective({radius, 0, 0}, m), r1, depth) ||
                    !projection.Project(cad::Point3DTransformProjective({0, radius, 0}, m), r2, depth))
                    return;
                const double halfWidth = std::max(std::hypot(r1.x() - a.x(), r1.y() - a.y()),
                                                  std::hypot(r2.x() - a.x(), r2.y() - a.y()));
                add(tail, tip, halfWidth, true, aConstruction);
                return;
            }
            // Other entities join consecutive drawn points with zero width. An entity with fewer
            // than two points adds nothing.
            const std::vector<TPoint3D> points = DrawnPoints(aEntity);
            for (std::size_t i = 1; i < points.size(); ++i)
                add(points[i - 1], points[i], 0, false, aConstruction);
        });
    return shown;
}

// The ratio runs from 1 to 21 and does not depend on argument order. Example: black against white
// gives (1 + 0.05) / (0 + 0.05) = 21.
double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The view with every TMText_ hidden: the ground that lies under the texts.
QImage Backdrop(TCustomGraphic& aGraphic, cad::TCAD_View* aView)
{
    return RenderedWithout(aGraphic, aView, [](cad::TCAD_Entity& aEntity) {
        return dynamic_cast<cad::TMText_*>(&aEntity) != nullptr;
    });
}

// The extents start inverted so that UpdateLimits can widen them. Their eight corners are
// projected with the graphic's own view, and a null rectangle comes back when any corner fails to
// project.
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
    // For each text and fastener, a direction across the fastener's axis is needed. Crossing with
    // z is used unless the axis lies within 0.9 of z, in which case x is used, so the cross
    // product does not collapse. The rim point at headRadius gives the disc's radius on the
    // screen, and dx, dy give the distance from the disc's middle to the text box, which is zero
    // inside it. Example: a box spanning x 100..140 with the middle at x 90 gives dx = 10. Each
    // text reports at most one fastener.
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
    // Every pair is tested once, from strongest to weakest fault, and only the first fault found
    // is reported. The tests are: the boxes meet, the boxes come within cTextClearGap, or two
    // texts on one line stand closer than a space.
    const std::vector<TShownText> texts = ShownTexts(aGraphic, aView);
    QStringList faults;
    const double g = cTextClearGap;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const TShownText &a = texts[i], &b = texts[j];
            if (!a.box.intersected(b.box).isEmpty()) {
                faults << QStringLiteral("\"%1\" overlaps \"%2\"").arg(a.text, b.text);
                continue;
            }
            if (!a.box.adjusted(-g, -g, g, g).intersected(b.box).isEmpty()) {
                faults << QStringLiteral("\"%1\" touches \"%2\"").arg(a.text, b.text);
                continue;
            }
            // On one line: both run the same way and their boxes share some of it across the line.
            if (a.across != b.across)
                continue;
            // The space is the smaller of the two texts' spaces, but never below the gap. Example:
            // a box spanning x 0..50 and one spanning x 56..90 give apart = max(-90, 6) = 6. If
            // the space is 8, that is a fault.
            const double space = std::max(g, std::min(a.space, b.space));
            const bool oneLine = a.across ? a.box.top() < b.box.bottom() && b.box.top() < a.box.bottom()
                                          : a.box.left() < b.box.right() && b.box.left() < a.box.right();
            const double apart = a.across
                                     ? std::max(a.box.left() - b.box.right(), b.box.left() - a.box.right())
                                     : std::max(a.box.top() - b.box.bottom(), b.box.top() - a.box.bottom());
            if (oneLine && apart < space)
                faults << QStringLiteral("\"%1\" runs into \"%2\" on its line: %3 px apart, a space is %4")
                              .arg(a.text, b.text, QString::number(apart, 'f', 1),
                                   QString::number(space, 'f', 1));
        }
    // What lies behind the texts, with the lines and without them: a line counts where it shows.
    const QImage backdrop = texts.empty() ? QImage() : Backdrop(aGraphic, aView);
    // This picture hides the texts and every straight entity. Comparing it with the backdrop
    // isolates the pixels the lines put there. Both pictures are rendered only when there are
    // texts.
    const QImage lineless =
        texts.empty() ? QImage() : RenderedWithout(aGraphic, aView, [](cad::TCAD_Entity& e) {
            return dynamic_cast<cad::TMText_*>(&e) != nullptr || !DrawnPoints(e).empty();
        });
    const std::vector<TShownLine> lines = ShownLines(aGraphic, aView);
    for (const TShownText& t : texts) {
        bool touches = false, crossed = false;
        // The text's own construction may draw its lines along the edge of its box. Only the inner
        // box, inset on each side by cOwnLineReach times the text's height, must stay clear of
        // them.
        const double in = cOwnLineReach * t.box.height();
        const QRectF inner = t.box.adjusted(in, in, -in, -in);
        for (const TShownLine& l : lines) {
            const TScreenSegment segment{l.a, l.b, l.halfWidth, 0};
            const bool own = l.construction == t.construction;
            // Each text reports at most one arrow and at most one crossing line. An arrow counts
            // when it comes within the gap, whether or not it shows. A line of another
            // construction counts when it meets the box and shows there. A line of the text's own
            // construction counts when it meets the inner box and shows there.
            if (l.arrow && !touches && TTextLayout::SegmentMeetsBox(segment, t.box.adjusted(-g, -g, g, g))) {
                faults << QStringLiteral("\"%1\" touches an arrow of \"%2\"")
                              .arg(t.text, l.construction != nullptr ? l.construction->Name() : QString());
                touches = true;
            } else if (!l.arrow && !crossed && !own && TTextLayout::SegmentMeetsBox(segment, t.box) &&
                       LineShowsIn(l, t.box, backdrop, lineless)) {
                faults << QStringLiteral("\"%1\" is crossed by a line of \"%2\"")
                              .arg(t.text, l.construction != nullptr ? l.construction->Name() : QString());
                crossed = true;
            } else if (!l.arrow && !crossed && own && TTextLayout::SegmentMeetsBox(segment, inner) &&
                       LineShowsIn(l, inner, backdrop, lineless)) {
                faults << QStringLiteral("\"%1\" is crossed by its own line").arg(t.text);
                crossed = true;
            }
        }
    }
    // A dimension's value beside its own dimension line, and nearer it than any other dimension's line.
    for (const TShownText& t : texts) {
        if (!t.dimension)
            continue;
        // height is the text's extent across its own line: the box's height for an across text,
        // its width for an upright one. Text overhanging the line's end is measured against the
        // larger of own.length and that height.
        const TFromLine own = FromLine(t.box, t.lineA, t.lineB);
        const double height = t.across ? t.box.height() : t.box.width();
        const double beyond = std::max(own.length, height);
        const auto px = [](double aValue) { return QString::number(aValue, 'f', 1); };
        // A value longer than its line (a short chain's) stands where there is room, as a label does.
        if (std::hypot(t.lineB.x() - t.lineA.x(), t.lineB.y() - t.lineA.y()) < own.length)
            continue;
        if (own.across > cDimensionTextReach * height)
            faults << QStringLiteral(
                          "\"%1\" stands %2 px from its dimension line: %3 px across it, more than "
                          "a text height of %4 px")
                          .arg(t.text, px(own.Distance()), px(own.across), px(height));
        else if (own.beyond > cDimensionTextReach * beyond)
            faults << QStringLiteral("\"%1\" stands %2 px from its dimension line: %3 px beyond its end, "
                                     "more than its %4 px along the line")
                          .arg(t.text, px(own.Distance()), px(own.beyond), px(beyond));
        // Which line a value belongs to the eye judges by its middle: a value whose middle stands
        // alongside another dimension's line, nearer it than its own, reads as that one's; one reaching
        // a little past where a chain's two lines meet, or standing by another line's end, still stands
        // over its own. Half a pixel for one standing over the joint.
        const double ownMiddle = PointToSegment(t.box.center(), t.lineA, t.lineB);
        for (const TShownText& o : texts) {
            if (&o == &t || !o.dimension)
                continue;
            const double otherMiddle = PointToSegment(t.box.center(), o.lineA, o.lineB);
            if (Alongside(t.box.center(), o.lineA, o.lineB) && otherMiddle + 0.5 < ownMiddle) {
                faults << QStringLiteral(
                              "\"%1\" stands nearer the dimension line of \"%2\" than its own: its "
                              "middle %3 px from that one, %4 px from its own")
                              .arg(t.text, o.text, px(otherMiddle), px(ownMiddle));
                break;
            }
        }
    }
    // Texts drawn in front are skipped. For the rest, a solid counts when its screen box meets the
    // text's and its nearest depth is smaller than the text's.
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
    // Without a backdrop a single fault is reported, and no text's contrast is judged. For each
    // text, the box is cut into four quarters, and the quarter whose mean colour gives the lowest
    // contrast with the ink decides. Quarters lying outside the image are skipped.
    if (!texts.empty()) {
        if (backdrop.isNull())
            faults << QStringLiteral("no backdrop rendered");
        for (const TShownText& t : texts) {
            if (backdrop.isNull())
                break;
            // The quarter of the box whose ground reads worst under the letters.
            QColor worst;
            double least = 0;
            const double w = t.box.width() / 2, h = t.box.height() / 2;
            for (const QPointF& corner : {t.box.topLeft(), t.box.topLeft() + QPointF(w, 0),
                                          t.box.topLeft() + QPointF(0, h), t.box.topLeft() + QPointF(w, h)}) {
                const QColor behind = MeanColor(backdrop, QRectF(corner, QSizeF(w, h)));
                if (!behind.isValid())
                    continue;
                const double ratio = ContrastRatio(t.ink, behind);
                if (!worst.isValid() || ratio < least) {
                    worst = behind;
                    least = ratio;
                }
            }
            if (worst.isValid() && least < cTextMinContrast)
                faults << QStringLiteral("\"%1\" is pale: %2 against %3, %4:1")
                              .arg(t.text, t.ink.name(), worst.name(), QString::number(least, 'f', 2));
        }
    }
    // A pass still reports how many texts it checked.
    if (faults.isEmpty())
        return ::testing::AssertionSuccess() << texts.size() << " texts";
    return ::testing::AssertionFailure() << faults.join(QStringLiteral("; ")).toStdString();
}

// The document's existing handler is kept and called first at every step, so the texts are laid
// out before they are checked. Only the layout step counts a picture and runs TextsReadable
// against the view that was laid out. Both this object and aGraphic are captured by reference and
// must outlive it.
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

// The kept handler is put back. Checks on the same document must be destroyed in the reverse of
// the order they were made, or a later one would restore a handler that points at a destroyed
// check.
TPictureTextsCheck::~TPictureTextsCheck()
{
    FDocument.OnPictureTexts = FLayOut;
}

::testing::AssertionResult TPictureTextsCheck::Readable() const
{
    // A check that never saw a layout step fails, so a picture that was never laid out cannot pass
    // by default.
    if (FPictures == 0)
        return ::testing::AssertionFailure() << "no picture laid out its texts";
    if (FFaults.isEmpty())
        return ::testing::AssertionSuccess() << FPictures << " pictures";
    return ::testing::AssertionFailure() << FFaults.join(QStringLiteral(" | ")).toStdString();
}

// A fresh TPictureTextsCheck lives only while each report picture is drawn, and its faults are
// prefixed with the picture's name. Unlike the single-picture check, seeing no pictures passes.
TReportPicturesTextsCheck::TReportPicturesTextsCheck()
{
    SetReportPictureWatch([this](TCustomGraphic& aGraphic, const QString& aPictureName,
                                 const std::function<void()>& aDraw) {
        // Checked while the graphic lays its texts out for this picture.
        const TPictureTextsCheck check(aGraphic);
        aDraw();
        ++FPictures;
        if (const ::testing::AssertionResult readable = check.Readable(); !readable)
            FFaults << QStringLiteral("%1: %2").arg(aPictureName, QString::fromStdString(readable.message()));
    });
}

// An empty function clears the watch, so pictures drawn after this object is gone are not checked.
TReportPicturesTextsCheck::~TReportPicturesTextsCheck()
{
    SetReportPictureWatch({});
}

::testing::AssertionResult TReportPicturesTextsCheck::Readable() const
{
    if (FFaults.isEmpty())
        return ::testing::AssertionSuccess() << FPictures << " pictures";
    return ::testing::AssertionFailure() << FFaults.join(QStringLiteral(" | ")).toStdString();
}

} // namespace app::testing
