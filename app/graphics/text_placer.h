// The texts of a drawing with the places each may move to, and the obstacles they keep clear of: laid
// out on the screen of the view whenever the view turns, fits or the drawing is rebuilt, so that no
// text covers another or a fastener. Where nothing collides every text keeps its own placement.
#pragma once

#include "cad/geometry/points.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace cad {
class TMText_;
class TUniversalCADObject;
} // namespace cad

namespace app {

// The width of a space between the text's letters as a share of the text's width, measured as the
// text is: with a space and its last letter added, less the letter alone (a trailing space has no
// width of its own); 0 for a text without a width.
double SpaceShare(cad::TMText_& aText);

class TTextPlacer
{
public:
    // A world point to screen pixels (y downwards); false when the view cannot project yet.
    using TProjection = std::function<bool(const cad::TPoint3D& aWorld, QPointF& aScreen)>;
    // Whether a text still belongs to the drawing (a text that went is never touched).
    using TLive = std::function<bool(const cad::TMText_*)>;
    // Whether a world point lies hidden behind a face of the drawing from the view.
    using THidden = std::function<bool(const cad::TPoint3D& aWorld)>;
    // The colour the view shows behind a screen point (pixels, y downwards) once the texts are left
    // out; invalid for the white ground.
    using TShownColour = std::function<QColor(const QPointF& aScreen)>;

    // Forgets every text and obstacle (their entities went with a rebuild).
    void Clear();
    // A text as it was just drawn into the construction; its place now is its home.
    void AddText(cad::TMText_* aText, const cad::TUniversalCADObject* aConstruction);
    // The text sits on a line from A to B (world): besides its home it may move along the line between
    // the extension lines, or outside them beyond A or B. With aDimension the line is the dimension line
    // whose value the text is: the text keeps beside it wherever it moves.
    void SetTextLine(const cad::TMText_* aText, const cad::TPoint3D& A, const cad::TPoint3D& B,
                     bool aDimension = false);
    // A fastener or an arrow from aFrom to aTo (world) of that radius, which every text keeps clear of,
    // a load's own label too.
    void AddObstacle(const cad::TPoint3D& aFrom, const cad::TPoint3D& aTo, double aRadius,
                     const cad::TUniversalCADObject* aConstruction);
    // A line from aFrom to aTo (world) that the texts of other constructions keep clear of (an axis, a
    // ridge, an edge, another dimension's line); the texts of its own construction may touch it.
    void AddLine(const cad::TPoint3D& aFrom, const cad::TPoint3D& aTo,
                 const cad::TUniversalCADObject* aConstruction);

    // Puts every text back home, then places them in the order they were drawn: a text whose box meets
    // an earlier text or an obstacle takes the nearest free place along its line, else outside its
    // extension lines (a text without a line: beside or above and below its home). aLive tells whether
    // a text still belongs to the drawing; a text keeps inside aFrame (screen pixels) where it can,
    // none is kept without one. aPixelScale: the frame's pixels per screen pixel (a picture at print
    // resolution), by which the clearance between texts grows where there is room. aHidden, when
    // given, tells the pieces of lines that a face hides: the texts need not keep clear of them.
    // aShownColour, when given, tells what lies behind a place: a text keeps off places where its
    // letters do not reach the contrast small text needs (a dark roof under black figures). Nothing
    // happens when the view cannot project.
    void LayOut(const TProjection& aProject, const TLive& aLive, const QRectF& aFrame = {},
                double aPixelScale = 1, const THidden& aHidden = {}, const TShownColour& aShownColour = {});
    // Every text back where the drawing put it, as a layout starts (a text that someone else moved
    // since the last layout has its home there now).
    void PutHome(const TLive& aLive);

    // Keeps every text's place (its insertion point as the text keeps it) and the placer's record of
    // it before a layout for another view (a picture's); GiveBack restores them, so that the view the
    // texts were laid out for finds them as it left them.
    void Keep(const TLive& aLive);
    void GiveBack(const TLive& aLive);

