// Keeps the texts of a drawing apart on the screen: each text, in the order it was drawn, takes the
// first of its candidate places (its own placement first) whose box meets no text placed before it and
// no obstacle (a fastener, a load arrow) and where it can be read, so a later text gives way to an
// earlier one. The obstacles and the placed boxes are indexed by a grid of the screen, so that a
// candidate meets only what lies near it, and whether a place can be read is asked only of a place
// that is free otherwise.
#pragma once

#include "app/graphics/screen_grid.h"

#include <QColor>
#include <QMarginsF>
#include <QPointF>
#include <QRectF>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace app {

// A thick segment on the screen: the axis of a fastener or an arrow, and half its width (pixels). With
// a depth above 0 it may reach into a box by that share of the box's smaller side before it counts (a
// line of the text's own construction, which the text may touch), and no gap is kept from it.
struct TScreenSegment
{
    QPointF a, b;
    double halfWidth = 0;
    double depth = 0;
};

// Where a box stands from a line on the screen: across it (from the line or its continuation) and
// beyond its nearer end along it, 0 where the box reaches beside it; and the box's length along it.
struct TFromLine
{
    double across = 0, beyond = 0, length = 0;
    double Distance() const;
};
TFromLine FromLine(const QRectF& aBox, const QPointF& a, const QPointF& b);
// The distance of a point from a segment on the screen (from its nearer end beyond its ends).
double PointToSegment(const QPointF& p, const QPointF& a, const QPointF& b);
// Whether a point stands alongside a segment on the screen: its foot on the segment's line falls
// between its ends.
bool Alongside(const QPointF& p, const QPointF& a, const QPointF& b);

class TTextLayout
{
public:
    // The clearance a box keeps from a box placed before it, as margins by which the box is widened
    // before the two must not meet: the gap of the moment (aGap) on every side unless a rule asks
    // otherwise for the pair. aPlaced is the placed box's index in Placed().
    using TClearanceRule = std::function<QMarginsF(const QRectF& aBox, std::size_t aPlaced, double aGap)>;
    // The candidate places of a text by their index: a box, or none where a place could not be
    // measured on the screen (it is passed over).
    using TCandidates = std::function<const QRectF*(std::size_t aIndex)>;

    // aGap: the least clearance kept between two boxes and between a box and an obstacle (pixels).
    explicit TTextLayout(double aGap = 2) : FGap(aGap) {}

    // The clearance from now on; the placed boxes and the obstacles stay.
    void SetGap(double aGap) { FGap = aGap; }
    double Gap() const { return FGap; }
    // A rule for the clearance between a box and each box placed before it; aReach is the most any
    // margin of it may be (the neighbours of a box are looked for that far). None: the gap.
    void SetClearanceRule(TClearanceRule aRule, double aReach);

    // An obstacle. aOwner (a construction), when given, lets the text of the same owner take aOwnDepth
    // as the segment's depth: the lines of a text's own construction, which it may touch.
    void AddObstacle(const TScreenSegment& aSegment, const void* aOwner = nullptr, double aOwnDepth = 0);
    // Whether an obstacle (its index in the order they were added) is hidden from the view and does not
    // count: asked once for each, when a box first meets it. None by default.
    void SetHidden(std::function<bool(std::size_t aObstacle)> aHidden);
    // The owner of the texts placed from now on (their own obstacles count with their own depth).
    void SetOwner(const void* aOwner) { FOwner = aOwner; }
    // The frame the texts are seen in (the view, the picture): a box that leaves it meets it by the
    // area outside (a text may stand at its edge). None by default.
    void SetFrame(const QRectF& aFrame);
    // A box that no text may meet, as if a text stood there.
    void AddBlockedBox(const QRectF& aBox);
    // Forgets the placed and blocked boxes; the obstacles stay.
    void ClearPlaced();
    // Whether a text in the box cannot be read (its letters too pale against what lies behind it): such
    // a box counts as met. Asked only of a box that meets nothing else while a free place is looked for.
    // None by default.
    void SetUnreadable(std::function<bool(const QRectF&)> aTest) { FUnreadable = std::move(aTest); }

