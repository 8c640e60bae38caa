// The placement of texts apart from each other and from the obstacles of a drawing.
#include "app/graphics/text_layout.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The cells of the grids: about this many over the frame, none smaller than the least side (pixels).
constexpr double cCellsOverFrame = 2048;
constexpr double cLeastCell = 4;
// How far beyond the frame the grids reach, as a share of its sides: candidates just outside it are
// still told apart, what lies further falls into the border cells.
constexpr double cBeyondFrame = 0.25;
// How far a cell reaches out when a segment is listed in it, so that a segment along a cell's edge is
// listed on both sides however the edge rounds (pixels).
constexpr double cCellSlack = 1;

// Whether the segment, widened by aWiden on every side, meets the box between those edges, which may lie
// at infinity (Liang-Barsky: the part of the segment inside the box is not empty).
bool SegmentMeetsEdges(const TScreenSegment& aSegment, double aLeft, double aTop, double aRight,
                       double aBottom, double aWiden)
{
    const double dx = aSegment.b.x() - aSegment.a.x(), dy = aSegment.b.y() - aSegment.a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {aSegment.a.x() - (aLeft - aWiden), (aRight + aWiden) - aSegment.a.x(),
                         aSegment.a.y() - (aTop - aWiden), (aBottom + aWiden) - aSegment.a.y()};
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
        if (t0 > t1)
            return false;
    }
    return true;
}

// Whether the segment, widened by its half width and the slack, meets the cell.
bool SegmentMeetsCell(const TScreenSegment& aSegment, const TScreenGrid::TEdges& aCell)
{
    return SegmentMeetsEdges(aSegment, aCell.left, aCell.top, aCell.right, aCell.bottom,
                             std::max(0.0, aSegment.halfWidth) + cCellSlack);
}

QRectF SegmentBounds(const TScreenSegment& aSegment)
{
    const double w = std::max(0.0, aSegment.halfWidth) + cCellSlack;
    return QRectF(QPointF(std::min(aSegment.a.x(), aSegment.b.x()), std::min(aSegment.a.y(), aSegment.b.y())),
                  QPointF(std::max(aSegment.a.x(), aSegment.b.x()), std::max(aSegment.a.y(), aSegment.b.y())))
        .adjusted(-w, -w, w, w);
}

} // namespace

bool TTextLayout::SegmentMeetsBox(const TScreenSegment& aSegment, const QRectF& aBox)
{
    return SegmentMeetsEdges(aSegment, aBox.left(), aBox.top(), aBox.right(), aBox.bottom(),
                             std::max(0.0, aSegment.halfWidth));
}

QMarginsF TTextLayout::LineClearance(bool aAcross, double aSpace, bool aOtherAcross, double aOtherSpace,
                                     double aGap)
{
    constexpr double cSpaceSlack = 0.25;
    if (aAcross != aOtherAcross)
        return QMarginsF(aGap, aGap, aGap, aGap);
    const double space = std::max(aGap, std::min(aSpace, aOtherSpace) + cSpaceSlack);
    return aAcross ? QMarginsF(space, aGap, space, aGap) : QMarginsF(aGap, space, aGap, space);
}