    int TextCount() const { return int(FTexts.size()); }
    // Where the drawing put the text (world); none for a text it does not know.
    std::optional<cad::TPoint3D> Home(const cad::TMText_* aText) const;
    // The dimension line (world) of a text that is a dimension's value; none for another text.
    std::optional<std::pair<cad::TPoint3D, cad::TPoint3D>> DimensionLine(const cad::TMText_* aText) const;

private:
    struct TPlacedText
    {
        cad::TMText_* text = nullptr;
        const cad::TUniversalCADObject* construction = nullptr;
        QString string;
        // Where the drawing put it, and where the last layout left it (world).
        cad::TPoint3D home, applied;
        // The home as the text keeps its insertion point, in the plane of homeExtrusion: a text put
        // back home is the very text that was drawn, to the bit, until it is turned to another plane.
        cad::TPoint3D homeOcs, homeExtrusion;
        bool hasLine = false;
        // Whether the line is the dimension line whose value the text is.
        bool dimension = false;
        cad::TPoint3D A, B;
    };
    struct TObstacle
    {
        cad::TPoint3D from, to;
        double radius = 0;
        const cad::TUniversalCADObject* construction = nullptr;
        // A line, which a text of its own construction may touch.
        bool line = false;
    };

    // The texts that still belong to the drawing with their strings unchanged, each put back home.
    std::vector<TPlacedText*> HomeLiveTexts(const TLive& aLive);
    // The world offsets a text may take, its home (zero) first of all: along its line, then beyond its
    // ends (a dimension's value only just beyond them), then stacked over the line's other texts; or
    // beside, above and below it, then aslant; each kind nearest first. aNear, when given, takes how many
    // of them are near its home: along its line between the extension lines, or for a label within two
    // steps of its place.
    static std::vector<cad::TPoint3D> Candidates(const TPlacedText& aText, const cad::TPointList& aCorners,
                                                 bool aUseLine, std::size_t* aNear = nullptr);

    // A text's candidate places on the screen for one layout, each measured when it is first asked
    // for: its own place at first, the others (Candidates) once that is taken.
    class TScreenPlaces
    {
    public:
        TScreenPlaces(const TPlacedText& aText, const TProjection& aProject);
        // Whether the text has the four corners its places are measured by.
        bool Measured() const { return FCorners.size() >= 4; }
        void MakeOthers();
        std::size_t Count() const { return FState.size(); }
        // How many of them are near ones: its own place, along its line between the extension lines,
        // or a step or two beside, above or below it.
        std::size_t NearCount() const { return FNearCount; }
        // The world offset of a place, and its box on the screen (none where a corner does not project).
        const cad::TPoint3D& Offset(std::size_t aIndex) const { return FOffsets[aIndex]; }
        const QRectF* Box(std::size_t aIndex);
        // For a dimension's value: its dimension line on the screen and the lines of the dimensions near
        // it. A place other than its own has a box from then on only where it stands beside its line
        // and no nearer one of the others.
        void SetFence(const QPointF& a, const QPointF& b,
                      std::vector<std::pair<QPointF, QPointF>> aNeighbours);

    private:
        const TPlacedText& FText;
        const TProjection& FProject;
        cad::TPointList FCorners;
        bool FMade = false;
        std::vector<cad::TPoint3D> FOffsets{cad::TPoint3D{}};
        std::size_t FNearCount = 1;
        std::vector<QRectF> FBoxes;
        // Per place: -1 not measured yet, 0 no box, 1 its box.
        std::vector<std::int8_t> FState;
        bool FFenced = false;
        QPointF FLineA, FLineB;
        std::vector<std::pair<QPointF, QPointF>> FNeighbours;
    };

    struct TKeptText
    {
        const cad::TMText_* text = nullptr;
        cad::TPoint3D place, home, applied, homeOcs, homeExtrusion;
    };

    std::vector<TPlacedText> FTexts;
    std::vector<TObstacle> FObstacles;
    std::vector<TKeptText> FKept;
};

} // namespace app
