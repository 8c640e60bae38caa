// Test support of the module drawings: whether every text of a drawing reads on the screen of its view,
// checked on the texts' projected boxes: a clear gap between any two texts and between a text and any
// arrow, no text crossed by a line (its own dimension line and arc included), no text behind a solid
// unless it is drawn in front of the solids, every text dark enough against what the view shows
// behind it, and every dimension's value beside its own dimension line.
#pragma once

#include "app/graphics/custom_graphic.h"
#include "app/tests/scene_readers.h"
#include "cad/document/cad_document.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace cad {
class TCAD_View;
class TMText_;
class TUniversalCADObject;
} // namespace cad

namespace app::testing {

// A text of the drawing as the view shows it: its words without the font prefix, its box in view
// pixels (y downwards), the depth of its nearest corner (0 at the near plane, 1 at the far one) and
// whether it is drawn in front of the solids.
struct TShownText
{
    QString text;
    QRectF box;
    double depth = 0;
    bool inFront = false;
    // The construction that holds the text, and the colour its letters are drawn in.
    const cad::TUniversalCADObject* construction = nullptr;
    QColor ink;
    // Whether its line runs across the screen rather than up or down it, and the width of a space
    // between its letters along that line (view pixels).
    bool across = true;
    double space = 0;
    // Whether it is a dimension's value, and that dimension's line on the screen (view pixels).
    bool dimension = false;
    QPointF lineA, lineB;
};

// Every visible multi-line text of the graphic's floors, projected through aView as it stands (the
// graphic's own view when null).
std::vector<TShownText> ShownTexts(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// A solid of the drawing as the view shows it: the box of its projected extents and the depth of its
// nearest corner.
struct TShownSolid
{
    QRectF box;
    double depth = 0;
};

// Every visible face of the floors that hides what lies behind it: solids, filled polylines, bodies
// with a thickness (fastener cylinders), arrows.
std::vector<TShownSolid> ShownSolids(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// A line of the drawing as the view shows it: a piece of a line, construction line or arc, or the axis
// of an arrow (load arrows, dimension arrowheads, fastener tips) with half its width, and the
// construction that holds it.
struct TShownLine
{
    QPointF a, b;
    double halfWidth = 0;
    bool arrow = false;
    const cad::TUniversalCADObject* construction = nullptr;
};

// Every visible line, arc and arrow of the floors, projected through aView (the graphic's own view when
// null) in pieces short enough to follow an arc.
std::vector<TShownLine> ShownLines(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// The least clear gap between two texts and between a text and an arrow, in pixels of the view: two
// boxes nearer than that touch (to the eye, the letters run into each other or into the arrow). Two
// texts on one line (their boxes side by side along it) keep at least the width of a space of the
// smaller one apart: nearer, the eye reads them as one word ("5.00" "0.00" as "5.00 0.00" run together).
inline constexpr double cTextClearGap = 2;
// How far (a share of the box's height) a line of the text's own construction may reach into its box:
// a leader that ends at the text, the dimension line it stands on. The box is that of the letters' ink
// (the glyphs' own ascent and descent), so a tenth of it grazes their edge at most, no more than the
// line's own anti-aliased width on a text 10 to 15 pixels high.
inline constexpr double cOwnLineReach = 0.1;
// The least contrast of a text's letters against what lies behind them: WCAG 2.1, success criterion
// 1.4.3 (contrast minimum) for text of normal size, 4.5:1 of the relative luminances plus 0.05 each.
inline constexpr double cTextMinContrast = 4.5;

// How far a dimension's value may stand from its own dimension line, in text heights (the height of its
// letters on the screen). A draughtsman writes the value above the dimension line, clear of it and near
// its middle, and where the line is too short, beyond one end on the line's continuation next to the
// arrowhead (DIN 406-11, ISO 129-1): so its box keeps within about a text height of the line across it,
// and beyond an extension line it reaches no further than about its own length along the line (a text
// height at least: the arrowhead's length and a gap). About: the drawings write their values a letter
// height off the line (9 of 15 ScaleDim; the figures' ink is some 9.5 high), and a view in perspective
// shows that gap larger at the near end; a quarter more lets them pass, and a value moved a step further
// off (half its nominal height) fails. A value whose middle stands alongside another dimension's line
// and nearer it than its own line reads as that dimension's (a chain's spacing beside its neighbour's
// edge distance). A value longer than its line (a short chain's thin layer) has no place beside it: it
// stands where there is room, and is checked as any label is.
inline constexpr double cDimensionTextReach = 1.25;

// The contrast ratio (WCAG 2.1) of two colours: (L1 + 0.05) / (L2 + 0.05) of their relative luminances,
// the lighter one's first; from 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The view as it stands rendered without its texts (what lies behind them), at the size of its
// frame; a null image when it cannot render.
QImage Backdrop(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// The box in view pixels of the eight corners of the drawing's limits (the extents of the visible
// constructions, which a zoom to all fits); an empty box when they do not project.
QRectF ShownLimits(TCustomGraphic& aGraphic);

// Success when, through aView (the graphic's own view when null), every two texts' boxes keep
// cTextClearGap apart, and two texts on one line a space of the smaller one, every text keeps
// cTextClearGap from every arrow (its own load's arrow too), no line of another construction meets a
// text's box (an axis, a ridge, another dimension's line), no line of the text's own construction
// reaches further into it than cOwnLineReach (its extension lines, its arc), no text that is not drawn
// in front has a solid nearer to the eye over its box, the letters of every text reach
// cTextMinContrast against the backdrop behind each quarter of its box (the mean colour of the
// quarter: a text half on a dark face is half unreadable), and every dimension's value stands within
// cDimensionTextReach of its own dimension line and no nearer another dimension's line; else the texts
// that fail, by their words.
::testing::AssertionResult TextsReadable(TCustomGraphic& aGraphic, cad::TCAD_View* aView = nullptr);

// While it lives, every picture of the graphic (DrawToBitmap, a report's picture) has its texts
// checked as TextsReadable through the picture's own view, once they are laid out for it.
class TPictureTextsCheck
{
public:
    explicit TPictureTextsCheck(TCustomGraphic& aGraphic);
    ~TPictureTextsCheck();
    TPictureTextsCheck(const TPictureTextsCheck&) = delete;
    TPictureTextsCheck& operator=(const TPictureTextsCheck&) = delete;

    // Success when at least one picture was drawn and the texts of every one read.
    ::testing::AssertionResult Readable() const;

private:
    cad::TCAD_Document& FDocument;
    cad::TPictureTextEvent FLayOut;
    int FPictures = 0;
    QStringList FFaults;
};

// While it lives, every picture of a report (AddReportPicture) has its texts checked as
// TPictureTextsCheck checks them, at the report's size and its least text height.
class TReportPicturesTextsCheck
{
public:
    TReportPicturesTextsCheck();
    ~TReportPicturesTextsCheck();
    TReportPicturesTextsCheck(const TReportPicturesTextsCheck&) = delete;
    TReportPicturesTextsCheck& operator=(const TReportPicturesTextsCheck&) = delete;

    // The pictures drawn so far.
    int Pictures() const { return FPictures; }
    // Success when the texts of every picture drawn so far read; else the pictures that fail, by their
    // names, with their faults.
    ::testing::AssertionResult Readable() const;

private:
    int FPictures = 0;
    QStringList FFaults;
};

// Success when no text's box meets the screen disc of a fastener's head; else the texts that do.
::testing::AssertionResult TextsClearOfFasteners(TCustomGraphic& aGraphic,
                                                 const std::vector<TDrawnFastener>& aFasteners);

} // namespace app::testing