double TTextLayout::ContrastRatio(const QColor& a, const QColor& b)
{
    // The relative luminance: the sRGB channels made linear, weighted.
    const auto luminance = [](const QColor& c) {
        const auto linear = [](int aChannel) {
            const double v = aChannel / 255.0;
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void TTextLayout::SetClearanceRule(TClearanceRule aRule, double aReach)
{
    FClearance = std::move(aRule);
    FClearanceReach = FClearance ? std::max(0.0, aReach) : 0;
}

void TTextLayout::AddObstacle(const TScreenSegment& aSegment, const void* aOwner, double aOwnDepth)
{
    FObstacles.push_back({aSegment, aOwner, aOwnDepth});
    FHiddenState.push_back(-1);
    FIndexed = false;
}

void TTextLayout::SetHidden(std::function<bool(std::size_t aObstacle)> aHidden)
{
    FHidden = std::move(aHidden);
    std::fill(FHiddenState.begin(), FHiddenState.end(), std::int8_t(-1));
}

void TTextLayout::SetFrame(const QRectF& aFrame)
{
    FFrame = aFrame;
    FIndexed = false;
}

void TTextLayout::AddBlockedBox(const QRectF& aBox)
{
    FPlaced.push_back(aBox);
    if (FIndexed)
        FPlacedGrid.Insert(int(FPlaced.size() - 1), aBox);
}

void TTextLayout::ClearPlaced()
{
    FPlaced.clear();
    FPlacedGrid.Clear();
}

void TTextLayout::Index() const
{
    if (FIndexed)
        return;
    QRectF area = FFrame;
    if (area.isEmpty()) {
        // No frame: what there is now; what comes later beyond it falls into the border cells.
        area = QRectF();
        for (const TObstacle& o : FObstacles)
            area |= SegmentBounds(o.segment);
        for (const QRectF& box : FPlaced)
            area |= box.normalized();
        if (area.isEmpty())
            area = QRectF(0, 0, 1, 1);
    }
    const double cell = std::max(cLeastCell, std::sqrt(area.width() * area.height() / cCellsOverFrame));
    const double dx = cBeyondFrame * area.width(), dy = cBeyondFrame * area.height();
    area.adjust(-dx, -dy, dx, dy);
    FObstacleGrid.Reset(area, cell);
    FPlacedGrid.Reset(area, cell);
    // Each segment in the cells it passes through (with its width), not every cell of its bounds.
    for (std::size_t k = 0; k < FObstacles.size(); ++k) {
        const TScreenSegment& s = FObstacles[k].segment;
        const TScreenGrid::TCells cells = FObstacleGrid.Cells(SegmentBounds(s));
        for (int y = cells.y0; y <= cells.y1; ++y)
            for (int x = cells.x0; x <= cells.x1; ++x)
                if (SegmentMeetsCell(s, FObstacleGrid.CellEdges(x, y)))
                    FObstacleGrid.Insert(int(k), TScreenGrid::TCells{x, y, x, y});
    }
    for (std::size_t p = 0; p < FPlaced.size(); ++p)
        FPlacedGrid.Insert(int(p), FPlaced[p]);
    FIndexed = true;
}

double TTextLayout::Reach() const
{
    return FClearance ? std::max(FGap, FClearanceReach) : FGap;
}

QRectF TTextLayout::Widened(const QRectF& aBox, std::size_t aPlaced) const
{
    if (!FClearance)
        return aBox.adjusted(-FGap, -FGap, FGap, FGap);
    const QMarginsF m = FClearance(aBox, aPlaced, FGap);
    return aBox.adjusted(-m.left(), -m.top(), m.right(), m.bottom());
}

double TTextLayout::Outside(const QRectF& aBox) const
{
    if (FFrame.isEmpty())
        return 0;
    const QRectF inside = aBox.intersected(FFrame);
    return aBox.width() * aBox.height() - (inside.isEmpty() ? 0 : inside.width() * inside.height());
}

bool TTextLayout::Hidden(std::size_t aObstacle) const
{
    if (!FHidden)
        return false;
    std::int8_t& state = FHiddenState[aObstacle];
    if (state < 0)
        state = FHidden(aObstacle) ? 1 : 0;
    return state == 1;
}

bool TTextLayout::Meets(const TObstacle& aObstacle, const QRectF& aBox, const QRectF& aWide) const
{
    const double depth = aObstacle.owner != nullptr && aObstacle.owner == FOwner ? aObstacle.ownDepth
                                                                                 : aObstacle.segment.depth;
    TScreenSegment segment = aObstacle.segment;
    segment.depth = depth;
    const double in = depth * std::min(aBox.width(), aBox.height());
    return SegmentMeetsBox(segment, depth > 0 ? aBox.adjusted(in, in, -in, -in) : aWide);
}

bool TTextLayout::Free(const QRectF& aBox) const
{
    if (Outside(aBox) != 0)
        return false;
    Index();
    const double reach = Reach();
    if (!FPlacedGrid.ForEachNear(aBox.adjusted(-reach, -reach, reach, reach), [&](int p) {
            return Widened(aBox, std::size_t(p)).intersected(FPlaced[std::size_t(p)]).isEmpty();
        }))
        return false;
    const QRectF wide = aBox.adjusted(-FGap, -FGap, FGap, FGap);
    if (!FObstacleGrid.ForEachNear(wide, [&](int k) {
            return !Meets(FObstacles[std::size_t(k)], aBox, wide) || Hidden(std::size_t(k));
        }))
        return false;
    return !(FUnreadable && FUnreadable(aBox));
}

double TTextLayout::Conflict(const QRectF& aBox, double aBound) const
{
    Index();
    // The terms in the order of the boxes and the obstacles, as they came: the same sum every time.
    double area = 0;
    const double reach = Reach();
    FPlacedGrid.Near(aBox.adjusted(-reach, -reach, reach, reach), FNear);
    for (const int p : FNear) {
        const QRectF common = Widened(aBox, std::size_t(p)).intersected(FPlaced[std::size_t(p)]);
        if (!common.isEmpty())
            area += common.width() * common.height();
    }
    area += Outside(aBox);
    if (area >= aBound)
        return area;
    // Every obstacle adds the same, so their order does not matter; and once the sum reaches the bound
    // the rest cannot make it less.
    const double obstacle = std::max(1.0, aBox.width() * aBox.height());
    const QRectF wide = aBox.adjusted(-FGap, -FGap, FGap, FGap);
    FObstacleGrid.ForEachNear(wide, [&](int k) {
        if (area >= aBound)
            return false;
        if (Meets(FObstacles[std::size_t(k)], aBox, wide) && !Hidden(std::size_t(k)))
            area += obstacle;
        return true;
    });
    if (area >= aBound)
        return area;
    if (FUnreadable && FUnreadable(aBox))
        area += std::max(1.0, aBox.width() * aBox.height());
    return area;
}

long TTextLayout::FirstFree(const TCandidates& aCandidates, std::size_t aFrom, std::size_t aTo) const
{
    for (std::size_t i = aFrom; i < aTo; ++i)
        if (const QRectF* box = aCandidates(i); box != nullptr && Free(*box))
            return long(i);
    return -1;
}

long TTextLayout::LeastConflict(const TCandidates& aCandidates, std::size_t aFrom, std::size_t aTo) const
{
    long best = -1;
    double bestConflict = 0;
    for (std::size_t i = aFrom; i < aTo; ++i) {
        const QRectF* box = aCandidates(i);
        if (box == nullptr)
            continue;
        const double conflict =
            Conflict(*box, best < 0 ? std::numeric_limits<double>::infinity() : bestConflict);
        if (best < 0 || conflict < bestConflict) {
            best = long(i);
            bestConflict = conflict;
        }
        if (conflict == 0)
            break;
    }
    return best;
}

int TTextLayout::Place(const std::vector<QRectF>& aCandidates, bool* aFree)
{
    const TCandidates boxes = [&aCandidates](std::size_t i) { return &aCandidates[i]; };
    long chosen = FirstFree(boxes, 0, aCandidates.size());
    const bool free = chosen >= 0;
    if (!free)
        chosen = LeastConflict(boxes, 0, aCandidates.size());
    if (chosen >= 0)
        AddBlockedBox(aCandidates[std::size_t(chosen)]);
    if (aFree != nullptr)
        *aFree = free;
    return int(chosen);
}

double TFromLine::Distance() const
{
    return std::hypot(across, beyond);
}

TFromLine FromLine(const QRectF& aBox, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double l = std::hypot(d.x(), d.y());
    const QPointF u = l > 0 ? d / l : QPointF(1, 0);
    double s0 = 0, s1 = 0, t0 = 0, t1 = 0;
    bool first = true;
    for (const QPointF& c : {aBox.topLeft(), aBox.topRight(), aBox.bottomLeft(), aBox.bottomRight()}) {
        const QPointF r = c - a;
        const double s = r.x() * u.x() + r.y() * u.y(), t = r.y() * u.x() - r.x() * u.y();
        s0 = first ? s : std::min(s0, s), s1 = first ? s : std::max(s1, s);
        t0 = first ? t : std::min(t0, t), t1 = first ? t : std::max(t1, t);
        first = false;
    }
    return {std::max({0.0, t0, -t1}), std::max({0.0, s0 - l, -s1}), s1 - s0};
}

double PointToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double l2 = d.x() * d.x() + d.y() * d.y();
    const double s =
        l2 > 0 ? std::clamp(((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / l2, 0.0, 1.0) : 0;
    return std::hypot(p.x() - a.x() - s * d.x(), p.y() - a.y() - s * d.y());
}

bool Alongside(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF d = b - a;
    const double s = (p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y();
    return s >= 0 && s <= d.x() * d.x() + d.y() * d.y();
}

} // namespace app
