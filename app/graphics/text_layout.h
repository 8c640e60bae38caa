// Keeps the texts of a drawing apart on the screen: each text, in the order it was drawn, takes the
// first of its candidate places (its own placement first) whose box meets no text placed before it and
// no obstacle (a fastener, a load arrow) and where it can be read, so a later text gives way to an
// earlier one.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

#include <functional>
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

class TTextLayout
{
public:
    // aGap: the least clearance kept between two boxes and between a box and an obstacle (pixels).
    explicit TTextLayout(double aGap = 2) : FGap(aGap) {}

    void AddObstacle(const TScreenSegment& aSegment) { FObstacles.push_back(aSegment); }
    // The frame the texts are seen in (the view, the picture): a box that leaves it meets it by the
    // area outside (a text may stand at its edge). None by default.
    void SetFrame(const QRectF& aFrame) { FFrame = aFrame; }
    // A box that no text may meet, as if a text stood there.
    void AddBlockedBox(const QRectF& aBox) { FPlaced.push_back(aBox); }
    // A text placed before: its box, whether its line runs across the screen (else up or down it) and
    // the width of a space between its letters (pixels). A text on the same line keeps the space of the
    // smaller of the two from it, so that the eye does not read the two as one word.
    void AddPlacedText(const QRectF& aBox, bool aAcross, double aSpace);
    // The text to place next: whether its line runs across the screen and the width of its space.
    void SetText(bool aAcross, double aSpace)
    {
        FAcross = aAcross;
        FSpace = aSpace;
    }
    // Whether a text in the box cannot be read (its letters too pale against what lies behind it): such
    // a box counts as met. None by default.
    void SetUnreadable(std::function<bool(const QRectF&)> aTest) { FUnreadable = std::move(aTest); }

    // Places the next text at the first free candidate box and returns its index; with none free the
    // candidate that meets the least (the smallest overlapping area, the earliest of equal ones). The
    // chosen box then blocks the texts that follow. -1 only for an empty list. aFree, when given, tells
    // whether the chosen box meets nothing.
    int Place(const std::vector<QRectF>& aCandidates, bool* aFree = nullptr);

    // The area (square pixels) by which the box, widened by the gap, meets the boxes placed so far and
    // the obstacles (an obstacle crossing the box counts with the box's area).
    double Conflict(const QRectF& aBox) const;

    const std::vector<QRectF>& Placed() const { return FPlaced; }

    // Whether the segment, widened by its half width, meets the box.
    static bool SegmentMeetsBox(const TScreenSegment& aSegment, const QRectF& aBox);
    // The contrast ratio of two colours (WCAG 2.1): (L1 + 0.05) / (L2 + 0.05) of their relative
    // luminances, the lighter one's first; 1 for the same colour, 21 for black on white.
    static double ContrastRatio(const QColor& a, const QColor& b);

private:
    double FGap;
    QRectF FFrame;
    std::vector<QRectF> FPlaced;
    // The texts placed before among FPlaced: their index, direction and space.
    struct TLine
    {
        std::size_t index = 0;
        bool across = true;
        double space = 0;
    };
    std::vector<TLine> FLines;
    bool FAcross = true;
    double FSpace = 0;
    std::vector<TScreenSegment> FObstacles;
    std::function<bool(const QRectF&)> FUnreadable;
};

} // namespace app
