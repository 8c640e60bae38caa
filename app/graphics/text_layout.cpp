// The placement of texts apart from each other and from the obstacles of a drawing.
#include "app/graphics/text_layout.h"

#include <algorithm>
#include <cmath>

namespace app {

bool TTextLayout::SegmentMeetsBox(const TScreenSegment& aSegment, const QRectF& aBox)
{
    const double w = std::max(0.0, aSegment.halfWidth);
    const QRectF box = aBox.adjusted(-w, -w, w, w);
    // Liang-Barsky: the part of the segment inside the box is not empty.
    const double dx = aSegment.b.x() - aSegment.a.x(), dy = aSegment.b.y() - aSegment.a.y();
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {aSegment.a.x() - box.left(), box.right() - aSegment.a.x(),
                         aSegment.a.y() - box.top(), box.bottom() - aSegment.a.y()};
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

void TTextLayout::AddPlacedText(const QRectF& aBox, bool aAcross, double aSpace)
{
    FLines.push_back({FPlaced.size(), aAcross, aSpace});
    FPlaced.push_back(aBox);
}

double TTextLayout::Conflict(const QRectF& aBox) const
{
    const QRectF wide = aBox.adjusted(-FGap, -FGap, FGap, FGap);
    double area = 0;
    for (const QRectF& placed : FPlaced) {
        const QRectF common = wide.intersected(placed);
        if (!common.isEmpty())
            area += common.width() * common.height();
    }
    // A text on the same line as one placed before, nearer along it than a space of the smaller one
    // (and a quarter pixel, which the boxes of the placed texts may shift by as they are measured
    // again).
    for (const TLine& line : FLines) {
        const double space = std::min(FSpace, line.space) + 0.25;
        if (line.across != FAcross || space <= FGap)
            continue;
        const QRectF along =
            FAcross ? aBox.adjusted(-space, -FGap, space, FGap) : aBox.adjusted(-FGap, -space, FGap, space);
        const QRectF& placed = FPlaced[line.index];
        if (along.intersects(placed) && !wide.intersects(placed))
            area += std::max(
                1.0, (FAcross ? along.height() : along.width()) *
                         (space -
                          (FAcross ? std::max(placed.left() - aBox.right(), aBox.left() - placed.right())
                                   : std::max(placed.top() - aBox.bottom(), aBox.top() - placed.bottom()))));
    }
    if (!FFrame.isEmpty()) {
        const QRectF inside = aBox.intersected(FFrame);
        area += aBox.width() * aBox.height() - (inside.isEmpty() ? 0 : inside.width() * inside.height());
    }
    for (const TScreenSegment& obstacle : FObstacles) {
        const double in = obstacle.depth * std::min(aBox.width(), aBox.height());
        if (SegmentMeetsBox(obstacle, obstacle.depth > 0 ? aBox.adjusted(in, in, -in, -in) : wide))
            area += std::max(1.0, aBox.width() * aBox.height());
    }
    if (FUnreadable && FUnreadable(aBox))
        area += std::max(1.0, aBox.width() * aBox.height());
    return area;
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

int TTextLayout::Place(const std::vector<QRectF>& aCandidates, bool* aFree)
{
    int best = -1;
    double bestConflict = 0;
    for (int i = 0; i < int(aCandidates.size()); ++i) {
        const double conflict = Conflict(aCandidates[std::size_t(i)]);
        if (best < 0 || conflict < bestConflict) {
            best = i;
            bestConflict = conflict;
        }
        if (conflict == 0)
            break;
    }
    if (best >= 0)
        FPlaced.push_back(aCandidates[std::size_t(best)]);
    if (aFree != nullptr)
        *aFree = best >= 0 && bestConflict == 0;
    return best;
}

} // namespace app
