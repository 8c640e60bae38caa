// The layout of a drawing's texts on the screen: homes, candidate places and obstacles.
#include "app/graphics/text_placer.h"

#include "app/graphics/text_layout.h"
#include "cad/document/krv_cad_colors.h"
#include "cad/entities/glkrv_text.h"
#include "cad/entities/text.h"
#include "cad/gl/glkrv_color.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace app {

using cad::TPoint3D;

namespace {

// Clearance kept around every text box (screen pixels).
constexpr double cTextGap = 3;
// The least clearance the eye needs between a text and another text or a line (screen pixels), taken
// where the full clearance leaves no room (a number in a narrow strip with a line along its middle).
constexpr double cTightGap = 2;
// How far a text may move: along its line in steps of half its height at most this many times each
// way, beside its home at most this many half heights.
constexpr int cMaxLineSteps = 40;
constexpr int cMaxSideSteps = 12;
constexpr int cMaxUpDownSteps = 6;
// The steps a label may move and still stand at its place, as a picture's print clearance asks.
constexpr int cNearSteps = 2;
// How far a dimension's value may stand from its own dimension line on the screen, in the height of its
// letters there: across the line (or its continuation beyond an end), and beyond an extension line its
// own length along the line (a letter height at least). A draughtsman writes the value above the line
// near its middle, and where there is no room, beyond one end next to the arrowhead; further off it
// reads as a loose number, and nearer another dimension's line it reads as that one's. A little inside
// what the drawings' legibility check allows (a quarter more than a letter height). A value longer than
// its line has no place beside it and moves as a label does.
constexpr double cDimensionReach = 1.2;
// How far a line of a text's own construction may reach into its box (a share of the box's smaller
// side): the letters' ink fills the box, so no further than a line's anti-aliased edge.
constexpr double cOwnLineDepth = 0.05;
// A world point that moved less than this (drawing units) stayed where the layout put it.
constexpr double cSamePlace = 1e-9;

TPoint3D WorldPlace(const cad::TMText_& aText)
{
    return aText.P1().FromOcsToWcs(aText.Extrusion());
}

bool SameBits(const TPoint3D& a, const TPoint3D& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// The text's insertion point set to aOcs, as it keeps it, unless it is there to the bit.
void SetInsertion(cad::TMText_& aText, const TPoint3D& aOcs)
{
    if (SameBits(aText.P1(), aOcs)) {
        if ((aText.EntityOptions() & cad::eoExtentsDirty) != 0)
            aText.RefreshGeometryCaches();
        return;
    }
    aText.SetP1(aOcs);
    aText.RefreshGeometryCaches();
}

void MoveTo(cad::TMText_& aText, const TPoint3D& aWorld)
{
    aText.SetP1(aWorld.FromWcsToOcs(aText.Extrusion()));
    aText.RefreshGeometryCaches();
}

// The screen box of the corners moved by the offset; false when a corner does not project. aAcross,
// when given, takes whether the text's line (its top left to its top right corner) runs across the
// screen there, else up or down it.
bool ScreenBox(const TTextPlacer::TProjection& aProject, const cad::TPointList& aCorners,
               const TPoint3D& aOffset, QRectF& aBox, bool* aAcross = nullptr)
{
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    QPointF topLeft;
    for (std::size_t i = 0; i < aCorners.size(); ++i) {
        QPointF s;
        if (!aProject(aCorners[i] + aOffset, s))
            return false;
        if (i == 3 && aAcross != nullptr)
            *aAcross = std::fabs(s.x() - topLeft.x()) >= std::fabs(s.y() - topLeft.y());
        if (i == 0) {
            topLeft = s;
            x0 = x1 = s.x();
            y0 = y1 = s.y();
        } else {
            x0 = std::min(x0, s.x()), x1 = std::max(x1, s.x());
            y0 = std::min(y0, s.y()), y1 = std::max(y1, s.y());
        }
    }
    aBox = QRectF(QPointF(x0, y0), QPointF(x1, y1));
    return true;
}

// The colour a text's letters are drawn in: its entry of the document's colour table, else the fixed
// colour of its index.
QColor TextInk(const cad::TMText_& aText)
{
    const cad::TColor c = aText.EntityGLColor() != nullptr
                              ? aText.EntityGLColor()->AsWinColor()
                              : cad::TKRVCADColors::StandardColor(aText.ColIndex());
    // A platform colour value: red in the low byte.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Whether letters of the ink reach the contrast small text needs (WCAG 2.1, 1.4.3: 4.5:1) against what
// the view shows behind each of five points of the box: its middle and the middles of its four
// quarters. A text half on a dark face is half unreadable, so no point may fall short. The white
// ground counts where no face shows.
bool ReadableOn(const QColor& aInk, const QRectF& aBox, const TTextPlacer::TShownColour& aShownColour)
{
    constexpr double cMinContrast = 4.5;
    for (const auto& [u, v] : {std::pair{0.5, 0.5}, {0.25, 0.25}, {0.75, 0.25}, {0.25, 0.75}, {0.75, 0.75}}) {
        const QColor behind =
            aShownColour(QPointF(aBox.left() + u * aBox.width(), aBox.top() + v * aBox.height()));
        if (TTextLayout::ContrastRatio(aInk, behind.isValid() ? behind : QColor(Qt::white)) < cMinContrast)
            return false;
    }
    return true;
}

// The least distance between two segments on the screen: 0 where they cross.
double SegmentDistance(const QPointF& a, const QPointF& b, const QPointF& c, const QPointF& d)
{
    const auto side = [](const QPointF& p, const QPointF& q, const QPointF& r) {
        return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
    };
    if (side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0)
        return 0;
    return std::min(
        {PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b), PointToSegment(d, a, b)});
}

} // namespace

void TTextPlacer::Clear()
{
    FTexts.clear();
    FObstacles.clear();
    FKept.clear();
}

void TTextPlacer::AddText(cad::TMText_* aText, const cad::TUniversalCADObject* aConstruction)
{
    if (aText == nullptr)
        return;
    // A new text at the address of one that went: the old one's place is no longer wanted.
    std::erase_if(FTexts, [aText](const TPlacedText& t) { return t.text == aText; });
    TPlacedText placed;
    placed.text = aText;
    placed.construction = aConstruction;
    placed.string = aText->TextStr();
    placed.home = placed.applied = WorldPlace(*aText);
    placed.homeOcs = aText->P1();
    placed.homeExtrusion = aText->Extrusion();
    FTexts.push_back(placed);
}

std::optional<TPoint3D> TTextPlacer::Home(const cad::TMText_* aText) const
{
    for (const TPlacedText& t : FTexts)
        if (t.text == aText)
            return t.home;
    return std::nullopt;
}

void TTextPlacer::SetTextLine(const cad::TMText_* aText, const TPoint3D& A, const TPoint3D& B,
                              bool aDimension)
{
    for (TPlacedText& t : FTexts)
        if (t.text == aText && !A.Equals(B)) {
            t.hasLine = true;
            t.dimension = aDimension;
            t.A = A;
            t.B = B;
        }
}

std::optional<std::pair<TPoint3D, TPoint3D>> TTextPlacer::DimensionLine(const cad::TMText_* aText) const
{
    for (const TPlacedText& t : FTexts)
        if (t.text == aText && t.dimension)
            return std::pair{t.A, t.B};
    return std::nullopt;
}

void TTextPlacer::AddObstacle(const TPoint3D& aFrom, const TPoint3D& aTo, double aRadius,
                              const cad::TUniversalCADObject* aConstruction)
{
    FObstacles.push_back({aFrom, aTo, aRadius, aConstruction, false});
}

void TTextPlacer::AddLine(const TPoint3D& aFrom, const TPoint3D& aTo,
                          const cad::TUniversalCADObject* aConstruction)
{
    if (!aFrom.Equals(aTo))
        FObstacles.push_back({aFrom, aTo, 0, aConstruction, true});
}

std::vector<TPoint3D> TTextPlacer::Candidates(const TPlacedText& aText, const cad::TPointList& aCorners,
                                              bool aUseLine, std::size_t* aNear)
{
    // The corners: top left, bottom left, bottom right, top right.
    const TPoint3D& tl = aCorners[0];
    const TPoint3D& bl = aCorners[1];
    const TPoint3D& tr = aCorners[3];
    const double height = tl.Distance(bl);
    const double width = tl.Distance(tr);
    std::vector<std::pair<double, TPoint3D>> inside, outside, stacked;
    if (height <= 0) {
        if (aNear != nullptr)
            *aNear = 1;
        return {TPoint3D{}};
    }
    const double step = height / 2;
    if (aUseLine) {
        const double length = aText.A.Distance(aText.B);
        const TPoint3D u = (aText.B - aText.A).Normalize();
        TPoint3D centre{};
        for (const TPoint3D& c : aCorners)
            centre = centre + c.Scale(0.25);
        const double along = (centre - aText.A).Dot(u);
        double half = 0;
        for (const TPoint3D& c : aCorners)
            half = std::max(half, std::fabs((c - centre).Dot(u)));
        // Along the line, the box's centre between the extension lines.
        for (int k = 1; k <= cMaxLineSteps; ++k)
            for (const double t : {k * step, -k * step})
                if (along + t >= 0 && along + t <= length)
                    inside.push_back({std::fabs(t), u.Scale(t)});
        // Outside the extension lines, just beyond A or B, then a box further on; a dimension's value
        // only just beyond them, next to the arrowhead: further on it would stand on its own.
        const double beyondA = -along - half - step, beyondB = length - along + half + step;
        for (int k = 0; k < (aText.dimension ? 1 : 3); ++k) {
            const double further = k * (2 * half + step);
            outside.push_back({std::fabs(beyondA - further), u.Scale(beyondA - further)});
            outside.push_back({std::fabs(beyondB + further), u.Scale(beyondB + further)});
        }
        // Where a chain of short dimensions leaves no room along the line nor beyond it: beside, above
        // or below its place between the extension lines, stacked over its neighbours' texts (beside
        // them where the chain runs up the screen).
        const TPoint3D ex = width > 0 ? (tr - tl).Scale(1 / width) : TPoint3D{};
        const TPoint3D ey = (tl - bl).Scale(1 / height);
        // A dimension's value also above or below the line's continuation just beyond its ends, where
        // a chain of short dimensions has no room over each line.
        const double from = aText.dimension ? -half - step : 0;
        const double to = aText.dimension ? length + half + step : length;
        for (int j = 1; j <= cMaxSideSteps; ++j)
            for (int k = 0; k <= cMaxSideSteps; ++k)
                for (const double t : {k * step, -k * step}) {
                    if ((k == 0 && t < 0) || along + t < from || along + t > to)
                        continue;
                    for (const double off : {j * step, -j * step}) {
                        if (j <= cMaxUpDownSteps)
                            stacked.push_back({std::hypot(t, off), u.Scale(t) + ey.Scale(off)});
                        stacked.push_back({std::hypot(t, off) + 1e-9, u.Scale(t) + ex.Scale(off)});
                    }
                }
    } else {
        const TPoint3D ex = width > 0 ? (tr - tl).Scale(1 / width) : TPoint3D{};
        const TPoint3D ey = (tl - bl).Scale(1 / height);
        // Beside, above and below in eighths of its height: a label between two lines (a number in a
        // narrow strip with a line along its middle) may find room only in a few pixels.
        for (int k = 1; k <= 4 * cMaxSideSteps; ++k)
            for (const double t : {k * step / 4, -k * step / 4})
                inside.push_back({std::fabs(t), ex.Scale(t)});
        for (int k = 1; k <= 4 * cMaxUpDownSteps; ++k)
            for (const double t : {k * step / 4, -k * step / 4})
                inside.push_back({std::fabs(t) + 1e-9, ey.Scale(t)});
        // Where every place beside, above and below is taken (a label among the axes and edges that
        // cross behind it), the places aslant, nearest first.
        for (int i = 1; i <= cMaxSideSteps; ++i)
            for (int j = 1; j <= cMaxUpDownSteps; ++j)
                for (const double sx : {1.0, -1.0})
                    for (const double sy : {1.0, -1.0})
                        stacked.push_back({std::hypot(i * step, j * step),
                                           ex.Scale(sx * i * step) + ey.Scale(sy * j * step)});
    }
    const auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(inside.begin(), inside.end(), nearer);
    std::stable_sort(outside.begin(), outside.end(), nearer);
    std::stable_sort(stacked.begin(), stacked.end(), nearer);
    std::vector<TPoint3D> offsets{TPoint3D{}};
    for (const auto* list : {&inside, &outside, &stacked})
        for (const auto& [distance, offset] : *list)
            offsets.push_back(offset);
    // Near: along its line between the extension lines, or a step or two beside, above or below it.
    if (aNear != nullptr)
        *aNear =
            1 + (aUseLine
                     ? inside.size()
                     : std::size_t(std::count_if(inside.begin(), inside.end(), [step](const auto& aPlace) {
                           return aPlace.first <= cNearSteps * step + 1e-6;
                       })));
    return offsets;
}

std::vector<TTextPlacer::TPlacedText*> TTextPlacer::HomeLiveTexts(const TLive& aLive)
{
    std::vector<TPlacedText*> texts;
    for (TPlacedText& t : FTexts) {
        if (!aLive(t.text) || t.text->TextStr() != t.string)
            continue;
        // A text that someone else moved since the last layout has its home there now.
        const TPoint3D now = WorldPlace(*t.text);
        if (now.Distance(t.applied) > cSamePlace) {
            t.home = now;
            t.homeOcs = t.text->P1();
            t.homeExtrusion = t.text->Extrusion();
        } else if (!SameBits(t.text->Extrusion(), t.homeExtrusion)) {
            // Turned to another plane (towards the camera): the same home in the new plane.
            t.homeOcs = t.home.FromWcsToOcs(t.text->Extrusion());
            t.homeExtrusion = t.text->Extrusion();
        }
        SetInsertion(*t.text, t.homeOcs);
        t.applied = t.home;
        texts.push_back(&t);
    }
    return texts;
}

void TTextPlacer::PutHome(const TLive& aLive)
{
    HomeLiveTexts(aLive);
}

void TTextPlacer::Keep(const TLive& aLive)
{
    FKept.clear();
    for (const TPlacedText& t : FTexts)
        if (aLive(t.text))
            FKept.push_back({t.text, t.text->P1(), t.home, t.applied, t.homeOcs, t.homeExtrusion});
}

void TTextPlacer::GiveBack(const TLive& aLive)
{
    for (const TKeptText& k : FKept)
        for (TPlacedText& t : FTexts)
            if (t.text == k.text && aLive(t.text)) {
                t.home = k.home;
                t.applied = k.applied;
                t.homeOcs = k.homeOcs;
                t.homeExtrusion = k.homeExtrusion;
                SetInsertion(*t.text, k.place);
            }
    FKept.clear();
}

void TTextPlacer::LayOut(const TProjection& aProject, const TLive& aLive, const QRectF& aFrame,
                         double aPixelScale, const THidden& aHidden, const TShownColour& aShownColour)
{
    QPointF probe;
    if (FTexts.empty() || !aProject || !aProject(TPoint3D{}, probe))
        return;
    // The dimensions' values first, each bound to its own line, then the texts that may move anywhere
    // around their places, in the order they were drawn.
    std::vector<TPlacedText*> texts = HomeLiveTexts(aLive);
    std::stable_partition(texts.begin(), texts.end(), [](const TPlacedText* t) { return t->dimension; });
    TTextLayout layout;
    layout.SetFrame(aFrame);
    // The obstacles on the screen; a line's projected pieces, so that one reaching behind the eye still
    // counts where it shows, each with its ends and middle (world) for whether faces hide it.
    struct TPiece
    {
        TPoint3D start, middle, end;
    };
    std::vector<std::optional<TPiece>> pieces;
    for (const TObstacle& o : FObstacles) {
        if (o.line) {
            // Pieces of a sixteenth, so that a line the members hide in part counts where it shows. A
            // text may touch the lines of its own construction (the dimension line it stands on, a
            // leader), not cross them (its extension lines, its arc).
            constexpr int cPieces = 16;
            QPointF previous;
            bool hasPrevious = false;
            for (int k = 0; k <= cPieces; ++k) {
                QPointF s;
                const bool projects = aProject(o.from + (o.to - o.from).Scale(double(k) / cPieces), s);
                if (projects && hasPrevious) {
                    layout.AddObstacle({previous, s, 0, 0}, o.construction, cOwnLineDepth);
                    pieces.push_back(TPiece{o.from + (o.to - o.from).Scale((k - 1.0) / cPieces),
                                            o.from + (o.to - o.from).Scale((k - 0.5) / cPieces),
                                            o.from + (o.to - o.from).Scale(double(k) / cPieces)});
                }
                previous = s;
                hasPrevious = projects;
            }
            continue;
        }
        // Its half width on the screen: the longer of two radii across its axis, one of which may
        // point along the line of sight.
        QPointF a, b, side1, side2;
        const TPoint3D axis = (o.to - o.from).NormalizeOrOrigin();
        const TPoint3D across = std::fabs(axis.z) < 0.9 ? axis.Cross({0, 0, 1}).NormalizeOrOrigin()
                                                        : axis.Cross({1, 0, 0}).NormalizeOrOrigin();
        const TPoint3D across2 = axis.Cross(across).NormalizeOrOrigin();
        if (aProject(o.from, a) && aProject(o.to, b) && aProject(o.from + across.Scale(o.radius), side1) &&
            aProject(o.from + across2.Scale(o.radius), side2)) {
            layout.AddObstacle({a, b,
                                std::max(std::hypot(side1.x() - a.x(), side1.y() - a.y()),
                                         std::hypot(side2.x() - a.x(), side2.y() - a.y())),
                                0});
            pieces.push_back(std::nullopt);
        }
    }
    // A piece hides only where its ends and middle all lie behind a face: one that leaves a member
    // shows beyond it (an axis below a plate).
    if (aHidden)
        layout.SetHidden([&](std::size_t aObstacle) {
            const std::optional<TPiece>& piece = pieces[aObstacle];
            return piece.has_value() && aHidden(piece->middle) && aHidden(piece->start) &&
                   aHidden(piece->end);
        });
    std::vector<TScreenPlaces> places;
    places.reserve(texts.size());
    for (const TPlacedText* t : texts)
        places.emplace_back(*t, aProject);
    // Each text's line on the screen: whether it runs across the screen (else up or down it), and the
    // width of a space between its letters (pixels).
    struct TTextLine
    {
        bool across = true;
        double space = 0;
    };
    std::vector<TTextLine> lines(texts.size());
    double widestSpace = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const cad::TPointList& corners = texts[i]->text->ExtentPoints();
        if (QPointF left, right;
            corners.size() >= 4 && aProject(corners[0], left) && aProject(corners[3], right)) {
            const QPointF along = right - left;
            lines[i].across = std::fabs(along.x()) >= std::fabs(along.y());
            lines[i].space = SpaceShare(*texts[i]->text) * std::hypot(along.x(), along.y());
            widestSpace = std::max(widestSpace, lines[i].space);
        }
    }
    // A dimension's value keeps beside its own line, its middle nearer it than the lines of the
    // dimensions near it: those within twice the furthest its middle may stand from its own line, found
    // once for the layout, not for every place.
    struct TDimension
    {
        std::size_t text;
        QPointF a, b;
        double reach;
        bool fits;
    };
    std::vector<TDimension> dimensions;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!texts[i]->dimension || !places[i].Measured())
            continue;
        const QRectF* home = places[i].Box(0);
        QPointF a, b;
        if (home == nullptr || !aProject(texts[i]->A, a) || !aProject(texts[i]->B, b))
            continue;
        const double height = lines[i].across ? home->height() : home->width();
        const double length = FromLine(*home, a, b).length;
        // A value longer than its line (a short chain's) stands where there is room, as a label does;
        // its line still belongs to the neighbours of the others.
        dimensions.push_back({i, a, b,
                              cDimensionReach * std::hypot(height, std::max(length, height)) +
                                  std::hypot(home->width(), home->height()) / 2,
                              std::hypot(b.x() - a.x(), b.y() - a.y()) >= length});
    }
    // The values that fit their lines first, bound to them; then those of short chains, which find room
    // around them; then the other texts.
    std::vector<std::size_t> order;
    order.reserve(texts.size());
    std::vector<bool> ordered(texts.size(), false);
    for (const bool fits : {true, false})
        for (const TDimension& d : dimensions)
            if (d.fits == fits) {
                order.push_back(d.text);
                ordered[d.text] = true;
            }
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!ordered[i])
            order.push_back(i);
    for (const TDimension& d : dimensions) {
        if (!d.fits)
            continue;
        std::vector<std::pair<QPointF, QPointF>> neighbours;
        for (const TDimension& o : dimensions)
            if (o.text != d.text && SegmentDistance(d.a, d.b, o.a, o.b) <= 2 * d.reach)
                neighbours.emplace_back(o.a, o.b);
        places[d.text].SetFence(d.a, d.b, std::move(neighbours));
    }
    // A text on the same line as one placed before keeps a space from it.
    std::vector<TTextLine> placedLines;
    const TTextLine* current = nullptr;
    layout.SetClearanceRule(
        [&](const QRectF&, std::size_t aPlaced, double aGap) {
            if (current == nullptr || aPlaced >= placedLines.size())
                return QMarginsF(aGap, aGap, aGap, aGap);
            const TTextLine& other = placedLines[aPlaced];
            return TTextLayout::LineClearance(current->across, current->space, other.across, other.space,
                                              aGap);
        },
        widestSpace + 1);
    // Each text's chosen offset for a clearance; true when every text found a free place. With aNearOnly
    // only near places will do, and the first text without one gives the clearance up.
    const auto place = [&](double aGap, bool aNearOnly, std::vector<std::optional<TPoint3D>>& aChosen) {
        aChosen.assign(texts.size(), std::nullopt);
        layout.ClearPlaced();
        placedLines.clear();
        bool allFree = true;
        for (const std::size_t i : order) {
            TScreenPlaces& p = places[i];
            if (!p.Measured())
                continue;
            current = &lines[i];
            const QColor ink = TextInk(*texts[i]->text);
            layout.SetOwner(texts[i]->construction);
            if (aShownColour)
                layout.SetUnreadable([&ink, &aShownColour](const QRectF& aBox) {
                    return !ReadableOn(ink, aBox, aShownColour);
                });
            const TTextLayout::TCandidates boxes = [&p](std::size_t k) { return p.Box(k); };
            const auto firstFree = [&](double aClearance, std::size_t aFrom, std::size_t aTo) {
                layout.SetGap(aClearance);
                return layout.FirstFree(boxes, aFrom, aTo);
            };
            const double tight = std::min(aGap, cTightGap);
            // Near its place with the clearance, else with the least the eye needs; then anywhere with
            // the clearance, else with the least; else where it meets least. Its other places are made
            // only when its own is taken, and each scan begins where the one before with the same
            // clearance left off.
            long chosen = firstFree(aGap, 0, 1);
            if (chosen < 0) {
                p.MakeOthers();
                chosen = firstFree(aGap, 1, p.NearCount());
            }
            if (chosen < 0 && aNearOnly)
                return false;
            if (chosen < 0)
                chosen = firstFree(tight, 0, p.NearCount());
            if (chosen < 0)
                chosen = firstFree(aGap, p.NearCount(), p.Count());
            if (chosen < 0)
                chosen = firstFree(tight, p.NearCount(), p.Count());
            const bool free = chosen >= 0;
            if (!free) {
                layout.SetGap(aGap);
                chosen = layout.LeastConflict(boxes, 0, p.Count());
            }
            allFree = allFree && free;
            if (chosen < 0)
                continue;
            layout.AddBlockedBox(*p.Box(std::size_t(chosen)));
            placedLines.push_back(lines[i]);
            aChosen[i] = p.Offset(std::size_t(chosen));
        }
        return allFree;
    };
    // A picture at print resolution keeps the screen's clearance on paper where every text finds room
    // with it near its place (along its line, or a step or two from a label's), else that many of its
    // own pixels.
    std::vector<std::optional<TPoint3D>> chosen;
    if (aPixelScale <= 1 || !place(cTextGap * aPixelScale, true, chosen))
        place(cTextGap, false, chosen);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!chosen[i])
            continue;
        const TPoint3D offset = *chosen[i];
        if (offset.x != 0 || offset.y != 0 || offset.z != 0) {
            texts[i]->applied = texts[i]->home + offset;
            MoveTo(*texts[i]->text, texts[i]->applied);
        }
    }
}