    // Places the next text at the first free candidate box and returns its index; with none free the
    // candidate that meets the least (the smallest overlapping area, the earliest of equal ones). The
    // chosen box then blocks the texts that follow. -1 only for an empty list. aFree, when given, tells
    // whether the chosen box meets nothing.
    int Place(const std::vector<QRectF>& aCandidates, bool* aFree = nullptr);

    // The first of the candidates aFrom to aTo (not included) whose box meets nothing; -1 for none.
    long FirstFree(const TCandidates& aCandidates, std::size_t aFrom, std::size_t aTo) const;
    // The candidate of aFrom to aTo that meets the least, the earliest of equal ones; -1 for none.
    long LeastConflict(const TCandidates& aCandidates, std::size_t aFrom, std::size_t aTo) const;

    // Whether the box, widened by the clearance, meets nothing placed, no obstacle, not the outside of
    // the frame, and can be read: Conflict is 0.
    bool Free(const QRectF& aBox) const;
    // The area (square pixels) by which the box, widened by the gap, meets the boxes placed so far and
    // the obstacles (an obstacle crossing the box counts with the box's area), and the box's area where
    // it cannot be read. Once the area reaches aBound it is given as it stands: what is left (more
    // obstacles, the readability) could only add to it.
    double Conflict(const QRectF& aBox, double aBound = std::numeric_limits<double>::infinity()) const;

    const std::vector<QRectF>& Placed() const { return FPlaced; }

    // Whether the segment, widened by its half width, meets the box.
    static bool SegmentMeetsBox(const TScreenSegment& aSegment, const QRectF& aBox);
    // The clearance between two texts: a text on the same line as one placed before keeps a space of
    // the smaller of the two from it along the line (a quarter pixel more, which the placed boxes may
    // shift by as they are measured again), so that the eye does not read the two as one word; aGap
    // across the line, and all round where the two lines run apart. aAcross: whether a text's line
    // runs across the screen (else up or down it); aSpace: the width of a space between its letters.
    static QMarginsF LineClearance(bool aAcross, double aSpace, bool aOtherAcross, double aOtherSpace,
                                   double aGap);
    // The contrast ratio of two colours (WCAG 2.1): (L1 + 0.05) / (L2 + 0.05) of their relative
    // luminances, the lighter one's first; 1 for the same colour, 21 for black on white.
    static double ContrastRatio(const QColor& a, const QColor& b);

private:
    struct TObstacle
    {
        TScreenSegment segment;
        const void* owner = nullptr;
        double ownDepth = 0;
    };

    // The grids over the frame (else over what there is), made at the first question after a change.
    void Index() const;
    // The box by which the candidate meets placed box p (the candidate widened by its clearance).
    QRectF Widened(const QRectF& aBox, std::size_t aPlaced) const;
    // The furthest a clearance reaches out from a box.
    double Reach() const;
    // The area of the box outside the frame (0 without one).
    double Outside(const QRectF& aBox) const;
    bool Hidden(std::size_t aObstacle) const;
    // Whether the obstacle meets the box widened by the gap, or the box narrowed by its depth.
    bool Meets(const TObstacle& aObstacle, const QRectF& aBox, const QRectF& aWide) const;

    double FGap;
    QRectF FFrame;
    std::vector<QRectF> FPlaced;
    std::vector<TObstacle> FObstacles;
    const void* FOwner = nullptr;
    std::function<bool(const QRectF&)> FUnreadable;
    std::function<bool(std::size_t)> FHidden;
    TClearanceRule FClearance;
    double FClearanceReach = 0;

    mutable bool FIndexed = false;
    mutable TScreenGrid FObstacleGrid, FPlacedGrid;
    // Whether each obstacle is hidden: -1 not asked yet, 0 no, 1 yes.
    mutable std::vector<std::int8_t> FHiddenState;
    mutable std::vector<int> FNear;
};

} // namespace app