// ---- the candidate places of a text on the screen

TTextPlacer::TScreenPlaces::TScreenPlaces(const TPlacedText& aText, const TProjection& aProject)
    : FText(aText), FProject(aProject), FCorners(aText.text->ExtentPoints())
{
    FBoxes.resize(1);
    FState.assign(1, -1);
}

void TTextPlacer::TScreenPlaces::MakeOthers()
{
    if (FMade || !Measured())
        return;
    FMade = true;
    bool useLine = false;
    if (FText.hasLine) {
        QPointF a, b, top, bottom;
        useLine = FProject(FText.A, a) && FProject(FText.B, b) && FProject(FCorners[0], top) &&
                  FProject(FCorners[1], bottom) &&
                  std::hypot(b.x() - a.x(), b.y() - a.y()) >=
                      std::hypot(top.x() - bottom.x(), top.y() - bottom.y());
    }
    // The first of them is its own place again, already measured.
    FOffsets = Candidates(FText, FCorners, useLine, &FNearCount);
    FBoxes.resize(FOffsets.size());
    FState.resize(FOffsets.size(), -1);
}

const QRectF* TTextPlacer::TScreenPlaces::Box(std::size_t aIndex)
{
    if (aIndex >= FState.size())
        return nullptr;
    if (FState[aIndex] < 0) {
        bool across = true;
        bool shown = ScreenBox(FProject, FCorners, Offset(aIndex), FBoxes[aIndex], &across);
        // A dimension's value away from its own place keeps beside its line, and nearer it than the
        // line of any dimension near it. The height of its letters there: a view in perspective shows
        // them larger or smaller from place to place.
        if (shown && FFenced && aIndex > 0) {
            const QRectF& box = FBoxes[aIndex];
            const double height = across ? box.height() : box.width();
            const TFromLine own = FromLine(box, FLineA, FLineB);
            shown = own.across <= cDimensionReach * height &&
                    own.beyond <= cDimensionReach * std::max(own.length, height);
            // Which line it belongs to the eye judges by its middle: alongside another line and nearer it,
            // it reads as that one's.
            const QPointF c = box.center();
            const double middle = PointToSegment(c, FLineA, FLineB);
            for (std::size_t i = 0; shown && i < FNeighbours.size(); ++i) {
                const auto& [a, b] = FNeighbours[i];
                shown = !Alongside(c, a, b) || PointToSegment(c, a, b) >= middle;
            }
        }
        FState[aIndex] = shown ? 1 : 0;
    }
    return FState[aIndex] == 1 ? &FBoxes[aIndex] : nullptr;
}

void TTextPlacer::TScreenPlaces::SetFence(const QPointF& a, const QPointF& b,
                                          std::vector<std::pair<QPointF, QPointF>> aNeighbours)
{
    FFenced = true;
    FLineA = a;
    FLineB = b;
    FNeighbours = std::move(aNeighbours);
}

double SpaceShare(cad::TMText_& aText)
{
    const QString& text = aText.TextStr();
    if (text.isEmpty())
        return 0;
    const cad::TGLTextAdjust adjust(cad::haLeft, cad::vaTop);
    cad::TFontManager* fonts = cad::GetDocumentFontManager(aText);
    const auto width = [&](const QString& aString) {
        TPoint3D boxMin = cad::cEmptyMinExtent, boxMax = cad::cEmptyMaxExtent;
        cad::MeasureFormattedText(boxMin, boxMax, &adjust, fonts, aString, aText.flag_44(), 1, 0,
                                  aText.TextHeight());
        return boxMax.x > boxMin.x ? boxMax.x - boxMin.x : 0.0;
    };
    const double whole = width(text);
    if (!(whole > 0))
        return 0;
    const QChar last = text.back();
    return std::max(0.0, width(text + QLatin1Char(' ') + last) - width(text + last)) / whole;
}

} // namespace app
